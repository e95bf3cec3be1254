/*
 * Paints the viewed team's calendar (a title with its name and record, stat column headings chosen
 * by user preferences, and one row per schedule week) and answers hover and click tests on the
 * same design layout. Each row is built from the team's schedule stats (opponent code, game index,
 * kickoff) and, once the week's game record is in use, from that record's scores and totals.
 * Painting and hit testing share Row_Top and Get_Calendar_Heading_X, so any change to the layout
 * must keep both in step. A click on a row at or after the current week goes to the timeline
 * action; a finished earlier game opens the games view showing it.
 */
#include "views/calendar_view.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <strings.h>

#include "app/drawing_primitives.h"
#include "app/skins.h"
#include "app/team_lists.h"
#include "database/game_names.h"
#include "database/game_queries.h"
#include "database/league_structure.h"
#include "database/safe_strings.h"
#include "database/schedule_entries.h"
#include "database/settings.h"
#include "database/string_table.h"
#include "database/team_record.h"
#include "database/team_results.h"
#include "database/text_format.h"
#include "database/universe.h"
#include "dialogs/stat_headings.h"
#include "engine/game_driver.h"
#include "engine/game_record.h"
#include "engine/playbook_records.h"
#include "frontoffice/fan_support.h"
#include "platform/text_render.h"
#include "season/past_league_names.h"
#include "views/current_view.h"
#include "views/point_spreads.h"
#include "views/team_week_results.h"
#include "views/timeline_strip.h"
#include "views/view_drawing.h"

namespace {
// The view that Do_Calendar_Click switches to when a finished earlier game's row is clicked.
constexpr int32_t GAMES_VIEW = 40086;
constexpr int32_t TITLE_FONT = 13;
constexpr int32_t NOTE_FONT = 5;
constexpr int32_t ROW_FONT = 7;
constexpr int32_t HEADING_FONT_ROW = 5;
constexpr int32_t TEXT_SIZE = 32;
// The colour of bye-week rows.
constexpr COLOUR_VALUE BYE_GREY = 0x717171;
// The title band in design units; a point inside it counts as a hot spot.
constexpr RECT_AREA TITLE_BAND = {0, 12, 768, 66};

// Calls Validate_Viewed_Team before it reads the VIEWED_TEAM preference, so every paint and hit
// test works on the team that call leaves.
int32_t Viewed_Team() {
    Validate_Viewed_Team();
    return Get_User_Preference(VIEWED_TEAM);
}

// Rows are 16 units tall from 106; weeks from Season_Length on are pushed 3 lower to set them
// apart. With a season length of 17, week 16 starts at 362 and week 17 at 381.
int32_t Row_Top(int32_t week) {
    return 106 + 16 * week + (week >= Universe.Season_Length ? 3 : 0);
}

// The team's game record of the week while it is in use; nullptr otherwise.
GAME_RECORD* Week_Game(int32_t team, int32_t week) {
    // A negative index means no game is linked to the week.
    const int32_t index = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_INDEX);
    if (index < 0) return nullptr;
    GAME_RECORD* game = Get_Game_Record(index);
    return Is_Game_In_Use(game) ? game : nullptr;
}

bool Is_Week_Played(int32_t team, int32_t week) {
    GAME_RECORD* game = Week_Game(team, week);
    // As the standings count it: a game awaiting its resume is not yet booked.
    return game != nullptr && Is_Game_Played(game) && week <= Get_User_Preference(CURRENT_WEEK);
}

// Ties appear only when nonzero: "10-6", but "10-5-1".
void Format_Record_Text(int32_t wins, int32_t losses, int32_t ties, char* out) {
    if (ties != 0)
        safe_sprintf(out, TEXT_SIZE, "%d-%d-%d", wins, losses, ties);
    else
        safe_sprintf(out, TEXT_SIZE, "%d-%d", wins, losses);
}

