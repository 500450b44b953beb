#pragma once
// The contract every sport's season keeps, beside the game's (SportContract.h). Two suites:
//
// SportRecords, every sport: each record type the sport registers (its name starts with the
// sport's) survives every format. Traits: using Sport (the sport's description);
// static constexpr const char* RECORD_PREFIX.
//
// SeasonContract, every sport with a season. Traits, besides the above and the game traits'
// MakeTeam(id):
//   static constexpr const char* FIXTURE;   // a season saved before the season frame, under fixtures/
//   std::shared_ptr<Season> NewLeague(teams);  // a started season of generated teams, calendar made
//   std::shared_ptr<SportsTeam> OtherSportTeam();  // a team of another sport
//   static constexpr int DAYS_PLAYED;       // days the saved-and-resumed check plays
// The season is played by its description's PlayDay.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/sports/common/SportDescription.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

#include "common/FailingKeySaver.h"
#include "common/RecordSweep.h"

namespace VexoTest {

template <class Traits>
class SportRecords : public ::testing::Test {};

TYPED_TEST_SUITE_P(SportRecords);

TYPED_TEST_P(SportRecords, EveryRecordOfTheSportSurvivesEveryFormat) {
    const std::string prefix = TypeParam::RECORD_PREFIX;
    int swept = 0;
    for (const auto& name : Platform::TypeRegistry::Instance().Names()) {
        if (name.rfind(prefix, 0) != 0) continue;
        SCOPED_TRACE(name);
        Platform::ScopedRandomSeed seed(7);
        for (const auto& problem : SweepRecordType(name)) ADD_FAILURE() << problem;
        ++swept;
    }
    EXPECT_GT(swept, 0) << "no record type starts with " << prefix;
}

REGISTER_TYPED_TEST_SUITE_P(SportRecords, EveryRecordOfTheSportSurvivesEveryFormat);

// What a season has played: every stored day's results, the standings and the champion.
template <class Season>
uint64_t SeasonChecksum(const Season& season) {
    uint64_t sum = 14695981039346656037ull;
    auto mix = [&](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            sum ^= (v >> (8 * i)) & 0xffu;
            sum *= 1099511628211ull;
        }
    };
    auto mixText = [&](const std::string& text) {
        mix(text.size());
        for (unsigned char c : text) mix(c);
    };
    for (const auto& id : season.ListGamedaysIds) {
        const auto day = season.GetNullableGameDayById(id);
        if (!day) continue;
        for (const auto& score : day->GetListGameScores()) {
            mixText(score->homeTeamId);
            mixText(score->visitorTeamId);
            mix(static_cast<uint64_t>(score->GetHomeTeamScore()));
            mix(static_cast<uint64_t>(score->GetVisitorTeamScore()));
        }
    }
    for (const auto& row : season.ListTeamsStats) {
        mixText(row->TeamId);
        mix(static_cast<uint64_t>(row->Wins));
        mix(static_cast<uint64_t>(row->Loses));
    }
    mixText(season.PlayoffsChampionTeamId);
    mix(static_cast<uint64_t>(season.CurrentDay));
    return sum;
}

template <class Traits>
class SeasonContract : public ::testing::Test {
protected:
    using Sport = typename Traits::Sport;
    using Season = typename Sport::Season;

