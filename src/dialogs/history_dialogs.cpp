/*
 * Runs two dialogs over past league data. The Hall of Fame dialog lists the used player slots of
 * HALL_OF_FAME_TEAM, and each row keeps its slot as item data so that a selection maps back to the
 * slot the scouting report opens. Its resizable layout is built once per run and kept in
 * file-level state between openings. The History dialog lists one line for each season the viewed
 * team played before the current one, built from Get_Team_Yearly_Int and Get_Team_Yearly_Char. The
 * Yearly Averages box is filled from those same seasons. Picking another team in the owner-drawn
 * selector changes the viewed-team preference and rebuilds both the list and the averages.
 */
#include "dialogs/history_dialogs.h"

#include <algorithm>
#include <cstdlib>

#include "app/context_help.h"
#include "app/dialog_services.h"
#include "app/team_lists.h"
#include "database/league_structure.h"
#include "database/player_hashes.h"
#include "database/player_record.h"
#include "database/settings.h"
#include "database/string_table.h"
#include "database/team_history.h"
#include "database/team_record.h"
#include "database/text_format.h"
#include "dialogs/dialog_setup.h"
#include "dialogs/listview_engine.h"
#include "dialogs/scouting_report.h"
#include "dialogs/small_dialogs.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/list_box.h"
#include "platform/windows.h"
#include "season/past_league_names.h"

namespace {
// Style given to every focusable control in both templates.
constexpr uint32_t BUTTON = WINDOW_TAB_STOP;
constexpr int32_t HELP_BUTTON = 9;
constexpr int32_t SCOUTING_BUTTON = 1045;
// Indexes passed to Get_Player_Vital_Stat for the induction year and for the vote-share percent on
// each Hall of Fame row.
constexpr int32_t VITAL_INDUCTION_YEAR = 19;
constexpr int32_t VITAL_VOTE_SHARE = 20;
// Indexes for Get_Team_Yearly_Int. YEARLY_RANK is stored counting from 0, so the history line and
// the averages both add 1 before formatting it.
constexpr int32_t YEARLY_ATTENDANCE = 0;
constexpr int32_t YEARLY_PROFIT = 1;
constexpr int32_t YEARLY_RANK = 2;
constexpr int32_t YEARLY_FINISH = 3;
// Width the short position name is left-padded to, so it lines up in its column.
constexpr int32_t POSITION_WIDTH = 5;
// A division's league is its number divided by this value: division 6 belongs to league 1.
constexpr int32_t DIVISIONS_PER_LEAGUE = 4;

// The static headers sit over the tab stops that Fill_Hall_Of_Fame_List sets. The button box and
// its three buttons are the controls Init_Hall_Of_Fame registers in the layout.
const DIALOG_CONTROL HALL_OF_FAME_CONTROLS[] = {
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {10, 4, 60, 9}, "Player", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {112, 4, 36, 9}, "Pos", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {152, 4, 38, 9}, "Inducted", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {195, 4, 40, 9}, "Votes", 0},
    {CONTROL_LIST_BOX, HALL_OF_FAME_LIST, {8, 14, 244, 150}, "", BUTTON | CONTROL_TAB_STOPS},
    {CONTROL_GROUP_BOX, HALL_OF_FAME_BUTTON_BOX, {8, 166, 244, 28}, "", 0},
    {CONTROL_PUSH_BUTTON, SCOUTING_BUTTON, {14, 176, 56, 14}, "&Scouting", BUTTON},
    {CONTROL_PUSH_BUTTON, HELP_BUTTON, {130, 176, 56, 14}, "&Help", BUTTON},
    {CONTROL_PUSH_BUTTON, ID_OK, {190, 176, 56, 14}, "&OK", BUTTON | CONTROL_DEFAULT_BUTTON},
};

