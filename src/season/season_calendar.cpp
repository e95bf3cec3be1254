/*
 * Answers questions about the running season from the universe's season length, the current-week
 * preference and the playoff bracket. Season progress is worked out in per mille of the regular
 * season, and the season phase is read from it. Is_Champion_Decided and
 * Is_Played_Out_Season_Recorded both find the champion's bracket slot through Champion_Slot, and
 * the second holds only once the first does.
 */
#include "season/season_calendar.h"

#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/random_numbers.h"
#include "database/schedule_entries.h"
#include "database/settings.h"
#include "database/team_record.h"
#include "database/team_record_layout.h"
#include "database/universe.h"

namespace {
constexpr int OFF_SEASON_WEEK = 100;
constexpr int32_t CONFERENCE_CHAMPION_SLOT = 28;
constexpr int32_t LEAGUE_CHAMPION_SLOT = 30;
constexpr int32_t YEARLY_FINISH_CODE = 3;
constexpr int32_t CHAMPION_FINISH = 8;
constexpr int32_t LOSING_FINALIST_FINISH = 7;
// Per mille of the regular season where the early and the late phase end and begin.
constexpr int32_t EARLY_SEASON_END = 150;
constexpr int32_t LATE_SEASON_START = 850;
} // namespace

int32_t Get_Weekday(int32_t day) {
    // Day 1 gives (1 + 3) % 7 = 4, day 4 gives 0 and day 10 gives 6.
    if (day < 1) return 6;
    return (day + 3) % 7;
}

int32_t Get_Season_Progress() {
    int32_t length = Universe.Season_Length;
    if (length <= 0) return 0;
    // Example: week 9 of an 18-week season gives 9 * 1000 / 18 = 500; playoff weeks past the
    // length would go over 1000, so they are capped.
    int32_t progress = Mul_Div_Round(Get_User_Preference(CURRENT_WEEK), 1000, length);
    return progress > 1000 ? 1000 : progress;
}

int32_t Get_Season_Length() {
    return Universe.Season_Length;
}

int32_t Get_Days_Before_Month(int32_t month) {
    int32_t days = 0;
    // Stopping at 12 keeps the table in bounds: any month above 12 gives the whole year, and a
    // month of 0 or below gives 0.
    for (int32_t m = 0; m < month && m < 12; ++m)
        days += MONTH_LENGTHS[m];
    return days;
}

int32_t Get_Season_Phase() {
    const int32_t progress = Get_Season_Progress();
    if (progress < EARLY_SEASON_END) return 0;
    return progress < LATE_SEASON_START ? 1 : 2;
}

int32_t Get_Previous_Opponent(int32_t team, int32_t week) {
    // A week past the schedule is clamped to its last week; the search then walks backwards, so
    // the most recent fitting week wins, skipping negative opponent codes and inactive teams.
    if (week >= NUMBER_OF_SCHEDULE_WEEKS) week = NUMBER_OF_SCHEDULE_WEEKS - 1;
    for (int32_t w = week; w >= 0; --w) {
        const int32_t opponent = Get_Team_Week_Opponent(team, w);
        if (opponent >= 0 && Is_Active_Team(opponent)) return opponent;
    }
    return -NO_TEAM;
}

namespace {
// The bracket slot of the season's champion.
int32_t Champion_Slot() {
    // The league champion's slot counts only with the championship-round flag set and more than
    // one league; otherwise the conference champion's slot holds the champion.
    return Universe.Header.Championship_Round_Flag != 0 && Count_Leagues() != 1 ? LEAGUE_CHAMPION_SLOT
                                                                                : CONFERENCE_CHAMPION_SLOT;
}
} // namespace

bool Is_Champion_Decided() {
    const int32_t week = Get_User_Preference(CURRENT_WEEK);
    // Week 0 and the off-season week both count as undecided, as does any week before the season's
    // length.
    if (week == 0 || week == OFF_SEASON_WEEK || week < Universe.Season_Length) return false;
    return Get_Playoff_Team(Champion_Slot()) != NO_TEAM;
}

bool Is_Played_Out_Season_Recorded() {
    if (!Is_Champion_Decided()) return false;
    const int32_t slot = Champion_Slot();
    // A finalist of a title round holds 7 from the week before; only the
    // champion's own code tells that the deciding week was recorded.
    const int32_t code = slot == LEAGUE_CHAMPION_SLOT ? CHAMPION_FINISH : LOSING_FINALIST_FINISH;
    return Get_Team_Yearly_Int(Get_Playoff_Team(slot), Get_User_Preference(CURRENT_SEASON_INDEX),
                               YEARLY_FINISH_CODE) == code;
}
