// The draft staff at work: candidates made and refilled, retiring players joining them, level-ups
// from scouting prospects, grading a draft prospect, the scout of the year and the post-draft
// review.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../TestLeague.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/DraftClass.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SportLeagueRules.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Accuracy = ScoutingReport::ScoutingReportAccuracy;

namespace {

// Draft grades are the rating; "P" players pitch.
class StaffRules : public ISportLeagueRules {
public:
    // The exact opposite of the pitcher test, so a prospect belongs to one of the two position
    // scouts and not to both.
    bool IsBatter(const SportsPlayer& p) const override { return !p.IsPlayingAtPosition("P"); }
    bool IsPitcher(const SportsPlayer& p) const override { return p.IsPlayingAtPosition("P"); }
    double GetDraftRating(const SportsPlayer& p) const override { return p.GetPlayerRating(); }
};

// A draft class backed by a plain vector that the test fills itself; nothing is generated, and the
// count follows the vector.
class ProspectClass final : public DraftClass {
    VEXO_RECORD(ProspectClass)
public:
    std::vector<std::shared_ptr<TestPlayer>> Prospects;
    using DraftClass::GetPlayerById;
    // Linear search by id, with null for an unknown one. The using-declaration above keeps the
    // base class's other overloads callable, since overriding one name in a derived class hides
    // the rest.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& id) const override {
        for (const auto& p : Prospects)
            if (p->Id == id) return p;
        return nullptr;
    }
    int GetDraftPickQuality(const SportsPlayer&, int) const override { return 0; }
    int GetPlayersCount() const override { return static_cast<int>(Prospects.size()); }
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override { return {}; }
};

std::shared_ptr<DraftScout> Staffer(std::string name, int32_t leader, int32_t pitching, int32_t batting) {
    auto s = std::make_shared<DraftScout>(Platform::LoadTag{});
    // Taken from the name before it is moved away below.
    s->Id = name + "-id";
    // The first name shows up in the post-draft message, whose author is the leader's complete
    // name, "Ada Lead".
    s->FirstName = "Ada";
    s->Name = std::move(name);
    s->LeaderSkill = leader, s->PitchingSkill = pitching, s->BattingSkill = batting;
    s->Age = 40;
    return s;
}

// The default position is anything but "P", which the test rules treat as a batter.
std::shared_ptr<TestPlayer> Prospect(std::string id, int32_t rating, std::string position = "F") {
    auto p = std::make_shared<TestPlayer>();
    p->Id = std::move(id);
    p->Rating = rating;
    p->Position = std::move(position);
    return p;
}

std::shared_ptr<ScoutingMetadata> Metadata() {
    auto m = std::make_shared<ScoutingMetadata>();
    m->ProbabilityToSendRumorMessage = 0;
    // At 100 a retiring player joins on any roll from 1 to 100, so a test need not script the roll
    // unless it wants the bound itself.
    m->ProbabilityForRetiredToScout = 100;
    m->ScoutRatingLowAccuracy = 0;
    m->ScoutRatingMediumAccuracy = 0;
    m->ScoutRatingHighAccuracy = 0;
    // Read by level: 2 scouted prospects take a scout from level 1 to 2, 4 from level 2 to 3.
    // There is no entry for level 5, the top.
    m->ListDraftScoutLevelUpRequiredProspects = {2, 4, 6, 8};
    // One entry per list makes every random pick from it predictable.
    m->ListScoutBios = {"NAME the scout"};
    // NICKNAME contains NAME, so the longer token must be replaced first; otherwise the text would
    // begin with "NICK" and the family name.
    m->ListRetiredPlayerScoutBios = {"NICKNAME NAME, once a player"};
    m->ListNicknames = {"Hawk"};
    return m;
}

class DraftStaffTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test left behind before the saver, the rules and the metadata are
        // installed. Run later, it could undo that setup.
        Platform::ResetAllForTests();
        RegisterRecords();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        // The rules are looked up by game type, so the type set here must match the one StaffRules
        // is registered under.
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        SportLeagueRules::Set(DataContainer::GameType::Baseball, std::make_shared<StaffRules>());
        engine().InitMetadata(Metadata());
    }
    void TearDown() override {
        SportLeagueRules::Set(DataContainer::GameType::Baseball, nullptr);
        // The handlers capture locals of the test body by reference, and those are gone once the
        // body has returned, so no handler may outlive the test.
        LeagueMessages::Slots() = {};
        Platform::ResetAllForTests();
    }
    static ScoutingEngine& engine() { return ScoutingEngine::GetInstance(); }
    // Fetched anew at each call, because a restart drops the cached staff and a reference kept
    // across it would point at the old one.
    static DraftScouts& Staff() { return engine().GetDraftScouts(); }
    // The inbox stand-in: the slots count the mails and never read it.
    IPostmanEngine* Inbox() { return reinterpret_cast<IPostmanEngine*>(&mails); }

    // Declared before the saver, so it exists before SetUp creates the saver and is destroyed
    // after the fixture lets go of it.
    ScopedSaveRoot root{"vexo-draft-staff"};
    Platform::ScopedRandomSeed seed{162};
    std::shared_ptr<DataSaver> saver;
    int mails = 0;
};

TEST_F(DraftStaffTest, CandidatesAreSevenAndRefilledToSevenAtTheSeasonEnd) {
    const std::vector<std::string> names = {"Orrin"}, cities = {"Dunport"};
    // The last argument is the highest university id, itself included, as the range check of 0 to
    // 19 below shows.
    const auto list = engine().GenerateListDraftScouts(names, cities, 19);
    ASSERT_EQ(list.size(), 7u);
    for (const auto& s : list) {
        EXPECT_EQ(s->Name, "Orrin");
        EXPECT_EQ(s->OriginCity, "Dunport");
        EXPECT_GE(s->Age, 32);
        EXPECT_LE(s->Age, 64);
        EXPECT_GE(s->UniversityId, 0);
        EXPECT_LE(s->UniversityId, 19);
        EXPECT_EQ(s->Nickname, "Hawk");
        EXPECT_EQ(s->Bio, "Orrin the scout");
    }
    // Hired, then the season ends: the old leader retires with a mail, the candidates come back to seven.
    Staff().ListAvailableScouts = list;
    // The staff received its own copy of the vector, so list still reaches both hired scouts after
    // they leave the candidates.
    Staff().SetScoutAtJob(list[0], DraftScouts::ScoutType::LEADER);
    Staff().SetScoutAtJob(list[1], DraftScouts::ScoutType::BATTING);
    // He turns 70 at the season end, an age at which a roll of 1 retires him. The batting scout
    // turns 41 and takes no retirement roll.
    list[0]->Age = 69;
    list[1]->Age = 40;
    std::vector<std::pair<std::string, int32_t>> retiring;
    LeagueMessages::Slots().SendScoutRetiringMessage = [&](IPostmanEngine&, const std::string& name, int32_t age) {
        retiring.emplace_back(name, age);
    };
    // Just the first draw is scripted; the later ones, such as the skill changes and the new
    // candidates, come from the ordinary generator.
    Platform::RandomSource::ScriptInts({1}); // the leader's retirement roll
    engine().OnSeasonEnds(names, cities, 19, Inbox());
    // The mail carries the age after the birthday, 70 and not 69.
    EXPECT_EQ(retiring, (std::vector<std::pair<std::string, int32_t>>{{"Orrin", 70}}));
    EXPECT_EQ(Staff().LeaderScout, nullptr);
    EXPECT_EQ(Staff().BattingScout, list[1]);
    // Two hires left five candidates, so two new ones were made. The retired leader's job stays
    // empty: nobody is promoted into it.
    EXPECT_EQ(Staff().ListAvailableScouts.size(), 7u);
    engine().RestartGame(); // saved once at the end
    EXPECT_EQ(Staff().ListAvailableScouts.size(), 7u);
    // Compared by id, since the reloaded scout is a new object and no longer the one list holds.
    EXPECT_EQ(Staff().BattingScout->Id, list[1]->Id);
}

