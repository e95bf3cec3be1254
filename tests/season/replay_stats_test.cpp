#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/league_structure.h"
#include "database/loaded_league_bounds.h"
#include "database/player_hashes.h"
#include "database/player_record.h"
#include "database/player_statistics.h"
#include "database/random_numbers.h"
#include "database/settings.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "personnel/predicted_stats.h"
#include "platform/message_box.h"
#include "platform/scripted_answers.h"
#include "season/league_rules.h"
#include "season/replay_stats.h"
#include "season/season_start.h"
#include "season/week_advance.h"
#include "support/dialog_steps.h"
#include "support/scratch_folder.h"
#include "support/test_league.h"
#include "tools/draft_class_database.h"
#include "tools/seasons_csv.h"

namespace {
constexpr int32_t COLUMNS = 97;
constexpr int32_t TEAM = 5;

// A seasons line: the player's id, flag, year and team, then the given columns (1-based).
std::string Seasons_Line(int32_t slot, const char* flag, int32_t year,
                         const std::map<int32_t, std::string>& columns) {
    std::array<std::string, COLUMNS + 1> fields;
    fields[2] = std::to_string(Test_League_Player_ID(TEAM, slot));
    fields[3] = flag;
    fields[4] = std::to_string(year);
    fields[5] = "T05";
    for (const auto& [column, text] : columns)
        fields[column] = text;
    std::string line;
    for (int32_t column = 1; column <= COLUMNS; ++column)
        line += (column > 1 ? "," : "") + fields[column];
    return line + "\n";
}

// The season of the player the builder put in `slot`, wherever the depth
// charts have moved him since.
std::array<int32_t, NUMBER_OF_SEASON_STATS> Season(int32_t slot, int32_t season) {
    int32_t now = slot;
    for (int32_t s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(TEAM, s) == Test_League_Player_ID(TEAM, slot)) now = s;
    std::array<int32_t, NUMBER_OF_SEASON_STATS> stats{};
    for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat)
        stats[stat] = Get_Player_Stat(TEAM, now, season, stat);
    return stats;
}

void Fill_Seasons(int32_t slot) {
    for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat) {
        Set_Player_Stat(TEAM, slot, SEASON_PREDICTED, stat, stat == 0 ? 16 : 40 + stat);
        Set_Player_Stat(TEAM, slot, SEASON_THIS, stat, 3);
    }
}
} // namespace

TEST(ReplayStats, RealSeasonBecomesThePrediction) {
    Build_Test_League();
    const int32_t qb = Test_League_Slot(POSITION_QB, 0);
    const int32_t de = Test_League_Slot(POSITION_DE, 0);
    const int32_t tackle = Test_League_Slot(POSITION_T, 0);
    for (int32_t slot : {qb, de, tackle})
        Fill_Seasons(slot);
    const auto tackle_prediction = Season(tackle, SEASON_PREDICTED);
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Seasons_Line(qb, "PRE", 2020, {{10, "3"}, {12, "99"}})
        << Seasons_Line(qb, "", 2019, {{10, "15"}, {12, "400"}})
        << Seasons_Line(qb, "", 2020,
                        {{10, "16"},
                         {11, "16"},
                         {12, "540"},
                         {13, "350"},
                         {14, "4100"},
                         {15, "30"},
                         {16, "9"},
                         {19, "25"},
                         {20, "160"},
                         {21, "40"},
                         {22, "120"},
                         {23, "2"}})
        << Seasons_Line(qb, "", 2020, {{12, "77"}, {95, "12"}})
        << Seasons_Line(de, "", 2020,
                        {{10, "15"}, {11, "14"}, {40, "50"}, {41, "20"}, {43, "7.5"}, {51, "1"}})
        << Seasons_Line(tackle, "", 2020, {{10, "16"}, {11, "16"}});

    Clear_Shown_Messages();
    Load_Replay_Season_Stats();
    EXPECT_TRUE(Get_Shown_Messages().empty());
    const std::array<int32_t, NUMBER_OF_SEASON_STATS> qb_season = {
        16, 16, 540, 350, 9, 4100, 30, 40, 120, 2, 0, 0, 0, 0, 25, 160, 0, 0, 0, 0};
    EXPECT_EQ(Season(qb, SEASON_PREDICTED), qb_season) << "the year's regular season, first line first";
    const std::array<int32_t, NUMBER_OF_SEASON_STATS> de_season = {15, 14, 50, 20, 15, 0, 0, 1, 0, 0,
                                                                   0,  0,  0,  0,  0,  0, 0, 0, 0, 0};
    EXPECT_EQ(Season(de, SEASON_PREDICTED), de_season);
    EXPECT_EQ(Season(tackle, SEASON_PREDICTED), tackle_prediction) << "linemen keep their prediction";
    const std::array<int32_t, NUMBER_OF_SEASON_STATS> zero{};
    for (int32_t slot : {qb, de, tackle})
        EXPECT_EQ(Season(slot, SEASON_THIS), zero);
}

