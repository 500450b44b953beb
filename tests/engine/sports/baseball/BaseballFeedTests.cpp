// The baseball feed: the posts after a game, the interviews' sides, the award posts and mails,
// contests, outside fan posts and interview extracts, over the shipped templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "BaseballTextFixture.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/text/feed/PersonaSample.h"

using namespace VexoEngine20;

namespace VexoTest::Baseball {
namespace {

// Drives the baseball feed and its mailbox with two small teams and compares the finished text
// word for word. A test passes a sample or a result to BaseballPersonaEngine, which fills in the
// template words and appends posts; award messages also go to BaseballPostmanEngine as mails.
// Where the wording matters, a single sample made here is passed in, so that the random choice of
// template has only one outcome. The engines must be initialised before use, since several tests
// read or replace the feed's persona data.
std::shared_ptr<PersonaInterviewSample> Sample(const std::string& message, bool fromWinner, bool fromTeammate,
                                               int32_t condition, int32_t condition2) {
    auto s = std::make_shared<PersonaInterviewSample>();
    s->message = message;
    s->fromWinner = fromWinner;
    // Derived from fromWinner, so a sample speaks for exactly one side.
    s->fromLoser = !fromWinner;
    s->fromTeammate = fromTeammate;
    s->condition = condition;
    s->condition2 = condition2;
    return s;
}

// Home is the Harbor City Gulls, visitor the Stone Ridge Owls. Tests change names and rosters
// freely, as both teams are built again for each test.
class BaseballFeedTest : public BaseballTextTest {
protected:
    void SetUp() override {
        BaseballTextTest::SetUp();
        feed.Init();
        inbox.Init();
        home = TeamWith(3, 1, 1);
        home->Id = "H";
        home->City = "Harbor City";
        home->Name = "Gulls";
        home->CoachName = "Hana Roe";
        visitor = TeamWith(3, 1, 1);
        visitor->Id = "V";
        visitor->City = "Stone Ridge";
        visitor->Name = "Owls";
        visitor->CoachName = "Vic Lune";
        // Both teams come from the same builder and so share player ids. The prefix tells them
        // apart: the right side is evaluated first, so S0 becomes vS0 in both Id and Name.
        for (auto& p : visitor->listBatters) p->Id = p->Name = "v" + p->Id;
        for (auto& p : visitor->listPitchers) p->Id = p->Name = "v" + p->Id;
    }
    BaseballGameScore Score(int homeRuns, int visitorRuns) {
        BaseballGameScore score;
        score.homeTeamId = home->Id;
        score.visitorTeamId = visitor->Id;
        score.homeTeamScore = homeRuns;
        score.visitorTeamScore = visitorRuns;
        return score;
    }
    // Authors in feed order, one entry per post, so an author with several posts appears several
    // times.
    std::vector<std::string> Authors() {
        std::vector<std::string> out;
        for (const auto& p : feed.GetListMessages()) out.push_back(p->AuthorId);
        return out;
    }
    // Needs at least one post, since back() on an empty list is undefined.
    std::string LastPost() { return feed.GetListMessages().back()->Content; }

