// The baseball team around the turn of the year: extension offers and who is worth one, the
// expiring-contract mail, retirements, the yearly upgrade, titles, projected wins and the money
// left for offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Platform::RandomSource;

namespace {

// Records who the expiring-contract mails are about.
class RecordingInbox final : public BasePostmanEngine {
public:
    // Ids are kept in sending order, so comparing the whole list checks both who got a mail and
    // that nobody else did.
    std::vector<std::string> mailedPlayerIds;
    void Init() override {}
    void SendContractExpiringMessage(const SportsTeam&, const SportsPlayer& player) override {
        mailedPlayerIds.push_back(player.Id);
    }
};

// One year left, nothing signed beyond it: the player costs nothing next year.
template <class P>
void ExpiringContract(P& player) {
    // The year count of 1 is what makes the player soon expiring, and it also keeps his 5 out of
    // next year's payroll, which the extension budget is measured against.
    player.CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
}

struct BaseballTeamUpkeepTest : ::testing::Test {
    // Members are initialized in the order they are declared, so the seed is in force before the
    // team and the star are built.
    Platform::ScopedRandomSeed seed{47};

    // A star batter in his last year on a team of 5 starters and 4 relievers.
    std::shared_ptr<BaseballTeam> team = TeamWith(12, 5, 4);
    std::shared_ptr<BaseballBatter> star = RatedBatter("STAR", "SS", 95);

