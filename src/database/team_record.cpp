/*
 * Reads and writes the fields of each team record in Universe.Teams behind range checks: its
 * strings, team stats, stadium stats, the totals grid of category by season by stat, the yearly
 * history rows and the returner slots. Getters mostly answer 0 or an empty string for a bad
 * argument, while setters report it through Report_System_Error and leave the record untouched.
 * Codes from FREE_AGENT_TEAM up are answered from fixed texts rather than stored strings. Totals
 * stats past the twenty stored ones are computed on demand from stored ones, for one team or
 * summed over the used franchise slots. The season-record getters read the season that
 * Get_Team_Record_Season picks.
 */
#include "database/team_record.h"

#include <set>
#include <strings.h>

#include "app/diagnostics.h"
#include "database/random_numbers.h"
#include "database/safe_strings.h"
#include "database/settings.h"
#include "database/team_operations.h"
#include "database/team_results.h"
#include "database/universe.h"
#include "frontoffice/returners.h"
#include "personnel/draft_state.h"

namespace {
// Sizes of the two name tables below; a valid system index runs from 0 to the count less one.
constexpr int NUMBER_OF_DEFENSIVE_SYSTEMS = 2;
constexpr int NUMBER_OF_OFFENSIVE_SYSTEMS = 4;
// A name's position in its table is the value kept in the team's system stat, so "3-4" is stored
// as 1.
const char* const DEFENSIVE_SYSTEM_NAMES[NUMBER_OF_DEFENSIVE_SYSTEMS] = {"4-3", "3-4"};
const char* const OFFENSIVE_SYSTEM_NAMES[NUMBER_OF_OFFENSIVE_SYSTEMS] = {"Traditional", "3 Wideouts",
                                                                         "2 Tight Ends", "2 Running Backs"};

// Fixed texts of the pool slots: string 0 and string 1; the rest are empty.
const char* Pool_Team_String(int32_t team, int32_t index) {
    // Returned for slot 0 of every pool code other than the hall of fame.
    static const char EN_DASH[] = "\x96";
    if (index == 0) return team == HALL_OF_FAME_TEAM ? "HOF" : EN_DASH;
    if (index == 1) {
        if (team == FREE_AGENT_TEAM) return "Free Agent";
        if (team == HALL_OF_FAME_TEAM) return "Hall Of Fame";
        return "Undrafted";
    }
    // Slots 2 and up, which the setters use for nickname and stadium, are empty for the pool
    // codes.
    return "";
}

// Case-insensitive search of a name table. A null or unknown name gives 0, the same as the first
// entry, so "3-4" gives 1 while "3-5" falls back to "4-3".
int32_t Find_Name(const char* name, const char* const* names, int count) {
    if (name == nullptr) return 0;
    for (int i = 0; i < count; ++i)
        if (strcasecmp(name, names[i]) == 0) return i;
    return 0;
}

// Copies entry n into buffer, which must hold TEAM_STRING_LENGTH bytes; an n outside the table
// gives an empty string rather than an error.
void Copy_Name(char* buffer, int32_t n, const char* const* names, int count) {
    safe_strncpy(buffer, n >= 0 && n < count ? names[n] : "", TEAM_STRING_LENGTH);
}

// The season index kept in the user preferences; the yearly setters write to it and the record
// readers start from it.
int32_t Current_Season_Index() {
    return Get_User_Preference(CURRENT_SEASON_INDEX);
}

// Quotient rounded as the shared integer maths rounds it; 0 for a zero divisor.
int32_t Ratio(int32_t a, int32_t b, int32_t c) {
    // For example, Ratio(45, 1000, 60) gives 750.
    return c == 0 ? 0 : Mul_Div_Round(a, b, c);
}

// The computed totals from the stored stats of one category and season (`own`)
// and of the category three further on (`other`, zeros past category 7).
template <typename OWN, typename OTHER>
int32_t Compute_Totals_Stat(int32_t stat, const OWN& own, const OTHER& other, int32_t games) {
    // Each case reads only stored stats 0-19 through own and other, so the same formulas serve one
    // team and the league sum. Stat 101 with own(3) = 45 and own(2) = 60 gives 750; stat 133 with
    // 120 + 30 + 50 over 16 games gives 200 * 10 / 16, 125.
    switch (stat) {
    case 101:
        return Ratio(own(3), 1000, own(2));
    case 112:
        return Ratio(own(8) + other(8), 100, own(7) + other(7));
    case 113:
        return Ratio(own(11), 10, own(10));
    case 130:
        return own(8) + other(8) + own(11);
    case 132:
        return own(12) + own(9) + other(9);
    case 133:
        return Ratio(own(8) + other(8) + own(11), 10, games);
    case 134:
        return Ratio(own(8) + other(8), 10, games);
    case 135:
        return Ratio(own(11), 10, games);
    case 143:
        return own(4) * 5;
    case 147:
        return own(2) + own(3);
    case 148:
        return Ratio(own(10), 1000, own(4));
    case 153:
        return Ratio(own(11), 1000, own(10));
    // Numbers inside 101-153 that have no formula also give 0.
    default:
        return 0;
    }
}

// Bounds of the first two totals indices, shared by the team and league getters.
bool Is_Totals_Index(int32_t category, int32_t season) {
    return category >= 0 && category < NUMBER_OF_TOTALS_CATEGORIES && season >= 0 &&
           season < NUMBER_OF_TOTALS_SEASONS;
}
} // namespace