TEST_F(DraftStaffTest, ARetiredPlayerJoinsTheCandidatesWithHisCareer) {
    // Two separate facts give the two titles: the all-star level gives one and the rating gives
    // the other.
    auto mvp = Prospect("star", 95); // rated 90 or more: an MVP
    mvp->Name = "Corvane";
    mvp->Nickname = "The Anvil";
    mvp->Age = 37;
    mvp->OriginCity = "Highmere";
    mvp->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // The list of cities is a fallback for a player without a city of origin. This one keeps
    // Highmere, while the second player, who has none, gets Elsewhere.
    ASSERT_TRUE(engine().OnPlayerRetires(*mvp, {"Elsewhere"}));
    ASSERT_EQ(Staff().ListAvailableScouts.size(), 1u);
    const auto& scout = *Staff().ListAvailableScouts.front();
    EXPECT_EQ(scout.Name, "Corvane");
    EXPECT_EQ(scout.Age, 37);
    EXPECT_EQ(scout.OriginCity, "Highmere");
    EXPECT_EQ(scout.Nickname, "The Anvil");
    EXPECT_EQ(scout.Bio, "The Anvil Corvane, once a player");
    EXPECT_EQ(scout.ListTitles, (std::vector<int32_t>{DraftScout::TITLE_ALL_STAR, DraftScout::TITLE_MVP}));

    // The career's bonuses on fixed skills: a batter of level 2, no MVP.
    auto batter = Prospect("vet", 70);
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    // The bound is inclusive: 100 against a probability of 100 joins, while further down 16
    // against 15 does not.
    Platform::RandomSource::ScriptInts({100}); // the roll: at the probability still joins
    ASSERT_TRUE(engine().OnPlayerRetires(*batter, {"Elsewhere"}));
    const auto& second = *Staff().ListAvailableScouts.back();
    EXPECT_EQ(second.OriginCity, "Elsewhere");
    EXPECT_TRUE(second.ListTitles.empty());

    // Changed on a copy and then installed, so the metadata object the engine already holds is not
    // altered behind its back.
    auto m = std::make_shared<ScoutingMetadata>(*engine().ScoutingMetadata);
    m->ProbabilityForRetiredToScout = 15;
    engine().InitMetadata(m);
    Platform::RandomSource::ScriptInts({16});
    EXPECT_FALSE(engine().OnPlayerRetires(*batter, {"Elsewhere"}));
    // The refused player left nothing behind; the two earlier candidates are still the whole list.
    EXPECT_EQ(Staff().ListAvailableScouts.size(), 2u);
}

TEST_F(DraftStaffTest, ScoutingProspectsLevelsAScoutUpWithoutADraftedPlayer) {
    const auto& metadata = *engine().ScoutingMetadata;
    auto scout = Staffer("Lead", 50, 50, 50);
    LeagueMessages::Slots().SendDraftScoutLevelUpMessage = [&](IPostmanEngine&, const DraftScout& s) {
        ++mails;
        EXPECT_EQ(s.Id, "Lead-id");
    };
    // One prospect of the two needed for level 1.
    scout->OnProspectScouted(metadata, Inbox());
    EXPECT_FALSE(scout->CanLevelUp(metadata));
    scout->OnProspectScouted(metadata, Inbox()); // 2 of 2 for level 1: one mail
    // The mail is tied to the change from unable to able, not to being able, so further prospects
    // do not repeat it.
    scout->OnProspectScouted(metadata, Inbox()); // still able: no second mail
    EXPECT_TRUE(scout->CanLevelUp(metadata));
    // A draft scout levels up on scouted prospects alone, with no drafted player needed.
    EXPECT_EQ(scout->DraftedPlayers, 0);
    EXPECT_EQ(mails, 1);
    scout->LevelUp();
    // Levelling up does not reset the count: the three prospects so far are measured against the 4
    // that level 2 asks for.
    EXPECT_FALSE(scout->CanLevelUp(metadata)); // 3 of 4
    scout->Level = 5;
    // Level 5 is the top, so even a count far above the last requirement of 8 changes nothing.
    scout->ScoutedPlayers = 1000;
    EXPECT_FALSE(scout->CanLevelUp(metadata));
}

