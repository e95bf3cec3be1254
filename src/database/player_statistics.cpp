/*
 * Reads and writes player season statistics: selectors 0-3 sit in the player's record in Universe,
 * and higher selectors reach rows through the player's season-line links. Reads fix two stored
 * figures as they go: a kicker's career longest punt and field goal are rebuilt from his seasons
 * and written back, and predicted statistic 18 for position group 3 is capped at 67. Codes past
 * the stored statistics are computed by Compute_Player_Stat_Code and, for the predicted season
 * only, may be remembered per team and slot in two memo tables that are emptied whenever the
 * switch is set. Averages pair a code with the indexes of its total and count.
 */
#include "database/player_statistics.h"

#include <algorithm>
#include <cstring>

#include "app/diagnostics.h"
#include "database/player_record.h"
#include "database/player_statistics_internal.h"
#include "database/player_statistics_tables.h"
#include "database/random_numbers.h"
#include "database/season_lines.h"
#include "database/universe.h"
#include "personnel/scouting.h"

namespace {

// Memo_Rates is indexed by code - 100 and Memo_Estimates by code - 200, so code 205 lands in
// Memo_Estimates entry 5.
constexpr int32_t MEMO_RATES = 55;     // codes 100-154
constexpr int32_t MEMO_ESTIMATES = 40; // codes 200-239

// An entry of 0 means nothing is remembered, so a code whose computed value is 0 is recomputed on
// every read.
int32_t Stat_Memo_On = 0;
int32_t Memo_Rates[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][MEMO_RATES];
int32_t Memo_Estimates[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM][MEMO_ESTIMATES];

// Gives null for a bad team or slot, or for a code in neither range, such as 160.
int32_t* Memo_Entry(int32_t team, int32_t slot, int32_t code) {
    if (!Is_Player_Address(team, slot)) return nullptr;
    if (code >= 100 && code < 100 + MEMO_RATES) return &Memo_Rates[team][slot][code - 100];
    if (code >= 200 && code < 200 + MEMO_ESTIMATES) return &Memo_Estimates[team][slot][code - 200];
    return nullptr;
}

// The kicking estimates of a player who neither kicks nor punts are a plain
// 20 that is never remembered.
bool Is_Memo_Stored_Code(int32_t team, int32_t slot, int32_t code) {
    // Rates are remembered only up to 146, although the table has room up to 154.
    if (code >= 220 && code <= 223) {
        int32_t position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
        return position == POSITION_K || position == POSITION_P;
    }
    return (code >= 100 && code <= 146) || (code >= 200 && code <= 239);
}

// Row of link season - 4 when it is a valid row, else -1.
int32_t Linked_Row(int32_t team, int32_t slot, int32_t season) {
    // Selector 4 reads link 0, and selector 33 reads link 29.
    int32_t line = Get_Player_Season_Line(team, slot, season - FIRST_SEASON_LINE_SELECTOR);
    return line >= 0 && line < MAX_SEASON_LINES ? line : -1;
}

// Does no bounds checks, so every caller checks team, slot, season and stat first.
int32_t Stored(int32_t team, int32_t slot, int32_t season, int32_t stat) {
    return Universe.Teams[team].Players[slot].Season_Stats[season][stat];
}

// Longest punt and longest field goal of a kicker's career: the best of every
// league season, stored back in the career row. His college seasons are no
// part of his career, whose other figures sum league games only.
int32_t Repair_Career_Longest(int32_t team, int32_t slot, int32_t stat) {
    // Starting from 0 makes a career of only negative figures read 0.
    int32_t best =
        std::max({0, Stored(team, slot, SEASON_THIS, stat), Stored(team, slot, SEASON_LAST, stat)});
    for (int32_t n = 0; n < NUMBER_OF_SEASON_LINE_LINKS; ++n) {
        int32_t row = Linked_Row(team, slot, FIRST_SEASON_LINE_SELECTOR + n);
        // Rows whose kind is negative are skipped.
        if (row >= 0 && Get_Season_Line_Kind(row) >= 0)
            best = std::max(best, Get_Season_Line_Stat(row, stat));
    }
    // Because the result is written back, reading this figure changes the stored career row.
    Universe.Teams[team].Players[slot].Season_Stats[SEASON_CAREER][stat] = best;
    return best;
}

bool Is_Career_Longest(int32_t season, int32_t stat, int32_t position) {
    return season == SEASON_CAREER && (stat == 5 || stat == 18) && Get_Position_Unit(position) == 2;
}

bool Is_Capped_Prediction(int32_t season, int32_t stat, int32_t position) {
    return season == SEASON_PREDICTED && stat == 18 && Get_Position_Group(position) == 3;
}

int32_t Get_Stored_Player_Stat(int32_t team, int32_t slot, int32_t season, int32_t stat) {
    // Link selectors read the season line as it is, with no repair, and a missing link reads 0.
    if (season >= FIRST_SEASON_LINE_SELECTOR) {
        int32_t row = Linked_Row(team, slot, season);
        return row < 0 ? 0 : Get_Season_Line_Stat(row, stat);
    }
    int32_t position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    if (Is_Career_Longest(season, stat, position)) return Repair_Career_Longest(team, slot, stat);
    int32_t value = Stored(team, slot, season, stat);
    if (Is_Capped_Prediction(season, stat, position)) value = std::min(value, 67);
    return value;
}

} // namespace

