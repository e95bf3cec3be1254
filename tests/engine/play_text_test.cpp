/*
 * Tests the text a game writes about its snaps: the down, clock and yard-line labels, the one-line
 * summary sentence for a logged play, and the log rows that go into the HTML page and the plain
 * play text. Each test gets a game from Build_Output_Test_Game, sets fields such as Down_Word,
 * Yards_To_Go, Yards_To_Goal and Clock directly, then calls a writer with a buffer and its size.
 * The page and plain text are shared buffers that grow with each append, so tests that read them
 * call Clear_Game_Text_Buffers first. Later tests check the play log's capacity and the screen
 * hooks, saving and restoring the global Current_Game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "database/game_names.h"
#include "database/league_structure.h"
#include "database/player_hashes.h"
#include "database/player_record.h"
#include "database/schedule_entries.h"
#include "database/settings.h"
#include "database/team_operations.h"
#include "database/team_record.h"
#include "dialogs/roster_moves.h"
#include "engine/game_files.h"
#include "engine/game_injuries.h"
#include "engine/game_record.h"
#include "engine/game_screen_hooks.h"
#include "engine/log_rows.h"
#include "engine/play_roles.h"
#include "engine/play_text.h"
#include "support/game_output_support.h"
#include "support/game_runner.h"
#include "support/test_league.h"

TEST(PlayText, DownAndFieldPositionTexts) {
    GAME_RECORD* game = Build_Output_Test_Game();
    char text[256];
    // Down_Word counts from zero, so 2 reads as third down; with 12 to go but only 8 to the goal
    // line, the label becomes "and goal" instead of a distance.
    game->Down_Word = 2;
    game->Yards_To_Go = 12;
    game->Yards_To_Goal = 8;
    Get_Down_Text(game, text, sizeof text);
    EXPECT_STREQ(text, "3rd and goal");
    Get_Field_Position_Text(game, text, sizeof text);
    std::string position = text;
    // Only the yard number is pinned here; at 8 yards out, the text around " 8-yard-line" is left
    // free.
    EXPECT_NE(position.find(" 8-yard-line"), std::string::npos) << position;
    Get_Short_Down_Text(game, text, 0, sizeof text);
    EXPECT_STREQ(text, "3-G");

    // At midfield (50 to goal) the expected label carries no side, unlike the 8-yard case above.
    game->Down_Word = 0;
    game->Yards_To_Go = 10;
    game->Yards_To_Goal = 50;
    Get_Down_Text(game, text, sizeof text);
    EXPECT_STREQ(text, "1st and 10");
    Get_Field_Position_Text(game, text, sizeof text);
    EXPECT_STREQ(text, "50-yard-line");
    Get_Short_Field_Position_Text(game, text, sizeof text);
    EXPECT_STREQ(text, "(--  50)");

    // Kickoffs and tries are marked by special Down_Word values, and the labels name them instead
    // of a down and distance.
    game->Down_Word = KICKOFF_DOWN;
    Get_Short_Down_Text(game, text, 1, sizeof text);
    EXPECT_STREQ(text, "Kickoff");
    game->Down_Word = CONVERSION_ATTEMPT;
    Get_Down_Text(game, text, sizeof text);
    EXPECT_STREQ(text, "Conversion attempt");
}

// The clock, down and yard-line labels of a snap read the same in a buffer
// that holds them whole as in one that cuts them, up to the cut.
TEST(PlayText, ShortLabelsReadTheSameWholeAndCut) {
    GAME_RECORD* game = Build_Output_Test_Game();
    // Each writer is wrapped to one signature, so the same truncation loop runs over all three
    // labels.
    struct LABEL {
        const char* name;
        void (*write)(const GAME_RECORD*, char*, int);
    };
    const LABEL labels[3] = {
        {"clock", [](const GAME_RECORD* g, char* t, int n) { Format_Game_Clock(g, 0, t, n); }},
        {"down", [](const GAME_RECORD* g, char* t, int n) { Get_Short_Down_Text(g, t, 0, n); }},
        {"yard line", [](const GAME_RECORD* g, char* t, int n) { Get_Short_Field_Position_Text(g, t, n); }}};
    // Odd distances such as -3, 120 and 126 push the labels to unusual widths; each still fits
    // int8_t, whose maximum is 127.
    const int8_t to_go[3] = {10, -3, 120};
    const int8_t to_goal[3] = {8, 75, 126};
    for (int i = 0; i < 3; ++i) {
        // Each pass uses a different down, distance and clock (37, 1037, 2037), so every label is
        // cut at several lengths.
        game->Down_Word = static_cast<uint32_t>(i);
        game->Yards_To_Go = to_go[i];
        game->Yards_To_Goal = to_goal[i];
        game->Clock = static_cast<int16_t>(37 + 1000 * i);
        for (const LABEL& label : labels) {
            char whole[256];
            label.write(game, whole, sizeof whole);
            // A label of at least three characters makes the cuts at sizes 1 to 3 meaningful.
            ASSERT_GT(std::strlen(whole), 2u) << label.name;
            // A buffer of size n must hold the first n-1 characters plus the terminator; size 1
            // leaves an empty string.
            for (int size = 1; size <= 16; ++size) {
                char cut[16];
                label.write(game, cut, size);
                EXPECT_EQ(std::string(cut), std::string(whole).substr(0, static_cast<size_t>(size - 1)))
                    << label.name << ", buffer of " << size;
            }
        }
    }
    game->Down_Word = 1;
    game->Yards_To_Go = 7;
    game->Yards_To_Goal = 30;
    // The expected "2:05" equals 900 minus Clock: 900 - 775 = 125 seconds, which is 2:05.
    game->Clock = 900 - 125;
    char text[64];
    Format_Game_Clock(game, 0, text, sizeof text);
    EXPECT_STREQ(text, "2:05");
    Get_Short_Down_Text(game, text, 0, sizeof text);
    // Down_Word 1 is second down, so the short form is down-dash-distance, "2-7".
    EXPECT_STREQ(text, "2-7");
}

TEST(PlayText, SummarySentences) {
    GAME_RECORD* game = Build_Output_Test_Game();
    char text[512];
    PLAY_LOG_ENTRY entry{};
    int32_t returner = Test_League_Player_ID(1, Test_League_Slot(POSITION_WR, 1));
    char name[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Full_Name(1, Test_League_Slot(POSITION_WR, 1), name);
    entry.First_Player_Id = returner;
    entry.Second_Player_Id = -1;
    entry.Yard1 = 44;
    entry.Yard2 = 0;
    // The result code sits in Play_Word above PLAY_WORD_RESULT_SHIFT; every entry in these tests
    // sets only that field of the word.
    entry.Play_Word = static_cast<uint32_t>(RESULT_PUNT_RETURNED) << PLAY_WORD_RESULT_SHIFT;
    // For a punt, Yard1 is the kick's length and Yard2 the return; a return of 0 reads as a fair
    // catch.
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    EXPECT_EQ(std::string(text), "44-yard punt - Fair catch by " + std::string(name));
    // With a 9-yard return the same punt reads as a return by the same player.
    entry.Yard2 = 9;
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    EXPECT_EQ(std::string(text), "44-yard punt returned 9 yards by " + std::string(name));

    entry.Play_Word = static_cast<uint32_t>(RESULT_RUN_LEFT) << PLAY_WORD_RESULT_SHIFT;
    // A gain of 1 uses the singular "yard".
    entry.Yard1 = 1;
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(name) + " rushes left for 1 yard");
    // A negative Yard1 reads as a loss of its absolute value: -4 becomes "a 4-yard loss".
    entry.Yard1 = -4;
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(name) + " rushes left for a 4-yard loss");

    entry.Play_Word = static_cast<uint32_t>(RESULT_PENALTY) << PLAY_WORD_RESULT_SHIFT;
    entry.Yard1 = 15;
    // For a penalty, Yard1 is the yardage and Yard2 picks the foul's name; this expectation ties 3
    // to roughing the passer.
    entry.Yard2 = 3;
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    EXPECT_NE(std::string(text).find("(Roughing The Passer): 15 yards"), std::string::npos) << text;

    entry.Play_Word = static_cast<uint32_t>(RESULT_NOT_RESOLVED) << PLAY_WORD_RESULT_SHIFT;
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    // An unresolved result falls back to a fixed message that prints the result code, 32.
    EXPECT_STREQ(text, "UNHANDLED nResult (32) in PLAY");

    char small[8];
    entry.Play_Word = static_cast<uint32_t>(RESULT_PUNT_TOUCHBACK) << PLAY_WORD_RESULT_SHIFT;
    Write_Play_Summary_Sentence(game, &entry, small, sizeof small);
    // An 8-byte buffer keeps seven characters and the terminator, so the punt sentence stops after
    // "Punt we".
    EXPECT_STREQ(small, "Punt we") << "bounded by the caller's buffer";
}

TEST(PlayText, SentencesNameTheFirstPlayerFirst) {
    // The resolvers store the passer (or carrier, returner) as the first player
    // and the receiver, sacker, defender or recoverer as the second.
    GAME_RECORD* game = Build_Output_Test_Game();
    char text[512];
    char passer[PLAYER_NAME_TEXT_SIZE];
    char receiver[PLAYER_NAME_TEXT_SIZE];
    char defender[PLAYER_NAME_TEXT_SIZE];
    Get_Player_Full_Name(0, Test_League_Slot(POSITION_QB, 0), passer);
    Get_Player_Full_Name(0, Test_League_Slot(POSITION_WR, 0), receiver);
    Get_Player_Full_Name(1, Test_League_Slot(POSITION_CB, 0), defender);
    const std::string p = passer, r = receiver, d = defender;
    PLAY_LOG_ENTRY entry{};
    // Each call keeps team 0's quarterback as the first player and varies only the result, the
    // second player and Yard1; Yard2 stays zero from the value initialisation above.
    auto sentence = [&](int32_t result, int32_t second_id, int32_t yards) {
        entry.First_Player_Id = Test_League_Player_ID(0, Test_League_Slot(POSITION_QB, 0));
        entry.Second_Player_Id = second_id;
        entry.Yard1 = static_cast<int8_t>(yards);
        entry.Play_Word = static_cast<uint32_t>(result) << PLAY_WORD_RESULT_SHIFT;
        Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
        return std::string(text);
    };
    const int32_t receiver_id = Test_League_Player_ID(0, Test_League_Slot(POSITION_WR, 0));
    const int32_t defender_id = Test_League_Player_ID(1, Test_League_Slot(POSITION_CB, 0));
    EXPECT_EQ(sentence(RESULT_INCOMPLETE_PASS, receiver_id, 0), p + " incomplete to " + r);
    EXPECT_EQ(sentence(RESULT_COMPLETED_PASS, receiver_id, 12), p + " 12-yard pass to " + r);
    EXPECT_EQ(sentence(RESULT_COMPLETED_PASS, receiver_id, 0), p + " pass to " + r + " for no gain");
    EXPECT_EQ(sentence(RESULT_TOUCHDOWN_PASS, receiver_id, 25), p + " 25-yard TD pass to " + r);
    EXPECT_EQ(sentence(RESULT_SACK, defender_id, -7), p + " sacked by " + d + " for 7-yard loss");
    EXPECT_EQ(sentence(RESULT_PASS_FUMBLE, defender_id, -3), p + " fumble recovered by " + d);
    // An interception names the defender who holds the second slot, because the entry has no
    // receiver.
    EXPECT_EQ(sentence(RESULT_INTERCEPTION, defender_id, 4), p + " pass intercepted by " + d)
        << "the entry holds no receiver, so the sentence names none";
    EXPECT_EQ(sentence(RESULT_PASS_KNOCKED_DOWN, defender_id, 0), p + " pass knocked down by " + d);
    // The interceptor leads this sentence, so the passer in the first slot is not named.
    EXPECT_EQ(sentence(RESULT_INTERCEPTION_TOUCHDOWN, defender_id, 60), d + " returns interception for a TD!")
        << "the interceptor, not the passer, scores";
    EXPECT_EQ(sentence(RESULT_SAFETY, defender_id, -2), p + " tackled by " + d + " for a safety");
    // A second id of -1 means no second player, and the safety sentence drops the tackler.
    EXPECT_EQ(sentence(RESULT_SAFETY, -1, -1), p + " downed for a safety") << "a kneel-down has no tackler";

    // A kickoff return reads its yard line from the entry, not from the game's
    // later position.
    game->Yards_To_Goal = 99;
    // Yards_To_Goal was set to 99 above, and the expected texts ignore it: the yard line comes
    // from the entry alone.
    entry.First_Player_Id = receiver_id;
    entry.Second_Player_Id = -1;
    entry.Play_Word = static_cast<uint32_t>(RESULT_KICKOFF_RETURNED) << PLAY_WORD_RESULT_SHIFT;
    entry.Yard1 = 28;
    // Yard2 is yards to goal after the return: 72 left puts the returner at his own 100 - 72 = 28.
    entry.Yard2 = 72;
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    EXPECT_EQ(std::string(text), r + " returns kickoff 28 yards to his 28");
    entry.Yard1 = 61;
    // With 39 yards left, the ball is past midfield, so the sentence names the opponent's 39.
    entry.Yard2 = 39;
    Write_Play_Summary_Sentence(game, &entry, text, sizeof text);
    EXPECT_EQ(std::string(text), r + " returns kickoff to opponent's 39!");
}

TEST(PlayText, ScoreLineFollowsTheConversionNotTheTouchdown) {
    GAME_RECORD* game = Build_Output_Test_Game();
    // Clears the shared page and plain text, so the searches below see only this test's rows.
    Clear_Game_Text_Buffers();
    game->Current_Play.First_Player_Id = Test_League_Player_ID(0, Test_League_Slot(POSITION_RB, 0));
    game->Current_Play.Yard1 = 3;
    game->Current_Play.Play_Word = static_cast<uint32_t>(RESULT_TOUCHDOWN_RUN) << PLAY_WORD_RESULT_SHIFT;
    game->Score[0] = 6;
    // After the touchdown alone, the expected plain text holds no "<><>" marker.
    Finish_Play_Log_Row(game);
    EXPECT_EQ(Get_Plain_Play_Text().find("<><>"), std::string::npos);
    game->Current_Play.Play_Word = static_cast<uint32_t>(RESULT_EXTRA_POINT_GOOD) << PLAY_WORD_RESULT_SHIFT;
    game->Score[0] = 7;
    Finish_Play_Log_Row(game);
    // Only the try's row carries the score, with 7 for the scoring side.
    EXPECT_NE(Get_Plain_Play_Text().find(" 7 / "), std::string::npos);
    EXPECT_NE(Get_Play_By_Play_HTML().find("<TR class=subhead0>"), std::string::npos);
}

// A snap's two log rows read the same whether the buffer holds them whole or
// cuts them, up to the cut, and the page and the plain text get them whole.
TEST(PlayText, LogRowsReadTheSameWholeAndCut) {
    GAME_RECORD* game = Build_Output_Test_Game();
    // The team name holds &, " , < and >, so the HTML row (html = 1) must escape each one and the
    // plain row must leave them as written.
    Set_Team_String("A&M \"Aggies\" <1>", game->Possession_Team, 1);
    game->Down_Word = 2;
    game->Yards_To_Go = 4;
    game->Yards_To_Goal = 63;
    for (int html = 0; html < 2; ++html) {
        char whole[TEXT_BUFFER_SIZE];
        Compose_Play_Log_Row(game, html, whole, sizeof whole);
        const std::string row = whole;
        ASSERT_GT(row.size(), 40u);
        EXPECT_NE(row.find(html ? "A&amp;M &quot;Aggies&quot; &lt;1&gt;" : "A&M \"Aggies\" <1>"),
                  std::string::npos)
            << row;
        // Buffer sizes run from 1 up to the whole row plus its terminator, and every cut must be a
        // prefix of the whole row.
        for (size_t size = 1; size <= row.size() + 1; ++size) {
            char cut[TEXT_BUFFER_SIZE];
            Compose_Play_Log_Row(game, html, cut, static_cast<int>(size));
            ASSERT_EQ(std::string(cut), row.substr(0, size - 1)) << "buffer of " << size;
        }
    }
    Clear_Game_Text_Buffers();
    Append_Play_Log_Rows(game);
    char row[TEXT_BUFFER_SIZE];
    // Called without a size, the row fills the TEXT_BUFFER_SIZE buffer.
    Compose_Play_Log_Row(game, 1, row);
    // One append adds exactly one composed row to each buffer: the HTML row to the page and the
    // plain row to the plain text.
    EXPECT_EQ(Get_Play_By_Play_HTML(), std::string(row));
    Compose_Play_Log_Row(game, 0, row);
    EXPECT_EQ(Get_Plain_Play_Text(), std::string(row));
}

// The plain play text is for the game screen: a simulated game nobody
// watches writes only its page, and one being watched writes both.
TEST(PlayText, PlainTextIsKeptOnlyForAWatchedGame) {
    GAME_RECORD* game = Build_Output_Test_Game();
    const int32_t week = Get_Current_Week();
    // The away team's entry of the week lists it first against the home team.
    Set_Team_Schedule_Stat(game->Team[0], week, SCHEDULE_OPPONENT, game->Team[1] + 1);
    Set_Team_Schedule_Stat(game->Team[0], week, SCHEDULE_WATCH_FLAG, 0);
    Set_User_Preference(SIMULATION_RUNNING, 1);
    // A period's header, a snap's rows and sentence, and an injury line.
    auto write_snap_text = [game] {
        Clear_Game_Text_Buffers();
        Write_Period_Header(game, 1);
        Append_Play_Log_Rows(game);
        Finish_Play_Log_Row(game);
        Write_Injury_Log_Line(game, game->Team[0], 0);
    };
    // With the flag cleared, the game must not count as play-by-play, or the empty-text check
    // below would mean nothing.
    ASSERT_EQ(Is_Game_Play_By_Play(game), 0);
    write_snap_text();
    EXPECT_TRUE(Get_Plain_Play_Text().empty()) << Get_Plain_Play_Text();
    const std::string page = Get_Play_By_Play_HTML();
    // The page's rows end with a bare carriage return, while the watched plain text below uses
    // "\r\n".
    EXPECT_NE(page.find("</TD></TR>\r"), std::string::npos) << page;

    // Setting the flag for the away team's entry of this week is enough to make the same game
    // watched.
    Set_Team_Schedule_Stat(game->Team[0], week, SCHEDULE_WATCH_FLAG, 1);
    ASSERT_NE(Is_Game_Play_By_Play(game), 0);
    write_snap_text();
    EXPECT_EQ(Get_Play_By_Play_HTML(), page) << "the page reads the same watched or not";
    EXPECT_NE(Get_Plain_Play_Text().find("\r\n"), std::string::npos) << Get_Plain_Play_Text();
    EXPECT_NE(Get_Plain_Play_Text().find("was injured on the play >>"), std::string::npos);
    // Turns the simulation preference off and empties the buffers, so later tests start without
    // this one's text.
    Set_User_Preference(SIMULATION_RUNNING, 0);
    Clear_Game_Text_Buffers();
}

// A played game's penalty and onside-recovery lines name the team each man
// took the field for in that game, also once he has been released and signed
// by a team that did not play it.
TEST(PlayText, TeamOfAFlaggedManIsTheOneHePlayedFor) {
    // An onside kick the receivers recovered, logged in a game of teams 0 and 1.
    GAME_RECORD* onside = Build_Output_Test_Game();
    // Fills the listed players from each side's roster, so the team lookup below can find the
    // onside recoverer in this hand-built game.
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < GAME_LISTED_PLAYERS; ++slot)
            onside->Player_Ids[side][slot] = Get_Player_Vital_Stat(side, slot, VITAL_PLAYER_ID);
    Add_Test_Log_Entry(onside, 0, RESULT_ONSIDE_RECOVERED,
                       Test_League_Player_ID(1, Test_League_Slot(POSITION_WR, 0)), -1, 0, 0);
    Prepare_Game_Week(0, 7);
    // Teams 2 and 3 play a separate game, whose log is scanned along with the onside game's.
    GAME_RECORD* game = Play_Test_Game(2, 3, 0);
    ASSERT_NE(game, nullptr);
    // Both records are read later, so they must be distinct games.
    ASSERT_NE(game, onside);

    // Every logged snap with a penalised or recovering man: its line and the
    // team listed with him at kickoff.
    struct LINE {
        const GAME_RECORD* Game;
        int32_t Play, Id;
        std::string Text, Team;
    };
    std::vector<LINE> lines;
    const auto sentence = [](const LINE& line) {
        char text[256];
        Write_Play_Summary_Sentence(line.Game, &line.Game->Play_Log[line.Play], text, sizeof text);
        return std::string(text);
    };
    for (const GAME_RECORD* g : {game, onside})
        for (int32_t n = 0; n < g->Play_Log_Count; ++n) {
            const PLAY_LOG_ENTRY& entry = g->Play_Log[n];
            // An entry has a penalised man, a kick recoverer or neither; max takes whichever id is
            // set, and an id of 0 or less means none.
            const int32_t id = std::max(Get_Play_Role_Id(entry, ROLE_PENALIZED),
                                        Get_Play_Role_Id(entry, ROLE_KICK_RECOVERER));
            if (id <= 0) continue;
            char team[64] = "";
            // The team is the side whose kickoff list holds the id; if neither side lists him, the
            // name stays empty and the check below fails.
            for (int side = 0; side < 2; ++side)
                if (std::count(g->Player_Ids[side], g->Player_Ids[side] + GAME_LISTED_PLAYERS, id) > 0)
                    Get_Team_Display_Name(g->Team[side], team);
            LINE line{g, n, id, "", team};
            line.Text = sentence(line);
            lines.push_back(line);
        }
    // Needs a line from each game: at least the onside recovery and one penalty from the played
    // game.
    ASSERT_GE(lines.size(), 2u) << "the played game flagged nobody";

    for (const LINE& line : lines) {
        ASSERT_FALSE(line.Team.empty());
        // A penalty line opens with the team and a parenthesis, and a recovery line ends "by" the
        // team.
        EXPECT_TRUE(line.Text.starts_with(line.Team + " (") || line.Text.ends_with(" by " + line.Team))
            << line.Text << " names another team than " << line.Team;
        PLAYER_LOCATION where;
        // Players who cannot be found, or who are already free agents, are left where they are.
        if (!Lookup_Player_ID_Hash(&where, line.Id) || where.Team == FREE_AGENT_TEAM) continue;
        // After the release, a second lookup gives the player's slot among the free agents, which
        // the move to team 5 needs.
        ASSERT_EQ(Release_Player_To_Free_Agents(where.Team, where.Slot), 1);
        ASSERT_EQ(Lookup_Player_ID_Hash(&where, line.Id), 1);
        // Team 5 played in neither game, so a line that named the player's current team would now
        // differ.
        ASSERT_GE(Move_Player_To_Team(5, FREE_AGENT_TEAM, where.Slot), 0);
    }
    // The lines are written again after all the moves and must match the text from before them.
    for (const LINE& line : lines)
        EXPECT_EQ(sentence(line), line.Text) << "the line reads as the game was played";
}

TEST(PlayText, PlayLogHoldsAtMost256Snaps) {
    GAME_RECORD* game = Build_Output_Test_Game();
    // Each append up to MAX_PLAY_LOG_ENTRIES succeeds and returns 1.
    for (int i = 0; i < MAX_PLAY_LOG_ENTRIES; ++i)
        EXPECT_EQ(Append_Play_To_Log(game), 1);
    // Once the log is full, an append returns 0 and the count stays at the maximum.
    EXPECT_EQ(Append_Play_To_Log(game), 0) << "the 257th snap is not logged";
    EXPECT_EQ(game->Play_Log_Count, MAX_PLAY_LOG_ENTRIES);
}

TEST(GameScreenHooks, RoutesAndCallStateWithoutAGame) {
    // Route 55 and route 36 are accepted while 54 is not, so the valid routes do not form one
    // unbroken range.
    EXPECT_EQ(Valid_Receiving_Route(55), 1);
    EXPECT_EQ(Valid_Receiving_Route(54), 0);
    EXPECT_EQ(Valid_Receiving_Route(36), 1);
    EXPECT_EQ(Get_Pass_Route_Value(6), 40);
    // An out-of-range route number such as 99 still yields a value, 25.
    EXPECT_EQ(Get_Pass_Route_Value(99), 25);
    // With no current game the call state reads 0; the saved pointer is put back so later tests
    // keep their game.
    GAME_RECORD* saved = Current_Game;
    Current_Game = nullptr;
    EXPECT_EQ(Get_Play_Call_State(), 0);
    Current_Game = saved;
}
