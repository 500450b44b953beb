// The baseball draft class: the year's hundred prospects and their ranking, the reveal chance by
// the draft staff, pick grades by round, the sons of legends, automatic scouting and the AI
// teams' sort keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/TestLeague.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/roster/BaseballGenerator.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using Accuracy = ScoutingReport::ScoutingReportAccuracy;

namespace {

// This small pool is handed to the generator, so a test can check that a prospect's family name
// came from the names supplied.
const std::vector<std::string> NAMES = {"Ardley", "Brannock", "Castellan", "Dunmore", "Elkwood", "Farrow"};

// A batter of only singles and no walks (OPS = 2 x hits / at-bats), with a defence and a steal
// record; 1 of 2 steals grades 40 in speed.
std::shared_ptr<BaseballBatter> Batter(int32_t atBat, int32_t hits, int32_t defense = 40, int32_t steals = 1,
                                       int32_t attempts = 2) {
    auto b = std::make_shared<BaseballBatter>(Platform::LoadTag{});
    // The id is built from the counts alone, so two batters with the same at-bats and hits share
    // an id. A test that puts both in one class must rename one of them.
    b->Id = "b" + std::to_string(atBat) + "-" + std::to_string(hits);
    // With singles only and no walks, on-base and slugging are both hits / at-bats. That gives
    // round OPS values from small counts: 3 hits in 8 at-bats is 0.375 + 0.375 = 0.75.
    b->initialAtBat = atBat;
    b->initialHits = hits;
    b->DefenseRating = defense;
    b->initialSteals = steals;
    b->initialStealsAttempts = attempts;
    return b;
}

std::shared_ptr<DraftScout> Scout(std::string name, int32_t leader, int32_t pitching, int32_t batting,
                                  Accuracy accuracy = Accuracy::MEDIUM) {
    auto s = std::make_shared<DraftScout>(Platform::LoadTag{});
    // The id is copied before the next line moves the string away. In the other order the id would
    // be taken from a moved-from string.
    s->Id = name;
    s->Name = std::move(name);
    s->LeaderSkill = leader, s->PitchingSkill = pitching, s->BattingSkill = batting;
    s->ScoutingAccuracy = accuracy;
    return s;
}

class BaseballDraftFixture : public ::testing::Test {
protected:
    // Declared before the saver because members are built in this order and destroyed in reverse:
    // the temporary save root exists before the saver does and is released after it.
    ScopedSaveRoot root{"vexo-draft"};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();

