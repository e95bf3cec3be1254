/*
 * Runs the two fantasy draft dialogs: the start dialog, and the order dialog that lists the
 * draft's picks. The start dialog turns its radio buttons and check box into draft settings and
 * hands them to Begin_Fantasy_Draft. The order dialog's team and position combos write user
 * preferences, which Clamp_Fantasy_Draft_Filters keeps in range before the combos are filled and
 * before the rows are built. Its sort buttons set order_sort, and every change refills the list
 * through Refill_Fantasy_Draft_Order_List. Each list line carries its round and pick packed into
 * one number, which Open_Row_Report unpacks to find the drafted player.
 */
#include "dialogs/fantasy_draft_dialogs.h"

#include <algorithm>
#include <string>
#include <strings.h>

#include "app/context_help.h"
#include "app/dialog_services.h"
#include "database/game_names.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/settings.h"
#include "dialogs/dialog_setup.h"
#include "dialogs/scouting_report.h"
#include "personnel/fantasy_draft.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/list_box.h"
#include "platform/windows.h"

namespace {
constexpr uint32_t BUTTON = WINDOW_TAB_STOP;
constexpr int32_t HELP_BUTTON = 9;
// The index of the position combo's last line, "ALL POSITIONS", which comes after one line for
// each position.
constexpr int32_t ALL_POSITIONS = NUMBER_OF_POSITIONS;
// Position key of a pick to come: after every position.
constexpr int32_t NO_POSITION_YET = NUMBER_OF_POSITIONS + 1;
constexpr int32_t ROW_TEXT_SIZE = 160;

// Pairs a radio button's control id with the draft order value it stands for, so one table lookup
// can read a whole group.
struct ORDER_BUTTON {
    int32_t Id;
    int32_t Order;
};
constexpr ORDER_BUTTON FIRST_ROUND_BUTTONS[] = {{FIRST_ROUND_RANDOM, FANTASY_ORDER_RANDOM},
                                                {FIRST_ROUND_ALPHABETICAL, FANTASY_ORDER_ALPHABETICAL},
                                                {FIRST_ROUND_CASH, FANTASY_ORDER_CASH},
                                                {FIRST_ROUND_REVENUE, FANTASY_ORDER_REVENUE}};
constexpr ORDER_BUTTON LATER_ROUND_BUTTONS[] = {{LATER_ROUNDS_REVERSE, FANTASY_ORDER_REVERSE},
                                                {LATER_ROUNDS_REPEAT, FANTASY_ORDER_REPEAT},
                                                {LATER_ROUNDS_SNAKE, FANTASY_ORDER_SNAKE},
                                                {LATER_ROUNDS_RANDOM, FANTASY_ORDER_RANDOM}};

// CONTROL_GROUP on the first radio button of each group, and on the check box, starts a new group,
// so the two radio groups are checked apart from each other.
const DIALOG_CONTROL START_CONTROLS[] = {
    {CONTROL_GROUP_BOX, UNNAMED_CONTROL, {8, 4, 248, 40}, "First Round", 0},
    {CONTROL_RADIO_BUTTON, FIRST_ROUND_RANDOM, {16, 16, 110, 11}, "Random", BUTTON | CONTROL_GROUP},
    {CONTROL_RADIO_BUTTON, FIRST_ROUND_ALPHABETICAL, {132, 16, 116, 11}, "Alphabetical", BUTTON},
    {CONTROL_RADIO_BUTTON, FIRST_ROUND_CASH, {16, 28, 110, 11}, "Cash (Lowest to Highest)", BUTTON},
    {CONTROL_RADIO_BUTTON, FIRST_ROUND_REVENUE, {132, 28, 116, 11}, "Revenue (Lowest to Highest)", BUTTON},
    {CONTROL_GROUP_BOX, UNNAMED_CONTROL, {8, 48, 248, 64}, "Remaining Rounds", 0},
    {CONTROL_RADIO_BUTTON,
     LATER_ROUNDS_REVERSE,
     {16, 60, 232, 11},
     "Reverse First Round",
     BUTTON | CONTROL_GROUP},
    {CONTROL_RADIO_BUTTON, LATER_ROUNDS_REPEAT, {16, 72, 232, 11}, "Repeat First Round", BUTTON},
    {CONTROL_RADIO_BUTTON,
     LATER_ROUNDS_SNAKE,
     {16, 84, 232, 11},
     "Snake (Alternate 'Reverse' and 'Repeat')",
     BUTTON},
    {CONTROL_RADIO_BUTTON, LATER_ROUNDS_RANDOM, {16, 96, 232, 11}, "Random", BUTTON},
    {CONTROL_CHECK_BOX,
     ANNOUNCE_PICKS_BOX,
     {8, 118, 200, 11},
     "Announce Each Draft Pick",
     BUTTON | CONTROL_GROUP},
    {CONTROL_PUSH_BUTTON, HELP_BUTTON, {8, 136, 54, 15}, "&Help", BUTTON},
    {CONTROL_PUSH_BUTTON, ID_CANCEL, {142, 136, 54, 15}, "Cancel", BUTTON},
    {CONTROL_PUSH_BUTTON, ID_OK, {202, 136, 54, 15}, "OK", BUTTON | CONTROL_DEFAULT_BUTTON},
};

// The list uses tab stops so each row's formatted text lines up in columns; the tab positions are
// set in Init_Order_Dialog.
const DIALOG_CONTROL ORDER_CONTROLS[] = {
    {CONTROL_COMBO_BOX, DRAFT_ORDER_TEAM_COMBO, {8, 8, 132, 160}, "", BUTTON},
    {CONTROL_COMBO_BOX, DRAFT_ORDER_POSITION_COMBO, {146, 8, 82, 160}, "", BUTTON},
    {CONTROL_LIST_BOX, DRAFT_ORDER_LIST, {8, 26, 220, 200}, "", BUTTON | CONTROL_TAB_STOPS},
    {CONTROL_PUSH_BUTTON, DRAFT_ORDER_ROUND_BUTTON, {236, 26, 56, 15}, "&Round", BUTTON},
    {CONTROL_PUSH_BUTTON, DRAFT_ORDER_POSITION_BUTTON, {236, 46, 56, 15}, "Po&s", BUTTON},
    {CONTROL_PUSH_BUTTON, DRAFT_ORDER_PLAYER_BUTTON, {236, 66, 56, 15}, "&Player", BUTTON},
    {CONTROL_PUSH_BUTTON, DRAFT_ORDER_SCOUTING_BUTTON, {236, 96, 56, 15}, "&Scouting", BUTTON},
    {CONTROL_PUSH_BUTTON, HELP_BUTTON, {236, 191, 56, 15}, "&Help", BUTTON},
    {CONTROL_PUSH_BUTTON, ID_OK, {236, 211, 56, 15}, "OK", BUTTON | CONTROL_DEFAULT_BUTTON},
};

// The order dialog's rows follow the last sort button pressed.
int32_t order_sort = FANTASY_SORT_BY_DRAFT_ORDER;

// Returns the order of the first checked button in table order. If none is checked, it returns
// fallback.
int32_t Chosen_Order(WINDOW_HANDLE dialog, const ORDER_BUTTON* buttons, size_t count, int32_t fallback) {
    for (size_t i = 0; i < count; ++i)
        if (Is_Dialog_Button_Checked(dialog, buttons[i].Id) == BUTTON_CHECKED) return buttons[i].Order;
    return fallback;
}

void Start_Draft(WINDOW_HANDLE dialog) {
    // The fallbacks match the buttons that MSG_INIT_DIALOG checks, so an unchecked group gives the
    // dialog's default.
    const int32_t first =
        Chosen_Order(dialog, FIRST_ROUND_BUTTONS, std::size(FIRST_ROUND_BUTTONS), FANTASY_ORDER_RANDOM);
    const int32_t later =
        Chosen_Order(dialog, LATER_ROUND_BUTTONS, std::size(LATER_ROUND_BUTTONS), FANTASY_ORDER_REVERSE);
    Set_Fantasy_Announce_Picks(Is_Dialog_Button_Checked(dialog, ANNOUNCE_PICKS_BOX) == BUTTON_CHECKED ? 1
                                                                                                      : 0);
    // The choices are read before the dialog is ended and hidden, so the dialog is off screen when
    // Begin_Fantasy_Draft runs, which is still inside the dialog procedure.
    End_Dialog(dialog, 1);
    Show_Window(dialog, false);
    Begin_Fantasy_Draft(first, later);
}

// Caps the league's active teams at FANTASY_DRAFT_TEAMS, the number of slots the draft has.
int32_t Active_Teams() {
    return std::min(Count_Active_Teams(), FANTASY_DRAFT_TEAMS);
}

// What a made pick sorts by: his position and his name.
struct ROW_KEY {
    // The row's round and pick, carried through the sort unchanged.
    FANTASY_ORDER_ROW Row;
    int32_t Position;
    std::string Name;
};

// Sorting by draft order needs no player, so the key keeps NO_POSITION_YET and an empty name. A
// pick with no player found keeps the same key and sorts as a pick to come.
ROW_KEY Make_Row_Key(int32_t round, int32_t pick, int32_t sort) {
    ROW_KEY key{{round, pick}, NO_POSITION_YET, std::string()};
    if (sort == FANTASY_SORT_BY_DRAFT_ORDER) return key;
    int32_t team = 0, slot = 0;
    if (!Find_Fantasy_Pick_Player(round, pick, &team, &slot)) return key;
    key.Position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    char name[PLAYER_NAME_TEXT_SIZE] = "";
    Get_Player_Last_First_Name(team, slot, name);
    key.Name = name;
    return key;
}

// Picks to come sort after the made ones, whatever the key.
bool Is_Before(const ROW_KEY& a, const ROW_KEY& b, int32_t sort) {
    // Picks to come hold NO_POSITION_YET, which is above every position, so they fall last. Picks
    // with equal positions keep draft order because the sort is stable, not because of their
    // names.
    if (sort == FANTASY_SORT_BY_POSITION) return a.Position < b.Position;
    const bool a_made = a.Position != NO_POSITION_YET, b_made = b.Position != NO_POSITION_YET;
    if (a_made != b_made) return a_made;
    // Names are compared without regard to case. Picks to come all have empty names, so they tie
    // and stay in draft order.
    return strcasecmp(a.Name.c_str(), b.Name.c_str()) < 0;
}

// Clamping first means both stored filters name a line that the loops below add.
void Fill_Filter_Combos(WINDOW_HANDLE dialog) {
    Clamp_Fantasy_Draft_Filters();
    const WINDOW_HANDLE teams = Get_Dialog_Item(dialog, DRAFT_ORDER_TEAM_COMBO);
    Combo_Box_Reset_Content(teams);
    // The teams that draft, each with its slot; "ALL TEAMS" with the count
    // of active teams, which names no team.
    const int32_t count = Active_Teams();
    const int32_t filter = Get_User_Preference(FANTASY_TEAM_FILTER);
    // Runs one step past the last team: the step with team == count adds the ALL TEAMS line. After
    // the clamp, a filter that names no drafting team equals count and selects that line.
    for (int32_t team = 0; team <= count; ++team) {
        // Teams that do not draft get no line, so a line's index can differ from its team slot.
        // This is why each line stores its slot as item data.
        if (team < count && !Is_Fantasy_Draft_Team(team)) continue;
        char name[PLAYER_NAME_TEXT_SIZE] = "ALL TEAMS";
        if (team < count) Get_Team_Full_Name(team, name);
        const int32_t line = Combo_Box_Add_String(teams, name);
        Combo_Box_Set_Item_Data(teams, line, team);
        if (team == filter) Combo_Box_Set_Current_Selection(teams, line);
    }
    const WINDOW_HANDLE positions = Get_Dialog_Item(dialog, DRAFT_ORDER_POSITION_COMBO);
    Combo_Box_Reset_Content(positions);
    // The line index is the position number, so the position preference can select its line
    // directly.
    for (int32_t position = 0; position < NUMBER_OF_POSITIONS; ++position)
        Combo_Box_Add_String(positions, Get_Position_Short_Name(position));
    Combo_Box_Add_String(positions, "ALL POSITIONS");
    Combo_Box_Set_Current_Selection(positions, Get_User_Preference(FANTASY_POSITION_FILTER));
}

// The team combo's lines carry their team slots, the position combo's lines
// are the positions.
void Filter_Chosen(WINDOW_HANDLE dialog, int32_t combo, int32_t setting) {
    const WINDOW_HANDLE box = Get_Dialog_Item(dialog, combo);
    const int32_t index = Combo_Box_Get_Current_Selection(box);
    // A negative index means nothing is selected, and the stored filter is left as it was.
    if (index < 0) return;
    Set_User_Preference(setting, combo == DRAFT_ORDER_TEAM_COMBO
                                     ? static_cast<int32_t>(Combo_Box_Get_Item_Data(box, index))
                                     : index);
    Refill_Fantasy_Draft_Order_List(dialog);
}

void Open_Row_Report(WINDOW_HANDLE dialog) {
    const WINDOW_HANDLE list = Get_Dialog_Item(dialog, DRAFT_ORDER_LIST);
    const int32_t selected = List_Box_Get_Current_Selection(list);
    if (selected < 0) return;
    // Unpacks the number that Refill_Fantasy_Draft_Order_List stored: round 2, pick 5 is stored as
    // 2 * FANTASY_DRAFT_TEAMS + 5, and division and remainder give back 2 and 5.
    const intptr_t data = List_Box_Get_Item_Data(list, selected);
    const int32_t round = static_cast<int32_t>(data / FANTASY_DRAFT_TEAMS);
    const int32_t pick = static_cast<int32_t>(data % FANTASY_DRAFT_TEAMS);
    int32_t team = 0, slot = 0;
    // A pick not yet made has no player, and no report opens for it.
    if (!Find_Fantasy_Pick_Player(round, pick, &team, &slot)) return;
    Show_Scouting_Report(dialog, team, slot);
    // Refilling after the report keeps the list's scroll position, because
    // Refill_Fantasy_Draft_Order_List restores the top line.
    Refill_Fantasy_Draft_Order_List(dialog);
}

void Sort_Rows(WINDOW_HANDLE dialog, int32_t sort) {
    order_sort = sort;
    Refill_Fantasy_Draft_Order_List(dialog);
}

void Init_Order_Dialog(WINDOW_HANDLE dialog) {
    Set_Up_Skinned_Dialog(dialog,
                          {DRAFT_ORDER_ROUND_BUTTON, DRAFT_ORDER_POSITION_BUTTON, DRAFT_ORDER_PLAYER_BUTTON,
                           DRAFT_ORDER_SCOUTING_BUTTON, HELP_BUTTON, ID_OK});
    List_Box_Set_Tab_Stops(Get_Dialog_Item(dialog, DRAFT_ORDER_LIST), {25, 125});
    // Every opening starts in draft order, whatever sort was last used.
    order_sort = FANTASY_SORT_BY_DRAFT_ORDER;
    Fill_Filter_Combos(dialog);
    Refill_Fantasy_Draft_Order_List(dialog);
}

bool Handle_Order_Command(WINDOW_HANDLE dialog, int32_t id, uint32_t notification) {
    switch (id) {
    case DRAFT_ORDER_TEAM_COMBO:
        // Other notifications from the combos are still reported as handled, but they change
        // nothing.
        if (notification == NOTIFY_COMBO_SELECTION_CHANGE)
            Filter_Chosen(dialog, DRAFT_ORDER_TEAM_COMBO, FANTASY_TEAM_FILTER);
        return true;
    case DRAFT_ORDER_POSITION_COMBO:
        if (notification == NOTIFY_COMBO_SELECTION_CHANGE)
            Filter_Chosen(dialog, DRAFT_ORDER_POSITION_COMBO, FANTASY_POSITION_FILTER);
        return true;
    case DRAFT_ORDER_LIST:
        if (notification == NOTIFY_LIST_DOUBLE_CLICK) Open_Row_Report(dialog);
        return true;
    case DRAFT_ORDER_ROUND_BUTTON:
        Sort_Rows(dialog, FANTASY_SORT_BY_DRAFT_ORDER);
        return true;
    case DRAFT_ORDER_POSITION_BUTTON:
        Sort_Rows(dialog, FANTASY_SORT_BY_POSITION);
        return true;
    case DRAFT_ORDER_PLAYER_BUTTON:
        Sort_Rows(dialog, FANTASY_SORT_BY_NAME);
        return true;
    case DRAFT_ORDER_SCOUTING_BUTTON:
        Open_Row_Report(dialog);
        return true;
    case HELP_BUTTON:
        Open_Context_Help(FANTASY_DRAFT_ORDER_DIALOG);
        return true;
    case ID_OK:
    // OK and Cancel both end the dialog with 1.
    case ID_CANCEL:
        End_Dialog(dialog, 1);
        return true;
    default:
        return false;
    }
}
} // namespace

