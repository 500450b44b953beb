// Between two football seasons: contract decisions, expiries, the offseason's length, team
// upgrades and the retired-players list; the new league's generator, its history record and the
// draft class.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FootballSeasonFixtures.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/catalogue/RetiredPlayer.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/features/stadium/StadiumData.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/football/text/FootballPostmanEngine.h"
#include "engine/sports/football/season/FootballVexoEngine.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/sports/football/season/FootballDraftClass.h"
#include "engine/sports/football/season/FootballGenerator.h"
#include "engine/sports/football/season/FootballHistory.h"
#include "platform/system/RandomSource.h"

namespace FootballTest {
namespace {

using FootballOffseason = FootballSeasonTest;

// The cases fit 100 less 5 for each offer, with a floor of 80: four offers reach it exactly, and
// five, which would give 75, stay at 80.
TEST_F(FootballOffseason, APlayerDecidesOnARollUnderAThresholdThatFallsWithHisOffersToEighty) {
    struct Case {
        size_t offers;
        int threshold;
    } cases[] = {{0, 100}, {1, 95}, {2, 90}, {4, 80}, {5, 80}, {12, 80}};
    for (const auto& c : cases) EXPECT_EQ(FootballSeason::DecisionThreshold(c.offers), c.threshold) << c.offers;
}

// Both cases put the same worthless offer from W1 before a W0 player and differ only in the
// extension flag, so a difference in morale can come only from that flag.
TEST_F(FootballOffseason, ARefusedExtensionCostsMoraleAndARefusedFreeAgentOfferDoesNot) {
    struct Case {
        bool extension;
        int moraleChange;
    } cases[] = {{true, FootballSeason::REFUSED_EXTENSION_MORALE}, {false, 0}};
    for (const auto& c : cases) {
        // Seeded again in each case, so both start from the same league and the same player.
        Platform::ScopedRandomSeed seed(3);
        auto season = League(2, false);
        const auto team = season->getTeamById("W0");
        const auto player = team->ListPlayers.front();
        player->Morale = 50;
        // An offer of nothing is always refused; during the season the player decides at once.
        player->ListOfferedContract = {std::make_shared<SportsContract>(2, 0, c.extension, false, "W1", 50)};
        season->manageContractOffers("E0", nullptr, nullptr);
        // Deciding uses up the offers: the list is empty after a refusal too.
        EXPECT_TRUE(player->ListOfferedContract.empty());
        EXPECT_EQ(player->Morale, 50 + c.moraleChange) << (c.extension ? "extension" : "free agent");
    }
}

TEST_F(FootballOffseason, ExpiredContractsSendTheBetterPlayersToThePoolAndTheOthersOutOfTheGame) {
    Platform::ScopedRandomSeed seed(6);
    auto season = League(2, false);
    auto pool = season->getFreeAgentsTeam();
    // Emptied first, so that whoever is in the pool afterwards came from this team. The size
    // comparison with the freed players further down depends on it.
    pool->ListPlayers.clear();
    const auto team = season->getTeamById("W0");
    // A copy of the list, not a reference. It keeps the players alive and reachable after the
    // roster is emptied, including those who land in neither the roster nor the pool.
    const auto before = team->ListPlayers;
    // The first argument is the contract's length in years, so a single expiry ends all of these.
    for (const auto& p : before) p->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false, "W0", 50);
    const auto freed = season->expiredPlayersGoToFreeAgency(*team);
    EXPECT_TRUE(team->ListPlayers.empty()) << "every one-year contract ran out";
    for (const auto& p : before) {
        const bool inPool = pool->getFootballPlayerById(p->Id) != nullptr;
        // The limit itself is not enough: a player rated exactly MIN_FREE_AGENT_RATING stays out
        // of the pool.
        EXPECT_EQ(inPool, p->GetPlayerRating() > FootballSeason::MIN_FREE_AGENT_RATING) << p->GetPlayerRating();
        if (inPool) { EXPECT_EQ(p->LastTeamId, pool->Id); }
    }
    // The returned list counts those who reached the pool, not everyone whose contract ended.
    EXPECT_EQ(freed.size(), pool->ListPlayers.size());
    // The pool is ordered by price, then rating, highest first.
    for (size_t i = 1; i < pool->ListPlayers.size(); ++i) {
        // Comparing neighbours is enough to prove the order of the whole list; rating is checked
        // only where two prices are equal.
        const auto& a = pool->ListPlayers[i - 1];
        const auto& b = pool->ListPlayers[i];
        EXPECT_GE(a->GetPlayerPrice(), b->GetPlayerPrice());
        if (a->GetPlayerPrice() == b->GetPlayerPrice()) {
            EXPECT_GE(a->GetPlayerRating(), b->GetPlayerRating());
        }
    }
}

// The boundary lies between days 2 and 3. A start on day 2 still runs the expiries, while a start
// on day 3 finds them already past. Starting on day 32 has no days left to play, yet must still
// close the offseason and open the preseason.
TEST_F(FootballOffseason, TheOffseasonAlwaysPassesItsFreeAgencyDayAndEndsAtDayThirtyTwo) {
    struct Case {
        int startDay;
        bool expiriesRun;
    } cases[] = {{0, true}, {2, true}, {3, false}, {32, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("from offseason day " + std::to_string(c.startDay));
        Platform::ScopedRandomSeed seed(5);
        auto season = League(4, false);
        season->IsOffseason = true;
        season->OffseasonDay = c.startDay;
        const auto team = season->getTeamById("E2");
        const auto player = team->ListPlayers.front();
        // This one-year contract is the marker: if the player is gone from E2 afterwards, the
        // expiries ran on the way.
        player->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false, "E2", 50);
        season->endOffseason("W0", nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(team->getFootballPlayerById(player->Id) == nullptr, c.expiriesRun);
        EXPECT_FALSE(season->IsOffseason);
        // The counter goes back to zero, so the next offseason starts from its first day.
        EXPECT_EQ(season->OffseasonDay, 0);
        EXPECT_TRUE(season->IsPreseason);
        EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(FootballSeason::PRESEASON_LENGTH));
        // Expiries leave holes in the rosters, and these must be filled by the time the preseason
        // opens. Codes 8 and 9 are left out, as in the draft class test, which leaves 15 codes to
        // check for each team.
        for (const auto& t : season->ListTeams)
            for (int code = 0; code <= 16; ++code)
                if (code != 8 && code != 9) { EXPECT_TRUE(t->doesItHaveEnoughPlayersAtPosition(code)) << t->Id << " " << code; }
    }
}

// Four wins cost the coach his place only if the team isn't rebuilding already; in a rebuild the
// same four wins change nothing. Five wins are enough to keep him. A rebuild goes on at eight wins
// and ends at nine.
TEST_F(FootballOffseason, AWeakTeamChangesCoachAndAStrongOneStopsRebuilding) {
    struct Case {
        int wins;
        bool rebuilding;
        bool coachChanged;
        int stillRebuilding; // -1: the new coach may start a rebuild
    } cases[] = {{4, false, true, -1}, {5, false, false, 0}, {4, true, false, 1}, {8, true, false, 1}, {9, true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wins) + " wins" + (c.rebuilding ? ", rebuilding" : ""));
        Platform::ScopedRandomSeed seed(7);
        auto season = League(2, false);
        const auto team = season->getTeamById("E1");
        // A known name set before the upgrade, so that a new coach shows as a different one.
        team->CoachName = "Original";
        if (c.rebuilding) team->StartRebuilding();
        season->getTeamStatsById("E1")->Wins = c.wins;
        season->UpgradeTeamsAfterSeason(false);
        EXPECT_EQ(team->CoachName != "Original", c.coachChanged);
        if (c.stillRebuilding >= 0) { EXPECT_EQ(team->EconomyIsRebuilding, c.stillRebuilding == 1); }
        // The upgrade judges teams by their wins and also clears them, so the clearing has to come
        // after the judging.
        EXPECT_EQ(season->getTeamStatsById("E1")->Wins, 0) << "the rows start again";
    }
}