// A slot whose control word is TEAM_CONTROL_EMPTY holds no franchise; the league sums and
// Clear_All_Team_Totals skip it.
bool Is_Used_Franchise_Slot(int32_t team) {
    return Is_Franchise_Slot(team) &&
           Universe.Teams[team].Team_Stats[TEAM_STAT_CONTROL] != TEAM_CONTROL_EMPTY;
}

// Copies string index of a team into buffer, which must hold TEAM_STRING_LENGTH bytes. A bad team
// writes "OUTOFRANGE" and a bad index empties the buffer, so the caller always receives a
// terminated string.
void Get_Team_String(char* buffer, int32_t team, int32_t index) {
    // NO_TEAM in either spelling becomes -128 here, so it fails the slot check and is reported as
    // a negative team.
    team = Get_Signed_Team(team);
    if (!Is_Team_Record_Slot(team)) {
        if (team < 0)
            Report_System_Error("Negative nTeam in Get_Team_String(st, [%d], %d)", team, index);
        else
            Report_System_Error("nTeam >= TOTAL_NUMBER_OF_TEAMS in Get_Team_String(st, [%d], %d)", team,
                                index);
        safe_strncpy(buffer, "OUTOFRANGE", TEAM_STRING_LENGTH);
        return;
    }
    if (index < 0 || index >= NUMBER_OF_TEAM_STRINGS) {
        Report_System_Error("nIndex out of bounds in Get_Team_String(st, %d, [%d])", team, index);
        buffer[0] = '\0';
        return;
    }
    // Codes from FREE_AGENT_TEAM to the last record slot are answered by Pool_Team_String, so
    // their stored strings are never read.
    if (team >= FREE_AGENT_TEAM) {
        safe_strncpy(buffer, Pool_Team_String(team, index), TEAM_STRING_LENGTH);
        return;
    }
    safe_strncpy(buffer, Universe.Teams[team].Strings[index], TEAM_STRING_LENGTH);
}

// NO_TEAM is ignored quietly, any other bad team or index is reported, and a null text stores an
// empty string.
void Set_Team_String(const char* text, int32_t team, int32_t index) {
    if (Is_No_Team(team)) return;
    if (!Is_Team_Record_Slot(team) || index < 0 || index >= NUMBER_OF_TEAM_STRINGS) {
        Report_System_Error("nTeam out of bounds in Set_Team_String()");
        return;
    }
    safe_strncpy(Universe.Teams[team].Strings[index], text == nullptr ? "" : text, TEAM_STRING_LENGTH);
}

// The four setters name string indices 0 to 3; Get_Team_Location and Get_Team_Stadium_Name read 1
// and 3.
void Set_Team_Abbreviation(const char* text, int32_t team) {
    Set_Team_String(text, team, 0);
}
void Set_Team_Location(const char* text, int32_t team) {
    Set_Team_String(text, team, 1);
}
void Set_Team_Nickname(const char* text, int32_t team) {
    Set_Team_String(text, team, 2);
}
void Set_Team_Stadium_Name(const char* text, int32_t team) {
    Set_Team_String(text, team, 3);
}

