/*
 * Exports the HTML encyclopedia. A fixed, ordered list of template pages is built from the current
 * season, week, team, player, league and game counts, and each page maps to a file under
 * Export_Folder. The export makes the folder tree, copies stylesheet and logo files, then writes
 * the pages one by one. Export_Folder is shared state: Export_HTML_Encyclopedia sets it first, and
 * the path, existence and folder helpers all read it. Progress advances by each page's Steps, and
 * the outcome counts stay in Last_Result.
 */
#include "reports/encyclopedia_export.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/main_menu.h"
#include "app/progress_window.h"
#include "app/window_graphics.h"
#include "database/league_structure.h"
#include "database/path_resolver.h"
#include "database/safe_strings.h"
#include "database/settings.h"
#include "database/team_record_layout.h"
#include "platform/dialogs.h"
#include "platform/file_search.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/text_encoding.h"
#include "reports/encyclopedia_dialogs.h"
#include "reports/encyclopedia_pages.h"
#include "reports/html_text.h"
#include "views/timeline_strip.h"

// Root of every exported path; set from Export_Folder_Choice at the start of each export, so the
// path helpers give results relative to the last export begun.
char Export_Folder[EXPORT_FOLDER_SIZE] = "";
char Chosen_Style_Sheet[EXPORT_FOLDER_SIZE] = "";

