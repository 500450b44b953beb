// The basketball season between and around the games: the playoff bracket (entrants, ties at the
// eighth place, series lengths, a conference too small), the offseason (its days, negotiations,
// the late signings, the pool's order, who bids), the news rules by day (injuries, the hall of
// fame, titles, the season score) and the endless-season story's chapters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BasketballTextFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/basketball/BasketballSport.h"
#include "engine/sports/basketball/season/BasketNeverendingEngine.h"
#include "engine/sports/basketball/season/BasketballDraftClass.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/basketball/season/BasketballPlayoffsEngine.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoTest::Basketball;
using Platform::RandomSource;

namespace {

// Stands in for the mailbox and keeps the subjects in sending order. Both forms of
// SendGenericMessage are overridden, so a mail is recorded whichever one the sender uses.
class SubjectInbox final : public BasePostmanEngine {
public:
    std::vector<std::string> subjects;
    void Init() override {}
    void SendGenericMessage(const std::string&, const std::string& subject, const std::string&, const std::string&,
                            bool) override {
        subjects.push_back(subject);
    }
    void SendGenericMessage(const std::string&, const std::string& subject, const std::string&, const std::string&, bool,
                            VerbatimValues) override {
        subjects.push_back(subject);
    }
};

std::shared_ptr<BasketballPlayer> RatedPlayer(const std::string& id, int position, int rating) {
    auto p = Blank(id, position);
    // Relies on the fixture's blank player rating 59 before training: for 70 the bonus is 11. The
    // result is exact just between 60 and 99, where the rating is not cut off, and a change to
    // that blank profile would shift the players built here.
    p->TrainingBonus = rating - 59;
    return p;
}

// Builds a small league in memory for the tests below. Those that loop over cases and change the
// league's state call League again for each case, so results do not carry over.
class BasketballSeasonLoopTest : public BasketballTextTest {
protected:
    // `west` teams in conference 0, then `east` in conference 1, "T0".., ten players each, rich,
    // and an empty free-agent pool.
    std::shared_ptr<BasketballSeason> League(int west, int east, int playersPerTeam = 10) {
        auto season = std::make_shared<BasketballSeason>();
        for (int i = 0; i < west + east; ++i) {
            BasketballTeam::PlayerList players;
            for (int p = 0; p < playersPerTeam; ++p)
                players.push_back(RatedPlayer("T" + std::to_string(i) + "p" + std::to_string(p), p % 5, 70));
            // Contracts of five years at 1 do not run out in the single offseason a test plays,
            // which leaves a test free to give one player a shorter one and watch him alone.
            for (const auto& p : players) p->CurrentContract = std::make_shared<SportsContract>(5, 1, false, false);
            auto team = TeamOf("T" + std::to_string(i), players, i < west ? 0 : 1);
            team->SetTeamMoney(1000);
            season->AddNewTeam(team);
        }
        auto pool = TeamOf("FA", {});
        // The pool is a team as well, recognised by its name, but it is not added with AddNewTeam.
        // Loops over ListTeams therefore do not meet it.
        pool->City = pool->Name = BasketballSeason::FREE_AGENTS_NAME;
        season->freeAgentsTeam = pool;
        return season;
    }
    static void SetRecord(BasketballSeason& season, const std::string& id, int wins, int loses) {
        // Writes straight into the standings row without playing any games, so the id must belong
        // to a team already added to the league.
        const auto row = season.TeamStatsById(id);
        row->Wins = wins;
        row->Loses = loses;
    }
    // One playoff day played as the day routine plays it, the winners drawn.
    static void PlayPlayoffsDay(BasketballSeason& season, std::set<std::pair<std::string, std::string>>& pairs) {
        const auto day = season.GetCurrentGameDay();
        // A failed ASSERT returns from this helper, not from the test that called it. The caller's
        // loop needs its own limit on days to come to an end.
        ASSERT_NE(day, nullptr);
        for (const auto& g : day->listGameScores) {
            // Stored as home then visitor, so the caller can tell whether a pair ever met with the
            // sides swapped.
            pairs.insert({g->homeTeamId, g->visitorTeamId});
            const bool homeWins = RandomSource::NextDouble() < 0.5;
            ++season.TeamStatsById(homeWins ? g->homeTeamId : g->visitorTeamId)->PlayoffsWins;
            ++season.TeamStatsById(homeWins ? g->visitorTeamId : g->homeTeamId)->PlayoffsLoses;
            g->finalHomeTeamScore = homeWins ? 90 : 80;
            g->finalVisitorTeamScore = homeWins ? 80 : 90;
        }
        // Both day counters move on before the bracket is asked for more, so the next playoff day
        // is worked out from a calendar on which today's games are over.
        ++season.CurrentDay;
        ++season.PlayoffsDay;
        // Once the bracket has reached its last step the playoffs are closed, and just once. Until
        // then the engine decides from the new win counts whether another day is needed.
        if (season.CurrentPlayoffsStep == BasketballSeason::PlayoffsStep::Finished && !season.arePlayoffsFinished)
            season.FinishPlayoffs();
        else
            BasketballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(season);
    }
};

// ---- Playoffs ----

TEST_F(BasketballSeasonLoopTest, TheEightBestOfEachConferenceEnterATieAtEighthGoesToTheEarlierTeam) {
    // Nine teams a conference leave exactly one out on each side. The records fall from 60-22 for
    // T0 to 43-39 for T17, each adding up to 82 games.
    const auto season = League(9, 9);
    for (int i = 0; i < 18; ++i) SetRecord(*season, "T" + std::to_string(i), 60 - i, 22 + i);
    // T7 and T8 share the eighth place of the West: the earlier in the league enters.
    SetRecord(*season, "T8", 53, 29);
    season->StartPlayoffs();

    const auto& ids = season->ListPlayoffsTeamIds;
    ASSERT_EQ(ids.size(), 16u);
    // The first round is played by the whole field, so its list equals the list of entrants.
    EXPECT_EQ(season->ListPlayoffsWildcardTeamIds, ids);
    // The first eight ids are the West and the last eight the East; the pairing below depends on
    // this layout.
    const std::set<std::string> west(ids.begin(), ids.begin() + 8), east(ids.begin() + 8, ids.end());
    EXPECT_TRUE(west.count("T7"));
    EXPECT_FALSE(west.count("T8"));
    EXPECT_FALSE(east.count("T17"));
    for (const auto& id : west) EXPECT_EQ(season->getTeamById(id)->Conference, 0) << id;
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Wildcard);
    EXPECT_EQ(season->currentPlayoffsStep, 1);
    // The first day: one game a pair, the first of the pair at home; the draft order by wins.
    const auto day = season->GetCurrentGameDay();
    ASSERT_NE(day, nullptr);
    // Neighbours in the list meet, ids 0 and 1, then 2 and 3 and so on, so sixteen teams make
    // eight games.
    ASSERT_EQ(day->listGameScores.size(), 8u);
    for (size_t g = 0; g < 8; ++g) {
        EXPECT_EQ(day->listGameScores[g]->homeTeamId, ids[2 * g]);
        EXPECT_EQ(day->listGameScores[g]->visitorTeamId, ids[2 * g + 1]);
    }
    // The order runs from the fewest wins to the most and covers the whole league, not just the
    // teams that missed the playoffs: 0 for the weakest of 18, 17 for the strongest.
    EXPECT_EQ(season->getTeamById("T17")->DraftOrder, 0);
    EXPECT_EQ(season->getTeamById("T0")->DraftOrder, 17);
}