const DIALOG_TEMPLATE START_FANTASY_DRAFT_DIALOG_TEMPLATE = {START_FANTASY_DRAFT_DIALOG,
                                                             "Start Fantasy Draft",
                                                             264,
                                                             158,
                                                             "MS Sans Serif",
                                                             8,
                                                             WINDOW_CAPTION | WINDOW_BORDER,
                                                             START_CONTROLS,
                                                             static_cast<int32_t>(std::size(START_CONTROLS)),
                                                             ID_CANCEL};
const DIALOG_TEMPLATE FANTASY_DRAFT_ORDER_DIALOG_TEMPLATE = {FANTASY_DRAFT_ORDER_DIALOG,
                                                             "Fantasy Draft Order",
                                                             300,
                                                             234,
                                                             "MS Sans Serif",
                                                             8,
                                                             WINDOW_CAPTION | WINDOW_BORDER,
                                                             ORDER_CONTROLS,
                                                             static_cast<int32_t>(std::size(ORDER_CONTROLS)),
                                                             1};

void Clamp_Fantasy_Draft_Filters() {
    // A team that does not draft filters nothing: all teams are shown.
    const int32_t team = Get_User_Preference(FANTASY_TEAM_FILTER);
    // Also replaces an out-of-range or stale team slot with the ALL TEAMS value, which is the
    // Active_Teams count.
    Set_User_Preference(FANTASY_TEAM_FILTER, Is_Fantasy_Draft_Team(team) ? team : Active_Teams());
    // The range 0..ALL_POSITIONS covers each position plus the "ALL POSITIONS" line.
    Set_User_Preference(FANTASY_POSITION_FILTER,
                        std::clamp(Get_User_Preference(FANTASY_POSITION_FILTER), 0, ALL_POSITIONS));
}

