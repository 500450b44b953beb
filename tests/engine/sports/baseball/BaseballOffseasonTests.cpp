// Between two seasons, on a league that has played its season to a champion: contracts and free
// agency, retirement and the hall of fame, the offseason's days and spring training.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "common/RecordingAnalyticsSender.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/RetiredPlayer.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball::OffseasonTests {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::BaseballPlayer;
using VexoEngine20::BaseballSport;
using VexoEngine20::SportsContract;
using VexoEngine20::SportsPlayer;
using VexoEngine20::SportsTeam;

// The size of the test league; Team(i) is valid from 0 to 9.
constexpr int TEAMS = 10;

// Records the mails the offseason sends; the templates are not loaded, so nothing else happens.
class RecordingPostman final : public VexoEngine20::BaseballPostmanEngine {
public:
    // One line for each mail in the order sent: the kind first, then ids or a count. Tests compare
    // whole lines or count by prefix.
    std::vector<std::string> mails;
    void SendContractOfferAcceptation(const SportsPlayer& player, const std::string&, const SportsTeam& team,
                                      const SportsContract&) override {
        mails.push_back("accepted " + player.Id + " " + team.Id);
    }
    // Records the team that made the refused offer, taken from the offer itself, and marks
    // refusals that still leave room to negotiate.
    void SendContractOfferRefusal(const SportsPlayer& player, const std::string&, const SportsTeam&, const SportsContract& offer,
                                  const SportsContract*, const SportsTeam*, bool isNegociating) override {
        mails.push_back("refused " + player.Id + " " + offer.teamId + (isNegociating ? " negotiating" : ""));
    }
    void SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& list) override {
        mails.push_back("free agents " + team.Id + " " + std::to_string(list.size()));
    }
    void SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& list) override {
        mails.push_back("retiring " + team.Id + " " + std::to_string(list.size()));
    }
    void SendHofMessage(const SportsTeam& team, const SportsPlayer& player) override { mails.push_back("hof " + team.Id + " " + player.Id); }
    void SendNewHofNewPlayersMessage(const std::vector<PlayerTeam>& list) override {
        mails.push_back("future hof " + std::to_string(list.size()));
    }
    void SendSpringTrainingBeginningMessage() override { mails.push_back("spring training"); }
    void SendSpringTrainingEndMessage() override { mails.push_back("spring training over"); }
    // Matches at the start of the line only. A short prefix covers longer kinds too: "spring
    // training" also counts "spring training over", so the moment of counting matters.
    size_t Count(const std::string& prefix) const {
        return static_cast<size_t>(std::count_if(mails.begin(), mails.end(), [&](const auto& m) { return m.rfind(prefix, 0) == 0; }));
    }
};

// Gives each test a private copy of a league whose season is over, along with a postman that
// records instead of writing mails.
class BaseballOffseasonTest : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        VexoEngine20::DataContainer::Instance().Type = VexoEngine20::DataContainer::GameType::Baseball;
        VexoEngine20::MornelEngine::GetInstance().Init(std::make_shared<VexoEngine20::MornelMetadata>());
        // The season is played once; each test takes a copy of its end.
        static std::shared_ptr<BaseballSeason> finished;
        // The static season is played by the first SetUp of the run; later ones skip this block
        // and just copy it.
        if (!finished) {
            // A fixed seed, so the same season with the same champion and player figures comes out
            // on each run.
            Platform::RandomSource::Seed(77);
            auto played = BaseballSport::NewSeason(GeneratedLeagueTeams(TEAMS));
            while (!played->IsSeasonComplete()) BaseballSport::PlayDay(played);
            // The template is a clone, cut loose from the season that was played.
            finished = Platform::DeepClone(*played);
        }
        // Tests move players and change money, so they work on a deep copy; changing the template
        // would leak into the tests that follow.
        season = Platform::DeepClone(*finished);
        // Seeded again after the block above, so a test draws the same numbers whether or not its
        // SetUp was the one that played the season.
        Platform::RandomSource::Seed(78);
    }
    // Scripted rolls that were not used up would otherwise be drawn by the next test or case.
    void TearDown() override {
        Platform::RandomSource::ClearScript();
        postman.mails.clear();
        BaseballSaveFolderTest::TearDown();
    }
    // A new finished league for the next case of a table.
    void Fresh() {
        // Replaces the season and empties the mails. Teams and players fetched before the call
        // belong to the old league, so each case must fetch its own afterwards.
        TearDown();
        SetUp();
    }

    // Uses at(), so a wrong index throws instead of reading past the list.
    std::shared_ptr<BaseballTeam> Team(int i) const { return season->ListTeams.at(static_cast<size_t>(i)); }
    // A batter of the team that the offers below are sure to be worth: his trade price is known.
    static bool HasBatterPriced(const BaseballTeam& team, int minPrice) {
        // The same range as in PricedBatter, from minPrice up to but not including 30. Here it
        // only answers yes or no, so a test can look through several teams without causing a
        // failure.
        for (const auto& b : team.listBatters)
            if (b->GetPlayerPriceForTrade() >= minPrice && b->GetPlayerPriceForTrade() < 30) return true;
        return false;
    }
    // If nobody fits, the failure is recorded and the first batter is returned, so the test runs
    // on and ends red instead of crashing on a null player.
    std::shared_ptr<BaseballPlayer> PricedBatter(BaseballTeam& team, int minPrice = 1) const {
        for (const auto& b : team.listBatters)
            if (b->GetPlayerPriceForTrade() >= minPrice && b->GetPlayerPriceForTrade() < 30) return b;
        ADD_FAILURE() << "no batter priced " << minPrice << " or more on " << team.Id;
        return team.listBatters.front();
    }
    // An offer of `money` for a year from the team, which can afford it.
    std::shared_ptr<SportsContract> Offer(BaseballTeam& from, double money, bool isExtension = false) const {
        // A side effect to keep in mind: the team's money is set anew, to both payrolls plus 100.
        // A test that wants a poor team must set its money after the last Offer from that team.
        from.SetTeamMoney(from.currentPayroll() + from.nextYearPayroll() + 100);
        return std::make_shared<SportsContract>(1, money, isExtension, false, from.Id, 50);
    }
    // Takes him off the team and clears his contract before he joins the pool, so he is never
    // listed in two places. It does not set LastTeamId; a test that needs it sets it by hand.
    void MoveToPool(const std::shared_ptr<BaseballPlayer>& player, BaseballTeam& from) const {
        from.RemovePlayerById(player->Id);
        player->CurrentContract = nullptr;
        season->AddPlayersToFreeAgency({player});
    }

    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
    std::shared_ptr<BaseballSeason> season;
    RecordingPostman postman;
};