// Zero attempts print "0% (0/0)" and skip the division.
void Format_Percent_Of(int32_t made, int32_t attempts, char* out) {
    const int64_t pct = attempts == 0 ? 0 : Round_Ratio(made, 100, attempts);
    safe_sprintf(out, TEXT_SIZE, "%lld%% (%d/%d)", static_cast<long long>(pct), made, attempts);
}

// A team total of the game: the totals are signed, a side may lose yards.
int32_t Game_Total(const GAME_RECORD* game, int32_t side, int32_t n) {
    // The stored total is read as a signed 16-bit value, so a stored 0xFFFB reads as -5.
    return static_cast<int16_t>(game->Team_Totals[side][n]);
}

// Passing plus rushing yards over pass attempts, rushes and the opponent's sacks, in tenths. For
// example, 350 yards on 70 plays gives 50, which goes to Format_Signed_Tenths; zero plays give 0.
// The 64-bit sums keep the sums from overflowing.
void Format_Yards_Per_Play(const GAME_RECORD* game, int32_t side, char* out) {
    const int64_t yards = static_cast<int64_t>(Game_Total(game, side, GAME_TOTAL_PASSING_YARDS)) +
                          Game_Total(game, side, GAME_TOTAL_RUSHING_YARDS);
    const int64_t plays = static_cast<int64_t>(Game_Total(game, side, GAME_TOTAL_PASS_ATTEMPTS)) +
                          Game_Total(game, side, GAME_TOTAL_RUSHES) +
                          Game_Total(game, 1 - side, GAME_TOTAL_SACKS);
    const int64_t q = plays == 0 ? 0 : Round_Line_Ratio(yards, 10, plays);
    Format_Signed_Tenths(out, TEXT_SIZE, q);
}

// The two teams of the week's game in game-record order: the visitor (the
// team listed second by the schedule), then the home team.
void Record_Order(int32_t team, int32_t week, int32_t* visitor, int32_t* home) {
    // The code's sign tells home (positive) from away, and its magnitude is the opponent's slot
    // plus 1. A code of -5 makes slot 4 the home team and `team` the visitor.
    const int32_t code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
    const int32_t opponent = std::abs(code) - 1;
    *home = code > 0 ? team : opponent;
    *visitor = code > 0 ? opponent : team;
}

