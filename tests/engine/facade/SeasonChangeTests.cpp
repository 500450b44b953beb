// Baseball's season change through the facade: a finished season goes through its offseason and
// spring training to the next regular season's first day.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/worldcup/WorldCupEngine.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/season/BaseballSeasonHistory.h"
#include "engine/sports/baseball/season/BaseballWorldCup.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/RandomSource.h"
#include "tests/engine/sports/baseball/BaseballSeasonFixtures.h"

namespace VexoTest::Facade::SeasonChangeTests {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::BaseballSport;
using VexoEngine20::DataContainer;
using VexoEngine20::VexoEngine;

// Plays a ten-team baseball season to its champion before each test, then takes it through
// StartNextSeason, EndOffseason and FinishGameDay, in that order, checking what each step leaves
// behind. The profile, game type, history and text engines sit in process-wide containers, so
// SetUp fills in what the season needs before a day is played. StartNextSeason needs the user's
// profile, which UserOf saves; the last test leaves it out to see the refusal. The change runs
// inside a SaveBatch, committed before anything is read back.
class SeasonChangeTest : public Baseball::BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        auto& dc = DataContainer::Instance();
        dc.Type = DataContainer::GameType::Baseball;
        // What the start-up hands over.
        VexoEngine20::MornelEngine::GetInstance().Init(std::make_shared<VexoEngine20::MornelMetadata>());
        VexoEngine20::ScoutingEngine::GetInstance().InitMetadata(VexoEngine20::ScoutingMetadata::Load());
        if (const auto story = dc.GetNeverendingEngine()) {
            auto data = VexoEngine20::NeverendingData::Load();
            data->ImportFromJson();
            story->Init(data);
        }
        // Seeding comes before the teams are generated and the season is built, so both draw from
        // the same starting point in each test.
        Platform::RandomSource::Seed(31);
        season = BaseballSport::NewSeason(Baseball::GeneratedLeagueTeams(10));
        while (!season->IsSeasonComplete()) VexoEngine::FinishGameDay(season, nullptr, false);
    }
    // The game type is process-wide and would otherwise stay Baseball for tests that run later.
    void TearDown() override {
        DataContainer::Instance().Type = DataContainer::GameType::Guild;
        BaseballSaveFolderTest::TearDown();
    }
    // The container keeps the very object it is given, so the returned pointer shows later
    // changes: the first test reads SeasonsCount through it. An index past the league throws from
    // at().
    std::shared_ptr<VexoEngine20::PlayerProfile> UserOf(int team) {
        auto profile = std::make_shared<VexoEngine20::PlayerProfile>();
        profile->TeamId = season->ListTeams.at(static_cast<size_t>(team))->Id;
        DataContainer::Instance().SavePlayer(profile);
        return profile;
    }

    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
    std::shared_ptr<VexoEngine20::BaseballSeason> season;
};

TEST_F(SeasonChangeTest, AFinishedSeasonGoesThroughTheOffseasonToTheNextSeasonsFirstDay) {
    const auto profile = UserOf(0);
    // Only this team's Id is used after the reload, since the loaded season has team objects of
    // its own.
    const auto coach = season->ListTeams.front();
    // Copied now because the change clears the champion in this same season object.
    const std::string champion = season->PlayoffsChampionTeamId;
    const int wins = season->GetTeamStatsById(coach->Id)->Wins;
    {
        // As a driver runs it: the change's saves together.
        VexoEngine20::SaveBatch batch(saver);
        VexoEngine::StartNextSeason(season, coach);
        batch.Commit();
    }

    // The count includes the season now beginning, 1 + 1 = 2, while the history's Year names the
    // finished one, 1.
    EXPECT_EQ(profile->SeasonsCount, 2);
    const auto histories = DataContainer::Instance().GetSeasonHistory<VexoEngine20::BaseballSeasonHistory>();
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories[0]->Year, 1);
    EXPECT_EQ(histories[0]->ChampionId, champion);
    EXPECT_EQ(histories[0]->CoachWins, wins);
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_EQ(season->OffseasonDay, 0);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_TRUE(season->PlayoffsChampionTeamId.empty());
    // Were the season still complete, a loop that plays until completion would stop before its
    // first day.
    EXPECT_FALSE(season->IsSeasonComplete());
    for (const auto& row : season->ListTeamsStats) EXPECT_EQ(row->Wins + row->Loses, 0) << row->TeamId;
    // What was saved is the offseason's league.
    BaseballDataContainer::Instance().RestartGame();
    // The restart makes the container read the league from the save; without it this could be the
    // object already in memory.
    const auto saved = BaseballDataContainer::Instance().GetSeason();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->IsOffseason);
    season = saved;

    // The offseason's days, spring training's eight, then the regular season's first day.
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    // EndOffseason takes plain pointers, so these shared pointers keep the two engines alive
    // during the call.
    const std::shared_ptr<VexoEngine20::IPersonaEngine> feed = DataContainer::Instance().GetPersonaEngine();
    season->EndOffseason(coach->Id, nullptr, feed.get(), postman.get(), nullptr);
    ASSERT_TRUE(season->IsPreseason);
    for (int day = 0; day < VexoEngine20::BaseballSeason::SPRING_TRAINING_DAYS; ++day)
        ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false)) << "spring training day " << day;
    // The eighth day's end closes spring training.
    ASSERT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), 82u);
    ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, true));
    EXPECT_EQ(season->CurrentDay, 1);
    int games = 0;
    // A game adds one win and one loss, so 10 means five games, enough for ten teams to play once.
    for (const auto& row : season->ListTeamsStats) games += row->Wins + row->Loses;
    EXPECT_EQ(games, 10);
}