TEST_F(BaseballOffseasonTest, APlayerWithOffersDecidesOnTheDaysAndRollsThatAllowIt) {
    struct Case {
        int offers;
        int offseasonDay;
        int roll;
        bool decides;
    };
    // Each pair of rolls sits on the two sides of a limit. With three offers and a chance of 90, a
    // roll of 89 decides and 90 does not.
    const Case cases[] = {
        {3, 5, 89, true}, {3, 5, 90, false}, // 3 offers: a chance of 90 until day 11
        {1, 5, 94, true}, {1, 5, 95, false}, // one offer: 95
        {3, 12, 99, true}, {3, 12, 100, false}, // from day 11 every roll below 100
        {3, 2, 100, true},                      // the first three days he always decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("offers " + std::to_string(c.offers) + ", day " + std::to_string(c.offseasonDay) + ", roll " + std::to_string(c.roll));
        // The table needs a player who is still undecided each time, so each case starts from a
        // new league.
        Fresh();
        season->IsOffseason = true;
        season->OffseasonDay = c.offseasonDay;
        const auto player = PricedBatter(*Team(0));
        MoveToPool(player, *Team(0));
        // Worth twice his price: he signs rather than negotiates.
        for (int i = 0; i < c.offers; ++i)
            player->ListOfferedContract.push_back(Offer(*Team(1 + i), 2.0 * player->GetPlayerPriceForTrade() + 1.0 + i));
        // The roll is compared with the chance. The 100 of the last case would fail any chance up
        // to 100, so deciding there shows that the early days don't depend on the roll.
        Platform::RandomSource::ScriptInts({c.roll});
        season->ConsiderContract(player, *season->GetFreeAgentsTeam(), false, "", &postman, nullptr);
        // Deciding empties the list of offers; a player who waits keeps them all.
        EXPECT_EQ(player->ListOfferedContract.empty(), c.decides);
        // Deciding here is signing the best offer: the last team's, the richest.
        EXPECT_EQ(season->GetPlayerTeamById(player->Id) == Team(c.offers), c.decides);
    }
}

TEST_F(BaseballOffseasonTest, AnOfferItsTeamCannotPayIsDroppedForTheNextBest) {
    season->IsOffseason = true;
    // One of the first three days, when he decides for certain and no roll needs a script.
    season->OffseasonDay = 1;
    const auto player = PricedBatter(*Team(0), 3);
    MoveToPool(player, *Team(0));
    const double worth = 2.0 * player->GetPlayerPriceForTrade();
    auto& poor = *Team(1);
    const auto tooDear = std::make_shared<SportsContract>(1, worth + 12, false, false, poor.Id, 50);
    // One short of what the offer needs. At a price of 3 the offer is 6 + 12 = 18 and the team has
    // 17 above its payroll.
    poor.SetTeamMoney(poor.currentPayroll() + worth + 11);
    player->ListOfferedContract = {tooDear, Offer(*Team(2), worth + 1)};
    season->ConsiderContract(player, *season->GetFreeAgentsTeam(), false, "", &postman, nullptr);
    EXPECT_EQ(season->GetPlayerTeamById(player->Id), Team(2));
    ASSERT_NE(player->CurrentContract, nullptr);
    // The contract is the second offer as it stood, not the first one cut down to what the team
    // could pay.
    EXPECT_EQ(player->CurrentContract->money, worth + 1);
    EXPECT_EQ(season->GetFreeAgentsTeam()->getBatterById(player->Id), nullptr);
}

