#pragma once
// A game's pages built again from its record. The page head, the play-by-play
// and the box score's scoring plays grow in text buffers that are not saved;
// a game resumed from a save made while it was played gets them back from the
// snaps its log holds, as they read when those snaps were played.
#include "database/game_record_layout.h"

// Empties the game's text buffers and writes into them what the game wrote
// from its kickoff up to the situation it stands in now.
void Rebuild_Game_Text_Buffers(const GAME_RECORD* pGame);
