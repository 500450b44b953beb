// Trades: the value curves, the second team's verdict on each side of each rule, fair contracts,
// payroll after a trade; and the free agents an AI team makes offers to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestLeague.h"
#include "engine/core/DataContainer.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/trades/Trader.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using GameType = DataContainer::GameType;

namespace {

// Fixture for the trade and free-agency tests. The sport sits in the DataContainer singleton, so a
// test that depends on it sets Type before the call, and TearDown resets the shared state.
// GoogleTest builds a new fixture for each test, so the random draws start again from seed 141
// whatever ran before.
class TradesTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::ResetAllForTests(); }
    Platform::ScopedRandomSeed seed{141};
};

std::shared_ptr<TestPlayer> Player(const std::string& id, int32_t rating, int32_t potential = 0, double contract = 5,
                                   int32_t price = 10) {
    auto p = std::make_shared<TestPlayer>();
    p->Id = id;
    p->Rating = rating;
    p->Potential = potential;
    p->Price = price;
    // A negative contract means no CurrentContract, while 0 still creates one. The defaults, 5 at
    // a price of 10, pass the fair-contract rule, so table rows without them are judged on ratings
    // alone.
    if (contract >= 0) p->CurrentContract = std::make_shared<SportsContract>(2, contract, false, false);
    return p;
}

TEST_F(TradesTest, ValueCurvesMatchTheirExamples) {
    struct Case {
        int32_t rating;
        bool block;
        int32_t value;
    };
    // The curve is not held at zero. The block takes off a fifth: 161 * 0.8 = 128.8, rounded to
    // 129.
    for (const auto& c : std::vector<Case>{{60, false, 55}, {80, false, 161}, {80, true, 129}, {90, false, 227}, {99, false, 294}, {40, false, -16}})
        EXPECT_EQ(Trader::GetTradeValueFromRating(c.rating, c.block), c.value) << c.rating;
    // The arguments are the draft position and the entry of the pick list, both from 0. The very
    // first pick equals a player rated 90 (227); late picks stop at the value of a 60 (55).
    EXPECT_EQ(Trader::GetDraftPickValue(0, 0), 227);
    EXPECT_EQ(Trader::GetDraftPickValue(10, 1), 143);
    EXPECT_EQ(Trader::GetDraftPickValue(60, 3), 55); // the floor rating 60
    // The curve for players offered to the second team. Under 85 it is rating + potential, 84 + 10
    // = 94, then it jumps to 112. At 90 it gives 164 where the first curve gives 227, so two equal
    // stars do not cancel out.
    for (const auto& [rating, value] : std::vector<std::pair<double, int32_t>>{{84, 94}, {85, 112}, {90, 164}, {99, 279}, {100, 300}})
        EXPECT_EQ(Trader::GetCoachTradeValueFromRating(rating, 10), value) << rating;
    // A coach's value of a pick depends on the sport: the first pick equals a rating of 85 in
    // baseball and of 90 in football.
    DataContainer::Instance().Type = GameType::Baseball;
    EXPECT_EQ(Trader::GetCoachDraftPickValue(0, 0), 112);
    DataContainer::Instance().Type = GameType::Football;
    EXPECT_EQ(Trader::GetCoachDraftPickValue(0, 0), 164);
}

