/*
 * Builds the short texts of the standings view: team cells by column, stat texts by id for a team
 * row or for the league row, and the teams listed on a division's lines. Team and league rows
 * compute ids 9..16 and 26..36 through one template, given a totals function and a per-game
 * formatter; each caller handles its other ids itself. Per-game figures divide by games including
 * playoffs, because the totals include them. Every text is written with a 32-byte limit.
 */
#include "views/standings_texts.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "database/game_names.h"
#include "database/game_queries.h"
#include "database/league_structure.h"
#include "database/number_words.h"
#include "database/player_record.h"
#include "database/random_numbers.h"
#include "database/safe_strings.h"
#include "database/schedule_entries.h"
#include "database/settings.h"
#include "database/standings.h"
#include "database/team_history.h"
#include "database/team_record.h"
#include "database/team_results.h"
#include "database/text_format.h"
#include "engine/game_driver.h"
#include "engine/team_unit_ratings.h"
#include "personnel/scouting.h"
#include "views/point_spreads.h"
#include "views/view_drawing.h"

namespace {
// Limit of every text written here. Columns 5..9 show stats chosen by settings, and column c reads
// setting STANDINGS_COLUMN_SETTING + (c - 5). League ids run 0..38. The two rating ids feed
// Get_Team_Blocking_Value.
constexpr int32_t TEXT_SIZE = 32;
constexpr int32_t FIRST_STAT_COLUMN = 5;
constexpr int32_t LAST_STAT_COLUMN = 9;
constexpr int32_t STAT_COLUMN_SETTINGS = STANDINGS_COLUMN_SETTING - FIRST_STAT_COLUMN;
constexpr int32_t LEAGUE_TEXT_IDS = 39;
constexpr int32_t RUN_BLOCKING = 16;
constexpr int32_t PASS_BLOCKING = 15;

int64_t T(int32_t team, int32_t category, int32_t stat) {
    // Totals are always read with 0 as the third argument.
    return Get_Team_Totals_Stat(team, category, 0, stat);
}

int64_t L(int32_t category, int32_t stat) {
    return Get_League_Totals_Stat(category, 0, stat);
}

// "%d.%01d" of the amount a game; the dash before any game.
void Format_Per_Games(int64_t amount, int64_t games, char* text) {
    // With no game played the text is the dash, not a division by zero.
    if (games == 0) {
        safe_strncpy(text, VIEW_DASH, TEXT_SIZE);
        return;
    }
    // Round_Ratio scales the amount by 10 over the games, giving tenths for Format_Signed_Tenths.
    Format_Signed_Tenths(text, TEXT_SIZE, Round_Ratio(amount, 10, games));
}

// A team's totals, and the scores and figures of its game records, take in
// its playoff games too: a figure a game divides by every game it played.
void Format_Per_Game(int32_t team, int64_t amount, char* text) {
    Format_Per_Games(amount, Get_Team_Games_Played_With_Playoffs(team), text);
}

void Format_Per_League_Game(int64_t amount, char* text) {
    Format_Per_Games(amount, Count_League_Games_Played_With_Playoffs(), text);
}

// "%d.%02d" of a / b.
void Format_Ratio_Hundredths(int64_t a, int64_t b, char* text) {
    // A zero divisor shows as 0 in hundredths.
    Format_Signed_Hundredths(text, TEXT_SIZE, b == 0 ? 0 : Round_Ratio(a, 100, b));
}

void Format_Percent(int64_t made, int64_t attempts, char* text) {
    safe_sprintf(text, TEXT_SIZE, "%lld%%", static_cast<long long>(Round_Ratio(made, 100, attempts)));
}

void Format_Record_Text(int32_t wins, int32_t losses, int32_t ties, char* text) {
    // Ties appear only when there are any: "9-7", or "9-6-1".
    if (ties != 0)
        safe_sprintf(text, TEXT_SIZE, "%d-%d-%d", wins, losses, ties);
    else
        safe_sprintf(text, TEXT_SIZE, "%d-%d", wins, losses);
}

void Format_Possession(int64_t seconds, int64_t games, char* text) {
    // Seconds a game, shown as minutes and seconds: 1845 gives "30:45". With no games the text is
    // "0:00".
    const int64_t v = games == 0 ? 0 : Round_Ratio(seconds, 1, games);
    safe_sprintf(text, TEXT_SIZE, "%lld:%02lld", static_cast<long long>(v / 60),
                 static_cast<long long>(v % 60));
}

void Format_Ordinal(int32_t n, char* text) {
    char number[FORMATTED_TEXT_SIZE];
    Format_Ordinal_Number(n, number);
    safe_strncpy(text, number, TEXT_SIZE);
}

void Format_Grade(int32_t grade_index, char* text) {
    char grade[FORMATTED_TEXT_SIZE];
    Get_Letter_Grade(grade_index, grade);
    safe_strncpy(text, grade, TEXT_SIZE);
}

// Takeaways and giveaways over the team totals (t: team totals, l: league).
template <typename TOTAL> int64_t Takeaways(TOTAL total) {
    // Takeaways use categories 7 and 4 with the same stats that giveaways read from categories 3
    // and 0.
    return total(7, 4) + total(7, 13) + total(4, 13);
}
template <typename TOTAL> int64_t Giveaways(TOTAL total) {
    return total(3, 4) + total(3, 13) + total(0, 13);
}

// The texts that team and league rows compute alike from their totals.
template <typename TOTAL, typename PER_GAME>
bool Format_Totals_Text(int32_t id, TOTAL total, PER_GAME per_game, char* text) {
    // Returns false for any id not listed, so the caller goes on to its own cases.
    switch (id) {
    case 9:
        per_game(total(3, 5) + total(3, 8) + total(0, 8), text);
        return true;
    case 10:
        per_game(total(7, 5) + total(7, 8) + total(4, 8), text);
        return true;
    case 11:
        per_game(total(3, 5), text);
        return true;
    case 12:
        per_game(total(0, 8) + total(3, 8), text);
        return true;
    case 13:
        per_game(total(7, 5), text);
        return true;
    case 14:
        per_game(total(4, 8) + total(7, 8), text);
        return true;
    case 15:
        per_game(Giveaways(total), text);
        return true;
    case 16:
        per_game(Takeaways(total), text);
        return true;
    case 26:
        // Stat 143 is divided by 10 before the per-game division.
        per_game(total(1, 143) / 10, text);
        return true;
    case 27:
        per_game(total(5, 143) / 10, text);
        return true;
    case 28:
        per_game(total(0, 7) + total(3, 7), text);
        return true;
    case 29:
        per_game(total(3, 2) + total(3, 14), text);
        return true;
    case 30:
        // Stat 8 over stat 7, both summed over categories 0 and 3, in hundredths.
        Format_Ratio_Hundredths(total(0, 8) + total(3, 8), total(0, 7) + total(3, 7), text);
        return true;
    case 31:
        // Passing yards less the yards lost to sacks, over passes and sacks.
        Format_Ratio_Hundredths(total(3, 5) - total(3, 15), total(3, 2) + total(3, 14), text);
        return true;
    case 32:
        per_game(total(0, 7) + total(3, 7) + total(3, 2) + total(3, 14), text);
        return true;
    case 33: {
        // Stat 101 is held in tenths of a percent: 423 shows "42.3%".
        const int64_t v = total(3, 101);
        safe_sprintf(text, TEXT_SIZE, "%lld.%lld%%", static_cast<long long>(v / 10),
                     static_cast<long long>(v < 0 ? -(v % 10) : v % 10));
        return true;
    }
    case 34:
        per_game(total(1, 7), text);
        return true;
    case 35:
        per_game(total(1, 5), text);
        return true;
    case 36:
        per_game(total(1, 6), text);
        return true;
    default:
        return false;
    }
}

} // namespace

