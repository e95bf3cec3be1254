/*
 * Checks how Add_New_Team and Fill_New_Team_Roster extend a league built by Build_Test_League. A
 * new franchise is computer-run, carries placeholder names, and gets a generic stadium priced by
 * Compute_Stadium_Value, its own draft picks and a template roster. A refused add must leave every
 * universe byte untouched, and a fill must only add what the roster lacks. Owner Mode franchises
 * must start at fan loyalty 1000 and draw a crowd, and a worked example pins the stadium value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "database/cities.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/roster_queries.h"
#include "database/roster_slots.h"
#include "database/settings.h"
#include "database/team_finances.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "dialogs/new_team.h"
#include "dialogs/stadium_value.h"
#include "frontoffice/finance_stats.h"
#include "frontoffice/league_finances.h"
#include "personnel/player_generation.h"
#include "season/expansion_draft.h"
#include "support/game_runner.h"
#include "support/test_league.h"
#include "support/test_markets.h"

namespace {
// Copies the team's n-th string through a 32-byte buffer; the expectations below show 0 to 3 as
// the abbreviation, the two name halves and the stadium name.
std::string Team_String(int32_t team, int32_t n) {
    char text[32];
    Get_Team_String(text, team, n);
    return text;
}
} // namespace

TEST(NewTeam, FranchiseJoinsWithAFullRoster) {
    Build_Test_League();
    // The test league holds teams 0 to 31, so the new one takes index 32; the season length set
    // here is what the later team-count limit is measured against.
    Universe.Header.Universe_Stats[GAMES_PER_SEASON] = 16;
    const int32_t team = Add_New_Team(1);
    ASSERT_EQ(team, 32);
    EXPECT_EQ(Count_Active_Teams(), 33);
    EXPECT_EQ(Team_String(team, 0), "XXX");
    EXPECT_EQ(Team_String(team, 1), "[Empty");
    EXPECT_EQ(Team_String(team, 2), "Team]");
    EXPECT_EQ(Team_String(team, 3), "Generic Stadium");
    EXPECT_EQ(Get_Team_Stat(team, TEAM_STAT_CONTROL), TEAM_CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_Stadium_Stat(team, STADIUM_CAPACITY), 55000);
    EXPECT_EQ(Get_Team_Stadium_Stat(team, STADIUM_YEAR_BUILT), TEST_BASE_YEAR);
    // The stored value must come from the same formula and must be positive, since two zeros would
    // also pass the equality.
    EXPECT_EQ(Get_Team_Stadium_Stat(team, STADIUM_VALUE), Compute_Stadium_Value(team));
    EXPECT_GT(Get_Team_Stadium_Stat(team, STADIUM_VALUE), 0);
    EXPECT_EQ(Get_Team_Stat(team, TEAM_STAT_OFFENSIVE_BALANCE), 10);
    int32_t players = 0;
    // Every position must match the template exactly; the template sums to 57 and the first empty
    // slot is 57, so slots 0 to 56 are filled with no gap.
    for (int32_t position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        EXPECT_EQ(Count_Team_Position_Players(team, position), Get_New_Team_Position_Count(position))
            << position;
        players += Get_New_Team_Position_Count(position);
    }
    EXPECT_EQ(players, 57);
    EXPECT_EQ(Get_First_Empty_Player_Slot(team), 57);
    for (int32_t year = 0; year < DRAFT_YEARS; ++year)
        for (int32_t round = 0; round < DRAFT_ROUNDS; ++round)
            EXPECT_EQ(Get_Draft_Pick_Owner(year, round, team), team);

    // Sixteen games leave room for 34 teams: the 35th is refused and nothing changes.
    EXPECT_EQ(Add_New_Team(0), 33);
    // The snapshot is taken after the 34th team is in, so the refusal below is shown to write
    // nothing, not merely to return -1.
    const std::vector<uint8_t> before(Universe_Bytes(), Universe_Bytes() + UNIVERSE_SIZE);
    EXPECT_EQ(Add_New_Team(1), -1);
    EXPECT_EQ(memcmp(before.data(), Universe_Bytes(), UNIVERSE_SIZE), 0);
}

TEST(NewTeam, RosterIsToppedUpAroundThePlayersItHas) {
    Build_Test_League();
    // Passing 0 adds the team with no players, as slot 0 being the first empty one shows, and
    // leaves the roster to Fill_New_Team_Roster.
    const int32_t team = Add_New_Team(0);
    ASSERT_GE(team, 0);
    EXPECT_EQ(Get_First_Empty_Player_Slot(team), 0);
    // Two drafted quarterbacks and a kicker already on the roster.
    for (int32_t slot = 0; slot < 3; ++slot)
        Create_Player_For_Team(team, slot, slot < 2 ? POSITION_QB : POSITION_K, 70);
    std::set<int32_t> drafted;
    for (int32_t slot = 0; slot < 3; ++slot)
        drafted.insert(Get_Player_ID(team, slot));
    Fill_New_Team_Roster(team);
    EXPECT_EQ(Get_First_Empty_Player_Slot(team), 57) << "the three count toward the 57";
    // The fill adds only the shortfall: one quarterback beside the two already there, and no
    // kicker beside the one.
    EXPECT_EQ(Count_Team_Position_Players(team, POSITION_QB), 3);
    EXPECT_EQ(Count_Team_Position_Players(team, POSITION_K), 1);
    int32_t kept = 0;
    // All 57 slots are searched, so a kept player counts even if the fill moved him to another
    // slot.
    for (int32_t slot = 0; slot < 57; ++slot)
        kept += static_cast<int32_t>(drafted.count(Get_Player_ID(team, slot)));
    EXPECT_EQ(kept, 3) << "nobody overwritten";
}

// In Owner Mode a new franchise, from the League Editor or from the league's
// history, starts with neutral fans and fills its stadium in its first home
// game, as the other teams do.
TEST(NewTeam, OwnerModeFranchiseDrawsACrowdAtItsFirstHomeGame) {
    Build_Test_League();
    Give_Test_League_Markets();
    Set_User_Preference(OWNER_MODE, 1);
    // Finances are set up before either team exists, so the loyalty checked below must come from
    // the two add paths themselves.
    Init_League_Finances();
    const int32_t edited = Add_New_Team(1);
    ASSERT_GE(edited, 0);
    // Its owner gives it a home, sharing team 10's market.
    Set_Team_Stat(edited, TEAM_STAT_HOME_CITY, Get_Team_Stat(10, TEAM_STAT_HOME_CITY));
    const int32_t expanded = Create_Expansion_Team("Market 01,Comets", 0, "CMT", "Comet Field");
    ASSERT_GE(expanded, 0);
    Fill_New_Team_Roster(expanded);
    Prepare_Game_Week(1, 2024);
    for (int32_t team : {edited, expanded}) {
        EXPECT_EQ(Get_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY), 1000) << "team " << team;
        const GAME_RECORD* game = Play_Test_Game(team, team == edited ? 0 : 1, 1);
        ASSERT_NE(game, nullptr);
        EXPECT_GT(game->Attendance, 0) << "team " << team;
    }
}

TEST(StadiumValue, WorkedExample) {
    Build_Test_League();
    const int32_t team = 0;
    Set_Team_Stat(team, TEAM_STAT_HOME_CITY, 0);
    Set_City_Stat(0, 0, 0);
    Set_City_Stat(0, 3, 0);
    Set_Team_Stadium_Stat(team, STADIUM_CAPACITY, 60000);
    Set_Team_Stadium_Stat(team, STADIUM_STRUCTURE, 0);
    Set_Team_Stadium_Stat(team, STADIUM_SURFACE, STADIUM_GRASS);
    for (int32_t grade : {STADIUM_CONVENIENCE, STADIUM_COMFORT, STADIUM_SIGHT_LINES})
        Set_Team_Stadium_Stat(team, grade, 1000);
    EXPECT_EQ(Compute_Stadium_Value(team), 43000000) << "open grass";
    // Grass gives 43,000,000 and carpet 40,000,000, so on this open stadium the surface alone is
    // worth 3,000,000.
    Set_Team_Stadium_Stat(team, STADIUM_SURFACE, STADIUM_CARPET);
    EXPECT_EQ(Compute_Stadium_Value(team), 40000000) << "the same stadium with turf is worth less";
    // Structure 2 with carpet gives 60,000,000, half again the open carpet figure.
    Set_Team_Stadium_Stat(team, STADIUM_STRUCTURE, 2);
    EXPECT_EQ(Compute_Stadium_Value(team), 60000000) << "convertible turf: 240,000,000 / 4";
}
