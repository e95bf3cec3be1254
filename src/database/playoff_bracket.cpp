/*
 * Keeps the playoff bracket stored in Universe (a team code and a score per slot), the season
 * calendar table, the wild-card bounds and the day-number calendar. Bracket slots pair up as 2k
 * and 2k+1, and each round's pairs start at PLAYOFF_ROUND_FIRST_SLOTS. Slot s of a later round is
 * fed by slots 2s-32 and 2s-31, which the liveness and pair-game tests follow.
 * Clamp_Wild_Card_Teams writes the clamped count back and reseeds the bracket only before the
 * playoff start week. The calendar functions turn schedule weeks into day numbers counted from 1
 * January of a 365-day year, then into months and days.
 */
#include "database/playoff_bracket.h"

#include "app/diagnostics.h"
#include "database/league_structure.h"
#include "database/random_numbers.h"
#include "database/settings.h"
#include "database/team_operations.h"
#include "database/team_record.h"
#include "database/team_record_layout.h"
#include "database/universe.h"
#include "season/playoff_seeding.h"

namespace {
// Entry 0 is the season length; entries 1 to 5 map to Post_Season_Days[0] through
// Post_Season_Days[4].
constexpr int CALENDAR_ENTRIES = 6;
// The off-season week, which the day-number and season-year functions treat apart from the
// schedule weeks.
constexpr int WEEK_OFF_SEASON = 100;

bool Is_Bracket_Slot(int32_t slot) {
    return slot >= 0 && slot < PLAYOFF_BRACKET_SLOTS;
}
} // namespace

int32_t Get_Playoff_Team(int32_t slot) {
    if (!Is_Bracket_Slot(slot)) {
        Report_System_Error("Invalid playoff slot in Get_Playoff_Team(%d)", slot);
        return NO_TEAM;
    }
    int32_t team = Universe.Playoff_Bracket[slot];
    // A slot holding the negated NO_TEAM reads back as NO_TEAM, so callers compare against a
    // single empty value.
    return team == -NO_TEAM ? NO_TEAM : team;
}

int32_t Get_Playoff_Score(int32_t slot) {
    if (!Is_Bracket_Slot(slot)) {
        Report_System_Error("Invalid playoff slot in Get_Playoff_Score(%d)", slot);
        return -128;
    }
    return Universe.Playoff_Scores[slot];
}

void Set_Playoff_Team(int32_t slot, int32_t team) {
    if (!Is_Bracket_Slot(slot)) {
        Report_System_Error("Invalid playoff slot in Set_Playoff_Team(%d,%d)", slot, team);
        return;
    }
    // The bracket stores 8-bit codes, so the team is narrowed on the way in.
    Universe.Playoff_Bracket[slot] = static_cast<int8_t>(team);
}

void Set_Playoff_Score(int32_t slot, int32_t score) {
    if (!Is_Bracket_Slot(slot)) {
        Report_System_Error("Invalid playoff slot in Set_Playoff_Score(%d,%d)", slot, score);
        return;
    }
    Universe.Playoff_Scores[slot] = score;
}

int32_t Get_Playoff_Pair_Round(int32_t first, int32_t second) {
    if (first < 0 || first >= MAX_FRANCHISES || second < 0 || second >= MAX_FRANCHISES || first == second)
        return -1;
    // Slot 30, the champion's, has no partner.
    for (int32_t slot = 0; slot + 1 < PLAYOFF_BRACKET_SLOTS; slot += 2) {
        const int32_t a = Universe.Playoff_Bracket[slot];
        const int32_t b = Universe.Playoff_Bracket[slot + 1];
        // The pair matches in either order: bracket pair (5, 9) answers both (5, 9) and (9, 5).
        if ((a != first || b != second) && (a != second || b != first)) continue;
        return Get_Playoff_Slot_Round(slot);
    }
    return -1;
}

int32_t Get_Playoff_Slot_Round(int32_t slot) {
    if (slot < 0 || slot + 1 >= PLAYOFF_BRACKET_SLOTS) return -1;
    int32_t round = PLAYOFF_ROUNDS - 1;
    // Walks down from the last round until the slot is at or past that round's first slot: slot 25
    // fails 28, passes 24, and gives round 2.
    while (slot < PLAYOFF_ROUND_FIRST_SLOTS[round])
        --round;
    return round;
}

bool Is_Playoff_Round_Held(int32_t round) {
    if (round < 0 || round >= PLAYOFF_ROUNDS) return false;
    // Every round but the last is always held; the last is held only when the header flag is set.
    return round < PLAYOFF_ROUNDS - 1 || Universe.Header.Championship_Round_Flag != 0;
}

bool Is_Bracket_Team(int32_t team) {
    // A franchise gone at the roll-over stays in the ended season's bracket.
    return !Is_No_Team(team) && (Is_Valid_Team_Code(team) || Is_Departed_Franchise_Slot(team));
}

