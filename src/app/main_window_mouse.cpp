/*
 * Turns mouse messages on the main window into cursor changes and actions. Do_Main_Window_Mouse
 * first maps the point from window pixels into a fixed 768 by 507 design space with
 * Window_To_Design, so the rectangles below are written in design units. A move picks a cursor
 * from the team label, the current view's hot spots and the navigation bar. A left press goes to
 * the team label, or else to the current view and then to the navigation bar. While a play-by-play
 * game is being watched, the team label and the navigation bar do nothing.
 */
#include "app/main_window_mouse.h"

#include "app/design_scaling.h"
#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "app/skins.h"
#include "app/sounds_and_cursors.h"
#include "app/status_bars.h"
#include "app/team_lists.h"
#include "app/window_graphics.h"
#include "database/league_structure.h"
#include "database/random_numbers.h"
#include "database/settings.h"
#include "engine/game_record.h"
#include "engine/game_screen_hooks.h"
#include "platform/message_box.h"
#include "platform/rect_math.h"
#include "platform/windows.h"
#include "views/calendar_view.h"
#include "views/current_view.h"
#include "views/draft_board_view.h"
#include "views/finances_view.h"
#include "views/games_view.h"
#include "views/leaders_view.h"
#include "views/main_window_logo.h"
#include "views/playoffs_view.h"
#include "views/standings_view.h"
#include "views/view_drawing.h"