int32_t Rounded_Ratio(int32_t a, int32_t k, int32_t b) {
    return Mul_Div_Round(a, k, b);
}

namespace {
// Total and Count are indexes into the 20 stored statistics, and Scale is the unit the code keeps.
// For example, {112, 8, 7, 100} means code 112 is statistic 8 over statistic 7, in hundredths.
struct PLAYER_AVERAGE {
    int32_t Code;
    int32_t Total;
    int32_t Count;
    int32_t Scale;
};
constexpr PLAYER_AVERAGE PLAYER_AVERAGES[] = {{103, 5, 2, 100},  {109, 5, 3, 100}, {112, 8, 7, 100},
                                              {113, 11, 10, 10}, {115, 3, 2, 10},  {118, 15, 14, 10},
                                              {119, 18, 17, 10}};

// Does a linear search and gives null for any code not in the table.
const PLAYER_AVERAGE* Find_Player_Average(int32_t code) {
    for (const PLAYER_AVERAGE& average : PLAYER_AVERAGES)
        if (average.Code == code) return &average;
    return nullptr;
}
} // namespace

int32_t Get_Player_Average_Scale(int32_t code) {
    const PLAYER_AVERAGE* average = Find_Player_Average(code);
    return average != nullptr ? average->Scale : 0;
}

// Here scale is the caller's and not the table's Scale. Total and count are read through
// Get_Player_Stat, so the read repairs apply. Total 400 over count 9 at scale 10 gives 4000/9,
// which rounds to 444, and a count of 0 gives 0.
int32_t Get_Player_Average(int32_t team, int32_t slot, int32_t season, int32_t code, int32_t scale) {
    const PLAYER_AVERAGE* average = Find_Player_Average(code);
    if (average == nullptr) return 0;
    return Rounded_Ratio(Get_Player_Stat(team, slot, season, average->Total), scale,
                         Get_Player_Stat(team, slot, season, average->Count));
}

// The row must hold at least as many entries as the largest index in the table, 18, plus one.
int32_t Get_Row_Average(const int32_t* row, int32_t code, int32_t scale) {
    const PLAYER_AVERAGE* average = Find_Player_Average(code);
    if (average == nullptr || row == nullptr) return 0;
    return Rounded_Ratio(row[average->Total], scale, row[average->Count]);
}

