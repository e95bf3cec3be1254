/*
 * Plays an installed season to its champion with every team run by the computer, optionally
 * resetting the date through the League Editor on the way, then checks the playoffs. The bracket
 * check first holds each conference's seeds against the standings. It then walks bracket slots 16
 * and up, finding the game each slot's feeding pair played in its round's week and checking that
 * the winner stands in the slot. The games found must equal all finished games from the first
 * playoff week on. Roll-over snapshots the season with Take_Finished_Season before advancing,
 * since the history check compares against that snapshot.
 */
#include "support/played_bracket_checks.h"

#include <algorithm>

#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/random_numbers.h"
#include "database/schedule_entries.h"
#include "database/settings.h"
#include "database/standings.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "dialogs/league_editor_dialog.h"
#include "engine/game_driver.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "season/game_start.h"
#include "season/playoff_seeding.h"
#include "season/season_calendar.h"
#include "season/week_advance.h"
#include "support/dialog_steps.h"
#include "support/installed_seasons.h"
#include "support/season_history_checks.h"

namespace {
// Cap on a conference's seeds, whatever its division and wild-card counts.
constexpr int32_t MOST_SEEDS = 8;
constexpr int32_t WEEKS_BEFORE_DATE = 6;

int32_t Score(int32_t team) {
    return Get_Team_Standings_Score(team);
}

// The conference's seeds: its division leaders by their standing, then the
// best of its other teams.
std::string Seed_Faults(int32_t league) {
    // Teams with a positive seed stat are seeded, and sorting by that stat puts seed 1 first.
    std::vector<int32_t> seeds, others;
    for (int32_t n = 0; n < Count_League_Teams(league); ++n) {
        const int32_t team = Get_Nth_Team_In_Conference(league, n);
        (Get_Team_Stat(team, TEAM_STAT_PLAYOFF_SEED) > 0 ? seeds : others).push_back(team);
    }
    std::sort(seeds.begin(), seeds.end(), [](int32_t a, int32_t b) {
        return Get_Team_Stat(a, TEAM_STAT_PLAYOFF_SEED) < Get_Team_Stat(b, TEAM_STAT_PLAYOFF_SEED);
    });
    // The first `leaders` seeds must be division leaders and the rest wild cards; e.g. 4 divisions
    // and 3 wild cards want min(7, 8, teams) = 7 seeds, the first 4 of them leaders.
    const size_t leaders = static_cast<size_t>(Count_League_Divisions(league));
    const size_t wanted =
        static_cast<size_t>(std::min({Count_League_Divisions(league) + Get_Universe_Stat(WILD_CARD_TEAMS),
                                      MOST_SEEDS, Count_League_Teams(league)}));
    const std::string where = "league " + std::to_string(league) + ": ";
    if (seeds.size() != wanted) return where + std::to_string(seeds.size()) + " seeds\n";
    std::string faults;
    for (size_t k = 0; k < seeds.size(); ++k) {
        const bool leads = Get_Division_Standing_Team(Get_Team_Division(seeds[k]), 0) == seeds[k];
        // Scores may not rise from one seed to the next within either group; k == leaders is
        // exempt because the first wild card may outscore the last leader.
        const bool above = k > 0 && k != leaders && Score(seeds[k]) > Score(seeds[k - 1]);
        if (leads != (k < leaders) || above)
            faults += where + "seed " + std::to_string(k + 1) + " out of place\n";
    }
    // When the conference has wild cards, no unseeded team may outscore the last seed.
    for (const int32_t team : others)
        if (seeds.size() > leaders && Score(team) > Score(seeds.back()))
            faults += where + "team " + std::to_string(team) + " stands above the last wild card\n";
    return faults;
}

// The pair that feeds `slot`: both teams met in the week of its round, and
// the winner of that game moved on; or no team stands in it.
std::string Pair_Faults(int32_t slot, int32_t* games) {
    // Slot s is fed by slots 2s-32 and 2s-31: slot 16 by 0 and 1, slot 24 by 16 and 17, slot 30 by
    // 28 and 29.
    const int32_t first = 2 * slot - 32;
    const int32_t a = Get_Playoff_Team(first), b = Get_Playoff_Team(first + 1);
    // A pair holding no bracket team feeds nothing, so there is nothing to check.
    if (!Is_Bracket_Team(a) && !Is_Bracket_Team(b)) return "";
    const int32_t week = Get_Playoff_Start_Week() + Get_Playoff_Slot_Round(first);
    for (const GAME_RECORD& game : Universe.Games) {
        // Equal sums plus Team[0] being a or b mean the game's teams are exactly a and b, in
        // either order.
        if (game.Week != week || !Is_Game_Over(&game) || game.Team[0] + game.Team[1] != a + b ||
            (game.Team[0] != a && game.Team[0] != b))
            continue;
        ++*games;
        // Side 1 is taken unless side 0 scored more.
        const int32_t winner = game.Team[game.Score[0] > game.Score[1] ? 0 : 1];
        // Only the first matching game is counted and judged.
        return Get_Playoff_Team(slot) == winner ? "" : "slot " + std::to_string(slot) + ": not the winner\n";
    }
    return "slot " + std::to_string(slot) + ": its pair met in no game of the round's week\n";
}
} // namespace

