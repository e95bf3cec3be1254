/*
 * Reads and writes each team's weekly schedule entries in Universe and links them to the game
 * records. A week's opponent field encodes the pairing: the first-listed team stores opponent + 1,
 * the second stores -(first + 1), and 0 means no game. Schedule_Game writes both sides at once,
 * and when given weekday -1 it dates the game from a reference-season table. A game's watch
 * (play-by-play) flag lives only in the first-listed team's entry, reached through
 * Find_Flag_Holder. Get_Week_First_Game_Index and Get_Week_Game_Count give the run of game records
 * a week uses, which Find_Team_Week_Game_Position scans to find a team's game.
 */
#include "database/schedule_entries.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "app/diagnostics.h"
#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/team_operations.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "season/schedule_templates.h"
#include "season/season_calendar.h"

namespace {
// Count_Pairing_Weeks scans only these first weeks, whatever NUMBER_OF_SCHEDULE_WEEKS is.
constexpr int PAIRING_WEEKS = 18;
// Schedule_Game folds the week into the reference table modulo this count, and the game modulo the
// next.
constexpr int REFERENCE_WEEKS = 17;
constexpr int REFERENCE_GAMES = 16;
constexpr int DEFAULT_KICKOFF = 1300;
constexpr int SUNDAY = 6;
// Returned by Get_Week_First_Game_Index for a bad week, or when no entry of the week holds a game
// index.
constexpr int NO_GAME_INDEX = 301;

bool Is_Week(int32_t week) {
    return week >= 0 && week < NUMBER_OF_SCHEDULE_WEEKS;
}

// Does no bounds check, so callers must pass a team record slot and a schedule week.
SCHEDULE_ENTRY& Entry(int32_t team, int32_t week) {
    return Universe.Teams[team].Schedule[week];
}

// The team whose entry of the week holds the game's watch flag: the team itself
// when it was listed first, else its opponent; -1 without a game or when the
// stored opponent code names no team.
int32_t Find_Flag_Holder(int32_t team, int32_t week) {
    int32_t code = Entry(team, week).Values[SCHEDULE_OPPONENT];
    if (code == 0) return -1;
    if (code > 0) return team;
    // A negative code names the first-listed team: -8 gives team 7, whose own entry holds the
    // flag.
    int32_t opponent = -code - 1;
    return Is_Team_Record_Slot(opponent) ? opponent : -1;
}

// The watch flag of the team's game in the week, both known to be in range.
int32_t Week_Watch_Flag(int32_t team, int32_t week) {
    const int32_t holder = Find_Flag_Holder(team, week);
    // Without a holder the game counts as unwatched.
    return holder < 0 ? 0 : Entry(holder, week).Values[SCHEDULE_WATCH_FLAG];
}

int32_t Playoff_Start_Week() {
    // Gives the same week as Get_Playoff_Start_Week: lengths under 2 give week 2, and length 2
    // gives 2 as well.
    return Universe.Season_Length < 2 ? 2 : Universe.Season_Length;
}

template <typename MATCH> int32_t Count_Pairing_Weeks(int32_t team, const MATCH& match) {
    // An invalid team has no weeks.
    if (!Is_Team_Record_Slot(team)) return 0;
    int32_t count = 0;
    for (int week = 0; week < PAIRING_WEEKS; ++week)
        if (match(Entry(team, week).Values[SCHEDULE_OPPONENT])) ++count;
    return count;
}
} // namespace

int32_t Get_Team_Week_Weekday(int32_t team, int32_t week) {
    if (!Is_Team_Record_Slot(team) || !Is_Week(week)) return -1;
    const SCHEDULE_ENTRY& entry = Entry(team, week);
    if (entry.Values[SCHEDULE_OPPONENT] == 0) return -1;
    const int32_t weekday = entry.Values[SCHEDULE_WEEKDAY];
    // A weekday outside 0 (Monday) to 6 (Sunday) reads as -1, as does a week without a game.
    return weekday >= 0 && weekday <= SUNDAY ? weekday : -1;
}

