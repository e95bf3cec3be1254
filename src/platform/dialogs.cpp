/*
 * Builds dialog windows from templates (a client size in dialog units plus a table of controls),
 * runs modal ones in a message loop and handles their keyboard navigation. Each dialog's record
 * lives in a map keyed by its window: Build_Dialog points state_being_created at the record, and
 * MSG_CREATE copies it in; MSG_DESTROY removes it. Messages go to the dialog's procedure first,
 * and the class's own handling runs only when it returns 0. End_Dialog merely marks the record
 * ended; the modal loop sees the mark, and Run_Modal_Dialog then reads the result, re-enables the
 * owners it disabled and destroys the window.
 */
#include "platform/dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/drawing_objects.h"
#include "platform/error_reporter.h"
#include "platform/keys.h"
#include "platform/rect_math.h"
#include "platform/text_render.h"
#include "platform/windows.h"

namespace {
// The per-dialog record, copied into `dialogs` when the window is created; Result starts as the
// template's Closed_Result and Ended becomes true only through End_Dialog.
struct DIALOG_STATE {
    DIALOG_PROCEDURE Procedure;
    const DIALOG_TEMPLATE* Template;
    bool Modal;
    bool Ended;
    intptr_t Result;
    // What the procedure answers for the message it is handling, when it
    // answers more than "handled".
    bool Has_Message_Result;
    // Returned in place of the procedure's own answer only when Has_Message_Result is set and that
    // answer is nonzero.
    intptr_t Message_Result;
};

const char* const DIALOG_CLASS = "#dialog";
constexpr COLOUR_VALUE DIALOG_COLOUR = Make_Colour(236, 236, 236);

// std::map keeps pointers to other entries valid across inserts, so a pointer from Find_State
// stays good until that dialog's own entry is erased at MSG_DESTROY.
std::map<WINDOW_HANDLE, DIALOG_STATE> dialogs;
// Dialogs from Run_Modal_Dialog, outermost first; an ended dialog stays here until its loop
// returns and it is removed.
std::vector<WINDOW_HANDLE> modal_stack;
// Set while the dialog's window is being made, so MSG_CREATE finds its state.
const DIALOG_STATE* state_being_created = nullptr;

DIALOG_STATE* Find_State(WINDOW_HANDLE dialog) {
    auto found = dialogs.find(dialog);
    return found == dialogs.end() ? nullptr : &found->second;
}

// The dialog's own background: the brush its procedure gives for
// MSG_CONTROL_COLOUR_DIALOG, else the dialog colour.
void Erase_Dialog_Background(WINDOW_HANDLE window, DIALOG_PROCEDURE procedure, DEVICE_CONTEXT* dc) {
    // The procedure gets the device context in wparam and the window in lparam, and any nonzero
    // answer is taken as a brush pointer.
    const DRAWING_BRUSH* brush = nullptr;
    if (procedure != nullptr)
        brush = reinterpret_cast<const DRAWING_BRUSH*>(procedure(window, MSG_CONTROL_COLOUR_DIALOG,
                                                                 reinterpret_cast<uintptr_t>(dc),
                                                                 static_cast<intptr_t>(window)));
    RECT_AREA client;
    Get_Client_Rect(window, &client);
    if (brush != nullptr)
        Fill_Area_With_Brush(dc, client, brush);
    else
        Fill_Surface_Area(dc, client, DIALOG_COLOUR);
}

intptr_t Dialog_Window_Procedure(WINDOW_HANDLE window, uint32_t code, uintptr_t wparam, intptr_t lparam) {
    // The procedure never sees MSG_CREATE; a window of this class made while no state is pending
    // gets no record, so it has no procedure and takes only the default handling below.
    if (code == MSG_CREATE && state_being_created != nullptr) {
        dialogs[window] = *state_being_created;
        return 0;
    }
    DIALOG_STATE* state = Find_State(window);
    const DIALOG_PROCEDURE procedure = state != nullptr ? state->Procedure : nullptr;
    intptr_t handled = 0;
    if (procedure != nullptr && code != MSG_CREATE) {
        // Saved and cleared because the procedure may send messages to this same dialog, and that
        // nested call would otherwise read or clear the outer message's result.
        const bool had_result = state->Has_Message_Result;
        const intptr_t outer_result = state->Message_Result;
        state->Has_Message_Result = false;
        handled = procedure(window, code, wparam, lparam);
        // Looked up again: if the procedure destroyed the dialog, its entry has been erased and
        // `state` no longer points at a live record.
        if (DIALOG_STATE* after = Find_State(window)) {
            if (handled != 0 && after->Has_Message_Result) handled = after->Message_Result;
            after->Has_Message_Result = had_result;
            after->Message_Result = outer_result;
        }
    }
    // The procedure has already seen MSG_DESTROY by now, so the record can go.
    if (code == MSG_DESTROY) {
        dialogs.erase(window);
        return 0;
    }
    if (handled != 0) return handled;
    switch (code) {
    case MSG_CLOSE:
        // The close box answers as the cancel button would.
        Send_Window_Message(window, MSG_COMMAND, Pack_Command(ID_CANCEL, NOTIFY_BUTTON_CLICKED), 0);
        // If the procedure's ID_CANCEL handling did not end a modal dialog, the close still ends
        // it with the template's Closed_Result.
        if (DIALOG_STATE* after = Find_State(window); after != nullptr && after->Modal && !after->Ended)
            End_Dialog(window, after->Template->Closed_Result);
        return 0;
    case MSG_ERASE_BACKGROUND:
        Erase_Dialog_Background(window, procedure, reinterpret_cast<DEVICE_CONTEXT*>(wparam));
        // Returning 1 reports the background as erased.
        return 1;
    default:
        return Default_Window_Procedure(window, code, wparam, lparam);
    }
}

void Ensure_Dialog_Class() {
    if (!Is_Window_Class_Registered(DIALOG_CLASS))
        Register_Window_Class(DIALOG_CLASS, Dialog_Window_Procedure, DIALOG_COLOUR);
    // The push-button class serves as the sign that the control classes are registered.
    if (!Is_Window_Class_Registered(Get_Control_Class_Name(CONTROL_PUSH_BUTTON))) Register_Controls();
}

// The template's font (points at 96 pixels an inch), kept by the dialog.
DRAWING_FONT* Make_Dialog_Font(WINDOW_HANDLE dialog, const DIALOG_TEMPLATE& dialog_template) {
    // No font for a template without a name or with a size of 0 or less; the caller then sets a
    // null font.
    if (dialog_template.Font_Name == nullptr || dialog_template.Font_Size <= 0) return nullptr;
    FONT_REQUEST request{};
    // Points to pixels rounded to the nearest: +36 is half of 72. For 9 points, (864 + 36) / 72 =
    // 12, giving -12; for 10 points, 996 / 72 = 13, giving -13.
    request.Height = -((dialog_template.Font_Size * 96 + 36) / 72);
    request.Weight = FONT_WEIGHT_NORMAL;
    // The face name is cut to the size of Face and always ends in a terminator.
    std::snprintf(request.Face, sizeof request.Face, "%s", dialog_template.Font_Name);
    DRAWING_FONT* font = Create_Font(request);
    Keep_Font_With_Window(dialog, font);
    return font;
}

// Each of X, Y, Width and Height is converted separately, and the right and bottom edges are the
// converted origin plus the converted size.
RECT_AREA Control_Pixels(const DIALOG_UNIT_RECT& rect) {
    const int32_t left = Dialog_Units_To_Pixels_X(rect.X);
    const int32_t top = Dialog_Units_To_Pixels_Y(rect.Y);
    return {left, top, left + Dialog_Units_To_Pixels_X(rect.Width),
            top + Dialog_Units_To_Pixels_Y(rect.Height)};
}

// The first child, in Get_Child_Windows order, that is a tab stop, enabled and shown.
WINDOW_HANDLE First_Tab_Stop(WINDOW_HANDLE dialog) {
    for (WINDOW_HANDLE child : Get_Child_Windows(dialog))
        if ((Get_Window_Style(child) & WINDOW_TAB_STOP) != 0 && Is_Window_Enabled(child) &&
            Is_Window_Shown(child))
            return child;
    return NO_WINDOW;
}

// The id Enter presses: the default button, else OK when the dialog has one.
int32_t Default_Button_Id(WINDOW_HANDLE dialog) {
    for (WINDOW_HANDLE child : Get_Child_Windows(dialog))
        if ((Get_Window_Style(child) & CONTROL_DEFAULT_BUTTON) != 0) return Get_Window_Id(child);
    // ID_OK comes back even when the dialog has no control with that id.
    return ID_OK;
}

WINDOW_HANDLE Build_Dialog(WINDOW_HANDLE owner, const DIALOG_TEMPLATE& dialog_template,
                           DIALOG_PROCEDURE procedure, intptr_t parameter, bool modal) {
    Ensure_Dialog_Class();
    // Only the caption and border bits of the template's style reach the window.
    const uint32_t furniture = dialog_template.Style & (WINDOW_CAPTION | WINDOW_BORDER);
    RECT_AREA frame = {0, 0, 0, 0};
    // The window rect is the client size plus the frame: a border adds BORDER_WIDTH on each side,
    // and a caption adds CAPTION_HEIGHT on top. A width of 200 units gives 300 client pixels plus
    // two borders.
    if ((furniture & WINDOW_BORDER) != 0) frame = {BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH, BORDER_WIDTH};
    if ((furniture & WINDOW_CAPTION) != 0) frame.Top += CAPTION_HEIGHT;
    const RECT_AREA rect = {0, 0, Dialog_Units_To_Pixels_X(dialog_template.Width) + frame.Left + frame.Right,
                            Dialog_Units_To_Pixels_Y(dialog_template.Height) + frame.Top + frame.Bottom};
    const DIALOG_STATE state = {
        procedure, &dialog_template, modal, false, dialog_template.Closed_Result, false, 0};
    // Points at a local, so it is cleared straight after Create_Window and no later window can
    // copy a dead record.
    state_being_created = &state;
    const WINDOW_HANDLE dialog =
        Create_Window(DIALOG_CLASS, dialog_template.Caption != nullptr ? dialog_template.Caption : "",
                      furniture, rect, owner, dialog_template.Id, 0);
    state_being_created = nullptr;
    if (dialog == NO_WINDOW) return NO_WINDOW;
    DRAWING_FONT* font = Make_Dialog_Font(dialog, dialog_template);
    Set_Window_Font(dialog, font, false);
    for (int32_t i = 0; i < dialog_template.Control_Count; ++i) {
        const DIALOG_CONTROL& control = dialog_template.Controls[i];
        // CONTROL_HIDDEN is taken out of the style, and every control without it is made visible.
        uint32_t style = WINDOW_CHILD | (control.Style & ~CONTROL_HIDDEN);
        if ((control.Style & CONTROL_HIDDEN) == 0) style |= WINDOW_VISIBLE;
        const WINDOW_HANDLE made = Create_Window(Get_Control_Class_Name(control.Kind), control.Text, style,
                                                 Control_Pixels(control.Rect), dialog, control.Id, 0);
        // A control that fails is reported and skipped, and the dialog is still built without it.
        if (made == NO_WINDOW)
            Report_Platform_Error("Dialog %d: control %d could not be created", dialog_template.Id,
                                  control.Id);
        else
            Set_Window_Font(made, font, false);
    }
    // Centred before MSG_INIT_DIALOG, so the procedure can still move the dialog.
    Centre_Window_Over_Owner(dialog);
    // A nonzero answer to MSG_INIT_DIALOG asks for the default focus: the first tab stop, else the
    // dialog. Is_Window guards against a procedure that destroyed the dialog during init.
    if (Send_Window_Message(dialog, MSG_INIT_DIALOG, 0, parameter) != 0 && Is_Window(dialog)) {
        const WINDOW_HANDLE first = First_Tab_Stop(dialog);
        Set_Focus(first != NO_WINDOW ? first : dialog);
    }
    // A dialog destroyed during init is reported as NO_WINDOW.
    return Is_Window(dialog) ? dialog : NO_WINDOW;
}

// The control of the dialog whose label marks `letter` with "&", if any.
WINDOW_HANDLE Find_Mnemonic(WINDOW_HANDLE dialog, uint32_t letter) {
    for (WINDOW_HANDLE child : Get_Child_Windows(dialog)) {
        if (!Is_Window_Shown(child) || !Is_Window_Enabled(child)) continue;
        const std::string text = Get_Window_Text(child);
        // "&&" is a literal ampersand and is skipped; only the first single "&" is tested, and a
        // trailing "&" is never read. In "Fish && &Chips" the pair at 5-6 is skipped and the "&"
        // at 8 marks 'C'.
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&') continue;
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            // The marked character is uppercased before it is compared, so `letter` must be an
            // uppercase key code to match.
            if (static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(text[i + 1]))) == letter)
                return child;
            break;
        }
    }
    return NO_WINDOW;
}

