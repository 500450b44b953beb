// Baseball trades: the AI offers and their thresholds, the money and roster test, carrying a trade
// out or refusing it whole, the user's trades, the trade block and the trade screen's helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/league/SportsContract.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballTrader.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;

namespace {

using Needs = std::vector<Pair<std::string, double>>;
using PlayerList = BaseballTrader::PlayerList;

// A team whose needs are set by the test instead of worked out from its roster.
class NeedsTeam : public BaseballTeam {
public:
    // Handed back exactly as written, unsorted. Each entry pairs a position with how badly it is
    // needed; a value above 1 makes the team look for a player there.
    Needs needs;
    NeedsTeam() : BaseballTeam(Platform::LoadTag{}) {}
    std::vector<Pair<std::string, double>> listTeamNeeds() const override { return needs; }
};

// `id`'s batters "<id>-B0".. at first base, starters "<id>-S0".., relievers "<id>-R0"..; all rated 60.
std::shared_ptr<NeedsTeam> Team(const std::string& id, int batters = 12, int starters = 4, int relievers = 2) {
    // The LoadTag constructor takes no team data, so the id, the names and the strategy learner
    // are filled in here.
    auto team = std::make_shared<NeedsTeam>();
    team->Id = id;
    team->City = id + " City";
    team->Name = "Club";
    team->teamStrategyLearner = std::make_shared<TeamStrategyLearner>(Platform::LoadTag{});
    // The default counts of 12, 4 and 2 are exactly the roster minimums. A default team can swap
    // like for like, but it must get an extra batter before it can give a batter for a pitcher.
    for (int i = 0; i < batters; ++i) team->listBatters.push_back(RatedBatter(id + "-B" + std::to_string(i), "1B", 60));
    for (int i = 0; i < starters; ++i) team->listPitchers.push_back(RatedPitcher(id + "-S" + std::to_string(i), 60, true));
    for (int i = 0; i < relievers; ++i) team->listPitchers.push_back(RatedPitcher(id + "-R" + std::to_string(i), 60, false));
    return team;
}

// Returns the same object that now sits on the roster, so a test can still set its contract,
// morale or popularity after adding it.
std::shared_ptr<BaseballBatter> AddBatter(BaseballTeam& team, const std::string& id, const std::string& position, int rating) {
    auto b = RatedBatter(id, position, rating);
    team.listBatters.push_back(b);
    return b;
}

// Batters come first, then pitchers, each in list order. Comparing two results therefore catches a
// changed order as well as a missing or added player.
std::vector<std::string> RosterIds(const BaseballTeam& team) {
    auto ids = BatterIds(team);
    for (const auto& id : PitcherIds(team)) ids.push_back(id);
    return ids;
}

bool Has(const BaseballTeam& team, const std::string& id) { return team.getPlayerById(id) != nullptr; }

class BaseballTraderTest : public ::testing::Test {
protected:
    // The type lives in the shared container, so it is set before each test instead of relying on
    // what ran earlier.
    void SetUp() override { DataContainer::Instance().Type = DataContainer::GameType::Baseball; }
    void TearDown() override { Platform::ResetAllForTests(); }
    // A new fixture object is built for each test, so each one starts from the same seed and its
    // draws don't depend on the tests before it.
    Platform::ScopedRandomSeed seed{77};
};

// ---- AI offers ----

// The proposing team "A" needs a catcher; its partner "B" has one and needs a shortstop least.
struct OfferCase {
    const char* name;
    double needValue;       // A's need at catcher
    int wantedRating;       // B's catcher
    int ownRating;          // A's player offered
    const char* ownPosition;
    // When false, the whole list of offers must be empty, not just lack this one.
    bool offerMade;
};

TEST_F(BaseballTraderTest, AiOfferThresholds) {
    // Each row pushes one value to a limit and keeps the others inside theirs. The row with the
    // own player at 85 raises the wanted catcher to 84, so the gap is 1 and the player's own
    // rating alone can stop the offer.
    const std::vector<OfferCase> cases{
        {"pressing need", 1.01, 80, 75, "SS", true},
        {"need of exactly 1 is no need", 1.0, 80, 75, "SS", false},
        {"partner player rated 84 is asked for", 1.5, 84, 75, "SS", true},
        {"partner player rated 85 is never asked for", 1.5, 85, 75, "SS", false},
        {"own player rated 84 is given", 1.5, 80, 84, "SS", true},
        {"own player rated 85 is never given", 1.5, 84, 85, "SS", false},
        {"rating gap of 14 allowed", 1.5, 80, 66, "SS", true},
        {"rating gap of 15 refused", 1.5, 80, 65, "SS", false},
        {"own player where the team itself is short", 1.5, 80, 75, "C", false},
    };
    for (const auto& c : cases) {
        // The filler batters are rated 60 and the wanted catcher at least 80, a gap of 20 or more.
        // No filler can step in for A-own and hide a refusal.
        auto a = Team("A");
        auto b = Team("B");
        a->needs = {{"C", c.needValue}, {"1B", 0.4}};
        // All of B's needs are below 1, so B proposes nothing and the count is A's alone.
        // Shortstop is the smallest need although it stands second in the list.
        b->needs = {{"1B", 0.7}, {"SS", 0.1}, {"C", 0.2}};
        AddBatter(*a, "A-own", c.ownPosition, c.ownRating);
        AddBatter(*b, "B-catcher", "C", c.wantedRating);
        // No trade block and an empty user id: neither team is treated as the user's.
        const auto offers = BaseballTrader::GenerateTradeOffersBetweenTeams({a, b}, nullptr, "");
        // Stops the test on a wrong count, so front() below is not called on an empty list.
        ASSERT_EQ(offers.size(), c.offerMade ? 1u : 0u) << c.name;
        if (!c.offerMade) continue;
        const auto& offer = *offers.front();
        EXPECT_EQ(offer.proposingTeamId, "A") << c.name;
        EXPECT_EQ(offer.secondTeamId, "B") << c.name;
        EXPECT_EQ(offer.listProposingTeamPlayersId, std::vector<std::string>{"A-own"}) << c.name;
        EXPECT_EQ(offer.listWantedPlayersId, std::vector<std::string>{"B-catcher"}) << c.name;
        EXPECT_FALSE(offer.proposingTeamOffersPick || offer.secondTeamOffersPick) << c.name;
    }
}

TEST_F(BaseballTraderTest, PartnerNeedsAreTriedFromTheSmallestAndBattersBeforePitchers) {
    auto a = Team("A");
    auto b = Team("B");
    // The pitching need is the larger, 2.0 against 1.2, so choosing the catcher cannot come from
    // comparing the sizes of the needs.
    a->needs = {{"C", 1.2}, {"SP", 2.0}};
    // B needs a second baseman more than a shortstop: it still gets the shortstop.
    b->needs = {{"2B", 0.9}, {"SS", 0.3}};
    // Both candidates are rated 70 like the catcher they would be traded for, so B's needs alone
    // decide between them.
    AddBatter(*a, "A-2B", "2B", 70);
    AddBatter(*a, "A-SS", "SS", 70);
    AddBatter(*b, "B-catcher", "C", 70);
    // A far better starter is passed over for the catcher.
    b->listPitchers.push_back(RatedPitcher("B-ace", 84, true));
    const auto offers = BaseballTrader::GenerateTradeOffersBetweenTeams({a, b}, nullptr, "");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->listProposingTeamPlayersId, std::vector<std::string>{"A-SS"});
    EXPECT_EQ(offers[0]->listWantedPlayersId, std::vector<std::string>{"B-catcher"});
}

