// The yearly draft through the season: the class made on the regular season's first day, every
// team's turns in draft order on the draft's day, each pick the draft engine's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/league/CommonDraftEngine.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballDraft.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/season/BaseballDraftEngine.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball::DraftTests {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::BaseballDraft;
using VexoEngine20::BaseballDraftClass;
using VexoEngine20::BaseballDraftEngine;
using VexoEngine20::BaseballSport;
using VexoEngine20::CommonDraftEngine;

class BaseballDraftTest : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        VexoEngine20::DataContainer::Instance().Type = VexoEngine20::DataContainer::GameType::Baseball;
    }
    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(BaseballDraftTest, ATurnDraftsTheEnginesChoiceOntoTheTeam) {
    struct Case {
        int pitcherRating, batterRating;
    };
    // Both sides of the rating gap that overrules the team's weakest area.
    for (const Case c : {Case{60, 79}, Case{60, 80}, Case{80, 60}, Case{79, 60}}) {
        auto team = TeamWith(9, 5, 7);
        BaseballDraftClass draftClass;
        draftClass.listPitchers = {RatedPitcher("p", c.pitcherRating, true)};
        draftClass.listBatters = {RatedBatter("b", "1B", c.batterRating)};
        const auto expected = BaseballDraftEngine().ChoosePlayerToDraft(draftClass, nullptr, *team);
        ASSERT_NE(expected, nullptr);
        const auto pick = BaseballDraft::TakeTurn(draftClass, *team, 2);
        ASSERT_EQ(pick, expected) << c.pitcherRating << " against " << c.batterRating;
        EXPECT_EQ(draftClass.GetPlayerById(pick->Id), nullptr) << "the pick left the class";
        EXPECT_EQ(draftClass.listBatters.size() + draftClass.listPitchers.size(), 1u);
        EXPECT_EQ(team->getPlayerById(pick->Id), pick);
        EXPECT_EQ(pick->DraftRound, 2);
        EXPECT_EQ(pick->DraftTeamId, team->Id);
        EXPECT_NE(pick->CurrentContract, nullptr);
    }
    auto team = TeamWith(9, 5, 7);
    BaseballDraftClass empty;
    EXPECT_EQ(BaseballDraft::TakeTurn(empty, *team, 1), nullptr);
}

TEST_F(BaseballDraftTest, TheSeasonDraftsOnItsDayEveryTeamInOrderByTheEngine) {
    constexpr int TEAMS = 4;
    Platform::RandomSource::Seed(31);
    auto season = BaseballSport::NewSeason(GeneratedLeagueTeams(TEAMS));
    auto& data = VexoEngine20::DataContainer::Instance();
    std::vector<BaseballDraft::Pick> picks;
    std::shared_ptr<VexoEngine20::BaseballSeason> before;
    std::shared_ptr<BaseballDraftClass> classBefore;
    int draftDay = -1;
    while (!season->IsSeasonComplete() && !season->HasDraftedPlayers) {
        const auto made = BaseballDraft::PrepareClassIfDue(*season, nullptr, nullptr);
        if (made) {
            EXPECT_FALSE(season->IsPreseason);
            EXPECT_EQ(season->CurrentDay, 0);
            EXPECT_EQ(made->GetPlayersCount(), 100);
        }
        BaseballSport::PlayDay(season);
        // What the draft starts from, to replay it by the engine alone.
        before = Platform::DeepClone(*season);
        classBefore = data.GetDraftClass<BaseballDraftClass>();
        picks = BaseballDraft::HoldIfOpen(*season, nullptr, nullptr);
        if (!picks.empty()) draftDay = season->CurrentDay;
    }
    ASSERT_EQ(draftDay, season->DraftDay());
    ASSERT_NE(classBefore, nullptr) << "the class was stored from the first day";
    ASSERT_EQ(picks.size(), static_cast<size_t>(TEAMS * season->DraftRoundsNumber()));
    EXPECT_TRUE(BaseballDraft::HoldIfOpen(*season, nullptr, nullptr).empty()) << "one draft a year";

    // The replay: each round the teams in draft order, each taking the engine's choice.
    const CommonDraftEngine::TeamList teams(before->ListTeams.begin(), before->ListTeams.end());
    const auto order = CommonDraftEngine::GetSortedTeamsForDraft(*before, teams);
    BaseballDraftEngine engine;
    size_t at = 0;
    for (int round = 1; round <= before->DraftRoundsNumber(); ++round) {
        for (const auto& team : order) {
            const auto chosen = std::dynamic_pointer_cast<VexoEngine20::BaseballPlayer>(engine.ChoosePlayerToDraft(*classBefore, nullptr, *team));
            ASSERT_NE(chosen, nullptr);
            classBefore->RemovePlayerFromList(*chosen);
            team->AddNewPlayer(chosen, true);
            const auto& pick = picks.at(at++);
            EXPECT_EQ(pick.TeamId, team->Id) << "pick " << at;
            EXPECT_EQ(pick.Round, round);
            EXPECT_EQ(pick.Player->Id, chosen->Id) << "pick " << at;
            EXPECT_EQ(season->GetPlayerTeamById(pick.Player->Id)->Id, team->Id);
        }
    }
    // The drafted class is stored without its picks.
    const auto stored = data.GetDraftClass<BaseballDraftClass>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->listBatters.size() + stored->listPitchers.size(), 100u - picks.size());
    for (const auto& pick : picks) EXPECT_EQ(stored->GetPlayerById(pick.Player->Id), nullptr);
}

TEST_F(BaseballDraftTest, AYearWithoutAStoredClassDraftsOneMadeForIt) {
    Platform::RandomSource::Seed(32);
    auto season = BaseballSport::NewSeason(GeneratedLeagueTeams(3));
    ASSERT_EQ(VexoEngine20::DataContainer::Instance().GetDraftClass<BaseballDraftClass>(), nullptr);
    EXPECT_TRUE(BaseballDraft::HoldIfOpen(*season, nullptr, nullptr).empty()) << "not the draft's day";
    const auto picks = BaseballDraft::Hold(*season, nullptr, nullptr);
    EXPECT_EQ(picks.size(), 9u);
    EXPECT_TRUE(season->HasDraftedPlayers);
    EXPECT_EQ(BaseballDraft::PrepareClassIfDue(*season, nullptr, nullptr), nullptr) << "no new class once drafted";
}

} // namespace VexoTest::Baseball::DraftTests