// Escape, Enter, Tab and Alt with a marked letter act on the dialog before
// its controls see them, unless the control with the focus wants the key.
bool Handle_Dialog_Keys(WINDOW_HANDLE dialog, const WINDOW_MESSAGE& message) {
    if (message.Code != MSG_KEY_DOWN) return false;
    // Keys reach this only for the dialog itself or for windows whose top level is the dialog.
    if (message.Window != dialog && Get_Top_Level_Window(message.Window) != dialog) return false;
    const WINDOW_HANDLE focus = Get_Focus();
    // Only a focused control inside the dialog is asked which keys it takes; with the focus on the
    // dialog or elsewhere, it claims none.
    const intptr_t wants =
        focus != NO_WINDOW && focus != dialog && Get_Top_Level_Window(focus) == dialog
            ? Send_Window_Message(focus, MSG_GET_DIALOG_CODE, message.Wparam, message.Lparam)
            : 0;
    // The key message's lparam carries the modifier bits.
    const uint32_t modifiers = static_cast<uint32_t>(message.Lparam);
    switch (message.Wparam) {
    case KEY_ESCAPE:
        if ((wants & DIALOG_WANTS_ESCAPE) != 0) return false;
        Send_Window_Message(dialog, MSG_COMMAND, Pack_Command(ID_CANCEL, NOTIFY_BUTTON_CLICKED), 0);
        return true;
    case KEY_ENTER: {
        if ((wants & DIALOG_WANTS_ENTER) != 0) return false;
        const int32_t id = Default_Button_Id(dialog);
        const WINDOW_HANDLE button = Get_Dialog_Item(dialog, id);
        // A disabled default button swallows Enter without sending anything.
        if (button != NO_WINDOW && !Is_Window_Enabled(button)) return true;
        // Sent even when no such button exists; the lparam is then the NO_WINDOW handle.
        Send_Window_Message(dialog, MSG_COMMAND, Pack_Command(id, NOTIFY_BUTTON_CLICKED),
                            static_cast<intptr_t>(button));
        return true;
    }
    case KEY_TAB: {
        if ((wants & DIALOG_WANTS_TAB) != 0) return false;
        std::vector<WINDOW_HANDLE> stops;
        for (WINDOW_HANDLE child : Get_Child_Windows(dialog))
            if ((Get_Window_Style(child) & WINDOW_TAB_STOP) != 0 && Is_Window_Enabled(child) &&
                Is_Window_Shown(child))
                stops.push_back(child);
        // With no tab stops the key is still eaten.
        if (stops.empty()) return true;
        auto at = std::find(stops.begin(), stops.end(), focus);
        const bool back = (modifiers & KEY_MODIFIER_SHIFT) != 0;
        // Focus outside the stops goes to the first one, in either direction. With 3 stops and the
        // focus on index 0, Shift+Tab gives (0 + 3 - 1) % 3 = 2, the last.
        size_t next = 0;
        if (at != stops.end()) {
            const size_t index = static_cast<size_t>(at - stops.begin());
            next = back ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size();
        }
        Set_Focus(stops[next]);
        return true;
    }
    default:
        if ((modifiers & KEY_MODIFIER_ALT) != 0) {
            const WINDOW_HANDLE marked = Find_Mnemonic(dialog, static_cast<uint32_t>(message.Wparam));
            if (marked == NO_WINDOW) return false;
            const CONTROL_KIND kind = Get_Control_Kind(marked);
            // Buttons, check boxes and radio buttons are clicked as well as focused; other kinds
            // only take the focus.
            if (kind == CONTROL_PUSH_BUTTON || kind == CONTROL_CHECK_BOX || kind == CONTROL_RADIO_BUTTON) {
                Set_Focus(marked);
                Send_Window_Message(marked, MSG_BUTTON_CLICK, 0, 0);
            } else {
                Set_Focus(marked);
            }
            return true;
        }
        return false;
    }
}