TEST_F(BaseballTraderTest, OneOfferPerTeamToTheFirstPartnerThatFits) {
    auto a = Team("A");
    auto b = Team("B");
    auto c = Team("C");
    a->needs = {{"C", 1.5}};
    // With a need of 0.2 neither partner looks for a player, which leaves A as the only team that
    // can propose.
    for (auto& t : {b, c}) t->needs = {{"SS", 0.2}};
    AddBatter(*a, "A-SS", "SS", 70);
    AddBatter(*b, "B-catcher", "C", 70);
    AddBatter(*c, "C-catcher", "C", 75);
    // The order of the teams is part of the test: C stands before B. B's catcher would fit too,
    // but A stops after its first offer.
    const auto offers = BaseballTrader::GenerateTradeOffersBetweenTeams({a, c, b}, nullptr, "");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->secondTeamId, "C");
    // The user's team makes no offer of its own.
    EXPECT_TRUE(BaseballTrader::GenerateTradeOffersBetweenTeams({a, c, b}, nullptr, "A").empty());
}

TEST_F(BaseballTraderTest, TheUsersBlockDecidesWhomAnAiTeamAsksFor) {
    auto ai = Team("AI");
    auto user = Team("U");
    ai->needs = {{"C", 1.5}};
    user->needs = {{"SS", 0.2}};
    // Rated 84, he is the best player an AI team may give, and he is within 14 points of both user
    // catchers: 4 above the 80 and 11 below the 95.
    AddBatter(*ai, "AI-SS", "SS", 84);
    AddBatter(*user, "U-good", "C", 80);
    AddBatter(*user, "U-star", "C", 95);
    AddBatter(*user, "U-blocked-1B", "1B", 90);
    BaseballTrader::TradeBlockMap block;
    // The 95 is above the limit of 84 for wanted players, yet being on the block makes him
    // available. The blocked first baseman shows that the position must still match the need, and
    // U-good is passed over because he is not listed.
    block["U"] = {"U-star", "U-blocked-1B"};
    auto offers = BaseballTrader::GenerateTradeOffersBetweenTeams({ai, user}, &block, "U");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->listWantedPlayersId, std::vector<std::string>{"U-star"});

    // A missing or empty entry: the roster's rule again, and 95 is out of reach.
    for (bool emptyEntry : {false, true}) {
        BaseballTrader::TradeBlockMap other;
        // Creates the key with an empty list, which must read the same as having no key at all.
        if (emptyEntry) other["U"] = {};
        offers = BaseballTrader::GenerateTradeOffersBetweenTeams({ai, user}, &other, "U");
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(offers[0]->listWantedPlayersId, std::vector<std::string>{"U-good"});
    }
}

