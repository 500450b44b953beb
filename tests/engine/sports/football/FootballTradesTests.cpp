// Football trades: the squad and money tests, the picks a user may own, the trade-value rule and
// the execution of an accepted trade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FootballSeasonFixtures.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/football/season/FootballTrader.h"

namespace FootballTest {
namespace {

using PlayerList = FootballTrader::PlayerList;

// One number sets all four line ratings, so a test can steer a lineman's strength on either side
// of the ball. Each player gets a contract of his own, because tests change the pay or the
// international flag of one player and must not touch the others.
std::shared_ptr<FootballPlayer> Player(const std::string& id, int position, int lineRating = 50, int potential = 0) {
    auto p = std::make_shared<FootballPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->playerPosition = position;
    p->offensiveLinePassingRating = p->offensiveLineRunningRating = lineRating;
    p->defensiveLinePassingRating = p->defensiveLineRunningRating = lineRating;
    p->Potential = potential;
    p->CurrentContract = std::make_shared<SportsContract>(2, 1, false, false, "T", 50);
    return p;
}

// The numbering runs on through the three groups, so ids are unique within a squad: C with 13, 12
// and 2 players holds C0 to C26. Offence comes first, and tests rely on that when they take the
// front player or the first few as offensive players.
std::shared_ptr<FootballTeam> Squad(const std::string& id, int offence, int defence, int special) {
    auto team = std::make_shared<FootballTeam>(Platform::LoadTag{});
    team->Id = id;
    int n = 0;
    for (int i = 0; i < offence; ++i) team->ListPlayers.push_back(Player(id + std::to_string(n++), FootballPlayer::POSITION_GUARD));
    for (int i = 0; i < defence; ++i) team->ListPlayers.push_back(Player(id + std::to_string(n++), FootballPlayer::POSITION_LINEBACKER));
    for (int i = 0; i < special; ++i) team->ListPlayers.push_back(Player(id + std::to_string(n++), FootballPlayer::POSITION_KICKER));
    return team;
}

using FootballTrades = FootballSeasonTest;

TEST_F(FootballTrades, TheSquadTestWantsTwelveOffenceTwelveDefenceAndTwoSpecialPlayers) {
    // The first row sits exactly on the limits and passes; the second and third each lack one
    // player in a single group, so a failure points to that group's limit.
    struct Case {
        int offence, defence, special, international;
        bool passes;
    } cases[] = {
        {12, 12, 2, 0, true},
        {11, 12, 2, 0, false},
        {12, 12, 1, 0, false},
        {13, 12, 2, 2, false},  // two international contracts leave 11 counted
    };
    for (const auto& c : cases) {
        auto team = Squad("T", c.offence, c.defence, c.special);
        // Marks players from the front of the list, which are offensive ones. In the last case 13
        // minus 2 leaves 11, below the 12 required, although the squad holds enough bodies.
        for (int i = 0; i < c.international; ++i) team->ListPlayers[static_cast<size_t>(i)]->CurrentContract->isInternational = true;
        EXPECT_EQ(FootballTrader::IsTradeAcceptableRegardingRosterSize(*team, {}, {}), c.passes)
            << c.offence << "/" << c.defence << "/" << c.special << " international " << c.international;
    }
    // A traded offensive player on an international contract still moves the count.
    auto team = Squad("T", 12, 12, 2);
    auto sent = team->ListPlayers.front();
    sent->CurrentContract->isInternational = true;
    EXPECT_FALSE(FootballTrader::IsTradeAcceptableRegardingRosterSize(*team, {sent}, {}));
}

TEST_F(FootballTrades, TheMoneyTestCoversThisYearsAndNextYearsPayroll) {
    auto team = Squad("T", 12, 12, 2);
    // Leaves a margin of 1 above the payroll, so the squad passes as it stands and a small
    // addition is enough to break the rule.
    team->SetTeamMoney(team->currentPayroll() + 1);
    auto expensive = Player("X", FootballPlayer::POSITION_GUARD);
    expensive->CurrentContract->money = 5;
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableRegardingTeamMoney(*team, {}, {}));
    // The second argument lists the players who leave and the third those who arrive. A wage of 5
    // doesn't fit into the spare 1.
    EXPECT_FALSE(FootballTrader::IsTradeAcceptableRegardingTeamMoney(*team, {}, {expensive}));
    // The same arrival passes once five players go the other way, because their pay leaves the
    // payroll in the same trade.
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableRegardingTeamMoney(*team, {team->ListPlayers[0], team->ListPlayers[1], team->ListPlayers[2],
                                                                           team->ListPlayers[3], team->ListPlayers[4]},
                                                                    {expensive}));
}

