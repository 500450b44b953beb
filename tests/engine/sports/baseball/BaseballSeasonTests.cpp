// The baseball season: its calendar of game days (made, stored, cached, dropped) and its lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/Nrbf.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;

namespace {

using Pairing = std::pair<std::string, std::string>;

// Home team first, in the order the games are stored, so comparing two lists also checks the order
// of the games and who plays at home.
std::vector<Pairing> PairingsOf(const BaseballGameDay& day) {
    std::vector<Pairing> pairings;
    for (const auto& g : day.listGameScores) pairings.emplace_back(g->homeTeamId, g->visitorTeamId);
    return pairings;
}

// Runs on the save folder because game days are stored under keys of their own and can leave
// memory.
class BaseballSeasonCalendar : public BaseballSaveFolderTest {};

TEST_F(BaseballSeasonCalendar, EveryTeamPlaysOnceADayAndTheTwoDaysOfASeriesMatch) {
    Platform::ScopedRandomSeed seed(3);
    // With 30 teams there are 15 games and everyone plays. With 29 there are 14, and one team sits
    // out, so 28 are playing.
    for (int teams : {30, 29}) {
        SCOPED_TRACE(teams);
        auto season = LeagueOf(teams);
        season->GenerateGameDayForDay(1);
        // One call adds two days, the two games of a series.
        ASSERT_EQ(season->ListGamedaysIds.size(), 2u);
        auto first = season->GetGameDay(0);
        auto second = season->GetGameDay(1);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first->id, second->id);
        EXPECT_EQ(PairingsOf(*first), PairingsOf(*second));
        EXPECT_EQ(static_cast<int>(first->listGameScores.size()), teams / 2);
        std::set<std::string> playing;
        for (const auto& [home, visitor] : PairingsOf(*first)) {
            // Inserting fails for an id already in the set, so this catches a team booked twice on
            // one day.
            EXPECT_TRUE(playing.insert(home).second) << home;
            EXPECT_TRUE(playing.insert(visitor).second) << visitor;
        }
        EXPECT_EQ(static_cast<int>(playing.size()), teams - teams % 2);
        // Each game of the second day is a game of its own.
        EXPECT_NE(first->listGameScores[0], second->listGameScores[0]);
    }
}

TEST_F(BaseballSeasonCalendar, TheSeasonHasItsDaysAndNothingOutsideThem) {
    Platform::ScopedRandomSeed seed(5);
    struct Case {
        int generated;
        size_t days;
    };
    // Days come in pairs, so an odd request is rounded down: 3 gives 2 days, and 1 gives none.
    for (const Case c : {Case{82, 82}, Case{8, 8}, Case{1, 0}, Case{3, 2}}) {
        SCOPED_TRACE(c.generated);
        auto season = LeagueOf(4);
        season->GenerateDaysForSeason(c.generated);
        EXPECT_EQ(season->ListGamedaysIds.size(), c.days);
        EXPECT_EQ(season->GetGameDay(-1), nullptr);
        EXPECT_EQ(season->GetGameDay(static_cast<int>(c.days)), nullptr);
        if (c.days > 0) {
            ASSERT_NE(season->GetGameDay(0), nullptr);
            EXPECT_EQ(season->GetGameDay(0)->id, season->ListGamedaysIds[0]);
        }
    }
    auto season = LeagueOf(4);
    season->GenerateDaysForSeason(82);
    // CurrentDay is an index from 0, so 82 is one past the last day. The season must then answer
    // with null, not with the final day's game.
    season->CurrentDay = 82;
    EXPECT_EQ(season->CurrentGameDay(), nullptr);
    EXPECT_EQ(season->GetTodayTeamGameScore("T0"), nullptr);
}