// The verdict is a signed number: the wanted players and the second team's picks on the first
// curve, minus the offered players and the first team's picks on the coach curve. A 90 wanted for
// a first pick in baseball gives 227 - 112 = 115, so a positive result means the second team gives
// up more than it gets. HARD_REFUSAL stands apart from this sum.
TEST_F(TradesTest, SecondTeamVerdictOnEachSideOfEachRule) {
    using List = Trader::PlayerList;
    const std::vector<std::string> block = {"blocked"};
    struct Case {
        const char* rule;
        GameType type;
        List offered;
        List wanted;
        std::vector<int32_t> firstPicks, secondPicks;
        int32_t firstPosition = -1, secondPosition = -1;
        int32_t expected;
    };
    auto legend = [](std::shared_ptr<TestPlayer> p) {
        p->UniqueId = "legend";
        return p;
    };
    // Expected values written as curve calls are worked out here, before the loop sets a sport, so
    // those curves must not depend on Type. The shortcut needs more than a higher sum: 60 + 10
    // against 60 still goes to the curves and gives 55, because a sum of 70 counts as 0. A pick
    // rules the shortcut out even when its position is unknown and it adds no value: 161 - 92 =
    // 69.
    const std::vector<Case> cases = {
        {"nothing offered", GameType::Baseball, {}, {Player("w", 70)}, {}, {}, -1, -1, Trader::HARD_REFUSAL},
        {"nothing wanted", GameType::Basketball, {Player("o", 70)}, {}, {}, {}, -1, -1, Trader::HARD_REFUSAL},
        {"a pick alone is something", GameType::Baseball, {}, {Player("w", 90)}, {0}, {}, 0, 0, 227 - 112},
        // Soccer takes money offers: nothing offered goes on to the curves (b - a = 55).
        {"soccer money offer", GameType::Soccer, {}, {Player("w", 60)}, {}, {}, -1, -1, 55},
        {"basketball star 95", GameType::Basketball, {Player("o", 99, 10)}, {Player("w", 95)}, {}, {}, -1, -1, Trader::HARD_REFUSAL},
        {"basketball 94 is tradable", GameType::Basketball, {Player("o", 94)}, {Player("w", 94)}, {}, {}, -1, -1,
         Trader::GetTradeValueFromRating(94, false) - Trader::GetCoachTradeValueFromRating(94, 0)},
        {"basketball legend for nobody", GameType::Basketball, {Player("o", 99)}, {legend(Player("w", 70))}, {}, {}, -1, -1,
         Trader::HARD_REFUSAL},
        {"basketball legend for a legend", GameType::Basketball, {legend(Player("o", 60))}, {legend(Player("w", 60))}, {}, {}, -1, -1, 55},
        {"unfair contract 33", GameType::Baseball, {Player("o", 90, 0, 33)}, {Player("w", 60)}, {}, {}, -1, -1, Trader::HARD_REFUSAL},
        {"shortcut: 82 + 10 > 80", GameType::Baseball, {Player("o", 82, 10)}, {Player("w", 80)}, {}, {}, -1, -1, 0},
        {"no shortcut at the threshold", GameType::Baseball, {Player("o", 90)}, {Player("w", 85)}, {}, {}, -1, -1,
         Trader::GetTradeValueFromRating(85, false) - 164},
        {"no shortcut with a pick", GameType::Baseball, {Player("o", 82, 10)}, {Player("w", 80)}, {1}, {}, -1, -1, 161 - 92},
        {"rating + potential 70 counts nothing", GameType::Baseball, {Player("o", 60, 10)}, {Player("w", 60)}, {}, {}, -1, -1, 55},
        {"rating + potential 71 counts", GameType::Baseball, {Player("o", 60, 11)}, {Player("w", 60)}, {}, {}, -1, -1, 55 - 71},
        {"the block's factor", GameType::Baseball, {Player("o", 90)}, {Player("blocked", 90)}, {}, {}, -1, -1, 182 - 164},
        {"second team's pick", GameType::Baseball, {Player("o", 90)}, {Player("w", 90)}, {}, {1}, 0, 10, 227 + 143 - 164},
    };
    for (const auto& c : cases) {
        DataContainer::Instance().Type = c.type;
        EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam(c.offered, c.wanted, &block, &c.firstPicks, &c.secondPicks,
                                                         c.firstPosition, c.secondPosition, Trader::AUTO_TRADE_QUALITY_THRESHOLD),
                  c.expected)
            << c.rule;
    }
    // Without pick lists and with unknown draft positions the picks change nothing.
    DataContainer::Instance().Type = GameType::Baseball;
    const List offered = {Player("o", 90)}, wanted = {Player("w", 90)};
    EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam(offered, wanted, nullptr, nullptr, nullptr, -1, -1, 85), 227 - 164);
    // One unknown position leaves out the picks of both teams: the second position is 3, yet its
    // picks add nothing while the first is -1.
    const std::vector<int32_t> picks = {0, 1};
    EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam(offered, wanted, nullptr, &picks, &picks, -1, 3, 85), 227 - 164);
}