    VexoEngine20::ScopedSaveRoot root{"vexo-season-contract"};
    std::shared_ptr<VexoEngine20::DataSaver> saver = std::make_shared<VexoEngine20::DataSaver>();

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        UseSaver();
    }
    // The core and the sport's own store get the same saver, as the facade's start-up gives it.
    void UseSaver() {
        VexoEngine20::DataContainer::Instance().DataSaver = saver;
        using Store = typename Sport::DataContainer;
        if constexpr (!std::is_void_v<Store>)
            if constexpr (requires { Store::Instance().DataSaver; }) Store::Instance().DataSaver = saver;
    }
    void TearDown() override {
        saver->WaitForWrites();
        Platform::ResetAllForTests();
    }

    // Plays the days from the current one on, each from its own seed.
    static void PlayDays(const std::shared_ptr<Season>& season, int until) {
        while (season->CurrentDay < until && !season->IsSeasonComplete()) {
            Platform::ScopedRandomSeed seed(static_cast<uint64_t>(1000 + season->CurrentDay));
            Sport::PlayDay(season);
        }
    }

    static std::vector<uint8_t> ReadFixture() {
        std::ifstream in(std::string(VEXO_SOURCE_DIR) + "/tests/engine/sports/contract/fixtures/" + Traits::FIXTURE,
                         std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TYPED_TEST_SUITE_P(SeasonContract);

// A season saved before the season frame reads with every field where it was, and is written
// again to the same bytes: the saved names and their order are unchanged.
TYPED_TEST_P(SeasonContract, ASeasonSavedBeforeTheFrameLoadsAndWritesTheSameBytes) {
    using Season = typename TestFixture::Season;
    const auto bytes = this->ReadFixture();
    ASSERT_FALSE(bytes.empty()) << TypeParam::FIXTURE;
    std::shared_ptr<Season> loaded;
    ASSERT_NO_THROW(loaded = Platform::Nrbf::Read<std::shared_ptr<Season>>(bytes));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->ListTeams.empty());
    EXPECT_EQ(Platform::Nrbf::Write(loaded), bytes);
    // The loaded teams are found by id, as a scan of the list finds them.
    for (const auto& team : loaded->ListTeams)
        if (team) {
            EXPECT_EQ(loaded->getTeamById(team->Id), team) << team->Id;
        }
}

TYPED_TEST_P(SeasonContract, ATeamOfAnotherSportIsRefusedClearly) {
    Platform::ScopedRandomSeed seed(5);
    auto season = TypeParam::NewLeague(4);
    const auto teams = season->ListTeams.size();
    EXPECT_THROW(season->AddNewTeam(TypeParam::OtherSportTeam()), std::invalid_argument);
    EXPECT_THROW(season->AddNewTeam(nullptr), std::invalid_argument);
    EXPECT_EQ(season->ListTeams.size(), teams);
    EXPECT_EQ(season->ListTeamsStats.size(), teams);
}

// Teams that join after the ids were first read are looked up and paired like the others.
TYPED_TEST_P(SeasonContract, ATeamAddedLateIsScheduled) {
    Platform::ScopedRandomSeed seed(6);
    auto season = TypeParam::NewLeague(4);
    ASSERT_EQ(season->GetListTeamIds().size(), 4u);
    season->AddNewTeam(TypeParam::MakeTeam("Late"));
    season->AddNewTeam(TypeParam::MakeTeam("Later"));
    ASSERT_EQ(season->GetListTeamIds().size(), 6u);
    EXPECT_EQ(season->GetListTeamIds().back(), "Later");
    EXPECT_EQ(season->getTeamById("Late"), season->ListTeams[4]);
    ASSERT_NE(season->GetTeamStatsById("Later"), nullptr);
    const auto before = season->ListGamedaysIds.size();
    season->GenerateGameDayForDay(season->CurrentDay);
    ASSERT_GT(season->ListGamedaysIds.size(), before);
    const auto day = season->GetGameDay(static_cast<int>(before));
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->GetListGameScores().size(), 3u);
    EXPECT_NE(day->GetGameScoreByTeamId("Late"), nullptr);
    EXPECT_NE(day->GetGameScoreByTeamId("Later"), nullptr);
}

// Played straight, or saved mid-way and read back from the save: the same season.
TYPED_TEST_P(SeasonContract, ASeasonPlayedStraightEqualsOneSavedAndResumed) {
    using Season = typename TestFixture::Season;
    const int days = TypeParam::DAYS_PLAYED;
    uint64_t straight = 0;
    {
        Platform::ScopedRandomSeed seed(21);
        auto season = TypeParam::NewLeague(6);
        this->PlayDays(season, days);
        ASSERT_EQ(season->CurrentDay, days);
        straight = SeasonChecksum(*season);
    }
    Platform::ResetAllForTests();
    this->UseSaver();
    Platform::ScopedRandomSeed seed(21);
    auto season = TypeParam::NewLeague(6);
    this->PlayDays(season, days / 2);
    season->SaveGamedays();
    const auto bytes = Platform::Nrbf::Write(season);
    this->saver->WaitForWrites();
    season.reset();
    auto resumed = Platform::Nrbf::Read<std::shared_ptr<Season>>(bytes);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->CachedGameDaysCount(), 0u) << "the days come back from their own keys";
    this->PlayDays(resumed, days);
    EXPECT_EQ(SeasonChecksum(*resumed), straight);
}