int32_t Get_Team_Schedule_Stat(int32_t team, int32_t week, int32_t field) {
    // Each bad argument logs and yields 0, which a caller cannot tell apart from a stored 0.
    if (!Is_Team_Record_Slot(team)) {
        Log_Debug_Line("Invalid nTeam in Get_Team_Schedule_Stat(%d,%d,%d)", team, week, field);
        return 0;
    }
    if (!Is_Week(week)) {
        Log_Debug_Line("Invalid nWeek in Get_Team_Schedule_Stat(%d,%d,%d)", team, week, field);
        return 0;
    }
    if (field < 0 || field >= NUMBER_OF_SCHEDULE_FIELDS) {
        Log_Debug_Line("Invalid nField in Get_Team_Schedule_Stat(%d,%d,%d)", team, week, field);
        return 0;
    }
    return Entry(team, week).Values[field];
}

void Set_Team_Schedule_Stat(int32_t team, int32_t week, int32_t field, int32_t value) {
    // Bad arguments log and write nothing.
    if (!Is_Team_Record_Slot(team)) {
        Log_Debug_Line("Invalid nTeam in Set_Team_Schedule_Stat(%d,%d,%d)", team, week, field);
        return;
    }
    if (!Is_Week(week)) {
        Log_Debug_Line("Invalid nWeek in Set_Team_Schedule_Stat(%d,%d,%d,%d)", team, week, field, value);
        return;
    }
    if (field < 0 || field >= NUMBER_OF_SCHEDULE_FIELDS) {
        Log_Debug_Line("Invalid nField in Set_Team_Schedule_Stat(%d,%d,%d,%d)", team, week, field, value);
        return;
    }
    Entry(team, week).Values[field] = value;
}

bool Game_Scheduled_Today(int32_t team, int32_t week) {
    if (team < 0 || team >= MAX_FRANCHISES) {
        Report_System_Error("Invalid nTeam in Game_Scheduled_Today(%d,%d)", team, week);
        return false;
    }
    if (!Is_Week(week)) {
        Report_System_Error("Invalid date in Game_Scheduled_Today(%d,%d)", team, week);
        return false;
    }
    // Any nonzero code, on either side, is a game.
    return Entry(team, week).Values[SCHEDULE_OPPONENT] != 0;
}

int32_t Get_Team_Week_Opponent(int32_t team, int32_t week) {
    // A week past the schedule gives NO_TEAM. A negative week, a bad team or an open week gives
    // -NO_TEAM, so callers can tell the two apart.
    if (week >= NUMBER_OF_SCHEDULE_WEEKS) return NO_TEAM;
    if (!Is_Week(week) || !Is_Team_Record_Slot(team)) return -NO_TEAM;
    int32_t code = Entry(team, week).Values[SCHEDULE_OPPONENT];
    if (code == 0) return -NO_TEAM;
    // Either sign decodes to the opponent: 5 gives 4, and so does -5.
    return std::abs(code) - 1;
}

int32_t Get_Team_Week_Game_Side(int32_t team, int32_t week) {
    if (!Is_Week(week) || !Is_Team_Record_Slot(team)) return 0;
    int32_t code = Entry(team, week).Values[SCHEDULE_OPPONENT];
    if (code == 0) return 0;
    // 1 for the first-listed side, 2 for the second, 0 without a game.
    return code > 0 ? 1 : 2;
}

int32_t Get_Team_Week_Schedule_Stat_1(int32_t team, int32_t week) {
    if (!Is_Week(week) || !Is_Team_Record_Slot(team)) return 0;
    // Read through the flag holder, so both teams of a game see the same flag.
    return Week_Watch_Flag(team, week);
}

bool Is_Franchise_Week_Game_Watched(int32_t first, int32_t second, int32_t week) {
    if (!Is_Week(week)) return false;
    // True when either side's game is watched; each side is checked only if it is a franchise
    // slot.
    return (Is_Franchise_Slot(first) && Week_Watch_Flag(first, week) != 0) ||
           (Is_Franchise_Slot(second) && Week_Watch_Flag(second, week) != 0);
}

int32_t Get_Team_Own_Schedule_Stat_1(int32_t team, int32_t week) {
    if (!Is_Valid_Team_Code(team) || !Is_Week(week)) return 0;
    // Reads the team's own field with no holder lookup, so for the second-listed team this is not
    // the game's flag.
    return Entry(team, week).Values[SCHEDULE_WATCH_FLAG];
}

void Set_Game_PBP_Flag(int32_t team, int32_t week, int32_t value) {
    // The team range runs up to FREE_AGENT_TEAM. The flag is written into the holder's entry, and
    // nothing is written without a game.
    if (team < 0 || team > FREE_AGENT_TEAM || !Is_Week(week)) return;
    int32_t holder = Find_Flag_Holder(team, week);
    if (holder >= 0) Entry(holder, week).Values[SCHEDULE_WATCH_FLAG] = value;
}

