// The save-changes prompt at Exit after a resume: the load's own repairs are
// no change of the user's, whatever they rewrite in the league. A save made
// during a watched game leaves nothing unsaved, and that game resumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/drawing_services.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "app/status_bars.h"
#include "database/game_queries.h"
#include "database/player_record.h"
#include "database/roster_slots.h"
#include "database/safe_strings.h"
#include "database/saved_game.h"
#include "database/settings.h"
#include "database/team_finances.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "dialogs/find_players_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/save_prompts.h"
#include "dialogs/saved_game_dialogs.h"
#include "engine/game_driver.h"
#include "engine/game_record.h"
#include "engine/game_screen_hooks.h"
#include "engine/play_loop.h"
#include "engine/play_text.h"
#include "frontoffice/depth_charts.h"
#include "frontoffice/trade_execution.h"
#include "platform/dialogs.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/scripted_answers.h"
#include "platform/window_messages.h"
#include "platform/windows.h"
#include "support/dialog_steps.h"
#include "support/frame_fixture.h"
#include "support/game_day_fixture.h"
#include "support/test_league.h"
#include "support/trade_offers.h"
#include "views/game_day_screen.h"

namespace {
constexpr int32_t USER = 4;
constexpr int32_t FINANCE_TICKET_PRICE = 0;

int32_t Prompts_Shown() {
    int32_t prompts = 0;
    for (const SHOWN_MESSAGE& shown : Get_Shown_Messages())
        if (shown.Caption == "Game Not Saved") ++prompts;
    return prompts;
}

void Save_Through_The_Dialog() {
    Script_Dialog_Step([](WINDOW_HANDLE dialog) {
        Type_Dialog_Text(dialog, SAVE_NAME_EDIT, "Prompt Test");
        Click_Dialog_Button(dialog, ID_OK);
    });
    Script_Message_Answer("Filename in use", ID_BOX_OK);
    ASSERT_TRUE(Do_Main_Window_Command(Main_Window, ID_SAVE_GAME));
    ASSERT_TRUE(std::filesystem::exists("Prompt Test.kor"));
}

void Resume_The_Saved_Game() {
    Script_Dialog_Step([](WINDOW_HANDLE dialog) { Click_Dialog_Button(dialog, ID_OK); });
    ASSERT_TRUE(Do_Main_Window_Command(Main_Window, ID_RESUME_GAME));
}

class SaveChangesPrompt : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        Build_Test_League();
        Set_Team_Stat(USER, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
        Set_User_Preference(USER_TEAM, USER);
        Clear_Dialog_Steps();
        Start_Frame_Without_Loop();
    }
    void TearDown() override {
        Clear_Dialog_Steps();
        std::filesystem::remove("Prompt Test.kor");
        FrameTest::TearDown();
    }
};
} // namespace

TEST_F(SaveChangesPrompt, ExitAfterAResumeAsksOnlyOnceTheUserChangedSomething) {
    // A receiver slowed below what his position starts with: a load keeps him as the game wrote him.
    const int32_t receiver = Test_League_Slot(POSITION_WR, 0);
    Set_Player_Rating(USER, receiver, RATING_SPEED, 25.5f);
    Script_Dialog_Step([](WINDOW_HANDLE dialog) {
        Type_Dialog_Text(dialog, SAVE_NAME_EDIT, "Prompt Test");
        Click_Dialog_Button(dialog, ID_OK);
    });
    ASSERT_TRUE(Do_Main_Window_Command(Main_Window, ID_SAVE_GAME));
    ASSERT_TRUE(std::filesystem::exists("Prompt Test.kor"));

    Resume_The_Saved_Game();
    EXPECT_EQ(Get_Player_Rating(USER, receiver, RATING_SPEED), 25.5f) << "the load kept the league as saved";
    // A change of the user's after the resume is caught; Cancel keeps the game.
    Set_Team_Financial_Stat(USER, FINANCE_TICKET_PRICE,
                            Get_Team_Financial_Stat(USER, FINANCE_TICKET_PRICE) + 100);
    Script_Message_Answer("Game Not Saved", ID_BOX_CANCEL);
    EXPECT_FALSE(Close_Main_Window(Main_Window));
    EXPECT_EQ(Prompts_Shown(), 1);

    // Resumed again without saving: the repairs alone do not ask.
    Script_Message_Answer("Game Not Saved", ID_BOX_NO);
    Resume_The_Saved_Game();
    EXPECT_EQ(Prompts_Shown(), 2) << "Resume Game asked about the change first";
    EXPECT_TRUE(Close_Main_Window(Main_Window));
    EXPECT_EQ(Prompts_Shown(), 2) << "nothing changed since the resume";
    EXPECT_FALSE(Is_Window(Main_Window));
}

