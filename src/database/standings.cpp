/*
 * Ranks the league's teams and fills each division's standing table from win-loss scores, then
 * derives wild-card runners-up, magic numbers and playoff-race flags from that table. Scores are
 * weighted sums where the overall margin (wins less losses) outweighs head-to-head results among
 * tied teams, which outweigh division or conference margins. While any STANDINGS_SCOPE is open,
 * margins, scores, kept division and conference, and head-to-head counts are remembered in one
 * shared memo, cleared when the first scope opens and again when the last one closes; outside a
 * scope every query recomputes. Update_Standings ranks every team, then fills each division place
 * by place, so each place takes the best division score among teams not already placed above it.
 * An open SETTLED_SEASON_SCOPE marks the season as settled, which stops the rank being rewritten
 * for teams that played it.
 */
#include "database/standings.h"

#include <algorithm>
#include <iterator>

#include "app/diagnostics.h"
#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/settings.h"
#include "database/team_history.h"
#include "database/team_record.h"
#include "database/team_results.h"
#include "database/universe.h"
#include "season/playoff_seeding.h"
#include "season/season_calendar.h"

namespace {
// True only for a division and place inside the Division_Standings grid; both are zero-based.
bool Is_Standings_Cell(int32_t division, int32_t place) {
    return division >= 0 && division < NUMBER_OF_DIVISIONS && place >= 0 && place < DIVISION_STANDING_PLACES;
}

int32_t Get_Wins(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_WINS);
}
int32_t Get_Losses(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_LOSSES);
}

// What a STANDINGS_SCOPE remembers of each franchise.
struct STANDINGS_MEMO {
    // Count of open STANDINGS_SCOPEs; every cache below is read or written only while this is
    // above zero.
    int32_t Scopes = 0;
    // Each Known flag says the entry of the same index in the array after it holds a computed
    // value; Forget_Standings_Memo clears only the flags.
    bool Margin_Known[MAX_FRANCHISES] = {};
    int32_t Margin[MAX_FRANCHISES] = {};
    bool Standings_Known[MAX_FRANCHISES] = {};
    int32_t Standings[MAX_FRANCHISES] = {};
    bool Division_Known[MAX_FRANCHISES] = {};
    int32_t Division[MAX_FRANCHISES] = {};
    // The kept division and conference of each franchise.
    bool Place_Known[MAX_FRANCHISES] = {};
    int32_t Kept_Division[MAX_FRANCHISES] = {};
    int32_t Kept_Conference[MAX_FRANCHISES] = {};
    // Each pair's games against each other, asked for by both scores.
    bool Pair_Known[MAX_FRANCHISES][MAX_FRANCHISES] = {};
    int32_t Pair_Wins[MAX_FRANCHISES][MAX_FRANCHISES] = {};
    int32_t Pair_Losses[MAX_FRANCHISES][MAX_FRANCHISES] = {};
    // Wins less losses within the conference.
    bool Conference_Margin_Known[MAX_FRANCHISES] = {};
    int32_t Conference_Margin[MAX_FRANCHISES] = {};
    // Each franchise below the active count, read at once for the scores'
    // walks: whether it is in use and, if so, its division, conference and
    // margin.
    bool Teams_Known = false;
    // The number of franchises read by Read_Scope_Teams, capped at MAX_FRANCHISES; teams at or
    // past it fall back to direct reads.
    int32_t Teams = 0;
    bool Valid[MAX_FRANCHISES] = {};
    int32_t Team_Division[MAX_FRANCHISES] = {};
    int32_t Team_Conference[MAX_FRANCHISES] = {};
    int32_t Team_Margin[MAX_FRANCHISES] = {};
};
STANDINGS_MEMO Standings_Memo;
// Open SETTLED_SEASON_SCOPEs.
int32_t Settled_Season_Scopes = 0;

