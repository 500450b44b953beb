// The season's calendar on the saver, the look-ups, the rivalry record, the live match store and
// the authored commentary and goal templates.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "SoccerFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/soccer/Install.h"
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonStatsHistory.h"
#include "engine/sports/soccer/text/SoccerInGameMessages.h"
#include "platform/system/RandomSource.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
using namespace SoccerFixtures;
namespace fs = std::filesystem;

namespace {

// Builds a season with clubs rated from 50 upwards and the ids C0, C1 and so on. It has no
// calendar yet: a test that needs match days calls GenerateDaysForSeason itself.
std::shared_ptr<SoccerSeason> League(int clubs) {
    auto season = std::make_shared<SoccerSeason>();
    for (int i = 0; i < clubs; ++i) season->AddNewTeam(Club("C" + std::to_string(i), 50 + i));
    return season;
}

// Gives a test its own save folder, a fixed seed and a fresh saver. The folder is declared before
// the saver, so it exists when the saver is built and is destroyed after the fixture's own hold on
// it is gone.
struct WithSaver : ::testing::Test {
    ScopedSaveRoot root{"vexo-soccer"};
    Platform::ScopedRandomSeed seed{23};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    void SetUp() override {
        // The shared state is reset before the new saver is put into the container. In the other
        // order the reset could take away what was just installed.
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
    }
    void TearDown() override {
        // Runs while the save folder still exists, since members are destroyed only after
        // TearDown. The containers are shared instances, so anything left in them would reach the
        // next test.
        SoccerDataContainer::Instance().ResetForTests();
        Platform::ResetAllForTests();
    }
};

TEST_F(WithSaver, GameDaysAreStoredLoadedOnDemandAndDeleted) {
    auto season = League(20);
    season->GenerateDaysForSeason(season->DaysInSeason());
    // Later steps use fixed day numbers up to 39, so the test stops here if the calendar has
    // another length.
    ASSERT_EQ(season->ListGamedaysIds.size(), 40u);

    // A day played, saved and read back by a season that holds nothing in memory.
    auto day = season->GetGameDay(0);
    ASSERT_TRUE(day);
    SoccerSeason::TeamMap byId;
    for (const auto& t : season->ListTeams) byId.set(t->Id, t);
    // Only the first match of the day is played. The stored day thus mixes a result with open
    // fixtures, and the result can be recognised after reading.
    season->GenerateScoreForGameScore(*day->GetListGameScores()[0], byId, "");
    season->SaveGamedays();
    const auto saved = Platform::Json::Write(*season);
    // The new season object shares no memory with the old one. What it returns for day 0 must
    // therefore have come from the saver, by way of the day id in its list.
    auto reloaded = Platform::Json::ReadShared<SoccerSeason>(saved);
    EXPECT_EQ(reloaded->CachedDaysCount(), 0u) << "the season record keeps only the day ids";
    auto again = reloaded->GetGameDay(0);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->GetListGameScores().size(), 10u);
    EXPECT_EQ(again->GetListGameScores()[0]->Summary, "Completed");
    EXPECT_EQ(again->GetListGameScores()[0]->FinalHomeTeamScore, day->GetListGameScores()[0]->FinalHomeTeamScore);
    EXPECT_EQ(again->GetListGameScores()[0]->GetHomeTeam(), nullptr) << "saved days hold team ids only";

    // Walking the calendar never keeps more than the cache's limit plus the day just read, and a
    // result changed in memory survives the cache being emptied.
    reloaded->GetGameDay(5)->GetListGameScores()[2]->FinalVisitorTeamScore = 4;
    for (int d = 0; d < 40; ++d) {
        ASSERT_TRUE(reloaded->GetGameDay(d)) << d;
        // The extra one is the day just asked for: it may be held on top of the limit until the
        // cache is next trimmed.
        EXPECT_LE(reloaded->CachedDaysCount(), SoccerSeason::CACHED_DAYS + 1);
    }
    EXPECT_EQ(reloaded->GetGameDay(5)->GetListGameScores()[2]->FinalVisitorTeamScore, 4);
    // The last game day is the one before the current day, so day 3 gives index 2, and day 0 has
    // nothing before it and gives null.
    reloaded->CurrentDay = 3;
    EXPECT_EQ(reloaded->GetLastGameDay()->id, reloaded->ListGamedaysIds[2]);
    const auto& someone = reloaded->getListTeamIds()[4];
    ASSERT_TRUE(reloaded->GetTodayTeamGameScore(someone));
    EXPECT_TRUE(reloaded->GetTodayTeamGameScore(someone)->homeTeamId == someone ||
                reloaded->GetTodayTeamGameScore(someone)->visitorTeamId == someone);
    reloaded->CurrentDay = 0;
    EXPECT_EQ(reloaded->GetLastGameDay(), nullptr);

    // A day whose file is gone reads as nothing, and its matches are simply not played.
    reloaded->ListGamedaysIds.push_back("lost");
    EXPECT_EQ(reloaded->GetGameDay(40), nullptr);

