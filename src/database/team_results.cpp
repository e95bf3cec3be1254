/*
 * Keeps and answers each team's won-lost record: the yearly record chars updated after each game,
 * counts derived from them, and results counted from the game records in Universe.Games. Streaks
 * and recent form scan a fixed span of game records newest first, and season sums scan them oldest
 * first. Count_Team_Results either walks the season's counted games on each call or, while any
 * TEAM_RESULTS_SCOPE lives, reads a per-team index that Keep_Results builds once into
 * Kept_Results. The divisions, conferences and active-team count cached there also serve the
 * Get_Kept_ getters. The playoff getters find a team's highest slot in the bracket.
 */
#include "database/team_results.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

#include "app/diagnostics.h"
#include "database/game_queries.h"
#include "database/league_structure.h"
#include "database/playoff_bracket.h"
#include "database/random_numbers.h"
#include "database/schedule_entries.h"
#include "database/settings.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "engine/game_driver.h"
#include "season/season_calendar.h"

namespace {
// The history queries look at the season's records below these bounds.
constexpr int HISTORY_RECORDS = 286;
// Season sums read one record fewer than the history scans do.
constexpr int TOTALS_RECORDS = 285;

// From the week equal to the season length on, each result counts as a playoff result.
bool Is_Playoff_Week() {
    return Get_User_Preference(CURRENT_WEEK) >= Universe.Season_Length;
}

// Reads the record season and writes the current season index, through the two record-char
// helpers.
void Increment_Record_Char(int32_t team, int32_t n) {
    Set_Team_Record_Char(team, n, Get_Team_Record_Char(team, n) + 1);
}

// Matches the team against either side's team byte, with no check that the game is real or played.
bool Involves(const GAME_RECORD* game, int32_t team) {
    return Get_Game_Team_Byte(game, 0) == team || Get_Game_Team_Byte(game, 1) == team;
}

// Own score less the opponent's for a game the team played.
// The team's score less its opponent's, kept within 32 bits however damaged
// the stored scores are.
int32_t Get_Score_Margin(const GAME_RECORD* game, int32_t team) {
    // A team on neither side is treated as side 1.
    int32_t side = Get_Game_Team_Byte(game, 0) == team ? 0 : 1;
    // Widened to 64 bits so the subtraction cannot overflow before the clamp.
    int64_t margin = static_cast<int64_t>(Get_Game_Score(game, side)) - Get_Game_Score(game, 1 - side);
    return Clamp_To_Int32(margin);
}

// buffer must hold 32 bytes. The tie count is shown only when it is nonzero, so 10-5-0 prints as
// "10-5", or as "10 - 5" when spaced.
void Write_Record_Text(char* buffer, int32_t wins, int32_t losses, int32_t ties, bool spaced) {
    if (ties != 0)
        snprintf(buffer, 32, spaced ? "%d - %d - %d" : "%d-%d-%d", wins, losses, ties);
    else
        snprintf(buffer, 32, spaced ? "%d - %d" : "%d-%d", wins, losses);
}
} // namespace

// Takes franchise slots only. In playoff weeks a win goes to the playoff count alone, and home is
// ignored.
void Add_Team_Win(int32_t team, int32_t home) {
    if (team < 0 || team >= MAX_FRANCHISES) {
        Report_System_Error("nTeam out of bounds in Add_Team_Win()");
        return;
    }
    if (Is_Playoff_Week()) {
        Increment_Record_Char(team, RECORD_CHAR_PLAYOFF_WINS);
        return;
    }
    Increment_Record_Char(team, RECORD_CHAR_WINS);
    if (home) Increment_Record_Char(team, RECORD_CHAR_HOME_WINS);
}

void Add_Team_Loss(int32_t team, int32_t home) {
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Report_System_Error("nTeam out of bounds in Add_Team_Loss()");
        return;
    }
    // A playoff-week loss is counted by Add_Team_Playoff_Loss instead of the regular and home
    // counts.
    if (Is_Playoff_Week()) {
        Add_Team_Playoff_Loss(team);
        return;
    }
    Increment_Record_Char(team, RECORD_CHAR_LOSSES);
    if (home) Increment_Record_Char(team, RECORD_CHAR_HOME_LOSSES);
}