// Returns 0 without a report for a bad team or stat, which cannot be told apart from a stored 0.
int32_t Get_Team_Stat(int32_t team, int32_t n) {
    if (!Is_Team_Record_Slot(team) || n < 0 || n >= NUMBER_OF_TEAM_STATS) return 0;
    return Universe.Teams[team].Team_Stats[n];
}

// Checks NO_TEAM, then the team, then the stat, and reports only the first bad one.
void Set_Team_Stat(int32_t team, int32_t n, int32_t value) {
    if (Is_No_Team(team)) return;
    if (!Is_Team_Record_Slot(team)) {
        Report_System_Error("nTeam out of bounds in Set_Team_Stat(<%d>,%d,%d)", team, n, value);
        return;
    }
    if (n < 0 || n >= NUMBER_OF_TEAM_STATS) {
        Report_System_Error("nStat out of bounds in Set_Team_Stat(<%d>,%d,%d)", team, n, value);
        return;
    }
    Universe.Teams[team].Team_Stats[n] = value;
}

int32_t Get_Defensive_System_Index(const char* name) {
    return Find_Name(name, DEFENSIVE_SYSTEM_NAMES, NUMBER_OF_DEFENSIVE_SYSTEMS);
}

int32_t Get_Offensive_System_Index(const char* name) {
    return Find_Name(name, OFFENSIVE_SYSTEM_NAMES, NUMBER_OF_OFFENSIVE_SYSTEMS);
}

void Get_Defensive_System_Name(char* buffer, int32_t n) {
    Copy_Name(buffer, n, DEFENSIVE_SYSTEM_NAMES, NUMBER_OF_DEFENSIVE_SYSTEMS);
}

void Get_Offensive_System_Name(char* buffer, int32_t n) {
    Copy_Name(buffer, n, OFFENSIVE_SYSTEM_NAMES, NUMBER_OF_OFFENSIVE_SYSTEMS);
}

// An unknown or null name stores index 0, the first system.
void Set_Team_Defensive_System_By_Name(int32_t team, const char* name) {
    Set_Team_Stat(team, TEAM_STAT_DEFENSIVE_SYSTEM, Get_Defensive_System_Index(name));
}

void Set_Team_Offensive_System_By_Name(int32_t team, const char* name) {
    Set_Team_Stat(team, TEAM_STAT_OFFENSIVE_SYSTEM, Get_Offensive_System_Index(name));
}

// Unlike Get_Team_Stat, a bad argument is reported as well as answered with 0.
int32_t Get_Team_Stadium_Stat(int32_t team, int32_t n) {
    if (!Is_Team_Record_Slot(team) || n < 0 || n >= NUMBER_OF_STADIUM_STATS) {
        Report_System_Error("nTeam out of bounds in Get_Team_Stadium_Stat(%d,%d)", team, n);
        return 0;
    }
    return Universe.Teams[team].Stadium_Stats[n];
}

void Set_Team_Stadium_Stat(int32_t team, int32_t n, int32_t value) {
    // Accepts team codes 0 through FREE_AGENT_TEAM.
    if (team < 0 || team > FREE_AGENT_TEAM || n < 0 || n >= NUMBER_OF_STADIUM_STATS) {
        Report_System_Error("nTeam out of bounds in Set_Team_Stadium_Stat(%d,%d,%d)", team, n, value);
        return;
    }
    Universe.Teams[team].Stadium_Stats[n] = value;
}

// Stats 0-19 are read straight from the grid; 103 and 101-153 are computed. A bad team, category
// or season, or a stat outside both ranges, gives 0.
int32_t Get_Team_Totals_Stat(int32_t team, int32_t category, int32_t season, int32_t stat) {
    if (!Is_Team_Record_Slot(team) || !Is_Totals_Index(category, season)) return 0;
    const TEAM_RECORD& record = Universe.Teams[team];
    if (stat >= 0 && stat < NUMBER_OF_TOTALS_STATS) return record.Totals[category][season][stat];
    // Stat 103 always reads category 3 of the season, whatever category was asked: with 250 in
    // stat 5 and 20 in stat 2 it gives 250 * 10 / 20, 125.
    if (stat == 103) {
        int32_t attempts = record.Totals[3][season][2];
        return Ratio(record.Totals[3][season][5], 10, attempts);
    }
    auto own = [&](int k) { return record.Totals[category][season][k]; };
    // Pairs categories 0-4 with 3-7; for categories 5-7 the partner lies outside the grid and
    // reads 0.
    auto other = [&](int k) {
        return category + 3 < NUMBER_OF_TOTALS_CATEGORIES
                   ? static_cast<int32_t>(record.Totals[category + 3][season][k])
                   : 0;
    };
    if (stat < 101 || stat > 153) return 0;
    // The totals take in the playoff games too, and so do their games.
    return Compute_Totals_Stat(stat, own, other, Get_Team_Games_Played_With_Playoffs(team));
}