// The list starts full. Adding one more player pushes out an entry whose number is not retired; if
// there is none, nobody is dropped and the list grows to 51.
TEST_F(FootballOffseason, TheRetiredPlayersListKeepsFiftyUnlessEveryNumberIsRetired) {
    for (const bool allRetired : {false, true}) {
        SCOPED_TRACE(allRetired ? "every number retired" : "one number free");
        auto& dc = DataContainer::Instance();
        std::vector<std::shared_ptr<RetiredPlayer>> list;
        for (int i = 0; i < FootballSeason::MAX_RETIRED_PLAYERS; ++i) {
            auto r = std::make_shared<RetiredPlayer>("r" + std::to_string(i), "Retired " + std::to_string(i));
            // In the first pass only r7 has a number that isn't retired, so he is the one entry
            // that may go, although six others stand before him.
            r->IsNumberRetired = allRetired || i != 7;
            list.push_back(r);
        }
        dc.SaveListRetiredPlayers(list);
        // Wait for the stored list before the season works on it, and again after the addition;
        // otherwise a read could come ahead of the write it depends on.
        saver->WaitForWrites();
        FootballSeason season;
        FootballPlayer player(Platform::LoadTag{});
        player.Id = "new";
        player.Name = "Newly Retired";
        season.AddRetiredPlayerToList(player, false);
        saver->WaitForWrites();
        const auto stored = dc.GetListRetiredPlayers();
        EXPECT_EQ(stored.size(), allRetired ? 51u : 50u);
        // The newcomer goes to the end, whether or not somebody made room for him.
        EXPECT_EQ(stored.back()->Id, "new");
        const bool sevenKept = std::any_of(stored.begin(), stored.end(), [](const auto& r) { return r->Id == "r7"; });
        EXPECT_EQ(sevenKept, allRetired);
    }
}

