// Every league mail builder, driven with its event over the shipped templates: the mail exists,
// names the people of the event, keeps their names as written and leaves no token unfilled.
#include <algorithm>
#include <cctype>
#include <functional>

#include "TextEngineFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/league/SportsContract.h"
#include "engine/league/TestLeague.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/league/scouting/Scout.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/BasePostmanEngine.h"

using namespace VexoEngine20;
using VexoEngine20::Testing::TestPlayer;
using VexoEngine20::Testing::TestTeam;

namespace {

class LeagueInbox final : public BasePostmanEngine {
public:
    void Init() override { postmanData = ConfigAsset::Load<PostmanData>("Data/postman"); }
    using BasePostmanEngine::AddMvpRaceMessage;
};

// Upper-case words of a text that are tokens some builder fills.
std::vector<std::string> LeftTokens(const std::string& text) {
    const auto& all = BasePostmanEngine::AllTokens();
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        auto isTokenChar = [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; };
        if (!isTokenChar(text[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && isTokenChar(text[j])) ++j;
        std::string word = text.substr(i, j - i);
        if (std::find(all.begin(), all.end(), word) != all.end()) out.push_back(word);
        i = j;
    }
    return out;
}

std::shared_ptr<TestPlayer> Player(const std::string& id, const std::string& name, int gender = Npc::GENDER_FEMALE) {
    auto p = std::make_shared<TestPlayer>();
    p->Id = id;
    p->Name = name;
    p->Gender = gender;
    return p;
}

class MailBuilderTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        inbox.Init();
        // Names that read like template syntax: they must reach the mail as written.
        home = std::make_shared<TestTeam>("Port Kessa", "Gulls");
        home->Id = "team-home";
        home->CoachName = "Wren {Ash|Oak} HEATHER";
        away = std::make_shared<TestTeam>("Dunmere", "Foxes");
        away->Id = "team-away";
        away->CoachName = "Ilse Marr";
        star = Player("p-star", "Noor [Vale]");
        star->Nickname = "The Lantern";
        star->InjuryDays = 12;
        star->CurrentContract = std::make_shared<SportsContract>(3, 14.5, false, false);
        rookie = Player("p-rookie", "Tavi Orlo", Npc::GENDER_MALE);
        rookie->CurrentContract = std::make_shared<SportsContract>(2, 3.0, false, false);
        home->ListPlayers = {star, rookie};
    }

public:
    LeagueInbox inbox;
    std::shared_ptr<TestTeam> home, away;
    std::shared_ptr<TestPlayer> star, rookie;
};

struct Row {
    const char* builder;
    std::function<void(MailBuilderTest&, LeagueInbox&)> send;
    std::vector<std::string> names; // each appears in sender, subject or body
    std::string tag;
    bool isNews;
};

