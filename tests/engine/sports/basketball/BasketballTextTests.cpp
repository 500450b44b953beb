// The basketball inbox, feed and article writer over the shipped templates: who signs the
// morale mails, the free-agency list, the projections' order, the posts after a game, and the
// three articles (bold coach's team, the all-star score, the positional lines), names escaped once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BasketballTextFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/sports/basketball/game/BasketballGameScore.h"
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"
#include "engine/sports/basketball/text/BasketballPostmanEngine.h"
#include "engine/sports/basketball/text/BasketballTreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/articles/TreskoTeamStats.h"
#include "engine/text/articles/TreskoSample.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/system/RandomSource.h"

using namespace VexoTest::Basketball;
using Platform::RandomSource;

namespace {

// Counts matches that do not overlap, since each search resumes behind the last match: "aa" is
// found once in "aaa". The piece must not be empty, or the search would not advance.
size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
    return n;
}

class BasketballTextWritersTest : public BasketballTextTest {
protected:
    void SetUp() override {
        // The base SetUp goes first because it sets the resource root from which the shipped
        // templates are loaded.
        BasketballTextTest::SetUp();
        DataContainer::Instance().Type = DataContainer::GameType::Basketball;
        inbox.Init();
        articles.Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
    }
    void TearDown() override {
        // The game type lives in the shared container, so it is put back for tests that run later
        // in the same process.
        DataContainer::Instance().Type = DataContainer::GameType::Guild;
        BasketballTextTest::TearDown();
    }
    // Messages are appended, so the newest is at the back; an empty inbox gives null, which
    // callers check with ASSERT_TRUE before reading fields.
    std::shared_ptr<PostmanMessage> LastMail() {
        auto& all = inbox.GetListAllMessages();
        return all.empty() ? nullptr : all.back();
    }
    BasketballPostmanEngine inbox;
    BasketballTreskoEngine articles;
};

// Angry means a morale below 20, and roster order decides among several: calm at 20 is passed
// over, angry at 19 signs, and angrier at 0 is not reached although he is unhappier.
TEST_F(BasketballTextWritersTest, TheFirstUnhappyPlayerSignsTheAngryMail) {
    auto calm = Blank("calm"), angry = Blank("angry"), angrier = Blank("angrier");
    calm->Morale = 20;
    angry->Morale = 19;
    angrier->Morale = 0;
    auto team = TeamOf("T", {calm, angry, angrier});
    team->CoachName = TRICKY_NAME;
    inbox.SendAngryPlayerMessage(*team);
    const auto mail = LastMail();
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->sender, "Player angry");
    EXPECT_EQ(mail->tagId, "angry");
    EXPECT_EQ(mail->senderTeamId, "T");
    EXPECT_FALSE(mail->IsNews);
    // COACH is the template's token for the coach's name, so finding it in the body would mean it
    // was left unfilled.
    EXPECT_EQ(mail->body.find("COACH"), std::string::npos);
    EXPECT_EQ(mail->body.find(TRICKY_NAME), std::string::npos) << "the coach's name is escaped in the body";

    const size_t before = inbox.GetListAllMessages().size();
    // All three now stand at exactly 20, which is neither below 20 nor above 80, so the next two
    // sends add nothing. Once calm rises to 81 the happy mail goes out, and the inbox grows by one
    // in total.
    angry->Morale = 20;
    angrier->Morale = 20;
    inbox.SendAngryPlayerMessage(*team);
    EXPECT_EQ(inbox.GetListAllMessages().size(), before);
    inbox.SendHappyPlayerMessage(*team);
    EXPECT_EQ(inbox.GetListAllMessages().size(), before) << "nobody above 80";
    calm->Morale = 81;
    inbox.SendHappyPlayerMessage(*team);
    ASSERT_EQ(inbox.GetListAllMessages().size(), before + 1);
    EXPECT_EQ(LastMail()->sender, "Player calm");
}