TEST_F(BaseballOffseasonTest, AFreeAgentWithTwoOffersNegotiatesUntilDay22AndAsksMoreInHardMode) {
    struct Case {
        int day;
        bool hard;
        bool negotiates;
        double asked; // above the best offer
    };
    // Day 21 is the last day of negotiating and day 22 the first without it. The hard case differs
    // from the first in its mode alone, so the larger demand comes from that.
    for (const Case c : {Case{21, false, true, 1}, Case{21, true, true, 4}, Case{22, false, false, 0}}) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.hard ? " hard" : ""));
        Fresh();
        season->SeasonConfig->IsHardMode = c.hard;
        season->IsOffseason = true;
        season->OffseasonDay = c.day;
        // A team with a batter worth 10 or more (the hard-mode ask is read on such a price); the
        // next two teams make the offers.
        int owner = 0;
        while (owner < TEAMS - 1 && !HasBatterPriced(*Team(owner), 10)) ++owner;
        // The remainder wraps around the end of the list: an owner at index 9 gets bidders 0 and
        // 1. All three teams stay different.
        const int lower = (owner + 1) % TEAMS, higher = (owner + 2) % TEAMS;
        const auto player = PricedBatter(*Team(owner), 10);
        MoveToPool(player, *Team(owner));
        // Just above his price and far below twice that, the level at which the tests above have
        // him sign at once. At a price of 10 the offers are 9 and 11.
        const double best = player->GetPlayerPriceForTrade() + 1;
        player->ListOfferedContract = {Offer(*Team(lower), best - 2), Offer(*Team(higher), best)};
        const auto pool = season->GetFreeAgentsTeam();
        season->ConsiderContract(player, *pool, false, "", &postman, nullptr);
        if (c.negotiates) {
            // The lower offer is dropped when he starts to negotiate, and the best stays on the
            // table.
            ASSERT_EQ(player->ListOfferedContract.size(), 1u);
            EXPECT_EQ(player->ListOfferedContract.front()->money, best);
            // With a best offer of 11 he asks for 12, or for 15 in hard mode.
            EXPECT_EQ(player->MinAskedPriceForContract, best + c.asked);
            EXPECT_NE(pool->getBatterById(player->Id), nullptr);
        } else {
            // Out of the negotiating days he takes the better offer as it is and leaves the pool.
            EXPECT_EQ(season->GetPlayerTeamById(player->Id), Team(higher));
            EXPECT_EQ(pool->getBatterById(player->Id), nullptr);
        }
    }
}

TEST_F(BaseballOffseasonTest, WithNoOfferLeftThePlayerKeepsNoneAndOnlyARefusedExtensionCostsMorale) {
    season->IsOffseason = true;
    season->OffseasonDay = 1;
    auto& own = *Team(0);
    // An extension worth nothing: no offer is chosen, and the first was an extension.
    const auto refused = PricedBatter(own, 3);
    refused->Morale = 50;
    // An extension for no money: his team can pay it, so it is turned down for its worth and not
    // dropped for lack of funds.
    refused->ListOfferedContract = {Offer(own, 0, true)};
    season->ConsiderContract(refused, own, false, "", &postman, nullptr);
    EXPECT_TRUE(refused->ListOfferedContract.empty());
    // The malus is added to the morale of 50, so the constant carries its own sign.
    EXPECT_EQ(refused->Morale, 50 + VexoEngine20::BaseballGameConsts::CONTRACT_MORALE_MALUS);

    // An extension his team cannot pay is dropped without a word or a loss of morale.
    std::shared_ptr<BaseballPlayer> unpaid;
    // Picks the last batter other than the one already used, whose morale has changed.
    for (const auto& b : own.listBatters)
        if (b != refused) unpaid = b;
    unpaid->Morale = 50;
    // Must come after the Offer above, which made the team rich again.
    own.SetTeamMoney(0);
    // Built by hand, because Offer would refill the team's money.
    unpaid->ListOfferedContract = {std::make_shared<SportsContract>(1, unpaid->GetPlayerPriceForTrade() + 5.0, true, false, own.Id, 50)};
    // The team is now the user's own, so a mail would be sent if this counted as a refusal.
    season->ConsiderContract(unpaid, own, true, own.Id, &postman, nullptr);
    EXPECT_TRUE(unpaid->ListOfferedContract.empty());
    EXPECT_EQ(unpaid->Morale, 50);
    EXPECT_TRUE(postman.mails.empty());
}

