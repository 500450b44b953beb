// The hockey season's calendar of news, injuries and votes, and its offseason: free agency,
// contracts, the hall of fame, spring training and the turn into the regular season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/text/HockeyTextEngines.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

// Counts the mails the season asks for, by kind; writes none.
class CountingMail final : public HockeyPostmanEngine {
public:
    // Reading a kind with [] returns 0 when nothing was sent, but it also adds the key. A test
    // that lists the keys must therefore clear the map first and not read it that way.
    std::map<std::string, int> sent;
    void Init() override {}
    void SendPowerRankingsMessage(const TeamList&, const std::string&) override { ++sent["rankings"]; }
    void SendTradeDeadlineMessages(const SportsTeam&) override { ++sent["deadline"]; }
    void SendDraftBeginningMessage(const SportsTeam&, const Scout*) override { ++sent["draft"]; }
    void SendPlayoffsMessage() override { ++sent["playoffs"]; }
    void SendInjuryReport(const SportsTeam&, const SportsPlayer&) override { ++sent["injury"]; }
    void SendQelCoverMessage(const SportsPlayer&, const SportsTeam&) override { ++sent["cover"]; }
    void SendNewFreeAgentsMessage(const SportsTeam&, const PlayerList&) override { ++sent["new free agents"]; }
    void SendContractOfferAcceptation(const SportsPlayer&, const std::string&, const SportsTeam&, const SportsContract&) override {
        ++sent["accepted"];
    }
    void SendSpringTrainingBeginningMessage() override { ++sent["spring training"]; }
    void SendSpringTrainingEndMessage() override { ++sent["regular season"]; }
    void SendCoachOfTheYearAwardMessage(const SportsTeam&) override { ++sent["coach of the year"]; }
};

// The save folder is the first member and so the last destroyed, after the saver that writes to
// it. The seed precedes any league a test generates.
struct HockeyCalendar : ::testing::Test {
    ScopedSaveRoot root{"vexo-hockey-calendar"};
    Platform::ScopedRandomSeed seed{31};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    CountingMail mail;
    HockeyPersonaEngine feed;
    HockeyTreskoEngine articles;
    // The reset comes first because it would otherwise wipe the saver and game type set after it.
    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Hockey;
        feed.Init();
    }
    // Writes still under way must finish before the shared state is reset and the members are
    // destroyed.
    void TearDown() override {
        saver->WaitForWrites();
        Platform::ResetAllForTests();
    }
    // The first half of the clubs goes west and the rest east: with 8 clubs T0 to T3 are west and
    // T4 to T7 east. T0 is the coach's club in the tests that name one.
    static std::shared_ptr<HockeySeason> League(int clubs = 8) {
        auto season = VexoTest::HockeyLeague(clubs);
        for (size_t i = 0; i < season->ListTeams.size(); ++i)
            season->ListTeams[i]->Conference = i < season->ListTeams.size() / 2 ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
        return season;
    }
    static std::shared_ptr<SportsContract> Offer(const std::string& teamId, double money) {
        auto offer = std::make_shared<SportsContract>();
        offer->duration = 2;
        offer->money = money;
        offer->teamId = teamId;
        return offer;
    }
};