// Ties have no playoff branch: a tie in any week goes to the regular and home tie counts.
void Add_Team_Tie(int32_t team, int32_t home) {
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Report_System_Error("nTeam out of bounds in Add_Team_Tie()");
        return;
    }
    Increment_Record_Char(team, RECORD_CHAR_TIES);
    if (home) Increment_Record_Char(team, RECORD_CHAR_HOME_TIES);
}

void Add_Team_Playoff_Loss(int32_t team) {
    if (team < 0 || team >= MAX_FRANCHISES) {
        Report_System_Error("nTeam out of bounds in Add_Team_Playoff_Loss()");
        return;
    }
    Increment_Record_Char(team, RECORD_CHAR_PLAYOFF_LOSSES);
}

// Away counts are the total less the home count, both read from the record season.
int32_t Get_Team_Away_Wins(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_WINS) - Get_Team_Record_Char(team, RECORD_CHAR_HOME_WINS);
}

int32_t Get_Team_Away_Losses(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_LOSSES) -
           Get_Team_Record_Char(team, RECORD_CHAR_HOME_LOSSES);
}

int32_t Get_Team_Away_Ties(int32_t team) {
    return Get_Team_Record_Char(team, RECORD_CHAR_TIES) - Get_Team_Record_Char(team, RECORD_CHAR_HOME_TIES);
}

// Ties count as half a win, on a 0-1000 scale: 10-5-1 gives (20 + 1) * 1000 / 32, which is 656
// after rounding.
int32_t Get_Team_Winning_Percentage(int32_t team) {
    int32_t wins = Get_Team_Record_Char(team, RECORD_CHAR_WINS);
    int32_t losses = Get_Team_Record_Char(team, RECORD_CHAR_LOSSES);
    int32_t ties = Get_Team_Record_Char(team, RECORD_CHAR_TIES);
    int32_t games = wins + losses + ties;
    // A team with no games reads 0 rather than dividing by zero.
    if (games == 0) return 0;
    return Mul_Div_Round(2 * wins + ties, 1000, 2 * games);
}

int32_t Get_Team_Games_Played(int32_t team) {
    // A used franchise answers its wins, losses and ties of the record season.
    if (Is_Used_Franchise_Slot(team)) {
        const int32_t season = Get_Team_Record_Season();
        // The three counts lie side by side in the season's row: read in
        // place. A season out of range goes through the accessor, which
        // logs it.
        if (season >= 0 && season < NUMBER_OF_HISTORY_SEASONS) {
            const int8_t* row = Universe.Teams[team].Yearly_Chars[season];
            return row[RECORD_CHAR_WINS] + row[RECORD_CHAR_LOSSES] + row[RECORD_CHAR_TIES];
        }
        return Get_Team_Yearly_Char(team, season, RECORD_CHAR_WINS) +
               Get_Team_Yearly_Char(team, season, RECORD_CHAR_LOSSES) +
               Get_Team_Yearly_Char(team, season, RECORD_CHAR_TIES);
    }
    // Any other code (255 is the league average) gets the games the season has run.
    if (Universe.Season_Length == 0) return 0;
    // Scaled by Get_Season_Progress over 1000: a 16-week season at 500 gives 8.
    return Mul_Div_Round(Universe.Season_Length, Get_Season_Progress(), 1000);
}

// Adds the record season's playoff wins and losses; for a code that is not a used slot those read
// 0, which leaves the season estimate.
int32_t Get_Team_Games_Played_With_Playoffs(int32_t team) {
    return Get_Team_Games_Played(team) + Get_Team_Record_Char(team, RECORD_CHAR_PLAYOFF_WINS) +
           Get_Team_Record_Char(team, RECORD_CHAR_PLAYOFF_LOSSES);
}

// Returns 1 when the record has a win or a loss, and 0 for 0-0 even with ties, which are still
// printed.
int32_t Format_Team_Record(char* buffer, int32_t team) {
    int32_t wins = Get_Team_Record_Char(team, RECORD_CHAR_WINS);
    int32_t losses = Get_Team_Record_Char(team, RECORD_CHAR_LOSSES);
    Write_Record_Text(buffer, wins, losses, Get_Team_Record_Char(team, RECORD_CHAR_TIES), false);
    return wins != 0 || losses != 0 ? 1 : 0;
}

