// Trades: the AI step's thresholds on both sides (needs, ratings, gaps, own needs, rosters), the
// order partners and needs are tried in, carrying offers and user trades out, picks, the
// completion of a user's offer and the star refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballTrader.h"

using namespace VexoEngine20;
using BT = BasketballTrader;
using PlayerPtr = BasketballTeam::PlayerPtr;
using Needs = std::vector<Pair<std::string, double>>;

namespace {

// A team whose needs are given outright, so a test sets the exact values.
class NeedsTeam final : public BasketballTeam {
public:
    explicit NeedsTeam(Needs needs) : BasketballTeam(Platform::LoadTag{}), needs(std::move(needs)) {}
    Needs needs;
    std::vector<Pair<std::string, double>> listTeamNeeds() const override { return needs; }
};

// A player of the given rating: the blank profile rates 59, and the shooting training adds to it.
PlayerPtr Rated(const std::string& id, int position, int rating) {
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Name = "Player " + id;
    p->Position = position;
    p->TrainingBonus = rating - 59;
    return p;
}

// A team of that id and needs, with the named players and fillers (point guards rated 60) up to
// `size` players.
std::shared_ptr<NeedsTeam> Team(const std::string& id, Needs needs, BasketballTeam::PlayerList players,
                                size_t size = 10) {
    auto t = std::make_shared<NeedsTeam>(std::move(needs));
    t->Id = id;
    t->City = "City " + id;
    t->Name = "Club " + id;
    t->SetTeamMoney(100);
    for (size_t i = 0; players.size() < size; ++i) players.push_back(Rated(id + "-f" + std::to_string(i), 0, 60));
    t->SetListPlayers(std::move(players));
    return t;
}

std::vector<std::string> OfferIds(const BT::OfferList& offers) {
    std::vector<std::string> out;
    for (const auto& o : offers)
        out.push_back(o->proposingTeamId + ">" + o->secondTeamId + ":" + o->listProposingTeamPlayersId.at(0) + "/" +
                      o->listWantedPlayersId.at(0));
    return out;
}

struct BasketballTraderTest : ::testing::Test {
    void SetUp() override { DataContainer::Instance().Type = DataContainer::GameType::Basketball; }
    void TearDown() override { DataContainer::Instance().Type = DataContainer::GameType::Guild; }
};

TEST_F(BasketballTraderTest, AiOfferThresholdsOnBothSides) {
    struct Case {
        const char* what;
        double need = 2.0;          // the proposer's need at center
        int wantedRating = 80;      // the partner's center
        int ownRating = 75;         // the proposer's small forward
        bool ownPositionNeeded = false; // the proposer itself short at small forward
        size_t proposerRoster = 10;
        bool offer = true;
    };
    const Case cases[] = {
        {"a pressing need", 2.0, 80, 75, false, 10, true},
        {"a need of 1.01 is pressing", 1.01, 80, 75, false, 10, true},
        {"a need of 1.0 is not", 1.0, 80, 75, false, 10, false},
        {"a wanted player rated 84 is asked for", 2.0, 84, 75, false, 10, true},
        {"a wanted player rated 85 is never asked for", 2.0, 85, 75, false, 10, false},
        {"an own player rated 84 is offered", 2.0, 84, 84, false, 10, true},
        {"an own player rated 85 is never offered", 2.0, 84, 85, false, 10, false},
        {"a gap of 14", 2.0, 80, 66, false, 10, true},
        {"a gap of 15", 2.0, 80, 65, false, 10, false},
        {"the gap counts both ways", 2.0, 66, 80, false, 10, true},
        {"never where the proposer is short itself", 2.0, 80, 75, true, 10, false},
        {"a one-for-one swap keeps ten players", 2.0, 80, 75, false, 10, true},
        {"nine players are one too few", 2.0, 80, 75, false, 9, false},
    };
    for (const auto& c : cases) {
        Needs proposerNeeds{{"4", c.need}};
        if (c.ownPositionNeeded) proposerNeeds.push_back({"2", 1.5});
        auto proposer = Team("P", proposerNeeds, {Rated("own", 2, c.ownRating)}, c.proposerRoster);
        auto partner = Team("Q", {{"2", 0.5}}, {Rated("wanted", 4, c.wantedRating)});
        const auto offers = BT::generateTradeOffersBetweenTeams({proposer, partner}, "U", nullptr);
        const auto expected = c.offer ? std::vector<std::string>{"P>Q:own/wanted"} : std::vector<std::string>{};
        EXPECT_EQ(OfferIds(offers), expected) << c.what;
    }
}

TEST_F(BasketballTraderTest, PartnersInListOrderNeedsFromTheSmallestAndOneOfferATeam) {
    VexoTest::LogCapture log;
    // The proposer has a guard and a forward that would both do; the partner's smaller need (the
    // forward's position) is tried first.
    auto proposer = Team("P", {{"4", 2.0}}, {Rated("guard", 1, 75), Rated("forward", 2, 75)});
    auto user = Team("U", {{"1", 0.9}, {"2", 0.2}}, {Rated("userCenter", 4, 78)});
    auto other = Team("Q", {{"1", 0.1}}, {Rated("otherCenter", 4, 80)});
    // The user's team is first in the list: the AI team proposes there and stops.
    const auto offers = BT::generateTradeOffersBetweenTeams({user, proposer, other}, "U", nullptr);
    EXPECT_EQ(OfferIds(offers), (std::vector<std::string>{"P>U:forward/userCenter"}));
    EXPECT_TRUE(log.Has("Trade offer generated between City P and City U sending Player forward against Player userCenter"));

    // Without the user, the next partner in order; the best-rated center of a partner is wanted.
    other->ListPlayers.insert(other->ListPlayers.begin(), Rated("lesserCenter", 4, 70));
    const auto aiOnly = BT::generateTradeOffersBetweenTeams({proposer, other}, "U", nullptr);
    EXPECT_EQ(OfferIds(aiOnly), (std::vector<std::string>{"P>Q:guard/otherCenter"}));
}

TEST_F(BasketballTraderTest, CarryingOutAnOfferAndCancellingAStaleOne) {
    VexoTest::LogCapture log;
    auto own = Rated("own", 2, 75), wanted = Rated("wanted", 4, 80);
    own->ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 5, false, false));
    auto proposer = Team("P", {}, {own});
    auto partner = Team("Q", {}, {wanted});
    const TradeOffer offer("P", "Q", {"own"}, {"wanted"}, false, false);
    EXPECT_EQ(BT::AcceptTrade(offer, *proposer, *partner), TradeOutcome::Done);
    EXPECT_EQ(proposer->getBasketballPlayerById("wanted"), wanted);
    EXPECT_EQ(partner->getBasketballPlayerById("own"), own);
    EXPECT_FALSE(proposer->getBasketballPlayerById("own"));
    EXPECT_TRUE(own->ListOfferedContract.empty());
    EXPECT_EQ(own->LastTeamId, "Q");
    EXPECT_TRUE(log.Has("City P sending Player own"));

    // The same offer again names players who have left: nobody moves.
    const size_t before = proposer->ListPlayers.size();
    EXPECT_EQ(BT::AcceptTrade(offer, *proposer, *partner), TradeOutcome::PlayerNotOnTeam);
    EXPECT_TRUE(log.Has(BT::CANCELLED_PLAYER_GONE));
    EXPECT_EQ(proposer->ListPlayers.size(), before);
    EXPECT_EQ(proposer->getBasketballPlayerById("wanted"), wanted);

    // A team that cannot pay.
    auto rich = Rated("rich", 4, 80);
    rich->CurrentContract = std::make_shared<SportsContract>(2, 500, false, false);
    partner->ListPlayers.push_back(rich);
    const TradeOffer costly("P", "Q", {"wanted"}, {"rich"}, false, false);
    EXPECT_EQ(BT::AcceptTrade(costly, *proposer, *partner), TradeOutcome::NotEnoughMoneyOrRoster);
    EXPECT_TRUE(log.Has(BT::CANCELLED_MONEY_OR_ROSTER));
    EXPECT_EQ(partner->getBasketballPlayerById("rich"), rich);
}