// The handle travels in the void pointer; a dialog with no record (already destroyed) counts as
// ended.
bool Is_Modal_Ended(void* context) {
    const DIALOG_STATE* state = Find_State(static_cast<WINDOW_HANDLE>(reinterpret_cast<uintptr_t>(context)));
    return state == nullptr || state->Ended;
}

// Scripted input drives the dialog until it ends or nothing is left to do.
void Run_Scripted_Modal_Loop(WINDOW_HANDLE dialog) {
    WINDOW_MESSAGE message;
    while (!Is_Modal_Ended(reinterpret_cast<void*>(static_cast<uintptr_t>(dialog))) && !Is_Quit_Requested()) {
        // Queued messages are handled first, and the backend is asked for more input only when the
        // queue is empty.
        if (Peek_Window_Message(&message, true)) {
            if (!Handle_Dialog_Keys(dialog, message)) Dispatch_Window_Message(message);
        } else if (!Get_Platform_Backend().Deliver_Scripted_Input()) {
            // With no scripted input left the loop gives up, leaving the dialog unended, so
            // Run_Modal_Dialog returns Closed_Result.
            return;
        }
    }
}

// The owner a modal dialog gets: the top-level window of the one asked for,
// or the innermost modal dialog when that one keeps input from it. Owned by
// a window under the innermost dialog, the new one could be covered by that
// dialog and wait there unseen while the dialog took the clicks. (A window
// an ended dialog holds, with no dialog open over it, keeps the new one.)
WINDOW_HANDLE Choose_Modal_Owner(WINDOW_HANDLE owner) {
    if (owner != NO_WINDOW) owner = Get_Top_Level_Window(owner);
    const WINDOW_HANDLE innermost = Get_Innermost_Modal_Dialog();
    return innermost != NO_WINDOW && Is_Window_Under_Modal_Dialog(owner) ? innermost : owner;
}