// Same stats as Get_Team_Totals_Stat, but each stored cell is summed over the used franchise slots
// before any ratio is taken, so a league rate is a total over a total rather than an average of
// team rates. Stat 103 gives 0 here.
int32_t Get_League_Totals_Stat(int32_t category, int32_t season, int32_t stat) {
    if (!Is_Totals_Index(category, season)) return 0;
    // A category from 8 up sums to 0, which gives the same zero partners as the team getter.
    auto sum = [&](int32_t cat, int k) -> int32_t {
        if (cat >= NUMBER_OF_TOTALS_CATEGORIES) return 0;
        int32_t total = 0;
        for (int team = 0; team < MAX_FRANCHISES; ++team)
            if (Is_Used_Franchise_Slot(team)) total += Universe.Teams[team].Totals[cat][season][k];
        return total;
    };
    if (stat >= 0 && stat < NUMBER_OF_TOTALS_STATS) return sum(category, stat);
    if (stat < 101 || stat > 153 || stat == 103) return 0;
    auto own = [&](int k) { return sum(category, k); };
    auto other = [&](int k) { return sum(category + 3, k); };
    // The games are the league's games plus the playoff wins and losses, each summed over the
    // active teams.
    int32_t value = Compute_Totals_Stat(stat, own, other, Count_League_Games_Played_With_Playoffs());
    // Only stat 148 is capped, at 1000.
    if (stat == 148 && value > 1000) value = 1000;
    return value;
}

// Each index is checked in turn, and the message brackets the first bad one; nothing is written
// unless all four pass.
void Set_Team_Totals_Stat(int32_t team, int32_t category, int32_t season, int32_t stat, int32_t value) {
    if (!Is_Team_Record_Slot(team)) {
        Report_System_Error("nTeam out of bounds in Set_Team_Totals_Stat([%d],%d,%d,%d,%d)", team, category,
                            season, stat, value);
        return;
    }
    if (category < 0 || category >= NUMBER_OF_TOTALS_CATEGORIES) {
        Report_System_Error("nCategory out of bounds in Set_Team_Totals_Stat(%d,[%d],%d,%d,%d)", team,
                            category, season, stat, value);
        return;
    }
    if (season < 0 || season >= NUMBER_OF_TOTALS_SEASONS) {
        Report_System_Error("nSeason out of bounds in Set_Team_Totals_Stat(%d,%d,[%d],%d,%d)", team, category,
                            season, stat, value);
        return;
    }
    if (stat < 0 || stat >= NUMBER_OF_TOTALS_STATS) {
        Report_System_Error("nStat out of bounds in Set_Team_Totals_Stat(%d,%d,%d,[%d],%d)", team, category,
                            season, stat, value);
        return;
    }
    Universe.Teams[team].Totals[category][season][stat] = value;
}

void Clear_Team_Totals(int32_t team) {
    // Unlike the setters, this reports NO_TEAM as an error.
    if (Is_No_Team(team)) {
        Report_System_Error("'NO_TEAM' passed to Clear_Team_Totals()");
        return;
    }
    if (!Is_Team_Record_Slot(team)) {
        Report_System_Error("nTeam out of bounds in Clear_Team_Totals(%d)", team);
        return;
    }
    // Zeroes every stored category, season and stat; the computed stats have no storage to clear.
    for (auto& category : Universe.Teams[team].Totals)
        for (auto& season : category)
            for (auto& stat : season)
                stat = 0;
}