TEST_F(MailBuilderTest, EveryBuilderSendsItsMailWithTheEventsNamesAndNoTokenLeft) {
    using T = MailBuilderTest;
    using I = LeagueInbox;
    const std::string coach = "Wren {Ash|Oak} HEATHER";
    const std::vector<Row> rows = {
        {"SendContractOfferAcceptation (extension)",
         [](T& t, I& i) { i.SendContractOfferAcceptation(*t.star, t.home->Id, *t.home, SportsContract(2, 5, true, false)); },
         {"Noor [Vale]", coach}, "Contract extension", false},
        {"SendContractOfferAcceptation (free agent)",
         [](T& t, I& i) { i.SendContractOfferAcceptation(*t.star, t.home->Id, *t.home, SportsContract(2, 5, false, false)); },
         {"Noor [Vale]"}, "Free agency", false},
        {"SendContractOfferRefusal",
         [](T& t, I& i) {
             SportsContract best(3, 9, false, false);
             i.SendContractOfferRefusal(*t.star, t.home->Id, *t.home, SportsContract(2, 5, false, false), &best, t.away.get(), false);
         },
         {"Noor [Vale]"}, "Free agency", false},
        {"SendCupChampionMessage", [](T& t, I& i) { i.SendCupChampionMessage(*t.home); }, {"Port Kessa", coach}, "", true},
        {"AddCupMvpMessage", [](T& t, I& i) { i.AddCupMvpMessage(*t.home, *t.star); }, {"Noor [Vale]", "Port Kessa"}, "", true},
        {"SendNewFreeAgentsMessage", [](T& t, I& i) { i.SendNewFreeAgentsMessage(*t.home, {t.star, t.rookie}); },
         {"Noor [Vale]", "Tavi Orlo", "Port Kessa"}, "Free agency", false},
        {"SendFreeAgentsFromWatchlistMessage", [](T& t, I& i) { i.SendFreeAgentsFromWatchlistMessage(*t.home, {t.rookie}); },
         {"Tavi Orlo"}, "Free agency", false},
        {"SendBiggestFaSignedMessage",
         [](T& t, I& i) { i.SendBiggestFaSignedMessage({{t.away, t.rookie}, {t.home, t.star}}); },
         {"Noor [Vale]", "14.5M", "Tavi Orlo"}, "Free agency", false},
        {"SendDraftBeginningMessage",
         [](T& t, I& i) {
             DraftScout scout("Quill", 0, 40, "Essen");
             i.SendDraftBeginningMessage(*t.home, &scout);
         },
         {"Quill", coach}, "Draft", false},
        {"SendContractExpiringMessage", [](T& t, I& i) { i.SendContractExpiringMessage(*t.home, *t.star); },
         {"Noor [Vale]", coach}, "", false},
        {"SendPowerRankingsMessage", [](T& t, I& i) { i.SendPowerRankingsMessage({t.away, t.home}, "art-1"); },
         {"Dunmere"}, "Power Rankings", true},
        {"SendTradeDeadlineMessages", [](T& t, I& i) { i.SendTradeDeadlineMessages(*t.home); }, {coach}, "", false},
        {"SendLegendsContestMessage", [](T&, I& i) { i.SendLegendsContestMessage("art-2"); }, {}, "Legends Contest", false},
        {"SendPositionPlayersOfYearMessage", [](T&, I& i) { i.SendPositionPlayersOfYearMessage("art-3"); }, {},
         "Position players of the year", false},
        {"SendCoachOfTheYearAwardMessage", [](T& t, I& i) { i.SendCoachOfTheYearAwardMessage(*t.home); },
         {coach, "Port Kessa"}, "", false},
        {"SendPlayoffsMessage", [](T&, I& i) { i.SendPlayoffsMessage(); }, {}, "", true},
        {"SendHalbrinAwardMessage", [](T& t, I& i) { i.SendHalbrinAwardMessage(*t.home); }, {coach, "Port Kessa"}, "", false},
        {"SendTavrelAwardMessage", [](T& t, I& i) { i.SendTavrelAwardMessage(*t.home); }, {coach, "Port Kessa"}, "", false},
        {"SendTutorialMessage", [](T& t, I& i) { i.SendTutorialMessage(*t.home, {"Bex Arden"}); }, {"Bex Arden", coach},
         "Welcome", false},
        {"SendRateTheAppMessage", [](T&, I& i) { i.SendRateTheAppMessage(); }, {}, "Chat with the dev", false},
        {"SendRetiringPlayersMessage", [](T& t, I& i) { i.SendRetiringPlayersMessage(*t.home, {t.star, t.rookie}); },
         {"Noor [Vale]", "Tavi Orlo", coach}, "", false},
        {"SendHofMessage", [](T& t, I& i) { i.SendHofMessage(*t.home, *t.star); }, {"Noor [Vale]", coach}, "", false},
        {"SendSoonRetiringPlayerMessage", [](T& t, I& i) { i.SendSoonRetiringPlayerMessage(*t.home, *t.star); },
         {"Noor [Vale]", coach}, "", false},
        {"SendLegendsContestCityMessage", [](T&, I& i) { i.SendLegendsContestCityMessage("Ostrava Bay"); }, {"Ostrava Bay"}, "",
         true},
        {"SendSpringTrainingBeginningMessage", [](T&, I& i) { i.SendSpringTrainingBeginningMessage(); }, {}, "", true},
        {"SendSpringTrainingEndMessage", [](T&, I& i) { i.SendSpringTrainingEndMessage(); }, {}, "", true},
        {"SendNicknameMessage",
         [](T& t, I& i) {
             auto nick = std::make_shared<PersonaNickname>();
             nick->text = "PLAYER lights the way.";
             i.SendNicknameMessage(*t.star, {nick, nullptr});
         },
         {"Noor [Vale]", "The Lantern", "lights the way"}, "", false},
        {"SendQelCoverMessage", [](T& t, I& i) { i.SendQelCoverMessage(*t.star, *t.home); }, {"Noor [Vale]", coach}, "", false},
        {"SendJeuxDeParisMessage", [](T& t, I& i) { i.SendJeuxDeParisMessage(*t.star, *t.rookie, *t.rookie, *t.star); },
         {"Noor [Vale]", "Tavi Orlo"}, "", true},
        {"SendPostDraftScoutingReport (positive)",
         [](T& t, I& i) { i.SendPostDraftScoutingReport(*t.home, "Quill Marsh", true, 71, 64); }, {"Quill Marsh", coach}, "",
         false},
        {"SendPostDraftScoutingReport (negative)",
         [](T& t, I& i) { i.SendPostDraftScoutingReport(*t.home, "Quill Marsh", false, 41, 38); }, {"Quill Marsh"}, "", false},
        {"SendInjuryReport", [](T& t, I& i) { i.SendInjuryReport(*t.home, *t.star); }, {"Noor [Vale]", coach}, "", false},
        {"SendUniversitiesNudgeMessage", [](T&, I& i) { i.SendUniversitiesNudgeMessage(); }, {}, "Draft", false},
        {"SendAllStarPreview",
         [](T& t, I& i) { i.SendAllStarPreview({{t.home, t.star}}, {{t.away, t.rookie}}); },
         {"Noor [Vale]", "Tavi Orlo", "<b>Dunmere</b>"}, "", false},
        {"SendYearProjectionsMessage", [](T& t, I& i) { i.SendYearProjectionsMessage({t.away, t.home}, t.home->Id); },
         {"1.The Dunmere Foxes<br/>", "<b>2.The Port Kessa Gulls<br/></b>"}, "", false},
        {"SendScoutRetiringMessage", [](T&, I& i) { i.SendScoutRetiringMessage("Olm Pike", 67); }, {"Olm Pike", "67"}, "Scouts",
         false},
        {"SendScoutOfYearMessage",
         [](T& t, I& i) {
             DraftScout scout("Quill", 0, 40, "Essen");
             i.SendScoutOfYearMessage(*t.home, scout);
         },
         {"Quill", "Gulls"}, "", false},
        {"SendScoutLevelUpMessage (international)",
         [](T&, I& i) {
             Scout scout("Halloran", 2, "Essen");
             i.SendScoutLevelUpMessage(scout);
         },
         {"Halloran"}, "Int. Scouts", false},
        {"SendScoutLevelUpMessage (draft staff)",
         [](T&, I& i) {
             DraftScout scout("Quill", 0, 40, "Essen");
             i.SendScoutLevelUpMessage(scout);
         },
         {"Quill"}, "Scouts", false},
        {"SendDraftProjectionsMessage", [](T&, I& i) { i.SendDraftProjectionsMessage("art-4"); }, {}, "Draft", true},
        {"SendDraftFirstProspectMessage", [](T&, I& i) { i.SendDraftFirstProspectMessage("art-5"); }, {}, "Draft", true},
        {"SendDraftSummaryMessage", [](T&, I& i) { i.SendDraftSummaryMessage("Ada Reel", "Draft night", "Six rounds.", "art-6"); },
         {"Ada Reel", "Draft night", "Six rounds."}, "Draft", true},
        {"SendInternationalBestMessage", [](T& t, I& i) { i.SendInternationalBestMessage(*t.star, *t.home); },
         {"Noor [Vale]", "the Port Kessa Gulls"}, "", false},
        {"AddWorldCupChampionMessage", [](T& t, I& i) { i.AddWorldCupChampionMessage(*t.away); }, {"the Dunmere Foxes"}, "", true},
        {"SendBestPlayerOfAllTimeMessage", [](T& t, I& i) { i.SendBestPlayerOfAllTimeMessage(*t.star); }, {"Noor [Vale]"}, "",
         false},
        {"SendOmbreliaWinMessage", [](T& t, I& i) { i.SendOmbreliaWinMessage(*t.home); }, {coach}, "Visit Ombrelia", false},
        {"SendOmbreliaLossMessage", [](T& t, I& i) { i.SendOmbreliaLossMessage(*t.home); }, {coach}, "Visit Ombrelia", false},
        {"SendSuperstarGoalAchieved", [](T& t, I& i) { i.SendSuperstarGoalAchieved(*t.home, *t.star); }, {"Noor [Vale]"},
         "Superstar", false},
        {"SendUnlockedSecretMessage", [](T& t, I& i) { i.SendUnlockedSecretMessage(*t.home); }, {coach}, "The Rivalry", false},
        {"SendCoachChangedTeamCareerModeMessage",
         [](T& t, I& i) { i.SendCoachChangedTeamCareerModeMessage(*t.away, *t.home); },
         {coach, "The Dunmere Foxes", "The Port Kessa Gulls"}, "", true},
        {"SendNewCoachTeamWelcomeCareerModeMessage",
         [](T& t, I& i) { i.SendNewCoachTeamWelcomeCareerModeMessage(*t.away, *t.home); }, {coach, "The Port Kessa Gulls"},
         "", false},
        {"SendNewHofNewPlayersMessage",
         [](T& t, I& i) { i.SendNewHofNewPlayersMessage({{t.star, t.home}, {t.rookie, t.away}}); },
         {"Noor [Vale]", "<b>The Port Kessa Gulls</b>", "Tavi Orlo"}, "", false},
        {"SendGenericArticleMessage", [](T&, I& i) { i.SendGenericArticleMessage("Issue 3", "Inside: trades.", "Ada Reel", "art-7"); },
         {"Issue 3", "Inside: trades.", "Ada Reel"}, "QEL mag", true},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.builder);
        size_t before = inbox.GetListAllMessages().size();
        row.send(*this, inbox);
        auto& all = inbox.GetListAllMessages();
        ASSERT_EQ(all.size(), before + 1);
        const auto& m = *all.back();
        std::string whole = m.sender + "\n" + m.subject + "\n" + m.body;
        for (const auto& name : row.names) EXPECT_NE(whole.find(name), std::string::npos) << name << " in\n" << whole;
        EXPECT_EQ(LeftTokens(whole), std::vector<std::string>{}) << whole;
        EXPECT_EQ(m.tag, row.tag);
        EXPECT_EQ(m.IsNews, row.isNews);
        EXPECT_EQ(whole.find("{"), whole.find("{Ash|Oak}")) << "an unexpanded choice: " << whole;
    }
}