// Disables the owner and the windows that own it; returns those it disabled.
std::vector<WINDOW_HANDLE> Disable_Owner_Chain(WINDOW_HANDLE owner) {
    // The walk goes from the owner to its owner's top-level window and on up. A window goes on the
    // list only when Enable_Window returns true, and only listed windows are enabled again later.
    std::vector<WINDOW_HANDLE> disabled;
    for (WINDOW_HANDLE window = owner; window != NO_WINDOW;
         window = Get_Top_Level_Window(Get_Window_Owner(window)))
        if (Enable_Window(window, false)) disabled.push_back(window);
    return disabled;
}

// Whether `top` is the window that owns the dialog, or one that owns that
// window in turn.
bool Is_In_Owner_Chain(WINDOW_HANDLE dialog, WINDOW_HANDLE top) {
    for (WINDOW_HANDLE owner = Get_Top_Level_Window(Get_Window_Owner(dialog)); owner != NO_WINDOW;
         owner = Get_Top_Level_Window(Get_Window_Owner(owner)))
        if (owner == top) return true;
    return false;
}

void Run_Interactive_Modal_Loop(WINDOW_HANDLE dialog) {
    WINDOW_MESSAGE message;
    void* context = reinterpret_cast<void*>(static_cast<uintptr_t>(dialog));
    // Stops when the dialog ends, on a quit request, or when Get_Window_Message returns 0 or less;
    // in the last two cases the dialog is still unended.
    while (!Is_Modal_Ended(context)) {
        if (Is_Quit_Requested()) return;
        const int got = Get_Window_Message(&message);
        if (got <= 0) return;
        if (!Handle_Dialog_Keys(dialog, message)) Dispatch_Window_Message(message);
    }
}
} // namespace