    BaseballPersonaEngine feed;
    BaseballPostmanEngine inbox;
    std::shared_ptr<BaseballTeam> home, visitor;
};

TEST_F(BaseballFeedTest, AGameLeavesOnlyItsOwnPosts) {
    feed.AddArbitraryFanMessage("an old post");
    // The number of interviews goes with the number of fan posts: three fans bring two interviews,
    // two bring none and five bring three.
    struct Case {
        int fans;
        size_t interviews;
    };
    for (const Case c : {Case{3, 2}, Case{2, 0}, Case{5, 3}}) {
        SCOPED_TRACE(c.fans);
        const auto score = Score(5, 2);
        // The feed is not cleared between cases, so the exact totals (6, 3 and 9 posts) also show
        // that each game replaces the posts of the one before.
        feed.GenerateMessagesForGame(strings, score, *home, *visitor, true, home->Id, c.fans);
        const auto authors = Authors();
        EXPECT_EQ(static_cast<size_t>(std::count(authors.begin(), authors.end(), PersonaSample::FAN_ID)), static_cast<size_t>(c.fans));
        size_t journalists = 0;
        // Journalist ids start with j; rfind from position 0 tests only the first character.
        for (const auto& a : authors) journalists += a.rfind('j', 0) == 0 ? 1 : 0;
        EXPECT_EQ(journalists, c.interviews);
        // Playoffs: fans, interviews and the summary, no team post; the earlier post is gone.
        EXPECT_EQ(authors.size(), static_cast<size_t>(c.fans) + c.interviews + 1);
        for (const auto& p : feed.GetListMessages()) EXPECT_NE(p->Content, "an old post");
    }
}

TEST_F(BaseballFeedTest, ATiedScoreIsAVisitorWin) {
    // A copy is edited and then installed as a new object, so the list of samples that Init loaded
    // is not altered in place.
    PersonaData data = (*feed.personaData);
    // Only a winner-side sample: the interviewee's team reads as the winner.
    data.listMessagesInterview = {Sample("TEAM won and TEAM2 lost.", true, false, 0, 0)};
    const auto score = Score(3, 3);
    feed.personaData = std::make_shared<PersonaData>(data);
    // Three fan posts bring two interviews, as in the test above, so the only interview sample is
    // sure to be used.
    feed.GenerateMessagesForGame(strings, score, *home, *visitor, true, visitor->Id, 3);
    // The whole feed is searched, since fan posts and the summary stand beside the interview.
    bool found = false;
    for (const auto& p : feed.GetListMessages())
        if (p->Content == "The Stone Ridge Owls won and the Harbor City Gulls lost.") found = true;
    EXPECT_TRUE(found);
}

// PLAYER comes from the speaker's own side. PLAYER2 comes from the same side when fromTeammate is
// set and from the opponents otherwise, which is why one starter can appear twice in a sentence.
TEST_F(BaseballFeedTest, InterviewSidesAndConditions) {
    using S = PersonaSample;
    home->listBatters[0]->Name = TRICKY_NAME;
    struct Case {
        const char* name;
        std::shared_ptr<PersonaInterviewSample> sample;
        std::string expected;
    };
    // Winner: home (Gulls, one starter S0); loser: visitor (Owls, starter vS0).
    const Case cases[] = {
        {"loser side names the loser and its coach", Sample("COACH of TEAM: TEAM2 earned it.", false, false, 0, 0),
         "Vic Lune of the Stone Ridge Owls: the Harbor City Gulls earned it."},
        {"winner pitcher with a teammate starter", Sample("PLAYER and PLAYER2.", true, true, S::PERSONA_CONDITION_PITCHER, S::PERSONA_CONDITION_PITCHER),
         "S0 and S0."},
        {"winner pitcher against the loser's starter", Sample("PLAYER faced PLAYER2.", true, false, S::PERSONA_CONDITION_PITCHER, S::PERSONA_CONDITION_PITCHER),
         "S0 faced vS0."},
        {"home-run condition names nobody", Sample("PLAYER2 and PLAYER.", true, false, S::PERSONA_CONDITION_HOMERUN, S::PERSONA_CONDITION_HOMERUN),
         "PLAYER2 and PLAYER."},
        {"loser second player is the winner's", Sample("PLAYER2 beat us.", false, false, 0, S::PERSONA_CONDITION_PITCHER),
         "S0 beat us."},
    };
    const auto journalist = (*feed.personaData).listJournalists.front();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The winner is passed first and the loser second; the one-element list leaves no choice
        // of sample.
        feed.AddPersonaInterview(*journalist, {c.sample}, *home, *visitor, "g");
        EXPECT_EQ(LastPost(), c.expected);
        EXPECT_EQ(feed.GetListMessages().back()->AuthorId, journalist->id);
    }
    // A batter with markup in his name is shown as written.
    home->listBatters = {home->listBatters[0]};
    // With the roster cut to one batter the condition can pick nobody else. The post also starts
    // with a capital although the sample does not.
    feed.AddPersonaInterview(*journalist, {Sample("ask PLAYER.", true, false, S::PERSONA_CONDITION_BATTER, 0)}, *home, *visitor, "g");
    EXPECT_EQ(LastPost(), "Ask " + TRICKY_ESCAPED + ".");
    // An empty roster names nobody and leaves the token; a coachless team leaves no COACH.
    const auto empty = EmptyTeam("E");
    // The two gaps are treated differently: PLAYER stays in the text when there is nobody to name,
    // while COACH is replaced by the empty name.
    empty->CoachName.clear();
    feed.AddPersonaInterview(*journalist, {Sample("PLAYER of TEAM, coached by COACH!", true, false, S::PERSONA_CONDITION_BATTER, 0)},
                             *empty, *visitor, "g");
    EXPECT_EQ(LastPost(), "PLAYER of the Town E Club E, coached by !");
}

TEST_F(BaseballFeedTest, AwardPostsAndMails) {
    auto batter = home->listBatters[0];
    batter->Name = TRICKY_NAME;
    auto pitcher = visitor->listPitchers[0];
    auto closer = visitor->listPitchers[1];
    const BaseballPersonaEngine::TeamAnd<BaseballBatter> b(home, batter);
    const BaseballPersonaEngine::TeamAnd<BaseballPitcher> p(visitor, pitcher), c(visitor, closer);
    // The subject is that of the last mail, which matters for the case that sends two.
    struct Case {
        const char* name;
        std::function<void()> act;
        size_t posts, mails;
        const char* subject;
        bool isNews;
    };
    const Case cases[] = {
        {"week", [&] { feed.AddPlayersOfTheWeekMessage(strings, b, p, inbox); }, 1, 1, "Players of the week", true},
        {"month", [&] { feed.AddPlayersOfTheMonthMessage(strings, b, p, inbox); }, 1, 1, "Players of the month", true},
        {"rookies", [&] {
             feed.AddRookieOfTheYearMessage(strings, {home, batter}, {visitor, pitcher}, inbox);
         }, 1, 1, "Rookies of the year", false},
        // The MVP text is mailed only; the closer's is posted and mailed.
        {"mvp and closer", [&] { feed.AddMvpMessage(strings, b, p, c, inbox); }, 1, 2, "Closer of the year", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        feed.ClearMessages();
        inbox.DeleteAllMessages();
        // Removes whatever is still listed after the bulk deletion, because the counts below are
        // exact.
        for (const auto& m : inbox.GetListAllMessages()) inbox.DeleteMessage(m);
        k.act();
        ASSERT_EQ(feed.GetListMessages().size(), k.posts);
        ASSERT_EQ(inbox.GetListAllMessages().size(), k.mails);
        const auto& mail = *inbox.GetListAllMessages().back();
        EXPECT_EQ(mail.sender, "League Office");
        EXPECT_EQ(mail.subject, k.subject);
        EXPECT_EQ(mail.IsNews, k.isNews);
        // The last mail and the last post carry the same text, in the MVP case that of the closer.
        EXPECT_EQ(mail.body, feed.GetListMessages().back()->Content);
        // Goes through every mail, so the MVP text, which has no post to compare with, is searched
        // for unfilled template words too.
        for (const auto& m : inbox.GetListAllMessages())
            for (const char* token : {"BATTER", "PITCHER", "PTEAM", "TEAM2", "PLAYER"})
                EXPECT_EQ(m->body.find(token), std::string::npos) << m->body;
    }
    // The inbox still holds the two mails of the last case: the MVP mail first, the closer's after
    // it.
    const auto& mvpMail = *inbox.GetListAllMessages().front();
    EXPECT_EQ(mvpMail.subject, "Most valuable players");
    EXPECT_NE(mvpMail.body.find(TRICKY_ESCAPED), std::string::npos) << mvpMail.body;
}

TEST_F(BaseballFeedTest, ContestPostLinksTheFirstTwoAndTheWinner) {
    std::vector<std::shared_ptr<BaseballBatter>> candidates = home->listBatters;
    // The candidates share their objects with the roster, so the new name also shows in the list
    // copied above. As the winner is the third candidate, his name must come from the winner's
    // part of the post.
    home->listBatters[2]->Name = TRICKY_NAME;
    feed.AddPowerContestMessage(candidates, *candidates[2], *home);
    const std::string post = LastPost();
    EXPECT_NE(post.find("<link=player/B0>"), std::string::npos) << post;
    EXPECT_NE(post.find(TRICKY_ESCAPED), std::string::npos) << post;
    for (const char* token : {"PLAYER1", "PLAYER2", "WINNER", "WTEAM"}) EXPECT_EQ(post.find(token), std::string::npos) << post;
    // Here the second candidate wins for the visiting team, so the team named must be the one
    // passed in.
    std::vector<std::shared_ptr<BaseballPitcher>> pitchers = {home->listPitchers[0], visitor->listPitchers[0]};
    feed.AddPitchingContestMessage(pitchers, *pitchers[1], *visitor);
    EXPECT_NE(LastPost().find("Stone Ridge Owls"), std::string::npos) << LastPost();
}

TEST_F(BaseballFeedTest, OutsidePostsAndInterviewExtracts) {
    feed.AddArbitraryFanMessage("What a ballpark!");
    EXPECT_EQ(feed.GetListMessages().back()->AuthorType, PersonaMessage::AuthorTypes::Fan);
    EXPECT_EQ(feed.GetListMessages().back()->AuthorId, PersonaSample::FAN_ID);
    EXPECT_EQ(LastPost(), "What a ballpark!");
    const auto journalist = (*feed.personaData).listJournalists.front();
    // Tags are stripped and the text is cut at the first full stop, which is itself dropped.
    feed.AddTreskoInterviewMessage(*journalist, "<i>We never <b>quit</b></i> tonight. Then we went home. Late.");
    EXPECT_EQ(LastPost(), "We never quit tonight");
    // The extract is finished text: a word the expander would read (RNAME) stays as written.
    feed.AddTreskoInterviewMessage(*journalist, "RNAME and <lt>i>Co<lt>/i> said so. More.");
    // An escaped bracket is not a tag, so it survives the stripping that removed the real tags
    // above.
    EXPECT_EQ(LastPost(), "RNAME and <lt>i>Co<lt>/i> said so");
}

TEST_F(BaseballFeedTest, StartingSummaryFillsTeamsAndConferences) {
    PersonaData data = (*feed.personaData);
    auto sample = std::make_shared<PersonaSummarySample>();
    sample->message = "{0} host {1}: CONFERENCE against CONFERENCE2, with COMMENTATOR2.";
    data.listMessagesSummary = {sample};
    // Conference is an index into the names passed below: 0 reads West and 1 reads East.
    home->Conference = 0;
    visitor->Conference = 1;
    const auto before = feed.GetListMessages().size();
    const std::string text = feed.ComposeStartingSummaryForGame(data, *home, *visitor, false, {"West", "East"});
    // Only the beginning is compared, because the commentator's name at the end comes from the
    // persona data.
    EXPECT_EQ(text.rfind("The Harbor City Gulls host the Stone Ridge Owls: West against East, with ", 0), 0u) << text;
    feed.AddStartingSummaryForGame(data, *home, *visitor, false, "g", {"West", "East"});
    // The starting summary is not added to the posts: the list keeps its length.
    EXPECT_EQ(feed.GetListMessages().size(), before);
}

} // namespace
} // namespace VexoTest::Baseball
