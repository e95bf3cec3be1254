/*
 * Tests team-record counters and the queries that read a season's games back. It covers win, loss
 * and tie credit, record texts and winning percentage, and counts filtered by opponent, division,
 * conference or home. It also covers streaks, point and stat totals, and playoff slots. Each test
 * resets a hand-built league of a given size, then writes records or final games before reading
 * them. The tests show the readers stopping at an unfinished game, at the season's game count and
 * at playoff weeks. They also show that a TEAM_RESULTS_SCOPE gives the same counts as a walk of
 * the records.
 */
#include <gtest/gtest.h>

#include <vector>

#include <cstring>
#include <string>

#include "database/game_queries.h"
#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/settings.h"
#include "database/team_record.h"
#include "database/team_results.h"
#include "database/universe.h"
#include "support/debug_log.h"
#include "support/hand_built_results.h"

namespace {
void Reset_Results_League(int teams) {
    Reset_Hand_Built_League(teams, 5);
    // Season index 3 leaves seasons 0 to 2 in the past, and the season-record test writes into one
    // of them.
    Set_User_Preference(CURRENT_SEASON_INDEX, 3);
}

void Set_Record(int team, int wins, int losses, int ties) {
    Set_Team_Record_Char(team, RECORD_CHAR_WINS, wins);
    Set_Team_Record_Char(team, RECORD_CHAR_LOSSES, losses);
    Set_Team_Record_Char(team, RECORD_CHAR_TIES, ties);
}

void Make_Final(int index, int away, int home, int away_score, int home_score) {
    Put_Final_Game(index, away, home, away_score, home_score);
}

// The formatters write into a 32-byte buffer; returning it as a string lets tests use EXPECT_EQ.
std::string Record_Text(int team) {
    char buffer[32];
    Format_Team_Record(buffer, team);
    return buffer;
}
} // namespace

TEST(TeamResults, PlayoffWinsCountApartAndTiesCountEverywhere) {
    Reset_Results_League(8);
    // The second argument is the home flag: 1 credits a home win and 0 an away loss.
    Add_Team_Win(2, 1);
    Add_Team_Loss(3, 0);
    EXPECT_EQ(Get_Team_Wins(2), 1);
    EXPECT_EQ(Get_Team_Record_Char(2, RECORD_CHAR_HOME_WINS), 1);
    EXPECT_EQ(Get_Team_Losses(3), 1);
    EXPECT_EQ(Get_Team_Away_Losses(3), 1);

    // From week 17, wins and losses go to the playoff counters and the home-win counter stays at
    // 1. A tie still counts as a regular tie and a home tie.
    Set_User_Preference(CURRENT_WEEK, 17);
    Add_Team_Win(2, 1);
    Add_Team_Loss(3, 1);
    Add_Team_Tie(4, 1);
    EXPECT_EQ(Get_Team_Wins(2), 1) << "a playoff win is no regular-season win";
    EXPECT_EQ(Get_Team_Record_Char(2, RECORD_CHAR_PLAYOFF_WINS), 1);
    EXPECT_EQ(Get_Team_Record_Char(2, RECORD_CHAR_HOME_WINS), 1);
    EXPECT_EQ(Get_Team_Losses(3), 1);
    EXPECT_EQ(Get_Team_Record_Char(3, RECORD_CHAR_PLAYOFF_LOSSES), 1);
    EXPECT_EQ(Get_Team_Ties(4), 1);
    EXPECT_EQ(Get_Team_Record_Char(4, RECORD_CHAR_HOME_TIES), 1);
    EXPECT_EQ(Get_Team_Games_Played_With_Playoffs(2), 2);
}

TEST(TeamResults, CountersStopAt127AndBadTeamsAreReported) {
    Reset_Results_League(8);
    // A counter at 127 does not move; the rejected write is logged by Set_Team_Yearly_Char.
    Set_Team_Record_Char(1, RECORD_CHAR_WINS, 127);
    Add_Team_Win(1, 0);
    EXPECT_EQ(Get_Team_Wins(1), 127);
    EXPECT_EQ(Count_Debug_Lines("cValue out of bounds in Set_Team_Yearly_Char()"), 1);

    Add_Team_Win(36, 0);
    EXPECT_EQ(Count_Debug_Lines("nTeam out of bounds in Add_Team_Win()"), 1);
    // The loss is logged by the setter it reaches, not by Add_Team_Loss.
    Add_Team_Loss(36, 0);
    EXPECT_EQ(Count_Debug_Lines("nTeam out of bounds in Set_Team_Record_Char()"), 1);
    Add_Team_Tie(37, 0);
    EXPECT_EQ(Count_Debug_Lines("nTeam out of bounds in Add_Team_Tie()"), 1);
}