TEST_F(BasketballSeasonLoopTest, AConferenceTooSmallIsRefusedBeforeAnythingChanges) {
    // The East has seven teams, one short of the eight a bracket needs, while the West alone would
    // be enough.
    const auto season = League(9, 7);
    season->CurrentDay = BasketballSeason::DAYS_IN_SEASON;
    const size_t days = season->ListGamedaysIds.size();
    EXPECT_THROW(season->StartPlayoffs(), std::invalid_argument);
    EXPECT_FALSE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::None);
    EXPECT_TRUE(season->ListPlayoffsTeamIds.empty());
    EXPECT_EQ(season->ListGamedaysIds.size(), days);
    // A successful start fills in the draft order, so -1 throughout shows that the refusal came
    // before the teams were ranked.
    for (const auto& team : season->ListTeams) EXPECT_EQ(team->DraftOrder, -1) << team->Id;
}

TEST_F(BasketballSeasonLoopTest, ASeriesNeedsAGameUntilOneSideHasItsWins) {
    struct Case {
        int first, second, required;
        bool needsGame;
    };
    const auto season = League(8, 8);
    // A series ends as soon as either side has the required wins, whichever is named first. Level
    // scores one short of it, 2-2 to 3 or 3-3 to 4, still need the deciding game.
    for (const Case& c : {Case{0, 0, 3, true}, Case{2, 2, 3, true}, Case{3, 0, 3, false}, Case{1, 3, 3, false},
                          Case{3, 3, 4, true}, Case{4, 3, 4, false}, Case{2, 4, 4, false}}) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.second) + " to " + std::to_string(c.required));
        season->TeamStatsById("T0")->PlayoffsWins = c.first;
        season->TeamStatsById("T1")->PlayoffsWins = c.second;
        // A null result means the series is decided. The score is read from the PlayoffsWins of
        // the two standings rows, which is why the case writes it there.
        const auto day = BasketballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(*season, "T0", "T1", c.required, nullptr);
        ASSERT_EQ(day != nullptr, c.needsGame);
        if (day) {
            EXPECT_EQ(day->listGameScores.front()->homeTeamId, "T0");
        }
    }
}