bool Is_Playoff_Slot_Live(int32_t slot) {
    if (!Is_Bracket_Slot(slot)) return false;
    if (Is_Bracket_Team(Get_Playoff_Team(slot))) return true;
    // Round-0 slots and the last slot have no feeders, which ends the recursion.
    if (slot < PLAYOFF_ROUND_FIRST_SLOTS[1] || slot >= PLAYOFF_BRACKET_SLOTS - 1) return false;
    // Each slot feeds from a lower pair: 16 from 0 and 1, 24 from 16 and 17, 28 from 24 and 25.
    return Is_Playoff_Slot_Live(2 * slot - 32) || Is_Playoff_Slot_Live(2 * slot - 31);
}

bool Is_Playoff_Pair_Game(int32_t first) {
    // Only an even slot starts a pair; odd and negative odd slots are rejected here. A slot past
    // the rounds gets round -1, which Is_Playoff_Round_Held rejects.
    if (first % 2 != 0) return false;
    return Is_Playoff_Round_Held(Get_Playoff_Slot_Round(first)) && Is_Playoff_Slot_Live(first) &&
           Is_Playoff_Slot_Live(first + 1);
}

int32_t Get_Season_Calendar_Entry(int32_t i) {
    if (i == 0) return Universe.Season_Length;
    if (i > 0 && i < CALENDAR_ENTRIES) return Universe.Post_Season_Days[i - 1];
    Report_System_Error("Invalid entry in Get_Season_Calendar_Entry(%d)", i);
    return 0;
}

void Set_Season_Calendar_Entry(int32_t i, int32_t value) {
    if (i == 0)
        Universe.Season_Length = value;
    else if (i > 0 && i < CALENDAR_ENTRIES)
        Universe.Post_Season_Days[i - 1] = value;
    else
        Report_System_Error("Invalid entry in Set_Season_Calendar_Entry(%d,%d)", i, value);
}

int32_t Get_Playoff_Start_Week() {
    // Season lengths under 3 give week 2, so the playoffs never start before week 2.
    return Universe.Season_Length < 3 ? 2 : Universe.Season_Length;
}

int32_t Get_Max_Wild_Cards_For_Divisions(int32_t divisions) {
    static const int32_t bounds[4] = {0, 0, 5, 4};
    // The division count is clamped to 1-4 first: 3 divisions allow up to 5 wild cards, 4
    // divisions up to 4, and 1 or 2 none.
    return bounds[Clamp_Int(1, 4, divisions) - 1];
}

int32_t Get_Min_Wild_Cards_For_Divisions(int32_t divisions) {
    static const int32_t bounds[4] = {0, 0, 1, 0};
    // Likewise, 3 divisions require at least 1 wild card, and every other count requires none.
    return bounds[Clamp_Int(1, 4, divisions) - 1];
}

int32_t Get_Max_Wild_Card_Teams() {
    int32_t leagues = Count_Leagues();
    // With no league there are no wild cards.
    if (leagues == 0) return 0;
    int32_t most = 0;
    for (int32_t league = 0; league < leagues; ++league) {
        int32_t bound = Get_Max_Wild_Cards_For_Divisions(Count_League_Divisions(league));
        if (bound > most) most = bound;
    }
    // A 17-game season with more than 32 teams keeps its schedule by taking two wild cards.
    if (most >= 3 && Count_Active_Teams() > 32 && Get_Universe_Stat(0) > 16) {
        // Besides answering, this writes universe stat 0 down to 17 when it is higher, so calling
        // this getter changes the header.
        if (Get_Universe_Stat(0) > 17) Universe.Header.Universe_Stats[0] = 17;
        return 2;
    }
    return most;
}

int32_t Get_Min_Wild_Card_Teams() {
    int32_t leagues = Count_Leagues();
    // 1000 is a starting minimum that any league's bound undercuts; with no league it is returned
    // as is.
    if (leagues == 0) return 1000;
    int32_t least = 1000;
    for (int32_t league = 0; league < leagues; ++league) {
        int32_t bound = Get_Min_Wild_Cards_For_Divisions(Count_League_Divisions(league));
        if (bound < least) least = bound;
    }
    return least;
}

int32_t Clamp_Wild_Card_Teams() {
    int32_t stored = Universe.Header.Universe_Stats[1];
    // Without a league there are no bounds to clamp to; the minimum of 1,000
    // would otherwise be stored as the wild-card count.
    if (Count_Leagues() == 0) return stored;
    int32_t most = Get_Max_Wild_Card_Teams();
    int32_t least = Get_Min_Wild_Card_Teams();
    // Clamps into [least, most], the minimum winning when the two cross: stored 6 with bounds 0 to
    // 4 gives 4, and stored 0 with bounds 1 to 5 gives 1.
    int32_t wild_cards = stored < most ? stored : most;
    if (wild_cards < least) wild_cards = least;
    if (wild_cards != stored) {
        Set_Universe_Stat(wild_cards);
        // A bracket whose games have begun keeps its results: seeded anew it
        // would lose its winners, and a decided season its champion.
        if (Get_User_Preference(CURRENT_WEEK) < Get_Playoff_Start_Week()) Seed_Playoffs();
    }
    return wild_cards;
}