// Each case gets a new season, so no day sees what an earlier one left. Days 70 and 77 bring
// rankings, while day 84, a week later, brings none because the playoffs are on; day 0 brings
// nothing either.
TEST_F(HockeyCalendar, TheDaysNewsFollowsTheCalendar) {
    struct Case {
        int day;
        bool preseason, playoffs;
        std::vector<std::string> mails;
    };
    const Case cases[] = {
        {77, false, false, {"rankings"}},  {84, false, true, {}},   {43, false, false, {"deadline"}},
        {20, false, false, {"draft"}},     {70, false, false, {"rankings"}},
        {81, false, false, {"coach of the year", "playoffs"}}, {2, true, false, {}}, {0, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        auto season = League();
        season->CurrentDay = c.day;
        season->IsPreseason = c.preseason;
        season->seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        // A coach-of-the-year winner: one club far ahead of the rest.
        season->GetHockeyTeamStatsById("T1")->Wins = 70;
        mail.sent.clear();
        season->SendNewsMessages(&feed, &articles, &mail, season->ListTeams[0]);
        // The map is walked in key order, so the expected mails of a case must be listed
        // alphabetically, as "coach of the year" before "playoffs".
        std::vector<std::string> got;
        for (const auto& [kind, count] : mail.sent) {
            EXPECT_EQ(count, 1) << kind;
            got.push_back(kind);
        }
        EXPECT_EQ(got, c.mails);
    }
}

// The cases pin each limit from both sides: days 8 and 74 injure while 7 and 75 do not, and a roll
// of 19 injures while 20 does not. Outside the first two cases one condition at a time rules the
// injury out, such as the preseason, the playoffs, the setting or a legend.
TEST_F(HockeyCalendar, InjuriesComeOnRegularDaysEightToSeventyFourAtNineteenInAHundred) {
    struct Case {
        int day;
        bool preseason, playoffs, enabled;
        int roll, team;
        bool legend, injured;
    };
    const Case cases[] = {
        {8, false, false, true, 19, 0, false, true},  {74, false, false, true, 19, 1, false, true},
        {40, false, false, true, 20, 0, false, false}, {7, false, false, true, 1, 0, false, false},
        {75, false, false, true, 1, 0, false, false},  {30, true, false, true, 1, 0, false, false},
        {30, false, true, true, 1, 0, false, false},   {30, false, false, false, 1, 0, false, false},
        {30, false, false, true, 1, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + ", roll " + std::to_string(c.roll));
        auto season = League();
        season->CurrentDay = c.day;
        season->IsPreseason = c.preseason;
        season->seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        season->AreInjuriesEnabled = c.enabled;
        const auto player = season->ListTeams[c.team]->ListPlayers[0];
        // A player with a non-empty UniqueId counts as a legend, and legends are passed over even
        // when the roll and the draw pick them.
        if (c.legend) player->UniqueId = "legend";
        mail.sent.clear();
        // The day's roll, the club, the player, then the length of the injury.
        Platform::RandomSource::ScriptInts({c.roll, c.team, 0, 5});
        season->ManageInjuries(&mail, "T0");
        EXPECT_EQ(player->InjuryDays > 0, c.injured);
        // In the second case the injured player belongs to T1, so he is hurt but no mail goes out.
        EXPECT_EQ(mail.sent["injury"], c.injured && c.team == 0 ? 1 : 0) << "only the coach hears of his own";
        if (c.injured) { EXPECT_EQ(player->InjuryDays, 5); }
        // A case without an injury may leave scripted numbers unused, and the next case would then
        // generate its league from them.
        Platform::RandomSource::ClearScript();
    }
}

// All the cases run on one season, so the titles add up and each expected number is a running
// total. The week's title is given on day 35 in the first case; the later rows that still expect 1
// prove that days 40 and 78, the preseason and the playoffs add none.
TEST_F(HockeyCalendar, TheVotesOfTheDayThatBegins) {
    auto season = League();
    for (const auto& team : season->ListTeams)
        for (const auto& p : team->ListPlayers) {
            // Gives the votes something to choose by: the same games for everyone, goals from 0 to
            // 6 and a last score that differs within a club.
            p->SeasonGames = 60;
            p->SeasonGoals = static_cast<int32_t>(p->Order % 7);
            p->LastGameScore = static_cast<double>(p->Order);
        }
    const auto titles = [&](int32_t title) {
        int count = 0;
        // Counts how often the title was given, not how many players hold it, so a player with two
        // of them counts twice.
        for (const auto& p : season->GetAllListPlayers()) count += static_cast<int>(std::count(p->ListTitles.begin(), p->ListTitles.end(), title));
        return count;
    };
    struct Case {
        int day;
        bool preseason, playoffs;
        int32_t title;
        int expected;
    };
    const Case cases[] = {
        {35, false, false, HockeyPlayer::TITLE_PLAYER_WEEK, 1},  {40, false, false, HockeyPlayer::TITLE_PLAYER_MONTH, 1},
        {40, false, false, HockeyPlayer::TITLE_PLAYER_WEEK, 1},  {78, false, false, HockeyPlayer::TITLE_PLAYER_WEEK, 1},
        {35, true, false, HockeyPlayer::TITLE_PLAYER_WEEK, 1},   {35, false, true, HockeyPlayer::TITLE_PLAYER_WEEK, 1},
        {79, false, false, HockeyPlayer::TITLE_MVP, 1},          {80, false, false, HockeyPlayer::TITLE_GOALS_TITLE, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        season->CurrentDay = c.day;
        season->IsPreseason = c.preseason;
        season->seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        season->ManageAwardsForPlayers(nullptr, &articles, &mail, "T0");
        EXPECT_EQ(titles(c.title), c.expected);
    }
    EXPECT_GT(titles(HockeyPlayer::TITLE_ALL_STAR), 0) << "day 40 held the all-star vote after the month's";
    // The vote of day 79 must also record the winner's id in the season, not only the title on the
    // player.
    EXPECT_FALSE(season->MvpPlayerId.empty());
}

// Five all-star titles or two MVP awards are enough, each on its own; four and one do not add up
// to a place. A legend gets in without titles or games.
TEST_F(HockeyCalendar, TheHallOfFameTakesTitlesLegendsAndLongStarCareers) {
    struct Case {
        int allStars, mvps;
        bool legend;
        int games, level;
        bool worthy;
    };
    // The generated player rates below 91: a long all-star career alone does not take him in.
    const Case cases[] = {
        {5, 0, false, 0, 1, true},  {4, 1, false, 0, 1, false}, {0, 2, false, 0, 1, true},   {0, 1, false, 0, 1, false},
        {0, 0, true, 0, 1, true},   {0, 0, false, 412, 3, false},
    };
    auto season = League(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.allStars) + " all-star, " + std::to_string(c.mvps) + " MVP, " + std::to_string(c.games) + " games");
        // Each case works on its own copy, so titles and games do not pile up on the club's
        // player.
        auto player = std::make_shared<HockeyPlayer>(*season->ListTeams[0]->ListPlayers[0]);
        // The last case depends on this: with 412 games at level 3 it is the rating below 91 that
        // keeps him out, so a better generated player would make its expectation wrong.
        ASSERT_LT(player->GetPlayerRating(), 91);
        player->ListTitles.assign(static_cast<size_t>(c.allStars), HockeyPlayer::TITLE_ALL_STAR);
        player->ListTitles.insert(player->ListTitles.end(), static_cast<size_t>(c.mvps), HockeyPlayer::TITLE_MVP);
        player->UniqueId = c.legend ? "legend" : "";
        player->InitialGames = c.games;
        player->PlayerLevel = c.level;
        EXPECT_EQ(season->IsPlayerWorthyOfTheHall(*player), c.worthy);
    }
}