TEST_F(BaseballSeasonCalendar, SavingPastTheCacheSizeLetsTheSavedDaysGoAndADroppedDayComesBackFromItsKey) {
    Platform::ScopedRandomSeed seed(9);
    // Counts writes for each game day key. The observer also hears of other keys and of events
    // without a written size, so it filters by prefix and by whether a size is given.
    std::map<std::string, int> writes;
    DataSaver::SetStoreObserverForTests([&](const std::string& key, std::optional<size_t> written) {
        if (written && key.rfind(DataContainer::PREFS_GAMEDAY, 0) == 0) ++writes[key];
    });
    auto season = LeagueOf(6);
    season->GenerateDaysForSeason(5); // four days, each written once as it was added
    // The fifth day takes the cache over its limit; the four generated ones were already in it.
    season->AddNewGameDay(std::make_shared<BaseballGameDay>());
    ASSERT_EQ(season->CachedGameDaysCount(), 5u);
    // Waiting before the counter is cleared keeps late writes from the setup out of the count for
    // SaveGamedays.
    saver->WaitForWrites();
    writes.clear();

    const auto oldest = season->ListGamedaysIds[0];
    // Copied as plain ids before the days are dropped, so the later comparison is with the
    // contents and not with the object that was in the cache.
    const auto pairings = PairingsOf(*season->GetGameDayById(oldest));
    season->SaveGamedays();
    saver->WaitForWrites();
    EXPECT_EQ(writes.size(), 5u) << "every cached day is written before any leaves memory";
    EXPECT_EQ(season->CachedGameDaysCount(), 0u);

    // The day is no longer in memory, so this read has to come from the store, and it puts the day
    // back in the cache.
    auto reloaded = season->GetGameDayById(oldest);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(PairingsOf(*reloaded), pairings);
    EXPECT_EQ(season->CachedGameDaysCount(), 1u);
    season->SaveGamedays();
    EXPECT_EQ(season->CachedGameDaysCount(), 1u) << "within the cache size the saved days stay";
}

TEST_F(BaseballSeasonCalendar, AMissingDayIsNoneAndNothingIsCached) {
    auto season = LeagueOf(2);
    // An id in the calendar with nothing stored under it stands for a lost day.
    season->ListGamedaysIds.push_back("never-saved");
    season->CurrentDay = 1; // played already: a lost day to come would be made again
    EXPECT_EQ(season->GetGameDay(0), nullptr);
    EXPECT_EQ(season->GetNullableGameDayById("never-saved"), nullptr);
    EXPECT_EQ(season->CachedGameDaysCount(), 0u);
}

TEST_F(BaseballSeasonCalendar, AnUncachedReadLeavesTheCacheAlone) {
    Platform::ScopedRandomSeed seed(2);
    auto season = LeagueOf(4);
    season->GenerateDaysForSeason(9); // eight days
    // Eight days are over the cache limit, so saving empties the cache. Reading day 1 next brings
    // it to exactly one entry, a known count to compare with.
    season->SaveGamedays();
    ASSERT_NE(season->GetGameDay(1), nullptr);
    ASSERT_EQ(season->CachedGameDaysCount(), 1u);
    const auto dropped = season->ListGamedaysIds[0];
    // Day 0 is read from the store and returned, yet the count stays at 1: this lookup does not
    // add what it loads, unlike GetGameDay.
    ASSERT_NE(season->GetNullableGameDayById(dropped), nullptr);
    EXPECT_EQ(season->CachedGameDaysCount(), 1u);
}

TEST_F(BaseballSeasonCalendar, DeletingTheDaysRemovesTheirKeys) {
    Platform::ScopedRandomSeed seed(4);
    auto season = LeagueOf(4);
    season->GenerateDaysForSeason(8);
    // A copy, because the season's own list is emptied by the delete and the ids are still needed
    // to look for leftovers in the store.
    const auto ids = season->ListGamedaysIds;
    season->DeleteAllGameDays();
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_EQ(season->CachedGameDaysCount(), 0u);
    for (const auto& id : ids) EXPECT_EQ(season->GetNullableGameDayById(id), nullptr) << id;
    // A full calendar can be made again after the delete, so no trace of the old one blocks it.
    season->GenerateDaysForSeason(82);
    EXPECT_EQ(season->ListGamedaysIds.size(), 82u);
}