TEST_F(BasketballTextWritersTest, TheFreeAgencyMailListsTheBasketballPlayers) {
    auto star = Blank("star");
    star->Name = "Ode Marlin";
    star->Nickname = "Glide";
    star->Age = 27;
    auto plain = Blank("plain");
    plain->Name = "Ivo Penn";
    plain->Age = 31;
    // The null entry must be skipped without leaving an empty line. A nickname appears in quotes
    // after the name, and a player without one gets no empty quotes.
    inbox.SendFreeAgencyOpeningMessage({star, nullptr, plain});
    auto mail = LastMail();
    ASSERT_TRUE(mail);
    EXPECT_NE(mail->body.find("<br/><br/>Ode Marlin \"Glide\" - 27 years old<br/>Ivo Penn - 31 years old<br/>"),
              std::string::npos)
        << mail->body;
    EXPECT_EQ(mail->tag, BasePostmanEngine::FREE_AGENCY_TAG);
    EXPECT_TRUE(mail->IsNews);

    // With no players the body ends in the two line breaks that would come before the list;
    // together they are the ten characters compared below.
    inbox.SendFreeAgencyOpeningMessage({});
    mail = LastMail();
    EXPECT_EQ(mail->body.substr(mail->body.size() - 10), "<br/><br/>");
}

TEST_F(BasketballTextWritersTest, PowerRankingsMarkOnlyTheCoachsTeamInBold) {
    auto first = TeamOf("A", {}), second = TeamOf("B", {}), third = TeamOf("C", {});
    second->City = TRICKY_NAME;
    // The ranking is the order of the list passed in, and "B" is the id of the coach's team, so
    // the second line is the one in bold.
    const std::string id = articles.CreateArticleAboutPowerRankings(PersonaCommentator{}, {first, second, third}, "B");
    const auto article = articles.GetArticleById(id);
    ASSERT_TRUE(article);
    EXPECT_EQ(Count(article->Content, "<b>"), 1u);
    EXPECT_NE(article->Content.find("1. City A Club A\n"), std::string::npos) << article->Content;
    // Escaping turns each opening angle bracket into the lt form and leaves the closing bracket
    // and the ampersand alone. The bold tags around the line are the writer's own and stay real
    // markup.
    EXPECT_NE(article->Content.find("<b>2. Ana <lt>i>Ruiz<lt>/i> & Co Club B</b>\n"), std::string::npos)
        << article->Content;
    EXPECT_EQ(article->AuthorId, "jf");
}

// Scripted draws make both sides score 120. The writer may not report a draw, so the West gets one
// more point and the article reads 121-120 with the West as winner.
TEST_F(BasketballTextWritersTest, AnAllStarTieGoesOneUpToTheWest) {
    auto w = Blank("w"), e = Blank("e");
    w->Name = "West Star";
    w->Nickname = "Sky";
    e->Name = "East Star";
    auto westTeam = TeamOf("W", {w}), eastTeam = TeamOf("E", {e});
    // A template that names every token shows them filled.
    auto data = std::make_shared<TreskoData>();
    // One sample serves as both title and text, and the bars between its tokens show which token
    // produced which piece.
    auto sample = std::make_shared<PersonaTreskoSample>();
    sample->Message = "WEST|EAST|WCAPTAIN|ECAPTAIN|COACH1|COACH2|SCORE|WINNER";
    data->ListAllStarMessages = {sample};
    data->ListAllStarTitles = {sample};
    BasketballTreskoEngine writer;
    writer.Init(data);
    RandomSource::ScriptInts({0, 0, 120, 120}); // the title, the text, then the two scores
    const auto article = writer.GetArticleById(writer.CreateArticleAboutAllStarGame(
        PersonaCommentator{}, {ITreskoEngine::TeamPlayer(westTeam, w)}, {ITreskoEngine::TeamPlayer(eastTeam, e)},
        "Coach One", "Coach Two"));
    ASSERT_TRUE(article);
    // The team tokens give name, nickname, city and a line break, while the captain tokens give
    // the bare name. With a single player a side, that player is also the captain.
    EXPECT_EQ(article->Content, "West Star\"Sky\" from City W<br/>|East Star from City E<br/>|West Star|East Star|"
                                "Coach One|Coach Two|121-120|West Star");
}