// T1's player stands for the clubs the coach does not run; the mail counted at the end concerns
// T0's own players.
TEST_F(HockeyCalendar, FreeAgencyOpensOnTheThirdOffseasonDayOnly) {
    auto season = League(4);
    season->StartOffseason("T0", &mail);
    const auto expiring = season->ListTeams[1]->ListPlayers[0];
    expiring->CurrentContract = std::make_shared<SportsContract>(1, 5, false, false);
    // One year left and no next contract make him a player whose deal runs out this summer. This
    // is set after StartOffseason, so nothing in that call can change it.
    expiring->CurrentContract->remainingDuration = 1;
    expiring->NextContract.reset();
    // The loop covers offseason days 1 and 2, when he must still be on the roster; the call after
    // it makes the third day.
    for (int day = 0; day < 2; ++day) {
        season->AdvanceOffseason("T0", nullptr, &mail, nullptr);
        EXPECT_TRUE(season->ListTeams[1]->GetHockeyPlayerById(expiring->Id)) << "offseason day " << day;
    }
    EXPECT_EQ(mail.sent["new free agents"], 0);
    season->AdvanceOffseason("T0", nullptr, &mail, nullptr);
    EXPECT_EQ(season->OffseasonDay, 3);
    EXPECT_FALSE(season->ListTeams[1]->GetHockeyPlayerById(expiring->Id));
    EXPECT_EQ(mail.sent["new free agents"], 1) << "the coach hears of his own club's";
    const auto& pool = season->GetFreeAgentsTeam()->ListPlayers;
    // The pool is ordered by price, dearest first.
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end(), [](const auto& a, const auto& b) { return a->GetPlayerPrice() > b->GetPlayerPrice(); }));
}

// On day 30 the agent drops the low offer, keeps the best and raises his asking price to one above
// it: an offer of price + 2 leaves him asking price + 3. On day 31 he takes the best offer he has.
TEST_F(HockeyCalendar, AFreeAgentWithTwoOffersHoldsOutUntilTheLastNegotiationDay) {
    auto season = League(4);
    auto pool = season->GetFreeAgentsTeam();
    // A pool player worth holding out for.
    HockeyTeam::PlayerPtr agent;
    // There is no break, so the last player in the price range is taken; the assertion after the
    // loop stops the test if none was found.
    for (const auto& p : pool->ListPlayers)
        if (p->GetPlayerPriceForTrade() >= 9 && p->GetPlayerPriceForTrade() <= 40) agent = p;
    ASSERT_TRUE(agent);
    const double price = agent->GetPlayerPriceForTrade();
    // Gives each club far more than any offer here, so that money cannot be why a signing fails.
    for (const auto& team : season->ListTeams) team->SetTeamMoney(1000);
    struct Case {
        int offseasonDay;
        bool signs;
    };
    for (const Case& c : {Case{30, false}, Case{31, true}}) {
        SCOPED_TRACE("offseason day " + std::to_string(c.offseasonDay));
        season->IsOffseason = true;
        season->OffseasonDay = c.offseasonDay;
        // The offers are set again for each case because the day-30 case cuts the list to one.
        // T2's offer of 1 is listed first, so taking the first instead of the best would show.
        agent->ListOfferedContract = {Offer("T2", 1), Offer("T1", price + 2)};
        season->ManageContractOffers("T0", &mail, nullptr);
        EXPECT_EQ(season->ListTeams[1]->GetHockeyPlayerById(agent->Id) != nullptr, c.signs);
        if (!c.signs) {
            ASSERT_EQ(agent->ListOfferedContract.size(), 1u);
            EXPECT_DOUBLE_EQ(agent->ListOfferedContract[0]->money, price + 2);
            EXPECT_DOUBLE_EQ(agent->MinAskedPriceForContract, price + 3);
        } else {
            EXPECT_FALSE(pool->GetHockeyPlayerById(agent->Id)) << "the pool lets him go";
        }
    }
}

