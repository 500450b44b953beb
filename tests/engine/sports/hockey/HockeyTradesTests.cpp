// Hockey trades: the computer clubs' offers and their rules, carrying them out, the user's trade
// and the clean-up of stale offers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/trades/Trader.h"
#include "engine/sports/hockey/season/HockeyTrader.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

// Builds a one-for-one offer: given is the id of a player on the from club, asked the id of one on
// the to club. Nothing here checks that, which lets tests name players a club does not have.
std::shared_ptr<TradeOffer> Offer(const std::string& from, const std::string& to, const std::string& given, const std::string& asked) {
    return std::make_shared<TradeOffer>(from, to, std::vector<std::string>{given}, std::vector<std::string>{asked}, false, false);
}

// The offers are only proposals: the rosters stay as they were, so each named player can still be
// looked up on his old club and checked against the rules.
TEST(HockeyTrades, EveryComputerOfferKeepsThePositionAndRatingRules) {
    Platform::ScopedRandomSeed seed(9);
    auto season = VexoTest::HockeyLeague(12);
    for (const auto& team : season->ListTeams) team->SetTeamMoney(1000);
    // Thin some rosters so that clubs need positions.
    for (size_t i = 0; i < season->ListTeams.size(); i += 2) {
        // Every second club loses all its players of one position. Clubs 0, 2, 4 and 6 lose
        // positions 0 to 3, then 8 and 10 lose 0 and 1 again, which creates needs the other clubs
        // can fill.
        auto& players = season->ListTeams[i]->ListPlayers;
        std::erase_if(players, [&](const auto& p) { return p->PreferedPosition == static_cast<int>(i / 2 % 4); });
    }
    const auto offers = HockeyTrader::GenerateTradeOffersBetweenTeams(season->ListTeams, "T0", nullptr);
    ASSERT_FALSE(offers.empty());
    // Collects the proposing clubs; a failed insert means a club has made two offers.
    std::set<std::string> proposers;
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer->proposingTeamId + " to " + offer->secondTeamId);
        EXPECT_NE(offer->proposingTeamId, "T0") << "the user's club proposes nothing";
        EXPECT_NE(offer->proposingTeamId, offer->secondTeamId);
        EXPECT_TRUE(proposers.insert(offer->proposingTeamId).second) << "one offer a club and day";
        const auto proposing = season->getTeamById(offer->proposingTeamId);
        const auto partner = season->getTeamById(offer->secondTeamId);
        const auto given = proposing->GetHockeyPlayerById(offer->listProposingTeamPlayersId.at(0));
        const auto asked = partner->GetHockeyPlayerById(offer->listWantedPlayersId.at(0));
        ASSERT_TRUE(given && asked);
        EXPECT_LT(asked->GetPlayerRating(), HockeyTrader::MAX_RATING_FOR_TRADE);
        EXPECT_LT(given->GetPlayerRating(), HockeyTrader::MAX_RATING_FOR_TRADE);
        EXPECT_LT(std::abs(given->GetPlayerRating() - asked->GetPlayerRating()), HockeyTrader::MAX_DIFF_RATING_FOR_TRADE);
        // A need holds the position as text in Item1 and its weight in Item2, hence the atoi. Only
        // weights strictly above NEEDED_ABOVE count: the asked player must fill such a need and
        // the given one must not.
        bool askedIsNeeded = false, givenIsNeeded = false;
        for (const auto& need : proposing->listTeamNeeds()) {
            if (need.Item2 <= HockeyTrader::NEEDED_ABOVE) continue;
            askedIsNeeded |= std::atoi(need.Item1.c_str()) == asked->PreferedPosition;
            givenIsNeeded |= std::atoi(need.Item1.c_str()) == given->PreferedPosition;
        }
        EXPECT_TRUE(askedIsNeeded);
        EXPECT_FALSE(givenIsNeeded) << "a club does not give away a position it needs";
        EXPECT_FALSE(offer->proposingTeamOffersPick || offer->secondTeamOffersPick);
    }
}

