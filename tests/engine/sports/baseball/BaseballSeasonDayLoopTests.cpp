// A small league played through the day routine and the store day by day: to its champion, and
// saved half-way, forgotten and resumed from its files to the same checksum; the routine's rules
// on the way (playoffs opening, starters' rest, a day already played, rivals, the final's MVP).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/common/GeneratedNames.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball {
namespace {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::BaseballSport;
using VexoEngine20::BaseballBatter;
using VexoEngine20::BaseballPitcher;

constexpr int TEAMS = 10;

std::vector<std::shared_ptr<BaseballTeam>> GeneratedTeams() { return GeneratedLeagueTeams(TEAMS); }

class BaseballSeasonDayTest : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
    }
    std::shared_ptr<BaseballSeason> NewLeague(uint64_t seed) {
        Platform::RandomSource::Seed(seed);
        return BaseballSport::NewSeason(GeneratedTeams());
    }
    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(BaseballSeasonDayTest, ASeasonSavedHalfWayResumesToTheSameChecksum) {
    auto straight = NewLeague(21);
    while (!straight->IsSeasonComplete()) BaseballSport::PlayDay(straight);
    const uint64_t expected = BaseballSport::Checksum(*straight);
    ASSERT_FALSE(straight->PlayoffsChampionTeamId.empty());
    EXPECT_THROW(BaseballSport::PlayDay(straight), std::logic_error);
    int games = 0;
    for (const auto& row : straight->ListTeamsStats) games += row->Wins;
    EXPECT_EQ(games, straight->DaysInSeason() * TEAMS / 2);

    // The same league again, from its first day, in a fresh folder: stopped at day 41 and in the
    // playoffs, each time forgotten and read back from its files, then played on.
    TearDown();
    SetUp();
    auto season = NewLeague(21);
    for (int stopAt : {41, straight->DaysInSeason() + 3}) {
        while (season->CurrentDay < stopAt) BaseballSport::PlayDay(season);
        BaseballDataContainer::Instance().RestartGame();
        auto resumed = BaseballDataContainer::Instance().GetSeason();
        ASSERT_NE(resumed, nullptr);
        ASSERT_NE(resumed, season);
        EXPECT_EQ(resumed->CurrentDay, stopAt);
        season = resumed;
    }
    while (!season->IsSeasonComplete()) BaseballSport::PlayDay(season);
    EXPECT_EQ(season->PlayoffsChampionTeamId, straight->PlayoffsChampionTeamId);
    EXPECT_EQ(BaseballSport::Checksum(*season), expected);
}

TEST_F(BaseballSeasonDayTest, ALostDayToComeIsMadeAgainUnplayedAndAPlayedOneIsNot) {
    auto season = NewLeague(4);
    ASSERT_EQ(season->ListGamedaysIds.size(), static_cast<size_t>(season->DaysInSeason()));
    EXPECT_EQ(season->GetGameDay(season->DaysInSeason()), nullptr);
    EXPECT_EQ(season->GetGameDay(-1), nullptr);

    // Day 1's file gone: its twin, day 0, has the same games, so the season ends as if nothing
    // happened. A played day is not made again.
    BaseballSport::PlayDay(season);
    saver->WaitForWrites();
    const std::string lost = season->ListGamedaysIds[1];
    const std::string played = season->ListGamedaysIds[0];
    BaseballDataContainer::Instance().RestartGame();
    saver->Delete("PREFS_GAMEDAY" + lost, true);
    saver->Delete("PREFS_GAMEDAY" + played, true);
    auto reloaded = BaseballDataContainer::Instance().GetSeason();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->RebuildGameDay(played), nullptr);
    auto rebuilt = reloaded->GetGameDay(1);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->id, lost);
    EXPECT_EQ(rebuilt->GetListGameScores().size(), static_cast<size_t>(TEAMS / 2));
    for (const auto& score : rebuilt->GetListGameScores()) EXPECT_FALSE(score->HasBeenPlayed());

    // Both days of a pair gone: every team plays once, in a fixed order.
    saver->Delete("PREFS_GAMEDAY" + reloaded->ListGamedaysIds[2], true);
    saver->Delete("PREFS_GAMEDAY" + reloaded->ListGamedaysIds[3], true);
    auto paired = reloaded->RebuildGameDay(reloaded->ListGamedaysIds[3]);
    ASSERT_NE(paired, nullptr);
    std::vector<std::string> playing;
    for (const auto& score : paired->GetListGameScores()) playing.insert(playing.end(), {score->homeTeamId, score->visitorTeamId});
    std::sort(playing.begin(), playing.end());
    EXPECT_EQ(std::adjacent_find(playing.begin(), playing.end()), playing.end()) << "no team plays twice";
    EXPECT_EQ(playing.size(), static_cast<size_t>(TEAMS));

    // The season plays on to its champion.
    BaseballDataContainer::Instance().RestartGame();
    auto resumed = BaseballDataContainer::Instance().GetSeason();
    while (!resumed->IsSeasonComplete()) BaseballSport::PlayDay(resumed);
    EXPECT_FALSE(resumed->PlayoffsChampionTeamId.empty());
}