const char* Get_Control_Class_Name(CONTROL_KIND kind) {
    static const char* const NAMES[CONTROL_KIND_COUNT] = {
        "Button", "CheckBox", "RadioButton", "GroupBox", "Static", "StaticFrame", "StaticImage",
        "Edit",   "ListBox",  "ComboBox",    "ListView", "UpDown", "ProgressBar", "SizeGrip"};
    // A kind outside the table falls back to "StaticFrame".
    return kind >= 0 && kind < CONTROL_KIND_COUNT ? NAMES[kind] : "StaticFrame";
}

int32_t Dialog_Units_To_Pixels_X(int32_t units) {
    // Units times 1.5, rounded half up: 10 gives (60 + 2) / 4 = 15, and 3 gives 20 / 4 = 5.
    return (units * 6 + 2) / 4;
}

int32_t Dialog_Units_To_Pixels_Y(int32_t units) {
    // Units times 13/8, rounded to the nearest: 8 gives 108 / 8 = 13, and 10 gives 134 / 8 = 16.
    return (units * 13 + 4) / 8;
}

intptr_t Run_Modal_Dialog(WINDOW_HANDLE owner, const DIALOG_TEMPLATE& dialog_template,
                          DIALOG_PROCEDURE procedure, intptr_t parameter) {
    // An owner handle that names no window is reported and dropped, and the dialog is made without
    // an owner.
    if (owner != NO_WINDOW && !Is_Window(owner)) {
        Report_Platform_Error("Run_Modal_Dialog(%d): owner %u is no window", dialog_template.Id, owner);
        owner = NO_WINDOW;
    }
    // Under a quit request no dialog is built and Closed_Result comes back.
    if (Is_Quit_Requested()) return dialog_template.Closed_Result;
    owner = Choose_Modal_Owner(owner);
    const WINDOW_HANDLE previous_focus = Get_Focus();
    const WINDOW_HANDLE dialog = Build_Dialog(owner, dialog_template, procedure, parameter, true);
    if (dialog == NO_WINDOW) return dialog_template.Closed_Result;
    // On the stack before the owners are disabled, so Get_Innermost_Modal_Dialog and the checks
    // for windows held under a dialog already see it.
    modal_stack.push_back(dialog);
    const std::vector<WINDOW_HANDLE> disabled = Disable_Owner_Chain(owner);
    // The procedure may have ended the dialog during MSG_INIT_DIALOG; it is then never shown and
    // no loop runs.
    if (!Is_Modal_Ended(reinterpret_cast<void*>(static_cast<uintptr_t>(dialog)))) {
        Show_Window(dialog, true);
        if (Get_Top_Level_Window(Get_Focus()) != dialog) Set_Focus(dialog);
        const PLATFORM_BACKEND& backend = Get_Platform_Backend();
        int answer = 0;
        // Interactive input runs the loop; a scripted answer for this template's id and caption
        // ends the dialog at once; otherwise scripted input drives the loop.
        if (!backend.Answers_From_Script)
            Run_Interactive_Modal_Loop(dialog);
        else if (backend.Take_Dialog_Answer(dialog_template.Id, dialog_template.Caption, &answer))
            End_Dialog(dialog, answer);
        else
            Run_Scripted_Modal_Loop(dialog);
    }
    const DIALOG_STATE* state = Find_State(dialog);
    // Read before the window is destroyed, since MSG_DESTROY erases the record; an unended dialog
    // yields Closed_Result.
    const intptr_t result = state != nullptr && state->Ended ? state->Result : dialog_template.Closed_Result;
    modal_stack.erase(std::remove(modal_stack.begin(), modal_stack.end(), dialog), modal_stack.end());
    // Enabled again in reverse order of disabling, and only those still alive.
    for (auto it = disabled.rbegin(); it != disabled.rend(); ++it)
        if (Is_Window(*it)) Enable_Window(*it, true);
    if (Is_Window(dialog)) Destroy_Window(dialog);
    // Focus goes back to where it was before the dialog opened, else to the owner.
    if (Is_Window(previous_focus))
        Set_Focus(previous_focus);
    else if (Is_Window(owner))
        Set_Focus(owner);
    return result;
}

