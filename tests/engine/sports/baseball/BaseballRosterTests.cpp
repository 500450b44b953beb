// A new team's roster from the prepared catalogue and invented players, generation contracts,
// and the fill-in of a roster that ran short.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "common/LogCapture.h"
#include "engine/core/ListExtensions.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;

namespace {

// Invented players draw their names from this list, so a name outside it cannot belong to one of
// them.
const std::vector<std::string> kNames{"Ashcombe", "Brennick", "Corliss", "Dunmore", "Elsworth"};

struct BaseballRosterTest : ::testing::Test {
    // gtest builds a new fixture for each test, so each one starts from the same seed whatever ran
    // before it.
    Platform::ScopedRandomSeed seed{59};
};

// Sets the identity of a team and leaves its roster to the caller. The id comes from the city
// alone, so two teams of one city share it, which the comparison of a team with its rebuilt twin
// relies on.
std::shared_ptr<BaseballTeam> NewTeam(const std::string& city, const std::string& name = "Gulls") {
    auto team = std::make_shared<BaseballTeam>(Platform::LoadTag{});
    team->Id = "T-" + city;
    team->City = city;
    team->Name = name;
    team->teamStrategyLearner = std::make_shared<TeamStrategyLearner>(Platform::LoadTag{});
    return team;
}

size_t CountAt(const BaseballTeam& team, const std::string& position) {
    size_t n = 0;
    // The comparison adds 1 or 0. It looks at the preferred position, not at the one the player
    // holds in the lineup.
    for (const auto& b : team.listBatters) n += b->preferedPosition == position;
    return n;
}

// What every generated roster satisfies, whatever its source.
void ExpectPlayableRoster(const BaseballTeam& team, const std::string& what) {
    EXPECT_GE(team.listBatters.size(), 14u) << what;
    EXPECT_GE(team.ListStarters().size(), 5u) << what;
    EXPECT_GE(team.ListRelievers().size(), 2u) << what;
    const auto starters = team.ListStarters();
    // The pitcher list must begin with the starters, in the very order ListStarters gives, and the
    // relievers follow.
    for (size_t i = 0; i < starters.size(); ++i) EXPECT_EQ(team.listPitchers[i], starters[i]) << what << ": rotation first";
    std::vector<std::string> slots;
    // The lineup is read by current position and sorted, so the batting order does not matter.
    // Each of the nine slots must occur exactly once; a hole or a double breaks the equality.
    for (const auto& b : team.BattingLineup()) slots.push_back(b->currentPosition);
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<std::string>{"1B", "2B", "3B", "C", "CF", "DH", "LF", "RF", "SS"})) << what;
    // The money covers the payroll with 5 to spare but is at least 150: a payroll of 140 gives
    // 150, one of 160 gives 165.
    EXPECT_DOUBLE_EQ(team.TeamMoney(), std::max(team.currentPayroll() + 5, 150.0)) << what;
    for (const auto& p : team.GetListAllPlayers()) {
        // The lines below read through the contract, so a missing one must stop here. The
        // assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(p->CurrentContract) << what << " " << p->Name;
        EXPECT_LE(p->CurrentContract->money, 25) << what << " " << p->Name;
        EXPECT_FALSE(p->CurrentContract->IsScrubContract) << what << ": nobody was missing";
        if (p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
            EXPECT_EQ(p->CurrentContract->money, 0) << what;
        }
    }
}