TEST_F(FootballTrades, AUsersTeamOwnsAtMostSixPicks) {
    auto season = League(2, false);
    const auto coach = season->getTeamById("W0");
    // A pick counts for the team it was given to, not for the team it came from, so these two
    // entries add to W0's own four.
    season->getTeamById("E0")->FirstPickTeamGivenToId = "W0";
    season->getTeamById("E1")->SecondPickTeamGivenToId = "W0"; // 4 own + 2 = 6 owned
    // The third argument is the number of picks given away and the fourth the number received. 6 -
    // 0 + 1 = 7 breaks the limit, while one out and one in stays at 6, which is still allowed.
    EXPECT_FALSE(FootballTrader::IsTradeAcceptableWithPicks(*season, *coach, 0, 1));
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableWithPicks(*season, *coach, 1, 1));
    EXPECT_TRUE(FootballTrader::IsTradeAcceptableWithPicks(*season, *coach, 0, 0));
}

TEST_F(FootballTrades, TheTradeRuleAcceptsAStrongerOfferAtOnceAndValuesTheBlockLower) {
    const auto offered = Player("O", FootballPlayer::POSITION_GUARD, 84, 5);
    const auto wanted = Player("W", FootballPlayer::POSITION_GUARD, 80);
    // Ratings are computed from position and line values, so the test first confirms that this
    // pair meets the conditions of the quick acceptance: the offer is better and the wanted player
    // is at most 84.
    ASSERT_GT(offered->GetPlayerRating(), wanted->GetPlayerRating());
    ASSERT_LE(wanted->GetPlayerRating(), 84);
    // 0 means accepted. Other results are the distance still to be covered, or REFUSAL when one
    // side of the trade is empty.
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({offered}, {wanted}, nullptr), 0);
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({}, {wanted}, nullptr), FootballTrader::REFUSAL);
    EXPECT_EQ(FootballTrader::IsTradeAcceptableForSecondTeam({offered}, {}, nullptr), FootballTrader::REFUSAL);
    // A star wanted never takes the shortcut: the values decide, the block at 0.8.
    const auto star = Player("S", FootballPlayer::POSITION_GUARD, 99);
    ASSERT_GT(star->GetPlayerRating(), 84);
    // A positive number says how far the offer falls short of the star's value, so a smaller one
    // is closer to acceptance.
    const int full = FootballTrader::IsTradeAcceptableForSecondTeam({offered}, {star}, nullptr);
    const std::vector<std::string> block{"S"};
    // The trade block is passed as a pointer to player ids; null, as in the calls above, means
    // there is no block to look at.
    const int onBlock = FootballTrader::IsTradeAcceptableForSecondTeam({offered}, {star}, &block);
    EXPECT_GT(full, 0);
    // The value is quadratic in the rating, and the 0.8 is applied before the cut to a whole
    // number. A rating of 99 would give 415.56 - 61.20 - 64.83 = 289.53, and 0.8 of that is 231.
    EXPECT_EQ(FootballTrader::getPlayerTradeRating(*star, true), static_cast<int>(0.8 * (0.0424 * star->GetPlayerRating() * star->GetPlayerRating() -
                                                                                       0.6182 * star->GetPlayerRating() - 64.827)));
    EXPECT_LT(onBlock, full);
}

