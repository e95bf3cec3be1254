/*
 * Runs the college draft on the shared DRAFT_ROUND and DRAFT_PICK preferences, which hold 0-based
 * indexes. Finish_Off_Season sets the draft order, resets both indexes, tops up the pool, starts
 * the report and loads strategy, then calls Run_College_Draft. Run_Computer_Draft_Picks makes one
 * computer pick after another through Make_Current_Draft_Pick until a human franchise is on the
 * clock, and Prompt_User_Draft_Pick then asks that user to choose. Every pick ends in
 * Advance_Draft_Pick, which moves the indexes on and closes the draft after the last round or when
 * the pool is empty. Draft_Player moves a pool player to his new team and stamps his draft data.
 */
#include "personnel/college_draft_flow.h"

#include <cstdio>

#include "app/diagnostics.h"
#include "app/main_menu.h"
#include "app/main_window_dc.h"
#include "app/news_ticker.h"
#include "app/status_bars.h"
#include "app/window_graphics.h"
#include "database/game_names.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/player_statistics.h"
#include "database/random_numbers.h"
#include "database/roster_slots.h"
#include "database/season_lines.h"
#include "database/settings.h"
#include "database/team_record_layout.h"
#include "dialogs/roster_moves.h"
#include "frontoffice/depth_charts.h"
#include "frontoffice/salaries.h"
#include "frontoffice/salary_value.h"
#include "frontoffice/trade_offer.h"
#include "personnel/computer_draft_choices.h"
#include "personnel/draft_order.h"
#include "personnel/draft_picks.h"
#include "personnel/draft_pool.h"
#include "personnel/draft_pool_players.h"
#include "personnel/draft_state.h"
#include "platform/message_box.h"
#include "tools/timestamp_log.h"
#include "views/current_view.h"

namespace {
constexpr int32_t DRAFT_BOARD_VIEW = 40070;
// Signed draftees get this many contract years and the same number of bonus years.
constexpr int32_t ROOKIE_CONTRACT_YEARS = 4;
constexpr int32_t LAST_POOL_TEAM = TOTAL_NUMBER_OF_TEAMS - 1;
// Season stat slots 0 through 2 are cleared for each draftee.
constexpr int32_t FIRST_SEASONS_CLEARED = 3;

// The owner of a pick may be a franchise in use or one of the special slots 36-40.
bool Is_Drafting_Owner(int32_t owner) {
    return (owner < MAX_FRANCHISES && Is_Active_Team(owner)) ||
           (owner >= FREE_AGENT_TEAM && owner <= LAST_POOL_TEAM);
}

// Returns the player's slot on the team, or -1 when no used slot holds that id.
int32_t Find_Team_Slot_Of_ID(int32_t team, int32_t id) {
    for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Is_Player_Slot_Used(team, slot) && Get_Player_ID(team, slot) == id) return slot;
    return -1;
}
} // namespace

void Finish_Off_Season() {
    Log_Timestamp_Line("Off-Season Finished");
    Set_College_Draft_Order();
    Update_Play_Menu();
    Destroy_News_Ticker();
    Destroy_Status_Bar();
    // Teams added since the class was drawn draft from it too: every road
    // into the draft (the command, an advance, a run of seasons) starts it here.
    Top_Up_College_Draft_Pool();
    Set_User_Preference(DRAFT_ROUND, 0);
    Set_User_Preference(DRAFT_PICK, 0);
    Start_College_Draft_Report();
    Load_Draft_Strategy();
    // A draft without players ends here, not in whatever looks at it next.
    if (Count_Draft_Pool_Players() == 0) Close_College_Draft(1);
    Update_Play_Menu();
    Run_College_Draft();
    Update_Play_Menu();
}

// Resumes the draft where it stands, without the set-up that Finish_Off_Season performs.
void College_Draft_Menu_Command() {
    Update_Play_Menu();
    Run_College_Draft();
    Update_Play_Menu();
}

void Run_College_Draft() {
    // The user is prompted only when the computer picks stop at a human team's pick while the
    // draft is still running.
    if (Run_Computer_Draft_Picks()) Prompt_User_Draft_Pick();
}

bool Run_Computer_Draft_Picks() {
    // The board comes up even when the last pick has just ended the draft, so
    // the user sees the pick he made.
    Set_Current_View(DRAFT_BOARD_VIEW);
    Init_Trade_Offer(&Current_Trade_Offer);
    while (Is_College_Draft_Running()) {
        const int32_t owner = Get_Draft_Pick_On_The_Clock_Owner();
        // The owner is range-checked before Is_Human_Team, because it may be a pool slot or a
        // forfeited-pick code. Returns false once the draft has ended.
        if (owner >= 0 && owner < MAX_FRANCHISES && Is_Human_Team(owner))
            return Is_College_Draft_Running() != 0;
        Make_Current_Draft_Pick();
    }
    return false;
}

