// The league's own mechanics (the scouts, the user's university) post and mail through the slots
// the text library fills at start-up: with the shipped templates, the post or mail arrives and
// names its people.
#include <memory>
#include <string>
#include <vector>

#include "TextEngineFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/league/SportLeagueRules.h"
#include "engine/league/TestLeague.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/league/scouting/DraftScouts.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/MyUniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/text/Install.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "engine/text/inbox/PostmanData.h"
#include "engine/text/inbox/PostmanMessage.h"

using namespace VexoEngine20;
using VexoEngine20::Testing::TestPlayer;
using VexoEngine20::Testing::TestTeam;
using GameType = DataContainer::GameType;

namespace {

// The same class serves twice: as the container's inbox factory and as the fixture's own inbox,
// which the tests pass in by pointer and read back.
class ShippedInbox final : public BasePostmanEngine {
public:
    void Init() override { postmanData = ConfigAsset::Load<PostmanData>("Data/postman"); }
};

class ShippedFeed final : public BasePersonaEngine {
public:
    void Init() override { personaData = ConfigAsset::Load<PersonaData>("Data/persona"); }
};

// Prospects graded by their rating, all of them batters.
class GradeByRating final : public ISportLeagueRules {
public:
    // The draft rating and the first grade of the report both follow the player's own rating, so
    // the fixture's 70 decides them and no sport's real rules take part.
    double GetDraftRating(const SportsPlayer& p) const override { return p.GetPlayerRating(); }
    ReportRatings GetReportRatings(const SportsPlayer& p) const override { return {true, p.GetPlayerRating(), 40, 50, 60}; }
};

std::shared_ptr<ScoutingMetadata> RumourEveryTime() {
    auto m = std::make_shared<ScoutingMetadata>();
    // The test counts exactly one new post per scouted prospect, so the rumour must not be left to
    // chance.
    m->ProbabilityToSendRumorMessage = 101;
    m->ListScoutLevelUpRequiredProspects = {20, 40, 60, 80};
    m->ListScoutLevelUpTrainingPrices = {100, 200, 300, 400};
    auto continent = std::make_shared<Continent>();
    continent->Name = "North";
    continent->ListCities = {"Essen"};
    continent->ListNames = {"Brandt"};
    m->ListContinents.push_back(continent);
    m->ListReportIntroductions = {"Report: "};
    // Each kind of report gets the bare placeholder as its sentence, so whichever grades are
    // reported, the text has a "{0}" to fill, and ExpectNames fails if one is left over.
    for (auto* list : {&m->ListRatingContactReports, &m->ListRatingPowerReports, &m->ListRatingSpeedReports,
                       &m->ListRatingPitchingReports, &m->ListRatingCommandReports, &m->ListRatingStrikeoutsReports,
                       &m->ListRatingDefenseReports})
        *list = {"{0}"};
    // One adjective per band leaves nothing to choose within a band, which keeps the report's
    // wording fixed.
    m->ListRatingBadAdjectives = {"bad"};
    m->ListRatingBelowAverageAdjectives = {"fair"};
    m->ListRatingGreatAdjectives = {"great"};
    m->ListRatingReportLabel = {"grade {0}"};
    return m;
}

std::shared_ptr<UniversityMetadatas> TwentyOneUniversities() {
    auto m = std::make_shared<UniversityMetadatas>();
    for (int i = 0; i < 21; ++i) {
        auto u = std::make_shared<UniversityMetadata>();
        // Ids run from 100 to 120 while positions run from 0 to 20, so code that took one for the
        // other would find no university.
        u->Id = 100 + i;
        u->Name = "Corrin College " + std::to_string(i);
        u->City = "Corrin";
        u->Motto = "Onward";
        m->ListMetadatas.push_back(u);
    }
    // The last step of the university test needs the firing to happen every time, so this too is
    // set beyond chance.
    m->ProbabilityToBeFired = 101;
    m->AvailablePolicies = 2;
    m->AvailableBuildings = 1;
    return m;
}

class LeagueWiringTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        // Fills the slots through which the league's code posts and mails; without it the calls in
        // the tests would have no text library behind them.
        InstallText();
        auto& container = DataContainer::Instance();
        container.Type = GameType::Football;
        // The factories are registered before a test asks the container for its persona engine, so
        // that the feed it hands out is a ShippedFeed with the shipped templates.
        DataContainer::SetTextGeneratorFactories(GameType::Football,
                                                 DataContainer::MakeTextGeneratorFactories<ShippedInbox, ShippedFeed>());
        SportLeagueRules::Set(GameType::Football, std::make_shared<GradeByRating>());
        inbox.Init();
        coach.Id = "reds";
        coach.CoachName = "Ana Ruiz";
        prospect.Id = "p-okafor";
        prospect.Name = "Okafor";
        prospect.OriginCity = "Tarsk";
        prospect.Rating = 70;
    }
    void TearDown() override {
        // Rules and factories are kept per game type outside the fixture, so they are taken back
        // here; otherwise tests that run later in the same process would meet this one's.
        SportLeagueRules::Set(GameType::Football, nullptr);
        DataContainer::SetTextGeneratorFactories(GameType::Football, {});
        VexoTests::TextEngineTest::TearDown();
    }
    // The texts are copied out, so a list taken earlier does not change when more posts arrive.
    static std::vector<std::string> FeedContents() {
        std::vector<std::string> out;
        for (const auto& m : DataContainer::Instance().GetPersonaEngine()->GetListMessages()) out.push_back(m->Content);
        return out;
    }
    // Checks both directions: each name is in the text and none of the tokens is. The search is
    // case-sensitive, so "Porto Reds" passes, but a name with TEAM in capitals would be reported
    // as a token left behind.
    static void ExpectNames(const std::string& text, const std::vector<std::string>& names) {
        for (const auto& name : names) EXPECT_NE(text.find(name), std::string::npos) << name << " missing in: " << text;
        for (const auto* token : {"PLAYER", "SCOUT", "TEAM", "COACH", "UNIVERSITY", "{0}"})
            EXPECT_EQ(text.find(token), std::string::npos) << token << " left in: " << text;
    }

    ShippedInbox inbox;
    TestTeam coach{"Porto", "Reds"};
    TestPlayer prospect;
};

