#pragma once
// The players of a team's season: who played for the team in a year and
// what he did for it, wherever he plays now. A player's lines of a year are
// split by the teams he played for (a trade starts a line with the new team),
// so his figures with one team are read from his lines with it, for the
// season in progress as for a past one: the games credit this season's line
// as they credit his season's figures.
#include <cstdint>

// The player's figures of `year` with `line_team`: his season lines of that
// year with the team, joined as his career joins them (added up, a kicker's
// longest kicks by the longest), for a player who left the team and came
// back within the year keeps a line for each stay. `out` takes the 20 stored
// statistics. Returns the number of lines joined (0: none, `out` all 0).
int32_t Get_Player_Team_Year_Figures(int32_t team, int32_t slot, int32_t year, int32_t line_team,
                                     int32_t* out);

// Whether the player played for `line_team` in `year`: one of his lines of
// it holds a figure (a line is started blank when a trade or the draft
// brings him, before he has played).
bool Did_Player_Play_For_Team(int32_t team, int32_t slot, int32_t year, int32_t line_team);

// A statistic of his figures of `year` with `line_team`: the stored ones
// 0-19, and the computed ones the player tables show (completion rate 101,
// the kicking totals and rates 120-123 and the sacks 143 in tenths) as
// Get_Player_Stat works them out of a season; 0 for any other code.
int32_t Get_Player_Team_Year_Stat(int32_t team, int32_t slot, int32_t year, int32_t line_team, int32_t code);
// One of the averages of Get_Player_Average of those figures, in 1/scale,
// rounded once from their total and count.
int32_t Get_Player_Team_Year_Average(int32_t team, int32_t slot, int32_t year, int32_t line_team,
                                     int32_t code, int32_t scale);