void Toggle_Calendar_PBP_Flag(int32_t team, int32_t week) {
    if (!Is_Team_Record_Slot(team)) {
        Report_System_Error("Invalid nTeam in Toggle_Calendar_PBP_Flag(%d,%d)", team, week);
        return;
    }
    if (!Is_Week(week)) {
        Report_System_Error("Invalid nWeek in Toggle_Calendar_PBP_Flag(%d,%d)", team, week);
        return;
    }
    int32_t holder = Find_Flag_Holder(team, week);
    if (holder < 0) return;
    SCHEDULE_ENTRY& entry = Entry(holder, week);
    // Any nonzero flag toggles to 0, and 0 toggles to 1.
    entry.Values[SCHEDULE_WATCH_FLAG] = entry.Values[SCHEDULE_WATCH_FLAG] == 0 ? 1 : 0;
}

// Returns 1 when the game is entered and 0 otherwise; a NO_TEAM side is skipped without a report.
int32_t Schedule_Game(int32_t first, int32_t second, int32_t week, int32_t weekday, int32_t kickoff) {
    if (Is_No_Team(first) || Is_No_Team(second)) return 0;
    if (!Is_Used_Franchise_Slot(first)) {
        Report_System_Error("Invalid TNUM in Schedule_Game([%d],%d,%d,%d)", first, second, week, weekday);
        return 0;
    }
    if (!Is_Used_Franchise_Slot(second)) {
        Report_System_Error("Invalid TNUM in Schedule_Game(%d,[%d],%d,%d)", first, second, week, weekday);
        return 0;
    }
    if (!Is_Week(week)) {
        Report_System_Error("Invalid nWeek in Schedule_Game(%d,%d,%d,%d)", first, second, week, weekday);
        return 0;
    }
    // Both entries would be the one team's, leaving a game nobody plays.
    if (first == second) {
        Report_System_Error("Team plays itself in Schedule_Game(%d,%d,%d,%d)", first, second, week, weekday);
        return 0;
    }
    // If either team already plays that week, both entries stay untouched, so no half-entered game
    // remains.
    if (Entry(first, week).Values[SCHEDULE_OPPONENT] != 0 ||
        Entry(second, week).Values[SCHEDULE_OPPONENT] != 0)
        return 0;
    // First team 3 and second team 10 store 11 and -4.
    Entry(first, week).Values[SCHEDULE_OPPONENT] = second + 1;
    Entry(second, week).Values[SCHEDULE_OPPONENT] = -(first + 1);

    if (weekday == -1) {
        // Date the game like the matching game of a real season.
        int32_t active = Refresh_Active_Team_Count();
        // Example: teams 3 and 10 in week 20 use table week 3 and game (30 % 37) % 16 = 14. With
        // fewer than 32 active teams the game shifts to (14 + 2) % 16 = 0.
        int32_t table_week = week % REFERENCE_WEEKS;
        int32_t game = ((second * first) % 37) % REFERENCE_GAMES;
        if (active < 32) game = (game + 2) % REFERENCE_GAMES;
        // The table's result is taken as a day number for Get_Weekday. A value not above 0 leaves
        // the weekday and kickoff as passed.
        int32_t day = Get_2017_NFL_Schedule_Opponent(table_week, game, 2);
        int32_t* stats = Universe.Header.Universe_Stats;
        // This also writes GAMES_PER_SEASON down to 17 when it is higher. A season of 12 or fewer
        // games reads the table two weeks later.
        if (stats[GAMES_PER_SEASON] > 17)
            stats[GAMES_PER_SEASON] = 17;
        else if (stats[GAMES_PER_SEASON] <= 12)
            day = Get_2017_NFL_Schedule_Opponent(table_week + 2, game, 2);
        if (day > 0) {
            weekday = Get_Weekday(day);
            kickoff = Get_2017_NFL_Schedule_Opponent(table_week, game, 3);
        }
    }
    // A weekday still -1, or out of range, becomes Sunday.
    if (weekday < 0 || weekday > SUNDAY) weekday = SUNDAY;
    // A game dated from an open week of the reference season keeps the kickoff
    // it was given, which is no time of day when the caller left it to us.
    if (kickoff <= 0) kickoff = DEFAULT_KICKOFF;
    // Both teams' entries carry the same weekday and kickoff.
    for (int32_t team : {first, second}) {
        Entry(team, week).Values[SCHEDULE_WEEKDAY] = weekday;
        Entry(team, week).Values[SCHEDULE_KICKOFF] = kickoff;
    }
    return 1;
}

