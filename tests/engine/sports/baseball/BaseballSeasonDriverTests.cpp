// A small league played through the store day by day: to its champion, and saved half-way,
// forgotten and resumed from its files to the same checksum.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeasonDriver.h"
#include "engine/sports/common/GeneratedNames.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball {
namespace {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::BaseballSeasonDriver;

constexpr int TEAMS = 10;

class BaseballSeasonDriverTest : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
    }
    std::shared_ptr<BaseballSeason> NewLeague(uint64_t seed) {
        Platform::RandomSource::Seed(seed);
        return BaseballSeasonDriver::NewSeason(GeneratedTeams(TEAMS));
    }
    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(BaseballSeasonDriverTest, ASeasonSavedHalfWayResumesToTheSameChecksum) {
    auto straight = NewLeague(21);
    while (!straight->IsSeasonComplete()) BaseballSeasonDriver::PlayDay(straight);
    const uint64_t expected = BaseballSeasonDriver::Checksum(*straight);
    ASSERT_FALSE(straight->PlayoffsChampionTeamId.empty());
    EXPECT_THROW(BaseballSeasonDriver::PlayDay(straight), std::logic_error);
    int games = 0;
    for (const auto& row : straight->ListTeamsStats) games += row->Wins;
    EXPECT_EQ(games, straight->DaysInSeason() * TEAMS / 2);

    // The same league again, from its first day, in a fresh folder: stopped at day 41 and in the
    // playoffs, each time forgotten and read back from its files, then played on.
    TearDown();
    SetUp();
    auto season = NewLeague(21);
    for (int stopAt : {41, straight->DaysInSeason() + 3}) {
        while (season->CurrentDay < stopAt) BaseballSeasonDriver::PlayDay(season);
        BaseballDataContainer::Instance().RestartGame();
        auto resumed = BaseballDataContainer::Instance().GetSeason();
        ASSERT_NE(resumed, nullptr);
        ASSERT_NE(resumed, season);
        EXPECT_EQ(resumed->CurrentDay, stopAt);
        season = resumed;
    }
    while (!season->IsSeasonComplete()) BaseballSeasonDriver::PlayDay(season);
    EXPECT_EQ(season->PlayoffsChampionTeamId, straight->PlayoffsChampionTeamId);
    EXPECT_EQ(BaseballSeasonDriver::Checksum(*season), expected);
}

TEST_F(BaseballSeasonDriverTest, ADayPastTheCalendarPlaysNothingAndAnUnreadableDayStopsTheDriver) {
    auto season = NewLeague(4);
    ASSERT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(season->DaysInSeason()));
    EXPECT_EQ(season->GetGameDay(season->DaysInSeason()), nullptr);
    EXPECT_EQ(season->GetGameDay(-1), nullptr);

    // A listed day whose file is gone is an error, and the stored season stays as it was.
    BaseballSeasonDriver::PlayDay(season);
    saver->WaitForWrites();
    const std::string lost = season->ListGamedaysIds[1];
    BaseballDataContainer::Instance().RestartGame();
    saver->Delete("PREFS_GAMEDAY" + lost, true);
    auto reloaded = BaseballDataContainer::Instance().GetSeason();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_THROW(BaseballSeasonDriver::PlayDay(reloaded), std::runtime_error);
    BaseballDataContainer::Instance().RestartGame();
    EXPECT_EQ(BaseballDataContainer::Instance().GetSeason()->CurrentDay, 1);

    // A day beyond the stored calendar has no games; the day still passes.
    auto beyond = BaseballDataContainer::Instance().GetSeason();
    beyond->ListGamedaysIds.resize(1);
    EXPECT_EQ(BaseballSeasonDriver::PlayDay(beyond), 0);
    EXPECT_EQ(beyond->CurrentDay, 2);
}

} // namespace
} // namespace VexoTest::Baseball