// A contract of 8 is fair at any price; above that the limit is 1.3 times the price, and never
// over 32. At price 40 the factor alone would allow 52, but 33 is refused. A NextContract is
// judged in place of the current one: in the last row the current 32 is far over 1.3 * 10 = 13,
// but the next contract of 13 passes.
TEST_F(TradesTest, FairContractsPayrollsAndOfferKeys) {
    struct Case {
        const char* what;
        double current;  // -1: none
        double next;     // -1: none
        int32_t price;
        bool fair;
    };
    for (const auto& c : std::vector<Case>{{"no contract", -1, -1, 1, true},
                                           {"8 is always fair", 8, -1, 1, true},
                                           {"over 32", 33, -1, 40, false},
                                           {"1.3 x price", 13, -1, 10, true},
                                           {"above 1.3 x price", 13.5, -1, 10, false},
                                           {"next over 32", 5, 33, 40, false},
                                           {"next above 1.3 x price", 5, 14, 10, false},
                                           {"next within", 40 - 8, 13, 10, true}}) {
        auto p = Player("p", 70, 0, c.current, c.price);
        if (c.next >= 0) p->NextContract = std::make_shared<SportsContract>(2, c.next, true, false);
        EXPECT_EQ(Trader::IsContractFair(*p), c.fair) << c.what;
    }

    TestTeam team("Harbor City", "Anglers");
    // The payroll starts at 10 + 20 = 30. Sending b for c gives 30 - 20 + 45 = 55, over the money
    // of 40; b for d gives 35, which fits.
    team.ListPlayers = {Player("a", 70, 0, 10), Player("b", 70, 0, 20)};
    team.SetTeamMoney(40);
    const Trader::PlayerList sent = {team.ListPlayers[1]}, received = {Player("c", 70, 0, 45)};
    // getTeamPayrollWithTrade takes the received players first,
    // IsTradeAcceptableRegardingTeamMoney the sent ones. Both lists have the same type, so a swap
    // compiles and would give 30 - 45 + 20 = 5 here.
    const auto [now, next] = Trader::getTeamPayrollWithTrade(team, received, sent);
    EXPECT_DOUBLE_EQ(now, 55);
    EXPECT_FALSE(Trader::IsTradeAcceptableRegardingTeamMoney(team, sent, received));
    EXPECT_TRUE(Trader::IsTradeAcceptableRegardingTeamMoney(team, sent, {Player("d", 70, 0, 25)}));
    // Sending away more salary than the team pays leaves a payroll of 0, not a negative one.
    EXPECT_DOUBLE_EQ(Trader::getTeamPayrollWithTrade(team, {}, {Player("x", 70, 0, 500)}).first, 0);

    // One unknown id empties the whole result. Otherwise the players come in the order of the ids
    // asked for, not in roster order.
    EXPECT_FALSE(Trader::GetPlayersOfTeam(team, {"a", "nobody"}).has_value());
    EXPECT_EQ(Trader::GetPlayersOfTeam(team, {"b", "a"})->front()->Id, "b");

    TradeOffer offer("t1", "t2", {"a", "b"}, {"c"}, false, true);
    // Hyphens join the ids within a list, and the second list follows the first with nothing
    // between. Team ids and pick flags are not in the key.
    EXPECT_EQ(offer.GetOfferHash(), "a-bc");
    EXPECT_EQ(offer.id.size(), 36u);
    TradeOffer money("t1", "t2", 12.5, {"c", "d"});
    EXPECT_TRUE(money.listProposingTeamPlayersId.empty());
    EXPECT_FALSE(money.proposingTeamOffersPick || money.secondTeamOffersPick);
}

// A team with needs, for free agency.
class NeedyTeam : public TestTeam {
public:
    std::vector<Pair<std::string, double>> Needs;
    // Stays fixed while offers are made, so a budget that shrinks within a search is the search's
    // own count.
    double Payroll = 0;
    using TestTeam::TestTeam;
    std::vector<Pair<std::string, double>> listTeamNeeds() const override { return Needs; }
    double currentPayroll() const override { return Payroll; }
};