// ---- The roster test ----

TEST_F(BaseballTraderTest, RosterTestOnEachSideOfTheMinimums) {
    // The contract is added only for international players, because the flag that marks them sits
    // on the contract and not on the player.
    auto batter = [](const std::string& id, bool international = false) {
        auto b = RatedBatter(id, "1B", 60);
        if (international) {
            b->CurrentContract = std::make_shared<SportsContract>(2, 0, false, false);
            b->CurrentContract->isInternational = true;
        }
        return b;
    };
    auto starter = [](const std::string& id) { return RatedPitcher(id, 60, true); };
    auto reliever = [](const std::string& id) { return RatedPitcher(id, 60, false); };
    struct Case {
        const char* name;
        // Roster counts before the trade. International batters are added on top of the plain
        // ones.
        int batters, starters, relievers, internationalBatters;
        PlayerList sent, received;
        bool passes;
    };
    // What counts is what is left after the trade: 13 batters less 1 gives 12 and passes, 4
    // starters less 1 gives 3 and fails. The international rows differ by side. Of 12 plain and 1
    // international batter, sending a plain one leaves 11 that count, so it fails. With 11 plain
    // and 1 international, receiving another international gives 11 + 1 = 12, so it passes.
    const std::vector<Case> cases{
        {"batter for batter at the minimum", 12, 4, 2, 0, {nullptr}, {batter("x")}, true},
        {"starter for starter at the minimum", 12, 4, 2, 0, {starter("y")}, {starter("x")}, true},
        {"reliever for reliever at the minimum", 12, 4, 2, 0, {reliever("y")}, {reliever("x")}, true},
        {"batter for starter with 12 batters", 12, 4, 2, 0, {nullptr}, {starter("x")}, false},
        {"batter for starter with 13 batters", 13, 4, 2, 0, {nullptr}, {starter("x")}, true},
        {"starter for reliever with 4 starters", 12, 4, 2, 0, {starter("y")}, {reliever("x")}, false},
        {"starter for reliever with 5 starters", 12, 5, 2, 0, {starter("y")}, {reliever("x")}, true},
        {"reliever for starter with 2 relievers", 12, 4, 2, 0, {reliever("y")}, {starter("x")}, false},
        {"an international batter does not count", 12, 4, 2, 1, {nullptr}, {starter("x")}, false},
        {"a received international batter counts", 11, 5, 2, 1, {starter("y")}, {batter("x", true)}, true},
    };
    for (const auto& c : cases) {
        auto team = Team("T", c.batters, c.starters, c.relievers);
        // Appended behind the plain batters, so front() below still picks one that counts towards
        // the minimum.
        for (int i = 0; i < c.internationalBatters; ++i) team->listBatters.push_back(batter("intl" + std::to_string(i), true));
        // A null in the sent list stands for one of the team's own batters.
        PlayerList sent = c.sent;
        // The rows are const and can't know the team built for them, so the nulls are replaced in
        // a copy. The sent pitchers "y" are on no roster at all: the test goes by role and number,
        // not by membership.
        for (auto& p : sent)
            if (!p) p = team->listBatters.front();
        EXPECT_EQ(BaseballTrader::IsTradeAcceptableRegardingRosterSize(*team, sent, c.received), c.passes) << c.name;
    }
}