    // The id is copied out first, because deleting the days also empties the list it would be read
    // from. It is needed below to show that the stored file has gone and not only the entry in
    // memory.
    const std::string firstId = season->ListGamedaysIds[0];
    season->DeleteAllGameDays();
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_EQ(season->CachedDaysCount(), 0u);
    std::shared_ptr<SoccerGameDay> gone;
    EXPECT_FALSE(saver->TryLoad(std::string(DataContainer::PREFS_GAMEDAY) + firstId, gone, true));
}

// A day whose matches are all played is written by the save that follows and never again; a day
// still to play is written with each save, as a result may reach it.
TEST_F(WithSaver, APlayedDayIsWrittenOnceAndADayToPlayWithEachSave) {
    auto season = League(20);
    season->GenerateDaysForSeason(season->DaysInSeason());
    season->GetGameDay(0); // the calendar's days leave memory, written once more
    // Writes run in the background. Waiting here keeps those of the set-up from being counted once
    // the observer is in place.
    saver->WaitForWrites();
    std::map<std::string, int> writes;
    // The observer is called for store operations in general; only those with a byte count are
    // writes, so the others are left out of the tally.
    DataSaver::SetStoreObserverForTests([&](const std::string& key, std::optional<size_t> bytes) {
        if (bytes) ++writes[key];
    });
    SoccerSeason::TeamMap byId;
    for (const auto& t : season->ListTeams) byId.set(t->Id, t);
    const auto key = [&](int d) { return std::string(DataContainer::PREFS_GAMEDAY) + season->ListGamedaysIds[static_cast<size_t>(d)]; };
    std::map<int, int> afterPlayed;
    for (int d = 0; d < 3; ++d) {
        // Day d may already have been written in the round before, when it was the day ahead. The
        // count is therefore compared with its value at the start of the round and not with zero.
        const int before = writes[key(d)];
        for (const auto& score : season->GetGameDay(d)->GetListGameScores()) season->GenerateScoreForGameScore(*score, byId, "");
        // Brings the next day into memory, so the save that follows has both a finished day and an
        // open one to deal with.
        season->GetGameDay(d + 1); // the day ahead is looked at too
        season->SaveGamedays();
        saver->WaitForWrites();
        afterPlayed[d] = writes[key(d)];
        EXPECT_EQ(afterPlayed[d], before + 1) << d;
    }
    // Day 3 was looked at in the last round but never played. It is the open day against which the
    // finished ones are compared: two more saves must add two writes here and none there.
    const int ahead = writes[key(3)];
    season->SaveGamedays();
    season->SaveGamedays();
    saver->WaitForWrites();
    // The observer refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    DataSaver::SetStoreObserverForTests(nullptr);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(writes[key(d)], afterPlayed[d]) << d;
    EXPECT_EQ(writes[key(3)], ahead + 2) << "the day to play is written with each save";
}

TEST_F(WithSaver, AMatchPlayedLiveReachesTodaysCalendarAndTheLiveStoreKeepsIt) {
    auto season = League(4);
    season->GenerateDaysForSeason(1);
    // Holds the calendar's own match object and not a copy. The checks at the end look at this
    // pointer to see that the result arrived in the calendar.
    const auto today = season->GetCurrentGameDay()->GetListGameScores()[1];
    auto home = season->getTeamById(today->homeTeamId);
    auto visitor = season->getTeamById(today->visitorTeamId);

    // Watched live: saved mid-match, restored, played on to the end.
    auto live = Match(home, visitor);
    for (int i = 0; i < 40; ++i) live->PlayNextAction();
    auto& store = SoccerDataContainer::Instance();
    // The save runs in the background, so the test waits for it before the restart drops the match
    // from memory. Only then does GetCurrentGame have to read the stored one.
    store.SaveCurrentGame(live);
    store.WaitForCurrentGameSave();
    store.RestartGame();
    auto restored = store.GetCurrentGame();
    ASSERT_TRUE(restored);
    // A different object proves that the match was read back and not simply kept; the equal action
    // count then shows that it resumes where it was saved.
    ASSERT_NE(restored, live);
    EXPECT_EQ(restored->ActionsPlayed, live->ActionsPlayed);
    PlayToEnd(*restored);
    EXPECT_TRUE(restored->IsFinished());
    // Deleting follows the same pattern as saving: wait, then restart, so that the null below
    // speaks for the store and not just for the copy in memory.
    store.DeleteCurrentGame();
    store.WaitForCurrentGameSave();
    store.RestartGame();
    EXPECT_EQ(store.GetCurrentGame(), nullptr) << "the delete reaches the stored match";

    SoccerGameScore result;
    result.InitFromGame(restored.get());
    // The calendar match is found by its home and visitor ids, and the lookup returns the
    // calendar's own object. The update after it writes the result into that object.
    EXPECT_EQ(season->GetGameScoreForTeamAndDay(result), today);
    season->UpdateGameScoreForTeamAndDay(result);
    EXPECT_EQ(today->Summary, "Completed");
    EXPECT_EQ(today->FinalHomeTeamScore, restored->HomeScore);
    EXPECT_NE(today->id, std::string()) << "the calendar's match keeps its place";

    // The same two clubs with the sides swapped are another fixture, so a return match could not
    // overwrite this one.
    SoccerGameScore reversed;
    reversed.homeTeamId = today->visitorTeamId;
    reversed.visitorTeamId = today->homeTeamId;
    EXPECT_EQ(season->GetGameScoreForTeamAndDay(reversed), nullptr) << "home and away are told apart";
}