// Looking is no change: every page opened and closed again over a saved game
// of the installed league (its scouting reports, lists, trade screens and
// editors work out and keep figures as they open) leaves it saved. New Game
// is left out: it loads the season it offers.
TEST_F(SaveChangesPrompt, OpeningAndClosingAnyPageLeavesASavedGameSaved) {
    ASSERT_NE(Load_Game((std::string(KORVA_DATA_DIR) + "/Databases/universe-2022.dat").c_str()), 0);
    Set_Team_Stat(USER, TEAM_STAT_CONTROL, TEAM_CONTROL_HUMAN);
    Set_User_Preference(USER_TEAM, USER);
    Set_User_Preference(VIEWED_TEAM, USER);
    // The report opens on a free agent, whose forty time no page has worked out yet.
    Set_User_Preference(SELECTED_PLAYER_TEAM, FREE_AGENT_TEAM);
    Set_User_Preference(SELECTED_PLAYER_SLOT, 0);
    Mark_Game_Saved();
    std::string changed;
    for (int32_t row = 0; row < Get_Dialog_Table_Size(); ++row) {
        const int32_t id = Get_Dialog_Table_Id(row);
        if (id == NEW_GAME_DIALOG || id == USER_MESSAGE_DIALOG) continue;
        Script_Dialog_Step([](WINDOW_HANDLE dialog) { End_Dialog(dialog, ID_CANCEL); });
        Do_Dialog(Main_Window, id, 0);
        Clear_Dialog_Steps();
        if (!Is_Game_Saved()) changed += "dialog " + std::to_string(id) + "\n";
        Mark_Game_Saved();
    }
    for (const int32_t view : {40030, 40032, 40034, 40036, 40037, 40069, 40070, 40074, 40086}) {
        Do_Main_Window_Command(Main_Window, view);
        Pump_Messages();
        if (!Is_Game_Saved()) changed += "view " + std::to_string(view) + "\n";
        Mark_Game_Saved();
    }
    EXPECT_EQ(changed, "");
}

// Changes outside the team records are changes too: a setting made in the
// Options dialog and a draft pick that changed hands leave every team record
// as it was, and Exit still asks. A save, or a resume of it, asks nothing.
TEST_F(SaveChangesPrompt, ExitAsksAfterASettingChangedAndNotAfterASave) {
    Save_Through_The_Dialog();
    Resume_The_Saved_Game();
    ASSERT_TRUE(Is_Game_Saved()) << "a fresh load with no change";
    const int32_t difficulty = Get_User_Preference(DIFFICULTY_LEVEL);
    Script_Dialog_Step([difficulty](WINDOW_HANDLE dialog) {
        Choose_Dialog_Line(dialog, OPTION_DIFFICULTY_COMBO, difficulty == 3 ? 2 : 3);
        Click_Dialog_Button(dialog, ID_OK);
    });
    ASSERT_EQ(Do_Dialog(Main_Window, OPTIONS_DIALOG, 0), 1);
    ASSERT_NE(Get_User_Preference(DIFFICULTY_LEVEL), difficulty);
    EXPECT_EQ(Compute_Game_Checksum(), Get_Game_Checksum()) << "no team record changed";
    Script_Message_Answer("Game Not Saved", ID_BOX_CANCEL);
    EXPECT_FALSE(Close_Main_Window(Main_Window)) << "Cancel keeps the game";
    EXPECT_EQ(Prompts_Shown(), 1);

    Save_Through_The_Dialog();
    EXPECT_TRUE(Close_Main_Window(Main_Window)) << "nothing changed since the save";
    EXPECT_EQ(Prompts_Shown(), 1);
}