// ---- The second team's verdict ----

TEST_F(BaseballTraderTest, VerdictOnEachSideOfTheAutoTradeThreshold) {
    // The offered player stays at 92 through the checks that use him, so the wanted rating and the
    // block alone move the verdict. Zero or less means the second team agrees; above zero it wants
    // more.
    const PlayerList offered{RatedBatter("o", "SS", 92)};
    // Wanted 87: below the threshold and below the offered player, taken at once.
    EXPECT_EQ(BaseballTrader::IsTradeAcceptableForSecondTeam(offered, PlayerList{RatedBatter("w", "SS", 87)}, nullptr), 0);
    // Wanted 88: the value curves decide, and 88 is worth more to its team than 92 from the user.
    EXPECT_GT(BaseballTrader::IsTradeAcceptableForSecondTeam(offered, PlayerList{RatedBatter("w", "SS", 88)}, nullptr), 0);
    // On the block he is worth less and goes.
    const std::vector<std::string> block{"w"};
    // The block is matched by id, so a newly made "w" with the listed id is enough.
    EXPECT_LE(BaseballTrader::IsTradeAcceptableForSecondTeam(offered, PlayerList{RatedBatter("w", "SS", 88)}, &block), 0);
    // With nothing offered there is nothing to weigh: even a player rated 60 gets the fixed
    // refusal value.
    EXPECT_EQ(BaseballTrader::IsTradeAcceptableForSecondTeam(PlayerList{}, PlayerList{RatedBatter("w", "SS", 60)}, nullptr),
              Trader::HARD_REFUSAL);
}

// ---- Carrying an offer out ----

TEST_F(BaseballTraderTest, AcceptedOfferSwapsThePlayersOnly) {
    auto a = Team("A");
    auto b = Team("B");
    auto given = AddBatter(*a, "A-SS", "SS", 70);
    auto wanted = AddBatter(*b, "B-C", "C", 72);
    // A pending contract offer, which must be gone once he has changed teams.
    given->ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 3, false, false));
    // Set away from the usual 50, so a reset to the default would show as well as a drop. A trade
    // carried out this way leaves morale alone, unlike the user's own trade further down.
    given->Morale = 40;
    const int popularity = a->Popularity();
    const TradeOffer offer("A", "B", {"A-SS"}, {"B-C"}, false, false);
    EXPECT_EQ(BaseballTrader::AcceptTrade(offer, *a, *b, true), TradeOutcome::Done);
    EXPECT_TRUE(Has(*a, "B-C") && !Has(*a, "A-SS"));
    EXPECT_TRUE(Has(*b, "A-SS") && !Has(*b, "B-C"));
    // 12 fillers and 1 added player, less the one given, plus the one received: 13 on both sides.
    EXPECT_EQ(a->listBatters.size(), 13u);
    EXPECT_EQ(b->listBatters.size(), 13u);
    EXPECT_TRUE(given->ListOfferedContract.empty());
    EXPECT_EQ(given->Morale, 40);
    EXPECT_EQ(a->Popularity(), popularity);
}