// Lookup by player id covers the clubs, the free agents and the hall of fame, whereas the team
// lookup and the full list cover the clubs alone. Four clubs of eleven make the 44, which must not
// change when the pool grows.
TEST(SoccerSeasonRecord, PlayerSearchRestartAndThePool) {
    Platform::ScopedRandomSeed seed(12);
    auto season = League(4);
    EXPECT_EQ(season->DraftDay(), 1000);
    const auto player = season->ListTeams[2]->ListPlayers[5];
    EXPECT_EQ(season->GetPlayerById(player->Id), player);
    EXPECT_EQ(season->GetPlayerTeamById(player->Id), season->ListTeams[2]);
    EXPECT_EQ(season->GetAllListPlayers().size(), 44u);
    auto free = season->GetFreeAgentsTeam();
    EXPECT_EQ(free->Name, "Free Agents");
    auto agent = Player(Line::Middle, 50, "Agent");
    free->ListPlayers.push_back(agent);
    EXPECT_EQ(season->GetPlayerById(agent->Id), agent);
    // A null team does not mean an unknown player: free agents and retired players are found by id
    // but belong to no club.
    EXPECT_EQ(season->GetPlayerTeamById(agent->Id), nullptr) << "the pool is no league team";
    EXPECT_EQ(season->GetAllListPlayers().size(), 44u);
    auto legend = Player(Line::Attack, 90, "Old");
    season->MapHallOfFame["C1"].push_back(legend);
    EXPECT_EQ(season->GetPlayerById(legend->Id), legend);
    EXPECT_EQ(season->GetPlayerTeamById(legend->Id), nullptr);
    EXPECT_EQ(season->GetPlayerById("nobody"), nullptr);

    // Gives the playoff fields and the day values that a new season must not inherit, so the
    // restart has something to clear.
    season->ListPlayoffsWildcardTeamIds = {"C0", "C1"};
    season->CurrentPlayoffsStep = SoccerSeason::PlayoffsStep::Finale;
    season->CurrentDay = 12;
    season->RestartSeason();
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->CurrentPlayoffsStep, SoccerSeason::PlayoffsStep::None);
    EXPECT_TRUE(season->ListPlayoffsWildcardTeamIds.empty());
    // A search backwards from position 0 can only match at the start, so this tests the prefix. It
    // shows that the contest city was taken from one of the league's clubs.
    EXPECT_EQ(season->LegendsContestCity.rfind("City C", 0), 0u) << season->LegendsContestCity;
}

TEST(SoccerRivals, TheUsersTeamKeepsItsRivalryRecordAndDrawsAreNeither) {
    Platform::ScopedRandomSeed seed(3);
    SoccerSeason season;
    auto user = Club("U", 60);
    auto rival = Club("R", 60);
    season.AddNewTeam(user);
    season.AddNewTeam(rival);
    // Only the user's club is given a rival. The other side gets no such link, and its record must
    // stay at zero to the end.
    user->createNewRival("R");
    ASSERT_EQ(user->Popularity(), 50);
    // A win over the rival gains 1.2 x 50 / 20 = 3 (2 over anyone else); the loss to the rival
    // costs truncate(1.2 x 53 / 22) = 2.
    struct Case { int home, visitor, wins, losses; bool recent; int popularity; } cases[] = {
        {2, 1, 1, 0, true, 53}, {0, 0, 1, 0, true, 53}, {0, 3, 1, 1, false, 51}};
    // The cases build on each other, as the same two clubs carry their record and popularity
    // along. The goalless draw in the middle has to leave all four values as the win made them,
    // and the defeat then starts from 53.
    for (const auto& c : cases) {
        auto game = Match(user, rival);
        game->HomeScore = c.home;
        game->VisitorScore = c.visitor;
        // The final score is set by hand and the match is not played, so the test fixes the
        // outcome. The id passed in says which club is the user's, and so whose rivalry is kept.
        season.UpdateTeamsFromGame(*game, "U");
        EXPECT_EQ(user->RivalryWins, c.wins) << c.home << "-" << c.visitor;
        EXPECT_EQ(user->RivalryLosses, c.losses) << c.home << "-" << c.visitor;
        // The flag is optional and may be unset, so its presence is checked before it is read.
        ASSERT_TRUE(user->HasRecentlyWonAgainstRival.has_value());
        EXPECT_EQ(*user->HasRecentlyWonAgainstRival, c.recent);
        EXPECT_EQ(user->Popularity(), c.popularity) << c.home << "-" << c.visitor;
    }
    EXPECT_EQ(rival->RivalryWins + rival->RivalryLosses, 0) << "an AI team keeps no rivalry record";
}