// The center is passed before the point guard and must come out first, although the position lists
// start with the point guard: the writer does not sort by position.
TEST_F(BasketballTextWritersTest, PositionalPlayersAreListedInTheOrderGiven) {
    auto data = std::make_shared<TreskoData>();
    auto sample = std::make_shared<PersonaTreskoSample>();
    // A list holding this single template leaves the random pick no choice, so the whole content
    // can be compared.
    sample->Message = "Best: BATTERS";
    data->ListPositionPlayersYearMessages = {sample};
    data->ListPositionPlayersYearTitles = {sample};
    BasketballTreskoEngine writer;
    writer.Init(data);
    auto c = Blank("c", BasketballPlayer::POSITION_CENTER), g = Blank("g", BasketballPlayer::POSITION_PG);
    c->Name = TRICKY_NAME;
    g->Nickname = "Quick";
    auto team = TeamOf("T", {c, g});
    const auto article = writer.GetArticleById(writer.CreateArticleAboutPositionPlayersOfYear(
        PersonaCommentator{}, {ITreskoEngine::TeamPlayer(team, c), ITreskoEngine::TeamPlayer(team, g)},
        strings.GetStringArray("player_positions_acronyms"), strings.GetStringArray("player_positions")));
    ASSERT_TRUE(article);
    EXPECT_EQ(article->Content, "Best: <b>Center:</b> Ana <lt>i>Ruiz<lt>/i> & Co from City T<br/>"
                                "<b>Point guard:</b> Player g from City T \"Quick\"<br/>");
}

// The shared writer interface offers game reports, but the basketball writer answers the call with
// a logic_error. Blank inputs are enough, as only the exception is checked.
TEST_F(BasketballTextWritersTest, BasketballWritesNoGameReports) {
    const BasketballGameScore score;
    const auto team = TeamOf("T", {});
    const TreskoTeamStats stats(0, 0, 0, 0, 0, nullptr, 0, 0);
    EXPECT_THROW(articles.GetArticleAboutGame(PersonaCommentator{}, score, *team, *team, stats, stats, false, false, false),
                 std::logic_error);
}

TEST_F(BasketballTextWritersTest, AfterAWinOnlyTheWinnersFansPost) {
    BasketballPersonaEngine feed;
    feed.Init();
    BasketballTeam::PlayerList starters;
    // One starter for each position from 0 to 4, with ids s0 to s4.
    for (int i = 0; i < 5; ++i) starters.push_back(Blank("s" + std::to_string(i), i));
    auto user = TeamOf("U", starters), other = TeamOf("O", {Blank("o")});
    BasketballGameScore score;
    score.id = "g1";
    score.homeTeamId = "O";
    score.visitorTeamId = "U";
    score.finalHomeTeamScore = 80;
    score.finalVisitorTeamScore = 91;
    // The home team comes before the visitor, matching the ids in the score. The user's team U is
    // the visitor here and wins 91 to 80.
    feed.GenerateMessagesForGame(strings, score, *other, *user, false, "U");
    const auto posts = feed.GetListMessages();
    // Without this minimum the loop below would also pass on an empty feed.
    ASSERT_GE(posts.size(), 3u) << "two fan posts and the summary at least";
    for (const auto& post : posts) {
        // These phrases mark posts by the losing side's fans. They must follow the wording of the
        // templates, since a phrase no template uses could never be found and the check would pass
        // for nothing.
        for (const char* loserWords : {"needs to find", "too many missed", "ran out of legs"})
            EXPECT_EQ(post->Content.find(loserWords), std::string::npos) << post->Content;
    }
}

} // namespace