TEST(TeamResults, RecordTextsAndWinningPercentage) {
    Reset_Results_League(8);
    Set_Record(0, 10, 6, 0);
    char buffer[32];
    // The formatter returns 1 when the team has played and 0 when it has not, yet still writes
    // "0-0". Ties appear as a third figure only when nonzero.
    EXPECT_EQ(Format_Team_Record(buffer, 0), 1);
    EXPECT_STREQ(buffer, "10-6");
    EXPECT_EQ(Format_Team_Record_Spaced(buffer, 0), 1);
    EXPECT_STREQ(buffer, "10 - 6");
    EXPECT_EQ(Format_Team_Record(buffer, 1), 0);
    EXPECT_STREQ(buffer, "0-0");
    Set_Record(2, 9, 7, 1);
    EXPECT_EQ(Record_Text(2), "9-7-1");
    // The percentage is in thousandths, with a tie as half a win: (9 + 0.5) / 17 = 0.5588, giving
    // 559.
    EXPECT_EQ(Get_Team_Winning_Percentage(2), 559);
    EXPECT_EQ(Get_Team_Winning_Percentage(1), 0);
    EXPECT_EQ(Get_Team_Games_Played(2), 17);

    // Writes 4-12 into season index 2 and then returns to 3, so offset 1 reads that season and
    // offset 0 reads the current 9-7-1.
    Set_User_Preference(CURRENT_SEASON_INDEX, 2);
    Set_Record(2, 4, 12, 0);
    Set_User_Preference(CURRENT_SEASON_INDEX, 3);
    Format_Team_Season_Record(buffer, 2, 1);
    EXPECT_STREQ(buffer, "4-12");
    Format_Team_Season_Record(buffer, 2, 0);
    EXPECT_STREQ(buffer, "9-7-1");
    Format_Team_Season_Record(buffer, 20, 0);
    EXPECT_STREQ(buffer, "0-0") << "an unused slot";
}

TEST(TeamResults, HomeFilterCountsOnlyGamesAsTheSecondTeam) {
    Reset_Results_League(8);
    // Team 1 wins 20-10 at home over 0, wins 14-7 at 2, loses 0-3 at home to 5 and ties 9-9 at 4.
    // The home filter keeps only games where team 1 is the second team.
    Make_Final(0, 0, 1, 10, 20);
    Make_Final(1, 1, 2, 14, 7);
    Make_Final(2, 5, 1, 3, 0);
    Make_Final(3, 1, 4, 9, 9);
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_WINS, RESULTS_ANY_OPPONENT), 2);
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_WINS, RESULTS_ANY_OPPONENT | RESULTS_HOME_ONLY), 1);
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_LOSSES, RESULTS_ANY_OPPONENT), 1);
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_TIES, RESULTS_ANY_OPPONENT), 1);
    // A plain number filter picks games against that team. Division-only finds both wins, over 0
    // and 2, and no loss, since 5 is outside.
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_WINS, 2), 1) << "only games against slot 2";
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_WINS, RESULTS_DIVISION_ONLY), 2)
        << "teams 0-3 share a division";
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_LOSSES, RESULTS_DIVISION_ONLY), 0);
    EXPECT_EQ(Count_Team_Results(1, 3, RESULTS_ANY_OPPONENT), 0) << "an unknown kind counts nothing";

    // Rebuilding from these four games gives 2-1-1, and eight team-games in all, two per game.
    Rebuild_Team_Records_From_Games();
    EXPECT_EQ(Record_Text(1), "2-1-1");
    EXPECT_EQ(Get_Team_Home_Wins(1), 1);
    EXPECT_EQ(Get_Team_Home_Losses(1), 1);
    EXPECT_EQ(Get_Team_Away_Ties(1), 1);
    EXPECT_EQ(Count_League_Games_Played(), 8);
}

