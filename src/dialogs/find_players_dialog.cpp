/*
 * Runs the Find Players dialog, which reads the limits from its boxes, scans every listed team's
 * roster and fills a sortable player list with the players that pass. The search, the Go Get and
 * Scouting buttons and the info lines share Find_Players_Data, the layout record and a small cache
 * of what the info lines last described. Init_Find_Players loads the saved limits into the
 * controls, and Done writes them back, but only when every shown box holds a number. Going to
 * trade, sign or scout a player runs a nested dialog, and when it returns the search runs again if
 * the watched player or any roster changed. During a fantasy draft, only players still draftable
 * are found, and Go Get makes the pick.
 */
#include "dialogs/find_players_dialog.h"

#include <algorithm>
#include <cstring>

#include "app/context_help.h"
#include "app/dialog_services.h"
#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "app/sounds_and_cursors.h"
#include "database/league_structure.h"
#include "database/player_hashes.h"
#include "database/player_record.h"
#include "database/player_statistics.h"
#include "database/settings.h"
#include "database/team_finances.h"
#include "database/team_record.h"
#include "database/text_format.h"
#include "dialogs/column_sets.h"
#include "dialogs/dialog_setup.h"
#include "dialogs/player_list_dialog.h"
#include "dialogs/player_list_kind.h"
#include "dialogs/player_texts.h"
#include "dialogs/position_columns.h"
#include "dialogs/roster_moves.h"
#include "dialogs/scouting_report.h"
#include "engine/game_screen_hooks.h"
#include "frontoffice/depth_charts.h"
#include "frontoffice/finance_stats.h"
#include "frontoffice/trade_talk.h"
#include "personnel/draft_state.h"
#include "personnel/fantasy_draft.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/list_view.h"
#include "platform/message_box.h"
#include "platform/windows.h"

// Holds the list's rows and state; the searches, sorts, header menu and scouting report all work
// on this one object.
LISTVIEW_DATA Find_Players_Data;
// Kept across openings so that the size the user left is remembered on destroy and restored on the
// next init.
LIST_DIALOG_LAYOUT Find_Players_Layout;

namespace {
// Dialog ids, cursor codes and thresholds; salary and room values are in thousands.
constexpr uint32_t BUTTON = WINDOW_TAB_STOP;
constexpr uint32_t NUMBER_EDIT = WINDOW_TAB_STOP | CONTROL_NUMBER;
constexpr int32_t HELP_BUTTON = 9;
constexpr int32_t TEXT_SIZE = 512;
constexpr int32_t TRADES_DIALOG = 111;
constexpr int32_t TRADING_DEADLINE_WEEK = 12;
constexpr int32_t DEFAULT_AGE_LIMIT = 50;
// Millions per year: both the default salary limit and the most that a saved limit is loaded as.
constexpr int32_t MOST_SALARY_SHOWN = 50;
constexpr int32_t SCOUTED_OVERALL = 225;
constexpr int32_t SCOUTED_PEAK = 226;
// With payroll room of at least this many thousands, the team's payroll is shown instead of its
// room under the cap.
constexpr int32_t LARGE_PAYROLL_ROOM = 30000;
constexpr int32_t LARGE_SIGNING_ROOM = 5000;
constexpr int32_t WAIT_CURSOR = 4;
constexpr int32_t ARROW_CURSOR = 0;
// Never a team or slot, so the cache cannot match before a real description is made.
constexpr int32_t NO_INFO = -1;

// Layout of the controls in dialog units; the rating labels and edits are hidden or shown per
// position by Show_Find_Position_Ratings, and the progress bar starts hidden.
const DIALOG_CONTROL FIND_CONTROLS[] = {
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {8, 8, 20, 10}, "Find", 0},
    {CONTROL_COMBO_BOX, FIND_POSITION_BOX, {30, 6, 82, 200}, "", BUTTON},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {116, 8, 44, 10}, "under age", 0},
    {CONTROL_EDIT, FIND_AGE_EDIT, {162, 6, 22, 12}, "50", NUMBER_EDIT},
    {CONTROL_UP_DOWN, FIND_AGE_SPIN, {184, 6, 9, 12}, "", CONTROL_AUTO_BUDDY | CONTROL_BUDDY_INTEGER},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {198, 8, 110, 10}, "and a current salary below", 0},
    {CONTROL_EDIT, FIND_SALARY_EDIT, {310, 6, 22, 12}, "50", NUMBER_EDIT},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {336, 8, 70, 10}, "million per year.", 0},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {8, 24, 140, 10}, "with an Overall Rating of at least", 0},
    {CONTROL_EDIT, FIND_OVERALL_EDIT, {150, 22, 22, 12}, "0", NUMBER_EDIT},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {180, 24, 120, 10}, "and a Peak Rating of at least", 0},
    {CONTROL_EDIT, FIND_PEAK_EDIT, {302, 22, 22, 12}, "0", NUMBER_EDIT},
    {CONTROL_STATIC_TEXT, UNNAMED_CONTROL, {8, 40, 90, 10}, "and a name containing", 0},
    {CONTROL_EDIT, FIND_NAME_EDIT, {100, 38, 94, 12}, "", BUTTON},
    {CONTROL_GROUP_BOX, FIND_RATINGS_GROUP, {196, 36, 266, 42}, "... and at least:", 0},
    {CONTROL_STATIC_TEXT, FIND_RATING_LABELS[0], {202, 47, 50, 10}, "", 0},
    {CONTROL_EDIT, FIND_RATING_EDITS[0], {202, 59, 24, 12}, "0", NUMBER_EDIT},
    {CONTROL_STATIC_TEXT, FIND_RATING_LABELS[1], {254, 47, 50, 10}, "", 0},
    {CONTROL_EDIT, FIND_RATING_EDITS[1], {254, 59, 24, 12}, "0", NUMBER_EDIT},
    {CONTROL_STATIC_TEXT, FIND_RATING_LABELS[2], {306, 47, 50, 10}, "", 0},
    {CONTROL_EDIT, FIND_RATING_EDITS[2], {306, 59, 24, 12}, "0", NUMBER_EDIT},
    {CONTROL_STATIC_TEXT, FIND_RATING_LABELS[3], {358, 47, 50, 10}, "", 0},
    {CONTROL_EDIT, FIND_RATING_EDITS[3], {358, 59, 24, 12}, "0", NUMBER_EDIT},
    {CONTROL_STATIC_TEXT, FIND_RATING_LABELS[4], {410, 47, 50, 10}, "", 0},
    {CONTROL_EDIT, FIND_RATING_EDITS[4], {410, 59, 24, 12}, "0", NUMBER_EDIT},
    {CONTROL_PUSH_BUTTON, FIND_BUTTON, {410, 6, 52, 26}, "FIND", BUTTON | CONTROL_DEFAULT_BUTTON},
    {CONTROL_PROGRESS_BAR, LIST_PROGRESS_BAR, {8, 72, 182, 6}, "", CONTROL_HIDDEN},
    {CONTROL_LIST_VIEW, PLAYER_LIST_VIEW, {8, 82, 382, 170}, "", BUTTON},
    {CONTROL_PUSH_BUTTON, FIND_GO_GET_BUTTON, {396, 82, 70, 14}, "&Go Get", BUTTON},
    {CONTROL_PUSH_BUTTON, PLAYER_SCOUTING_BUTTON, {396, 100, 70, 14}, "&Scouting", BUTTON},
    {CONTROL_PUSH_BUTTON, PLAYER_EDIT_COLUMNS_BUTTON, {396, 118, 70, 14}, "&Edit Columns", BUTTON},
    {CONTROL_PUSH_BUTTON, LIST_AUTO_SIZE_BUTTON, {396, 136, 70, 14}, "Auto-Size", BUTTON},
    {CONTROL_STATIC_TEXT, FIND_INFO_FIRST_LINE, {8, 256, 382, 18}, "", 0},
    {CONTROL_STATIC_TEXT, FIND_INFO_SECOND_LINE, {8, 276, 382, 18}, "", 0},
    {CONTROL_PUSH_BUTTON, HELP_BUTTON, {396, 244, 70, 14}, "&Help", BUTTON},
    {CONTROL_PUSH_BUTTON, ID_CANCEL, {396, 262, 70, 14}, "Cancel", BUTTON},
    {CONTROL_PUSH_BUTTON, ID_OK, {396, 280, 70, 14}, "&Done", BUTTON},
};

