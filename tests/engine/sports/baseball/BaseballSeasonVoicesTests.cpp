// One seeded season followed from its games to their posts, the awards' mails and articles, and
// the titles in the report: every award a fan expects is given, and only to players who qualify.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BaseballTextFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/season/BaseballSeasonReport.h"
#include "engine/sports/baseball/season/BaseballSeasonVoices.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/inbox/PostmanMessage.h"

using namespace VexoEngine20;

namespace VexoTest::Baseball {
namespace {

constexpr int VOICES_TEAMS = 10;

class BaseballSeasonVoicesTest : public BaseballTextTest {
protected:
    void SetUp() override {
        BaseballTextTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().StringProvider = &strings;
        feed.Init();
        inbox.Init();
        writer.Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        Platform::RandomSource::Seed(7);
        auto teams = GeneratedLeagueTeams(VOICES_TEAMS);
        // A rookie batter and a rookie pitcher in every team, for the rookies of the year.
        for (const auto& team : teams) {
            team->listBatters.back()->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
            team->listPitchers.front()->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
        }
        season = BaseballSport::NewSeason(teams);
        BaseballSeasonVoices::Engines engines;
        engines.Strings = &strings;
        engines.Feed = &feed;
        engines.Inbox = &inbox;
        engines.Articles = &writer;
        engines.FollowedTeamId = "T0";
        BaseballSeasonVoices::Enable(engines);
    }
    void TearDown() override {
        BaseballSeasonVoices::Disable();
        DataContainer::Instance().StringProvider = nullptr;
        BaseballTextTest::TearDown();
    }
    std::vector<std::shared_ptr<BaseballReportLine>> Awards(const std::string& award) {
        std::vector<std::shared_ptr<BaseballReportLine>> out;
        for (const auto& line : BaseballSeasonVoices::Report(*season)->ListAwards)
            if (line->Label == award) out.push_back(line);
        return out;
    }
    std::shared_ptr<SportsPlayer> ById(const std::string& id) { return season->GetPlayerById(id); }
    int32_t CountOf(const std::string& key) {
        const auto* count = BaseballSeasonVoices::Report(*season)->MapCounts.find(key);
        return count ? *count : 0;
    }

    // A day of the day routine with this test's engines, the voices around it.
    void PlayDay() {
        Platform::RandomSource::Seed(BaseballSport::DaySeed(*season));
        const auto games = BaseballSport::UnplayedGames(*season);
        BaseballSeasonVoices::OnDayStarting(*season);
        season->FinishCurrentGameDay(&strings, std::string(), &feed, &writer, &inbox, nullptr, nullptr);
        BaseballSeasonVoices::OnDayFinished(*season, BaseballSport::PlayedGames(*season, games));
    }

    Logger::ScopedCanLogForTests quiet{false};
    BaseballPersonaEngine feed;
    BaseballPostmanEngine inbox;
    BaseballTreskoEngine writer;
    std::shared_ptr<BaseballSeason> season;
};

TEST_F(BaseballSeasonVoicesTest, FromAGameToItsPostsMailsArticlesAndAwards) {
    while (season->CurrentDay <= 41) PlayDay(); // the news of a day comes as it is finished
    // The followed team's games were talked about, the week awards posted and mailed.
    EXPECT_GT(CountOf("post: game"), 0);
    // Each of its games has its recap, stored under the game's id and posted by title.
    const auto followed = season->TeamStatsById("T0");
    ASSERT_TRUE(followed);
    EXPECT_EQ(CountOf("article: game"), followed->Wins + followed->Loses);
    EXPECT_EQ(CountOf("mail: players of the week"), CountOf("post: players of the week"));
    EXPECT_GT(CountOf("mail: players of the week"), 0);
    const auto weeks = Awards(BaseballAwarder::AWARD_BATTER_WEEK);
    ASSERT_FALSE(weeks.empty());
    const auto batter = ById(weeks.front()->PlayerId);
    ASSERT_TRUE(batter);
    EXPECT_NE(std::find(batter->ListTitles.begin(), batter->ListTitles.end(), BaseballBatter::BATTER_TITLE_PLAYER_WEEK),
              batter->ListTitles.end());
    // The all-star game of day 40: its article, the mail that points to it, its feed post.
    EXPECT_EQ(Awards(BaseballAwarder::AWARD_ALL_STAR_GAME).size(), 1u);
    EXPECT_EQ(CountOf("article: all-star game"), 1);
    bool mailed = false;
    for (const auto& m : inbox.GetListAllMessages())
        if (const auto article = writer.GetArticleById(m->tagId))
            mailed = mailed || article->Content.find(" from City ") != std::string::npos;
    EXPECT_TRUE(mailed);
    // The news room's articles: power rankings on days 7 to 35, magazine issues on days 20 and 41.
    EXPECT_EQ(CountOf("article: news"), 7);

    while (!season->IsSeasonComplete()) PlayDay();
    for (const auto* award : {&BaseballAwarder::AWARD_MVP_BATTER, &BaseballAwarder::AWARD_MVP_PITCHER,
                              &BaseballAwarder::AWARD_ROOKIE_BATTER, &BaseballAwarder::AWARD_BATTER_MONTH,
                              &BaseballAwarder::AWARD_PITCHER_MONTH, &BaseballAwarder::AWARD_COACH})
        EXPECT_FALSE(Awards(*award).empty()) << *award;
    const auto mvp = std::dynamic_pointer_cast<BaseballBatter>(ById(Awards(BaseballAwarder::AWARD_MVP_BATTER).front()->PlayerId));
    ASSERT_TRUE(mvp);
    EXPECT_EQ(season->MvpBatterId, mvp->Id);
    // Qualifying: defenders with more than 60 games, rookies still at the rookie level.
    for (const auto& line : Awards(BaseballAwarder::AWARD_DEFENDER)) {
        const auto defender = ById(line->PlayerId);
        ASSERT_TRUE(defender);
        EXPECT_GT(defender->SeasonGames, BaseballAwarder::DEFENDER_MIN_GAMES) << line->PlayerName;
    }
    for (const auto& line : Awards(BaseballAwarder::AWARD_ROOKIE_BATTER))
        EXPECT_EQ(ById(line->PlayerId)->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE) << line->PlayerName;
    // The regular season's leaders were taken before the playoffs.
    const auto report = BaseballSeasonVoices::Report(*season);
    ASSERT_FALSE(report->ListLeaders.empty());
    EXPECT_EQ(report->ListLeaders.front()->Day, season->DaysInSeason());
}

// The day routine recaps the user's team's game, and no other.
TEST_F(BaseballSeasonVoicesTest, TheDayRoutineRecapsTheUsersGames) {
    const auto day = season->GetCurrentGameDay();
    ASSERT_TRUE(day);
    season->FinishCurrentGameDay(&strings, "T3", &feed, &writer, &inbox, nullptr, nullptr);
    int recaps = 0;
    for (const auto& score : day->GetListGameScores()) {
        const bool users = score->homeTeamId == "T3" || score->visitorTeamId == "T3";
        const auto article = writer.GetArticleById(score->id);
        EXPECT_EQ(article != nullptr, users) << score->homeTeamId << " v " << score->visitorTeamId;
        if (article) ++recaps;
    }
    EXPECT_EQ(recaps, 1);
    EXPECT_EQ(CountOf("article: game"), 1) << "counted as it was written";
}

} // namespace
} // namespace VexoTest::Baseball
