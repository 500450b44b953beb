// The draft rankings: the article about the year's picks, stored by the article writer, and the
// mail that announces it, over the shipped templates.
#include <memory>
#include <string>
#include <vector>

#include "TextEngineFixture.h"
#include "common/LogCapture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/league/TestLeague.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/text/articles/BaseTreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/BasePostmanEngine.h"

using namespace VexoEngine20;
using VexoEngine20::Testing::TestPlayer;
using VexoEngine20::Testing::TestTeam;

namespace {

// Nothing is loaded until Init runs, so the fixture calls it before any mail is sent.
class RankingInbox final : public BasePostmanEngine {
public:
    void Init() override { postmanData = ConfigAsset::Load<PostmanData>("Data/postman"); }
};

class Writer final : public BaseTreskoEngine {};

class DraftRankingMailTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        inbox.Init();
        UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
        // The feed knows a single journalist, so whichever way an author is drawn the article must
        // be signed "Ada Reel".
        auto voices = std::make_shared<PersonaData>();
        auto reporter = std::make_shared<PersonaCommentator>();
        reporter->id = "r3";
        reporter->name = "Ada Reel";
        voices->listJournalists = {reporter};
        feed.personaData = voices;
        home = std::make_shared<TestTeam>("Port Kessa", "Gulls");
        home->Id = "team-home";
        away = std::make_shared<TestTeam>("Dunmere", "Foxes <b>");
        away->Id = "team-away";
        pick = std::make_shared<TestPlayer>();
        pick->Id = "p-pick";
        pick->Name = "Rowan RANKING"; // reads like a token: written as it is
        // The test looks the expected name up as ListMetadatas[3], so this number is a zero-based
        // position in the authored list.
        pick->UniversityId = 3;
    }

    RankingInbox inbox;
    Writer writer;
    BasePersonaEngine feed;
    std::shared_ptr<TestTeam> home, away;
    std::shared_ptr<TestPlayer> pick;
};

TEST_F(DraftRankingMailTest, TheArticleRanksTheTeamsAndTheMailPointsToIt) {
    IPostmanEngine::TeamIdAndPlayers picks;
    // The away team's player is the article's pick of the draft although the home team has the
    // higher grade, 71 against 55.
    picks.set("team-away", {pick});
    picks.set("team-home", {std::make_shared<TestPlayer>()});
    // Teams and points run in parallel, so home has 71 and away 55. The last argument is the
    // user's team, whose line the article sets in bold.
    inbox.SendPostDraftRankingMessage(feed, writer, picks, {home, away}, {71, 55}, "team-home");

    ASSERT_EQ(inbox.GetListAllMessages().size(), 1u);
    const auto& mail = *inbox.GetListAllMessages().back();
    EXPECT_EQ(mail.sender, "The Evening Ledger");
    EXPECT_EQ(mail.subject, "Draft report card");
    EXPECT_EQ(mail.body, "Our draft grades are out. Find out how your team did.");
    EXPECT_EQ(mail.tag, BasePostmanEngine::DRAFT_RANKINGS_TAG);
    EXPECT_FALSE(mail.IsNews);

    // The mail's tagId is the article's id, which is how the mail leads to the article in the
    // writer.
    const auto article = writer.GetArticleById(mail.tagId);
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->Title, "Draft report card");
    EXPECT_EQ(article->Author, "Ada Reel");
    const std::string university = UniversityEngine::GetInstance().UniversityMetadatas->ListMetadatas[3]->Name;
    // RANKING in the player's name stays as it is, while the "<" of "Foxes <b>" is written as
    // "<lt>", giving "Foxes <lt>b>". The bold of the user's team closes after its line break, so
    // the second line starts plain.
    EXPECT_EQ(article->Content, "The pick of the draft was <b>Rowan RANKING</b> from <b>" + university +
                                    "</b>, now with <b>" + VerbatimValues::EscapeMarkup(away->getTeamCompleteName(true)) +
                                    "</b>.<br/><b>1. " + home->teamCompleteName() + " (71/80)<br/></b>2. The Dunmere Foxes <lt>b> (55/80)<br/>")
        << article->Content;
}

TEST_F(DraftRankingMailTest, ADraftWithoutPicksOrAnUnknownUniversityStillWritesNothingBroken) {
    VexoTest::LogCapture log;
    // An empty set of picks sends no mail and logs one warning; the count of one mail further down
    // relies on this call adding none.
    inbox.SendPostDraftRankingMessage(feed, writer, {}, {home, away}, {71, 55}, "team-home");
    EXPECT_TRUE(inbox.GetListAllMessages().empty());
    EXPECT_EQ(log.Warnings(), 1u);

    // A university past the authored list: the article names none, the mail still goes.
    pick->UniversityId = 500;
    IPostmanEngine::TeamIdAndPlayers picks;
    picks.set("team-away", {pick});
    // Two teams but one number: home gets 71 and away, which has none, is shown with 0. The id
    // "nobody" matches neither team.
    inbox.SendPostDraftRankingMessage(feed, writer, picks, {home, away}, {71}, "nobody");
    ASSERT_EQ(inbox.GetListAllMessages().size(), 1u);
    const auto article = writer.GetArticleById(inbox.GetListAllMessages().back()->tagId);
    ASSERT_NE(article, nullptr);
    // The missing name leaves its bold tags empty, and the sentence around them is kept.
    EXPECT_NE(article->Content.find("from <b></b>"), std::string::npos) << article->Content;
    EXPECT_NE(article->Content.find("(0/80)"), std::string::npos) << article->Content; // no points given
}

} // namespace
