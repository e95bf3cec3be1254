// A replay league of 1951 carried past 1966: the real rookies it drafted
// carry the ids of their class records, and each player the seasons file
// names by his external id starts the season with his real games. A long
// run: `ctest -L long`.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/player_statistics.h"
#include "database/random_numbers.h"
#include "database/settings.h"
#include "database/universe.h"
#include "season/game_start.h"
#include "season/week_advance.h"
#include "support/installed_seasons.h"

namespace {
class InstalledReplayLong : public InstalledDatabasesTest {};
} // namespace

TEST_F(InstalledReplayLong, DraftedRealPlayersOfA1951LeagueLoadTheirRealSeasonsIn1966) {
    ASSERT_EQ(Open_Installed_Season(1951), "");
    Universe.Header.Replay_Mode = 1;
    Set_All_Teams_Computer_Controlled();
    Seed_Random_Numbers(61);
    Simulate_Seasons(15);
    ASSERT_EQ(Get_Current_Year(), 1966);

    // The regular-season lines of 1966 by external id; a player with two is
    // left out, as only his first line's games are his.
    std::map<std::string, SEASONS_FILE_LINE> lines;
    std::map<std::string, int32_t> counts;
    for (const SEASONS_FILE_LINE& line : Read_Installed_Seasons_Lines()) {
        if (line.Year != 1966 || !line.Flag.empty()) continue;
        const std::string key = line.Text.substr(0, line.Text.find(','));
        lines[key] = line;
        ++counts[key];
    }
    int32_t drafted = 0, named = 0;
    For_Each_League_Player([&](int32_t team, int32_t slot) {
        char key[16];
        Get_Player_External_ID(team, slot, key);
        const auto found = lines.find(key);
        if (found == lines.end() || counts[key] != 1) return;
        ++named;
        const int32_t draft_year =
            Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD) % DRAFT_RECORD_TEAM_FACTOR;
        drafted += draft_year > 1951 ? 1 : 0;
        EXPECT_EQ(Get_Player_ID(team, slot), found->second.Player_Id) << key;
        const int32_t position =
            Translate_Expanded_Position(Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
        if (Get_Position_Group(position) != 1) {
            EXPECT_EQ(Get_Player_Stat(team, slot, SEASON_PREDICTED, 0), found->second.Games) << key;
        }
    });
    EXPECT_GT(named, 500);
    EXPECT_GT(drafted, named / 2) << "the league's drafted real players";
}