TEST_F(BasketballTraderTest, AUserTradeMovesPopularityMoraleAndPicks) {
    struct Case {
        int popularity;
        int moved;
    };
    for (const Case c : {Case{3, 3}, Case{5, 5}, Case{40, 5}}) {
        auto mine = Rated("mine", 1, 75), theirs = Rated("theirs", 3, 75);
        mine->Popularity = c.popularity;
        mine->Morale = 50;
        theirs->Popularity = 0;
        auto coach = Team("C", {}, {mine});
        auto second = Team("S", {}, {theirs});
        coach->SetPopularity(100);
        second->SetPopularity(100);
        std::vector<PlayerPtr> give{mine}, take{theirs};
        std::vector<int32_t> coachPicks{0}, secondPicks{1};
        ASSERT_TRUE(BT::ValidateTrade(*coach, *second, give, take, coachPicks, secondPicks)) << c.popularity;
        EXPECT_EQ(second->Popularity(), 100 + c.moved) << c.popularity;
        EXPECT_EQ(coach->Popularity(), 100 - c.moved) << c.popularity;
        EXPECT_EQ(mine->Morale, 20);
        EXPECT_EQ(second->getBasketballPlayerById("mine"), mine);
        EXPECT_EQ(coach->getBasketballPlayerById("theirs"), theirs);
        EXPECT_EQ(coach->FirstPickTeamGivenToId, "S");
        EXPECT_EQ(coach->SecondPickTeamGivenToId, "");
        EXPECT_EQ(second->SecondPickTeamGivenToId, "C");
        EXPECT_TRUE(give.empty() && take.empty() && coachPicks.empty() && secondPicks.empty());
    }
}