// What counts is the size after the trade: 10 - 1 + 1 = 10 passes and 10 - 2 + 1 = 9 does not,
// while 11 - 2 + 1 = 10 passes again. A club already at 9 cannot even swap one for one.
TEST(HockeyTrades, ARosterMustKeepTenPlayers) {
    struct Case {
        size_t roster;
        int sent, received;
        bool acceptable;
    };
    auto team = VexoTest::HockeyClub("A");
    const auto player = team->ListPlayers[0];
    for (const Case& c : {Case{9, 1, 1, false}, Case{10, 1, 1, true}, Case{10, 2, 1, false}, Case{11, 2, 1, true}}) {
        // The roster is cut to nine and then grown again, and the slots that resize adds are null
        // pointers. That works only as long as the check counts players and does not look at them.
        team->ListPlayers.resize(c.roster);
        // Parentheses matter here: they ask for a count of copies of one player, while braces
        // would try to list elements.
        const HockeyTrader::PlayerList sent(static_cast<size_t>(c.sent), player), received(static_cast<size_t>(c.received), player);
        EXPECT_EQ(HockeyTrader::IsTradeAcceptableRegardingRosterSize(*team, sent, received), c.acceptable)
            << c.roster << " players, " << c.sent << " sent, " << c.received << " received";
    }
}

TEST(HockeyTrades, AnOfferIsCarriedOutOnceAndASecondNamingTheSamePlayerIsCancelled) {
    Platform::ScopedRandomSeed seed(4);
    auto a = VexoTest::HockeyClub("A");
    auto b = VexoTest::HockeyClub("B");
    a->SetTeamMoney(1000);
    b->SetTeamMoney(1000);
    // These are copies of the shared pointers, not references into the rosters, so they stay valid
    // while AcceptTrade changes both vectors.
    const auto given = a->ListPlayers[1];
    const auto asked = b->ListPlayers[2];
    // A pending contract offer belongs to the old club's dealings with him, and the trade must
    // clear it.
    asked->ListOfferedContract.push_back(std::make_shared<SportsContract>());
    const size_t sizeA = a->ListPlayers.size(), sizeB = b->ListPlayers.size();
    HockeyTrader::AcceptTrade(*Offer("A", "B", given->Id, asked->Id), *a, *b);
    EXPECT_TRUE(b->GetHockeyPlayerById(given->Id));
    EXPECT_TRUE(a->GetHockeyPlayerById(asked->Id));
    EXPECT_FALSE(a->GetHockeyPlayerById(given->Id));
    EXPECT_TRUE(asked->ListOfferedContract.empty());
    EXPECT_EQ(a->ListPlayers.size(), sizeA);
    EXPECT_EQ(b->ListPlayers.size(), sizeB);
    // The same given player again: he is gone, nothing moves.
    const auto other = b->ListPlayers[3];
    // The given player is now on B, so A no longer has him to hand over. The whole offer is void:
    // the other player stays on B, although he himself is still available.
    HockeyTrader::AcceptTrade(*Offer("A", "B", given->Id, other->Id), *a, *b);
    EXPECT_TRUE(b->GetHockeyPlayerById(other->Id));
    EXPECT_FALSE(a->GetHockeyPlayerById(other->Id));
}

// The first call names a player of the third club as the other side's. Everything is checked
// before anything moves, so the refusal leaves the selections, the rosters and the picks as they
// were, and the same lists can be used for the valid call.
TEST(HockeyTrades, TheUsersTradeMovesPlayersAndPicksOrRefusesAStaleSelectionWhole) {
    Platform::ScopedRandomSeed seed(6);
    auto season = VexoTest::HockeyLeague(3);
    auto& coach = *season->ListTeams[0];
    auto& other = *season->ListTeams[1];
    std::vector<HockeyTeam::PlayerPtr> mine{coach.ListPlayers[0]}, theirs{season->ListTeams[2]->ListPlayers[0]};
    // Entry 0 stands for the first pick and 1 for the second; after the trade each has its own
    // field naming the club it went to.
    std::vector<int> myPicks{0, 1}, theirPicks;
    EXPECT_FALSE(HockeyTrader::ValidateTrade(coach, other, mine, theirs, myPicks, theirPicks)) << "his player is on another club";
    EXPECT_EQ(mine.size(), 1u);
    EXPECT_EQ(myPicks.size(), 2u);
    EXPECT_TRUE(coach.GetHockeyPlayerById(mine[0]->Id));
    EXPECT_TRUE(coach.FirstPickTeamGivenToId.empty());

    theirs = {other.ListPlayers[0]};
    // Kept aside because a successful ValidateTrade empties the selection lists it was given.
    const auto sent = mine[0], received = theirs[0];
    const int morale = sent->Morale;
    EXPECT_TRUE(HockeyTrader::ValidateTrade(coach, other, mine, theirs, myPicks, theirPicks));
    EXPECT_TRUE(other.GetHockeyPlayerById(sent->Id));
    EXPECT_TRUE(coach.GetHockeyPlayerById(received->Id));
    // The user's trade changes the morale of the player sent away, and the result stops at 0
    // instead of going negative.
    EXPECT_EQ(sent->Morale, std::max(0, morale + HockeyTrader::USER_TRADE_MORALE));
    EXPECT_EQ(coach.FirstPickTeamGivenToId, other.Id);
    EXPECT_EQ(coach.SecondPickTeamGivenToId, other.Id);
    EXPECT_TRUE(mine.empty() && theirs.empty() && myPicks.empty());
}

