// The endless-season story: rivals, plot mails sent once, Vantrel's arrival only with a rival, the
// Ombrelia record, secrets, and names that reach the mails as written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BaseballTextFixture.h"
#include "engine/core/Logger.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/sports/baseball/season/BaseballNeverendingEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/text/inbox/PostmanMessage.h"

using namespace VexoEngine20;

namespace VexoTest::Baseball {
namespace {

// Builds one entry of the story. The chapter and day decide when a hidden plot message is due, and
// the id is what the profile remembers as sent last.
std::shared_ptr<NeverendingPlotMessage> Plot(int id, int chapter, int day, const std::string& message, bool reward = false) {
    auto m = std::make_shared<NeverendingPlotMessage>();
    m->id = id;
    m->chapter = chapter;
    m->day = day;
    m->message = message;
    m->subject = "Subject " + std::to_string(id);
    m->sender = "The Owner";
    m->offersReward = reward;
    return m;
}

// Runs the story engine on a small hand-written script, with a user's team "U" and a rival "R"
// whose names contain characters that a mail could mangle.
class BaseballNeverendingTest : public BaseballTextTest {
protected:
    void SetUp() override {
        BaseballTextTest::SetUp();
        inbox.Init();
        auto data = std::make_shared<NeverendingData>();
        // Entries 1 and 2 share chapter 1 and day 3, so a repeated day has a second mail to send;
        // entry 3 is due on day 9 and must stay out of it.
        data->listHiddenPlotMessages = {Plot(1, 1, 3, "COACH, TEAM needs you.", true), Plot(2, 1, 3, "Second."), Plot(3, 1, 9, "Later.")};
        data->listRivalMessages = {Plot(10, 1, 0, "RIVAL of CITY TEAM will beat COACH.")};
        data->listVantrelArrivalMessages = {Plot(20, 5, 13, "Vantrel takes over CITY.")};
        data->listVantrelFirstYearMessages = {Plot(30, 6, 0, "Year one.")};
        data->ListOmbreliaStartMessages = {Plot(40, 7, 0, "Come to Ombrelia, COACH.")};
        story.Init(data);
        player = std::make_shared<PlayerProfile>();
        team = TeamWith(2, 1, 1);
        team->Id = "U";
        // The markup in this name and the ampersand in the rival's city test opposite things: the
        // tag must be defused, the ampersand left alone.
        team->CoachName = "Hana <i>Roe</i>";
        rival = TeamWith(2, 1, 1);
        rival->Id = "R";
        rival->City = "Stone & Ridge";
        rival->Name = "Owls";
        rival->CoachName = "Vic Lune";
    }
    // Needs at least one mail in the inbox, since it reads the last element without a check.
    std::string LastBody() { return inbox.GetListAllMessages().back()->body; }
    size_t Mails() { return inbox.GetListAllMessages().size(); }

