// The draft class's favourites, reveals, reports and titles, on a small sport class.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/CommonDraftEngine.h"
#include "engine/league/DraftClass.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/TestLeague.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;

namespace {

// Tests a draft class with three prospects and the order in which teams pick. The small sport
// class supplies only the prospect list and its lookup, while the favourites, reveals, reports and
// titles are the base class's own. Scripted rolls decide whether a reveal attempt succeeds, and a
// replaceable report maker decides whether a report is filed with it. That maker is static, so the
// fixture takes it out before each test and puts the installed one back afterwards. The last test
// builds a season by hand and sorts its teams by record or by a set order.
class TestDraftClass final : public DraftClass {
    VEXO_RECORD(TestDraftClass)
public:
    std::vector<std::shared_ptr<TestPlayer>> Prospects;

    using DraftClass::GetPlayerById;
    void Visit(Platform::Archive& a) override {
        DraftClass::Visit(a);
        a.Field("Prospects", Prospects);
    }
    // Returns null for an id that is not among the prospects, which is how a favourite who has
    // left the class is recognised.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& id) const override {
        for (const auto& p : Prospects)
            if (p->Id == id) return p;
        return nullptr;
    }
    int GetDraftPickQuality(const SportsPlayer&, int draftRound) const override { return draftRound; }
    int GetPlayersCount() const override { return static_cast<int>(Prospects.size()); }
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override { return {}; }
};

// A reveal without a team gets an empty scout id. The rating is fixed, so making a report draws no
// random number.
std::shared_ptr<ScoutingReport> ReportFor(SportsPlayer& player, SportsTeam* team, IPostmanEngine*) {
    auto r = std::make_shared<ScoutingReport>(team ? team->Id : "", player.Id);
    r->Rating = 55;
    return r;
}

class DraftClassTest : public ::testing::Test {
protected:
    Platform::ScopedRandomSeed seed{143};
    TestDraftClass draft;
    TestTeam team;

    // Member initialisers run before SetUp, so this captures the installed maker before SetUp
    // clears it.
    DraftClass::ProspectReportMaker installed = DraftClass::GetProspectReportMaker();

    void SetUp() override {
        DraftClass::SetProspectReportMaker(nullptr);
        for (const char* id : {"a", "b", "c"}) {
            auto p = std::make_shared<TestPlayer>();
            p->Id = id;
            draft.Prospects.push_back(p);
        }
        team.Id = "user";
    }
    void TearDown() override { DraftClass::SetProspectReportMaker(installed); }
    // Queues the result of the next integer draw. Each attempt uses up one, so a test must call
    // this again before every attempt that rolls.
    static void Roll(int32_t d100) { Platform::RandomSource::ScriptInts({d100}); }
};

TEST_F(DraftClassTest, EachCallTriesOnlyTheFirstFavouriteNotYetRevealed) {
    DraftClass::SetProspectReportMaker(&ReportFor);
    draft.listFavoritePlayers = {"a", "b", "c"};
    draft.listRevealedPlayers = {"a"};
    Roll(75); // not below 75
    draft.PotentiallySendScoutReport(&team, nullptr);
    EXPECT_EQ(draft.listRevealedPlayers, (std::vector<std::string>{"a"}));
    // Nothing left in the queue shows that the failed attempt did roll, rather than stop before
    // reaching the draw.
    EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u);
    // The attempt's draw alone names whom it reveals and changes nothing.
    Roll(74);
    // "a" is already revealed, so "b" is the one tried, and 74 is just below the limit of 75.
    EXPECT_EQ(draft.DrawProspectToReveal(), "b");
    EXPECT_EQ(draft.listRevealedPlayers, (std::vector<std::string>{"a"}));
    Roll(74);
    draft.PotentiallySendScoutReport(&team, nullptr);
    EXPECT_EQ(draft.listRevealedPlayers, (std::vector<std::string>{"a", "b"}));
    ASSERT_NE(draft.GetProspectScoutingReport(*draft.Prospects[1]), nullptr);
    // The report carries the id of the team passed in, through ReportFor.
    EXPECT_EQ(draft.GetProspectScoutingReport(*draft.Prospects[1])->ScoutId, "user");
    EXPECT_EQ(draft.GetProspectScoutingReport(*draft.Prospects[2]), nullptr);
}

