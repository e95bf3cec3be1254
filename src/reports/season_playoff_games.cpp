#include "reports/season_playoff_games.h"

#include <algorithm>
#include <climits>

#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/settings.h"
#include "database/team_history.h"
#include "database/team_operations.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "frontoffice/fan_support.h"
#include "reports/template_engine.h"

namespace {
constexpr int32_t OFF_SEASON_WEEK = 100;
constexpr int32_t YEARLY_FINISH_CODE = 3;
// Finish codes: the loser of a conference final (6), the loser of the final
// or, in a season without one, a league's champion (7), the champion of a
// final (8); below 6 a team out before the conference finals or out of the
// playoffs.
constexpr int32_t FINISH_CONFERENCE_FINALIST = 6;
constexpr int32_t FINISH_CHAMPION = 8;
constexpr int32_t CONFERENCE_FINAL_ROUND = 2;
constexpr int32_t SECOND_CONFERENCE_FINAL = 26;

// The bracket's game of pair `first`: its winner or loser once both scores are in.
int32_t Held_Game_Team(int32_t first, int32_t which) {
    if (first < 0 || first % 2 != 0 || first + 1 >= PLAYOFF_BRACKET_SLOTS) return NO_TEAM;
    const int32_t a = Get_Playoff_Team(first), b = Get_Playoff_Team(first + 1);
    const int32_t a_score = Get_Playoff_Score(first), b_score = Get_Playoff_Score(first + 1);
    if (!Is_Bracket_Team(a) || !Is_Bracket_Team(b) || (a_score == 0 && b_score == 0)) return NO_TEAM;
    return (a_score > b_score) == (which == 1) ? a : b;
}

int32_t Held_Season_Games(int32_t* firsts) {
    // During the draft weeks the bracket is last season's, ended: a pair its
    // rules would still play (a rule of the coming year already in force) is
    // no game of it.
    const bool ended = Get_User_Preference(CURRENT_WEEK) == OFF_SEASON_WEEK;
    int32_t count = 0;
    for (int32_t round = 0; round < PLAYOFF_ROUNDS; ++round)
        for (int32_t pair = 0; pair < PLAYOFF_ROUND_PAIRS[round]; ++pair) {
            const int32_t first = PLAYOFF_ROUND_FIRST_SLOTS[round] + 2 * pair;
            if (Is_Playoff_Pair_Game(first) && (!ended || Is_Bracket_Team(Held_Game_Team(first, 1))))
                firsts[count++] = first;
        }
    return count;
}

// An older season's games, counted from its finishes and playoff records:
// every team out before the conference finals that lost a playoff game lost
// one of the first two rounds; every conference finalist that won a game
// before its conference final won one of the second round (a seed that
// waited out both rounds won none); the losers of the conference finals count
// those, and a champion of a final the final.
int32_t Past_Season_Games(int32_t seasons_back, int32_t* firsts) {
    const int32_t season = Season_Index_Back(seasons_back);
    if (season < 0 || season >= NUMBER_OF_HISTORY_SEASONS) return 0;
    int32_t early_exits = 0, second_round_winners = 0, conference_finals = 0, finals = 0;
    for (int32_t team = 0; team < MAX_FRANCHISES; ++team) {
        if (!Is_Season_History_Team(team)) continue;
        const int32_t finish = Get_Team_Yearly_Int(team, season, YEARLY_FINISH_CODE);
        // A division winner's finish is given by its place alone: only a loss tells it played.
        if (finish < FINISH_CONFERENCE_FINALIST &&
            Get_Team_Yearly_Char(team, season, RECORD_CHAR_PLAYOFF_LOSSES) > 0)
            ++early_exits;
        if (finish == FINISH_CONFERENCE_FINALIST) ++conference_finals;
        if (finish == FINISH_CHAMPION) ++finals;
        if (finish < FINISH_CONFERENCE_FINALIST || finish > FINISH_CHAMPION) continue;
        // The wins of the rounds from the conference final on: one for each
        // step of the finish code above a losing conference finalist's.
        const int32_t wins = Get_Team_Yearly_Char(team, season, RECORD_CHAR_PLAYOFF_WINS);
        if (wins > finish - FINISH_CONFERENCE_FINALIST) ++second_round_winners;
    }
    const int32_t games[PLAYOFF_ROUNDS] = {
        std::clamp(early_exits - second_round_winners, 0, PLAYOFF_ROUND_PAIRS[0]),
        std::min(second_round_winners, PLAYOFF_ROUND_PAIRS[1]),
        std::min(conference_finals, PLAYOFF_ROUND_PAIRS[CONFERENCE_FINAL_ROUND]), std::min(finals, 1)};
    int32_t count = 0;
    for (int32_t round = 0; round < PLAYOFF_ROUNDS; ++round) {
        int32_t first = PLAYOFF_ROUND_FIRST_SLOTS[round];
        // A lone conference final is the second league's when its loser is found there.
        if (round == CONFERENCE_FINAL_ROUND && games[round] == 1 &&
            Is_Bracket_Team(Get_Season_Finish_Team(SECOND_CONFERENCE_FINAL, 0, seasons_back)) &&
            !Is_Bracket_Team(Get_Season_Finish_Team(first, 0, seasons_back)))
            first = SECOND_CONFERENCE_FINAL;
        for (int32_t game = 0; game < games[round]; ++game)
            firsts[count++] = first + 2 * game;
    }
    return count;
}
} // namespace

int32_t Get_Season_Bracket_State(int32_t seasons_back) {
    const int32_t season = Season_Index_Back(seasons_back);
    const int32_t held = Get_Finished_Season_Index();
    if (season == held) return SEASON_BRACKET_HELD;
    return season < held ? SEASON_BRACKET_GONE : SEASON_NOT_STARTED;
}

int32_t Get_Season_Playoff_Games(int32_t seasons_back, int32_t firsts[MAX_SEASON_PLAYOFF_GAMES]) {
    switch (Get_Season_Bracket_State(seasons_back)) {
    case SEASON_BRACKET_HELD:
        return Held_Season_Games(firsts);
    case SEASON_BRACKET_GONE:
        return Past_Season_Games(seasons_back, firsts);
    default:
        return 0;
    }
}

bool Is_Season_Title_Game(int32_t first, const int32_t* firsts, int32_t count) {
    const int32_t winner_slot = first / 2 + PLAYOFF_ROUND_FIRST_SLOTS[1];
    const int32_t next = winner_slot - winner_slot % 2;
    const int32_t* end = firsts + count;
    return std::find(firsts, end, first) != end && std::find(firsts, end, next) == end;
}

int32_t Get_Season_Game_Team(int32_t first, int32_t which, int32_t seasons_back) {
    switch (Get_Season_Bracket_State(seasons_back)) {
    case SEASON_BRACKET_HELD:
        return Held_Game_Team(first, which);
    case SEASON_BRACKET_GONE: {
        // Only the games from the conference finals on left a finish that names their teams.
        if (Get_Playoff_Slot_Round(first) < CONFERENCE_FINAL_ROUND) return NO_TEAM;
        const int32_t team = Get_Season_Finish_Team(first, which, seasons_back);
        return Is_Bracket_Team(team) ? team : NO_TEAM;
    }
    default:
        return NO_TEAM;
    }
}
