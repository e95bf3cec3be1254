// One year of the computer-run 32-team test league, as the league year
// benchmark plays it, into an "Output" folder that starts empty or already
// holds the box scores and recaps of 60 earlier seasons (34,200 pages, what
// decades of play leave there). Every page the year writes is a new name
// looked up in that folder ignoring case: the two times should be the same.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "database/settings.h"
#include "installation_copy.h"
#include "season/week_advance.h"
#include "support/computer_league.h"

namespace {
constexpr int32_t PAGES_PER_SEASON = 285;

// An "Output" folder holding `pages` old pages, box scores and recaps of
// the years from 21 on (the year played is 2020, whose pages are "-20-").
void Fill_Output_Folder(int64_t pages) {
    namespace fs = std::filesystem;
    fs::remove_all("Output");
    fs::create_directories("Output");
    int64_t made = 0;
    for (int32_t year = 21; made < pages; ++year)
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
    for (auto _ : state) {
        state.PauseTiming();
        Enter_Installation_Copy();
        Fill_Output_Folder(state.range(0));
        Start_Computer_League_Season(seed++);
        const int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX);
        state.ResumeTiming();
        Simulate_Seasons(1);
        state.PauseTiming();
        if (Get_User_Preference(CURRENT_SEASON_INDEX) != season + 1)
            state.SkipWithError("the year did not roll into the next season");
        state.ResumeTiming();
    }
    state.counters["old_pages"] = benchmark::Counter(static_cast<double>(state.range(0)));
}
BENCHMARK(BM_LeagueYearIntoOutputFolder)
    ->Arg(0)
    ->Arg(60 * 2 * PAGES_PER_SEASON)
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

} // namespace