// Goes through the life of a season in the container: no saver, nothing stored, saved and cached,
// read again after a restart, and replaced in memory only. RestartGame drops the cached season,
// which is how the test tells memory from store.
TEST_F(WithSaver, TheContainerKeepsTheSeasonOfTheSlotAndSavesItWithItsDays) {
    auto& store = SoccerDataContainer::Instance();
    EXPECT_THROW(store.GetSeason(), std::logic_error) << "no saver, no season";
    // The call itself does not throw; the failure is kept in the future and appears on get(). A
    // caller that drops the future would not hear of it.
    EXPECT_THROW(store.SaveSeasonAsync(false).get(), std::logic_error) << "the future carries the failure";
    store.DataSaver = saver;
    EXPECT_EQ(store.GetSeason(), nullptr);
    // GetSeason returns null when nothing is stored, and LastSeasonLoad gives the reason for the
    // latest attempt, here that no save exists.
    EXPECT_EQ(store.LastSeasonLoad(), SeasonLoad::Missing);

    auto season = League(20);
    season->GenerateDaysForSeason(season->DaysInSeason());
    store.SaveSeason(season, true);
    EXPECT_EQ(store.GetSeason(), season) << "the season saved is the one cached";
    store.RestartGame();
    auto stored = store.GetSeason();
    ASSERT_TRUE(stored);
    EXPECT_NE(stored, season) << "after a restart the slot's save is read again";
    EXPECT_EQ(stored->ListTeams.size(), 20u);
    ASSERT_TRUE(stored->GetGameDay(0)) << "the days were saved with the season";
    EXPECT_EQ(stored->GetGameDay(0)->GetListGameScores().size(), 10u);

    // A season put in place by a loaded slot is not saved until asked.
    store.LoadGameSave(League(4));
    EXPECT_EQ(store.GetSeason()->ListTeams.size(), 4u);
    store.RestartGame();
    // The four clubs lived in memory only, so the restart brings back the twenty that were saved.
    EXPECT_EQ(store.GetSeason()->ListTeams.size(), 20u);
    store.LoadGameSave(League(6));
    // Waiting on the future makes sure the write has finished before the restart makes the
    // container read again.
    store.SaveSeasonAsync(false).get();
    store.RestartGame();
    EXPECT_EQ(store.GetSeason()->ListTeams.size(), 6u);
}

TEST_F(WithSaver, AYearsPlayerLinesAreSavedUnderTheYearAndReadBack) {
    auto& store = SoccerDataContainer::Instance();
    store.DataSaver = saver;
    auto season = League(3);
    auto& scorer = *season->ListTeams[1]->ListPlayers[9];
    // Three goals from twelve shots make the shooting figure checked below exactly 0.25.
    scorer.SeasonGames = 4;
    scorer.SeasonGoals = 3;
    scorer.SeasonShots = 12;
    // A player on two rosters keeps the line of the first club; the user's minor-team players come
    // after the user's club, under its id.
    season->ListTeams[2]->ListPlayers.push_back(season->ListTeams[0]->ListPlayers[0]);
    // The copy gets an id of its own. Lines are kept by player id, so with the old id the prospect
    // would count as a second entry for the same player and add no line.
    auto prospect = std::make_shared<SoccerPlayer>(*season->ListTeams[0]->ListPlayers[5]);
    prospect->Id = "prospect";
    const SoccerSeasonStatsHistory lines(*season, 2, season->ListTeams[1]->Id, {prospect});
    EXPECT_EQ(lines.Year, 2);
    // Three rosters of eleven give 33 and the prospect makes 34. The player added to the third
    // roster does not raise the number, because his id already has a line.
    EXPECT_EQ(lines.MapPlayerIdAndHistory.size(), 3u * season->ListTeams[0]->ListPlayers.size() + 1);
    EXPECT_EQ(lines.MapPlayerIdAndHistory.at(season->ListTeams[0]->ListPlayers[0]->Id)->TeamId, season->ListTeams[0]->Id);
    EXPECT_EQ(lines.MapPlayerIdAndHistory.at("prospect")->TeamId, season->ListTeams[1]->Id);
    EXPECT_DOUBLE_EQ(lines.MapPlayerIdAndHistory.at(scorer.Id)->GetSeasonShootingPercentage(), 0.25);

    EXPECT_EQ(SoccerDataContainer::SeasonStatsHistoryKey(3), "PREFS_SEASON_STATS_HISTORY_3");
    // A year without a stored record gives null, so the check before the save proves that the
    // record read afterwards comes from this save.
    EXPECT_EQ(store.GetSeasonStatsHistory(3), nullptr);
    store.SaveSeasonStatsHistory(*season, 3, season->ListTeams[0]->Id);
    const auto back = store.GetSeasonStatsHistory(3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Year, 3);
    EXPECT_EQ(back->MapPlayerIdAndHistory.at(scorer.Id)->SeasonGoals, 3);
    EXPECT_EQ(store.GetSeasonStatsHistory(4), nullptr);
}

// A keeper's shots on target are his stops plus the goals against him: 40 + 10 = 50, of which 40
// saved is 0.8. Five clean sheets in twenty games give 0.25. The idle line has only zero counters,
// so each ratio there would divide by zero without a guard.
TEST(SoccerPlayerHistoryRatios, EachRatioIsZeroWithoutItsDivisor) {
    SoccerPlayerHistory keeper;
    keeper.SeasonStops = 40;
    keeper.SeasonGoals = 10;
    keeper.SeasonGames = 20;
    keeper.GoalieSeasonCleanSheets = 5;
    EXPECT_EQ(keeper.GetGoalieSeasonShotsOnTarget(), 50);
    EXPECT_DOUBLE_EQ(keeper.GetSeasonSavePercentage(), 0.8);
    EXPECT_DOUBLE_EQ(keeper.GetSeasonCleanSheetPercentage(), 0.25);
    const SoccerPlayerHistory idle;
    EXPECT_EQ(idle.GetSeasonInterceptionsPerGame(), 0.0);
    EXPECT_EQ(idle.GetSeasonCleanSheetPercentage(), 0.0);
    EXPECT_EQ(idle.GetSeasonPassingCompletion(), 0.0);
    EXPECT_EQ(idle.GetSeasonShootingPercentage(), 0.0);
    EXPECT_EQ(idle.GetSeasonSavePercentage(), 0.0);
}