TEST_F(FootballOffseason, TheNewLeagueIsBuiltAroundTheUsersTeamInItsOwnCity) {
    Platform::ScopedRandomSeed seed(2);
    // University and stadium data are handed to their engines before the generator is called,
    // since both engines are shared instances that start this test without a load of its own.
    UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
    StadiumEngine::GetInstance().InitStadiumData(StadiumData::Load());
    const auto catalogue = DataContainer::Instance().GetTeamData();
    ASSERT_TRUE(catalogue);
    const auto city = catalogue->listCities.front();
    auto user = std::make_shared<FootballTeam>(city->name, catalogue->getListTeamNames().front(), city->color);
    // The team takes its city's conference, because the generator has to count the user among that
    // conference's sixteen: 15 cities are added there and 16 in the other, 32 teams in all.
    user->Conference = city->conference;
    const auto season = FootballGenerator::CreateNewSeason(user, nullptr);
    ASSERT_EQ(season->ListTeams.size(), 32u);
    EXPECT_EQ(season->ListTeams.front(), user);
    std::set<std::string> cities, names;
    int perConference[2] = {0, 0};
    for (const auto& t : season->ListTeams) {
        // The second member of insert's result is false for a value already in the set, so a
        // repeated city or name fails here. The user's own city is in the set as well.
        EXPECT_TRUE(cities.insert(t->City).second) << t->City << " twice";
        EXPECT_TRUE(names.insert(t->Name).second) << t->Name << " twice";
        // The conference is used as an index into two counters, so it must be 0 or 1.
        ++perConference[t->Conference];
    }
    EXPECT_EQ(perConference[0], 16);
    EXPECT_EQ(perConference[1], 16);
    EXPECT_EQ(season->ListGamedaysIds.size(), 17u);
    EXPECT_EQ(season->CurrentDay, 0);
    // A new league opens directly in the regular season, on day 0 of 17 game days, unlike a league
    // coming out of an offseason, which starts with a preseason.
    EXPECT_FALSE(season->IsPreseason || season->IsOffseason);
    EXPECT_FALSE(season->getFreeAgentsTeam()->ListPlayers.empty());
    // A null contract is what marks a player as free to sign.
    for (const auto& p : season->getFreeAgentsTeam()->ListPlayers) EXPECT_EQ(p->CurrentContract, nullptr);
}

