/*
 * Evaluates the "<gdk:var ...>" tags of the template engine. Evaluate_Template_Variable cuts the
 * tag's head and closing ">", takes the parameter groups off the name, then asks
 * Evaluate_League_Variable and after it Evaluate_Game_Variable for a value. A name neither knows
 * is written out as itself. Each variable reads the league through small helpers that return
 * escaped HTML text, a cell or an opening link. The leader variables read the list the engine
 * built for the page's last tLeaders table. The helpers after the anonymous namespace are the ones
 * other files can call.
 */
#include "reports/template_variables.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/diagnostics.h"
#include "app/drawing_primitives.h"
#include "database/game_names.h"
#include "database/league_structure.h"
#include "database/player_hashes.h"
#include "database/player_record.h"
#include "database/player_statistics.h"
#include "database/playoff_bracket.h"
#include "database/roster_queries.h"
#include "database/schedule_entries.h"
#include "database/season_lines.h"
#include "database/settings.h"
#include "database/team_history.h"
#include "database/team_record.h"
#include "database/team_results.h"
#include "database/universe.h"
#include "dialogs/player_texts.h"
#include "frontoffice/fan_support.h"
#include "platform/string_warnings.h"
#include "reports/encyclopedia_export.h"
#include "reports/encyclopedia_pages.h"
#include "reports/html_text.h"
#include "reports/season_playoff_games.h"
#include "reports/team_season_players.h"
#include "reports/template_engine.h"
#include "reports/template_variables_internal.h"
#include "reports/top_ten_lists.h"
#include "season/past_league_names.h"