namespace {
// Window sizes up to these pass through unscaled; larger ones are shrunk to them by
// Window_To_Design.
constexpr int32_t DESIGN_WIDTH_UNITS = 768;
constexpr int32_t DESIGN_HEIGHT_UNITS = 507;

// A navigation-bar rectangle, and the view id that Set_Current_View receives when the rectangle is
// clicked.
struct NAV_BUTTON {
    RECT_AREA Rect;
    int32_t View;
};

// Tested in this order; the draft button starts where the playoffs button
// does, so only its part beyond 496 is its own.
constexpr NAV_BUTTON NAV_BUTTONS[] = {{{27, 466, 105, 493}, 40036},  {{105, 466, 194, 493}, 40030},
                                      {{194, 466, 276, 493}, 40034}, {{276, 466, 350, 493}, 40032},
                                      {{350, 466, 418, 493}, 40086}, {{418, 466, 496, 493}, 40069},
                                      {{418, 466, 553, 493}, 40070}};
// Covers every button: its left edge is the first button's and its right edge is the draft
// button's.
constexpr RECT_AREA NAV_BAR = {27, 466, 553, 493};

// Edges included, as the buttons' rectangles are tested.
bool Is_Inside(const RECT_AREA& rect, int32_t x, int32_t y) {
    // Left and Top count as inside but Right and Bottom do not, so x = 105 belongs to the second
    // button only.
    return x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
}

// View ids, the same values NAV_BUTTONS holds, compared against Get_Current_View.
constexpr int32_t STANDINGS_VIEW = 40030;
constexpr int32_t LEADERS_VIEW = 40032;
constexpr int32_t FINANCES_VIEW = 40034;
constexpr int32_t CALENDAR_VIEW = 40036;
constexpr int32_t OWNER_FAME_VIEW = 40037;
constexpr int32_t PLAYOFFS_VIEW = 40069;
constexpr int32_t DRAFT_BOARD_VIEW = 40070;
constexpr int32_t GAMES_VIEW = 40086;
// Dialog ids handed to Refresh_Bars_And_Do_Dialog or Choose_View_Column_Stat.
constexpr int32_t PLAYER_LIST_DIALOG = 114;
constexpr int32_t OTHER_TEAM_DIALOG = 131;
constexpr int32_t FINANCE_CHOOSE_STAT_DIALOG = 145;
constexpr int32_t CALENDAR_CHOOSE_STAT_DIALOG = 163;
// Preference index holding the selected owner fame tab, 0 to 3.
constexpr int32_t SHOWN_LEVEL_SETTING = 24;
constexpr int32_t FINANCE_COLUMNS = FINANCE_COLUMN_COUNT;
// While its column is being chosen a setting holds "no statistic".
constexpr int32_t FINANCE_NO_STAT = FINANCE_CHOOSING_MARKER;
constexpr int32_t CALENDAR_COLUMNS = CALENDAR_COLUMN_COUNT;
constexpr int32_t CALENDAR_NO_STAT = CALENDAR_CHOOSING_MARKER;
constexpr int32_t OWNER_FAME_TABS = 4;
constexpr RECT_AREA FINANCE_TITLE_BAND = {0, 13, 596, 65};
constexpr RECT_AREA CALENDAR_TITLE_BAND = {0, 12, 768, 66};

// Column k's heading is 70 units wide starting from x = 160, so k = 2 gives {300, 74, 370, 93}.
RECT_AREA Finance_Heading(int32_t k) {
    return {160 + 70 * k, 74, 230 + 70 * k, 93};
}

// The calendar's headings sit further right and narrower on the light skins.
RECT_AREA Calendar_Heading(int32_t k) {
    // Neighbouring headings share an edge, so with the half-open test each x maps to one column;
    // on other skins k = 1 spans 448 to 525.
    if (Is_Ice_Or_Fire_Skin() != 0) return {381 + 72 * k, 68, 381 + 72 * (k + 1), 101};
    return {371 + 77 * k, 68, 371 + 77 * (k + 1), 101};
}

// Four 172-unit tabs start from x = 15, so k = 3 spans 531 to 703.
RECT_AREA Owner_Fame_Tab(int32_t k) {
    return {15 + 172 * k, 81, 187 + 172 * k, 103};
}

// The first heading of `count` under the point, or -1.
template <typename HEADING> int32_t Find_Heading(HEADING heading, int32_t count, int32_t x, int32_t y) {
    // Where rectangles overlap, the lower k wins.
    for (int32_t k = 0; k < count; ++k)
        if (Is_Inside(heading(k), x, y)) return k;
    return -1;
}

// The notes of statistics the user does not run in General Manager Mode.
void Show_General_Manager_Note(int32_t statistic) {
    const char* note = nullptr;
    // Only statistics 15, 18 and 19 have a note; any other returns without a message box.
    switch (statistic) {
    case 15:
        note = "Note: Cash management is not required in 'General Manager Mode'.\n\nTo include cash and "
               "revenue management to your duties, go to the Options Dialog (on the Tools Menu) and change "
               "the Game Mode to 'Owner Mode'.";
        break;
    case 18:
        note = "Note: All Medical Staffs are identical in 'General Manager Mode'.\n\nTo control Medical "
               "Staff Expenditures, go to the Options Dialog on the Tools Menu and change Game Mode to "
               "'Owner Mode'.";
        break;
    case 19:
        note = "Note: All Scouting Staffs are identical in 'General Manager Mode'.\n\nTo control Scouting "
               "Staff Expenditures, go to the Options Dialog on the Tools Menu and change Game Mode to "
               "'Owner Mode'.";
        break;
    default:
        return;
    }
    Show_Formatted_Message("General Manager Mode", "%s", note);
}

// The title band flips the shown league, and a column heading opens the statistic chooser for that
// column. Returns false when neither was hit.
bool Do_Finances_Click(int32_t x, int32_t y) {
    if (Is_Inside(FINANCE_TITLE_BAND, x, y)) {
        Play_Sound_Effect("button.wav");
        // A 0 becomes 1 and any other value becomes 0, so a stray value settles back to 0.
        Set_User_Preference(SHOWN_LEAGUE, Get_User_Preference(SHOWN_LEAGUE) == 0 ? 1 : 0);
        Redraw_Main_Window();
        return true;
    }
    const int32_t k = Find_Heading(Finance_Heading, FINANCE_COLUMNS, x, y);
    if (k < 0) return false;
    // Each column has its own preference, numbered in order from FINANCE_COLUMN_SETTING.
    const int32_t setting = FINANCE_COLUMN_SETTING + k;
    // The note and the redraw follow only when the chooser returns true while owner mode is off.
    // The note depends on the statistic just stored in the column's setting.
    if (Choose_View_Column_Stat(FINANCE_CHOOSE_STAT_DIALOG, setting, FINANCE_NO_STAT) &&
        Get_User_Preference(OWNER_MODE) == 0) {
        Show_General_Manager_Note(Get_User_Preference(setting));
        Redraw_Main_Window();
    }
    return true;
}

// Tests the headings, then the title band, then Do_Calendar_Click; a miss on all three returns
// false.
bool Do_Calendar_Heading_Click(int32_t x, int32_t y) {
    const int32_t k = Find_Heading(Calendar_Heading, CALENDAR_COLUMNS, x, y);
    if (k >= 0) {
        // A heading click plays no sound here, unlike the title band and the calendar cells.
        Choose_View_Column_Stat(CALENDAR_CHOOSE_STAT_DIALOG, CALENDAR_COLUMN_SETTING + k, CALENDAR_NO_STAT);
        return true;
    }
    if (Is_Inside(CALENDAR_TITLE_BAND, x, y)) {
        Play_Sound_Effect("button.wav");
        Refresh_Bars_And_Do_Dialog(Main_Window, OTHER_TEAM_DIALOG);
        return true;
    }
    if (!Do_Calendar_Click(x, y)) return false;
    Play_Sound_Effect("button.wav");
    return true;
}

// Choosing a tab stores its index and repaints; a click outside the four tabs is left unhandled.
bool Do_Owner_Fame_Click(int32_t x, int32_t y) {
    const int32_t k = Find_Heading(Owner_Fame_Tab, OWNER_FAME_TABS, x, y);
    if (k < 0) return false;
    Play_Sound_Effect("button.wav");
    Set_User_Preference(SHOWN_LEVEL_SETTING, k);
    Redraw_Main_Window();
    return true;
}
} // namespace