TEST_F(BaseballRosterTest, ACityWithoutPreparedPlayersIsInventedWhole) {
    BaseballTeam::ExistingBatters noBatters;
    auto team = NewTeam("Nowhere");
    // An empty batter catalogue and a null pitcher catalogue must both be accepted and mean that
    // nobody is prepared.
    team->generateTeam(kNames, &noBatters, nullptr, false);
    ExpectPlayableRoster(*team, "invented");
    EXPECT_EQ(team->listBatters.size(), 14u);
    // Six positions with two players each, one catcher and one shortstop make the 14 batters. None
    // is invented as a designated hitter, so a spare player fills that slot in the lineup.
    for (const char* position : {"1B", "2B", "3B", "RF", "CF", "LF"}) EXPECT_EQ(CountAt(*team, position), 2u) << position;
    EXPECT_EQ(CountAt(*team, "C"), 1u);
    EXPECT_EQ(CountAt(*team, "SS"), 1u);
    EXPECT_EQ(team->ListStarters().size(), 5u);
    EXPECT_EQ(team->ListRelievers().size(), 4u);
    for (const auto& p : team->GetListAllPlayers())
        EXPECT_NE(std::find(kNames.begin(), kNames.end(), p->Name), kNames.end()) << p->Name;
    // Invented players have the years their invented careers took: a rookie is young, a veteran
    // old enough for his level.
    for (const auto& p : team->GetListAllPlayers()) {
        EXPECT_GE(p->Age, p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE ? 21 : 24) << p->Name;
        EXPECT_LE(p->Age, p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE ? 24 : 34) << p->Name;
    }
}

// Templates for one city: `batters` batters, `starters` starters and `relievers` relievers.
struct Catalogue {
    BaseballTeam::ExistingBatters batters;
    BaseballTeam::ExistingPitchers pitchers;
    Catalogue(const std::string& city, int batterCount, int starters, int relievers) {
        auto& b = batters[city];
        // All prepared batters prefer second base. A full lineup built from them shows that
        // players are also placed away from their preferred position.
        for (int i = 0; i < batterCount; ++i) b.push_back(RatedBatter("pb" + std::to_string(i), "2B", 70));
        auto& p = pitchers[city];
        for (int i = 0; i < starters; ++i) p.push_back(RatedPitcher("ps" + std::to_string(i), 70, true));
        for (int i = 0; i < relievers; ++i) p.push_back(RatedPitcher("pr" + std::to_string(i), 70, false));
    }
};

TEST_F(BaseballRosterTest, PreparedPlayersAreCopiedAndCompletedWithInventedOnes) {
    // 16 batters are more than the 14 a new team needs, so none should be invented, while the
    // pitchers fall short in both roles.
    Catalogue catalogue("Red Mesa", 16, 3, 1);
    auto nameless = RatedBatter("nameless", "C", 70);
    // An empty name marks a template that must not reach the team, even though it is the only
    // catcher in the catalogue.
    nameless->Name = "";
    catalogue.batters["Red Mesa"].push_back(nameless);
    auto prospect = RatedPitcher("prospect", 70, false);
    prospect->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // A potential of 0 on a rookie template has to be replaced on the copy only; both sides are
    // checked below.
    prospect->Potential = 0;
    catalogue.pitchers["Red Mesa"].push_back(prospect);

    auto team = NewTeam("Red Mesa");
    team->generateTeam(kNames, &catalogue.batters, &catalogue.pitchers, false);
    ExpectPlayableRoster(*team, "prepared");
    EXPECT_EQ(team->listBatters.size(), 16u) << "no invented batter; the nameless template is skipped";
    EXPECT_EQ(team->getBatterById("nameless"), nullptr);
    for (int i = 0; i < 16; ++i) {
        const std::string id = "pb" + std::to_string(i);
        auto copy = team->getBatterById(id);
        ASSERT_TRUE(copy) << id;
        // The copy keeps the template's id but must be another object. Contracts are given to the
        // copies, and a shared object would carry them into the next team built from the
        // catalogue.
        EXPECT_NE(copy, catalogue.batters["Red Mesa"][static_cast<size_t>(i)]) << "a copy, not the template";
    }
    for (const auto& t : catalogue.batters["Red Mesa"]) EXPECT_FALSE(t->CurrentContract) << "templates stay untouched";
    EXPECT_GE(team->getPitcherById("prospect")->Potential, 1) << "a rookie template draws his potential";
    EXPECT_EQ(prospect->Potential, 0);

    // 3 prepared starters and 2 prepared relievers: 2 starters and 2 relievers are invented.
    EXPECT_EQ(team->listPitchers.size(), 9u);
    EXPECT_EQ(team->ListStarters().size(), 5u);
    EXPECT_EQ(team->ListRelievers().size(), 4u);

    // The first team had a second prepared reliever, the prospect. Without him the same targets of
    // 5 starters and 4 relievers need one more invented reliever.
    auto threeAndOne = NewTeam("Red Mesa");
    Catalogue plain("Red Mesa", 16, 3, 1);
    threeAndOne->generateTeam(kNames, &plain.batters, &plain.pitchers, false);
    EXPECT_EQ(threeAndOne->ListStarters().size(), 5u) << "two starters invented";
    EXPECT_EQ(threeAndOne->ListRelievers().size(), 4u) << "three relievers invented";
}