void Make_Current_Draft_Pick() {
    // An empty pool closes the draft without advancing the pick.
    if (Count_Draft_Pool_Players() == 0) {
        Close_College_Draft(1);
        return;
    }
    const int32_t owner = Get_Draft_Pick_On_The_Clock_Owner();
    if (Is_Drafting_Owner(owner)) {
        // Only franchises get a depth chart; pool slots go straight to their pick.
        if (owner < MAX_FRANCHISES) Auto_Set_Team_Depth_Chart(owner);
        Make_Computer_Draft_Pick(owner);
    } else if (owner >= FORFEITED_PICK_OWNER && Is_Drafting_Owner(owner - FORFEITED_PICK_OWNER)) {
        // A forfeited pick is the owner's number plus FORFEITED_PICK_OWNER. Its overall number
        // with 32 teams, round index 1 and pick index 4 is 1*32+4+1 = 37.
        const int32_t overall =
            Get_User_Preference(DRAFT_ROUND) * Count_Active_Teams() + Get_User_Preference(DRAFT_PICK) + 1;
        Log_Forfeited_Draft_Pick(Get_Current_Year(), overall, owner - FORFEITED_PICK_OWNER);
    } else {
        Report_System_Error(
            "No team owns pick %d of round %d in Make_Current_Draft_Pick(): nobody is drafted",
            Get_User_Preference(DRAFT_PICK) + 1, Get_User_Preference(DRAFT_ROUND) + 1);
    }
    // Every case except an empty pool moves the pick on, including a pick with no owner, so the
    // draft cannot stall.
    Advance_Draft_Pick();
    Redraw_Main_Window();
}

int32_t Draft_Player(int32_t drafting_team, int32_t pool_team, int32_t pool_slot) {
    // Returns the new slot, or -1 after reporting an error when the place holds no pool player or
    // the drafting team has no room.
    if (!Is_Draft_Pool_Place(pool_team, pool_slot)) {
        Report_System_Error("No pool player in Draft_Player(%d,%d,%d): nobody is drafted", drafting_team,
                            pool_team, pool_slot);
        return -1;
    }
    const int32_t id = Get_Player_ID(pool_team, pool_slot);
    int32_t slot = Move_Player_To_Team(drafting_team, pool_team, pool_slot);
    // The free agents are sorted after a release, so he is found by his id.
    if (drafting_team == FREE_AGENT_TEAM) slot = Find_Team_Slot_Of_ID(FREE_AGENT_TEAM, id);
    if (slot < 0 || Get_Player_ID(drafting_team, slot) != id) {
        Report_System_Error("No room on team %d in Draft_Player(%d,%d,%d): nobody is drafted", drafting_team,
                            drafting_team, pool_team, pool_slot);
        return -1;
    }
    Write_Draft_Pick_Report_Line(drafting_team, drafting_team, slot);
    const int32_t year = Get_Current_Year();
    if (drafting_team != FREE_AGENT_TEAM) {
        const int32_t line = Add_Player_Season_Line(drafting_team, slot, year, drafting_team);
        if (line >= 0) Set_Player_Latest_Season_Line(drafting_team, slot, line);
    }
    const int32_t round = Get_User_Preference(DRAFT_ROUND);
    const int32_t pick = Get_User_Preference(DRAFT_PICK);
    // Packs the round, the pick and the overall number. With 32 teams, round index 1 and pick
    // index 4 the value is 200000 + 5000 + 37 = 205037. It reads the current DRAFT_ROUND and
    // DRAFT_PICK, so it must run before Advance_Draft_Pick.
    Set_Player_Vital_Stat(drafting_team, slot, VITAL_DRAFT_SLOT,
                          (round + 1) * 100000 + (pick + 1) * 1000 + round * Count_Active_Teams() + pick + 1);
    // The drafting team plus one, times 10000, plus the year, so team 6 gives 70000 plus the year.
    Set_Player_Vital_Stat(drafting_team, slot, VITAL_DRAFT_RECORD, (drafting_team + 1) * 10000 + year);
    for (int32_t season = 0; season < FIRST_SEASONS_CLEARED; ++season)
        Clear_Player_Season_Stats(drafting_team, slot, season);
    return slot;
}

