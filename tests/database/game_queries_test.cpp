/*
 * Tests the game-record queries by building records by hand in the global Universe and checking
 * what the queries read back from them. Each test calls Reset_Game_League first, because the
 * records and user preferences are global and survive from one test to the next. Make_Game fills
 * only the teams, the scores, a season year and the clock, so every other field stays zero from
 * the wipe. Log_Snap appends snaps to a record's play log. Quarter_At changes a record's clock and
 * down word in place before asking for its quarter.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "database/game_queries.h"
#include "database/player_record.h"
#include "database/settings.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "engine/game_record.h"

namespace {
// Zeroing the whole Universe clears every game record, so a record untouched by Make_Game reads as
// unused; franchises 0 to 7 get computer control and the rest hold -1.
void Reset_Game_League() {
    std::memset(&Universe, 0, sizeof Universe);
    for (int team = 0; team < MAX_FRANCHISES; ++team)
        Universe.Teams[team].Team_Stats[TEAM_STAT_CONTROL] = team < 8 ? TEAM_CONTROL_COMPUTER : -1;
    // With a 17-week season, week 18 in the quarter test is a playoff week and its overtime
    // periods last 15 minutes.
    Universe.Season_Length = 17;
    // Ten-minute regular-season overtime periods: at clock 4200, which is 3600 + 600, the game is
    // in its second overtime period, quarter 6.
    Set_User_Preference(OVERTIME_MINUTES, 10);
    Set_User_Preference(DRAFT_ROUND, 7);
}

// The nonzero Season_Year marks the record as used, and a clock of 3600 marks it final;
// Get_Game_Short_Value index 0 reads that year back.
GAME_RECORD* Make_Game(int index, int away, int home, int away_score, int home_score, int clock) {
    GAME_RECORD* game = Get_Game_Record(index);
    game->Team[0] = static_cast<uint8_t>(away);
    game->Team[1] = static_cast<uint8_t>(home);
    game->Score[0] = away_score;
    game->Score[1] = home_score;
    game->Season_Year = 2020;
    game->Clock = static_cast<int16_t>(clock);
    return game;
}

// Appends a snap of `result` to the game's log with its players by role.
void Log_Snap(GAME_RECORD* game, int32_t result, int32_t first, int32_t second = -1) {
    // The post-increment appends after the last logged snap; only the result bits of Play_Word are
    // set.
    PLAY_LOG_ENTRY& entry = game->Play_Log[game->Play_Log_Count++];
    entry.Play_Word = static_cast<uint32_t>(result) << PLAY_WORD_RESULT_SHIFT;
    entry.First_Player_Id = first;
    entry.Second_Player_Id = second;
}

// Sets both inputs before the query, since a conversion attempt on a half's boundary moves the
// answer back one quarter.
int Quarter_At(GAME_RECORD* game, int clock, uint32_t down) {
    game->Clock = static_cast<int16_t>(clock);
    game->Down_Word = down;
    return Get_Game_Quarter(game);
}
} // namespace

// Team[1] is the home side, so while a tied game is still running the home team 5 counts as the
// winner.
TEST(GameQueries, TiedGameNamesTheHomeSideUntilItIsOver) {
    Reset_Game_League();
    GAME_RECORD* game = Make_Game(0, 2, 5, 17, 17, 3000);
    EXPECT_EQ(Get_Game_Winner(game), 5);
    EXPECT_EQ(Get_Game_Loser(game), 2);
    // Week is zero from the wipe, so this is a regular-season game and a tie at 3600 stands.
    game->Clock = 3600;
    EXPECT_EQ(Get_Game_Winner(game), NO_TEAM) << "a regular-season tie stands without overtime";
    EXPECT_EQ(Get_Game_Loser(game), NO_TEAM);
    // At 20-17 the away team leads: result side 1 yields the leader, team 2, and side 0 yields the
    // trailer, team 5.
    game->Score[0] = 20;
    EXPECT_EQ(Get_Game_Result_Team(game, 1), 2);
    EXPECT_EQ(Get_Game_Result_Team(game, 0), 5);
    EXPECT_EQ(Is_Side0_Ahead(game), 1);
    EXPECT_EQ(Is_Side1_Ahead(game), 0);
}

// Quarters are 900 seconds, so clock 900 starts quarter 2 and clock 1800 starts quarter 3 unless a
// try is pending.
TEST(GameQueries, QuarterCountsTriesAndOvertimePeriods) {
    Reset_Game_League();
    GAME_RECORD* game = Make_Game(0, 0, 1, 0, 0, 0);
    game->Week = 3;
    EXPECT_EQ(Quarter_At(game, 0, 0), 1);
    EXPECT_EQ(Quarter_At(game, 900, 0), 2);
    EXPECT_EQ(Quarter_At(game, 1800, CONVERSION_ATTEMPT), 2) << "the try belongs to the first half";
    EXPECT_EQ(Quarter_At(game, 1800, 0), 3);
    EXPECT_EQ(Quarter_At(game, 1799, CONVERSION_ATTEMPT), 2) << "inside a half the clock alone tells";
    EXPECT_EQ(Quarter_At(game, 2700, CONVERSION_ATTEMPT), 4);
    EXPECT_EQ(Quarter_At(game, 3599, 0), 4);
    EXPECT_EQ(Quarter_At(game, 3600, CONVERSION_ATTEMPT), 4);
    EXPECT_EQ(Quarter_At(game, 3600, 0), 5);
    EXPECT_EQ(Quarter_At(game, 3601, 0), 5);
    EXPECT_EQ(Quarter_At(game, 4200, 0), 6) << "ten-minute regular-season overtime periods";
    game->Week = 18;
    EXPECT_EQ(Quarter_At(game, 4200, 0), 5) << "playoff overtime periods last 15 minutes";

    game->Week = 3;
    // With no overtime length a period counts as 900 seconds: clock 4200 is 600 in, quarter 5;
    // clock 4500 is 900 in, quarter 6.
    Set_User_Preference(OVERTIME_MINUTES, 0);
    EXPECT_EQ(Quarter_At(game, 4200, 0), 5)
        << "no overtime length counts as a quarter instead of dividing by zero";
    EXPECT_EQ(Quarter_At(game, 4500, 0), 6);
}

// Record 2 is unfinished at 1200, so the count stops at 2 and never reaches the final record 3.
TEST(GameQueries, CompletedGamesStopAtTheFirstUnfinishedRecord) {
    Reset_Game_League();
    Make_Game(0, 0, 1, 10, 7, 3600);
    Make_Game(1, 2, 3, 3, 7, 3600);
    Make_Game(2, 4, 5, 0, 0, 1200);
    Make_Game(3, 6, 7, 21, 7, 3600);
    EXPECT_EQ(Count_Completed_Games(), 2);
    EXPECT_EQ(Is_Game_Record_Final(3), 1);
    EXPECT_EQ(Is_Game_Record_Final(2), 0);
    EXPECT_EQ(Is_Game_Record_Used(2), 1);
    EXPECT_EQ(Is_Game_Record_Used(4), 0);
    EXPECT_EQ(Is_Game_Record_Used(-1), 0);
    EXPECT_EQ(Get_Record_Side1_Team(1), 3);
    EXPECT_EQ(Get_Game_Record(-1), nullptr);
    EXPECT_EQ(Clear_Game_Record(nullptr), 0);
    // Clearing record 0 makes the first record unfinished, so no game counts as completed.
    EXPECT_EQ(Clear_Game_Record(Get_Game_Record(0)), 1);
    EXPECT_EQ(Count_Completed_Games(), 0);
}

// A team not in the game gets side -128; a null game gives offense team 0.
TEST(GameQueries, RealGamesSidesAndPossession) {
    Reset_Game_League();
    GAME_RECORD* game = Make_Game(0, 3, 6, 0, 0, 100);
    EXPECT_EQ(Is_Real_Game(game), 1);
    EXPECT_EQ(Get_Game_Side(game, 3), 0);
    EXPECT_EQ(Get_Game_Side(game, 6), 1);
    EXPECT_EQ(Get_Game_Side(game, 4), -128);
    game->Possession_Team = 6;
    EXPECT_EQ(Get_Game_Offense_Team(game), 6);
    EXPECT_EQ(Get_Game_Defense_Team(game), 3);
    EXPECT_EQ(Is_Home_Team_On_Offense(game), 1);
    EXPECT_EQ(Is_Away_Team_On_Offense(game), 0);
    EXPECT_EQ(Get_Game_Offense_Team(nullptr), 0);
    game->Team[1] = 3;
    EXPECT_EQ(Is_Real_Game(game), 0) << "a team cannot play itself";
    game->Team[1] = 36;
    EXPECT_EQ(Is_Real_Game(game), 0) << "the free agents are no franchise";
}

// Short index 6 is Temperature and int index 0 is Attendance; writes to short index 10 and int
// index 1 must leave Attendance and Team_Stats untouched.
TEST(GameQueries, ShortAndIntValuesStayOnTheirNamedFields) {
    Reset_Game_League();
    GAME_RECORD* game = Make_Game(0, 0, 1, 0, 0, 0);
    Set_Game_Short_Value(game, 6, 72);
    EXPECT_EQ(game->Temperature, 72);
    EXPECT_EQ(Get_Game_Short_Value(game, 0), 2020);
    Set_Game_Int_Value(game, 0, 65000);
    EXPECT_EQ(game->Attendance, 65000);
    Set_Game_Short_Value(game, 10, 5);
    Set_Game_Int_Value(game, 1, 5);
    EXPECT_EQ(game->Attendance, 65000) << "short value 10 would overwrite the attendance";
    EXPECT_EQ(Get_Game_Int_Value(game, 3), 0);
    EXPECT_EQ(game->Team_Stats[0][0], 0);
}

// Counters are indexed [side][slot][stat], and the fourth argument of the leader query is the
// side, so side 0, with no listed players, has no leader.
TEST(GameQueries, PositionLeaderIsTheFirstBestOfTheGroup) {
    Reset_Game_League();
    GAME_RECORD* game = Make_Game(0, 2, 5, 0, 0, 0);
    const int positions[4] = {0, 4, 1, 6};
    for (int slot = 0; slot < 4; ++slot) {
        Set_Player_Vital_Stat(5, slot, VITAL_PLAYER_ID, 500 + slot);
        Set_Player_Vital_Stat(5, slot, VITAL_POSITION, positions[slot]);
        game->Player_Ids[1][slot] = 500 + slot;
    }
    // Slots 1 and 2 tie at 80; slot 1 comes first, so the wide receiver 501 wins the receivers
    // group.
    game->Player_Counters[1][0][2] = 90;
    game->Player_Counters[1][1][2] = 80;
    game->Player_Counters[1][2][2] = 80;
    game->Player_Counters[1][3][2] = 99;
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 1, 1), 501) << "a wide receiver leads the receivers group";
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 0, 1), 500);
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 6, 1), -1) << "linemen have no leader";
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 99, 1), 503) << "any other group takes every slot";
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 13, 1), -1) << "no kicker with a positive value";
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 1, 0), -1);
    EXPECT_EQ(Get_Game_Player_Counter(game, 1, 51, 2), 0) << "slots past 50 are not read";
}

// A leader is the listed player of the game judged by his own position,
// wherever he plays now, and by his counters read as the signed figures they
// are: after the game the quarterback's slot holds a defensive end and the
// quarterback plays for another team; a catch for a loss never leads; a
// listed player who left the league is judged by the snaps the game logged
// for him, and one the log never names caught no pass.
TEST(GameQueries, LeaderIsTheListedPlayerByHisOwnPositionAndSignedFigure) {
    // Player 603 appears on no roster, so he has left the league; 600 now plays on team 3, and his
    // old slot 0 holds defensive end 610.
    Reset_Game_League();
    GAME_RECORD* game = Make_Game(0, 2, 5, 0, 0, 0);
    const int32_t listed[5] = {600, 601, 602, 603, 604};
    for (int32_t n = 0; n < 5; ++n)
        game->Player_Ids[1][n] = listed[n];
    const struct {
        int32_t team, slot, id, position;
    } now[] = {{5, 0, 610, POSITION_DE}, {3, 7, 600, POSITION_QB}, {5, 1, 601, POSITION_WR},
               {5, 2, 602, POSITION_TE}, {5, 3, 611, POSITION_QB}, {5, 4, 604, POSITION_QB}};
    for (const auto& player : now) {
        Set_Player_Vital_Stat(player.team, player.slot, VITAL_PLAYER_ID, player.id);
        Set_Player_Vital_Stat(player.team, player.slot, VITAL_POSITION, player.position);
    }
    // Stat 2 for the quarterbacks (600 has 116, 604 has 79); stat 3 for the receivers (-1, 40, and
    // 200 for the departed 603).
    game->Player_Counters[1][0][2] = 116;
    game->Player_Counters[1][4][2] = 79;
    game->Player_Counters[1][1][3] = -1;
    game->Player_Counters[1][2][3] = 40;
    game->Player_Counters[1][3][3] = 200;

    EXPECT_EQ(Get_Game_Player_Counter(game, 1, 1, 3), -1) << "a catch for a loss reads as a loss";
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 0, 1), 600)
        << "the quarterback the game listed, though his slot now holds a defensive end";
    EXPECT_EQ(Find_Game_Position_Leader(game, 3, 1, 1), 602)
        << "the tight end's 40 yards lead; neither the -1 nor the departed player's 200, seen in no snap";
    EXPECT_EQ(Find_Game_Position_Leader(game, 3, 99, 1), 603)
        << "every position takes the departed player as well";
    // With the tight end at -3, the known receivers have only losses, and 603 is still in no snap.
    game->Player_Counters[1][2][3] = -3;
    EXPECT_EQ(Find_Game_Position_Leader(game, 3, 1, 1), -1) << "losses only: no leader";
    // A completed pass naming 603 as the second player makes him a receiver, so his 200 now
    // counts.
    Log_Snap(game, RESULT_COMPLETED_PASS, 600, 603);
    EXPECT_EQ(Find_Game_Position_Leader(game, 3, 1, 1), 603) << "the departed receiver's 200 yards lead";
}

// A departed player's position is read from the snaps the game logged for
// him: passes thrown, at least as many as his runs, make a quarterback; more
// runs a back; kicks a kicker; one the log never names made only tackles.
TEST(GameQueries, DepartedPlayerIsJudgedByTheSnapsTheLogShowsHim) {
    // The wiped rosters hold none of 700 to 703, so all four are judged by the log; their counters
    // run 10 to 13 in slot order.
    Reset_Game_League();
    GAME_RECORD* game = Make_Game(0, 2, 5, 0, 0, 0);
    for (int32_t n = 0; n < 4; ++n) {
        game->Player_Ids[0][n] = 700 + n;
        game->Player_Counters[0][n][2] = 10 + n;
    }
    // Two passes and two runs for 700: passes at least equal his runs, so he is read as a
    // quarterback.
    for (int32_t pass = 0; pass < 2; ++pass) {
        Log_Snap(game, RESULT_INCOMPLETE_PASS, 700, -1);
        Log_Snap(game, RESULT_RUN_LEFT, 700);
    }
    // One pass and two runs make 701 a back; the field goal makes 702 a kicker; 703 is never
    // logged.
    Log_Snap(game, RESULT_INCOMPLETE_PASS, 701, -1);
    Log_Snap(game, RESULT_RUN_LEFT, 701);
    Log_Snap(game, RESULT_RUN_LEFT, 701);
    Log_Snap(game, RESULT_FIELD_GOAL_GOOD, 702);
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 0, 0), 700) << "two passes and two runs: a quarterback";
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 1, 0), 701) << "a pass and two runs: a back";
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 13, 0), 702);
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 8, 0), 703) << "in no snap: a defender";
    // Any other group takes every slot, so 703's 13, the highest counter, leads.
    EXPECT_EQ(Find_Game_Position_Leader(game, 2, 99, 0), 703);
}