// The limits read from the boxes.
struct FIND_LIMITS {
    // FIND_ANY_PLAYER means no position filter, and the five rating limits are then not applied.
    int32_t Position;
    // Exclusive upper bound: a player whose age equals it is left out.
    int32_t Age;
    // Inclusive upper bound, read as millions and multiplied by 1000, so an entry of 50 becomes
    // 50000.
    int32_t Salary; // thousands
    int32_t Peak;
    int32_t Overall;
    // Upper-cased for a case-blind substring match; empty matches every name.
    char Name[FORMATTED_TEXT_SIZE];
    // Minimums for the chosen position's five rating columns, 0 for any column whose box is
    // hidden.
    int32_t Ratings[5];
};

// Set once per program run so the layout's id tables are filled only on the first opening.
bool layout_recorded = false;
// Reset on every opening; the first search of an opening also sets the computer depth charts.
bool searched_since_open = false;
// What the info lines show now, so that the same player is not described twice.
WINDOW_HANDLE info_dialog = NO_WINDOW;
// Paired with info_dialog and info_slot so Show_Find_Player_Info skips redrawing when asked for
// the same player in the same dialog.
int32_t info_team = NO_INFO;
int32_t info_slot = NO_INFO;

bool Is_Fantasy_Draft_Running() {
    // Any flag value from 1 up counts as running.
    return Get_Universe_Stat(FANTASY_DRAFT_FLAG) >= 1;
}