namespace {
// Subfolders made under the export root besides the root itself; Logos is made separately, and its
// result is not checked.
const char* const SUB_FOLDERS[] = {"teams",       "players", "leagueleaders", "SeasonDetail",
                                   "TeamsDetail", "Images",  "SortedPlayers", "GameDetails"};
// Position code paired with its sorted-players file name. Only the first EXPORTED_POSITION_PAGES
// entries become pages in the list, while Make_Encyclopedia_Page_Path maps every entry.
const char* const POSITION_PAGES[][2] = {
    {"0", "qbindex.htm"},    {"1", "rbindex.htm"},    {"4", "wrindex.htm"},
    {"3", "teindex.htm"},    {"17", "OLindex.htm"},   {"16", "DLindex.htm"},
    {"13", "kickindex.htm"}, {"14", "puntindex.htm"}, {"2", "fbindex.htm"}};
constexpr int32_t EXPORTED_POSITION_PAGES = 8;
constexpr int32_t MOST_SEASONS = 100;
// Player pages cover teams 0 through FREE_AGENT_TEAM inclusive.
constexpr int32_t PLAYER_PAGE_TEAMS = FREE_AGENT_TEAM + 1;

ENCYCLOPEDIA_EXPORT_RESULT Last_Result{};

// Packs the key/value pairs in order into the parameter slots and sets Count to their number;
// callers here pass at most two pairs.
ENCYCLOPEDIA_PAGE Page(const char* name, std::initializer_list<std::pair<int32_t, int32_t>> parameters,
                       int32_t steps = 1) {
    ENCYCLOPEDIA_PAGE page{name, {}, 0, steps};
    for (const auto& [key, value] : parameters) {
        page.Parameters.Keys[page.Count] = key;
        page.Parameters.Values[page.Count] = value;
        ++page.Count;
    }
    return page;
}

// Copies only the first count slots, capped at TAG_PARAMETER_SLOTS, into a zeroed set, so slots
// beyond count are never seen by Get_Tag_Parameter.
int32_t Page_Parameter(const TAG_PARAMETERS& page, int32_t count, int32_t key) {
    TAG_PARAMETERS used{};
    for (int32_t i = 0; i < count && i < TAG_PARAMETER_SLOTS; ++i) {
        used.Keys[i] = page.Keys[i];
        used.Values[i] = page.Values[i];
    }
    return Get_Tag_Parameter(used, key);
}

bool Is_Folder(const std::string& path) {
    struct stat info;
    // True only when the disk path exists and is a directory.
    return stat(Get_Export_Disk_Path(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An empty path counts as made. The mkdir result is ignored, and success is judged by Is_Folder,
// so a folder that already exists also counts as made.
bool Make_Folder(const std::string& path) {
    if (path.empty()) return true;
    mkdir(Get_Export_Disk_Path(path).c_str(), 0777);
    return Is_Folder(path);
}

// Copies every file of the installation folder into the export folder,
// replacing a copy there (made writable first).
void Copy_Folder_Files(const char* installation_folder, const std::string& destination) {
    const std::string source = installation_folder;
    // Every copy error is kept in error and dropped, so a file that cannot be copied is skipped
    // without notice.
    for (const std::string& name : Find_Files(Resolve_File_Path(installation_folder), "*")) {
        const std::filesystem::path to = Get_Export_Disk_Path(destination + "/" + name);
        std::error_code error;
        if (std::filesystem::exists(to, error))
            std::filesystem::permissions(
                to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                std::filesystem::perm_options::add, error);
        std::filesystem::copy_file(Resolve_File_Path((source + "/" + name).c_str()), to,
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
}

// Undoes the disabling done when an export starts.
void Restore_Main_Window() {
    Set_Timeline_Enabled(1);
    Enable_Main_Menu(1);
    Redraw_Main_Window();
}
} // namespace

int32_t Get_Encyclopedia_Progress_Range() {
    // Seasons are capped at MOST_SEASONS. For example, with 32 teams, 2 leagues, season index 4 (5
    // seasons), 200 games and week 3, the range is 96 + 3736 + 20 + 200 + 2 + 3 + 1 = 4058.
    const int32_t seasons = std::min(Get_User_Preference(CURRENT_SEASON_INDEX) + 1, MOST_SEASONS);
    const int32_t leagues = Count_Leagues();
    return 3 * Count_Active_Teams() + 3736 + (leagues + 2) * seasons + Count_Encyclopedia_Games() + leagues +
           Get_User_Preference(CURRENT_WEEK) + 1;
}

const ENCYCLOPEDIA_EXPORT_RESULT& Get_Last_Export_Result() {
    return Last_Result;
}

std::vector<ENCYCLOPEDIA_PAGE> List_Encyclopedia_Pages() {
    std::vector<ENCYCLOPEDIA_PAGE> pages;
    const int32_t seasons = std::min(Get_User_Preference(CURRENT_SEASON_INDEX) + 1, MOST_SEASONS);
    const int32_t weeks = Count_Encyclopedia_Weeks();
    const int32_t teams = Count_Active_Teams();
    // The index page goes first, so pages is never empty when the player loop reads pages.back().
    pages.push_back(Page("index.template", {}));
    for (int32_t s = 0; s < seasons; ++s)
        pages.push_back(Page("SeasonSummary.template", {{KEY_SEASON, s}}));
    // The week pages tell the season whose games they hold: during the draft
    // weeks the one just ended.
    for (int32_t w = 0; w < weeks; ++w)
        pages.push_back(
            Page("SeasonDetail.template", {{KEY_WEEK, w}, {KEY_SEASON, Get_Encyclopedia_Games_Season()}}));
    for (int32_t t = 0; t < teams; ++t)
        pages.push_back(Page("TeamSummary.template", {{KEY_TEAM, t}}));
    for (int32_t t = 0; t < teams; ++t)
        pages.push_back(Page("TeamDetail.template", {{KEY_TEAM, t}, {KEY_SEASON, 0}}));
    // A player page for every used slot; the slots without a player step the
    // progress with the page before them (or the first page after).
    int32_t idle_steps = 0;
    for (int32_t t = 0; t < PLAYER_PAGE_TEAMS; ++t)
        for (int32_t s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Is_Encyclopedia_Player(t, s)) {
                // An empty slot right after a player page adds to that page's Steps; otherwise it
                // is held in idle_steps. For example, if slots 0 and 1 of team 0 are empty after
                // the team detail pages, the player at slot 2 gets Steps 3, so each slot accounts
                // for one progress step.
                if (pages.back().Template == std::string("PlayerDetail.template"))
                    ++pages.back().Steps;
                else
                    ++idle_steps;
                continue;
            }
            pages.push_back(Page("PlayerDetail.template", {{KEY_TEAM, t}, {KEY_PLAYER, s}}, 1 + idle_steps));
            idle_steps = 0;
        }
    std::vector<int32_t> leagues;
    for (int32_t l = 0; l < Count_Leagues(); ++l)
        leagues.push_back(l);
    // BOTH_LEAGUES follows the real leagues, so every leaders page kind also covers the combined
    // leagues.
    leagues.push_back(BOTH_LEAGUES);
    for (const int32_t l : leagues) {
        // Season -2 and -1 select the two summary leader pages. Any idle steps left after the last
        // player slot go to the first of these.
        pages.push_back(Page("LeadersSummary.template", {{KEY_LEAGUE, l}, {KEY_SEASON, -2}}, 1 + idle_steps));
        idle_steps = 0;
        pages.push_back(Page("LeadersSummary.template", {{KEY_LEAGUE, l}, {KEY_SEASON, -1}}));
    }
    for (const int32_t l : leagues)
        for (int32_t s = 0; s < seasons; ++s)
            pages.push_back(Page("LeadersDetail.template", {{KEY_LEAGUE, l}, {KEY_SEASON, s}}));
    pages.push_back(Page("PlayerSummary.template", {}));
    for (int32_t n = 0; n < EXPORTED_POSITION_PAGES; ++n)
        pages.push_back(Page("FilterPlayersPos.template", {{KEY_POS, std::atoi(POSITION_PAGES[n][0])}}));
    for (int32_t t = 0; t < teams; ++t)
        pages.push_back(Page("FilterPlayersTeam.template", {{KEY_TEAM, t}}));
    // Each letter's character code is stored as KEY_TYPE; Make_Encyclopedia_Page_Path accepts only
    // 'A' to 'Z'.
    for (int32_t c = 'A'; c <= 'Z'; ++c)
        pages.push_back(Page("FilterPlayersName.template", {{KEY_TYPE, c}}));
    const int32_t games = Count_Encyclopedia_Games();
    for (int32_t g = 0; g < games; ++g)
        pages.push_back(Page("GameExport.template", {{KEY_GAME, g}}));
    return pages;
}

std::string Make_Encyclopedia_Page_Path(const char* template_name, const TAG_PARAMETERS& page,
                                        int32_t count) {
    // Returns an empty string for a null or unknown template, or when a name helper gives no file,
    // so callers skip such pages.
    if (template_name == nullptr) return "";
    const std::string name = template_name;
    const auto P = [&page, count](int32_t key) { return Page_Parameter(page, count, key); };
    std::string relative;
    if (name == "index.template") {
        relative = "index.htm";
    } else if (name == "SeasonSummary.template") {
        const int32_t s = P(KEY_SEASON);
        // Season 0 has no year in its file name; every other season is named by
        // Get_Encyclopedia_Year.
        relative = s == 0 ? "Season summary.htm"
                          : "Season summary " + std::to_string(Get_Encyclopedia_Year(s)) + ".htm";
    } else if (name == "SeasonDetail.template") {
        const int32_t w = P(KEY_WEEK);
        // The last week is the plain season details page, and other weeks are numbered from 1.
        // With 20 weeks, w = 19 gives "Season details.htm" and w = 0 gives "...week1.htm".
        if (w == Count_Encyclopedia_Weeks() - 1)
            relative = "SeasonDetail/Season details.htm";
        else
            relative = "SeasonDetail/Season details week" + std::to_string(w + 1) + ".htm";
    } else if (name == "TeamSummary.template") {
        const std::string file = Get_Team_Page_Name(P(KEY_TEAM));
        if (!file.empty()) relative = "teams/" + file;
    } else if (name == "TeamDetail.template") {
        const std::string file = Get_Team_Detail_Page_Name(P(KEY_TEAM));
        if (!file.empty()) relative = "TeamsDetail/" + file;
    } else if (name == "PlayerDetail.template") {
        const std::string file = Get_Player_Page_Name(P(KEY_TEAM), P(KEY_PLAYER));
        if (!file.empty()) relative = "players/" + file;
    } else if (name == "LeadersSummary.template") {
        // Any season other than -1 maps to -2. These pages sit at the export root, not in
        // leagueleaders.
        relative = Get_Leaders_Page_Name(P(KEY_LEAGUE), P(KEY_SEASON) == -1 ? -1 : -2);
    } else if (name == "LeadersDetail.template") {
        const int32_t s = P(KEY_SEASON);
        const std::string file = s >= 0 ? Get_Leaders_Page_Name(P(KEY_LEAGUE), s) : "";
        if (!file.empty()) relative = "leagueleaders/" + file;
    } else if (name == "PlayerSummary.template") {
        relative = "Player Summary.htm";
    } else if (name == "FilterPlayersPos.template") {
        const std::string position = std::to_string(P(KEY_POS));
        for (const auto& entry : POSITION_PAGES)
            if (position == entry[0]) relative = std::string("SortedPlayers/") + entry[1];
    } else if (name == "FilterPlayersTeam.template") {
        const std::string file = Get_Team_Index_Page_Name(P(KEY_TEAM));
        if (!file.empty()) relative = "SortedPlayers/" + file;
    } else if (name == "FilterPlayersName.template") {
        const int32_t c = P(KEY_TYPE);
        // For example, 'C' gives "SortedPlayers/Cindex.htm".
        if (c >= 'A' && c <= 'Z')
            relative = std::string("SortedPlayers/") + static_cast<char>(c) + "index.htm";
    } else if (name == "GameExport.template") {
        const std::string file = Get_Game_Page_Name(P(KEY_GAME));
        if (!file.empty()) relative = "GameDetails/" + file;
    }
    if (relative.empty()) return "";
    return std::string(Export_Folder) + "/" + relative;
}

std::string Get_Export_Disk_Path(const std::string& path) {
    const size_t root = std::strlen(Export_Folder);
    // Only paths that start with Export_Folder followed by '/' or the end of the path are treated
    // as export paths; "outside/x" under a folder named "out" fails the '/' check and is resolved
    // whole.
    if (path.compare(0, root, Export_Folder) != 0 || (path.size() > root && path[root] != '/'))
        return Resolve_File_Path(path.c_str());
    // The remainder after the root, such as "/teams/x.htm", goes through File_Name_From_Text and
    // is joined to the resolved export folder.
    return Resolve_File_Path(Export_Folder) + File_Name_From_Text(path.substr(root));
}

int32_t Encyclopedia_Pages_Exist() {
    // Builds the full page list and stops at the first page file found on disk.
    for (const ENCYCLOPEDIA_PAGE& page : List_Encyclopedia_Pages()) {
        const std::string path = Make_Encyclopedia_Page_Path(page.Template, page.Parameters, page.Count);
        struct stat info;
        if (!path.empty() && stat(Get_Export_Disk_Path(path).c_str(), &info) == 0) return 1;
    }
    return 0;
}

int32_t Make_Encyclopedia_Folders(std::string* failed) {
    const std::string root = Export_Folder;
    // Ancestors of the root are made at each '/' or '\\' from index 1 on, with results ignored;
    // only the root and its subfolders must succeed.
    for (size_t n = 1; n < root.size(); ++n)
        if (root[n] == '/' || root[n] == '\\') Make_Folder(root.substr(0, n));
    std::vector<std::string> folders = {root};
    for (const char* sub : SUB_FOLDERS)
        folders.push_back(root + "/" + sub);
    for (const std::string& folder : folders)
        if (!Make_Folder(folder)) {
            // Reports the first folder that could not be made; later folders are not tried.
            if (failed != nullptr) *failed = folder;
            return 0;
        }
    return 1;
}

void Copy_Encyclopedia_Support_Files() {
    const std::string root = Export_Folder;
    // Stylesheet files go into Images next to the page images, and logos go into Logos.
    Copy_Folder_Files("HTML_Templates/CSS", root + "/Images");
    Make_Folder(root + "/Logos");
    Copy_Folder_Files("logos", root + "/Logos");
}

int32_t Export_HTML_Encyclopedia(WINDOW_HANDLE dialog, const char* style_sheet) {
    safe_strncpy(Export_Folder, Export_Folder_Choice, sizeof Export_Folder);
    safe_strncpy(Chosen_Style_Sheet, style_sheet != nullptr ? style_sheet : "", sizeof Chosen_Style_Sheet);
    Last_Result = {};
    // Confirmation is asked only when some page file already exists. Cancel returns before the
    // dialog closes or any window state changes.
    if (Encyclopedia_Pages_Exist() &&
        Show_Message_Box("This will overwrite any existing HTML Encyclopedia files", "Caution",
                         BOX_OK_CANCEL | BOX_TASK_MODAL) == ID_BOX_CANCEL)
        return 0;
    if (dialog != NO_WINDOW) End_Dialog(dialog, 1);
    Set_Timeline_Enabled(0);
    Enable_Main_Menu(0);
    Redraw_Main_Window();

    const std::vector<ENCYCLOPEDIA_PAGE> pages = List_Encyclopedia_Pages();
    // The progress window may fail to open; opened guards each later progress call.
    const bool opened = Open_Progress_Window("Exporting universe...", Get_Encyclopedia_Progress_Range()) != 0;
    std::string failed_folder;
    // On failure everything done so far is undone before the message, and 0 is returned with
    // Folder_Failed set.
    if (!Make_Encyclopedia_Folders(&failed_folder)) {
        if (opened) Close_Progress_Window();
        Restore_Main_Window();
        Last_Result.Folder_Failed = true;
        Show_Formatted_Message(
            "HTML Encyclopedia",
            "The folder \"%s\" could not be made, so the HTML Encyclopedia was not exported.",
            failed_folder.c_str());
        return 0;
    }
    Copy_Encyclopedia_Support_Files();
    std::string large_template;
    for (const ENCYCLOPEDIA_PAGE& page : pages) {
        const int32_t written = Write_Template_Page(page.Template, page.Parameters, page.Count);
        // Every result other than TEMPLATE_PAGE_WRITTEN counts as failed. TEMPLATE_TOO_LARGE is
        // also counted on its own, and the first such template name is kept for the message.
        if (written == TEMPLATE_PAGE_WRITTEN) {
            ++Last_Result.Pages_Written;
        } else {
            ++Last_Result.Pages_Failed;
        }
        if (written == TEMPLATE_TOO_LARGE) {
            ++Last_Result.Pages_Of_Large_Templates;
            if (large_template.empty()) large_template = page.Template;
        }
        if (opened) Step_Progress(page.Steps);
        // Messages are pumped after each page so the window stays responsive, and a quit request
        // ends the loop with Stopped_By_Quit set.
        Pump_Messages();
        if (Is_Quit_Requested()) {
            Last_Result.Stopped_By_Quit = true;
            break;
        }
    }
    if (opened) Close_Progress_Window();
    Restore_Main_Window();
    // No failure message is shown after a quit. For example, 3 failed and 97 written gives "3 of
    // the 100 pages".
    if (Last_Result.Pages_Failed > 0 && !Last_Result.Stopped_By_Quit) {
        // A template too large to read fails every page made from it: said
        // once, with the count.
        std::string large;
        if (Last_Result.Pages_Of_Large_Templates > 0)
            large = "\n\n" + std::to_string(Last_Result.Pages_Of_Large_Templates) +
                    " of them come from templates larger than the " + std::to_string(TEMPLATE_FILE_LIMIT) +
                    " bytes a template may hold, such as \"HTML_Templates/" + large_template + "\".";
        Show_Formatted_Message("HTML Encyclopedia",
                               "%d of the %d pages of the HTML Encyclopedia in \"%s\" could "
                               "not be written.%s",
                               Last_Result.Pages_Failed, Last_Result.Pages_Failed + Last_Result.Pages_Written,
                               Export_Folder, large.c_str());
    }
    // Returns 1 once the folders were made, even if pages failed or the loop was stopped by quit;
    // Last_Result holds the counts.
    return 1;
}
