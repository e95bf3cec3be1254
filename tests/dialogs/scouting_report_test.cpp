/*
 * Tests the scouting report dialog and the formatters behind it: card fields, bio and stat page
 * cells, paging through career seasons, stepping through rosters and pools, button modes, contract
 * talks, web links, pictures and the colours of the name line. Each dialog test queues
 * Script_Dialog_Step callbacks before it calls a Show function. The modal report runs those
 * callbacks in order as dialogs open, and the Show call returns after a step clicks OK. State is
 * set through the database setters on the fixture's test league and read back through getters and
 * user preferences such as the selected team and slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/drawing_services.h"
#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "database/league_structure.h"
#include "database/path_resolver.h"
#include "database/player_record.h"
#include "database/player_statistics.h"
#include "database/roster_slots.h"
#include "database/season_lines.h"
#include "database/settings.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "dialogs/contract_offer_dialog.h"
#include "dialogs/listview_engine.h"
#include "dialogs/player_card.h"
#include "dialogs/scouting_report.h"
#include "frontoffice/contract_offer.h"
#include "personnel/injuries.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/scripted_answers.h"
#include "platform/windows.h"
#include "player_dialogs_fixture.h"

namespace {
// Team index the tests that need a human-run franchise give to the user.
constexpr int32_t USER = 2;
using ScoutingReport = PlayerDialogsTest;

// Wraps the card formatter, which writes into a caller buffer of CARD_TEXT_SIZE, so results can be
// compared as std::string.
std::string Card(int32_t column, int32_t row, int32_t team, int32_t slot) {
    char text[CARD_TEXT_SIZE];
    Format_Player_Card_Field(column, row, team, slot, text);
    return text;
}

// Same wrapping for the bio formatter. Here the row picks the season set (SEASON_THIS and so on)
// and the field picks the value.
std::string Bio(int32_t team, int32_t slot, int32_t row, int32_t field) {
    char text[CARD_TEXT_SIZE];
    Format_Player_Bio_Value(team, slot, row, field, text);
    return text;
}

// Links the player to `count` season lines of the years from 1990 on.
void Give_Seasons(int32_t team, int32_t slot, int32_t count) {
    Clear_Player_Season_Line_Links(team, slot);
    for (int32_t n = 0; n < count; ++n) {
        // Setting the year below makes this line taken, so the next call returns a different one.
        // The full-table test shows that only lines with year 0 count as free.
        const int32_t line = Find_Free_Season_Line();
        // ASSERT in a void helper returns from the helper only, so a failed lookup leaves the
        // player with fewer than `count` links.
        ASSERT_GE(line, 0);
        Set_Season_Line_Year(line, 1990 + n);
        Set_Season_Line_Team(line, team);
        // Stat 0 gets a nonzero value so each line has some content to show.
        Set_Season_Line_Stat(line, 0, 10);
        Set_Player_Season_Line_Link(team, slot, n, line);
    }
}

// Packs the report's current player as team*100+slot, the same coding the list entries use. For
// example, team 40 slot 1 gives 4001. It assumes a slot below 100.
int32_t Shown_Code() {
    return Get_User_Preference(SELECTED_PLAYER_TEAM) * 100 + Get_User_Preference(SELECTED_PLAYER_SLOT);
}
} // namespace

TEST_F(ScoutingReport, CardFieldsByValue) {
    // The test expects 200015 to read as round 2, pick 15, while a plain 15 reads as a bare pick
    // number and -1 as undrafted.
    Set_Player_Vital_Stat(4, 2, VITAL_DRAFT_SLOT, 200015);
    EXPECT_EQ(Card(0, 5, 4, 2), "2nd Round (#15)");
    Set_Player_Vital_Stat(4, 2, VITAL_DRAFT_SLOT, 15);
    EXPECT_EQ(Card(0, 5, 4, 2), "Pick #15");
    Set_Player_Vital_Stat(4, 2, VITAL_DRAFT_SLOT, -1);
    EXPECT_EQ(Card(0, 5, 4, 2), "Undrafted Free Agent");
    // 6*10000+2015 is 62015. The expected text names the team that Get_Team_String gives for index
    // 5, together with the year 2015.
    Set_Player_Vital_Stat(4, 2, VITAL_DRAFT_RECORD, 6 * 10000 + 2015);
    char abbreviation[64];
    Get_Team_String(abbreviation, 5, 0);
    EXPECT_EQ(Card(0, 4, 4, 2), std::string("Signed by ") + abbreviation + " (2015)");
    // Credited seasons: 0 is a rookie, a negative count is a college class (-2 gives Junior), and
    // 4 shows as the fifth season, one past the count.
    Set_Player_Vital_Stat(4, 2, VITAL_CREDITED_SEASONS, 0);
    EXPECT_EQ(Card(0, 0, 4, 2), "Rookie");
    Set_Player_Vital_Stat(4, 2, VITAL_CREDITED_SEASONS, -2);
    EXPECT_EQ(Card(0, 0, 4, 2), "Junior");
    Set_Player_Vital_Stat(4, 2, VITAL_CREDITED_SEASONS, 4);
    EXPECT_EQ(Card(0, 0, 4, 2), "Fifth season");
    const int32_t cap_impact = Get_Player_Vital_Stat(4, 2, VITAL_CAP_CHARGE);
    // The card appends ",000" to the stored figure. Keeping it under 1000 means no thousands
    // separator is needed, so, for example, 850 would read "$850,000".
    ASSERT_LT(cap_impact, 1000);
    EXPECT_EQ(Card(1, 3, 4, 2), "Cap Impact: $" + std::to_string(cap_impact) + ",000");
    // A bonus of 1250 has a thousands part, so the card expects a separator: "$1,250,000".
    Set_Player_Vital_Stat(4, 2, VITAL_SIGNING_BONUS, 1250);
    EXPECT_EQ(Card(1, 4, 4, 2), "Remaining Bonus: $1,250,000") << "the bonus still to count";
    // Out for the season, or holding out on a computer team.
    Universe.Post_Season_Days[3] = 21;
    // With the week set to 10, twelve weeks out is expected to read as out for the season, while
    // one week out keeps a count and the singular "week".
    Set_User_Preference(CURRENT_WEEK, 10);
    Set_Player_Vital_Stat(4, 2, VITAL_WEEKS_OUT, 12);
    Set_Player_Vital_Stat(4, 2, VITAL_INJURY_TYPE, 3);
    EXPECT_EQ(Card(1, 5, 4, 2), " Out for season");
    Set_Player_Vital_Stat(4, 2, VITAL_WEEKS_OUT, 1);
    EXPECT_EQ(Card(1, 5, 4, 2), " Out for 1 week");
    // Team 4 is not the user's team here, so the holdout note is blank.
    Set_Player_Vital_Stat(4, 2, VITAL_INJURY_TYPE, INJURY_HOLDOUT);
    EXPECT_EQ(Card(1, 5, 4, 2), "") << "a computer team's holdout carries no note";
    // The Hall of Fame shows no scouted figures.
    Copy_Player(HALL_OF_FAME_TEAM, 0, 4, 3);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, 20, 87);
    EXPECT_EQ(Card(1, 2, HALL_OF_FAME_TEAM, 0), "Votes Received: 87%");
    // Columns 2 and 3 hold scouted figures, which the Hall of Fame card leaves blank.
    EXPECT_EQ(Card(2, 0, HALL_OF_FAME_TEAM, 0), "");
    EXPECT_EQ(Card(3, 1, HALL_OF_FAME_TEAM, 0), "");
    // A tackle's fourth rating column is empty.
    const int32_t tackle = Test_League_Slot(POSITION_T, 0);
    EXPECT_EQ(Card(2, 5, 4, tackle), "");
    EXPECT_EQ(Card(2, 2, 4, tackle), "Run Blocking");
    // Names of 22 characters shrink to an initial.
    Set_Player_First_Name(4, 2, "Christopher");
    Set_Player_Last_Name(4, 2, "Williamson");
    char name[CARD_TEXT_SIZE];
    Format_Card_Player_Name(4, 2, name);
    EXPECT_STREQ(name, "C. Williamson");
    Set_Player_First_Name(4, 2, "Christophe");
    Format_Card_Player_Name(4, 2, name);
    EXPECT_STREQ(name, "Christophe Williamson") << "21 characters fit";
}

TEST_F(ScoutingReport, StatisticFieldsKeepTheSignBeforeTheWholeNumber) {
    const int32_t qb = Test_League_Slot(POSITION_QB, 0), guard = Test_League_Slot(POSITION_G, 0);
    // Stat 0 is set nonzero first. The cell's expected text -1.50 is -3 yards over 2 attempts.
    Set_Player_Stat(4, qb, SEASON_THIS, 0, 3);
    Set_Player_Stat(4, qb, SEASON_THIS, 2, 2);
    Set_Player_Stat(4, qb, SEASON_THIS, 5, -3);
    EXPECT_EQ(Bio(4, qb, SEASON_THIS, 6), "-1.50") << "yards an attempt: -3 yards on 2 passes";
    // -1 over 2 gives -0.50: the sign stays even though the whole part is zero.
    Set_Player_Stat(4, qb, SEASON_THIS, 5, -1);
    EXPECT_EQ(Bio(4, qb, SEASON_THIS, 6), "-0.50");
    Set_Player_Stat(4, guard, SEASON_THIS, 0, 10);
    Set_Player_Stat(4, guard, SEASON_THIS, 7, 8);
    // 36 yards on 8 rushes gives 4.50.
    Set_Player_Stat(4, guard, SEASON_THIS, 8, 36);
    EXPECT_EQ(Bio(4, guard, SEASON_THIS, 14), "4.50") << "yards a rush";
    // 100 over 8 is 12.50, five characters, so the cell expects "12.5".
    Set_Player_Stat(4, guard, SEASON_THIS, 8, 100);
    EXPECT_EQ(Bio(4, guard, SEASON_THIS, 14), "12.5") << "a five-character result drops its last 0";
    // Zero rushes yields a dash and not a division.
    Set_Player_Stat(4, guard, SEASON_THIS, 7, 0);
    EXPECT_EQ(Bio(4, guard, SEASON_THIS, 14), "-") << "no rushes";
    Set_Player_Vital_Stat(4, guard, VITAL_HEIGHT, 58);
    // A stored height of 58 falls below 60. The test expects "6'5\"" in its place.
    EXPECT_EQ(Bio(4, guard, SEASON_THIS, 56), "6'5\"") << "a height below 60 is replaced";
    Set_Player_Vital_Stat(4, guard, VITAL_CREDITED_SEASONS, 2);
    // The bio spells ordinals ("3rd season" for 2 credited seasons), while the card uses words
    // ("Fifth season").
    EXPECT_EQ(Bio(4, guard, SEASON_THIS, 59), "3rd season");
    EXPECT_EQ(Bio(4, guard, SEASON_THIS, 53), "");
    char heading[CARD_TEXT_SIZE];
    Get_Stat_Page_Heading(6, 8, heading);
    EXPECT_STREQ(heading, "(FG%)");
    EXPECT_EQ(Get_Stat_Page_Column_Count(3), 19);
    // The expected x is spelled out as a sum of nine terms, so changing any one width in that run
    // changes this result.
    EXPECT_EQ(Get_Stat_Column_X(1, 8), 7 + 50 + 30 + 24 + 24 + 60 + 84 + 66 + 54);
}

// A kicker's and a punter's career long on the card is the best of their
// league seasons, as every other career figure is: their college seasons,
// longer, are shown in their own rows and count for nothing in the career.
TEST_F(ScoutingReport, CareerLongKicksAreTheLeagueSeasonsBest) {
    struct KICKER_CASE {
        // Per kind: the stat index of the long kick, the stat index of the count, and the stat
        // page column that shows LG.
        int32_t Position, Long_Stat, Count_Stat, Column;
    };
    for (const KICKER_CASE& each : {KICKER_CASE{POSITION_K, 18, 11, 9}, KICKER_CASE{POSITION_P, 5, 2, 6}}) {
        const int32_t slot = Test_League_Slot(each.Position, 0);
        // Loops over every season set from SEASON_THIS to SEASON_PREDICTED, which assumes the set
        // ids are contiguous.
        for (int32_t season = SEASON_THIS; season <= SEASON_PREDICTED; ++season)
            Clear_Player_Season_Stats(4, slot, season);
        Clear_Player_Season_Line_Links(4, slot);
        // Two college seasons (class -2 and -1, no team), then one league season.
        const int32_t kinds[] = {-2, -1, 0}, longs[] = {74, 70, 52};
        for (int32_t n = 0; n < 3; ++n) {
            const int32_t line = Find_Free_Season_Line();
            ASSERT_GE(line, 0);
            Set_Season_Line_Year(line, 2018 + n);
            // College lines carry NO_TEAM and a negative kind, and the league line carries team 4
            // and kind 0.
            Set_Season_Line_Team(line, kinds[n] < 0 ? NO_TEAM : 4);
            Set_Season_Line_Kind(line, kinds[n]);
            Set_Season_Line_Stat(line, 0, 12);
            Set_Season_Line_Stat(line, each.Count_Stat, 20);
            Set_Season_Line_Stat(line, each.Long_Stat, longs[n]);
            Set_Player_Season_Line_Link(4, slot, n, line);
        }
        // His career sums the league season; this season is under way.
        for (int32_t season : {SEASON_THIS, SEASON_CAREER}) {
            // The career totals equal the single league line, 12 and 20, so only the long differs
            // from a plain sum.
            Set_Player_Stat(4, slot, season, 0, season == SEASON_THIS ? 3 : 12);
            Set_Player_Stat(4, slot, season, each.Count_Stat, season == SEASON_THIS ? 5 : 20);
        }
        // This season's 48 is below the league best of 52, so the career long stays 52. The later
        // 55 beats it.
        Set_Player_Stat(4, slot, SEASON_THIS, each.Long_Stat, 48);
        const int32_t kind = Get_Stat_Page_Kind(4, slot);
        char heading[CARD_TEXT_SIZE], career[CARD_TEXT_SIZE], college[CARD_TEXT_SIZE];
        // The heading check makes sure the column index really is the long-kick column before its
        // cells are read.
        Get_Stat_Page_Heading(kind, each.Column, heading);
        ASSERT_STREQ(heading, "LG");
        Format_Stat_Page_Cell(4, slot, kind, each.Column, STAT_ROW_CAREER, career);
        Format_Stat_Page_Cell(4, slot, kind, each.Column, FIRST_SEASON_ROW, college);
        EXPECT_STREQ(career, "52") << "position " << each.Position;
        EXPECT_STREQ(college, "74") << "the college row keeps its own long";
        Set_Player_Stat(4, slot, SEASON_THIS, each.Long_Stat, 55);
        Format_Stat_Page_Cell(4, slot, kind, each.Column, STAT_ROW_CAREER, career);
        EXPECT_STREQ(career, "55") << "a longer kick this season leads the career";
    }
}

TEST_F(ScoutingReport, ThirtySeasonsShowOnTwoPagesAndThirteenMakeThePagesClickable) {
    const int32_t qb = Test_League_Slot(POSITION_QB, 0);
    Give_Seasons(4, qb, 30);
    EXPECT_EQ(Count_Player_Career_Seasons(4, qb), 30);
    Set_User_Preference(SELECTED_PLAYER_TEAM, 4);
    Set_User_Preference(SELECTED_PLAYER_SLOT, qb);
    // Repaints the report and lists, oldest first, each year from 1990 to 2019 whose text was
    // drawn.
    auto shown_years = [](WINDOW_HANDLE report) {
        Clear_Drawn_Texts();
        Repaint_Window(report);
        std::string years;
        for (int32_t year = 1990; year < 2020; ++year)
            if (Was_Text_Drawn(std::to_string(year))) years += std::to_string(year) + " ";
        return years;
    };
    Script_Dialog_Step([&](WINDOW_HANDLE report) {
        // Page 1 holds the newest twelve seasons, 2019 back to 2008.
        EXPECT_EQ(shown_years(report), "2008 2009 2010 2011 2012 2013 2014 2015 2016 2017 2018 2019 ")
            << "page 1: the 30th season down to the 19th";
        EXPECT_TRUE(Was_Text_Drawn("Click stats (below) to see page 2"));
        // A click on the statistics toggles the page.
        RECT_AREA client;
        Get_Client_Rect(report, &client);
        // Clicks at mid-width and three quarters of the height, inside the statistics area.
        Send_Window_Message(report, MSG_LBUTTON_DOWN, 0, Pack_Point(client.Right / 2, client.Bottom * 3 / 4));
        EXPECT_EQ(Get_User_Preference(STAT_PAGE_OFFSET), STAT_PAGE_SEASONS);
        // The second page shows the next twelve, 2007 to 1996. The first six seasons, 1990 to
        // 1995, appear on neither page.
        EXPECT_EQ(shown_years(report), "1996 1997 1998 1999 2000 2001 2002 2003 2004 2005 2006 2007 ")
            << "page 2: the 18th down to the 7th; the oldest six are not shown";
        Click_Dialog_Button(report, ID_OK);
    });
    // Blocks while the queued step runs. The step's OK click ends the dialog.
    Show_Scouting_Report(Main_Window, 4, qb);
    // Twelve seasons: one page and nothing to click.
    Give_Seasons(4, qb, 12);
    Script_Dialog_Step([&](WINDOW_HANDLE report) {
        shown_years(report);
        EXPECT_FALSE(Was_Text_Drawn("Click stats (below)"));
        RECT_AREA client;
        Get_Client_Rect(report, &client);
        Send_Window_Message(report, MSG_LBUTTON_DOWN, 0, Pack_Point(client.Right / 2, client.Bottom * 3 / 4));
        // With twelve seasons the same click leaves the page offset at 0.
        EXPECT_EQ(Get_User_Preference(STAT_PAGE_OFFSET), 0);
        Click_Dialog_Button(report, ID_OK);
    });
    Show_Scouting_Report(Main_Window, 4, qb);
}

TEST_F(ScoutingReport, StepsThroughTheRosterAndThePoolsPassingEmptyPools) {
    // Fills pool 40's slots 0 and 1 and pool 38's slot 0. Pool 39 is left empty so stepping must
    // skip it.
    for (int32_t n = 0; n < 2; ++n)
        Copy_Player(40, n, 6, n);
    Copy_Player(38, 0, 6, 5);
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        EXPECT_EQ(Shown_Code(), 4001);
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        // Next moves downward through pool numbers, from 40 to 38.
        EXPECT_EQ(Shown_Code(), 3800) << "from pool 40 to pool 38, past the empty 39";
        Click_Dialog_Button(report, REPORT_PREVIOUS_BUTTON);
        EXPECT_EQ(Shown_Code(), 4001) << "back past the empty pool, never to slot -1";
        Click_Dialog_Button(report, ID_OK);
    });
    EXPECT_EQ(Show_Scouting_Report(Main_Window, 40, 0), 1);
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        Click_Dialog_Button(report, REPORT_PREVIOUS_BUTTON);
        // Previous from slot 0 wraps to the last roster slot, and Next from there wraps back to
        // slot 0.
        EXPECT_EQ(Shown_Code(), 5 * 100 + TEST_ROSTER_SIZE - 1) << "from the first player to the last";
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        EXPECT_EQ(Shown_Code(), 500);
        Click_Dialog_Button(report, ID_OK);
    });
    Show_Scouting_Report(Main_Window, 5, 0);
    // An empty slot is told of, and the report opens on it with nothing to
    // act on; Next goes on to the team's first player.
    Clear_Shown_Messages();
    const int32_t opened = Count_Dialogs_Opened();
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        // Slot 99 is empty. The report still opens on it, with both action buttons disabled.
        EXPECT_EQ(Shown_Code(), 599);
        EXPECT_FALSE(Is_Window_Enabled(Get_Dialog_Item(report, REPORT_GO_GET_BUTTON)));
        EXPECT_FALSE(Is_Window_Enabled(Get_Dialog_Item(report, REPORT_RELEASE_BUTTON)));
        Keep_Dialog_Picture(report, "scouting_report_empty_slot");
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        EXPECT_EQ(Shown_Code(), 500);
        Click_Dialog_Button(report, ID_OK);
    });
    // The error message is shown before the dialog opens, and the call still reports 1.
    EXPECT_EQ(Show_Scouting_Report(Main_Window, 5, 99), 1);
    ASSERT_EQ(Get_Shown_Messages().size(), 1u);
    EXPECT_EQ(Get_Shown_Messages()[0].Text, "Couldn't find: TEAM:5  PLAYER:99");
    EXPECT_EQ(Get_Shown_Messages()[0].Caption, "Scouting Error");
    EXPECT_EQ(Count_Dialogs_Opened(), opened + 1) << "the report opened";
}

TEST_F(ScoutingReport, ButtonsFollowTheModeAndCancelledTalksRestoreTheContract) {
    Set_Team_Stat(USER, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    Set_User_Team(USER);
    Set_User_Preference(CURRENT_WEEK, 3);
    // Opens the report for one player, records the Go Get caption and the enabled state of both
    // buttons, and closes it. The pointers are captured by value, so the outputs outlive the step.
    auto caption_and_state = [](int32_t team, int32_t slot, std::string* go_get, bool* go, bool* release) {
        Script_Dialog_Step([=](WINDOW_HANDLE report) {
            *go_get = Get_Dialog_Item_Text(report, REPORT_GO_GET_BUTTON);
            *go = Is_Window_Enabled(Get_Dialog_Item(report, REPORT_GO_GET_BUTTON));
            *release = Is_Window_Enabled(Get_Dialog_Item(report, REPORT_RELEASE_BUTTON));
            Click_Dialog_Button(report, ID_OK);
        });
        Show_Scouting_Report(Main_Window, team, slot);
    };
    std::string caption;
    bool go = false, release = false;
    caption_and_state(USER, 4, &caption, &go, &release);
    EXPECT_EQ(caption, "&Negotiate");
    EXPECT_TRUE(release) << "the user's own player";
    caption_and_state(7, 4, &caption, &go, &release);
    // Another franchise's player: the button offers a trade-style action, and release is off.
    EXPECT_EQ(caption, "&Go Get");
    EXPECT_TRUE(go);
    EXPECT_FALSE(release);
    Copy_Player(HALL_OF_FAME_TEAM, 0, 7, 4);
    caption_and_state(HALL_OF_FAME_TEAM, 0, &caption, &go, &release);
    // The Hall of Fame player copied from team 7 can't be gone after outside commissioner mode.
    EXPECT_FALSE(go) << "nobody trades for a member of the Hall of Fame";
    Set_User_Preference(COMMISSIONER_MODE, 1);
    caption_and_state(HALL_OF_FAME_TEAM, 0, &caption, &go, &release);
    // In commissioner mode the same button becomes an edit action and is enabled even for the Hall
    // of Fame.
    EXPECT_EQ(caption, "&Edit Player");
    EXPECT_TRUE(go);
    caption_and_state(7, 4, &caption, &go, &release);
    EXPECT_TRUE(release) << "commissioners release anyone of a franchise";
    Set_User_Preference(COMMISSIONER_MODE, 0);
    // The fantasy draft flag changes the caption to a draft action. With vital 26 set to 3 the
    // button is disabled, and release is off as well.
    Universe.Header.Universe_Stats[FANTASY_DRAFT_FLAG] = 1;
    Set_Player_Vital_Stat(7, 4, 26, 3);
    caption_and_state(7, 4, &caption, &go, &release);
    EXPECT_EQ(caption, "&Draft Player");
    EXPECT_FALSE(go) << "already drafted";
    EXPECT_FALSE(release) << "nobody is released during a fantasy draft";
    Universe.Header.Universe_Stats[FANTASY_DRAFT_FLAG] = 0;
    // Talks broken off (nothing agreed) leave his contract as it was.
    const int32_t kept[] = {VITAL_SALARY, VITAL_CONTRACT_YEARS, 25, VITAL_SIGNING_BONUS};
    const int32_t values[] = {1234, 3, 2, 456};
    for (int32_t i = 0; i < 4; ++i)
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, kept[i], values[i]);
    // The copy replaces the free agent's vitals, so the values are written a second time after it.
    Copy_Player(FREE_AGENT_TEAM, 0, 9, 9);
    for (int32_t i = 0; i < 4; ++i)
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, kept[i], values[i]);
    Clear_Shown_Messages();
    // Answer 0 makes the offer dialog end with nothing agreed, and the four vitals must come back
    // unchanged.
    Script_Dialog_Answer(CONTRACT_OFFER_DIALOG, 0);
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        Click_Dialog_Button(report, REPORT_GO_GET_BUTTON);
        Click_Dialog_Button(report, ID_OK);
    });
    Show_Scouting_Report(Main_Window, FREE_AGENT_TEAM, 0);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, kept[i]), values[i]) << "vital " << kept[i];
    // Agreed: he joins the user's team and the report follows him there.
    const int32_t id = Get_Player_ID(FREE_AGENT_TEAM, 0);
    // Answer 1 agrees. The step checks, before OK, that the report has moved to the user's team
    // and the same player id.
    Script_Dialog_Answer(CONTRACT_OFFER_DIALOG, 1);
    Script_Dialog_Step([id](WINDOW_HANDLE report) {
        Click_Dialog_Button(report, REPORT_GO_GET_BUTTON);
        EXPECT_EQ(Get_User_Preference(SELECTED_PLAYER_TEAM), USER);
        EXPECT_EQ(Get_Player_ID(USER, Get_User_Preference(SELECTED_PLAYER_SLOT)), id);
        Click_Dialog_Button(report, ID_OK);
    });
    Show_Scouting_Report(Main_Window, FREE_AGENT_TEAM, 0);
}

TEST_F(ScoutingReport, SigningWithTheSeasonLinesFullLinksNoEmptyLine) {
    Set_Team_Stat(USER, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    Set_User_Team(USER);
    Set_User_Preference(CURRENT_WEEK, 3);
    // Turns the season-line recording flag off before the signing.
    Set_Header_Flag(HEADER_FLAG_SEASON_LINE_RECORDING, 0);
    Copy_Player(FREE_AGENT_TEAM, 0, 9, 9);
    const int32_t id = Get_Player_ID(FREE_AGENT_TEAM, 0);
    const int32_t latest = Get_Player_Latest_Season_Line(FREE_AGENT_TEAM, 0);
    // Marks every line of year 0 as used, so the free-line search has nothing left to return.
    for (int32_t line = 0; line < 32768; ++line)
        if (Get_Season_Line_Year(line) == 0) Set_Season_Line_Year(line, 1900);
    ASSERT_EQ(Find_Free_Season_Line(), NO_SEASON_LINE);
    Clear_Shown_Messages();
    Script_Dialog_Answer(CONTRACT_OFFER_DIALOG, 1);
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        Click_Dialog_Button(report, REPORT_GO_GET_BUTTON);
        Click_Dialog_Button(report, ID_OK);
    });
    Show_Scouting_Report(Main_Window, FREE_AGENT_TEAM, 0);
    ASSERT_EQ(Get_User_Preference(SELECTED_PLAYER_TEAM), USER);
    const int32_t slot = Get_User_Preference(SELECTED_PLAYER_SLOT);
    EXPECT_EQ(Get_Player_ID(USER, slot), id) << "signed";
    // Signing still goes through, and the player's latest season line keeps its old value.
    EXPECT_EQ(Get_Player_Latest_Season_Line(USER, slot), latest) << "no line to open: the latest stays";
}

TEST_F(ScoutingReport, StepsFromTheUsersPlayerToAnotherTeamsRelabelGoGet) {
    Set_Team_Stat(USER, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    Set_User_Team(USER);
    Set_User_Preference(CURRENT_WEEK, 3);
    // The list view class is registered once per process. Later tests find it already registered.
    if (!Is_Window_Class_Registered(Get_Control_Class_Name(CONTROL_LIST_VIEW))) Register_Controls();
    auto data = std::make_unique<LISTVIEW_DATA>();
    data->Dialog_Window = Main_Window;
    data->List_Window = Create_Window(Get_Control_Class_Name(CONTROL_LIST_VIEW), "",
                                      WINDOW_CHILD | WINDOW_VISIBLE, {0, 0, 400, 300}, Main_Window, 1124, 0);
    Init_Listview_Data(data.get());
    data->Column_Count = 1;
    Rebuild_Listview_Columns(data.get());
    // Entries use the team*100+slot coding: the user's slot 4 and team 7's slot 4.
    data->Entries[0] = USER * 100 + 4;
    data->Entries[1] = 7 * 100 + 4;
    Fill_Listview_Rows(data.get(), NO_WINDOW);
    Select_Listview_Player(data->List_Window, USER, 4);
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        // The label is reset on each step, so it reads Negotiate for the user's player and Go Get
        // after moving to team 7.
        EXPECT_EQ(Get_Dialog_Item_Text(report, REPORT_GO_GET_BUTTON), "&Negotiate");
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        EXPECT_EQ(Shown_Code(), 704);
        EXPECT_EQ(Get_Dialog_Item_Text(report, REPORT_GO_GET_BUTTON), "&Go Get")
            << "the label says what it does";
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        EXPECT_EQ(Shown_Code(), USER * 100 + 4) << "the last row wraps to the first";
        Click_Dialog_Button(report, REPORT_PREVIOUS_BUTTON);
        EXPECT_EQ(Shown_Code(), 704) << "and the first back to the last";
        Click_Dialog_Button(report, ID_OK);
    });
    // With list data given, the report opens on the list's selected row. The team and slot
    // arguments here are 0.
    EXPECT_EQ(Show_Scouting_Report(Main_Window, 0, 0, data.get()), 1);
    Clear_Listview_Selection(data->List_Window);
    // With no row selected nothing opens and the call returns -1.
    EXPECT_EQ(Show_Scouting_Report(Main_Window, 0, 0, data.get()), -1) << "no row chosen: nothing opens";
}

TEST_F(ScoutingReport, WebLinkAndPictureNamesTakeOnlyPlainNames) {
    char address[256];
    Set_Player_External_ID(4, 2, "smithjo01");
    // A plain id builds an https address, with the id under the expected "/players/S/" directory.
    ASSERT_TRUE(Format_Player_Web_Address(4, 2, address, sizeof address));
    EXPECT_EQ(std::string(address).rfind("https://", 0), 0u);
    EXPECT_NE(std::string(address).find("/players/S/smithjo01.htm"), std::string::npos);
    // Each of these ids holds a dot-dot path, a slash, a space or a query character, or is empty,
    // and each is refused.
    for (const char* id : {"../etc", "a/b", "x y", "q?x=1", ""}) {
        Set_Player_External_ID(4, 2, id);
        EXPECT_FALSE(Format_Player_Web_Address(4, 2, address, sizeof address)) << id;
    }
    // Picture names allow spaces but refuse backslash paths, slashes and colons.
    EXPECT_TRUE(Is_Safe_Picture_Name("John Smith"));
    EXPECT_FALSE(Is_Safe_Picture_Name("..\\..\\secret"));
    EXPECT_FALSE(Is_Safe_Picture_Name("a/b"));
    EXPECT_FALSE(Is_Safe_Picture_Name("x.jpg:L"));
    // A click on the name opens the page of a plain id only.
    Set_Player_External_ID(4, 2, "smithjo01");
    Clear_Desktop_Requests();
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        // The point (40, 10) is over the drawn name. It must produce exactly one shell request for
        // the player's page.
        Send_Window_Message(report, MSG_LBUTTON_DOWN, 0, Pack_Point(40, 10));
        Click_Dialog_Button(report, ID_OK);
    });
    Show_Scouting_Report(Main_Window, 4, 2);
    ASSERT_EQ(Get_Shell_Requests().size(), 1u);
    EXPECT_NE(Get_Shell_Requests()[0].Target.find("smithjo01.htm"), std::string::npos);
}

TEST_F(ScoutingReport, PicturesOfEveryKindOfPlayerInBothColourSets) {
    const int32_t qb = Test_League_Slot(POSITION_QB, 0), tackle = Test_League_Slot(POSITION_T, 0);
    const int32_t kicker = Test_League_Slot(POSITION_K, 0);
    // Builds a prospect from team 8's wide receiver. Credited seasons of -1 put him in a college
    // class.
    Copy_Player(FIRST_COLLEGE_POOL_TEAM, 0, 8, Test_League_Slot(POSITION_WR, 0));
    Set_Player_Vital_Stat(FIRST_COLLEGE_POOL_TEAM, 0, VITAL_CREDITED_SEASONS, -1);
    // A pool value of 78 is expected to show as "CSS: 7.8".
    Set_Player_Vital_Stat(FIRST_COLLEGE_POOL_TEAM, 0, VITAL_DRAFT_POOL_VALUE, 78);
    Copy_Player(HALL_OF_FAME_TEAM, 0, 9, Test_League_Slot(POSITION_LB, 0));
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, 19, 2019);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, 20, 91);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_CREDITED_SEASONS, 13);
    // Fourteen linked seasons give the Hall of Fame card a career longer than one page.
    Give_Seasons(HALL_OF_FAME_TEAM, 0, 14);
    struct SHOWN {
        int32_t Team, Slot;
        const char* Name;
        const char* Expected;
    };
    // Each kind has a text that only its layout draws: the position name, the lineman's scale
    // note, the kicker's accuracy heading, the prospect's figure and the Hall of Fame votes.
    const SHOWN shown[] = {{6, qb, "quarterback", "Quarterback"},
                           {6, tackle, "lineman", "Average NFL Starter = 70"},
                           {6, kicker, "kicker", "FG Accuracy"},
                           {FIRST_COLLEGE_POOL_TEAM, 0, "prospect", "CSS: 7.8"},
                           {HALL_OF_FAME_TEAM, 0, "hall_of_fame", "Votes Received: 91%"}};
    for (int32_t colours = 0; colours < 2; ++colours) {
        // The second colour set is the one for the light skins.
        Set_User_Preference(SECOND_COLOUR_SET, colours);
        Set_Skin_Name(colours != 0 ? "ice" : "earth");
        for (const SHOWN& each : shown) {
            Clear_Drawn_Texts();
            const std::string picture =
                std::string("scouting_") + each.Name + (colours != 0 ? "_second" : "");
            Script_Dialog_Step([picture](WINDOW_HANDLE report) {
                // Keep_Dialog_Picture returns the kept width. A result above the design width
                // shows the layout was scaled up.
                EXPECT_GT(Keep_Dialog_Picture(report, picture), REPORT_DESIGN_WIDTH)
                    << "scaled to the window";
                Click_Dialog_Button(report, ID_OK);
            });
            Show_Scouting_Report(Main_Window, each.Team, each.Slot);
            EXPECT_TRUE(Was_Text_Drawn(each.Expected)) << each.Name;
        }
    }
}

namespace {
// The four contract vitals a snapshot compares, in the order Terms stores them.
constexpr int32_t CONTRACT_VITALS[] = {VITAL_SIGNING_BONUS, VITAL_SALARY, VITAL_CONTRACT_YEARS,
                                       VITAL_BONUS_YEARS};

struct CONTRACT_SNAPSHOT {
    int32_t Id;
    int32_t Terms[4];
};

// Records the player's id with his terms, so a comparison can still find him after the slots
// shift.
CONTRACT_SNAPSHOT Read_Contract(int32_t team, int32_t slot) {
    CONTRACT_SNAPSHOT contract{Get_Player_ID(team, slot), {}};
    for (int32_t i = 0; i < 4; ++i)
        contract.Terms[i] = Get_Player_Vital_Stat(team, slot, CONTRACT_VITALS[i]);
    return contract;
}

// Linear scan over used slots. It returns -1 when the id is on no slot of that team.
int32_t Find_Slot_Of(int32_t team, int32_t id) {
    for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Is_Player_Slot_Used(team, slot) && Get_Player_ID(team, slot) == id) return slot;
    return -1;
}

// Snapshots in slot order, skipping unused slots.
std::vector<CONTRACT_SNAPSHOT> Read_Team_Contracts(int32_t team) {
    std::vector<CONTRACT_SNAPSHOT> contracts;
    for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Is_Player_Slot_Used(team, slot)) contracts.push_back(Read_Contract(team, slot));
    return contracts;
}
} // namespace

// Negotiate, then Scouting inside the talk, and the player released there:
// the player below him moves into his slot, and neither the talk nor the
// report may hand him the released player's terms.
TEST_F(ScoutingReport, APlayerReleasedInsideHisOwnTalkEndsItAndNoOtherPlayerTakesHisContract) {
    Set_Team_Stat(USER, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    Set_User_Team(USER);
    Set_User_Preference(CURRENT_WEEK, 3);
    constexpr int32_t slot = 4;
    // He earns less than he asks, so he may talk; the next player's terms differ.
    Set_Player_Vital_Stat(USER, slot, VITAL_SALARY, 1);
    Set_Player_Vital_Stat(USER, slot, VITAL_SIGNING_BONUS, 7);
    const int32_t id = Get_Player_ID(USER, slot);
    const std::vector<CONTRACT_SNAPSHOT> before = Read_Team_Contracts(USER);
    // This step clicks Negotiate without OK, so the first report stays open under the talk.
    Script_Dialog_Step([](WINDOW_HANDLE report) { Click_Dialog_Button(report, REPORT_GO_GET_BUTTON); });
    Script_Dialog_Step([](WINDOW_HANDLE offer) {
        ASSERT_EQ(Get_Dialog_Template_Id(offer), CONTRACT_OFFER_DIALOG);
        // Changes the offer before opening Scouting from inside the talk.
        Click_Dialog_Button(offer, MORE_YEARS_BUTTON);
        Click_Dialog_Button(offer, CONTRACT_SCOUTING_BUTTON);
    });
    // Queued so the release confirmation is answered Yes when the inner report's Release button
    // asks.
    Script_Message_Answer("Release Player?", ID_BOX_YES);
    Script_Dialog_Step([](WINDOW_HANDLE inner) {
        ASSERT_EQ(Get_Dialog_Template_Id(inner), SCOUTING_REPORT_DIALOG);
        Click_Dialog_Button(inner, REPORT_RELEASE_BUTTON);
    });
    // The next dialog to run must be the first report. If the talk comes back, the step fails and
    // declines it so the test can finish.
    Script_Dialog_Step([id](WINDOW_HANDLE dialog) {
        if (Get_Dialog_Template_Id(dialog) == CONTRACT_OFFER_DIALOG) {
            ADD_FAILURE() << "the talk outlived the player's place on the team";
            Click_Dialog_Button(dialog, DECLINE_BUTTON);
            return;
        }
        EXPECT_EQ(Get_Open_Modal_Dialogs().size(), 1u) << "only the first report is left";
        EXPECT_EQ(Get_User_Preference(SELECTED_PLAYER_TEAM), FREE_AGENT_TEAM) << "it follows him";
        EXPECT_EQ(Get_Player_ID(FREE_AGENT_TEAM, Get_User_Preference(SELECTED_PLAYER_SLOT)), id);
        Keep_Dialog_Picture(dialog, "scouting_report_after_release_in_talk");
        Click_Dialog_Button(dialog, ID_OK);
    });
    Show_Scouting_Report(Main_Window, USER, slot);

    EXPECT_GE(Find_Slot_Of(FREE_AGENT_TEAM, id), 0) << "released";
    const std::vector<CONTRACT_SNAPSHOT> after = Read_Team_Contracts(USER);
    // Exactly one player has left the team.
    EXPECT_EQ(after.size() + 1, before.size());
    for (const CONTRACT_SNAPSHOT& was : before) {
        if (was.Id == id) continue;
        // Players are matched by id and not by slot, because the release moves the player below
        // into the freed slot.
        const int32_t now_slot = Find_Slot_Of(USER, was.Id);
        ASSERT_GE(now_slot, 0) << "player " << was.Id << " stays";
        const CONTRACT_SNAPSHOT now = Read_Contract(USER, now_slot);
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(now.Terms[i], was.Terms[i]) << "player " << was.Id << " vital " << CONTRACT_VITALS[i];
    }
}

// The two openers: from a list, its selected row's player, stepping through
// the list's rows (nothing selected: nothing opens); for a player, him,
// stepping through his roster.
TEST_F(ScoutingReport, OpenersTakeTheListsSelectionOrThePlayerGiven) {
    if (!Is_Window_Class_Registered(Get_Control_Class_Name(CONTROL_LIST_VIEW))) Register_Controls();
    const WINDOW_HANDLE list =
        Create_Window(Get_Control_Class_Name(CONTROL_LIST_VIEW), "", WINDOW_CHILD | WINDOW_VISIBLE,
                      {10, 10, 410, 310}, Main_Window, 1124, 0);
    auto data = std::make_unique<LISTVIEW_DATA>();
    data->Dialog_Window = Main_Window;
    data->List_Window = list;
    Init_Listview_Data(data.get());
    data->Column_Count = 1;
    Rebuild_Listview_Columns(data.get());
    const int32_t codes[] = {712, 305, 410};
    for (int32_t n = 0; n < 3; ++n)
        data->Entries[n] = static_cast<uint16_t>(codes[n]);
    Fill_Listview_Rows(data.get(), NO_WINDOW);
    const int32_t opened = Count_Dialogs_Opened();
    // Without a selection nothing opens and the dialog count stays the same.
    EXPECT_EQ(Show_Scouting_Report_From_List(data.get()), -1) << "no row selected";
    EXPECT_EQ(Count_Dialogs_Opened(), opened);
    Select_Listview_Player(list, 3, 5);
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        EXPECT_EQ(Shown_Code(), 305);
        // The report is owned by the list's Dialog_Window, which is Main_Window here.
        EXPECT_EQ(Get_Window_Owner(report), Main_Window) << "over the list's parent";
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        EXPECT_EQ(Shown_Code(), 410) << "the list's next row";
        Click_Dialog_Button(report, ID_OK);
    });
    EXPECT_EQ(Show_Scouting_Report_From_List(data.get()), 1);
    Script_Dialog_Step([](WINDOW_HANDLE report) {
        // Opening for a player shows him, and Next follows his roster, 402 then 403.
        EXPECT_EQ(Shown_Code(), 402);
        Click_Dialog_Button(report, REPORT_NEXT_BUTTON);
        EXPECT_EQ(Shown_Code(), 403) << "his roster's next player";
        Click_Dialog_Button(report, ID_OK);
    });
    EXPECT_EQ(Show_Scouting_Report_For_Player(Main_Window, 4, 2), 1);
    Destroy_Window(list);
}

namespace {
// The colour the last drawn text holding `text` was asked for.
COLOUR_VALUE Drawn_Colour(const std::string& text) {
    // Searches from the newest drawn text back and compares whole texts for equality, so the last
    // drawing of that exact string wins.
    for (int32_t i = Get_Drawn_Text_Count() - 1; i >= 0; --i)
        if (std::string(Get_Drawn_Text(i)->Text) == text) return Get_Drawn_Text(i)->Colour;
    ADD_FAILURE() << "\"" << text << "\" was not drawn";
    // Returned only after the failure is recorded, so the caller's comparison runs against it.
    return 0x123456;
}
} // namespace

// The name line: the name takes white or, with the second colour set, black
// on every skin; the team and the position are white on the ice and fire
// skins whatever the colour set holds.
TEST_F(ScoutingReport, NameLineColoursFollowTheSkinAndTheColourSet) {
    const int32_t qb = Test_League_Slot(POSITION_QB, 0);
    char name[CARD_TEXT_SIZE], team[CARD_TEXT_SIZE];
    Format_Card_Player_Name(6, qb, name);
    // Index 2 picks the team string form the name line draws.
    Get_Team_String(team, 6, 2);
    for (const char* skin : {"earth", "ice", "fire"})
        for (int32_t second = 0; second < 2; ++second) {
            Set_Skin_Name(skin);
            Set_User_Preference(SECOND_COLOUR_SET, second);
            const std::string look = std::string(skin) + (second != 0 ? ", second colours" : "");
            Clear_Drawn_Texts();
            Script_Dialog_Step([&](WINDOW_HANDLE report) {
                Keep_Dialog_Picture(report,
                                    "scouting_name_line_" + std::string(skin) + std::to_string(second));
                Click_Dialog_Button(report, ID_OK);
            });
            Show_Scouting_Report(Main_Window, 6, qb);
            const bool light = std::string(skin) != "earth";
            // The name is black with the second colour set and white without it, on every skin.
            const COLOUR_VALUE plain = second != 0 ? 0x000000 : 0xFFFFFF;
            EXPECT_EQ(Drawn_Colour(name), plain) << look;
            // On the light skins (any but earth) the position is always white. On earth it follows
            // the name.
            EXPECT_EQ(Drawn_Colour("Quarterback"), light ? 0xFFFFFFu : plain) << look;
            // On earth the team has its own pair of colours, picked by the colour set.
            EXPECT_EQ(Drawn_Colour(team), light ? 0xFFFFFFu : second != 0 ? 0x00006Eu : 0x45F9FFu) << look;
            // A quarterback's report draws no lineman scale note under any look.
            EXPECT_FALSE(Was_Text_Drawn("Average NFL Starter")) << "a passer has no scouting note";
        }
}