TEST_F(MailBuilderTest, IdsOfTheEventGoToTheMail) {
    inbox.SendContractOfferAcceptation(*star, home->Id, *home, SportsContract(2, 5, true, false));
    EXPECT_EQ(inbox.GetListAllMessages().back()->tagId, "p-star");
    EXPECT_EQ(inbox.GetListAllMessages().back()->senderTeamId, "team-home");
    EXPECT_EQ(inbox.GetListAllMessages().back()->sender, "Noor [Vale]");

    // The refusal names the team as sender only when the player is on its roster.
    inbox.SendContractOfferRefusal(*star, away->Id, *away, SportsContract(2, 5, false, false), nullptr, nullptr, true);
    EXPECT_EQ(inbox.GetListAllMessages().back()->senderTeamId, "");
    inbox.SendContractOfferRefusal(*star, home->Id, *home, SportsContract(2, 5, false, false), nullptr, nullptr, true);
    EXPECT_EQ(inbox.GetListAllMessages().back()->senderTeamId, "team-home");

    inbox.SendPowerRankingsMessage({home}, "art-9");
    EXPECT_EQ(inbox.GetListAllMessages().back()->tagId, "art-9");
}

TEST_F(MailBuilderTest, ARefusalWithABetterOfferDrawsOnlyTemplatesPreferringIt) {
    auto data = std::make_shared<PostmanData>(*inbox.postmanData);
    data->listRefusalMessagesForFreeAgent = {
        std::make_shared<PostmanRefusalMessage>("a", "s", "x", "other offer from BEST_OFFER_CITY", true, false),
        std::make_shared<PostmanRefusalMessage>("b", "s", "x", "no other offer", false, false),
        std::make_shared<PostmanRefusalMessage>("c", "s", "x", "other offer, still talking", true, true),
    };
    inbox.postmanData = data;
    SportsContract best(3, 9, false, false);
    for (int i = 0; i < 10; ++i) {
        inbox.SendContractOfferRefusal(*star, home->Id, *home, SportsContract(2, 5, false, false), &best, away.get(), false);
        EXPECT_EQ(inbox.GetListAllMessages().back()->body, "other offer from Dunmere");
    }
}

