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

TEST_F(FootballOffseason, APlayerDecidesOnARollUnderAThresholdThatFallsWithHisOffersToEighty) {
    struct Case {
        size_t offers;
        int threshold;
    } cases[] = {{0, 100}, {1, 95}, {2, 90}, {4, 80}, {5, 80}, {12, 80}};
    for (const auto& c : cases) EXPECT_EQ(FootballSeason::DecisionThreshold(c.offers), c.threshold) << c.offers;
}

TEST_F(FootballOffseason, ARefusedExtensionCostsMoraleAndARefusedFreeAgentOfferDoesNot) {
    struct Case {
        bool extension;
        int moraleChange;
    } cases[] = {{true, FootballSeason::REFUSED_EXTENSION_MORALE}, {false, 0}};
    for (const auto& c : cases) {
        Platform::ScopedRandomSeed seed(3);
        auto season = League(2, false);
        const auto team = season->getTeamById("W0");
        const auto player = team->ListPlayers.front();
        player->Morale = 50;
        // An offer of nothing is always refused; during the season the player decides at once.
        player->ListOfferedContract = {std::make_shared<SportsContract>(2, 0, c.extension, false, "W1", 50)};
        season->manageContractOffers("E0", nullptr, nullptr);
        EXPECT_TRUE(player->ListOfferedContract.empty());
        EXPECT_EQ(player->Morale, 50 + c.moraleChange) << (c.extension ? "extension" : "free agent");
    }
}

TEST_F(FootballOffseason, ExpiredContractsSendTheBetterPlayersToThePoolAndTheOthersOutOfTheGame) {
    Platform::ScopedRandomSeed seed(6);
    auto season = League(2, false);
    auto pool = season->getFreeAgentsTeam();
    pool->ListPlayers.clear();
    const auto team = season->getTeamById("W0");
    const auto before = team->ListPlayers;
    for (const auto& p : before) p->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false, "W0", 50);
    const auto freed = season->expiredPlayersGoToFreeAgency(*team);
    EXPECT_TRUE(team->ListPlayers.empty()) << "every one-year contract ran out";
    for (const auto& p : before) {
        const bool inPool = pool->getFootballPlayerById(p->Id) != nullptr;
        EXPECT_EQ(inPool, p->GetPlayerRating() > FootballSeason::MIN_FREE_AGENT_RATING) << p->GetPlayerRating();
        if (inPool) EXPECT_EQ(p->LastTeamId, pool->Id);
    }
    EXPECT_EQ(freed.size(), pool->ListPlayers.size());
    // The pool is ordered by price, then rating, highest first.
    for (size_t i = 1; i < pool->ListPlayers.size(); ++i) EXPECT_GE(pool->ListPlayers[i - 1]->GetPlayerPrice(), pool->ListPlayers[i]->GetPlayerPrice());
}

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
        player->CurrentContract = std::make_shared<SportsContract>(1, 1, false, false, "E2", 50);
        season->endOffseason("W0", nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(team->getFootballPlayerById(player->Id) == nullptr, c.expiriesRun);
        EXPECT_FALSE(season->IsOffseason);
        EXPECT_EQ(season->OffseasonDay, 0);
        EXPECT_TRUE(season->IsPreseason);
        EXPECT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(FootballSeason::PRESEASON_LENGTH));
        for (const auto& t : season->ListTeams)
            for (int code = 0; code <= 16; ++code)
                if (code != 8 && code != 9) EXPECT_TRUE(t->doesItHaveEnoughPlayersAtPosition(code)) << t->Id << " " << code;
    }
}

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
        team->CoachName = "Original";
        if (c.rebuilding) team->StartRebuilding();
        season->getTeamStatsById("E1")->Wins = c.wins;
        season->UpgradeTeamsAfterSeason(false);
        EXPECT_EQ(team->CoachName != "Original", c.coachChanged);
        if (c.stillRebuilding >= 0) EXPECT_EQ(team->EconomyIsRebuilding, c.stillRebuilding == 1);
        EXPECT_EQ(season->getTeamStatsById("E1")->Wins, 0) << "the rows start again";
    }
}

TEST_F(FootballOffseason, TheRetiredPlayersListKeepsFiftyUnlessEveryNumberIsRetired) {
    for (const bool allRetired : {false, true}) {
        SCOPED_TRACE(allRetired ? "every number retired" : "one number free");
        auto& dc = DataContainer::Instance();
        std::vector<std::shared_ptr<RetiredPlayer>> list;
        for (int i = 0; i < FootballSeason::MAX_RETIRED_PLAYERS; ++i) {
            auto r = std::make_shared<RetiredPlayer>("r" + std::to_string(i), "Retired " + std::to_string(i));
            r->IsNumberRetired = allRetired || i != 7;
            list.push_back(r);
        }
        dc.SaveListRetiredPlayers(list);
        saver->WaitForWrites();
        FootballSeason season;
        FootballPlayer player(Platform::LoadTag{});
        player.Id = "new";
        player.Name = "Newly Retired";
        season.AddRetiredPlayerToList(player, false);
        saver->WaitForWrites();
        const auto stored = dc.GetListRetiredPlayers();
        EXPECT_EQ(stored.size(), allRetired ? 51u : 50u);
        EXPECT_EQ(stored.back()->Id, "new");
        const bool sevenKept = std::any_of(stored.begin(), stored.end(), [](const auto& r) { return r->Id == "r7"; });
        EXPECT_EQ(sevenKept, allRetired);
    }
}