TEST_F(BaseballOffseasonTest, TheUserHearsOfHisRefusedAndAcceptedOffersExceptInFranchiseMode) {
    // Both modes run the same two signings, so the missing mails can be put down to the mode.
    for (const bool franchise : {false, true}) {
        SCOPED_TRACE(franchise ? "franchise-player mode" : "regular league");
        Fresh();
        season->SeasonConfig->IsMyFranchisePlayerMode = franchise;
        season->IsOffseason = true;
        season->OffseasonDay = 1;
        // The user's team bids in both negotiations, and loses one and wins one.
        const std::string user = Team(1)->Id;
        VexoTest::RecordingAnalyticsSender analytics;
        // His offer loses to a richer one: a refusal. Another player takes his: an acceptance.
        const auto pool = season->GetFreeAgentsTeam();
        const auto lost = PricedBatter(*Team(0), 3);
        MoveToPool(lost, *Team(0));
        // Both offers are above twice the price, so there is no haggling: the richer one, by 4,
        // wins on the spot.
        lost->ListOfferedContract = {Offer(*Team(1), 2.0 * lost->GetPlayerPriceForTrade() + 1),
                                     Offer(*Team(2), 2.0 * lost->GetPlayerPriceForTrade() + 5)};
        season->ConsiderContract(lost, *pool, false, user, &postman, &analytics);
        const auto won = PricedBatter(*Team(3), 3);
        MoveToPool(won, *Team(3));
        won->ListOfferedContract = {Offer(*Team(1), 2.0 * won->GetPlayerPriceForTrade() + 1)};
        season->ConsiderContract(won, *pool, false, user, &postman, &analytics);
        const std::vector<std::string> told = {"refused " + lost->Id + " " + user, "accepted " + won->Id + " " + user};
        // The order matters too: the refusal comes from the first signing and the acceptance from
        // the second. In franchise-player mode neither mail goes out.
        EXPECT_EQ(postman.mails, franchise ? std::vector<std::string>{} : told);
        // Two events in both modes, one for each signing. The first player went to another team,
        // so the event is not tied to the user's offers.
        EXPECT_EQ(analytics.Events, std::vector<std::string>(2, VexoEngine20::BaseballSeason::EVENT_CONTRACT_ACCEPTED));
    }
}

TEST_F(BaseballOffseasonTest, EachRichAiTeamSignsOneBigFreeAgentRichestFirst) {
    // Five big free agents in the pool and three buyers with money to spend; the user's team and
    // the poor teams buy nothing.
    std::vector<std::shared_ptr<BaseballPlayer>> big;
    // Ratings fall from 95 to 91. The all-star level and the MVP title help lift the price, and
    // the assertion below stops the test if a star would not count as big.
    for (int i = 0; i < 5; ++i) {
        auto star = RatedBatter("star" + std::to_string(i), "1B", 95 - i);
        star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        star->ListTitles = {VexoEngine20::BaseballBatter::BATTER_TITLE_MVP};
        ASSERT_GE(star->GetPlayerPrice(), VexoEngine20::BaseballSeason::BIG_FREE_AGENT_PRICE);
        big.push_back(star);
    }
    season->AddPlayersToFreeAgency(big);
    const auto pool = season->GetFreeAgentsTeam();
    // The order is read from the pool, not assumed from the ratings, because the pool may arrange
    // its players its own way.
    std::vector<std::shared_ptr<BaseballPlayer>> expectedOrder;
    for (const auto& b : pool->listBatters)
        if (std::find(big.begin(), big.end(), b) != big.end()) expectedOrder.push_back(b);
    // Every team starts with 2 to spare, too little to buy; three of them and the user's are
    // raised afterwards.
    for (const auto& team : season->ListTeams) team->SetTeamMoney(team->currentPayroll() + 2);
    // Spare money for teams 0, 1 and 2. From the richest down that makes 1, 2, 0, which is how the
    // first three stars are handed out.
    const double spare[] = {9, 30, 12};
    for (int i = 0; i < 3; ++i) Team(i)->SetTeamMoney(Team(i)->currentPayroll() + spare[i]);
    // The richest of all, so if the user's team were not left out it would get the first star.
    Team(3)->SetTeamMoney(Team(3)->currentPayroll() + 50); // the user's

    season->SignRemainingBigFreeAgents(Team(3)->Id);
    EXPECT_EQ(season->GetPlayerTeamById(expectedOrder[0]->Id), Team(1));
    EXPECT_EQ(season->GetPlayerTeamById(expectedOrder[1]->Id), Team(2));
    EXPECT_EQ(season->GetPlayerTeamById(expectedOrder[2]->Id), Team(0));
    // Three buyers with one signing each leave the last two stars without a team, though the
    // richest buyer may have money left.
    EXPECT_EQ(season->GetPlayerTeamById(expectedOrder[3]->Id), nullptr);
    EXPECT_EQ(season->GetPlayerTeamById(expectedOrder[4]->Id), nullptr);
    // The salary is his price, capped by what the team can spare: team 0 has 9, so a star who
    // costs more signs for 9.
    EXPECT_EQ(expectedOrder[2]->CurrentContract->money, std::min<double>(9, expectedOrder[2]->GetPlayerPrice()));
    EXPECT_EQ(expectedOrder[0]->CurrentContract->duration, 1);
    EXPECT_TRUE(expectedOrder[0]->CurrentContract->IsRestrictedByFa);
}