TEST_F(DraftClassTest, AFavouriteNoLongerInTheClassIsNotRevealed) {
    draft.listFavoritePlayers = {"gone", "a"};
    Roll(1);
    // The roll of 1 would succeed, yet "a" is not revealed either: an attempt ends with the first
    // unrevealed favourite and does not move on to the next.
    draft.PotentiallySendScoutReport(&team, nullptr);
    EXPECT_TRUE(draft.listRevealedPlayers.empty());
    // Without a report maker a reveal files nothing.
    draft.listFavoritePlayers = {"a"};
    Roll(1);
    draft.PotentiallySendScoutReport(&team, nullptr);
    EXPECT_EQ(draft.listRevealedPlayers, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(draft.listScoutingReports.empty());
    // Everyone revealed: nothing is rolled.
    draft.PotentiallySendScoutReport(&team, nullptr);
    // No roll was queued for this last attempt, and the list of one name is unchanged.
    EXPECT_EQ(draft.listRevealedPlayers.size(), 1u);
}

TEST_F(DraftClassTest, FavouritesAreShuffledOnEveryAddition) {
    for (const auto& p : draft.Prospects) draft.AddFavoritePlayer(*p);
    // The order after shuffling is random, so a sorted copy is compared. It shows that no id was
    // lost or doubled on the way.
    std::vector<std::string> sorted = draft.listFavoritePlayers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(draft.IsFavorite(*draft.Prospects[0]));
    draft.RemoveFavoritePlayer(*draft.Prospects[0]);
    EXPECT_FALSE(draft.IsFavorite(*draft.Prospects[0]));
    EXPECT_EQ(draft.GetFavoritesCount(), 2);
}

TEST_F(DraftClassTest, ForcedRevealsAndTitles) {
    DraftClass::SetProspectReportMaker(&ReportFor);
    draft.ForceRevealPlayer(nullptr, *draft.Prospects[0], nullptr);
    draft.ForceRevealPlayer(nullptr, *draft.Prospects[0], nullptr);
    // The count is of list entries, not of different players, so revealing the same prospect twice
    // gives 2.
    EXPECT_EQ(draft.GetRevealedPlayersCount(), 2); // listed again
    EXPECT_TRUE(draft.IsRevealed(*draft.Prospects[0]));
    // With two reveals of one player, the lookup gives the first report in the list.
    EXPECT_EQ(draft.GetProspectScoutingReport(*draft.Prospects[0]), draft.listScoutingReports.front());
    draft.MapPlayerIdAndTitles.set("b", DraftClass::TITLE_QELN_PLAYER);
    EXPECT_EQ(draft.GetPlayerTitleId("b"), DraftClass::TITLE_QELN_PLAYER);
    // A player without a title gets -1 instead of an error.
    EXPECT_EQ(draft.GetPlayerTitleId("a"), -1);
    // The player "a" exists but is not a TestKeeper, so the typed lookup gives null. The next line
    // finds him under his real type.
    EXPECT_EQ(draft.GetPlayerById<TestKeeper>("a"), nullptr);
    EXPECT_EQ(draft.GetPlayerById<TestPlayer>("a"), draft.Prospects[0]);
}

} // namespace

namespace {

TEST(CommonDraftEngineTest, TheWorstRecordPicksFirstUnlessTheOrderIsSet) {
    TestSeason season;
    std::vector<std::shared_ptr<SportsTeam>> teams;
    for (const auto& [id, wins] : std::vector<std::pair<std::string, int32_t>>{{"good", 45}, {"bad", 30}, {"even", 45}}) {
        auto team = std::make_shared<TestTeam>();
        team->Id = id;
        teams.push_back(team);
        // The stats carry the team's id, which ties each record to its team.
        season.ListTeamStats.push_back(std::make_shared<SportsTeamStats>(id));
        season.ListTeamStats.back()->Wins = wins;
        // Every team has 100 games, so 45 wins make 0.450 and 30 make 0.300.
        season.ListTeamStats.back()->Loses = 100 - wins;
    }
    auto ids = [](const std::vector<std::shared_ptr<SportsTeam>>& list) {
        std::vector<std::string> out;
        for (const auto& t : list) out.push_back(t->Id);
        return out;
    };
    // 0.300 before 0.450; equal records keep the list's order.
    EXPECT_EQ(ids(CommonDraftEngine::GetSortedTeamsForDraft(season, teams)), (std::vector<std::string>{"bad", "good", "even"}));
    // Once set, the draft order outweighs the records: "bad" has the fewest wins but the number 3,
    // so it now picks last.
    teams[0]->DraftOrder = 1;
    teams[1]->DraftOrder = 3;
    teams[2]->DraftOrder = 2;
    EXPECT_EQ(ids(CommonDraftEngine::GetSortedTeamsForDraft(season, teams)), (std::vector<std::string>{"good", "even", "bad"}));
    EXPECT_EQ(ids(teams), (std::vector<std::string>{"good", "bad", "even"})); // a new list
}

} // namespace