TEST_F(BaseballTraderTest, RefusedOffersMoveNobody) {
    struct Case {
        const char* name;
        std::vector<std::string> offered, wanted;
        // Counted before A-SS is added. A row with 11 therefore starts with 12 batters, and giving
        // one for a pitcher leaves 11, one too few.
        int proposingBatters;
        double proposingMoney; // after the trade A pays 10 more than its 30 today
        bool sameTeam;
        TradeOutcome outcome;
    };
    const std::vector<Case> cases{
        {"money exactly enough", {"A-SS"}, {"B-C"}, 12, 40, false, TradeOutcome::Done},
        {"money short by a little", {"A-SS"}, {"B-C"}, 12, 39.99, false, TradeOutcome::NotEnoughMoneyOrRoster},
        {"offered player gone", {"A-gone"}, {"B-C"}, 12, 100, false, TradeOutcome::PlayerNotOnTeam},
        {"wanted player gone", {"A-SS"}, {"B-gone"}, 12, 100, false, TradeOutcome::PlayerNotOnTeam},
        {"one of two offered players gone", {"A-SS", "A-gone"}, {"B-C"}, 12, 100, false, TradeOutcome::PlayerNotOnTeam},
        {"a player named twice", {"A-SS", "A-SS"}, {"B-C"}, 12, 100, false, TradeOutcome::PlayerNotOnTeam},
        {"nobody offered", {}, {"B-C"}, 12, 100, false, TradeOutcome::PlayerNotOnTeam},
        {"batter for a pitcher leaves 11 batters", {"A-SS"}, {"B-S0"}, 11, 100, false, TradeOutcome::NotEnoughMoneyOrRoster},
        {"batter for a pitcher with 13 batters", {"A-SS"}, {"B-S0"}, 12, 100, false, TradeOutcome::Done},
        {"a team with itself", {"A-SS"}, {"A-B0"}, 12, 100, true, TradeOutcome::SameTeam},
    };
    for (const auto& c : cases) {
        auto a = Team("A", c.proposingBatters);
        // The fifth starter lets B give away B-S0 and still keep 4. The pitcher rows then depend
        // on A's batters alone.
        auto b = Team("B", 12, 5, 2);
        auto given = AddBatter(*a, "A-SS", "SS", 70);
        // A's payroll is this 30. Either wanted player with a contract costs 40, so A needs at
        // least 40 after the swap: 40 passes and 39.99 does not.
        given->CurrentContract = std::make_shared<SportsContract>(2, 30, false, false);
        auto wanted = AddBatter(*b, "B-C", "C", 72);
        wanted->CurrentContract = std::make_shared<SportsContract>(2, 40, false, false);
        b->listPitchers.front()->CurrentContract = std::make_shared<SportsContract>(2, 40, false, false);
        a->SetTeamMoney(c.proposingMoney);
        // In the row of a team trading with itself, both arguments are the same object and B stays
        // out of it.
        auto& second = c.sameTeam ? *a : *b;
        const auto beforeA = RosterIds(*a), beforeB = RosterIds(*b);
        const TradeOffer offer("A", second.Id, c.offered, c.wanted, false, false);
        EXPECT_EQ(BaseballTrader::AcceptTrade(offer, *a, second, true), c.outcome) << c.name;
        // A completed trade changes the rosters, so the comparison below holds for refusals only.
        if (c.outcome == TradeOutcome::Done) continue;
        EXPECT_EQ(RosterIds(*a), beforeA) << c.name;
        EXPECT_EQ(RosterIds(*b), beforeB) << c.name;
    }
}

TEST_F(BaseballTraderTest, TwoOffersForOnePlayerOnlyTheFirstGoesThrough) {
    auto a = Team("A");
    auto b = Team("B");
    auto c = Team("C");
    AddBatter(*a, "A-SS", "SS", 70);
    AddBatter(*b, "B-2B", "2B", 70);
    AddBatter(*c, "C-C", "C", 70);
    const TradeOffer first("A", "C", {"A-SS"}, {"C-C"}, false, false);
    const TradeOffer second("B", "C", {"B-2B"}, {"C-C"}, false, false);
    EXPECT_EQ(BaseballTrader::AcceptTrade(first, *a, *c, true), TradeOutcome::Done);
    // The first trade has already moved C-C to A, so the second offer names a player C no longer
    // has. The rosters are checked when an offer is carried out, not when it is made.
    EXPECT_EQ(BaseballTrader::AcceptTrade(second, *b, *c, true), TradeOutcome::PlayerNotOnTeam);
    // B keeps its own player: the failed offer did not take him off the roster before finding the
    // other one missing.
    EXPECT_TRUE(Has(*a, "C-C") && Has(*b, "B-2B") && Has(*c, "A-SS"));
}

// ---- The user's trade ----

TEST_F(BaseballTraderTest, UserTradeMovesMoraleAndPopularity) {
    auto user = Team("U");
    auto ai = Team("AI");
    auto mine = AddBatter(*user, "U-SS", "SS", 70);
    auto theirs = AddBatter(*ai, "AI-C", "C", 70);
    // Below the floor of 5 that a player counts for, so the sums below use 5 in his place.
    mine->Popularity = 3;
    theirs->Popularity = 40;
    mine->Morale = 50;
    theirs->Morale = 20;
    // Lists of batters, not of general players, and not const, because a completed trade empties
    // them.
    std::vector<std::shared_ptr<BaseballBatter>> mySelection{mine}, theirSelection{theirs};
    EXPECT_EQ(BaseballTrader::ValidateTrade(*user, *ai, mySelection, theirSelection), TradeOutcome::Done);
    EXPECT_TRUE(Has(*user, "AI-C") && !Has(*user, "U-SS") && Has(*ai, "U-SS"));
    // Both results fit a drop of 30: 50 goes to 20, while 20 stops at 0 instead of going to -10.
    EXPECT_EQ(mine->Morale, 20);
    EXPECT_EQ(theirs->Morale, 0);
    // 5 at least for the user's player, 40 for theirs: the user's team gains 35.
    EXPECT_EQ(user->Popularity(), 50 - 5 + 40);
    // The mirror of the user's change: the user's team ends at 85 and the other at 15, so the
    // total of 100 stays the same.
    EXPECT_EQ(ai->Popularity(), 50 + 5 - 40);
    EXPECT_TRUE(mySelection.empty() && theirSelection.empty());
}