std::shared_ptr<TestPlayer> FreeAgent(const std::string& id, const std::string& position, int32_t rating, int32_t price) {
    auto p = Player(id, rating, 0, -1, price);
    p->Position = position;
    p->Age = 27;
    return p;
}

TEST_F(TradesTest, FreeAgentOffersGoToTheKindTheTeamLacks) {
    DataContainer::Instance().Type = GameType::Basketball;
    const std::vector<std::shared_ptr<TestPlayer>> agents = {FreeAgent("f1", "F", 70, 10), FreeAgent("k1", "K", 72, 12),
                                                             FreeAgent("g1", "G", 68, 9)};
    for (const std::string kind : {"F", "K", "G"}) {
        NeedyTeam team("Ironvale", "Millers");
        team.Id = "needy";
        team.SetTeamMoney(100);
        team.Needs = {{kind, 2.5}};
        // The agents are shared by the three rounds; an offer left from the round before would be
        // counted against an agent nobody wants now.
        for (const auto& a : agents) a->ListOfferedContract.clear();
        FreeAgentFinder::SearchForPotentialFreeAgents(team, agents, 5);
        for (const auto& a : agents) {
            EXPECT_EQ(a->ListOfferedContract.size(), a->Position == kind ? 1u : 0u) << kind << " " << a->Id;
            if (a->ListOfferedContract.empty()) continue;
            const auto& c = *a->ListOfferedContract.front();
            EXPECT_EQ(c.teamId, "needy");
            EXPECT_EQ(c.duration, 2);
            EXPECT_FALSE(c.isExtension || c.isMinorTeam);
            EXPECT_EQ(c.fanFactor, team.Popularity());
        }
    }
}

