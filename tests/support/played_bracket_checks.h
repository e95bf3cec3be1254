#pragma once
// An installed season played by the computer through the calendar to its
// champion, and the checks of its playoffs, held against the standings the
// season ended with and the game records it keeps.
#include <cstdint>
#include <string>
#include <vector>

// The games each playoff week's schedules hold, the first playoff week (the
// round of the wild cards) first, four weeks.
std::vector<int32_t> Count_Playoff_Week_Games();
// "" when the bracket is the one the standings seed and was played out: in
// each conference the seeds are its division leaders, best first, then the
// best of its other teams; every pair of two teams met in a game of its
// round's week whose scores the slots keep, and the winner, alone, moved on;
// no team moved on without a game; the champion is decided. Else one fault a
// line.
std::string Find_Played_Bracket_Faults();
// Opens the installed season of `year` as New Game does, every team run by
// the computer, and plays it through the calendar as the Play menu does:
// the whole regular season, or, with `date_line` 0 or more, six weeks of it
// before the commissioner sets the League Editor's "Current Date:" to that
// line; then the playoffs. What went wrong, one problem a line ("" when the
// season's champion is decided).
std::string Play_Installed_Season_To_Champion(int32_t year, int32_t date_line);
// The season, its champion decided, rolls over as the computer runs it: the
// off-season, the college draft and the next season's set-up. What went
// wrong, one problem a line: the next year not at its first week, or a
// team's finish that Team History no longer tells as the season ended.
std::string Roll_Over_Played_Season();