int32_t Get_Team_Blocking_Value(int32_t team, int32_t rating) {
    // Sums the rating over the used player slots 6..10, truncating to a whole number after each
    // addition.
    int32_t sum = 0;
    for (int32_t slot = 6; slot <= 10; ++slot) {
        if (!Is_Player_Slot_Used(team, slot)) continue;
        sum = static_cast<int32_t>(static_cast<float>(sum) + Get_Player_Rating(team, slot, rating));
    }
    if (sum == 150) return 500;
    // The sum maps linearly: 150 gives 0, and each 250 above it gives 1000. Sum 300 gives 150125 /
    // 250 = 600, and sum 450 gives 1200.
    const int64_t numerator = 1000LL * (sum - 150) + 125;
    int64_t v = numerator / 250;
    // C++ division truncates toward zero, so this step turns the quotient of a negative numerator
    // into its floor.
    if (numerator % 250 != 0 && numerator < 0) --v;
    // Clamped to 500..2000: sums under 200 end at 500, and from 650 up the result is 2000.
    return static_cast<int32_t>(v < 500 ? 500 : (v > 2000 ? 2000 : v));
}

void Format_Team_Record_Against_Spread(int32_t team, char* text) {
    int32_t wins = 0, losses = 0, pushes = 0;
    const int32_t current = Get_User_Preference(CURRENT_WEEK);
    // Only weeks already reached count, and at most 22 of them. Weeks without a game for the team,
    // with no game index, or with an unplayed game are skipped.
    for (int32_t week = 0; week < current && week < 22; ++week) {
        if (Get_Team_Week_Game_Side(team, week) == 0) continue;
        const int32_t index = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_INDEX);
        if (index < 0) continue;
        GAME_RECORD* game = Get_Game_Record(index);
        if (game == nullptr || !Is_Game_Played(game)) continue;
        const int32_t first = game->Team[0], second = game->Team[1];
        const int64_t spread = Get_Game_Point_Spread(game, first, second);
        // Scores are taken in tenths so the spread can be added to the second team's side: 20 to
        // 17 with spread 35 compares 200 with 205, a loss against the spread for the first team.
        const int64_t second_side = static_cast<int64_t>(game->Score[1]) * 10 + spread;
        const int64_t first_side = static_cast<int64_t>(game->Score[0]) * 10;
        const int64_t own = team == first ? first_side : second_side;
        const int64_t other = team == first ? second_side : first_side;
        if (own > other)
            ++wins;
        else if (own < other)
            ++losses;
        else
            ++pushes;
    }
    // Pushes take the place of ties in the record text.
    Format_Record_Text(wins, losses, pushes, text);
}