// The need factor does not simply rise with the weight: it dips to 0.9 at 1.6, is back at 1.0 at
// 2.0 and reaches 1.2 at 2.1. The checks below reuse one team, so a changed strategy, need list or
// payroll stays in force until it is set again.
TEST_F(TradesTest, FreeAgentBudgetsCapsAndStops) {
    DataContainer::Instance().Type = GameType::Basketball;
    NeedyTeam team("Ironvale", "Millers");
    team.Id = "needy";
    team.SetTeamMoney(100);

    // The need factor of a weight.
    for (const auto& [weight, factor] : std::vector<std::pair<double, double>>{{1.4, 1.0}, {1.5, 1.0}, {1.6, 0.9}, {2.0, 1.0}, {2.05, 1.0}, {2.1, 1.2}})
        EXPECT_DOUBLE_EQ(FreeAgentFinder::GetNeedFactor(weight), factor) << weight;

    // Price 17 asking 20: max(20 + 1 + 1.7, 17) = 22.7, offered 23.
    auto asking = FreeAgent("ask", "F", 70, 17);
    asking->MinAskedPriceForContract = 20;
    auto offer = FreeAgentFinder::GetPlayerForOffer(team, std::vector<std::shared_ptr<TestPlayer>>{asking}, {"F", 2.05}, 100, false);
    ASSERT_TRUE(offer.has_value());
    EXPECT_DOUBLE_EQ(offer->second->money, 23);

    // Before day 21 a need of 1.1 gets 20 % of the budget: 20, too little for a price of 20.
    auto twenty = FreeAgent("twenty", "F", 70, 20);
    // GetPlayerForOffer returns a contract but does not add it to ListOfferedContract, so the same
    // agent can be tried three times. Either the last flag or a weight of 2.5 is enough to get
    // past the early limit.
    const std::vector<std::shared_ptr<TestPlayer>> one = {twenty};
    EXPECT_FALSE(FreeAgentFinder::GetPlayerForOffer(team, one, {"F", 1.1}, 100, false).has_value());
    EXPECT_TRUE(FreeAgentFinder::GetPlayerForOffer(team, one, {"F", 1.1}, 100, true).has_value());
    EXPECT_TRUE(FreeAgentFinder::GetPlayerForOffer(team, one, {"F", 2.5}, 100, false).has_value());

    // A very restrictive team: at most 24 and 3 years.
    team.EconomyStrategy = SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE;
    auto old = FreeAgent("old", "F", 80, 23);
    old->Age = 34; // wants 5 years
    offer = FreeAgentFinder::GetPlayerForOffer(team, std::vector<std::shared_ptr<TestPlayer>>{old}, {"F", 2.5}, 100, true);
    ASSERT_TRUE(offer.has_value());
    EXPECT_LE(offer->second->money, 24);
    EXPECT_EQ(offer->second->duration, 3);
    // The 40 expected for the star lies above the restrictive limit of 24, so the regular strategy
    // must be back first.
    team.EconomyStrategy = SportsTeam::ECONOMY_STRATEGY_REGULAR;

    // No offer is ever above 40, whatever the player asks.
    auto star = FreeAgent("star", "F", 99, 39);
    star->MinAskedPriceForContract = 60;
    // A player who asks 60 still gets an offer, at 40. The budget of 200 plays no part in that;
    // with 39 the offer is dropped, not lowered to fit.
    offer = FreeAgentFinder::GetPlayerForOffer(team, std::vector<std::shared_ptr<TestPlayer>>{star}, {"F", 2.5}, 200, true);
    ASSERT_TRUE(offer.has_value());
    EXPECT_DOUBLE_EQ(offer->second->money, 40);
    // More than the money: no offer.
    EXPECT_FALSE(FreeAgentFinder::GetPlayerForOffer(team, std::vector<std::shared_ptr<TestPlayer>>{star}, {"F", 2.5}, 39, true).has_value());

    // An earlier offer from the team: the need is passed over.
    star->ListOfferedContract.push_back(std::make_shared<SportsContract>(1, 10, false, false, "needy", 50));
    EXPECT_FALSE(FreeAgentFinder::GetPlayerForOffer(team, std::vector<std::shared_ptr<TestPlayer>>{star}, {"F", 2.5}, 200, true).has_value());

    // At most three offers a call; none when the payroll reaches the money.
    std::vector<std::shared_ptr<TestPlayer>> agents;
    // Four needs at a price of 5 stay far below 100, so the count stops the search, not the money.
    // Equal weights are served in list order, which leaves out D.
    team.Needs.clear();
    for (const std::string kind : {"A", "B", "C", "D"}) {
        agents.push_back(FreeAgent(kind, kind, 70, 5));
        team.Needs.push_back({kind, 2.5});
    }
    FreeAgentFinder::SearchForPotentialFreeAgents(team, agents, 25);
    EXPECT_EQ(agents[0]->ListOfferedContract.size() + agents[1]->ListOfferedContract.size() + agents[2]->ListOfferedContract.size(), 3u);
    EXPECT_TRUE(agents[3]->ListOfferedContract.empty());
    // Without this the last check would find the offers of the first search.
    for (const auto& a : agents) a->ListOfferedContract.clear();
    FreeAgentFinder::SearchForPotentialFreeAgents(team, std::vector<std::shared_ptr<TestPlayer>>{}, 25); // nobody to sign: nothing
    team.Payroll = 100;
    FreeAgentFinder::SearchForPotentialFreeAgents(team, agents, 25);
    for (const auto& a : agents) EXPECT_TRUE(a->ListOfferedContract.empty());
}

// The needs are not listed by weight. Served as listed, A and B would get the money; served by
// weight, B (3.0) and C (2.6) come first, and too little is left for D and A.
TEST_F(TradesTest, TheBudgetGoesToTheLargestNeedsFirst) {
    DataContainer::Instance().Type = GameType::Basketball;
    NeedyTeam team("Ironvale", "Millers");
    team.Id = "needy";
    team.SetTeamMoney(12); // two offers of 5, then 2 left: too little for a third
    team.Needs = {{"A", 2.2}, {"B", 3.0}, {"C", 2.6}, {"D", 2.4}};
    std::vector<std::shared_ptr<TestPlayer>> agents;
    for (const std::string kind : {"A", "B", "C", "D"}) agents.push_back(FreeAgent(kind, kind, 70, 5));
    FreeAgentFinder::SearchForPotentialFreeAgents(team, agents, 25);
    std::vector<std::string> offered;
    for (const auto& a : agents)
        if (!a->ListOfferedContract.empty()) offered.push_back(a->Id);
    EXPECT_EQ(offered, (std::vector<std::string>{"B", "C"}));
}

} // namespace