// Season 0 of the totals is the current season; seasons 1 and 2 keep their values.
void Clear_Team_Current_Season_Totals(int32_t team) {
    for (int category = 0; category < NUMBER_OF_TOTALS_CATEGORIES; ++category)
        for (int stat = 0; stat < NUMBER_OF_TOTALS_STATS; ++stat)
            Set_Team_Totals_Stat(team, category, 0, stat, 0);
}

void Clear_All_Team_Totals() {
    // Empty slots keep whatever totals they hold.
    for (int team = 0; team < MAX_FRANCHISES; ++team)
        if (Is_Used_Franchise_Slot(team)) Clear_Team_Totals(team);
}

// Overwrites season 1 with season 0 for each category and stat, leaving seasons 0 and 2 unchanged.
// Call it before Clear_Team_Current_Season_Totals, since clearing first would copy zeros.
void Copy_Team_Current_Totals_To_Previous(int32_t team) {
    for (int category = 0; category < NUMBER_OF_TOTALS_CATEGORIES; ++category)
        for (int stat = 0; stat < NUMBER_OF_TOTALS_STATS; ++stat)
            Set_Team_Totals_Stat(team, category, 1, stat, Get_Team_Totals_Stat(team, category, 0, stat));
}

namespace {
// The seasons outside the history already logged.
std::set<int32_t> logged_history_seasons;
} // namespace

void Log_Invalid_History_Season(const char* reader, int32_t team, int32_t season, int32_t n) {
    // Every yearly read of a season outside the history would log it again,
    // millions of times a season; one line a bad season says all there is.
    if (!logged_history_seasons.insert(season).second) return;
    Log_Debug_Line("Invalid nYear in %s(%d,%d,%d)", reader, team, season, n);
}

// Empties the set, so each out-of-range season is logged once more.
void Forget_Logged_History_Seasons() {
    logged_history_seasons.clear();
}

// A bad season is logged once per season value; a bad n answers 0 without any log line.
int32_t Get_Team_Yearly_Char(int32_t team, int32_t season, int32_t n) {
    // A franchise gone since a roll-over keeps the seasons it played.
    if (!Is_Season_History_Team(team)) return 0;
    if (season < 0 || season >= NUMBER_OF_HISTORY_SEASONS) {
        Log_Invalid_History_Season("Get_Team_Yearly_Char", team, season, n);
        return 0;
    }
    if (n < 0 || n >= NUMBER_OF_YEARLY_CHARS) return 0;
    return Universe.Teams[team].Yearly_Chars[season][n];
}

int32_t Get_Team_Yearly_Int(int32_t team, int32_t season, int32_t n) {
    // Same checks and answers as Get_Team_Yearly_Char, over the int rows.
    if (!Is_Season_History_Team(team)) return 0;
    if (season < 0 || season >= NUMBER_OF_HISTORY_SEASONS) {
        Log_Invalid_History_Season("Get_Team_Yearly_Int", team, season, n);
        return 0;
    }
    if (n < 0 || n >= NUMBER_OF_YEARLY_INTS) return 0;
    return Universe.Teams[team].Yearly_Ints[season][n];
}