std::vector<int32_t> Count_Playoff_Week_Games() {
    std::vector<int32_t> games;
    for (int32_t round = 0; round < PLAYOFF_ROUNDS; ++round)
        games.push_back(Get_Week_Game_Count(Get_Playoff_Start_Week() + round));
    return games;
}

std::string Find_Played_Bracket_Faults() {
    std::string faults = Is_Champion_Decided() ? "" : "no champion\n";
    for (int32_t league = 0; league < Count_Leagues(); ++league)
        faults += Seed_Faults(league);
    // Only a final between two leagues feeds slot 30.
    const int32_t last = Is_Playoff_Round_Held(PLAYOFF_ROUNDS - 1) && Count_Leagues() == 2 ? 30 : 29;
    int32_t games = 0;
    for (int32_t slot = 16; slot <= last; ++slot)
        faults += Pair_Faults(slot, &games);
    int32_t played = 0;
    for (const GAME_RECORD& game : Universe.Games)
        played += Is_Game_Over(&game) && game.Week >= Get_Playoff_Start_Week();
    if (played != games)
        faults += std::to_string(played) + " playoff games, " + std::to_string(games) + " in the bracket\n";
    return faults;
}

std::string Play_Installed_Season_To_Champion(int32_t year, int32_t date_line) {
    // Seeding with the year makes each season's random numbers the same from run to run.
    Seed_Random_Numbers(static_cast<uint32_t>(year));
    const std::string opened = Open_Installed_Season(year);
    if (!opened.empty()) return opened;
    Set_All_Teams_Computer_Controlled();
    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    if (date_line >= 0) {
        Advance_Weeks(WEEKS_BEFORE_DATE);
        Set_User_Preference(COMMISSIONER_MODE, 1);
        // The step runs inside the League Editor's loop once Do_Dialog opens it; it chooses the
        // date line and confirms.
        Script_Dialog_Step([date_line](WINDOW_HANDLE dialog) {
            Choose_Dialog_Line(dialog, CURRENT_DATE_COMBO, date_line);
            Click_Dialog_Button(dialog, ID_OK);
        });
        Do_Dialog(Main_Window, LEAGUE_EDITOR_DIALOG, 0);
        Set_User_Preference(COMMISSIONER_MODE, 0);
        // The chosen line's index is taken as the week it sets, so CURRENT_WEEK must equal it
        // afterwards.
        if (Get_User_Preference(CURRENT_WEEK) != date_line) return "the League Editor set no date\n";
    }
    // One advance stops at the regular season's end, the next at the champion.
    for (int32_t advance = 0; advance < 3 && !Is_Champion_Decided() && Get_Current_Year() == year; ++advance)
        Advance_Weeks(22);
    // Messages shown while playing are cleared so that later checks see only their own.
    Clear_Shown_Messages();
    return Get_Current_Year() == year && Is_Champion_Decided() ? "" : "the season ended without a champion\n";
}

std::string Roll_Over_Played_Season() {
    // The snapshot is taken before the advance, while the ended season's standings and bracket are
    // still current.
    const FINISHED_SEASON ended = Take_Finished_Season();
    Advance_Weeks(1);
    Clear_Shown_Messages();
    // A roll-over must leave the next year at week 0.
    if (Get_Current_Year() != ended.Year + 1 || Get_User_Preference(CURRENT_WEEK) != 0)
        return "the season did not roll into the next\n";
    return Check_Finished_Season_History(ended);
}