TEST_F(SaveChangesPrompt, ExitAsksAfterADraftPickWasTraded) {
    // Every team holds its own picks and drafts in slot order.
    for (auto& year : Universe.Draft_Pick_Owner)
        for (auto& round : year)
            for (int32_t team = 0; team < MAX_FRANCHISES; ++team)
                round[team] = static_cast<int8_t>(team);
    for (int32_t position = 0; position < MAX_FRANCHISES; ++position)
        Universe.Draft_Order[position] = static_cast<int8_t>(position);
    // Rosters as a trade leaves them, and cash as the trade reads it (in
    // Owner Mode the books show what the teams hold).
    Set_User_Preference(OWNER_MODE, 1);
    Sort_Roster_By_Position(USER);
    Auto_Set_Team_Depth_Chart(USER + 1);
    Save_Through_The_Dialog();
    // The partner's second pick, for nothing: only the pick changes hands.
    const int32_t partner_pick = Get_First_Empty_Player_Slot(USER + 1) + 1;
    const std::vector<uint8_t> picks(&Universe.Draft_Pick_Owner[0][0][0],
                                     &Universe.Draft_Pick_Owner[0][0][0] + sizeof Universe.Draft_Pick_Owner);
    const TRADE_OFFER offer = Make_Trade_Offer(USER, USER + 1, {}, {partner_pick});
    ASSERT_EQ(Implement_Trade(&offer), 1);
    ASSERT_NE(memcmp(picks.data(), Universe.Draft_Pick_Owner, picks.size()), 0) << "picks changed hands";
    EXPECT_EQ(Compute_Game_Checksum(), Get_Game_Checksum()) << "no team record changed";
    Script_Message_Answer("Game Not Saved", ID_BOX_CANCEL);
    EXPECT_FALSE(Close_Main_Window(Main_Window));
    EXPECT_EQ(Prompts_Shown(), 1);

    // Yes saves through the Save dialog; after it nothing is left to ask.
    Script_Message_Answer("Game Not Saved", ID_BOX_YES);
    Script_Message_Answer("Filename in use", ID_BOX_OK);
    Script_Dialog_Step([](WINDOW_HANDLE dialog) { Click_Dialog_Button(dialog, ID_OK); });
    EXPECT_TRUE(Close_Main_Window(Main_Window)) << "Yes saved the game, then Exit went on";
    EXPECT_EQ(Prompts_Shown(), 2);
    EXPECT_TRUE(Is_Game_Saved()) << "the save took in the traded picks";
}

// Moving the mouse is no change: the cursor it chooses and the play it points
// at on the game-day screen are written at every move and read only by the
// drawing, so neither Resume Game nor Exit asks after a move over a view.
TEST_F(SaveChangesPrompt, MovingTheMouseOverAViewLeavesAResumedGameSaved) {
    Set_User_Preference(HOVER_CURSOR, 0);
    Save_Through_The_Dialog();
    Resume_The_Saved_Game();
    ASSERT_TRUE(Is_Game_Saved()) << "a fresh load with no change";
    // Over the navigation buttons under the view, as the display reports a
    // move of the mouse.
    Fill_Screen_With_Main_Window();
    const auto move_over_the_view = [] {
        RECT_AREA client;
        Get_Client_Rect(Main_Window, &client);
        const int32_t view_height = client.Bottom - Get_Status_Bars_Height();
        int32_t x = 300 * client.Right / 768, y = 480 * view_height / 507;
        Client_To_Screen(Main_Window, &x, &y);
        Route_Mouse_Event(MSG_MOUSE_MOVE, x, y, 0);
        Pump_Messages();
    };
    move_over_the_view();
    ASSERT_EQ(Get_User_Preference(HOVER_CURSOR), 1) << "the move reached the main window";
    // The plays the pointer last passed over on the game-day screen.
    Set_User_Preference(PBP_OFFENSIVE_PLAY, 7);
    Set_User_Preference(PBP_DEFENSIVE_PLAY, 12);
    EXPECT_TRUE(Is_Game_Saved());
    Resume_The_Saved_Game();
    EXPECT_EQ(Prompts_Shown(), 0) << "Resume Game asked after a move of the mouse";
    move_over_the_view();
    ASSERT_EQ(Get_User_Preference(HOVER_CURSOR), 1);
    EXPECT_TRUE(Close_Main_Window(Main_Window));
    EXPECT_EQ(Prompts_Shown(), 0) << "Exit asked after a move of the mouse";
    EXPECT_FALSE(Is_Window(Main_Window));
}

