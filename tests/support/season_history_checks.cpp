/*
 * Captures the record, rank, finish and conference finals of a season just ended, then checks them
 * against Team History and the season summary page after the roll-over. Take_Finished_Season must
 * run before the season rolls over. It records each team under the franchise name it carries into
 * the next year, so Check_Finished_Season_History can match teams by their current full names. The
 * summary readers expand the installed SeasonSummary template for a count of seasons back. From
 * the resulting HTML they pick out division tables, headings, conference final lines and playoff
 * rows.
 */
#include "support/season_history_checks.h"

#include <algorithm>
#include <regex>
#include <sstream>

#include "app/main_window.h"
#include "app/modal_dialogs.h"
#include "database/game_names.h"
#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/settings.h"
#include "database/standings.h"
#include "database/team_record.h"
#include "database/team_results.h"
#include "dialogs/history_dialogs.h"
#include "frontoffice/fan_support.h"
#include "reports/template_engine.h"
#include "season/league_history.h"
#include "support/dialog_steps.h"
#include "support/season_build_folder.h"

namespace {
// This yearly int column holds a team's rank, counted from 0, since it is shown as Rank + 1.
constexpr int32_t YEARLY_RANK = 2;
// Playoff slots: 30 holds the champion, 28 and 29 the two league champions, and 24 to 27 the teams
// of the two conference finals.
constexpr int32_t CHAMPION_SLOT = 30;
constexpr int32_t FINAL_SLOT = 28;
constexpr int32_t CONFERENCE_FINAL_SLOT = 24;
// A team's league index is its division divided by this.
constexpr int32_t DIVISIONS_PER_LEAGUE = 4;

// The full name the franchise of `team` carries into `year`.
std::string Franchise_In_Year(int32_t team, int32_t year) {
    char location[TEAM_STRING_LENGTH] = "", nickname[TEAM_STRING_LENGTH] = "";
    Get_Team_String(location, team, 1);
    Get_Team_String(nickname, team, 2);
    // The "location,nickname" text goes to Get_Franchise_Name_In_Year with years year - 1 and
    // year; the first comma of its result becomes a space, so the name reads like a full name.
    std::string name = Get_Franchise_Name_In_Year(std::string(location) + "," + nickname, year - 1, year);
    const size_t comma = name.find(',');
    if (comma != std::string::npos) name[comma] = ' ';
    return name;
}

std::string Full_Name(int32_t team) {
    char name[FORMATTED_TEXT_SIZE];
    Get_Team_Full_Name(team, name);
    return name;
}

std::string Ordinal(int32_t n) {
    static const char* const SUFFIXES[] = {"th", "st", "nd", "rd", "th"};
    // A tens digit of 1 takes "th"; otherwise the last digit picks the suffix, with 0 and 4 to 9
    // taking "th": 1 gives 1st, 12 gives 12th, 22 gives 22nd, 113 gives 113th.
    const int32_t k = n / 10 % 10 == 1 ? 0 : std::min(n % 10, 4);
    return std::to_string(n) + SUFFIXES[k];
}

std::string Record_Text(const TEAM_SEASON_END& end) {
    // Ties appear only when non-zero: 10-6, but 9-6-1.
    std::string text = std::to_string(end.Wins) + "-" + std::to_string(end.Losses);
    if (end.Ties != 0) {
        text += '-';
        text += std::to_string(end.Ties);
    }
    return text;
}

std::vector<std::string> Tab_Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    // A trailing tab yields no empty last field, and an empty line yields no fields at all.
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    return fields;
}

// The lines Team History lists for the team.
std::vector<std::string> Team_History_Lines(int32_t team) {
    std::vector<std::string> lines;
    // The dialog lists the team stored as VIEWED_TEAM, so that preference is set before opening
    // it.
    Set_User_Preference(VIEWED_TEAM, team);
    // `lines` is captured by reference; the step runs inside the modal loop of Do_Dialog, before
    // this function returns.
    Script_Dialog_Step([&lines](WINDOW_HANDLE dialog) {
        for (int32_t n = 0; n < Count_Dialog_Lines(dialog, TEAM_HISTORY_LIST); ++n)
            lines.push_back(Get_Dialog_Line_Text(dialog, TEAM_HISTORY_LIST, n));
        Click_Dialog_Button(dialog, ID_OK);
    });
    Do_Dialog(Main_Window, TEAM_HISTORY_DIALOG, 0);
    return lines;
}
// The season summary page of the season `seasons_back` seasons back; false
// when it could not be written.
bool Write_Season_Summary(int32_t seasons_back, std::string* out) {
    const std::string text =
        Read_Whole_File(Get_Installation_Folder() + "/HTML_Templates/SeasonSummary.template");
    TAG_PARAMETERS page{};
    page.Keys[0] = KEY_SEASON;
    page.Values[0] = seasons_back;
    // An empty template counts as failure, and the expansion is then not attempted.
    return !text.empty() && Expand_Template_Text(text, page, 1, out);
}
} // namespace

