#pragma once
// Operations on whole team records: clearing the league, erasing a franchise,
// swapping and packing team slots with every reference to them, sorting the
// franchises by name, backups, and handing all teams to the human or computer.
#include <cstdint>

#include "database/team_record_layout.h"

void Erase_All_Team_Records();
void Erase_Team_Record(int32_t team);
void Zero_All_Team_Records();
void Set_Draft_Order_Entry(int32_t i, int32_t team);
// Loads the saved fantasy-draft state while the league's fantasy draft runs
// (its flag, universe stat 4, is at least 1).
void Load_Fantasy_Draft_State_If_Drafting();

// Removes a franchise; its players go to the Free Agent pool unless
// keep_players is set. Returns 1 when the team was erased, 0 otherwise. A
// fantasy draft running when the team goes is ended first, every player
// staying where he is, and the user is told.
// Between a season's champion and the roll-over the erased franchise keeps
// its slot, so the finished season stays as it was played: it leaves the
// league (its players erased or freed as asked) when the roll-over drops it.
// It drafts no more from the erase on: the picks it holds go back to their
// issuers and the coming draft's order goes on without it.
int32_t Erase_Team(int32_t team, int32_t keep_players);
// A franchise erased after its season's champion, still in its slot.
bool Is_Team_Leaving_League(int32_t team);
// Moves the season index (a new start year resets it), the franchises
// erased since the champion still leaving at the roll-over.
void Set_Season_Index_Keeping_Leaving_Teams(int32_t season);
// An unused franchise slot that holds a franchise gone from the league at a
// roll-over: its names, yearly history and last schedule, kept while any
// season it played is told (its games, bracket, division tables and
// summaries name it). It has no players, figures or control, so it is no
// team of the league.
bool Is_Departed_Franchise_Slot(int32_t team);
// A franchise whose seasons the history tells: one in use or a departed one.
bool Is_Season_History_Team(int32_t team);
// The franchises that play on into the next season.
int32_t Count_Staying_Teams();
// A franchise in use that is not leaving the league: the only kind of team
// that trades, signs players, issues picks a trade may carry, is run by the
// user or is shown as the viewed team.
bool Is_Staying_Team(int32_t team);
// The first franchise that plays on; slot 0 in a league without one.
int32_t Get_First_Staying_Team();
// Moves the user's team off a team leaving the league, to the first human-run
// team that plays on, else the first team that plays on (when every team was
// erased, it moves once a team has been added).
void Keep_User_Team_Staying();
// The load's guard of the leaving marks: a file keeps only the marks the game
// writes (this season's on a team erased since its champion, the departed
// mark on an unused slot); any other is cleared, and when fewer than two
// teams would stay, no team leaves.
void Bound_Loaded_Leaving_Marks();
// The players of the teams leaving the league whose erasing freed them go to
// the Free Agent pool; those erased with their team stay until it leaves.
void Free_Players_Of_Leaving_Teams();
// The roll-over's step: the franchises erased since the champion leave the
// league, each kept as a departed franchise behind the league's slots, which
// are packed again; the number that left. Players still to be freed are
// freed; a pick a leaving team holds goes back to the team that issued it.
int32_t Drop_Teams_Leaving_League();
// Moves the player into the Free Agent pool, a full pool first cutting one of
// its players, and returns 1. When the cut may take nobody (a fantasy draft's
// pool of drafted players) he stays where he is and the result is 0, as for
// a player of the pool itself or a slot outside the league.
int32_t Release_Player_To_Free_Agents(int32_t team, int32_t slot);

// `buffer` holds a whole team record (sizeof(TEAM_RECORD) bytes).
void Backup_Team_Structure(TEAM_RECORD* buffer, int32_t team);
void Restore_Team_Structure(int32_t team, const TEAM_RECORD* buffer);

void Swap_Team_Slots(int32_t a, int32_t b);
void Compact_Team_Slots();
// The franchise slots a new team may take: neither used nor holding a
// departed franchise with a season still told.
int32_t Count_Free_Franchise_Slots();
// Packs the used slots and gives the empty slot after them for a new team,
// a departed franchise's that tells no season any more when no other is
// free; -1 when none is.
int32_t Take_Free_Franchise_Slot();
// Orders the active franchises by location, then nickname; the number of
// slot exchanges it made.
int32_t Sort_Teams_By_Name();
// Every franchise's control word; a team leaving the league keeps the
// computer's.
void Set_All_Teams_Control(int32_t value);
