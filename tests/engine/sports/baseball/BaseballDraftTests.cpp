// The yearly draft: the class made on the regular season's first day and kept through the season,
// then every team's turns in draft order, each pick the draft engine's.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/league/CommonDraftEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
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

// Runs the yearly draft against real singletons and compares it with what BaseballDraftEngine
// chooses when asked directly. A class comes from PrepareClassIfDue, stays in the DataContainer
// while days are played, and is used up by Hold, which returns one entry per turn; TakeTurn is a
// single such turn. Because the containers, the scouting engine and the random source are shared
// by the whole process, the tests seed the draws and wait for the saver before they count its
// writes.
class BaseballDraftTest : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        VexoEngine20::DataContainer::Instance().Type = VexoEngine20::DataContainer::GameType::Baseball;
    }
    // A member rather than a local of SetUp, so logging stays off for the whole test body as well.
    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(BaseballDraftTest, ATurnDraftsTheEnginesChoiceOntoTheTeam) {
    struct Case {
        int pitcherRating, batterRating;
    };
    // Both sides of the rating gap that overrules the team's weakest area.
    for (const Case c : {Case{60, 79}, Case{60, 80}, Case{80, 60}, Case{79, 60}}) {
        // Team and class are rebuilt for each case, because a turn changes both: the pick leaves
        // one and joins the other.
        auto team = TeamWith(9, 5, 7);
        BaseballDraftClass draftClass;
        draftClass.listPitchers = {RatedPitcher("p", c.pitcherRating, true)};
        draftClass.listBatters = {RatedBatter("b", "1B", c.batterRating)};
        // The engine is asked before the turn, while both candidates are still in the class and
        // the roster is unchanged; asked afterwards it would see a different situation.
        const auto expected = BaseballDraftEngine().ChoosePlayerToDraft(draftClass, nullptr, *team);
        ASSERT_NE(expected, nullptr);
        const auto pick = BaseballDraft::TakeTurn(draftClass, *team, 2);
        // Compares pointers, so the turn has to hand over the very object from the class, not a
        // copy with the same Id.
        ASSERT_EQ(pick, expected) << c.pitcherRating << " against " << c.batterRating;
        EXPECT_EQ(draftClass.GetPlayerById(pick->Id), nullptr) << "the pick left the class";
        // Either list may have lost its player, so the two are summed: two candidates less one
        // pick leaves one.
        EXPECT_EQ(draftClass.listBatters.size() + draftClass.listPitchers.size(), 1u);
        EXPECT_EQ(team->getPlayerById(pick->Id), pick);
        EXPECT_EQ(pick->DraftRound, 2);
        EXPECT_EQ(pick->DraftTeamId, team->Id);
        EXPECT_NE(pick->CurrentContract, nullptr);
    }
    auto team = TeamWith(9, 5, 7);
    BaseballDraftClass empty;
    // With nobody to choose from, a turn gives null, so callers have to check the result.
    EXPECT_EQ(BaseballDraft::TakeTurn(empty, *team, 1), nullptr);
}

TEST_F(BaseballDraftTest, AFinishedSeasonDraftsItsClassEveryTeamInOrderByTheEngine) {
    constexpr int TEAMS = 4;
    // A fixed seed makes the league, its games and the class the same on every run.
    Platform::RandomSource::Seed(31);
    auto season = BaseballSport::NewSeason(GeneratedLeagueTeams(TEAMS));
    auto& data = VexoEngine20::DataContainer::Instance();
    int made = 0;
    // The class is asked for before each day is played, since it falls due on day 0 of the regular
    // season, which would be over once PlayDay had run.
    while (!season->IsSeasonComplete()) {
        if (const auto draftClass = BaseballDraft::PrepareClassIfDue(*season, nullptr, nullptr)) {
            ++made;
            EXPECT_FALSE(season->IsPreseason);
            EXPECT_EQ(season->CurrentDay, 0);
            EXPECT_EQ(draftClass->GetPlayersCount(), 100);
        }
        BaseballSport::PlayDay(season);
    }
    // The request was repeated on every day of the season, so a count of one also shows that a
    // class already made is not made again.
    EXPECT_EQ(made, 1);
    // What the draft starts from, to replay it by the engine alone.
    const auto before = Platform::DeepClone(*season);
    // Read before Hold, as the replay needs all 100 prospects and the stored class is gone
    // afterwards.
    const auto classBefore = data.GetDraftClass<BaseballDraftClass>();
    ASSERT_NE(classBefore, nullptr) << "the class is kept through the season";
    const auto picks = BaseballDraft::Hold(*season, nullptr, nullptr);
    ASSERT_EQ(picks.size(), static_cast<size_t>(TEAMS * season->DraftRoundsNumber()));
    EXPECT_TRUE(season->HasDraftedPlayers);

    // The replay: each round the teams in draft order, each taking the engine's choice.
    const CommonDraftEngine::TeamList teams(before->ListTeams.begin(), before->ListTeams.end());
    // Sorted once and reused for every round, so the order neither reverses nor follows the
    // rosters as they grow. The teams are the clone's, which keeps the replay off the drafted
    // season.
    const auto order = CommonDraftEngine::GetSortedTeamsForDraft(*before, teams);
    BaseballDraftEngine engine;
    size_t at = 0;
    for (int round = 1; round <= before->DraftRoundsNumber(); ++round) {
        for (const auto& team : order) {
            // The cast gives null both for no choice and for a player of another type; the
            // assertion below catches either.
            const auto chosen = std::dynamic_pointer_cast<VexoEngine20::BaseballPlayer>(engine.ChoosePlayerToDraft(*classBefore, nullptr, *team));
            ASSERT_NE(chosen, nullptr);
            // Both steps must happen before the next turn: without the removal the same prospect
            // could be chosen again, and without the addition the engine would judge the team by
            // an outdated roster.
            classBefore->RemovePlayerFromList(*chosen);
            team->AddNewPlayer(chosen, true);
            // The index moves on here, so the messages below count picks from one. Using at()
            // makes a short list throw instead of reading past its end.
            const auto& pick = picks.at(at++);
            EXPECT_EQ(pick.TeamId, team->Id) << "pick " << at;
            EXPECT_EQ(pick.Round, round);
            EXPECT_EQ(pick.Player->Id, chosen->Id) << "pick " << at;
            EXPECT_EQ(season->GetPlayerTeamById(pick.Player->Id)->Id, team->Id);
        }
    }
    EXPECT_EQ(classBefore->listBatters.size() + classBefore->listPitchers.size(), 100u - picks.size());
    // The drafted class is over: no longer stored.
    EXPECT_EQ(data.GetDraftClass<BaseballDraftClass>(), nullptr);
}