TEST_F(BaseballRosterTest, SomeTeamsNeverTakePreparedPlayers) {
    struct Case {
        const char* what;
        std::string name;
        bool random;
    };
    // The catalogue has players for this very city, so only the team's name or the random flag can
    // keep them out.
    for (const Case& c : std::vector<Case>{{"the free agents", SportsTeam::FREE_AGENTS_NAME, false},
                                           {"the special team", SportsTeam::SPECIAL_TEAM_NAME, false},
                                           {"a random roster", "Gulls", true}}) {
        Catalogue catalogue("Red Mesa", 5, 2, 2);
        auto team = NewTeam("Red Mesa", c.name);
        team->generateTeam(kNames, &catalogue.batters, &catalogue.pitchers, c.random);
        EXPECT_EQ(team->getPlayerById("pb0"), nullptr) << c.what;
        EXPECT_EQ(team->getPlayerById("ps0"), nullptr) << c.what;
        // 14 batters and 9 pitchers are the sizes of a roster invented whole, so the refused
        // players were fully replaced.
        EXPECT_EQ(team->listBatters.size(), 14u) << c.what;
        EXPECT_EQ(team->listPitchers.size(), 9u) << c.what;
    }
    auto freeAgents = NewTeam("Red Mesa", SportsTeam::FREE_AGENTS_NAME);
    Catalogue catalogue("Red Mesa", 5, 2, 2);
    // This skips generateTeam, so the refusal must sit in the method that adds the players.
    freeAgents->AddExistingPlayersToTeam(&catalogue.batters, &catalogue.pitchers);
    EXPECT_TRUE(freeAgents->GetListAllPlayers().empty()) << "not even when asked directly";
}

TEST_F(BaseballRosterTest, TheAuthoredCatalogueSeedsTheLeagueTheSameWayForTheSameSeed) {
    const auto batters = BaseballExistingPlayers::GetExistingBatters();
    const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
    std::vector<std::shared_ptr<BaseballTeam>> league;
    for (const auto& [city, templates] : *batters) {
        if (!BaseballExistingPlayers::IsCityKey(city)) continue;
        // The seed is set right before the first team is built, so that its draws can be repeated
        // below. Later teams carry on from wherever the sequence stands.
        if (league.empty()) RandomSource::Seed(59);
        auto team = NewTeam(city);
        team->generateTeam(kNames, batters.get(), pitchers.get(), false);
        ExpectPlayableRoster(*team, city);
        for (const auto& t : templates) EXPECT_TRUE(team->getBatterById(t->Id)) << city << " " << t->Name;
        // The result of the search is used directly, so each city with batters needs a pitcher
        // list too.
        for (const auto& t : *pitchers->find(city)) EXPECT_TRUE(team->getPitcherById(t->Id)) << city << " " << t->Name;
        league.push_back(team);
    }
    // The rebuild below reads the first team, so an empty league has to stop the test here.
    ASSERT_GE(league.size(), 3u);

    RandomSource::Seed(59);
    // Same seed, same city and same catalogue must give an equal team down to each member, which
    // includes the ids of the invented players.
    auto again = NewTeam(league[0]->City);
    again->generateTeam(kNames, batters.get(), pitchers.get(), false);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(league[0], again, &where)) << where;
}