// Here the level-ups go through the goals engine and not straight to the player, so the soccer
// set-up, the game type and the level metadata must all be in place first.
TEST_F(WithSaver, AFavouritePlayersLevelUpRaisesHisSkillsInASoccerCareer) {
    InstallSoccer();
    DataContainer::Instance().Type = DataContainer::GameType::Soccer;
    auto generic = std::make_shared<PlayerGoalGenericMetadatas>();
    generic->MaxLevel = 4;
    // One point per level keeps the cost from deciding the outcome, and the goal's range from 2 to
    // 2 leaves nothing to chance.
    generic->TrainingPointsRequiredForLevelUp = {1, 1, 1, 1};
    auto goal = std::make_shared<SoccerPlayerGoalMetadata>();
    goal->MinRange = goal->MaxRange = 2;
    auto& goals = PlayerGoalsEngine::GetInstance();
    goals.InitMetadata(generic, DataContainer::GameType::Soccer, std::vector<std::shared_ptr<SoccerPlayerGoalMetadata>>{goal});
    auto team = Club("F");
    auto& favourite = *team->ListPlayers[5];
    goals.DesignateAsFavoritePlayer(favourite);
    // Levels 1, 2 and 3: nothing, defence + 10, every field skill + 1.
    for (int level = 1; level <= 3; ++level) goals.LevelUpPlayer(*team, favourite);
    EXPECT_EQ(goals.GetPlayerCurrentLevel(favourite), 3);
    // The steps add up over the levels: 60 + 10 at level 2 and one more at level 3. Goalkeeping
    // stays at 60, since level 3 raises the field skills only.
    EXPECT_EQ(favourite.DefenseRating, 71);
    EXPECT_EQ(favourite.ShootingRating, 61);
    EXPECT_EQ(favourite.GoalkeeperRating, 60);
}

