// Every league mail builder, driven with its event over the shipped templates: the mail exists,
// names the people of the event, keeps their names as written and leaves no token unfilled.
#include <algorithm>
#include <cctype>
#include <functional>
#include <tuple>

#include "TextEngineFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SportsContract.h"
#include "engine/league/TestLeague.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/league/minor/MinorTeam.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/league/scouting/Scout.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "engine/text/inbox/StadiumMailFacts.h"

using namespace VexoEngine20;
using VexoEngine20::Testing::TestPlayer;
using VexoEngine20::Testing::TestTeam;

namespace {

// Brings AddMvpRaceMessage into public reach as well, because the race test below hands that
// method a message of its own instead of going through a named builder.
class LeagueInbox final : public BasePostmanEngine {
public:
    void Init() override { postmanData = ConfigAsset::Load<PostmanData>("Data/postman"); }
    using BasePostmanEngine::AddMvpRaceMessage;
};

// Upper-case words of a text that are tokens some builder fills.
std::vector<std::string> LeftTokens(const std::string& text) {
    // The list comes from the inbox itself, so a token added there is looked for here without a
    // change to this function.
    const auto& all = BasePostmanEngine::AllTokens();
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // Digits and underscores belong to a word, so PLAYER10 is read as one word and not as
        // PLAYER1 followed by 0. The casts are needed because passing a negative char to these
        // functions is undefined.
        auto isTokenChar = [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; };
        if (!isTokenChar(text[i])) {
            ++i;
            continue;
        }
        // The whole run is taken before it is compared, so only an exact token counts. "Port
        // Kessa" yields the words P and K, and HEATHER in the coach's name is one word; such words
        // are dropped unless the token list holds them.
        size_t j = i;
        while (j < text.size() && isTokenChar(text[j])) ++j;
        std::string word = text.substr(i, j - i);
        if (std::find(all.begin(), all.end(), word) != all.end()) out.push_back(word);
        // Goes on behind the run, so the tail of a word is not tested as a word of its own.
        i = j;
    }
    return out;
}

// A farm team reduced to what its mails read.
class FarmTeam final : public MinorTeam {
    VEXO_RECORD(FarmTeam)
public:
    FarmTeam() = default;
    explicit FarmTeam(Platform::LoadTag t) : MinorTeam(t) {}
    double GetCurrentPayroll() const override { return 0; }
    double GetNextYearPayroll() const override { return 0; }
    bool DrawMinorGameResult(bool) override { return false; }
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override { return {}; }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string&) const override { return nullptr; }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>&) override {}
    bool CanPlayerBeTrained(const SportsPlayer&) const override { return false; }
    int32_t GetTrainingThreshold(const SportsPlayer&) const override { return 0; }
};

// The id ties the entry to the metadata with the same number, which supplies the name unless
// OverrideName is set.
std::shared_ptr<UniversityData> University(int32_t id, const std::string& coach) {
    return std::make_shared<UniversityData>(id, coach, 0, true);
}

// The gender defaults to female; the male rookie passes his own, so the shipped templates are
// filled for both.
std::shared_ptr<TestPlayer> Player(const std::string& id, const std::string& name, int gender = Npc::GENDER_FEMALE) {
    auto p = std::make_shared<TestPlayer>();
    p->Id = id;
    p->Name = name;
    p->Gender = gender;
    return p;
}