TEST_F(BaseballDraftTest, AYearWithoutAStoredClassDraftsOneMadeForIt) {
    Platform::RandomSource::Seed(32);
    auto season = BaseballSport::NewSeason(GeneratedLeagueTeams(3));
    // Makes sure that no class is stored beforehand, otherwise Hold would not have to make one.
    ASSERT_EQ(VexoEngine20::DataContainer::Instance().GetDraftClass<BaseballDraftClass>(), nullptr);
    const auto picks = BaseballDraft::Hold(*season, nullptr, nullptr);
    // Three teams with three rounds each.
    EXPECT_EQ(picks.size(), 9u);
    EXPECT_TRUE(season->HasDraftedPlayers);
    EXPECT_EQ(BaseballDraft::PrepareClassIfDue(*season, nullptr, nullptr), nullptr) << "no new class once drafted";
}

TEST_F(BaseballDraftTest, TheDaysScoutingWritesTheClassOnlyWhenItRevealsAProspect) {
    Platform::RandomSource::Seed(33);
    auto season = BaseballSport::NewSeason(GeneratedLeagueTeams(2));
    auto& data = VexoEngine20::DataContainer::Instance();
    // Gives null while the league is still in its preseason; the days are then played until the
    // class falls due.
    const auto draftClass = BaseballDraft::PrepareClassIfDue(*season, nullptr, nullptr);
    if (!draftClass) {
        // A league made in its preseason: the class comes on the regular season's first day.
        while (season->IsPreseason) BaseballSport::PlayDay(season);
    }
    const auto stored = draftClass ? draftClass : BaseballDraft::PrepareClassIfDue(*season, nullptr, nullptr);
    ASSERT_NE(stored, nullptr);
    // Making the class queues a write of its own, which must be finished before the observer
    // starts counting.
    saver->WaitForWrites();
    int writes = 0;
    // The observer holds a reference to the local counter, so it has to be taken off again before
    // the test returns.
    VexoEngine20::DataSaver::SetStoreObserverForTests([&](const std::string& key, std::optional<size_t>) {
        if (key == VexoEngine20::DataContainer::PREFS_DRAFT) ++writes;
    });
    VexoEngine20::ScoutingEngine::GetInstance().InitMetadata(std::make_shared<VexoEngine20::ScoutingMetadata>());
    const auto coach = season->ListTeams.front();
    season->ManageDraftClass(coach.get(), nullptr);
    saver->WaitForWrites();
    EXPECT_EQ(writes, 0) << "no favourite, nobody revealed, nothing to write";
    // A favourite revealed on the rolls: the class is written with him.
    stored->AddFavoritePlayer(*stored->listBatters.front());
    // This save is itself a write of the class, so the counter is reset only after it has been
    // waited for.
    data.SaveDraftClass(stored);
    saver->WaitForWrites();
    writes = 0;
    // Scripted integers replace the random rolls, so that the favourite is revealed for certain;
    // the script is cleared afterwards so that nothing of it reaches later draws.
    Platform::RandomSource::ScriptInts({1, 1});
    season->ManageDraftClass(coach.get(), nullptr);
    saver->WaitForWrites();
    Platform::RandomSource::ClearScript();
    VexoEngine20::DataSaver::SetStoreObserverForTests(nullptr);
    EXPECT_EQ(writes, 1);
    // Reads the class back through the container, so the reveal must be in the stored class and
    // not only in the object held here.
    EXPECT_EQ(data.GetDraftClass<BaseballDraftClass>()->GetRevealedPlayersCount(), 1);
}

} // namespace VexoTest::Baseball::DraftTests