TEST_F(BaseballOffseasonTest, ExpiredContractsSendPlayersToThePoolOrIntoQuietRetirement) {
    auto& team = *Team(0);
    const auto leaving = team.listBatters.at(0);
    const auto staying = team.listBatters.at(1);
    const auto poorPitcher = team.listPitchers.at(0);
    // Three years for everybody first, so just the two contracts replaced below can run out.
    for (const auto& p : team.GetListAllPlayers()) p->CurrentContract = std::make_shared<SportsContract>(3, 1, false, false);
    leaving->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false);
    poorPitcher->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false);
    // ERA is nine times the runs over the innings. With 20 innings this gives 30 runs and 9 x 30 /
    // 20 = 13.5.
    poorPitcher->initialRuns = static_cast<int32_t>(poorPitcher->inningsPlayed()) + 10; // an ERA of 9 and more
    // Checks the setup: the pitcher must meet the retirement rule and the batter must not, or the
    // two paths would not be told apart.
    ASSERT_TRUE(poorPitcher->ShouldRetireBecauseOfPerformance());
    ASSERT_FALSE(leaving->ShouldRetireBecauseOfPerformance());

    const auto gone = season->ExpiredPlayersGoToFreeAgency(team);
    // Only the one who goes to the pool is returned. The pitcher's contract ended too, but he
    // retires and is in neither the result nor the pool.
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0], leaving);
    // The pool remembers his old team, which is needed if he later retires unsigned.
    EXPECT_EQ(leaving->LastTeamId, team.Id);
    const auto pool = season->GetFreeAgentsTeam();
    EXPECT_NE(pool->getBatterById(leaving->Id), nullptr);
    EXPECT_EQ(team.getBatterById(leaving->Id), nullptr);
    EXPECT_EQ(team.getPitcherById(poorPitcher->Id), nullptr);
    EXPECT_EQ(pool->getPitcherById(poorPitcher->Id), nullptr);
    EXPECT_NE(team.getBatterById(staying->Id), nullptr);
    // The pool must be in price order after new players join, not merely have them appended.
    EXPECT_TRUE(std::is_sorted(pool->listBatters.begin(), pool->listBatters.end(),
                               [](const auto& a, const auto& b) { return SportsPlayer::PRICE_COMPARATOR(a, b); }));
    EXPECT_EQ(pool->Name, SportsTeam::FREE_AGENTS_NAME);
    EXPECT_EQ(pool->Color, VexoEngine20::BaseballSeason::FREE_AGENTS_COLOR);
}

// ---- The hall of fame ----