TEST_F(BasketballTraderTest, AUserTradeWithAPlayerNotOnHisTeamChangesNothing) {
    auto mine = Rated("mine", 1, 75), stranger = Rated("stranger", 3, 75);
    mine->Morale = 50;
    auto coach = Team("C", {}, {mine});
    auto second = Team("S", {}, {});
    std::vector<PlayerPtr> give{mine}, take{stranger};
    std::vector<int32_t> picks{0}, none;
    EXPECT_FALSE(BT::ValidateTrade(*coach, *second, give, take, picks, none));
    EXPECT_EQ(coach->getBasketballPlayerById("mine"), mine);
    EXPECT_EQ(mine->Morale, 50);
    EXPECT_EQ(coach->FirstPickTeamGivenToId, "");
    EXPECT_EQ(give.size(), 1u);

    // Two for one would leave the coach's team with nine players.
    auto another = Rated("another", 2, 70);
    coach->ListPlayers.back() = another; // still ten players
    take = {second->ListPlayers.front()};
    give = {mine, another};
    EXPECT_FALSE(BT::ValidateTrade(*coach, *second, give, take, none, none));
    EXPECT_EQ(coach->ListPlayers.size(), 10u);
}

TEST_F(BasketballTraderTest, MakeItWorkByTheStarsRating) {
    auto bench = Rated("c70", 0, 70);
    bench->Potential = 5;
    auto coach = Team("C", {}, {bench, Rated("c92", 1, 92), Rated("c88", 2, 88), Rated("c89", 3, 89)}, 4);
    const BT::PlayerList none;
    EXPECT_FALSE(BT::MakeItWork(*coach, none, none, nullptr)) << "nobody wanted";
    EXPECT_FALSE(BT::MakeItWork(*coach, none, {Rated("star", 4, 90)}, nullptr)) << "a star of 90";

    const auto offer = BT::MakeItWork(*coach, none, {Rated("star", 4, 87)}, nullptr);
    ASSERT_TRUE(offer);
    ASSERT_FALSE(offer->empty());
    EXPECT_EQ(offer->front()->Id, "c88") << "the lowest-rated player above the star comes first";
    EXPECT_EQ(coach->ListPlayers.size(), 4u) << "the roster is not changed";

    // Nobody on the roster is better than the star.
    auto weak = Team("W", {}, {Rated("w70", 0, 70)});
    EXPECT_FALSE(BT::MakeItWork(*weak, none, {Rated("star", 4, 85)}, nullptr));
}

TEST_F(BasketballTraderTest, TheSecondTeamKeepsItsStars) {
    const BT::PlayerList offered{Rated("a", 0, 99), Rated("b", 1, 99)};
    EXPECT_EQ(BT::IsTradeAcceptableForSecondTeam(offered, {Rated("star", 4, 95)}, nullptr, nullptr, nullptr, -1, -1),
              Trader::HARD_REFUSAL);
    EXPECT_LE(BT::IsTradeAcceptableForSecondTeam(offered, {Rated("good", 4, 70)}, nullptr, nullptr, nullptr, -1, -1), 0);
}

} // namespace