// Traces two counters. The world cup's goes from 1 to 0 at the change, back to
// SEASONS_BETWEEN_CUPS once the cup is played in spring, then one lower at the next change. The
// alumni cup's goes 3, 2, 2, 1 and does not come due.
TEST_F(SeasonChangeTest, TheCupsCountDownAtTheChangeAndTheWorldCupPlaysInTheSpringItsTurnComes) {
    UserOf(0);
    const auto coach = season->ListTeams.front();
    // Three changes since the last world cup; the alumni cup is further off.
    season->SeasonsBeforeWorldCup = 1;
    season->SeasonsBeforeAlumniCup = 3;
    {
        VexoEngine20::SaveBatch batch(saver);
        VexoEngine::StartNextSeason(season, coach);
        batch.Commit();
    }
    EXPECT_EQ(season->SeasonsBeforeWorldCup, 0);
    EXPECT_EQ(season->SeasonsBeforeAlumniCup, 2);
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    const std::shared_ptr<VexoEngine20::IPersonaEngine> feed = DataContainer::Instance().GetPersonaEngine();
    season->EndOffseason(coach->Id, nullptr, feed.get(), postman.get(), nullptr);
    while (season->IsPreseason) ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
    const auto cup = VexoEngine20::WorldCupEngine::GetInstance().GetCurrentWorldCup<VexoEngine20::WorldCup>();
    // The cast gives null both for no cup and for another sport's cup, so one check covers both
    // and guards the reads below.
    ASSERT_NE(dynamic_cast<const VexoEngine20::BaseballWorldCup*>(cup.get()), nullptr) << "the world cup was played";
    EXPECT_EQ(cup->CurrentStep, VexoEngine20::WorldCup::WorldCupStep::FINISHED);
    EXPECT_FALSE(cup->ChampionTeamId.empty());
    EXPECT_EQ(season->SeasonsBeforeWorldCup, VexoEngine20::Season::SEASONS_BETWEEN_CUPS);
    EXPECT_EQ(season->SeasonsBeforeAlumniCup, 2);
    // The next change counts the new wait down.
    while (!season->IsSeasonComplete()) VexoEngine::FinishGameDay(season, nullptr, false);
    {
        VexoEngine20::SaveBatch batch(saver);
        VexoEngine::StartNextSeason(season, coach);
        batch.Commit();
    }
    EXPECT_EQ(season->SeasonsBeforeWorldCup, VexoEngine20::Season::SEASONS_BETWEEN_CUPS - 1);
    EXPECT_EQ(season->SeasonsBeforeAlumniCup, 1);
}

// UserOf is not called, so no profile is stored. The throw has to come before the champion is
// cleared, the offseason opened or a history row written, or a failed change would lose the
// finished season.
TEST_F(SeasonChangeTest, WithoutTheUsersProfileNothingChanges) {
    const std::string champion = season->PlayoffsChampionTeamId;
    EXPECT_THROW(VexoEngine::StartNextSeason(season, season->ListTeams.front()), std::logic_error);
    EXPECT_EQ(season->PlayoffsChampionTeamId, champion);
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_TRUE(DataContainer::Instance().GetSeasonHistory<VexoEngine20::BaseballSeasonHistory>().empty());
}

} // namespace VexoTest::Facade::SeasonChangeTests