// Draws one week's row: the week name, the opponent, the result or weekday, the score or kickoff,
// then the chosen stat columns. It sets *last_drawn to any week with a game and to any
// regular-season bye week.
void Draw_Week_Row(DEVICE_CONTEXT* dc, int32_t team, int32_t week, int32_t* last_drawn) {
    const int32_t code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
    const int32_t top = Row_Top(week), bottom = top + 16;
    const uint32_t centred = TEXT_CENTRE | TEXT_SINGLE_LINE | TEXT_VERTICAL_CENTRE;
    const uint32_t left = TEXT_SINGLE_LINE | TEXT_VERTICAL_CENTRE;
    const int32_t season_length = Universe.Season_Length;
    char text[FORMATTED_TEXT_SIZE];
    if (code == 0) {
        // A week past the regular season with no game draws nothing and leaves *last_drawn
        // unchanged.
        if (week >= season_length) return;
        *last_drawn = week;
        // A bye in the last regular-season week, or in weeks 0 and 1 of 1960, counts toward
        // *last_drawn but shows no bye text.
        if (week == season_length - 1 || (Get_Current_Year() == 1960 && week <= 1)) return;
        Format_Week_Short_Name(week, text);
        Draw_View_Text(dc, text, {5, top, 110, bottom}, centred, BYE_GREY);
        Draw_View_Text(dc, "Bye Week", {110, top, 220, bottom}, left, BYE_GREY);
        return;
    }
    *last_drawn = week;
    const bool home = code > 0;
    const bool played = Is_Week_Played(team, week);
    // Home games show the week name in the accent colours and the rest of the row in the light
    // colours; away games swap the two.
    const VIEW_COLOURS& first_colour = home ? VIEW_ACCENT_COLOURS : VIEW_LIGHT_COLOURS;
    const VIEW_COLOURS& other_colour = home ? VIEW_LIGHT_COLOURS : VIEW_ACCENT_COLOURS;

    Format_Week_Short_Name(week, text);
    if (strcasecmp(text, "conference") == 0 || strcasecmp(text, "title game") == 0) {
        // The schedule holds the ended season through the draft weeks: the
        // league the team played it in, by the name it had then.
        char league[FORMATTED_TEXT_SIZE] = "";
        Get_Team_Season_League_Name(team, Get_Finished_Season_Index(), league);
        safe_sprintf(text, sizeof text, "%s Title", league);
    }
    Draw_View_Text(dc, text, {5, top, 110, bottom}, centred, first_colour);

    const int32_t opponent = std::abs(code) - 1;
    char name[FORMATTED_TEXT_SIZE];
    Get_Team_Display_Name(opponent, name);
    safe_sprintf(text, sizeof text, home ? "%s" : "at %s", name);
    // " (LIVE)" is added only when Get_Team_Week_Schedule_Stat_1 is nonzero and the week is not
    // before the current week.
    if (Get_Team_Week_Schedule_Stat_1(team, week) != 0 && week >= Get_User_Preference(CURRENT_WEEK))
        safe_strncat(text, " (LIVE)", sizeof text);
    Draw_View_Text(dc, text, {110, top, 220, bottom}, left, other_colour);

    GAME_RECORD* game = Week_Game(team, week);
    if (played) {
        char record[TEXT_SIZE];
        // The record is counted up to week + 1. If it comes out "0-0", the team's overall record
        // from Format_Team_Record is shown instead.
        Format_Record_Text(Count_Team_Wins(team, week + 1), Count_Team_Losses(team, week + 1),
                           Count_Team_Ties(team, week + 1), record);
        if (std::string_view(record) == "0-0") Format_Team_Record(record, team);
        // Team[1] is the home side in game-record order; the letter compares this team's score
        // with the other's and gives "T" when they are equal.
        const int32_t side = game->Team[1] == team ? 1 : 0;
        const int32_t own = game->Score[side], other = game->Score[1 - side];
        safe_sprintf(text, sizeof text, "%s (%s)", own > other ? "W" : (own < other ? "L" : "T"), record);
    } else {
        const int32_t weekday = Get_Team_Week_Weekday(team, week);
        // A negative weekday prints "ERROR".
        if (weekday >= 0)
            Load_Resource_String(STRING_WEEKDAY_NAMES + weekday, text);
        else
            safe_strncpy(text, "ERROR", sizeof text);
    }
    Draw_View_Text(dc, text, {220, top, 295, bottom}, centred, other_colour);

    if (played) {
        // The higher score always comes first, whoever won, with " (OT)" for a game past
        // regulation.
        const int32_t high = std::max(game->Score[0], game->Score[1]),
                      low = std::min(game->Score[0], game->Score[1]);
        safe_sprintf(text, sizeof text, "%d-%d%s", high, low, Is_Past_Regulation(game) ? " (OT)" : "");
    } else {
        Format_Kickoff_Time(Get_Team_Schedule_Stat(team, week, SCHEDULE_KICKOFF), text);
    }
    // This column ends where the first stat heading begins.
    Draw_View_Text(dc, text, {295, top, Get_Calendar_Heading_X(0), bottom}, centred, other_colour);

    for (int32_t k = 0; k < CALENDAR_COLUMN_COUNT; ++k) {
        // Each column shows the stat that its CALENDAR_COLUMN_SETTING preference picks.
        Get_Calendar_Stat_Text(team, week, Get_User_Preference(CALENDAR_COLUMN_SETTING + k), text);
        Draw_View_Text(dc, text, {Get_Calendar_Heading_X(k), top, Get_Calendar_Heading_X(k + 1), bottom},
                       centred, other_colour);
    }
}