// Rows are collected round by round and, within a round, pick by pick, which is draft order.
// Is_Fantasy_Draft_Row_Shown decides which rows are kept.
std::vector<FANTASY_ORDER_ROW> Get_Fantasy_Draft_Order_Rows(int32_t sort) {
    Clamp_Fantasy_Draft_Filters();
    const int32_t teams = Count_Fantasy_Draft_Teams();
    std::vector<ROW_KEY> keys;
    for (int32_t round = 0; round < FANTASY_DRAFT_LAST_ROUND; ++round)
        for (int32_t pick = 0; pick < teams; ++pick)
            if (Is_Fantasy_Draft_Row_Shown(round, pick)) keys.push_back(Make_Row_Key(round, pick, sort));
    // Draft order needs no sort. The other sorts use stable_sort, so rows with equal keys keep
    // their draft order.
    if (sort != FANTASY_SORT_BY_DRAFT_ORDER)
        std::stable_sort(keys.begin(), keys.end(),
                         [sort](const ROW_KEY& a, const ROW_KEY& b) { return Is_Before(a, b, sort); });
    std::vector<FANTASY_ORDER_ROW> rows;
    rows.reserve(keys.size());
    for (const ROW_KEY& key : keys)
        rows.push_back(key.Row);
    return rows;
}

