// Seasons of the installation's databases played to their champion by the
// computer and rolled over into the next year, through the college draft:
// Team History shows each finished season as it ended, every finish naming
// the round the team reached, whatever the coming year brings (the expansion
// teams of 1966 and 1976, the Colts' move of 1984), and no season for a team
// that joined after it; the season
// summary page names the teams of each conference final. Brackets of four
// eras: two leagues of two divisions without a final between them (1965),
// four teams a conference (1975), five (1983) and seven (2022). A league of
// 1951 carried past the realignment of 1970 keeps every season's title
// games.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/startup.h"
#include "database/game_names.h"
#include "database/league_structure.h"
#include "database/settings.h"
#include "database/team_record.h"
#include "platform/message_box.h"
#include "reports/season_playoff_games.h"
#include "season/season_calendar.h"
#include "season/week_advance.h"
#include "support/installed_seasons.h"
#include "support/season_history_checks.h"

namespace {
class PlayedSeasonHistory : public InstalledFrameTest {
  protected:
    void TearDown() override {
        Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
        InstalledFrameTest::TearDown();
    }
};

// Every team run by the computer, seasons simulated: the season is played to
// its champion. False when the calendar stops first.
bool Play_To_Champion() {
    for (int32_t team = 0; team < Count_Active_Teams(); ++team)
        Set_Team_Stat(team, TEAM_STAT_CONTROL, TEAM_CONTROL_COMPUTER);
    Set_User_Team(-1);
    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    for (int32_t step = 0; step < 40 && !Is_Champion_Decided(); ++step) {
        const int32_t week = Get_User_Preference(CURRENT_WEEK);
        Advance_Weeks(22);
        Clear_Shown_Messages();
        if (Get_User_Preference(CURRENT_WEEK) == week && !Is_Champion_Decided()) return false;
    }
    return Is_Champion_Decided();
}

// A franchise known by its history row of a season, which travels with it
// whatever slot or name it takes later.
using SEASON_ROW = std::array<int32_t, NUMBER_OF_YEARLY_CHARS>;

SEASON_ROW Read_Season_Row(int32_t team, int32_t season) {
    SEASON_ROW row{};
    for (int32_t n = 0; n < NUMBER_OF_YEARLY_CHARS; ++n)
        row[n] = Get_Team_Yearly_Char(team, season, n);
    return row;
}

// The full name the franchise of that row carries now; "" unless exactly
// one active team holds the row.
std::string Franchise_Name_Now(const SEASON_ROW& row, int32_t season) {
    std::string name;
    int32_t found = 0;
    for (int32_t team = 0; team < Count_Active_Teams(); ++team) {
        if (Read_Season_Row(team, season) != row) continue;
        char text[FORMATTED_TEXT_SIZE] = "";
        Get_Team_Full_Name(team, text);
        name = text;
        ++found;
    }
    return found == 1 ? name : "";
}

// A season's title games as its champion's week left the bracket: each
// game's winner and loser.
struct SEASON_TITLES {
    int32_t Year = 0;
    int32_t Season = 0;
    std::vector<std::array<SEASON_ROW, 2>> Games;
};

SEASON_TITLES Take_Season_Titles() {
    SEASON_TITLES titles{Get_Current_Year(), Get_User_Preference(CURRENT_SEASON_INDEX), {}};
    int32_t firsts[MAX_SEASON_PLAYOFF_GAMES];
    const int32_t count = Get_Season_Playoff_Games(0, firsts);
    for (int32_t n = 0; n < count; ++n)
        if (Is_Season_Title_Game(firsts[n], firsts, count))
            titles.Games.push_back({Read_Season_Row(Get_Season_Game_Team(firsts[n], 1, 0), titles.Season),
                                    Read_Season_Row(Get_Season_Game_Team(firsts[n], 0, 0), titles.Season)});
    return titles;
}
} // namespace

TEST_F(PlayedSeasonHistory, EachEraKeepsItsFinishedSeasonThroughTheRollOver) {
    Start_Frame_Without_Loop();
    ASSERT_EQ(Load_Startup_League(), 1);
    // The season, and the franchises the coming year adds.
    const struct {
        int32_t Year;
        int32_t Joining;
    } eras[] = {{1965, 2}, {1975, 2}, {1983, 0}, {2022, 0}};
    for (const auto& era : eras) {
        const int32_t year = era.Year;
        SCOPED_TRACE(year);
        ASSERT_EQ(Open_Installed_Season(year), "");
        ASSERT_TRUE(Play_To_Champion());
        const FINISHED_SEASON season = Take_Finished_Season();
        ASSERT_EQ(season.Finals.size(), 2u) << "each league's last game but the final";
        // The off-season, the draft and the set-up of the next season.
        Advance_Weeks(1);
        Clear_Shown_Messages();
        ASSERT_EQ(Get_Current_Year(), year + 1);
        ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 0);
        ASSERT_EQ(Count_Active_Teams(), static_cast<int32_t>(season.Teams.size()) + era.Joining);
        EXPECT_EQ(Check_Finished_Season_History(season), "");
        EXPECT_EQ(Check_Season_Summary_Finals(season, 1), "");
        Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
    }
}

// A league of 1951 simulated season after season into 1971: the older
// league alone, the other league beside it from 1960, their finals from 1966
// and the realignment of 1970, which moves three of the older league's
// franchises into the other conference. Every season's summary still names
// its title games, winner and loser, and its champions as the season
// decided them.
TEST_F(PlayedSeasonHistory, ALeagueOf1951CarriedPast1970NamesEverySeasonsTitleGames) {
    Start_Frame_Without_Loop();
    ASSERT_EQ(Load_Startup_League(), 1);
    ASSERT_EQ(Open_Installed_Season(1951), "");
    std::vector<SEASON_TITLES> seasons;
    for (int32_t year = 1951; year <= 1970; ++year) {
        SCOPED_TRACE(year);
        ASSERT_TRUE(Play_To_Champion());
        seasons.push_back(Take_Season_Titles());
        ASSERT_FALSE(seasons.back().Games.empty());
        Advance_Weeks(1);
        Clear_Shown_Messages();
        ASSERT_EQ(Get_Current_Year(), year + 1);
    }
    for (const SEASON_TITLES& season : seasons) {
        SCOPED_TRACE(season.Year);
        const std::vector<std::string> lines = Read_Season_Summary_Playoffs(Get_Current_Year() - season.Year);
        ASSERT_FALSE(lines.empty());
        std::string champions;
        for (const auto& game : season.Games) {
            const std::string winner = Franchise_Name_Now(game[0], season.Season);
            const std::string loser = Franchise_Name_Now(game[1], season.Season);
            ASSERT_NE(winner, "");
            ASSERT_NE(loser, "");
            const std::string told = ": " + winner + " W, " + loser + " L";
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const auto& line) { return line.ends_with(told); }))
                << winner << " over " << loser;
            champions += (champions.empty() ? "" : ", ") + winner;
        }
        EXPECT_EQ(lines.back(), (season.Games.size() == 1 ? "Champion: " : "Champions: ") + champions);
    }
}