    Logger::ScopedCanLogForTests quiet{false};
    BaseballPostmanEngine inbox;
    BaseballNeverendingEngine story;
    std::shared_ptr<PlayerProfile> player;
    std::shared_ptr<BaseballTeam> team, rival;
};

TEST_F(BaseballNeverendingTest, ARivalIsMadeOnBothSidesAndNamesReachTheMailAsWritten) {
    story.CreateNewRival(player, team, rival, inbox);
    // The link has to be set on both teams, each pointing to the other's id.
    EXPECT_EQ(team->RivalTeamId, "R");
    EXPECT_EQ(rival->RivalTeamId, "U");
    EXPECT_EQ(inbox.GetListAllMessages().back()->tag, BaseballNeverendingEngine::RIVAL_TAG);
    // CITY and TEAM are filled from the rival here and COACH from the user's team. Each opening
    // angle bracket in a name becomes <lt>, so the tag shows as text.
    EXPECT_EQ(LastBody(), "Vic Lune of Stone & Ridge Owls will beat Hana <lt>i>Roe<lt>/i>.");
    // Baseball has no ballpark sponsor.
    const size_t mails = Mails();
    story.SendBallparkSponsorMessage(team, inbox);
    EXPECT_EQ(Mails(), mails);
}

TEST_F(BaseballNeverendingTest, APlotMailIsSentOnceAndSaysWhetherItOffersAReward) {
    // The result tells whether the mail offers a reward, not whether one was sent: entry 1 gives
    // true, entry 2 is sent with false, and the third call gives false with no mail at all.
    EXPECT_TRUE(story.OnSeasonDayPassed(player, team, nullptr, 3, false, inbox));
    EXPECT_EQ(player->LastSentPlotMessageId, 1);
    EXPECT_EQ(inbox.GetListAllMessages().back()->tag, BaseballNeverendingEngine::PLOT_TAG);
    // The same day again (next season): the next entry, then nothing.
    EXPECT_FALSE(story.OnSeasonDayPassed(player, team, nullptr, 3, false, inbox));
    EXPECT_EQ(player->LastSentPlotMessageId, 2);
    const size_t mails = Mails();
    EXPECT_FALSE(story.OnSeasonDayPassed(player, team, nullptr, 3, false, inbox));
    EXPECT_EQ(Mails(), mails);
}

TEST_F(BaseballNeverendingTest, VantrelArrivesOnDayThirteenOfChapterFiveOnlyWithARival) {
    player->StartNewChapter(5);
    // The right chapter and day but no rival: the chapter must stay at 5.
    story.OnSeasonDayPassed(player, team, nullptr, BaseballNeverendingEngine::VANTREL_DAY, false, inbox);
    EXPECT_EQ(player->CurrentChapter, 5);
    // Unequal sums, so the takeover shows: the rival ends with 300, the user's figure, and not its
    // own 100.
    team->SetTeamMoney(300);
    rival->SetTeamMoney(100);
    const size_t batters = rival->listBatters.size();
    story.OnSeasonDayPassed(player, team, rival, BaseballNeverendingEngine::VANTREL_DAY, false, inbox);
    EXPECT_EQ(player->CurrentChapter, BaseballNeverendingEngine::VANTREL_CHAPTER);
    EXPECT_EQ(rival->CoachName, BaseballNeverendingEngine::VANTREL_NAME);
    EXPECT_DOUBLE_EQ(rival->TeamMoney(), 300);
    ASSERT_EQ(rival->listBatters.size(), batters + 1);
    // The newcomer is appended, so he is the last batter of the rival.
    const auto& star = *rival->listBatters.back();
    EXPECT_EQ(star.UniqueId, "Milo Tranchard");
    EXPECT_EQ(star.Age, 38);
    // The best career OPS of the stored free agents, on a copy: the stored rosters keep theirs.
    EXPECT_EQ(star.initialHomeruns, 268);
    EXPECT_NE(star.Id, "bb-fa-1");
    // CITY now stands for the rival's city, the club that was taken over.
    EXPECT_EQ(LastBody(), "Vantrel takes over Stone & Ridge.");
}

TEST_F(BaseballNeverendingTest, TheOmbreliaRecord) {
    struct Case {
        int wins, loses;
        int chapter;
        bool lost;
    };
    // Ten games decide it: five wins count as lost and leave the chapter at 8, six wins move on to
    // 9.
    for (const Case c : {Case{5, 5, 8, true}, Case{6, 4, 9, false}}) {
        SCOPED_TRACE(c.wins);
        player = std::make_shared<PlayerProfile>();
        player->StartNewChapter(BaseballNeverendingEngine::OMBRELIA_CHAPTER);
        player->AcceptsToPlayOmbreliaChapter();
        for (int i = 0; i < c.wins; ++i) story.OnOmbreliaGameEnded(*player, *team, true, inbox);
        for (int i = 0; i < c.loses; ++i) story.OnOmbreliaGameEnded(*player, *team, false, inbox);
        EXPECT_EQ(player->CurrentChapter, c.chapter);
        EXPECT_EQ(BaseballNeverendingEngine::HasLostOmbreliaChapter(*player), c.lost);
        EXPECT_TRUE(BaseballNeverendingEngine::HasFinishedOmbreliaChapter(*player));
        BaseballNeverendingEngine::RetryOmbreliaChapter(*player);
        // A retry wipes the ten games after a lost record and leaves a won one as it was.
        EXPECT_EQ(player->GetOmbreliaGamesPlayed(), c.lost ? 0 : 10);
    }
}

TEST_F(BaseballNeverendingTest, SeasonEndsMoveTheChapters) {
    struct Case {
        int chapter;
        bool cup;
        int award;
        int expected;
    };
    // A cup takes chapter 1 straight to 3, while without one it goes to 2. Chapters 3 and 4 move
    // on with their award, a cup does not end chapter 5, and chapter 6 moves on with neither.
    for (const Case c : {Case{1, false, 0, 2}, Case{1, true, 0, 3}, Case{2, true, 0, 3}, Case{3, false, SportsTeam::AWARD_HALBRIN_AWARD, 4},
                         Case{4, false, SportsTeam::AWARD_TAVREL_AWARD, 5}, Case{5, true, 0, 5}, Case{6, false, 0, 7}}) {
        SCOPED_TRACE(c.chapter);
        player = std::make_shared<PlayerProfile>();
        player->StartNewChapter(c.chapter);
        // All cases share one team, so the award of the case before must go first or it would
        // count again.
        team->ListTeamTitles.clear();
        if (c.award) team->AddAwardTitle(c.award);
        story.OnSeasonFinished(player, team, rival, c.cup, inbox);
        EXPECT_EQ(player->CurrentChapter, c.expected);
    }
    // Chapter 7 with more than 150 rivalry wins opens Ombrelia.
    player->StartNewChapter(7);
    // The smallest number of wins that is above 150.
    team->RivalryWins = 151;
    story.OnSeasonFinished(player, team, rival, false, inbox);
    EXPECT_EQ(player->CurrentChapter, BaseballNeverendingEngine::OMBRELIA_CHAPTER);
    EXPECT_EQ(inbox.GetListAllMessages().back()->sender, BaseballNeverendingEngine::OMBRELIA_NAME);
}

TEST_F(BaseballNeverendingTest, WithEverySecretUnlockedAWinSendsNoSecret) {
    player->StartNewChapter(BaseballNeverendingEngine::VANTREL_CHAPTER);
    // All seven secrets are taken, so the fresh win over the rival set below has nothing left to
    // reveal.
    player->ListUnlockedSecrets = {0, 1, 2, 3, 4, 5, 6};
    team->HasRecentlyWonAgainstRival = true;
    const size_t mails = Mails();
    // Forty days, starting after the last day used by the fixture's messages, so no plot mail can
    // disturb the count.
    for (int day = 20; day < 60; ++day) story.OnSeasonDayPassed(player, team, rival, day, false, inbox);
    EXPECT_EQ(Mails(), mails);
    EXPECT_EQ(player->ListUnlockedSecrets.size(), 7u);
}

} // namespace
} // namespace VexoTest::Baseball