// The six header labels line up with the tab stops set by Fill_Team_History. The four
// HISTORY_AVERAGE_TEXTS controls are written by Show_Team_History_Averages.
const DIALOG_CONTROL HISTORY_CONTROLS[] = {
    {CONTROL_COMBO_BOX, TEAM_SELECTOR, {8, 6, 170, 200}, "", BUTTON | CONTROL_OWNER_DRAW},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {10, 24, 24, 9}, "Year", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {36, 24, 50, 9}, "Attendance", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {100, 24, 40, 9}, "Profit", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {146, 24, 30, 9}, "Record", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {176, 24, 28, 9}, "Rank", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {214, 24, 60, 9}, "Finish", 0},
    {CONTROL_LIST_BOX, TEAM_HISTORY_LIST, {8, 34, 300, 130}, "", BUTTON | CONTROL_TAB_STOPS},
    {CONTROL_GROUP_BOX, UNNAMED_CONTROL, {8, 168, 210, 54}, "Yearly Averages", 0},
    {CONTROL_STATIC_TEXT, HISTORY_AVERAGE_TEXTS[0], {16, 180, 96, 10}, "", 0},
    {CONTROL_STATIC_TEXT, HISTORY_AVERAGE_TEXTS[1], {116, 180, 98, 10}, "", 0},
    {CONTROL_STATIC_TEXT, HISTORY_AVERAGE_TEXTS[2], {16, 198, 96, 10}, "", 0},
    {CONTROL_STATIC_TEXT, HISTORY_AVERAGE_TEXTS[3], {116, 198, 98, 10}, "", 0},
    {CONTROL_PUSH_BUTTON, HELP_BUTTON, {228, 186, 38, 14}, "&Help", BUTTON},
    {CONTROL_PUSH_BUTTON, ID_OK, {270, 186, 38, 14}, "&DONE", BUTTON | CONTROL_DEFAULT_BUTTON},
};

// Shared by every opening of the Hall of Fame dialog. Its control list is built once, its
// rectangle is captured at each init, and it is stored with LAYOUT_REMEMBER when the window is
// destroyed.
DIALOG_LAYOUT_STATE hall_of_fame_layout;
bool hall_of_fame_layout_made = false;

// Writes the text only when the control exists, so a template without one of the averages texts is
// skipped quietly.
void Set_Text(WINDOW_HANDLE dialog, int32_t id, const char* text) {
    if (Get_Dialog_Item(dialog, id) != NO_WINDOW) Set_Dialog_Item_Text(dialog, id, text);
}

// Returns the slot held as item data by the selected row, or -1 when no row is selected. The row
// index is not the slot, because unused slots and members inducted this year are skipped.
int32_t Selected_Member(WINDOW_HANDLE dialog) {
    const WINDOW_HANDLE list = Get_Dialog_Item(dialog, HALL_OF_FAME_LIST);
    const int32_t line = List_Box_Get_Current_Selection(list);
    return line >= 0 ? static_cast<int32_t>(List_Box_Get_Item_Data(list, line)) : -1;
}

// In Commissioner Mode the report may edit or delete members, so that the
// rows name other slots: the list is then filled again and the same member,
// found by his id, selected (no row when he is gone).
void Scout_Member(WINDOW_HANDLE dialog) {
    const int32_t slot = Selected_Member(dialog);
    if (slot < 0) return;
    const WINDOW_HANDLE list = Get_Dialog_Item(dialog, HALL_OF_FAME_LIST);
    // The row is read before the report opens, because the list may be refilled afterwards and the
    // current selection would then name a different row.
    const LIST_BOX_ROW row = Get_List_Box_Row(list, HALL_OF_FAME_TEAM, List_Box_Get_Current_Selection(list));
    const PLAYER_WATCH watch = Watch_Player(row.Id);
    Show_Scouting_Report(dialog, HALL_OF_FAME_TEAM, slot);
    // The list is refilled only while the dialog is still a window after the report returns, and
    // only when the watched member moved.
    if (Is_Window(dialog) && Has_Watched_Player_Moved(watch)) {
        Fill_Hall_Of_Fame_List(dialog);
        Select_List_Box_Row(list, HALL_OF_FAME_TEAM, row);
    }
    Update_Hall_Of_Fame_Buttons(dialog);
}

