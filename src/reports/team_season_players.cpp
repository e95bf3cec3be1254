/*
 * Reads a player's figures for one team and one year from his season-line links.
 * Find_Team_Year_Lines collects the lines whose year and team match, and
 * Get_Player_Team_Year_Figures joins them statistic by statistic. The stat and average readers
 * both start from that join, while Did_Player_Play_For_Team only checks whether a matching line is
 * not blank. Every call reads the lines again, and nothing is kept between calls.
 */
#include "reports/team_season_players.h"

#include <algorithm>

#include "database/player_record.h"
#include "database/player_statistics.h"
#include "database/random_numbers.h"
#include "database/season_lines.h"

namespace {
// Read from the player's current record, so the kicking-only codes below follow his position now,
// not his position in that year.
bool Is_Kicking_Player(int32_t team, int32_t slot) {
    const int32_t position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    return position == POSITION_K || position == POSITION_P;
}

// The links of the player's lines of the year with the team, in link order;
// returns how many.
int32_t Find_Team_Year_Lines(int32_t team, int32_t slot, int32_t year, int32_t line_team,
                             int32_t (&lines)[NUMBER_OF_SEASON_LINE_LINKS]) {
    int32_t count = 0;
    // An unused slot has no lines, so its figures all read 0.
    if (!Is_Player_Slot_Used(team, slot)) return 0;
    for (int32_t link = 0; link < NUMBER_OF_SEASON_LINE_LINKS; ++link) {
        const int32_t line = Get_Player_Season_Line(team, slot, link);
        // A link with no line, a line of another year, or a line with another team is skipped; the
        // kept lines stay in link order.
        if (line != NO_SEASON_LINE && Get_Season_Line_Year(line) == year &&
            Get_Season_Line_Team(line) == line_team)
            lines[count++] = line;
    }
    return count;
}
} // namespace

int32_t Get_Player_Team_Year_Figures(int32_t team, int32_t slot, int32_t year, int32_t line_team,
                                     int32_t* out) {
    int32_t lines[NUMBER_OF_SEASON_LINE_LINKS];
    const int32_t count = Find_Team_Year_Lines(team, slot, year, line_team, lines);
    for (int32_t stat = 0; stat < NUMBER_OF_SEASON_STATS; ++stat) {
        // Joined in 64 bits: a damaged line may hold any figure.
        int64_t joined = 0;
        for (int32_t n = 0; n < count; ++n) {
            const int64_t figure = Get_Season_Line_Stat(lines[n], stat);
            // A longest-kick statistic keeps the largest figure, starting from 0, so lines of 40
            // and 52 give 52. Any other statistic is summed, so 3 and 4 give 7.
            joined = Is_Longest_Kick_Stat(team, slot, stat) ? std::max(joined, figure) : joined + figure;
        }
        out[stat] = Clamp_To_Int32(joined);
    }
    return count;
}

bool Did_Player_Play_For_Team(int32_t team, int32_t slot, int32_t year, int32_t line_team) {
    int32_t lines[NUMBER_OF_SEASON_LINE_LINKS];
    const int32_t count = Find_Team_Year_Lines(team, slot, year, line_team, lines);
    return std::any_of(lines, lines + count, [](int32_t line) { return Is_Season_Line_Blank(line) == 0; });
}

int32_t Get_Player_Team_Year_Stat(int32_t team, int32_t slot, int32_t year, int32_t line_team, int32_t code) {
    int32_t s[NUMBER_OF_SEASON_STATS];
    Get_Player_Team_Year_Figures(team, slot, year, line_team, s);
    // A stored code is returned as joined; any other code is worked out below from the joined
    // figures.
    if (code >= 0 && code < NUMBER_OF_SEASON_STATS) return s[code];
    const bool kicking = Is_Kicking_Player(team, slot);
    // Both sums are widened to 64 bits before being narrowed, so four large figures cannot
    // overflow while they are added.
    const int32_t made = Clamp_To_Int32(static_cast<int64_t>(s[11]) + s[13] + s[15] + s[17]);
    const int32_t tried = Clamp_To_Int32(static_cast<int64_t>(s[10]) + s[12] + s[14] + s[16]);
    switch (code) {
    case 101:
        // More completions than passes is no season: its rate reads 0, as
        // the season's own does once repaired.
        return s[3] > s[2] ? 0 : Rounded_Ratio(s[3], 1000, s[2]);
    case 120:
        return kicking ? Rounded_Ratio(s[9], 1000, s[8]) : 0;
    case 121:
        return kicking ? made : 0;
    case 122:
        return kicking ? tried : 0;
    case 123:
        // The made and tried totals come from the four pairs summed above, and the ratio is scaled
        // by 1000.
        return kicking ? Rounded_Ratio(made, 1000, tried) : 0;
    case 143:
        // Five times stored statistic 4, multiplied in 64 bits before narrowing.
        return Clamp_To_Int32(5 * static_cast<int64_t>(s[4]));
    default:
        return 0;
    }
}

int32_t Get_Player_Team_Year_Average(int32_t team, int32_t slot, int32_t year, int32_t line_team,
                                     int32_t code, int32_t scale) {
    int32_t s[NUMBER_OF_SEASON_STATS];
    Get_Player_Team_Year_Figures(team, slot, year, line_team, s);
    // The average is taken once over the joined totals, not per line, so rounding happens only
    // once.
    return Get_Row_Average(s, code, scale);
}
