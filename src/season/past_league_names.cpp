#include "season/past_league_names.h"

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "database/safe_strings.h"
#include "database/settings.h"
#include "database/team_history.h"
#include "season/league_history.h"
#include "season/league_rules.h"

namespace {
constexpr int32_t OFF_SEASON_WEEK = 100;
constexpr int32_t DIVISIONS_PER_LEAGUE = NUMBER_OF_DIVISIONS / NUMBER_OF_LEAGUES;

// The league a history row names, as Get_League_Index_From_Name finds it
// among the names so far: 0 when none has that name.
int32_t Find_History_League(const HISTORY_LEAGUE_NAMES& names, const char* league) {
    for (int32_t n = 0; n < NUMBER_OF_LEAGUES; ++n)
        if (strcasecmp(names.Leagues[n], league) == 0) return n;
    return 0;
}

// A new league takes the slot after the leagues in use, which have names.
int32_t Count_Named_Leagues(const HISTORY_LEAGUE_NAMES& names) {
    int32_t named = 0;
    while (named < NUMBER_OF_LEAGUES && names.Leagues[named][0] != '\0')
        ++named;
    return named;
}

// The name rows of the years after `after` up to `last`, in table order.
void Apply_History_Name_Rows(HISTORY_LEAGUE_NAMES* names, int32_t after, int32_t last) {
    for (const HISTORY_EVENT& row : League_History_Events) {
        if (row.Year <= after || row.Year > last) continue;
        const int32_t league = Find_History_League(*names, row.League);
        switch (row.Type) {
        case HISTORY_NEW_LEAGUE: {
            const int32_t slot = Count_Named_Leagues(*names);
            if (slot < NUMBER_OF_LEAGUES) safe_strncpy(names->Leagues[slot], row.League, LEAGUE_NAME_LENGTH);
            break;
        }
        case HISTORY_LEAGUE_NAME_CHANGE:
            safe_strncpy(names->Leagues[league], row.Text, LEAGUE_NAME_LENGTH);
            break;
        case HISTORY_NEW_DIVISION:
        case HISTORY_DIVISION_NAME_CHANGE:
            if (row.Division >= 0 && row.Division < DIVISIONS_PER_LEAGUE)
                safe_strncpy(names->Divisions[DIVISIONS_PER_LEAGUE * league + row.Division], row.Text,
                             DIVISION_NAME_LENGTH);
            break;
        default:
            break;
        }
    }
}

// A season before the current one, within the history: the seasons whose
// names the history may have changed since.
bool Is_Past_Season(int32_t season) {
    return season >= 0 && season < Get_User_Preference(CURRENT_SEASON_INDEX) &&
           season < NUMBER_OF_HISTORY_SEASONS;
}

// The history's names as the league stands now: its year's events are in from
// the roll-over on, the exchange of leagues once its season is set up.
HISTORY_LEAGUE_NAMES Get_Present_History_Names() {
    return Get_History_League_Names(Get_Current_Year(), Get_User_Preference(CURRENT_WEEK) != OFF_SEASON_WEEK);
}

HISTORY_LEAGUE_NAMES Get_Season_History_Names(int32_t season) {
    return Get_History_League_Names(Get_Universe_Stat(BASE_YEAR) + season, true);
}
} // namespace

HISTORY_LEAGUE_NAMES Get_History_League_Names(int32_t year, bool season_started) {
    HISTORY_LEAGUE_NAMES names{};
    safe_strncpy(names.Leagues[0], HISTORY_FOUNDING_LEAGUE, LEAGUE_NAME_LENGTH);
    for (int32_t division = 0; division < 2; ++division)
        safe_strncpy(names.Divisions[division], HISTORY_FOUNDING_DIVISIONS[division], DIVISION_NAME_LENGTH);
    Apply_History_Name_Rows(&names, INT32_MIN, std::min(year, LEAGUES_EXCHANGED_YEAR));
    const bool exchanged =
        year > LEAGUES_EXCHANGED_YEAR || (year == LEAGUES_EXCHANGED_YEAR && season_started);
    if (!exchanged) return names;
    // The teams change places; the division names stay with their numbers.
    std::swap(names.Leagues[0], names.Leagues[1]);
    Apply_History_Name_Rows(&names, LEAGUES_EXCHANGED_YEAR, year);
    return names;
}

void Get_Season_League_Name(int32_t league, int32_t season, char* buffer) {
    Get_League_Name(league, buffer);
    if (league < 0 || league >= NUMBER_OF_LEAGUES || !Is_Past_Season(season)) return;
    if (std::strcmp(buffer, Get_Present_History_Names().Leagues[league]) != 0) return;
    safe_strncpy(buffer, Get_Season_History_Names(season).Leagues[league], LEAGUE_NAME_LENGTH);
}

void Get_Season_Division_Name(int32_t division, int32_t season, char* buffer) {
    Get_Division_Name(division, buffer);
    if (division < 0 || division >= NUMBER_OF_DIVISIONS || !Is_Past_Season(season)) return;
    if (std::strcmp(buffer, Get_Present_History_Names().Divisions[division]) != 0) return;
    safe_strncpy(buffer, Get_Season_History_Names(season).Divisions[division], DIVISION_NAME_LENGTH);
}

void Get_Team_Season_League_Name(int32_t team, int32_t season, char* buffer) {
    buffer[0] = '\0';
    const int32_t division = Get_Team_Season_Division(team, season);
    if (division < 0) return;
    Get_Season_League_Name(division / 4, season, buffer);
}