// The seasons file keeps a defender's fumble-return and interception-return
// touchdowns apart; the game keeps them as one figure, and a replayed season
// has them all, not only the first column's.
TEST(ReplayStats, ADefendersReturnTouchdownsOfBothKindsAreOneFigure) {
    Build_Test_League();
    const int32_t safety = Test_League_Slot(POSITION_S, 0);
    Fill_Seasons(safety);
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Seasons_Line(safety, "", 2020,
                        {{10, "16"}, {11, "16"}, {48, "2"}, {50, "1"}, {51, "5"}, {53, "2"}, {95, "9"}});
    Load_Replay_Season_Stats();
    const auto season = Season(safety, SEASON_PREDICTED);
    EXPECT_EQ(season[7], 5) << "interceptions";
    EXPECT_EQ(season[8], 2) << "fumble recoveries";
    EXPECT_EQ(season[9], 3) << "one fumble return and two interception returns";
}

TEST(ReplayStats, MissingFileGivesOneNoticeAndChangesNothing) {
    Build_Test_League();
    const int32_t qb = Test_League_Slot(POSITION_QB, 0);
    Fill_Seasons(qb);
    const auto predicted = Season(qb, SEASON_PREDICTED);
    const auto this_season = Season(qb, SEASON_THIS);
    std::filesystem::remove_all("input");
    Clear_Shown_Messages();
    Load_Replay_Season_Stats();
    ASSERT_EQ(Get_Shown_Messages().size(), 1u);
    EXPECT_EQ(Get_Shown_Messages()[0].Caption, "Read Error");
    EXPECT_NE(Get_Shown_Messages()[0].Text.find("input/stats/seasons.csv"), std::string::npos);
    EXPECT_EQ(Season(qb, SEASON_PREDICTED), predicted);
    EXPECT_EQ(Season(qb, SEASON_THIS), this_season);
}

// Figures no season holds, in a season old enough for the defensive estimates:
// every statistic ends at the largest a statistic holds, none wraps negative.
TEST(ReplayStats, FiguresBeyondAStatisticsRangeAreHeldAtItsBound) {
    Build_Test_League();
    Universe.Header.Universe_Stats[BASE_YEAR] = 1980;
    const int32_t de = Test_League_Slot(POSITION_DE, 0);
    Fill_Seasons(de);
    const std::string huge = "2147483647";
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Seasons_Line(de, "", 1980,
                        {{10, huge}, {11, huge}, {43, "1e300"}, {51, huge}, {53, "99999999999"}, {95, huge}});
    Load_Replay_Season_Stats();
    const auto season = Season(de, SEASON_PREDICTED);
    EXPECT_EQ(season[0], LARGEST_SEASON_FIGURE);
    EXPECT_EQ(season[4], LARGEST_SEASON_FIGURE) << "half sacks beyond any count";
    EXPECT_EQ(season[7], LARGEST_SEASON_FIGURE) << "interceptions";
    for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat)
        EXPECT_GE(season[stat], 0) << stat;
    EXPECT_EQ(season[6], LARGEST_SEASON_FIGURE) << "passes defended estimated from the games and value";
}