// Scopes is left alone, and stale values stay in the arrays but cannot be read until their flag is
// set again.
void Forget_Standings_Memo() {
    std::fill(std::begin(Standings_Memo.Margin_Known), std::end(Standings_Memo.Margin_Known), false);
    std::fill(std::begin(Standings_Memo.Standings_Known), std::end(Standings_Memo.Standings_Known), false);
    std::fill(std::begin(Standings_Memo.Division_Known), std::end(Standings_Memo.Division_Known), false);
    std::fill(std::begin(Standings_Memo.Place_Known), std::end(Standings_Memo.Place_Known), false);
    std::fill(&Standings_Memo.Pair_Known[0][0],
              &Standings_Memo.Pair_Known[0][0] + MAX_FRANCHISES * MAX_FRANCHISES, false);
    std::fill(std::begin(Standings_Memo.Conference_Margin_Known),
              std::end(Standings_Memo.Conference_Margin_Known), false);
    Standings_Memo.Teams_Known = false;
}

// The value compute(team) gives, remembered in known/values while a scope
// lives (franchises only).
template <typename COMPUTE> int32_t Remembered(int32_t team, bool* known, int32_t* values, COMPUTE compute) {
    // Outside a scope, or for a team outside 0..MAX_FRANCHISES-1, compute runs on every call and
    // nothing is stored.
    if (Standings_Memo.Scopes == 0 || team < 0 || team >= MAX_FRANCHISES) return compute(team);
    if (!known[team]) {
        values[team] = compute(team);
        known[team] = true;
    }
    return values[team];
}

// The kept division and conference of a franchise, read together and
// remembered while a scope lives.
void Read_Place(int32_t team) {
    // Both values are read on the first request for either, so the other comes from the memo
    // afterwards.
    if (Standings_Memo.Place_Known[team]) return;
    Standings_Memo.Kept_Division[team] = Get_Kept_Team_Division(team);
    Standings_Memo.Kept_Conference[team] = Get_Kept_Team_Conference(team);
    Standings_Memo.Place_Known[team] = true;
}

int32_t Division_Of(int32_t team) {
    if (Standings_Memo.Scopes == 0 || team < 0 || team >= MAX_FRANCHISES) return Get_Kept_Team_Division(team);
    Read_Place(team);
    return Standings_Memo.Kept_Division[team];
}

int32_t Conference_Of(int32_t team) {
    if (Standings_Memo.Scopes == 0 || team < 0 || team >= MAX_FRANCHISES)
        return Get_Kept_Team_Conference(team);
    Read_Place(team);
    return Standings_Memo.Kept_Conference[team];
}

int32_t Get_Margin(int32_t team) {
    return Remembered(team, Standings_Memo.Margin_Known, Standings_Memo.Margin,
                      [](int32_t t) { return Get_Wins(t) - Get_Losses(t); });
}

// Wins less losses of the team over the games a filter keeps.
int32_t Get_Filtered_Margin(int32_t team, int32_t filter) {
    return Count_Team_Results(team, RESULT_KIND_WINS, filter) -
           Count_Team_Results(team, RESULT_KIND_LOSSES, filter);
}

int32_t Get_Conference_Margin(int32_t team) {
    return Remembered(team, Standings_Memo.Conference_Margin_Known, Standings_Memo.Conference_Margin,
                      [](int32_t t) { return Get_Filtered_Margin(t, RESULTS_CONFERENCE_ONLY); });
}

// The team's wins and losses in its games against `other`.
void Get_Head_To_Head(int32_t team, int32_t other, int32_t* wins, int32_t* losses) {
    // Caching needs an open scope and both teams inside the memo arrays; otherwise both counts are
    // read from the results every time.
    const bool kept = Standings_Memo.Scopes > 0 && team >= 0 && team < MAX_FRANCHISES && other >= 0 &&
                      other < MAX_FRANCHISES;
    if (kept && Standings_Memo.Pair_Known[team][other]) {
        *wins = Standings_Memo.Pair_Wins[team][other];
        *losses = Standings_Memo.Pair_Losses[team][other];
        return;
    }
    *wins = Count_Team_Results(team, RESULT_KIND_WINS, other);
    *losses = Count_Team_Results(team, RESULT_KIND_LOSSES, other);
    if (!kept) return;
    Standings_Memo.Pair_Wins[team][other] = *wins;
    Standings_Memo.Pair_Losses[team][other] = *losses;
    Standings_Memo.Pair_Known[team][other] = true;
    // Every game one of them won the other lost: the other's side is known too.
    Standings_Memo.Pair_Wins[other][team] = *losses;
    Standings_Memo.Pair_Losses[other][team] = *wins;
    Standings_Memo.Pair_Known[other][team] = true;
}

