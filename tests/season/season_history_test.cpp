// A season a league has finished stays in its history as it ended through
// the roll-over into the next year: the coming year's realignment, slot moves
// and expansion team leave its records, ranks and finishes as they were, the
// team that joins has no season before it came, and every finish names the
// round the team reached. The season summary lists the playoff games the
// season held and only those, and names the champion of a season without a
// final between two leagues.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "database/game_names.h"
#include "database/game_record_layout.h"
#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/random_numbers.h"
#include "database/schedule_entries.h"
#include "database/settings.h"
#include "database/standings.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "dialogs/league_editor_dialog.h"
#include "personnel/college_draft_flow.h"
#include "personnel/draft_order.h"
#include "personnel/draft_pool.h"
#include "personnel/draft_state.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/scripted_answers.h"
#include "season/game_start.h"
#include "season/off_season.h"
#include "season/playoff_seeding.h"
#include "season/season_calendar.h"
#include "season/week_advance.h"
#include "support/computer_league.h"
#include "support/dialog_steps.h"
#include "support/frame_fixture.h"
#include "support/installed_seasons.h"
#include "support/scratch_folder.h"
#include "support/season_history_checks.h"
#include "support/test_league.h"
#include "views/games_view_texts.h"

namespace {
constexpr int32_t FINISHED_YEAR = 2001;
constexpr int32_t SEASON = 1;
constexpr int32_t CHAMPION_SLOT = 30;

class SeasonHistory : public FrameTest {
  protected:
    void TearDown() override {
        Clear_Dialog_Steps();
        Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
        FrameTest::TearDown();
    }
};

// Each game of the bracket, round by round, goes to the team with more wins
// (the lower slot on equal wins), which moves up a slot; the records count
// the playoff wins and losses.
void Play_Bracket_By_Records() {
    for (int32_t first = 0; first < CHAMPION_SLOT; first += 2) {
        const int32_t a = Get_Playoff_Team(first), b = Get_Playoff_Team(first + 1);
        if (Is_No_Team(a) || Is_No_Team(b)) continue;
        const bool a_wins =
            Get_Team_Record_Char(a, RECORD_CHAR_WINS) >= Get_Team_Record_Char(b, RECORD_CHAR_WINS);
        const int32_t winner = a_wins ? a : b, loser = a_wins ? b : a;
        Set_Playoff_Score(a_wins ? first : first + 1, 24);
        Set_Playoff_Score(a_wins ? first + 1 : first, 17);
        Set_Playoff_Team(first / 2 + 16, winner);
        Set_Team_Record_Char(winner, RECORD_CHAR_PLAYOFF_WINS,
                             Get_Team_Record_Char(winner, RECORD_CHAR_PLAYOFF_WINS) + 1);
        Set_Team_Record_Char(loser, RECORD_CHAR_PLAYOFF_LOSSES, 1);
    }
}

// The computer-run test league in the last week of its season of `year`.
void Build_League_Of_Year(int32_t year) {
    Build_Computer_League();
    Set_User_Preference(DRAFT_ROUND, NO_COLLEGE_DRAFT_ROUND);
    Create_College_Draft_Pool();
    Universe.Header.Universe_Stats[BASE_YEAR] = year - SEASON;
    Set_User_Preference(CURRENT_SEASON_INDEX, SEASON);
    Set_League_Abbreviation(0, "AFC");
    Set_League_Abbreviation(1, "NFC");
}

// The season ends with each team's wins from `wins_of` (a tie for every
// fifth team): two leagues of four divisions, seven playoff teams each, the
// bracket played out to the champion.
void End_Season(int32_t (*wins_of)(int32_t team)) {
    for (int32_t team = 0; team < TEST_LEAGUE_TEAMS; ++team) {
        const int32_t wins = wins_of(team);
        Set_Team_Record_Char(team, RECORD_CHAR_WINS, wins);
        Set_Team_Record_Char(team, RECORD_CHAR_LOSSES, 16 - wins);
        Set_Team_Record_Char(team, RECORD_CHAR_TIES, team % 5 == 0 ? 1 : 0);
    }
    Universe.Header.Universe_Stats[WILD_CARD_TEAMS] = 3;
    Universe.Header.Championship_Round_Flag = 1;
    Set_User_Preference(CURRENT_WEEK, Universe.Season_Length);
    Update_Standings();
    Seed_Playoffs();
    Play_Bracket_By_Records();
    Set_User_Preference(CURRENT_WEEK, Universe.Season_Length + 4);
}

// The 2001 season ends. Its divisions carry the names 2002 renames, two
// franchises carry names the 2002 realignment moves (the Seahawks into the
// other league), and Houston, which 2002 adds, is not in the league.
void End_2001_Season() {
    Build_League_Of_Year(FINISHED_YEAR);
    // The names the league's divisions had in 2001.
    const char* const names[4] = {"East", "Central", "West", ""};
    for (int32_t division = 0; division < 8; ++division)
        Set_Division_Name(division, names[division % 4]);
    Set_Team_Location("Indianapolis", 2);
    Set_Team_Nickname("Colts", 2);
    Set_Team_Location("Seattle", 5);
    Set_Team_Nickname("Seahawks", 5);
    End_Season([](int32_t team) { return (team * 7) % 17; });
}

class InstalledSeasonSummary : public InstalledFrameTest {
  protected:
    void TearDown() override {
        Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
        InstalledFrameTest::TearDown();
    }
};

// The installed league of `year`, run by the computer, plays its playoffs
// alone through the calendar to its champion: the regular season's games are
// cleared and the week set to the season's end, as the League Editor's date
// sets it, so the bracket stands as the first week seeded it. False when the
// season ends without its champion: the advances stop at the roll-over.
bool Play_Installed_Playoffs(int32_t year) {
    Seed_Random_Numbers(static_cast<uint32_t>(year));
    if (Open_Installed_Season(year) != "") return false;
    Set_All_Teams_Computer_Controlled();
    for (int32_t team = 0; team < Count_Active_Teams(); ++team)
        Clear_Scheduled_Games(team);
    Set_User_Preference(CURRENT_WEEK, Get_Playoff_Start_Week());
    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    for (int32_t advance = 0; advance < 4 && !Is_Champion_Decided() && Get_Current_Year() == year; ++advance)
        Advance_Weeks(22);
    Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
    Clear_Shown_Messages();
    return Get_Current_Year() == year && Is_Champion_Decided();
}

std::string Team_Name(int32_t team) {
    char name[FORMATTED_TEXT_SIZE] = "";
    Get_Team_Full_Name(team, name);
    return name;
}

int32_t Find_Team_By_Full_Name(const std::string& name) {
    for (int32_t team = 0; team < Count_Active_Teams(); ++team)
        if (Team_Name(team) == name) return team;
    return -1;
}

std::string Playoff_Side(int32_t slot) {
    return Team_Name(Get_Playoff_Team(slot)) + " " + std::to_string(Get_Playoff_Score(slot));
}
} // namespace