bool Is_Listed_Team(int32_t team) {
    // Used franchise slots, the free agent team and every team from the first college pool up to
    // the last team are searchable; the pools are further gated by the draft in
    // Search_Find_Players.
    return Is_Used_Franchise_Slot(team) || team == FREE_AGENT_TEAM ||
           (team >= FIRST_COLLEGE_POOL_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
}

int32_t Chosen_Position(WINDOW_HANDLE dialog) {
    const int32_t index = Combo_Box_Get_Current_Selection(Get_Dialog_Item(dialog, FIND_POSITION_BOX));
    // No selection (-1) and any index from FIND_ANY_PLAYER up read as FIND_ANY_PLAYER.
    return index >= 0 && index < FIND_ANY_PLAYER ? index : FIND_ANY_PLAYER;
}

// A limit's box read as a number; false, after naming the limit, when it is none.
bool Read_Limit(WINDOW_HANDLE dialog, int32_t id, const char* limit, int32_t* value) {
    // On failure, the message names the limit by its label text and focus moves to the bad box so
    // the user can correct it.
    if (Get_Dialog_Item_Integer(dialog, id, value)) return true;
    Show_Formatted_Message("Find Players", "The limit \"%s\" is not a number. Please enter a number.", limit);
    const WINDOW_HANDLE box = Get_Dialog_Item(dialog, id);
    if (box != NO_WINDOW) Set_Focus(box);
    return false;
}

bool Read_Limits(WINDOW_HANDLE dialog, FIND_LIMITS* limits) {
    // Reads the boxes in a fixed order and stops at the first box that is not a number, so only
    // one message is shown.
    limits->Position = Chosen_Position(dialog);
    if (!Read_Limit(dialog, FIND_AGE_EDIT, "under age", &limits->Age)) return false;
    int32_t millions = 0;
    if (!Read_Limit(dialog, FIND_SALARY_EDIT, "a current salary below", &millions)) return false;
    limits->Salary = millions * 1000;
    if (!Read_Limit(dialog, FIND_PEAK_EDIT, "a Peak Rating of at least", &limits->Peak)) return false;
    if (!Read_Limit(dialog, FIND_OVERALL_EDIT, "an Overall Rating of at least", &limits->Overall))
        return false;
    // Truncated to the buffer size, then upper-cased to match the upper-cased player names in
    // Passes.
    Get_Dialog_Item_Text_Buffer(dialog, FIND_NAME_EDIT, limits->Name, sizeof limits->Name);
    Make_Upper_Case(limits->Name);
    return Read_Find_Rating_Limits(dialog, limits->Ratings);
}

// Each limit rejects independently; the checks that fetch the full name and the draftable state
// run after the cheaper numeric checks.
bool Passes(const FIND_LIMITS& limits, int32_t team, int32_t slot) {
    const int32_t position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    if (limits.Position != FIND_ANY_PLAYER && position != limits.Position) return false;
    // Strictly greater fails, so a salary exactly at the limit passes: with a 5 million limit
    // (5000), a 5000 salary is kept.
    if (Get_Player_Vital_Stat(team, slot, VITAL_SALARY) > limits.Salary) return false;
    if (Get_Player_Age(team, slot) >= limits.Age) return false;
    if (Get_Player_Stat(team, slot, SEASON_PREDICTED, SCOUTED_PEAK) < limits.Peak) return false;
    if (Get_Player_Stat(team, slot, SEASON_PREDICTED, SCOUTED_OVERALL) < limits.Overall) return false;
    if (limits.Name[0] != '\0') {
        char name[FORMATTED_TEXT_SIZE] = "";
        Get_Player_Full_Name(team, slot, name);
        Make_Upper_Case(name);
        if (std::strstr(name, limits.Name) == nullptr) return false;
    }
    // During a fantasy draft, only players still draftable pass, matching the note shown in the
    // info lines.
    if (Is_Fantasy_Draft_Running() && !Is_Fantasy_Draftable(team, slot)) return false;
    if (limits.Position != FIND_ANY_PLAYER)
        for (int32_t column = 0; column < 5; ++column) {
            // A column with a negative stat has no rating for this position and never rejects.
            const int32_t rating = Get_Position_Column_Stat(limits.Position, column);
            if (rating >= 0 &&
                static_cast<int32_t>(Get_Player_Rating(team, slot, rating)) < limits.Ratings[column])
                return false;
        }
    return true;
}

// The user's team for the info lines: a team of the lists, else 0.
int32_t Info_User_Team() {
    const int32_t user = Get_User_Preference(USER_TEAM);
    // The Hall of Fame team is accepted even though it is not a listed team; any other unlisted
    // preference falls back to team 0.
    if (user == HALL_OF_FAME_TEAM || Is_Listed_Team(user)) return user;
    return 0;
}

// "The <team> ..." of a team's payroll against the cap; `with_period` ends
// the sentence, `large_room` is where the payroll is shown instead of the room.
void Format_Payroll_Sentence(char* out, int32_t team, int32_t large_room, bool with_period) {
    char name[TEAM_STRING_LENGTH] = "";
    // College pool teams and higher get no name, so the sentence reads with an empty team name.
    if (!(team >= FIRST_COLLEGE_POOL_TEAM)) Get_Team_String(name, team, 2);
    const int32_t payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    const int32_t cap = Get_Universe_Stat(SALARY_CAP);
    // The cap is divided by 1000 to match the payroll's thousands: a cap of 90,000,000 with
    // payroll 85,000 gives room 5000, shown as "$5,000,000 under the salary cap" when large_room
    // is 30000, but as the payroll when large_room is 5000.
    const int32_t room = cap / 1000 - payroll;
    char number[FORMATTED_TEXT_SIZE];
    const char* end = with_period ? "." : "";
    // Without a salary cap no room can be exceeded: the payroll is shown.
    if (cap != 0 && room < 0) {
        safe_sprintf(out, TEXT_SIZE, "The %s are exceeding the salary cap%s", name, end);
    } else if (cap == 0 || room >= large_room) {
        Format_Number_Commas(payroll, number);
        safe_sprintf(out, TEXT_SIZE, "The %s currently have a $%s,000 total payroll%s", name, number, end);
    } else {
        Format_Number_Commas(room, number);
        safe_sprintf(out, TEXT_SIZE, "The %s are $%s,000 under the salary cap%s", name, number, end);
    }
}

bool Selected_Player(WINDOW_HANDLE dialog, int32_t* team, int32_t* slot) {
    // Both a selected row and a valid player address are needed, so an empty or stale row yields
    // false.
    return Get_Listview_Selected_Player(Get_Dialog_Item(dialog, PLAYER_LIST_VIEW), team, slot) >= 0 &&
           Is_Player_Address(*team, *slot);
}

void Selection_Changed(WINDOW_HANDLE dialog) {
    int32_t team = NO_PLAYER, slot = NO_PLAYER;
    // The wait cursor covers the building of the info lines and is set back to the arrow
    // afterwards.
    if (Selected_Player(dialog, &team, &slot)) {
        Set_App_Cursor(WAIT_CURSOR);
        Show_Find_Player_Info(dialog, team, slot);
        Set_App_Cursor(ARROW_CURSOR);
    } else {
        // With no player selected, the lines fall back to the user's payroll and a hint.
        Show_Find_Player_Info(dialog, NO_TEAM, NO_PLAYER);
    }
}

// What a dialog opened over the list may change: the selected player's
// record, and any roster, so that rows stand for other players.
struct FOUND_PLAYERS_MARK {
    // Tracks the player by ID, so a trade or signing that moves him to another team or slot is
    // noticed.
    PLAYER_WATCH Watch;
    // Restored when the player is no longer found, so the view does not jump.
    int32_t Top_Row;
};

FOUND_PLAYERS_MARK Mark_Found_Players(WINDOW_HANDLE dialog, int32_t team, int32_t slot) {
    return {Watch_Player(Get_Player_ID(team, slot)),
            Get_Listview_Top_Row(Get_Dialog_Item(dialog, PLAYER_LIST_VIEW))};
}

// Once the dialog opened over the list returns, the list takes its own kind
// back (a list opened over it, the free-agent list from Go Get here or in a
// report, takes its own), so the heading menu and closing work on this list's
// column set. When the selected player changed or any roster moved, the search
// runs again and keeps his row selected while he is still found; when he is
// not, no row is (the former view comes back). The info lines then describe
// the row chosen, or no player.
void Follow_Found_Players(WINDOW_HANDLE dialog, const FOUND_PLAYERS_MARK& mark) {
    Player_List_Kind = PLAYER_LIST_FIND_PLAYERS;
    // The dialog may be gone once the nested dialog returns; then only the list kind is restored.
    if (!Is_Window(dialog)) return;
    // When nothing moved, the rows still stand for the same players and the list is left as it is.
    if (!Has_Watched_Player_Moved(mark.Watch)) return;
    const WINDOW_HANDLE list = Get_Dialog_Item(dialog, PLAYER_LIST_VIEW);
    Search_Find_Players(&Find_Players_Data);
    // Selecting his row by ID finds him even when his team and slot changed.
    if (!Select_Listview_Player_ID(&Find_Players_Data, mark.Watch.Id))
        Restore_Listview_Top_Row(list, mark.Top_Row);
    // The lines describe players as they are now, whoever holds the slot.
    info_dialog = NO_WINDOW;
    Selection_Changed(dialog);
}

void Go_Get_Found_Player(WINDOW_HANDLE dialog) {
    int32_t team = NO_PLAYER, slot = NO_PLAYER;
    if (!Selected_Player(dialog, &team, &slot)) return;
    // During a fantasy draft, Go Get drafts the player for the team now picking and closes the
    // dialog with 1.
    if (Is_Fantasy_Draft_Running()) {
        Announce_Fantasy_Draft_Pick(team, slot, Get_Fantasy_Draft_Team());
        End_Dialog(dialog, 1);
        return;
    }
    if (!Is_Trading_Allowed()) {
        // The wording depends on whether the player is a free agent, but both use the same
        // deadline week.
        Show_Formatted_Message("Trading Deadline",
                               team == FREE_AGENT_TEAM
                                   ? "Free agent signings are not allowed after week %d of the season."
                                   : "No trades are allowed after week %d of the season.",
                               TRADING_DEADLINE_WEEK);
        return;
    }
    // Refuse_Trade_With_Leaving_Team is checked before anything is marked, so a refused team opens
    // nothing.
    if (Refuse_Trade_With_Leaving_Team(team)) return;
    const FOUND_PLAYERS_MARK mark = Mark_Found_Players(dialog, team, slot);
    // Free agents and the college pool teams above them go to the free-agent dialog, which reads
    // the selected player from the two preferences; franchise players go to trades.
    if (team >= FREE_AGENT_TEAM) {
        Set_User_Preference(SELECTED_PLAYER_TEAM, team);
        Set_User_Preference(SELECTED_PLAYER_SLOT, slot);
        Refresh_Bars_And_Do_Dialog(dialog, FREE_AGENTS_DIALOG);
    } else {
        Prepare_Trade_For_Player(team, slot);
        Refresh_Bars_And_Do_Dialog(dialog, TRADES_DIALOG);
    }
    Follow_Found_Players(dialog, mark);
}

void Scout_Found_Player(WINDOW_HANDLE dialog) {
    int32_t team = NO_PLAYER, slot = NO_PLAYER;
    if (!Selected_Player(dialog, &team, &slot)) return;
    const FOUND_PLAYERS_MARK mark = Mark_Found_Players(dialog, team, slot);
    Show_Scouting_Report(dialog, team, slot, &Find_Players_Data);
    Follow_Found_Players(dialog, mark);
}

// One counter runs through all three loops, so each id gets its own index: the five buttons that
// stay at the top take 0 to 4, Help, Cancel and Done take 5 to 7, and the two info lines take 8
// and 9, and Move_Right is set only for 0 to 7.
void Record_Layout_Once() {
    if (layout_recorded) return;
    layout_recorded = true;
    LIST_DIALOG_LAYOUT& layout = Find_Players_Layout;
    Update_List_Dialog_Layout(NO_WINDOW, &layout, LIST_LAYOUT_CLEAR);
    int32_t n = 0;
    for (int32_t id : {FIND_GO_GET_BUTTON, PLAYER_SCOUTING_BUTTON, PLAYER_EDIT_COLUMNS_BUTTON,
                       LIST_AUTO_SIZE_BUTTON, FIND_BUTTON}) {
        layout.Stay_Ids[n] = id;
        layout.Move_Right[n++] = 1;
    }
    for (int32_t id : {HELP_BUTTON, ID_CANCEL, ID_OK}) {
        layout.Move_Down_Ids[n] = id;
        layout.Move_Right[n++] = 1;
    }
    for (int32_t id : {FIND_INFO_FIRST_LINE, FIND_INFO_SECOND_LINE})
        layout.Move_Down_Ids[n++] = id;
    // The list is the only control that stretches with the dialog.
    layout.Stretched_Ids[0] = PLAYER_LIST_VIEW;
}

void Init_Find_Players(WINDOW_HANDLE dialog) {
    // Set first so that the shared list code works with this dialog's column set.
    Player_List_Kind = PLAYER_LIST_FIND_PLAYERS;
    Set_Up_Skinned_Dialog(dialog,
                          {FIND_BUTTON, FIND_GO_GET_BUTTON, PLAYER_SCOUTING_BUTTON,
                           PLAYER_EDIT_COLUMNS_BUTTON, LIST_AUTO_SIZE_BUTTON, HELP_BUTTON, ID_CANCEL, ID_OK});
    // Cleared on opening; the first search of this opening sets it again.
    Set_User_Preference(FIND_DEPTH_CHARTS_SET, 0);
    searched_since_open = false;
    // Defaults go in before the saved limits, which then overwrite them where set.
    Init_Find_Players_Controls(dialog);
    Load_Find_Players_Limits(dialog);
    // A new dialog may get the handle of one already closed, so the cache is cleared to force the
    // lines to be drawn.
    info_dialog = NO_WINDOW;
    Show_Find_Player_Info(dialog, NO_TEAM, NO_PLAYER);
    LISTVIEW_DATA& data = Find_Players_Data;
    Start_Listview_Data(&data, "LV_Listview-FindPlayers", dialog, Get_Dialog_Item(dialog, PLAYER_LIST_VIEW));
    Clear_Listview_Selection(data.List_Window);
    // The layout is recorded for this dialog before its remembered size is grown back.
    Record_Layout_Once();
    Update_List_Dialog_Layout(dialog, &Find_Players_Layout, LIST_LAYOUT_RECORD);
    Update_List_Dialog_Layout(dialog, &Find_Players_Layout, LIST_LAYOUT_GROW);
    // The size the user left comes back; the place is always over the main window.
    if (Is_Window(Main_Window)) Center_Window_Over_Parent(dialog, Main_Window);
}

bool Handle_Notify(WINDOW_HANDLE dialog, const NOTIFY_INFO* info) {
    if (info == nullptr || info->From_Id != PLAYER_LIST_VIEW) return false;
    LISTVIEW_DATA& data = Find_Players_Data;
    switch (info->Code) {
    case NOTIFY_COLUMN_CLICK:
        // Header sub-items count from 0 while sort columns count from 1.
        Set_Listview_Sort_Column(&data, info->Sub_Item + 1);
        Sort_Listview(&data);
        return true;
    case NOTIFY_RIGHT_CLICK:
    case NOTIFY_HEADER_RIGHT_CLICK:
        Do_Listview_Header_Menu(&data);
        return true;
    case NOTIFY_DOUBLE_CLICK:
        Scout_Found_Player(dialog);
        return true;
    case NOTIFY_ITEM_CHANGED:
        // Changes made while the list is being filled (Fill_Flag nonzero) are ignored, so the info
        // lines follow only the user's selections.
        if (data.Fill_Flag == 0 && (info->Changed & ITEM_SELECTED) != 0) Selection_Changed(dialog);
        return true;
    default:
        return false;
    }
}

bool Handle_Command(WINDOW_HANDLE dialog, int32_t id, uint32_t notification) {
    switch (id) {
    case FIND_BUTTON:
        Search_Find_Players(&Find_Players_Data);
        return true;
    case FIND_GO_GET_BUTTON:
        Go_Get_Found_Player(dialog);
        return true;
    case PLAYER_SCOUTING_BUTTON:
        Scout_Found_Player(dialog);
        return true;
    case FIND_POSITION_BOX:
        // Only a change of selection relabels the rating boxes; other combo notifications are
        // accepted and do nothing.
        if (notification == NOTIFY_COMBO_SELECTION_CHANGE) Show_Find_Position_Ratings(dialog);
        return true;
    case LIST_AUTO_SIZE_BUTTON:
        Auto_Size_Listview_Columns(Find_Players_Data.List_Window);
        return true;
    case PLAYER_EDIT_COLUMNS_BUTTON:
        // The column chooser gets this list's data through lparam.
        Do_Dialog(dialog, COLUMN_CHOOSER_DIALOG, reinterpret_cast<intptr_t>(&Find_Players_Data));
        return true;
    case HELP_BUTTON:
        Open_Context_Help(FIND_PLAYERS_DIALOG);
        return true;
    case ID_OK:
        // Done closes only when every limit is a number, after saving them; a bad box leaves the
        // dialog open with focus on it.
        if (Save_Find_Players_Limits(dialog)) End_Dialog(dialog, 1);
        return true;
    case ID_CANCEL:
        // Cancel closes with 2 without saving the limits.
        End_Dialog(dialog, 2);
        return true;
    default:
        return false;
    }
}
} // namespace