TEST_F(LeagueWiringTest, ScoutsRumoursReachTheFeed) {
    auto& scouting = ScoutingEngine::GetInstance();
    scouting.InitMetadata(RumourEveryTime());

    // An international scout's report on a prospect.
    Scout scout("Halloran", 0, "Essen");
    scout.Level = 3;
    scout.ScoutedPlayerDaysSpent = 3;
    // The post comes out of generating the report, so a refused report ends the test here instead
    // of showing up as a missing post.
    ASSERT_TRUE(scouting.GenerateScoutingReport(&coach, *scouting.ScoutingMetadata->ListContinents[0], scout, prospect));
    auto posts = FeedContents();
    ASSERT_EQ(posts.size(), 1u);
    ExpectNames(posts.back(), {"Okafor", "Porto Reds"});

    // The draft staff's leader looking at a prospect of the class.
    scouting.GetDraftScouts().LeaderScout = std::make_shared<DraftScout>("Brann", 0, 50, "Essen");
    scouting.OnDraftProspectScouted(prospect, &coach, nullptr);
    posts = FeedContents();
    ASSERT_EQ(posts.size(), 2u);
    ExpectNames(posts.back(), {"Okafor", "Brann"});

    // Without the user's team there is no rumour to tell.
    scouting.OnDraftProspectScouted(prospect, nullptr, nullptr);
    EXPECT_EQ(FeedContents().size(), 2u);
}

TEST_F(LeagueWiringTest, TheUsersUniversityPostsItsTakeOverAndItsFiringsAndMailsTheCoachsOwn) {
    auto metadatas = TwentyOneUniversities();
    auto& universities = UniversityEngine::GetInstance();
    universities.InitMetadata(metadatas);
    universities.GenerateUniversitiesForTeams({"Hollis", "Varga", "Penrose"});
    // The board holds one university for each coach name given above; the user takes over the
    // first.
    auto university = universities.GetListUniversities()->front();
    const auto& name = metadatas->GetMetadataById(university->Id)->Name;
    auto feed = DataContainer::Instance().GetPersonaEngine();

    // Ownership comes first: the policy and the firing further down both work on the user's
    // university data, which belongs to this take-over.
    universities.CoachTakesOwnership(coach, university->Id, feed.get());
    auto posts = FeedContents();
    ASSERT_EQ(posts.size(), 1u);
    ExpectNames(posts.back(), {"Ana Ruiz", name});

    // The board's coach is fired by the user's policy: the old coach is named.
    auto fire = std::make_shared<MyUniversityPolicy>();
    fire->Id = "fire";
    fire->Type = MyUniversityPolicy::PolicyType::FireCoach;
    metadatas->ListPolicies.push_back(fire);
    // Copied, not referenced, because the firing may write a new name into the same field and the
    // post has to show the old one.
    const std::string oldCoach = university->CoachName;
    auto mine = universities.GetMyUniversityData();
    // The four amounts are zero, so the policy passed here is the only thing asked of this budget.
    mine->SetBudget(coach, *metadatas, *university, 0, 0, 0, 0, {fire}, {}, feed.get());
    posts = FeedContents();
    ASSERT_EQ(posts.size(), 2u);
    ExpectNames(posts.back(), {oldCoach, "Ana Ruiz", name});

    // At a low reputation the user is fired in turn: a mail from the university.
    mine->Reputation = 0;
    universities.OnMyUniversityBudgetSet(coach, &inbox);
    ASSERT_EQ(inbox.GetListAllMessages().size(), 1u);
    const auto& mail = *inbox.GetListAllMessages().back();
    EXPECT_EQ(mail.tag, BasePostmanEngine::UNIVERSITY_TAG);
    // The sender is the university by name, not its coach, and after the mail the user no longer
    // manages it.
    EXPECT_EQ(mail.sender, name);
    ExpectNames(mail.body, {"Ana Ruiz"});
    EXPECT_FALSE(universities.IsManagingUniversity());
}

} // namespace