// Clubs sign in order of the room they have left, and each takes one. T2 has room for far more
// with 800, yet the second player must go to T1.
TEST_F(HockeyCalendar, TheRichestClubsEachTakeOneBigFreeAgentForAYear) {
    auto season = League(4);
    auto pool = season->GetFreeAgentsTeam();
    pool->ListPlayers.clear();
    // The players are collected first and removed in a second loop, since removing them while
    // walking the same roster would invalidate the iteration.
    HockeyTeam::PlayerList big;
    for (const auto& p : season->ListTeams[3]->ListPlayers)
        if (p->GetPlayerPrice() >= HockeySeason::BIG_FREE_AGENT_MIN_PRICE && big.size() < 2) big.push_back(p);
    ASSERT_EQ(big.size(), 2u);
    for (const auto& p : big) season->ListTeams[3]->RemovePlayerById(p->Id);
    season->addPlayersToFreeAgency(big);
    // Both are read from the pool after they were added, so they follow the pool's own order, and
    // they are copied because the pool is empty after the signings.
    const auto first = pool->ListPlayers[0], second = pool->ListPlayers[1];
    // Clubs T1 and T2 rich (T2 the richest), T3 poor; T0 is the coach's and signs nobody.
    const double payroll[] = {0, season->ListTeams[1]->currentPayroll(), season->ListTeams[2]->currentPayroll(),
                              season->ListTeams[3]->currentPayroll()};
    // A club's room is its money less its payroll, so each sum is the payroll plus the room
    // wanted: 500 for T1, 800 for T2 and 7 for T3. T3's payroll is taken after its two players
    // left. T0 is given plenty as well, which shows that it is passed over as the coach's club and
    // not for lack of money.
    season->ListTeams[0]->SetTeamMoney(payroll[0] + 900);
    season->ListTeams[1]->SetTeamMoney(payroll[1] + 500);
    season->ListTeams[2]->SetTeamMoney(payroll[2] + 800);
    season->ListTeams[3]->SetTeamMoney(payroll[3] + 7);
    season->SignRemainingBigFreeAgents("T0");
    EXPECT_TRUE(season->ListTeams[2]->GetHockeyPlayerById(first->Id));
    EXPECT_TRUE(season->ListTeams[1]->GetHockeyPlayerById(second->Id));
    EXPECT_TRUE(pool->ListPlayers.empty());
    for (const auto& p : {first, second}) {
        ASSERT_TRUE(p->CurrentContract);
        EXPECT_EQ(p->CurrentContract->duration, 1);
        EXPECT_FALSE(p->CurrentContract->isExtension);
    }
}

// Follows one league through the whole turn of the year: the offseason, the preseason with its own
// short calendar, and the first day of the regular season.
TEST_F(HockeyCalendar, TheOffseasonEndsInSpringTrainingAndItsEndStartsTheRegularSeason) {
    auto season = League(4);
    season->GenerateDaysForSeason(season->DaysInSeason());
    season->StartOffseason("T0", &mail);
    EXPECT_TRUE(season->GetFreeAgentsTeam()->ListPlayers.empty()) << "last season's unsigned free agents left";
    // Runs from the start of the offseason to its end in one call, so free agency and the
    // refilling of rosters must happen inside it; the checks on mails and roster sizes rely on
    // that.
    season->EndOffseason("T0", nullptr, &feed, &mail, nullptr);
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_TRUE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(HockeySeason::PRESEASON_DAYS));
    EXPECT_GE(mail.sent["new free agents"], 1) << "free agency opened on the way";
    EXPECT_EQ(mail.sent["spring training"], 1);
    for (const auto& team : season->ListTeams) EXPECT_GE(team->ListPlayers.size(), 20u) << team->Id;
    // The preseason's days, then its end.
    while (season->IsPreseason) season->FinishCurrentGameDay(nullptr, "T0", &feed, &articles, &mail, nullptr, nullptr);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(HockeySeason::DAYS_IN_SEASON));
    EXPECT_EQ(mail.sent["regular season"], 1);
    for (const auto& row : season->ListTeamsStats) EXPECT_EQ(row->Wins + row->Loses, 0) << "the preseason's standings are wiped";
}

} // namespace
