// The baseball inbox's own mails over the shipped templates: who writes, what each line holds,
// the thresholds, and names that hold markup reaching the mail as written.
#include <gtest/gtest.h>

#include <functional>

#include "BaseballTextFixture.h"
#include "engine/core/PlayerUiHelper.h"
#include "engine/sports/baseball/text/BaseballPlayerUiHelper.h"
#include "engine/league/scouting/Scout.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"

using namespace VexoEngine20;

namespace VexoTest::Baseball {
namespace {

// Every test starts from one team: batters B0 to B2, starters S0 and S1, then two relievers, so
// listPitchers[1] is S1 and listPitchers[3] is a reliever.
class BaseballInboxTest : public BaseballTextTest {
protected:
    void SetUp() override {
        BaseballTextTest::SetUp();
        inbox.Init();
        team = TeamWith(3, 2, 2);
        team->CoachName = "Rosa Vint";
        // Morale 50 lies between the angry and happy limits, so nobody writes until a test moves a
        // player past one of them.
        for (auto& b : team->listBatters) b->Morale = 50;
        for (auto& p : team->listPitchers) p->Morale = 50;
    }
    // The vector comes back by value, so a reference to a body taken through it is good only while
    // the inbox still holds that mail.
    std::vector<std::shared_ptr<PostmanMessage>> Mails() { return inbox.GetListAllMessages(); }