TEST_F(DraftStaffTest, AProspectIsGradedByThePositionScout) {
    auto batter = Prospect("b", 60);
    auto pitcher = Prospect("p", 60, "P");
    struct Case {
        const char* name;
        int32_t batting;
        bool leader;
        Accuracy accuracy;
        // Whole-number rolls in the order they are drawn. With a spread, the first is the D100
        // that can turn the error around; at a skill of 99 that roll is not taken and one number
        // is enough.
        std::deque<int32_t> ints;
        std::deque<double> doubles;
        float factor;
        int32_t rating;
    };
    const std::vector<Case> cases = {
        // Total skill 99 (95 and a leader's tenth): the estimate unchanged.
        {"perfect", 95, true, Accuracy::MEDIUM, {100}, {}, 1.0f, 60},
        // Raw skill alone without a leader: 90 gives d = 0.02, e = 1, so 1.02; HIGH pulls it to 0.97.
        {"high", 90, false, Accuracy::HIGH, {50, 100}, {0.5}, 0.97f, 58},
        {"medium", 90, false, Accuracy::MEDIUM, {50, 100}, {0.5}, 1.02f, 61},
        // A D100 of 96 or more makes even a positive scout underrate.
        {"under", 90, false, Accuracy::MEDIUM, {96, 100}, {0.5}, 0.98f, 58},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the leader of the first case would stay on and raise the later totals from
        // 90 to 94, changing their factors.
        engine().RestartGame(); // a new empty staff
        auto bat = Staffer("Bat", 0, 0, c.batting);
        bat->ScoutingAccuracy = c.accuracy;
        Staff().BattingScout = bat;
        // A leader skill of 40 adds 4, which takes the batting scout's 95 to 99.
        if (c.leader) Staff().LeaderScout = Staffer("Lead", 40, 0, 0);
        Platform::RandomSource::ScriptInts(c.ints);
        Platform::RandomSource::ScriptDoubles(c.doubles);
        const auto report = engine().OnDraftProspectScouted(*batter, nullptr, nullptr);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->ScoutId, "Bat-id");
        EXPECT_EQ(report->AccuracyLevel, c.accuracy);
        EXPECT_NEAR(report->VariationFactor, c.factor, 1e-6);
        // The true rating of 60 times the factor, cut and not rounded: 60 x 0.98 is 58.8 and gives
        // 58, 60 x 1.02 is 61.2 and gives 61.
        EXPECT_EQ(report->Rating, c.rating);
        EXPECT_EQ(bat->ScoutedPlayers, 1);
        // The leader is credited for a prospect in addition to the scout who graded him.
        if (c.leader) {
            EXPECT_EQ(Staff().LeaderScout->ScoutedPlayers, 1);
        }
        EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u);
    }

    // No pitching scout: an unsigned report at low accuracy, a factor of 0.5 to 1.5, capped at 80.
    for (int i = 0; i < 20; ++i) {
        // At a rating of 90 a factor of 0.9 already gives 81, so the upper part of the range runs
        // into the cap.
        auto ace = Prospect("ace", 90, "P");
        const auto report = engine().OnDraftProspectScouted(*ace, nullptr, nullptr);
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->ScoutId.empty());
        EXPECT_EQ(report->AccuracyLevel, Accuracy::LOW);
        EXPECT_GE(report->VariationFactor, 0.5f);
        // The lower bound can be reached, the upper one cannot.
        EXPECT_LT(report->VariationFactor, 1.5f);
        EXPECT_LE(report->Rating, 80);
    }
    EXPECT_EQ(Staff().BattingScout->ScoutedPlayers, 1); // a pitcher is not the batting scout's

    // Outside baseball the leader still counts him, and no report comes back.
    Staff().LeaderScout = Staffer("Lead", 40, 0, 0);
    // The type is changed after the leader is hired, so the next call finds a leader but takes no
    // baseball grading path.
    DataContainer::Instance().Type = DataContainer::GameType::Basketball;
    EXPECT_EQ(engine().OnDraftProspectScouted(*pitcher, nullptr, nullptr), nullptr);
    EXPECT_EQ(Staff().LeaderScout->ScoutedPlayers, 1);
}