TEST(TeamResults, ResultsLookOnlyAtTheSeasonsCompletedGames) {
    Reset_Results_League(2);
    // With two games per season only games 0 and 1 count, one win each for team 1.
    Universe.Header.Universe_Stats[GAMES_PER_SEASON] = 2;
    Make_Final(0, 0, 1, 10, 20);
    Make_Final(1, 0, 1, 10, 20);
    Make_Final(2, 0, 1, 10, 20);
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_WINS, RESULTS_ANY_OPPONENT), 2) << "two teams of two games";
    Universe.Header.Universe_Stats[GAMES_PER_SEASON] = 16;
    // A clock of 100 marks game 1 unfinished, and counting stops there, leaving only game 0's win.
    Get_Game_Record(1)->Clock = 100;
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_WINS, RESULTS_ANY_OPPONENT), 1)
        << "stops at an unfinished game";

    // The date set from week 3 into the playoffs of a 17-week season: its
    // playoff game follows the two games played and counts for no standings,
    // nor for the records a load rebuilds.
    Get_Game_Record(1)->Clock = 3600;
    // Weeks 0, 1 and 17 make game 2 a playoff game. It is left out of the conference wins and the
    // rebuilt records, which read 2-0 and 0-2.
    for (int index = 0; index < 3; ++index)
        Get_Game_Record(index)->Week = static_cast<int16_t>(index < 2 ? index : 17);
    Set_User_Preference(CURRENT_WEEK, 18);
    EXPECT_EQ(Count_Team_Results(1, RESULT_KIND_WINS, RESULTS_CONFERENCE_ONLY), 2);
    Rebuild_Team_Records_From_Games();
    EXPECT_EQ(Record_Text(1), "2-0");
    EXPECT_EQ(Record_Text(0), "0-2");
}

TEST(TeamResults, StreaksAndRecentForm) {
    Reset_Results_League(8);
    Make_Final(0, 0, 1, 10, 20);
    // Team 0 goes loss, tie, loss, loss. Read newest first, two losses run back to the tie, so the
    // streak is -2.
    Make_Final(1, 2, 0, 7, 7);
    Make_Final(2, 0, 3, 3, 6);
    Make_Final(3, 4, 0, 24, 10);
    EXPECT_EQ(Get_Team_Losing_Streak(0), 2) << "the tie ends the losing streak";
    EXPECT_EQ(Get_Team_Winning_Streak(0), 0);
    EXPECT_EQ(Get_Team_Winning_Streak(4), 1);
    EXPECT_EQ(Get_Team_Streak(0), -2) << "losses count below zero";
    EXPECT_EQ(Get_Team_Streak(4), 1);
    EXPECT_EQ(Get_Team_Streak(2), 0) << "a tie is no streak";
    EXPECT_EQ(Get_Team_Streak(7), 0) << "nor are no games";
    EXPECT_EQ(Count_Team_Recent_Results(0, 3, RECENT_LOSSES), 2);
    EXPECT_EQ(Count_Team_Recent_Results(0, 3, RECENT_TIES), 1);
    EXPECT_EQ(Count_Team_Recent_Results(0, 3, RECENT_WINS), 0);
    char buffer[32];
    // Over four games this reads 0-3-1; team 1's single win shows as 1-0 with no tie figure.
    Format_Team_Recent_Record(buffer, 0, 4);
    EXPECT_STREQ(buffer, "0-3-1");
    Format_Team_Recent_Record(buffer, 1, 4);
    EXPECT_STREQ(buffer, "1-0");

    Make_Final(4, 1, 4, 0, 0);
    // Clock 0 leaves game 4 unplayed. It ends team 4's streak and still counts as its last game
    // index, while its last finished game is 3.
    Get_Game_Record(4)->Clock = 0;
    EXPECT_EQ(Get_Team_Winning_Streak(4), 0) << "a game not yet played ends the streak";
    EXPECT_EQ(Get_Team_Streak(4), 0);
    EXPECT_EQ(Get_Team_Last_Game_Index(4), 4);
    EXPECT_EQ(Get_Team_Last_Game_Index(7), 4) << "a team without games gets the latest game";
    EXPECT_EQ(Get_Team_Last_Finished_Game_Index(4), 3);
}

TEST(TeamResults, PointsAndGameStatTotals) {
    Reset_Results_League(8);
    Make_Final(0, 0, 1, 10, 20);
    Make_Final(1, 2, 0, 7, 14);
    // Team_Totals[0] holds the first team's figures and [1] the second team's. Team 0 was first in
    // game 0 (120) and second in game 1 (50), 170 in all.
    Get_Game_Record(0)->Team_Totals[0][6] = 120;
    Get_Game_Record(0)->Team_Totals[1][6] = 80;
    Get_Game_Record(1)->Team_Totals[1][6] = 50;
    // League points are 10 + 20 + 7 + 14 = 51. For team 0, flag 1 sums its own scores, 10 + 14 =
    // 24, and flag 0 sums the opponents', 20 + 7 = 27.
    EXPECT_EQ(Get_League_Points_Total(), 51);
    EXPECT_EQ(Get_Team_Points_Total(0, 1), 24);
    EXPECT_EQ(Get_Team_Points_Total(0, 0), 27);
    EXPECT_EQ(Get_League_Game_Stat_Total(6), 250);
    EXPECT_EQ(Get_Team_Game_Stat_Total(0, 6), 170);
    EXPECT_EQ(Get_League_Game_Stat_Total(20), 0);
}