// True only while a simulation runs and the current game is shown play by play. Current_Game is
// tested for null before it is passed on.
bool Is_Game_Being_Watched() {
    return Get_User_Preference(SIMULATION_RUNNING) != 0 && Current_Game != nullptr &&
           Is_Game_Play_By_Play(Current_Game) != 0;
}

// Scales only down: a client wider than 768, or a view taller than 507 (client height less the
// status bars), is mapped into design units, and smaller ones pass unchanged. For example, x =
// 1000 in a 1536-wide client becomes 500. Nothing changes if either pointer is null or the main
// window is gone.
void Window_To_Design(int32_t* x, int32_t* y) {
    if (x == nullptr || y == nullptr || !Is_Window(Main_Window)) return;
    RECT_AREA client;
    Get_Client_Rect(Main_Window, &client);
    const int32_t view_height = client.Bottom - Get_Status_Bars_Height();
    if (client.Right > DESIGN_WIDTH_UNITS) *x = Mul_Div_Round(*x, DESIGN_WIDTH_UNITS, client.Right);
    if (view_height > DESIGN_HEIGHT_UNITS) *y = Mul_Div_Round(*y, DESIGN_HEIGHT_UNITS, view_height);
}

bool Is_Over_Nav_Button_Bar(int32_t x, int32_t y) {
    return Is_Inside(NAV_BAR, x, y);
}

bool Do_Nav_Button_Click(int32_t x, int32_t y) {
    // Returns false without acting while a game is watched; otherwise the view is set before the
    // sound plays.
    if (Is_Game_Being_Watched()) return false;
    for (const NAV_BUTTON& button : NAV_BUTTONS) {
        if (!Is_Inside(button.Rect, x, y)) continue;
        Set_Current_View(button.View);
        Play_Sound_Effect("button.wav");
        return true;
    }
    return false;
}

// The label is the user team's logo, where the timeline module last drew it
// while the bars show.
bool Is_Over_Team_Label(int32_t x, int32_t y) {
    if (Is_Game_Being_Watched() || !Is_Window_Visible(Status_Bar_Window)) return false;
    RECT_AREA label = Team_Logo_Rect;
    // An empty or inverted rectangle means no logo has been drawn, so nothing is over it.
    if (label.Right <= label.Left || label.Bottom <= label.Top) return false;
    // Brings the rectangle into design units to match the point, which Window_To_Design has
    // already converted.
    Scale_Rect_To_Design(&label);
    return Is_Inside(label, x, y);
}