namespace {
// Strip_Template_Tag skips this many characters of a tag: the 8 of "<gdk:var" and the separator
// after them.
constexpr size_t VARIABLE_HEAD = 9; // "<gdk:var" and its separator
// The yearly field read for a past season's stored finish.
constexpr int32_t YEARLY_FINISH_CODE = 3;
// A stored finish code of this value or more marks the team with the playoff star.
constexpr int32_t PLAYOFF_FINISH = 4;
// Weeks 0 through 21 are read. Any other week has no game, and Playoff_Week_Name returns its name
// unchanged for it.
constexpr int32_t SCHEDULE_WEEKS_SHOWN = 22;

// Indexed by category, 0 through 25. Category 0, "Games", is shown for every position;
// Does_Position_Show_Category picks the rest.
const char* const CATEGORY_CAPTIONS[NUMBER_OF_STAT_CATEGORIES] = {
    "Games",    "Completions", "Attempts", "Comp %",   "Pass Yds", "Yds/Att.",       "Pass TD",
    "Int",      "Rushes",      "Rush Yds", "Yds/Rush", "Rush TD",  "Recepts",        "Rec. Yds",
    "Yds/Rec.", "Rec. TD",     "Tackles",  "Int",      "Sacks",    "Fumbles Forced", "Fumbles Rec.",
    "FG Made",  "FG Att.",     "FG %",     "PAT %",    "Yds/Punt"};

// One row of the map from a statistic, read within its group, to the caption category that shows
// it.
struct STAT_CATEGORY_ENTRY {
    int32_t Group;
    int32_t Stat;
    int32_t Category;
};
// Scanned in order by Get_Stat_Category. For example {0, 3, 1} sends stat 3 of group 0 to category
// 1, "Completions". A pair that is not listed reads as category 0.
constexpr STAT_CATEGORY_ENTRY STAT_CATEGORIES[] = {
    {0, 3, 1},    {0, 2, 2},    {0, 101, 3},  {0, 5, 4},    {0, 103, 5}, {0, 6, 6},   {0, 4, 7},
    {0, 7, 8},    {0, 8, 9},    {0, 112, 10}, {0, 9, 11},   {0, 10, 12}, {0, 11, 13}, {0, 113, 14},
    {0, 12, 15},  {1, 2, 16},   {1, 7, 17},   {1, 143, 18}, {1, 5, 19},  {1, 8, 20},  {2, 121, 21},
    {2, 122, 22}, {2, 123, 23}, {2, 120, 24}, {2, 115, 25}};

// Indexed by tm_mon of the local time.
const char* const MONTH_NAMES[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

// Option texts of the position select list, whose option values run from 0 to 7 in this order.
const char* const POSITION_LIST_NAMES[] = {"Quarterbacks",   "Running Backs",  "Wide Receivers", "Tight Ends",
                                           "Offensive Line", "Defensive Line", "Kickers",        "Punters"};

// Accepts any team code below TOTAL_NUMBER_OF_TEAMS. Every team reader here checks it before
// reading the team.
bool Is_Team_Code(int32_t team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
}

int32_t Season_Year(int32_t seasons_back) {
    return Get_Encyclopedia_Year(seasons_back);
}

// Never less than 2, whatever Season_Length holds. Weeks from this number up are treated as
// post-season.
int32_t Regular_Weeks() {
    return std::max(2, static_cast<int32_t>(Universe.Season_Length));
}

// The translated position, which is the one the category checks switch on.
int32_t Player_Position(int32_t team, int32_t slot) {
    return Translate_Expanded_Position(Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
}

// Yearly wins, losses or ties; a season outside the history reports itself and gives 0.
std::string Team_Yearly(int32_t team, int32_t seasons_back, int32_t field) {
    // An invalid team gives empty text rather than a history read.
    if (!Is_Team_Code(team)) return "";
    return std::to_string(Get_Team_Yearly_Char(team, Season_Index_Back(seasons_back), field));
}

// A team's link and full name, the link closed.
std::string Playoff_Team_Text(int32_t team) {
    // A franchise gone since has no team page: its name stands unlinked.
    const std::string link = Open_Link("./", "teams/", Get_Team_Page_Name(team));
    // Open_Link returns an empty string when the team has no page name, so the name is then
    // written without a link.
    return link.empty() ? Team_Full_Name_Text(team) : link + Team_Full_Name_Text(team) + "</a>";
}

// A playoff side: team link, name, "</a> " and the score (or W, L).
std::string Playoff_Side(int32_t team, const std::string& score) {
    return Playoff_Team_Text(team) + " " + score;
}

std::string Join_Result(const std::string& first, const std::string& second, bool first_won) {
    if (first_won) return "<b>" + first + ", </b>" + second;
    return first + ", <b>" + second + "</b>";
}

// The current season's game shows both scores; a season past shows its
// winner and loser, from the bracket while the league still holds it (the
// draft weeks after the season) and from the finishes once that is gone,
// which name the teams of the conference finals and the final only. The
// coming season has not played a game.
std::string Playoff_Game_Text(int32_t slot, int32_t seasons_back) {
    // The bracket state decides which source gives the game: the live bracket, the stored season,
    // or neither.
    const int32_t state = Get_Season_Bracket_State(seasons_back);
    if (state == SEASON_NOT_STARTED) return "Not played yet";
    if (state == SEASON_BRACKET_HELD && seasons_back == 0) {
        // The game's two sides sit in `slot` and `slot + 1`, so both must lie inside the bracket.
        if (slot < 0 || slot + 1 >= PLAYOFF_BRACKET_SLOTS) return "Not played yet";
        const int32_t first = Get_Playoff_Team(slot);
        const int32_t second = Get_Playoff_Team(slot + 1);
        const int32_t first_score = Get_Playoff_Score(slot);
        const int32_t second_score = Get_Playoff_Score(slot + 1);
        // A pairing with an unknown side, or with both scores 0, counts as not played.
        if (first < 0 || second < 0 || first >= TOTAL_NUMBER_OF_TEAMS || second >= TOTAL_NUMBER_OF_TEAMS ||
            (first_score == 0 && second_score == 0))
            return "Not played yet";
        // The first side is bolded only when it scored more, so equal scores bold the second side.
        return Join_Result(Playoff_Side(first, std::to_string(first_score)),
                           Playoff_Side(second, std::to_string(second_score)), first_score > second_score);
    }
    // Side 1 is read as the winner and side 0 as the loser. The winner is written first and always
    // bolded.
    const int32_t winner = Get_Season_Game_Team(slot, 1, seasons_back);
    const int32_t loser = Get_Season_Game_Team(slot, 0, seasons_back);
    if (!Is_Team_Code(winner) || !Is_Team_Code(loser)) return "Result not available";
    return Join_Result(Playoff_Side(winner, "W"), Playoff_Side(loser, "L"), true);
}

// The round of one of the season's playoff games. A title game, whose winner
// plays no further game, is the final when it is the season's only one, and
// a league's championship when each league crowned its own champion.
std::string Playoff_Round_Text(int32_t slot, int32_t seasons_back) {
    // Indexed by Get_Playoff_Slot_Round for the games that are not title games.
    static const char* const ROUND_NAMES[PLAYOFF_ROUNDS] = {"First round", "Divisional round",
                                                            "Conference championship", "Final"};
    int32_t firsts[MAX_SEASON_PLAYOFF_GAMES];
    const int32_t count = Get_Season_Playoff_Games(seasons_back, firsts);
    // A slot that is not one of the season's game starts gives empty text.
    if (std::find(firsts, firsts + count, slot) == firsts + count) return "";
    if (!Is_Season_Title_Game(slot, firsts, count)) return ROUND_NAMES[Get_Playoff_Slot_Round(slot)];
    // Every title game is counted. With one it is "Final"; with two, one per league, both read
    // "League championship".
    const auto titles = std::count_if(
        firsts, firsts + count, [&](int32_t first) { return Is_Season_Title_Game(first, firsts, count); });
    return titles == 1 ? "Final" : "League championship";
}

// The winners of the season's title games once they are known.
std::string Playoff_Champion_Text(int32_t seasons_back) {
    // Filled with the first bracket slot of each game the season played; `count` of them are
    // valid.
    int32_t firsts[MAX_SEASON_PLAYOFF_GAMES];
    const int32_t count = Get_Season_Playoff_Games(seasons_back, firsts);
    std::string names;
    int32_t titles = 0;
    for (int32_t n = 0; n < count; ++n) {
        if (!Is_Season_Title_Game(firsts[n], firsts, count)) continue;
        // Counted before the winner is checked. The singular or plural follows the number of title
        // games, not the names found: two title games with one winner known give "Champions: " and
        // one name.
        ++titles;
        const int32_t winner = Get_Season_Game_Team(firsts[n], 1, seasons_back);
        if (!Is_Team_Code(winner)) continue;
        names += (names.empty() ? "" : ", ") + Playoff_Team_Text(winner);
    }
    // No known winner leaves the variable empty, without the caption.
    if (names.empty()) return "";
    return (titles == 1 ? "Champion: " : "Champions: ") + names;
}

// The current season's finish once its regular season is over; a season
// before it, the finish it stored. During the draft weeks the current season
// is the coming one, which has none yet, and the season one back is the one
// just ended, whose finish is stored under its own index.
std::string Playoff_Star(int32_t team, int32_t seasons_back) {
    // A team code that is not a franchise slot never gets a star.
    if (!Is_Franchise_Slot(team)) return "";
    int32_t code = 0;
    if (seasons_back == 0) {
        // The current season shows no star before its regular weeks are reached, or while the
        // games belong to another season.
        if (Get_User_Preference(CURRENT_WEEK) < Regular_Weeks() || Get_Encyclopedia_Games_Season() != 0)
            return "";
        // The export reads the league only: nothing of the season is stored.
        code = Get_Team_Division_Finish(team);
    } else {
        const int32_t season = Season_Index_Back(seasons_back);
        // A season index outside the stored history gives no star.
        if (season < 0 || season >= NUMBER_OF_HISTORY_SEASONS) return "";
        code = Get_Team_Yearly_Int(team, season, YEARLY_FINISH_CODE);
    }
    return code >= PLAYOFF_FINISH ? "*" : "";
}

// A playoff week is named by the bracket round its games were played in, so
// a bracket that plays no first round (eight teams) or only the leagues'
// title games (two leagues apart) names its weeks by what they hold. A week
// of the post-season without games is said to have none.
std::string Playoff_Week_Name(int32_t week, const char* name) {
    static const char* const ROUND_NAMES[PLAYOFF_ROUNDS] = {"Wildcard Games", "Divisional Playoff",
                                                            "Championship Games", "Super Bowl"};
    // Regular weeks and weeks past those shown keep the caller's text.
    if (week < Regular_Weeks() || week >= SCHEDULE_WEEKS_SHOWN) return name;
    const int32_t round = Get_Playoff_Week_Round(week);
    // A post-season week with no bracket round reads as having no games.
    return round >= 0 ? ROUND_NAMES[round] : "No Playoff Games";
}

// The player with the most of `stat` for the team in that season's year,
// wherever he plays now (the free agents and the pools included), by his
// figures with the team that year.
std::string Team_Offense_Leader(int32_t stat, int32_t team, int32_t seasons_back) {
    // The season's calendar year; team figures are kept per year.
    const int32_t year = Season_Year(seasons_back);
    const int32_t category = Get_Stat_Category(0, stat);
    int32_t best = 0;
    int32_t best_team = -1;
    int32_t best_slot = -1;
    // A stat outside the season line range searches no player, so it gives the "Retired" or "No
    // leader" text.
    if (stat >= 0 && stat < NUMBER_OF_SEASON_LINE_STATS)
        For_Each_League_Player([&](int32_t member, int32_t slot) {
            // Players whose position does not show the stat's category are skipped.
            if (!Does_Position_Show_Category(Player_Position(member, slot), category)) return;
            const int32_t total = Get_Player_Team_Year_Stat(member, slot, year, team, stat);
            // A strict comparison: of equal totals, the first player visited stays the leader.
            // Because best starts at 0, a leader needs a positive total.
            if (total > best) {
                best = total;
                best_team = member;
                best_slot = slot;
            }
        });
    if (best_team >= 0) return Player_Full_Name_Text(best_team, best_slot);
    // No leader found: a past season says "Retired", the current one "No leader".
    return seasons_back != 0 ? "Retired" : "No leader";
}

// Category 0 reads the team's offence and category 4 its opponents, as TeamOffense and TeamDefense
// pass them.
std::string Team_Totals_Text(int32_t team, int32_t category, int32_t stat) {
    if (!Is_Team_Code(team)) return "";
    // During the draft weeks the totals are still the ended season's; the
    // coming season, the current one, has none.
    const int32_t value =
        Get_Encyclopedia_Games_Season() != 0 ? 0 : Get_Team_Side_Totals_Stat(team, category, stat);
    // The same figures of the offence and of its opponents; the defence's
    // sacks are counted in tenths too.
    if (stat == 103 || (category == 4 && stat == 143)) return Format_Number("%.1f", value / 10.0);
    // Stat 112 is kept in hundredths, so a value of 437 is written "4.37". In the same way stat
    // 103 (and stat 143 of category 4) is in tenths: 45 is written "4.5".
    if (stat == 112) return Format_Number("%.2f", value / 100.0);
    return std::to_string(value);
}

// The current season's points, from its games. During the draft weeks the
// games are the ended season's and the coming season has scored none: every
// team has 0 and shares first place.
std::string Points_Text(int32_t team, bool scored) {
    // The current season's totals only; the variable writes "-" for any past season before calling
    // this.
    if (!Is_Team_Code(team)) return "";
    if (Get_Encyclopedia_Games_Season() != 0) return "0";
    return std::to_string(Get_Team_Points_Total(team, scored ? 1 : 0));
}

// One more than the teams with better points, so teams with equal points share a place.
std::string Points_Rank(int32_t team, bool scored) {
    if (!Is_Team_Code(team)) return "";
    if (Get_Encyclopedia_Games_Season() != 0) return "1";
    return std::to_string(1 + Count_Teams_With_Better_Points(team, scored ? 1 : 0));
}

// Only weeks inside the shown schedule and valid teams are looked up; anything else gives no game.
const GAME_RECORD* Week_Game(int32_t week, int32_t team) {
    if (!Is_Team_Code(team) || week < 0 || week >= SCHEDULE_WEEKS_SHOWN) return nullptr;
    return Find_Team_Week_Game(week, team);
}

// The team's own score is taken from the side it played on.
std::string Game_Result_Letter(int32_t week, int32_t team) {
    const GAME_RECORD* game = Week_Game(week, team);
    if (game == nullptr) return "";
    // The team is side 1 when it is the game's second team, side 0 otherwise.
    const int32_t side = game->Team[1] == team ? 1 : 0;
    const int32_t own = game->Score[side];
    const int32_t other = game->Score[1 - side];
    if (own > other) return "W";
    if (own < other) return "L";
    // Equal scores read "T" only for a finished game.
    if (Is_Template_Game_Over(game)) return "T";
    return side == 1 ? "W" : "L";
}

// A player's cell of `stat`: his figure of a season of Get_Player_Stat, or,
// with a team to read for (a team's season page), his figures of the
// season's year with that team.
std::string Player_Stat_Cell(int32_t stat, int32_t slot, int32_t team, int32_t season, int32_t group,
                             int32_t for_team) {
    // An unused slot gives no cell at all, not an empty cell.
    if (!Is_Player_Slot_Used(team, slot)) return "";
    // A stat whose category the player's position does not show gives no cell either, so rows of
    // mixed positions keep only the cells their captions name.
    if (!Does_Position_Show_Category(Player_Position(team, slot), Get_Stat_Category(group, stat))) return "";
    // Set when the tag carries FORTEAM: figures are then the player's with that team in the
    // season's year, not his whole season's.
    const bool team_year = for_team != MISSING_PARAMETER;
    const int32_t year = Season_Year(season);
    const auto figure = [&](int32_t code) {
        return team_year ? Get_Player_Team_Year_Stat(team, slot, year, for_team, code)
                         : Get_Player_Stat(team, slot, season, code);
    };
    const auto average = [&](int32_t scale) {
        return team_year ? Get_Player_Team_Year_Average(team, slot, year, for_team, stat, scale)
                         : Get_Player_Average(team, slot, season, stat, scale);
    };
    std::string text;
    // An average is computed in tenths. Below 1000 it shows one decimal (87 is written "8.7");
    // from 1000 up it is computed again as a whole number (average(1)).
    if (Get_Player_Average_Scale(stat) != 0) {
        // An average is rounded once from its totals, to the tenth it shows
        // (a whole number from 100 up), as Print Stats and the card round it.
        const int32_t tenths = average(10);
        text = tenths < 1000 ? Format_Number("%.1f", tenths / 10.0) : std::to_string(average(1));
    } else if (stat == 101 || stat == 120 || stat == 123 || stat == 143) {
        // Rates in per mille and sacks in tenths: kept in the tenth they show.
        const double shown = figure(stat) / 10.0;
        text = Format_Number(shown < 100.0 ? "%.1f" : "%.0f", shown);
    } else {
        text = std::to_string(figure(stat));
    }
    return "<td align=\"center\">" + text + "</td>";
}

// A given team and slot override the POS parameter with that player's own position.
std::string Table_Stat_Captions(int32_t slot, int32_t team, int32_t position) {
    if (team >= 0 && slot >= 0) {
        if (!Is_Player_Slot_Used(team, slot)) return "";
        position = Player_Position(team, slot);
    }
    // The offensive line shows the captions of its tackles (only "Games", as
    // every lineman); the defensive unit is no position and shows "Games" alone.
    if (position == ANY_LINEMAN_POSITION) position = POSITION_T;
    std::string cells;
    // One caption cell for each category the position shows, in category order, matching the order
    // of the stat cells.
    for (int32_t category = 0; category < NUMBER_OF_STAT_CATEGORIES; ++category)
        if (Does_Position_Show_Category(position, category))
            cells += std::string("<td align=\"center\">") + CATEGORY_CAPTIONS[category] + "</td>";
    return cells;
}

std::string Player_Vital_Text(int32_t stat, int32_t slot, int32_t team) {
    // An unused slot gives empty text for every vital.
    if (!Is_Player_Slot_Used(team, slot)) return "";
    switch (stat) {
    case VITAL_POSITION: {
        char name[FORMATTED_TEXT_SIZE] = "";
        Get_Position_Name(Get_Player_Vital_Stat(team, slot, VITAL_POSITION), name);
        return Escape_HTML_Text(name);
    }
    case VITAL_HEIGHT: {
        const int32_t inches = Get_Player_Vital_Stat(team, slot, VITAL_HEIGHT);
        // Height kept in inches: 74 is written "6-2".
        return Format_Number("%d-%d", inches / 12, inches % 12);
    }
    case VITAL_FORTY_TIME: {
        const int32_t hundredths = Get_Player_Vital_Stat(team, slot, VITAL_FORTY_TIME);
        // A stored time outside 3.90 to 7.00 seconds is set again on the player's record before it
        // is read and written.
        if (hundredths < 390 || hundredths > 700) Set_Player_Forty_Time(team, slot);
        return Format_Number("%2.2f", Get_Player_Vital_Stat(team, slot, VITAL_FORTY_TIME) / 100.0);
    }
    case VITAL_BIRTH_DATE: {
        const int32_t date = Get_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE);
        // The date is kept as year, month and day digits: 19850317 is written "3/17/1985".
        return Format_Number("%d/%d/%d", date / 100 % 100, date % 100, date / 10000);
    }
    default:
        return std::to_string(Get_Player_Vital_Stat(team, slot, stat));
    }
}

std::string Player_Line_Team(int32_t slot, int32_t team, int32_t season) {
    // Selectors below FIRST_SEASON_LINE_SELECTOR are not season lines, so they name no team.
    if (season < FIRST_SEASON_LINE_SELECTOR || !Is_Player_Slot_Used(team, slot)) return "";
    const int32_t line = Get_Player_Season_Line(team, slot, season - FIRST_SEASON_LINE_SELECTOR);
    if (line == NO_SEASON_LINE) return "";
    const int32_t line_team = Get_Season_Line_Team(line);
    // A line with a franchise team shows its abbreviation. Otherwise the line's kind, from -4 to
    // -1, gives FR, SO, JR or SR, and any other kind gives nothing.
    if (line_team >= 0 && line_team < MAX_FRANCHISES) return Team_Abbreviation_Text(line_team);
    switch (Get_Season_Line_Kind(line)) {
    case -4:
        return "FR";
    case -3:
        return "SO";
    case -2:
        return "JR";
    case -1:
        return "SR";
    default:
        return "";
    }
}

std::string Player_Line_Team_Link(int32_t slot, int32_t team, int32_t season) {
    if (season < FIRST_SEASON_LINE_SELECTOR || !Is_Player_Slot_Used(team, slot)) return "";
    const int32_t line = Get_Player_Season_Line(team, slot, season - FIRST_SEASON_LINE_SELECTOR);
    if (line == NO_SEASON_LINE) return "";
    // Always the link of a page one folder down (type 1).
    return Team_Page_Link(Get_Season_Line_Team(line), 1);
}

std::string Leader_Entry_Text(int32_t count, int32_t field) {
    // Only the ten entries of the leaders list exist.
    if (count < 0 || count >= 10) return "";
    const TOP_TEN_ENTRY& entry = Get_Template_Leader_List().Entries[count];
    // An entry with value 0 is an unfilled place, and each of its fields is empty.
    if (entry.Value == 0) return "";
    switch (field) {
    case 0: {
        char name[PLAYER_NAME_TEXT_SIZE] = "";
        Get_Player_Last_First_Name(entry.Team, entry.Slot, name);
        return Escape_HTML_Text(name);
    }
    case 1:
        return Team_Abbreviation_Text(entry.Team);
    case 2:
        return std::to_string(entry.Value);
    default:
        // Field 3 writes the second figure in parentheses, and nothing when it is 0.
        return entry.Second != 0 ? Format_Number("(%d)", entry.Second) : "";
    }
}

std::string Leader_Link(int32_t count, int32_t type, bool team_link) {
    if (count < 0 || count >= 10) return "";
    const TOP_TEN_ENTRY& entry = Get_Template_Leader_List().Entries[count];
    if (entry.Value == 0) return "";
    return team_link ? Team_Page_Link(entry.Team, type) : Player_Page_Link(entry.Team, entry.Slot, type);
}

std::string League_Leaders_Link(int32_t league, int32_t seasons_back, int32_t type) {
    int32_t kind = seasons_back;
    // On type 1 pages the two all-time kinds swap: -1 links the page of kind -2 and -2 the page of
    // kind -1. Time_Leader_Category swaps its captions the same way.
    if (type == 1 && (seasons_back == -1 || seasons_back == -2)) kind = seasons_back == -1 ? -2 : -1;
    const std::string page = Get_Leaders_Page_Name(league, kind);
    // A league with no leaders page gives no link.
    if (page.empty()) return "";
    return "<a href=\"" + Encode_Link_Path(page) + "\">";
}

std::string Most_Recent_Leaders_Link(int32_t type) {
    const std::string page = Encode_Link_Path(Get_Leaders_Page_Name(BOTH_LEAGUES, 0));
    // Type 0 links from the root, type 1 from one folder down, and any other type from the leaders
    // folder itself.
    if (type == 0) return "<a href=\"leagueleaders/" + page + "\">";
    if (type == 1) return "<a href=\"../leagueleaders/" + page + "\">";
    return "<a href=\"" + page + "\">";
}

std::string Option(const std::string& value, const std::string& text) {
    return "<option value=\"" + value + "\">" + text + "</option>\n";
}

std::string Select_List(int32_t type) {
    static const char* const NAMES[] = {
        "",        "week",       "season_year", "leaders_year", "alltime_team", "season_team",
        "leaders", "player_pos", "player_name", "player_team"};
    // Types 1 to 9 index NAMES; any other type gives no list.
    if (type < 1 || type > 9) return "";
    std::string out = std::string("<select onChange='OnChange(this)' name=\"") + NAMES[type] + "\">\n";
    // The first, selected option carries -100, the value of MISSING_PARAMETER, and no text.
    out += "<option value=\"-100\" selected></option>";
    const int32_t current = Get_Encyclopedia_Year(0);
    // Between 1 and 100 seasons are offered, whatever the stored season index holds.
    const int32_t seasons = std::clamp(Get_User_Preference(CURRENT_SEASON_INDEX), 0, 99) + 1;
    switch (type) {
    case 1: {
        const int32_t last = Count_Encyclopedia_Weeks();
        for (int32_t week = 1; week <= last; ++week)
            out += Option(week == last ? "-1" : std::to_string(week), Format_Number("Week %d", week));
        break;
    }
    case 2:
        // The current year carries -1; earlier years carry the year itself.
        out += "<option value=\"-1\">\n" + std::to_string(current) + "</option>\n";
        for (int32_t back = 1; back < seasons; ++back)
            out += Option(std::to_string(current - back), std::to_string(current - back));
        break;
    case 3:
        for (int32_t back = 0; back < seasons; ++back)
            out += "<option value=\"" + std::to_string(current - back) + "\" >" +
                   std::to_string(current - back) + "</option>\n";
        break;
    case 4:
    case 5:
    case 9:
        // Only teams the encyclopedia writes are offered. The value is the team's file stem, with
        // the current year added for type 5, made file-safe and escaped.
        for (int32_t team = 0; team < MAX_FRANCHISES; ++team) {
            if (!Is_Encyclopedia_Team(team)) continue;
            char name[FORMATTED_TEXT_SIZE] = "";
            Get_Team_Full_Name(team, name);
            std::string value = Get_Team_File_Stem(team);
            STRING_PREPEND_WARNING_OFF
            if (type == 5) value += " " + std::to_string(current);
            STRING_PREPEND_WARNING_ON
            out +=
                Option(Escape_HTML_Text(Make_Safe_File_Name(value.c_str()).c_str()), Escape_HTML_Text(name));
        }
        break;
    case 6:
        out += Option("2", "NFL");
        for (int32_t league = 0; league < Count_Leagues(); ++league)
            out += Option(std::to_string(league), Escape_HTML_Text(Get_Leaders_League_Name(league).c_str()));
        break;
    case 7:
        // Values 0 to 7 follow the order of POSITION_LIST_NAMES.
        for (int32_t n = 0; n < 8; ++n)
            out += Option(std::to_string(n), POSITION_LIST_NAMES[n]);
        break;
    case 8:
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            out += Option(std::string(1, letter), std::string(1, letter));
        break;
    default:
        break;
    }
    return out + "</select>\n";
}

std::string Position_List_Name(int32_t position, const char* name) {
    // Positions 0 to 4, 13 and 14 are written with their own position names; the two unit codes
    // get their group names.
    if ((position >= 0 && position <= 4) || position == 13 || position == 14) {
        char text[FORMATTED_TEXT_SIZE] = "";
        Get_Position_Name(position, text);
        return Escape_HTML_Text(text);
    }
    if (position == ANY_DEFENDER_POSITION) return "Defensive Line";
    if (position == ANY_LINEMAN_POSITION) return "Offensive Line";
    // Any other position keeps the text the caller passed, which is the variable's own name.
    return name;
}

std::string Time_Leader_Category(int32_t seasons_back, int32_t type) {
    // Season -1 and -2 give the two all-time captions, swapped on type 1 pages. Any other season
    // gives no caption.
    if (seasons_back == -1) return type == 1 ? "Best Season" : "All Time";
    if (seasons_back == -2) return type == 1 ? "All Time" : "Best Season";
    return "";
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills `local` from the clock in the local time zone; the result is written as
    // "Month d, yyyy".
    localtime_r(&now, &local);
    return Format_Number("%s %d, %d", MONTH_NAMES[local.tm_mon % 12], local.tm_mday, local.tm_year + 1900);
}

// The league's name in the season (a season index): a past season's as it
// was then, any other today's.
std::string League_Text(int32_t league, int32_t season) {
    // BOTH_LEAGUES reads "Overall". Any other code outside the leagues is reported and gives empty
    // text.
    if (league == BOTH_LEAGUES) return "Overall";
    if (league < 0 || league >= NUMBER_OF_LEAGUES) {
        Report_System_Error("Invalid Get_League_Name(%d) call.", league);
        return "";
    }
    char name[FORMATTED_TEXT_SIZE] = "";
    Get_Season_League_Name(league, season, name);
    return Escape_HTML_Text(name);
}

std::string Division_Text(int32_t division, int32_t season) {
    // A code outside the divisions is reported and gives empty text.
    if (division < 0 || division >= NUMBER_OF_DIVISIONS) {
        Report_System_Error("Invalid Get_Division_Name(%d) call.", division);
        return "";
    }
    char name[FORMATTED_TEXT_SIZE] = "";
    Get_Season_Division_Name(division, season, name);
    return Escape_HTML_Text(name);
}

// A division's heading: its conference's name before its own ("AFC East"),
// either left out when it has none; both as the season named them.
std::string Conference_Division_Text(int32_t division, int32_t season) {
    const std::string own = Division_Text(division, season);
    if (division < 0 || division >= NUMBER_OF_DIVISIONS) return own;
    const std::string conference = League_Text(Get_Division_League(division), season);
    // When either name is empty the other stands alone, with no space: "AFC" plus "East" gives
    // "AFC East".
    if (conference.empty() || own.empty()) return conference + own;
    return conference + " " + own;
}

// `getter` fills the buffer with one of the team's names, and the result is escaped for HTML.
std::string Team_Text(int32_t team, void (*getter)(int32_t, char*)) {
    if (!Is_Team_Code(team)) return "";
    char name[FORMATTED_TEXT_SIZE] = "";
    getter(team, name);
    return Escape_HTML_Text(name);
}

// The variables that are not about one game, by name.
bool Evaluate_League_Variable(const std::string& name, const TAG_PARAMETERS& p, std::string* out) {
    const int32_t team = Param(p, KEY_TEAM);
    const int32_t season = Param(p, KEY_SEASON);
    const int32_t type = Param(p, KEY_TYPE);
    const int32_t player = Param(p, KEY_PLAYER);
    const int32_t stat = Param(p, KEY_STAT);
    const int32_t week = Param(p, KEY_WEEK);
    if (name == "LinkToCSS")
        *out = "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"" + std::string(type == 1 ? "../" : "") +
               "Images/" + Encode_Link_Path(Make_Safe_File_Name(Chosen_Style_Sheet)) + "\">";
    else if (name == "Year")
        *out = std::to_string(Season_Year(season));
    else if (name == "Date")
        *out = Today();
    else if (name == "KorvaName")
        *out = Escape_HTML_Text(
            std::string(Universe.Header.Second_Name, sizeof Universe.Header.Second_Name).c_str());
    else if (name == "League")
        // Today's name: a leaders page lists the players of today's league,
        // whatever the season.
        *out = League_Text(Param(p, KEY_LEAGUE), Get_User_Preference(CURRENT_SEASON_INDEX));
    else if (name == "Division")
        *out = Division_Text(Param(p, KEY_DIVIS), Season_Index_Back(season));
    else if (name == "ConferenceDivision")
        *out = Conference_Division_Text(Param(p, KEY_DIVIS), Season_Index_Back(season));
    else if (name == "TeamFullName")
        *out = Team_Text(team, Get_Team_Full_Name);
    else if (name == "TeamCityName")
        *out = Team_Text(team, Get_Team_Location_Name);
    else if (name == "TeamName")
        *out = Team_Text(team, Get_Team_Nickname);
    else if (name == "TeamWins")
        *out = Team_Yearly(team, season, RECORD_CHAR_WINS);
    else if (name == "TeamLosses")
        *out = Team_Yearly(team, season, RECORD_CHAR_LOSSES);
    else if (name == "TeamTies")
        *out = Team_Yearly(team, season, RECORD_CHAR_TIES);
    else if (name == "TeamPointsFor" || name == "TeamPointsAgainst")
        *out = season != 0 ? "-" : Points_Text(team, name == "TeamPointsFor");
    else if (name == "TeamOffenseLeader")
        *out = Team_Offense_Leader(stat, team, season);
    else if (name == "PlayoffGame")
        *out = Playoff_Game_Text(Param(p, KEY_GAME), season);
    else if (name == "isPlayoff")
        *out = week < Regular_Weeks() ? "Regular Games" : Playoff_Week_Name(week, name.c_str());
    else if (name == "PlayoffStar")
        *out = Playoff_Star(team, season);
    else if (name == "PlayoffGameName")
        *out = week >= Regular_Weeks() ? Playoff_Week_Name(week, name.c_str()) : name;
    else if (name == "PlayoffRound")
        *out = Playoff_Round_Text(Param(p, KEY_GAME), season);
    else if (name == "PlayoffChampion")
        *out = Playoff_Champion_Text(season);
    else if (name == "TeamRef")
        *out = season == -1 ? Team_Page_Link(team, type) : Team_Detail_Link(team, type);
    else if (name == "OpponentRef")
        *out =
            Week_Game(week, team) != nullptr ? Team_Page_Link(Get_Team_Week_Opponent(team, week), type) : "";
    else if (name == "PlayerRef")
        *out = Player_Page_Link(team, player, type);
    else if (name == "LeagueLeadersRef")
        *out = League_Leaders_Link(Param(p, KEY_LEAGUE), season, type);
    else if (name == "LeaderRef" || name == "LeaderTeamRef")
        *out = Leader_Link(Param(p, KEY_COUNT), type, name == "LeaderTeamRef");
    else if (name == "PlayerTeamRef")
        *out = Player_Line_Team_Link(player, team, season);
    else if (name == "MostRecentLeadersRef")
        *out = Most_Recent_Leaders_Link(type);
    else if (name == "TeamRecord") {
        // Stays empty for an invalid team.
        char record[FORMATTED_TEXT_SIZE] = "";
        if (Is_Team_Code(team)) Format_Team_Season_Record(record, team, season);
        *out = record;
    } else if (name == "TeamPointsForRank" || name == "TeamPointsAgainstRank")
        *out = Points_Rank(team, name == "TeamPointsForRank");
    else if (name == "OverallTeams")
        *out = std::to_string(Count_Active_Teams());
    else if (name == "Count")
        *out = std::to_string(week + 1);
    else if (name == "at")
        *out = Is_Team_Code(team) && week >= 0 && week < SCHEDULE_WEEKS_SHOWN &&
                       Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) < 0
                   ? "at"
                   : "  ";
    else if (name == "OpponentName")
        *out =
            Week_Game(week, team) != nullptr ? Team_Full_Name_Text(Get_Team_Week_Opponent(team, week)) : "";
    else if (name == "GameResult")
        *out = Game_Result_Letter(week, team);
    else if (name == "GameScore") {
        const GAME_RECORD* game = Week_Game(week, team);
        // The team's own score is written first, whichever side it played.
        const int32_t side = game != nullptr && game->Team[1] == team ? 1 : 0;
        *out = game != nullptr ? Format_Number("%d-%d", game->Score[side], game->Score[1 - side]) : "";
    } else if (name == "TeamOffense")
        *out = Team_Totals_Text(team, 0, stat);
    else if (name == "TeamDefense")
        *out = Team_Totals_Text(team, 4, stat);
    else if (name == "TeamOffenseRank" || name == "TeamDefenseRank")
        *out = !Is_Team_Code(team) ? ""
               : Get_Encyclopedia_Games_Season() != 0
                   ? "1"
                   : std::to_string(Get_Team_Stat_Place(team, name == "TeamOffenseRank" ? 0 : 4, stat));
    else if (name == "PlayerName")
        *out = Player_Full_Name_Text(team, player);
    else if (name == "PlayerStat")
        *out = Player_Stat_Cell(stat, player, team, season, type, Param(p, KEY_FORTEAM));
    else if (name == "LeaderName")
        *out = Leader_Entry_Text(Param(p, KEY_COUNT), 0);
    else if (name == "LeaderTeam")
        *out = Leader_Entry_Text(Param(p, KEY_COUNT), 1);
    else if (name == "LeaderStat")
        *out = Leader_Entry_Text(Param(p, KEY_COUNT), 2);
    else if (name == "LeaderStatYear")
        *out = Leader_Entry_Text(Param(p, KEY_COUNT), 3);
    else if (name == "PlayerVitalStat")
        *out = Player_Vital_Text(stat, player, team);
    else if (name == "PlayerCollege") {
        // An unused slot leaves the college empty.
        char college[FORMATTED_TEXT_SIZE] = "";
        if (Is_Player_Slot_Used(team, player)) Get_Player_College(team, player, college);
        *out = Escape_HTML_Text(college);
    } else if (name == "PlayerTeam")
        *out = Player_Line_Team(player, team, season);
    else if (name == "SeasonYear")
        *out = season == SEASON_CAREER ? "Career"
                                       : std::to_string(Is_Player_Slot_Used(team, player)
                                                            ? Get_Player_Stat_Row_Year(team, player, season)
                                                            : 0);
    else if (name == "TableStatCaption")
        *out = Table_Stat_Captions(player, team, Param(p, KEY_POS));
    else if (name == "Select")
        *out = Select_List(type);
    else if (name == "TeamLogo")
        *out = Team_Logo_Image(team);
    else if (name == "PositionName")
        *out = Position_List_Name(Param(p, KEY_POS), name.c_str());
    else if (name == "TimeLeaderCategory")
        *out = Time_Leader_Category(season, type);
    else
        return false;
    // Every branch above set the output, so the name was known.
    return true;
}
} // namespace