WINDOW_HANDLE Create_Modeless_Dialog(WINDOW_HANDLE owner, const DIALOG_TEMPLATE& dialog_template,
                                     DIALOG_PROCEDURE procedure, intptr_t parameter) {
    // Modeless dialogs are not put on modal_stack and do not disable their owner.
    const WINDOW_HANDLE dialog = Build_Dialog(owner, dialog_template, procedure, parameter, false);
    if (dialog != NO_WINDOW && !Is_Window_Shown(dialog)) Show_Window(dialog, true);
    return dialog;
}

// Only marks the record: the modal loop sees it at its next check, and the window lives until
// Run_Modal_Dialog destroys it. A second call replaces the result.
bool End_Dialog(WINDOW_HANDLE dialog, intptr_t result) {
    DIALOG_STATE* state = Find_State(dialog);
    if (state == nullptr) {
        Report_Platform_Error("End_Dialog(%u): no such dialog", dialog);
        return false;
    }
    state->Ended = true;
    state->Result = result;
    return true;
}

bool Is_Dialog_Ended(WINDOW_HANDLE dialog) {
    const DIALOG_STATE* state = Find_State(dialog);
    // False for a modeless dialog even after End_Dialog has marked it.
    return state != nullptr && state->Modal && state->Ended;
}