// Reads the franchises for the walks, once a scope.
void Read_Scope_Teams() {
    // Runs once per scope: Teams_Known stays set until the memo is forgotten, and outside a scope
    // nothing is read.
    STANDINGS_MEMO& memo = Standings_Memo;
    if (memo.Scopes == 0 || memo.Teams_Known) return;
    const int32_t teams = Get_Kept_Active_Team_Count();
    // The bound is kept in a local: the calls below could change the memo as
    // far as the compiler can tell, and the loop must never pass the arrays.
    const int32_t known = teams < MAX_FRANCHISES ? teams : MAX_FRANCHISES;
    memo.Teams = known;
    for (int32_t team = 0; team < known; ++team) {
        // Slots not in use are only marked invalid; their division, conference and margin entries
        // keep whatever they held.
        memo.Valid[team] = Is_Valid_Team_Code(team) != 0;
        if (!memo.Valid[team]) continue;
        memo.Team_Division[team] = Division_Of(team);
        memo.Team_Conference[team] = Conference_Of(team);
        memo.Team_Margin[team] = Get_Margin(team);
    }
    memo.Teams_Known = true;
}

// Only a team read by Read_Scope_Teams in the open scope may be answered from the Valid and Team_
// arrays.
bool Is_Read_Team(int32_t team) {
    return Standings_Memo.Scopes > 0 && Standings_Memo.Teams_Known && team >= 0 &&
           team < Standings_Memo.Teams;
}

// Whether `other` is a team in use of the conference with the margin.
bool Is_Conference_Tie(int32_t other, int32_t conference, int32_t margin) {
    // Reads the snapshot when it covers `other`, else asks directly, with the same three tests
    // either way.
    if (Is_Read_Team(other))
        return Standings_Memo.Valid[other] && Standings_Memo.Team_Conference[other] == conference &&
               Standings_Memo.Team_Margin[other] == margin;
    return Is_Valid_Team_Code(other) && Conference_Of(other) == conference && Get_Margin(other) == margin;
}

// Whether `other` is a team in use of the division with the margin.
bool Is_Division_Tie(int32_t other, int32_t division, int32_t margin) {
    if (Is_Read_Team(other))
        return Standings_Memo.Valid[other] && Standings_Memo.Team_Division[other] == division &&
               Standings_Memo.Team_Margin[other] == margin;
    return Is_Valid_Team_Code(other) && Division_Of(other) == division && Get_Margin(other) == margin;
}

// Reads only the places above `place`, which Fill_Place has already filled in this pass.
bool Is_Placed_Before(int32_t division, int32_t place, int32_t team) {
    for (int32_t p = 0; p < place; ++p)
        if (Get_Division_Standing_Team(division, p) == team) return true;
    return false;
}

int32_t Compute_Standings_Score(int32_t team) {
    // A team with no games played scores 0, skipping every tie and head-to-head lookup below.
    if (Get_Team_Games_Played(team) == 0) return 0;
    int32_t conference = Conference_Of(team);
    int32_t margin = Get_Margin(team);
    int32_t teams = Get_Kept_Active_Team_Count();
    Read_Scope_Teams();
    // Head to head against every conference team with the same record.
    int32_t wins = 0;
    int32_t losses = 0;
    // The team itself passes the tie test too, since it shares its own conference and margin.
    for (int32_t other = 0; other < teams; ++other) {
        if (!Is_Conference_Tie(other, conference, margin)) continue;
        int32_t pair_wins = 0;
        int32_t pair_losses = 0;
        Get_Head_To_Head(team, other, &pair_wins, &pair_losses);
        wins += pair_wins;
        losses += pair_losses;
    }
    // The bonus needs at least one win and no losses against the tied teams taken together.
    int32_t bonus = wins > 0 && losses == 0 ? 4000 : 0;
    // For example, margin 6, an unbeaten head-to-head against the tied teams and a conference
    // margin of 3 give 60000 + 4000 + 300 = 64300.
    return margin * 10000 + bonus + Get_Conference_Margin(team) * 100;
}

