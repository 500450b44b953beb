// A small league played through the store day by day: to its champion, and saved half-way,
// forgotten and resumed from its files to the same checksum.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/common/GeneratedNames.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball {
namespace {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::BaseballSport;

constexpr int TEAMS = 10;

std::vector<std::shared_ptr<BaseballTeam>> GeneratedTeams() { return GeneratedLeagueTeams(TEAMS); }

class BaseballSeasonDayTest : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
    }
    std::shared_ptr<BaseballSeason> NewLeague(uint64_t seed) {
        Platform::RandomSource::Seed(seed);
        return BaseballSport::NewSeason(GeneratedTeams());
    }
    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(BaseballSeasonDayTest, ASeasonSavedHalfWayResumesToTheSameChecksum) {
    auto straight = NewLeague(21);
    while (!straight->IsSeasonComplete()) BaseballSport::PlayDay(straight);
    const uint64_t expected = BaseballSport::Checksum(*straight);
    ASSERT_FALSE(straight->PlayoffsChampionTeamId.empty());
    EXPECT_THROW(BaseballSport::PlayDay(straight), std::logic_error);
    int games = 0;
    for (const auto& row : straight->ListTeamsStats) games += row->Wins;
    EXPECT_EQ(games, straight->DaysInSeason() * TEAMS / 2);

    // The same league again, from its first day, in a fresh folder: stopped at day 41 and in the
    // playoffs, each time forgotten and read back from its files, then played on.
    TearDown();
    SetUp();
    auto season = NewLeague(21);
    for (int stopAt : {41, straight->DaysInSeason() + 3}) {
        while (season->CurrentDay < stopAt) BaseballSport::PlayDay(season);
        BaseballDataContainer::Instance().RestartGame();
        auto resumed = BaseballDataContainer::Instance().GetSeason();
        ASSERT_NE(resumed, nullptr);
        ASSERT_NE(resumed, season);
        EXPECT_EQ(resumed->CurrentDay, stopAt);
        season = resumed;
    }
    while (!season->IsSeasonComplete()) BaseballSport::PlayDay(season);
    EXPECT_EQ(season->PlayoffsChampionTeamId, straight->PlayoffsChampionTeamId);
    EXPECT_EQ(BaseballSport::Checksum(*season), expected);
}

TEST_F(BaseballSeasonDayTest, ALostDayToComeIsMadeAgainUnplayedAndAPlayedOneIsNot) {
    auto season = NewLeague(4);
    ASSERT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(season->DaysInSeason()));
    EXPECT_EQ(season->GetGameDay(season->DaysInSeason()), nullptr);
    EXPECT_EQ(season->GetGameDay(-1), nullptr);

    // Day 1's file gone: its twin, day 0, has the same games, so the season ends as if nothing
    // happened. A played day is not made again.
    BaseballSport::PlayDay(season);
    saver->WaitForWrites();
    const std::string lost = season->ListGamedaysIds[1];
    const std::string played = season->ListGamedaysIds[0];
    BaseballDataContainer::Instance().RestartGame();
    saver->Delete("PREFS_GAMEDAY" + lost, true);
    saver->Delete("PREFS_GAMEDAY" + played, true);
    auto reloaded = BaseballDataContainer::Instance().GetSeason();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->RebuildGameDay(played), nullptr);
    auto rebuilt = reloaded->GetGameDay(1);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->id, lost);
    EXPECT_EQ(rebuilt->GetListGameScores().size(), static_cast<size_t>(TEAMS / 2));
    for (const auto& score : rebuilt->GetListGameScores()) EXPECT_FALSE(score->HasBeenPlayed());

    // Both days of a pair gone: every team plays once, in a fixed order.
    saver->Delete("PREFS_GAMEDAY" + reloaded->ListGamedaysIds[2], true);
    saver->Delete("PREFS_GAMEDAY" + reloaded->ListGamedaysIds[3], true);
    auto paired = reloaded->RebuildGameDay(reloaded->ListGamedaysIds[3]);
    ASSERT_NE(paired, nullptr);
    std::vector<std::string> playing;
    for (const auto& score : paired->GetListGameScores()) playing.insert(playing.end(), {score->homeTeamId, score->visitorTeamId});
    std::sort(playing.begin(), playing.end());
    EXPECT_EQ(std::adjacent_find(playing.begin(), playing.end()), playing.end()) << "no team plays twice";
    EXPECT_EQ(playing.size(), static_cast<size_t>(TEAMS));

    // The season plays on to its champion.
    BaseballDataContainer::Instance().RestartGame();
    auto resumed = BaseballDataContainer::Instance().GetSeason();
    while (!resumed->IsSeasonComplete()) BaseballSport::PlayDay(resumed);
    EXPECT_FALSE(resumed->PlayoffsChampionTeamId.empty());
}

TEST_F(BaseballSeasonDayTest, ALostDayToComeLeavesTheSeasonEqualToAStraightOne) {
    auto straight = NewLeague(4);
    while (!straight->IsSeasonComplete()) BaseballSport::PlayDay(straight);
    const uint64_t expected = BaseballSport::Checksum(*straight);
    TearDown();
    SetUp();
    auto season = NewLeague(4);
    BaseballSport::PlayDay(season);
    saver->WaitForWrites();
    BaseballDataContainer::Instance().RestartGame();
    saver->Delete("PREFS_GAMEDAY" + season->ListGamedaysIds[1], true);
    auto resumed = BaseballDataContainer::Instance().GetSeason();
    while (!resumed->IsSeasonComplete()) BaseballSport::PlayDay(resumed);
    EXPECT_EQ(BaseballSport::Checksum(*resumed), expected);

    // A day beyond the stored calendar has no games; the day still passes.
    auto beyond = NewLeague(5);
    BaseballSport::PlayDay(beyond);
    beyond->ListGamedaysIds.resize(1);
    EXPECT_EQ(BaseballSport::PlayDay(beyond), 0);
    EXPECT_EQ(beyond->CurrentDay, 2);
}

} // namespace
} // namespace VexoTest::Baseball