TEST_F(FootballOffseason, ACatalogueTooSmallOrAUserOutsideBothConferencesIsRefused) {
    std::vector<std::shared_ptr<City>> cities;
    // The remainder of i by 2 spreads the cities evenly: 20 cities give 10 to a conference, too
    // few for the 15 and 16 needed.
    for (int i = 0; i < 20; ++i) cities.push_back(std::make_shared<City>("C" + std::to_string(i), "", "red", i % 2));
    FootballTeam user("C0", "Users", "red");
    user.Conference = 0;
    EXPECT_THROW(FootballGenerator::GetShuffledListCities(cities, user), std::invalid_argument) << "10 cities a conference";
    // Now each conference has 20 cities. Without the user's C0 conference 0 still offers 19, of
    // which 15 are taken; with 16 from conference 1 that makes 31, and the user's team is the
    // 32nd.
    for (int i = 20; i < 40; ++i) cities.push_back(std::make_shared<City>("C" + std::to_string(i), "", "red", i % 2));
    const auto taken = FootballGenerator::GetShuffledListCities(cities, user);
    ASSERT_EQ(taken.size(), 31u);
    EXPECT_EQ(std::count_if(taken.begin(), taken.end(), [](const auto& c) { return c->conference == 0; }), 15);
    EXPECT_TRUE(std::none_of(taken.begin(), taken.end(), [](const auto& c) { return c->name == "C0"; }));
    // The catalogue is large enough by now, so this refusal can only come from the conference.
    user.Conference = 2;
    EXPECT_THROW(FootballGenerator::GetShuffledListCities(cities, user), std::invalid_argument);
}

TEST_F(FootballOffseason, ADraftClassHasNoPositionWithoutAPlayer) {
    Platform::ScopedRandomSeed seed(13);
    const auto players = FootballGenerator::GenerateListPlayers(130, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    ASSERT_EQ(players.size(), 130u);
    for (const auto& p : players) EXPECT_TRUE(p->playerPosition != 8 && p->playerPosition != 9) << p->playerPosition;
}

TEST_F(FootballOffseason, AHistoryRecordNamesTheMvpOnlyWhenATeamHoldsHim) {
    // Two teams in each conference, hence the four rows expected below. No MVP is set yet, so both
    // the pair and the name must stay empty.
    auto season = League(2, false);
    season->ListTeamsStats.front()->Wins = 11;
    FootballHistory none(1, "W0", true, 11, 6);
    none.SetSeasonStats(*season);
    EXPECT_EQ(none.MvpAndTeamId, nullptr);
    EXPECT_TRUE(none.MvpName.empty());
    ASSERT_EQ(none.ListTeamStats.size(), 4u);
    // Changing the live row after the record was made shows whether the record holds its own rows
    // or shares the season's.
    season->ListTeamsStats.front()->Wins = 0;
    EXPECT_EQ(none.ListTeamStats.front()->Wins, 11) << "a copy of the final rows";

    const auto mvp = season->getTeamById("E1")->ListPlayers.front();
    // The season stores just the player's id; the record has to search the teams for him, and
    // keeps his id first and his team's id second.
    season->MvpId = mvp->Id;
    FootballHistory named(1, "W0", true, 11, 6);
    named.SetSeasonStats(*season);
    ASSERT_NE(named.MvpAndTeamId, nullptr);
    EXPECT_EQ(named.MvpAndTeamId->Item1, mvp->Id);
    EXPECT_EQ(named.MvpAndTeamId->Item2, "E1");
    EXPECT_EQ(named.MvpName, mvp->Name);
}

// Counts the new-free-agents mails by team; the templates are not loaded, so nothing is sent.
class FreeAgentsInbox final : public FootballPostmanEngine {
public:
    // Team id and number of players for each mail, in order of sending; the test below reads them
    // by position.
    std::vector<std::pair<std::string, size_t>> newFreeAgents;
    void SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& list) override { newFreeAgents.push_back({team.Id, list.size()}); }
};

