// One year of the computer-run 32-team test league, as the league year
// benchmark plays it, into an "Output" folder that starts empty or already
// holds the box scores and recaps of the 99 other years of a century (56,430
// pages, what decades of play leave there), with the folder watched by the system or not
// (a user who already holds every watcher the system allows, or a network
// file system). Every page the year writes is a new name looked up in that
// folder ignoring case: the times should be the same however full it is.
// The second benchmark times only those lookups, a page at a time.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/path_resolver.h"
#include "database/settings.h"
#include "installation_copy.h"
#include "season/week_advance.h"
#include "support/computer_league.h"

namespace {
constexpr int32_t PAGES_PER_SEASON = 285;
constexpr int64_t CENTURY_OF_PAGES = 99 * 2 * PAGES_PER_SEASON;

// An "Output" folder holding `pages` old pages, box scores and recaps of
// the years from 21 on, round the century to 19: the year played is 2020,
// whose pages ("-20-") must all be new.
void Fill_Output_Folder(int64_t pages) {
    namespace fs = std::filesystem;
    fs::remove_all("Output");
    fs::create_directories("Output");
    int64_t made = 0;
    for (int32_t year = 21; made < pages && year < 120; ++year)
        for (int32_t game = 0; game < PAGES_PER_SEASON && made < pages; ++game)
            for (const char* kind : {"Box", "Recap"}) {
                if (made >= pages) break;
                char name[64];
                std::snprintf(name, sizeof name, "Output/%s-%02d-%03d.htm", kind, year % 100, game);
                std::ofstream(name) << "<html></html>\n";
                ++made;
            }
}

void BM_LeagueYearIntoOutputFolder(benchmark::State& state) {
    uint32_t seed = 1;
    Set_Folder_Watching_Allowed(state.range(1) != 0);
    uint64_t readings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Enter_Installation_Copy();
        Fill_Output_Folder(state.range(0));
        Start_Computer_League_Season(seed++);
        const int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
        const uint64_t readings_before = Get_Folder_Reading_Count();
        state.ResumeTiming();
        Simulate_Seasons(1);
        state.PauseTiming();
        readings += Get_Folder_Reading_Count() - readings_before;
        if (Get_User_Preference(CURRENT_SEASON_INDEX) != season + 1)
            state.SkipWithError("the year did not roll into the next season");
        state.ResumeTiming();
    }
    Set_Folder_Watching_Allowed(true);
    state.counters["folder_readings"] =
        benchmark::Counter(static_cast<double>(readings), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LeagueYearIntoOutputFolder)
    ->ArgNames({"old_pages", "watched"})
    ->Args({0, 1})
    ->Args({CENTURY_OF_PAGES, 1})
    ->Args({0, 0})
    ->Args({CENTURY_OF_PAGES, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

// New pages made as the game makes them: the name opened as spelled fails,
// is looked up in the folder ignoring case, and the file is made.
void BM_NewPageIntoOutputFolder(benchmark::State& state) {
    Enter_Installation_Copy();
    Fill_Output_Folder(state.range(0));
    Set_Folder_Watching_Allowed(state.range(1) != 0);
    const uint64_t readings_before = Get_Folder_Reading_Count();
    int64_t page = 0;
    for (auto _ : state) {
        char name[64];
        std::snprintf(name, sizeof name, "Output\\New-%07lld.htm", static_cast<long long>(page++));
        std::string spelled = name;
        spelled[6] = '/';
        int file = ::open(spelled.c_str(), O_WRONLY);
        if (file < 0) file = ::open(Resolve_File_Path(name).c_str(), O_WRONLY | O_CREAT, 0666);
        if (file >= 0) ::close(file);
    }
    state.counters["folder_readings"] =
        benchmark::Counter(static_cast<double>(Get_Folder_Reading_Count() - readings_before));
    Set_Folder_Watching_Allowed(true);
}
BENCHMARK(BM_NewPageIntoOutputFolder)
    ->ArgNames({"old_pages", "watched"})
    ->Args({0, 1})
    ->Args({CENTURY_OF_PAGES, 1})
    ->Args({0, 0})
    ->Args({CENTURY_OF_PAGES, 0})
    ->Unit(benchmark::kMicrosecond);

} // namespace
