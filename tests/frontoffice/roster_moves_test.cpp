/*
 * Tests the computer general managers' roster moves on a built test league: automatic signings to
 * cover an injured quarterback, filling position minimums, the free-agent market, cuts to the
 * roster limit, the random sign-or-release step under the salary cap, and leaving an erased team
 * alone. Each test rebuilds the league with Build_Computer_League. It then sets the current week,
 * Auto-Fill, commissioner mode, team control, cash or the cap, calls one front-office routine and
 * checks the outcome through the player ids gathered by the helpers below. Where a routine draws a
 * random slot, the test first searches for a seed whose draw lands where it wants, then reseeds
 * with that seed so the routine sees the same draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/playoff_bracket.h"
#include "database/random_numbers.h"
#include "database/roster_queries.h"
#include "database/roster_slots.h"
#include "database/settings.h"
#include "database/team_finances.h"
#include "database/team_operations.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "frontoffice/computer_trades.h"
#include "frontoffice/finance_stats.h"
#include "frontoffice/free_agent_market.h"
#include "frontoffice/money.h"
#include "frontoffice/roster_limits.h"
#include "frontoffice/roster_minimums.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/trade_legality.h"
#include "personnel/player_generation.h"
#include "support/computer_league.h"
#include "support/debug_log.h"
#include "support/test_league.h"

namespace {
// The week the signing and release tests make current before calling a routine; the erased-team
// test sets a week past the season instead.
constexpr int32_t SEASON_WEEK = 5;

// Ids of the used slots in slot order, with empty slots skipped, so comparing two results checks
// both who is on the roster and in what order.
std::vector<int32_t> Ids(int32_t team) {
    std::vector<int32_t> ids;
    for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Is_Player_Slot_Used(team, slot)) ids.push_back(Get_Player_ID(team, slot));
    return ids;
}

// Rebuilds the id list on every call, so it reflects any move made since the last check.
bool Holds(int32_t team, int32_t id) {
    const std::vector<int32_t> ids = Ids(team);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Puts the second quarterback on the depth chart out for three weeks, leaving one available, so a
// signing pass has a need to fill and the tests can expect two available afterwards.
void Injure_Backup_Quarterback(int32_t team) {
    Set_Player_Vital_Stat(team, Get_Team_Position_Player(team, POSITION_QB, 1), VITAL_WEEKS_OUT, 3);
}

// Adds 60-rated linebackers at the first empty slot until that slot reaches `players`, so it
// treats the first empty slot as the roster size and adds nobody to a roster already that large.
void Grow_Roster(int32_t team, int32_t players) {
    while (Get_First_Empty_Player_Slot(team) < players)
        Create_Player_For_Team(team, Get_First_Empty_Player_Slot(team), POSITION_LB, 60);
}
} // namespace

TEST(RosterMoves, ATeamWithOneHealthyQuarterbackSignsTheBestAffordableOne) {
    Build_Computer_League();
    Set_User_Preference(CURRENT_WEEK, SEASON_WEEK);
    Injure_Backup_Quarterback(7);
    // The id is taken before the pass, because the signing moves the player out of his free-agent
    // slot.
    const int32_t best = Find_Best_Affordable_Free_Agent(7, POSITION_QB);
    ASSERT_NE(best, NO_PLAYER);
    const int32_t signed_id = Get_Player_ID(FREE_AGENT_TEAM, best);
    // Clearing the log makes the count of signing lines below see only this pass.
    Clear_Debug_Log();
    Do_Automatic_Signings();
    EXPECT_TRUE(Holds(7, signed_id));
    EXPECT_EQ(Count_Team_Available_Position_Players(7, POSITION_QB), 2);
    EXPECT_EQ(Count_Debug_Lines("automatically signs"), 1);
    EXPECT_EQ(Count_Team_Position_Players(FREE_AGENT_TEAM, POSITION_QB), 2) << "the pool is topped up";

    // With no room under the cap nobody is affordable: a new player is created.
    Build_Computer_League();
    Set_User_Preference(CURRENT_WEEK, SEASON_WEEK);
    Injure_Backup_Quarterback(7);
    // The cap is kept in dollars and the payroll in thousands, so the cap equals the payroll
    // exactly: a payroll of 150000 gives a cap of 150,000,000 and no room for any salary.
    Universe.Header.Universe_Stats[SALARY_CAP] = Get_Team_Financial_Stat(7, FINANCE_PAYROLL) * 1000;
    const std::vector<int32_t> pool = Ids(FREE_AGENT_TEAM);
    const std::vector<int32_t> before = Ids(7);
    Do_Automatic_Signings();
    // An unchanged pool shows no free agent was taken and none was added, so the new quarterback
    // was created for the team.
    EXPECT_EQ(Ids(FREE_AGENT_TEAM), pool);
    EXPECT_EQ(Ids(7).size(), before.size() + 1);
    EXPECT_EQ(Count_Team_Available_Position_Players(7, POSITION_QB), 2);
}

TEST(RosterMoves, AutoFillFillsAHumanTeamButLeavesItsDepthChart) {
    Build_Computer_League();
    Set_User_Preference(CURRENT_WEEK, SEASON_WEEK);
    constexpr int32_t human = 8;
    Set_Team_Stat(human, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    // The user's own order: the roster reversed within the offence.
    for (int32_t slot = 0; slot < 12; ++slot)
        Swap_Players(human, slot, human, 23 - slot);
    Injure_Backup_Quarterback(human);
    const std::vector<int32_t> order = Ids(human);
    Set_User_Preference(AUTO_FILL_ROSTERS, 0);
    Do_Automatic_Signings();
    EXPECT_EQ(Ids(human), order) << "Auto-Fill off";
    // A return of 0 here comes with no change to the roster, unlike the computer team in the next
    // test, where 0 comes with a player added.
    EXPECT_EQ(Fill_Roster_Minimums(human), 0) << "never filled by the computer's pass";
    EXPECT_EQ(Ids(human), order);
    Set_User_Preference(AUTO_FILL_ROSTERS, 1);
    Do_Automatic_Signings();
    std::vector<int32_t> kept = Ids(human);
    // Exactly one player joins when Auto-Fill is on, for the injured quarterback.
    ASSERT_EQ(kept.size(), order.size() + 1);
    // Removing every id the old roster lacked leaves the players who were already there, whose
    // relative order must be unchanged.
    kept.erase(
        std::remove_if(kept.begin(), kept.end(),
                       [&](int32_t id) { return std::find(order.begin(), order.end(), id) == order.end(); }),
        kept.end());
    EXPECT_EQ(kept, order) << "the players already there keep their order";
}

TEST(RosterMoves, FillRosterMinimumsOnlyForComputerTeamsOutsideCommissionerMode) {
    Build_Computer_League();
    // A return of 1 means the roster already meets every minimum and nothing was done.
    EXPECT_EQ(Fill_Roster_Minimums(9), 1) << "nothing missing";
    Delete_Player(9, Get_Team_Position_Player(9, POSITION_K, 0));
    Set_User_Preference(COMMISSIONER_MODE, 1);
    EXPECT_EQ(Fill_Roster_Minimums(9), 0);
    // The deleted kicker was the only one, so the team now falls short at that position.
    EXPECT_EQ(Count_Team_Position_Players(9, POSITION_K), 0);
    Set_User_Preference(COMMISSIONER_MODE, 0);
    // The kicker is found before the fill so his id can be followed after he moves.
    const int32_t kicker = Find_Available_Free_Agent(POSITION_K);
    ASSERT_GE(kicker, 0);
    const int32_t kicker_id = Get_Player_ID(FREE_AGENT_TEAM, kicker);
    EXPECT_EQ(Fill_Roster_Minimums(9), 0) << "a player was added";
    EXPECT_TRUE(Holds(9, kicker_id));
    // Counts only available players, so an injured player does not make up a minimum.
    for (int32_t position = 0; position < NUMBER_OF_POSITIONS; ++position)
        EXPECT_GE(Count_Team_Available_Position_Players(9, position), Get_Position_Roster_Minimum(position));
}

TEST(RosterMoves, EachTeamWinsAtMostOneFreeAgentInAMarket) {
    Build_Computer_League();
    // Taken before any rating is raised, so the list covers the whole pool, stars included; the
    // check at the end skips the stars.
    const std::vector<int32_t> weak = Ids(FREE_AGENT_TEAM);
    // Three stars every team would bid for.
    std::vector<int32_t> stars;
    for (int32_t position : {POSITION_QB, POSITION_WR, POSITION_CB}) {
        const int32_t slot = Find_Available_Free_Agent(position);
        // Rating 95 with a salary of 2000 makes each of the three worth a bid from every team, so
        // a team taking more than one would show up below.
        Rescale_Player_Ratings(FREE_AGENT_TEAM, slot, 95.0f);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_SALARY, 2000);
        stars.push_back(Get_Player_ID(FREE_AGENT_TEAM, slot));
    }
    std::vector<std::vector<int32_t>> rosters;
    for (int32_t team = 0; team < TEST_LEAGUE_TEAMS; ++team)
        rosters.push_back(Ids(team));
    Run_Free_Agent_Market(0);
    int32_t signed_stars = 0;
    for (int32_t team = 0; team < TEST_LEAGUE_TEAMS; ++team) {
        int32_t won = 0;
        for (int32_t id : stars)
            won += Holds(team, id) ? 1 : 0;
        EXPECT_LE(won, 1) << "team " << team;
        signed_stars += won;
    }
    // All three are signed, and no team holds more than one, so at least three different teams won
    // them.
    EXPECT_EQ(signed_stars, 3);
    for (int32_t id : weak)
        if (std::find(stars.begin(), stars.end(), id) == stars.end()) {
            EXPECT_TRUE(Holds(FREE_AGENT_TEAM, id)) << "no bids for a player rated 70 or less";
        }
}

TEST(RosterMoves, CutsKeepTheLastThreeSlotsFreeAndNeverGoBelowFiftyOne) {
    Build_Computer_League();
    Grow_Roster(9, 60);
    Cut_Roster_To_Limit(9);
    EXPECT_EQ(Get_First_Empty_Player_Slot(9), 60);
    // The first cut released nobody, since 60 players is within the limit, so the pool size here
    // is the baseline for the second cut.
    const int32_t pool = Get_First_Empty_Player_Slot(FREE_AGENT_TEAM);
    Grow_Roster(9, 99);
    Cut_Roster_To_Limit(9);
    EXPECT_EQ(Get_First_Empty_Player_Slot(9), ROSTER_ROOM_LIMIT);
    // From 99 players two go to the pool, so the limit lies two below 99.
    EXPECT_EQ(Get_First_Empty_Player_Slot(FREE_AGENT_TEAM), pool + 2) << "both released to the pool";
    Set_Team_Stat(10, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    Grow_Roster(10, 100);
    Cut_Roster_To_Limit(10);
    EXPECT_EQ(Get_First_Empty_Player_Slot(10), 100) << "a human team cuts its own roster";
    // The team starts two above the minimum: the first call cuts it to 52, the second to 51, and
    // the third returns 0 without cutting.
    EXPECT_EQ(Cut_One_Player_If_Over_Limit(11), 1);
    EXPECT_EQ(Get_First_Empty_Player_Slot(11), 52);
    EXPECT_EQ(Cut_One_Player_If_Over_Limit(11), 1);
    EXPECT_EQ(Cut_One_Player_If_Over_Limit(11), 0) << "51 players are within the limit";

    // Over the cap: players are shed down to 51 and no further.
    Universe.Header.Universe_Stats[SALARY_CAP] = 1000000;
    Set_User_Preference(CURRENT_WEEK, SEASON_WEEK);
    for (int32_t team : {11, 12}) {
        // A draw on an empty slot: no release of its own before the cap passes.
        uint32_t seed = 1;
        // Slots at or beyond TEST_ROSTER_SIZE are empty on both teams, since team 11 was cut to 51
        // and team 12 keeps its built size. A first draw there picks nobody, so any release must
        // come from the cap.
        for (;; ++seed) {
            Seed_Random_Numbers(seed);
            if (Random_Index(PLAYERS_PER_TEAM) >= TEST_ROSTER_SIZE) break;
        }
        Seed_Random_Numbers(seed);
        Computer_Sign_Or_Release(team);
        // Team 11 is already at 51 and must shed nobody, while team 12 sheds down to 51 and stops
        // there.
        EXPECT_EQ(Get_First_Empty_Player_Slot(team), 51) << "team " << team;
    }
}

// The signing branch of a rich computer team under the cap takes a free
// agent only with room for him: with the cap a thousand dollars short of his
// charge he stays in the pool and the team's payroll under the cap; with room
// to the dollar he signs.
TEST(RosterMoves, AComputerSigningNeverTakesATeamPastTheCap) {
    constexpr int32_t TEAM = 13;
    // The league as built, its team rich enough to sign, the cap at `room`
    // thousands past the payroll it would have with the free agent the
    // seed's draw picks (none: false).
    auto set_up = [&](uint32_t seed, int32_t room, int32_t* pick) {
        Build_Computer_League();
        Set_User_Preference(CURRENT_WEEK, SEASON_WEEK);
        // Three times the base cash puts the team on the signing branch rather than the release
        // branch.
        Set_Team_Financial_Stat(TEAM, FINANCIAL_STAT_CASH, 3 * Get_Base_Cash());
        Seed_Random_Numbers(seed);
        Random_Number();
        Random_Number();
        *pick = Random_Index(PLAYERS_PER_TEAM);
        if (!Is_Player_Slot_Used(FREE_AGENT_TEAM, *pick)) return false;
        Rescale_Player_Ratings(FREE_AGENT_TEAM, *pick, 95.0f);
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, *pick, VITAL_SALARY, 5000);
        const int32_t charge = Get_Player_Vital_Stat(FREE_AGENT_TEAM, *pick, VITAL_CAP_CHARGE);
        // The room is in thousands: with room 0 the cap equals the payroll with the newcomer to
        // the dollar, and with -1 it is 1000 dollars short. A payroll-with-newcomer of 180000
        // gives 180,000,000 or 179,999,000.
        Universe.Header.Universe_Stats[SALARY_CAP] = (Get_Payroll_With_Newcomer(TEAM, charge) + room) * 1000;
        Seed_Random_Numbers(seed);
        return true;
    };
    // A seed whose free agent the team wants once it has the room.
    int32_t pick = 0, id = 0;
    uint32_t seed = 1;
    // Tries seeds 1 to 399 until one has the team sign its drawn free agent when he exactly fits.
    for (; seed < 400; ++seed) {
        if (!set_up(seed, 0, &pick)) continue;
        id = Get_Player_ID(FREE_AGENT_TEAM, pick);
        Computer_Sign_Or_Release(TEAM);
        if (Holds(TEAM, id)) break;
    }
    ASSERT_LT(seed, 400u) << "no seed signs a free agent";
    EXPECT_LE(Get_Team_Financial_Stat(TEAM, FINANCE_PAYROLL), Get_Universe_Stat(SALARY_CAP) / 1000);

    // The same seed as above, so the same free agent is drawn, but now with the cap one thousand
    // dollars short.
    ASSERT_TRUE(set_up(seed, -1, &pick));
    const int32_t roster = Get_First_Empty_Player_Slot(TEAM);
    Computer_Sign_Or_Release(TEAM);
    EXPECT_FALSE(Holds(TEAM, id));
    EXPECT_TRUE(Holds(FREE_AGENT_TEAM, id));
    // The roster size is unchanged, so the team neither signed the free agent nor let anyone go to
    // make room.
    EXPECT_EQ(Get_First_Empty_Player_Slot(TEAM), roster) << "nobody shed for the cap";
    EXPECT_LT(Get_Team_Financial_Stat(TEAM, FINANCE_PAYROLL), Get_Universe_Stat(SALARY_CAP) / 1000);
}

// A poor computer team's release branch lets a player go whatever its size:
// at 51 players, a linebacker beyond his position's quota drawn for release
// leaves it with 50.
TEST(RosterMoves, APoorComputerTeamReleasesBelowFiftyTwo) {
    constexpr int32_t TEAM = 14;
    Build_Computer_League();
    Set_User_Preference(CURRENT_WEEK, SEASON_WEEK);
    // A quarter of the base cash puts the team on the release branch.
    Set_Team_Financial_Stat(TEAM, FINANCIAL_STAT_CASH, Get_Base_Cash() / 4);
    Grow_Roster(TEAM, TEST_ROSTER_SIZE + 1);
    // Removing the first receiver again and again brings the roster down to MIN_TRADE_ROSTER. The
    // assertions below expect this to leave the added linebacker in the last used slot.
    while (Get_First_Empty_Player_Slot(TEAM) > MIN_TRADE_ROSTER)
        Delete_Player(TEAM, Test_League_Slot(POSITION_WR, 0));
    const int32_t extra = MIN_TRADE_ROSTER - 1;
    ASSERT_EQ(Get_Player_Vital_Stat(TEAM, extra, VITAL_POSITION), POSITION_LB);
    ASSERT_EQ(Is_Player_Within_Position_Quota(TEAM, extra), 0) << "the extra linebacker";
    const int32_t id = Get_Player_ID(TEAM, extra);
    uint32_t seed = 1;
    // Looks for a seed whose first slot draw is the extra linebacker, then reseeds so the routine
    // draws him.
    for (;; ++seed) {
        Seed_Random_Numbers(seed);
        if (Random_Index(PLAYERS_PER_TEAM) == extra) break;
    }
    Seed_Random_Numbers(seed);
    Computer_Sign_Or_Release(TEAM);
    EXPECT_FALSE(Holds(TEAM, id));
    EXPECT_TRUE(Holds(FREE_AGENT_TEAM, id));
    // One below MIN_TRADE_ROSTER, so the release branch went under it.
    EXPECT_EQ(Get_First_Empty_Player_Slot(TEAM), MIN_TRADE_ROSTER - 1);
}

// An erased team plays out its season in its slot: no computer general
// manager bids, signs, fills, cuts or trades for it until it leaves.
TEST(RosterMoves, ATeamLeavingTheLeagueTakesNoPartInTheComputersMoves) {
    Build_Computer_League();
    constexpr int32_t LEAVING = 7;
    Set_User_Preference(CURRENT_WEEK, Universe.Season_Length + 3);
    Set_Playoff_Team(28, 5);
    Set_Playoff_Team(30, 5);
    // A return of 1 reports the erasure was accepted for a team that stays in its slot until it
    // leaves.
    ASSERT_EQ(Erase_Team(LEAVING, 1), 1);
    // With every other team human, the leaving team is the only computer team, so any computer
    // move would have to be made for it.
    for (int32_t team = 0; team < TEST_LEAGUE_TEAMS; ++team)
        if (team != LEAVING) Set_Team_Stat(team, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    Rescale_Player_Ratings(FREE_AGENT_TEAM, Find_Available_Free_Agent(POSITION_QB), 95.0f);
    // Removing its kicker and filling it one short of every slot gives the fill, cut and signing
    // passes something to do if they acted on it.
    Delete_Player(LEAVING, Get_Team_Position_Player(LEAVING, POSITION_K, 0));
    Grow_Roster(LEAVING, PLAYERS_PER_TEAM - 1);
    const std::vector<int32_t> roster = Ids(LEAVING);
    Run_Free_Agent_Market(0);
    Do_Automatic_Signings();
    Do_Computer_Roster_Moves();
    // With one other computer team every attempt would pair the two.
    Set_Team_Stat(LEAVING + 1, TEAM_STAT_CONTROL, TEAM_CONTROL_COMPUTER);
    for (int32_t attempt = 0; attempt < 20; ++attempt)
        Try_Computer_Trade();
    EXPECT_EQ(Ids(LEAVING), roster);
}