TEST_F(BasketballSeasonLoopTest, ABracketPlayedOutTakesFifteenToTwentySixDaysAndNamesTheChampion) {
    // Winners are drawn, so several seeds give different brackets, and naming the seed in the
    // trace lets a failing one be played again.
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RandomSource::Seed(seed);
        const auto season = League(15, 15);
        season->StartPlayoffs();
        std::set<std::pair<std::string, std::string>> pairs;
        int days = 0;
        // The limit of 40 lies well above the longest bracket, so a bracket that never finishes
        // fails the checks below instead of hanging the run.
        while (!season->IsSeasonComplete() && days < 40) {
            PlayPlayoffsDay(*season, pairs);
            ++days;
        }
        // The bounds fit four rounds, one to three wins and three to four wins: 3 + 4 + 4 + 4 = 15
        // days at the shortest and 5 + 7 + 7 + 7 = 26 at the longest. Series of a round run side
        // by side, so the longest one sets its length.
        EXPECT_GE(days, 15);
        EXPECT_LE(days, 26);
        ASSERT_TRUE(season->arePlayoffsFinished);
        EXPECT_EQ(season->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Finished);
        EXPECT_EQ(season->currentPlayoffsStep, 5);
        const auto& finalists = season->ListPlayoffsFinaleTeamIds;
        ASSERT_EQ(finalists.size(), 2u);
        // The champion won four series yet shows 4 wins, so the playoff counters cover the current
        // round and not the whole run.
        EXPECT_EQ(season->TeamStatsById(season->PlayoffsChampionTeamId)->PlayoffsWins, 4);
        // A pair's first team hosted every game of its series.
        for (const auto& [home, visitor] : pairs) EXPECT_FALSE(pairs.count({visitor, home})) << home << " v " << visitor;
        // Once finished, no further playoff day is made.
        const size_t calendar = season->ListGamedaysIds.size();
        BasketballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*season);
        EXPECT_EQ(season->ListGamedaysIds.size(), calendar);
    }
}

// ---- Offseason ----

TEST_F(BasketballSeasonLoopTest, EndingTheOffseasonRunsItsDaysLeftThenSpringTraining) {
    struct Case {
        int startDay;
        bool contractsExpire;
    };
    // Starting at day 0 the remaining days include the one on which contracts run out. Starting at
    // day 40 that day has passed, so the same contract survives.
    for (const Case& c : {Case{0, true}, Case{40, false}}) {
        SCOPED_TRACE(c.startDay);
        RandomSource::Seed(5);
        const auto season = League(8, 8);
        const auto expiring = season->getTeamById("T3")->ListPlayers.front();
        const auto contract = std::make_shared<SportsContract>(1, 5, false, false);
        expiring->CurrentContract = contract;
        season->StartOffseason("T0", nullptr);
        // Set after StartOffseason, so that this day replaces whatever day the start has put
        // there.
        season->OffseasonDay = c.startDay;
        season->EndOffseason("T0", nullptr, nullptr, nullptr, nullptr);
        EXPECT_FALSE(season->IsOffseason);
        EXPECT_EQ(season->OffseasonDay, 0);
        EXPECT_TRUE(season->IsPreseason);
        EXPECT_EQ(season->CurrentDay, 0);
        EXPECT_EQ(season->ListGamedaysIds.size(), size_t(BasketballSeason::PRESEASON_DAYS));
        // His contract ran out on day 2: he went to the pool (where a team may have signed him anew).
        EXPECT_EQ(expiring->CurrentContract != contract, c.contractsExpire);
        if (!c.contractsExpire) {
            EXPECT_NE(season->getTeamById("T3")->getPlayerById(expiring->Id), nullptr);
        }
        // Expired contracts thin out the teams, so by the end each must have been brought back to
        // the minimum roster.
        for (const auto& team : season->ListTeams) EXPECT_GE(team->ListPlayers.size(), BasketballTeam::MIN_ROSTER_SIZE);
    }
}