// The week of the row under the point among the weeks that have a game, or -1.
int32_t Find_Week_Row(int32_t team, int32_t x, int32_t y) {
    // Bye weeks are skipped, so their rows never match a point. A row spans x from 2 to 638.
    for (int32_t week = 0; week < CALENDAR_WEEKS; ++week) {
        if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) == 0) continue;
        const int32_t top = Row_Top(week);
        if (Is_Point_In_Design_Rect({2, top, 638, top + 16}, x, y)) return week;
    }
    return -1;
}
} // namespace

int32_t Get_Calendar_Heading_X(int32_t k) {
    // Ice and fire skins start at 381 with a 72 step, other skins at 371 with a 77 step, and both
    // reach 525 at k = 2. Passing k = CALENDAR_COLUMN_COUNT gives the last column's right edge.
    return Is_Ice_Or_Fire_Skin() ? 381 + 72 * k : 371 + 77 * k;
}

void Format_Kickoff_Time(int32_t hhmm, char* out) {
    // Turns a 24-hour hhmm value into 12-hour text: 1930 gives "7:30", 1230 gives "12:30", 1300
    // gives "1:00". Values below 100 are read as 100 and print "1:00".
    const int32_t t = hhmm < 100 ? 100 : hhmm;
    safe_sprintf(out, TEXT_SIZE, "%d:%02d", ((t - 100) / 100) % 12 + 1, t % 100);
}

