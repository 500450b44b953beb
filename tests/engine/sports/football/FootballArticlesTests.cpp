// The football article writer: the power rankings' lines, the all-star game's invented score, and
// no game reports.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

#include "FootballSeasonFixtures.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/articles/TreskoTeamStats.h"
#include "engine/sports/football/text/FootballTreskoEngine.h"
#include "platform/system/RandomSource.h"

namespace FootballTest {
namespace {

// Checks the article writer against texts small enough to predict. Each list built here has one
// sample, so whatever entry is drawn, the wording is known and only the filled-in capital words
// vary. The tests hand this data to the writer through Init, ask for an article, and fetch it by
// the returned id to search its title and content. The all-star test also scripts the random
// source, which it must clear again after each article.
std::shared_ptr<TreskoData> Data() {
    auto data = std::make_shared<TreskoData>();
    const auto sample = [](const std::string& text) {
        auto s = std::make_shared<PersonaTreskoSample>();
        s->Message = text;
        return s;
    };
    data->ListPowerRankingsTitles = {sample("Rankings led by CITY")};
    data->ListPowerRankingsMessages = {sample("TEAM lead the way.")};
    data->ListAllStarTitles = {sample("All-stars")};
    data->ListAllStarMessages = {sample("SCORE for WINNER. WEST | EAST")};
    return data;
}

using FootballArticles = FootballSeasonTest;

TEST_F(FootballArticles, ThePowerRankingsNumberEveryTeamInOrder) {
    auto season = League(2, false);
    FootballTreskoEngine writer;
    writer.Init(Data());
    // Keeps the season's order, which the rank numbers are expected to follow.
    ITreskoEngine::TeamList teams(season->ListTeams.begin(), season->ListTeams.end());
    const auto id = writer.CreateArticleAboutPowerRankings(PersonaCommentator{}, teams, "W0");
    const auto article = writer.GetArticleById(id);
    ASSERT_NE(article, nullptr);
    // Ranks count from 1, so the team at index 2 stands behind "3. ".
    EXPECT_NE(article->Content.find("3. " + teams[2]->City + " " + teams[2]->Name), std::string::npos) << article->Content;
    EXPECT_NE(article->Title.find(teams[0]->City), std::string::npos);
}

TEST_F(FootballArticles, AnAllStarScoreIsNeverATieAndStaysInItsRange) {
    auto season = League(2, false);
    FootballTreskoEngine writer;
    writer.Init(Data());
    const std::vector<ITreskoEngine::TeamPlayer> west{{season->ListTeams[0], season->ListTeams[0]->ListPlayers[0]}};
    const std::vector<ITreskoEngine::TeamPlayer> east{{season->ListTeams[2], season->ListTeams[2]->ListPlayers[0]}};
    // A draw of 3 must read 4-3 and one of 40 must read 41-40, so the tie-break may go one above
    // the drawn score.
    for (const int32_t draw : {3, 40, 17}) {
        // The title and the text drawn from their one-entry lists, then two equal scores: the West gets one more.
        Platform::RandomSource::ScriptInts({0, 0, draw, draw});
        const auto article = writer.GetArticleById(writer.CreateArticleAboutAllStarGame(PersonaCommentator{}, west, east, "A", "B"));
        // Cleared before the assertions, since a failing ASSERT leaves the test at once and would
        // keep the script in place.
        Platform::RandomSource::ClearScript();
        ASSERT_NE(article, nullptr);
        std::smatch m;
        // The sample text opens with SCORE, so the first pair of numbers found is the result, the
        // West's first.
        ASSERT_TRUE(std::regex_search(article->Content, m, std::regex("([0-9]+)-([0-9]+)"))) << article->Content;
        EXPECT_EQ(std::stoi(m[1]), draw + 1);
        EXPECT_EQ(std::stoi(m[2]), draw);
    }
    const TreskoTeamStats stats(0, 0, 0, 0, 0, nullptr, 0, 0);
    // EXPECT_THROW also accepts types derived from std::logic_error.
    EXPECT_THROW(writer.GetArticleAboutGame(PersonaCommentator{}, FootballGameScore{}, *season->ListTeams[0], *season->ListTeams[1], stats, stats,
                                            false, false, false),
                 std::logic_error);
}

} // namespace
} // namespace FootballTest
