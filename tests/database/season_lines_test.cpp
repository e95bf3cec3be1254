/*
 * Exercises the season-line table, a fixed array in Universe whose row counts as free while its
 * Year is 0, together with each player's thirty links into it. Each test first rebuilds the test
 * league, so rows and links start from the builder's layout. Tests that count debug lines clear
 * the log just before the calls they check. Allocation is compared with a plain scan of free rows,
 * linking is checked against the thirty-link limit, and cleanup is checked against rows and links
 * that have fallen out of step.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "database/player_record.h"
#include "database/season_lines.h"
#include "database/settings.h"
#include "database/universe.h"
#include "support/debug_log.h"
#include "support/test_league.h"

namespace {
// The first free row as a plain scan finds it.
int Scan_For_Free_Line() {
    // Returns -1 when all MAX_SEASON_LINES rows hold a year. The tests compare its result with the
    // allocator's choice, and use it to see whether a failed call took a row.
    for (int line = 0; line < MAX_SEASON_LINES; ++line)
        if (Universe.Season_Lines[line].Year == 0) return line;
    return -1;
}
} // namespace

TEST(SeasonLines, RowAccessBounds) {
    Build_Test_League();
    Clear_Debug_Log();
    // A negative row reads 0 and logs nothing, while row 40000 reads 0 and logs exactly once; the
    // test keeps the two cases apart.
    EXPECT_EQ(Get_Season_Line_Stat(-1, 5), 0);
    EXPECT_EQ(Count_All_Debug_Lines(), 0);
    EXPECT_EQ(Get_Season_Line_Stat(40000, 5), 0);
    EXPECT_EQ(Count_Debug_Lines("'nLine' out of bounds in Get_Season_Line_Stat([nLine = 40000], iStat = 5)"),
              1);
    EXPECT_EQ(Get_Season_Line_Stat(0, 20), 0);
    EXPECT_EQ(Count_Debug_Lines("Unhandled 'iStat' in Get_Season_Line_Stat(nLine = 0, [iStat = 20])"), 1);
    Set_Season_Line_Stat(7, 11, 3);
    Set_Season_Line_Stat(7, 13, 4);
    // Field goals made must come out as stat 11 plus stat 13, here 3 + 4 = 7.
    EXPECT_EQ(Get_Season_Line_Stat(7, SEASON_LINE_FIELD_GOALS_MADE), 7);
    // Neither write lands: row MAX_SEASON_LINES is past the end and stat 20 is unhandled. Row 7's
    // stat 0 therefore keeps the 16 it had before.
    Set_Season_Line_Stat(MAX_SEASON_LINES, 0, 1);
    Set_Season_Line_Stat(7, 20, 1);
    EXPECT_EQ(Universe.Season_Lines[7].Stats[0], 16);
}

TEST(SeasonLines, RemovingALinkKeepsLinksPackedAndRecomputesLatest) {
    Build_Test_League();
    int lines[5];
    for (int n = 0; n < 5; ++n) {
        lines[n] = Add_Player_Season_Line(9, 0, 2010 + n, 9);
        ASSERT_NE(lines[n], -1);
    }
    // Replace the builder's two links by the five above.
    Remove_Player_Season_Line_Link(9, 0, 0);
    // Removing index 0 twice works only because links stay packed: the first removal shifts the
    // builder's second link into index 0.
    Remove_Player_Season_Line_Link(9, 0, 0);
    ASSERT_EQ(Count_Player_Season_Lines(9, 0), 5);
    // Drops lines[3], so lines[4] moves down to index 3 and every later slot of the thirty reads
    // -1.
    Remove_Player_Season_Line_Link(9, 0, 3);
    EXPECT_EQ(Get_Player_Season_Line(9, 0, 0), lines[0]);
    EXPECT_EQ(Get_Player_Season_Line(9, 0, 2), lines[2]);
    EXPECT_EQ(Get_Player_Season_Line(9, 0, 3), lines[4]);
    for (int n = 4; n < 30; ++n)
        EXPECT_EQ(Universe.Teams[9].Players[0].Season_Line_Links[n], -1) << n;
    EXPECT_EQ(Get_Player_Latest_Season_Line(9, 0), lines[4]);
    // Latest was 2014; once lines[4] goes it falls back to lines[2] (2012), since lines[3] is
    // already gone.
    Remove_Player_Season_Line_Link(9, 0, 3);
    EXPECT_EQ(Get_Player_Latest_Season_Line(9, 0), lines[2]);
}

TEST(SeasonLines, MidSeasonTradeKeepsTheFirstLineOfTheYearAsLatest) {
    Build_Test_League();
    int first = Add_Player_Season_Line(10, 0, TEST_BASE_YEAR, 10);
    int second = Add_Player_Season_Line(10, 0, TEST_BASE_YEAR, 11);
    EXPECT_NE(first, second);
    // After a recompute the latest row is still the first row added that year, not the second.
    Update_Player_Latest_Season_Line(10, 0);
    EXPECT_EQ(Get_Player_Latest_Season_Line(10, 0), first);
    // The team for the year follows the row with the larger stat 0: 9 on the team-11 row beats 3
    // on the team-10 row, so 11 is expected. A year without a row gives -128.
    Set_Season_Line_Stat(second, 0, 9);
    Set_Season_Line_Stat(first, 0, 3);
    EXPECT_EQ(Get_Player_Team_In_Year(10, 0, TEST_BASE_YEAR), 11);
    EXPECT_EQ(Get_Player_Team_In_Year(10, 0, 1950), -128);
}

TEST(SeasonLines, FullLinksAllocateNothing) {
    Build_Test_League();
    // Adds one season a year from 1990 until the player holds thirty links, counting whatever the
    // builder already gave him.
    for (int year = 1990; Count_Player_Season_Lines(11, 0) < 30; ++year)
        ASSERT_NE(Add_Player_Season_Line(11, 0, year, 11), -1);
    int free_before = Scan_For_Free_Line();
    Clear_Debug_Log();
    // With all thirty links taken and no college season to give up, the add returns -1, takes no
    // row and logs once.
    EXPECT_EQ(Add_Player_Season_Line(11, 0, 2040, 11), -1);
    EXPECT_EQ(Scan_For_Free_Line(), free_before) << "no orphan row";
    EXPECT_EQ(Count_Debug_Lines("No free season-line link in Add_Player_Season_Line(11,0,2040,11)"), 1);
    EXPECT_EQ(Add_Player_Season_Line(11, 0, 2040, 33), -1) << "an empty franchise slot";
}

// A veteran whose thirty links are taken keeps every league season: his
// oldest college season gives way to the new one.
TEST(SeasonLines, FullLinksGiveUpTheOldestCollegeSeason) {
    Build_Test_League();
    for (int year = 1986; Count_Player_Season_Lines(11, 0) < 30; ++year) {
        const int line = Add_Player_Season_Line(11, 0, year, 11);
        ASSERT_NE(line, -1);
        // Years 1986 to 1989 get kinds -4 to -1, which the test treats as college seasons.
        if (year < 1990) Set_Season_Line_Kind(line, year - 1990);
    }
    // The add succeeds by dropping the 1986 row, so the count stays at thirty.
    const int line = Add_Player_Season_Line(11, 0, 2016, 11);
    ASSERT_NE(line, -1);
    EXPECT_EQ(Get_Season_Line_Year(line), 2016);
    EXPECT_EQ(Count_Player_Season_Lines(11, 0), 30);
    EXPECT_EQ(Player_Has_Season_Line_Year(11, 0, 1986), 0) << "the oldest college season went";
    EXPECT_EQ(Player_Has_Season_Line_Year(11, 0, 1987), 1);
    EXPECT_EQ(Player_Has_Season_Line_Year(11, 0, 1990), 1) << "every league season stays";
}

TEST(SeasonLines, AllocationHintGivesThePlainScanRow) {
    Build_Test_League();
    int scanned = Scan_For_Free_Line();
    int line = Add_Player_Season_Line(12, 0, TEST_BASE_YEAR, 12);
    // The allocator must return exactly the row the scan finds first; a hint that skipped past a
    // lower free row would fail here.
    EXPECT_EQ(line, scanned);
    // Frees row 0, which lies below the allocator's earlier position, and the next add must go
    // back to it.
    Delete_Player_Season_Line(0, 0, 0);
    scanned = Scan_For_Free_Line();
    EXPECT_EQ(scanned, 0) << "the builder's first row was player (0, 0)'s";
    EXPECT_EQ(Add_Player_Season_Line(12, 1, TEST_BASE_YEAR, 12), scanned);
    // Frees rows in two ways, by clearing one and by zeroing another's year; both must be seen,
    // and the lower row 5 is used before row 9.
    Clear_Season_Line(5);
    Set_Season_Line_Year(9, 0);
    EXPECT_EQ(Add_Player_Season_Line(12, 2, TEST_BASE_YEAR, 12), 5);
    EXPECT_EQ(Add_Player_Season_Line(12, 3, TEST_BASE_YEAR, 12), 9);
    scanned = Scan_For_Free_Line();
    EXPECT_EQ(Add_Player_Season_Line(12, 4, TEST_BASE_YEAR, 12), scanned);
}

TEST(SeasonLines, SearchFromAResetHintFindsEachFreeRowInTurn) {
    Clear_All_Season_Lines();
    for (int32_t line = 0; line < MAX_SEASON_LINES; ++line)
        Set_Season_Line_Year(line, 1990);
    Set_Season_Line_Year(6, 0);
    Set_Season_Line_Year(MAX_SEASON_LINES - 1, 0);
    // After the hint reset, each found row is marked used before the next search, so every call
    // must move on to the next free row.
    Reset_Season_Line_Hint();
    EXPECT_EQ(Find_Free_Season_Line(), 6);
    Set_Season_Line_Year(6, 1990);
    EXPECT_EQ(Find_Free_Season_Line(), MAX_SEASON_LINES - 1);
    Set_Season_Line_Year(MAX_SEASON_LINES - 1, 1990);
    EXPECT_EQ(Find_Free_Season_Line(), NO_SEASON_LINE);
    // Freeing the last row again checks that a search beginning near the end of the table still
    // finds it.
    Set_Season_Line_Year(MAX_SEASON_LINES - 1, 0);
    EXPECT_EQ(Find_Free_Season_Line(), MAX_SEASON_LINES - 1) << "a search starting in the last few rows";
    Clear_All_Season_Lines();
}

TEST(SeasonLines, CurrentSeasonCreditAndFreeAgents) {
    Build_Test_League();
    // A credit with no row yet creates a TEST_BASE_YEAR row and makes it the latest. The second
    // credit adds to that same row: 120 + 5 = 125.
    Add_Player_Current_Season_Line_Stat(13, 0, 4, 120);
    int line = Get_Player_Latest_Season_Line(13, 0);
    ASSERT_NE(line, -1);
    EXPECT_EQ(Get_Season_Line_Year(line), TEST_BASE_YEAR);
    EXPECT_EQ(Get_Season_Line_Stat(line, 4), 120);
    Add_Player_Current_Season_Line_Stat(13, 0, 4, 5);
    EXPECT_EQ(Get_Season_Line_Stat(line, 4), 125) << "the same row is credited again";

    // Copies player (13, 1) into team 36 with no latest row. Setting a stat there must take no
    // free row and add no link.
    Universe.Teams[36].Players[0] = Universe.Teams[13].Players[1];
    Universe.Teams[36].Players[0].Latest_Season_Line = -1;
    int free_before = Scan_For_Free_Line();
    int count_before = Count_Player_Season_Lines(36, 0);
    Set_Player_Current_Season_Line_Stat(36, 0, 2, 7);
    EXPECT_EQ(Scan_For_Free_Line(), free_before);
    EXPECT_EQ(Count_Player_Season_Lines(36, 0), count_before);
}

TEST(SeasonLines, CountSeasonsSkipsBlankKindAndDuplicateYears) {
    Build_Test_League();
    EXPECT_EQ(Count_NFL_Seasons(14, 0), 2);
    // The three rows below must each add nothing: a second team's row in a year already counted, a
    // 2005 row whose stat 0 stays 0, and a 2006 row with stat 0 of 4 but kind -1.
    int traded = Add_Player_Season_Line(14, 0, TEST_BASE_YEAR - 1, 15);
    Set_Season_Line_Stat(traded, 0, 4);
    int blank = Add_Player_Season_Line(14, 0, 2005, 14);
    int other = Add_Player_Season_Line(14, 0, 2006, 14);
    Set_Season_Line_Stat(other, 0, 4);
    Set_Season_Line_Kind(other, -1);
    EXPECT_NE(blank, -1);
    EXPECT_EQ(Count_NFL_Seasons(14, 0), 2);
}

// Every year a league reaches is a season: before 1932 (a league started in
// 1920) and after 2051 alike, and none is reported.
TEST(SeasonLines, CountSeasonsCountsEveryYearTheCalendarReaches) {
    Build_Test_League();
    Clear_Debug_Log();
    // Eight rows fall in seven distinct years, with 2053 appearing twice. Each gets stat 0 of 12,
    // so the count rises by seven to 9.
    const int32_t lines[][2] = {{2049, 14}, {2050, 14}, {2051, 14}, {2052, 14},
                                {2053, 14}, {2053, 15}, {2054, 14}, {1925, 14}};
    for (const auto& [year, team] : lines)
        Set_Season_Line_Stat(Add_Player_Season_Line(14, 0, year, team), 0, 12);
    EXPECT_EQ(Count_NFL_Seasons(14, 0), 2 + 7);
    EXPECT_EQ(Count_All_Debug_Lines(), 0);
}

TEST(SeasonLines, OrphansAreErasedAndCounted) {
    Build_Test_League();
    int orphan = Find_Free_Season_Line();
    Set_Season_Line_Year(orphan, 2001);
    Set_Season_Line_Stat(orphan, 3, 1);
    // Player (15, 0)'s first row is freed while its link is kept, leaving a link that points at a
    // free row.
    int dead = Get_Player_Season_Line(15, 0, 0);
    Universe.Season_Lines[dead].Year = 0;
    Clear_Debug_Log();
    Erase_Orphan_Season_Lines();
    EXPECT_EQ(Get_Season_Line_Year(orphan), 0);
    EXPECT_EQ(Count_Player_Season_Lines(15, 0), 1) << "the link to a freed row is removed";
    EXPECT_EQ(Count_Debug_Lines("Erased 1 non-empty season lines."), 1);
}

TEST(SeasonLines, SortOrdersLinksByYear) {
    Build_Test_League();
    Add_Player_Season_Line(16, 0, 2001, 16);
    // Sorting is ascending by year: the new 2001 row moves to index 0 and the TEST_BASE_YEAR - 1
    // row ends last of three.
    Sort_Player_Season_Line_Links(16, 0);
    EXPECT_EQ(Get_Season_Line_Year(Get_Player_Season_Line(16, 0, 0)), 2001);
    EXPECT_EQ(Get_Season_Line_Year(Get_Player_Season_Line(16, 0, 2)), TEST_BASE_YEAR - 1);
}

TEST(SeasonLines, DeadLinksAreDeletedWithTheirRows) {
    Build_Test_League();
    ASSERT_EQ(Count_Player_Season_Lines(17, 0), 2);
    int dead = Get_Player_Season_Line(17, 0, 0);
    int kept = Get_Player_Season_Line(17, 0, 1);
    Universe.Season_Lines[dead].Year = 0;
    // The row is freed by its year only, with stat 3 left at 41, so the test can see whether
    // removal also wipes the row.
    Universe.Season_Lines[dead].Stats[3] = 41;
    Remove_Dead_Season_Line_Links(17, 0);
    EXPECT_EQ(Count_Player_Season_Lines(17, 0), 1);
    EXPECT_EQ(Get_Player_Season_Line(17, 0, 0), kept);
    EXPECT_EQ(Universe.Season_Lines[dead].Stats[3], 0) << "the dead row is zeroed, not only unlinked";
    EXPECT_EQ(Get_Player_Latest_Season_Line(17, 0), kept);
}

// A cleared block leaves an empty slot's links at 0, which names line 0, a
// line of someone else: emptying the slot leaves that line alone.
TEST(SeasonLines, AnEmptySlotOwnsNoLines) {
    Build_Test_League();
    ASSERT_NE(Universe.Season_Lines[0].Year, 0) << "line 0 is a player's";
    const SEASON_LINE kept = Universe.Season_Lines[0];
    // The last slot of the first college pool team, asserted unused, so zeroing it touches no
    // player.
    const int32_t pool = FIRST_COLLEGE_POOL_TEAM, slot = PLAYERS_PER_TEAM - 1;
    ASSERT_FALSE(Is_Player_Slot_Used(pool, slot));
    // Zeroing sets every link to 0, which names row 0, a player's row; the delete must not clear
    // row 0 through these links.
    memset(&Universe.Teams[pool].Players[slot], 0, sizeof(PLAYER_RECORD));
    Delete_All_Player_Season_Lines(pool, slot);
    EXPECT_EQ(memcmp(&Universe.Season_Lines[0], &kept, sizeof kept), 0);
    EXPECT_EQ(Get_Player_Season_Line(pool, slot, 0), NO_SEASON_LINE) << "its links name no line now";

    const int32_t line = Get_Player_Season_Line(17, 0, 0);
    ASSERT_NE(line, NO_SEASON_LINE);
    // A player who owns his rows still has them freed, down to Year 0.
    Delete_All_Player_Season_Lines(17, 0);
    EXPECT_EQ(Count_Player_Season_Lines(17, 0), 0) << "a player's own lines still go";
    EXPECT_EQ(Universe.Season_Lines[line].Year, 0);
}