// Writes to the player's pool place, so it must run while he is still in the pool. Nothing happens
// when the place holds no pool player.
void Sign_Drafted_Player(int32_t pool_team, int32_t pool_slot) {
    if (!Is_Draft_Pool_Place(pool_team, pool_slot)) return;
    Set_Player_Vital_Stat(pool_team, pool_slot, VITAL_CONTRACT_YEARS, ROOKIE_CONTRACT_YEARS);
    Set_Player_Vital_Stat(pool_team, pool_slot, VITAL_BONUS_YEARS, ROOKIE_CONTRACT_YEARS);
    Set_Player_Vital_Stat(pool_team, pool_slot, VITAL_SIGNING_BONUS,
                          Get_Rookie_Draft_Bonus(pool_team, pool_slot));
}

// The value of the current pick is scaled by the player's pool value over the best pool value. A
// pick worth 5000 with values 600 of 800 gives a bonus of 3750.
int32_t Get_Rookie_Draft_Bonus(int32_t pool_team, int32_t pool_slot) {
    const int32_t best = Update_Draft_Pool_Values();
    return Mul_Div_Round(
        Get_Draft_Pick_Value(Get_User_Preference(DRAFT_ROUND), Get_User_Preference(DRAFT_PICK)),
        Get_Player_Vital_Stat(pool_team, pool_slot, VITAL_DRAFT_POOL_VALUE), best);
}

void Advance_Draft_Pick() {
    int32_t round = Get_User_Preference(DRAFT_ROUND);
    int32_t pick = Get_User_Preference(DRAFT_PICK) + 1;
    // Past the last active team the pick wraps to the next round: with 32 teams, pick index 31
    // goes to pick 0 of the next round.
    if (pick >= Count_Active_Teams()) {
        pick = 0;
        ++round;
        if (round < NO_COLLEGE_DRAFT_ROUND) {
            Write_Draft_Round_Header(round);
            // The board's round preference is 1-based and follows the draft only while the board
            // is shown.
            if (Get_Current_View() == DRAFT_BOARD_VIEW) Set_User_Preference(DRAFT_BOARD_ROUND, round + 1);
        }
    }
    Set_User_Preference(DRAFT_PICK, pick);
    Set_User_Preference(DRAFT_ROUND, round);
    // The pick that empties the pool ends the draft at once, so a running
    // draft always has players and no query (a repaint, the menu, the
    // window title) is ever the one to end it and set up a season.
    if (round >= NO_COLLEGE_DRAFT_ROUND)
        Close_College_Draft(0);
    else if (Count_Draft_Pool_Players() == 0)
        Close_College_Draft(1);
}

void Format_Draft_Clock_Text(char* buffer, int32_t size, int32_t overall) {
    const int32_t round = Get_User_Preference(DRAFT_ROUND);
    const int32_t pick = Get_User_Preference(DRAFT_PICK);
    // With 32 teams, round index 2 and pick index 9 give "Round 3: Overall Pick #74", or "Round 3:
    // Pick #10" when overall is 0.
    if (overall)
        snprintf(buffer, static_cast<size_t>(size), "Round %d: Overall Pick #%d", round + 1,
                 round * Count_Active_Teams() + pick + 1);
    else
        snprintf(buffer, static_cast<size_t>(size), "Round %d: Pick #%d", round + 1, pick + 1);
}

void Prompt_User_Draft_Pick() {
    const int32_t team = Get_Draft_Pick_On_The_Clock_Owner();
    // Only franchises can be prompted, and the user team switches to the one on the clock.
    if (team < 0 || team >= MAX_FRANCHISES) return;
    Set_User_Team(team);
    // The first round brings the board up; once it is up it is painted afresh.
    if (Get_User_Preference(DRAFT_ROUND) == 0 && Get_Current_View() != DRAFT_BOARD_VIEW) {
        Set_Current_View(DRAFT_BOARD_VIEW);
    } else if (Get_Current_View() == DRAFT_BOARD_VIEW) {
        Set_Last_Painted_View(-1);
        Redraw_Main_Window();
    }
    char caption[FORMATTED_TEXT_SIZE];
    Format_Draft_Clock_Text(caption, sizeof caption, 0);
    char name[FORMATTED_TEXT_SIZE];
    Get_Team_Full_Name(team, name);
    Show_Formatted_Message(
        caption, "%s: Make your draft pick.\n\n(Choose 'College Draft' from 'Players' menu.)", name);
}

void Clear_Negative_Experience() {
    // Covers franchises in use and every team index above the franchises up to FREE_AGENT_TEAM.
    // Inactive franchises and teams past FREE_AGENT_TEAM are left alone.
    for (int32_t team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team < MAX_FRANCHISES && !Is_Active_Team(team)) continue;
        for (int32_t slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Is_Player_Slot_Used(team, slot) &&
                Get_Player_Vital_Stat(team, slot, VITAL_CREDITED_SEASONS) < 0)
                Set_Player_Vital_Stat(team, slot, VITAL_CREDITED_SEASONS, 0);
    }
}