TEST_F(DraftStaffTest, TheScoutOfTheYearIsSavedAndAnnounced) {
    TestTeam coach;
    coach.Id = "coach";
    LeagueMessages::Slots().SendScoutOfYearMessage = [&](IPostmanEngine&, const SportsTeam&, const Scout&) { ++mails; };
    Staff().LeaderScout = Staffer("Lead", 40, 0, 0);
    Platform::RandomSource::ScriptInts({10}); // the empty pitching job: nobody, no mail
    // The title lands on the job the roll picks even when that job is empty; the roll is not
    // repeated for a filled one.
    engine().AddScoutOfYearTitle(coach, Inbox());
    EXPECT_EQ(mails, 0);
    Platform::RandomSource::ScriptInts({80});
    engine().AddScoutOfYearTitle(coach, Inbox());
    EXPECT_EQ(mails, 1);
    // The title must come back from the store, so the engine saved the staff itself; the test
    // makes no save call.
    engine().RestartGame();
    EXPECT_EQ(Staff().LeaderScout->ListTitles, (std::vector<int32_t>{DraftScout::TITLE_SCOUT_YEAR}));
}

TEST_F(DraftStaffTest, ThePostDraftReviewComparesTheStaffsGradesWithTheTruth) {
    TestTeam coach;
    coach.Id = "coach";
    ProspectClass draft;
    // The ratings are the true grades. The third player gets no report in any round, yet he still
    // counts in the number of drafted players.
    const auto first = Prospect("first", 50), second = Prospect("second", 30), unseen = Prospect("unseen", 70);
    draft.Prospects = {first, second, unseen};
    auto file = [&](const std::shared_ptr<TestPlayer>& p, int32_t rating) {
        auto r = std::make_shared<ScoutingReport>("", p->Id);
        r->Rating = rating;
        draft.AddScoutingReport(r);
    };
    struct Sent {
        std::string author;
        bool isPositive;
        int32_t grade;
        int32_t report;
    };
    std::vector<Sent> sent;
    LeagueMessages::Slots().SendPostDraftScoutingReport = [&](IPostmanEngine&, const SportsTeam&, const std::string& author,
                                                              bool isPositive, int32_t grade, int32_t report) {
        sent.push_back({author, isPositive, grade, report});
    };
    // Needs the base pointer type: a vector of test players does not convert to a vector of sports
    // players.
    const std::vector<std::shared_ptr<SportsPlayer>> drafted = {first, second, unseen};
    file(first, 60);
    file(second, 30);
    engine().GeneratePostDraftScoutingReport(coach, draft, drafted, Inbox());
    EXPECT_TRUE(sent.empty()); // without a leader nothing is said
    Staff().LeaderScout = Staffer("Lead", 40, 0, 0);
    engine().GeneratePostDraftScoutingReport(coach, draft, drafted, Inbox());
    // Totals over the reported players, averaged over all three drafted: 80 / 3 and 90 / 3.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].author, "Ada Lead");
    // (50 + 30) / 3 is 26.67, cut to 26. The unreported player's 70 is left out of the sum but not
    // out of the divisor.
    EXPECT_EQ(sent[0].grade, 26);
    EXPECT_EQ(sent[0].report, 30);
    // The averages are 4 apart, below the 8 from which the message turns negative.
    EXPECT_TRUE(sent[0].isPositive);
    // Equal averages are told as one apart, still positive.
    draft.listScoutingReports.clear();
    // The old reports are cleared first, so the averages rest on the newly filed ones alone.
    file(first, 50);
    file(second, 30);
    engine().GeneratePostDraftScoutingReport(coach, draft, drafted, Inbox());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].grade, 26);
    // Both averages are really 26; the report's is told as 25 so that the two figures differ.
    EXPECT_EQ(sent[1].report, 25);
    EXPECT_TRUE(sent[1].isPositive);
    // Eight apart or more: a poor review.
    draft.listScoutingReports.clear();
    file(first, 80);
    file(second, 80);
    engine().GeneratePostDraftScoutingReport(coach, draft, drafted, Inbox());
    ASSERT_EQ(sent.size(), 3u);
    // 160 / 3 is 53.3, cut to 53, which is 27 above the true 26.
    EXPECT_EQ(sent[2].report, 53);
    EXPECT_FALSE(sent[2].isPositive);
}

} // namespace