TEST_F(BaseballSeasonCalendar, ATeamAddedAfterTheIdsWereTakenPlaysInTheNextDays) {
    Platform::ScopedRandomSeed seed(6);
    auto season = LeagueOf(4);
    // Asking for the ids before the two teams join is the point of the test: a list kept from this
    // call would leave them out of the schedule.
    EXPECT_EQ(season->GetListTeamIds().size(), 4u);
    season->AddNewTeam(EmptyTeam("Late"));
    season->AddNewTeam(EmptyTeam("Later"));
    season->GenerateGameDayForDay(1);
    // Six teams make three games; with only the first four there would be two.
    EXPECT_EQ(season->GetGameDay(0)->listGameScores.size(), 3u);
    EXPECT_NE(season->GetGameDay(0)->GetGameScoreByTeamId("Late"), nullptr);
    EXPECT_NE(season->GetGameDay(1)->GetGameScoreByTeamId("Later"), nullptr);
    EXPECT_NE(season->GetTeamStatsById("Late"), nullptr);
}

TEST_F(BaseballSeasonCalendar, TheCurrentDaysGamesAreFoundAndUpdated) {
    Platform::ScopedRandomSeed seed(8);
    auto season = LeagueOf(4);
    season->GenerateDaysForSeason(2);
    // Both days of the series have the same pairings, so only the day index tells the two games
    // apart. The last check relies on this.
    season->CurrentDay = 1;
    auto game = season->GetTodayTeamGameScore("T2");
    ASSERT_NE(game, nullptr);
    // A separate result that carries only team ids and scores; the season finds the stored game by
    // its home and visitor ids and copies the score into it.
    BaseballGameScore result(Platform::LoadTag{});
    result.homeTeamId = game->homeTeamId;
    result.visitorTeamId = game->visitorTeamId;
    result.homeTeamScore = 4;
    result.visitorTeamScore = 2;
    season->UpdateGameScoreForTeamAndDay(result);
    EXPECT_EQ(game->homeTeamScore, 4);
    // The lookup returns the season's own game object, not the result passed in.
    EXPECT_EQ(season->GetGameScoreForTeamAndDay(result), game);
    // The same two teams the other way round are another game: nothing changes.
    BaseballGameScore swapped(Platform::LoadTag{});
    swapped.homeTeamId = game->visitorTeamId;
    swapped.visitorTeamId = game->homeTeamId;
    swapped.homeTeamScore = 9;
    season->UpdateGameScoreForTeamAndDay(swapped);
    EXPECT_EQ(game->homeTeamScore, 4);
    EXPECT_EQ(season->GetGameDay(0)->GetGameScoreByTeamId("T2")->homeTeamScore, 0) << "only the current day";
}

TEST(BaseballSeasonStore, WithoutASaverTheCalendarStaysInMemory) {
    // Without the fixture, shared state left by earlier tests has to be cleared here, and the
    // saver removed, so that the season has nowhere to store its days.
    Platform::ResetAllForTests();
    DataContainer::Instance().DataSaver.reset();
    auto season = LeagueOf(2);
    season->GenerateDaysForSeason(82);
    ASSERT_EQ(season->ListGamedaysIds.size(), 82u);
    // All 82 days are far over the cache limit, but dropping them would lose them, so saving keeps
    // them here.
    season->SaveGamedays();
    EXPECT_EQ(season->CachedGameDaysCount(), 82u) << "the cache is the days' only copy";
    EXPECT_NE(season->GetGameDay(81), nullptr);
    EXPECT_THROW(season->AddGameDay(nullptr), std::invalid_argument);
}