TEST_F(BaseballTraderTest, UserTradeRefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> mine, theirs;
        // Set against a payroll of 60 after the trade, when AI-C's contract replaces the 10 of
        // U-SS: 60 is enough, 59.99 is not.
        double userMoney;
        TradeOutcome outcome;
    };
    // The row with two batters starts from 13, the 12 fillers and U-SS. Giving two leaves 11,
    // below the minimum.
    const std::vector<Case> cases{
        {"my player is not mine", {"AI-C"}, {"AI-B0"}, 100, TradeOutcome::PlayerNotOnTeam},
        {"their player is not theirs", {"U-SS"}, {"U-B0"}, 100, TradeOutcome::PlayerNotOnTeam},
        {"a player selected twice", {"U-SS", "U-SS"}, {"AI-C"}, 100, TradeOutcome::PlayerNotOnTeam},
        {"two batters for a starter leave 11 batters", {"U-B0", "U-SS"}, {"AI-S0"}, 100,
         TradeOutcome::NotEnoughMoneyOrRoster},
        {"the user cannot pay", {"U-SS"}, {"AI-C"}, 59.99, TradeOutcome::NotEnoughMoneyOrRoster},
        {"the user can just pay", {"U-SS"}, {"AI-C"}, 60, TradeOutcome::Done},
    };
    for (const auto& c : cases) {
        auto user = Team("U");
        auto ai = Team("AI");
        AddBatter(*user, "U-SS", "SS", 70)->CurrentContract = std::make_shared<SportsContract>(2, 10, false, false);
        AddBatter(*ai, "AI-C", "C", 70)->CurrentContract = std::make_shared<SportsContract>(2, 60, false, false);
        user->SetTeamMoney(c.userMoney);
        // Looks on the expected team first and then on the other, so a row can select a real
        // player from the wrong side. An id found on neither would put a null in the list, so the
        // rows name existing players.
        auto pick = [](const std::vector<std::string>& ids, const BaseballTeam& x, const BaseballTeam& y) {
            PlayerList players;
            for (const auto& id : ids) players.push_back(x.getPlayerById(id) ? x.getPlayerById(id) : y.getPlayerById(id));
            return players;
        };
        auto mine = pick(c.mine, *user, *ai);
        auto theirs = pick(c.theirs, *ai, *user);
        const auto beforeUser = RosterIds(*user), beforeAi = RosterIds(*ai);
        EXPECT_EQ(BaseballTrader::ValidateTrade(*user, *ai, mine, theirs), c.outcome) << c.name;
        if (c.outcome == TradeOutcome::Done) continue;
        EXPECT_EQ(RosterIds(*user), beforeUser) << c.name;
        EXPECT_EQ(RosterIds(*ai), beforeAi) << c.name;
        EXPECT_EQ(user->Popularity(), 50) << c.name;
        // The selections are emptied by a completed trade; a refusal must leave them as they were
        // picked.
        EXPECT_EQ(mine.size(), c.mine.size()) << c.name;
        for (const auto& p : mine) EXPECT_EQ(p->Morale, 50) << c.name;
    }
}

// ---- The trade block ----