TEST_F(BaseballRosterTest, GenerationContractsByLevel) {
    struct Case {
        int level;
        // bool0 is the integer handed to the random source, not the truth value: 0 means true and
        // adds a year. A player of level 2 gets 2 years on a 1 and 3 years on a 0.
        int32_t bool0, years;
    };
    // GetRandomBool is true on a 0.
    for (Case c : {Case{0, 1, 1}, Case{0, 0, 2}, Case{1, 1, 1}, Case{1, 0, 2}, Case{2, 1, 2}, Case{2, 0, 3},
                   Case{3, 1, 3}, Case{3, 0, 4}}) {
        auto team = NewTeam("Nowhere");
        auto star = RatedBatter("b", "1B", 99);
        star->PlayerLevel = c.level;
        star->ListTitles = {BaseballBatter::BATTER_TITLE_MVP};
        // The script is set directly before the call, so that the one integer in it decides the
        // length of the contract and is not used up by building the player.
        RandomSource::ScriptInts({c.bool0});
        team->AddContractToPlayerAtTeamGen(*star);
        ASSERT_TRUE(star->CurrentContract);
        EXPECT_EQ(star->CurrentContract->duration, c.years) << "level " << c.level;
        // A rookie plays for nothing whatever his price; the others get their price, but no more
        // than 25.
        EXPECT_EQ(star->CurrentContract->money, c.level == 0 ? 0 : std::min(25, star->GetPlayerPrice())) << c.level;
        EXPECT_FALSE(star->CurrentContract->isExtension || star->CurrentContract->isMinorTeam);
    }
    auto star = RatedBatter("b", "1B", 99);
    star->ListTitles = {BaseballBatter::BATTER_TITLE_MVP};
    ASSERT_GT(star->GetPlayerPrice(), 25) << "the cap must be reached for this case to mean anything";
}