TEST_F(BaseballOffseasonTest, TheHallTakesAllStarsWhoseCareerSaysSo) {
    using VexoEngine20::BaseballBatter;
    using VexoEngine20::BaseballPitcher;
    const auto batter = Team(0)->listBatters.at(0);
    struct Case {
        const char* name;
        int level;
        std::vector<int32_t> titles;
        int age;
        bool legendary;
        bool worthy;
    };
    constexpr int AS = BaseballBatter::BATTER_TITLE_ALL_STAR, MVP = BaseballBatter::BATTER_TITLE_MVP;
    constexpr int POS = BaseballBatter::BATTER_TITLE_POSITION_YEAR;
    // Each rule has a case on both sides of its limit: two MVP titles against one, and five
    // all-star titles against four. The age of 25 keeps the rating rule, which starts at 30, out
    // of the table.
    const Case cases[] = {
        {"legendary elite", SportsPlayer::PLAYER_LEVEL_ELITE, {AS}, 25, true, false},
        {"all-star level without the title", SportsPlayer::PLAYER_LEVEL_ALL_STAR, {}, 25, true, false},
        {"two MVPs", SportsPlayer::PLAYER_LEVEL_ALL_STAR, {AS, MVP, MVP}, 25, false, true},
        {"one MVP", SportsPlayer::PLAYER_LEVEL_ALL_STAR, {AS, MVP}, 25, false, false},
        {"five all-star titles", SportsPlayer::PLAYER_LEVEL_ALL_STAR, {AS, AS, AS, AS, AS}, 25, false, true},
        {"four all-star titles", SportsPlayer::PLAYER_LEVEL_ALL_STAR, {AS, AS, AS, AS}, 25, false, false},
        {"five position titles", SportsPlayer::PLAYER_LEVEL_ALL_STAR, {AS, POS, POS, POS, POS, POS}, 25, false, true},
        {"legendary", SportsPlayer::PLAYER_LEVEL_ALL_STAR, {AS}, 25, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        batter->PlayerLevel = c.level;
        batter->ListTitles = c.titles;
        batter->Age = c.age;
        // A batter counts as legendary when he has a unique id; the text itself doesn't matter
        // here.
        batter->UniqueId = c.legendary ? "legend" : "";
        EXPECT_EQ(season->IsPlayerWorthyOfTheHall(*batter), c.worthy);
    }
    // A great rating counts from 30 years of age.
    batter->UniqueId.clear();
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    batter->ListTitles = {AS, MVP};
    // A rating of 95 and a single MVP title, which is not enough by itself, so the birthday from
    // 29 to 30 is what tips the result.
    auto rated95 = RatedBatter("R95", "1B", 95);
    rated95->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    rated95->ListTitles = {AS, MVP};
    rated95->Age = 29;
    EXPECT_FALSE(season->IsPlayerWorthyOfTheHall(*rated95));
    rated95->Age = 30;
    EXPECT_TRUE(season->IsPlayerWorthyOfTheHall(*rated95));

    // A starter's career VORP must be above 500.
    for (const auto& p : Team(0)->listPitchers) {
        // The rule concerns starting pitchers, so relievers are skipped, and the loop ends after
        // the first starter.
        if (!p->IsStarter) continue;
        p->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        p->ListTitles = {BaseballPitcher::PITCHER_TITLE_ALL_STAR};
        p->Age = 25;
        // His VORP comes from the season that was played, so the expected result is worked out
        // from it instead of being fixed; either answer can be right.
        EXPECT_EQ(season->IsPlayerWorthyOfTheHall(*p), p->CareerVorp() > 500);
        p->ListTitles = {BaseballPitcher::PITCHER_TITLE_ALL_STAR, BaseballPitcher::PITCHER_TITLE_MVP, BaseballPitcher::PITCHER_TITLE_MVP};
        // Two MVP titles are enough for a pitcher as for a batter, whatever his VORP is.
        EXPECT_TRUE(season->IsPlayerWorthyOfTheHall(*p));
        break;
    }
}

TEST_F(BaseballOffseasonTest, OnlyTheUsersRetirementsReachTheRetiredListAndItKeepsFiftyUnlessNumbersAreRetired) {
    auto& dc = VexoEngine20::DataContainer::Instance();
    auto& ai = *Team(0);
    auto& user = *Team(1);
    const auto legend = ai.listBatters.at(0);
    legend->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    legend->ListTitles = {VexoEngine20::BaseballBatter::BATTER_TITLE_ALL_STAR};
    legend->UniqueId = "legend";
    // The flag says that the team is not the user's. The result is true because he enters the
    // hall, which is kept for every team, unlike the list of retired players.
    EXPECT_TRUE(season->OnPlayerRetiring(ai, legend, false, &postman));
    ASSERT_EQ(season->MapHallOfFame[ai.Id].size(), 1u);
    EXPECT_EQ(season->MapHallOfFame[ai.Id][0], legend);
    EXPECT_TRUE(dc.GetListRetiredPlayers().empty());
    EXPECT_TRUE(postman.mails.empty());

    // Fifty records kept, the first one's number retired: the 51st pushes out the second.
    std::vector<std::shared_ptr<VexoEngine20::RetiredPlayer>> list;
    // Ids old0 to old49, oldest first, which fills the list to its limit.
    for (int i = 0; i < 50; ++i) list.push_back(std::make_shared<VexoEngine20::RetiredPlayer>("old" + std::to_string(i), "Old"));
    list[0]->IsNumberRetired = true;
    dc.SaveListRetiredPlayers(list);
    const auto retiring = user.listPitchers.at(0);
    // False, as he does not make the hall. He is still recorded, because this time the team is the
    // user's.
    EXPECT_FALSE(season->OnPlayerRetiring(user, retiring, true, &postman));
    auto stored = dc.GetListRetiredPlayers();
    // Still fifty: old0 is protected by its retired number, so old1, the oldest without one, made
    // room for the newcomer at the end.
    ASSERT_EQ(stored.size(), 50u);
    EXPECT_EQ(stored.front()->Id, "old0");
    EXPECT_EQ(stored[1]->Id, "old2");
    EXPECT_EQ(stored.back()->Id, retiring->Id);
    EXPECT_EQ(stored.back()->Position, retiring->GetPositionLetter());
    EXPECT_FALSE(stored.back()->IsHallOfFame);

    // Every number retired: the list grows.
    for (auto& r : stored) r->IsNumberRetired = true;
    dc.SaveListRetiredPlayers(stored);
    // With all fifty numbers retired there is no record to push out, so the list grows to 51
    // instead of losing one or turning the new one away.
    season->RetireAndReleasePlayer(user, user.listBatters.at(0), &postman);
    EXPECT_EQ(dc.GetListRetiredPlayers().size(), 51u);
}

// ---- The offseason's days and spring training ----

TEST_F(BaseballOffseasonTest, TheOffseasonRunsToDay32OnceAndContractsExpireOnlyOnItsThirdDay) {
    // The copied season has ended, so it is restarted before the offseason opens.
    season->RestartSeason();
    season->StartOffseason(Team(0)->Id, &postman);
    EXPECT_TRUE(season->IsOffseason);
    int expiries = 0;
    for (int day = 0; day < 3; ++day) {
        season->AdvanceOffseason(Team(0)->Id, nullptr, &postman, nullptr);
        expiries += static_cast<int>(postman.Count("free agents"));
        // Removes the mails just counted; otherwise they would be counted again on the next day
        // and the running total would be wrong.
        postman.mails.erase(std::remove_if(postman.mails.begin(), postman.mails.end(),
                                           [](const auto& m) { return m.rfind("free agents", 0) == 0; }),
                            postman.mails.end());
        // The total stays at 0 after two days and is 1 after the third: one mail, for the user's
        // team, though ten teams have contracts running out.
        EXPECT_EQ(expiries, day == 2 ? 1 : 0) << "after offseason day " << day + 1;
    }
    const auto pool = season->GetFreeAgentsTeam();
    EXPECT_FALSE(pool->GetListAllPlayers().empty());
    // Plays the days that are left and goes on into spring training. No second wave of expiries
    // may come, which the count on the next line checks.
    season->EndOffseason(Team(0)->Id, nullptr, nullptr, &postman, nullptr);
    EXPECT_EQ(postman.Count("free agents"), 0u);
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_EQ(season->OffseasonDay, 0);
    EXPECT_TRUE(season->IsPreseason);
    EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(VexoEngine20::BaseballSeason::SPRING_TRAINING_DAYS));
    // At this moment the prefix can match just the opening mail, as spring training has not ended
    // yet.
    EXPECT_EQ(postman.Count("spring training"), 1u);
    for (const auto& team : season->ListTeams) {
        // Teams that lost players must be filled up again before they play: at least twelve
        // batters and four starters.
        EXPECT_GE(team->listBatters.size(), 12u) << team->Id;
        EXPECT_GE(team->ListStarters().size(), 4u) << team->Id;
    }
}