// A 470 by 300 captioned dialog using the control table above, with its count taken from the
// array.
const DIALOG_TEMPLATE FIND_PLAYERS_DIALOG_TEMPLATE = {
    FIND_PLAYERS_DIALOG,
    "Find Players",
    470,
    300,
    "MS Sans Serif",
    8,
    WINDOW_CAPTION | WINDOW_BORDER,
    FIND_CONTROLS,
    static_cast<int32_t>(sizeof FIND_CONTROLS / sizeof FIND_CONTROLS[0]),
    2};

intptr_t Find_Players_Dialog_Proc(WINDOW_HANDLE dialog, uint32_t code, uintptr_t wparam, intptr_t lparam) {
    // Colour messages are answered before anything else, for every message code.
    if (Is_Dialog_Colour_Message(code)) return Answer_Dialog_Colour(code, dialog, wparam, lparam);
    // Sizing is kept out of init and destroy, because the layout is recorded in init and
    // remembered in destroy.
    if (code != MSG_INIT_DIALOG && code != MSG_DESTROY &&
        Handle_List_Dialog_Sizing(dialog, &Find_Players_Layout, code, wparam, lparam))
        return 1;
    switch (code) {
    case MSG_INIT_DIALOG:
        Init_Find_Players(dialog);
        return 1;
    case MSG_DESTROY:
        Save_Listview_Column_Set(&Find_Players_Data);
        Update_List_Dialog_Layout(dialog, &Find_Players_Layout, LIST_LAYOUT_REMEMBER);
        // Clears the cache only if it belongs to this dialog, so a later dialog with the same
        // handle is described again.
        if (info_dialog == dialog) info_dialog = NO_WINDOW;
        return 0;
    case MSG_NOTIFY:
        return Handle_Notify(dialog, reinterpret_cast<const NOTIFY_INFO*>(lparam)) ? 1 : 0;
    case MSG_COMMAND:
        return Handle_Command(dialog, Command_Id(wparam), Command_Notification(wparam)) ? 1 : 0;
    default:
        return 0;
    }
}