TEST_F(BaseballRosterTest, AShortRosterIsToppedUpWithFreeWeakRookies) {
    // The fill-in aims lower than the generation of a new team: 12 batters and 4 starters. This
    // team is one short of each, and its 2 relievers are enough.
    auto team = TeamWith(11, 3, 2);
    // The first batter and the first pitcher get different genders, and each fill-in is expected
    // to match the one from his own list.
    team->listBatters[0]->Gender = 1;
    team->listPitchers[0]->Gender = 0;
    team->listPitchers[0]->Energy = 10; // the fill-in starter is fresher and should lead the rotation
    team->FillEmptyPlayerSpots(kNames);
    ASSERT_EQ(team->listBatters.size(), 12u);
    ASSERT_EQ(team->listPitchers.size(), 6u);
    const auto& batter = team->listBatters.back();
    const auto starters = team->ListStarters();
    ASSERT_EQ(starters.size(), 4u);
    EXPECT_EQ(team->ListRelievers().size(), 2u);
    // Rotation by energy, equals in their order: S1, S2, the fill-in (fresh), then the tired S0.
    EXPECT_EQ(IdsOf(team->listPitchers)[3], "S0");
    // The new batter stands at the end of his list, but the pitchers were sorted again, so the new
    // starter is third. The id check proves that this is not one of the old players.
    const auto fillIn = team->listPitchers[2];
    for (const char* id : {"S0", "S1", "S2", "R0", "R1"}) ASSERT_NE(fillIn->Id, id);
    for (const std::shared_ptr<BaseballPlayer>& p : {std::shared_ptr<BaseballPlayer>(batter),
                                                     std::shared_ptr<BaseballPlayer>(fillIn)}) {
        EXPECT_EQ(p->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_EQ(p->Potential, 0);
        ASSERT_TRUE(p->CurrentContract);
        EXPECT_TRUE(p->CurrentContract->IsScrubContract);
        EXPECT_EQ(p->CurrentContract->money, 0);
    }
    EXPECT_EQ(batter->Gender, 1);
    EXPECT_EQ(fillIn->Gender, 0);
    const std::vector<std::string> early{"1B", "2B", "3B", "RF", "CF"};
    EXPECT_NE(std::find(early.begin(), early.end(), batter->preferedPosition), early.end()) << batter->preferedPosition;

    // Filling a full roster must leave the random sequence where it was, or a needless call would
    // change each later result.
    const uint64_t draws = RandomSource::DrawCount();
    team->FillEmptyPlayerSpots(kNames);
    EXPECT_EQ(RandomSource::DrawCount(), draws) << "a full roster draws nothing";
    EXPECT_EQ(team->GetListAllPlayers().size(), 18u);
}

TEST_F(BaseballRosterTest, AFillInPitcherWhoseCareerCameOutTooGoodIsMadeWorse) {
    bool degraded = false;
    bool kept = false;
    // It depends on the seed whether the invented career is too good. Seeds are tried until both
    // outcomes were seen, 60 at most.
    for (uint64_t s = 1; s <= 60 && !(degraded && kept); ++s) {
        // The same draws as the fill-in's: a name, then the invented career.
        RandomSource::Seed(s);
        // The name itself is not needed. The call uses up the draw the fill-in spends on it, so
        // that the career after it comes out the same.
        ListExtensions::Sample(kNames);
        const auto twin = BaseballPitcher::GeneratePitcher("x", SportsPlayer::PLAYER_LEVEL_ROOKIE, true, 0.85);

        RandomSource::Seed(s);
        // With 12 batters no batter is invented before the starter. The team is built after
        // seeding, so building it must draw nothing, or the twin would no longer match.
        auto team = TeamWith(12, 3, 2);
        team->FillEmptyPlayerSpots(kNames);
        const auto starters = team->ListStarters();
        ASSERT_EQ(starters.size(), 4u);
        auto fillIn = team->getPitcherById(twin->Id);
        ASSERT_TRUE(fillIn) << "seed " << s;
        // An ERA under 4.50 is raised by half through the runs, and the product is cut to a whole
        // number: 31 runs become 46.5 and so 46. The expected value uses single precision and the
        // same cut.
        if (twin->Era() < 4.5) {
            degraded = true;
            EXPECT_EQ(fillIn->initialRuns, static_cast<int>(static_cast<float>(twin->initialRuns) * 1.5f)) << s;
        } else {
            kept = true;
            EXPECT_EQ(fillIn->initialRuns, twin->initialRuns) << s;
        }
    }
    EXPECT_TRUE(degraded && kept) << "both kinds of invented career were seen";
}

TEST_F(BaseballRosterTest, ARosterThatCannotBeFilledStaysShortWithALogLine) {
    struct Case {
        const char* what;
        bool pitcher;
    };
    for (Case c : {Case{"a batter", false}, Case{"a starter", true}}) {
        // The fill-in's id is known in advance: it is the next one the id stream gives.
        RandomSource::Seed(5);
        const std::string nextId = c.pitcher ? BaseballPitcher::GeneratePitcher("x", 0, true, 0.85)->Id
                                             : BaseballBatter::GenerateBatter("x", "1B", 0, 0.85)->Id;
        auto team = TeamWith(c.pitcher ? 12 : 11, 3, 2);
        if (c.pitcher)
            team->listPitchers.back()->Id = nextId; // a reliever, so the rotation is still short
        else
            team->listBatters.back()->Id = nextId;
        // Going back to the same seed makes the fill-in receive the id learned above.
        RandomSource::Seed(5);
        VexoTest::LogCapture log;
        team->FillEmptyPlayerSpots(kNames);
        // Exactly one warning means that the fill-in gives up after the refused player instead of
        // trying again and again.
        EXPECT_EQ(log.Warnings(), 1u) << c.what;
        EXPECT_EQ(team->listBatters.size(), c.pitcher ? 12u : 11u) << c.what;
        if (c.pitcher) {
            EXPECT_EQ(team->ListStarters().size(), 3u) << c.what;
        }
    }
}

} // namespace