TEST(ReplayStats, FiguresBeyondAnySeasonAreHeldToFiveDigits) {
    Build_Test_League();
    const int32_t qb = Test_League_Slot(POSITION_QB, 0);
    const int32_t de = Test_League_Slot(POSITION_DE, 0);
    for (int32_t slot : {qb, de})
        Clear_Player_Season_Stats(TEAM, slot, SEASON_THIS);
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Seasons_Line(qb, "", 2020, {{10, "99999999999"}, {11, "-4000000000"}, {12, "77"}})
        << Seasons_Line(de, "", 2020, {{10, "15"}, {43, "1e300"}, {40, "nan"}});
    ASSERT_EQ(Load_Seasons_CSV(1), 1);
    EXPECT_EQ(Season(qb, SEASON_THIS)[0], 99999);
    EXPECT_EQ(Season(qb, SEASON_THIS)[1], 0) << "starts below 0 are no starts";
    EXPECT_EQ(Season(qb, SEASON_THIS)[2], 77) << "a figure within reason stands";
    EXPECT_EQ(Season(de, SEASON_THIS)[4], 99999) << "half sacks beyond any number";
    EXPECT_EQ(Season(de, SEASON_THIS)[2], 0) << "no number is no figure";
    std::filesystem::remove_all("input");
}

namespace {
// The slot of the player the builder put in `slot`, wherever he stands now.
int32_t Now_At(int32_t slot) {
    for (int32_t s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(TEAM, s) == Test_League_Player_ID(TEAM, slot)) return s;
    return slot;
}
} // namespace

// A replayed season's line also gives the player his position and uniform of
// the base year and adds his value to vital statistics 9 and 23; a later
// year's line moves neither a basic position nor a uniform he has, and adds
// its value to statistic 9 alone.
TEST(ReplayStats, TheLineSetsPositionUniformAndValues) {
    Build_Test_League();
    const int32_t cb = Test_League_Slot(POSITION_CB, 0);
    Set_Player_Byte_Field(TEAM, cb, PLAYER_BYTE_UNIFORM, 0);
    Set_Player_Vital_Stat(TEAM, cb, 9, 100);
    Set_Player_Vital_Stat(TEAM, cb, 23, 50);
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Seasons_Line(cb, "", TEST_BASE_YEAR, {{6, "24"}, {8, "S"}, {10, "16"}, {95, "12"}})
        << Seasons_Line(cb, "", TEST_BASE_YEAR + 1, {{6, "31"}, {8, "LB"}, {10, "15"}, {95, "7"}});
    Load_Replay_Season_Stats();
    int32_t slot = Now_At(cb);
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM, slot, VITAL_POSITION), POSITION_S);
    EXPECT_EQ(Get_Player_Byte_Field(TEAM, slot, PLAYER_BYTE_UNIFORM), 24);
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM, slot, 9), 112);
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM, slot, 23), 62);

    Set_User_Preference(CURRENT_SEASON_INDEX, 1);
    Load_Replay_Season_Stats();
    slot = Now_At(cb);
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM, slot, VITAL_POSITION), POSITION_S) << "a basic position stays";
    EXPECT_EQ(Get_Player_Byte_Field(TEAM, slot, PLAYER_BYTE_UNIFORM), 24) << "his uniform stays";
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM, slot, 9), 119);
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM, slot, 23), 62) << "only the base year's value";

    // A value past what a career adds up to: the sum stays where a saved game keeps it.
    Set_User_Preference(CURRENT_SEASON_INDEX, 2);
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Seasons_Line(cb, "", TEST_BASE_YEAR + 2, {{6, "24"}, {8, "S"}, {10, "16"}, {95, "99999"}});
    Load_Replay_Season_Stats();
    EXPECT_EQ(Get_Player_Vital_Stat(TEAM, Now_At(cb), 9), 10000);
    std::filesystem::remove_all("input");
}