// Assets written to a resource root of their own.
class SoccerAssets : public ::testing::Test {
protected:
    // The process id is part of the name, so test runs going on at the same time do not write into
    // each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vexo_soccer_assets_" + std::to_string(::getpid()));
    void SetUp() override {
        // An earlier run that was broken off may have left files under the same name; a test that
        // expects a missing file must not find them.
        fs::remove_all(dir);
        fs::create_directories(dir / "Data");
        Platform::Resources::SetRoot(dir.string());
    }
    void TearDown() override {
        // The containers keep what they have read, so they are emptied here; otherwise the next
        // test could be served data from files that no longer exist.
        SoccerDataContainer::Instance().ResetForTests();
        DataContainer::Instance().ResetForTests();
        Platform::Resources::SetRoot("");
        fs::remove_all(dir);
    }
    // The stream is a temporary and closes at the end of the statement, so the text is complete on
    // disk before the caller goes on to load it.
    void Write(const char* file, const char* text) { std::ofstream(dir / "Data" / file, std::ios::binary) << text; }
    // Turns a failed load into its message. A load that succeeds gives an empty string, in which
    // no expected reason can be found, so a missing error fails the check as well.
    static std::string LoadError(const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(SoccerAssets, CommentaryFromTheFileElseTheBuiltInLinesWithTheReason) {
    struct Case {
        const char* text;  // none: no file
        const char* reason;
    } cases[] = {
        {nullptr, "not found"},
        {R"({"ListMessages": [)", "malformed JSON"},
        {R"({"ProbabilityForStopMessage": 140, "ListMessages": [{"ListTriggers": [0, 1, 2, 3], "Content": "x"}]})",
         "ProbabilityForStopMessage: must be within 0..100"},
        {R"({"ListMessages": [{"ListTriggers": [0, 1, 2, 3], "Content": ""}]})", "ListMessages[0].Content: must not be empty"},
        {R"({"ListMessages": [{"ListTriggers": [0, 9], "Content": "x"}]})", "unknown trigger 9"},
        {R"({"ListMessages": [{"ListTriggers": [0, 1, 3], "Content": "x"}]})", "no line for the trigger FOUL"},
    };
    for (const auto& c : cases) {
        // Removes the file of the round before, so that the case without text really meets a
        // missing file.
        fs::remove(dir / "Data" / "SoccerInGameMessages.json");
        if (c.text) Write("SoccerInGameMessages.json", c.text);
        // Load is the strict way in and throws with the reason, while LoadOrBuiltIn below takes
        // the same bad file and returns the built-in lines. Both are checked for each case.
        const std::string error = LoadError([] { SoccerInGameMessages::Load(); });
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << "\n" << error;
        Platform::ScopedLogCapture log;
        const auto lines = SoccerInGameMessages::LoadOrBuiltIn();
        EXPECT_EQ(lines->ListMessages.size(), SoccerInGameMessages::BuiltIn()->ListMessages.size());
    }

    Write("SoccerInGameMessages.json", R"({"ProbabilityForStopMessage": 100, "ProbabilityForFoulMessage": 0,
        "ListMessages": [{"ListTriggers": [0], "Content": "KICKER beats GOALIE: SCORE"},
                         {"ListTriggers": [1], "Content": "GOALIE stops KICKER"},
                         {"ListTriggers": [2, 3], "Content": "DEFENDER on ATTACKER"}]})");
    auto game = Match(Club("H"), Club("V"));
    game->HomeScore = 2;
    const auto& home = *game->HomeTeam->ListPlayers[9];
    const auto& keeper = *game->VisitorTeam->ListPlayers[0];
    // This is the first time the container is asked for its lines in this test, so it reads the
    // valid file written just above.
    const auto& lines = SoccerDataContainer::Instance().GetInGameMessages();
    // The placeholders become the players' names in bold, and SCORE is the match score with the
    // home side first.
    EXPECT_EQ(lines.OnGoal(*game, home, keeper), "<b>H9</b> beats <b>V0</b>: 2-0");
    // The line speaks when the d100 roll is below the chance: at 100 every roll but 100 itself.
    Platform::RandomSource::ScriptInts({99});
    EXPECT_EQ(lines.OnStop(*game, home, keeper), "<b>V0</b> stops <b>H9</b>") << "a roll of 99 at the chance of 100";
    Platform::RandomSource::ScriptInts({100});
    EXPECT_EQ(lines.OnStop(*game, home, keeper), "") << "a roll of 100 is not below the chance of 100";
    // Goes back to ordinary draws. The outcome below does not depend on them, since no roll lies
    // below a chance of 0.
    Platform::RandomSource::ClearScript();
    EXPECT_EQ(lines.OnFoulOrCard(*game, keeper, home, false), "") << "a plain foul at the chance of 0";
    // The foul chance is still 0 here, so the line can only appear because the last argument, the
    // card, passes over the roll.
    EXPECT_EQ(lines.OnFoulOrCard(*game, keeper, home, true), "<b>V0</b> on <b>H9</b>") << "a card always speaks";
}

TEST_F(SoccerAssets, TheAuthoredFilesPassTheirChecks) {
    Platform::Resources::SetRoot("");
    std::string where;
    // On a mismatch DeepEquals leaves the place of the difference in the string, so the failure
    // message can name the member. A value changed in only one of the two places, file or code,
    // fails here.
    EXPECT_TRUE(Platform::DeepEquals(*SoccerGameMetadata::Load(), *SoccerGameMetadata::BuiltIn(), &where))
        << "the authored tuning keeps the built-in values: " << where;
    const auto lines = SoccerInGameMessages::Load();
    EXPECT_GE(lines->ListMessages.size(), 20u);
    const auto goals = SoccerGoalMetadatas::Load();
    EXPECT_GE(goals->ListGoalMetadatas.size(), 4u);
    bool typed[SoccerPlayerGoalMetadata::GOAL_TYPES_COUNT] = {};
    // The goal type is used directly as an index. This relies on Load having refused unknown
    // types, which a later test checks.
    for (const auto& g : goals->ListGoalMetadatas) typed[static_cast<int>(g->Type)] = true;
    for (bool t : typed) EXPECT_TRUE(t) << "every statistic has a goal";
}

TEST_F(SoccerAssets, TheMatchPlaysOnTheTuningFileElseTheBuiltInValuesWithTheReason) {
    // The faulty files are cut from the full built-in record, so each differs from a valid one
    // only in the edited spot. The patterns carry no spaces and so depend on the compact form that
    // Json::Write gives.
    const std::string full = Platform::Json::Write(*SoccerGameMetadata::BuiltIn());
    // Replaces the first occurrence only. A pattern that is not found fails the test with its
    // text, because the case would otherwise run on an unchanged, valid file.
    auto edit = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    auto newMatch = [] { return std::make_shared<SoccerGame>(Club("H"), Club("V")); };
    struct Case {
        std::optional<std::string> text;  // none: no file
        // A case may list several reasons, and all of them must appear in the one message.
        std::vector<std::string> reasons;
    };
    const Case cases[] = {
        {std::nullopt, {"not found"}},
        {std::string(R"({"ActionsPerGame": )"), {"malformed JSON"}},
        {edit(full, R"("FreeKickBonus":10,)", ""), {"FreeKickBonus: missing"}},
        {edit(full, R"("ActionsPerGame":100)", R"("ActionsPerGame":0)"), {"ActionsPerGame: must be at least 1"}},
        {edit(full, R"("AggressiveTackleRollBonus":10)", R"("AggressiveTackleRollBonus":-1)"),
         {"AggressiveTackleRollBonus: must not be negative"}},
        // Every fault is named at once: a value is still checked when another member is left out.
        {edit(edit(full, R"("ProbabilityToFoul":7,)", R"("ProbabilityToFoul":107,)"), R"("FreeKickBonus":10,)", ""),
         {"ProbabilityToFoul: must be within 0..100", "FreeKickBonus: missing"}},
        {edit(full, R"("ProbabilityToGetYellowCard":15)", R"("ProbabilityToGetYellowCard":"15")"), {"ProbabilityToGetYellowCard"}},
    };
    for (const auto& c : cases) {
        fs::remove(dir / "Data" / "SoccerGameMetadata.json");
        if (c.text) Write("SoccerGameMetadata.json", c.text->c_str());
        const std::string error = LoadError([] { SoccerGameMetadata::Load(); });
        for (const auto& reason : c.reasons) EXPECT_NE(error.find(reason), std::string::npos) << reason << "\n" << error;
        EXPECT_NE(error.find("SoccerGameMetadata"), std::string::npos) << error;
        Platform::ScopedLogCapture log;
        // Empties the container so that the next match has to look for its tuning again; a value
        // cached in an earlier round would hide the effect of this file.
        SoccerDataContainer::Instance().ResetForTests();
        std::string where;
        // Builds a match through the normal path and compares its tuning as a whole, so a bad file
        // must not leave even one value behind.
        EXPECT_TRUE(Platform::DeepEquals(*newMatch()->GameMetadata, *SoccerGameMetadata::BuiltIn(), &where))
            << c.reasons.front() << ": " << where;
    }

    // The file's tuning reaches every new match, and a saved match keeps the one it began with.
    Write("SoccerGameMetadata.json", edit(full, R"("ActionsPerGame":100)", R"("ActionsPerGame":60)").c_str());
    SoccerDataContainer::Instance().ResetForTests();
    auto game = newMatch();
    game->GameConfig = std::make_shared<SoccerGameConfig>();  // a league match: it may end level
    EXPECT_EQ(game->GameMetadata->ActionsPerGame, 60);
    EXPECT_EQ(game->GameMetadata->ProbabilityToMoveInsteadOfPass, 30);
    // The match runs for the sixty actions of its file. The league config above matters for the
    // exact count, since a level score is allowed to stand.
    PlayToEnd(*game);
    EXPECT_EQ(game->ActionsPlayed, 60);
    auto tuned = SoccerGameMetadata::BuiltIn();
    tuned->ActionsPerGame = 80;
    SoccerDataContainer::Instance().SetGameMetadata(tuned);
    // The container now hands out 80, yet the match read back from its record still says 60. The
    // tuning is stored with the match, so a later change cannot alter a match under way.
    EXPECT_EQ(Platform::Json::Read<SoccerGame>(Platform::Json::Write(*game)).GameMetadata->ActionsPerGame, 60);
    EXPECT_EQ(newMatch()->GameMetadata->ActionsPerGame, 80) << "the handed-over tuning wins";
}

TEST_F(SoccerAssets, InSoccerModeTheTeamCatalogueIsReadInItsSoccerFormWithItsCountries) {
    auto& core = DataContainer::Instance();
    // Makes a JSON array with the given number of distinct towns, so the cases can sit exactly on
    // the minimum of 20 or one below it.
    auto cities = [](int count) {
        std::string list;
        for (int i = 0; i < count; ++i) list += (i ? "," : "") + std::string(R"({"name": "Town )") + std::to_string(i) + R"("})";
        return "[" + list + "]";
    };
    const std::string good = R"({"listCities": [{"name": "Harbor"}], "ListCountries": [{"Id": 1, "Name": "Northmere", "ListCities": )" +
                             cities(20) + "}]}";
    Write("teams.json", good.c_str());
    // The game type decides in which form the catalogue is read, so it is set before the first
    // request.
    core.Type = DataContainer::GameType::Soccer;
    const auto soccer = SoccerDataContainer::Instance().GetSoccerTeamData();
    ASSERT_TRUE(soccer);
    // Both containers return the same object. The cast changes only the pointer's type, so the
    // comparison is one of identity and not of content.
    EXPECT_EQ(core.GetTeamData(), std::static_pointer_cast<const TeamData>(soccer)) << "one catalogue, read once";
    ASSERT_EQ(soccer->ListCountries.size(), 1u);
    EXPECT_EQ(soccer->ListCountries[0]->Name, "Northmere");
    EXPECT_EQ(soccer->ListCountries[0]->ListCities.size(), 20u);
    EXPECT_EQ(soccer->listCities.size(), 1u) << "the other sports' cities come along";
    // Changing the type must discard the form already cached: the plain catalogue has no
    // countries, and the soccer getter then gives null.
    core.Type = DataContainer::GameType::Baseball;
    EXPECT_FALSE(std::dynamic_pointer_cast<const SoccerTeamData>(core.GetTeamData())) << "another sport reads the plain form";
    EXPECT_FALSE(SoccerDataContainer::Instance().GetSoccerTeamData());
    core.Type = DataContainer::GameType::Soccer;
    EXPECT_TRUE(SoccerDataContainer::Instance().GetSoccerTeamData()) << "a change of mode reads the catalogue again";

    // Each text breaks one rule, and the reason includes the path with the index. In the last case
    // substr(1) drops the opening bracket so that an extra "Town 0" can go in front, which puts
    // the repeated name at index 1.
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {R"({"ListCountries": []})", "ListCountries: must not be empty"},
        {R"({"ListCountries": [{"Id": 1, "Name": "A", "ListCities": )" + cities(19) + "}]}",
         "ListCountries[0].ListCities: needs at least 20 cities"},
        {R"({"ListCountries": [{"Id": 1, "Name": "A", "ListCities": )" + cities(20) + R"(}, {"Id": 1, "Name": "A", "ListCities": )" +
             cities(20) + "}]}",
         "ListCountries[1].Id: duplicate country id 1"},
        {R"({"ListCountries": [{"Id": 1, "Name": "", "ListCities": )" + cities(20) + "}]}", "ListCountries[0].Name: must not be empty"},
        {R"({"ListCountries": [{"Id": 1, "Name": "A", "ListCities": [{"name": "Town 0"},)" + cities(20).substr(1) + "}]}",
         "ListCountries[0].ListCities[1].name: duplicate city"},
    };
    for (const auto& c : cases) {
        Write("teams.json", c.text.c_str());
        const std::string error = LoadError([] { SoccerTeamData::Load(); });
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << "\n" << error;
        // The message has to name the file as well as the fault, so that whoever edits the data
        // knows where to look.
        EXPECT_NE(error.find("teams.json"), std::string::npos) << error;
    }
}

TEST_F(SoccerAssets, PreparedPlayersAreReadOnceAndACountrysRostersOnEveryCall) {
    // The resource name is built from the country's name in lower case, with the space turned into
    // an underscore.
    EXPECT_EQ(SoccerDataContainer::CountryRosterResource("South Caldera"), "Data/Rosters/players_south_caldera");
    EXPECT_EQ(SoccerDataContainer::CountryRosterResource("Northmere"), "Data/Rosters/players_northmere");
    auto& store = SoccerDataContainer::Instance();
    Write("players.json", R"({"Free Agents": [{"Id": "p1", "Name": "Ada Penn"}]})");
    const auto first = store.GetExistingPlayers();
    ASSERT_EQ(first->at("Free Agents").size(), 1u);
    EXPECT_EQ(first->at("Free Agents")[0]->Name, "Ada Penn");
    Write("players.json", R"({"Free Agents": []})");
    // The file on disk has changed, but the same shared object comes back, so the cached list is
    // used until ResetExistingPlayers is called.
    EXPECT_EQ(store.GetExistingPlayers(), first) << "read once";
    store.ResetExistingPlayers();
    EXPECT_TRUE(store.GetExistingPlayers()->at("Free Agents").empty()) << "read again after a reset";

    fs::create_directories(dir / "Data" / "Rosters");
    std::ofstream(dir / "Data" / "Rosters" / "players_south_caldera.json") << R"({"Bellport": [{"Id": "b1"}, {"Id": "b2"}]})";
    EXPECT_EQ(SoccerDataContainer::GetExistingPlayersFromCountry("South Caldera")->at("Bellport").size(), 2u);
    // Overwrites the roster and asks again without any reset. The new fault is reported at once,
    // so this path keeps nothing between calls, and the index 1 points to the second of the equal
    // ids.
    std::ofstream(dir / "Data" / "Rosters" / "players_south_caldera.json") << R"({"Bellport": [{"Id": "b1"}, {"Id": "b1"}]})";
    const std::string duplicate = LoadError([] { SoccerDataContainer::GetExistingPlayersFromCountry("South Caldera"); });
    EXPECT_NE(duplicate.find("Bellport[1].Id"), std::string::npos) << "read on every call, and checked: " << duplicate;
    EXPECT_NE(LoadError([] { SoccerDataContainer::GetExistingPlayersFromCountry("Northmere"); }).find("not found"), std::string::npos);
}

TEST_F(SoccerAssets, GoalTemplatesAreCheckedAndAMissingFileGivesNone) {
    // The first goal is valid and the second breaks four rules: a repeated id, an empty name, a
    // type that does not exist and a range whose start of 5 lies above its end of 3. All four must
    // be named in one message.
    Write("SoccerGoalMetadatas.json", R"({"ListGoalMetadatas": [
        {"Id": "a", "Name": "A", "MinRange": 2, "MaxRange": 4, "Type": 1},
        {"Id": "a", "Name": "", "MinRange": 5, "MaxRange": 3, "Type": 6}]})");
    const std::string error = LoadError([] { SoccerGoalMetadatas::Load(); });
    for (const char* problem : {"ListGoalMetadatas[1].Id: duplicate goal id", "ListGoalMetadatas[1].Name",
                                "ListGoalMetadatas[1].Type: unknown goal type 6", "ListGoalMetadatas[1].MinRange"})
        EXPECT_NE(error.find(problem), std::string::npos) << problem << "\n" << error;
    fs::remove(dir / "Data" / "SoccerGoalMetadatas.json");
    Platform::ScopedLogCapture log;
    // Unlike the strict load above, the container answers a missing file with an empty list, so
    // callers get a usable object in either case.
    EXPECT_TRUE(SoccerDataContainer::Instance().GetGoalMetadatas().ListGoalMetadatas.empty());
    EXPECT_TRUE(SoccerPlayerGoalMetadata(Platform::LoadTag{}).Id.empty()) << "a loaded template takes the file's id";
    // A goal made in code gets an id on construction. The load path leaves it empty, so an id left
    // out of the file stays visible and is not covered by a made-up one.
    EXPECT_FALSE(SoccerPlayerGoalMetadata().Id.empty());
}

} // namespace