bool Is_Dialog(WINDOW_HANDLE window) {
    return Find_State(window) != nullptr;
}

int32_t Get_Dialog_Template_Id(WINDOW_HANDLE dialog) {
    const DIALOG_STATE* state = Find_State(dialog);
    // 0 for a window that is not a dialog.
    return state != nullptr && state->Template != nullptr ? state->Template->Id : 0;
}

std::vector<WINDOW_HANDLE> Get_Open_Modal_Dialogs() {
    // A copy, outermost first, that includes ended dialogs whose loops have not yet returned.
    return modal_stack;
}

WINDOW_HANDLE Get_Innermost_Modal_Dialog() {
    // Scans from the innermost end, skipping dialogs already destroyed or ended.
    for (auto it = modal_stack.rbegin(); it != modal_stack.rend(); ++it)
        if (Is_Window(*it) && !Is_Dialog_Ended(*it)) return *it;
    return NO_WINDOW;
}

bool Is_Window_Under_Modal_Dialog(WINDOW_HANDLE window) {
    const WINDOW_HANDLE top = Get_Top_Level_Window(window);
    // A modal dialog that has ended holds the windows under it until its loop
    // returns: the work its procedure goes on with (a league built, a game
    // saved) must not be met by a command of theirs. Its own progress window,
    // owned by none of them, stays usable.
    for (WINDOW_HANDLE dialog : modal_stack)
        if (Is_Dialog_Ended(dialog) && Is_In_Owner_Chain(dialog, top)) return true;
    const WINDOW_HANDLE innermost = Get_Innermost_Modal_Dialog();
    if (innermost == NO_WINDOW) return false;
    // Up the owners (a drop-down may be owned by a control of the dialog).
    for (WINDOW_HANDLE owner = top; owner != NO_WINDOW; owner = Get_Top_Level_Window(Get_Window_Owner(owner)))
        if (owner == innermost) return false;
    return true;
}

WINDOW_HANDLE Get_Dialog_Item(WINDOW_HANDLE dialog, int32_t id) {
    return Find_Child_Window(dialog, id);
}

void Set_Dialog_Item_Text(WINDOW_HANDLE dialog, int32_t id, const char* text) {
    const WINDOW_HANDLE item = Get_Dialog_Item(dialog, id);
    if (item == NO_WINDOW) {
        Report_Platform_Error("Set_Dialog_Item_Text: dialog %u has no control %d", dialog, id);
        return;
    }
    Set_Window_Text(item, text);
    // Invalidated so the new text is repainted.
    Invalidate_Window(item, nullptr);
}

std::string Get_Dialog_Item_Text(WINDOW_HANDLE dialog, int32_t id) {
    return Get_Window_Text(Get_Dialog_Item(dialog, id));
}