TEST_F(BaseballTraderTest, UnhappyAiPlayersGoOnTheBlock) {
    BaseballSeason season(Platform::LoadTag{});
    // Started empty, so the players made from the entries are the only ones that could be listed.
    auto ai = Team("AI", 0, 0, 0);
    auto user = Team("U", 0, 0, 0);
    struct Entry {
        const char* id;
        bool pitcher;
        int morale, rating;
        bool onBlock;
    };
    // The limits differ by role. A batter is listed at morale 9 but not at 10, and not when rated
    // 90; a pitcher is listed at morale 0 and already left out at 1.
    const std::vector<Entry> entries{
        {"batter morale 9 rated 89", false, 9, 89, true},
        {"batter morale 9 rated 90", false, 9, 90, false},
        {"batter morale 10", false, 10, 60, false},
        {"pitcher morale 0", true, 0, 60, true},
        {"pitcher morale 1", true, 1, 60, false},
    };
    for (const auto& e : entries) {
        // Both teams get the same players under ids of their own, so the user's team differs in
        // nothing but being the user's.
        for (auto* team : {ai.get(), user.get()}) {
            std::shared_ptr<BaseballPlayer> p;
            if (e.pitcher) {
                auto pitcher = RatedPitcher(team->Id + e.id, e.rating, true);
                team->listPitchers.push_back(pitcher);
                p = pitcher;
            } else {
                p = AddBatter(*team, team->Id + e.id, "1B", e.rating);
            }
            p->Morale = e.morale;
        }
    }
    BaseballTrader::AddBadPlayersToTeamBlock(season, {ai, user}, "U");
    BaseballTrader::AddBadPlayersToTeamBlock(season, {ai, user}, "U"); // nobody listed twice
    // Built in the order of the entries, batters before pitchers, because the comparison below
    // also checks the order of the block.
    std::vector<std::string> expected;
    for (const auto& e : entries)
        if (e.onBlock) expected.push_back(std::string("AI") + e.id);
    // find gives a null pointer when a team has no entry, so this must hold before the next line
    // reads through it.
    ASSERT_NE(season.TradeBlock.find("AI"), nullptr);
    EXPECT_EQ(*season.TradeBlock.find("AI"), expected);
    // The user's team gets no entry at all, not even an empty one.
    EXPECT_EQ(season.TradeBlock.find("U"), nullptr);
}

TEST_F(BaseballTraderTest, BlockAddsWithoutDuplicateCheckAndRemovesOneEntry) {
    BaseballSeason season(Platform::LoadTag{});
    auto team = Team("T", 1, 0, 0);
    const auto& player = *team->listBatters.front();
    // Asked before the team has any entry: the answer is a plain no.
    EXPECT_FALSE(BaseballTrader::IsPlayerInTradeBlock(season, *team, player));
    BaseballTrader::AddPlayerToTradeBlock(season, *team, player);
    BaseballTrader::AddPlayerToTradeBlock(season, *team, player);
    // Two adds give two entries for one player, so it takes two removals before he is off the
    // block.
    EXPECT_EQ(season.TradeBlock.at("T").size(), 2u);
    BaseballTrader::RemovePlayerToTradeBlock(season, *team, player);
    EXPECT_EQ(season.TradeBlock.at("T").size(), 1u);
    EXPECT_TRUE(BaseballTrader::IsPlayerInTradeBlock(season, *team, player));
    BaseballTrader::RemovePlayerToTradeBlock(season, *team, player);
    EXPECT_FALSE(BaseballTrader::IsPlayerInTradeBlock(season, *team, player));
    BaseballTrader::RemovePlayerToTradeBlock(season, *team, player); // nothing left to remove
    // Removing the last name keeps the team's entry with an empty list, and one removal too many
    // changes nothing.
    EXPECT_TRUE(season.TradeBlock.at("T").empty());
}

TEST_F(BaseballTraderTest, CleanTradeOffersDropsOnlyStaleOffers) {
    BaseballSeason season(Platform::LoadTag{});
    auto a = Team("A", 2, 0, 0);
    auto b = Team("B", 2, 0, 0);
    // Offers name teams and players by id, and the season's list is where those ids are looked up.
    season.ListTeams = {a, b};
    auto fresh = std::make_shared<TradeOffer>("A", "B", std::vector<std::string>{"A-B0"}, std::vector<std::string>{"B-B0"},
                                              false, false);
    BaseballTrader::OfferList offers{fresh};
    // The result tells whether anything was dropped: false for a list left as it was, and also for
    // no list at all.
    EXPECT_FALSE(BaseballTrader::CleanTradeOffers(season, &offers));
    EXPECT_EQ(offers, BaseballTrader::OfferList{fresh});
    EXPECT_FALSE(BaseballTrader::CleanTradeOffers(season, nullptr));

    // Valid when made. It turns stale when A-B1 leaves A below, although B-B1 is still on his
    // team.
    auto staleOffered = std::make_shared<TradeOffer>("A", "B", std::vector<std::string>{"A-B1"},
                                                     std::vector<std::string>{"B-B1"}, false, false);
    // One missing player is enough: A-B0 is still there, A-gone is not.
    auto staleWanted = std::make_shared<TradeOffer>("B", "A", std::vector<std::string>{"B-B1"},
                                                    std::vector<std::string>{"A-B0", "A-gone"}, false, false);
    // Team Z is not in the season, so the offer is stale although the player it wants exists.
    auto goneTeam = std::make_shared<TradeOffer>("Z", "A", std::vector<std::string>{"Z-B0"},
                                                 std::vector<std::string>{"A-B0"}, false, false);
    // The fresh offer stands between stale ones, so dropping a neighbour must neither skip nor
    // take it.
    offers = {staleOffered, fresh, staleWanted, goneTeam};
    a->RemovePlayerById("A-B1");
    EXPECT_TRUE(BaseballTrader::CleanTradeOffers(season, &offers));
    EXPECT_EQ(offers, BaseballTrader::OfferList{fresh});
}