TEST_F(BaseballOffseasonTest, AnOffseasonDaysSearchBidsForTheAiTeamsAndNotTheUsers) {
    season->RestartSeason();
    season->StartOffseason(Team(0)->Id, &postman);
    // Free agents worth a bid, and money for every team, the user's too.
    for (int i = 1; i <= 4; ++i) MoveToPool(PricedBatter(*Team(i)), *Team(i));
    // Set after the players were moved, since losing them changes the payrolls that the sum is
    // based on.
    for (const auto& team : season->ListTeams) team->SetTeamMoney(team->currentPayroll() + team->nextYearPayroll() + 100);
    // Remembers who was in the pool before the day is played, as signed players are gone from it
    // afterwards.
    std::vector<std::string> pool;
    for (const auto& player : season->GetFreeAgentsTeam()->GetListAllPlayers()) pool.push_back(player->Id);
    // The first days every player with offers decides: a bid is a signing.
    season->AdvanceOffseason(Team(0)->Id, nullptr, &postman, nullptr);
    int signed_ = 0;
    for (const auto& id : pool) {
        const auto team = season->GetPlayerTeamById(id);
        // Skips those who are still free and those who belong to no team, leaving the ones signed
        // that day.
        if (!team || team == season->GetFreeAgentsTeam()) continue;
        ++signed_;
        EXPECT_NE(team, Team(0)) << id << " signed with the user's team, which made no bid";
    }
    // Without this the test would pass on a day when nobody signed at all.
    EXPECT_GT(signed_, 0);
}

