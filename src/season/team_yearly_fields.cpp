/*
 * Keeps each team's yearly history, rows of chars and ints indexed by the season index, and the
 * last-season copies of its finances. Reset_Team_Yearly_Fields clears the current row,
 * Record_Team_Season_Finances and Record_Team_Season_Finish store the finish code in the finished
 * season's row, and Advance_Season_Index moves the index on or, at the last row, shifts every
 * team's rows down by one. Make_Current_Season_The_First shifts the current row to row 0. Both
 * shifts raise BASE_YEAR by the rows dropped, so that the base year plus a row index still names
 * the same season.
 */
#include "season/team_yearly_fields.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "database/league_structure.h"
#include "database/settings.h"
#include "database/standings.h"
#include "database/team_finances.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "frontoffice/fan_support.h"
#include "frontoffice/finance_stats.h"
#include "season/playoff_seeding.h"

namespace {
constexpr int32_t RECORD_CHAR_STEP = 4;
constexpr int32_t OFF_SEASON_WEEK = 100;
constexpr int32_t YEARLY_HOME_ATTENDANCE = 0;
constexpr int32_t YEARLY_PROFIT = 1;
constexpr int32_t YEARLY_FINISH_CODE = 3;
constexpr int32_t FINANCE_PROFIT = 84;
// Index of the newest history row; the rows run from 0 to this.
constexpr int32_t LAST_HISTORY_SEASON = NUMBER_OF_HISTORY_SEASONS - 1;

// This season's figure and last season's, in the order they are copied.
constexpr int32_t SEASON_FINANCE_PAIRS[][2] = {
    {FINANCE_SHARED_REVENUE, FINANCE_SHARED_REVENUE_LAST},
    {FINANCE_HOME_ATTENDANCE, FINANCE_HOME_ATTENDANCE_LAST},
    {FINANCE_TICKET_REVENUE, FINANCE_TICKET_REVENUE_LAST},
    {FINANCE_FOOD + 2, FINANCE_FOOD + 3},
    {FINANCE_BEVERAGES + 2, FINANCE_BEVERAGES + 3},
    {FINANCE_SOUVENIRS + 2, FINANCE_SOUVENIRS + 3},
    {FINANCE_OPERATING_EXPENSES, FINANCE_OPERATING_EXPENSES_LAST},
    {FINANCE_PAYROLL_PAID, FINANCE_PAYROLL_PAID_LAST},
    {FINANCE_DIVIDENDS, FINANCE_DIVIDENDS_LAST},
    {FINANCE_SCOUTING_SPENT, FINANCE_SCOUTING_SPENT_LAST},
    {FINANCE_MEDICAL_SPENT, FINANCE_MEDICAL_SPENT_LAST},
    {FINANCE_HOME_GAMES, FINANCE_HOME_GAMES_LAST},
    {FINANCE_GAMES, FINANCE_GAMES_LAST},
};

bool Is_Off_Season_Week() {
    return Get_User_Preference(CURRENT_WEEK) == OFF_SEASON_WEEK;
}
} // namespace

void Reset_Team_Yearly_Fields() {
    const int32_t teams = Count_Active_Teams();
    const int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
    for (int32_t team = 0; team < teams; ++team) {
        // Only the chars at multiples of RECORD_CHAR_STEP (0, 4, 8, ...) are cleared here; the
        // others keep what they hold.
        for (int32_t n = 0; n < NUMBER_OF_YEARLY_CHARS; n += RECORD_CHAR_STEP)
            Set_Team_Yearly_Char(team, season, n, 0);
        // The season's division is kept as it closes, not before.
        Set_Team_Yearly_Char(team, season, RECORD_CHAR_SEASON_DIVISION, 0);
        for (int32_t n = 0; n < NUMBER_OF_YEARLY_INTS; ++n)
            Set_Team_Yearly_Int(team, season, n, 0);
    }
}

void Record_Team_Season_Finances(int32_t team) {
    // A slot that is not a franchise gets no yearly or finance figures.
    if (!Is_Franchise_Slot(team)) return;
    const int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
    Set_Team_Yearly_Int(team, season, YEARLY_HOME_ATTENDANCE,
                        Get_Team_Financial_Stat(team, FINANCE_HOME_ATTENDANCE));
    Set_Team_Yearly_Int(team, season, YEARLY_PROFIT, Get_Team_Financial_Stat(team, FINANCE_PROFIT));
    // The finish code goes to the finished season's row, which need not be the row of the current
    // season index used just above.
    Set_Team_Yearly_Int(team, Get_Finished_Season_Index(), YEARLY_FINISH_CODE,
                        Record_Team_Division_Finish(team));
    // Each pair copies this season's figure into its last-season field, in table order.
    for (const auto& pair : SEASON_FINANCE_PAIRS)
        Set_Team_Financial_Stat(team, pair[1], Get_Team_Financial_Stat(team, pair[0]));
}