    BaseballPostmanEngine inbox;
    std::shared_ptr<BaseballTeam> team;
};

TEST_F(BaseballInboxTest, MoraleMailsComeFromTheRightPlayer) {
    struct Case {
        const char* name;
        // Runs after the whole team is back at morale 50, so a case sets only the players it is
        // about.
        std::function<void(BaseballTeam&)> arrange;
        bool angry;
        const char* sender; // none: no mail
    };
    // Both limits are strict: 19 sends an angry mail and 20 does not, 81 sends a happy one and 80
    // does not. In the second case B1 at 25 is over the angry limit, so S1 at 10 writes. In the
    // third B2 at 19 writes although S0 is at 5: batters are asked before pitchers, whoever is
    // lowest. Only the angry mail turns to pitchers, as the 95 case shows.
    const Case cases[] = {
        {"content team, angry", [](BaseballTeam&) {}, true, nullptr},
        {"batter at 25, pitcher at 10", [](BaseballTeam& t) { t.listBatters[1]->Morale = 25; t.listPitchers[1]->Morale = 10; }, true, "S1"},
        {"batter at 19 before the pitcher", [](BaseballTeam& t) { t.listBatters[2]->Morale = 19; t.listPitchers[0]->Morale = 5; }, true, "B2"},
        {"morale 20 is not angry", [](BaseballTeam& t) { t.listBatters[0]->Morale = 20; }, true, nullptr},
        {"happy pitcher is not asked", [](BaseballTeam& t) { t.listPitchers[0]->Morale = 95; }, false, nullptr},
        {"happy batter", [](BaseballTeam& t) { t.listBatters[1]->Morale = 81; }, false, "B1"},
        {"morale 80 is not happy", [](BaseballTeam& t) { t.listBatters[1]->Morale = 80; }, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The inbox and the team are shared by the cases, so both are reset here; a mail left from
        // the case before would break the count below.
        inbox.DeleteAllMessages();
        for (auto& b : team->listBatters) b->Morale = 50;
        for (auto& p : team->listPitchers) p->Morale = 50;
        c.arrange(*team);
        c.angry ? inbox.SendAngryPlayerMessage(*team) : inbox.SendHappyPlayerMessage(*team);
        if (!c.sender) {
            EXPECT_TRUE(Mails().empty());
            continue;
        }
        // ASSERT leaves the test on a wrong count, so back() is not called on an empty list.
        ASSERT_EQ(Mails().size(), 1u);
        const auto& mail = *Mails().back();
        EXPECT_EQ(mail.sender, c.sender);
        EXPECT_EQ(mail.tagId, c.sender);
        EXPECT_EQ(mail.senderTeamId, team->Id);
        EXPECT_FALSE(mail.IsNews);
        // These capital words are template placeholders, and one left in the text was not filled.
        // The search is case-sensitive, so the "City" in Harbor City does not match CITY.
        for (const char* token : {"COACH", "TEAM", "CITY"}) {
            EXPECT_EQ(mail.body.find(token), std::string::npos) << mail.body;
            EXPECT_EQ(mail.subject.find(token), std::string::npos) << mail.subject;
        }
    }
}

TEST_F(BaseballInboxTest, MoraleMailOfATeamWithoutACoachOrPlayers) {
    // Without a coach name the mail still goes out, and the COACH placeholder must still be gone
    // from its text.
    team->CoachName.clear();
    team->listBatters[0]->Morale = 3;
    inbox.SendAngryPlayerMessage(*team);
    ASSERT_EQ(Mails().size(), 1u);
    EXPECT_EQ(Mails().back()->body.find("COACH"), std::string::npos);
    const auto empty = EmptyTeam("E");
    inbox.SendAngryPlayerMessage(*empty);
    inbox.SendHappyPlayerMessage(*empty);
    // Still the one mail from above: a team with no players sends nothing for either mood.
    EXPECT_EQ(Mails().size(), 1u);
}

TEST_F(BaseballInboxTest, FreeAgencyListNamesEachBaseballPlayer) {
    auto plain = team->listBatters[0];
    plain->Name = "Ned Pole";
    plain->Age = 31;
    auto nicknamed = team->listPitchers[0];
    nicknamed->Name = TRICKY_NAME;
    nicknamed->Nickname = "The Arm";
    nicknamed->Age = 27;
    // A batter and a pitcher share one list, so the line format has to work for both kinds of
    // player.
    inbox.SendFreeAgencyOpeningMessage({plain, nicknamed});
    ASSERT_EQ(Mails().size(), 1u);
    const auto& mail = *Mails().back();
    EXPECT_EQ(mail.tag, BasePostmanEngine::FREE_AGENCY_TAG);
    // A player without a nickname gets no quotes between name and age; the double break before him
    // shows that he opens the list.
    EXPECT_NE(mail.body.find("<br/><br/>Ned Pole - 31 years old<br/>"), std::string::npos) << mail.body;
    EXPECT_NE(mail.body.find(TRICKY_ESCAPED + " \"The Arm\" - 27 years old<br/>"), std::string::npos) << mail.body;
}

TEST_F(BaseballInboxTest, WorldRankingNeedsSixPlayers) {
    auto season = LeagueOf(0);
    // Each ranking line ends with the batter's city, so the ranked batters go on the team's roster
    // and the team goes into the otherwise empty league.
    season->AddNewTeam(team);
    std::vector<std::shared_ptr<BaseballBatter>> batters;
    for (int i = 0; i < 6; ++i) {
        auto b = RatedBatter("W" + std::to_string(i), "SS", 60);
        team->listBatters.push_back(b);
        batters.push_back(b);
    }
    batters[0]->Name = TRICKY_NAME;
    // Only the first five batters are passed here, one short of the minimum, so no mail is
    // written.
    inbox.SendBestBattersWorldRankingMessage(*season, {batters.begin(), batters.begin() + 5});
    EXPECT_TRUE(Mails().empty());
    inbox.SendBestBattersWorldRankingMessage(*season, batters);
    ASSERT_EQ(Mails().size(), 1u);
    const std::string& body = Mails().back()->body;
    for (int rank = 1; rank <= 6; ++rank) EXPECT_NE(body.find("<b>" + std::to_string(rank) + ". </b>"), std::string::npos);
    EXPECT_EQ(body.find("<b>7. </b>"), std::string::npos);
    // The link target is the id, W0, while the shown text is the escaped name, so markup in a name
    // cannot close the link early.
    EXPECT_NE(body.find("<b>1. </b><b><link=player/W0>" + TRICKY_ESCAPED + "</link></b> (Harbor City)<br/>"),
              std::string::npos)
        << body;
}

TEST_F(BaseballInboxTest, ContestMailLinksCandidatesWinnerAndTeam) {
    team->Name = "Gulls & <i>Co</i>";
    std::vector<std::shared_ptr<BaseballBatter>> candidates(team->listBatters.begin(), team->listBatters.begin() + 2);
    // The winner, B1, is one of the two candidates; B2 is on the same team but is not passed in.
    inbox.AddPowerContestMessage(candidates, *candidates[1], *team);
    ASSERT_EQ(Mails().size(), 1u);
    const std::string& body = Mails().back()->body;
    EXPECT_NE(body.find("<link=player/B0>"), std::string::npos) << body;
    // Only the opening bracket is escaped: "<i>" becomes "<lt>i>", while "&" and ">" stay as
    // written.
    EXPECT_NE(body.find("<b>the Harbor City Gulls & <lt>i>Co<lt>/i></b>"), std::string::npos) << body;
    // The template names five candidates: the ones not given stay out of the links.
    EXPECT_EQ(body.find("<link=player/B2>"), std::string::npos);
}

TEST_F(BaseballInboxTest, AllStarPreviewNamesEachPlayersPosition) {
    team->listBatters[0]->preferedPosition = "SS";
    // The batter's label comes from his preferred position; the pitchers have none set here, and
    // index 0 must read SP as a starter, index 3 RP as a reliever.
    inbox.SendAllStarPreview({{team, team->listBatters[0]}}, {{team, team->listPitchers[0]}, {team, team->listPitchers[3]}});
    ASSERT_EQ(Mails().size(), 1u);
    const std::string& body = Mails().back()->body;
    EXPECT_NE(body.find("</link></b> (SS) from"), std::string::npos) << body;
    EXPECT_NE(body.find("</link></b> (SP) from"), std::string::npos) << body;
    EXPECT_NE(body.find("</link></b> (RP) from"), std::string::npos) << body;
    // Empty brackets would mean that a player's position came out blank.
    EXPECT_EQ(body.find("()"), std::string::npos) << body;
}

TEST_F(BaseballInboxTest, ScoutOfTheYearNamesTheCompleteTeam) {
    Scout scout(Platform::LoadTag{});
    scout.Name = "Iris Dane";
    inbox.SendScoutOfYearMessage(*team, scout);
    ASSERT_EQ(Mails().size(), 1u);
    // The complete name is the article, the city and the club name, not the club name alone.
    EXPECT_NE(Mails().back()->body.find("<b>the Harbor City Gulls</b>"), std::string::npos) << Mails().back()->body;
}

TEST_F(BaseballInboxTest, YearProjectionsRankByProjectedWins) {
    auto season = LeagueOf(3);
    inbox.SendYearProjectionsMessage(*season, "T1");
    ASSERT_EQ(Mails().size(), 1u);
    const std::string& body = Mails().back()->body;
    EXPECT_NE(body.find("<b>"), std::string::npos);
    EXPECT_LT(body.find("1."), body.find("3."));
}

TEST_F(BaseballInboxTest, TaggedAnnouncements) {
    inbox.SendDefendersOfYearMessage("article-7");
    inbox.SendMpMessage();
    ASSERT_EQ(Mails().size(), 2u);
    // Messages are listed in the order they were sent, so index 0 is the first announcement and
    // back() in the other tests is the newest mail.
    EXPECT_EQ(Mails()[0]->tag, BasePostmanEngine::DEFENSIVE_PLAYERS_YEAR_TAG);
    EXPECT_EQ(Mails()[0]->tagId, "article-7");
    EXPECT_EQ(Mails()[1]->tag, BasePostmanEngine::MP_TAG);
}

} // namespace
} // namespace VexoTest::Baseball

// The display helper's baseball answers.
namespace VexoTest::Baseball {
namespace {

TEST(BaseballPlayerUiHelperTest, PositionsAndHands) {
    KeyStrings strings;
    auto starter = RatedPitcher("S", 60, true);
    // Being a starter outranks the closer flag: this pitcher has both and is still labelled
    // Starter, while the same flag on a non-starter gives Closer.
    starter->IsSetAsCloser = true;
    auto closer = RatedPitcher("C", 60, false);
    closer->IsSetAsCloser = true;
    auto reliever = RatedPitcher("R", 60, false);
    auto batter = RatedBatter("B", "2B", 60);
    batter->PlayerLevel = 3;
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(strings, starter.get()), "Starter");
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(strings, closer.get()), "Closer");
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(strings, reliever.get()), "Reliever");
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(strings, batter.get()), "Second base");
    EXPECT_EQ(BaseballPlayerUiHelper::GetLevelAndPositionLabel(strings, *batter), "All-star Second base");
    // The switch-hitter flag decides the label by itself; the batter's hand is not set here.
    batter->IsSwitchHitter = true;
    EXPECT_EQ(BaseballPlayerUiHelper::GetHandLabel(strings, *batter), "switch_hitter");
    starter->hand = BaseballPlayer::HAND_LEFT;
    EXPECT_EQ(BaseballPlayerUiHelper::GetHandLabelAcronym(strings, *starter), "left_hand_pitcher");
    // The two acronym calls differ: the one above has wording for pitchers, this one the general
    // wording. The reliever's hand was never set in this test and reads as right.
    EXPECT_EQ(BaseballPlayerUiHelper::GetHandLabelRegularAcronym(strings, *reliever), "right_hand_acronym");
}

} // namespace
} // namespace VexoTest::Baseball