TEST_F(BasketballSeasonLoopTest, AFreeAgentNegotiatesWithTwoOffersBelowTwiceHisPriceUntilDayThirty) {
    struct Case {
        const char* name;
        std::vector<double> offersInPrices; // each offer's money as a multiple of his trade price
        int offseasonDay;
        bool negotiates;
    };
    // Three conditions must hold together: at least two offers, the best one below twice the trade
    // price, and day 30 at the latest. Each of the other rows breaks exactly one of them.
    for (const Case& c : {Case{"two offers on day 30", {1.0, 1.5}, 30, true}, Case{"two offers on day 31", {1.0, 1.5}, 31, false},
                          Case{"the best at twice his price", {1.0, 2.0}, 30, false}, Case{"one offer", {1.5}, 30, false}}) {
        SCOPED_TRACE(c.name);
        const auto season = League(8, 8);
        season->IsOffseason = true;
        season->OffseasonDay = c.offseasonDay;
        auto player = RatedPlayer("fa", 0, 85);
        const double price = player->GetPlayerPriceForTrade();
        // Makes sure that the best offer of the negotiating case is above the money limit as well.
        // Otherwise a cheap player would sign at once for a reason the case does not test.
        ASSERT_GT(price * 1.5, BasketballSeason::NEGOTIATION_MIN_MONEY);
        for (size_t i = 0; i < c.offersInPrices.size(); ++i)
            player->ListOfferedContract.push_back(std::make_shared<SportsContract>(
                player->GetYearsWantedForContract(), std::floor(price * c.offersInPrices[i]), false, false,
                "T" + std::to_string(i + 1), 1));
        // The multiples rise within each case, so the last offer is the highest. Offer number i
        // comes from team i + 1, which makes the last team the best bidder.
        const double best = player->ListOfferedContract.back()->money;
        season->addPlayersToFreeAgency({player});
        season->ManageContractOffers("T0", nullptr, nullptr);
        const auto bestTeam = season->getTeamById("T" + std::to_string(c.offersInPrices.size()));
        if (c.negotiates) {
            ASSERT_EQ(player->ListOfferedContract.size(), 1u);
            EXPECT_EQ(player->ListOfferedContract.front()->money, best);
            // Negotiating keeps the best offer and raises the asking price to one above it, so a
            // later bid has to beat it and cannot just match it.
            EXPECT_EQ(player->MinAskedPriceForContract, best + 1);
            EXPECT_NE(season->GetFreeAgentsTeam()->getPlayerById("fa"), nullptr);
        } else {
            // Without a negotiation the best offer is accepted on the same day: he leaves the
            // pool, joins that team at that money, and the offers are cleared.
            EXPECT_TRUE(player->ListOfferedContract.empty());
            EXPECT_NE(bestTeam->getPlayerById("fa"), nullptr);
            EXPECT_EQ(season->GetFreeAgentsTeam()->getPlayerById("fa"), nullptr);
            ASSERT_NE(player->CurrentContract, nullptr);
            EXPECT_EQ(player->CurrentContract->money, best);
        }
    }
}

TEST_F(BasketballSeasonLoopTest, TheRichestAiTeamsSignOneBigFreeAgentEach) {
    const auto season = League(8, 8);
    // What counts is the money left after the payroll, so the wanted room is added on top of the
    // payroll the ten players already cost.
    const auto budget = [&](const std::string& id, double money) {
        const auto team = season->getTeamById(id);
        team->SetTeamMoney(team->currentPayroll() + money);
    };
    // Brings the whole league to no room first; the teams given nothing below then cannot sign a
    // player and disturb the result.
    for (const auto& team : season->ListTeams) budget(team->Id, 0);
    budget("T0", 50); // the user's team signs nobody
    budget("T1", 9);
    budget("T2", 20);
    budget("T3", 7.9);
    budget("T4", 12);
    budget("T5", 8);
    auto star = RatedPlayer("star", 0, 99), second = RatedPlayer("second", 1, 97), cheap = RatedPlayer("cheap", 2, 60);
    // The test needs two players on the expensive side of the limit and one below it. If the price
    // formula moves, these checks fail first and say why.
    ASSERT_GE(second->GetPlayerPrice(), BasketballSeason::BIG_FREE_AGENT_PRICE);
    ASSERT_LT(cheap->GetPlayerPrice(), BasketballSeason::BIG_FREE_AGENT_PRICE);
    // Added cheapest first, the reverse of the expected order, so the pool has to be sorted for
    // the next check to pass.
    season->addPlayersToFreeAgency({cheap, second, star});
    // Dearest first after every addition.
    const auto& pool = season->GetFreeAgentsTeam()->ListPlayers;
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerPrice() > b->GetPlayerPrice();
    }));
    season->SignRemainingBigFreeAgents("T0");
    // Richest team and dearest player are matched first: T2 with 20 takes the star, T4 with 12 the
    // second. T1 with 9 and T5 with 8 go without, as no big free agent is left.
    EXPECT_NE(season->getTeamById("T2")->getPlayerById("star"), nullptr);
    EXPECT_NE(season->getTeamById("T4")->getPlayerById("second"), nullptr);
    for (const char* id : {"T0", "T1", "T3", "T5"}) EXPECT_EQ(season->getTeamById(id)->ListPlayers.size(), 10u) << id;
    EXPECT_EQ(star->CurrentContract->duration, 1);
    // He takes what the team can pay if that is less than his price, so the signing does not push
    // T2 beyond its 20 of room.
    EXPECT_EQ(star->CurrentContract->money, std::min<double>(20, star->GetPlayerPrice()));
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.front()->Id, "cheap");
}