int32_t Format_Team_Record_Spaced(char* buffer, int32_t team) {
    int32_t wins = Get_Team_Record_Char(team, RECORD_CHAR_WINS);
    int32_t losses = Get_Team_Record_Char(team, RECORD_CHAR_LOSSES);
    Write_Record_Text(buffer, wins, losses, Get_Team_Record_Char(team, RECORD_CHAR_TIES), true);
    return wins != 0 || losses != 0 ? 1 : 0;
}

// Counts seasons_back from the current season index, not the draft-adjusted season; a season
// outside the history is logged once and reads 0-0.
void Format_Team_Season_Record(char* buffer, int32_t team, int32_t seasons_back) {
    int32_t season = Get_User_Preference(CURRENT_SEASON_INDEX) - seasons_back;
    Write_Record_Text(buffer, Get_Team_Yearly_Char(team, season, RECORD_CHAR_WINS),
                      Get_Team_Yearly_Char(team, season, RECORD_CHAR_LOSSES),
                      Get_Team_Yearly_Char(team, season, RECORD_CHAR_TIES), false);
}

// A game that is over but saved midway as the current game number counts as unplayed until it is
// resumed; a null game is unplayed.
int32_t Is_Game_Played(const GAME_RECORD* game) {
    if (game == nullptr || !Is_Game_Over(game)) return 0;
    const int32_t resumed = Get_User_Preference(CURRENT_GAME_NUMBER);
    const bool awaiting_resume = Get_User_Preference(GAME_SAVED_MIDWAY) != 0 && resumed >= 0 &&
                                 resumed < MAX_GAME_RECORDS && game == &Universe.Games[resumed];
    return awaiting_resume ? 0 : 1;
}

// A record is in use once it has a positive season year.
int32_t Is_Game_In_Use(const GAME_RECORD* game) {
    return game != nullptr && Get_Game_Season_Year(game) > 0 ? 1 : 0;
}

// Sums over the active teams, so a game between two active teams adds 2.
int32_t Count_League_Games_Played() {
    int32_t total = 0;
    for (int32_t team = 0; team < MAX_FRANCHISES; ++team)
        if (Is_Active_Team(team))
            total += Get_Team_Record_Char(team, RECORD_CHAR_WINS) +
                     Get_Team_Record_Char(team, RECORD_CHAR_LOSSES) +
                     Get_Team_Record_Char(team, RECORD_CHAR_TIES);
    return total;
}

int32_t Count_League_Games_Played_With_Playoffs() {
    return Count_League_Games_Played() + Sum_League_Record_Char(RECORD_CHAR_PLAYOFF_WINS) +
           Sum_League_Record_Char(RECORD_CHAR_PLAYOFF_LOSSES);
}

// Sums one record char of the record season over the active franchise slots.
int32_t Sum_League_Record_Char(int32_t n) {
    int32_t total = 0;
    for (int32_t team = 0; team < MAX_FRANCHISES; ++team)
        if (Is_Active_Team(team)) total += Get_Team_Record_Char(team, n);
    return total;
}

// The newest in-use record involving the team, else the newest in-use record of any team, else -1.
int32_t Get_Team_Last_Game_Index(int32_t team) {
    int32_t any = -1;
    for (int32_t n = HISTORY_RECORDS - 1; n >= 0; --n) {
        const GAME_RECORD* game = &Universe.Games[n];
        if (!Is_Game_In_Use(game)) continue;
        if (Involves(game, team)) return n;
        if (any < 0) any = n;
    }
    return any;
}

// Same fallback, but over records whose game is over, whether or not the game was real or resumed.
int32_t Get_Team_Last_Finished_Game_Index(int32_t team) {
    int32_t any = -1;
    for (int32_t n = HISTORY_RECORDS - 1; n >= 0; --n) {
        GAME_RECORD* game = &Universe.Games[n];
        if (!Is_Game_Over(game)) continue;
        if (Involves(game, team)) return n;
        if (any < 0) any = n;
    }
    return any;
}