TEST_F(FootballOffseason, TheFarmTeamsContractsRunOutWithTheLeaguesAndTheUserHearsOfItsFreeAgents) {
    for (const bool withFarm : {true, false}) {
        SCOPED_TRACE(withFarm ? "a farm team" : "no farm team");
        Platform::ScopedRandomSeed seed(8);
        auto season = League(2, false);
        season->IsOffseason = true;
        // Starting on the opening day lets a single advance run the expiries.
        season->OffseasonDay = FootballSeason::FREE_AGENCY_OPENING_DAY;
        auto farm = std::make_shared<FootballMinorTeam>("Farmhands", "#336699");
        const auto donor = Generated("D");
        // Both contracts lose a year: the one-year contract ends, while the three-year one has
        // time left and keeps its player on the farm.
        const auto leaving = donor->ListPlayers[0], staying = donor->ListPlayers[1];
        leaving->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false, "W0", 50);
        staying->CurrentContract = std::make_shared<SportsContract>(3, 1, false, false, "W0", 50);
        farm->ListPlayers = {leaving, staying};
        FreeAgentsInbox inbox;
        season->AdvanceOffseason("W0", withFarm ? farm.get() : nullptr, &inbox, nullptr);

        // The expected outcome is worked out from the generated rating, not fixed, so the checks
        // hold whether he is good enough for the pool or leaves the game.
        const bool toThePool = leaving->GetPlayerRating() > FootballSeason::MIN_FREE_AGENT_RATING;
        if (withFarm) {
            ASSERT_EQ(farm->ListPlayers.size(), 1u);
            EXPECT_EQ(farm->ListPlayers.front(), staying);
            EXPECT_EQ(season->getFreeAgentsTeam()->getFootballPlayerById(leaving->Id) != nullptr, toThePool);
            // A player who reaches the pool has the pool as his last team; one who leaves the game
            // keeps the farm team there.
            EXPECT_EQ(leaving->LastTeamId, toThePool ? season->getFreeAgentsTeam()->Id : farm->GetId());
            // The user's own team's mail, then the farm team's.
            ASSERT_EQ(inbox.newFreeAgents.size(), 2u);
            // The farm's mail goes out under W0, the user's team, and it is sent even when nobody
            // reached the pool, with a count of 0.
            EXPECT_EQ(inbox.newFreeAgents[1], std::make_pair(std::string("W0"), size_t(toThePool ? 1 : 0)));
        } else {
            EXPECT_EQ(farm->ListPlayers.size(), 2u) << "a farm team not handed in is left alone";
            EXPECT_EQ(inbox.newFreeAgents.size(), 1u);
        }
    }
}

TEST_F(FootballOffseason, TheCoachIsOfferedThreeTeamsPastHisReputationAndTheMyPlayerTheWorstByHisRating) {
    auto season = League(16, false);
    // Team i has the i-th worst record of the league, every percentage its own.
    for (size_t i = 0; i < season->ListTeamsStats.size(); ++i) {
        // Wins and losses add up to 40 for each team, so team i has a percentage of i / 40 and no
        // two teams tie. A tie would leave the expected order open.
        season->ListTeamsStats[i]->Wins = static_cast<int>(i);
        season->ListTeamsStats[i]->Loses = 40 - static_cast<int>(i);
    }
    // An index serves as a rank from the bottom, which relies on the teams and their rows standing
    // in the same order.
    const auto idOf = [&](size_t i) { return season->ListTeams[i]->Id; };
    const auto ids = [](const std::vector<FootballSeason::TeamPtr>& teams) {
        std::vector<std::string> out;
        for (const auto& t : teams) out.push_back(t->Id);
        return out;
    };
    struct Case {
        int reputation;
        size_t ownTeam;
        std::vector<size_t> offered;
    } coaches[] = {
        {40, 30, {29, 31}},   // 29 skipped from the bottom: the three best, his own dropped
        {2, 0, {2, 3, 4}},    // the third- to fifth-worst
        {0, 1, {0, 2}},       // no reputation: the three worst, his own dropped
    };
    // His own team is removed after the three are chosen and isn't replaced: reputation 40 picks
    // 29, 30 and 31, and without his team 30 two remain. The list runs from worst to best.
    for (const auto& c : coaches) {
        PlayerProfile profile;
        profile.CoachReputation = c.reputation;
        profile.TeamId = idOf(c.ownTeam);
        std::vector<std::string> expected;
        for (const size_t i : c.offered) expected.push_back(idOf(i));
        EXPECT_EQ(ids(season->GetListAvailableTeamsForCoachCareer(profile)), expected) << "reputation " << c.reputation;
    }

    // Here the order is reversed: among the teams within the player's reach, the best comes first.
    // A rating of 2 reaches none, which gives an empty list and not an error.
    struct FranchiseCase {
        int rating;
        size_t ownTeam;
        std::vector<size_t> offered;
    } players[] = {
        {12, 1, {3, 2, 0}}, // the four worst, best of them first, his own dropped
        {2, 0, {}},
        {99, 31, {}},       // more than the league: every team, best first
    };
    for (const auto& c : players) {
        PlayerProfile profile;
        profile.TeamId = idOf(c.ownTeam);
        MyFranchisePlayer me;
        // With all five values equal, their average is the rating named in the case.
        me.Stat1 = me.Stat2 = me.Stat3 = me.Stat4 = me.Stat5 = c.rating;
        std::vector<std::string> expected;
        // Counts from 30 down to 0. Team 31, the best, is the player's own and is left out, so 31
        // teams are expected.
        if (c.rating == 99)
            for (size_t i = 31; i-- > 0;) expected.push_back(idOf(i));
        for (const size_t i : c.offered) expected.push_back(idOf(i));
        EXPECT_EQ(ids(season->GetListAvailableTeamsForFranchisePlayer(profile, me)), expected) << "rating " << c.rating;
    }
}