TEST_F(BaseballSeasonDayTest, ALostDayToComeLeavesTheSeasonEqualToAStraightOne) {
    auto straight = NewLeague(4);
    while (!straight->IsSeasonComplete()) BaseballSport::PlayDay(straight);
    const uint64_t expected = BaseballSport::Checksum(*straight);
    TearDown();
    SetUp();
    auto season = NewLeague(4);
    BaseballSport::PlayDay(season);
    saver->WaitForWrites();
    BaseballDataContainer::Instance().RestartGame();
    saver->Delete("PREFS_GAMEDAY" + season->ListGamedaysIds[1], true);
    auto resumed = BaseballDataContainer::Instance().GetSeason();
    while (!resumed->IsSeasonComplete()) BaseballSport::PlayDay(resumed);
    EXPECT_EQ(BaseballSport::Checksum(*resumed), expected);

    // A day beyond the stored calendar has no games; the day still passes.
    auto beyond = NewLeague(5);
    BaseballSport::PlayDay(beyond);
    beyond->ListGamedaysIds.resize(1);
    EXPECT_EQ(BaseballSport::PlayDay(beyond), 0);
    EXPECT_EQ(beyond->CurrentDay, 2);
}

// After regular-season day 81 the day is 82 and the playoffs are open; the awards step that
// follows finds the playoffs and votes nothing. In the playoffs every team's starter is the
// rested one: none starts two days running (the first of the staff is the next game's starter).
TEST_F(BaseballSeasonDayTest, ThePlayoffsOpenAfterTheLastDayAndTheirStartersAreRested) {
    auto season = NewLeague(8);
    while (season->CurrentDay < season->DaysInSeason() - 1) BaseballSport::PlayDay(season);
    int awards = 0;
    // The triple crowns belong to the playoffs' opening, not to the day's awards.
    VexoEngine20::BaseballAwarder::SetAwardListener([&](const VexoEngine20::BaseballAwardNotice& notice) {
        if (notice.Award != VexoEngine20::BaseballAwarder::AWARD_TRIPLE_CROWN) ++awards;
    });
    BaseballSport::PlayDay(season);
    VexoEngine20::BaseballAwarder::SetAwardListener(nullptr);
    EXPECT_EQ(season->CurrentDay, season->DaysInSeason());
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentPlayoffsStep, BaseballSeason::PlayoffsStep::Wildcard);
    EXPECT_EQ(awards, 0);

    std::map<std::string, std::string> yesterday; // team -> the starter of its game the day before
    int checked = 0;
    while (!season->IsSeasonComplete()) {
        std::map<std::string, std::string> today;
        if (const auto day = season->GetCurrentGameDay())
            for (const auto& score : day->GetListGameScores())
                for (const auto& id : {score->homeTeamId, score->visitorTeamId}) {
                    const auto team = season->GetBaseballTeamById(id);
                    ASSERT_FALSE(team->listPitchers.empty());
                    today[id] = team->listPitchers.front()->Id;
                    if (yesterday.count(id)) {
                        EXPECT_NE(today[id], yesterday[id]) << id << " on playoff day " << season->PlayoffsDay;
                        ++checked;
                    }
                }
        BaseballSport::PlayDay(season);
        yesterday = today;
    }
    EXPECT_GT(checked, 10);
}