// Week 0 gives day 249 (7 September in the 365-day year); week 17 gives 368, which is past 364 and
// so falls in the next year.
int32_t Get_Week_Day_Number(int32_t week) {
    // A week read from a damaged file wraps as 32-bit arithmetic does instead of overflowing.
    return week == WEEK_OFF_SEASON ? 104 : static_cast<int32_t>(7u * static_cast<uint32_t>(week) + 249u);
}

namespace {
constexpr int32_t DAYS_PER_WEEK = 7;
constexpr int32_t WEDNESDAY = 2;
// Day number of 1 September in a 365-day year.
constexpr int32_t FIRST_OF_SEPTEMBER = 243;

// Weekday (0 Monday to 6 Sunday) of 1 September of a Gregorian year.
int32_t Weekday_Of_First_September(int64_t year) {
    // Days from 1 March of year 0 to 1 September of the year, counted by the
    // Gregorian leap rule; 1 March of year 0 fell on a Wednesday.
    const int64_t days = 365 * year + year / 4 - year / 100 + year / 400 + 184;
    // The C++ remainder of a negative count is negative, so the second modulo keeps the weekday in
    // 0-6.
    return static_cast<int32_t>(((days + WEDNESDAY) % DAYS_PER_WEEK + DAYS_PER_WEEK) % DAYS_PER_WEEK);
}
} // namespace

int32_t Get_Season_Week_Day_Number(int32_t season_year, int32_t week, int32_t weekday) {
    const int32_t first = Weekday_Of_First_September(season_year);
    // Adds the days from 1 September to the first Monday: if 1 September is a Thursday (3), Labor
    // Day is day 243 + 4 = 247.
    const int32_t labor_day = FIRST_OF_SEPTEMBER + (DAYS_PER_WEEK - first) % DAYS_PER_WEEK;
    // Days from Wednesday to the wanted weekday: Wednesday 0, Sunday 4, Monday 5. With 1 September
    // a Monday, week 0's Sunday is 243 + 2 + 4 = 249.
    const int32_t days_after_wednesday =
        ((weekday - WEDNESDAY) % DAYS_PER_WEEK + DAYS_PER_WEEK) % DAYS_PER_WEEK;
    // A week read from a damaged file wraps as 32-bit arithmetic does instead of overflowing.
    return static_cast<int32_t>(static_cast<uint32_t>(labor_day + 2 + days_after_wednesday) +
                                static_cast<uint32_t>(DAYS_PER_WEEK) * static_cast<uint32_t>(week));
}

namespace {
// Day of the year 0-364 of a day number, and its month.
int32_t Walk_Months(int32_t day, int32_t* month) {
    // The double modulo takes a negative day back into the year: day -1 becomes 364, which is
    // month 11 with day-of-month 30.
    int32_t rest = ((day % DAYS_PER_YEAR) + DAYS_PER_YEAR) % DAYS_PER_YEAR;
    int32_t m = 0;
    // The walk stops at month 11, so December takes whatever is left.
    while (m < 11 && rest >= MONTH_LENGTHS[m])
        rest -= MONTH_LENGTHS[m++];
    *month = m;
    return rest;
}
} // namespace

int32_t Get_Month_Of_Day(int32_t day) {
    int32_t month;
    // Only the month is wanted; the day of the month returned is dropped.
    Walk_Months(day, &month);
    return month;
}

int32_t Get_Day_Of_Month(int32_t day) {
    int32_t month;
    return Walk_Months(day, &month);
}

int32_t Get_Current_Day_Number() {
    return Get_Week_Day_Number(Get_User_Preference(CURRENT_WEEK));
}

int32_t Get_Current_Month() {
    return Get_Month_Of_Day(Get_Current_Day_Number());
}

int32_t Get_Current_Day_Of_Month() {
    return Get_Day_Of_Month(Get_Current_Day_Number());
}

int32_t Get_Current_Calendar_Year() {
    // A day number past 364 moves into the next calendar year: week 17 is day 368, giving the
    // current year plus 1.
    return Get_Current_Year() + Get_Current_Day_Number() / 365;
}

int32_t Get_Season_Year() {
    // During off-season week 100 the current year has already moved on, so the season just played
    // belongs to the year before.
    return Get_Current_Year() - (Get_User_Preference(CURRENT_WEEK) == WEEK_OFF_SEASON ? 1 : 0);
}

int32_t Get_Last_Season_Index() {
    return Get_User_Preference(CURRENT_SEASON_INDEX) -
           (Get_User_Preference(CURRENT_WEEK) == WEEK_OFF_SEASON ? 1 : 0);
}

int32_t Get_Draft_Season_Year() {
    // Once the current day number reaches calendar entry 5, the draft counts toward the next
    // season year.
    return Get_Season_Year() + (Get_Current_Day_Number() >= Universe.Post_Season_Days[4] ? 1 : 0);
}

int32_t Get_Weeks_To_Final() {
    // Counts the current week itself: mark 21 at week 19 leaves 3 weeks.
    return Universe.Post_Season_Days[3] - Get_User_Preference(CURRENT_WEEK) + 1;
}