TEST_F(BaseballOffseasonTest, ATeamLeftWithoutACatcherSignsOneForTheNewYear) {
    // Free agency took the catchers of two teams; a third keeps its own.
    for (int t : {0, 1}) {
        auto& team = *Team(t);
        std::erase_if(team.listBatters, [](const auto& b) { return b->preferedPosition == "C"; });
    }
    // A copy of the list, so any signing, release or change of order on the third team would show
    // up in the comparison at the end.
    const auto kept = Team(2)->listBatters;
    season->RestartSeason();
    season->StartOffseason("", &postman);
    // Jumps to the last day, so no offseason day is played and no contract runs out; the rosters
    // then change through the final signings alone.
    season->OffseasonDay = VexoEngine20::BaseballSeason::OFFSEASON_DAYS;
    season->EndOffseason("", nullptr, nullptr, &postman, nullptr);
    for (int t : {0, 1, 2}) {
        const auto catcher = Team(t)->getBatterByPosition("C");
        ASSERT_NE(catcher, nullptr) << Team(t)->Id;
        // A batter could be standing in at the position, so his own preferred position is checked
        // as well.
        EXPECT_EQ(catcher->preferedPosition, "C") << Team(t)->Id;
    }
    EXPECT_EQ(Team(2)->listBatters, kept);
}

TEST_F(BaseballOffseasonTest, EndingTheOffseasonPastDay32PlaysNoDayButStillSignsAndTrains) {
    season->RestartSeason();
    season->StartOffseason("", &postman);
    // Beyond the last day, so a loop that waited for exactly day 32 would not end. The steps after
    // the days must still run.
    season->OffseasonDay = 40;
    season->EndOffseason("", nullptr, nullptr, &postman, nullptr);
    // No day was played, so no contract ran out.
    for (const auto& team : season->ListTeams) EXPECT_TRUE(season->GetFreeAgentsTeam()->GetListAllPlayers().empty()) << team->Id;
    EXPECT_TRUE(season->IsPreseason);
    // The eight days of spring training.
    EXPECT_EQ(season->ListGamedaysIds.size(), 8u);
}

TEST_F(BaseballOffseasonTest, UnsignedFreeAgentsRetireFromTheirLastTeamOrLeaveWhenItIsGone) {
    const auto pool = season->GetFreeAgentsTeam();
    auto& team = *Team(2);
    const auto fromTeam = team.listBatters.at(0);
    const auto orphan = team.listBatters.at(1);
    MoveToPool(fromTeam, team);
    MoveToPool(orphan, team);
    // Set by hand, since MoveToPool leaves it alone; it decides which team's hall he may enter.
    fromTeam->LastTeamId = team.Id;
    fromTeam->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    fromTeam->ListTitles = {VexoEngine20::BaseballBatter::BATTER_TITLE_ALL_STAR};
    fromTeam->UniqueId = "legend";
    // Matches no team in the league, so there is nobody to retire him from.
    orphan->LastTeamId = "a team the league no longer has";
    // Opening the offseason clears the pool of those who found no team during the season.
    season->StartOffseason("", &postman);
    EXPECT_TRUE(pool->GetListAllPlayers().empty());
    ASSERT_EQ(season->MapHallOfFame[team.Id].size(), 1u);
    // He was a free agent, yet he enters the hall of the team he last played for.
    EXPECT_EQ(season->MapHallOfFame[team.Id][0], fromTeam);
    EXPECT_EQ(postman.Count("future hof 1"), 1u);
    // He is not kept anywhere: neither in a team nor in the pool.
    EXPECT_EQ(season->GetPlayerById(orphan->Id), nullptr);
}

TEST_F(BaseballOffseasonTest, AfterSpringTrainingTheStandingsAreBlankAndTheCalendarFresh) {
    season->RestartSeason();
    season->StartOffseason("", &postman);
    season->EndOffseason("", nullptr, nullptr, &postman, nullptr);
    // Gives each row a record as if the spring games had been played, so blank standings later
    // can't be mere leftovers.
    for (const auto& row : season->ListTeamsStats) {
        row->Wins = 5;
        row->Loses = 3;
    }
    // A copy, because the calendar is replaced when spring training ends.
    const auto springDays = season->ListGamedaysIds;
    // Day 8 is the end of the eight-day calendar; the new season has to start again from 0.
    season->CurrentDay = 8;
    season->EndSpringTraining("", nullptr, &postman, false);
    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    // A full calendar of 82 days. None of the spring ids may turn up in it, so the old days were
    // replaced and not extended.
    ASSERT_EQ(season->ListGamedaysIds.size(), 82u);
    for (const auto& id : springDays)
        EXPECT_EQ(std::find(season->ListGamedaysIds.begin(), season->ListGamedaysIds.end(), id), season->ListGamedaysIds.end());
    for (const auto& row : season->ListTeamsStats) {
        EXPECT_EQ(row->Wins, 0);
        EXPECT_EQ(row->Loses, 0);
    }
    EXPECT_EQ(postman.Count("spring training over"), 1u);
}

} // namespace VexoTest::Baseball::OffseasonTests