intptr_t Send_Dialog_Item_Message(WINDOW_HANDLE dialog, int32_t id, uint32_t code, uintptr_t wparam,
                                  intptr_t lparam) {
    const WINDOW_HANDLE item = Get_Dialog_Item(dialog, id);
    // 0 when the dialog has no control with that id.
    return item != NO_WINDOW ? Send_Window_Message(item, code, wparam, lparam) : 0;
}

// Called by a procedure while it handles a message: Dialog_Window_Procedure then returns `result`,
// but only if the procedure itself returns nonzero.
bool Set_Dialog_Message_Result(WINDOW_HANDLE dialog, intptr_t result) {
    DIALOG_STATE* state = Find_State(dialog);
    if (state == nullptr) return false;
    state->Has_Message_Result = true;
    state->Message_Result = result;
    return true;
}

void Centre_Window_Over_Owner(WINDOW_HANDLE window) {
    const WINDOW_HANDLE owner = Get_Window_Owner(window);
    // An owner that is not shown is ignored, and the window is centred in the work area instead.
    Centre_Window_Over(window, owner != NO_WINDOW && Is_Window_Shown(owner) ? owner : NO_WINDOW);
}

void Centre_Window_Over(WINDOW_HANDLE window, WINDOW_HANDLE over_window) {
    if (!Is_Window(window)) return;
    RECT_AREA area;
    Get_Platform_Backend().Get_Work_Area(&area);
    RECT_AREA over = area;
    if (Is_Window(over_window)) Get_Window_Rect(over_window, &over);
    RECT_AREA rect;
    Get_Window_Rect(window, &rect);
    const int32_t width = rect.Right - rect.Left;
    const int32_t height = rect.Bottom - rect.Top;
    int32_t left = over.Left + (over.Right - over.Left - width) / 2;
    int32_t top = over.Top + (over.Bottom - over.Top - height) / 2;
    // Clamped into the work area, with the left and top edges winning for a window larger than the
    // area. Over 1700..1900 a 400-wide window starts at 1600, then min(1600, 1920 - 400) moves it
    // to 1520 on a 1920-wide area.
    left = std::max(area.Left, std::min(left, area.Right - width));
    top = std::max(area.Top, std::min(top, area.Bottom - height));
    Move_Window(window, {left, top, left + width, top + height});
}

// Checks a template before use: a positive size, a control table when there are controls, a valid
// kind for each control, no repeated named id, every control rect inside the dialog in dialog
// units, and every id in `used_ids` present. Stops at the first problem, which is written to
// `problem` when that is not null.
bool Validate_Dialog_Template(const DIALOG_TEMPLATE& dialog_template, const std::vector<int32_t>& used_ids,
                              std::string* problem) {
    auto fail = [&](const std::string& text) {
        if (problem != nullptr) *problem = "dialog " + std::to_string(dialog_template.Id) + ": " + text;
        return false;
    };
    if (dialog_template.Width <= 0 || dialog_template.Height <= 0) return fail("no size");
    if (dialog_template.Control_Count > 0 && dialog_template.Controls == nullptr)
        return fail("no control table");
    std::set<int32_t> ids;
    for (int32_t i = 0; i < dialog_template.Control_Count; ++i) {
        const DIALOG_CONTROL& control = dialog_template.Controls[i];
        if (control.Kind < 0 || control.Kind >= CONTROL_KIND_COUNT)
            return fail("control " + std::to_string(control.Id) + " has no kind");
        // UNNAMED_CONTROL may appear any number of times; every other id only once.
        if (control.Id != UNNAMED_CONTROL && !ids.insert(control.Id).second)
            return fail("control id " + std::to_string(control.Id) + " is used twice");
        const DIALOG_UNIT_RECT& r = control.Rect;
        // Sizes of zero pass, and a control may end exactly on the dialog's edge.
        if (r.X < 0 || r.Y < 0 || r.Width < 0 || r.Height < 0 || r.X + r.Width > dialog_template.Width ||
            r.Y + r.Height > dialog_template.Height)
            return fail("control " + std::to_string(control.Id) + " lies outside the dialog");
    }
    for (int32_t id : used_ids)
        if (ids.count(id) == 0)
            return fail("the procedure uses control " + std::to_string(id) + ", which is missing");
    return true;
}