// Checks slot, team and stat in that order, and reports only the first one that fails. The casts
// to unsigned make negative values fail too. A season outside both ranges, or a link with no valid
// row, is dropped without a report.
void Set_Player_Stat(int32_t team, int32_t slot, int32_t season, int32_t stat, int32_t value) {
    const char* problem = nullptr;
    if (static_cast<uint32_t>(slot) >= PLAYERS_PER_TEAM)
        problem =
            "Invalid nSlot in Set_Player_Stat(nTeam = %d, nSlot = %d, nSeason = %d, nStat = %d, nValue = %d)";
    else if (static_cast<uint32_t>(team) >= TOTAL_NUMBER_OF_TEAMS)
        problem =
            "Invalid nTeam in Set_Player_Stat(nTeam = %d, nSlot = %d, nSeason = %d, nStat = %d, nValue = %d)";
    else if (static_cast<uint32_t>(stat) >= NUMBER_OF_SEASON_STATS)
        problem =
            "Invalid nStat in Set_Player_Stat(nTeam = %d, nSlot = %d, nSeason = %d, nStat = %d, nValue = %d)";
    if (problem != nullptr) {
        Report_System_Error(problem, team, slot, season, stat, value);
        return;
    }
    if (season >= 0 && season < NUMBER_OF_STORED_SEASONS) {
        Universe.Teams[team].Players[slot].Season_Stats[season][stat] = value;
        return;
    }
    if (season >= FIRST_SEASON_LINE_SELECTOR &&
        season < FIRST_SEASON_LINE_SELECTOR + NUMBER_OF_SEASON_LINE_LINKS) {
        int32_t row = Linked_Row(team, slot, season);
        if (row >= 0) Set_Season_Line_Stat(row, stat, value);
    }
}

// For stored seasons, a bad address adds to 0 and leaves Set_Player_Stat to report it. For link
// selectors, bad input returns with no report. The value it adds to is the raw stored figure, with
// no repair.
void Add_Player_Stat(int32_t team, int32_t slot, int32_t season, int32_t stat, int32_t value) {
    if (season >= 0 && season < NUMBER_OF_STORED_SEASONS) {
        int32_t held = Is_Player_Address(team, slot) && static_cast<uint32_t>(stat) < NUMBER_OF_SEASON_STATS
                           ? Stored(team, slot, season, stat)
                           : 0;
        Set_Player_Stat(team, slot, season, stat, held + value);
        return;
    }
    if (season < FIRST_SEASON_LINE_SELECTOR ||
        season >= FIRST_SEASON_LINE_SELECTOR + NUMBER_OF_SEASON_LINE_LINKS)
        return;
    if (!Is_Player_Address(team, slot) || static_cast<uint32_t>(stat) >= NUMBER_OF_SEASON_STATS) return;
    int32_t row = Linked_Row(team, slot, season);
    if (row >= 0) Add_Season_Line_Stat(row, stat, value);
}

// Each clear goes through Set_Player_Stat, so a link selector clears only the linked row, and an
// unlinked selector clears nothing.
void Clear_Player_Season_Stats(int32_t team, int32_t slot, int32_t season) {
    for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat)
        Set_Player_Stat(team, slot, season, stat, 0);
}

// An unused slot, or a season past the last link selector, reads 0.
int32_t Read_Player_Stat(int32_t team, int32_t slot, int32_t season, int32_t stat) {
    if (!Is_Player_Address(team, slot) || !Is_Player_Slot_Used(team, slot)) return 0;
    if (season < 0 || season >= FIRST_SEASON_LINE_SELECTOR + NUMBER_OF_SEASON_LINE_LINKS) return 0;
    if (stat >= 0 && stat < NUMBER_OF_SEASON_STATS) return Get_Stored_Player_Stat(team, slot, season, stat);
    // The memo holds the scouts' view; true figures are computed afresh.
    const bool memo_used = season == SEASON_PREDICTED && Stat_Memo_On && !Is_Scouting_Error_Held();
    int32_t* memo = memo_used ? Memo_Entry(team, slot, stat) : nullptr;
    // A remembered value is trusted only when it is nonzero.
    if (memo != nullptr && *memo != 0) return *memo;
    int32_t value = Compute_Player_Stat_Code(team, slot, season, stat);
    // The value is returned whether or not it is remembered, so codes 147-154 and kicking
    // estimates of a non-kicker are recomputed on each read.
    if (memo != nullptr && Is_Memo_Stored_Code(team, slot, stat)) *memo = value;
    return value;
}