TEST_F(BasketballSeasonLoopTest, OnlyAiTeamsOfElevenOrFewerBidForFreeAgents) {
    struct Case {
        int roster;
        bool bids;
    };
    for (const Case& c : {Case{11, true}, Case{12, false}}) {
        SCOPED_TRACE(c.roster);
        // The same seed for both cases leaves the roster size as the one difference between them.
        RandomSource::Seed(3);
        const auto season = League(8, 8, c.roster);
        season->StartOffseason("T0", nullptr);
        std::vector<std::shared_ptr<BasketballPlayer>> freeAgents;
        for (int i = 0; i < 10; ++i) freeAgents.push_back(RatedPlayer("fa" + std::to_string(i), i % 5, 75));
        season->addPlayersToFreeAgency(freeAgents);
        season->AdvanceOffseason("T0", nullptr, nullptr, nullptr);
        // An offer leaves a trace: a signing, or an offer still pending.
        int touched = 0;
        // A signed player is gone from the pool and one with an open offer is still in it, so
        // either sign counts him once.
        for (const auto& p : freeAgents)
            touched += season->GetFreeAgentsTeam()->getPlayerById(p->Id) == nullptr || !p->ListOfferedContract.empty();
        EXPECT_EQ(touched > 0, c.bids) << touched;
    }
}

TEST_F(BasketballSeasonLoopTest, TheDraftGivesEveryTeamOneProspectARoundInDraftOrderOnceItOpens) {
    auto& data = DataContainer::Instance();
    // The container is a single instance shared by the whole test program, so the game type
    // changed here is put back at the end of the test.
    data.Type = DataContainer::GameType::Basketball;
    const auto season = League(15, 15);
    // Reverses the league order, T29 picking first and T0 last, so picks cannot follow the list of
    // teams by accident.
    for (int i = 0; i < 30; ++i) season->getTeamById("T" + std::to_string(i))->DraftOrder = 29 - i;
    BasketballSport::PrepareDraftClass(season);
    const auto draftClass = data.GetDraftClass<BasketballDraftClass>();
    ASSERT_NE(draftClass, nullptr);
    ASSERT_EQ(draftClass->ListPlayers.size(), size_t(BasketballDraftClass::PLAYERS_COUNT));

    season->CurrentDay = BasketballSeason::DRAFT_DAY - 1;
    // On the day before, nobody is picked. On draft day 30 teams take two players each, 60 in all,
    // and a further call returns 0 because the season remembers that the draft was held.
    EXPECT_EQ(BasketballSport::HoldDraftIfOpen(season), 0);
    season->CurrentDay = BasketballSeason::DRAFT_DAY;
    EXPECT_EQ(BasketballSport::HoldDraftIfOpen(season), 60);
    EXPECT_TRUE(season->HasDraftedPlayers);
    EXPECT_EQ(BasketballSport::HoldDraftIfOpen(season), 0);
    // Drafted prospects leave the class, so the same player cannot be picked by two teams.
    EXPECT_EQ(data.GetDraftClass<BasketballDraftClass>()->ListPlayers.size(), size_t(BasketballDraftClass::PLAYERS_COUNT - 60));
    for (const auto& team : season->ListTeams) {
        std::vector<int> rounds;
        for (const auto& p : team->ListPlayers)
            if (p->DraftTeamId == team->Id) {
                rounds.push_back(p->DraftRound);
                ASSERT_NE(p->CurrentContract, nullptr);
                EXPECT_EQ(p->CurrentContract->duration, BasketballSport::ROOKIE_CONTRACT_YEARS);
            }
        // The roster need not list the rookies in the order they were picked. Sorted, the rounds
        // must be exactly 1 and 2, which rules out a missing pick as well as two from the same
        // round.
        std::sort(rounds.begin(), rounds.end());
        EXPECT_EQ(rounds, (std::vector<int>{1, 2})) << team->Id;
    }
    data.Type = DataContainer::GameType::Guild;
}

// ---- News, titles, hall of fame ----