// The farm players go up to the club the coach leaves, not to the one he joins. The run without
// farm players shows that the farm moves to the new club's city even with nobody to hand back.
TEST_F(FootballOffseason, ACoachChangingTeamTakesTheFarmPlayersBackUpAndTheFarmServesTheNewTeam) {
    for (const int farmPlayers : {2, 0}) {
        SCOPED_TRACE(std::to_string(farmPlayers) + " farm players");
        Platform::ScopedRandomSeed seed(4);
        auto season = League(1, false);
        auto& oldClub = *season->getTeamById("W0");
        auto& newClub = *season->getTeamById("E0");
        auto farm = std::make_shared<FootballMinorTeam>("Farmhands", "#336699");
        const auto donor = Generated("D");
        // The donor's list keeps pointing to the same players, so their ids can still be read
        // after the farm is emptied.
        for (int i = 0; i < farmPlayers; ++i) farm->ListPlayers.push_back(donor->ListPlayers[static_cast<size_t>(i)]);
        DataContainer::Instance().SetMinorTeam(farm);
        const size_t roster = oldClub.ListPlayers.size();
        FootballVexoEngine::ChangeTeamInCareerMode(*season, oldClub, newClub);
        EXPECT_TRUE(farm->ListPlayers.empty());
        EXPECT_EQ(farm->City, newClub.City);
        EXPECT_EQ(oldClub.ListPlayers.size(), roster + static_cast<size_t>(farmPlayers));
        for (int i = 0; i < farmPlayers; ++i) EXPECT_NE(oldClub.getFootballPlayerById(donor->ListPlayers[static_cast<size_t>(i)]->Id), nullptr);
    }
}

