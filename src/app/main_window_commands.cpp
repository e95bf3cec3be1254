/*
 * Routes the main window's menu and accelerator commands. Do_Main_Window_Command hands each id to
 * Dispatch_Main_Window_Command, which tries in turn a few fixed ids, the table of dialog-only
 * commands, the timed play commands, the game adjustment keys, the news views, the games-view
 * range and a final switch; false sends the id on to the default procedure. New Game and Resume
 * Game both pass through Is_Ready_To_Replace_League. While an advance runs below them, it ends
 * that advance and parks the command in command_after_advance. Run_Command_Waiting_For_Advance
 * dispatches the parked command again once nothing runs below, after each command returns and from
 * the message loop.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/context_help.h"
#include "app/diagnostics.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "app/sounds_and_cursors.h"
#include "app/web_addresses.h"
#include "app/welcome_dialog.h"
#include "app/window_graphics.h"
#include "database/game_names.h"
#include "database/game_queries.h"
#include "database/league_structure.h"
#include "database/saved_game.h"
#include "database/settings.h"
#include "database/standings.h"
#include "database/universe.h"
#include "dialogs/college_draft_pick.h"
#include "dialogs/save_prompts.h"
#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "engine/game_record.h"
#include "engine/game_screen_hooks.h"
#include "personnel/college_draft_flow.h"
#include "personnel/draft_commands.h"
#include "personnel/draft_state.h"
#include "personnel/fantasy_draft.h"
#include "personnel/roster_text.h"
#include "platform/message_box.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "reports/shell_open.h"
#include "season/week_advance.h"
#include "tools/season_simulator.h"
#include "views/current_view.h"
#include "views/games_view_commands.h"
#include "views/owner_hall_of_fame_file.h"

namespace {
// Used only for the week named in the refusal message; Is_Trading_Allowed tests against its own
// constant, so the two must stay equal or the message names the wrong week.
constexpr int32_t TRADING_DEADLINE_WEEK = 12;
// ID_FINISH_QUARTER sets this preference to the current quarter plus 1, and ID_FINISH_GAME to the
// quarter plus 10.
constexpr int32_t QUARTER_SETTING = 54; // Simulate_To_Quarter
// Kept out of the news-view dispatch below, so this view id falls through to the rest of the
// command handling instead of changing the view.
constexpr int32_t CHAMPIONS_VIEW = 40074;

// Pairs a command id with the dialog id that is passed to Refresh_Bars_And_Do_Dialog when the
// command comes.
struct DIALOG_COMMAND {
    int32_t Command;
    int32_t Dialog;
};

// Commands that only open a dialog over the main window.
constexpr DIALOG_COMMAND DIALOG_COMMANDS[] = {
    {ID_ABOUT, 103}, {40020, 128}, {40038, 130}, {40040, 131}, {40042, 139}, {40055, 146},
    {40056, 140},    {40061, 147}, {40065, 155}, {40078, 160}, {40083, 119}, {40084, 162},
    {40087, 164},    {40091, 174}, {40094, 175}, {40096, 114}, {40112, 182}, {40115, 185}};

// A play command whose run is measured by the debug timer under Name.
struct TIMED_COMMAND {
    int32_t Command;
    const char* Name;
};

// Each of these ids is also a case of Do_Play_Command, which carries it out between the timer's
// start and stop; ID_PLAY_TRADING_DEADLINE is not listed and runs untimed from the final switch.
constexpr TIMED_COMMAND TIMED_COMMANDS[] = {
    {ID_PLAY_ONE_WEEK, "ID_PLAY_ONE_WEEK"},       {ID_PLAY_ONE_MONTH, "ID_PLAY_ONE_MONTH"},
    {ID_PLAY_HALF_SEASON, "ID_PLAY_HALF_SEASON"}, {ID_PLAY_REST_OF_SEASON, "ID_PLAY_REST_OF_SEASON"},
    {ID_PLAY_END_DRAFT, "ID_PLAY_END_DRAFT"},     {ID_PLAY_START_DRAFT, "ID_PLAY_START_DRAFT"},
    {40077, "ID_PLAY_INJURY_CONTINGENCY"},        {ID_PLAY_SEASONS, "ID_PLAY_SEASONS"}};

// Linear search of the table; nullptr means the command is not timed, and dispatch then moves on
// to the next group.
const char* Timed_Command_Name(int32_t command) {
    for (const TIMED_COMMAND& timed : TIMED_COMMANDS)
        if (timed.Command == command) return timed.Name;
    // Returned for any id outside the table, including zero.
    return nullptr;
}

// The same test Close_Main_Window makes: games are running and the current one is not shown play
// by play.
bool Is_Simulating_Unwatched() {
    return Get_User_Preference(SIMULATION_RUNNING) != 0 && Is_Current_Game_Play_By_Play() == 0;
}

// The game on screen, when it is watched play by play.
GAME_RECORD* Watched_Game() {
    return Is_Current_Game_Play_By_Play() != 0 ? Current_Game : nullptr;
}

// The command (New Game or Resume Game) waiting for the advance running
// below it to unwind; 0 when none is.
int32_t command_after_advance = 0;

// Either flag counts as an advance below, so a parked command waits until both are clear.
bool Is_Advance_Below() {
    return Get_User_Preference(SIMULATION_RUNNING) != 0 || Universe.Header.Advance_In_Progress != 0;
}

// What New Game and Resume Game ask before they replace the league: refused
// while games are simulated unwatched, and the unsaved changes asked about
// when `ask` holds (both once, before any wait). With an advance below (a
// watched game's loop, which would play on in the league put in its place)
// the advance ends first and the command waits for it to unwind: it runs
// again once the command that started the advance has returned. True when
// the command goes on now.
bool Is_Ready_To_Replace_League(WINDOW_HANDLE window, int32_t command, bool ask, const char* caption,
                                const char* refusal) {
    // A command equal to the parked one is its rerun: the refusal and the save question were
    // already passed on its first call, so the user is asked only once.
    if (command_after_advance != command) {
        if (Is_Simulating_Unwatched()) {
            Stop_Day_With_Message(caption, refusal);
            return false;
        }
        // A zero from Check_Save_Changes ends the command here, before any advance is touched.
        if (ask && Check_Save_Changes(window) == 0) return false;
    }
    // Remembering the command before ending the advance lets the outer command's return, or the
    // message loop, run it once the advance has unwound.
    if (Is_Advance_Below()) {
        command_after_advance = command;
        End_Advance_At_Once();
        return false;
    }
    // Cleared before going on, so a later choice of the same command is again refused or asked
    // about.
    command_after_advance = 0;
    return true;
}

void Do_Resume_Game(WINDOW_HANDLE window) {
    if (!Is_Ready_To_Replace_League(window, ID_RESUME_GAME, true, "Resume Game",
                                    "Can't load a file while simulating games."))
        return;
    // Any simulation still flagged is stopped before the Resume dialog can load a league in its
    // place.
    Stop_Simulation();
    // Any dialog result other than 1 brings back the splash screen.
    if (Do_Dialog(window, RESUME_GAME_DIALOG, 0) != 1) Do_Splash_Screen();
}

void Do_New_Game(WINDOW_HANDLE window) {
    // A league in the first week of its first season is left without asking
    // only while it holds nothing the user did since New Game started it or
    // it was saved or loaded: a fantasy draft made there, or any other
    // change, is asked about as Exit asks.
    const bool untouched = Get_User_Preference(CURRENT_WEEK) == 0 &&
                           Get_User_Preference(CURRENT_SEASON_INDEX) == 0 &&
                           Is_Game_Unchanged_Since_Start_Or_Save();
    if (!Is_Ready_To_Replace_League(window, ID_NEW_GAME, !untouched, "New Game",
                                    "Can't start a new game while simulating games."))
        return;
    // Only a cancelled New Game dialog brings back the splash screen.
    if (Do_Dialog(window, NEW_GAME_DIALOG, 0) == ID_CANCEL) Do_Splash_Screen();
}

void Do_Retire(WINDOW_HANDLE window) {
    // Unlike New Game and Resume Game, retiring is refused while any simulation runs, watched or
    // not.
    if (Get_User_Preference(SIMULATION_RUNNING) != 0) {
        Show_Formatted_Message("Retiring",
                               "Can't retire while simulations are in progress.\n\nPlease try again once "
                               "this week's games are completed.");
        Stop_Simulation();
        return;
    }
    // A zero from Retire_Owner leaves the window open; otherwise the placement is saved before the
    // window goes, as Close_Main_Window does.
    if (Retire_Owner() == 0) return;
    Save_Window_Placement(window);
    Destroy_Window(window);
}

void Do_Trade_Command(WINDOW_HANDLE window, int32_t dialog) {
    // The deadline is checked before a running advance, so past the deadline the deadline message
    // shows even during simulation.
    if (!Is_Trading_Allowed()) {
        Show_Formatted_Message("Trading Deadline", "No trades are allowed after week %d of the season.",
                               TRADING_DEADLINE_WEEK);
        return;
    }
    if (Is_Advancing()) {
        Show_Formatted_Message("Game In Progress", "No trades are allowed during game simulation.");
        return;
    }
    Refresh_Bars_And_Do_Dialog(window, dialog);
}

void Do_Budget_Command(WINDOW_HANDLE window, int32_t dialog) {
    if (Get_User_Preference(OWNER_MODE) != 1) {
        const int answer = User_Message_Dialog("General Manager Mode",
                                               "You are currently in 'General Manager Mode'; all budget "
                                               "items are controlled automatically.\n\nTo "
                                               "access the Budget Menu, turn on Owner Mode.",
                                               "&OK", "&Read About Owner Mode", "&Turn On Owner Mode");
        // ID_BOX_YES leaves, ID_BOX_NO opens help topic 1010, and any other answer turns Owner
        // Mode on and falls through to the dialog.
        if (answer == ID_BOX_YES) return;
        if (answer == ID_BOX_NO) {
            Open_Context_Help(1010);
            return;
        }
        Set_User_Preference(OWNER_MODE, 1);
    }
    Refresh_Bars_And_Do_Dialog(window, dialog);
}

void Do_View_Command(int32_t view) {
    // Choosing the view already shown does nothing, so no play-by-play question is asked.
    if (Get_Current_View() == view) return;
    GAME_RECORD* watched = Watched_Game();
    // Only an unfinished watched game holds the screen; answering anything but Yes keeps the
    // current view and leaves the game running.
    if (watched != nullptr && !Is_Game_Over(watched)) {
        if (Show_Message_Box(
                "Can't leave this screen during play-by-play mode. Simulate the remainder of this week?",
                "Exit Game", BOX_YES_NO | BOX_INFORMATION | BOX_TASK_MODAL) != ID_BOX_YES)
            return;
        Stop_Simulation();
    }
    Set_Current_View(view);
}

void Do_Timeout(GAME_RECORD* game) {
    if (game == nullptr) return;
    if (Is_Clock_Stopped(game)) {
        Show_Formatted_Message("No Timeout Needed", "The clock is already stopped.");
        return;
    }
    const int32_t side = Get_Timeout_Team(game);
    // A side outside 0..1 would index past the two-entry team and timeout arrays, so the command
    // is dropped.
    if (side < 0 || side > 1) return;
    char nickname[64] = "";
    Get_Team_Nickname(game->Team[side], nickname);
    const int32_t left = game->Timeouts[side];
    if (left <= 0) {
        Show_Formatted_Message("No Timeouts", "The %s do not have any more timeouts remaining in this half.",
                               nickname);
        return;
    }
    // The clock is stopped before the count is lowered. With 3 left, the count becomes 2 and the
    // last message reports "2 timeouts remaining"; with 2 left, "one remaining"; with 1 left,
    // "final timeout".
    Stop_Game_Clock(game);
    game->Timeouts[side] = left - 1;
    if (left == 1)
        Show_Formatted_Message("Timeout Called", "The %s have called their final timeout.", nickname);
    else if (left == 2)
        Show_Formatted_Message("Timeout Called", "The %s call timeout. They have one timeout remaining.",
                               nickname);
    else
        Show_Formatted_Message("Timeout Called", "The %s call timeout. They have %d timeouts remaining.",
                               nickname, left - 1);
}

void Open_Game_Page(bool recap) {
    char name[512] = "";
    if (recap) {
        // The page is written first and its name fetched after, so the file opened is the one just
        // written.
        Write_Recap_File(0);
        Get_Recap_File_Name(name);
    } else {
        Write_Box_Score_File(0);
        Get_Box_File_Name(name);
    }
    Shell_Open(Main_Window, name);
}

// Ctrl+F1 .. Ctrl+F12: adjustments of the game being played, for testing the engine.
void Adjust_Current_Game(int32_t key) {
    GAME_RECORD* game = Current_Game;
    if (game == nullptr) return;
    // Example: command 40145 gives key 5; that is odd, so step is +1, and 5 / 2 = 2 selects the
    // yards-to-goal case.
    const int32_t step = (key % 2 == 0) ? -1 : 1; // odd keys of each pair add
    switch (key / 2) {
    case 0:
        game->Score[0] = std::clamp(game->Score[0] + step, 0, 99);
        break;
    case 1:
        game->Score[1] = std::clamp(game->Score[1] + step, 0, 99);
        break;
    case 2: {
        // With the home side on offense, an even key adds −10 and an odd key adds +10; otherwise
        // the signs swap. The result is held to 1..99.
        const int32_t toward = Is_Home_Team_On_Offense(game) ? -10 : 10;
        game->Yards_To_Goal =
            static_cast<int8_t>(std::clamp(game->Yards_To_Goal + (step < 0 ? toward : -toward), 1, 99));
        break;
    }
    case 3:
        // An even key adds 10 to the clock and an odd key takes 10 off; the result is held to
        // 0..3600.
        game->Clock = static_cast<int16_t>(std::clamp(game->Clock + (step < 0 ? 10 : -10), 0, 3600));
        break;
    case 4:
        // Held to at least 1 and at most Yards_To_Goal, or at most 1 when Yards_To_Goal is below
        // 1.
        game->Yards_To_Go = static_cast<int8_t>(
            std::clamp<int32_t>(game->Yards_To_Go + step, 1, std::max<int32_t>(1, game->Yards_To_Goal)));
        break;
    default:
        // Keys 10 and 11 move the down, which is held to 0..3.
        Set_Game_Down(game, static_cast<uint32_t>(
                                std::clamp<int32_t>(static_cast<int32_t>(Get_Game_Down(game)) + step, 0, 3)));
        break;
    }
    // Runs after every adjustment, so the play calls follow the changed situation.
    Auto_Select_Play_Calls();
}

bool Do_Play_Command(int32_t command) {
    switch (command) {
    case ID_PLAY_TRADING_DEADLINE:
        // Advances 11 minus the current week, so at week 3 it plays 8 weeks.
        Advance_Weeks(11 - Get_User_Preference(CURRENT_WEEK));
        return true;
    case ID_PLAY_ONE_WEEK:
        Advance_Weeks(1);
        return true;
    case ID_PLAY_ONE_MONTH:
        Advance_Weeks(4);
        return true;
    case ID_PLAY_HALF_SEASON:
        Advance_Weeks(8);
        return true;
    case ID_PLAY_REST_OF_SEASON:
        Advance_Weeks(22);
        return true;
    case ID_PLAY_END_DRAFT:
        End_College_Draft_Command();
        return true;
    case ID_PLAY_START_DRAFT:
        Finish_Off_Season();
        return true;
    case 40077:
        Refresh_Bars_And_Do_Dialog(Main_Window, 158);
        return true;
    case ID_PLAY_SEASONS: {
        const int32_t seasons = Refresh_Bars_And_Do_Dialog(Main_Window, PLAY_MULTIPLE_SEASONS_DIALOG);
        // A dialog result below 1 simulates nothing.
        if (seasons >= 1) Simulate_Seasons(seasons);
        return true;
    }
    default:
        return false;
    }
}
} // namespace

bool Dispatch_Main_Window_Command(WINDOW_HANDLE window, int32_t command);

bool Do_Main_Window_Command(WINDOW_HANDLE window, int32_t command) {
    // Runs the parked command only after this command has returned. A New Game chosen inside this
    // command's advance therefore runs once that advance has unwound.
    const bool handled = Dispatch_Main_Window_Command(window, command);
    Run_Command_Waiting_For_Advance(window);
    return handled;
}

void Run_Command_Waiting_For_Advance(WINDOW_HANDLE window) {
    // Dispatches the parked command directly rather than through Do_Main_Window_Command, so there
    // is no recursion. The command clears or re-parks command_after_advance itself in
    // Is_Ready_To_Replace_League.
    if (command_after_advance != 0 && !Is_Advance_Below())
        Dispatch_Main_Window_Command(window, command_after_advance);
}

bool Dispatch_Main_Window_Command(WINDOW_HANDLE window, int32_t command) {
    switch (command) {
    case ID_SAVE_GAME:
        Do_Save_Game(window);
        return true;
    case 1222:
        Shell_Open(window, FREE_UPDATE_PAGE);
        return true;
    case 1451:
        Shell_Open(window, STORE_SEARCH_PAGE);
        return true;
    default:
        break;
    }
    // Beyond the three ids above, only commands from ID_RESUME_GAME to 40151 are handled; any
    // other id goes to the default procedure.
    if (command < ID_RESUME_GAME || command > 40151) return false;
    // The table is searched before every later group, so an id listed in it always just opens its
    // dialog.
    for (const DIALOG_COMMAND& entry : DIALOG_COMMANDS) {
        if (entry.Command == command) {
            Refresh_Bars_And_Do_Dialog(window, entry.Dialog);
            return true;
        }
    }
    if (const char* timed = Timed_Command_Name(command)) {
        Time_Debug_Section(timed, DEBUG_TIMER_START);
        Do_Play_Command(command);
        Time_Debug_Section(nullptr, DEBUG_TIMER_STOP);
        return true;
    }
    // Maps commands 40140..40151 to keys 0..11 of Adjust_Current_Game.
    if (command >= 40140 && command <= 40151) {
        Adjust_Current_Game(command - 40140);
        return true;
    }
    // The view items of the News menu and the Korva Hall of Fame (the champions view has no item).
    if (command != CHAMPIONS_VIEW && Is_News_View_Id(command)) {
        Do_View_Command(command);
        return true;
    }
    if ((command >= 40116 && command <= 40131) || command == 40133 || command == 40134) {
        // These commands act only on a watched game, and the sound plays only when the games view
        // did something; they count as handled either way.
        if (Watched_Game() != nullptr && Do_Games_View_Command(command) != 0) Play_Sound_Effect("button.wav");
        return true;
    }
    switch (command) {
    case ID_RESUME_GAME:
        Do_Resume_Game(window);
        return true;
    case ID_NEW_GAME:
        Do_New_Game(window);
        return true;
    case ID_EXIT:
        Close_Main_Window(window);
        return true;
    case ID_RETIRE:
        Do_Retire(window);
        return true;
    case ID_TRADES:
        Do_Trade_Command(window, 111);
        return true;
    case 40089:
        Do_Trade_Command(window, 173);
        return true;
    case 40023:
        Do_Budget_Command(window, 133);
        return true;
    case 40024:
        Do_Budget_Command(window, 116);
        return true;
    case 40039:
        Do_Budget_Command(window, 135);
        return true;
    case 40041:
        Do_Budget_Command(window, 136);
        return true;
    case ID_PLAY_TRADING_DEADLINE:
        Do_Play_Command(command);
        return true;
    case ID_CONTINUE_DRAFT:
        College_Draft_Menu_Command();
        return true;
    case ID_HELP_CONTENTS:
        Open_Context_Help(0);
        return true;
    case ID_HELP_ON_VIEW:
        Open_Context_Help(Get_Current_View());
        return true;
    case ID_STOP_SIMULATION:
        Stop_Simulation();
        return true;
    case ID_FINISH_QUARTER:
        // Does nothing when no game is current.
        if (Current_Game != nullptr) Set_User_Preference(QUARTER_SETTING, Get_Game_Quarter(Current_Game) + 1);
        return true;
    case ID_FINISH_GAME:
        // Needs a watched game and an OK; any other answer leaves the quarter preference as it
        // was.
        if (Watched_Game() != nullptr &&
            Show_Message_Box("Simulate the remainder of this game?", "Finish Game",
                             BOX_OK_CANCEL | BOX_INFORMATION | BOX_TASK_MODAL) == ID_BOX_OK)
            Set_User_Preference(QUARTER_SETTING, Get_Game_Quarter(Current_Game) + 10);
        return true;
    case ID_VIEW_RECAP:
        Open_Game_Page(true);
        return true;
    case ID_VIEW_BOX_SCORE:
        Open_Game_Page(false);
        return true;
    case ID_CALL_TIMEOUT:
    case ID_TIMEOUT_KEY:
        Do_Timeout(Watched_Game());
        return true;
    case 40073:
        Shell_Open(window, PRODUCT_PAGE);
        return true;
    case 40075:
        Rebuild_Owner_Hall_Of_Fame_File();
        return true;
    case 40079:
        // The editor is refused while the College Draft runs.
        if (Is_College_Draft_Running()) {
            Show_Formatted_Message("College Draft",
                                   "The League Editor is disabled during the College Draft.");
            return true;
        }
        Refresh_Bars_And_Do_Dialog(window, 159);
        // In commissioner mode, edits made in the editor are applied to standings and seeding only
        // while view 40030 or 40069 is shown, and the window is redrawn to show them.
        if (Get_User_Preference(COMMISSIONER_MODE) != 0 &&
            (Get_Current_View() == 40030 || Get_Current_View() == 40069)) {
            Update_Standings_And_Seeding();
            Redraw_Main_Window();
        }
        return true;
    case 40081:
        Show_Formatted_Message(
            "Output Rosters",
            "This will create a ROSTERS.TXT file in your 'Output' directory. After you have edited "
            "this file (such as for a draft league), move the file to your 'Input' directory and "
            "then check 'Roster File' in the New Game dialog.");
        Output_Rosters();
        return true;
    case ID_COLLEGE_DRAFT:
        // A fantasy draft flag of 1 or more opens dialog 169. Otherwise the college list waits
        // until CURRENT_WEEK reaches the season length.
        if (Get_Universe_Stat(FANTASY_DRAFT_FLAG) >= 1)
            Refresh_Bars_And_Do_Dialog(window, 169);
        else if (Get_User_Preference(CURRENT_WEEK) < Universe.Season_Length)
            Show_Formatted_Message("College Draft",
                                   "College players are not available to be viewed until after the "
                                   "end of the regular season.");
        else
            Open_College_Draft_List(window);
        return true;
    case ID_FANTASY_DRAFT:
        // A draft the computer is finishing is still running: starting a new
        // one would deal every pick again.
        if (Get_Universe_Stat(FANTASY_DRAFT_FLAG) == FANTASY_DRAFT_NONE)
            Refresh_Bars_And_Do_Dialog(window, 165);
        else
            End_Fantasy_Draft_Command();
        return true;
    case ID_SHOW_DEBUG_TIMER:
        Time_Debug_Section(nullptr, DEBUG_TIMER_SHOW);
        return true;
    case 40113:
        Shell_Open(window, "debug.txt");
        return true;
    case 40135: {
        const int32_t result = Refresh_Bars_And_Do_Dialog(window, SIMULATION_TOOL_DIALOG);
        // A result of −1 skips the simulator; the Play menu is refreshed either way.
        if (result != -1) Run_Season_Simulator(result);
        Update_Play_Menu();
        return true;
    }
    case 40136: {
        std::error_code error;
        // On failure current_path returns an empty path and sets error, so the folder string
        // passed on is empty.
        const std::string folder = Text_From_File_Name(std::filesystem::current_path(error).string());
        Shell_Open_In_Folder(window, folder.c_str(), folder.c_str());
        return true;
    }
    // Claimed as handled with no action, so the default procedure never receives this id.
    case 40019:
        return true;
    default:
        return false;
    }
}