int32_t Compute_Division_Score(int32_t team) {
    int32_t margin = Get_Margin(team);
    int32_t division = Division_Of(team);
    int32_t teams = Get_Kept_Active_Team_Count();
    // For example, margin 6, a split against the one tied division rival (0 × 1000), a division
    // margin of 2 and a conference margin of 3 give 60000 + 0 + 200 + 3 = 60203.
    int32_t score = margin * 10000;
    Read_Scope_Teams();
    for (int32_t other = 0; other < teams; ++other) {
        // Unlike the standings score, the team's own record is left out of the head-to-head sum.
        if (other == team || !Is_Division_Tie(other, division, margin)) continue;
        int32_t pair_wins = 0;
        int32_t pair_losses = 0;
        Get_Head_To_Head(team, other, &pair_wins, &pair_losses);
        score += (pair_wins - pair_losses) * 1000;
    }
    score += Get_Filtered_Margin(team, RESULTS_DIVISION_ONLY) * 100;
    score += Get_Conference_Margin(team);
    return score;
}

} // namespace

STANDINGS_SCOPE::STANDINGS_SCOPE() {
    // Only the outermost scope clears the memo, so nested scopes share and keep what outer ones
    // computed.
    if (Standings_Memo.Scopes++ == 0) Forget_Standings_Memo();
}

STANDINGS_SCOPE::~STANDINGS_SCOPE() {
    // Closing the last scope clears again, so no value computed inside it survives into later
    // unscoped calls.
    if (--Standings_Memo.Scopes == 0) Forget_Standings_Memo();
}

int32_t Get_Team_Standings_Score(int32_t team) {
    // An unused team code scores INVALID_STANDINGS_SCORE and is never computed or stored.
    if (!Is_Valid_Team_Code(team)) return INVALID_STANDINGS_SCORE;
    return Remembered(team, Standings_Memo.Standings_Known, Standings_Memo.Standings,
                      Compute_Standings_Score);
}

int32_t Get_Team_Division_Score(int32_t team) {
    return Remembered(team, Standings_Memo.Division_Known, Standings_Memo.Division, Compute_Division_Score);
}

SETTLED_SEASON_SCOPE::SETTLED_SEASON_SCOPE() {
    ++Settled_Season_Scopes;
}

SETTLED_SEASON_SCOPE::~SETTLED_SEASON_SCOPE() {
    --Settled_Season_Scopes;
}

// True while any SETTLED_SEASON_SCOPE is open or once the played-out season has been recorded.
bool Is_Current_Season_Settled() {
    return Settled_Season_Scopes > 0 || Is_Played_Out_Season_Recorded();
}

// A selection sort from the highest standings score down; the local scope lets each score be
// computed once for the whole ranking.
void Rank_League_Teams() {
    STANDINGS_SCOPE standings;
    const bool settled = Is_Current_Season_Settled();
    const int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
    int32_t teams = Get_Kept_Active_Team_Count();
    int32_t keys[MAX_FRANCHISES];
    bool ranked[MAX_FRANCHISES] = {};
    for (int32_t team = 0; team < teams; ++team)
        keys[team] = Get_Team_Standings_Score(team);
    for (int32_t rank = 0; rank < teams; ++rank) {
        int32_t chosen = -1;
        for (int32_t team = 0; team < teams; ++team) {
            // On equal keys the later slot is kept.
            if (!ranked[team] && (chosen < 0 || keys[team] >= keys[chosen])) chosen = team;
        }
        ranked[chosen] = true;
        // Writes the zero-based rank to record int 2, except in a settled season for a team that
        // took part in it, whose rank stands.
        if (!settled || !Has_Team_Played_Season(chosen, season)) Set_Team_Record_Int(chosen, 2, rank);
    }
}