    void SetUp() override {
        star->Age = 27;
        ExpiringContract(*star);
        // The star goes to the front because later tests rely on it: index 0 is his slot and index
        // 1 the first ordinary batter, and batters are visited in list order.
        team->listBatters.insert(team->listBatters.begin(), star);
        team->SetPopularity(77);
        // With no contract running into next year the whole 400 is free, and a quarter of it, 100,
        // is the most a single offer may take.
        team->SetTeamMoney(400);
    }
    size_t Offers() const { return star->ListOfferedContract.size(); }
};

TEST_F(BaseballTeamUpkeepTest, AWorthyExpiringPlayerGetsAnExtensionOfTheYearsHeWants) {
    team->OffersExtensionToBestPlayers();
    ASSERT_EQ(Offers(), 1u);
    const auto& offer = *star->ListOfferedContract[0];
    EXPECT_EQ(offer.duration, star->GetYearsWantedForContract());
    // The offer is the lower of his price and the budget share of 400 / 4 = 100.
    EXPECT_DOUBLE_EQ(offer.money, std::min(star->GetPlayerPriceForTrade(), 100));
    EXPECT_TRUE(offer.isExtension);
    EXPECT_FALSE(offer.isMinorTeam);
    EXPECT_EQ(offer.teamId, "T1");
    EXPECT_EQ(offer.fanFactor, 77);
    for (const auto& b : team->listBatters) {
        if (b != star) {
            EXPECT_TRUE(b->ListOfferedContract.empty()) << b->Id << ": rated 60, no contract";
        }
    }
}

TEST_F(BaseballTeamUpkeepTest, NoMoneyForExtensionsOrNoExpiringContractMeansNoOffer) {
    // Even an all-star gets no offer when the budget is empty, so the money check outranks the
    // player's worth.
    star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    team->SetTeamMoney(0);
    team->OffersExtensionToBestPlayers();
    EXPECT_EQ(Offers(), 0u);

    // Next year's payroll already takes all the money.
    team->SetTeamMoney(30);
    auto signedOne = RatedBatter("SIGNED", "C", 60);
    // This deal still runs next year, so its 30 uses up all of the team's 30 and leaves nothing
    // for an extension.
    signedOne->CurrentContract = std::make_shared<SportsContract>(3, 30, false, false);
    team->listBatters.push_back(signedOne);
    team->OffersExtensionToBestPlayers();
    EXPECT_EQ(Offers(), 0u);

    // The signed player is removed first so that the 30 is free again. The only thing left to stop
    // an offer is then the star's second contract year.
    team->listBatters.pop_back();
    star->CurrentContract = std::make_shared<SportsContract>(2, 5, false, false);
    team->OffersExtensionToBestPlayers();
    EXPECT_EQ(Offers(), 0u) << "two years left is not soon expiring";
}

TEST_F(BaseballTeamUpkeepTest, ARebuildingTeamLetsItsVeteransGoAndOffersAtMostThreeYears) {
    team->StartRebuilding();
    // The two ages straddle the limit of a rebuilding team: at 30 he is let go, at 29 he still
    // gets an offer, held to three years.
    star->Age = 30;
    team->OffersExtensionToBestPlayers();
    EXPECT_EQ(Offers(), 0u);

    star->Age = 29;
    team->OffersExtensionToBestPlayers();
    ASSERT_EQ(Offers(), 1u);
    EXPECT_EQ(star->ListOfferedContract[0]->duration, 3);

    // Offers pile up on the player, so the list is emptied to let the next count of one stand for
    // the new call alone.
    star->ListOfferedContract.clear();
    star->Age = 31;
    team->StopRebuilding();
    team->OffersExtensionToBestPlayers();
    ASSERT_EQ(Offers(), 1u);
    EXPECT_EQ(star->ListOfferedContract[0]->duration, 4) << "a 31-year-old wants four years";
}

TEST_F(BaseballTeamUpkeepTest, TheEconomyStrategyShapesTheAmount) {
    // The largest share in the table is 57.6 / 4 = 14.4, so a price of at least 15 can never be
    // the lower figure and hide the arithmetic under test.
    ASSERT_GE(star->GetPlayerPriceForTrade(), 15) << "the amount must come from the budget share";
    star->ListSeasonWars = {2.5, 2.5, 2.5};
    star->Age = 30; // projected WAR 0.8 x 2.5 = 2
    // A regular team offers a quarter of the free money, unrounded: 50 gives 12.5. A negotiating
    // team takes 0.8 of that and rounds to a whole number, with halves going to the even one, so
    // both 10.5 and 9.5 become 10. A sabermetric team offers 6 per projected win but no more than
    // the share, hence 12 at 50 and 10 at 40.
    struct Case {
        int32_t strategy;
        double moneyForExtension;
        double expected;
    };
    const Case cases[] = {
        {SportsTeam::ECONOMY_STRATEGY_REGULAR, 50, 12.5},
        {SportsTeam::ECONOMY_STRATEGY_NO_LONG_CONTRACT, 50, 12.5},
        {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, 50, 10},     // 0.8 x 12.5
        {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, 52.5, 10},   // 0.8 x 13.125 = 10.5, half to even
        {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, 57.6, 12},   // 0.8 x 14.4 = 11.52
        {SportsTeam::ECONOMY_STRATEGY_NEGOTIATE, 47.5, 10},   // 0.8 x 11.875 = 9.5, half to even
        {SportsTeam::ECONOMY_STRATEGY_SABERMETRICS, 50, 12},  // 6 x 2 WAR
        {SportsTeam::ECONOMY_STRATEGY_SABERMETRICS, 40, 10},  // the share is lower
        {SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE, 50, 12.5},
        {SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE, 50, 12.5},
    };
    for (const Case& c : cases) {
        star->ListOfferedContract.clear();
        team->EconomyStrategy = c.strategy;
        // Team money equals extension money here only because no contract on this roster reaches
        // into next year.
        team->SetTeamMoney(c.moneyForExtension);
        team->OffersExtensionToBestPlayers();
        ASSERT_EQ(Offers(), 1u) << c.strategy;
        EXPECT_DOUBLE_EQ(star->ListOfferedContract[0]->money, c.expected) << c.strategy << " " << c.moneyForExtension;
    }
}

TEST_F(BaseballTeamUpkeepTest, ARestrictiveTeamCapsADearPlayersOffer) {
    star = SinglesHitter(1000, 1000, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    star->Id = "STAR";
    ExpiringContract(*star);
    // Pointing the fixture's star at a new batter does not touch the roster, so the new one must
    // also take over slot 0, or the team would go on making offers to the old star.
    team->listBatters[0] = star;
    const double price = star->GetPlayerPriceForTrade();
    // The price must reach the higher cap, otherwise the restrictive row would show the price and
    // not the 32.
    ASSERT_GE(price, 32);
    // The first entry names std::pair so that the plain braces after it take the same type. The
    // regular row is the control: without a cap the full price is offered.
    for (const auto& [strategy, cap] : {std::pair{SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE, 32.0},
                                        {SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE, 24.0},
                                        {SportsTeam::ECONOMY_STRATEGY_REGULAR, price}}) {
        star->ListOfferedContract.clear();
        team->EconomyStrategy = strategy;
        team->OffersExtensionToBestPlayers();
        ASSERT_EQ(Offers(), 1u);
        EXPECT_DOUBLE_EQ(star->ListOfferedContract[0]->money, cap) << strategy;
    }
}

TEST_F(BaseballTeamUpkeepTest, ASabermetricTeamOffersAtLeastOneToAPlayerOfNoValue) {
    // Three negative seasons leave no positive projected value, so six per win would give no
    // usable amount and the floor of 1 takes over.
    star->ListSeasonWars = {-1, -1, -1};
    star->Age = 30;
    team->EconomyStrategy = SportsTeam::ECONOMY_STRATEGY_SABERMETRICS;
    team->OffersExtensionToBestPlayers();
    ASSERT_EQ(Offers(), 1u);
    EXPECT_DOUBLE_EQ(star->ListOfferedContract[0]->money, 1);
}

TEST(BaseballTeamWorthiness, AShortStaffKeepsEveryArmElseOnlyTheBestAreWorthy) {
    // The staff counts include the pitcher in question. A rotation of four or a bullpen of two
    // makes anyone worth keeping, while five starters or three relievers leave enough without him
    // and the rating decides, with 85 as the lowest worthy value.
    struct Case {
        int starters, relievers;
        bool starter;
        int rating;
        bool worthy;
    };
    const Case cases[] = {
        {4, 4, true, 60, true},    // without him the rotation falls to three
        {5, 4, true, 84, false},
        {5, 4, true, 85, true},
        {5, 2, false, 60, true},   // the bullpen would keep one
        {5, 3, false, 84, false},
        {5, 3, false, 85, true},
    };
    for (const Case& c : cases) {
        // The team is built one short in the pitcher's own group, so adding him brings it to the
        // counts in the table: {4, 4, starter} builds 3 starters and 4 relievers, then adds him as
        // the fourth.
        auto team = TeamWith(12, c.starters - (c.starter ? 1 : 0), c.relievers - (c.starter ? 0 : 1));
        auto pitcher = RatedPitcher("P", c.rating, c.starter);
        team->listPitchers.push_back(pitcher);
        EXPECT_EQ(team->IsPlayerWorthyOfExtension(*pitcher), c.worthy)
            << c.starters << " starters, " << c.relievers << " relievers, rated " << c.rating;
    }
    auto team = TeamWith(12, 5, 4);
    // Neither batter is on the roster; with twelve batters there the rating alone settles it, at
    // the same limit of 85.
    EXPECT_FALSE(team->IsPlayerWorthyOfExtension(*RatedBatter("B84", "C", 84)));
    EXPECT_TRUE(team->IsPlayerWorthyOfExtension(*RatedBatter("B85", "C", 85)));
}

TEST_F(BaseballTeamUpkeepTest, OneExpiringContractMailAtMostBattersFirst) {
    RecordingInbox inbox;
    // Everybody gets enough games or innings, so only the contract separates the candidates.
    // Players without one must not use up a roll.
    for (const auto& b : team->listBatters) b->SeasonGames = 11;
    for (const auto& p : team->listPitchers) p->SeasonInningsPlayed = 20;
    auto& second = team->listBatters[1];
    auto& pitcher = team->listPitchers[0];
    ExpiringContract(*second);
    ExpiringContract(*pitcher);

    // The star's roll fails, the next expiring batter's succeeds; the pitcher is not reached.
    RandomSource::ScriptDoubles({0.5, 0.05, 0.75});
    team->SendMessagesForExpiringContract(inbox);
    EXPECT_EQ(RandomSource::NextDouble(), 0.75) << "a roll only for those who qualify";
    EXPECT_EQ(inbox.mailedPlayerIds, std::vector<std::string>{second->Id});
    // The mail costs its subject 16 morale, while the star, whose roll failed, keeps his 50.
    EXPECT_EQ(second->Morale, 50 - 16);
    EXPECT_EQ(star->Morale, 50);

    // No batter qualifies: too few games, too old; the pitcher with enough innings gets it.
    inbox.mailedPlayerIds.clear();
    // Ten games is just short, since eleven qualified above. Neither batter may roll now, so the
    // single scripted value, just under 0.1, is left for the pitcher.
    star->SeasonGames = 10;
    second->Age = 40;
    RandomSource::ScriptDoubles({0.0999});
    team->SendMessagesForExpiringContract(inbox);
    EXPECT_EQ(inbox.mailedPlayerIds, std::vector<std::string>{pitcher->Id});

    inbox.mailedPlayerIds.clear();
    // Fourteen innings are too few, so nobody is left to roll for and no script is needed.
    pitcher->SeasonInningsPlayed = 14;
    team->SendMessagesForExpiringContract(inbox);
    EXPECT_TRUE(inbox.mailedPlayerIds.empty());
}

TEST(BaseballTeamRetirement, AnAiVeteranRetiresAt38AndTheUsersPlaysOnTo42) {
    // Retiring removes players from the team, so each half of the test builds its own copy. The
    // ages sit around the limits: 37 stays and 38 goes on an AI team, and 42 goes on either.
    auto build = [] {
        auto team = TeamWith(3, 2, 0);
        team->listBatters[0]->Age = 38;
        team->listBatters[1]->Age = 37;
        team->listBatters[2]->Age = 42;
        team->listPitchers[0]->Age = 39;
        team->listPitchers[1]->Age = 30;
        return team;
    };
    auto ai = build();
    // The retired come back batters first and then pitchers, each group in roster order, and they
    // are already gone from both lists when the call returns.
    EXPECT_EQ(IdsOf(ai->RetireOldPlayers(false)), (std::vector<std::string>{"B0", "B2", "S0"}));
    EXPECT_EQ(BatterIds(*ai), std::vector<std::string>{"B1"});
    EXPECT_EQ(PitcherIds(*ai), std::vector<std::string>{"S1"});

    auto user = build();
    // On the user's team S0 stays at 39 as well, so the later limit holds for pitchers too.
    EXPECT_EQ(IdsOf(user->RetireOldPlayers(true)), std::vector<std::string>{"B2"});
    EXPECT_EQ(BatterIds(*user), (std::vector<std::string>{"B0", "B1"}));
}

TEST(BaseballTeamYearEnd, TheUpgradeFoldsOrOnlyEvolvesThenResetsTheEloAndMayRedrawTheDraftPlans) {
    Platform::ScopedRandomSeed seed{5};
    auto team = TeamWith(2, 1, 0);
    team->Elo = 1333;
    team->draftBattersStrategy = 1;
    team->draftPitchersStrategy = 1;
    // A nonzero games count makes the two modes visible: it survives the first upgrade and is
    // cleared by the second.
    for (const auto& p : team->GetListAllPlayers()) p->SeasonGames = 20;

    team->UpgradeTeamAfterSeason(false, false, false);
    EXPECT_EQ(team->Elo, SportsTeam::ELO_START);
    EXPECT_EQ(team->listBatters[0]->SeasonGames, 20) << "only evolved";
    EXPECT_EQ(team->draftBattersStrategy, 1);

    // The age is read after the first upgrade, so the check below measures the second one alone.
    const int age = team->listPitchers[0]->Age;
    // The batters' draft plan is drawn before the pitchers'. An empty script at the end, with 3
    // and 5 in their places, shows that no other integer draw came before them.
    RandomSource::ScriptInts({3, 5});
    team->UpgradeTeamAfterSeason(true, true, false);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(team->draftBattersStrategy, 3);
    EXPECT_EQ(team->draftPitchersStrategy, 5);
    for (const auto& p : team->GetListAllPlayers()) EXPECT_EQ(p->SeasonGames, 0) << p->Id;
    EXPECT_EQ(team->listPitchers[0]->Age, age + 1);
}

TEST(BaseballTeamYearEnd, SeasonWarAndChampionTitlesReachEveryPlayer) {
    auto team = TeamWith(2, 2, 1);
    // The first figure is the one batters are measured against and the second the one for
    // pitchers; swapping them would make the per-player comparisons below disagree.
    team->SaveSeasonWar(0.17, 4.4);
    for (const auto& b : team->listBatters) {
        ASSERT_EQ(b->ListSeasonWars.size(), 1u);
        EXPECT_DOUBLE_EQ(b->ListSeasonWars[0], b->GetSeasonWar(0.17));
    }
    for (const auto& p : team->listPitchers) {
        ASSERT_EQ(p->ListSeasonWars.size(), 1u);
        EXPECT_DOUBLE_EQ(p->ListSeasonWars[0], p->GetSeasonWar(4.4));
    }
    team->AddChampionTitleToPlayers();
    // The second call shows that titles add up and are not merely marked as won.
    team->AddChampionTitleToPlayers();
    for (const auto& p : team->GetListAllPlayers()) EXPECT_EQ(p->CupTitles, 2) << p->Id;
}

TEST(BaseballTeamYearEnd, ProjectedWinsAreTwiceTheRostersWarAPlayerWithoutOneCountingHisLevel) {
    auto team = TeamWith(14, 5, 6);
    for (const auto& p : team->GetListAllPlayers()) {
        auto& player = static_cast<BaseballPlayer&>(*p);
        // A projection of 0 counts as having none, so each of the 25 players falls back to his
        // level plus one, which is 2 here: 2 x 25 x 2 = 100.
        player.ListSeasonWars = {0, 0, 0};
        player.Age = 30;
    }
    EXPECT_EQ(team->GetProjectedWins(), 100) << "2 x 25 x (normal level 1 + 1)";

    auto small = TeamWith(1, 1, 0);
    small->listBatters[0]->ListSeasonWars = {1, 1, 1};
    small->listBatters[0]->Age = 30; // 0.8
    // The batter brings 0.8 x 1 and the rookie his level 0 plus 1. The sum of 1.8 doubles to 3.6
    // and is cut to 3, so truncation comes after the doubling.
    small->listPitchers[0]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE; // projects 0, counts 1
    EXPECT_EQ(small->GetProjectedWins(), 3) << "2 x 1.8, truncated";
}

TEST(BaseballTeamMoney, TheMoneyLeftDiscountsTheOpenOffersToOwnPlayersAndFreeAgents) {
    Platform::ScopedRandomSeed seed{9};
    BaseballSeason season;
    auto team = TeamWith(2, 1, 0);
    auto other = TeamWith(1, 0, 0);
    // TeamWith gives every team the id T1. Offers are matched by team id, so without this change
    // the two clubs could not be told apart.
    other->Id = "T2";
    season.AddNewTeam(team);
    season.AddNewTeam(other);
    auto freeAgent = RatedBatter("FA", "C", 70);
    season.GetFreeAgentsTeam()->listBatters.push_back(freeAgent);

    // The offers cover each case: T1 to its own player (5), T2 and T1 to the same free agent (3
    // and 7.5), and T1 to a player of the other club (100). Only the 5 and the 7.5 reduce T1's
    // money, leaving 27.5 of 40.
    team->listBatters[0]->ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 5, true, false, "T1", 50));
    freeAgent->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 3, false, false, "T2", 50));
    freeAgent->ListOfferedContract.push_back(std::make_shared<SportsContract>(3, 7.5, false, false, "T1", 50));
    other->listBatters[0]->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 100, false, false, "T1", 50));

    EXPECT_DOUBLE_EQ(team->getRemainingMoney(season, 40), 40 - 5 - 7.5) << "another club's roster is not counted";
    EXPECT_DOUBLE_EQ(BaseballTeam::getMoneyEngagedInContractsForTeam(*season.GetFreeAgentsTeam(), *other), 3);
    // The 100 offered to this club's own batter comes from T1, so it does not reduce T2's money;
    // only its 3 to the free agent does.
    EXPECT_DOUBLE_EQ(other->getRemainingMoney(season, 10), 10 - 3);
}

} // namespace