// A name ending in "y" takes "ies" ("Safety" to "Safeties"), one ending in "s" takes "es", and any
// other takes "s"; an empty name gives "s".
void Format_Position_Plural(int32_t position, char* out, int32_t size) {
    if (out == nullptr || size <= 0) return;
    char name[FORMATTED_TEXT_SIZE] = "";
    Get_Position_Name(position, name);
    const size_t length = std::strlen(name);
    if (length > 0 && name[length - 1] == 'y') {
        name[length - 1] = '\0';
        safe_sprintf(out, size, "%sies", name);
    } else if (length > 0 && name[length - 1] == 's') {
        safe_sprintf(out, size, "%ses", name);
    } else {
        safe_sprintf(out, size, "%ss", name);
    }
}

void Fill_Find_Position_Box(WINDOW_HANDLE dialog) {
    const WINDOW_HANDLE box = Get_Dialog_Item(dialog, FIND_POSITION_BOX);
    Combo_Box_Reset_Content(box);
    // Combo indexes 0 to NUMBER_OF_POSITIONS - 1 are positions, followed by "Any Player" as the
    // last entry.
    for (int32_t position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        char plural[FORMATTED_TEXT_SIZE];
        Format_Position_Plural(position, plural, sizeof plural);
        Combo_Box_Add_String(box, plural);
    }
    Combo_Box_Add_String(box, "Any Player");
    Combo_Box_Set_Current_Selection(box, 0);
}