// Makes the user's team the viewed team, lets Validate_Viewed_Team correct it if it is not
// viewable, then opens the player list dialog.
void Do_Team_Label_Click() {
    Set_User_Preference(VIEWED_TEAM, Get_User_Team());
    Validate_Viewed_Team();
    Refresh_Bars_And_Do_Dialog(Main_Window, PLAYER_LIST_DIALOG);
}

// Returns the cursor for the point in the current view, with 0 meaning none. The finances and
// owner fame views are tested here from the rectangles above; the other views test themselves.
int32_t Get_View_Hot_Spot_Cursor(int32_t x, int32_t y) {
    switch (Get_Current_View()) {
    case STANDINGS_VIEW:
        return Is_Standings_Hot_Spot(x, y);
    case LEADERS_VIEW:
        return Is_Leaders_Hot_Spot(x, y);
    case FINANCES_VIEW:
        // A hit on the title band or on any heading gives cursor 1.
        return Is_Inside(FINANCE_TITLE_BAND, x, y) ||
                       Find_Heading(Finance_Heading, FINANCE_COLUMNS, x, y) >= 0
                   ? 1
                   : 0;
    case CALENDAR_VIEW:
        return Is_Calendar_Hot_Spot(x, y);
    case OWNER_FAME_VIEW:
        return Find_Heading(Owner_Fame_Tab, OWNER_FAME_TABS, x, y) >= 0 ? 1 : 0;
    case PLAYOFFS_VIEW:
        return Is_Playoffs_Hot_Spot(x, y);
    case DRAFT_BOARD_VIEW:
        return Is_Draft_Board_Hot_Spot(x, y);
    case GAMES_VIEW:
        // Called on every mouse move over the games view, so that view's tracking happens while
        // the cursor is being chosen.
        return Track_Games_View_Mouse(x, y) ? 1 : 0;
    default:
        return 0;
    }
}

bool Is_Over_View_Hot_Spot(int32_t x, int32_t y) {
    return Get_View_Hot_Spot_Cursor(x, y) != 0;
}

// Standings, leaders, playoffs and draft board report true whatever their click did; the other
// views report whether something was hit.
bool Do_View_Click(int32_t x, int32_t y) {
    switch (Get_Current_View()) {
    case STANDINGS_VIEW:
        Do_Standings_Click(x, y);
        return true;
    case LEADERS_VIEW:
        Do_Leaders_Click(x, y);
        return true;
    case PLAYOFFS_VIEW:
        Do_Playoffs_Click(x, y);
        return true;
    case DRAFT_BOARD_VIEW:
        Do_Draft_Board_Click(x, y);
        return true;
    case FINANCES_VIEW:
        return Do_Finances_Click(x, y);
    case CALENDAR_VIEW:
        return Do_Calendar_Heading_Click(x, y);
    case OWNER_FAME_VIEW:
        return Do_Owner_Fame_Click(x, y);
    case GAMES_VIEW:
        // The sound plays only when the games view took the click.
        if (!Do_Games_View_Click(x, y)) return false;
        Play_Sound_Effect("button.wav");
        return true;
    default:
        return false;
    }
}

// The window handle is unused; the coordinates are converted in place before any test.
void Do_Main_Window_Mouse(WINDOW_HANDLE, uint32_t message, int32_t x, int32_t y) {
    Window_To_Design(&x, &y);
    if (message == MSG_MOUSE_MOVE) {
        // The team label gives 1; otherwise the view decides.
        int32_t hover = Is_Over_Team_Label(x, y) ? 1 : Get_View_Hot_Spot_Cursor(x, y);
        // The navigation bar overrides the view's cursor unless a game is being watched.
        if (!Is_Game_Being_Watched() && Is_Over_Nav_Button_Bar(x, y)) hover = 1;
        Set_App_Cursor(hover);
        // The chosen cursor is kept in a preference as well as applied.
        Set_User_Preference(HOVER_CURSOR, hover);
    } else if (message == MSG_LBUTTON_DOWN) {
        // The team label takes the press alone; neither the view nor the navigation bar sees it.
        if (Is_Over_Team_Label(x, y)) {
            Do_Team_Label_Click();
            return;
        }
        // Both are tried, the view first, and their results are ignored.
        Do_View_Click(x, y);
        Do_Nav_Button_Click(x, y);
    }
}