// The text is cut at 255 characters, because vsnprintf never writes past the buffer.
std::string Format_Number(const char* format, ...) {
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// Type 1 pages sit one folder below the root.
std::string Get_Link_Root(int32_t type) {
    return type == 1 ? "../" : "./";
}

std::string Open_Link(const std::string& root, const char* folder, const std::string& page) {
    // An empty page name gives an empty string. Callers test for it to write names without links.
    if (page.empty()) return "";
    return "<a href=\"" + root + folder + Encode_Link_Path(page) + "\">";
}

std::string Team_Page_Link(int32_t team, int32_t type) {
    return Open_Link(Get_Link_Root(type), "teams/", Get_Team_Page_Name(team));
}

std::string Team_Detail_Link(int32_t team, int32_t type) {
    return Open_Link(Get_Link_Root(type), "TeamsDetail/", Get_Team_Detail_Page_Name(team));
}

std::string Player_Page_Link(int32_t team, int32_t slot, int32_t type) {
    return Open_Link(Get_Link_Root(type), "players/", Get_Player_Page_Name(team, slot));
}

bool Find_Player_Of_Id(int32_t id, int32_t* team, int32_t* slot) {
    // Ids of 0 or below match no player. On failure the outputs keep their values.
    if (id <= 0) return false;
    int32_t found_team = NO_TEAM, found_slot = NO_PLAYER;
    if (!Find_Player_By_ID(&found_team, &found_slot, id) || !Is_Player_Slot_Used(found_team, found_slot))
        return false;
    *team = found_team;
    *slot = found_slot;
    return true;
}

std::string Team_Logo_Image(int32_t team) {
    if (!Is_Team_Code(team)) return "";
    // The logo path is always taken from the parent folder.
    return "<img src=\"../" + Encode_Link_Path(Get_Encyclopedia_Logo_Path(team)) + "\" border=\"0\">";
}

std::string Team_Full_Name_Text(int32_t team) {
    return Team_Text(team, Get_Team_Full_Name);
}

std::string Team_Abbreviation_Text(int32_t team) {
    if (!Is_Team_Code(team)) return "";
    char name[FORMATTED_TEXT_SIZE] = "";
    Get_Team_String(name, team, 0);
    return Escape_HTML_Text(name);
}

std::string Player_Full_Name_Text(int32_t team, int32_t slot) {
    if (!Is_Player_Slot_Used(team, slot)) return "";
    char name[PLAYER_NAME_TEXT_SIZE] = "";
    Get_Player_Full_Name(team, slot, name);
    return Escape_HTML_Text(name);
}

const char* Get_Stat_Category_Caption(int32_t category) {
    return category >= 0 && category < NUMBER_OF_STAT_CATEGORIES ? CATEGORY_CAPTIONS[category] : "";
}

bool Does_Position_Show_Category(int32_t position, int32_t category) {
    // Category 0 ("Games") is shown for every position, including positions no case names.
    if (category == 0) return true;
    switch (position) {
    case POSITION_QB:
        // Each position shows one range of categories; the quarterback, for example, shows 1 to
        // 11. Any position not named, such as a lineman, shows only category 0.
        return category >= 1 && category <= 11;
    case POSITION_RB:
    case POSITION_FB:
        return category >= 8 && category <= 15;
    case POSITION_TE:
    case POSITION_WR:
        return category >= 12 && category <= 15;
    case POSITION_DE:
    case POSITION_DT:
    case POSITION_LB:
    case POSITION_CB:
    case POSITION_S:
        return category >= 16 && category <= 20;
    case POSITION_K:
        return category >= 21 && category <= 24;
    case POSITION_P:
        return category == 25;
    default:
        return false;
    }
}

int32_t Get_Stat_Category(int32_t group, int32_t stat) {
    // A linear scan of STAT_CATEGORIES; a pair that is not listed gives category 0.
    for (const STAT_CATEGORY_ENTRY& entry : STAT_CATEGORIES)
        if (entry.Group == group && entry.Stat == stat) return entry.Category;
    return 0;
}

const GAME_RECORD* Get_Template_Game(int32_t game) {
    // A game index outside the game table gives nullptr.
    if (game < 0 || game >= MAX_GAME_RECORDS) return nullptr;
    return &Universe.Games[game];
}

std::string Strip_Template_Tag(const std::string& tag) {
    // For example, "<gdk:var Year>" has 14 characters, and substr(9, 4) gives "Year". A tag no
    // longer than the head gives an empty name.
    return tag.size() > VARIABLE_HEAD ? tag.substr(VARIABLE_HEAD, tag.size() - VARIABLE_HEAD - 1)
                                      : std::string();
}

void Evaluate_Template_Variable(std::string* tag) {
    if (tag == nullptr) return;
    // The name still holds its parameter groups here; Parse_Tag_Parameters removes them from its
    // end.
    std::string name = Strip_Template_Tag(*tag);
    TAG_PARAMETERS parameters{};
    Parse_Tag_Parameters(&name, &parameters);
    std::string value;
    // League variables are tried before game variables, so a name both know takes the league's
    // value. The tag is replaced in place, and an unknown name is written without its parameters.
    if (Evaluate_League_Variable(name, parameters, &value) ||
        Evaluate_Game_Variable(name, parameters, &value))
        *tag = value;
    else
        *tag = name;
}