// A damaged seasons file: counts below 0 (games, starts, catches, rushes,
// touchdowns, fumbles, sacks) are no figures, while yards below 0 are real
// and stay. What the read leaves, and what an injury's reconciliation then
// makes of it (a receiver with no catches and one with a season's bound of
// them), is what a saved game keeps: the load's bounds change nothing.
TEST(ReplayStats, CountsBelowZeroAreNoFiguresAndEveryFigureIsOneASaveKeeps) {
    Build_Test_League();
    const int32_t wr = Test_League_Slot(POSITION_WR, 0);
    const int32_t te = Test_League_Slot(POSITION_TE, 0);
    const int32_t lb = Test_League_Slot(POSITION_LB, 0);
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Seasons_Line(wr, "", TEST_BASE_YEAR,
                        {{10, "-16"},
                         {11, "-3"},
                         {21, "-5"},
                         {22, "-12"},
                         {23, "-1"},
                         {25, "-40"},
                         {26, "-99999"},
                         {27, "-20"},
                         {28, "-2"},
                         {30, "-4"},
                         {36, "-2"},
                         {37, "-9"}})
        << Seasons_Line(te, "", TEST_BASE_YEAR, {{10, "16"}, {26, "99999"}, {27, "99999"}, {28, "99999"}})
        << Seasons_Line(lb, "", TEST_BASE_YEAR,
                        {{10, "-3"}, {40, "-50"}, {43, "-2.5"}, {51, "-1"}, {53, "-1"}});
    ASSERT_EQ(Load_Replay_Season_Stats(), 1);

    const auto receiver = Season(wr, SEASON_PREDICTED);
    for (int32_t stat : {0, 1, 2, 4, 7, 9, 10, 12, 14})
        EXPECT_EQ(receiver[stat], 0) << "count " << stat;
    EXPECT_EQ(receiver[8], -12) << "rushing yards below 0 stand";
    EXPECT_EQ(receiver[11], -20) << "receiving yards below 0 stand";
    EXPECT_EQ(receiver[15], -9) << "return yards below 0 stand";
    const auto linebacker = Season(lb, SEASON_PREDICTED);
    for (int32_t stat : {0, 2, 4, 7, 9})
        EXPECT_EQ(linebacker[stat], 0) << "count " << stat;

    // An injury moves each prediction and makes it consistent again.
    for (int32_t slot : {wr, te})
        Modify_Randomly_And_Reconcile_Predicted_Stats(TEAM, Now_At(slot), -300, 0);
    std::vector<PLAYER_RECORD> before(Universe.Teams[TEAM].Players,
                                      Universe.Teams[TEAM].Players + PLAYERS_PER_TEAM);
    for (int32_t slot : {wr, te, lb})
        for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat) {
            const int32_t figure = Get_Player_Stat(TEAM, Now_At(slot), SEASON_PREDICTED, stat);
            EXPECT_LE(figure, LARGEST_SEASON_FIGURE) << "slot " << slot << " stat " << stat;
            EXPECT_GE(figure, -LARGEST_SEASON_FIGURE) << "slot " << slot << " stat " << stat;
        }
    EXPECT_GE(Get_Player_Stat(TEAM, Now_At(wr), SEASON_PREDICTED, 10), 0) << "catches";
    Bound_Loaded_League();
    for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        EXPECT_EQ(std::memcmp(&before[slot], &Universe.Teams[TEAM].Players[slot], sizeof(PLAYER_RECORD)), 0)
            << "a load would change slot " << slot;
    std::filesystem::remove_all("input");
}