// ---- The trade screen's helpers ----

TEST_F(BaseballTraderTest, MakeItWorkAddsTheSmallestStepAboveTheStar) {
    auto user = Team("U", 12, 4, 2);
    AddBatter(*user, "U-92", "SS", 92);
    AddBatter(*user, "U-88", "SS", 88);
    AddBatter(*user, "U-89", "SS", 89);
    const PlayerList wanted87{RatedBatter("W-87", "C", 87)};
    // For a star of 87, the candidates 88, 89 and 92 would all do; the 88 gives away the least.
    // The order they were added in, 92 first, shows that the choice goes by rating.
    const auto completed = BaseballTrader::MakeItWork(*user, {}, wanted87, nullptr);
    ASSERT_TRUE(completed);
    ASSERT_EQ(completed->size(), 1u);
    EXPECT_EQ(completed->front()->Id, "U-88");

    const PlayerList wanted90{RatedBatter("W-90", "C", 90)};
    // U-92 is rated higher than this star, yet the result is empty: for a 90, being the better
    // player is not enough.
    EXPECT_FALSE(BaseballTrader::MakeItWork(*user, {}, wanted90, nullptr));
    EXPECT_FALSE(BaseballTrader::MakeItWork(*user, {}, {}, nullptr));
    // Nobody on the roster is better than the star.
    auto weak = Team("W", 12, 4, 2);
    // Everyone on this roster is rated 60, so not even the star of 87 can be matched.
    EXPECT_FALSE(BaseballTrader::MakeItWork(*weak, {}, wanted87, nullptr));
}

TEST_F(BaseballTraderTest, MakeItWorkForAStarOf88TakesTheBestThenAFiller) {
    auto user = Team("U", 12, 4, 2);
    const PlayerList offered{AddBatter(*user, "U-70", "SS", 70)};
    AddBatter(*user, "U-95", "SS", 95);
    // 88 is where the verdict test above sees the value curves take over from the plain comparison
    // of ratings. One slightly better player no longer settles it, hence the two additions.
    const PlayerList wanted{RatedBatter("W-88", "C", 88)};
    const auto completed = BaseballTrader::MakeItWork(*user, offered, wanted, nullptr);
    ASSERT_TRUE(completed);
    // The user's own offer first, then the best candidate, then the first one worth the rest.
    ASSERT_EQ(completed->size(), 3u);
    EXPECT_EQ((*completed)[0]->Id, "U-70");
    EXPECT_EQ((*completed)[1]->Id, "U-95");
    // All fillers are rated 60 and worth the same, so the first on the roster is taken.
    EXPECT_EQ((*completed)[2]->Id, "U-B0");
    // The completed list is a new one; the offer passed in still holds its single player.
    EXPECT_EQ(offered.size(), 1u);
}

TEST_F(BaseballTraderTest, TradesAroundAPlayerLeaveOutStarsAndKeepFive) {
    BaseballSeason season(Platform::LoadTag{});
    auto user = Team("U");
    auto other = Team("O", 12, 4, 2);
    auto ace = AddBatter(*user, "U-99", "SS", 99);
    season.ListTeams = {user, other};
    // Added in mixed order, so the descending result must come from sorting and not from the
    // roster.
    for (int rating : {70, 90, 75, 95, 80, 85, 88, 89}) AddBatter(*other, "O-" + std::to_string(rating), "C", rating);
    auto found = BaseballTrader::TradeAroundGivenPlayer(*user, ace, season).get();
    std::vector<std::string> ids;
    for (const auto& p : found) ids.push_back(p->Id);
    // 95 and 90 are left out as stars, and 89 is the highest that stays. Of the rest the five best
    // are kept, which cuts the 70 and the fillers rated 60.
    EXPECT_EQ(ids, (std::vector<std::string>{"O-89", "O-88", "O-85", "O-80", "O-75"}));
}

} // namespace