// Opening Find Players is no change: the opening clears the mark of the first
// search's depth-chart pass (setting 18), which nothing but this comparison
// reads. A game saved after a search, resumed, and Find Players opened and
// closed: Exit asks nothing.
TEST_F(SaveChangesPrompt, OpeningFindPlayersAfterASaveLeavesTheGameSaved) {
    constexpr int32_t FIND_PLAYERS_COMMAND = 40056;
    Script_Dialog_Step([](WINDOW_HANDLE dialog) {
        Click_Dialog_Button(dialog, FIND_BUTTON);
        Click_Dialog_Button(dialog, ID_CANCEL);
    });
    ASSERT_TRUE(Do_Main_Window_Command(Main_Window, FIND_PLAYERS_COMMAND));
    ASSERT_EQ(Get_User_Preference(FIND_DEPTH_CHARTS_SET), 1) << "the search's depth-chart pass ran";
    Save_Through_The_Dialog();
    Resume_The_Saved_Game();
    ASSERT_TRUE(Is_Game_Saved()) << "a fresh load with no change";
    Script_Dialog_Step([](WINDOW_HANDLE dialog) { Click_Dialog_Button(dialog, ID_CANCEL); });
    ASSERT_TRUE(Do_Main_Window_Command(Main_Window, FIND_PLAYERS_COMMAND));
    EXPECT_EQ(Get_User_Preference(FIND_DEPTH_CHARTS_SET), 0) << "the opening cleared the mark";
    EXPECT_TRUE(Close_Main_Window(Main_Window));
    EXPECT_EQ(Prompts_Shown(), 0) << "Exit asked after Find Players was opened";
    EXPECT_FALSE(Is_Window(Main_Window));
}