void Refill_Fantasy_Draft_Order_List(WINDOW_HANDLE dialog) {
    const WINDOW_HANDLE list = Get_Dialog_Item(dialog, DRAFT_ORDER_LIST);
    // Returns without doing anything when the dialog has no list control.
    if (list == NO_WINDOW) return;
    // The first visible line is saved before the refill and restored afterwards, so filtering or
    // re-sorting keeps the scroll position. A negative result is treated as 0.
    const intptr_t top = Send_Window_Message(list, MSG_LIST_GET_TOP_INDEX, 0, 0);
    // Redraw is turned off while the list is emptied and filled, then turned back on once at the
    // end.
    Send_Window_Message(list, MSG_SET_REDRAW, 0, 0);
    List_Box_Reset_Content(list);
    for (const FANTASY_ORDER_ROW& row : Get_Fantasy_Draft_Order_Rows(order_sort)) {
        char text[ROW_TEXT_SIZE];
        Format_Fantasy_Draft_Row(row.Round, row.Pick, text, sizeof text);
        const int32_t index = List_Box_Add_String(list, text);
        // Packs the round and the pick into one number; Open_Row_Report unpacks it by division and
        // remainder.
        List_Box_Set_Item_Data(list, index,
                               static_cast<intptr_t>(row.Round) * FANTASY_DRAFT_TEAMS + row.Pick);
    }
    Send_Window_Message(list, MSG_LIST_SET_TOP_INDEX, static_cast<uintptr_t>(std::max<intptr_t>(top, 0)), 0);
    Send_Window_Message(list, MSG_SET_REDRAW, 1, 0);
}