TEST_F(BasketballSeasonLoopTest, InjuriesComeOnlyFromDayEightToDaySeventyFourOfTheRegularSeason) {
    struct Case {
        int day;
        bool playoffs, legend, injured;
    };
    // Days 7 and 75 lie just outside the window and 8 and 74 just inside. The last two cases are
    // on day 40, well within it, so the playoffs or the legends alone keep the injury away.
    for (const Case& c : {Case{7, false, false, false}, Case{8, false, false, true}, Case{74, false, false, true},
                          Case{75, false, false, false}, Case{40, true, false, false}, Case{40, false, true, false}}) {
        SCOPED_TRACE(c.day);
        auto season = League(1, 1);
        season->AreInjuriesEnabled = true;
        season->CurrentDay = c.day;
        if (c.playoffs) season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
        for (const auto& team : season->ListTeams)
            for (const auto& p : team->ListPlayers) p->UniqueId = c.legend ? "legend" : "";
        // The same four draws are queued in each case, so the outcome depends on the rules and not
        // on luck. Cases that injure nobody may leave some of them, hence the clearing afterwards.
        RandomSource::ScriptInts({1, 0, 0, 3});
        season->ManageInjuries(nullptr, "none");
        RandomSource::ClearScript();
        int injured = 0;
        for (const auto& team : season->ListTeams)
            for (const auto& p : team->ListPlayers) injured += p->InjuryDays > 0;
        EXPECT_EQ(injured, c.injured ? 1 : 0);
    }
}

TEST_F(BasketballSeasonLoopTest, TheHallOfFameTakesTitlesLegendsAndLongAllStarCareers) {
    struct Case {
        const char* name;
        int allStars, mvps;
        bool legend;
        int games;
        bool worthy;
    };
    const auto season = League(1, 1);
    // There are four separate ways in: five all-star titles, two MVP titles, being a legend, or
    // more than 410 games as an all-star with a high rating. The near misses show that four
    // titles, one MVP or 410 games fall short.
    for (const Case& c : {Case{"five all-star titles", 5, 0, false, 0, true}, Case{"four all-star titles", 4, 0, false, 0, false},
                          Case{"two MVPs", 0, 2, false, 0, true}, Case{"one MVP", 0, 1, false, 0, false},
                          Case{"a legend", 0, 0, true, 0, true}, Case{"411 games at 91 as an all-star", 0, 0, false, 411, true},
                          Case{"410 games", 0, 0, false, 410, false}}) {
        SCOPED_TRACE(c.name);
        // The title rows keep a rating of 70 and no games, so the long-career route cannot let
        // them in by accident.
        auto p = RatedPlayer("p", 0, c.games > 0 ? 91 : 70);
        if (c.games > 0) {
            ASSERT_GE(p->GetPlayerRating(), 91);
        }
        // Set for each row, which also shows that being an all-star now is not enough without the
        // titles or the games.
        p->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        p->InitialGames = c.games;
        p->ListTitles.insert(p->ListTitles.end(), size_t(c.allStars), BasketballPlayer::TITLE_ALL_STAR);
        p->ListTitles.insert(p->ListTitles.end(), size_t(c.mvps), BasketballPlayer::TITLE_MVP);
        if (c.legend) p->UniqueId = "legend";
        EXPECT_EQ(season->IsPlayerWorthyOfTheHall(*p), c.worthy);
    }
}