int32_t Schedule_Game_Default_Time(int32_t first, int32_t second, int32_t week) {
    // Passing -1 for both asks Schedule_Game to date the game from the reference table.
    return Schedule_Game(first, second, week, -1, -1);
}

int32_t Clear_Scheduled_Game(int32_t first, int32_t second, int32_t week) {
    if (first < 0 || first > FREE_AGENT_TEAM || second < 0 || second > FREE_AGENT_TEAM) {
        Report_System_Error("nTeam out of bounds in Clear_Scheduled_Game(%d,%d,%d)", first, second, week);
        return 0;
    }
    if (!Is_Week(week)) {
        Report_System_Error("Invalid date in Clear_Scheduled_Game(%d,%d,%d)", first, second, week);
        return 0;
    }
    // Only the opponent fields are cleared; weekday, kickoff and watch flag stay. The two teams
    // are not checked to be each other's opponents.
    Entry(first, week).Values[SCHEDULE_OPPONENT] = 0;
    Entry(second, week).Values[SCHEDULE_OPPONENT] = 0;
    return 1;
}

void Clear_Scheduled_Games(int32_t team) {
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Report_System_Error("nTeam out of bounds in Clear_Scheduled_Games(%d,%d,%d)", team, 0,
                            NUMBER_OF_SCHEDULE_WEEKS);
        return;
    }
    // Every week of the team is reset: each field becomes 0 except the fourth, which becomes -1.
    for (SCHEDULE_ENTRY& entry : Universe.Teams[team].Schedule)
        entry = SCHEDULE_ENTRY{{0, 0, 0, -1, 0}};
}

// Every week, the playoffs' as much as the regular season's, holds the games
// its entries name: a playoff round enters as many games as its bracket pairs
// (none in a week whose round no conference plays), so the shape of a
// post-season is read here and nowhere else.
int32_t Get_Week_Game_Count(int32_t week) {
    if (!Is_Week(week)) {
        Log_Debug_Line("Invalid nWeek in Get_Week_Game_Count(%d)", week);
        return 0;
    }
    // Each game has two sides, a franchise gone at the roll-over keeping its
    // side of the ended season's games; a game against a team erased since
    // it was played has one side left and counts whole.
    int32_t sides = 0;
    for (int team = 0; team < MAX_FRANCHISES; ++team) {
        if (!Is_Season_History_Team(team)) continue;
        const int32_t code = Entry(team, week).Values[SCHEDULE_OPPONENT];
        // Example: three games among history teams give 6 sides and 3 games. A game whose opponent
        // is no longer a history team adds its one side twice, so it still counts as one game.
        if (code != 0) sides += Is_Season_History_Team(std::abs(code) - 1) ? 1 : 2;
    }
    return sides / 2;
}

// A week's games take the game records in a row from the first free one, so
// the week's smallest game index is its first, the playoffs' as well.
int32_t Get_Week_First_Game_Index(int32_t week) {
    if (!Is_Week(week)) {
        Log_Debug_Line("Invalid nWeek in Get_Week_First_Game_Index(%d)", week);
        return NO_GAME_INDEX;
    }
    // Week 0's games always start at record 0.
    if (week == 0) return 0;
    int32_t first = NO_GAME_INDEX;
    for (int team = 0; team < MAX_FRANCHISES; ++team) {
        if (!Is_Season_History_Team(team)) continue;
        int32_t index = Entry(team, week).Values[SCHEDULE_GAME_INDEX];
        // Negative indices mark entries without a record and are skipped; a week with none gives
        // NO_GAME_INDEX.
        if (index >= 0 && index < first) first = index;
    }
    return first;
}