    void SetUp() override {
        // The reset runs before the shared objects are filled, so state left by an earlier test is
        // gone and the settings below are not undone.
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        BaseballGenerator::SetLastNames(std::make_shared<const std::vector<std::string>>(NAMES));
    }
    void TearDown() override {
        // A null pool sends the generator back to the league's own names, so the test pool does
        // not outlast the test.
        BaseballGenerator::SetLastNames(nullptr);
        Platform::ResetAllForTests();
    }
    // Returns a reference to the scouting engine's live staff. Assigning a scout here changes whom
    // every draft class in the test asks.
    static DraftScouts& Staff() { return ScoutingEngine::GetInstance().GetDraftScouts(); }
    // A generated class of the seed.
    static BaseballDraftClass Generated(uint64_t seed, std::vector<std::shared_ptr<SportsPlayer>>* returned = nullptr) {
        // The seed holds for this function only, so equal seeds give equal classes whatever was
        // drawn before the call.
        Platform::ScopedRandomSeed s(seed);
        BaseballDraftClass draft;
        // GeneratePlayers fills the two lists and the ranking of the class and also returns the
        // prospects. A caller that needs the returned order passes a vector to receive it.
        auto players = draft.GeneratePlayers();
        if (returned) *returned = std::move(players);
        return draft;
    }
};

TEST_F(BaseballDraftFixture, AClassHoldsSeventyBattersAndThirtyPitchersRankedByTheirGrades) {
    std::vector<std::shared_ptr<SportsPlayer>> returned;
    BaseballDraftClass draft = Generated(120, &returned);
    ASSERT_EQ(draft.listBatters.size(), 70u);
    ASSERT_EQ(draft.listPitchers.size(), 30u);
    EXPECT_EQ(draft.GetPlayersCount(), 100);
    // Returned batters then pitchers, in list order.
    ASSERT_EQ(returned.size(), 100u);
    for (size_t i = 0; i < 70; ++i) EXPECT_EQ(returned[i], draft.listBatters[i]);
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(returned[70 + i], draft.listPitchers[i]);
    for (const auto& p : returned) {
        EXPECT_EQ(p->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_NE(std::find(NAMES.begin(), NAMES.end(), p->Name), NAMES.end()) << p->Name;
    }
    // Pitchers 20 to 29 are the starters (30 x 0.66 = 19.8).
    for (size_t i = 0; i < 30; ++i) EXPECT_EQ(draft.listPitchers[i]->IsStarter, i >= 20) << i;
    // The ranking holds every prospect once, each grade within the 5 % the staff may be off.
    ASSERT_EQ(draft.listRankedPlayers.size(), 100u);
    // The set drops duplicates, so 100 entries in both the list and the set mean that nobody is
    // ranked twice.
    std::set<std::string> ranked(draft.listRankedPlayers.begin(), draft.listRankedPlayers.end());
    EXPECT_EQ(ranked.size(), 100u);
    for (size_t i = 0; i + 1 < draft.listRankedPlayers.size(); ++i) {
        const auto better = draft.GetPlayerById<BaseballPlayer>(draft.listRankedPlayers[i]);
        const auto worse = draft.GetPlayerById<BaseballPlayer>(draft.listRankedPlayers[i + 1]);
        ASSERT_TRUE(better && worse);
        const double high = BaseballDraftClass::GetDraftRating(*better), low = BaseballDraftClass::GetDraftRating(*worse);
        // Neighbours may be out of true order only as far as the two factors allow. A 60 may stand
        // above a 66, since 60 x 1.05 = 63 reaches 66 x 0.95 = 62.7, but not above a 67, which
        // needs 63.65. Taking the max and min of both products keeps the bound right for a grade
        // below zero, where 0.95 gives the larger value.
        EXPECT_GE(std::max(high * 1.05, high * 0.95), std::min(low * 0.95, low * 1.05)) << i;
        // The ranking position is counted from 0, so it equals the index in the list.
        EXPECT_EQ(draft.getDraftRankingByQelStaff(*better), static_cast<int>(i));
    }
    // The same seed makes the same class, to the byte.
    BaseballDraftClass again = Generated(120);
    std::string where;
    EXPECT_TRUE(Platform::DeepEqualsRecord(draft, again, &where)) << where;
}

// Without names handed over, prospects take theirs from the league's shipped pool.
TEST_F(BaseballDraftFixture, ProspectsTakeFamilyNamesFromTheLeaguePool) {
    BaseballGenerator::SetLastNames(nullptr);
    const auto& pool = DataContainer::Instance().GetListLastNames();
    // An empty pool would make the name checks below fail for a reason unrelated to the draft, so
    // it is ruled out first.
    ASSERT_FALSE(pool.empty());
    BaseballDraftClass draft = Generated(7);
    for (const auto& p : draft.listBatters) EXPECT_NE(std::find(pool.begin(), pool.end(), p->Name), pool.end()) << p->Name;
    for (const auto& p : draft.listPitchers) EXPECT_NE(std::find(pool.begin(), pool.end(), p->Name), pool.end()) << p->Name;
}

TEST_F(BaseballDraftFixture, OneFactorIsDrawnPerProspectInListOrderAndTiesKeepThatOrder) {
    BaseballDraftClass draft;
    auto strong = Batter(100, 37), weak = Batter(100, 36); // grades 46 and 42
    auto twin = std::make_shared<BaseballBatter>(*weak);
    // The copy took over the weak batter's id. Without a new one the ranking could not show which
    // of the two came first.
    twin->Id = "twin";
    // List order matters here: the three scripted draws below go to weak, strong and twin in turn.
    draft.listBatters = {weak, strong, twin};
    const double ws = BaseballDraftClass::GetDraftRating(*strong), ww = BaseballDraftClass::GetDraftRating(*weak);
    ASSERT_GT(ws, ww);
    // With grades 42 and 46 the margin is narrow: 42 x 1.05 x 0.999 is about 44.06 and 46 x 0.95
    // is 43.7. If the grading changes, this precondition fails before the ranking check can
    // mislead.
    ASSERT_GT(ww * 1.05 * 0.999, ws * 0.95); // the top factor lifts the weak one above the strong one
    Platform::ScopedRandomSeed seed(1);
    Platform::RandomSource::ScriptDoubles({0.999, 0.0, 0.999});
    draft.RankProspects();
    // Weak and twin have the same grade and the same draw, so they tie, and weak stays first
    // because he is first in the list. The strong batter drew the lowest factor and falls behind
    // both.
    EXPECT_EQ(draft.listRankedPlayers, (std::vector<std::string>{weak->Id, "twin", strong->Id}));
    // A player who is not in the ranking gives -1, which cannot be mistaken for the top place, 0.
    EXPECT_EQ(draft.getDraftRankingByQelStaff(*Batter(1, 1)), -1);
}

TEST_F(BaseballDraftFixture, TheRevealChanceComesFromTheAskedScout) {
    struct Case {
        const char* name;
        std::shared_ptr<DraftScout> leader, pitching, batting;
        // The roll decides who is asked: up to 49 the pitching scout, from 50 the batting scout.
        // An absent scout stands at a flat 40, and a leader adds a tenth of his skill without the
        // fraction, so 57 adds 5, and 99 with no batting scout gives 9 + 40 = 49.
        int32_t roll, chance;
    };
    const auto varnok = Scout("Varnok", 0, 60, 30, Accuracy::LOW);
    const auto borrin = Scout("Borrin", 0, 20, 50, Accuracy::HIGH);
    const std::vector<Case> cases = {
        {"no leader, no pitching scout", nullptr, nullptr, borrin, 49, 40},
        {"no leader, batting scout", nullptr, nullptr, borrin, 50, 50 - 5 - 7},
        {"leader's tenth, whole", Scout("Lead", 57, 0, 0), varnok, nullptr, 1, 5 + 60 + 10 + 7},
        {"leader, no batting scout", Scout("Lead", 99, 0, 0), varnok, nullptr, 100, 9 + 40},
    };
    for (const auto& k : cases) {
        // All three posts are set for each case, nulls included, so no scout carries over from the
        // case before.
        Staff().LeaderScout = k.leader, Staff().PitchingScout = k.pitching, Staff().BattingScout = k.batting;
        BaseballDraftClass draft;
        Platform::RandomSource::ScriptInts({k.roll});
        EXPECT_EQ(draft.ChanceToRevealProspect(), k.chance) << k.name;
        // The script is cleared after each case, so a roll that was not used cannot answer the
        // next one.
        Platform::RandomSource::ClearScript();
    }
}

TEST_F(BaseballDraftFixture, ABattersGradeByOpsDefenceSpeedAndRound) {
    struct Case {
        const char* name;
        std::shared_ptr<BaseballBatter> batter;
        int round, grade;
    };
    // Each round adds 20, and the floor at 0 is applied last: q 0.58 in round 2 is -20 + 40 = 20,
    // where flooring first would give 40. The 0.75 and 0.80 rows pin the ends of one step, both
    // 40, and 0.81 already gives 60. The last two rows add defence and speed to the same 40, for
    // 50 and 31.
    const std::vector<Case> cases = {
        {"q 0.58", Batter(100, 29), 0, 0},  // -20, never below 0
        {"q 0.58, round 2", Batter(100, 29), 2, 20},
        {"q 0.60", Batter(10, 3), 0, 0},
        {"q 0.70", Batter(20, 7), 0, 20},
        {"q 0.75 exactly", Batter(8, 3), 0, 40},
        {"q 0.80 exactly", Batter(5, 2), 0, 40},
        {"q 0.81", Batter(200, 81), 0, 60},
        {"q 0.90", Batter(20, 9), 0, 70},
        {"q 0.75 in round 3", Batter(8, 3), 3, 100},
        {"defence 65, speed 70", Batter(8, 3, 65, 7, 8), 0, 40 + 5 + 5},
        {"defence 15, speed 11", Batter(8, 3, 15, 9, 64), 0, 40 - 5 - 4},
    };
    // Checks that 7 of 8 and 9 of 64 steals really give the speeds named in the table. The indexes
    // 9 and 10 are the last two rows, so they have to follow if rows are added or moved before
    // them.
    ASSERT_EQ(BaseballRatingHelper::GetSpeedRating(*cases[9].batter), 70);
    ASSERT_EQ(BaseballRatingHelper::GetSpeedRating(*cases[10].batter), 11);
    BaseballDraftClass draft;
    for (const auto& k : cases) {
        EXPECT_EQ(draft.GetDraftPickQuality(*k.batter, k.round), k.grade) << k.name;
        // The same grade must come out when the caller only knows the player as a SportsPlayer, so
        // the general overload has to find out that he is a batter.
        EXPECT_EQ(draft.GetDraftPickQuality(static_cast<const SportsPlayer&>(*k.batter), k.round), k.grade) << k.name;
    }
    // A pitcher: his ERA grade, 20 a round and his potential.
    Platform::ScopedRandomSeed seed(3);
    auto pitcher = BaseballPitcher::GeneratePitcher("Hale", 0, true, 0);
    // The pitcher is generated, so the expected grade is put together from his own ratings. The
    // fixed part is the round: 2 x 20 = 40.
    EXPECT_EQ(draft.GetDraftPickQuality(*pitcher, 2), BaseballRatingHelper::GetEraRating(*pitcher) + 40 + pitcher->Potential);
}

TEST_F(BaseballDraftFixture, StrategySortKeysOfBattersAndPitchers) {
    auto b = Batter(8, 3, 50); // OPS 0.75
    b->Potential = 49;
    EXPECT_EQ(BaseballDraftClass::GetBattersStrategySorter(*b, 4), 0);
    b->Potential = 50;
    EXPECT_EQ(BaseballDraftClass::GetBattersStrategySorter(*b, 5), 1);
    // With an OPS of 0.75 and a defence of 50 this is 75 + 40 = 115. Strategy 3 below keeps the
    // defence part alone, 40.
    EXPECT_EQ(BaseballDraftClass::GetBattersStrategySorter(*b, 2), 75 + 40); // OPS x 100 + 0.8 x 50
    EXPECT_EQ(BaseballDraftClass::GetBattersStrategySorter(*b, 3), 40);
    // The weighted sum is truncated once, at the end. Truncating the hitting part first could give
    // a key that is one lower.
    EXPECT_EQ(BaseballDraftClass::GetBattersStrategySorter(*b, 0),
              Platform::TruncateToInt(BaseballRatingHelper::GetHittingRating(*b) * 2.5 + BaseballRatingHelper::GetPowerRating(*b)));
    // An unknown strategy gives 0 to the batter instead of failing, so a list sorted by it is one
    // long tie.
    EXPECT_EQ(BaseballDraftClass::GetBattersStrategySorter(*b, 9), 0);
    Platform::ScopedRandomSeed seed(4);
    auto p = BaseballPitcher::GeneratePitcher("Hale", 0, true, 0);
    // Potential is fixed at 3 so that strategy 4 has a known addition to the ERA grade, 6. The
    // other keys are compared with the rating helpers because the pitcher is generated.
    p->Potential = 3;
    const int era = BaseballRatingHelper::GetEraRating(*p);
    EXPECT_EQ(BaseballDraftClass::GetPitchersStrategySorter(*p, 0), era);
    EXPECT_EQ(BaseballDraftClass::GetPitchersStrategySorter(*p, 1),
              era + BaseballRatingHelper::GetCommandRating(*p) + BaseballRatingHelper::GetStrikeoutsRating(*p));
    EXPECT_EQ(BaseballDraftClass::GetPitchersStrategySorter(*p, 3), BaseballRatingHelper::GetDraftRating(*p));
    EXPECT_EQ(BaseballDraftClass::GetPitchersStrategySorter(*p, 4), era + 6);
}

TEST_F(BaseballDraftFixture, ALegendsSonMayJoinTheClassLast) {
    Testing::RegisterRecords();
    Testing::TestSeason season;
    BaseballDraftClass draft = Generated(121);
    EXPECT_FALSE(draft.AddProspectsFromHallOfFame(season)); // an empty hall draws nothing
    auto legend = Batter(500, 150);
    legend->FirstName = "Orrin", legend->Name = "Quell", legend->preferedPosition = "SS";
    auto pitcher = std::make_shared<BaseballPitcher>(Platform::LoadTag{});
    pitcher->Name = "Voss";
    // The scripted key index below follows this order: 0 picks team1 with the batter and 1 picks
    // team2 with the pitcher.
    season.MapHallOfFame.set("team1", {legend});
    season.MapHallOfFame.set("team2", {pitcher});

    Platform::RandomSource::ScriptInts({0, 0, 20}); // key, player, then a roll not below 20
    EXPECT_FALSE(draft.AddProspectsFromHallOfFame(season));
    // A lost roll must leave the class as it was, with its 100 prospects.
    EXPECT_EQ(draft.GetPlayersCount(), 100);

    for (int i = 0; i < 2; ++i) {
        Platform::ScopedRandomSeed seed(7 + i);
        // A roll of 19 is the highest that brings a son, since 20 was refused above. The first
        // pass picks the batter and the second the pitcher, so both kinds of son are made.
        Platform::RandomSource::ScriptInts({i, 0, 19});
        ASSERT_TRUE(draft.AddProspectsFromHallOfFame(season));
    }
    EXPECT_EQ(draft.GetPlayersCount(), 102);
    // Sons are appended to the ranking without ranking the class again: the batter's son takes
    // index 100 and the pitcher's son index 101.
    ASSERT_EQ(draft.listRankedPlayers.size(), 102u);
    const auto son = draft.listBatters.back();
    // The son gets the legend's family name with "Jr" added, and keeps his first name and
    // position. He starts at level 0, whatever his father reached.
    EXPECT_EQ(son->Name, "Quell Jr");
    EXPECT_EQ(son->FirstName, "Orrin");
    EXPECT_EQ(son->preferedPosition, "SS");
    EXPECT_EQ(son->PlayerLevel, 0);
    EXPECT_EQ(draft.listRankedPlayers[100], son->Id);
    const auto pitcherSon = draft.listPitchers.back();
    EXPECT_EQ(pitcherSon->Name, "Voss Jr");
    EXPECT_TRUE(pitcherSon->IsStarter);
    EXPECT_EQ(draft.listRankedPlayers.back(), pitcherSon->Id);
}

TEST_F(BaseballDraftFixture, AutoScoutingNeedsTheWholeStaffAndMarksTheTopProspects) {
    BaseballDraftClass draft = Generated(122);
    Staff().LeaderScout = Scout("Lead", 100, 0, 0, Accuracy::HIGH);
    Staff().PitchingScout = Scout("Pitch", 0, 100, 0);
    // One empty post is enough to refuse. The refusal must change nothing, so the used flag stays
    // down and the favourites stay empty.
    EXPECT_FALSE(draft.AutoScoutDraft());
    EXPECT_FALSE(draft.HasUsedAutoScouting);
    EXPECT_TRUE(draft.listFavoritePlayers.empty());

    // Perfect scouts see the true grades: the favourites are the best 15 batters and 5 pitchers.
    Staff().BattingScout = Scout("Bat", 0, 0, 100);
    // This batter is a favourite before the run. He has to stay first in the list, and he must not
    // be entered again if he is also among the best 15.
    const std::string already = draft.listBatters[0]->Id;
    draft.listFavoritePlayers = {already};
    ASSERT_TRUE(draft.AutoScoutDraft());
    EXPECT_TRUE(draft.HasUsedAutoScouting);
    // The list is taken by value, so sorting it leaves the order of the class alone. The stable
    // sort lets equal grades keep their draft order, which the exact comparison below relies on.
    auto best = [&](auto list, size_t n) {
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return BaseballDraftClass::GetDraftRating(*a) > BaseballDraftClass::GetDraftRating(*b);
        });
        std::vector<std::string> ids;
        for (size_t i = 0; i < n; ++i) ids.push_back(list[i]->Id);
        return ids;
    };
    // The expected order is the existing favourite, then the batters from best down, then the
    // pitchers, skipping ids already there. That makes 20 entries if he is among the best batters
    // and 21 if not.
    std::vector<std::string> expected = {already};
    for (const auto& ids : {best(draft.listBatters, 15), best(draft.listPitchers, 5)})
        for (const auto& id : ids)
            if (std::find(expected.begin(), expected.end(), id) == expected.end()) expected.push_back(id);
    EXPECT_EQ(draft.listFavoritePlayers, expected);