TEST_F(FootballOffseason, TheNewLeagueIsBuiltAroundTheUsersTeamInItsOwnCity) {
    Platform::ScopedRandomSeed seed(2);
    UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
    StadiumEngine::GetInstance().InitStadiumData(StadiumData::Load());
    const auto catalogue = DataContainer::Instance().GetTeamData();
    ASSERT_TRUE(catalogue);
    const auto city = catalogue->listCities.front();
    auto user = std::make_shared<FootballTeam>(city->name, catalogue->getListTeamNames().front(), city->color);
    user->Conference = city->conference;
    const auto season = FootballGenerator::CreateNewSeason(user, nullptr);
    ASSERT_EQ(season->ListTeams.size(), 32u);
    EXPECT_EQ(season->ListTeams.front(), user);
    std::set<std::string> cities, names;
    int perConference[2] = {0, 0};
    for (const auto& t : season->ListTeams) {
        EXPECT_TRUE(cities.insert(t->City).second) << t->City << " twice";
        EXPECT_TRUE(names.insert(t->Name).second) << t->Name << " twice";
        ++perConference[t->Conference];
    }
    EXPECT_EQ(perConference[0], 16);
    EXPECT_EQ(perConference[1], 16);
    EXPECT_EQ(season->ListGamedaysIds.size(), 17u);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_FALSE(season->IsPreseason || season->IsOffseason);
    EXPECT_FALSE(season->getFreeAgentsTeam()->ListPlayers.empty());
    for (const auto& p : season->getFreeAgentsTeam()->ListPlayers) EXPECT_EQ(p->CurrentContract, nullptr);
}

TEST_F(FootballOffseason, ACatalogueTooSmallOrAUserOutsideBothConferencesIsRefused) {
    std::vector<std::shared_ptr<City>> cities;
    for (int i = 0; i < 20; ++i) cities.push_back(std::make_shared<City>("C" + std::to_string(i), "", "red", i % 2));
    FootballTeam user("C0", "Users", "red");
    user.Conference = 0;
    EXPECT_THROW(FootballGenerator::GetShuffledListCities(cities, user), std::invalid_argument) << "10 cities a conference";
    for (int i = 20; i < 40; ++i) cities.push_back(std::make_shared<City>("C" + std::to_string(i), "", "red", i % 2));
    const auto taken = FootballGenerator::GetShuffledListCities(cities, user);
    ASSERT_EQ(taken.size(), 31u);
    EXPECT_EQ(std::count_if(taken.begin(), taken.end(), [](const auto& c) { return c->conference == 0; }), 15);
    EXPECT_TRUE(std::none_of(taken.begin(), taken.end(), [](const auto& c) { return c->name == "C0"; }));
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
    auto season = League(2, false);
    season->ListTeamsStats.front()->Wins = 11;
    FootballHistory none(1, "W0", true, 11, 6);
    none.SetSeasonStats(*season);
    EXPECT_EQ(none.MvpAndTeamId, nullptr);
    EXPECT_TRUE(none.MvpName.empty());
    ASSERT_EQ(none.ListTeamStats.size(), 4u);
    season->ListTeamsStats.front()->Wins = 0;
    EXPECT_EQ(none.ListTeamStats.front()->Wins, 11) << "a copy of the final rows";

    const auto mvp = season->getTeamById("E1")->ListPlayers.front();
    season->MvpId = mvp->Id;
    FootballHistory named(1, "W0", true, 11, 6);
    named.SetSeasonStats(*season);
    ASSERT_NE(named.MvpAndTeamId, nullptr);
    EXPECT_EQ(named.MvpAndTeamId->Item1, mvp->Id);
    EXPECT_EQ(named.MvpAndTeamId->Item2, "E1");
    EXPECT_EQ(named.MvpName, mvp->Name);
}

} // namespace
} // namespace FootballTest

namespace FootballTest {
namespace {

using FootballDraft = FootballSeasonTest;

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
    EXPECT_EQ(FootballDraftClass::GetDraftRating(prospect), 2 * rating - 120);
    EXPECT_EQ(draft.GetDraftPickQuality(prospect, 3), 60 + 2 * rating - 120);

    auto& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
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
        scouts.LeaderScout = c.leader ? Scout(50, 0, 0) : nullptr;
        scouts.PitchingScout = c.defence ? Scout(0, 33, 0) : nullptr;
        scouts.BattingScout = c.offence ? Scout(0, 0, 44) : nullptr;
        Platform::RandomSource::ScriptInts({c.roll});
        EXPECT_EQ(draft.ChanceToRevealProspect(), c.chance) << c.leader << c.defence << c.offence << " roll " << c.roll;
    }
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
    scouts.PitchingScout = nullptr;
    EXPECT_FALSE(draft.AutoScoutDraft());
    EXPECT_TRUE(draft.listFavoritePlayers.empty());
    // Perfect offence and leader scouts, and only offensive prospects: the true order.
    scouts.PitchingScout = Scout(0, 100, 0);
    std::erase_if(draft.ListPlayers, [](const auto& p) { return !p->isOffensive(); });
    EXPECT_TRUE(draft.AutoScoutDraft());
    auto truth = draft.ListPlayers;
    std::stable_sort(truth.begin(), truth.end(),
                     [](const auto& a, const auto& b) { return FootballDraftClass::GetDraftRating(*a) > FootballDraftClass::GetDraftRating(*b); });
    ASSERT_EQ(draft.listFavoritePlayers.size(), 16u);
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
    const auto first = std::find_if(draft.ListPlayers.begin(), draft.ListPlayers.end(),
                                    [](const auto& p) { return p->playerPosition == FootballPlayer::POSITION_GUARD; });
    ASSERT_NE(first, draft.ListPlayers.end());
    FootballDraftEngine engine;
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, *team), *first);
}

} // namespace
} // namespace FootballTest