int32_t Get_Playoff_Week_Round(int32_t week) {
    const int32_t start = Playoff_Start_Week();
    if (!Is_Week(week) || week < start) return -1;
    const int32_t active = Refresh_Active_Team_Count();
    // Only teams below the active count are looked at, and only first-listed ones (positive code),
    // so each game is met once.
    for (int32_t team = 0; team < active; ++team) {
        const int32_t code = Entry(team, week).Values[SCHEDULE_OPPONENT];
        if (code <= 0) continue;
        const int32_t round = Get_Playoff_Pair_Round(team, code - 1);
        // The first game found decides the round; a pair still in the bracket gives its round
        // directly.
        if (round >= 0) return round;
        // A bracket that no longer holds the pair: the calendar enters round
        // r in the r-th week after the regular season.
        return std::min(week - start, PLAYOFF_ROUNDS - 1);
    }
    return -1;
}

int32_t Get_Team_Playoff_Weeks(int32_t team, int32_t end_week, int32_t* weeks) {
    int32_t count = 0;
    // end_week is exclusive and clipped to the schedule. weeks may be null to count only;
    // otherwise it must hold one value per playoff week found.
    const int32_t last = std::min(end_week, static_cast<int32_t>(NUMBER_OF_SCHEDULE_WEEKS));
    for (int32_t week = Playoff_Start_Week(); week < last; ++week)
        if (Find_Team_Week_Game(week, team) != nullptr) {
            if (weeks != nullptr) weeks[count] = week;
            ++count;
        }
    return count;
}

int32_t Find_Team_Week_Game_Position(int32_t week, int32_t team) {
    int32_t first = Get_Week_First_Game_Index(week);
    int32_t count = Get_Week_Game_Count(week);
    // Positions count from the week's first game record, and a record with bad or equal team codes
    // still uses up its position.
    for (int32_t position = 0; position < count; ++position) {
        int32_t index = first + position;
        // The scan stops at the end of the game records.
        if (index < 0 || index >= MAX_GAME_RECORDS) break;
        const GAME_RECORD& game = Universe.Games[index];
        // Team bytes are read as signed 8-bit values, so a byte above 127 turns negative and fails
        // the range check.
        int32_t a = static_cast<int8_t>(game.Team[0]);
        int32_t b = static_cast<int8_t>(game.Team[1]);
        if (a < 0 || a >= MAX_FRANCHISES || b < 0 || b >= MAX_FRANCHISES || a == b) continue;
        if (a == team || b == team) return position;
    }
    return -1;
}

int32_t Find_Team_Week_Game_Index(int32_t week, int32_t team) {
    int32_t position = Find_Team_Week_Game_Position(week, team);
    // Turns the position back into an absolute record index: first index 40 and position 3 give
    // record 43.
    return position < 0 ? -1 : Get_Week_First_Game_Index(week) + position;
}

const GAME_RECORD* Find_Team_Week_Game(int32_t week, int32_t team) {
    int32_t index = Find_Team_Week_Game_Index(week, team);
    // Null when the team has no game record in the week.
    return index < 0 ? nullptr : &Universe.Games[index];
}

int32_t Count_First_Listed_Games(int32_t team) {
    // A positive code means the team is listed first.
    return Count_Pairing_Weeks(team, [](int32_t code) { return code > 0; });
}

int32_t Count_Second_Listed_Games(int32_t team) {
    // A negative code means the team is listed second.
    return Count_Pairing_Weeks(team, [](int32_t code) { return code < 0; });
}

int32_t Count_First_Listed_Games_Against(int32_t team, int32_t opponent) {
    // Matches the exact stored code: opponent 7 with the team listed first is stored as 8 in the
    // team's entry.
    return Count_Pairing_Weeks(team, [opponent](int32_t code) { return code == opponent + 1; });
}

int32_t Count_Second_Listed_Games_Against(int32_t team, int32_t opponent) {
    return Count_Pairing_Weeks(team, [opponent](int32_t code) { return code == -(opponent + 1); });
}

int32_t Count_Games_Against(int32_t team, int32_t opponent) {
    // Counts both sides, within the first 18 weeks only.
    return Count_First_Listed_Games_Against(team, opponent) +
           Count_Second_Listed_Games_Against(team, opponent);
}

int32_t Count_Weeks_With_Games(int32_t team, int32_t weeks) {
    if (!Is_Team_Record_Slot(team)) return 0;
    // A count above the schedule is clipped; a count of 0 or below gives 0.
    if (weeks > NUMBER_OF_SCHEDULE_WEEKS) weeks = NUMBER_OF_SCHEDULE_WEEKS;
    int32_t count = 0;
    for (int week = 0; week < weeks; ++week)
        if (Entry(team, week).Values[SCHEDULE_OPPONENT] != 0) ++count;
    return count;
}