TEST(BaseballSeasonLookups, PlayersAreFoundOnTheTeamsThenThePoolThenTheHall) {
    auto season = std::make_shared<BaseballSeason>();
    auto first = TeamWith(2, 1, 0);
    first->Id = "A";
    auto second = TeamWith(2, 1, 1);
    second->Id = "B";
    // The suffix sets the second team's player ids apart from the first team's, so a match on
    // "S0b" or "R0b" can only come from team B.
    for (auto& p : second->listBatters) p->Id += "b";
    for (auto& p : second->listPitchers) p->Id += "b";
    season->AddNewTeam(first);
    season->AddNewTeam(second);
    auto legend = SinglesHitter(4000, 1300);
    legend->Id = "Legend";
    season->AddPlayerToHallOfFame("A", legend);

    ASSERT_EQ(season->freeAgentsTeam, nullptr);
    EXPECT_EQ(season->GetPlayerById("Legend"), legend);
    EXPECT_EQ(season->freeAgentsTeam, nullptr) << "a search makes no pool: one not made yet holds nobody";
    EXPECT_EQ(season->GetPlayerById("R0b"), second->listPitchers.back());
    EXPECT_EQ(season->GetPlayerById("nobody"), nullptr);
    EXPECT_EQ(season->GetPlayerTeamById("S0b"), second);
    // S0b is a pitcher: the search over all players finds his team, the one over batters does not.
    EXPECT_EQ(season->GetBatterTeamById("S0b"), nullptr);
    // A player in the hall of fame can be found by id but belongs to no team.
    EXPECT_EQ(season->GetPlayerTeamById("Legend"), nullptr);
    EXPECT_EQ(season->GetTeamById<BaseballTeam>("B"), second);
    EXPECT_EQ(season->GetTeamById("C"), nullptr);
    EXPECT_EQ(season->AllListBatters().size(), 4u);
    EXPECT_EQ(season->AllListPitchers().size(), 3u);
    EXPECT_THROW(season->AddNewTeam(nullptr), std::invalid_argument);
}

TEST(BaseballSeasonLookups, StandingsAndCompletion) {
    auto season = LeagueOf(4);
    // T1 and T2 are level at 7 wins and 3 losses, and the expected order keeps them as they stand
    // in the league.
    const int wins[] = {5, 7, 7, 2};
    for (int i = 0; i < 4; ++i) {
        season->ListTeamsStats[i]->Wins = wins[i];
        season->ListTeamsStats[i]->Loses = 10 - wins[i];
    }
    std::vector<std::string> order;
    for (const auto& s : season->GetSortedListTeamStats()) order.push_back(s->TeamId);
    EXPECT_EQ(order, (std::vector<std::string>{"T1", "T2", "T0", "T3"}));

    struct Case {
        int type;
        int day;
        bool finished;
        bool complete;
    };
    // The league ends by the calendar, with day 82 still open and 83 complete. The playoffs end by
    // their flag alone: day 90 is not complete without it, and day 3 is with it.
    for (const Case c : {Case{Season::SEASON_TYPE_LEAGUE, 82, false, false}, Case{Season::SEASON_TYPE_LEAGUE, 83, false, true},
                         Case{Season::SEASON_TYPE_PLAYOFFS, 90, false, false}, Case{Season::SEASON_TYPE_PLAYOFFS, 3, true, true}}) {
        season->seasonType = c.type;
        season->CurrentDay = c.day;
        season->arePlayoffsFinished = c.finished;
        EXPECT_EQ(season->IsSeasonComplete(), c.complete) << c.type << " day " << c.day;
    }
}

TEST(BaseballSeasonLookups, ACoachChangingTeamIsOfferedTeamsByHisReputation) {
    auto season = LeagueOf(6);
    // Percentages T0 .. T5: .9 .. .4, so worst first is T5, T4, ..., T0.
    for (int i = 0; i < 6; ++i) {
        season->ListTeamsStats[i]->Wins = 9 - i;
        season->ListTeamsStats[i]->Loses = 1 + i;
    }
    PlayerProfile profile;
    struct Case {
        int reputation;
        std::string ownTeam;
        std::vector<std::string> offered;
    };
    // Reputation is the starting place in the worst-first list, and three teams are taken from
    // there: 1 gives T4, T3, T2. A start too far along is held at the last three, so 50 gives T2,
    // T1, T0. The coach's own team is taken out afterwards and not replaced, which leaves two. T9
    // is not in the league, so nothing is removed for it.
    for (const auto& c : {Case{0, "T0", {"T5", "T4", "T3"}}, Case{1, "T0", {"T4", "T3", "T2"}},
                          Case{50, "T0", {"T2", "T1"}}, Case{2, "T9", {"T3", "T2", "T1"}}}) {
        profile.CoachReputation = c.reputation;
        profile.TeamId = c.ownTeam;
        std::vector<std::string> ids;
        for (const auto& t : season->GetListAvailableTeamsForCoachCareer(profile)) ids.push_back(t->Id);
        EXPECT_EQ(ids, c.offered) << c.reputation;
    }
    // Two teams are fewer than the usual three, so both are offered even though the reputation is
    // still 2 from the last case.
    auto small = LeagueOf(2);
    EXPECT_EQ(small->GetListAvailableTeamsForCoachCareer(profile).size(), 2u);
}

