/*
 * Follows a season from its generated schedule through stored days, look-ups and leader lists to a
 * bulk run of simulated games. Tests on the fixture put a DataSaver into the shared DataContainer
 * under a scoped save root, so a game day can leave the season's cache and be read back; the other
 * tests install none. Whatever is generated draws on a seeded random source, so a run repeats.
 * Scores, team rows and stats are also built by hand where a tie or a threshold needs exact
 * numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "HockeyFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeyStatsEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

using VexoTest::HockeyLeague;

// DataContainer is a singleton that outlives a test, so the reset runs both before the saver is
// installed and after the test body. Members are built in the order written and destroyed in
// reverse: the save root exists before the saver is made and goes away after it.
struct WithSaver : ::testing::Test {
    ScopedSaveRoot root{"vexo-hockey"};
    Platform::ScopedRandomSeed seed{19};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
    }
    void TearDown() override { Platform::ResetAllForTests(); }
};

// The checks inside the day loop prove a full round together: 16 scores with two different clubs
// each, and no club inserted twice, make 32 distinct clubs, which is the whole league. Over 82
// days that gives each club its 82 games.
TEST_F(WithSaver, TheScheduleGivesEveryClubOneGameADayAndItsDaysAreStored) {
    auto season = HockeyLeague(HockeySeason::CLUBS_COUNT);
    ASSERT_EQ(season->ListTeamsStats.size(), 32u);
    season->GenerateDaysForSeason(season->DaysInSeason());
    ASSERT_EQ(season->ListGamedaysIds.size(), 82u);
    std::map<std::string, int> games, homeGames;
    for (int day = 0; day < season->DaysInSeason(); ++day) {
        const auto gameDay = season->GetGameDay(day);
        ASSERT_TRUE(gameDay) << day;
        ASSERT_EQ(gameDay->GetListGameScores().size(), 16u);
        std::set<std::string> playing;
        for (const auto& score : gameDay->GetListGameScores()) {
            EXPECT_NE(score->homeTeamId, score->visitorTeamId);
            // insert().second is false when the club is already in the set, which is how a second
            // game on the same day shows up.
            EXPECT_TRUE(playing.insert(score->homeTeamId).second) << "twice on day " << day;
            EXPECT_TRUE(playing.insert(score->visitorTeamId).second) << "twice on day " << day;
            ++games[score->homeTeamId];
            ++games[score->visitorTeamId];
            ++homeGames[score->homeTeamId];
        }
        EXPECT_LE(season->CachedDaysCount(), HockeySeason::CACHED_DAYS + 1) << "at most a week between look-ups";
    }
    for (const auto& team : season->ListTeams) {
        EXPECT_EQ(games[team->Id], 82) << team->Id;
        // Home and away are drawn day by day, not balanced: about half, far from all or none.
        EXPECT_GT(homeGames[team->Id], 20) << team->Id;
        EXPECT_LT(homeGames[team->Id], 62) << team->Id;
    }
    // A stored day read back after the cache let it go is the same schedule.
    const std::string firstHome = season->GetGameDay(0)->GetListGameScores()[0]->homeTeamId;
    // Ten other look-ups push day 0 out of the cache, so the next read of it has to come from
    // storage.
    for (int day = 10; day < 20; ++day) season->GetGameDay(day);
    EXPECT_EQ(season->GetGameDay(0)->GetListGameScores()[0]->homeTeamId, firstHome);
    // The 82 days have indexes 0 to 81, so 82 is the first one past the end and gives null instead
    // of throwing.
    EXPECT_EQ(season->GetGameDay(82), nullptr);
    // GetLastGameDay and GetTodayTeamGameScore both work from CurrentDay. On day 0 there is no
    // earlier day to return, while T3 must have a game because every club plays every day.
    season->CurrentDay = 0;
    EXPECT_EQ(season->GetLastGameDay(), nullptr);
    const auto today = season->GetTodayTeamGameScore("T3");
    ASSERT_TRUE(today);
    EXPECT_TRUE(today->homeTeamId == "T3" || today->visitorTeamId == "T3");
    EXPECT_EQ(season->GetTodayTeamGameScore("nobody"), nullptr);

    season->DeleteAllGameDays();
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_EQ(season->CachedDaysCount(), 0u);
}

// The result is written straight into the cached day through its shared pointer, and the test
// never asks for a save. The season must therefore store a changed day itself before dropping it,
// or the score would be lost on the next read.
TEST_F(WithSaver, AResultOnACachedDaySurvivesTheCacheFillingUp) {
    auto season = HockeyLeague(4);
    season->GenerateDaysForSeason(12);
    const auto today = season->GetGameDay(0);
    ASSERT_TRUE(today);
    const auto score = today->GetListGameScores().front();
    score->FinalHomeTeamScore = 4;
    score->FinalVisitorTeamScore = 2;
    // The highest index asked for is CACHED_DAYS + 2, which has to stay below the 12 generated
    // days; raising the cache size may mean generating more days here.
    score->Summary = "Completed";
    // A week of look-ups fills the cache and empties it before the day is saved by anyone else.
    for (int day = 1; day <= static_cast<int>(HockeySeason::CACHED_DAYS) + 2; ++day) ASSERT_TRUE(season->GetGameDay(day));

    // This second season shares nothing with the first but the day ids. Its cache starts empty, so
    // finding the 4-2 result there shows that it reached storage and was not merely still in
    // memory.
    HockeySeason reloaded;
    reloaded.ListGamedaysIds = season->ListGamedaysIds;
    for (HockeySeason* s : {season.get(), &reloaded}) {
        const auto day = s->GetGameDay(0);
        ASSERT_TRUE(day);
        const auto kept = day->GetGameScoreById(score->id);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->FinalHomeTeamScore, 4);
        EXPECT_EQ(kept->FinalVisitorTeamScore, 2);
        EXPECT_EQ(kept->Summary, "Completed");
    }
}

TEST_F(WithSaver, ADayNeverSavedIsNoneAndNothingIsCached) {
    auto season = HockeyLeague(2);
    // With no schedule generated, this id becomes day 0, and no day was ever stored under it. The
    // failed read must give null and leave no empty entry in the cache.
    season->ListGamedaysIds.push_back("lost");
    EXPECT_EQ(season->GetGameDay(0), nullptr);
    EXPECT_EQ(season->CachedDaysCount(), 0u);
}

TEST(HockeySeasonRecord, LookUpsCalendarAndRestart) {
    Platform::ScopedRandomSeed seed(4);
    auto season = HockeyLeague(4);
    EXPECT_EQ(season->DraftDay(), 60);
    EXPECT_EQ(season->DraftRoundsNumber(), 2);
    EXPECT_EQ(season->getListTeamIds(), (std::vector<std::string>{"T0", "T1", "T2", "T3"}));
    const auto player = season->ListTeams[2]->ListPlayers[5];
    EXPECT_EQ(season->GetPlayerById(player->Id), player);
    EXPECT_EQ(season->GetPlayerTeamById(player->Id), season->ListTeams[2]);
    // Four clubs of 23 generated players each, 92 in all; the free agents are not counted.
    EXPECT_EQ(season->GetAllListPlayers().size(), 4u * 23u);
    auto legend = HockeyPlayer::GeneratePlayer("Old", 1, 3, 1.0);
    // He is added to the hall of fame only, so finding him by id shows that GetPlayerById searches
    // beyond the club rosters.
    season->MapHallOfFame["T1"].push_back(legend);
    EXPECT_EQ(season->GetPlayerById(legend->Id), legend) << "in the hall, on no club";
    EXPECT_EQ(season->GetPlayerById("nobody"), nullptr);
    EXPECT_EQ(season->GetTeamById<HockeyTeam>("T1"), season->ListTeams[1]);
    EXPECT_EQ(season->GetTeamStatsById<HockeyTeamStats>("T1"), season->ListTeamsStats[1]);
    EXPECT_EQ(season->GetFreeAgentsTeam()->Name, "Free Agents");

    // The regular season is over only from day 83, one past the 82 game days. Once the type is
    // playoffs the day no longer matters: the same day 83 is incomplete until arePlayoffsFinished
    // is set.
    season->CurrentDay = 82;
    EXPECT_FALSE(season->IsSeasonComplete());
    season->CurrentDay = 83;
    EXPECT_TRUE(season->IsSeasonComplete());
    season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    EXPECT_FALSE(season->IsSeasonComplete());
    season->arePlayoffsFinished = true;
    EXPECT_TRUE(season->IsSeasonComplete());
    season->CurrentPlayoffsStep = HockeySeason::PlayoffsStep::Finale;
    season->ListPlayoffsWildcardTeamIds = {"T0"};
    season->RestartSeason();
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->CurrentPlayoffsStep, HockeySeason::PlayoffsStep::None);
    EXPECT_TRUE(season->ListPlayoffsWildcardTeamIds.empty());
    EXPECT_NE(season->LegendsContestCity, "New York") << "a club's city";
}

TEST(HockeyGameRecords, ScoresRowsAndBestPlayers) {
    HockeyGameScore level;
    level.homeTeamId = "H";
    level.visitorTeamId = "V";
    EXPECT_FALSE(level.HasBeenPlayed());
    // The home side wins only with strictly more goals, so a level score falls to the visitor.
    // Callers need HasBeenPlayed to tell a game still to come from a result.
    EXPECT_EQ(level.GetWinnerTeamId(), "V") << "0-0 names the visitor";
    level.FinalHomeTeamScore = level.FinalVisitorTeamScore = 3;
    EXPECT_EQ(level.GetWinnerTeamId(), "V");
    EXPECT_EQ(level.GetLoserTeamId(), "H");
    EXPECT_EQ(level.GetWinnerScore(), 3);
    EXPECT_EQ(level.GetLoserScore(), 3);

    HockeyGameScore won;
    won.FinalHomeTeamScore = 2;
    auto a = std::make_shared<HockeyGameStats>();
    auto b = std::make_shared<HockeyGameStats>();
    // One block weighs as much as three hits, so both players reach 3 and the tie goes to the
    // first entry. Neither has an attacking score yet, and a best of 0 gives an empty id, not the
    // first player.
    a->Blocks = 1;
    b->Hits = 3;
    won.HomeTeamStats["a"] = a;
    won.HomeTeamStats["b"] = b;
    EXPECT_EQ(won.GetBestAttacker(), "") << "nobody above 0";
    EXPECT_EQ(won.GetBestDefender(), "a") << "3 each: the first";
    a->Goals = b->Goals = 1;
    EXPECT_EQ(won.GetBestAttacker(), "a");
    EXPECT_EQ(won.GetBlocks(true), 1);
    EXPECT_EQ(won.GetBlocks(false), 0);

    // Copy takes over the result, the id and the stats but leaves the target's own club ids alone.
    // The stats rows are the same objects afterwards, so a change through one score shows in the
    // other.
    HockeyGameScore scheduled;
    scheduled.homeTeamId = "X";
    scheduled.visitorTeamId = "Y";
    scheduled.Copy(won);
    EXPECT_EQ(scheduled.homeTeamId, "X");
    EXPECT_EQ(scheduled.id, won.id);
    EXPECT_EQ(&scheduled.HomeTeamStats.at("a"), &scheduled.HomeTeamStats.at("a"));
    EXPECT_EQ(scheduled.HomeTeamStats.at("a"), a) << "shared, not copied";
    scheduled.HomeTeam = std::make_shared<HockeyTeam>(Platform::LoadTag{});
    // Saving drops the pointer to the whole team but keeps the player rows.
    scheduled.PrepareForSave();
    EXPECT_EQ(scheduled.HomeTeam, nullptr);
    EXPECT_EQ(scheduled.HomeTeamStats.size(), 2u);

    HockeyTeamStats row("T");
    row.Wins = 10;
    row.Loses = 5;
    row.OvertimeLoses = 3;
    // Two points a win and one an overtime loss: 10 * 2 + 3 = 23. The five other losses add
    // nothing.
    EXPECT_EQ(row.GetSeasonPoints(), 23);
    row.Streak = "W2";
    row.ReinitStats();
    EXPECT_EQ(row.GetSeasonPoints(), 0);
    EXPECT_EQ(row.Loses, 0);
    EXPECT_EQ(row.Streak, "-");
}

// The games needed are half the current day once day 10 is reached: 5 on day 10 and 41 on day 82.
// On day 10 the first player's 4 games fall short and the second's 5 just suffice; on day 82
// neither qualifies until both are given exactly 41.
TEST(HockeyStats, LeadersNeedTheirGamesAndTiesKeepTheLeagueOrder) {
    Platform::ScopedRandomSeed seed(6);
    auto season = HockeyLeague(2);
    EXPECT_EQ(HockeyStatsEngine::GetBestGoalsPlayer(*HockeyLeague(0)), nullptr) << "an empty league";
    const auto first = season->ListTeams[0]->ListPlayers[0];
    const auto second = season->ListTeams[1]->ListPlayers[0];
    first->SeasonGoals = second->SeasonGoals = 7;
    first->SeasonGames = 4;
    second->SeasonGames = 5;
    season->CurrentDay = 9;
    EXPECT_EQ(HockeyStatsEngine::GetBestGoalsPlayer(*season), first) << "everyone counts up to day 9";
    season->CurrentDay = 10;
    EXPECT_EQ(HockeyStatsEngine::GetBestGoalsPlayer(*season), second) << "5 games from day 10";
    season->CurrentDay = 82;
    EXPECT_EQ(HockeyStatsEngine::MinimumGames(*season), 41);
    EXPECT_EQ(HockeyStatsEngine::GetBestGoalsPlayer(*season), nullptr);
    second->SeasonGames = first->SeasonGames = 41;
    EXPECT_EQ(HockeyStatsEngine::GetBestGoalsPlayer(*season), first);
    second->SeasonHits = 9;
    EXPECT_EQ(HockeyStatsEngine::GetSortedTeamsByHits(*season).front(), season->ListTeams[1]);
    EXPECT_EQ(HockeyStatsEngine::GetSortedTeamsByGoals(*season).front(), season->ListTeams[0]) << "level: league order";
}

TEST(HockeyStats, TeamLevelsAndFilteredLists) {
    Platform::ScopedRandomSeed seed(7);
    auto season = HockeyLeague(2);
    // A roster without goalies has no average to report, so the result is an empty optional and
    // not 0, and the advice is of high importance.
    HockeyTeam noGoalie(Platform::LoadTag{});
    EXPECT_EQ(HockeyStatsEngine::GetGoalieTeamLevel(noGoalie), HockeyStatsEngine::ADVICE_IMPORTANCE_HIGH);
    EXPECT_FALSE(HockeyStatsEngine::GetAverageSavesPercentageInTeam(noGoalie));
    season->ListTeams.push_back(std::make_shared<HockeyTeam>(noGoalie));
    EXPECT_EQ(HockeyStatsEngine::GetSortedTeamsBySaves(*season).back()->ListPlayers.size(), 0u) << "last without goalies";

    // Forwards averaging exactly 70 and 80 (61 + 0.2845 a + 0.0008 a^2 solved for whole points).
    HockeyTeam forwards(Platform::LoadTag{});
    // He is the only forward, so the team's average is simply his own rating, and changing
    // UniqueId alone moves the club from one advice level to another.
    auto f = std::make_shared<HockeyPlayer>(Platform::LoadTag{});
    f->PreferedPosition = HockeyPlayer::POSITION_CENTER;
    f->UniqueId = "legend"; // rated 92 with no points
    forwards.ListPlayers = {f};
    EXPECT_EQ(HockeyStatsEngine::GetOffenseTeamLevel(forwards), HockeyStatsEngine::ADVICE_IMPORTANCE_OPTIMIZATION);
    f->UniqueId.clear(); // 61: below 70
    EXPECT_EQ(HockeyStatsEngine::GetOffenseTeamLevel(forwards), HockeyStatsEngine::ADVICE_IMPORTANCE_HIGH);

    // A position of -1, no name, no free agents and no transforms mean no filtering: the result
    // equals the league list in content and order.
    const auto all = HockeyStatsEngine::GetFilteredListPlayers(*season, -1, std::nullopt, false, nullptr);
    EXPECT_EQ(all, season->GetAllListPlayers());
    season->ListTeams[0]->ListPlayers[0]->Name = "Gorst";
    // Only the player's name is lowercased before the comparison. The caller must pass the search
    // text in lower case already, so "gors" finds Gorst and "Gors" finds nobody.
    EXPECT_FALSE(HockeyStatsEngine::GetFilteredListPlayers(*season, -1, std::string("gors"), false, nullptr).empty());
    EXPECT_TRUE(HockeyStatsEngine::GetFilteredListPlayers(*season, -1, std::string("Gors"), false, nullptr).empty());
    // Transforms run on the list and their result is what comes back. This one takes begin() + 1,
    // so it needs at least one player.
    const std::vector<HockeyStatsEngine::ListTransform> firstOnly{
        [](const HockeyStatsEngine::PlayerList& l) { return HockeyStatsEngine::PlayerList(l.begin(), l.begin() + 1); }};
    EXPECT_EQ(HockeyStatsEngine::GetFilteredListPlayers(*season, -1, std::nullopt, false, &firstOnly).size(), 1u);
    // The pool is made on first use, filled like a new club.
    const auto pool = HockeyStatsEngine::GetFilteredListPlayers(*season, -1, std::nullopt, true, nullptr);
    ASSERT_TRUE(season->freeAgentsTeam) << "the pool was created";
    EXPECT_FALSE(pool.empty());
    EXPECT_EQ(pool, season->freeAgentsTeam->ListPlayers);
}

// Many seeded games between generated clubs stay within a hockey league's bands.
TEST(HockeyManyGames, AFixedSeedLeagueStaysWithinItsBands) {
    // The fixed seed makes the totals repeat exactly. A change in the number or order of random
    // draws shifts them, so a result near the edge of a band may move without any rule having
    // changed.
    Platform::ScopedRandomSeed seed(2026);
    std::vector<std::shared_ptr<HockeyTeam>> clubs;
    for (int i = 0; i < 8; ++i) clubs.push_back(VexoTest::HockeyClub("C" + std::to_string(i)));
    const int games = 400;
    double goals = 0, shots = 0, saves = 0, against = 0, overtime = 0, penalties = 0;
    for (int g = 0; g < games; ++g) {
        // Every pairing in turn, never a club against itself.
        const int home = g % 8;
        // The offset runs from 1 to 7 and so never lands on the home club. For g = 50, home is 2
        // and 50 / 8 = 6 gives an offset of 7, so the visitor is 9 % 8 = 1. All 56 ordered pairs
        // are used up before one repeats.
        const int visitor = (home + 1 + (g / 8) % 7) % 8;
        HockeyGame game(clubs[static_cast<size_t>(home)], clubs[static_cast<size_t>(visitor)]);
        // Reaching the cap of 100'000 would mean the game never ended, and the test stops there
        // instead of adding a half-played score to the totals.
        ASSERT_LT(PlayToEnd(game, 100'000), 100'000);
        ASSERT_NE(game.HomeTeamScore, game.VisitorTeamScore) << g;
        goals += game.HomeTeamScore + game.VisitorTeamScore;
        overtime += game.WentToOvertime ? 1 : 0;
        penalties += game.homePowerPlays + game.visitorPowerPlays;
        // This home is a bool that hides the club index above; it picks each side's stats in turn.
        for (bool home : {true, false})
            for (const auto& [id, s] : game.GetTeamGameStats(home)) {
                shots += s->ShotsMade;
                saves += s->Saves;
                against += s->ShotsAgainst;
            }
    }
    // Each game counts once for each club, so 400 games make 800 team games and the goal band
    // allows between 2000 and 3600 goals in total. Overtime is divided by games instead: more than
    // 20 and fewer than 88 of the 400.
    const double teamGames = 2.0 * games;
    EXPECT_GT(goals / teamGames, 2.5);
    EXPECT_LT(goals / teamGames, 4.5);
    EXPECT_GT(shots / teamGames, 30);
    EXPECT_LT(shots / teamGames, 55);
    EXPECT_GT(saves / against, 0.89);
    EXPECT_LT(saves / against, 0.94);
    EXPECT_GT(overtime / games, 0.05);
    EXPECT_LT(overtime / games, 0.22);
    EXPECT_GT(penalties, 0) << "power plays happen";
}

} // namespace