// Free agency fills a team's thin position from the pool: the search finds the pool's players by
// the position their needs are listed under.
TEST_F(FootballOffseason, AnAiTeamShortAtAPositionOffersAFreeAgentOfThatPosition) {
    Platform::ScopedRandomSeed seed(11);
    auto season = League(1, false);
    auto& team = *season->getTeamById("E0");
    const auto pool = season->getFreeAgentsTeam();
    pool->ListPlayers.clear();
    // One kicker left at the team; a kicker and a quarterback in the pool.
    std::erase_if(team.ListPlayers, [](const auto& p) { return p->playerPosition == FootballPlayer::POSITION_KICKER; });
    const auto donor = Generated("D");
    // The three are picked by place, whatever they were generated as; the next lines give them
    // their positions.
    const auto kicker = donor->ListPlayers[0], spareKicker = donor->ListPlayers[1], quarterback = donor->ListPlayers[2];
    kicker->playerPosition = spareKicker->playerPosition = FootballPlayer::POSITION_KICKER;
    quarterback->playerPosition = FootballPlayer::POSITION_QUATERBACK;
    team.AddNewPlayer(kicker, false);
    for (const auto& p : {spareKicker, quarterback}) {
        // The contracts from their generated team are removed, as players in the pool have none.
        p->CurrentContract = nullptr;
        pool->AddNewPlayer(p, false);
    }
    EXPECT_TRUE(spareKicker->IsPlayingAtPosition(std::to_string(FootballPlayer::POSITION_KICKER)));
    EXPECT_FALSE(quarterback->IsPlayingAtPosition(std::to_string(FootballPlayer::POSITION_KICKER)));
    // Only the code as a need writes it names the position.
    EXPECT_TRUE(quarterback->IsPlayingAtPosition("0"));
    // Read loosely as numbers, "00", " 0", "+0" and "-0" would all be 0, so these cases demand a
    // match of the exact text.
    for (const char* other : {"", "00", " 0", "+0", "-0", "0 ", "10"}) EXPECT_FALSE(quarterback->IsPlayingAtPosition(other)) << other;
    // A need must match the whole code: "1" is no match for 12, nor "12" for 1. 2147483647 is the
    // largest value the code can hold, and "99999999999" lies beyond it, so it must simply fail to
    // match.
    const struct {
        int32_t code;
        const char* need;
        bool plays;
    } codes[] = {{12, "12", true}, {12, "1", false}, {12, "012", false}, {1, "12", false}, {-1, "-1", true}, {-1, "1", false},
                 {2147483647, "2147483647", true}, {7, "99999999999", false}};
    for (const auto& c : codes) {
        quarterback->playerPosition = c.code;
        EXPECT_EQ(quarterback->IsPlayingAtPosition(c.need), c.plays) << c.code << " " << c.need;
    }
    // The table leaves him at code 7; he has to be a quarterback again before the search looks at
    // the pool.
    quarterback->playerPosition = FootballPlayer::POSITION_QUATERBACK;
    // Money is set 1000 above the current payroll, so the team has room to make an offer.
    team.SetTeamMoney(team.currentPayroll() + 1000);
    FreeAgentFinder::SearchForPotentialFreeAgents(team, pool->ListPlayers, 10);
    bool offered = false;
    // Offers may come from several teams, so only one carrying this team's id counts.
    for (const auto& offer : spareKicker->ListOfferedContract) offered = offered || offer->teamId == team.Id;
    EXPECT_TRUE(offered) << "the kicker the team lacks";
}

} // namespace
} // namespace FootballTest