// Writes an empty string for a null-free output when the stat or week is out of range or the week
// is a bye. Stats 18 and up (spread, then over/under) need no finished game; every other stat
// needs the week's game record in use.
void Get_Calendar_Stat_Text(int32_t team, int32_t week, int32_t stat, char* out) {
    if (out == nullptr) return;
    out[0] = '\0';
    if (stat < 0 || stat >= CALENDAR_STATS || week < 0 || week >= CALENDAR_WEEKS) return;
    if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) == 0) return;
    GAME_RECORD* game = Week_Game(team, week);
    if (stat >= 18) {
        int32_t visitor = 0, home = 0;
        // Schedule order supplies the teams before a game record exists; once it exists, the
        // record's own order replaces it.
        Record_Order(team, week, &visitor, &home);
        if (game != nullptr) visitor = game->Team[0], home = game->Team[1];
        if (stat == 18) {
            Format_Point_Spread_Text(out, TEXT_SIZE, game, visitor, home);
        } else {
            // The over/under is in tenths: 450 prints "45", while 455 goes to
            // Format_Signed_Tenths.
            const int32_t v = Get_Game_Over_Under(game, visitor, home);
            if (v % 10 == 0)
                safe_sprintf(out, TEXT_SIZE, "%d", v / 10);
            else
                Format_Signed_Tenths(out, TEXT_SIZE, v);
        }
        return;
    }
    if (game == nullptr) return;
    // `own` is the index of this team in the game record, and `other` is its opponent's.
    const int32_t own = game->Team[1] == team ? 1 : 0, other = 1 - own;
    const auto total = [game](int32_t side, int32_t n) { return Game_Total(game, side, n); };
    const auto counter = [game](int32_t side, int32_t n) {
        return static_cast<int32_t>(game->Team_Stats[side][n]);
    };
    switch (stat) {
    case 0:
    case 1: {
        const int32_t side = stat == 0 ? own : other;
        safe_sprintf(out, TEXT_SIZE, "%d",
                     total(side, GAME_TOTAL_PASSING_YARDS) + total(side, GAME_TOTAL_RUSHING_YARDS));
        break;
    }
    case 2:
        safe_sprintf(out, TEXT_SIZE, "%d", total(own, GAME_TOTAL_PASSING_YARDS));
        break;
    case 3:
        safe_sprintf(out, TEXT_SIZE, "%d", total(own, GAME_TOTAL_RUSHING_YARDS));
        break;
    case 4:
        safe_sprintf(out, TEXT_SIZE, "%d", total(other, GAME_TOTAL_PASSING_YARDS));
        break;
    case 5:
        safe_sprintf(out, TEXT_SIZE, "%d", total(other, GAME_TOTAL_RUSHING_YARDS));
        break;
    case 6:
        safe_sprintf(out, TEXT_SIZE, "%d", total(own, GAME_TOTAL_TURNOVERS));
        break;
    case 7:
        safe_sprintf(out, TEXT_SIZE, "%d", total(other, GAME_TOTAL_TURNOVERS));
        break;
    case 8: {
        // Takeaways minus giveaways, with a plus sign only when positive: the other side's 3
        // turnovers against own 1 give "+2".
        const int32_t margin = total(other, GAME_TOTAL_TURNOVERS) - total(own, GAME_TOTAL_TURNOVERS);
        safe_sprintf(out, TEXT_SIZE, margin > 0 ? "+%d" : "%d", margin);
        break;
    }
    case 9: {
        // 1845 seconds print as "30:45".
        const int32_t seconds = total(own, GAME_TOTAL_POSSESSION_SECONDS);
        safe_sprintf(out, TEXT_SIZE, "%d:%02d", seconds / 60, seconds % 60);
        break;
    }
    case 10:
        Format_Yards_Per_Play(game, own, out);
        break;
    case 11:
        Format_Yards_Per_Play(game, other, out);
        break;
    case 12:
        Format_Percent_Of(total(own, GAME_TOTAL_THIRD_DOWN_CONVERSIONS),
                          total(own, GAME_TOTAL_THIRD_DOWN_ATTEMPTS), out);
        break;
    case 13:
        Format_Percent_Of(total(own, GAME_TOTAL_FOURTH_DOWN_CONVERSIONS),
                          total(own, GAME_TOTAL_FOURTH_DOWN_ATTEMPTS), out);
        break;
    case 14:
        safe_sprintf(out, TEXT_SIZE, "%d", total(own, GAME_TOTAL_SACKS));
        break;
    case 15:
        safe_sprintf(out, TEXT_SIZE, "%d", total(other, GAME_TOTAL_SACKS));
        break;
    case 16:
        // Red-zone scoring counts touchdowns plus field goals per trip; stat 17 counts touchdowns
        // alone.
        Format_Percent_Of(counter(own, GAME_STAT_RED_ZONE_TOUCHDOWNS) +
                              counter(own, GAME_STAT_RED_ZONE_FIELD_GOALS),
                          counter(own, GAME_STAT_RED_ZONE_TRIPS), out);
        break;
    case 17:
        Format_Percent_Of(counter(own, GAME_STAT_RED_ZONE_TOUCHDOWNS), counter(own, GAME_STAT_RED_ZONE_TRIPS),
                          out);
        break;
    default:
        break;
    }
}