TEST_F(MailBuilderTest, FreeAgentListsAndTheAllStarPreviewKeepTheirCounts) {
    inbox.SendNewFreeAgentsMessage(*home, {});
    EXPECT_TRUE(inbox.GetListAllMessages().empty());
    inbox.SendFreeAgentsFromWatchlistMessage(*home, {});
    EXPECT_EQ(inbox.GetListAllMessages().size(), 1u);

    std::vector<IPostmanEngine::TeamPlayer> batters, pitchers;
    for (int i = 0; i < 12; ++i) batters.push_back({home, Player("b" + std::to_string(i), "Batter" + std::to_string(i))});
    for (int i = 0; i < 2; ++i) pitchers.push_back({away, Player("q" + std::to_string(i), "Pitcher" + std::to_string(i))});
    inbox.SendAllStarPreview(batters, pitchers);
    const std::string& body = inbox.GetListAllMessages().back()->body;
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = body.find(what); at != std::string::npos; at = body.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(">Batter"), 5u);
    EXPECT_EQ(count(">Pitcher"), 2u);
}

TEST_F(MailBuilderTest, RaceMailsNameElevenCandidatesEachInItsPlace) {
    std::vector<IPostmanEngine::TeamPlayer> candidates;
    std::string body;
    for (int i = 0; i < 11; ++i) {
        candidates.push_back({home, Player("r" + std::to_string(i), "Runner" + std::to_string(i))});
        body += "PLAYER" + std::to_string(i) + ";";
    }
    PostmanMessage sample("", "Desk", "The race", body, "", "", "", false);
    inbox.AddMvpRaceMessage(candidates, sample);
    const std::string& out = inbox.GetListAllMessages().back()->body;
    EXPECT_NE(out.find("player/r10>Runner10<"), std::string::npos) << out;
    EXPECT_NE(out.find("player/r1>Runner1<"), std::string::npos) << out;
}