TEST(TeamResults, PlayoffSlotAndRound) {
    Reset_Results_League(8);
    Set_Playoff_Team(3, 6);
    Set_Playoff_Team(17, 6);
    // A team placed in slots 3 and 17 reports the higher slot, 17, with code 2. Slots 25 and 30
    // give codes 3 and 4, and a team in no slot gives -1 and 0.
    EXPECT_EQ(Get_Team_Playoff_Slot(6), 17);
    EXPECT_EQ(Get_Team_Playoff_Round_Code(6), 2);
    Set_Playoff_Team(25, 6);
    EXPECT_EQ(Get_Team_Playoff_Round_Code(6), 3);
    Set_Playoff_Team(30, 6);
    EXPECT_EQ(Get_Team_Playoff_Round_Code(6), 4);
    EXPECT_EQ(Get_Team_Playoff_Slot(5), -1);
    EXPECT_EQ(Get_Team_Playoff_Round_Code(5), 0);
}

// Inside a results scope every count is read off the games kept at the
// scope's first question; it is the count a walk of the records gives, for
// every team, kind and filter, a tie and an unfinished game included.
TEST(TeamResults, CountsInAScopeMatchTheWalkOfTheRecords) {
    Reset_Hand_Built_League(16, 5);
    int index = 0;
    for (int round = 0; round < 4; ++round)
        for (int away = 0; away < 16; away += 2) {
            // An odd offset added to an even away team gives an odd home team, so no team meets
            // itself. For example, round 0 has 0 at 1, scoring 0 to 5; four rounds give 32 games.
            const int home = (away + 2 * round + 1) % 16;
            Put_Final_Game(index, away, home, (away * 7 + round) % 31, (home * 5 + 3 * round) % 29);
            ++index;
        }
    Put_Final_Game(index++, 3, 12, 17, 17);
    // Filters include plain team numbers 0, 5 and 12, kinds include the unknown 3, and teams -1
    // and 16 lie outside the 16-team league.
    const int filters[] = {RESULTS_ANY_OPPONENT,
                           RESULTS_DIVISION_ONLY,
                           RESULTS_CONFERENCE_ONLY,
                           RESULTS_HOME_ONLY,
                           RESULTS_DIVISION_ONLY | RESULTS_HOME_ONLY,
                           0,
                           5,
                           12};
    const int kinds[] = {RESULT_KIND_WINS, RESULT_KIND_LOSSES, RESULT_KIND_TIES, 3};
    std::vector<int> walked;
    for (int team = -1; team <= 16; ++team)
        for (int kind : kinds)
            for (int filter : filters)
                walked.push_back(Count_Team_Results(team, kind, filter));
    std::vector<int> kept;
    {
        // The scope keeps the games from its first count; every one of the 18 × 4 × 8 answers must
        // match the walk above.
        TEAM_RESULTS_SCOPE scope;
        for (int team = -1; team <= 16; ++team)
            for (int kind : kinds)
                for (int filter : filters)
                    kept.push_back(Count_Team_Results(team, kind, filter));
    }
    EXPECT_EQ(kept, walked);
    EXPECT_GT(Count_Team_Results(3, RESULT_KIND_TIES, RESULTS_ANY_OPPONENT), 0) << "the tie is counted";
}

// A game record is in use once its season year is set.
TEST(TeamResults, GameRecordInUseByItsSeasonYear) {
    Reset_Results_League(4);
    // Record 40 is not written by this test and must read unused until its year is set; a null
    // pointer also reads as unused.
    GAME_RECORD* game = Get_Game_Record(40);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Is_Game_In_Use(game), 0);
    game->Season_Year = 2021;
    EXPECT_EQ(Is_Game_In_Use(game), 1);
    game->Season_Year = 0;
    EXPECT_EQ(Is_Game_In_Use(game), 0) << "a cleared year";
    EXPECT_EQ(Is_Game_In_Use(nullptr), 0);
}