TEST_F(BasketballSeasonLoopTest, ARepeatChampionTakesItsNextTitleAndTheCoachTheBonuses) {
    struct Case {
        const char* name;
        std::vector<int32_t> titles;
        bool halbrin, tavrel;
        double coachBonus; // playoffs 0.5, a repeat champion 1 more
    };
    // The honours build on each other: a champion that already holds the cup title gains the
    // second award, one that holds both gains the third, and one with all three gains just another
    // cup title.
    for (const Case& c : {Case{"first title", {}, false, false, 0.5},
                          Case{"second title", {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION}, true, false, 1.5},
                          Case{"third title",
                               {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_HALBRIN_AWARD},
                               false, true, 1.5},
                          Case{"both held",
                               {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_HALBRIN_AWARD, SportsTeam::AWARD_TAVREL_AWARD},
                               false, false, 1.5}}) {
        SCOPED_TRACE(c.name);
        const auto season = League(8, 8);
        SetRecord(*season, "T5", 50, 32);
        SetRecord(*season, "T9", 40, 42);
        const auto champion = season->getTeamById("T5");
        champion->ListTeamTitles = c.titles;
        season->PlayoffsChampionTeamId = "T5";
        // T0 is listed among the playoff teams but not in the finale, which earns its coach the
        // 0.5. The extra 1 comes when T5 repeats, though T5 is not the coach's team.
        season->ListPlayoffsTeamIds = {"T0", "T5"};
        season->ListPlayoffsFinaleTeamIds = {"T5", "T9"};
        const auto coach = season->getTeamById("T0");
        const double money = coach->TeamMoney();
        season->AddTeamTitlesAtSeasonEnd(coach.get(), nullptr);
        const auto count = [&](int32_t t) { return std::count(champion->ListTeamTitles.begin(), champion->ListTeamTitles.end(), t); };
        // The cup title is added anew each time and can pile up, while the two awards after it are
        // held at most once.
        EXPECT_EQ(count(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION), std::count(c.titles.begin(), c.titles.end(), SportsTeam::AWARD_BASEBALL_CUP_CHAMPION) + 1);
        EXPECT_EQ(count(SportsTeam::AWARD_HALBRIN_AWARD), c.halbrin || std::count(c.titles.begin(), c.titles.end(), SportsTeam::AWARD_HALBRIN_AWARD) ? 1 : 0);
        EXPECT_EQ(count(SportsTeam::AWARD_TAVREL_AWARD), c.tavrel || std::count(c.titles.begin(), c.titles.end(), SportsTeam::AWARD_TAVREL_AWARD) ? 1 : 0);
        // The difference is taken because the team starts with money of its own, 1000 from the
        // league builder.
        EXPECT_DOUBLE_EQ(coach->TeamMoney() - money, c.coachBonus);
        // The conference leaders.
        EXPECT_TRUE(champion->hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION));
        EXPECT_TRUE(season->getTeamById("T9")->hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION));
        // 10 a win, 50 the playoffs, 75 the finale, 100 the title.
        EXPECT_EQ(season->GetSeasonScore("T5"), 725);
    }
}

// ---- The endless-season story ----

class BasketballStoryTest : public BasketballSeasonLoopTest {
protected:
    void SetUp() override {
        // The parent's setup has to run first, since the league builder and the messages below
        // rest on what it prepares.
        BasketballSeasonLoopTest::SetUp();
        data = std::make_shared<NeverendingData>();
        const auto message = [](int id, int chapter, int day) {
            auto m = std::make_shared<NeverendingPlotMessage>();
            m->id = id;
            m->chapter = chapter;
            m->day = day;
            m->subject = "m" + std::to_string(id);
            return m;
        };
        // Two messages share chapter 1 and day 5 and the third differs by chapter alone, so it
        // shows whether the chapter is respected.
        data->listHiddenPlotMessages = {message(1, 1, 5), message(2, 1, 5), message(3, 2, 5)};
        data->listRivalMessages = {message(10, 0, -1)};
        data->listVantrelArrivalMessages = {message(20, 0, -1)};
        data->listVantrelFirstYearMessages = {message(30, 0, -1)};
        for (int id : {40, 41}) {
            auto t = std::make_shared<NeverendingTauntMessage>();
            t->id = id;
            t->subject = "taunt" + std::to_string(id);
            // Level and reputation of 0 keep both taunts open from the start, so what limits them
            // in the tests is that each is sent once.
            t->level = 0;
            t->reputation = 0;
            data->listVantrelTauntMessages.push_back(t);
        }
        // The engine gets the data once the lists are filled. The profile is created empty beside
        // it and holds the progress, such as the chapter and the reputation.
        story.Init(data);
        profile = std::make_shared<PlayerProfile>();
    }
    std::shared_ptr<NeverendingData> data;
    BasketNeverendingEngine story;
    std::shared_ptr<PlayerProfile> profile;
    SubjectInbox inbox;
};

TEST_F(BasketballStoryTest, TheChapterLadderFollowsCupsAndTitlesInARow) {
    struct Case {
        int chapter;
        bool cup;
        std::vector<int32_t> titles;
        int next;
    };
    // A cup in the first season skips chapter 2, and chapter 2 waits until a cup is won. Chapters
    // 3 and 4 each need their own award, so the one that ended chapter 3 does not end chapter 4.
    // Chapter 5 does not end with the season at all, even with the cup.
    for (const Case& c : {Case{1, false, {}, 2}, Case{1, true, {}, 3}, Case{2, false, {}, 2}, Case{2, true, {}, 3},
                          Case{3, false, {SportsTeam::AWARD_HALBRIN_AWARD}, 4},
                          Case{4, false, {SportsTeam::AWARD_HALBRIN_AWARD}, 4},
                          Case{4, false, {SportsTeam::AWARD_TAVREL_AWARD}, 5}, Case{5, true, {}, 5}, Case{6, false, {}, 7}}) {
        SCOPED_TRACE(std::to_string(c.chapter) + (c.cup ? " with the cup" : ""));
        const auto season = League(1, 1);
        const auto coach = season->ListTeams[0], rival = season->ListTeams[1];
        coach->ListTeamTitles = c.titles;
        profile->StartNewChapter(c.chapter);
        story.OnSeasonFinished(profile, coach, rival, c.cup, inbox);
        EXPECT_EQ(profile->CurrentChapter, c.next);
    }
}