TEST_F(MailBuilderTest, AKindWithoutTemplatesSendsNothing) {
    auto data = std::make_shared<PostmanData>();
    inbox.postmanData = data;
    inbox.SendCupChampionMessage(*home);
    inbox.SendContractOfferRefusal(*star, home->Id, *home, SportsContract(2, 5, false, false), nullptr, nullptr, false);
    inbox.postmanData = nullptr;
    inbox.SendPlayoffsMessage();
    EXPECT_TRUE(inbox.GetListAllMessages().empty());
}

// Every shipped template list read by a builder names only the tokens that builder fills.
TEST_F(MailBuilderTest, ShippedTemplatesNameOnlyTheirBuildersTokens) {
    auto data = ConfigAsset::Load<PostmanData>("Data/postman");
    ValidationReport report;
    data->Validate(report, "postman.json");
    EXPECT_TRUE(report.Ok()) << report.Text();
}

} // namespace

namespace {

TEST_F(MailBuilderTest, ANewHallOfFamerIsMailedThroughTheInbox) {
    VexoEngine20::Testing::TestSeason season;
    season.AddPlayerToHallOfFame(*home, star, &inbox, true);
    ASSERT_EQ(inbox.GetListAllMessages().size(), 1u);
    EXPECT_EQ(inbox.GetListAllMessages().back()->sender, "Noor [Vale]");
    season.AddPlayerToHallOfFame(*home, rookie, &inbox, false);
    EXPECT_EQ(inbox.GetListAllMessages().size(), 1u);
}

} // namespace