// The start of a season past the last real one (2022 on) ends Replay Mode
// before its read, so it never tells of a read that cannot be: the user is
// told once that the seasons go on without real statistics (when the season
// is set up, not in the middle of its start), and a multi-season simulation
// ends the mode without a word. Before 2022 a seasons file without the
// year's lines is still told.
TEST(ReplayStats, ASeasonPastTheRealOnesEndsReplayModeOnceBeforeItsRead) {
    const auto captions = Shown_Messages_Text;
    Build_Test_League();
    std::filesystem::remove_all("input/stats");
    Supply_Team_Records_File();
    Universe.Header.Universe_Stats[BASE_YEAR] = 2021;
    Set_User_Preference(CURRENT_SEASON_INDEX, 1);
    Universe.Header.Replay_Mode = 1;
    Clear_Shown_Messages();
    Start_Season(0);
    EXPECT_EQ(Universe.Header.Replay_Mode, 0);
    EXPECT_EQ(captions(), "") << "the start itself tells nothing yet";
    Tell_Replay_Mode_Ended();
    EXPECT_EQ(captions(),
              "Replay Mode Ended: Real season statistics go no further than the 2021 season, so Replay Mode "
              "has been turned off.\n\nThe 2022 season and the seasons after it are played without real "
              "statistics.\n");
    Clear_Shown_Messages();
    Tell_Replay_Mode_Ended();
    EXPECT_EQ(captions(), "") << "told once";
    Set_User_Preference(CURRENT_SEASON_INDEX, 2);
    Start_Season(0);
    Tell_Replay_Mode_Ended();
    EXPECT_EQ(captions(), "") << "the next season says nothing";

    Universe.Header.Replay_Mode = 1;
    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    Start_Season(0);
    Tell_Replay_Mode_Ended();
    Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
    EXPECT_EQ(Universe.Header.Replay_Mode, 0);
    EXPECT_EQ(captions(), "") << "a simulation of many seasons asks and tells nothing";

    // A start whose set-up never came is not told in a later season.
    Universe.Header.Replay_Mode = 1;
    Start_Season(0);
    Set_User_Preference(CURRENT_SEASON_INDEX, 3);
    Tell_Replay_Mode_Ended();
    EXPECT_EQ(captions(), "") << "a later season does not tell of an earlier start";

    // 2021, with a seasons file that holds no line of the year.
    const int32_t qb = Test_League_Slot(POSITION_QB, 0);
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv") << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
                                             << Seasons_Line(qb, "", 2019, {{10, "16"}});
    Set_User_Preference(CURRENT_SEASON_INDEX, 0);
    Universe.Header.Replay_Mode = 1;
    Start_Season(0);
    EXPECT_EQ(Universe.Header.Replay_Mode, 1) << "a historical season keeps the mode";
    EXPECT_NE(captions().find("Read Error: input/stats/seasons.csv holds no statistics of the 2021 season."),
              std::string::npos)
        << captions();
    std::filesystem::remove_all("input");
}

namespace {
// The first four clubs of the test league with one game a season from
// `year`, at the start of that season: a league cheap to carry on a few
// seasons.
void Build_Small_Replay_League(int32_t year) {
    Build_Test_League();
    for (int32_t team = 4; team < TEST_LEAGUE_TEAMS; ++team)
        Set_Team_Stat(team, TEAM_STAT_CONTROL, TEAM_CONTROL_EMPTY);
    Universe.Header.Universe_Stats[BASE_YEAR] = year;
    Set_User_Preference(CURRENT_SEASON_INDEX, 0);
    Apply_League_Rules_For_Year();
    Universe.Header.Universe_Stats[GAMES_PER_SEASON] = 1;
    Universe.Header.Universe_Stats[WILD_CARD_TEAMS] = 1;
    Universe.Header.Championship_Round_Flag = 1;
    Seed_Random_Numbers(1234);
    Start_Season(0);
}

// A seasons file whose lines of `years` are those of players the league
// does not have.
void Write_Strangers_Seasons(std::initializer_list<int32_t> years) {
    constexpr int32_t STRANGER_ID = 900000;
    std::filesystem::create_directories("input/stats");
    std::ofstream file("input/stats/seasons.csv");
    file << "VorlanID,PlayerID,SeasonFlag,Year,Team\n";
    for (int32_t year : years)
        for (int32_t n = 1; n <= 3; ++n) {
            ASSERT_EQ(Team_Of_Player(STRANGER_ID + n), -1);
            file << "X" << n << "," << STRANGER_ID + n << ",," << year << ",T01,12,Stranger,QB,,16\n";
        }
}

// What the user saw around the note: whether a run was still going, and
// the season.
struct NOTE_SEEN {
    int32_t Multi_Season = -1;
    int32_t Year = 0;
};
} // namespace