TEST_F(SeasonHistory, TheEndedSeasonOutlivesRealignmentSlotMovesAndAnExpansionTeam) {
    const PLAYING_FOLDER playing("season_history");
    End_2001_Season();
    ASSERT_TRUE(Is_Champion_Decided());
    const FINISHED_SEASON season = Take_Finished_Season();
    int32_t early_exits = 0;
    for (const TEAM_SEASON_END& end : season.Teams)
        early_exits += end.Slot >= 0 && end.Slot < 24;
    ASSERT_EQ(early_exits, 10) << "every playoff team but the four conference finalists";
    ASSERT_EQ(season.Finals.size(), 2u);

    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    EXPECT_EQ(Start_Off_Season(), 0);
    Clear_Shown_Messages();
    ASSERT_EQ(Get_Current_Year(), FINISHED_YEAR + 1);
    ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 0) << "the draft ran and 2002 started";
    ASSERT_EQ(Count_Active_Teams(), TEST_LEAGUE_TEAMS + 1) << "Houston joined";

    Start_Frame_Without_Loop();
    EXPECT_EQ(Check_Finished_Season_History(season), "");
    EXPECT_EQ(Check_Season_Summary_Finals(season, 1), "");
    // Seven teams a league: three first-round games each, their top seeds waiting.
    std::vector<std::string> lines = Read_Season_Summary_Playoffs(1);
    std::map<std::string, int32_t> rounds;
    lines.pop_back();
    for (const std::string& line : lines)
        ++rounds[line.substr(0, line.find(':'))];
    EXPECT_EQ(
        rounds,
        (std::map<std::string, int32_t>{
            {"First round", 6}, {"Divisional round", 4}, {"Conference championship", 2}, {"Final", 1}}));
}