void Show_Find_Position_Ratings(WINDOW_HANDLE dialog) {
    const int32_t position = Chosen_Position(dialog);
    for (int32_t column = 0; column < 5; ++column) {
        char name[FORMATTED_TEXT_SIZE] = "";
        // For "Any Player", every column gets an empty name, so all five labels and edits are
        // hidden.
        const int32_t rating = position != FIND_ANY_PLAYER ? Get_Position_Column_Stat(position, column) : -1;
        if (rating >= 0) Get_Rating_Name(rating, name);
        Set_Dialog_Item_Text(dialog, FIND_RATING_LABELS[column], name);
        // A label and its edit are shown together, and only when the column has a rating name.
        Show_Window(Get_Dialog_Item(dialog, FIND_RATING_LABELS[column]), name[0] != '\0');
        Show_Window(Get_Dialog_Item(dialog, FIND_RATING_EDITS[column]), name[0] != '\0');
    }
    // The group box follows the position, not the columns, so it shows for a position even if all
    // its columns are empty.
    Show_Window(Get_Dialog_Item(dialog, FIND_RATINGS_GROUP), position != FIND_ANY_PLAYER);
    Redraw_Window(dialog);
}

void Init_Find_Players_Controls(WINDOW_HANDLE dialog) {
    Fill_Find_Position_Box(dialog);
    Set_Dialog_Item_Integer(dialog, FIND_AGE_EDIT, DEFAULT_AGE_LIMIT);
    Set_Dialog_Item_Integer(dialog, FIND_SALARY_EDIT, MOST_SALARY_SHOWN);
    Set_Dialog_Item_Integer(dialog, FIND_OVERALL_EDIT, 0);
    Set_Dialog_Item_Integer(dialog, FIND_PEAK_EDIT, 0);
    for (int32_t id : FIND_RATING_EDITS)
        Set_Dialog_Item_Integer(dialog, id, 0);
    const WINDOW_HANDLE spin = Get_Dialog_Item(dialog, FIND_AGE_SPIN);
    // The spin keeps ages within 20 to 99 and starts at the default limit.
    Send_Window_Message(spin, MSG_UP_DOWN_SET_RANGE, 20, 99);
    Send_Window_Message(spin, MSG_UP_DOWN_SET_BUDDY,
                        static_cast<uintptr_t>(Get_Dialog_Item(dialog, FIND_AGE_EDIT)), 0);
    Send_Window_Message(spin, MSG_UP_DOWN_SET_POSITION, DEFAULT_AGE_LIMIT, 0);
}

