#pragma once
// The order in which the teams pick in every round of a college draft
// (Draft_Order), for the coming draft and as the season stands.
#include <cstdint>

// Writes every team's finish code of the season just played into its yearly
// history (Record_Team_Season_Finish), then fills Draft_Order for the coming
// draft from that season (last season in the off-season): the teams out of
// the playoffs first, worst record first, then the playoff teams by the round
// they reached, the champion last. Equal records put the higher league-rank
// number first, then the lower team slot. Only the teams that play on are in
// either order.
void Set_College_Draft_Order();
// Set_College_Draft_Order once the regular season is over (the playoffs and
// the off-season): the order then is the coming draft's, so it is set again
// whenever the league's teams change (a team added after the champion, the
// year's new franchises at the roll-over).
void Set_College_Draft_Order_After_Season();
// The sort key of Set_College_Draft_Order: a greater key picks earlier.
int32_t Get_College_Draft_Order_Key(int32_t team, int32_t season);
// Refills Draft_Order from the current season's finish codes and league
// ranks: the weakest team picks first.
void Set_Projected_Draft_Order();
// Set_Projected_Draft_Order, then the team's place in it (the drafting team
// count when it is not in it).
int32_t Get_Team_Projected_Draft_Position(int32_t team);
// The team's index in the current Draft_Order; the drafting team count when
// it is not in it.
int32_t Get_Team_Draft_Position(int32_t team);
// The teams that pick in every round of a draft to come, so the entries
// Draft_Order holds: the franchises that play on (a team erased after its
// season's champion drafts no more).
int32_t Count_Drafting_Teams();
// Takes out of Draft_Order every entry that names no team playing on (a team
// leaving the league, a slot emptied or left by a departed franchise); the
// others keep their order, and -1 fills the entries behind them.
void Keep_Drafting_Teams_In_Draft_Order();