    // Shallow reports: 5 batters and 15 pitchers.
    draft.listFavoritePlayers.clear();
    // Only the leader's accuracy changes, so it is his setting that turns the split from 15 and 5
    // to 5 and 15. The list was emptied first, so the total is exactly 20.
    Staff().LeaderScout->ScoutingAccuracy = Accuracy::LOW;
    // The used flag is still set from the first run and does not block a second one.
    ASSERT_TRUE(draft.AutoScoutDraft());
    // The typed lookup gives null when the id belongs to a pitcher, so this counts the batters
    // among the favourites.
    const auto batters = std::count_if(draft.listFavoritePlayers.begin(), draft.listFavoritePlayers.end(),
                                       [&](const std::string& id) { return draft.GetPlayerById<BaseballBatter>(id) != nullptr; });
    EXPECT_EQ(batters, 5);
    EXPECT_EQ(draft.listFavoritePlayers.size(), 20u);
}

TEST_F(BaseballDraftFixture, LookupsAndRemovalsByKind) {
    BaseballDraftClass draft = Generated(123);
    // The shared pointers keep both players alive after their removal, so their ids can still be
    // looked up below.
    const auto batter = draft.listBatters[3];
    const auto pitcher = draft.listPitchers[4];
    EXPECT_EQ(draft.GetPlayerById(batter->Id), batter);
    EXPECT_EQ(draft.GetPlayerById(pitcher->Id), pitcher);
    EXPECT_EQ(draft.GetPlayerById("nobody"), nullptr);
    // The class takes the player out of the list of his kind, so one call for each kind brings 100
    // down to 98.
    draft.RemovePlayerFromList(*batter);
    draft.RemovePlayerFromList(*pitcher);
    EXPECT_EQ(draft.GetPlayersCount(), 98);
    EXPECT_EQ(draft.GetPlayerById(batter->Id), nullptr);
    EXPECT_NE(draft.getDraftRankingByQelStaff(*batter), -1); // the ranking keeps him
    // A player who is neither batter nor pitcher is graded 0 even in round 1: the bonus for the
    // round is not added for him.
    EXPECT_EQ(draft.GetDraftPickQuality(Testing::TestPlayer{Platform::LoadTag{}}, 1), 0);
}

TEST_F(BaseballDraftFixture, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(120);
    // Each problem is reported as a failure of its own, so one run shows them all instead of
    // stopping at the first.
    for (const auto& problem : VexoTest::SweepRecordType("BaseballDraftClass")) ADD_FAILURE() << problem;
    // A generated class on the store, whole.
    auto draft = std::make_shared<BaseballDraftClass>(Generated(124));
    // A favourite is added so that this list is not empty when it goes through the save and the
    // comparison.
    draft->listFavoritePlayers = {draft->listBatters[0]->Id};
    saver->Save(DataContainer::PREFS_DRAFT, draft, true);
    // Loaded through the base type on purpose: the cast below succeeds only if the stored record
    // kept its concrete class.
    auto loaded = saver->Load<std::shared_ptr<DraftClass>>(DataContainer::PREFS_DRAFT, true);
    ASSERT_NE(std::dynamic_pointer_cast<BaseballDraftClass>(loaded), nullptr);
    std::string where;
    EXPECT_TRUE(Platform::DeepEqualsRecord(*draft, *loaded, &where)) << where;
}

} // namespace