FINISHED_SEASON Take_Finished_Season() {
    FINISHED_SEASON season;
    season.Year = Get_Current_Year();
    // The season index picks the yearly record columns that hold this season's results.
    const int32_t index = Get_User_Preference(CURRENT_SEASON_INDEX);
    const int32_t teams = Count_Active_Teams();
    for (int32_t team = 0; team < teams; ++team) {
        if (!Is_Used_Franchise_Slot(team)) continue;
        TEAM_SEASON_END end;
        // The name is taken as it carries into the next year, so it still matches Full_Name after
        // the roll-over.
        end.Franchise = Franchise_In_Year(team, season.Year + 1);
        end.Wins = Get_Team_Yearly_Char(team, index, RECORD_CHAR_WINS);
        end.Losses = Get_Team_Yearly_Char(team, index, RECORD_CHAR_LOSSES);
        end.Ties = Get_Team_Yearly_Char(team, index, RECORD_CHAR_TIES);
        end.Rank = Get_Team_Yearly_Int(team, index, YEARLY_RANK);
        end.Place = Get_Team_Season_Division_Place(team);
        end.Slot = Get_Team_Playoff_Slot(team);
        char division[DIVISION_NAME_LENGTH + 1] = "", league[LEAGUE_NAME_LENGTH + 1] = "";
        Get_Division_Name(Get_Team_Division(team), division);
        Get_League_Name(Get_Team_Division(team) / DIVISIONS_PER_LEAGUE, league);
        end.Division = division;
        end.League = league;
        season.Teams.push_back(end);
    }
    // Slots 24/25 and 26/27 are the two conference final pairs, and each pair's winner stands at
    // first / 2 + 16, slot 28 or 29.
    for (const int32_t first : {CONFERENCE_FINAL_SLOT, CONFERENCE_FINAL_SLOT + 2}) {
        const int32_t a = Get_Playoff_Team(first), b = Get_Playoff_Team(first + 1);
        const int32_t winner = Get_Playoff_Team(first / 2 + 16);
        // A pair missing a team, or a winner slot holding neither of them, records no final.
        if (Is_No_Team(a) || Is_No_Team(b) || (winner != a && winner != b)) continue;
        season.Finals.push_back({first, Franchise_In_Year(winner, season.Year + 1),
                                 Franchise_In_Year(winner == a ? b : a, season.Year + 1)});
    }
    return season;
}

std::string Expected_Finish_Text(int32_t slot, int32_t place, const std::string& division,
                                 const std::string& league) {
    // Slots are tested highest first, so a team is named by the furthest round it reached: 30 and
    // up champion, 28 to 29 league champion, 24 to 27 divisional winner.
    if (slot >= CHAMPION_SLOT) return "Super Bowl Champion";
    if (slot >= FINAL_SLOT) return league + " Champion";
    if (slot >= CONFERENCE_FINAL_SLOT) return league + " Divisional Winner";
    // A division leader below slot 24 shows as first of its division, and any other team with a
    // slot of 0 or more as a wild card.
    if (place == 0) return "1st (" + division + ")";
    if (slot >= 0) return league + " Wild Card";
    // Places 1 to 3 become 2nd to 4th, and any other place shows as 5th.
    return Ordinal(place >= 1 && place <= 3 ? place + 1 : 5) + " (" + division + ")";
}

std::string Check_Finished_Season_History(const FINISHED_SEASON& season) {
    std::string problems;
    const std::string year = std::to_string(season.Year);
    const int32_t teams = Count_Active_Teams();
    size_t listed = 0;
    for (int32_t team = 0; team < teams; ++team) {
        if (!Is_Used_Franchise_Slot(team)) continue;
        const std::string name = Full_Name(team);
        const TEAM_SEASON_END* end = nullptr;
        for (const TEAM_SEASON_END& candidate : season.Teams)
            if (candidate.Franchise == name) end = &candidate;
        std::vector<std::string> found;
        for (const std::string& line : Team_History_Lines(team))
            if (line.rfind(year + "\t", 0) == 0) found.push_back(line);
        if (end == nullptr) {
            // No snapshot means the franchise did not exist at the season's end, so it must list
            // nothing for that year.
            if (!found.empty()) problems += name + " joined after " + year + " but lists " + found[0] + "\n";
            continue;
        }
        ++listed;
        if (found.size() != 1) {
            problems += name + " lists " + std::to_string(found.size()) + " lines of " + year + "\n";
            continue;
        }
        const std::vector<std::string> fields = Tab_Fields(found[0]);
        // Fields 3, 4 and 5 must read the record, the ordinal rank and the finish; a missing field
        // compares as empty.
        const std::string expected[] = {
            Record_Text(*end), Ordinal(end->Rank + 1),
            Expected_Finish_Text(end->Slot, end->Place, end->Division, end->League)};
        for (int32_t k = 0; k < 3; ++k) {
            const std::string shown = fields.size() > static_cast<size_t>(3 + k) ? fields[3 + k] : "";
            if (shown != expected[k])
                problems += name + " " + year + ": \"" + shown + "\" where the season ended \"" +
                            expected[k] + "\" (slot " + std::to_string(end->Slot) + ", place " +
                            std::to_string(end->Place) + ")\n";
        }
    }
    // Each snapshot that no current team matched counts as gone.
    if (listed != season.Teams.size())
        problems += std::to_string(season.Teams.size() - listed) + " teams of " + year + " are gone\n";
    return problems;
}