TEST_F(BasketballStoryTest, PlotMailsGoOncePerIdAndTheAntagonistArrivesOnDayThirteenOfChapterFive) {
    const auto season = League(1, 1);
    const auto coach = season->ListTeams[0], rival = season->ListTeams[1];
    // The same day is reported three times: both mails of the chapter have the chance to go out,
    // and a repeat would show up as a third entry. There is no rival team yet, so null is passed.
    story.OnSeasonDayPassed(profile, coach, nullptr, 5, false, inbox);
    story.OnSeasonDayPassed(profile, coach, nullptr, 5, false, inbox);
    story.OnSeasonDayPassed(profile, coach, nullptr, 5, false, inbox);
    EXPECT_EQ(inbox.subjects, (std::vector<std::string>{"m1", "m2"}));

    inbox.subjects.clear();
    profile->StartNewChapter(4);
    // Day 13 alone is not enough: in chapter 4 the rival keeps its coach. Day 12 of chapter 5
    // changes nothing either, so chapter and day must both fit.
    story.OnSeasonDayPassed(profile, coach, rival, 13, false, inbox);
    EXPECT_EQ(rival->CoachName, "Coach T1");
    profile->StartNewChapter(5);
    story.OnSeasonDayPassed(profile, coach, rival, 12, false, inbox);
    EXPECT_EQ(profile->CurrentChapter, 5);
    story.OnSeasonDayPassed(profile, coach, rival, 13, false, inbox);
    EXPECT_EQ(profile->CurrentChapter, BasketNeverendingEngine::VANTREL_CHAPTER);
    EXPECT_EQ(rival->CoachName, BasketNeverendingEngine::VANTREL_NAME);
    // The inbox was cleared before these three days, so this also shows that the two days without
    // an arrival sent nothing.
    EXPECT_EQ(inbox.subjects, (std::vector<std::string>{"m20"}));
    // Her star, a legend from the prepared free agents, on a contract of eight years at 0.
    std::shared_ptr<BasketballPlayer> star;
    // Her star is found by being a legend and not by his place in the roster, since the rival's
    // other players are ordinary ones.
    for (const auto& p : rival->ListPlayers)
        if (p->IsLegendary()) star = p;
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->UniqueId, "Orwen Quillon");
    EXPECT_EQ(star->Age, 38);
    EXPECT_EQ(star->CurrentContract->duration, 8);
    EXPECT_EQ(star->CurrentContract->money, 0);
}

TEST_F(BasketballStoryTest, LossesToTheAntagonistRaiseHerReputationAndATauntNeverComesTwice) {
    const auto season = League(1, 1);
    const auto coach = season->ListTeams[0], rival = season->ListTeams[1];
    coach->createNewRival(rival->Id);
    profile->StartNewChapter(BasketNeverendingEngine::VANTREL_CHAPTER);
    struct Case {
        bool won, playoffs;
        int reputation;
    };
    // A loss adds 1, a loss in the playoffs 3, and a win takes 1 away. Each case compares with the
    // value just before it, as the reputation carries over from case to case.
    for (const Case& c : {Case{false, false, 1}, Case{false, true, 3}, Case{true, false, -1}}) {
        coach->HasRecentlyWonAgainstRival = c.won;
        const int before = profile->VantrelReputation;
        story.OnSeasonDayPassed(profile, coach, rival, 30, c.playoffs, inbox);
        EXPECT_EQ(profile->VantrelReputation, before + c.reputation);
    }
    // Loss after loss: each of the two taunts comes once, then none is left to send.
    RandomSource::Seed(11);
    for (int i = 0; i < 60; ++i) {
        // Set again before each day, so that each one reports a loss whatever the previous call
        // did with the flag.
        coach->HasRecentlyWonAgainstRival = false;
        story.OnSeasonDayPassed(profile, coach, rival, 30, false, inbox);
    }
    std::vector<std::string> taunts;
    // rfind with position 0 matches at the very start, so it tests for a prefix. Other mails sent
    // on these days are left out of the count.
    for (const auto& s : inbox.subjects)
        if (s.rfind("taunt", 0) == 0) taunts.push_back(s);
    // The list covers the whole test, the three cases above included, so a taunt already sent
    // there must not come back in the 60 losses after it.
    EXPECT_EQ(taunts, (std::vector<std::string>{"taunt40", "taunt41"}));
}

} // namespace