// Counts results of the given kind among the team's last n played games, newest record first; with
// fewer than n played, it counts all it finds.
int32_t Count_Team_Recent_Results(int32_t team, int32_t n, int32_t kind) {
    int32_t seen = 0;
    int32_t count = 0;
    for (int32_t index = HISTORY_RECORDS - 1; index >= 0 && seen < n; --index) {
        GAME_RECORD* game = &Universe.Games[index];
        if (!Involves(game, team) || !Is_Game_Played(game)) continue;
        ++seen;
        int32_t margin = Get_Score_Margin(game, team);
        if ((kind == RECENT_WINS && margin > 0) || (kind == RECENT_LOSSES && margin < 0) ||
            (kind == RECENT_TIES && margin == 0))
            ++count;
    }
    return count;
}

// Three scans, one for each kind.
void Format_Team_Recent_Record(char* buffer, int32_t team, int32_t n) {
    Write_Record_Text(buffer, Count_Team_Recent_Results(team, n, RECENT_WINS),
                      Count_Team_Recent_Results(team, n, RECENT_LOSSES),
                      Count_Team_Recent_Results(team, n, RECENT_TIES), false);
}

int32_t Get_Team_Winning_Streak(int32_t team) {
    const int32_t streak = Get_Team_Streak(team);
    return streak > 0 ? streak : 0;
}

int32_t Get_Team_Losing_Streak(int32_t team) {
    const int32_t streak = Get_Team_Streak(team);
    return streak < 0 ? -streak : 0;
}

// Positive for a winning run, negative for a losing run, 0 after a tie: W, W, L newest first gives
// 2; L, L, W gives -2.
int32_t Get_Team_Streak(int32_t team) {
    // The newest game that counts gives the streak its sign.
    int32_t streak = 0;
    int32_t sign = 0;
    for (int32_t index = HISTORY_RECORDS - 1; index >= 0; --index) {
        const GAME_RECORD* game = &Universe.Games[index];
        if (!Is_Real_Game(game) || !Involves(game, team)) continue;
        // A 0-0 score is taken as a game not yet played and ends the scan.
        if (Get_Game_Score(game, 0) == 0 && Get_Game_Score(game, 1) == 0) break;
        const int32_t margin = Get_Score_Margin(game, team);
        const int32_t game_sign = margin > 0 ? 1 : (margin < 0 ? -1 : 0);
        if (sign == 0) sign = game_sign;
        // A tie as the newest game leaves sign 0 and ends the scan at 0; a change of result ends
        // the run.
        if (game_sign == 0 || game_sign != sign) break;
        streak += sign;
    }
    return streak;
}

// Sums both scores over records 0-284, with no check that each game is real or played.
int32_t Get_League_Points_Total() {
    int32_t total = 0;
    for (int32_t n = 0; n < TOTALS_RECORDS; ++n)
        total += Get_Game_Score(&Universe.Games[n], 0) + Get_Game_Score(&Universe.Games[n], 1);
    return total;
}

int32_t Get_League_Game_Stat_Total(int32_t n) {
    int32_t total = 0;
    for (int32_t index = 0; index < TOTALS_RECORDS; ++index)
        total += Get_Game_Team_Total(&Universe.Games[index], 0, n) +
                 Get_Game_Team_Total(&Universe.Games[index], 1, n);
    return total;
}

// Adds only the side whose team byte matches the team.
int32_t Get_Team_Game_Stat_Total(int32_t team, int32_t n) {
    int32_t total = 0;
    for (int32_t index = 0; index < TOTALS_RECORDS; ++index) {
        const GAME_RECORD* game = &Universe.Games[index];
        for (int32_t side = 0; side < 2; ++side)
            if (Get_Game_Team_Byte(game, side) == team) total += Get_Game_Team_Total(game, side, n);
    }
    return total;
}

// scored picks the team's own points; otherwise its opponents' points are summed.
int32_t Get_Team_Points_Total(int32_t team, int32_t scored) {
    int32_t total = 0;
    for (int32_t index = 0; index < TOTALS_RECORDS; ++index) {
        const GAME_RECORD* game = &Universe.Games[index];
        for (int32_t side = 0; side < 2; ++side)
            if (Get_Game_Team_Byte(game, side) == team)
                total += Get_Game_Score(game, scored ? side : 1 - side);
    }
    return total;
}