struct RivalCounter : VexoEngine20::INeverendingEngine {
    int rivals = 0;
    void Init(std::shared_ptr<VexoEngine20::NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<VexoEngine20::SportsTeam>&, VexoEngine20::IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<VexoEngine20::PlayerProfile>&, const std::shared_ptr<VexoEngine20::SportsTeam>&,
                           const std::shared_ptr<VexoEngine20::SportsTeam>&, int32_t, bool, VexoEngine20::IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(const std::shared_ptr<VexoEngine20::PlayerProfile>&, const std::shared_ptr<VexoEngine20::SportsTeam>&,
                        const std::shared_ptr<VexoEngine20::SportsTeam>&, VexoEngine20::IPostmanEngine&) override {
        ++rivals;
    }
    void OnSeasonFinished(const std::shared_ptr<VexoEngine20::PlayerProfile>&, const std::shared_ptr<VexoEngine20::SportsTeam>&,
                          const std::shared_ptr<VexoEngine20::SportsTeam>&, bool, VexoEngine20::IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<VexoEngine20::PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<VexoEngine20::PlayerProfile>&, const std::shared_ptr<VexoEngine20::SportsTeam>&) override {}
};

// A day whose games were played already (the user's game played live) keeps their results and
// still runs the day; a heavy enough loss of the user's team makes a rival: 3 runs on day 25
// (margin needed 3), not on day 15 (4 needed), nor once the team has a rival.
TEST_F(BaseballSeasonDayTest, APlayedDayKeepsItsResultsAndAHeavyLossMakesARival) {
    struct Case {
        int day;
        bool hasRival;
        int rivals;
    };
    for (const Case& c : {Case{25, false, 1}, Case{15, false, 0}, Case{25, true, 0}, Case{3, false, 0}}) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.hasRival ? " with a rival" : ""));
        auto season = NewLeague(3);
        season->CurrentDay = c.day;
        const auto day = season->GetCurrentGameDay();
        ASSERT_NE(day, nullptr);
        const auto user = season->GetBaseballTeamById(day->GetListGameScores().front()->homeTeamId);
        if (c.hasRival) user->RivalTeamId = "T9";
        for (const auto& score : day->GetListGameScores()) {
            score->summary = "played live";
            score->homeTeamScore = 2;
            score->visitorTeamScore = 5;
        }
        const auto row = season->GetTeamStatsById(user->Id);
        const int wins = row->Wins, loses = row->Loses;
        VexoEngine20::BaseballPostmanEngine inbox;
        RivalCounter endless;
        season->FinishCurrentGameDay(nullptr, user->Id, nullptr, nullptr, &inbox, &endless, nullptr);
        EXPECT_EQ(season->CurrentDay, c.day + 1);
        for (const auto& score : day->GetListGameScores()) {
            EXPECT_EQ(score->summary, "played live");
            EXPECT_EQ(score->homeTeamScore, 2);
        }
        EXPECT_EQ(row->Wins, wins);
        EXPECT_EQ(row->Loses, loses);
        EXPECT_EQ(endless.rivals, c.rivals);
        TearDown();
        SetUp();
    }
}

struct MvpMailCounter : VexoEngine20::BaseballPostmanEngine {
    int mails = 0;
    void AddCupMvpMessage(const VexoEngine20::SportsTeam&, const VexoEngine20::SportsPlayer&) override { ++mails; }
};

// The final's deciding game names its cup MVP: the winner's first pitcher after a 1-0 win, else
// the batter the winner's plays point to; a win that does not end the final names no one.
TEST_F(BaseballSeasonDayTest, TheFinalsDecidingGameNamesItsCupMvp) {
    struct Case {
        int homeRuns, visitorRuns, winsBefore;
        bool pitcher, batter;
    };
    for (const Case& c : {Case{1, 0, 3, true, false}, Case{6, 2, 3, false, true}, Case{1, 0, 2, false, false}}) {
        SCOPED_TRACE(std::to_string(c.homeRuns) + "-" + std::to_string(c.visitorRuns) + " after " + std::to_string(c.winsBefore));
        auto season = NewLeague(3);
        season->seasonType = VexoEngine20::Season::SEASON_TYPE_PLAYOFFS;
        season->ListPlayoffsFinaleTeamIds = {"T0", "T1"};
        season->GetTeamStatsById("T0")->PlayoffsWins = c.winsBefore;
        const auto home = season->GetBaseballTeamById("T0");
        VexoEngine20::BaseballGame game(home, season->GetBaseballTeamById("T1"));
        game.journal = nullptr;
        game.personalities = nullptr;
        while (!game.IsFinished) game.PlayNextPitch();
        game.HomeTeamScore = c.homeRuns;
        game.VisitorTeamScore = c.visitorRuns;
        MvpMailCounter inbox;
        season->UpdateTeamsFromGame(game, nullptr, std::string(), &inbox, nullptr);
        const auto& titles = home->listPitchers.front()->ListTitles;
        const bool pitcherMvp = std::count(titles.begin(), titles.end(), BaseballPitcher::PITCHER_TITLE_CUP_MVP) == 1;
        bool batterMvp = false;
        for (const auto& b : home->listBatters)
            batterMvp = batterMvp || std::count(b->ListTitles.begin(), b->ListTitles.end(), BaseballBatter::BATTER_TITLE_CUP_MVP) == 1;
        EXPECT_EQ(pitcherMvp, c.pitcher);
        EXPECT_EQ(batterMvp, c.batter);
        EXPECT_EQ(inbox.mails, c.pitcher || c.batter ? 1 : 0);
        TearDown();
        SetUp();
    }
}