// The return value says whether anything was removed: false for a null list and for a list of
// valid offers, true once a stale one is dropped. An offer is stale as soon as either side lacks
// the player named for it.
TEST(HockeyTrades, StaleOffersAreDroppedAndOnlyThen) {
    auto season = VexoTest::HockeyLeague(2);
    const auto a = season->ListTeams[0], b = season->ListTeams[1];
    EXPECT_FALSE(HockeyTrader::CleanTradeOffers(*season, nullptr));
    std::vector<std::shared_ptr<TradeOffer>> offers{Offer("T0", "T1", a->ListPlayers[0]->Id, b->ListPlayers[0]->Id)};
    EXPECT_FALSE(HockeyTrader::CleanTradeOffers(*season, &offers));
    EXPECT_EQ(offers.size(), 1u);
    offers.push_back(Offer("T0", "T1", b->ListPlayers[1]->Id, b->ListPlayers[2]->Id)); // T0 does not have him
    offers.push_back(Offer("T0", "T1", a->ListPlayers[1]->Id, a->ListPlayers[2]->Id)); // nor does T1
    EXPECT_TRUE(HockeyTrader::CleanTradeOffers(*season, &offers));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0]->listProposingTeamPlayersId[0], a->ListPlayers[0]->Id);
}

} // namespace

namespace {

TEST(HockeyTrades, MakeItWorkCompletesTheUsersOfferOrSaysNone) {
    Platform::ScopedRandomSeed seed(12);
    auto coach = VexoTest::HockeyClub("C");
    auto other = VexoTest::HockeyClub("O");
    // The other club's best player rated 87 or less is the one wanted.
    HockeyTeam::PlayerPtr wanted;
    for (const auto& p : other->ListPlayers)
        if (p->GetPlayerRating() <= HockeyTrader::MAKE_IT_WORK_BY_RATING_MAX && (!wanted || p->GetPlayerRating() > wanted->GetPlayerRating()))
            wanted = p;
    ASSERT_TRUE(wanted);
    const HockeyTrader::PlayerList offered{coach->ListPlayers[0]};

    // A star of 90 or more is never completed.
    auto star = std::make_shared<HockeyPlayer>(*wanted);
    star->UniqueId = "legend";
    ASSERT_GE(star->GetPlayerRating(), HockeyTrader::MAX_RATING_FOR_MAKE_IT_WORK_TRADE);
    EXPECT_FALSE(HockeyTrader::MakeItWork(*coach, offered, {star}, nullptr));
    EXPECT_FALSE(HockeyTrader::MakeItWork(*coach, offered, {}, nullptr)) << "nobody wanted";

    // No spare rated above the wanted player: none.
    HockeyTeam weak("W", "W", "grey");
    for (const auto& p : coach->ListPlayers)
        if (p->GetPlayerRating() <= wanted->GetPlayerRating()) weak.ListPlayers.push_back(p);
    EXPECT_FALSE(HockeyTrader::MakeItWork(weak, {weak.ListPlayers.at(0)}, {wanted}, nullptr));

    // A completion starts with the offered players and is one the other club accepts.
    const auto result = HockeyTrader::MakeItWork(*coach, offered, {wanted}, nullptr);
    ASSERT_TRUE(result);
    // The offered player plus at least one addition.
    ASSERT_GE(result->size(), 2u);
    EXPECT_EQ(result->front(), offered[0]);
    // A result of 0 or less means the second club accepts. Asking Trader directly checks the
    // completion against the actual acceptance rule and not against one fixed list of players.
    EXPECT_LE(Trader::IsTradeAcceptableForSecondTeam(*result, {wanted}, nullptr, nullptr, nullptr, -1, -1, HockeyTrader::QUALITY_LIMIT), 0);
}

} // namespace