void Init_Hall_Of_Fame(WINDOW_HANDLE dialog) {
    Set_Up_Skinned_Dialog(dialog, {SCOUTING_BUTTON, HELP_BUTTON, ID_OK});
    Fill_Hall_Of_Fame_List(dialog);
    // The control list is built only on the first opening in a run. Later openings reuse it and
    // just capture the new window.
    if (!hall_of_fame_layout_made) {
        hall_of_fame_layout_made = true;
        Update_Dialog_Layout(dialog, &hall_of_fame_layout, LAYOUT_CLEAR);
        for (int32_t id : {HALL_OF_FAME_BUTTON_BOX, SCOUTING_BUTTON, HELP_BUTTON, ID_OK})
            Add_Dialog_Layout_Control(&hall_of_fame_layout, id);
        hall_of_fame_layout.List_Id = HALL_OF_FAME_LIST;
    }
    // Captured after the list is filled. MSG_SIZING later uses Captured_Rect as the smallest size
    // the window may take.
    Update_Dialog_Layout(dialog, &hall_of_fame_layout, LAYOUT_CAPTURE);
    Center_Window_Over_Parent(dialog, Get_Window_Owner(dialog));
    // No row is selected yet, so the Scouting button starts disabled.
    Update_Hall_Of_Fame_Buttons(dialog);
}

// A past season the team's history lists and averages: one the team played,
// so a franchise that joined the league later has none from before it came.
bool Is_Listed_Season(int32_t team, int32_t season) {
    return Is_Used_Franchise_Slot(team) && Has_Team_Played_Season(team, season);
}

// Formats the absolute value and then adds the sign, so -1500 becomes "-1,500".
void Format_Commas(int64_t value, char* text) {
    char digits[FORMATTED_TEXT_SIZE];
    Format_Wide_Number_Commas(value < 0 ? -value : value, digits);
    safe_sprintf(text, FORMATTED_TEXT_SIZE, "%s%s", value < 0 ? "-" : "", digits);
}

// Runs after the selector picks another team: the list and averages are rebuilt for that team, the
// caption is reset and the window is repainted.
void Refill_History(WINDOW_HANDLE dialog) {
    Fill_Team_History(dialog);
    Set_Window_Text(dialog, "History");
    Redraw_Window(dialog);
}
} // namespace

// The control count is taken from the array itself, so adding a control to HALL_OF_FAME_CONTROLS
// needs no change here.
const DIALOG_TEMPLATE HALL_OF_FAME_DIALOG_TEMPLATE = {
    HALL_OF_FAME_DIALOG,
    "Hall Of Fame",
    260,
    200,
    "MS Sans Serif",
    8,
    WINDOW_CAPTION | WINDOW_BORDER,
    HALL_OF_FAME_CONTROLS,
    static_cast<int32_t>(sizeof HALL_OF_FAME_CONTROLS / sizeof HALL_OF_FAME_CONTROLS[0]),
    1};

const DIALOG_TEMPLATE TEAM_HISTORY_DIALOG_TEMPLATE = {
    TEAM_HISTORY_DIALOG,
    "History",
    316,
    228,
    "MS Sans Serif",
    8,
    WINDOW_CAPTION | WINDOW_BORDER,
    HISTORY_CONTROLS,
    static_cast<int32_t>(sizeof HISTORY_CONTROLS / sizeof HISTORY_CONTROLS[0]),
    1};