// The leagues of 1955 (one league, its title game in the conference finals'
// slots) and 1962 (two leagues, each crowning its own champion): the summary
// lists each title game, with its score while the season is the current one
// and its winner and loser once it is past, and names the champions, in the
// season, in the draft weeks and in the next season; no other round.
TEST_F(InstalledSeasonSummary, TitleGamesWithoutAFinalAreTheOnlyRoundAndNameTheChampions) {
    for (const int32_t year : {1955, 1962}) {
        SCOPED_TRACE(year);
        ASSERT_TRUE(Play_Installed_Playoffs(year));
        const FINISHED_SEASON season = Take_Finished_Season();
        ASSERT_EQ(season.Finals.size(), year < 1960 ? 1u : 2u);
        const std::string round = season.Finals.size() == 1 ? "Final: " : "League championship: ";
        std::vector<std::string> current, past;
        std::string winners, past_winners;
        for (const CONFERENCE_FINAL& final : season.Finals) {
            current.push_back(round + Playoff_Side(final.Slot) + ", " + Playoff_Side(final.Slot + 1));
            past.push_back(round + final.Winner + " W, " + final.Loser + " L");
            winners += (winners.empty() ? "" : ", ") + Team_Name(Get_Playoff_Team(final.Slot / 2 + 16));
            past_winners += (past_winners.empty() ? "" : ", ") + final.Winner;
        }
        const std::string champion = season.Finals.size() == 1 ? "Champion: " : "Champions: ";
        current.push_back(champion + winners);
        past.push_back(champion + past_winners);
        EXPECT_EQ(Read_Season_Summary_Playoffs(0), current) << "the season played out";

        Script_Message_Answer("Begin College Draft?", ID_BOX_NO);
        Start_Off_Season();
        Clear_Shown_Messages();
        ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 100);
        EXPECT_EQ(Read_Season_Summary_Playoffs(1), past) << "the draft weeks";
        EXPECT_EQ(Read_Season_Summary_Playoffs(0), std::vector<std::string>{""}) << "the coming season";

        Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
        Finish_Off_Season();
        Clear_Shown_Messages();
        ASSERT_EQ(Get_Current_Year(), year + 1);
        ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 0);
        EXPECT_EQ(Read_Season_Summary_Playoffs(1), past) << "the next season";
    }
}

// The 2010 season ends with two teams of every division level on their
// records, each pair split by the division's tie-breaks; the roll-over and
// three weeks of 2011, whose standings break those ties anew, leave its
// summary's division tables as the season ended.
TEST_F(SeasonHistory, TheEndedSeasonsDivisionTablesReadAsItEndedThroughTheNextSeasonsFirstWeeks) {
    const PLAYING_FOLDER playing("season_history");
    Build_League_Of_Year(2010);
    End_Season([](int32_t team) { return team % 4 < 2 ? 10 : 6; });
    ASSERT_TRUE(Is_Champion_Decided());
    Start_Frame_Without_Loop();
    const std::vector<std::vector<std::string>> ended = Read_Season_Summary_Divisions(0);
    ASSERT_EQ(ended.size(), 8u);

    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    Start_Off_Season();
    Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
    Clear_Shown_Messages();
    ASSERT_EQ(Get_Current_Year(), 2011);
    Advance_Weeks(3);
    ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 3) << "three weeks of 2011 played";
    EXPECT_EQ(Read_Season_Summary_Divisions(1), ended);
}