// The cast is built anew for each test and read by the rows through the fixture. A test can
// therefore rename a person or swap the templates, send the same rows again and see the change in
// the mails.
class MailBuilderTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        // Loads the shipped templates; tests that need other ones replace postmanData afterwards
        // and get the shipped set back with the next fixture.
        inbox.Init();
        // Names that read like template syntax: they must reach the mail as written.
        home = std::make_shared<TestTeam>("Port Kessa", "Gulls");
        home->Id = "team-home";
        // The braces read as a choice between two words and HEATHER as a token; an inbox that
        // expanded a text after putting the name in would alter it.
        home->CoachName = "Wren {Ash|Oak} HEATHER";
        away = std::make_shared<TestTeam>("Dunmere", "Foxes");
        away->Id = "team-away";
        away->CoachName = "Ilse Marr";
        star = Player("p-star", "Noor [Vale]");
        star->Nickname = "The Lantern";
        star->InjuryDays = 12;
        // The second number is the money: 14.5 must come back as "14.5M" in the row for the
        // biggest signings, where the rookie's 3.0 is the smaller one.
        star->CurrentContract = std::make_shared<SportsContract>(3, 14.5, false, false);
        rookie = Player("p-rookie", "Tavi Orlo", Npc::GENDER_MALE);
        rookie->CurrentContract = std::make_shared<SportsContract>(2, 3.0, false, false);
        // Both are on the home roster only. The refusal test depends on that: the same star
        // offered a contract by the away team is not one of its players.
        home->ListPlayers = {star, rookie};

        metadatas = std::make_shared<UniversityMetadatas>();
        for (const auto& [id, name, city] : std::vector<std::tuple<int32_t, std::string, std::string>>{
                 {1, "Aster College", "Lunn"}, {2, "Briar Institute", "Osk"}, {3, "Corrin Hall", "Pell"},
                 {4, "Dovecote Tech", "Rhee"}, {5, "Elm Ridge", "Sarn"}, {6, "Fallow State", "Tull"}}) {
            auto m = std::make_shared<UniversityMetadata>();
            m->Id = id;
            m->Name = name;
            m->City = city;
            metadatas->ListMetadatas.push_back(m);
        }
        // Ids 1 to 4 form the first league and 5 and 6 the second, in the order the ranking row
        // expects to see them numbered, each league starting again at 1.
        firstLeague = {University(1, "Hale Dorn"), University(2, "Ines Varro"), University(3, "Pim Oster"),
                       University(4, "Sef Laine")};
        secondLeague = {University(5, "Tam Reyes"), University(6, "Uma Kell")};
        farm = std::make_shared<FarmTeam>();
        // The farm team has only its own name; the mails put the parent's city before it, which
        // makes "The Port Kessa Ferns".
        farm->Name = "Ferns";
        farm->Wins = 7;
        farm->Losses = 5;
        farm->MinorCoach = std::make_shared<MinorCoach>();
        farm->MinorCoach->Name = "Ilka Brann";
        // A different person from the farm's current coach, so the retirement mail shows whether
        // it names the coach passed in, Gorm Teller, or the one on the team, Ilka Brann.
        retiringCoach.Name = "Gorm Teller";
        guest.FirstName = "Sable";
        guest.Name = "Marlowe";
        guest.Gender = Npc::GENDER_MALE;
    }

public:
    // The result of the lookup is dereferenced at once, so only the ids 1 to 6 from SetUp may be
    // asked for. The rows are built by a free function outside the fixture, hence the public
    // access.
    const UniversityMetadata& Meta(int32_t id) const { return *metadatas->GetMetadataById(id); }

public:
    LeagueInbox inbox;
    std::shared_ptr<TestTeam> home, away;
    std::shared_ptr<TestPlayer> star, rookie;
    std::shared_ptr<UniversityMetadatas> metadatas;
    std::vector<std::shared_ptr<UniversityData>> firstLeague, secondLeague;
    std::shared_ptr<FarmTeam> farm;
    MinorCoach retiringCoach;
    StadiumMailFacts park{"Gull Yard", "Oda Brisk"};
    StadiumEventMailFacts concert{"Summer night", "The Lamplighters"};
    StadiumChefMailFacts chef{"Mara", "Quince", "Mara Quince", "The Salt Cellar"};
    Npc guest;
};

// One event and what its mail must show. The label is only used in failure messages, so it tells
// apart two rows that drive the same builder.
struct Row {
    const char* builder;
    // The fixture comes in as an argument and is not captured, so a table holds nothing of a
    // particular test and can be built before the cast is changed or after.
    std::function<void(MailBuilderTest&, LeagueInbox&)> send;
    std::vector<std::string> names; // each appears in sender, subject or body
    std::string tag;
    bool isNews;
};

