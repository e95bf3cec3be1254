#include "engine/game_page_rebuild.h"

#include <cstring>

#include "database/game_queries.h"
#include "database/random_numbers.h"
#include "engine/downs_and_clock.h"
#include "engine/game_files.h"
#include "engine/game_injuries.h"
#include "engine/game_record.h"
#include "engine/log_rows.h"
#include "engine/play_loop.h"
#include "engine/snap_decisions.h"
#include "reports/box_score_tables.h"

namespace {

// The game as the page writers read it snap by snap: teams, players and
// rules of the game itself, with the clock, the ball, the calls and the score
// of the snap being written.
GAME_RECORD Replayed_Game;

// The situation a logged snap was played from, as its entry keeps it.
void Put_Logged_Situation(GAME_RECORD& game, const PLAY_LOG_ENTRY& entry) {
    game.Clock = static_cast<int16_t>(entry.Clock);
    game.Possession_Team = game.Team[(entry.Play_Word >> PLAY_WORD_SIDE_1_BALL_BIT) & 1];
    Set_Game_Down(&game, entry.Play_Word & DOWN_MASK);
    game.Yards_To_Go = static_cast<int8_t>((entry.Play_Word >> 8) & 0xFF);
    game.Yards_To_Goal = static_cast<int8_t>((entry.Play_Word >> 16) & 0xFF);
}

// The situation the game stands in now, after its last logged snap.
void Put_Current_Situation(GAME_RECORD& game, const GAME_RECORD& now) {
    game.Clock = now.Clock;
    game.Possession_Team = now.Possession_Team;
    Set_Game_Down(&game, Get_Game_Down(&now));
    game.Yards_To_Go = now.Yards_To_Go;
    game.Yards_To_Goal = now.Yards_To_Goal;
}

} // namespace

void Rebuild_Game_Text_Buffers(const GAME_RECORD* pGame) {
    if (pGame == nullptr) return;
    Clear_Game_Text_Buffers();
    // What the kickoff wrote: the page head, the first quarter's header and
    // the scoring plays' header.
    Write_Game_Start_Text(pGame);
    Write_Period_Header(pGame, 1);
    Write_Scoring_Plays_Header(pGame);
    GAME_RECORD& game = Replayed_Game;
    std::memcpy(&game, pGame, sizeof game);
    game.Score[0] = 0;
    game.Score[1] = 0;
    const int32_t count = Clamp_Int(0, MAX_PLAY_LOG_ENTRIES, pGame->Play_Log_Count);
    for (int32_t n = 0; n < count; ++n) {
        const PLAY_LOG_ENTRY& entry = pGame->Play_Log[n];
        // The row's start as the snap was lined up, before it was played.
        Put_Logged_Situation(game, entry);
        game.Current_Play = entry;
        Set_Play_Formations(&game);
        Put_Ball_At_Conversion_Spot(&game);
        Append_Play_Log_Rows(&game);
        const int32_t start = game.Clock;
        const bool was_try = Get_Game_Down(&game) == CONVERSION_ATTEMPT;
        // The rest as it was played: the score after the snap, and the clock
        // and ball the next snap was played from, which the period events of
        // this one left (the clock put back to a mark they set).
        const int32_t result = Get_Play_Result(entry.Play_Word);
        game.Score[Get_Scoring_Side(entry.Play_Word)] += Get_Result_Points(result);
        if (n + 1 < count)
            Put_Logged_Situation(game, pGame->Play_Log[n + 1]);
        else
            Put_Current_Situation(game, *pGame);
        Finish_Play_Log_Row(&game);
        Write_Logged_Injury_Line(&game, entry);
        // The period rules see the snap as they did when it was played: a try
        // as one second that did not run, any other snap as the seconds from
        // its clock to the next snap's (where the rules put the clock back to
        // a mark, they find the same mark again from there).
        const PERIOD_EVENT event = Find_Period_Event(&game, was_try ? 1 : game.Clock - start, was_try);
        if (event.Kind != NO_PERIOD_EVENT && event.Heads_Period)
            Write_Period_Header(&game, Get_Game_Quarter(&game));
        if (Is_Scoring_Result(result)) Write_Scoring_Play_Row(&game);
    }
}