void Get_Team_Stat_Text(int32_t team, int32_t id, char* text) {
    if (text == nullptr) return;
    text[0] = '\0';
    auto total = [team](int32_t category, int32_t stat) { return T(team, category, stat); };
    auto per_game = [team](int64_t amount, char* out) { Format_Per_Game(team, amount, out); };
    // Shared ids are tried first; the switch only handles ids they did not take.
    if (Format_Totals_Text(id, total, per_game, text)) return;
    switch (id) {
    case 0:
    case 1: {
        char record[FORMATTED_TEXT_SIZE];
        // Id 0 asks Format_Team_Recent_Record for 3 and id 1 for 5.
        Format_Team_Recent_Record(record, team, id == 0 ? 3 : 5);
        safe_strncpy(text, record, TEXT_SIZE);
        break;
    }
    case 2: {
        const int32_t streak = Get_Team_Streak(team);
        // A negative streak counts losses, a positive one wins; 0 shows the dash.
        if (streak < 0)
            safe_sprintf(text, TEXT_SIZE, "Lost %d", -streak);
        else if (streak > 0)
            safe_sprintf(text, TEXT_SIZE, "Won %d", streak);
        else
            safe_strncpy(text, VIEW_DASH, TEXT_SIZE);
        break;
    }
    case 3:
        Format_Record_Text(Get_Team_Record_Char(team, RECORD_CHAR_HOME_WINS),
                           Get_Team_Record_Char(team, RECORD_CHAR_HOME_LOSSES),
                           Get_Team_Record_Char(team, RECORD_CHAR_HOME_TIES), text);
        break;
    case 4:
        Format_Record_Text(Get_Team_Away_Wins(team), Get_Team_Away_Losses(team), Get_Team_Away_Ties(team),
                           text);
        break;
    case 5:
    case 6: {
        // Id 5 counts division games only, and id 6 conference games only.
        const int32_t filter = id == 5 ? RESULTS_DIVISION_ONLY : RESULTS_CONFERENCE_ONLY;
        Format_Record_Text(Count_Team_Results(team, RESULT_KIND_WINS, filter),
                           Count_Team_Results(team, RESULT_KIND_LOSSES, filter),
                           Count_Team_Results(team, RESULT_KIND_TIES, filter), text);
        break;
    }
    case 7:
        // Id 7 reads points total 1 and id 8 points total 0, both per game.
        Format_Per_Game(team, Get_Team_Points_Total(team, 1), text);
        break;
    case 8:
        Format_Per_Game(team, Get_Team_Points_Total(team, 0), text);
        break;
    case 17: {
        const int64_t margin = Takeaways(total) - Giveaways(total);
        // A positive margin gets an explicit plus; zero shows "0".
        safe_sprintf(text, TEXT_SIZE, margin > 0 ? "+%lld" : "%lld", static_cast<long long>(margin));
        break;
    }
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23: {
        // Yards a game of the offence (category 0) or allowed by the defence
        // (4): all, passing, rushing; the fewest allowed is the best defence.
        const bool defence = id == 19 || id == 22 || id == 23;
        // Id 18 reads stat 133, ids 20 and 22 read 135, and ids 21 and 23 read 134. Ids 19, 22 and
        // 23 place the team among defences (category 4).
        const int32_t stat = id == 18 || id == 19 ? 133 : (id == 20 || id == 22 ? 135 : 134);
        Format_Ordinal(Get_Team_Stat_Place(team, defence ? 4 : 0, stat), text);
        break;
    }
    case 24:
        // Combined yards of rushing and passing, less sack yards, over rushes, passes and sacks.
        Format_Ratio_Hundredths(total(0, 8) + total(3, 8) + total(3, 5) - total(3, 15),
                                total(0, 7) + total(3, 2) + total(3, 7) + total(3, 14), text);
        break;
    case 25:
        Format_Percent(Get_Team_Game_Stat_Total(team, 15), Get_Team_Game_Stat_Total(team, 14), text);
        break;
    case 37:
        Format_Percent(Get_Team_Game_Stat_Total(team, 17), Get_Team_Game_Stat_Total(team, 16), text);
        break;
    case 38:
        Format_Possession(Get_Team_Game_Stat_Total(team, 18), Get_Team_Games_Played_With_Playoffs(team),
                          text);
        break;
    case 39:
        Format_Team_Record_Against_Spread(team, text);
        break;
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
        // The id itself names the unit whose rank is graded.
        Format_Grade(Get_Rank_Grade_Index(Get_Team_Unit_Rank(team, id)), text);
        break;
    case 45: {
        const int32_t run = Get_Team_Blocking_Value(team, RUN_BLOCKING);
        const int32_t pass = Get_Team_Blocking_Value(team, PASS_BLOCKING);
        // Combined grade: run 1200 and pass 900 give 2 * (1200 + 900 - 500) / 3 = 1066.
        Format_Grade(Get_Value_Grade_Index(2 * (run + pass - 500) / 3), text);
        break;
    }
    case 46:
    case 47:
        Format_Grade(
            Get_Value_Grade_Index(Get_Team_Blocking_Value(team, id == 46 ? RUN_BLOCKING : PASS_BLOCKING)),
            text);
        break;
    default:
        break;
    }
}