namespace {
constexpr const char* MID_GAME_SAVE = "Mid Game";
constexpr int32_t MOST_MID_GAME_TURNS = 3000;

enum MID_GAME_PHASE {
    USER_CALLING,
    USER_SAVING,
    USER_SAVED,
    USER_FINISHED,
    USER_RESUMED,
    USER_CLICKED,
    USER_CALLED,
    USER_DONE
};

struct MID_GAME_USER {
    // Saved while the game waits for the click after a snap, else for a call;
    // or in the click wait after the last snap of a game handed to the computer.
    bool Save_At_Click = false;
    bool Save_After_Last_Snap = false;
    bool Handed_Over = false;
    int32_t Turns = 0;
    int32_t Phase = USER_CALLING;
    bool Saved_Without_Prompt = false;
    // The snaps logged and the clock when the game was saved, and when the
    // resumed game first waited; the snaps logged at its first call.
    int32_t Saved[2] = {-1, -1};
    int32_t Resumed[2] = {-2, -2};
    int32_t First_Call = -3;
    bool Resumed_At_Click = false;
    bool Resumed_Under_A_Dialog = true;
    // Whether the league matched its file when the resumed game first waited.
    bool Saved_At_Resume = false;
    // Whether the screen showed the result of the saved snap, and the click it waits for.
    bool Result_Shown = false;
};

// Ctrl+G, and OK to the question whether the computer plays the rest.
void Press_Finish_Game() {
    Script_Message_Answer("Finish Game", ID_BOX_OK);
    Script_Key_Press('G', KEY_MODIFIER_CONTROL);
}

void Choose_Finish_Game(MID_GAME_USER* user) {
    Press_Finish_Game();
    user->Phase = user->Phase == USER_SAVED ? USER_FINISHED : USER_DONE;
}

bool Was_Text_Drawn(const char* text) {
    for (int32_t i = 0; i < Get_Drawn_Text_Count(); ++i)
        if (std::string(Get_Drawn_Text(i)->Text) == text) return true;
    return false;
}

// Four snaps called by key (Enter after each when a click is required), then
// Ctrl+S and Save at the chosen wait, and the rest handed to the computer.
// Resumed, the user clicks when asked, calls one snap by key and hands the
// rest over.
void Play_Mid_Game_Turn(void* context) {
    MID_GAME_USER* user = static_cast<MID_GAME_USER*>(context);
    if (++user->Turns > MOST_MID_GAME_TURNS || !Is_Live_Game_Shown()) return;
    const int32_t state = Get_Play_Call_State();
    const GAME_RECORD* game = Current_Game;
    if (user->Phase == USER_SAVING) {
        // The save is done once its dialog has gone.
        if (!Get_Open_Modal_Dialogs().empty() ||
            !std::filesystem::exists(std::string(MID_GAME_SAVE) + ".kor"))
            return;
        user->Saved_Without_Prompt = Check_Save_Changes(Main_Window) == 1 && Prompts_Shown() == 0;
        user->Phase = USER_SAVED;
    }
    // The click is awaited once both calls are in and the snap has been played.
    const bool at_click = Is_Waiting_For_Click() && state == 4;
    if (!at_click && (state < 1 || state > 3)) return;
    const uint32_t answer = at_click ? KEY_ENTER : '2';
    if (user->Phase == USER_CALLING && user->Save_After_Last_Snap && !Is_Game_Over(game)) {
        if (at_click) {
            Press_Key(KEY_ENTER);
        } else if (!user->Handed_Over) {
            Press_Finish_Game();
            user->Handed_Over = true;
        }
    } else if (user->Phase == USER_CALLING && (game->Play_Log_Count < 4 || at_click != user->Save_At_Click)) {
        Press_Key(answer);
    } else if (user->Phase == USER_CALLING) {
        user->Saved[0] = game->Play_Log_Count;
        user->Saved[1] = game->Clock;
        Script_Key_Press('S', KEY_MODIFIER_CONTROL);
        Script_Dialog_Step([](WINDOW_HANDLE dialog) {
            Type_Dialog_Text(dialog, SAVE_NAME_EDIT, MID_GAME_SAVE);
            Click_Dialog_Button(dialog, ID_OK);
        });
        user->Phase = USER_SAVING;
    } else if (user->Phase == USER_RESUMED) {
        user->Resumed[0] = game->Play_Log_Count;
        user->Resumed[1] = game->Clock;
        user->Resumed_At_Click = at_click;
        user->Resumed_Under_A_Dialog = !Get_Open_Modal_Dialogs().empty();
        user->Saved_At_Resume = Is_Game_Saved();
        char summary[TEXT_BUFFER_SIZE];
        Write_Play_Summary_Sentence(game, &game->Current_Play, summary, sizeof summary);
        user->Result_Shown = Was_Text_Drawn(summary) && Was_Text_Drawn("Click to continue...");
        Press_Key(answer);
        user->Phase = Is_Game_Over(game) ? USER_DONE : at_click ? USER_CLICKED : USER_CALLED;
        if (!at_click) user->First_Call = game->Play_Log_Count;
    } else if (user->Phase == USER_CLICKED) {
        if (!at_click) user->First_Call = game->Play_Log_Count;
        Press_Key(answer);
        if (!at_click) user->Phase = USER_CALLED;
    } else if (user->Phase == USER_SAVED && Is_Game_Over(game)) {
        Press_Key(KEY_ENTER);
        user->Phase = USER_FINISHED;
    } else if (user->Phase == USER_SAVED ||
               (user->Phase == USER_CALLED && game->Play_Log_Count > user->First_Call)) {
        Choose_Finish_Game(user);
    } else if (at_click) {
        Press_Key(KEY_ENTER);
    }
}

bool Is_Resumed_Week_Over(void* context) {
    const MID_GAME_USER* user = static_cast<const MID_GAME_USER*>(context);
    return (user->Phase == USER_DONE && Universe.Header.Advance_In_Progress == 0) ||
           user->Turns > MOST_MID_GAME_TURNS;
}

class MidGameSave : public GameDayTest {
  protected:
    void TearDown() override {
        Clear_Dialog_Steps();
        std::filesystem::remove(std::string(MID_GAME_SAVE) + ".kor");
        GameDayTest::TearDown();
    }
};

// The week of the user's game played to a save at the user's chosen wait,
// then resumed through Game > Resume Game and played to its end.
void Save_And_Resume_Watched_Game(MID_GAME_USER* user) {
    Start_Game_Day("earth", user->Save_After_Last_Snap ? 2 : 1);
    Set_User_Preference(PLAY_ANIMATION_DELAY, 0);
    Universe.Header.Require_Click_After_Each_Play = user->Save_At_Click ? 1 : 0;
    Play_Watched_Week(Play_Mid_Game_Turn, user);
    ASSERT_EQ(user->Phase, USER_FINISHED) << "the game was saved and handed to the computer";
    EXPECT_TRUE(user->Saved_Without_Prompt) << "nothing is unsaved right after the save";
    ASSERT_EQ(Get_User_Preference(CURRENT_WEEK), 1);

    user->Phase = USER_RESUMED;
    Script_Message_Answer("Game Not Saved", ID_BOX_NO);
    Script_Dialog_Step([](WINDOW_HANDLE dialog) {
        ASSERT_TRUE(Choose_Dialog_Line_Reading(dialog, SAVED_GAME_LIST, MID_GAME_SAVE));
        Click_Dialog_Button(dialog, ID_OK);
    });
    // Game > Resume Game; the program's loop goes on until the week has ended.
    Clear_Drawn_Texts();
    Start_Game_Day_User(Play_Mid_Game_Turn, user);
    Post_Window_Message(Main_Window, MSG_COMMAND, ID_RESUME_GAME, 0);
    Run_Message_Loop_Until(Is_Resumed_Week_Over, user);
    Stop_Game_Day_User();
    EXPECT_FALSE(Is_Quit_Requested()) << "the resumed game waited for input it never took";
    EXPECT_EQ(user->Resumed[0], user->Saved[0]) << "the game comes back at the snap it was saved at";
    EXPECT_EQ(user->Resumed[1], user->Saved[1]);
    EXPECT_EQ(user->Resumed_At_Click, user->Save_At_Click)
        << "the game comes back to the wait it was saved in";
    if (!user->Save_After_Last_Snap) {
        EXPECT_EQ(user->First_Call, user->Saved[0]) << "the next snap is the first one the user calls";
    }
    EXPECT_FALSE(user->Resumed_Under_A_Dialog) << "the Resume dialog had gone when the game asked for input";
    EXPECT_TRUE(user->Saved_At_Resume) << "the resume alone left something unsaved";
    EXPECT_EQ(user->Phase, USER_DONE) << "the user's call was taken and he chose Finish Game";
    EXPECT_EQ(Get_User_Preference(CURRENT_WEEK), 1) << "the resumed week ran to its end";
    EXPECT_EQ(Is_Game_Over(Get_Game_Record(0)), 1);
    EXPECT_EQ(Get_User_Preference(GAME_SAVED_MIDWAY), 0) << "the resumed game still counts as unbooked";
}
} // namespace