TEST(BaseballSeasonTraining, EveryOtherTeamTrainsItsBestTrainableBatter) {
    auto season = std::make_shared<BaseballSeason>();
    auto mine = TeamWith(1, 0, 0);
    mine->Id = "Mine";
    auto other = std::make_shared<BaseballTeam>(Platform::LoadTag{});
    other->Id = "Other";
    auto weak = RatedBatter("weak", "1B", 50);
    auto best = RatedBatter("best", "1B", 70);
    auto maxed = RatedBatter("maxed", "1B", 80);
    // The highest rated of the three, but his bonus leaves him no room to train, so the choice
    // must pass over him to the 70.
    maxed->TrainingBonus = 5;
    // The right choice stands last, so picking simply the first batter or the highest rating would
    // fail.
    other->listBatters = {weak, maxed, best};
    season->AddNewTeam(mine);
    season->AddNewTeam(other);

    mine->AddTrainingPoints(1000);
    const int pointsBefore = other->TrainingPoints;
    // Read before the training, while his power level is still 0, because the price is for the
    // next level.
    const int price = best->GetNextTrainingLevelPrice(BaseballPlayer::TrainingType::Power);
    // A single call trains the user's batter and, with the same training type, one batter on the
    // other team.
    season->TrainPlayer(*mine->listBatters[0], *mine, BaseballPlayer::TrainingType::Power);
    EXPECT_EQ(best->TrainingPowerLevel, 1);
    EXPECT_EQ(weak->TrainingPowerLevel, 0);
    EXPECT_EQ(maxed->TrainingPowerLevel, 0);
    EXPECT_EQ(other->TrainingPoints, pointsBefore - price) << "the other team pays without a check";
}

TEST(BaseballSeasonRecord, TheSeasonRoundTripsWithoutItsCalendarCache) {
    auto season = LeagueOf(3);
    season->ListTeamsStats[1]->Wins = 4;
    season->CurrentPlayoffsStep = BaseballSeason::PlayoffsStep::SecondRound;
    season->MvpBatterId = "mvp";
    // Plain ids with no days behind them: the record holds the calendar as ids, and the days have
    // their own keys.
    season->ListGamedaysIds = {"d1", "d2"};
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->IsRetroMode = true;
    season->SetConfig(config);
    auto copy = Platform::Nrbf::Read<std::shared_ptr<BaseballSeason>>(Platform::Nrbf::Write(season));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ListTeams.size(), 3u);
    EXPECT_EQ(copy->GetTeamStatsById("T1")->Wins, 4);
    EXPECT_EQ(copy->CurrentPlayoffsStep, BaseballSeason::PlayoffsStep::SecondRound);
    EXPECT_EQ(copy->MvpBatterId, "mvp");
    EXPECT_EQ(copy->ListGamedaysIds, season->ListGamedaysIds);
    // The season holds its config through a base pointer, so the cast also checks that the
    // baseball type came back, not just its base part.
    auto copiedConfig = std::dynamic_pointer_cast<BaseballSeasonConfig>(copy->SeasonConfig);
    ASSERT_NE(copiedConfig, nullptr);
    EXPECT_TRUE(copiedConfig->IsRetroMode);
    // The id list has to work on a season that was read back, where no team was added through
    // AddNewTeam by the test.
    EXPECT_EQ(copy->GetListTeamIds(), (std::vector<std::string>{"T0", "T1", "T2"}));
}

} // namespace