void Load_Find_Players_Limits(WINDOW_HANDLE dialog) {
    Set_Dialog_Item_Integer(dialog, FIND_OVERALL_EDIT, Get_User_Preference(FIND_OVERALL_SETTING));
    Set_Dialog_Item_Integer(dialog, FIND_PEAK_EDIT, Get_User_Preference(FIND_PEAK_SETTING));
    // Limits never set (0) keep the boxes' defaults: nobody is under age 0.
    const int32_t age = Get_User_Preference(FIND_AGE_SETTING);
    if (age > 0) {
        Set_Dialog_Item_Integer(dialog, FIND_AGE_EDIT, age);
        Send_Window_Message(Get_Dialog_Item(dialog, FIND_AGE_SPIN), MSG_UP_DOWN_SET_POSITION,
                            static_cast<uintptr_t>(age), 0);
    }
    const int32_t salary = Get_User_Preference(FIND_SALARY_SETTING);
    // Saved in millions and clamped to MOST_SALARY_SHOWN: a saved 80 loads as 50.
    if (salary > 0) Set_Dialog_Item_Integer(dialog, FIND_SALARY_EDIT, std::min(salary, MOST_SALARY_SHOWN));
    for (int32_t column = 0; column < 5; ++column)
        Set_Dialog_Item_Integer(dialog, FIND_RATING_EDITS[column],
                                Get_User_Preference(FIND_FIRST_RATING_SETTING + column));
    // Out-of-range saved positions are clamped before selecting, and the rating boxes are
    // relabelled to match.
    const int32_t position = std::clamp(Get_User_Preference(FIND_POSITION_SETTING), 0, FIND_ANY_PLAYER);
    Combo_Box_Set_Current_Selection(Get_Dialog_Item(dialog, FIND_POSITION_BOX), position);
    Show_Find_Position_Ratings(dialog);
}

bool Save_Find_Players_Limits(WINDOW_HANDLE dialog) {
    // Nothing is saved unless every limit reads, so the preferences never hold a partial set.
    FIND_LIMITS limits{};
    if (!Read_Limits(dialog, &limits)) return false;
    Set_User_Preference(FIND_OVERALL_SETTING, limits.Overall);
    Set_User_Preference(FIND_PEAK_SETTING, limits.Peak);
    Set_User_Preference(FIND_AGE_SETTING, limits.Age);
    // Stored back in millions: 50000 thousands becomes 50.
    Set_User_Preference(FIND_SALARY_SETTING, limits.Salary / 1000);
    for (int32_t column = 0; column < 5; ++column)
        Set_User_Preference(FIND_FIRST_RATING_SETTING + column, limits.Ratings[column]);
    Set_User_Preference(FIND_POSITION_SETTING, limits.Position);
    return true;
}

bool Read_Find_Rating_Limits(WINDOW_HANDLE dialog, int32_t minimums[5]) {
    for (int32_t column = 0; column < 5; ++column) {
        // Zeroed first so a hidden box, or a column after a failed read, holds no leftover value.
        minimums[column] = 0;
        const WINDOW_HANDLE box = Get_Dialog_Item(dialog, FIND_RATING_EDITS[column]);
        if (box == NO_WINDOW || !Is_Window_Shown(box)) continue;
        // The label text names the limit in the error message.
        const std::string label = Get_Dialog_Item_Text(dialog, FIND_RATING_LABELS[column]);
        if (!Read_Limit(dialog, FIND_RATING_EDITS[column], label.c_str(), &minimums[column])) return false;
    }
    return true;
}