namespace {
// A finished game of the season as one of its teams counts it.
struct TEAM_RESULT {
    // 0 when the team is side 0 and 1 when it is side 1; the home filter tests it.
    int32_t Side;
    int32_t Opponent;
    // The team's score less the opponent's: positive for a win, negative for a loss, 0 for a tie.
    int32_t Margin;
    // The opponent's kept division and conference, for the filtered counts.
    int32_t Opponent_Division;
    int32_t Opponent_Conference;
};

// The season's finished games the results are counted over, read once while
// a TEAM_RESULTS_SCOPE lives: by team byte, in record order.
struct KEPT_RESULTS {
    // Number of live TEAM_RESULTS_SCOPE objects; the caches hold only while it is above 0.
    int32_t Scopes = 0;
    // Whether Results and First are built for the current scope.
    bool Known = false;
    std::vector<TEAM_RESULT> Results;
    // Start offsets into Results by team byte: team t's results run from Results[First[t]] up to
    // First[t + 1]. With 2 games for team 0 and 3 for team 1, First begins 0, 2, 5.
    int32_t First[257] = {};
    // The league's structure as the scope first read it: the active team
    // count (-1 unread) and each team code's division and conference.
    int32_t Active_Teams = -1;
    // Set once a code's division and conference are cached.
    bool Team_Known[256] = {};
    int32_t Division[256] = {};
    int32_t Conference[256] = {};
};
KEPT_RESULTS Kept_Results;

// Fills the cache for a code the first time it is asked for within a scope; the caller keeps team
// within 0-255.
int32_t Kept_Team_Index(int32_t team) {
    KEPT_RESULTS& kept = Kept_Results;
    if (!kept.Team_Known[team]) {
        kept.Division[team] = Get_Team_Division(team);
        kept.Conference[team] = Get_Team_Conference(team);
        kept.Team_Known[team] = true;
    }
    return team;
}

// The regular-season games the season's schedule holds: the weeks before
// its playoffs, with the teams that played them. Neither the games per
// season nor the teams set for the next season change it.
int32_t Count_Scheduled_Regular_Games() {
    // Season_Length is bounded to the schedule's weeks, so a damaged length reads no week past
    // them.
    const int32_t weeks = Clamp_Int(0, NUMBER_OF_SCHEDULE_WEEKS, Universe.Season_Length);
    int32_t games = 0;
    for (int32_t week = 0; week < weeks; ++week)
        games += Get_Week_Game_Count(week);
    return games;
}

// The records the counts look at: the season's regular-season games, up to
// the first not over or the first of the playoffs. A season whose date was
// set past weeks it never played keeps its playoff games right after the
// regular-season games it did play, and they count for no standings.
int32_t Counted_Records() {
    int32_t records = Count_Scheduled_Regular_Games();
    // Without a schedule the league's size tells; a damaged file may hold
    // any games-per-season value, and a season has at most 17.
    if (records == 0) records = Count_Active_Teams() * Clamp_Int(0, 17, Get_Universe_Stat(0)) / 2;
    // Never counts more records than there are completed games.
    int32_t completed = Count_Completed_Games();
    if (completed < records) records = completed;
    const int32_t playoffs = Get_Playoff_Start_Week();
    // The first record whose week reaches the playoff start ends the count, so no record after it
    // is counted.
    for (int32_t index = 0; index < records; ++index)
        if (Universe.Games[index].Week >= playoffs) return index;
    return records;
}

// Calls result(side, opponent, margin) for each counted game of the team.
template <typename RESULT> void For_Each_Team_Result(int32_t team, RESULT result) {
    const int32_t records = Counted_Records();
    for (int32_t index = 0; index < records; ++index) {
        GAME_RECORD* game = &Universe.Games[index];
        // Skips games that are not real, not the team's, or not played, including one saved
        // midway.
        if (!Is_Real_Game(game) || !Involves(game, team) || !Is_Game_Played(game)) continue;
        int32_t side = Get_Game_Team_Byte(game, 0) == team ? 0 : 1;
        result(side, Get_Game_Team_Byte(game, 1 - side), Get_Score_Margin(game, team));
    }
}

// Two passes over the counted records. The first counts results per team byte, and prefix sums
// turn those counts into First. The second places each game twice, once for each team, at
// next[team], which keeps each team's results in record order.
void Keep_Results() {
    KEPT_RESULTS& kept = Kept_Results;
    int32_t count[256] = {};
    const int32_t records = Counted_Records();
    for (int32_t index = 0; index < records; ++index) {
        const GAME_RECORD* game = &Universe.Games[index];
        if (!Is_Real_Game(game) || !Is_Game_Played(game)) continue;
        ++count[Get_Game_Team_Byte(game, 0)];
        ++count[Get_Game_Team_Byte(game, 1)];
    }
    kept.First[0] = 0;
    for (int32_t team = 0; team < 256; ++team)
        kept.First[team + 1] = kept.First[team] + count[team];
    kept.Results.assign(static_cast<size_t>(kept.First[256]), TEAM_RESULT{});
    int32_t next[256];
    std::copy(kept.First, kept.First + 256, next);
    for (int32_t index = 0; index < records; ++index) {
        const GAME_RECORD* game = &Universe.Games[index];
        if (!Is_Real_Game(game) || !Is_Game_Played(game)) continue;
        // A real game has two different teams.
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t team = Get_Game_Team_Byte(game, side);
            const int32_t opponent = Get_Game_Team_Byte(game, 1 - side);
            // Opponent places come from the kept getters, so each code's division and conference
            // are read once per scope.
            kept.Results[static_cast<size_t>(next[team]++)] = {side, opponent, Get_Score_Margin(game, team),
                                                               Get_Kept_Team_Division(opponent),
                                                               Get_Kept_Team_Conference(opponent)};
        }
    }
    kept.Known = true;
}
} // namespace