// The day cache lets a day go only once it is saved: a day whose save fails stays in memory with
// what was recorded on it, and the next save that works writes it.
TYPED_TEST_P(SeasonContract, ADayThatCannotBeSavedIsNeverDropped) {
    Platform::ScopedRandomSeed seed(9);
    auto season = TypeParam::NewLeague(4);
    season->SaveGamedays();
    ASSERT_GE(season->ListGamedaysIds.size(), 10u);
    for (size_t d = 0; d < 10; ++d) ASSERT_NE(season->GetGameDayById(season->ListGamedaysIds[d]), nullptr);
    const auto first = season->GetGameDayById(season->ListGamedaysIds[0]);
    first->GetListGameScores().front()->visitorTeamId = "recorded";
    VexoEngine20::DataContainer::Instance().DataSaver = std::make_shared<FailingKeySaver>(
        this->saver, std::string(VexoEngine20::DataContainer::PREFS_GAMEDAY) + first->id);
    EXPECT_THROW(season->SaveGamedays(), std::runtime_error);
    EXPECT_EQ(season->GetGameDayById(first->id), first) << "the unsaved day is still in memory";
    EXPECT_THROW(season->GetGameDay(1), std::runtime_error) << "a look-up past the cache size saves first";
    EXPECT_EQ(season->GetGameDayById(first->id), first);

    VexoEngine20::DataContainer::Instance().DataSaver = this->saver;
    season->SaveGamedays();
    EXPECT_EQ(season->CachedGameDaysCount(), 0u);
    const auto reloaded = season->GetGameDayById(first->id);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, first);
    EXPECT_EQ(reloaded->GetListGameScores().front()->visitorTeamId, "recorded");
}

// Past the cache's size a look-up writes the other days and lets them go; the day it asks for
// stays in memory as it is, and the next save writes it.
TYPED_TEST_P(SeasonContract, ALookUpPastTheCacheSizeKeepsTheDayItAsksFor) {
    Platform::ScopedRandomSeed seed(9);
    auto season = TypeParam::NewLeague(4);
    season->SaveGamedays();
    ASSERT_GE(season->ListGamedaysIds.size(), 10u);
    for (size_t d = 0; d < 10; ++d) ASSERT_NE(season->GetGameDayById(season->ListGamedaysIds[d]), nullptr);
    const auto other = season->GetGameDayById(season->ListGamedaysIds[0]);
    const auto asked = season->GetGameDayById(season->ListGamedaysIds[1]);
    other->GetListGameScores().front()->visitorTeamId = "recorded";
    asked->GetListGameScores().front()->visitorTeamId = "kept";

    EXPECT_EQ(season->GetGameDay(1), asked);
    EXPECT_EQ(season->CachedGameDaysCount(), 1u);
    const auto reloaded = season->GetGameDayById(other->id);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, other);
    EXPECT_EQ(reloaded->GetListGameScores().front()->visitorTeamId, "recorded");

    season->SaveGamedays();
    using DayPtr = std::decay_t<decltype(asked)>;
    const auto stored = this->saver->template Load<DayPtr>(std::string(VexoEngine20::DataContainer::PREFS_GAMEDAY) + asked->id, true);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetListGameScores().front()->visitorTeamId, "kept");
}

REGISTER_TYPED_TEST_SUITE_P(SeasonContract, ASeasonSavedBeforeTheFrameLoadsAndWritesTheSameBytes,
                            ATeamOfAnotherSportIsRefusedClearly, ATeamAddedLateIsScheduled,
                            ASeasonPlayedStraightEqualsOneSavedAndResumed, ADayThatCannotBeSavedIsNeverDropped,
                            ALookUpPastTheCacheSizeKeepsTheDayItAsksFor);

} // namespace VexoTest