// A replay league whose players all came after the real seasons (a 1978
// league from 1997 on, its players all its own draftees): the seasons file
// holds the years, but none of the league's players. Nothing is loaded and
// that is no error: a run of seasons goes on without a box and tells it once
// at its end; a single season start tells it at once. A file without a line
// of the year stays an error, told at once even in a run.
TEST(ReplayStats, ALeagueWithoutRealPlayersIsToldSoWithoutStoppingARun) {
    const PLAYING_FOLDER playing("replay-without-real-players");
    Build_Small_Replay_League(1996);
    Supply_Team_Records_File();
    // Draft classes without a rookie: the run's drafts take generated ones
    // without a word.
    std::filesystem::create_directories("databases");
    for (int32_t year : {1997, 1998, 1999})
        std::ofstream("databases/rookies-" + std::to_string(year) + ".dat", std::ios::binary)
            << std::string(DRAFT_CLASS_FILE_SIZE, '\0');
    Write_Strangers_Seasons({1996, 1997, 1998, 1999, 2001, 2003});
    Universe.Header.Replay_Mode = 1;
    Clear_Shown_Messages();
    NOTE_SEEN seen;
    Script_Message_Answer(
        "Replay Mode", ID_BOX_OK,
        [](void* context) {
            auto* note = static_cast<NOTE_SEEN*>(context);
            note->Multi_Season = Get_User_Preference(MULTI_SEASON_SIMULATION);
            note->Year = Get_Current_Year();
        },
        &seen);
    Simulate_Seasons(2);
    ASSERT_EQ(Get_Current_Year(), 1998);
    EXPECT_EQ(Get_User_Preference(CURRENT_WEEK), 0) << "the run reached the 1998 season";
    EXPECT_EQ(Shown_Messages_Text(),
              "Replay Mode: input/stats/seasons.csv holds no statistics of this league's players "
              "for the 1997-1998 seasons.\n\nThe players keep their own ratings for those "
              "seasons.\n")
        << "one box, the note, and no error";
    EXPECT_EQ(seen.Multi_Season, 0) << "the note waits for the run's end";
    EXPECT_EQ(seen.Year, 1998);
    EXPECT_EQ(Universe.Header.Replay_Mode, 1) << "the mode stays on";

    // A single season start.
    Clear_Shown_Messages();
    Start_Season(0);
    EXPECT_EQ(Shown_Messages_Text(),
              "Replay Mode: input/stats/seasons.csv holds no statistics of this league's players "
              "for the 1998 season.\n\nThe players keep their own ratings for that season.\n");

    // Within a run each season is held once, in order; the season the file
    // has no line of is an error at once.
    Clear_Shown_Messages();
    Set_User_Preference(MULTI_SEASON_SIMULATION, 1);
    for (int32_t year : {2001, 1997, 2000, 1999, 2003, 1998, 1997}) {
        Set_User_Preference(CURRENT_SEASON_INDEX, year - 1996);
        Load_Replay_Season_Stats();
    }
    Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
    EXPECT_EQ(Shown_Messages_Text(),
              "Read Error: input/stats/seasons.csv holds no statistics of the 2000 season.\n\nNo "
              "season stats were loaded.\n");
    Clear_Shown_Messages();
    Tell_Held_Replay_Notes();
    Tell_Held_Replay_Notes();
    EXPECT_EQ(Shown_Messages_Text(),
              "Replay Mode: input/stats/seasons.csv holds no statistics of this league's players "
              "for the 1997-1999, 2001 and 2003 seasons.\n\nThe players keep their own ratings "
              "for those seasons.\n")
        << "told once";
}

namespace {
// A seasons line of the year naming its player by external id, id (0: none)
// and name, giving `games` games.
std::string Named_Seasons_Line(const char* external_id, int32_t id, const char* name, int32_t games) {
    std::string line =
        Seasons_Line(0, "", Get_Current_Year(), {{1, external_id}, {7, name}, {10, std::to_string(games)}});
    const size_t start = line.find(',') + 1;
    return line.replace(start, line.find(',', start) - start, id > 0 ? std::to_string(id) : "");
}
} // namespace