void Get_League_Stat_Text(int32_t id, char* text) {
    if (text == nullptr) return;
    text[0] = '\0';
    // Ids outside 0..38 leave the text empty.
    if (id < 0 || id >= LEAGUE_TEXT_IDS) return;
    // Dash checks use games without playoffs, while per-game figures divide by games with them.
    const int32_t games = Count_League_Games_Played();
    auto total = [](int32_t category, int32_t stat) { return L(category, stat); };
    auto per_game = [](int64_t amount, char* out) { Format_Per_League_Game(amount, out); };
    if (Format_Totals_Text(id, total, per_game, text)) return;
    switch (id) {
    case 3:
    case 4: {
        if (games == 0) {
            safe_strncpy(text, VIEW_DASH, TEXT_SIZE);
            break;
        }
        int64_t a = Sum_League_Record_Char(RECORD_CHAR_HOME_WINS);
        int64_t b = Sum_League_Record_Char(RECORD_CHAR_HOME_LOSSES);
        // Id 4 swaps the counts, so it shows the home losses' share, which is the away teams'
        // winning share.
        if (id == 4) std::swap(a, b);
        const int64_t v = a + b == 0 ? 0 : Round_Ratio(a, 1000, a + b);
        // A full share shows "1.000"; any other shows three decimals after the point, such as
        // ".508".
        if (v >= 1000)
            safe_strncpy(text, "1.000", TEXT_SIZE);
        else
            safe_sprintf(text, TEXT_SIZE, ".%03lld", static_cast<long long>(v));
        break;
    }
    case 5:
    case 6:
        // League-wide, every division or conference result has a winner and a loser in the same
        // group, so once games are played the text is a fixed ".500".
        safe_strncpy(text, games == 0 ? VIEW_DASH : ".500", TEXT_SIZE);
        break;
    case 7:
    case 8:
        // Points scored and allowed are the same total across the league, so ids 7 and 8 share one
        // figure.
        Format_Per_League_Game(Get_League_Points_Total(), text);
        break;
    case 24:
        Format_Ratio_Hundredths(L(3, 5) - L(3, 15) + L(3, 8) + L(0, 8),
                                L(3, 2) + L(3, 14) + L(3, 7) + L(0, 7), text);
        break;
    case 25:
        Format_Percent(Get_League_Game_Stat_Total(15), Get_League_Game_Stat_Total(14), text);
        break;
    case 37:
        Format_Percent(Get_League_Game_Stat_Total(17), Get_League_Game_Stat_Total(16), text);
        break;
    case 38:
        Format_Possession(Get_League_Game_Stat_Total(18), Count_League_Games_Played_With_Playoffs(), text);
        break;
    default:
        // Ids with no league meaning, such as the records, streaks, ranks and grades, show the
        // dash.
        safe_strncpy(text, VIEW_DASH, TEXT_SIZE);
        break;
    }
}

