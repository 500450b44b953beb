// The football endless-season story: plot mails by chapter and day, the rival, the Vantrel
// chapter, the rivalry games and the chapters at the season's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FootballSeasonFixtures.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/sports/football/season/FootballNeverendingEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/RandomSource.h"

namespace FootballTest {
namespace {

// Chapter and day decide when a mail is due and the id tells mails of one list apart; the text is
// the same for all, as the tests count mails and don't read them.
std::shared_ptr<NeverendingPlotMessage> Plot(int id, int chapter, int day) {
    auto m = std::make_shared<NeverendingPlotMessage>();
    m->id = id;
    m->chapter = chapter;
    m->day = day;
    m->message = "Plot for COACH of TEAM";
    m->subject = "plot";
    m->sender = "Someone";
    return m;
}

// Gives each test a story with one mail per list, two teams of one small league and a fresh
// profile. The lists are kept this short so that a change in the inbox count can be traced to a
// single mail.
class FootballStory : public FootballSeasonTest {
protected:
    void SetUp() override {
        FootballSeasonTest::SetUp();
        auto data = std::make_shared<NeverendingData>();
        data->listHiddenPlotMessages = {Plot(1, 3, 5)};
        // Making a rival needs this list to be filled, even in tests that don't look at the mail
        // itself; the last test shows the refusal when it is empty.
        data->listRivalMessages = {Plot(1, 1, 99)};
        data->listVantrelArrivalMessages = {Plot(1, 5, 13)};
        data->listVantrelFirstYearMessages = {Plot(1, 6, 0)};
        auto taunt = std::make_shared<NeverendingTauntMessage>();
        taunt->id = 7;
        // Level and reputation 0 are the lowest bar, so a defeat can bring this taunt early in the
        // story.
        taunt->level = 0;
        taunt->reputation = 0;
        taunt->message = "A taunt";
        data->listVantrelTauntMessages = {taunt};
        story.Init(data);
        season = League(2, false);
        team = season->getTeamById("W0");
        rival = season->getTeamById("E0");
        player = std::make_shared<PlayerProfile>();
        inbox = DataContainer::Instance().GetPostmanEngine();
    }
    // Counts the whole inbox and not one kind of mail, so a test that uses it must account for
    // every mail its calls produce.
    size_t Mails() { return inbox->GetListAllMessages().size(); }