// A replay league drafts the real rookies of each year: each keeps the id his
// real seasons are listed under, unless another player holds it. A line
// loads only into the player it names: not into one whose id equals a real
// player's, but into one known by the line's external id under another id.
// Lines naming the league's players that give no figure tell no note.
TEST(ReplayStats, RealRookiesKeepTheirIdsAndALineLoadsOnlyIntoThePlayerItNames) {
    Build_Test_League();
    constexpr int32_t REAL_ID = 900001;
    const int32_t held_id = Get_Player_ID(TEAM, 1);
    std::unique_ptr<PLAYER_RECORD[]> records(new PLAYER_RECORD[DRAFT_CLASS_RECORDS]());
    for (int32_t n = 0; n < 2; ++n) {
        records[n] = *Get_Player_Record_Pointer(TEAM + 1, n);
        snprintf(records[n].Last_Name, sizeof records[n].Last_Name, "Rookie%d", n);
        snprintf(records[n].External_ID, sizeof records[n].External_ID, "KROOKIE%d", n);
        records[n].Vital_Stats[VITAL_PLAYER_ID] = n == 0 ? REAL_ID : held_id;
    }
    std::filesystem::create_directories("databases");
    const std::string class_file = "databases/rookies-" + std::to_string(Get_Current_Year() + 1) + ".dat";
    ASSERT_EQ(Write_Draft_Class_File(class_file.c_str(), records.get()), 0);
    Load_Draft_Class_Database();
    EXPECT_EQ(Get_Player_ID(FIRST_COLLEGE_POOL_TEAM, 0), REAL_ID) << "the class record's id";
    EXPECT_NE(Get_Player_ID(FIRST_COLLEGE_POOL_TEAM, 1), held_id) << "another player holds his";
    EXPECT_EQ(Get_Player_ID(TEAM, 1), held_id);

    char moved_key[EXTERNAL_ID_KEY_SIZE + 1];
    Get_Player_External_ID(TEAM, 3, moved_key);
    For_Each_League_Player(
        [](int32_t team, int32_t slot) { Clear_Player_Season_Stats(team, slot, SEASON_THIS); });
    std::filesystem::create_directories("input/stats");
    std::ofstream("input/stats/seasons.csv")
        << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
        << Named_Seasons_Line("KROOKIE0", REAL_ID, "Real Rookie", 11)
        << Named_Seasons_Line("KFRAZER", Get_Player_ID(TEAM, 2), "", 13)
        << Named_Seasons_Line(moved_key, REAL_ID + 1, "", 9)
        << Named_Seasons_Line("", Get_Player_ID(TEAM, 4), "Somebody Else", 7);
    ASSERT_EQ(Load_Seasons_CSV(1), 1);
    EXPECT_EQ(Get_Player_Stat(FIRST_COLLEGE_POOL_TEAM, 0, SEASON_THIS, 0), 11) << "his real season";
    EXPECT_EQ(Get_Player_Stat(TEAM, 2, SEASON_THIS, 0), 0) << "a stranger's id";
    EXPECT_EQ(Get_Player_Stat(TEAM, 3, SEASON_THIS, 0), 9) << "his external id under another id";
    EXPECT_EQ(Get_Player_Stat(TEAM, 4, SEASON_THIS, 0), 0) << "another man's name";

    std::ofstream("input/stats/seasons.csv") << "VorlanID,PlayerID,SeasonFlag,Year,Team\n"
                                             << Named_Seasons_Line(moved_key, 0, "", 0);
    Universe.Header.Replay_Mode = 1;
    Clear_Shown_Messages();
    Load_Replay_Season_Stats();
    EXPECT_EQ(Shown_Messages_Text(), "");
    std::filesystem::remove_all("input");
    std::filesystem::remove(class_file);
    std::error_code left; // kept when another test put files there
    std::filesystem::remove("databases", left);
}