namespace FootballTest {
namespace {

using FootballDraft = FootballSeasonTest;

// As the cases below show, the pitching skill serves the defence scout and the batting skill the
// offence scout. Callers pass 0 for skills that the seat doesn't use.
std::shared_ptr<DraftScout> Scout(int leader, int pitching, int batting) {
    auto scout = std::make_shared<DraftScout>(Platform::LoadTag{});
    scout->LeaderSkill = leader;
    scout->PitchingSkill = pitching;
    scout->BattingSkill = batting;
    return scout;
}

TEST_F(FootballDraft, RatingsPickQualityAndTheRevealChanceFromTheScouts) {
    FootballPlayer prospect(Platform::LoadTag{});
    prospect.playerPosition = FootballPlayer::POSITION_CENTER;
    prospect.offensiveLinePassingRating = prospect.offensiveLineRunningRating = 60;
    const int rating = prospect.GetPlayerRating();
    FootballDraftClass draft;
    // The draft rating stretches the scale around 60: a player rated 60 comes to 0, one rated 75
    // to 30.
    EXPECT_EQ(FootballDraftClass::GetDraftRating(prospect), 2 * rating - 120);
    EXPECT_EQ(draft.GetDraftPickQuality(prospect, 3), 60 + 2 * rating - 120);

    auto& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    // The chance is a sum of two parts. A leader with skill 50 gives 20, an empty leader's seat
    // 15; the scout picked by the roll adds his own skill, or 40 if his seat is empty. The last
    // case is 15 + 44 = 59.
    struct Case {
        bool leader, defence, offence;
        int roll;
        int chance;
    } cases[] = {
        {true, true, true, 10, 20 + 33},   // a roll below 50: the defence scout
        {true, true, true, 70, 20 + 44},   // otherwise the offence scout
        {true, false, true, 10, 20 + 40},  // no defence scout: 40
        {false, true, true, 70, 15 + 44},  // no leader: 15
    };
    for (const auto& c : cases) {
        // The scouts belong to a shared engine, so each case sets all three seats, and none keeps
        // a scout from the case before.
        scouts.LeaderScout = c.leader ? Scout(50, 0, 0) : nullptr;
        scouts.PitchingScout = c.defence ? Scout(0, 33, 0) : nullptr;
        scouts.BattingScout = c.offence ? Scout(0, 0, 44) : nullptr;
        Platform::RandomSource::ScriptInts({c.roll});
        EXPECT_EQ(draft.ChanceToRevealProspect(), c.chance) << c.leader << c.defence << c.offence << " roll " << c.roll;
    }
    // Scripted rolls are shared state too; cleared here so that later tests draw random numbers
    // again.
    Platform::RandomSource::ClearScript();
}

TEST_F(FootballDraft, AutomaticScoutingNeedsTheWholeStaffAndPerfectScoutsRankByTheTruth) {
    Platform::ScopedRandomSeed seed(4);
    FootballDraftClass draft;
    draft.GeneratePlayers();
    ASSERT_EQ(draft.ListPlayers.size(), 130u);
    auto& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    scouts.LeaderScout = Scout(100, 0, 0);
    scouts.BattingScout = Scout(0, 0, 100);
    // One empty seat is enough: the call must return false and leave the favourites untouched.
    scouts.PitchingScout = nullptr;
    EXPECT_FALSE(draft.AutoScoutDraft());
    EXPECT_TRUE(draft.listFavoritePlayers.empty());
    // Perfect offence and leader scouts, and only offensive prospects: the true order.
    scouts.PitchingScout = Scout(0, 100, 0);
    // With defenders removed, each prospect falls to the perfect offence scout, and a favourite
    // list in true order can be expected.
    std::erase_if(draft.ListPlayers, [](const auto& p) { return !p->isOffensive(); });
    EXPECT_TRUE(draft.AutoScoutDraft());
    // Sorted on a copy, so that the class keeps its own order.
    auto truth = draft.ListPlayers;
    std::stable_sort(truth.begin(), truth.end(),
                     [](const auto& a, const auto& b) { return FootballDraftClass::GetDraftRating(*a) > FootballDraftClass::GetDraftRating(*b); });
    ASSERT_EQ(draft.listFavoritePlayers.size(), 16u);
    // Ratings are compared, not ids, because two prospects with equal ratings may stand in either
    // order.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(FootballDraftClass::GetDraftRating(*draft.GetPlayerById(draft.listFavoritePlayers[i])),
                                              FootballDraftClass::GetDraftRating(*truth[i]));
}

TEST_F(FootballDraft, AnAiTeamTakesTheFirstProspectAtItsHeaviestNeed) {
    Platform::ScopedRandomSeed seed(9);
    auto team = Generated("T");
    // Only guards left, and weak ones: guards are the one need.
    std::erase_if(team->ListPlayers, [](const auto& p) { return p->playerPosition != FootballPlayer::POSITION_GUARD; });
    FootballDraftClass draft;
    draft.GeneratePlayers();
    // The class is searched in its own order, so the expected pick is the first guard in the list,
    // not the best one.
    const auto first = std::find_if(draft.ListPlayers.begin(), draft.ListPlayers.end(),
                                    [](const auto& p) { return p->playerPosition == FootballPlayer::POSITION_GUARD; });
    // A class without a guard stops the test here, before the iterator is dereferenced.
    ASSERT_NE(first, draft.ListPlayers.end());
    FootballDraftEngine engine;
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, *team), *first);
}

} // namespace
} // namespace FootballTest