// Every builder of the inbox, each driven with its event.
std::vector<Row> Rows() {
    using T = MailBuilderTest;
    using I = LeagueInbox;
    // Repeats the name given in SetUp; the two must be changed together or each row that expects
    // the coach fails.
    const std::string coach = "Wren {Ash|Oak} HEATHER";
    // Each row reads label, event, expected names, expected tag and expected news flag. An empty
    // tag means that the mail must carry none. A builder with two outcomes has a row for each: the
    // offer built with true as its third argument is tagged "Contract extension", the one with
    // false "Free agency". A new builder needs a row here, or the check over all template lists
    // further down reports its list as undrawn.
    return {
        {"SendContractOfferAcceptation (extension)",
         [](T& t, I& i) { i.SendContractOfferAcceptation(*t.star, t.home->Id, *t.home, SportsContract(2, 5, true, false)); },
         {"Noor [Vale]", coach}, "Contract extension", false},
        {"SendContractOfferAcceptation (free agent)",
         [](T& t, I& i) { i.SendContractOfferAcceptation(*t.star, t.home->Id, *t.home, SportsContract(2, 5, false, false)); },
         {"Noor [Vale]"}, "Free agency", false},
        {"SendContractOfferRefusal",
         [](T& t, I& i) {
             // The rival offer lives on the stack of this lambda and is passed by address, which
             // is enough as long as the builder is done with it when the call returns.
             SportsContract best(3, 9, false, false);
             i.SendContractOfferRefusal(*t.star, t.home->Id, *t.home, SportsContract(2, 5, false, false), &best, t.away.get(), false);
         },
         {"Noor [Vale]"}, "Free agency", false},
        {"SendContractOfferRefusal (extension)",
         [](T& t, I& i) {
             // No rival offer and no rival team: both pointers are null, and the refusal must
             // still find a template and send a mail.
             i.SendContractOfferRefusal(*t.star, t.home->Id, *t.home, SportsContract(2, 5, true, false), nullptr, nullptr, false);
         },
         {"Noor [Vale]"}, "Contract extension", false},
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
             // The builder takes this scout by pointer, unlike the other scout rows, which pass a
             // reference.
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
             // The comment's text is itself a template: PLAYER in it has to be filled before it
             // reaches the mail. The list passed on ends in a null entry, and the mail must still
             // be built from the one real comment.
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
             // The type of the scout selects the overload. This one must be tagged "Int. Scouts",
             // the draft scout in the next row "Scouts".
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
        {"SendStadiumBeginningMessage", [](T& t, I& i) { i.SendStadiumBeginningMessage(*t.home, t.park); },
         {coach, "Gull Yard", "Oda Brisk"}, "Ballpark", false},
        {"SendStadiumExtensionsMessage", [](T& t, I& i) { i.SendStadiumExtensionsMessage(t.park); },
         {"Gull Yard", "Oda Brisk"}, "Ballpark", false},
        {"SendStadiumAwardsMessage", [](T&, I& i) { i.SendStadiumAwardsMessage("art-8"); }, {}, "Ballpark Awards", false},
        {"SendSpecialGuestMessage", [](T& t, I& i) { i.SendSpecialGuestMessage(t.park, t.guest); },
         {"Gull Yard", "Sable", "Marlowe"}, "Ballpark", false},
        {"SendStadiumAfterEventMessage", [](T& t, I& i) { i.SendStadiumAfterEventMessage(t.park, t.concert, 31250); },
         {"Summer night", "The Lamplighters", "31250", "Oda Brisk"}, "Ballpark", false},
        {"SendChefRetiringMessage", [](T& t, I& i) { i.SendChefRetiringMessage(t.chef); },
         {"Mara Quince", "The Salt Cellar"}, "Ballpark", false},
        {"SendRenewStadiumMenuMessage", [](T& t, I& i) { i.SendRenewStadiumMenuMessage(*t.home, t.park, t.chef); },
         {"Mara Quince", coach, "Gull Yard"}, "Ballpark", false},
        {"SendUniversityBestPlayerMessage",
         [](T& t, I& i) { i.SendUniversityBestPlayerMessage(*t.firstLeague[0], t.Meta(1), *t.star); },
         {"Hale Dorn", "<b>Aster College</b>", "Noor [Vale]"}, "University", false},
        {"SendUniversityRankingMessages",
         [](T& t, I& i) { i.SendUniversityRankingMessages(*t.metadatas, t.firstLeague, t.secondLeague); },
         {"Hale Dorn", "1. Aster College\n2. Briar Institute\n3. Corrin Hall\n4. Dovecote Tech\n",
          "1. Elm Ridge\n2. Fallow State\n"},
         "University", false},
        {"SendUniversityBestFriendFiredMessage",
         [](T& t, I& i) { i.SendUniversityBestFriendFiredMessage(*t.home, *t.firstLeague[2], &t.Meta(3)); },
         {"Pim Oster", "Corrin Hall", coach}, "University", false},
        {"SendMyUniversityReminderMessage",
         [](T& t, I& i) { i.SendMyUniversityReminderMessage(*t.home, *t.firstLeague[1], &t.Meta(2)); },
         {"Briar Institute", coach}, "University", false},
        {"SendMyUniversityFiredMessage",
         [](T& t, I& i) { i.SendMyUniversityFiredMessage(*t.home, *t.firstLeague[1], &t.Meta(2)); },
         {"Briar Institute", coach}, "University", false},
        {"SendMinorTeamReportMessage", [](T& t, I& i) { i.SendMinorTeamReportMessage(*t.home, *t.farm); },
         {"Ilka Brann of The Port Kessa Ferns", coach, "The Port Kessa Gulls", "7 wins", "5 losses"}, "Minor Team", false},
        {"SendMinorCoachLevelUpMessage", [](T& t, I& i) { i.SendMinorCoachLevelUpMessage(*t.home, *t.farm); },
         {"Ilka Brann of The Port Kessa Ferns", coach, "The Port Kessa Gulls"}, "Minor Team", false},
        {"SendMinorCoachRetireMessage", [](T& t, I& i) { i.SendMinorCoachRetireMessage(*t.farm, t.retiringCoach); },
         {"Gorm Teller", "Ferns"}, "Minor Team", false},
        {"SendCoachRetireMessage", [](T& t, I& i) { i.SendCoachRetireMessage(t.retiringCoach); }, {"Gorm Teller"},
         "Front Office", false},
    };
}