int32_t Get_Standings_Cell_Text(int32_t division, int32_t place, int32_t column, char* text) {
    // Looks up the team holding the division place, then formats its cell as any team cell.
    return Get_Standings_Team_Cell_Text(Get_Division_Standing_Team(division, place), column, text);
}

int32_t Get_Standings_Team_Cell_Text(int32_t team, int32_t column, char* text) {
    text[0] = '\0';
    // An inactive team gives an empty text and 0; active teams return 1 even for a column with no
    // text.
    if (!Is_Active_Team(team)) return 0;
    switch (column) {
    case 0: {
        char name[FORMATTED_TEXT_SIZE];
        Get_Team_Location_Name(team, name);
        // A human team's location name gets its first letter uppercased.
        if (Is_Human_Team(team))
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        safe_strncpy(text, name, TEXT_SIZE);
        break;
    }
    case 1:
    case 2:
    case 3:
        // Column 1 reads the wins; columns 2 and 3 read the record chars 4 and 8 after it.
        safe_sprintf(text, TEXT_SIZE, "%d", Get_Team_Record_Char(team, RECORD_CHAR_WINS + 4 * (column - 1)));
        break;
    case 4: {
        const int32_t per_mille = Get_Team_Winning_Percentage(team);
        char number[TEXT_SIZE];
        snprintf(number, sizeof number, "%.3f", per_mille / 1000.0);
        // The value is in thousandths: 625 prints "0.625" and loses its leading 0 to ".625", while
        // 1000 keeps "1.000".
        safe_strncpy(text, per_mille < 1000 ? number + 1 : number, TEXT_SIZE);
        break;
    }
    default:
        if (column >= FIRST_STAT_COLUMN && column <= LAST_STAT_COLUMN)
            Get_Team_Stat_Text(team, Get_User_Preference(STAT_COLUMN_SETTINGS + column), text);
        break;
    }
    return 1;
}

namespace {
// Walks the division's lines: the team of line `line` (NO_TEAM past the
// last), and their number in `lines`. While the standings show last season's
// records (the college draft runs) the lines are its teams in the places it
// closed with: a franchise that joined since has none, one that left at the
// roll-over is passed over (the league's teams alone have lines) and the
// coming season's moves leave its order as it was. A season the history does
// not hold tells nothing: every team keeps its line, in today's order.
int32_t Walk_Standings_Lines(int32_t division, int32_t line, int32_t* lines) {
    const int32_t season = Get_Team_Record_Season();
    // Past seasons apply only when the record season is not the current one and lies within the
    // history; any other season falls back to today's standings.
    const bool past = season != Get_User_Preference(CURRENT_SEASON_INDEX) && season >= 0 &&
                      season < NUMBER_OF_HISTORY_SEASONS;
    int32_t found = NO_TEAM, shown = 0;
    for (int32_t place = 0; place < DIVISION_STANDING_PLACES; ++place) {
        const int32_t team = past ? Get_Division_Place_Team(division, place, season)
                                  : Get_Division_Standing_Team(division, place);
        if (!Is_Active_Team(team)) continue;
        // Only active teams take a line. Line -1 never matches, so a count-only walk returns
        // NO_TEAM.
        if (shown++ == line) found = team;
    }
    if (lines != nullptr) *lines = shown;
    return found;
}
} // namespace

int32_t Get_Standings_Line_Team(int32_t division, int32_t line) {
    return Walk_Standings_Lines(division, line, nullptr);
}

int32_t Count_Standings_Lines(int32_t division) {
    int32_t lines = 0;
    // Passing line -1 makes the walk only count the lines.
    Walk_Standings_Lines(division, -1, &lines);
    return lines;
}
