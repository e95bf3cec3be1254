/*
 * Checks that a modal dialog run by Run_Modal_Dialog keeps input from every window beneath it,
 * including other modals and their owners, and that Escape, close requests and clicks reach only
 * the innermost live one. Each test makes a main window of the "#plain" class, queues an action
 * with Script_Action, then runs a modal dialog; the action runs inside that dialog's loop, where
 * it checks state, scripts input and may queue the next action before opening a deeper dialog.
 * Actions get a null argument, so handles travel through the globals seen and chain, while the
 * procedures tally commands, presses and keys in maps that SetUp clears.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error_reporter.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/message_queue.h"
#include "platform/scripted_answers.h"
#include "platform/windows.h"
#include "support/platform_reset.h"

namespace {
// Every text passed to the error reporter set in SetUp lands here, so a test that ends by
// expecting it empty checks that the platform reported no error.
std::vector<std::string> reports;
// Commands each dialog got, and presses the plain windows got.
std::map<WINDOW_HANDLE, std::vector<int32_t>> commands;
// Per-window counts of mouse button downs and key downs that reached Plain_Procedure; a zero for a
// window under a modal shows the modal kept that input from it.
std::map<WINDOW_HANDLE, int32_t> presses;
std::map<WINDOW_HANDLE, int32_t> key_presses;

void Keep_Report(const char* text) {
    reports.push_back(text);
}

// Counts a press, then hands every message to Default_Window_Procedure, so the counting never
// changes how the window behaves.
intptr_t Plain_Procedure(WINDOW_HANDLE window, uint32_t code, uintptr_t wparam, intptr_t lparam) {
    if (code == MSG_LBUTTON_DOWN || code == MSG_RBUTTON_DOWN) ++presses[window];
    if (code == MSG_KEY_DOWN) ++key_presses[window];
    return Default_Window_Procedure(window, code, wparam, lparam);
}

// Records each command; only OK and Cancel end the dialog, with 11 and 22, so a Run_Modal_Dialog
// result tells which button closed it, and any other command, such as OPEN_BUTTON, is recorded
// while the dialog stays open.
intptr_t Recording_Dialog(WINDOW_HANDLE dialog, uint32_t code, uintptr_t wparam, intptr_t) {
    if (code == MSG_INIT_DIALOG) return 1;
    if (code != MSG_COMMAND) return 0;
    commands[dialog].push_back(Command_Id(wparam));
    if (Command_Id(wparam) == ID_OK || Command_Id(wparam) == ID_CANCEL)
        End_Dialog(dialog, Command_Id(wparam) == ID_OK ? 11 : 22);
    return 1;
}

constexpr int32_t OPEN_BUTTON = 1001;
// The & in "&Open" makes O the button's key, which a scripted Alt+O tries to reach from under the
// inner dialog; the checks expect the outer dialog to record nothing from it.
const DIALOG_CONTROL OUTER_CONTROLS[] = {
    {CONTROL_PUSH_BUTTON, ID_OK, {6, 80, 40, 14}, "OK", WINDOW_TAB_STOP | CONTROL_DEFAULT_BUTTON},
    {CONTROL_PUSH_BUTTON, OPEN_BUTTON, {150, 80, 44, 14}, "&Open", WINDOW_TAB_STOP},
};
// Outer is 200 wide with its Open button at 150, while Inner is 76 wide, so part of that button
// can lie beside an Inner placed over Outer; the test asserts this with Window_From_Point rather
// than relying on it.
const DIALOG_TEMPLATE OUTER_TEMPLATE = {
    901, "Outer", 200, 100, "MS Sans Serif", 8, WINDOW_CAPTION | WINDOW_BORDER, OUTER_CONTROLS, 2, 33};
const DIALOG_CONTROL INNER_CONTROLS[] = {
    {CONTROL_PUSH_BUTTON, ID_OK, {4, 20, 30, 14}, "OK", WINDOW_TAB_STOP | CONTROL_DEFAULT_BUTTON},
    {CONTROL_PUSH_BUTTON, ID_CANCEL, {40, 20, 30, 14}, "Cancel", WINDOW_TAB_STOP},
};
const DIALOG_TEMPLATE INNER_TEMPLATE = {
    902, "Inner", 76, 40, "MS Sans Serif", 8, WINDOW_CAPTION | WINDOW_BORDER, INNER_CONTROLS, 2, 33};

// SetUp installs Keep_Report and registers the "#plain" class every test window uses; TearDown
// destroys all windows, empties the queue, removes the reporter and goes back to the system clock,
// so nothing scripted or opened carries into the next test.
class ModalDialogs : public testing::Test {
  protected:
    void SetUp() override {
        Reset_Platform_Layer(Keep_Report);
        reports.clear();
        commands.clear();
        presses.clear();
        key_presses.clear();
        Register_Window_Class("#plain", Plain_Procedure, Make_Colour(10, 20, 30));
    }
    void TearDown() override {
        Destroy_All_Windows();
        Reset_Message_Queue();
        Set_Platform_Error_Reporter(nullptr);
        Use_System_Clock();
    }
};

// Handles shared between a test body and its scripted actions; the global outlives a test, so each
// test that uses it resets it first.
struct WINDOWS_SEEN {
    WINDOW_HANDLE Main = NO_WINDOW;
    WINDOW_HANDLE Outer = NO_WINDOW;
    WINDOW_HANDLE Inner = NO_WINDOW;
    WINDOW_HANDLE Other = NO_WINDOW;
    intptr_t Inner_Result = 0;
};
WINDOWS_SEEN seen;

// Integer midpoint of the window's rectangle: for {0, 0, 640, 480} it gives 320, 240.
void Centre_Of(WINDOW_HANDLE window, int32_t* x, int32_t* y) {
    RECT_AREA rect;
    Get_Window_Rect(window, &rect);
    *x = (rect.Left + rect.Right) / 2;
    *y = (rect.Top + rect.Bottom) / 2;
}

void Click_On(WINDOW_HANDLE window) {
    int32_t x = 0, y = 0;
    Centre_Of(window, &x, &y);
    Script_Mouse_Click(x, y);
}

// Takes the last entry of Get_Top_Level_Windows as the front window; the list must not be empty,
// as back() on an empty vector is undefined.
WINDOW_HANDLE Topmost() {
    return Get_Top_Level_Windows().back();
}

// Under the inner dialog: the focus is left on the outer dialog's button;
// Escape still answers the inner one.
void Press_Escape_With_The_Focus_Below(void*) {
    // Queued after the click, right click and Alt+O, so these checks see all of them already
    // handled.
    EXPECT_EQ(Get_Innermost_Modal_Dialog(), seen.Inner);
    EXPECT_EQ(Topmost(), seen.Inner) << "a press under it brought it to the front";
    EXPECT_TRUE(commands[seen.Outer].empty()) << "the outer dialog took no click";
    EXPECT_EQ(presses[seen.Main], 0) << "the main window took no press";
    EXPECT_EQ(presses[seen.Other], 0);
    // Focus is put on a control of the disabled outer dialog so Escape starts from below; the
    // inner result is 22 only if Escape still reaches the inner dialog as Cancel.
    Set_Focus(Get_Dialog_Item(seen.Outer, ID_OK));
    Script_Key_Press(KEY_ESCAPE, 0);
}

void Click_The_Outer_Dialog_And_The_Main_Window(void*) {
    EXPECT_EQ(Topmost(), seen.Inner) << "a press on the window over it brought it to the front";
    // Moves the covering window to the far corner so the point test and click that follow reach
    // the outer dialog's button and not Other.
    Move_Window(seen.Other, {600, 440, 640, 480});
    const WINDOW_HANDLE open = Get_Dialog_Item(seen.Outer, OPEN_BUTTON);
    int32_t x = 0, y = 0;
    Centre_Of(open, &x, &y);
    ASSERT_EQ(Window_From_Point(x, y), open) << "the button lies beside the inner dialog";
    Click_On(open);
    // Aimed near the main window's top left corner; presses[seen.Main] must stay zero.
    Script_Right_Click(5, 5);
    Script_Key_Press('O', KEY_MODIFIER_ALT);
    Script_Action(Press_Escape_With_The_Focus_Below, nullptr);
}

void Click_A_Window_Covering_The_Inner(void*) {
    // The inner dialog was asked for over Main, yet its owner is expected to be Outer, the
    // innermost modal at that moment.
    seen.Inner = Get_Innermost_Modal_Dialog();
    EXPECT_EQ(Get_Window_Owner(seen.Inner), seen.Outer) << "asked over the main window, put over the outer";
    EXPECT_FALSE(Is_Window_Enabled(seen.Outer));
    EXPECT_FALSE(Is_Window_Enabled(seen.Main));
    // Shown later and owned by the main window, it covers the inner dialog.
    seen.Other = Create_Window("#plain", "", WINDOW_VISIBLE, {0, 0, 640, 480}, seen.Main, 0, 0);
    // Other is in front now, so the click that follows tests whether a press on it brings the
    // inner dialog back to the front, which the next action checks first.
    ASSERT_EQ(Topmost(), seen.Other);
    Click_On(seen.Other);
    Script_Action(Click_The_Outer_Dialog_And_The_Main_Window, nullptr);
}

// The outer dialog's button opens the inner dialog at once, with the rest of
// a double click still on its way to that button.
void Open_Inner_Over_The_Main_Window(void*) {
    seen.Outer = Get_Innermost_Modal_Dialog();
    int32_t x = 0, y = 0;
    Centre_Of(Get_Dialog_Item(seen.Outer, OPEN_BUTTON), &x, &y);
    // Press and release go straight to the Open button's point; neither may reach Recording_Dialog
    // as a command, since the outer dialog's list must end up holding only OK.
    Route_Mouse_Event(MSG_LBUTTON_DOWN, x, y, 0);
    Route_Mouse_Event(MSG_LBUTTON_UP, x, y, 0);
    // Queued before the inner dialog starts, so it runs inside the inner dialog's loop.
    Script_Action(Click_A_Window_Covering_The_Inner, nullptr);
    seen.Inner_Result = Run_Modal_Dialog(seen.Main, INNER_TEMPLATE, Recording_Dialog, 0);
    // Once Escape ends the inner dialog, Outer gets its input back while Main stays disabled
    // because Outer is still running; clicking Outer's OK then ends it with 11.
    EXPECT_TRUE(Is_Window_Enabled(seen.Outer)) << "the outer dialog is enabled again";
    EXPECT_FALSE(Is_Window_Enabled(seen.Main)) << "the main window stays under the outer dialog";
    Click_On(Get_Dialog_Item(seen.Outer, ID_OK));
}
} // namespace

TEST_F(ModalDialogs, NothingUnderANestedModalTakesInputAndItStaysOnTop) {
    seen = WINDOWS_SEEN{};
    seen.Main = Create_Window("#plain", "Main", WINDOW_VISIBLE, {0, 0, 640, 480}, NO_WINDOW, 0, 0);
    Script_Action(Open_Inner_Over_The_Main_Window, nullptr);
    EXPECT_EQ(Run_Modal_Dialog(seen.Main, OUTER_TEMPLATE, Recording_Dialog, 0), 11)
        << "the outer dialog takes clicks again";
    EXPECT_EQ(seen.Inner_Result, 22) << "Escape answered the inner dialog";
    EXPECT_EQ(commands[seen.Outer], std::vector<int32_t>{ID_OK}) << "nothing reached it meanwhile";
    EXPECT_EQ(commands[seen.Inner], std::vector<int32_t>{ID_CANCEL});
    EXPECT_TRUE(Is_Window_Enabled(seen.Main));
    EXPECT_TRUE(Get_Open_Modal_Dialogs().empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(ModalDialogs, TheCloseBoxGoesToTheInnermostModal) {
    seen = WINDOWS_SEEN{};
    seen.Main = Create_Window("#plain", "Main", WINDOW_VISIBLE, {0, 0, 640, 480}, NO_WINDOW, 0, 0);
    Script_Action(
        [](void*) {
            seen.Outer = Get_Innermost_Modal_Dialog();
            Script_Action(
                [](void*) {
                    // Shown over the inner dialog, owned by the main window.
                    seen.Other = Create_Window("#plain", "", WINDOW_VISIBLE, {0, 0, 90, 90}, seen.Main, 0, 0);
                    // The close request goes to the inner dialog, the innermost modal, though
                    // Other is in front; it arrives as Cancel, ending the inner dialog with 22.
                    Script_Close_Request();
                },
                nullptr);
            // Asked with no owner, yet the checks expect it to lie over Outer and take the first
            // close request.
            seen.Inner_Result = Run_Modal_Dialog(NO_WINDOW, INNER_TEMPLATE, Recording_Dialog, 0);
            // Outer is innermost again, so this request ends it with 22 and records ID_CANCEL
            // there.
            Script_Close_Request();
        },
        nullptr);
    EXPECT_EQ(Run_Modal_Dialog(seen.Main, OUTER_TEMPLATE, Recording_Dialog, 0), 22);
    EXPECT_EQ(seen.Inner_Result, 22) << "an unowned dialog asked for meanwhile lies over the outer one";
    EXPECT_EQ(commands[seen.Outer], std::vector<int32_t>{ID_CANCEL});
    EXPECT_TRUE(Is_Window(seen.Other)) << "the window on top was not the one closed";
}

namespace {
// Three modal dialogs deep, the third over a modeless window of the second
// (as a progress window is): each modal keeps every window of its owner
// chain from input, and gives back only those it took.
struct CHAIN_SEEN {
    WINDOW_HANDLE Main = NO_WINDOW;
    WINDOW_HANDLE Outer = NO_WINDOW;
    WINDOW_HANDLE Middle = NO_WINDOW;
    WINDOW_HANDLE Modeless = NO_WINDOW;
    WINDOW_HANDLE Inner = NO_WINDOW;
};
CHAIN_SEEN chain;

void Check_And_Close_The_Innermost(void*) {
    chain.Inner = Get_Innermost_Modal_Dialog();
    // Runs inside the third modal: its owner is the modeless window, and every window of the chain
    // up to Main must be disabled.
    EXPECT_EQ(Get_Window_Owner(chain.Inner), chain.Modeless) << "owned by the window it was asked over";
    for (WINDOW_HANDLE window : {chain.Modeless, chain.Middle, chain.Outer, chain.Main})
        EXPECT_FALSE(Is_Window_Enabled(window)) << "window " << window << " of the owner chain";
    Click_On(Get_Dialog_Item(chain.Inner, ID_OK));
}

void Open_The_Third_Over_A_Modeless_Window(void*) {
    chain.Middle = Get_Innermost_Modal_Dialog();
    EXPECT_TRUE(Is_Window_Enabled(chain.Middle));
    // A modeless dialog owned by Middle; the third modal is opened over it.
    chain.Modeless = Create_Modeless_Dialog(chain.Middle, INNER_TEMPLATE, Recording_Dialog, 0);
    Script_Action(Check_And_Close_The_Innermost, nullptr);
    EXPECT_EQ(Run_Modal_Dialog(chain.Modeless, INNER_TEMPLATE, Recording_Dialog, 0), 11);
    // Ending the third modal re-enables only what it disabled, the modeless window and Middle;
    // Outer and Main stay off while Middle and Outer still run.
    EXPECT_TRUE(Is_Window_Enabled(chain.Modeless)) << "given back";
    EXPECT_TRUE(Is_Window_Enabled(chain.Middle)) << "given back";
    EXPECT_FALSE(Is_Window_Enabled(chain.Outer)) << "still under the middle dialog";
    EXPECT_FALSE(Is_Window_Enabled(chain.Main));
    Destroy_Window(chain.Modeless);
    Click_On(Get_Dialog_Item(chain.Middle, ID_OK));
}

void Open_The_Second(void*) {
    chain.Outer = Get_Innermost_Modal_Dialog();
    Script_Action(Open_The_Third_Over_A_Modeless_Window, nullptr);
    EXPECT_EQ(Run_Modal_Dialog(chain.Outer, OUTER_TEMPLATE, Recording_Dialog, 0), 11);
    EXPECT_TRUE(Is_Window_Enabled(chain.Outer));
    EXPECT_FALSE(Is_Window_Enabled(chain.Main));
    Click_On(Get_Dialog_Item(chain.Outer, ID_OK));
}
} // namespace

TEST_F(ModalDialogs, AModalThreeDeepKeepsItsWholeOwnerChainFromInput) {
    chain = CHAIN_SEEN{};
    chain.Main = Create_Window("#plain", "Main", WINDOW_VISIBLE, {0, 0, 640, 480}, NO_WINDOW, 0, 0);
    Script_Action(Open_The_Second, nullptr);
    EXPECT_EQ(Run_Modal_Dialog(chain.Main, OUTER_TEMPLATE, Recording_Dialog, 0), 11);
    EXPECT_TRUE(Is_Window_Enabled(chain.Main));
    EXPECT_TRUE(Get_Open_Modal_Dialogs().empty());
    EXPECT_TRUE(reports.empty());
}

namespace {
// A dialog whose OK ends it and then works on inside its own handler, as New
// Game builds its league: a progress window of its own shows meanwhile, and
// the user presses a key and clicks the ended dialog, the window under it
// (which the handler has enabled again, as Resume Game does before it loads)
// and the progress window. Then the handler asks a question over the window
// under it. What the handler saw as it went on:
WINDOW_HANDLE innermost_meanwhile = NO_WINDOW;
// The innermost modal seen right after End_Dialog and the owner of the question asked later, both
// read back by the test.
WINDOW_HANDLE question_owner = NO_WINDOW;

// Condition for Run_Message_Loop_Until: stop once the progress window has taken a press.
bool Progress_Window_Pressed(void*) {
    return presses[seen.Other] > 0;
}

intptr_t Working_After_Ending(WINDOW_HANDLE dialog, uint32_t code, uintptr_t wparam, intptr_t) {
    if (code == MSG_INIT_DIALOG) return 1;
    if (code != MSG_COMMAND) return 0;
    commands[dialog].push_back(Command_Id(wparam));
    // Only the first OK does the work; any later command is recorded and ignored, so a second
    // click on the ended dialog would show as a second entry.
    if (Command_Id(wparam) != ID_OK || commands[dialog].size() > 1) return 1;
    End_Dialog(dialog, 11);
    // The test expects NO_WINDOW here: an ended dialog no longer counts as a modal.
    innermost_meanwhile = Get_Innermost_Modal_Dialog();
    seen.Other = Create_Window("#plain", "", WINDOW_VISIBLE, {300, 300, 340, 340}, seen.Main, 0, 0);
    Enable_Window(seen.Main, true);
    // Queued input: a key, a click on the ended dialog's OK, a click at 5, 5 on Main, and a click
    // on the progress window; the nested loop runs until that last click is handled.
    Script_Key_Press('K', 0);
    Click_On(Get_Dialog_Item(dialog, ID_OK));
    Script_Mouse_Click(5, 5);
    Click_On(seen.Other);
    Run_Message_Loop_Until(Progress_Window_Pressed, nullptr);
    Script_Action(
        [](void*) {
            question_owner = Get_Window_Owner(Get_Innermost_Modal_Dialog());
            Click_On(Get_Dialog_Item(Get_Innermost_Modal_Dialog(), ID_OK));
        },
        nullptr);
    // The question is asked over Main, which the handler enabled again; the scripted action reads
    // its owner and clicks its OK, giving 11.
    seen.Inner_Result = Run_Modal_Dialog(seen.Main, INNER_TEMPLATE, Recording_Dialog, 0);
    Destroy_Window(seen.Other);
    return 1;
}
} // namespace

TEST_F(ModalDialogs, AnEndedDialogTakesNoInputWhileItsProcedureWorksOn) {
    seen = WINDOWS_SEEN{};
    seen.Main = Create_Window("#plain", "Main", WINDOW_VISIBLE, {0, 0, 640, 480}, NO_WINDOW, 0, 0);
    Script_Action(
        [](void*) {
            seen.Outer = Get_Innermost_Modal_Dialog();
            Click_On(Get_Dialog_Item(seen.Outer, ID_OK));
        },
        nullptr);
    // The action clicks this dialog's OK once, and everything the checks below look at happens
    // inside that one command.
    EXPECT_EQ(Run_Modal_Dialog(seen.Main, INNER_TEMPLATE, Working_After_Ending, 0), 11);
    EXPECT_FALSE(Is_Quit_Requested()) << "the progress window took its click";
    EXPECT_EQ(innermost_meanwhile, NO_WINDOW) << "an ended dialog is no longer the one answering";
    EXPECT_EQ(key_presses[seen.Main], 0) << "the key left in the ended dialog's focus is no command";
    EXPECT_EQ(presses[seen.Main], 0) << "the window under the ended dialog took no click";
    EXPECT_EQ(commands[seen.Outer], std::vector<int32_t>{ID_OK}) << "the ended dialog took no second click";
    EXPECT_EQ(key_presses[seen.Other], 1) << "its own progress window took the key";
    EXPECT_EQ(presses[seen.Other], 1) << "and the click";
    EXPECT_EQ(question_owner, seen.Main) << "a question asked meanwhile lies over the window asked for";
    EXPECT_EQ(seen.Inner_Result, 11);
    EXPECT_TRUE(Is_Window_Enabled(seen.Main));
    // Main is enabled and taking input again once the dialog's loop has returned.
    EXPECT_TRUE(Is_Window_Taking_Input(seen.Main)) << "given back once the loop has returned";
    EXPECT_TRUE(Get_Open_Modal_Dialogs().empty());
    EXPECT_TRUE(reports.empty());
}
