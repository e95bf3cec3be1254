/*
 * Helpers shared by dialogs that show one team at a time. Validate_Viewed_Team keeps the
 * VIEWED_TEAM preference on a viewable team and may make that team the user team; the caption and
 * selector helpers call it first. Fill_Team_Selector fills either a list box or a combo box with
 * staying teams. The two owner-draw painters share Draw_Team_Item, which adds the user's helmet on
 * that team's row.
 */
#include "app/team_lists.h"

#include <cstdio>
#include <string>

#include "app/image_drawing.h"
#include "database/game_names.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/settings.h"
#include "database/team_operations.h"
#include "database/team_record.h"
#include "platform/combo_box.h"
#include "platform/control_drawing.h"
#include "platform/list_box.h"
#include "platform/message_box.h"
#include "platform/text_render.h"
#include "platform/windows.h"
#include "playbooks/franchise_table.h"

namespace {
constexpr int TEXT_SIZE = 256;

// The shared body of the two team list painters.
void Draw_Team_Item(const DRAW_ITEM_INFO* item, bool combo) {
    // Paints one row: the background always, then, for a real item, its text with a leading space,
    // and the helmet on the user team's row.
    if (item == nullptr || item->Dc == nullptr) return;
    DEVICE_CONTEXT* dc = item->Dc;
    const bool selected = (item->State & ITEM_SELECTED) != 0;
    Fill_Surface_Area(dc, item->Rect, Get_System_Colour(selected ? COLOUR_HIGHLIGHT : COLOUR_WINDOW));
    // A negative index, as in an empty control, gets only its background.
    if (item->Item < 0) return;
    const std::string text =
        combo ? Combo_Box_Get_Text(item->Control, item->Item) : List_Box_Get_Text(item->Control, item->Item);
    // The DC's state is saved before the font and colour changes and restored before the helmet is
    // drawn, so the caller gets the DC back as it was.
    const DC_STATE saved = dc->State;
    Select_Font(dc, Get_Window_Font(item->Control));
    Set_Text_Colour(dc, Get_System_Colour(selected ? COLOUR_HIGHLIGHT_TEXT : COLOUR_WINDOW_TEXT));
    Set_Background_Mode(dc, BACKGROUND_TRANSPARENT);
    const std::string shown = " " + text;
    RECT_AREA area = item->Rect;
    Draw_Text_In_Rect(dc, shown.c_str(), -1, &area, TEXT_EXPAND_TABS | TEXT_SINGLE_LINE | TEXT_NO_PREFIX);
    dc->State = saved;
    // The user's own team carries its helmet at the right.
    int32_t user = Get_User_Team();
    if (!Is_Viewable_Team(user)) return;
    char name[TEXT_SIZE] = "";
    Get_Team_Full_Name(user, name);
    // The row is matched by full name, so any row whose text equals the user team's name gets the
    // helmet.
    if (text != name) return;
    char helmet[64] = "";
    Get_Helmet_Image_Path(helmet, user, 0);
    // The helmet is a square as tall as the row, 2 units in from the right: an 18-unit row with
    // Right = 200 draws it from x = 180.
    const int32_t size = item->Rect.Bottom - item->Rect.Top;
    Draw_Cached_Image(dc, helmet, item->Rect.Right - 2 - size, item->Rect.Top, size, size);
}
} // namespace

bool Is_Viewable_Team(int32_t team) {
    // Staying teams, plus every index from FREE_AGENT_TEAM up to but not including
    // TOTAL_NUMBER_OF_TEAMS.
    return Is_Staying_Team(team) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
}

void Validate_Viewed_Team() {
    // An unviewable viewed team falls back to the user team, or to the first staying team if that
    // one is unviewable too.
    int32_t viewed = Get_User_Preference(VIEWED_TEAM);
    if (!Is_Viewable_Team(viewed)) {
        const int32_t user = Get_User_Preference(USER_TEAM);
        viewed = Is_Viewable_Team(user) ? user : Get_First_Staying_Team();
        Set_User_Preference(VIEWED_TEAM, viewed);
    }
    // Outside multi-season simulation, viewing a used, human-controlled franchise also makes it
    // the user team.
    if (Is_Used_Franchise_Slot(viewed) && Get_User_Preference(MULTI_SEASON_SIMULATION) == 0 &&
        Get_Team_Stat(viewed, TEAM_STAT_CONTROL) == TEAM_CONTROL_HUMAN)
        Set_User_Team(viewed);
}