// Takes franchise slots only, while the readers take any season-history team; the checks run team,
// n, season, then value.
void Set_Team_Yearly_Char(int32_t team, int32_t season, int32_t n, int32_t value) {
    if (!Is_Franchise_Slot(team)) {
        Report_System_Error("nTeam out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    if (n < 0 || n >= NUMBER_OF_YEARLY_CHARS) {
        Report_System_Error("nStat out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    if (season < 0 || season >= NUMBER_OF_HISTORY_SEASONS) {
        Report_System_Error("nYear out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    // The row holds signed bytes, so only 0-127 is stored; a negative value or 128 is reported and
    // dropped.
    if (value < 0 || value > 127) {
        Report_System_Error("cValue out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    Universe.Teams[team].Yearly_Chars[season][n] = static_cast<int8_t>(value);
}

// One message covers any bad team, season or index.
void Set_Team_Yearly_Int(int32_t team, int32_t season, int32_t n, int32_t value) {
    if (!Is_Franchise_Slot(team) || season < 0 || season >= NUMBER_OF_HISTORY_SEASONS || n < 0 ||
        n >= NUMBER_OF_YEARLY_INTS) {
        Report_System_Error("nTeam out of bounds in Set_Team_Yearly_Int()");
        return;
    }
    Universe.Teams[team].Yearly_Ints[season][n] = value;
}

// With season index 5, this reads season 4 while the college draft is underway.
int32_t Get_Team_Record_Season() {
    const int32_t season = Current_Season_Index();
    // The season index moves on before the draft, so the record being
    // discussed during it is last season's.
    return Is_College_Draft_Underway() ? season - 1 : season;
}

// An unused slot answers 0 without reaching the history, so an empty franchise reads as 0-0.
int32_t Get_Team_Record_Char(int32_t team, int32_t n) {
    if (!Is_Used_Franchise_Slot(team)) return 0;
    return Get_Team_Yearly_Char(team, Get_Team_Record_Season(), n);
}

// Writes to the current season index, even while the draft has the readers use the season before.
void Set_Team_Record_Char(int32_t team, int32_t n, int32_t value) {
    if (!Is_Franchise_Slot(team)) {
        Report_System_Error("nTeam out of bounds in Set_Team_Record_Char()");
        return;
    }
    Set_Team_Yearly_Char(team, Current_Season_Index(), n, value);
}

void Set_Team_Record_Int(int32_t team, int32_t n, int32_t value) {
    if (!Is_Franchise_Slot(team)) {
        Report_System_Error("nTeam out of bounds in Set_Team_Record_Int()");
        return;
    }
    Set_Team_Yearly_Int(team, Current_Season_Index(), n, value);
}

int32_t Get_Team_Wins(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_WINS);
}
int32_t Get_Team_Losses(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_LOSSES);
}
int32_t Get_Team_Ties(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_TIES);
}
int32_t Get_Team_Home_Wins(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_HOME_WINS);
}
int32_t Get_Team_Home_Losses(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_HOME_LOSSES);
}
int32_t Get_Team_Home_Ties(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_HOME_TIES);
}
int32_t Get_Team_Playoff_Losses(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_PLAYOFF_LOSSES);
}

// Reads the current season index directly, not Get_Team_Record_Season, and needs only a
// season-history team rather than a used slot.
int32_t Get_Team_Current_Playoff_Wins(int32_t team) {
    return Get_Team_Yearly_Char(team, Current_Season_Index(), RECORD_CHAR_PLAYOFF_WINS);
}

void Get_Team_Location(char* buffer, int32_t team) {
    Get_Team_String(buffer, team, 1);
}
void Get_Team_Stadium_Name(char* buffer, int32_t team) {
    Get_Team_String(buffer, team, 3);
}

// Stores the slot as a signed byte without checking it against the roster; Get_Team_Returner
// checks it when it is read.
void Set_Team_Returner(int32_t team, int32_t n, int32_t slot) {
    if (!Is_Team_Record_Slot(team) || n < 0 || n >= NUMBER_OF_RETURNERS) {
        Report_System_Error("nTeam out of bounds in Set_Team_Returner(%d,%d,%d)", team, n, slot);
        return;
    }
    Universe.Teams[team].Returners[n] = static_cast<int8_t>(slot);
}

int32_t Get_Team_Returner(int32_t team, int32_t n) {
    if (!Is_Team_Record_Slot(team) || n < 0 || n >= NUMBER_OF_RETURNERS) {
        Report_System_Error("nTeam out of bounds in Get_Team_Returner(%d,%d)", team, n);
        return NO_PLAYER;
    }
    // Stored as a signed byte; NO_PLAYER reads back as -1.
    int32_t slot = static_cast<uint8_t>(Universe.Teams[team].Returners[n]);
    // Stays 0, which fails the position test, when the slot lies past the roster or the player's
    // first vital stat is 0.
    int32_t position = 0;
    if (slot < PLAYERS_PER_TEAM) {
        const PLAYER_RECORD& player = Universe.Teams[team].Players[slot];
        if (player.Vital_Stats[0] != 0) position = player.Vital_Stats[1];
    }
    // Only positions 1-4, 11 and 12 may return. Otherwise Choose_Best_Returner picks for entry n,
    // and its choice is returned without being stored.
    bool can_return = (position >= 1 && position <= 4) || position == 11 || position == 12;
    if (can_return) return slot;
    return Choose_Best_Returner(team, n);
}
