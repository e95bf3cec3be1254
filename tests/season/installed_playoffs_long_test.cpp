// Every playoff format of the installed seasons played by the computer
// through the calendar: one league with its title game alone (1951-1959),
// two leagues with a title game each (1960-1965), their final (1966), four
// divisions in one of them (1967-1969), four teams a conference (1970-1977),
// five (1978-1989, the strike year 1982 among them), six in the 28 to 31-team
// leagues of 1990-2001 and the 32 of 2002, seven (2020-2022). Each season is
// played whole, and again with the commissioner setting the League Editor's
// date to "Week 18" six weeks in, which lies in the playoffs of every season
// of 17 weeks or fewer. Either way the bracket the standings seed is played
// out, each round in its week, to its champion, and the season rolls into
// the next year with every team's finish. A long run: `ctest -L long`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/settings.h"
#include "platform/message_box.h"
#include "season/season_calendar.h"
#include "season/week_advance.h"
#include "support/installed_seasons.h"
#include "support/played_bracket_checks.h"
#include "support/scratch_folder.h"

namespace {
constexpr int32_t WEEK_18_LINE = 17;

class InstalledPlayoffsLong : public InstalledFrameTest {
  protected:
    void TearDown() override {
        Set_User_Preference(MULTI_SEASON_SIMULATION, 0);
        InstalledFrameTest::TearDown();
    }
};

struct PLAYOFF_FORMAT {
    int32_t Year;
    // The games of each playoff week, the first week's round first.
    std::vector<int32_t> Games;
};
} // namespace

TEST_F(InstalledPlayoffsLong, EveryFormatPlaysItsBracketToItsChampionAndRollsOver) {
    const PLAYOFF_FORMAT formats[] = {
        {1951, {0, 0, 1, 0}}, {1955, {0, 0, 1, 0}}, {1960, {0, 0, 2, 0}}, {1965, {0, 0, 2, 0}},
        {1966, {0, 0, 2, 1}}, {1967, {0, 2, 2, 1}}, {1969, {0, 2, 2, 1}}, {1970, {0, 4, 2, 1}},
        {1976, {0, 4, 2, 1}}, {1978, {2, 4, 2, 1}}, {1982, {2, 4, 2, 1}}, {1989, {2, 4, 2, 1}},
        {1990, {4, 4, 2, 1}}, {1995, {4, 4, 2, 1}}, {1999, {4, 4, 2, 1}}, {2001, {4, 4, 2, 1}},
        {2002, {4, 4, 2, 1}}, {2020, {6, 4, 2, 1}}, {2022, {6, 4, 2, 1}}};
    for (const PLAYOFF_FORMAT& format : formats)
        for (const int32_t date_line : {-1, WEEK_18_LINE}) {
            SCOPED_TRACE(std::to_string(format.Year) + (date_line < 0 ? " whole" : " dated"));
            const PLAYING_FOLDER playing("installed-playoffs-" + std::to_string(format.Year));
            ASSERT_EQ(Play_Installed_Season_To_Champion(format.Year, date_line), "");
            EXPECT_EQ(Count_Playoff_Week_Games(), format.Games);
            EXPECT_EQ(Find_Played_Bracket_Faults(), "");
            EXPECT_EQ(Roll_Over_Played_Season(), "");
        }
}