void Record_Team_Season_Finish() {
    // The off-season recorded the season's finish as it closed the season's
    // books; the standings it has turned over since are the coming season's.
    if (Is_Finished_Season_Settled()) return;
    // In the off-season week the standings are not worked out again; before it, seeding runs only
    // while the week is below the season length, or below 2 when the length is 0 or 1.
    if (!Is_Off_Season_Week()) {
        Update_Standings();
        if (Get_User_Preference(CURRENT_WEEK) < std::max<int32_t>(Universe.Season_Length, 2)) Seed_Playoffs();
    }
    const int32_t finished = Get_Finished_Season_Index();
    // Capping at MAX_FRANCHISES keeps the loops inside the codes array.
    const int32_t teams = std::min<int32_t>(Count_Active_Teams(), MAX_FRANCHISES);
    // Every code is worked out before one is stored: the champion's stored
    // code is what settles the season (Is_Played_Out_Season_Recorded), and
    // the teams after it must still be recorded.
    int32_t codes[MAX_FRANCHISES];
    for (int32_t team = 0; team < teams; ++team)
        codes[team] = Is_Used_Franchise_Slot(team) ? Record_Team_Division_Finish(team) : 0;
    for (int32_t team = 0; team < teams; ++team)
        if (Is_Used_Franchise_Slot(team))
            Set_Team_Yearly_Int(team, finished, YEARLY_FINISH_CODE, codes[team]);
}

void Advance_Season_Index() {
    const int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
    // An index outside the history rows leaves everything untouched.
    if (season < 0 || season > LAST_HISTORY_SEASON) return;
    // The calendar ends at its largest year: the seasons after it are played
    // in that year again.
    if (Get_Current_Year() >= MAX_CALENDAR_YEAR) return;
    // Example: index 3 below the last row simply becomes 4 and no row moves.
    if (season < LAST_HISTORY_SEASON) {
        Set_User_Preference(CURRENT_SEASON_INDEX, season + 1);
        return;
    }
    // At the last row the index stays: each team's rows move down by one, the oldest is dropped,
    // the last row is zeroed for the new season, and BASE_YEAR goes up by one.
    for (TEAM_RECORD& team : std::span(Universe.Teams, MAX_FRANCHISES)) {
        std::memmove(team.Yearly_Chars[0], team.Yearly_Chars[1],
                     sizeof team.Yearly_Chars[0] * LAST_HISTORY_SEASON);
        std::memset(team.Yearly_Chars[LAST_HISTORY_SEASON], 0, sizeof team.Yearly_Chars[0]);
        std::memmove(team.Yearly_Ints[0], team.Yearly_Ints[1],
                     sizeof team.Yearly_Ints[0] * LAST_HISTORY_SEASON);
        std::memset(team.Yearly_Ints[LAST_HISTORY_SEASON], 0, sizeof team.Yearly_Ints[0]);
    }
    Store_Universe_Stat(BASE_YEAR, Get_Universe_Stat(BASE_YEAR) + 1);
}

void Make_Current_Season_The_First() {
    const int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
    if (season <= 0 || season > LAST_HISTORY_SEASON) return;
    // Example, were LAST_HISTORY_SEASON 9 and the index 3: kept is 7, rows 3 to 9 move to rows 0
    // to 6, rows 7 to 9 are zeroed, BASE_YEAR goes up by 3 and the index becomes 0.
    const size_t kept = static_cast<size_t>(LAST_HISTORY_SEASON + 1 - season);
    for (TEAM_RECORD& team : std::span(Universe.Teams, MAX_FRANCHISES)) {
        std::memmove(team.Yearly_Chars[0], team.Yearly_Chars[season], sizeof team.Yearly_Chars[0] * kept);
        std::memset(team.Yearly_Chars[kept], 0, sizeof team.Yearly_Chars[0] * season);
        std::memmove(team.Yearly_Ints[0], team.Yearly_Ints[season], sizeof team.Yearly_Ints[0] * kept);
        std::memset(team.Yearly_Ints[kept], 0, sizeof team.Yearly_Ints[0] * season);
    }
    // Raising the base year by the rows dropped keeps the current season's year unchanged now that
    // its row is 0.
    Store_Universe_Stat(BASE_YEAR, Get_Universe_Stat(BASE_YEAR) + season);
    Set_User_Preference(CURRENT_SEASON_INDEX, 0);
}