TEST_F(MailBuilderTest, EveryBuilderSendsItsMailWithTheEventsNamesAndNoTokenLeft) {
    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.builder);
        // The inbox is not emptied between rows, so each row is measured against the count before
        // it and must add exactly one mail.
        size_t before = inbox.GetListAllMessages().size();
        row.send(*this, inbox);
        auto& all = inbox.GetListAllMessages();
        // Ends the test at the first row that sends nothing or too much, because back() would then
        // be another row's mail, or no mail at all for the first row.
        ASSERT_EQ(all.size(), before + 1);
        const auto& m = *all.back();
        // The newline between the fields keeps a capital word at the end of one from running into
        // the next: a sender ending in HEATHER followed directly by a token would form one unknown
        // word, and LeftTokens would miss the token.
        std::string whole = m.sender + "\n" + m.subject + "\n" + m.body;
        for (const auto& name : row.names) EXPECT_NE(whole.find(name), std::string::npos) << name << " in\n" << whole;
        // Compared with an empty list instead of asking for empty(), so a failure prints which
        // tokens were left.
        EXPECT_EQ(LeftTokens(whole), std::vector<std::string>{}) << whole;
        EXPECT_EQ(m.tag, row.tag);
        EXPECT_EQ(m.IsNews, row.isNews);
        // The first brace of the mail must be the one in the coach's name. Without that name both
        // searches find nothing and are equal, so the mail may hold no opening brace; a choice
        // left before the name gives an earlier position and fails.
        EXPECT_EQ(whole.find("{"), whole.find("{Ash|Oak}")) << "an unexpanded choice: " << whole;
    }
}

TEST_F(MailBuilderTest, IdsOfTheEventGoToTheMail) {
    // For an accepted offer the player is the sender and his id the tag id, while the team's id
    // travels separately in senderTeamId.
    inbox.SendContractOfferAcceptation(*star, home->Id, *home, SportsContract(2, 5, true, false));
    EXPECT_EQ(inbox.GetListAllMessages().back()->tagId, "p-star");
    EXPECT_EQ(inbox.GetListAllMessages().back()->senderTeamId, "team-home");
    EXPECT_EQ(inbox.GetListAllMessages().back()->sender, "Noor [Vale]");

    // The refusal names the team as sender only when the player is on its roster.
    inbox.SendContractOfferRefusal(*star, away->Id, *away, SportsContract(2, 5, false, false), nullptr, nullptr, true);
    // The away team's id was passed in, yet the field stays empty, since the star is not in that
    // team's ListPlayers. The same call with the home team fills it.
    EXPECT_EQ(inbox.GetListAllMessages().back()->senderTeamId, "");
    inbox.SendContractOfferRefusal(*star, home->Id, *home, SportsContract(2, 5, false, false), nullptr, nullptr, true);
    EXPECT_EQ(inbox.GetListAllMessages().back()->senderTeamId, "team-home");

    // A mail that announces an article carries the article's id, so the reader can be taken to it.
    inbox.SendPowerRankingsMessage({home}, "art-9");
    EXPECT_EQ(inbox.GetListAllMessages().back()->tagId, "art-9");
}