    FootballNeverendingEngine story;
    std::shared_ptr<FootballSeason> season;
    FootballSeason::TeamPtr team, rival;
    std::shared_ptr<PlayerProfile> player;
    std::shared_ptr<IPostmanEngine> inbox;
};

TEST_F(FootballStory, APlotMailComesOnItsDayInItsChapterAndOnlyOnce) {
    player->StartNewChapter(2);
    // The day matches but the chapter is 2 and the mail wants 3, so nothing may arrive. The null
    // rival shows that plot mails don't depend on having one.
    story.OnSeasonDayPassed(player, team, nullptr, 5, false, *inbox);
    EXPECT_EQ(Mails(), 0u);
    player->StartNewChapter(3);
    story.OnSeasonDayPassed(player, team, nullptr, 5, false, *inbox);
    EXPECT_EQ(Mails(), 1u);
    // Same chapter and same day again: the count must stay at 1, so a day that is processed twice
    // does not repeat its mail.
    story.OnSeasonDayPassed(player, team, nullptr, 5, false, *inbox);
    EXPECT_EQ(Mails(), 1u);
}

TEST_F(FootballStory, TheVantrelChapterNeedsARivalAndBringsHisName) {
    player->StartNewChapter(5);
    // Chapter and day are right here and just the rival is absent, so the unchanged chapter can be
    // put down to him alone.
    story.OnSeasonDayPassed(player, team, nullptr, NeverendingStoryEngine::VANTREL_DAY, false, *inbox);
    EXPECT_EQ(player->CurrentChapter, 5);
    // The rival is made richer by 100 so that the arrival has no reason to top up his money; the
    // amount is noted before he becomes the rival, so it covers both steps.
    rival->SetTeamMoney(team->TeamMoney() + 100);
    const double rivalMoney = rival->TeamMoney();
    // The link is written on both teams, each holding the other's id. Changing one side without
    // the other would leave the rivalry one-sided.
    story.CreateNewRival(player, team, rival, *inbox);
    EXPECT_EQ(team->RivalTeamId, "E0");
    EXPECT_EQ(rival->RivalTeamId, "W0");
    story.OnSeasonDayPassed(player, team, rival, NeverendingStoryEngine::VANTREL_DAY, false, *inbox);
    EXPECT_EQ(player->CurrentChapter, NeverendingStoryEngine::VANTREL_CHAPTER);
    EXPECT_EQ(rival->CoachName, FootballNeverendingEngine::VANTREL_NAME);
    EXPECT_DOUBLE_EQ(rival->TeamMoney(), rivalMoney) << "a richer rival is given nothing";
    EXPECT_TRUE(story.HasStartedVantrelChapter(player));
}

TEST_F(FootballStory, RivalryGamesMoveTheReputationAndATauntComesOnce) {
    story.CreateNewRival(player, team, rival, *inbox);
    player->StartNewChapter(7);
    // A defeat raises the reputation by 3 in the playoffs and by 1 otherwise, while a regular win
    // lowers it by 1.
    struct Case {
        bool won, playoffs;
        int change;
    } cases[] = {{false, true, 3}, {false, false, 1}, {true, false, -1}};
    for (const auto& c : cases) {
        // The profile is shared by all cases, so the reputation runs on (up 3, up 1, down 1) and
        // each case must compare with its own starting value.
        const int before = player->VantrelReputation;
        team->HasRecentlyWonAgainstRival = c.won;
        // Scripted rolls of 50 miss the taunt, which needs a roll below 20, so these rounds
        // measure the reputation alone. The script is cleared after each call so that unused
        // numbers don't leak into the next one.
        Platform::RandomSource::ScriptInts({50, 50, 50});
        story.OnSeasonDayPassed(player, team, rival, 3, c.playoffs, *inbox);
        Platform::RandomSource::ClearScript();
        EXPECT_EQ(player->VantrelReputation - before, c.change) << (c.won ? "win" : "defeat") << (c.playoffs ? " in the playoffs" : "");
    }
    team->HasRecentlyWonAgainstRival = false;
    // No level-up on the way (its recruit from the prepared free agents draws rolls of its own):
    // each defeat rolls only for the taunt.
    player->VantrelLevel = 10;
    // The roll succeeds in all three defeats, yet id 7 may be recorded once: what has been
    // received is remembered on the profile and is not sent again.
    for (int i = 0; i < 3; ++i) {
        Platform::RandomSource::ScriptInts({1}); // the taunt roll below 20
        story.OnSeasonDayPassed(player, team, rival, 3, false, *inbox);
        Platform::RandomSource::ClearScript();
    }
    EXPECT_EQ(std::count(player->ListReceivedVantrelMessages.begin(), player->ListReceivedVantrelMessages.end(), 7), 1);
    // Every secret already unlocked: a win unlocks nothing more.
    player->ListUnlockedSecrets = {0, 1, 2, 3, 4, 5, 6};
    // With ids 0 to 6 already present, a win that added one, even a duplicate, would make the size
    // 8.
    team->HasRecentlyWonAgainstRival = true;
    Platform::RandomSource::ScriptInts({50, 1});
    story.OnSeasonDayPassed(player, team, rival, 3, false, *inbox);
    Platform::RandomSource::ClearScript();
    EXPECT_EQ(player->ListUnlockedSecrets.size(), 7u);
}

TEST_F(FootballStory, TheChapterMovesOnWithTheSeasonsTitles) {
    // The cup alone carries chapter 1 or 2 to chapter 3, and chapter 1 without it still moves to
    // 2. Chapters 3 and 4 advance here on their award, without a cup, and chapter 5 stays put even
    // with both cup and award.
    struct Case {
        int chapter;
        bool cup;
        std::vector<int> titles;
        int after;
    } cases[] = {
        {1, false, {}, 2},
        {1, true, {}, 3},
        {2, true, {}, 3},
        {3, false, {SportsTeam::AWARD_HALBRIN_AWARD}, 4},
        {4, false, {SportsTeam::AWARD_TAVREL_AWARD}, 5},
        {5, true, {SportsTeam::AWARD_TAVREL_AWARD}, 5},
    };
    for (const auto& c : cases) {
        // Chapter and titles are overwritten for each case, so no case builds on the outcome of
        // the one before.
        player->StartNewChapter(c.chapter);
        team->ListTeamTitles = c.titles;
        story.OnSeasonFinished(player, team, rival, c.cup, *inbox);
        EXPECT_EQ(player->CurrentChapter, c.after) << "from chapter " << c.chapter;
    }
}

TEST_F(FootballStory, StoryDataWithoutRivalMailsIsRefusedByName) {
    // A second Init replaces the data from SetUp, which leaves the story with empty lists.
    story.Init(std::make_shared<NeverendingData>());
    try {
        story.CreateNewRival(player, team, rival, *inbox);
        ADD_FAILURE() << "a story without rival mails made a rival";
    } catch (const std::exception& e) {
        // The message must contain the name of the missing list, so that whoever supplies the
        // story data can see what to fill in. The exception's exact type is left open.
        EXPECT_NE(std::string(e.what()).find("listRivalMessages"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace FootballTest