int32_t Search_Find_Players(LISTVIEW_DATA* data) {
    // Returns 0 for no data, -1 when a limit is not a number (after its message), or else the
    // number of players found.
    if (data == nullptr) return 0;
    const WINDOW_HANDLE dialog = data->Dialog_Window;
    FIND_LIMITS limits{};
    if (!Read_Limits(dialog, &limits)) return -1;
    Set_App_Cursor(WAIT_CURSOR);
    // Only the first search in each opening sets the computer depth charts, and not while a
    // play-by-play game is current.
    if (!searched_since_open && Is_Current_Game_Play_By_Play() == 0) {
        Auto_Set_Computer_Depth_Charts(0);
        Set_User_Preference(FIND_DEPTH_CHARTS_SET, 1);
    }
    searched_since_open = true;
    // The old rows are cleared before the scan, so a failed search leaves an empty list.
    Clear_Listview_Entries(data);
    // The pools count only while the college draft runs; finding the pool
    // empty ends the draft.
    const bool pools =
        Get_User_Preference(DRAFT_ROUND) < NO_COLLEGE_DRAFT_ROUND && Is_College_Draft_Running() != 0;
    int32_t found = 0;
    for (int32_t team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        if (!Is_Listed_Team(team)) continue;
        if (team >= FIRST_COLLEGE_POOL_TEAM && !pools) continue;
        for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Is_Player_Slot_Used(team, slot) != 0 && Passes(limits, team, slot))
                data->Entries[found++] = static_cast<uint16_t>(team * PLAYERS_PER_TEAM + slot);
    }
    // The message is shown, but the empty list is still filled and sorted below.
    if (found == 0)
        Show_Formatted_Message(
            "Search Failed", "Couldn't find any players with those parameters. Try broadening your search.");
    // The fill shows the bar and hides it again only when no row went in.
    Fill_Listview_Rows(data, Get_Dialog_Item(dialog, LIST_PROGRESS_BAR));
    Sort_Listview(data);
    Auto_Size_Listview_Columns(data->List_Window);
    Set_App_Cursor(ARROW_CURSOR);
    return found;
}

void Show_Find_Player_Info(WINDOW_HANDLE dialog, int32_t team, int32_t slot) {
    // Same dialog, team and slot as the last call means the lines already show this.
    if (dialog == info_dialog && team == info_team && slot == info_slot) return;
    info_dialog = dialog;
    info_team = team;
    info_slot = slot;
    char first[TEXT_SIZE] = "", second[TEXT_SIZE] = "";
    const int32_t user = Info_User_Team();
    // NO_TEAM or an invalid address counts as no player, even during a fantasy draft.
    const bool player = !Is_No_Team(team) && Is_Player_Address(team, slot);
    if (Is_Fantasy_Draft_Running()) {
        safe_strncpy(first, "Note: During a Fantasy Draft,\nthis screen only displays UNDRAFTED players.",
                     sizeof first);
        if (player && Is_Player_Slot_Used(team, slot) != 0) {
            char name[FORMATTED_TEXT_SIZE] = "", salary[FORMATTED_TEXT_SIZE] = "";
            Get_Player_Full_Name(team, slot, name);
            Format_Player_Salary(team, slot, salary);
            // The contract runs through the current year minus 1 plus its years: with 3 years
            // left, in year Y that is Y + 2.
            safe_sprintf(second, sizeof second, "%s is %d, earning %s thru %d.", name,
                         Get_Player_Age(team, slot), salary,
                         Get_Current_Year() - 1 + Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS));
        }
    } else if (!player) {
        // With no player selected, the user's payroll is described, followed by a pointer to the
        // sortable stats.
        Format_Payroll_Sentence(first, user, LARGE_PAYROLL_ROOM, true);
        safe_strncpy(
            second,
            "To view all players at one team or position,\nchoose 'Sortable Stats' from the Players Menu.",
            sizeof second);
    } else if (team < FREE_AGENT_TEAM) {
        char location[TEAM_STRING_LENGTH] = "", needs[TEXT_SIZE] = "";
        Get_Team_String(location, team, 1);
        Get_Team_Needs_Text(needs, team);
        safe_sprintf(first, sizeof first, "%s is seeking %s...", location, needs);
        Format_Payroll_Sentence(second, team, LARGE_PAYROLL_ROOM, true);
    } else {
        char name[FORMATTED_TEXT_SIZE] = "", salary[FORMATTED_TEXT_SIZE] = "";
        Get_Player_Full_Name(team, slot, name);
        Format_Number_Commas(Get_Player_Vital_Stat(team, slot, VITAL_SALARY), salary);
        safe_sprintf(first, sizeof first, "%s is seeking a $%s,000 salary", name, salary);
        Format_Payroll_Sentence(second, user, LARGE_SIGNING_ROOM, false);
    }
    Set_Dialog_Item_Text(dialog, FIND_INFO_FIRST_LINE, first);
    Set_Dialog_Item_Text(dialog, FIND_INFO_SECOND_LINE, second);
}