TEST_F(MailBuilderTest, ARefusalWithABetterOfferDrawsOnlyTemplatesPreferringIt) {
    // The templates are copied and one list of the copy is replaced, so the shipped object the
    // inbox held is left as it was.
    auto data = std::make_shared<PostmanData>(*inbox.postmanData);
    // The templates differ in their last two flags. With a rival offer and false as the call's
    // last argument only the first one fits: the second does not speak of another offer, and the
    // third is meant for talks that go on.
    data->listRefusalMessagesForFreeAgent = {
        std::make_shared<PostmanRefusalMessage>("a", "s", "x", "other offer from BEST_OFFER_CITY", true, false),
        std::make_shared<PostmanRefusalMessage>("b", "s", "x", "no other offer", false, false),
        std::make_shared<PostmanRefusalMessage>("c", "s", "x", "other offer, still talking", true, true),
    };
    inbox.postmanData = data;
    SportsContract best(3, 9, false, false);
    // If one unfitting template were let in and drawn as often as the right one, ten sends would
    // miss it only about once in a thousand runs.
    for (int i = 0; i < 10; ++i) {
        inbox.SendContractOfferRefusal(*star, home->Id, *home, SportsContract(2, 5, false, false), &best, away.get(), false);
        // The token is filled with the city of the team behind the better offer, not of the team
        // that was refused.
        EXPECT_EQ(inbox.GetListAllMessages().back()->body, "other offer from Dunmere");
    }
}

TEST_F(MailBuilderTest, FreeAgentListsAndTheAllStarPreviewKeepTheirCounts) {
    // The two free agent mails treat an empty list differently: the general one is not sent, the
    // watchlist one is, so the count goes from 0 to 1.
    inbox.SendNewFreeAgentsMessage(*home, {});
    EXPECT_TRUE(inbox.GetListAllMessages().empty());
    inbox.SendFreeAgentsFromWatchlistMessage(*home, {});
    EXPECT_EQ(inbox.GetListAllMessages().size(), 1u);

    std::vector<IPostmanEngine::TeamPlayer> batters, pitchers;
    // Twelve batters are more than the preview shows and two pitchers are fewer, so one call
    // covers both the cut and the short list.
    for (int i = 0; i < 12; ++i) batters.push_back({home, Player("b" + std::to_string(i), "Batter" + std::to_string(i))});
    for (int i = 0; i < 2; ++i) pitchers.push_back({away, Player("q" + std::to_string(i), "Pitcher" + std::to_string(i))});
    inbox.SendAllStarPreview(batters, pitchers);
    const std::string& body = inbox.GetListAllMessages().back()->body;
    // Counts the places where the text occurs, moving on one character after each hit until
    // nothing more is found.
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = body.find(what); at != std::string::npos; at = body.find(what, at + 1)) ++n;
        return n;
    };
    // The leading ">" is the end of the tag placed before a name, so each listed player counts
    // once. Of twelve batters five remain; both pitchers are kept.
    EXPECT_EQ(count(">Batter"), 5u);
    EXPECT_EQ(count(">Pitcher"), 2u);
}

TEST_F(MailBuilderTest, RaceMailsNameElevenCandidatesEachInItsPlace) {
    std::vector<IPostmanEngine::TeamPlayer> candidates;
    std::string body;
    for (int i = 0; i < 11; ++i) {
        candidates.push_back({home, Player("r" + std::to_string(i), "Runner" + std::to_string(i))});
        // Builds "PLAYER0;PLAYER1;" and so on up to "PLAYER10;". The eleventh candidate matters
        // because PLAYER1 is also the beginning of PLAYER10.
        body += "PLAYER" + std::to_string(i) + ";";
    }
    // The message is passed in as the template itself, so this test does not depend on the shipped
    // race texts.
    PostmanMessage sample("", "Desk", "The race", body, "", "", "", false);
    inbox.AddMvpRaceMessage(candidates, sample);
    const std::string& out = inbox.GetListAllMessages().back()->body;
    // Filling PLAYER1 first and blindly would turn PLAYER10 into Runner1 followed by a 0. The id
    // and name of the eleventh candidate show that each token was matched as a whole, and the
    // check after it that the second candidate kept his own place.
    EXPECT_NE(out.find("player/r10>Runner10<"), std::string::npos) << out;
    EXPECT_NE(out.find("player/r1>Runner1<"), std::string::npos) << out;
}