// A played day is written with the day that plays it and never again: its play-by-play is most of
// the bytes of a season's saves.
TEST_F(BaseballSeasonDayTest, APlayedDayIsWrittenOnce) {
    auto season = NewLeague(12);
    saver->WaitForWrites();
    std::map<std::string, int> writes;
    VexoEngine20::DataSaver::SetStoreObserverForTests([&](const std::string& key, std::optional<size_t> bytes) {
        if (bytes) ++writes[key];
    });
    std::vector<std::string> played;
    std::map<std::string, int> afterPlayed;
    while (season->CurrentDay < 20) {
        const std::string id = season->ListGamedaysIds[static_cast<size_t>(season->CurrentDay)];
        played.push_back(id);
        saver->WaitForWrites();
        const int before = writes["PREFS_GAMEDAY" + id];
        BaseballSport::PlayDay(season);
        saver->WaitForWrites();
        afterPlayed[id] = writes["PREFS_GAMEDAY" + id];
        EXPECT_GT(afterPlayed[id], before) << id;
        season->GetGameDay(season->CurrentDay + 1); // the days ahead are looked at too
    }
    saver->WaitForWrites();
    VexoEngine20::DataSaver::SetStoreObserverForTests(nullptr);
    for (const auto& id : played) EXPECT_EQ(writes["PREFS_GAMEDAY" + id], afterPlayed[id]) << id;
    EXPECT_EQ(writes["PREFS_SEASON"], 20);
    // What was written is what the season played: read back, it plays on to the same end.
    BaseballDataContainer::Instance().RestartGame();
    auto resumed = BaseballDataContainer::Instance().GetSeason();
    ASSERT_NE(resumed, nullptr);
    for (const auto& id : played) {
        const auto day = resumed->GetNullableGameDayById(id);
        ASSERT_NE(day, nullptr);
        for (const auto& score : day->GetListGameScores()) EXPECT_TRUE(score->HasBeenPlayed() || !score->summary.empty());
    }
}

// The offers waiting for the user stay while trades are open and go once they close; a trade
// day keeps only offers not made before.
TEST_F(BaseballSeasonDayTest, TheUsersTradeOffersGoWhenTradesClose) {
    struct Case {
        int day;
        bool kept;
    };
    for (const Case& c : {Case{12, true}, Case{44, true}, Case{45, false}, Case{60, false}}) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        auto season = NewLeague(6);
        season->CurrentDay = c.day;
        VexoEngine20::ScoutingEngine::GetInstance().InitMetadata(VexoEngine20::ScoutingMetadata::Load()); // the scouting days
        auto& data = VexoEngine20::DataContainer::Instance();
        data.saveTradeOffers(std::vector<std::shared_ptr<VexoEngine20::TradeOffer>>{std::make_shared<VexoEngine20::TradeOffer>(
            "T1", "T0", std::vector<std::string>{}, std::vector<std::string>{}, false, false)});
        season->FinishCurrentGameDay(nullptr, "T0", nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(data.getListTradeOffers().size(), c.kept ? 1u : 0u);
        TearDown();
        SetUp();
    }
}

TEST(BaseballSeasonDayRules, TheRivalMarginAndTheTradeDaysFollowTheCalendar) {
    for (const auto& [day, margin] : std::vector<std::pair<int, int>>{{4, 5}, {9, 5}, {10, 4}, {19, 4}, {25, 3}, {30, 2}, {45, 1}, {50, 0}, {81, -3}})
        EXPECT_EQ(BaseballSeason::RivalMarginForDay(day), margin) << day;
    std::vector<int> tradeDays;
    for (int day = 0; day < 82; ++day)
        if (BaseballSeason::IsTradeDay(day)) tradeDays.push_back(day);
    EXPECT_EQ(tradeDays, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 41}));
}

} // namespace
} // namespace VexoTest::Baseball