namespace {
// Fills a place of a division that has `division_teams` teams.
void Fill_Place(int32_t division, int32_t place, int32_t division_teams) {
    // Places past the division's team count are emptied, so a three-team division's fourth place
    // holds NO_TEAM.
    if (place >= division_teams) {
        Set_Division_Standing(division, place, NO_TEAM);
        return;
    }
    int32_t teams = Get_Kept_Active_Team_Count();
    // With no active teams the place is set to team 0 rather than NO_TEAM.
    if (teams == 0) {
        Set_Division_Standing(division, place, 0);
        return;
    }
    int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
    int32_t best = INVALID_STANDINGS_SCORE;
    int32_t chosen = 0;
    for (int32_t team = 0; team < teams; ++team) {
        if (Division_Of(team) != division) continue;
        // Teams already placed above get INVALID_STANDINGS_SCORE so that one still unplaced
        // outscores them.
        int32_t key =
            Is_Placed_Before(division, place, team) ? INVALID_STANDINGS_SCORE : Get_Team_Division_Score(team);
        // Ties alternate between the earlier and the later slot from season to season.
        if (key > best || (key == best && (season + team) % 2 == 0)) {
            // For example, teams 4 and 5 tie: in season 3, (3 + 5) % 2 == 0 so team 5 takes the
            // place; in season 4, team 4 keeps it.
            best = key;
            chosen = team;
        }
    }
    Set_Division_Standing(division, place, chosen);
}
} // namespace

void Fill_Division_Standing_Place(int32_t division, int32_t place) {
    // An out-of-grid place is reported and the table is left unchanged.
    if (!Is_Standings_Cell(division, place)) {
        Report_System_Error("Invalid place in Fill_Division_Standing_Place(%d,%d)", division, place);
        return;
    }
    Fill_Place(division, place, Count_Division_Teams(division));
}