namespace {

// A forward whose career points in 82 games give him that rating.
std::shared_ptr<HockeyPlayer> ForwardRated(const std::string& id, int rating) {
    // Goals are added one at a time until the rating is reached, so the requested rating has to be
    // one that goals can bring about, as nothing else ends the loop. The games are set first
    // because the rating depends on them.
    auto p = std::make_shared<HockeyPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->PreferedPosition = HockeyPlayer::POSITION_CENTER;
    p->InitialGames = 82;
    while (p->GetPlayerRating() < rating) ++p->careerGoals;
    return p;
}

// A club of the given forwards, filled to ten with stars the search never offers.
std::shared_ptr<HockeyTeam> ClubOf(const std::string& id, const std::vector<int>& ratings) {
    auto team = std::make_shared<HockeyTeam>("City" + id, "Club" + id, "white");
    team->Id = id;
    team->SetTeamMoney(1000);
    // The id carries the rating, as in "O1-70", so expected results can be read as plain text. Two
    // equal ratings in one club would share an id.
    for (size_t i = 0; i < ratings.size(); ++i) team->ListPlayers.push_back(ForwardRated(id + "-" + std::to_string(ratings[i]), ratings[i]));
    // Ten is the smallest roster a trade may leave, so without the filling a club would be refused
    // for its size. The running size keeps the star ids distinct.
    while (team->ListPlayers.size() < 10)
        team->ListPlayers.push_back(ForwardRated(id + "-star" + std::to_string(team->ListPlayers.size()), 95));
    return team;
}

TEST(HockeyTrades, TradesAroundAPlayerComeInLeagueOrderOrAsTheFiveBest) {
    struct Case {
        const char* name;
        std::vector<int> first, second;
        std::vector<std::string> expected;
    };
    // In the first case the 90 is left out and exactly five remain, in the order found. In the
    // second six remain, so they are sorted by rating and the lowest, O1-70, is cut. The third
    // shows that 90 itself is already too high.
    const std::vector<Case> cases = {
        {"five found: league and roster order", {70, 90, 80}, {75, 85, 72}, {"O1-70", "O1-80", "O2-75", "O2-85", "O2-72"}},
        {"six found: the five best", {70, 90, 80}, {75, 85, 72, 78}, {"O2-85", "O1-80", "O2-78", "O2-75", "O2-72"}},
        {"nobody below 90", {92}, {90}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HockeySeason season(Platform::LoadTag{});
        auto coach = ClubOf("C", {70, 75}); // his own players are never offered
        // Added after the club was filled, so he is an eleventh player beside the ten.
        const auto searched = ForwardRated("C-ace", 99);
        coach->ListPlayers.push_back(searched);
        season.AddNewTeam(coach);
        season.AddNewTeam(ClubOf("O1", c.first));
        season.AddNewTeam(ClubOf("O2", c.second));
        // get() waits for the search to finish and hands over its list; the season and the clubs
        // it was given stay alive in this scope until then.
        const auto found = HockeyTrader::TradeAroundGivenPlayer(*coach, *searched, season).get();
        std::vector<std::string> ids;
        for (const auto& p : found) ids.push_back(p->Id);
        EXPECT_EQ(ids, c.expected);
    }
    // A club that could not pay for the ace gives nobody for him.
    HockeySeason season(Platform::LoadTag{});
    // A fresh season with one possible partner. Its 70-rated forward would qualify by rating, as
    // in the cases above, so an empty result comes down to the money.
    auto coach = ClubOf("C", {});
    const auto searched = ForwardRated("C-ace", 99);
    searched->CurrentContract = std::make_shared<SportsContract>();
    searched->CurrentContract->money = 8; // a fair contract, too dear for a club without money
    coach->ListPlayers.push_back(searched);
    season.AddNewTeam(coach);
    auto poor = ClubOf("P", {70});
    // Has to follow ClubOf, which gives every club 1000.
    poor->SetTeamMoney(0);
    season.AddNewTeam(poor);
    EXPECT_TRUE(HockeyTrader::TradeAroundGivenPlayerSync(*coach, *searched, season).empty());
}

} // namespace