TEAM_RESULTS_SCOPE::TEAM_RESULTS_SCOPE() {
    ++Kept_Results.Scopes;
}

// Scopes nest, and only the end of the outermost one drops the caches.
TEAM_RESULTS_SCOPE::~TEAM_RESULTS_SCOPE() {
    if (--Kept_Results.Scopes > 0) return;
    // Results stays allocated, but clearing Known makes the next scope rebuild it.
    Kept_Results.Known = false;
    Kept_Results.Active_Teams = -1;
    std::fill(std::begin(Kept_Results.Team_Known), std::end(Kept_Results.Team_Known), false);
}

int32_t Get_Kept_Team_Division(int32_t team) {
    // Outside a scope, or for a code outside 0-255, this reads the live division.
    if (Kept_Results.Scopes == 0 || team < 0 || team > 255) return Get_Team_Division(team);
    return Kept_Results.Division[Kept_Team_Index(team)];
}

int32_t Get_Kept_Team_Conference(int32_t team) {
    if (Kept_Results.Scopes == 0 || team < 0 || team > 255) return Get_Team_Conference(team);
    return Kept_Results.Conference[Kept_Team_Index(team)];
}

// Within a scope the count is read on the first call and kept until the outermost scope ends.
int32_t Get_Kept_Active_Team_Count() {
    if (Kept_Results.Scopes == 0) return Count_Active_Teams();
    if (Kept_Results.Active_Teams < 0) Kept_Results.Active_Teams = Count_Active_Teams();
    return Kept_Results.Active_Teams;
}