// The 2001 season ends and its champion's week is recorded; the League
// Editor then moves a division winner into another division, and the
// roll-over realigns the league for 2002 (the Seahawks into the other
// league, Houston added): the season's summary lists each division's teams
// as the season had them, in the places it closed with, all along.
TEST_F(SeasonHistory, TheEndedSeasonsDivisionTablesKeepItsOwnDivisionsThroughMovesAndRealignment) {
    const PLAYING_FOLDER playing("season_history");
    End_2001_Season();
    ASSERT_TRUE(Is_Champion_Decided());
    Set_College_Draft_Order();
    ASSERT_TRUE(Is_Current_Season_Settled());
    Start_Frame_Without_Loop();
    const std::vector<std::vector<std::string>> ended = Read_Season_Summary_Divisions(0);
    ASSERT_EQ(ended.size(), 8u);

    const int32_t winner = Get_Division_Standing_Team(0, 0);
    const std::string moved = Team_Name(winner);
    Set_User_Preference(COMMISSIONER_MODE, 1);
    Set_User_Preference(VIEWED_TEAM, winner);
    Script_Dialog_Step([](WINDOW_HANDLE dialog) {
        Choose_Dialog_Line(dialog, TEAM_DIVISION_COMBO, 3);
        Click_Dialog_Button(dialog, ID_OK);
    });
    ASSERT_EQ(Do_Dialog(Main_Window, LEAGUE_EDITOR_DIALOG, 0), 1);
    Clear_Shown_Messages();
    ASSERT_EQ(Get_Team_Division(Find_Team_By_Full_Name(moved)), 3) << moved << " moved at the champion";
    EXPECT_EQ(Read_Season_Summary_Divisions(0), ended) << "the champion's week";

    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    Start_Off_Season();
    Clear_Shown_Messages();
    ASSERT_EQ(Get_Current_Year(), FINISHED_YEAR + 1);
    ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 0) << "the draft ran and 2002 started";
    ASSERT_EQ(Get_Team_Division(Find_Team_By_Location("Seattle")) / 4, 1) << "the Seahawks changed league";
    EXPECT_EQ(Read_Season_Summary_Divisions(1), ended) << "after the realignment of 2002";
}