TEST_F(FootballTrades, AnAcceptedTradeMovesThePlayersAndThePicks) {
    auto coach = Squad("C", 13, 12, 2);
    auto other = Squad("D", 13, 12, 2);
    coach->SetPopularity(50);
    other->SetPopularity(50);
    auto sent = coach->ListPlayers.front();
    auto received = other->ListPlayers.front();
    sent->Popularity = 9;
    received->Popularity = 2;
    sent->Morale = received->Morale = 60;
    // The coach's side names a player who is not in his squad, while the other side is valid, so
    // the refusal comes from ownership.
    PlayerList coachSide{Player("not-his", 4)}, otherSide{received};
    // Picks count from zero: 3 is the fourth pick and 0 the first. The 7 ends up on the fourth
    // pick too, as the checks below show.
    std::vector<int> coachPicks{3}, otherPicks{0, 7};
    EXPECT_FALSE(FootballTrader::ValidateTrade(*coach, *other, coachSide, otherSide, coachPicks, otherPicks));
    // A refused trade must leave no trace: still 13 + 12 + 2 = 27 players and no pick handed over.
    EXPECT_EQ(coach->ListPlayers.size(), 27u);
    EXPECT_TRUE(coach->FourthPickTeamGivenToId.empty());

    coachSide = {sent};
    // The pick lists are the ones from the refused call, so a refusal must not empty them; only
    // the coach's player was replaced.
    EXPECT_TRUE(FootballTrader::ValidateTrade(*coach, *other, coachSide, otherSide, coachPicks, otherPicks));
    EXPECT_NE(other->getFootballPlayerById(sent->Id), nullptr);
    EXPECT_NE(coach->getFootballPlayerById(received->Id), nullptr);
    EXPECT_EQ(coach->getFootballPlayerById(sent->Id), nullptr);
    EXPECT_EQ(sent->Morale, 30);
    // The sent player's popularity of 9 costs 5, while the received player's 2 counts in full, so
    // the coach ends at 47. The other team mirrors this and ends at 53.
    EXPECT_EQ(coach->Popularity(), 50 - 5 + 2);
    EXPECT_EQ(other->Popularity(), 50 + 5 - 2);
    EXPECT_EQ(coach->FourthPickTeamGivenToId, "D");
    EXPECT_EQ(other->FirstPickTeamGivenToId, "C");
    EXPECT_EQ(other->FourthPickTeamGivenToId, "C");
    // The four lists are taken by reference and emptied by a completed trade, so a caller who
    // still needs them has to copy them first.
    EXPECT_TRUE(coachSide.empty() && otherSide.empty() && coachPicks.empty() && otherPicks.empty());
}

TEST_F(FootballTrades, TheSearchNeverOffersAStarOrARestrictedPlayerAndAtMostFive) {
    Platform::ScopedRandomSeed seed(3);
    auto season = League(3, false);
    const auto coach = season->getTeamById("W0");
    coach->SetTeamMoney(1000);
    for (const auto& t : season->ListTeams) t->SetTeamMoney(1000);
    const auto searched = coach->ListPlayers.front();
    // The search hands back its result through get(), so the list is complete before it is
    // checked.
    const auto found = FootballTrader::TradeAroundGivenPlayer(*coach, *searched, *season).get();
    EXPECT_LE(found.size(), 5u);
    for (const auto& p : found) {
        EXPECT_LT(p->GetPlayerRating(), 90);
        // Stops the test on a player without a contract, since the next check reads through that
        // pointer.
        ASSERT_NE(p->CurrentContract, nullptr);
        EXPECT_FALSE(p->CurrentContract->IsRestrictedByFa);
        // The offers must come from elsewhere: a player the coach already has would be no trade.
        EXPECT_EQ(coach->getFootballPlayerById(p->Id), nullptr);
    }
}

TEST_F(FootballTrades, TheWeeklyTradeStepMakesNoOfferAndMovesNoPlayer) {
    auto season = League(2, false);
    EXPECT_TRUE(FootballTrader::generateTradeOffersBetweenTeams(season->ListTeams, "W0", nullptr).empty());
}

} // namespace
} // namespace FootballTest