void Update_Standings() {
    // The scope spans both ranking and filling, so the division scores of all places share one set
    // of cached margins and head-to-head counts.
    STANDINGS_SCOPE standings;
    Rank_League_Teams();
    // Every cell is reset first, then places fill top down within each division, so each
    // Is_Placed_Before check sees only the places this pass has already filled.
    for (int32_t division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (int32_t place = 0; place < DIVISION_STANDING_PLACES; ++place)
            Set_Division_Standing(division, place, NO_TEAM);
    // Filling a place moves no team between divisions: each is counted once.
    for (int32_t division = 0; division < NUMBER_OF_DIVISIONS; ++division) {
        const int32_t division_teams = Count_Division_Teams(division);
        for (int32_t place = 0; place < DIVISION_STANDING_PLACES; ++place)
            Fill_Place(division, place, division_teams);
    }
}

void Update_Standings_And_Seeding() {
    Update_Standings();
    // Seeding is redone only before the playoff start week; later, only the standings change.
    if (Get_User_Preference(CURRENT_WEEK) < Get_Playoff_Start_Week()) Seed_Playoffs();
}

// Returns the team's place in the first division that lists it; if none does, the error is
// reported and -128 comes back.
int32_t Get_Team_Division_Standing(int32_t team) {
    for (int32_t division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (int32_t place = 0; place < DIVISION_STANDING_PLACES; ++place)
            if (Get_Division_Standing_Team(division, place) == team) return place;
    Report_System_Error("Team not found in Get_Team_Division_Standing()");
    return -128;
}

int32_t Get_Division_Standing_Team(int32_t division, int32_t place) {
    if (!Is_Standings_Cell(division, place)) return NO_TEAM;
    int32_t team = Universe.Division_Standings[division][place];
    // A cell holding the negation of NO_TEAM also reads as NO_TEAM.
    return team == -NO_TEAM ? NO_TEAM : team;
}

void Set_Division_Standing(int32_t division, int32_t place, int32_t team) {
    if (!Is_Standings_Cell(division, place)) {
        Report_System_Error("Invalid place in Set_Division_Standing(%d,%d,%d)", division, place, team);
        return;
    }
    // The team is stored narrowed to an 8-bit value.
    Universe.Division_Standings[division][place] = static_cast<int8_t>(team);
}

// Looks at the second-place teams of divisions 4*league to 4*league+2; leagues with fewer than
// three divisions have no runner-up.
int32_t Get_Wild_Card_Runner_Up(int32_t league, int32_t which) {
    if (league < 0 || league >= NUMBER_OF_LEAGUES || Count_League_Divisions(league) < 3) return NO_TEAM;
    int32_t best = NO_TEAM;
    int32_t second = NO_TEAM;
    int32_t best_key = 0;
    int32_t second_key = 0;
    for (int32_t k = 0; k < 3; ++k) {
        int32_t team = Get_Division_Standing_Team(4 * league + k, 1);
        int32_t key = Get_Team_Standings_Score(team);
        // Ties keep the earlier division; for example, keys 50, 70 and 60 make the second
        // division's team best and the third's second.
        if (k == 0 || key > best_key) {
            second = best;
            second_key = best_key;
            best = team;
            best_key = key;
        } else if (k == 1 || key > second_key) {
            second = team;
            second_key = key;
        }
    }
    return which == 0 ? best : second;
}

int32_t Get_Team_Magic_Number(int32_t team) {
    // The wild-card race reads several scores of a league that stands still.
    STANDINGS_SCOPE standings;
    // `games` is Get_Universe_Stat(0), and every count below is subtracted from it.
    int32_t games = Get_Universe_Stat(0);
    int32_t place = Get_Team_Division_Standing(team);
    int32_t division = Get_Team_Division(team);
    int32_t league = Get_Team_Conference(team);
    int32_t runner_up = Get_Wild_Card_Runner_Up(league, 0);
    // A team that neither leads its division nor is the top wild-card runner-up is chasing: its
    // figure is returned negated.
    if (place != 0 && team != runner_up) {
        int32_t leader = Get_Division_Standing_Team(division, 0);
        // For example, games 16, 5 losses and a leader with 9 wins give 16 - 5 - 9 + 1 = 3.
        int32_t by_division = games - Get_Losses(team) - Get_Wins(leader) + 1;
        int32_t by_wild_card =
            Count_League_Divisions(league) >= 3 ? games - Get_Losses(team) - Get_Wins(runner_up) + 1 : 0;
        int32_t needed = by_division > by_wild_card ? by_division : by_wild_card;
        // The larger of the two chase figures is kept; when that is not positive the team is
        // MAGIC_NUMBER_ELIMINATED.
        return needed > 0 ? -needed : MAGIC_NUMBER_ELIMINATED;
    }
    // A division leader is measured against its own runner-up, the top wild-card runner-up against
    // the second one.
    int32_t rival = place == 0 ? Get_Division_Standing_Team(division, 1) : Get_Wild_Card_Runner_Up(league, 1);
    // For example, games 16, 11 wins and a rival with 4 losses give 16 - 11 - 4 + 1 = 2; any
    // figure below 1 becomes 0.
    int32_t magic = games - Get_Wins(team) - Get_Losses(rival) + 1;
    return magic > 0 ? magic : 0;
}

int32_t Has_Clinched_Playoff_Spot(int32_t team) {
    int32_t place = Get_Team_Division_Standing(team);
    if (place != 0 && team != Get_Wild_Card_Runner_Up(Get_Team_Conference(team), 0)) return 0;
    // Only leaders and the top runner-up reach here, and their magic number is never negative, so
    // this means exactly 0.
    return Get_Team_Magic_Number(team) <= 0 ? 1 : 0;
}

int32_t Is_In_Playoff_Race(int32_t team) {
    // From week Season_Length on, every team reads as in the race.
    if (Get_User_Preference(CURRENT_WEEK) >= Universe.Season_Length) return 1;
    // A winning percentage below 450 puts the team out of the race before any magic number is
    // worked out.
    if (Get_Team_Winning_Percentage(team) < 450) return 0;
    if (Has_Clinched_Playoff_Spot(team)) return 0;
    return Get_Team_Magic_Number(team) != MAGIC_NUMBER_ELIMINATED ? 1 : 0;
}

// Depends on the division table filled by Update_Standings, since the magic number reads places
// from it.
int32_t Is_Team_Eliminated(int32_t team) {
    return Get_Team_Magic_Number(team) == MAGIC_NUMBER_ELIMINATED ? 1 : 0;
}