// Counts the team's wins, losses or ties in the counted games; an unknown kind gives 0.
int32_t Count_Team_Results(int32_t team, int32_t kind, int32_t filter) {
    if (kind != RESULT_KIND_WINS && kind != RESULT_KIND_LOSSES && kind != RESULT_KIND_TIES) return 0;
    // A filter from 0 to MAX_FRANCHISES - 1 names one opponent and turns off every flag; any other
    // value is read as flags.
    const bool opponent_only = filter >= 0 && filter < MAX_FRANCHISES;
    const bool division_only = !opponent_only && (filter & RESULTS_DIVISION_ONLY) != 0;
    const bool conference_only = !opponent_only && (filter & RESULTS_CONFERENCE_ONLY) != 0;
    const bool home_only = !opponent_only && (filter & RESULTS_HOME_ONLY) != 0;
    // The team's own place, read once for all its games.
    const int32_t division = division_only ? Get_Kept_Team_Division(team) : 0;
    const int32_t conference = conference_only ? Get_Kept_Team_Conference(team) : 0;
    int32_t count = 0;
    // One result, with the opponent's division and conference where the
    // filter asks for them.
    auto count_result = [&](int32_t side, int32_t opponent, int32_t margin, int32_t opponent_division,
                            int32_t opponent_conference) {
        if (opponent_only && opponent != filter) return;
        if (division_only && opponent_division != division) return;
        if (conference_only && opponent_conference != conference) return;
        // With RESULTS_HOME_ONLY, only games where the team is side 1 count.
        if (home_only && side == 0) return;
        if ((kind == RESULT_KIND_WINS && margin > 0) || (kind == RESULT_KIND_LOSSES && margin < 0) ||
            (kind == RESULT_KIND_TIES && margin == 0))
            ++count;
    };
    // Outside a scope, each call walks the records and reads the opponents' places live.
    if (Kept_Results.Scopes == 0) {
        For_Each_Team_Result(team, [&](int32_t side, int32_t opponent, int32_t margin) {
            count_result(side, opponent, margin, division_only ? Get_Team_Division(opponent) : 0,
                         conference_only ? Get_Team_Conference(opponent) : 0);
        });
        return count;
    }
    // Built on the first count within a scope and reused until the outermost scope ends, so games
    // finished in the meantime are not seen.
    if (!Kept_Results.Known) Keep_Results();
    // A team code outside 0-255 has no range in First.
    if (team < 0 || team > 255) return 0;
    // The opponents' places were kept with the games.
    for (int32_t n = Kept_Results.First[team]; n < Kept_Results.First[team + 1]; ++n) {
        const TEAM_RESULT& result = Kept_Results.Results[static_cast<size_t>(n)];
        count_result(result.Side, result.Opponent, result.Margin, result.Opponent_Division,
                     result.Opponent_Conference);
    }
    return count;
}

// Recomputes each active team's wins, losses and ties, and their home parts, from the game
// records, and writes them to the current season index.
void Rebuild_Team_Records_From_Games() {
    static const int32_t kinds[3] = {RESULT_KIND_WINS, RESULT_KIND_LOSSES, RESULT_KIND_TIES};
    static const int32_t home_chars[3] = {RECORD_CHAR_HOME_WINS, RECORD_CHAR_HOME_LOSSES,
                                          RECORD_CHAR_HOME_TIES};
    for (int32_t team = 0; team < MAX_FRANCHISES; ++team) {
        if (!Is_Active_Team(team)) continue;
        for (int k = 0; k < 3; ++k) {
            // Each count is a separate call: under a TEAM_RESULTS_SCOPE they share one build, and
            // otherwise each walks all the counted records.
            Set_Team_Record_Char(team, kinds[k], Count_Team_Results(team, kinds[k], RESULTS_ANY_OPPONENT));
            Set_Team_Record_Char(
                team, home_chars[k],
                Count_Team_Results(team, kinds[k], RESULTS_ANY_OPPONENT | RESULTS_HOME_ONLY));
        }
    }
}

// Searches from the highest slot down, so a team in several slots gets its highest; a team not
// found gives -1.
int32_t Get_Team_Playoff_Slot(int32_t team) {
    for (int32_t slot = PLAYOFF_BRACKET_SLOTS - 1; slot >= 0; --slot)
        if (Get_Playoff_Team(slot) == team) return slot;
    return -1;
}

// Slots 28 and up give 4, 24-27 give 3, 16-23 give 2 and 0-15 give 1; a team not in the bracket
// gives 0.
int32_t Get_Team_Playoff_Round_Code(int32_t team) {
    int32_t slot = Get_Team_Playoff_Slot(team);
    if (slot >= 28) return 4;
    if (slot >= 24) return 3;
    if (slot >= 16) return 2;
    if (slot >= 0) return 1;
    return 0;
}