TEST_F(MailBuilderTest, AKindWithoutTemplatesSendsNothing) {
    // Two states are covered: data whose lists are all empty, and below no data at all. In both
    // the builder has to return without adding a mail.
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
    // The file name given here only serves as the prefix of each reported problem, as in
    // "postman.json: listPlayoffsMessages".
    data->Validate(report, "postman.json");
    EXPECT_TRUE(report.Ok()) << report.Text();
}

} // namespace

namespace {

TEST_F(MailBuilderTest, ANewHallOfFamerIsMailedThroughTheInbox) {
    VexoEngine20::Testing::TestSeason season;
    // The last argument decides about the mail. With true the inbox gets one; with false, for the
    // rookie below, the count stays at 1 although an inbox is passed.
    season.AddPlayerToHallOfFame(*home, star, &inbox, true);
    ASSERT_EQ(inbox.GetListAllMessages().size(), 1u);
    EXPECT_EQ(inbox.GetListAllMessages().back()->sender, "Noor [Vale]");
    season.AddPlayerToHallOfFame(*home, rookie, &inbox, false);
    EXPECT_EQ(inbox.GetListAllMessages().size(), 1u);
}

} // namespace

namespace {

// Every template list a builder reads is drawn by one of the table's builders: with only that
// list shipped, some builder still mails. The lists named below are drawn elsewhere: the race mails
// by the sports' own builders through AddMvpRaceMessage, the post-draft ranking by the draft
// engine's article about the draft rankings, which comes with the draft staff.
TEST_F(MailBuilderTest, EveryTemplateListABuilderReadsIsDrawnByABuilder) {
    // Keeps hold of the full templates while the inbox is given emptied sets, so single lists can
    // be copied out of them.
    const auto shipped = inbox.postmanData;
    // The builders that mail without a template (an article's announcement) prove nothing here.
    std::vector<Row> rows;
    // First pass, with every list empty: a row that still mails needs no template and is left out,
    // since it would make each list look drawn.
    inbox.postmanData = std::make_shared<PostmanData>();
    for (const auto& row : Rows()) {
        row.send(*this, inbox);
        if (inbox.GetListAllMessages().empty()) rows.push_back(row);
        // Cleared after each row, because the test for an empty inbox must speak about this row
        // alone.
        inbox.GetListAllMessages().clear();
    }
    // Filled in the order in which VEXO_POSTMAN_DATA_FIELDS names the lists, and compared with an
    // expected list in that order; moving a field there means moving its name here.
    std::vector<std::string> undrawn;
    // Second pass, once per list: the inbox gets templates for that list alone and all remaining
    // rows are sent. One mail from any of them proves the list is drawn; none puts its name on the
    // undrawn list.
    auto check = [&](const std::string& list, const PostmanData& only) {
        inbox.postmanData = std::make_shared<PostmanData>(only);
        for (const auto& row : rows) row.send(*this, inbox);
        if (inbox.GetListAllMessages().empty()) undrawn.push_back(list);
        inbox.GetListAllMessages().clear();
    };
// Expanded once for each field of PostmanData. Fields for which the inbox knows no builder's
// tokens are passed over; for the others a set is made that is empty except for this one list. The
// field's name doubles as the text reported.
#define VEXO_ONLY_LIST(Kind, Name)                                                                        \
    if (BasePostmanEngine::TokensFilledFor(#Name)) {                                                   \
        PostmanData only;                                                                              \
        only.Name = shipped->Name;                                                                     \
        check(#Name, only);                                                                            \
    }
    VEXO_POSTMAN_DATA_FIELDS(VEXO_ONLY_LIST)
#undef VEXO_ONLY_LIST
    // The sport's own mails (morale, free agency, contests, rankings) are drawn by its inbox.
    EXPECT_EQ(undrawn, (std::vector<std::string>{"listFreeAgencyOpening", "listHappyPlayerMessages",
                                                 "listAngryPlayerMessages", "listPostDraftRankingMessages",
                                                 "listPostDraftRankingArticles", "ListMpMessages",
                                                 "listDefenderYearMessages", "listMvpBatterRaceMessages",
                                                 "listMvpPitcherRaceMessages", "ListPowerContestMessages",
                                                 "ListPitchingContestMessages", "ListBestPitchersWorldRankingMessages",
                                                 "ListBestBattersWorldRankingMessages"}));
}

// A name holding markup characters shows as written in every mail body: escaped where a builder
// puts it into its own bold or link tags as much as where it stands plain.
TEST_F(MailBuilderTest, NamesWithMarkupCharactersOpenNoTagInAnyMail) {
    // Looked for in its raw form. An escaped name shows the same characters as "<lt>i>", which
    // does not contain it.
    const std::string tag = "<i>";
    // Pointers to the fields let one loop rename the whole cast. After this the names expected by
    // the table no longer apply, so the rows are used below only for their events.
    for (auto* name : {&home->CoachName, &home->City, &home->Name, &away->CoachName, &away->City, &away->Name, &star->Name,
                       &rookie->Name, &star->Nickname, &park.Name, &park.DirectorName, &concert.EventAttractionName,
                       &chef.FirstName, &chef.Name, &chef.RestaurantName, &guest.FirstName, &guest.Name, &farm->Name,
                       &farm->MinorCoach->Name, &retiringCoach.Name})
        *name = "Ash " + tag + "Oak";
    // Metadata and coach names are extended instead of replaced, so the universities can still be
    // told apart in a failure message.
    for (const auto& m : metadatas->ListMetadatas) m->Name += " " + tag;
    for (const auto& u : firstLeague) u->CoachName += " " + tag;
    // One university also gets a name of its own, so the path that prefers OverrideName is covered
    // beside the one that reads the metadata.
    firstLeague[3]->OverrideName = "Renamed " + tag;

    for (const auto& row : Rows()) {
        SCOPED_TRACE(row.builder);
        row.send(*this, inbox);
        // Only the body is examined here; sender and subject are outside this check.
        const std::string& body = inbox.GetListAllMessages().back()->body;
        EXPECT_EQ(body.find(tag), std::string::npos) << body;
    }

    // Inside the builders' own markup: a bold coach, a player link.
    inbox.SendCupChampionMessage(*home);
    // The builder's own tags must survive while the name inside them is escaped: "Ash <i>Oak"
    // becomes "<b>Ash <lt>i>Oak</b>". Escaping the finished body instead of the name would break
    // the tags, and this would catch it.
    const std::string& cup = inbox.GetListAllMessages().back()->body;
    EXPECT_NE(cup.find("<b>Ash <lt>i>Oak</b>"), std::string::npos) << cup;
    EXPECT_NE(cup.find("<b><link=player/p-star>Ash <lt>i>Oak</link></b>"), std::string::npos) << cup;
}

} // namespace

namespace {

TEST_F(MailBuilderTest, ATemplateNamingATokenItsBuilderNeverFillsIsNamedByTheCheck) {
    // A full copy of the shipped templates, so apart from the lists changed below everything in it
    // is what ShippedTemplatesNameOnlyTheirBuildersTokens expects to pass.
    PostmanData broken = *inbox.postmanData;
    // The body names one token this builder fills, TEAM, and one it does not, COACH, so the report
    // has to tell them apart within a single text.
    broken.ListWorldCupEndMessages = {std::make_shared<PostmanMessage>("", "Desk", "Cup", "TEAM won, COACH cheered", "",
                                                                       "", "", true)};
    // A list that has been emptied must be reported by its name too.
    broken.listPlayoffsMessages.clear();
    ValidationReport report;
    broken.Validate(report, "postman.json");
    const std::string text = report.Text();
    // A problem is located as file, list, index and field, so the first entry's body reads
    // "ListWorldCupEndMessages[0].body".
    EXPECT_NE(text.find("postman.json: ListWorldCupEndMessages[0].body: names COACH"), std::string::npos) << text;
    EXPECT_EQ(text.find("names TEAM"), std::string::npos) << text;
    EXPECT_NE(text.find("listPlayoffsMessages"), std::string::npos) << text;

    // A subject names only what its builder fills there.
    PostmanData subjects = *inbox.postmanData;
    // PARK stands in subject and body of both lists. For the beginning message only the body is
    // filled with it, so its subject is reported; for the extensions message both are filled and
    // nothing may be reported.
    subjects.listStadiumBeginningMessage = {
        std::make_shared<PostmanMessage>("", "Director", "A word about PARK", "PARK awaits", "", "", "", false)};
    subjects.listStadiumExtensionsMessages = {
        std::make_shared<PostmanMessage>("", "Director", "PARK grows", "PARK grows", "", "", "", false)};
    ValidationReport subjectReport;
    subjects.Validate(subjectReport, "postman.json");
    EXPECT_NE(subjectReport.Text().find("listStadiumBeginningMessage[0].subject: names PARK"), std::string::npos)
        << subjectReport.Text();
    EXPECT_EQ(subjectReport.Text().find("listStadiumExtensionsMessages"), std::string::npos) << subjectReport.Text();
}

} // namespace

namespace {

// The league's mechanics sit below the inbox and reach it through the slots the text library
// fills at start-up.
TEST_F(MailBuilderTest, TheLeaguesMailsReachTheInboxThroughTheInstalledSlots) {
    // The test does not fill the slots itself; they have to be installed by the time it runs.
    const auto& slots = LeagueMessages::Slots();
    // Each pair holds the tag the mail must carry and the call that sends it. The lambdas capture
    // by reference, which holds because they are called before the test ends. The two scout calls
    // differ only in the scout's type, so a slot wired to the wrong overload shows in the tag.
    const std::vector<std::pair<const char*, std::function<void()>>> sends = {
        {"Minor Team", [&] { slots.SendMinorCoachRetireMessage(inbox, *farm, retiringCoach); }},
        {"University", [&] { slots.SendUniversityBestFriendFiredMessage(inbox, *home, *firstLeague[2], &Meta(3)); }},
        {"University", [&] { slots.SendUniversityRankingMessages(inbox, *metadatas, firstLeague, secondLeague); }},
        {"University", [&] { slots.SendMyUniversityFiredMessage(inbox, *home, *firstLeague[1], &Meta(2)); }},
        {"University", [&] { slots.SendUniversityBestPlayerMessage(inbox, *firstLeague[0], &Meta(1), *star); }},
        {"Int. Scouts", [&] { slots.SendScoutLevelUpMessage(inbox, Scout("Halloran", 2, "Essen")); }},
        {"Scouts", [&] { slots.SendScoutLevelUpMessage(inbox, DraftScout("Quill", 0, 40, "Essen")); }},
    };
    for (const auto& [tag, send] : sends) {
        SCOPED_TRACE(tag);
        const size_t before = inbox.GetListAllMessages().size();
        send();
        // Exactly one mail per slot call; stopping here also keeps the tag of an earlier mail from
        // being compared.
        ASSERT_EQ(inbox.GetListAllMessages().size(), before + 1);
        EXPECT_EQ(inbox.GetListAllMessages().back()->tag, tag);
    }
}

TEST_F(MailBuilderTest, UniversityAndFarmMailsCarryTheirIdsAndSenders) {
    inbox.SendUniversityBestPlayerMessage(*firstLeague[0], Meta(1), *star);
    // The university's number is written as text, so id 1 gives "1".
    EXPECT_EQ(inbox.GetListAllMessages().back()->tagId, "1");
    EXPECT_EQ(inbox.GetListAllMessages().back()->subject.find("UNIVERSITY"), std::string::npos);
    inbox.SendMyUniversityReminderMessage(*home, *firstLeague[1], &Meta(2));
    EXPECT_EQ(inbox.GetListAllMessages().back()->tagId, "2");
    // The reminder is signed by the university, whose name comes from the metadata passed along,
    // and not by its coach Ines Varro.
    EXPECT_EQ(inbox.GetListAllMessages().back()->sender, "Briar Institute");
    // A renamed university goes by its own name; the ranking's five headline names stay the
    // shipped ones.
    firstLeague[0]->OverrideName = "New Aster";
    inbox.SendUniversityRankingMessages(*metadatas, firstLeague, secondLeague);
    const std::string& body = inbox.GetListAllMessages().back()->body;
    // The numbered line uses the new name while "Aster College" must still occur elsewhere in the
    // same body, so both names are expected together.
    EXPECT_NE(body.find("1. New Aster\n"), std::string::npos) << body;
    EXPECT_NE(body.find("Aster College"), std::string::npos) << body;
    inbox.SendStadiumAwardsMessage("art-8");
    EXPECT_EQ(inbox.GetListAllMessages().back()->tagId, "art-8");
    inbox.SendStadiumAfterEventMessage(park, concert, 900);
    // After an event the subject is the event's name and the sender the ballpark's director, both
    // taken from the facts passed in.
    EXPECT_EQ(inbox.GetListAllMessages().back()->subject, "Summer night");
    EXPECT_EQ(inbox.GetListAllMessages().back()->sender, "Oda Brisk");
}

} // namespace