// A past season's tables are headed by the names its leagues and divisions
// had: the installed league of 2001 rolls into 2002, whose realignment names
// the Central and West divisions anew, and that of 1969 into 1970, which
// renames both leagues and their divisions and exchanges the leagues'
// places. In the draft weeks and in the next season the past summary's
// headings, and the finishes Team History names, read as at the champion;
// a division the user renames in the League Editor takes the new name in
// that season too.
TEST_F(InstalledSeasonSummary, APastSeasonsTablesAreHeadedByTheNamesTheyHadThen) {
    for (const int32_t year : {2001, 1969}) {
        SCOPED_TRACE(year);
        ASSERT_TRUE(Play_Installed_Playoffs(year));
        const FINISHED_SEASON season = Take_Finished_Season();
        std::vector<std::string> headings = Read_Season_Summary_Headings(0);
        ASSERT_EQ(headings.size(), 6u) << "three divisions a league in 2001, four and two in 1969";

        Script_Message_Answer("Begin College Draft?", ID_BOX_NO);
        Start_Off_Season();
        Clear_Shown_Messages();
        ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 100);
        EXPECT_EQ(Read_Season_Summary_Headings(1), headings) << "the draft weeks";
        // The games view names a title game of the ended season as that
        // season did: the Seahawks' of 2001 by the league its home team
        // played it in, the AFC's; in 1969, before the merger, the week of
        // both leagues' title games, on the scoreboard and on its tab.
        const auto game = std::make_unique<GAME_RECORD>();
        game->Week = static_cast<int16_t>(Get_Playoff_Start_Week() + 2);
        game->Team[1] = static_cast<uint8_t>(Find_Team_By_Location(year == 2001 ? "Seattle" : "Kansas City"));
        char title[FORMATTED_TEXT_SIZE] = "";
        Get_Title_Game_Name(game.get(), title);
        EXPECT_STREQ(title, year == 2001 ? "AFC Title Game" : "Title Games");
        Format_Week_Short_Name(game->Week, title);
        EXPECT_STREQ(title, year == 2001 ? "Conference" : "Title Games");
        Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
        Finish_Off_Season();
        Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
        Clear_Shown_Messages();
        ASSERT_EQ(Get_Current_Year(), year + 1);
        ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 0);
        EXPECT_EQ(Read_Season_Summary_Headings(1), headings) << "the next season";
        Format_Week_Name(Get_Playoff_Start_Week() + 2, title);
        EXPECT_STREQ(title, "Conference Championship") << "the new season's own round";
        EXPECT_EQ(Check_Finished_Season_History(season), "");

        Set_User_Preference(COMMISSIONER_MODE, 1);
        Script_Dialog_Step([](WINDOW_HANDLE dialog) {
            Type_Dialog_Text(dialog, DIVISION_NAME_EDITS[1], "Heartland");
            Click_Dialog_Button(dialog, ID_OK);
        });
        ASSERT_EQ(Do_Dialog(Main_Window, LEAGUE_EDITOR_DIALOG, 0), 1);
        Clear_Shown_Messages();
        headings[1] = headings[1].substr(0, headings[1].find(' ')) + " Heartland";
        EXPECT_EQ(Read_Season_Summary_Headings(1), headings) << "renamed by the user";
    }
}

// The 2001 champion is erased in the League Editor; the roll-over drops it
// and the history's expansion adds Houston right after: the new franchise
// takes a slot of its own, and the 2001 summary keeps its champion, title
// games and tables, the erased champion in them, once 2002 has started.
TEST_F(SeasonHistory, AnExpansionTeamRightAfterAnErasedChampionLeavesTheEndedSeasonAlone) {
    const PLAYING_FOLDER playing("season_history");
    End_2001_Season();
    ASSERT_TRUE(Is_Champion_Decided());
    Set_College_Draft_Order();
    Start_Frame_Without_Loop();
    const std::vector<std::vector<std::string>> ended = Read_Season_Summary_Divisions(0);
    const FINISHED_SEASON season = Take_Finished_Season();
    const std::string champion = Team_Name(Get_Playoff_Team(CHAMPION_SLOT));
    Set_User_Preference(COMMISSIONER_MODE, 1);
    Set_User_Preference(VIEWED_TEAM, Get_Playoff_Team(CHAMPION_SLOT));
    Script_Message_Answer("Erase Team", ID_BOX_YES);
    Script_Dialog_Step([](WINDOW_HANDLE dialog) {
        Click_Dialog_Button(dialog, ERASE_TEAM_BUTTON);
        Click_Dialog_Button(dialog, ID_OK);
    });
    ASSERT_EQ(Do_Dialog(Main_Window, LEAGUE_EDITOR_DIALOG, 0), 1);

    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    Start_Off_Season();
    Clear_Shown_Messages();
    ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 0) << "the draft ran and 2002 started";
    ASSERT_GE(Find_Team_By_Location("Houston"), 0) << "Houston joined";
    EXPECT_EQ(Count_Active_Teams(), TEST_LEAGUE_TEAMS);
    EXPECT_EQ(Find_Team_By_Full_Name(champion), -1) << "the champion left";
    EXPECT_EQ(Check_Season_Summary_Finals(season, 1), "");
    const std::vector<std::string> playoffs = Read_Season_Summary_Playoffs(1);
    EXPECT_EQ(playoffs.empty() ? "" : playoffs.back(), "Champion: " + champion);
    EXPECT_EQ(Read_Season_Summary_Divisions(1), ended);
}