namespace {

// The mails still waiting for their builders: their facts live in types this layer does not yet
// have (the stadium sits above the text library; universities, minor teams and their coaches and
// the post-draft ranking come with the league's college and farm system). Their templates ship
// already, and the data check holds them to the tokens those builders will fill.
TEST_F(MailBuilderTest, TheMailsStillWaitingHaveTheirTemplatesReady) {
    const std::vector<std::pair<const char*, const char*>> waiting = {
        {"SendStadiumBeginningMessage", "listStadiumBeginningMessage"},
        {"SendStadiumExtensionsMessage", "listStadiumExtensionsMessages"},
        {"SendStadiumAwardsMessage", "listStadiumAwardsMessages"},
        {"SendSpecialGuestMessage", "ListStadiumSpecialGuestMessages"},
        {"SendStadiumAfterEventMessage", "listStadiumAfterEventMessages"},
        {"SendChefRetiringMessage", "ListStadiumChefRetiringMessages"},
        {"SendRenewStadiumMenuMessage", "ListStadiumRenewMenuMessages"},
        {"SendUniversityBestPlayerMessage", "listUniversityBestPlayerMessages"},
        {"SendMinorTeamReportMessage", "listMinorTeamReportMessages"},
        {"SendUniversityRankingMessages", "listUniversitiesRankingMessages"},
        {"SendUniversityBestFriendFiredMessage", "listUniversityBestFriendFiredMessages"},
        {"SendMyUniversityReminderMessage", "ListMyUniversityReminderMessages"},
        {"SendMyUniversityFiredMessage", "ListMyUniversityFiredMessages"},
        {"SendMinorCoachRetireMessage", "ListMinorCoachRetiresMessages"},
        {"SendMinorCoachLevelUpMessage", "ListMinorTeamLevelUpMessages"},
        {"SendCoachRetireMessage", "ListCoachRetiresMessages"},
    };
    for (const auto& [builder, list] : waiting) {
        SCOPED_TRACE(builder);
        EXPECT_NE(BasePostmanEngine::TokensFilledFor(list), nullptr) << list;
    }
}

} // namespace

namespace {

TEST_F(MailBuilderTest, ATemplateNamingATokenItsBuilderNeverFillsIsNamedByTheCheck) {
    PostmanData broken = *inbox.postmanData;
    broken.ListWorldCupEndMessages = {std::make_shared<PostmanMessage>("", "Desk", "Cup", "TEAM won, COACH cheered", "",
                                                                       "", "", true)};
    broken.listPlayoffsMessages.clear();
    ValidationReport report;
    broken.Validate(report, "postman.json");
    const std::string text = report.Text();
    EXPECT_NE(text.find("postman.json: ListWorldCupEndMessages[0].body: names COACH"), std::string::npos) << text;
    EXPECT_EQ(text.find("names TEAM"), std::string::npos) << text;
    EXPECT_NE(text.find("listPlayoffsMessages"), std::string::npos) << text;
}

} // namespace