// Appends the current year and the viewed team's name, in parentheses, to the dialog's current
// title.
void Set_Team_Dialog_Caption(WINDOW_HANDLE dialog) {
    Validate_Viewed_Team();
    char name[TEXT_SIZE] = "";
    Get_Team_Full_Name(Get_User_Preference(VIEWED_TEAM), name);
    char caption[TEXT_SIZE * 2];
    std::snprintf(caption, sizeof caption, "%s (%d %s)", Get_Window_Text(dialog).c_str(), Get_Current_Year(),
                  name);
    Set_Window_Text(dialog, caption);
}

// Returns 1 only when the player was released; a leaving team, a No answer or a refused release
// all give 0.
int32_t Confirm_Release_Player(int32_t team, int32_t slot) {
    // A team leaving the league lets nobody go: its players go as its
    // erasing asked.
    if (Is_Team_Leaving_League(team)) return 0;
    char name[PLAYER_NAME_TEXT_SIZE] = "";
    Get_Player_Full_Name(team, slot, name);
    char question[PLAYER_NAME_TEXT_SIZE + 64];
    std::snprintf(question, sizeof question, "Are you sure you want to release %s?", name);
    if (Show_Message_Box(question, "Release Player?", BOX_YES_NO | BOX_TASK_MODAL) != ID_BOX_YES) return 0;
    if (Release_Player_To_Free_Agents(team, slot) != 0) return 1;
    // Only a full pool whose every player a running fantasy draft has taken
    // refuses a franchise's player: the roster stays as it was.
    if (team != FREE_AGENT_TEAM)
        Show_Formatted_Message("Player Not Released",
                               "%s stays on the roster. The Free Agent list is full, and until the Fantasy "
                               "Draft ends it holds only drafted players, none of whom may leave it to make "
                               "room for him.",
                               name);
    return 0;
}

void Fill_Team_Selector(WINDOW_HANDLE dialog) {
    const WINDOW_HANDLE selector = Get_Dialog_Item(dialog, TEAM_SELECTOR);
    if (selector == NO_WINDOW) return;
    // The control's class name decides whether list box or combo box calls fill it.
    const bool list = Get_Window_Class_Name(selector) == "ListBox";
    Validate_Viewed_Team();
    if (list)
        List_Box_Reset_Content(selector);
    else
        Combo_Box_Reset_Content(selector);
    const int32_t count = Count_Active_Teams();
    const int32_t viewed = Get_User_Preference(VIEWED_TEAM);
    // Only staying teams among the first Count_Active_Teams indexes are listed. The item data
    // holds the team index plus TEAM_ITEM_DATA_BASE, and the viewed team is selected.
    for (int32_t team = 0; team < count; ++team) {
        if (!Is_Staying_Team(team)) continue;
        char name[TEXT_SIZE] = "";
        Get_Team_Full_Name(team, name);
        if (list) {
            const int32_t index = List_Box_Add_String(selector, name);
            List_Box_Set_Item_Data(selector, index, team + TEAM_ITEM_DATA_BASE);
            if (team == viewed) List_Box_Set_Current_Selection(selector, index);
        } else {
            const int32_t index = Combo_Box_Add_String(selector, name);
            Combo_Box_Set_Item_Data(selector, index, team + TEAM_ITEM_DATA_BASE);
            if (team == viewed) Combo_Box_Set_Current_Selection(selector, index);
        }
    }
    // A team count of zero leaves the selector disabled.
    Enable_Window(selector, count > 0);
}

void Draw_Team_Listbox_Item(const DRAW_ITEM_INFO* item) {
    Draw_Team_Item(item, false);
}

void Draw_Team_Combo_Item(const DRAW_ITEM_INFO* item) {
    Draw_Team_Item(item, true);
}

// Sets the row height to the control font's height plus its external leading plus 2, for example
// 16 + 0 + 2 = 18. A null item changes nothing, and both cases return 1.
int32_t Measure_List_Item_Height(WINDOW_HANDLE dialog, MEASURE_ITEM_INFO* item) {
    if (item == nullptr) return 1;
    DEVICE_CONTEXT dc;
    Attach_Device_Context(&dc, nullptr);
    Select_Font(&dc, Get_Window_Font(Get_Dialog_Item(dialog, item->Control_Id)));
    FONT_METRICS metrics{};
    Get_Font_Metrics(&dc, &metrics);
    item->Item_Height = metrics.Height + metrics.External_Leading + 2;
    return 1;
}