std::vector<std::vector<std::string>> Read_Season_Summary_Divisions(int32_t seasons_back) {
    std::vector<std::vector<std::string>> divisions;
    std::string out;
    if (!Write_Season_Summary(seasons_back, &out)) return divisions;
    // The division tables come before the playoffs.
    out.erase(std::min(out.find("<h2>Playoffs</h2>"), out.size()));
    // Each division's table is a card of its own; a row's team is the text
    // of its name cell before the star, the link around it (a franchise gone
    // since has none) left out.
    const std::string row = "<td class=\"name\">", card = "<table class=\"data\">";
    // Each search restarts one past the previous card, and name cells count only before that
    // card's closing tag.
    for (size_t at = out.find(card); at != std::string::npos; at = out.find(card, at + 1)) {
        const size_t end = out.find("</table>", at);
        std::vector<std::string> teams;
        for (size_t cell = out.find(row, at); cell < end; cell = out.find(row, cell + 1)) {
            const size_t first = cell + row.size();
            std::string name = out.substr(first, out.find(" <span", first) - first);
            if (name.starts_with("<a ")) name.erase(0, name.find('>') + 1);
            if (name.ends_with("</a>")) name.resize(name.size() - 4);
            teams.push_back(name);
        }
        divisions.push_back(teams);
    }
    return divisions;
}

std::vector<std::string> Read_Season_Summary_Headings(int32_t seasons_back) {
    std::vector<std::string> headings;
    std::string out;
    if (!Write_Season_Summary(seasons_back, &out)) return headings;
    // Taking the min with out.size() turns a missing heading (npos) into erasing nothing.
    out.erase(std::min(out.find("<h2>Playoffs</h2>"), out.size()));
    for (size_t at = out.find("<h2>"); at != std::string::npos; at = out.find("<h2>", at + 1))
        headings.push_back(out.substr(at + 4, out.find("</h2>", at) - at - 4));
    return headings;
}

std::string Check_Season_Summary_Finals(const FINISHED_SEASON& season, int32_t seasons_back) {
    std::string out;
    if (!Write_Season_Summary(seasons_back, &out)) return "the season summary page was not written\n";
    std::string problems;
    // The title must name the snapshot's year, which shows the right season was expanded.
    if (out.find("<title>The " + std::to_string(season.Year) + " Season</title>") == std::string::npos)
        problems += "the page is not the summary of " + std::to_string(season.Year) + "\n";
    if (season.Finals.empty()) problems += "the season had no conference final\n";
    for (const CONFERENCE_FINAL& final : season.Finals) {
        // A franchise gone since has no team page: its name stands unlinked.
        const std::string winner = final.Winner + " W", loser = final.Loser + " L";
        bool named = false;
        std::stringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            // After each erase the search resumes at the same spot, because the text after it has
            // moved up.
            for (size_t end = line.find("</a>"); end != std::string::npos; end = line.find("</a>", end))
                line.erase(end, 4);
            named =
                named || (line.find(winner) != std::string::npos && line.find(loser) != std::string::npos);
        }
        if (!named)
            problems += "no line of the page names " + final.Winner + " over " + final.Loser + " (slot " +
                        std::to_string(final.Slot) + ")\n";
    }
    return problems;
}

std::vector<std::string> Read_Season_Summary_Playoffs(int32_t seasons_back) {
    std::string out;
    // The result is not checked; any page without the Playoffs heading gives the single line
    // below.
    Write_Season_Summary(seasons_back, &out);
    const size_t playoffs = out.find("<h2>Playoffs</h2>");
    if (playoffs == std::string::npos) return {"no playoffs on the page"};
    out.erase(0, playoffs);
    static const std::regex row("<tr><td>(.*?)</td><td[^>]*>(.*?)</td></tr>");
    static const std::regex champion("<p class=\"lead\">(.*?)</p>");
    static const std::regex tag("<[^>]*>");
    std::vector<std::string> lines;
    for (std::sregex_iterator match(out.begin(), out.end(), row), end; match != end; ++match)
        lines.push_back(std::regex_replace((*match)[1].str() + ": " + (*match)[2].str(), tag, ""));
    std::smatch line;
    // The lead paragraph gives the last line, or "?" when the page has none.
    lines.push_back(std::regex_search(out, line, champion) ? std::regex_replace(line[1].str(), tag, "")
                                                           : "?");
    return lines;
}