intptr_t Start_Fantasy_Draft_Dialog_Proc(WINDOW_HANDLE dialog, uint32_t code, uintptr_t wparam,
                                         intptr_t lparam) {
    // Colour messages are answered before the switch, whatever their code.
    if (Is_Dialog_Colour_Message(code)) return Answer_Dialog_Colour(code, dialog, wparam, lparam);
    switch (code) {
    case MSG_INIT_DIALOG:
        Set_Up_Skinned_Dialog(dialog, {HELP_BUTTON, ID_CANCEL, ID_OK});
        // Random is the first-round default and Reverse is the later-rounds default, the same as
        // Chosen_Order's fallbacks.
        Check_Radio_Button(dialog, FIRST_ROUND_RANDOM, FIRST_ROUND_REVENUE, FIRST_ROUND_RANDOM);
        Check_Radio_Button(dialog, LATER_ROUNDS_REVERSE, LATER_ROUNDS_RANDOM, LATER_ROUNDS_REVERSE);
        return 1;
    case MSG_COMMAND:
        switch (Command_Id(wparam)) {
        case ID_OK:
            Start_Draft(dialog);
            return 1;
        case ID_CANCEL:
            // Cancel ends the dialog with ID_CANCEL, while OK, through Start_Draft, ends it with
            // 1.
            End_Dialog(dialog, ID_CANCEL);
            return 1;
        case HELP_BUTTON:
            Open_Context_Help(START_FANTASY_DRAFT_DIALOG);
            return 1;
        default:
            return 0;
        }
    default:
        // Returning 0 reports the message as not handled.
        return 0;
    }
}

intptr_t Fantasy_Draft_Order_Dialog_Proc(WINDOW_HANDLE dialog, uint32_t code, uintptr_t wparam,
                                         intptr_t lparam) {
    if (Is_Dialog_Colour_Message(code)) return Answer_Dialog_Colour(code, dialog, wparam, lparam);
    switch (code) {
    case MSG_INIT_DIALOG:
        Init_Order_Dialog(dialog);
        return 1;
    case MSG_COMMAND:
        // Returns 1 only when Handle_Order_Command recognised the control id.
        return Handle_Order_Command(dialog, Command_Id(wparam), Command_Notification(wparam)) ? 1 : 0;
    default:
        return 0;
    }
}