// Handles the layout messages for sizing, the grip and destruction, plus the list and button
// commands. OK and Cancel both end the dialog with 1.
intptr_t Hall_Of_Fame_Dialog_Proc(WINDOW_HANDLE dialog, uint32_t code, uintptr_t wparam, intptr_t lparam) {
    if (Is_Dialog_Colour_Message(code)) return Answer_Dialog_Colour(code, dialog, wparam, lparam);
    switch (code) {
    case MSG_INIT_DIALOG:
        Init_Hall_Of_Fame(dialog);
        return 1;
    case MSG_SIZING:
        // The width stays the template's; only the height may grow.
        Enforce_Minimum_Dialog_Size(reinterpret_cast<RECT_AREA*>(lparam), hall_of_fame_layout.Captured_Rect,
                                    static_cast<int32_t>(wparam), GROW_HEIGHT);
        Set_Dialog_Message_Result(dialog, 1);
        return 1;
    case MSG_EXIT_SIZE_MOVE:
        Update_Dialog_Layout(dialog, &hall_of_fame_layout, LAYOUT_ARRANGE_AND_PAINT);
        return 1;
    case MSG_HIT_TEST:
        // Hit_Test_Size_Grip answers for the same corner that MSG_PAINT draws the grip in.
        return Hit_Test_Size_Grip(dialog, Point_X(lparam), Point_Y(lparam));
    case MSG_PAINT: {
        PAINT_INFO paint;
        DEVICE_CONTEXT* dc = Begin_Paint(dialog, &paint);
        if (dc == nullptr) return 1;
        Draw_Size_Grip(dialog, dc);
        End_Paint(dialog, &paint);
        return 1;
    }
    case MSG_DESTROY:
        Update_Dialog_Layout(dialog, &hall_of_fame_layout, LAYOUT_REMEMBER);
        return 0;
    case MSG_COMMAND:
        switch (Command_Id(wparam)) {
        case SCOUTING_BUTTON:
            Scout_Member(dialog);
            return 1;
        case HALL_OF_FAME_LIST:
            // A double-click opens the report just as the Scouting button does. Any other
            // notification from the list only refreshes the button's enabled state.
            if (Command_Notification(wparam) == NOTIFY_LIST_DOUBLE_CLICK)
                Scout_Member(dialog);
            else
                Update_Hall_Of_Fame_Buttons(dialog);
            return 1;
        case HELP_BUTTON:
            Open_Help_Topic("halloffame");
            return 1;
        case ID_OK:
        case ID_CANCEL:
            End_Dialog(dialog, 1);
            return 1;
        default:
            // An unknown command still refreshes the button, but it is reported as not handled.
            Update_Hall_Of_Fame_Buttons(dialog);
            return 0;
        }
    default:
        return 0;
    }
}

// Tab stops 106, 152 and 193 line up with the Pos, Inducted and Votes headers. Each row added
// keeps its slot as item data, which is the link Selected_Member relies on.
void Fill_Hall_Of_Fame_List(WINDOW_HANDLE dialog) {
    const WINDOW_HANDLE list = Get_Dialog_Item(dialog, HALL_OF_FAME_LIST);
    List_Box_Reset_Content(list);
    List_Box_Set_Tab_Stops(list, {106, 152, 193});
    const int32_t year = Get_Current_Year();
    for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        if (Is_Player_Slot_Used(HALL_OF_FAME_TEAM, slot) == 0) continue;
        // A member inducted in this year's off-season is listed from next season on.
        if (Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, slot, VITAL_INDUCTION_YEAR) >= year) continue;
        char line[HISTORY_TEXT_SIZE];
        Format_Hall_Of_Fame_Line(slot, line);
        List_Box_Set_Item_Data(list, List_Box_Add_String(list, line), slot);
    }
}

// Ignores a null output. A position from 0 to NUMBER_OF_POSITIONS-1 loads its short resource name,
// NUMBER_OF_POSITIONS reads "Any", and any other value leaves the column blank. The short name is
// then padded on the left to POSITION_WIDTH, so a two-letter name gets three leading spaces.
void Format_Hall_Of_Fame_Line(int32_t slot, char* text) {
    if (text == nullptr) return;
    char name[FORMATTED_TEXT_SIZE] = "";
    Get_Player_Full_Name(HALL_OF_FAME_TEAM, slot, name);
    const int32_t position = Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, slot, VITAL_POSITION);
    // Room for twice the padded width plus the terminator.
    char short_name[2 * POSITION_WIDTH + 1] = "";
    if (position >= 0 && position < NUMBER_OF_POSITIONS)
        Load_Resource_String(STRING_POSITION_SHORT + position, short_name);
    else if (position == NUMBER_OF_POSITIONS)
        safe_strncpy(short_name, "Any", sizeof short_name);
    Pad_String_Left(short_name, POSITION_WIDTH);
    safe_sprintf(text, HISTORY_TEXT_SIZE, "%s\t%s\t%d\t%d%%\t", name, short_name,
                 Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, slot, VITAL_INDUCTION_YEAR),
                 Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, slot, VITAL_VOTE_SHARE));
}