// Each VIEW_FONT block sets the font for the drawing inside its scope: title, note, then rows. The
// headings in between use whatever font is current when they are drawn.
void Paint_Calendar_View(DEVICE_CONTEXT* dc) {
    const int32_t team = Viewed_Team();
    Draw_View_Background(dc, "News\\Calendar.jpg");
    Set_Background_Mode(dc, BACKGROUND_TRANSPARENT);
    const uint32_t one_line = TEXT_CENTRE | TEXT_VERTICAL_CENTRE | TEXT_SINGLE_LINE;
    // The title and headings: the accent, white on the ice and fire skins.
    auto set_title_colour = [dc] {
        if (Is_Ice_Or_Fire_Skin())
            Set_Fixed_View_Text_Colour(dc, Make_Colour(255, 255, 255), VIEW_ACCENT_COLOURS);
        else
            Set_View_Text_Colours(dc, VIEW_ACCENT_COLOURS);
    };
    char name[FORMATTED_TEXT_SIZE], record[FORMATTED_TEXT_SIZE], text[2 * FORMATTED_TEXT_SIZE];
    Get_Team_Display_Name(team, name);
    Format_Team_Record(record, team);
    safe_sprintf(text, sizeof text, "%s (%s)", name, record);
    {
        VIEW_FONT font(dc, TITLE_FONT);
        set_title_colour();
        Draw_View_Text(dc, text, {24, 19, 322, 59}, one_line);
    }
    {
        VIEW_FONT font(dc, NOTE_FONT);
        Draw_View_Text(dc, "Click to Change Team", {415, 44, 561, 64}, one_line, VIEW_ACCENT_COLOURS);
    }
    // Resets the title colours after the note was drawn in the accent colours.
    set_title_colour();
    for (int32_t k = 0; k < CALENDAR_COLUMN_COUNT; ++k) {
        char heading[FORMATTED_TEXT_SIZE];
        Get_Calendar_Stat_Heading(Get_User_Preference(CALENDAR_COLUMN_SETTING + k), heading, sizeof heading);
        RECT_AREA box = {Get_Calendar_Heading_X(k), 68, Get_Calendar_Heading_X(k + 1), 101};
        // A column with an empty heading draws no text but still takes clicks through
        // Is_Calendar_Hot_Spot.
        if (heading[0] != '\0') Draw_Scaled_Text_Box(dc, &box, heading, HEADING_FONT_ROW);
    }
    int32_t last_drawn = -1;
    {
        VIEW_FONT font(dc, ROW_FONT);
        for (int32_t week = 0; week < CALENDAR_WEEKS; ++week)
            Draw_Week_Row(dc, team, week, &last_drawn);
    }
    // The hint is drawn only when no row after week 18 was drawn; it is also drawn when no row was
    // drawn at all and last_drawn stays -1.
    if (last_drawn <= 18) {
        const char* note = "Click column header (e.g. \"Point Spread\") to change stat shown";
        const RECT_AREA box = {376, 394, 756, 458};
        // The font row is fitted by Fit_View_Font_Row so that the note fits its box, given
        // NOTE_FONT.
        VIEW_FONT font(dc, Fit_View_Font_Row({{note, box}}, one_line, NOTE_FONT));
        Draw_View_Text(dc, note, box, one_line, VIEW_ACCENT_COLOURS);
    }
}

// 1 over any heading, the title band or a row with a game; 0 elsewhere.
int32_t Is_Calendar_Hot_Spot(int32_t x, int32_t y) {
    for (int32_t k = 0; k < CALENDAR_COLUMN_COUNT; ++k)
        if (Is_Point_In_Design_Rect({Get_Calendar_Heading_X(k), 68, Get_Calendar_Heading_X(k + 1), 101}, x,
                                    y))
            return 1;
    if (Is_Point_In_Design_Rect(TITLE_BAND, x, y)) return 1;
    return Find_Week_Row(Viewed_Team(), x, y) >= 0 ? 1 : 0;
}

// Only week rows are handled here; headings and the title band return false.
bool Do_Calendar_Click(int32_t x, int32_t y) {
    const int32_t team = Viewed_Team();
    const int32_t week = Find_Week_Row(team, x, y);
    if (week < 0) return false;
    const int32_t current = Get_User_Preference(CURRENT_WEEK);
    // A week at or after the current one goes to the timeline action along with the current week.
    if (week >= current) {
        Do_Timeline_Week_Action(current, week);
        return true;
    }
    const int32_t index = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_INDEX);
    GAME_RECORD* game = Week_Game(team, week);
    // An earlier week whose game is not in use or not over returns false and changes nothing.
    if (game == nullptr || !Is_Game_Over(game)) return false;
    Set_User_Preference(SHOWN_GAME_INDEX, index);
    Set_Current_View(GAMES_VIEW);
    return true;
}
