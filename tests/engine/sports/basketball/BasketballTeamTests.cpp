/*
 * Exercises a basketball team through its whole life: construction, roster order, strategies,
 * money, generation, contract offers, retirement, season rollover and mails about ending
 * contracts. Rosters are built from players with an exact rating, so expected orders and sums can
 * be worked out by hand. Where the code draws random numbers, a test either queues the values in
 * RandomSource beforehand, in the order they will be consumed, or checks ranges only. That queue
 * is shared state, so several tests confirm it is used up, and one empties it after each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using Rotation = BasketballTeam::RotationStrategy;
using PlayerPtr = BasketballTeam::PlayerPtr;

namespace {

// GoogleTest builds a new fixture for each test, so each starts from the same seed whatever ran
// before it. Names is a reference to the generator's list, not a copy.
struct BasketballTeamTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{2024};
    const std::vector<std::string>& names = GeneratedPlayerNames();
};

// A player of the given rating: the blank profile rates 59, and the shooting training adds to it.
PlayerPtr Rated(int position, int rating, const std::string& id) {
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Name = id;
    p->Position = position;
    // The bonus is the distance from the blank rating: 99 gives 40, 60 gives 1. If the blank
    // profile's rating changes, this constant has to follow, or the expected figures below shift.
    p->TrainingBonus = rating - 59;
    return p;
}

// The fixed id and city are relied on further down: T1 turns up as LastTeamId and in offers, and
// Aldmoor is the key under which the authored players are found.
std::shared_ptr<BasketballTeam> Team(std::vector<PlayerPtr> players = {}) {
    auto t = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    t->Id = "T1";
    t->City = "Aldmoor";
    t->Name = "Owls";
    t->SetListPlayers(std::move(players));
    return t;
}

std::vector<std::string> Ids(const BasketballTeam::PlayerList& players) {
    std::vector<std::string> ids;
    for (const auto& p : players) ids.push_back(p->Id);
    return ids;
}

TEST_F(BasketballTeamTest, ConstructionDrawsTheStrategiesAndKeepsTheStartersLate) {
    // The four values are distinct so that a changed order of draws shows: main offense, secondary
    // offense, main defense, secondary defense. An empty queue afterwards proves that all four
    // were consumed.
    RandomSource::ScriptInts({3, 5, 2, 4});
    BasketballTeam team("Aldmoor", "Owls", "#334455");
    EXPECT_EQ(team.MainOffenseStrategy, 3);
    EXPECT_EQ(team.SecondaryOffenseStrategy, 5);
    EXPECT_EQ(team.MainDefenseStrategy, 2);
    EXPECT_EQ(team.SecondaryDefenseStrategy, 4);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(team.City, "Aldmoor");
    EXPECT_EQ(team.Color, "#334455");
    EXPECT_TRUE(team.ListPlayers.empty());
    EXPECT_EQ(team.TeamMoney(), 180);
    // Numbers outside the four quarters, such as 0 or 9, must give a usable strategy as well. By
    // default only the fourth quarter differs.
    for (int q : {0, 1, 2, 3, 5, 9}) EXPECT_EQ(team.GetRotationStrategyForQuarter(q), Rotation::Classic) << q;
    EXPECT_EQ(team.GetRotationStrategyForQuarter(4), Rotation::KeepStarters);

    team.SecondQuarterRotationStrategy = Rotation::MakeBenchPlay;
    team.ThirdQuarterRotationStrategy = Rotation::MakeRookiesPlay;
    team.FirstQuarterRotationStrategy = Rotation::ForceKeepStarters;
    EXPECT_EQ(team.GetRotationStrategyForQuarter(2), Rotation::MakeBenchPlay);
    EXPECT_EQ(team.GetRotationStrategyForQuarter(3), Rotation::MakeRookiesPlay);
    // Quarter 5 has no setting of its own and follows the first quarter's, which is why that one
    // is changed above.
    EXPECT_EQ(team.GetRotationStrategyForQuarter(5), Rotation::ForceKeepStarters); // overtime

    // The constructor for loading must not draw: a draw there would shift the random sequence for
    // everything after it.
    const uint64_t before = RandomSource::DrawCount();
    BasketballTeam loaded{Platform::LoadTag{}};
    EXPECT_EQ(RandomSource::DrawCount(), before);
}

TEST_F(BasketballTeamTest, RotationOrderFillsEachSlotWithItsBestOrANeighbour) {
    struct Case {
        const char* what;
        std::vector<PlayerPtr> roster;
        std::vector<std::string> expected;
    };
    // Expected ids are slots 0 to 4 followed by the bench. In the star cases, sf92 pushes an 85
    // out of slot 1, and the displaced guard goes to the bench, but he can't push out a 93. The
    // point guard star has no slot below his own to move into.
    const std::vector<Case> cases{
        {"one of each, bench behind by position",
         {Rated(4, 70, "c"), Rated(0, 65, "pg2"), Rated(1, 75, "sg"), Rated(0, 72, "pg"), Rated(2, 80, "sf"),
          Rated(3, 77, "pf")},
         {"pg", "sg", "sf", "pf", "c", "pg2"}},
        {"no power forward: the better center plays slot 3",
         {Rated(0, 70, "pg"), Rated(1, 70, "sg"), Rated(2, 70, "sf"), Rated(4, 80, "c80"), Rated(4, 95, "c95")},
         {"pg", "sg", "sf", "c95", "c80"}},
        {"no point guard: the position above fills slot 0 first",
         {Rated(1, 70, "sg1"), Rated(1, 75, "sg2"), Rated(2, 70, "sf"), Rated(3, 70, "pf"), Rated(4, 70, "c")},
         {"sg2", "sg1", "sf", "pf", "c"}},
        {"only centers: the guard slots stay empty",
         {Rated(4, 70, "c1"), Rated(4, 75, "c2"), Rated(4, 60, "c3")},
         {"c2", "c1", "c3"}},
        {"a bench star takes the place just below his position",
         {Rated(0, 70, "pg"), Rated(1, 85, "sg"), Rated(2, 95, "sf95"), Rated(2, 92, "sf92"), Rated(3, 75, "pf"),
          Rated(4, 78, "c"), Rated(4, 60, "c60")},
         {"pg", "sf92", "sf95", "pf", "c", "sg", "c60"}},
        {"a bench star against a better starter stays",
         {Rated(0, 70, "pg"), Rated(1, 93, "sg"), Rated(2, 95, "sf95"), Rated(2, 92, "sf92"), Rated(3, 75, "pf"),
          Rated(4, 78, "c")},
         {"pg", "sg", "sf95", "pf", "c", "sf92"}},
        {"a point guard star stays on the bench",
         {Rated(0, 96, "pg96"), Rated(0, 94, "pg94"), Rated(1, 70, "sg"), Rated(2, 70, "sf"), Rated(3, 70, "pf"),
          Rated(4, 70, "c")},
         {"pg96", "sg", "sf", "pf", "c", "pg94"}},
    };
    for (const auto& c : cases) {
        auto team = Team(c.roster);
        team->OrganizePositions();
        EXPECT_EQ(Ids(team->ListPlayers), c.expected) << c.what;
        // A short roster has fewer starters than five: the three centers give 3, with no empty
        // entries standing in for the missing guards.
        EXPECT_EQ(team->GetStarters().size(), std::min<size_t>(5, c.roster.size())) << c.what;
    }
}

TEST_F(BasketballTeamTest, StrategiesFollowTheStar) {
    struct Case {
        int position, rating, expected; // expected 0: drawn
    };
    // The pairs around the limit are 90, which counts as a star, and 89, which doesn't. Guards at
    // positions 0 and 1 lead to 6, position 2 to 7, and positions 3 and 4 to 4.
    for (Case c : {Case{1, 91, 6}, {0, 90, 6}, {2, 95, 7}, {3, 92, 4}, {4, 90, 4}, {1, 89, 0}}) {
        auto team = Team({Rated(0, 70, "a"), Rated(c.position, c.rating, "star"), Rated(4, 80, "b")});
        // With a star the main offense is set without a draw, so only three values are queued. A
        // needless draw would take the 7 and shift the other strategies, which the checks below
        // would show.
        RandomSource::ScriptInts(c.expected == 0 ? std::deque<int32_t>{2, 7, 1, 3} : std::deque<int32_t>{7, 1, 3});
        team->ChangeStrategy();
        EXPECT_EQ(team->MainOffenseStrategy, c.expected == 0 ? 2 : c.expected) << c.position << "/" << c.rating;
        EXPECT_EQ(team->SecondaryOffenseStrategy, 7);
        EXPECT_EQ(team->MainDefenseStrategy, 1);
        EXPECT_EQ(team->SecondaryDefenseStrategy, 3);
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    }
    // Without players there is no best player to look at, so the choice falls back to the four
    // draws.
    auto empty = Team();
    RandomSource::ScriptInts({5, 5, 4, 4});
    empty->ChangeStrategy();
    EXPECT_EQ(empty->MainOffenseStrategy, 5);
    EXPECT_EQ(empty->GetBestPlayer(), nullptr);
}

TEST_F(BasketballTeamTest, PayrollsAndNeeds) {
    auto a = Rated(4, 99, "a");
    // The constructor's first two arguments are the years and the money: this contract pays 10 and
    // ends after one year, and the signed extension pays 14 from then on.
    a->CurrentContract = std::make_shared<SportsContract>(1, 10, false, false);
    a->NextContract = std::make_shared<SportsContract>(3, 14, true, false);
    auto b = Rated(4, 99, "b");
    b->CurrentContract = std::make_shared<SportsContract>(2, 6.5, false, false);
    auto c = Rated(3, 60, "c"); // no contract
    auto d = Rated(1, 90, "d");
    auto e = Rated(1, 90, "e");
    auto f = Rated(1, 90, "f");
    auto g = Rated(7, 70, "g"); // a damaged position
    auto team = Team({a, b, c, d, e, f, g});
    team->SetTeamMoney(30);
    // Player a counts 10 now and 14 next year, b has two years and counts 6.5 both times, and c to
    // g have no contract and add nothing. So 10 + 6.5 = 16.5 and 14 + 6.5 = 20.5, which leave 13.5
    // and 9.5 of the 30.
    EXPECT_DOUBLE_EQ(team->currentPayroll(), 16.5);
    EXPECT_DOUBLE_EQ(team->nextYearPayroll(), 20.5);
    EXPECT_DOUBLE_EQ(team->getMoneyForFreeAgents(), 13.5);
    EXPECT_DOUBLE_EQ(team->getMoneyForExtension(), 9.5);

    const auto needs = team->listTeamNeeds();
    // Positions 0 to 4 are listed even when nobody plays there, and the odd position 7 gets an
    // entry of its own. The assertion stops the test here on another size, since the loop below
    // indexes the expected list with the same counter.
    ASSERT_EQ(needs.size(), 6u);
    // The figures fit 2 minus the summed ratings over 100: an empty position gives 2, a single 60
    // gives 1.4, three 90s give 2 - 2.7 = -0.7. A negative need means the position is overstaffed.
    const std::vector<std::pair<std::string, double>> expected{{"0", 2}, {"1", -0.7}, {"2", 2},
                                                               {"3", 1.4}, {"4", 0.02}, {"7", 1.3}};
    for (size_t i = 0; i < needs.size(); ++i) {
        EXPECT_EQ(needs[i].Item1, expected[i].first);
        EXPECT_NEAR(needs[i].Item2, expected[i].second, 1e-12) << needs[i].Item1;
    }
    EXPECT_DOUBLE_EQ(BasketballTeam::CalculateTeamNeedsForPlayersAtPosition({Rated(0, 60, "x")}, 400), 2.5);
}

TEST_F(BasketballTeamTest, LookUpsNamesAndAverages) {
    auto team = Team({Rated(0, 80, "a"), Rated(1, 90, "b"), Rated(2, 90, "c"), Rated(3, 61, "d")});
    // Players b and c both rate 90; the earlier one in the roster wins.
    EXPECT_EQ(team->GetBestPlayer()->Id, "b");
    // The average of 80.25 is cut to a whole number, and an empty team must give 0 instead of
    // dividing by its size.
    EXPECT_EQ(team->GetProjectedWins(), 80); // 321 / 4
    EXPECT_EQ(Team()->GetProjectedWins(), 0);
    EXPECT_EQ(team->getPlayerById("c")->Id, "c");
    EXPECT_EQ(team->getBasketballPlayerById("zz"), nullptr);
    EXPECT_EQ(team->getPlayerByName("d")->Id, "d");
    EXPECT_EQ(team->getPlayerByName("nobody"), nullptr);
    EXPECT_EQ(team->GetListAllPlayers().size(), 4u);
    EXPECT_EQ(team->teamCompleteName(), "The Aldmoor Owls");
    EXPECT_EQ(team->getTeamCompleteName(true), "the Aldmoor Owls");
    EXPECT_EQ(team->getTeamCompleteName(false), "The Aldmoor Owls");
    // The limit for an extension is inclusive: 85 is enough, 84 is not.
    EXPECT_TRUE(team->IsPlayerWorthyOfExtension(*Rated(0, 85, "x")));
    EXPECT_FALSE(team->IsPlayerWorthyOfExtension(*Rated(0, 84, "y")));
}

TEST_F(BasketballTeamTest, RosterChanges) {
    auto a = Rated(0, 80, "a");
    auto b = Rated(1, 70, "b");
    auto c = Rated(2, 70, "c");
    auto team = Team({a, b, c});
    team->SwapPlayers(a, c);
    EXPECT_EQ(Ids(team->ListPlayers), (std::vector<std::string>{"c", "b", "a"}));
    // A swap needs both players on the roster. With a stranger as one of them nothing may move, or
    // a player would be lost or duplicated.
    team->SwapPlayers(a, Rated(0, 60, "stranger"));
    EXPECT_EQ(Ids(team->ListPlayers), (std::vector<std::string>{"c", "b", "a"}));

    // Another object of the same class and id counts as the same player.
    team->RemoveGivenPlayers({Rated(1, 99, "b"), nullptr});
    // The given b was rated 99 and the one on the roster 70, yet he goes, since the rating plays
    // no part in the match. The null entry in the list is passed over.
    EXPECT_EQ(Ids(team->ListPlayers), (std::vector<std::string>{"c", "a"}));
    team->ReleasePlayer(*a);
    // Removing an unknown id leaves the roster unchanged and is no error.
    team->RemovePlayerById("nobody");
    EXPECT_EQ(Ids(team->ListPlayers), (std::vector<std::string>{"c"}));

    team->AddPointsScored(101);
    team->AddPointsAllowed(99);
    team->AddPointsScored(7);
    EXPECT_EQ(team->PointsScored, 108);
    EXPECT_EQ(team->PointsAllowed, 99);
}

TEST_F(BasketballTeamTest, AddingAPlayerTakesAFreeJerseyAndAProfile) {
    auto team = Team();
    BasketballTeam::PlayerList roster;
    // This leaves 97 players wearing every number from 1 to 98 but 42, so the only free jersey is
    // known in advance without scripting a draw.
    for (int number = 1; number <= 98; ++number) {
        if (number == 42) continue;
        auto p = Rated(0, 60, "p" + std::to_string(number));
        p->JerseyNumber = number;
        roster.push_back(p);
    }
    team->SetListPlayers(roster);

    auto newcomer = Rated(2, 70, "new");
    // These career figures feed the profile checked below: 45 of 100 is 0.45, and 45 baskets at
    // two points over 10 games make 9 points a game.
    newcomer->InitialGames = 10;
    newcomer->CareerFieldGoalsAttempts = 100;
    newcomer->CareerFieldGoalsMade = 45;
    newcomer->LastTeamId = "old";
    team->AddNewPlayer(newcomer, false);
    EXPECT_EQ(team->ListPlayers.back(), newcomer);
    EXPECT_EQ(newcomer->JerseyNumber, 42);
    EXPECT_EQ(newcomer->LastTeamId, "T1");
    EXPECT_DOUBLE_EQ(newcomer->BaseFieldGoalPercentage, 0.45);
    EXPECT_DOUBLE_EQ(newcomer->BasePointsPerGame, 9);

    // Once more, or as a copy with the same id: ignored. Every number worn: 0.
    team->AddNewPlayer(newcomer, true);
    team->AddNewPlayer(Rated(3, 70, "new"), false);
    EXPECT_EQ(team->ListPlayers.size(), 98u);
    auto last = Rated(3, 70, "last");
    // A shooting percentage that is already set marks the profile as present, so joining a team
    // must not compute it again from the empty career figures.
    last->BaseFieldGoalPercentage = 0.3;
    team->AddNewPlayer(last, false);
    EXPECT_EQ(last->JerseyNumber, 0);
    EXPECT_DOUBLE_EQ(last->BaseFieldGoalPercentage, 0.3); // a profile is kept
    team->AddNewPlayer(nullptr, false);
    // 97 at the start, plus the newcomer and the last one. The repeat, the copy and the null add
    // nobody.
    EXPECT_EQ(team->ListPlayers.size(), 99u);
}

TEST_F(BasketballTeamTest, RandomPlayersAndGenerationContracts) {
    auto team = Team();
    auto drafted = team->AddRandomPlayer(names, BasketballPlayer::POSITION_SF, SportsPlayer::PLAYER_LEVEL_ELITE, 1.0);
    ASSERT_NE(drafted, nullptr);
    EXPECT_EQ(drafted->Position, BasketballPlayer::POSITION_SF);
    EXPECT_EQ(drafted->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ELITE);
    EXPECT_NE(std::find(names.begin(), names.end(), drafted->Name), names.end());
    ASSERT_NE(drafted->CurrentContract, nullptr);
    EXPECT_EQ(drafted->CurrentContract->duration, 1);
    EXPECT_EQ(drafted->CurrentContract->money, 0);
    EXPECT_EQ(drafted->LastTeamId, "T1");
    // This overload takes the position last, and -1 leaves the choice to the team; the result
    // still has to be one of the five valid positions.
    auto anywhere = team->AddRandomPlayer(names, SportsPlayer::PLAYER_LEVEL_NORMAL, 1.0, -1);
    ASSERT_NE(anywhere, nullptr);
    EXPECT_GE(anywhere->Position, 0);
    EXPECT_LE(anywhere->Position, 4);

    struct Case {
        int level;
        int coin; // -1: no coin flip; 0 adds a year
        int years;
    };
    // From level 1 up, the years equal the level, plus one when the coin shows 0: level 2 gives 2
    // or 3. Level 0 gets one year without a flip, so nothing is scripted for it and a flip would
    // go unnoticed by the queue check.
    for (Case c : {Case{0, -1, 1}, {1, 1, 1}, {1, 0, 2}, {2, 1, 2}, {2, 0, 3}, {3, 1, 3}, {3, 0, 4}}) {
        auto p = Rated(0, 99, "c");
        p->PlayerLevel = c.level;
        if (c.coin >= 0) RandomSource::ScriptInts({c.coin});
        team->AddContractToPlayerAtTeamGen(*p);
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.level;
        ASSERT_NE(p->CurrentContract, nullptr);
        EXPECT_EQ(p->CurrentContract->duration, c.years) << c.level;
        EXPECT_EQ(p->CurrentContract->money, c.level == 0 ? 0 : 25) << c.level; // a 99 is worth more than 25
        EXPECT_FALSE(p->CurrentContract->isExtension);
        EXPECT_FALSE(p->CurrentContract->isMinorTeam);
    }
    // Below the cap of 25 the salary is the player's own price, with no rounding or discount for
    // the generation.
    auto modest = Rated(0, 80, "m");
    RandomSource::ScriptInts({1});
    team->AddContractToPlayerAtTeamGen(*modest);
    EXPECT_EQ(modest->CurrentContract->money, modest->GetPlayerPrice());
}

TEST_F(BasketballTeamTest, GeneratedTeamsTakeTheCitysPlayersExceptTheFreeAgents) {
    auto authored = Rated(2, 80, "authored-1");
    authored->InitialGames = 100;
    authored->CareerFieldGoalsAttempts = 1000;
    authored->CareerFieldGoalsMade = 480;
    authored->Career3FieldGoalsAttempts = 200;
    authored->Career3FieldGoalsMade = 70;
    auto rookie = Rated(4, 70, "authored-2");
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    BasketballTeam::ExistingPlayers existing;
    // The map is keyed by city, so these two are found through the team's City and not through its
    // name or id.
    existing["Aldmoor"] = {authored, rookie};

    auto team = Team();
    team->GenerateTeam(names, existing);
    // The two authored players count towards the twelve, so ten are generated around them.
    EXPECT_EQ(team->ListPlayers.size(), 12u);
    auto copy = team->getBasketballPlayerById("authored-1");
    ASSERT_NE(copy, nullptr);
    // The team has to own a copy: the same map is handed to a second team below, and changes made
    // during a season must not reach the authored records.
    EXPECT_NE(copy, authored);
    EXPECT_DOUBLE_EQ(copy->BaseFieldGoalPercentage, 0.48);
    EXPECT_EQ(authored->BaseFieldGoalPercentage, 0); // the authored record is left as it was
    auto rookieCopy = team->getBasketballPlayerById("authored-2");
    ASSERT_NE(rookieCopy, nullptr);
    EXPECT_GE(rookieCopy->Potential, 1);
    EXPECT_EQ(rookieCopy->CurrentContract->money, 0);
    for (const auto& p : team->ListPlayers) {
        ASSERT_NE(p->CurrentContract, nullptr);
        EXPECT_LE(p->CurrentContract->money, 25);
        // Searching backwards from index 0 can match only at the start, so this is a test for the
        // prefix. Authored players are left out because the test gave them no age.
        if (p->Id.rfind("authored-", 0) != 0) {
            EXPECT_GE(p->Age, 19) << p->Id; // a generated player is given an age by his level
            EXPECT_LE(p->Age, 32) << p->Id;
        }
    }
    // A generated team starts with exactly 5 above its payroll, and the same amount is kept as the
    // original money.
    EXPECT_DOUBLE_EQ(team->TeamMoney(), team->currentPayroll() + 5);
    EXPECT_DOUBLE_EQ(team->OriginalTeamMoney, team->TeamMoney());
    EXPECT_GE(team->MainOffenseStrategy, 1);
    EXPECT_LE(team->MainOffenseStrategy, 7);
    EXPECT_GE(team->MainDefenseStrategy, 1);
    EXPECT_LE(team->MainDefenseStrategy, 4);

    auto freeAgents = Team();
    // City and map are the same as before, so the special name alone must keep the authored
    // players out.
    freeAgents->Name = SportsTeam::FREE_AGENTS_NAME;
    freeAgents->GenerateTeam(names, existing);
    EXPECT_EQ(freeAgents->ListPlayers.size(), 12u);
    EXPECT_EQ(freeAgents->getBasketballPlayerById("authored-1"), nullptr);
    EXPECT_EQ(freeAgents->getBasketballPlayerById("authored-2"), nullptr);
}

TEST_F(BasketballTeamTest, EmptyPlacesAreFilledWithRookiesUpToTen) {
    auto team = Team({Rated(0, 70, "a"), Rated(1, 70, "b")});
    team->FillEmptyPlayerSpots(names);
    ASSERT_EQ(team->ListPlayers.size(), 10u);
    // Starts at 2 to skip the two veterans, who stay at the front because rookies are appended
    // behind them.
    for (size_t i = 2; i < team->ListPlayers.size(); ++i) {
        EXPECT_EQ(team->ListPlayers[i]->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_EQ(team->ListPlayers[i]->CurrentContract->duration, 1);
        // A rookie comes with his age, which the ageing and retirement rules read.
        EXPECT_GE(team->ListPlayers[i]->Age, 19);
        EXPECT_LE(team->ListPlayers[i]->Age, 22);
    }
    // A second call on a full roster adds nobody, so filling can be repeated without harm.
    team->FillEmptyPlayerSpots(names);
    EXPECT_EQ(team->ListPlayers.size(), 10u);
}

TEST_F(BasketballTeamTest, ExtensionsGoToExpiringStarsWithinTheMoney) {
    VexoTest::LogCapture log;
    auto star = Rated(0, 90, "star");
    star->Age = 30;
    star->CurrentContract = std::make_shared<SportsContract>(1, 12, false, false);
    auto justBelow = Rated(1, 84, "below");
    justBelow->CurrentContract = std::make_shared<SportsContract>(1, 8, false, false);
    auto signedOn = Rated(2, 95, "signed");
    signedOn->CurrentContract = std::make_shared<SportsContract>(1, 8, false, false);
    signedOn->NextContract = std::make_shared<SportsContract>(2, 9, true, false);
    auto longer = Rated(3, 95, "longer");
    longer->CurrentContract = std::make_shared<SportsContract>(3, 20, false, false);
    auto team = Team({star, justBelow, signedOn, longer});
    // Next year's 29 is 9 for the extension already signed plus 20 for the long contract. Star and
    // below drop out, since their contracts end and nothing follows them.
    team->SetTeamMoney(60);
    team->SetPopularity(70);

    // Next year's payroll is 29: the budget is 31 and an offer at most 0.15 x 31 = 4.65.
    team->OffersExtensionToBestPlayers();
    ASSERT_EQ(star->ListOfferedContract.size(), 1u);
    const auto& offer = *star->ListOfferedContract[0];
    // The limit of 4.65 is cut down to whole money, never rounded up past what the budget allows.
    EXPECT_EQ(offer.money, 4);
    EXPECT_EQ(offer.duration, 3);
    EXPECT_TRUE(offer.isExtension);
    EXPECT_FALSE(offer.isMinorTeam);
    EXPECT_EQ(offer.teamId, "T1");
    EXPECT_EQ(offer.fanFactor, 70);
    // The three refusals each have one cause: a rating of 84, one below the limit; a next contract
    // already signed; and more than one year left.
    EXPECT_TRUE(justBelow->ListOfferedContract.empty());
    EXPECT_TRUE(signedOn->ListOfferedContract.empty());
    EXPECT_TRUE(longer->ListOfferedContract.empty());
    EXPECT_TRUE(log.Has("Aldmoor is offering a contract to star"));

    // Without money for next year nobody is offered anything.
    star->ListOfferedContract.clear();
    // Money of 29 against a payroll of 29 leaves a budget of exactly 0, the edge at which offers
    // must stop.
    team->SetTeamMoney(29);
    team->OffersExtensionToBestPlayers();
    EXPECT_TRUE(star->ListOfferedContract.empty());
}

TEST_F(BasketballTeamTest, OldPlayersRetireByTheTeamsAge) {
    struct Case {
        bool isPlayerTeam;
        int age;
        bool legendary;
        bool retires;
    };
    // The flag shifts the limit: 42 retires on the player's team, 38 on the others. A legend lasts
    // longer: at 44 he still plays even on another team, at 45 he is gone even from the player's
    // team.
    for (Case c : {Case{true, 41, false, false}, {true, 42, false, true}, {false, 37, false, false},
                   {false, 38, false, true}, {false, 44, true, false}, {true, 45, true, true}}) {
        auto old = Rated(0, 70, "old");
        old->Age = c.age;
        // A non-empty UniqueId is what makes the player legendary here; no other field is changed.
        if (c.legendary) old->UniqueId = "legend";
        auto young = Rated(1, 70, "young");
        young->Age = 25;
        auto team = Team({old, young});
        const auto retired = team->RetireOldPlayers(c.isPlayerTeam);
        EXPECT_EQ(retired.size(), c.retires ? 1u : 0u) << c.age;
        EXPECT_EQ(team->ListPlayers.size(), c.retires ? 1u : 2u) << c.age;
    }
}

TEST_F(BasketballTeamTest, SeasonRolloverAndBonuses) {
    auto a = Rated(0, 70, "a");
    a->SeasonGames = 30;
    a->SeasonAssists = 90;
    a->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    auto team = Team({a});
    team->Elo = 1500;
    // With the three flags off, the player still evolves and Elo moves, but the season's counters
    // stay and are not yet added to the career.
    team->UpgradeTeamAfterSeason(false, false, false);
    EXPECT_EQ(a->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL); // evolved, counters kept
    EXPECT_EQ(a->SeasonAssists, 90);
    EXPECT_EQ(team->Elo, 1200);

    const uint64_t before = RandomSource::DrawCount();
    team->UpgradeTeamAfterSeason(true, true, true);
    EXPECT_EQ(a->SeasonAssists, 0);
    EXPECT_EQ(a->careerAssists, 90);
    // Exactly four draws, as many as there are strategies, also shows that nothing else in this
    // rollover draws. A star on the roster would save one, which is why the player rates 70.
    EXPECT_EQ(RandomSource::DrawCount(), before + 4); // the strategies drawn anew

    a->Morale = 95;
    a->Energy = 3;
    team->ApplyStadiumBonus(10);
    // Morale stops at 100, so 95 + 10 loses five points, while energy has room and goes from 3 to
    // 13. The morale bonus of -200 below checks the lower stop at 0.
    EXPECT_EQ(a->Morale, 100);
    EXPECT_EQ(a->Energy, 13);
    team->ApplyMoraleBonus(-200);
    team->ApplyEnergyBonus(50);
    EXPECT_EQ(a->Morale, 0);
    EXPECT_EQ(a->Energy, 63);
}

// Records who the expiring-contract mails are about.
class ExpiringInbox final : public BasePostmanEngine {
public:
    // Ids are kept in the order the mails arrive, so a test can check both who was mailed and in
    // which order.
    std::vector<std::string> mailedPlayerIds;
    void Init() override {}
    void SendContractExpiringMessage(const SportsTeam&, const SportsPlayer& player) override {
        mailedPlayerIds.push_back(player.Id);
    }
};

TEST_F(BasketballTeamTest, ExpiringContractMailNeedsAnEndingContractAYoungEnoughPlayerGamesAndTheDraw) {
    struct Case {
        const char* what;
        int remaining; // years left on the contract, 0 for none
        int age;
        int games;
        double draw;
        bool mailed;
    };
    // Each refused row breaks a single condition, so a failure points to its rule. The edges are a
    // draw strictly below 0.1, an age below 40, at least 10 games and exactly one year left.
    const Case cases[] = {
        {"the usual case", 1, 30, 10, 0.05, true},
        {"a draw just under one in ten", 1, 30, 10, 0.0999, true},
        {"a draw of one in ten", 1, 30, 10, 0.1, false},
        {"39 years old", 1, 39, 40, 0.0, true},
        {"40 years old", 1, 40, 40, 0.0, false},
        {"9 games", 1, 30, 9, 0.0, false},
        {"two years left", 2, 30, 40, 0.0, false},
        {"no contract", 0, 30, 40, 0.0, false},
    };
    for (const auto& c : cases) {
        auto p = Rated(2, 75, "p");
        p->Age = c.age;
        p->SeasonGames = c.games;
        p->Morale = 50;
        if (c.remaining > 0) {
            p->CurrentContract = std::make_shared<SportsContract>(c.remaining, 5, false, false);
            // The years left are set explicitly, because this is the field the case is about and
            // not the contract's full length.
            p->CurrentContract->remainingDuration = c.remaining;
        }
        auto team = Team({p});
        ExpiringInbox inbox;
        RandomSource::ScriptDoubles({c.draw});
        team->SendMessagesForExpiringContract(inbox);
        // Empties the queue, since a player turned down before the draw could leave his value
        // behind for the next case.
        RandomSource::ScriptDoubles({});
        EXPECT_EQ(inbox.mailedPlayerIds.size(), c.mailed ? 1u : 0u) << c.what;
        // A mail goes together with a loss of 16 morale, 50 to 34; a player who isn't mailed must
        // keep his 50.
        EXPECT_EQ(p->Morale, c.mailed ? 34 : 50) << c.what;
    }
}

TEST_F(BasketballTeamTest, ExpiringContractMailsEveryPlayerWhoPassesInRosterOrder) {
    BasketballTeam::PlayerList roster;
    for (const char* id : {"a", "b", "c"}) {
        auto p = Rated(1, 70, id);
        p->Age = 28;
        p->SeasonGames = 20;
        p->CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
        p->CurrentContract->remainingDuration = 1;
        roster.push_back(p);
    }
    auto team = Team(roster);
    ExpiringInbox inbox;
    // One draw per player, in roster order: 0.01 mails a, 0.5 spares b, 0.02 mails c. This shows
    // that neither a mail nor a refusal ends the loop.
    RandomSource::ScriptDoubles({0.01, 0.5, 0.02});
    team->SendMessagesForExpiringContract(inbox);
    EXPECT_EQ(inbox.mailedPlayerIds, (std::vector<std::string>{"a", "c"}));
}

} // namespace
