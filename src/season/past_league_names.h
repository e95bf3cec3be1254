#pragma once
// The names a season's leagues and divisions had. The league keeps only
// today's names; a past season's are worked out from the league's history,
// which names them year by year from the founding league on: the history
// events that found and rename leagues and divisions, and the exchange of the
// two leagues on reaching 1970.
#include <cstdint>

#include "database/league_structure.h"
#include "database/universe.h"

// The founding league of the history (1951): one league of two conferences.
constexpr const char* HISTORY_FOUNDING_LEAGUE = "NFL";
constexpr const char* HISTORY_FOUNDING_DIVISIONS[] = {"Eastern", "Western"};

struct HISTORY_LEAGUE_NAMES {
    char Leagues[NUMBER_OF_LEAGUES][LEAGUE_NAME_LENGTH];
    char Divisions[NUMBER_OF_DIVISIONS][DIVISION_NAME_LENGTH];
};

// The names the history gives the league in `year`: the founding names, then
// the name rows of the history events of every year up to `year`, applied as
// the off-season applies them, and the exchange of leagues of 1970 (at that
// season's set-up). With `season_started` clear, as the draft weeks before the
// year's season is set up have them: the year's events in, not its exchange.
HISTORY_LEAGUE_NAMES Get_History_League_Names(int32_t year, bool season_started);

// The name league `league` / division `division` had in the season (a season
// index), into `buffer` (LEAGUE_NAME_LENGTH / DIVISION_NAME_LENGTH bytes).
// For the current season and any later one, today's name. For a past season,
// the history's name of that season's year where today's name is the one
// the history gives today (the history renamed it since, or never renamed
// it); otherwise today's name, which the user gave it (League Editor). An
// invalid number is reported as Get_League_Name and Get_Division_Name report
// it, and nothing is copied.
void Get_Season_League_Name(int32_t league, int32_t season, char* buffer);
void Get_Season_Division_Name(int32_t division, int32_t season, char* buffer);

// The name, in the season, of the league the team played that season in (the
// division its history kept); an empty text for a team outside the league.
void Get_Team_Season_League_Name(int32_t team, int32_t season, char* buffer);