// A game saved while the user calls its snaps leaves nothing unsaved, and
// resumed it comes back at the snap it was saved at, as the file holds it
// (nothing unsaved while it waits for the first call), and takes his calls:
// one by key, then Ctrl+G, and the week ends.
TEST_F(MidGameSave, AGameSavedDuringItsSnapsIsSavedAndResumedToItsEnd) {
    MID_GAME_USER user;
    Save_And_Resume_Watched_Game(&user);
}

// Saved while it waits for the click after a snap, the game comes back to
// that wait, the snap played once and its result on the screen, with nothing
// unsaved; the click, then the next snap is the user's to call.
TEST_F(MidGameSave, AGameSavedWhileItWaitsForTheClickAfterASnapComesBackToThatWait) {
    MID_GAME_USER user;
    user.Save_At_Click = true;
    Save_And_Resume_Watched_Game(&user);
    EXPECT_TRUE(user.Result_Shown) << "the saved snap's result and the call to click were shown";
}

// Saved in the click wait after the last snap of a game handed to the
// computer, the game comes back to that wait, and after the click it is
// booked and the week's other game played, as they were before the save.
TEST_F(MidGameSave, AGameSavedAfterItsLastSnapIsBookedOnceResumed) {
    MID_GAME_USER user;
    user.Save_At_Click = user.Save_After_Last_Snap = true;
    Save_And_Resume_Watched_Game(&user);
    EXPECT_TRUE(user.Result_Shown);
    for (int32_t team = 0; team < 4; ++team)
        EXPECT_EQ(Get_Team_Wins(team) + Get_Team_Losses(team) + Get_Team_Ties(team), 1)
            << "team " << team << " has its week's game booked";
}