// Scouting is enabled only while a row is selected.
void Update_Hall_Of_Fame_Buttons(WINDOW_HANDLE dialog) {
    const WINDOW_HANDLE button = Get_Dialog_Item(dialog, SCOUTING_BUTTON);
    if (button != NO_WINDOW) Enable_Window(button, Selected_Member(dialog) >= 0);
}

intptr_t History_Dialog_Proc(WINDOW_HANDLE dialog, uint32_t code, uintptr_t wparam, intptr_t lparam) {
    // Colour messages are answered before the switch, for every control.
    if (Is_Dialog_Colour_Message(code)) return Answer_Dialog_Colour(code, dialog, wparam, lparam);
    switch (code) {
    case MSG_INIT_DIALOG:
        Set_Up_Skinned_Dialog(dialog, {HELP_BUTTON, ID_OK});
        Fill_Team_Selector(dialog);
        Fill_Team_History(dialog);
        return 1;
    case MSG_DRAW_ITEM: {
        const DRAW_ITEM_INFO* item = reinterpret_cast<const DRAW_ITEM_INFO*>(lparam);
        // Only the team selector is owner-drawn. Draw requests for any other control return 0 and
        // are left to default handling.
        if (item == nullptr || item->Control_Id != TEAM_SELECTOR) return 0;
        Draw_Team_Combo_Item(item);
        return 1;
    }
    case MSG_MEASURE_ITEM:
        // Every measure request is answered with the shared list item height.
        return Measure_List_Item_Height(dialog, reinterpret_cast<MEASURE_ITEM_INFO*>(lparam));
    case MSG_COMMAND:
        switch (Command_Id(wparam)) {
        case TEAM_SELECTOR:
            if (Command_Notification(wparam) == NOTIFY_COMBO_SELECTION_CHANGE) {
                const WINDOW_HANDLE selector = Get_Dialog_Item(dialog, TEAM_SELECTOR);
                const int32_t index = Combo_Box_Get_Current_Selection(selector);
                // The item data is the team number offset by TEAM_ITEM_DATA_BASE. Subtracting the
                // offset gives the team, which is stored as the viewed team before Refill_History
                // reads it back.
                if (index >= 0) {
                    Set_Viewed_Team(
                        static_cast<int32_t>(Combo_Box_Get_Item_Data(selector, index) - TEAM_ITEM_DATA_BASE));
                    Refill_History(dialog);
                }
            }
            return 1;
        case HELP_BUTTON:
            Open_Help_Topic("history");
            return 1;
        case ID_OK:
        case ID_CANCEL:
            End_Dialog(dialog, 1);
            return 1;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// Validate_Viewed_Team runs before VIEWED_TEAM is read. The list and the averages then both use
// that one team.
void Fill_Team_History(WINDOW_HANDLE dialog) {
    Validate_Viewed_Team();
    const int32_t team = Get_User_Preference(VIEWED_TEAM);
    const WINDOW_HANDLE list = Get_Dialog_Item(dialog, TEAM_HISTORY_LIST);
    List_Box_Reset_Content(list);
    List_Box_Set_Tab_Stops(list, {26, 90, 136, 166, 204});
    // Only seasons before the current index are listed, so the season under way gets no line.
    for (int32_t season = 0; season < Get_Current_Season_Index(); ++season) {
        if (!Is_Listed_Season(team, season)) continue;
        char line[HISTORY_TEXT_SIZE];
        Format_Team_History_Line(line, team, season);
        List_Box_Add_String(list, line);
    }
    Show_Team_History_Averages(dialog, team);
}

// A tie count appears only when it is nonzero, giving "10-6-1" or "10-6". The year is BASE_YEAR
// plus the season index: with a base of 2000, season 3 prints as 2003.
void Format_Team_History_Line(char* text, int32_t team, int32_t season) {
    if (text == nullptr) return;
    char attendance[FORMATTED_TEXT_SIZE], profit[FORMATTED_TEXT_SIZE], record[FORMATTED_TEXT_SIZE];
    char rank[FORMATTED_TEXT_SIZE], finish[HISTORY_TEXT_SIZE] = "";
    Format_Commas(Get_Team_Yearly_Int(team, season, YEARLY_ATTENDANCE), attendance);
    Format_Commas(Get_Team_Yearly_Int(team, season, YEARLY_PROFIT), profit);
    const int32_t wins = Get_Team_Yearly_Char(team, season, RECORD_CHAR_WINS);
    const int32_t losses = Get_Team_Yearly_Char(team, season, RECORD_CHAR_LOSSES);
    const int32_t ties = Get_Team_Yearly_Char(team, season, RECORD_CHAR_TIES);
    if (ties != 0)
        safe_sprintf(record, sizeof record, "%d-%d-%d", wins, losses, ties);
    else
        safe_sprintf(record, sizeof record, "%d-%d", wins, losses);
    // The stored rank counts from 0, so a stored 2 prints as the third ordinal.
    Format_History_Ordinal(Get_Team_Yearly_Int(team, season, YEARLY_RANK) + 1, rank);
    // Seasons past NUMBER_OF_HISTORY_SEASONS keep an empty Finish column.
    if (season <= NUMBER_OF_HISTORY_SEASONS)
        Format_Team_Finish(team, season, Get_Team_Yearly_Int(team, season, YEARLY_FINISH), finish);
    safe_sprintf(text, HISTORY_TEXT_SIZE, "%d\t%s\t%s\t%s\t%s\t%s", Get_Universe_Stat(BASE_YEAR) + season,
                 attendance, profit, record, rank, finish);
}

// Uses the same season filter as Fill_Team_History, so the averages cover exactly the listed
// lines. With no such season, every text reads n/a and no division by zero takes place.
void Format_Team_History_Averages(int32_t team, char texts[4][HISTORY_TEXT_SIZE]) {
    // A century of profits can pass the 32-bit range: the sums are 64-bit.
    int64_t attendance = 0, profit = 0, wins = 0, losses = 0, ranks = 0;
    int32_t n = 0;
    for (int32_t season = 0; season < Get_Current_Season_Index(); ++season) {
        if (!Is_Listed_Season(team, season)) continue;
        ++n;
        attendance += Get_Team_Yearly_Int(team, season, YEARLY_ATTENDANCE);
        profit += Get_Team_Yearly_Int(team, season, YEARLY_PROFIT);
        wins += Get_Team_Yearly_Char(team, season, RECORD_CHAR_WINS);
        losses += Get_Team_Yearly_Char(team, season, RECORD_CHAR_LOSSES);
        ranks += Get_Team_Yearly_Int(team, season, YEARLY_RANK);
    }
    if (n <= 0) {
        safe_strncpy(texts[0], "Attendance: n/a", HISTORY_TEXT_SIZE);
        safe_strncpy(texts[1], "Profit: n/a", HISTORY_TEXT_SIZE);
        safe_strncpy(texts[2], "Record: n/a", HISTORY_TEXT_SIZE);
        safe_strncpy(texts[3], "Rank: n/a", HISTORY_TEXT_SIZE);
        return;
    }
    char number[FORMATTED_TEXT_SIZE];
    // Attendance is truncated: three seasons totalling 100,000 average 33,333.
    Format_Wide_Number_Commas(attendance / n, number);
    safe_sprintf(texts[0], HISTORY_TEXT_SIZE, "Attendance: %s", number);
    // Half the seasons added, then divided rounding down: the nearest dollar
    // on either side of zero (a loss the same every season averages to itself).
    const int64_t shifted = profit + n / 2;
    // Worked example: a profit of -8 over 3 seasons gives shifted = -7. Then -7 / 3 truncates to
    // -2 with remainder -1, so 1 is subtracted to give -3, the nearest whole value to -2.67.
    const int64_t average_profit = shifted / n - (shifted % n < 0 ? 1 : 0);
    // The sign goes before the dollar sign: "-$1,200".
    Format_Wide_Number_Commas(average_profit < 0 ? -average_profit : average_profit, number);
    safe_sprintf(texts[1], HISTORY_TEXT_SIZE, average_profit < 0 ? "Profit: -$%s" : "Profit: $%s", number);
    // Wins and losses round halves down. For example, 17 wins over 2 seasons give (17 + 0) / 2 =
    // 8, and 20 over 3 give (20 + 1) / 3 = 7. Ties are not averaged.
    safe_sprintf(texts[2], HISTORY_TEXT_SIZE, "Record: %d-%d", static_cast<int32_t>((wins + (n - 1) / 2) / n),
                 static_cast<int32_t>((losses + (n - 1) / 2) / n));
    char rank[FORMATTED_TEXT_SIZE];
    // The mean of the 0-based ranks is truncated and then made 1-based. Ranks 0, 1 and 1 sum to 2,
    // and 2 / 3 = 0, which shows as the first ordinal.
    Format_History_Ordinal(static_cast<int32_t>(ranks / n + 1), rank);
    safe_sprintf(texts[3], HISTORY_TEXT_SIZE, "Rank: %s", rank);
}

void Show_Team_History_Averages(WINDOW_HANDLE dialog, int32_t team) {
    char texts[4][HISTORY_TEXT_SIZE];
    Format_Team_History_Averages(team, texts);
    for (int32_t i = 0; i < 4; ++i)
        Set_Text(dialog, HISTORY_AVERAGE_TEXTS[i], texts[i]);
}

// Ignores a null output. The text starts empty, so an unknown code leaves it blank. The season's
// division is looked up only for a used franchise slot or for a team numbered from FREE_AGENT_TEAM
// up to TOTAL_NUMBER_OF_TEAMS. Any other team gets -1 for both division and league.
void Format_Team_Finish(int32_t team, int32_t season, int32_t code, char* text) {
    if (text == nullptr) return;
    text[0] = '\0';
    const bool listed =
        Is_Used_Franchise_Slot(team) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
    const int32_t division = listed ? Get_Team_Season_Division(team, season) : -1;
    const int32_t league = listed ? division / DIVISIONS_PER_LEAGUE : -1;
    char division_name[DIVISION_NAME_LENGTH + 1] = "", league_name[LEAGUE_NAME_LENGTH + 1] = "";
    // Indexed by codes 0 to 3, where code 0 is fifth and code 3 is second. First place is code 5,
    // handled separately.
    static const char* const PLACES[] = {"5th (%s)", "4th (%s)", "3rd (%s)", "2nd (%s)"};
    // Codes 0 to 3 and 5 name a place in the division, and codes 4, 6 and 7 name a league result.
    // Code 8 is the title, and any other code leaves the text empty. For example, code 2 in a
    // division named East gives "3rd (East)".
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
        Get_Season_Division_Name(division, season, division_name);
        safe_sprintf(text, HISTORY_TEXT_SIZE, code == 5 ? "1st (%s)" : PLACES[code], division_name);
        return;
    case 4:
    case 6:
    case 7:
        Get_Season_League_Name(league, season, league_name);
        safe_sprintf(text, HISTORY_TEXT_SIZE,
                     code == 4   ? "%s Wild Card"
                     : code == 6 ? "%s Divisional Winner"
                                 : "%s Champion",
                     league_name);
        return;
    case 8:
        safe_strncpy(text, "Super Bowl Champion", HISTORY_TEXT_SIZE);
        return;
    default:
        return;
    }
}

// The suffix index k is 0 for 10 to 19, so 11 to 13 take the same suffix as 10. Otherwise k is the
// last digit, and 4 to 9 all share index 4: 22 gives 2, 17 gives 0, 28 gives 4. A negative number
// uses the absolute value of its last digit.
void Format_History_Ordinal(int32_t number, char* text) {
    if (text == nullptr) return;
    const int32_t k = number / 10 == 1 ? 0 : std::min(std::abs(number % 10), 4);
    char suffix[RESOURCE_STRING_LIMIT] = "";
    Load_Resource_String(STRING_ORDINAL_SUFFIX + k, suffix);
    safe_sprintf(text, FORMATTED_TEXT_SIZE, "%d%s", number, suffix);
}
