#pragma once
// The playoff games of a season as its summary lists them: the games its
// bracket held, round by round (a seed that waits out a round has no game in
// it), and the title games among them that crowned its champions. The season
// whose bracket the league still holds (the current one, or during the draft
// weeks the one just ended) reads them from the bracket; an older season from
// its teams' finish codes and playoff wins, all that is kept of it.
#include <cstdint>

// Fifteen games at most: eight, four, two and the final.
constexpr int32_t MAX_SEASON_PLAYOFF_GAMES = 15;

enum SEASON_BRACKET_STATE : int32_t {
    // The bracket is the season's.
    SEASON_BRACKET_HELD,
    // A season before the bracket's: its finishes are kept, its games are not.
    SEASON_BRACKET_GONE,
    // The coming season during the draft weeks (or any later one): no bracket yet.
    SEASON_NOT_STARTED,
};
int32_t Get_Season_Bracket_State(int32_t seasons_back);

// The first slot of each pair that was, or is still to be, a game of the
// season's playoffs, in round order and in slot order within a round; returns
// how many. Once the season is over only the games played count. An older
// season's games of the first two rounds, whose teams are not kept, stand at
// the first pairs of their rounds.
int32_t Get_Season_Playoff_Games(int32_t seasons_back, int32_t firsts[MAX_SEASON_PLAYOFF_GAMES]);
// Whether the game of pair `first`, one of the `count` games of `firsts`, is a
// title game: its winner plays no further game of the season.
bool Is_Season_Title_Game(int32_t first, const int32_t* firsts, int32_t count);
// The winner (`which` 1) or the loser (`which` 0) of the season's game of pair
// `first`; NO_TEAM while it is not played, or when its record is gone.
int32_t Get_Season_Game_Team(int32_t first, int32_t which, int32_t seasons_back);