// out needs room for NUMBER_OF_SEASON_STATS values, and any rejected read fills it with zeros.
void Get_Player_Stat_Row(int32_t team, int32_t slot, int32_t season, int32_t* out) {
    const bool stored = Is_Player_Address(team, slot) && Is_Player_Slot_Used(team, slot) && season >= 0 &&
                        season < FIRST_SEASON_LINE_SELECTOR + NUMBER_OF_SEASON_LINE_LINKS;
    if (!stored) {
        std::fill(out, out + NUMBER_OF_SEASON_STATS, 0);
        return;
    }
    if (season >= FIRST_SEASON_LINE_SELECTOR) {
        const int32_t row = Linked_Row(team, slot, season);
        for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat)
            out[stat] = row < 0 ? 0 : Get_Season_Line_Stat(row, stat);
        return;
    }
    // Each statistic's repair reads and writes only that statistic, so the
    // row read in place and then repaired gives what reads one by one give.
    const int32_t position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    memcpy(out, Universe.Teams[team].Players[slot].Season_Stats[season],
           NUMBER_OF_SEASON_STATS * sizeof *out);
    // Checking with statistic 5 is enough, since season and position decide the case for both 5
    // and 18, and both are then rebuilt and written back.
    if (Is_Career_Longest(season, 5, position)) {
        out[5] = Repair_Career_Longest(team, slot, 5);
        out[18] = Repair_Career_Longest(team, slot, 18);
    } else if (Is_Capped_Prediction(season, 18, position)) {
        out[18] = std::min(out[18], 67);
    }
}

// Stored seasons are copied whole without reports. Any other selector, or a bad address, goes
// statistic by statistic through Set_Player_Stat, which reports or drops as it does.
void Set_Player_Stat_Row(int32_t team, int32_t slot, int32_t season, const int32_t* values) {
    if (Is_Player_Address(team, slot) && season >= 0 && season < NUMBER_OF_STORED_SEASONS) {
        memcpy(Universe.Teams[team].Players[slot].Season_Stats[season], values,
               NUMBER_OF_SEASON_STATS * sizeof *values);
        return;
    }
    for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat)
        Set_Player_Stat(team, slot, season, stat, values[stat]);
}

// Reads through Get_Player_Stat, so the memo and the cap at 67 apply.
int32_t Get_Player_Predicted_Stat(int32_t team, int32_t slot, int32_t stat) {
    return Get_Player_Stat(team, slot, SEASON_PREDICTED, stat);
}

// position is checked against the expanded positions, so it may index past the basic position
// count.
int32_t Get_Average_Stat(int32_t position, int32_t stat) {
    if (static_cast<uint32_t>(position) >= NUMBER_OF_EXPANDED_POSITIONS) {
        Report_System_Error("Invalid nPosition passed to Get_Average_Stat([%d],%d)", position, stat);
        return 0;
    }
    if (static_cast<uint32_t>(stat) >= NUMBER_OF_SEASON_STATS) {
        Report_System_Error("Invalid nStat passed to Get_Average_Stat(%d,[%d])", position, stat);
        return 0;
    }
    return AVERAGE_SEASON_STATS[position][stat];
}

int32_t Is_Stat_Memo_On() {
    return Stat_Memo_On;
}

// When the memo is off, nothing is ever written to it, so there is nothing to forget.
void Forget_Player_Stat_Memo(int32_t team, int32_t slot) {
    if (!Stat_Memo_On || !Is_Player_Address(team, slot)) return;
    memset(Memo_Rates[team][slot], 0, sizeof Memo_Rates[team][slot]);
    memset(Memo_Estimates[team][slot], 0, sizeof Memo_Estimates[team][slot]);
}

// Any nonzero value is stored as 1. Clearing both tables on every call means no entry outlives a
// change of the switch, even when it is set to the value it already had.
void Set_Stat_Memo_Switch(int32_t on) {
    Stat_Memo_On = on != 0;
    memset(Memo_Rates, 0, sizeof Memo_Rates);
    memset(Memo_Estimates, 0, sizeof Memo_Estimates);
}
