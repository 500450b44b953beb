/*
 * Pins down how the player base class draws its random traits, prices itself, ages, heals and
 * negotiates contracts, with TestPlayer as the concrete class. Tests that depend on chance queue
 * values with ScriptInts or ScriptDoubles before the call, and several then check that no scripted
 * integer is left, which fixes the number of draws as well as the result. Players are mostly built
 * with a LoadTag, which consumes no draws, and then given the fields a case needs. Many tests run
 * tables whose rows sit on both sides of a threshold, so a shifted limit shows up in one row.
 */
#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "TestLeague.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Platform::RandomSource;

namespace {

// The record types are registered once for the suite, while the seed is a member and is built anew
// with each test's fixture, so unscripted draws do not depend on which tests ran before.
struct PlayerTest : ::testing::Test {
    static void SetUpTestSuite() { Testing::RegisterRecords(); }
    Platform::ScopedRandomSeed seed{1234};
};

// Builds a shared contract with the fan factor fixed at 50, the value SportsContract also takes
// when none is given. Tests compare the returned pointer later to see whether the same object was
// kept.
std::shared_ptr<SportsContract> Contract(int years, double money, bool isExtension = false, bool isMinor = false,
                                         const std::string& team = "") {
    return std::make_shared<SportsContract>(years, money, isExtension, isMinor, team, 50);
}

// The order of the scripted integers is the contract here: 1 goes to the gender, 7 to the
// personality and 9 to the university. Swapping two draws in the constructor would change what a
// given seed produces, and this test would fail.
TEST_F(PlayerTest, ConstructionDrawsGreedThenPersonThenUniversity) {
    RandomSource::ScriptDoubles({0.5});
    RandomSource::ScriptInts({1, 7, 9});
    TestPlayer p;
    EXPECT_DOUBLE_EQ(p.Greedyness, 1.0);
    EXPECT_EQ(p.Gender, 1);
    EXPECT_EQ(p.Personality, Npc::PersonalityArchetype::Lover);
    EXPECT_EQ(p.UniversityId, 9);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(p.Id.size(), 36u);
    EXPECT_EQ(p.PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
    EXPECT_EQ(p.Morale, 50);
    EXPECT_EQ(p.DraftRound, -1);

    // Building for a load must leave the random sequence untouched, otherwise loading a player
    // would shift the draws that follow it.
    uint64_t before = RandomSource::DrawCount();
    TestPlayer loaded{Platform::LoadTag{}};
    EXPECT_EQ(RandomSource::DrawCount(), before);
}

// Rows hold the first and last roll of each band. Level: 1-4 gives 3, 5-19 gives 0, 20-29 gives 2,
// 30 and up gives 1. Potential: 1-14 gives 1, 15-29 gives 2, 30-59 gives 3, 60-89 gives 4, 90 and
// up gives 5.
TEST_F(PlayerTest, RandomLevelAndPotentialFollowTheirD100Bands) {
    struct Case {
        int roll, level, potential;
    };
    for (Case c : {Case{1, 3, 1}, {4, 3, 1}, {5, 0, 1}, {14, 0, 1}, {15, 0, 2}, {19, 0, 2}, {20, 2, 2},
                   {29, 2, 2}, {30, 1, 3}, {59, 1, 3}, {60, 1, 4}, {89, 1, 4}, {90, 1, 5}, {100, 1, 5}}) {
        // The same roll is queued twice because the level and the potential each take a draw of
        // their own.
        RandomSource::ScriptInts({c.roll, c.roll});
        EXPECT_EQ(SportsPlayer::GetRandomPlayerLevel(), c.level) << c.roll;
        TestPlayer p{Platform::LoadTag{}};
        p.GeneratePotential();
        EXPECT_EQ(p.Potential, c.potential) << c.roll;
    }
}

// Levels 1 to 3 have a fixed coefficient and take no roll. Level 0 rolls for it: below 20 the
// rookie value, 20-39 a point between rookie and elite, 40-69 exactly 1.0, 70-94 the elite value,
// 95 and up the all-star value.
TEST_F(PlayerTest, CoefficientByLevel) {
    struct Case {
        int level;
        int roll; // -1: no draw
        double expected;
    };
    // Matches the scripted double of 0.5, which lands halfway between the two coefficients.
    const double between = SportsPlayer::ROOKIE_LEVEL_COEFF +
                           0.5 * (double{SportsPlayer::ELITE_LEVEL_COEFF} - SportsPlayer::ROOKIE_LEVEL_COEFF);
    for (Case c : {Case{1, -1, 1.0}, {2, -1, SportsPlayer::ELITE_LEVEL_COEFF}, {3, -1, SportsPlayer::ALL_STAR_LEVEL_COEFF},
                   {0, 0, SportsPlayer::ROOKIE_LEVEL_COEFF}, {0, 19, SportsPlayer::ROOKIE_LEVEL_COEFF},
                   {0, 20, between}, {0, 39, between}, {0, 40, 1.0}, {0, 69, 1.0},
                   {0, 70, SportsPlayer::ELITE_LEVEL_COEFF}, {0, 94, SportsPlayer::ELITE_LEVEL_COEFF},
                   {0, 95, SportsPlayer::ALL_STAR_LEVEL_COEFF}, {0, 100, SportsPlayer::ALL_STAR_LEVEL_COEFF}}) {
        TestPlayer p{Platform::LoadTag{}};
        p.PlayerLevel = c.level;
        if (c.roll >= 0) RandomSource::ScriptInts({c.roll});
        // Queued for all rows, though the fixed levels have no use for it; the ClearScript below
        // drops a leftover so that it cannot reach the next row.
        RandomSource::ScriptDoubles({0.5});
        EXPECT_DOUBLE_EQ(p.GetCoeffByLevel(), c.expected) << c.level << "/" << c.roll;
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
        RandomSource::ClearScript();
    }
}

// The trade price has a ceiling of 40: a price of 45 comes down to it and 40 at level 3 stays
// there. Below the ceiling level 3 adds a premium, 30 becoming 36 and 33 becoming 39, while 20 at
// level 2 and 5 at level 0 are unchanged.
TEST_F(PlayerTest, BaseAndTradePrices) {
    struct Case {
        int level, potential, price;
        float basePrice;
        int tradePrice;
    };
    for (Case c : {Case{3, 0, 40, 1.5f, 40}, {1, 0, 45, 1.5f, 40}, {3, 0, 30, 1.5f, 36}, {3, 0, 33, 1.5f, 39},
                   {2, 0, 20, 1.5f, 20}, {0, 3, 5, 3.0f, 5}, {0, 9, 5, 5.0f, 5}}) {
        TestPlayer p{Platform::LoadTag{}};
        p.PlayerLevel = c.level;
        // Written straight to the field, so the row with potential 9 gets past the limit of 5 that
        // setPlayerPotential keeps; the base price still stops at 5.0.
        p.Potential = c.potential;
        p.Price = c.price;
        EXPECT_FLOAT_EQ(p.BasePrice(), c.basePrice);
        EXPECT_EQ(p.GetPlayerPriceForTrade(), c.tradePrice) << c.level << "/" << c.price;
    }
}

// Walks one player through a chain of changes, so each expectation builds on the state left by the
// lines before it and the order of the steps matters.
TEST_F(PlayerTest, LevelsTrainingAndPopularity) {
    TestPlayer p{Platform::LoadTag{}};
    p.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // A rookie gains the popularity but keeps his level; the same call on an elite player raises
    // the level too.
    p.BecomesAllStar();
    EXPECT_EQ(p.PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    EXPECT_EQ(p.Popularity, 1);
    p.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    p.BecomesAllStar();
    EXPECT_EQ(p.PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    // An upgrade to a lower level is ignored, so the call can raise a player but not demote him.
    p.upgradePlayerLevel(SportsPlayer::PLAYER_LEVEL_NORMAL);
    EXPECT_EQ(p.PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);

    // A negative bonus raises the price: -2 counts as 2, giving 50 * 5 + 50 = 300. INT32_MIN has
    // no positive counterpart in 32 bits, which makes it the hardest input for this formula.
    p.TrainingBonus = -2;
    EXPECT_EQ(p.GetNextTrainingLevelPrice(), 50 * (3 + 2) + 50);
    p.TrainingBonus = INT32_MIN; // a damaged save: the price stops at the top instead of wrapping
    EXPECT_EQ(p.GetNextTrainingLevelPrice(), INT32_MAX);
    p.TrainingBonus = -2;
    p.TrainPlayer();
    EXPECT_EQ(p.TrainingBonus, -1);

    // Popularity is held between 0 and 20: 100 more stops at 20, free agency takes off 2, and
    // INT32_MIN stops at 0 before the last bonus adds 3.
    p.AddPopularity(100);
    EXPECT_EQ(p.Popularity, 20);
    p.GoesToFreeAgency();
    EXPECT_EQ(p.Popularity, 18);
    p.AddPopularity(INT32_MIN);
    EXPECT_EQ(p.Popularity, 0);
    p.BecomesBestPlayerOfAllTime();
    EXPECT_EQ(p.Popularity, 3);
    p.setPlayerPotential(9);
    EXPECT_EQ(p.Potential, 5);
    p.setPlayerPotential(-1);
    EXPECT_EQ(p.Potential, 0);
}

// The AddOrRemove methods apply a difference and the change methods set a value, and both keep the
// result between 0 and 100. With morale at 100, changeMorale(-5) gives 0, where a difference would
// have given 95.
TEST_F(PlayerTest, MoraleAndEnergyStayInRange) {
    TestPlayer p{Platform::LoadTag{}};
    p.Morale = 50;
    p.Energy = 50;
    p.AddOrRemoveMorale(INT32_MAX);
    p.addOrRemoveEnergy(INT32_MIN);
    EXPECT_EQ(p.Morale, 100);
    EXPECT_EQ(p.Energy, 0);
    p.changeMorale(-5);
    p.changeEnergy(150);
    EXPECT_EQ(p.Morale, 0);
    EXPECT_EQ(p.Energy, 100);

    // The finished season's 12 games are added to the 30 earlier ones, giving 42, and the injury
    // is cleared. The rating goes from 60 to 62 because TestPlayer evolves by its potential of 2.
    p.SeasonGames = 12;
    p.InitialGames = 30;
    p.InjuryDays = 4;
    p.Age = 30;
    p.Potential = 2;
    p.Rating = 60;
    p.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(p.Morale, 80);
    EXPECT_EQ(p.Energy, 100);
    EXPECT_EQ(p.Age, 31);
    EXPECT_EQ(p.SeasonsCount, 2);
    EXPECT_EQ(p.Rating, 62);
    EXPECT_DOUBLE_EQ(p.PlayedGames(), 42);
    EXPECT_EQ(p.InjuryDays, 0);
    // With true, neither the age nor the rating moves, so this flag has to skip both the birthday
    // and the evolution.
    p.UpdatePlayerAfterSeason(true);
    EXPECT_EQ(p.Age, 31);
    EXPECT_EQ(p.Rating, 62);
}

// A new injury replaces the current one only when it lasts longer: 3 days against 5 changes
// nothing, 8 does. A length of 0 asks for a drawn one, here 6 days.
TEST_F(PlayerTest, InjuriesAndRecovery) {
    TestPlayer p{Platform::LoadTag{}};
    p.InjuryDays = 5;
    p.GetAnInjury(3);
    EXPECT_EQ(p.InjuryDays, 5);
    p.GetAnInjury(8);
    EXPECT_EQ(p.InjuryDays, 8);
    p.InjuryDays = 0;
    RandomSource::ScriptInts({6});
    p.GetAnInjury(0);
    EXPECT_EQ(p.InjuryDays, 6);

    // With true, recovery depends on a roll: 49 leaves the 6 days as they are and 50 takes one
    // off. With false a day goes without a draw, and the count stops at 0.
    RandomSource::ScriptInts({49, 50});
    p.RestForInjury(true);
    EXPECT_EQ(p.InjuryDays, 6);
    p.RestForInjury(true);
    EXPECT_EQ(p.InjuryDays, 5);
    p.RestForInjury(false); // no roll
    EXPECT_EQ(p.InjuryDays, 4);
    p.InjuryDays = 0;
    p.RestForInjury(false);
    EXPECT_EQ(p.InjuryDays, 0);
    EXPECT_FALSE(p.IsInjured());
}

// Years wanted grow with age, from 1 at 25 to 5 at 33, and drop back to 1 at 37. Legendary players
// ignore the age limit passed in: with a limit of 38 one of 44 still plays on, and one of 45
// retires.
TEST_F(PlayerTest, RetirementAndYearsWanted) {
    struct Case {
        int age;
        bool legendary;
        bool retiresAt38, soon;
        int yearsWanted;
    };
    for (Case c : {Case{25, false, false, false, 1}, {26, false, false, false, 2}, {28, false, false, false, 2},
                   {29, false, false, false, 3}, {31, false, false, false, 4}, {33, false, false, false, 5},
                   {36, false, false, false, 5}, {37, false, false, false, 1}, {38, false, true, false, 1},
                   {41, false, true, true, 1}, {40, true, false, false, 1}, {44, true, false, true, 1},
                   {45, true, true, true, 1}}) {
        TestPlayer p{Platform::LoadTag{}};
        p.Age = c.age;
        // A UniqueId that is filled in is what makes a player legendary; its text plays no part in
        // these rows.
        if (c.legendary) p.UniqueId = "legend";
        EXPECT_EQ(p.ShouldRetireBecauseOfAge(38), c.retiresAt38) << c.age;
        EXPECT_EQ(p.WillSoonRetireBecauseOfAge(), c.soon) << c.age;
        EXPECT_EQ(p.GetYearsWantedForContract(), c.yearsWanted) << c.age;
    }
}

// Titles count from 1, so title 1 reads labels[0] and title 3 reads labels[2]. Title 0, a title
// past the end and an empty list give an empty label. After 3 and then 1 the label is still that
// of 3, so the latest title does not win.
TEST_F(PlayerTest, TitleLabels) {
    const std::vector<std::string> labels = {"MVP", "Rookie", "Star"};
    struct Case {
        std::vector<int> titles;
        std::string expected;
    };
    for (const Case& c : {Case{{}, ""}, Case{{0}, ""}, Case{{1}, "MVP"}, Case{{3, 1}, "Star"}, Case{{2, 2}, "Rookie"},
                          Case{{4}, ""}}) {
        TestPlayer p{Platform::LoadTag{}};
        for (int t : c.titles) p.AddTitle(t);
        EXPECT_EQ(p.GetTitleLabel(labels), c.expected);
    }
    TestPlayer p{Platform::LoadTag{}};
    // A negative title is refused when it is added, so it never reaches the label lookup.
    p.AddTitle(-1);
    EXPECT_TRUE(p.ListTitles.empty());
}

// Despite its name, addOneYearToContract uses up a year: 2 remaining years become 1. When the last
// year is gone the next contract moves up, or the player is left with no contract.
TEST_F(PlayerTest, YearlyContractStep) {
    TestPlayer p{Platform::LoadTag{}};
    // A minor-team contract with no year left is not dropped: it turns into a regular one and
    // stays at 0.
    p.CurrentContract = Contract(0, 10, false, true);
    p.addOneYearToContract();
    ASSERT_TRUE(p.CurrentContract);
    EXPECT_FALSE(p.CurrentContract->isMinorTeam);
    EXPECT_EQ(p.CurrentContract->remainingDuration, 0);

    p.CurrentContract = Contract(2, 10);
    p.addOneYearToContract();
    EXPECT_EQ(p.CurrentContract->remainingDuration, 1);
    EXPECT_TRUE(p.IsContractSoonExpiring());
    EXPECT_TRUE(p.isEligibleForExtension());
    // The contract has one year left and nothing follows it, so next year costs nothing.
    EXPECT_DOUBLE_EQ(p.getNextYearMoneyContract(), 0);

    auto extension = Contract(3, 15, true);
    p.NextContract = extension;
    EXPECT_FALSE(p.IsContractSoonExpiring());
    EXPECT_FALSE(p.isEligibleForExtension());
    EXPECT_DOUBLE_EQ(p.getNextYearMoneyContract(), 15);
    p.addOneYearToContract();
    // Compares pointers, so the extension object itself must move up, not a copy. It also loses
    // its extension mark, because it is now the current contract.
    EXPECT_EQ(p.CurrentContract, extension);
    EXPECT_FALSE(p.CurrentContract->isExtension);
    EXPECT_FALSE(p.NextContract);
    EXPECT_DOUBLE_EQ(p.getNextYearMoneyContract(), 15);

    p.CurrentContract = Contract(1, 10);
    p.addOneYearToContract();
    EXPECT_FALSE(p.CurrentContract);
    // The step must also accept a player who has no contract and leave him without one.
    p.addOneYearToContract();
    EXPECT_FALSE(p.CurrentContract);
    EXPECT_DOUBLE_EQ(p.ContractFormatted(), 0);

    // A minor-team contract with one year left is eligible for an extension, not "soon expiring".
    p.CurrentContract = Contract(1, 10, false, true);
    EXPECT_FALSE(p.IsContractSoonExpiring());
    EXPECT_TRUE(p.isEligibleForExtension());
}

// A player priced 20, greed 1.0, aged 25 (wants one year).
TestPlayer Negotiator() {
    // Built with a LoadTag so that no scripted value is spent on construction; the tests queue
    // rolls meant for the evaluation alone.
    TestPlayer p{Platform::LoadTag{}};
    p.Price = 20;
    p.Greedyness = 1.0;
    p.Age = 25;
    return p;
}

// An offer is accepted when the roll is below its chance, so each row is tried at chance - 1,
// which accepts, and at chance, which refuses. For the three-year offer with a chance of 52, roll
// 51 signs and 52 does not.
TEST_F(PlayerTest, ContractOfferChanceAndDraw) {
    struct Case {
        const char* name;
        int years;
        double money;
        bool extension;
        int fanFactor;
        bool freeAgent, offseason, hard, soccer;
        int chance;
    };
    const Case cases[] = {
        {"fair one-year offer", 1, 20, false, 50, false, false, false, false, 100},
        {"years the player does not want", 3, 20, false, 50, false, false, false, false, 52},
        {"ten years carry no penalty", 10, 20, false, 50, false, false, false, false, 100},
        {"hard league", 1, 20, false, 50, true, false, true, false, 65},
        {"free agent in season", 3, 20, false, 50, true, false, false, false, 57},
        {"free agent in offseason", 3, 20, false, 50, true, true, false, false, 52},
        {"underpaid", 1, 10, false, 50, false, false, false, false, 25},
        {"underpaid in a hard league", 1, 10, false, 50, false, false, true, false, 0},
        {"low fan factor", 1, 20, false, 10, false, false, false, false, 83},
        {"extension with its random factor", 1, 20, true, 50, false, false, false, false, 98},
        {"soccer underpays at 0.8", 1, 15, false, 50, false, false, false, true, 16},
        {"elsewhere 0.75 of the price is fine", 1, 15, false, 50, false, false, false, false, 91},
    };
    for (const Case& c : cases) {
        DataContainer::Instance().Type = c.soccer ? DataContainer::GameType::Soccer : DataContainer::GameType::Guild;
        auto config = std::make_shared<SeasonConfig>();
        if (c.hard) config->ChangeToHardDifficulty();
        SportsContract offer(c.years, c.money, c.extension, false, "T", c.fanFactor);
        TestPlayer p = Negotiator();
        for (int roll : {c.chance - 1, c.chance}) {
            // A chance of 0 has no accepting roll, so its -1 is skipped. A chance of 100 keeps
            // both rolls, and 100 still refuses.
            if (roll < 0 || roll > 100) continue;
            if (c.extension) RandomSource::ScriptDoubles({0.5}); // factor 1.05
            RandomSource::ScriptInts({roll});
            EXPECT_EQ(p.EvaluateContractOffer(offer, c.freeAgent, c.offseason, config), roll < c.chance)
                << c.name << " roll " << roll;
            // Shows that the roll is taken even where the chance is 0 and the answer is already
            // certain.
            EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.name;
        }
    }
    // DataContainer is one shared instance, so the game type is set back to Guild for whatever
    // runs next in the same program.
    DataContainer::Instance().Type = DataContainer::GameType::Guild;

    TestPlayer p = Negotiator();
    uint64_t before = RandomSource::DrawCount();
    // An offer without money is turned down before a draw is made, and needs no season config to
    // decide.
    EXPECT_FALSE(p.EvaluateContractOffer(SportsContract(1, 0, false, false), true, false, nullptr));
    EXPECT_EQ(RandomSource::DrawCount(), before);
}

// Offers are judged in list order. One that meets the price of 20 is taken without a roll, a lower
// one is rolled for, and once an offer is held, another with at least as much money replaces it
// without a roll. With nothing chosen and at least two offers, the player asks 20 * 1.1 = 22.
TEST_F(PlayerTest, ListOfOffers) {
    struct Offer {
        double money;
        bool extension;
        std::string team;
    };
    struct Case {
        const char* name;
        std::vector<Offer> offers;
        std::deque<int32_t> rolls; // every roll must be used
        std::string chosenTeam;    // empty: none
        double askedPrice;
    };
    // Price 20, greed 1.1: an offer of 15 has a chance of 88.
    const Case cases[] = {
        {"the price met is chosen without a draw", {{20, false, "A"}}, {}, "A", 0},
        {"a later offer wins a tie", {{20, false, "A"}, {20, false, "B"}}, {}, "B", 0},
        {"the first refused, the second accepted", {{15, false, "A"}, {15, false, "B"}}, {100, 0}, "B", 0},
        {"a better offer replaces the accepted one unevaluated", {{15, false, "A"}, {18, false, "B"}}, {0}, "B", 0},
        {"a lower offer is ignored once one is chosen", {{20, false, "A"}, {15, false, "B"}}, {}, "A", 0},
        {"all refused: the player asks his price", {{15, false, "A"}, {15, false, "B"}}, {100, 100}, "", 22},
        {"one refused offer sets no price", {{15, false, "A"}}, {100}, "", 0},
        {"no money is never chosen", {{0, false, "A"}, {0, false, "B"}}, {}, "", 22},
    };
    for (const Case& c : cases) {
        // Rebuilt for each row, because the offered contracts and the asked price are stored on
        // the player.
        TestPlayer p = Negotiator();
        p.Greedyness = 1.1;
        for (const Offer& o : c.offers) p.ListOfferedContract.push_back(Contract(1, o.money, o.extension, false, o.team));
        RandomSource::ScriptInts(c.rolls);
        auto chosen = p.EvaluateListOffers(false, true, nullptr);
        EXPECT_EQ(chosen ? chosen->teamId : "", c.chosenTeam) << c.name;
        EXPECT_DOUBLE_EQ(p.MinAskedPriceForContract, c.askedPrice) << c.name;
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.name;
    }

    TestPlayer p = Negotiator();
    p.ListOfferedContract = {Contract(1, 15, true, false, "A"), Contract(1, 15, true, false, "B")};
    // Each extension takes a double for its random factor in addition to its roll, so two of each
    // are queued.
    RandomSource::ScriptDoubles({0.0, 0.0});
    RandomSource::ScriptInts({100, 100});
    EXPECT_FALSE(p.EvaluateListOffers(false, true, nullptr));
    EXPECT_DOUBLE_EQ(p.MinAskedPriceForContract, 0) << "refused extensions ask no price";
}

// Signing a regular contract replaces the current one, drops a waiting extension, empties the
// offers, clears the asked price and lifts the morale, here from 90 to its limit of 100.
TEST_F(PlayerTest, AcceptingContracts) {
    TestPlayer p = Negotiator();
    p.MinAskedPriceForContract = 22;
    p.Morale = 90;
    p.ListOfferedContract = {Contract(2, 20, false, false, "A"), Contract(3, 25, false, false, "B")};
    EXPECT_TRUE(p.hasAlreadyReceivedOfferFromTeam("B"));
    EXPECT_EQ(p.getContractOfferedByTeam("B"), p.ListOfferedContract[1]);
    EXPECT_FALSE(p.getContractOfferedByTeam("C"));

    auto signedContract = p.ListOfferedContract[1];
    p.NextContract = Contract(1, 5, true);
    p.AcceptContract(signedContract, true);
    EXPECT_EQ(p.CurrentContract, signedContract);
    EXPECT_TRUE(p.CurrentContract->IsRestrictedByFa);
    EXPECT_FALSE(p.NextContract);
    EXPECT_TRUE(p.ListOfferedContract.empty());
    EXPECT_DOUBLE_EQ(p.MinAskedPriceForContract, 0);
    EXPECT_EQ(p.Morale, 100);

    // An extension only waits in NextContract: the current contract stays in force and the
    // restriction flag is not set, although the second argument is true again.
    auto extension = Contract(2, 30, true);
    p.AcceptContract(extension, true);
    EXPECT_EQ(p.NextContract, extension);
    EXPECT_EQ(p.CurrentContract, signedContract);
    EXPECT_FALSE(extension->IsRestrictedByFa);

    // The first call reports true and ends the restriction, so the second finds nothing to end.
    EXPECT_TRUE(p.CurrentContract->ExpiresFaStatus());
    EXPECT_FALSE(p.CurrentContract->ExpiresFaStatus());
}

// Negative money becomes 0, and a forever contract is stored as 25 years. Using up a year of a
// minor-team contract at 0 must not take it below 0 or make it expired.
TEST_F(PlayerTest, ContractRecord) {
    SportsContract c(3, -5, false, false);
    EXPECT_DOUBLE_EQ(c.money, 0);
    EXPECT_EQ(c.remainingDuration, 3);
    EXPECT_EQ(c.fanFactor, 50);
    c.SetHasForeverContract();
    EXPECT_EQ(c.remainingDuration, 25);
    SportsContract minor(0, 1, false, true);
    minor.addOneYear();
    EXPECT_EQ(minor.remainingDuration, 0);
    EXPECT_FALSE(minor.isExpired());
}

// Equality needs both the same id and the same class: a copy is equal, a keeper carrying the same
// id is not. Equal players must share a hash code, or hashed lookups would miss them.
TEST_F(PlayerTest, IdentityAndText) {
    auto a = std::make_shared<TestPlayer>();
    auto b = std::make_shared<TestPlayer>(*a);
    TestKeeper k{Platform::LoadTag{}};
    k.Id = a->Id;
    EXPECT_TRUE(a->Equals(a.get()));
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_FALSE(a->Equals(&k)) << "another class";
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    a->Name = "Stone";
    a->Rating = 77;
    EXPECT_EQ(a->ToString(), "SportsPlayer{id='" + a->Id + "', name='Stone', rating='77'}");

    std::vector<std::shared_ptr<SportsPlayer>> list;
    for (int price : {5, 9, 5, 12}) {
        auto p = std::make_shared<TestPlayer>();
        p->Price = price;
        list.push_back(p);
    }
    // The sort puts the highest price first, giving 12, 9, 5, 5. The comparator has to treat equal
    // prices as equivalent, so that the stable sort leaves this first 5 ahead of the other, at
    // index 2.
    auto firstFive = list[0];
    std::stable_sort(list.begin(), list.end(), SportsPlayer::PRICE_COMPARATOR);
    EXPECT_EQ(list[0]->GetPlayerPrice(), 12);
    EXPECT_EQ(list[2], firstFive);
}

} // namespace
