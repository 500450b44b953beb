// International scouting: the first day makes the scouts, a day in and out of the open window,
// the user's decision, the report's grade at its bounds, the season close; bios and the model.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../TestLeague.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SportLeagueRules.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Accuracy = ScoutingReport::ScoutingReportAccuracy;

namespace {

// Prospects whose draft grade is their rating; "P" players are the pitchers.
class TestScoutingRules : public ISportLeagueRules {
public:
    // Read at the moment a prospect is made, so a test changes it between two days to steer what
    // the scouts find next.
    int32_t NextRating = 50;
    bool IsBatter(const SportsPlayer& p) const override { return !p.IsPlayingAtPosition("P"); }
    double GetDraftRating(const SportsPlayer& p) const override { return p.GetPlayerRating(); }
    // Both generators keep the name they are given and differ in the position, which is what tells
    // a batter from a pitcher here.
    std::shared_ptr<SportsPlayer> GenerateScoutingBatter(const std::string& name) const override { return Make(name, "F"); }
    std::shared_ptr<SportsPlayer> GenerateScoutingPitcher(const std::string& name, bool) const override { return Make(name, "P"); }
    ReportRatings GetReportRatings(const SportsPlayer& p) const override {
        return {IsBatter(p), p.GetPlayerRating(), 10, 30, 60};
    }

private:
    std::shared_ptr<SportsPlayer> Make(const std::string& name, const std::string& position) const {
        auto p = std::make_shared<TestPlayer>();
        p->Name = name;
        p->Position = position;
        p->Rating = NextRating;
        p->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
        return p;
    }
};

// Builds a world of three continents. The probability is the chance that an idle scout finds a
// prospect.
std::shared_ptr<ScoutingMetadata> Metadata(double probability) {
    auto m = std::make_shared<ScoutingMetadata>();
    m->ProspectProbability = probability;
    m->ProbabilityToSendRumorMessage = 0;
    // Both lists are read by level: the first entries, 2 reports and a price of 100, belong to the
    // step from level 1 to 2.
    m->ListScoutLevelUpRequiredProspects = {2, 4, 6, 8};
    m->ListScoutLevelUpTrainingPrices = {100, 200, 300, 400};
    for (int i = 0; i < 3; ++i) {
        auto c = std::make_shared<Continent>();
        // The id equals the position in the list, so the tests can match a scout to his continent
        // by index.
        c->Id = i;
        c->Name = "Region " + std::to_string(i);
        // One city and one name per continent let a test tell from the text which continent a
        // scout or prospect came from.
        c->ListCities = {"Town" + std::to_string(i)};
        c->ListNames = {"Family" + std::to_string(i)};
        m->ListContinents.push_back(c);
    }
    // Uses the whole set of scout tokens once, in an order that puts NICKNAME and FNAME before the
    // shorter NAME they both contain.
    m->ListScoutBios = {"NICKNAME FNAME NAME, AGE, from OCITY, once JOB for TEAMSIZE at COMPANY; NEWSPAPER calls HER EPITHET scout."};
    m->ListNicknames = {"Hawk"};
    m->ListJobs = {"a clerk"};
    m->ListTeamSizes = {"a crew"};
    m->ListCompanies = {"a mill"};
    m->ListFirstNewspapers = {"Morning"};
    m->ListSecondNewspapers = {"Courier"};
    // Written with a capital on purpose for the bio test, which expects it lowered and preceded by
    // its article: "an eager".
    m->ListEpithets = {"Eager"};
    m->ListReportIntroductions = {"Report: "};
    // A bare placeholder makes each sentence nothing but the adjective put into it.
    for (auto* list : {&m->ListRatingContactReports, &m->ListRatingPowerReports, &m->ListRatingSpeedReports,
                       &m->ListRatingPitchingReports, &m->ListRatingCommandReports, &m->ListRatingStrikeoutsReports,
                       &m->ListRatingDefenseReports})
        *list = {"{0}"};
    m->ListRatingBadAdjectives = {"bad"};
    m->ListRatingBelowAverageAdjectives = {"meh"};
    m->ListRatingGreatAdjectives = {"great"};
    // The fixed word "grade" is what the tests look for to see that the rating label reached the
    // report's text.
    m->ListRatingReportLabel = {"grade {0}"};
    return m;
}

class ScoutingDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        RegisterRecords();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        // Kept in the fixture as well, so a test can change NextRating after the rules have been
        // registered.
        rules = std::make_shared<TestScoutingRules>();
        SportLeagueRules::Set(DataContainer::GameType::Baseball, rules);
        // 101 lies above any D100 roll, so no scout comes home empty-handed by chance.
        engine().InitMetadata(Metadata(101)); // every idle scout finds someone
    }
    void TearDown() override {
        SportLeagueRules::Set(DataContainer::GameType::Baseball, nullptr);
        // Handlers set by a test may refer to its locals, which no longer exist at this point.
        LeagueMessages::Slots() = {};
        Platform::ResetAllForTests();
    }
    static ScoutingEngine& engine() { return ScoutingEngine::GetInstance(); }
    // The engine returns null until the first day has made the scouts, so call this after Day and,
    // following a restart, once the list can be loaded.
    ScoutingEngine::ScoutList& Scouts() { return *engine().GetListScouts(); }
    // Waits on the returned future, so the day's work is finished and an exception thrown in it
    // surfaces here instead of being lost.
    void Day(int32_t day) { engine().GenerateScoutingDay(nullptr, nullptr, day, 82).get(); }

    ScopedSaveRoot root{"vexo-scouting-day"};
    Platform::ScopedRandomSeed seed{161};
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<TestScoutingRules> rules;
};

TEST_F(ScoutingDayTest, TheFirstDayMakesOneScoutPerContinentAndTheyMayFindAtOnce) {
    EXPECT_EQ(engine().GetListScouts(), nullptr);
    EXPECT_FALSE(engine().IsAnyScoutBusy());
    // One call does both steps: it makes the scouts and then lets them search on the same day.
    Day(46);
    ASSERT_EQ(Scouts().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& s = *Scouts()[i];
        EXPECT_EQ(s.CurrentContinentId, static_cast<int32_t>(i));
        EXPECT_EQ(s.Name, "Family" + std::to_string(i));
        EXPECT_EQ(s.Nickname, "Hawk");
        EXPECT_TRUE(s.IsWaitingADecision);
        // The day of the find already counts as the first day spent.
        EXPECT_EQ(s.ScoutedPlayerDaysSpent, 1);
        EXPECT_GT(s.ScoutedPlayerBaseRating, 0);
    }
    EXPECT_EQ(engine().GetListAllProspects().size(), 3u);
    EXPECT_TRUE(engine().IsAnyScoutWaiting());
    // A prospect still assigned to a scout is not offered, and all three are assigned.
    EXPECT_TRUE(engine().GetListAvailableProspects().empty());
    // Everything was saved: a restart finds the same scouts and prospects.
    const std::string firstProspect = Scouts()[0]->ScoutedPlayerId;
    // Drops the lists in memory, so the checks below read what the day wrote.
    engine().RestartGame();
    ASSERT_NE(engine().GetListScouts(), nullptr);
    EXPECT_EQ(Scouts()[0]->ScoutedPlayerId, firstProspect);
    ASSERT_NE(engine().GetScoutProspect(*Scouts()[0]), nullptr);
    // The scout stores just the prospect's id; the lookup has to work between two lists that are
    // saved separately.
    EXPECT_EQ(engine().GetScoutProspect(*Scouts()[0])->Id, firstProspect);
    EXPECT_EQ(engine().GetScoutProspect(*Scouts()[0])->ContinentId, 0);
    EXPECT_EQ(engine().GetScoutProspect(*Scouts()[0])->OriginCity, "Town0");
}

TEST_F(ScoutingDayTest, ADayInsideASaveBatchWritesItsScoutsWithTheBatch) {
    // Written apart, the scouts would reach the disk before the day's prospects: a run killed in
    // between resumes with one day's scouts beside the other day's prospects.
    const auto file = root.KeyFile(ScoutingEngine::PREFS_SCOUTS);
    {
        // Holds back the writes of the day until Commit.
        SaveBatch batch(saver);
        Day(46);
        saver->ReportFailedWrites();
        // With the worker idle, a missing file means the batch is holding the write, not that the
        // write is merely late.
        SaveWorker::WaitIdle();
        EXPECT_FALSE(std::filesystem::exists(file)) << "written before the day's end";
        EXPECT_FALSE(std::filesystem::exists(root.KeyFile(ScoutingEngine::PREFS_SCOUTING_BATTERS)));
        batch.Commit();
    }
    // Commit hands the writes over; they reach the disk in the background, so the file may be
    // checked only after this wait.
    saver->WaitForWrites();
    EXPECT_TRUE(std::filesystem::exists(file));
    const std::string firstProspect = Scouts()[0]->ScoutedPlayerId;
    engine().RestartGame();
    ASSERT_NE(engine().GetListScouts(), nullptr);
    EXPECT_EQ(Scouts()[0]->ScoutedPlayerId, firstProspect);
}

TEST_F(ScoutingDayTest, DecisionsAndTheOpenWindow) {
    Day(46);
    // Waiting scouts neither advance nor find another prospect.
    Day(47);
    // Even at a probability of 101 a waiting scout does not search again, and his day count stays
    // at 1.
    EXPECT_EQ(engine().GetListAllProspects().size(), 3u);
    EXPECT_EQ(Scouts()[0]->ScoutedPlayerDaysSpent, 1);

    auto& low = *Scouts()[0];
    auto& medium = *Scouts()[1];
    auto& high = *Scouts()[2];
    // Copied before the decision, because a LOW decision ends the assignment at once and frees the
    // scout.
    const int32_t lowBase = low.ScoutedPlayerBaseRating;
    const std::string lowProspect = low.ScoutedPlayerId;
    engine().SetScoutingDecision(nullptr, low, Accuracy::LOW, nullptr);
    engine().SetScoutingDecision(nullptr, medium, Accuracy::MEDIUM, nullptr);
    engine().SetScoutingDecision(nullptr, high, Accuracy::HIGH, nullptr);
    // LOW: the report at once, repeating the first estimate.
    EXPECT_FALSE(low.IsBusy());
    EXPECT_EQ(low.ScoutedPlayers, 1);
    // The first report filed; reports stay in the order they were finished, which the index checks
    // further down rely on.
    auto report = engine().GetListScoutingReports().front();
    EXPECT_EQ(report->PlayerId, lowProspect);
    EXPECT_EQ(report->AccuracyLevel, Accuracy::LOW);
    // The minimum is needed because a first estimate may exceed 80 while a report's grade may not.
    EXPECT_EQ(report->Rating, std::min(lowBase, 80));
    EXPECT_EQ(report->ScoutId, low.Id);

    // Day 79 of 82: the idle scout finds nobody, the busy ones go on.
    Day(79);
    EXPECT_FALSE(low.IsBusy());
    EXPECT_FALSE(medium.IsBusy()) << "MEDIUM: one more day";
    EXPECT_TRUE(high.IsBusy());
    // With day 79 these make three days: HIGH ends on the third, while MEDIUM was done after the
    // first.
    Day(80);
    Day(81);
    EXPECT_FALSE(high.IsBusy()) << "HIGH: three more days";
    const auto& reports = engine().GetListScoutingReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1]->AccuracyLevel, Accuracy::MEDIUM);
    EXPECT_EQ(reports[2]->AccuracyLevel, Accuracy::HIGH);
    EXPECT_EQ(engine().GetListAllProspects().size(), 3u);
    // Once their reports are filed, the three prospects are no longer assigned and become
    // available.
    EXPECT_EQ(engine().GetListAvailableProspects().size(), 3u);
    // Inside the window again, every idle scout finds one.
    Day(60);
    // The day passed in decides whether the window is open, so going back from 81 to 60 opens it
    // again. Three idle scouts add three prospects to the first three.
    EXPECT_EQ(engine().GetListAllProspects().size(), 6u);
    EXPECT_EQ(engine().GetListAvailableProspects().size(), 3u) << "exactly the assigned ones are left out";
    for (const auto& r : reports) EXPECT_NE(r->ReportText.find("grade "), std::string::npos);
}

TEST_F(ScoutingDayTest, TheGradeAtItsBoundsAndTheScoutsFilter) {
    auto scout = std::make_shared<Scout>("Hale", 0, "Town0");
    TestPlayer prospect;
    prospect.Rating = 80;
    // A level-5 scout's HIGH estimate has no spread: 0.99 or 1.00.
    scout->Level = 5;
    for (int i = 0; i < 50; ++i) {
        // 80 x 0.99 is 79.2, cut to 79, so these two grades are the whole possible result.
        const auto [grade, multiplier] = engine().GetProspectRating(*scout, prospect, Accuracy::HIGH);
        EXPECT_TRUE(multiplier == 0.99 || multiplier == 1.0) << multiplier;
        EXPECT_TRUE(grade == 79 || grade == 80);
    }
    // The spread of a level-1 LOW estimate is 50: the multiplier within 0.49..1.50.
    scout->Level = 1;
    // The roll is the multiplier in percent: 150 gives 80 x 1.5 = 120.
    Platform::RandomSource::ScriptInts({150});
    EXPECT_EQ(engine().GetProspectRating(*scout, prospect, Accuracy::LOW).first, 120) << "an estimate is not capped";
    Platform::RandomSource::ScriptInts({49});
    // The lowest roll: 80 x 0.49 is 39.2, cut to 39.
    EXPECT_EQ(engine().GetProspectRating(*scout, prospect, Accuracy::LOW).first, 39);
    // A scripted number outside the range asked for is refused with an exception, which proves
    // that 150 is the upper bound.
    EXPECT_THROW(Platform::RandomSource::ScriptInts({151}); engine().GetProspectRating(*scout, prospect, Accuracy::LOW), std::logic_error);
    // Clears whatever the refused draw left in the script, so it cannot reach the draws below.
    Platform::RandomSource::ClearScript();
    // ...but a report's grade never is above 80.
    scout->ScoutedPlayerDaysSpent = 1;
    scout->ScoutedPlayerBaseRating = 120;
    auto report = engine().GenerateScoutingReport(nullptr, *engine().ScoutingMetadata->ListContinents[0], *scout, prospect);
    EXPECT_EQ(report->Rating, 80);
    scout->ScoutedPlayerBaseRating = 20;
    EXPECT_EQ(engine().GenerateScoutingReport(nullptr, *engine().ScoutingMetadata->ListContinents[0], *scout, prospect)->Rating, 20);

    // A scout set to MEDIUM drops a prospect whose first estimate is below 40, HIGH below 80.
    Day(46);
    // Frees the scouts from the prospects of day 46; a scout waiting for a decision would not
    // search and the filter would not be tried.
    for (const auto& s : Scouts()) s->CloseScoutingSeason();
    // Applies to all scouts. Waiting for the future lets the change be finished before the next
    // day starts.
    engine().SetMinSkillLevel(Scout::MinPlayerLevel::HIGH).get();
    // The widest estimate is 50 x 1.5 = 75, below the 80 that HIGH asks for, so no draw can let
    // one through.
    rules->NextRating = 50; // at most 75
    const size_t before = engine().GetListAllProspects().size();
    Day(47);
    // A dropped prospect is not stored, and his scout stays idle and free to search the next day.
    EXPECT_EQ(engine().GetListAllProspects().size(), before);
    EXPECT_FALSE(engine().IsAnyScoutBusy());
    // The lowest estimate is 200 x 0.49 = 98, so no draw can fall under 80.
    rules->NextRating = 200; // at least 98
    Day(48);
    EXPECT_EQ(engine().GetListAllProspects().size(), before + 3);
    // The level change was saved.
    engine().RestartGame();
    EXPECT_EQ(Scouts()[1]->MinPlayerSkillLevel, Scout::MinPlayerLevel::HIGH);
}

TEST_F(ScoutingDayTest, TheSeasonCloseEndsEveryAssignment) {
    Day(46);
    // Good until the restart below, which replaces the scouts; after it the test goes back to the
    // list by index.
    Scout* picked = Scouts()[1].get();
    // The scout passed in is credited with a drafted prospect, and the assignments of all scouts
    // end.
    engine().CloseScoutingSeason(picked, nullptr).get();
    EXPECT_FALSE(engine().IsAnyScoutBusy());
    EXPECT_EQ(picked->DraftedPlayers, 1);
    EXPECT_TRUE(engine().GetListAllProspects().empty());
    EXPECT_TRUE(engine().GetListScoutingReports().empty());
    engine().RestartGame();
    EXPECT_EQ(Scouts().size(), 3u) << "the scouts stay";
    EXPECT_TRUE(engine().GetListAllProspects().empty());
    // The credit was saved with the scouts, while the prospects and reports were removed.
    EXPECT_EQ(Scouts()[1]->DraftedPlayers, 1);
}

TEST_F(ScoutingDayTest, AnUnreadableScoutListIsKeptAsideAndMadeAgain) {
    Day(46);
    // Forget the list first, otherwise the engine would answer from memory and not touch the
    // damaged file.
    engine().RestartGame();
    {
        std::ofstream out(root.KeyFile(ScoutingEngine::PREFS_SCOUTS), std::ios::binary | std::ios::trunc);
        out << "not a save";
    }
    // Unreadable data gives null, as on a new game, and not an exception.
    EXPECT_EQ(engine().GetListScouts(), nullptr);
    // With no list the day makes the scouts again, one per continent, just as the first day does.
    Day(47);
    EXPECT_EQ(Scouts().size(), 3u);
}

// A day's saves land together: the scouts' list, written from the worker on its own, would land
// ahead of the prospects they went after, and a run stopped in between resumes on scouts whose
// prospects are gone.
TEST_F(ScoutingDayTest, ADayInsideABatchLandsWithItsProspects) {
    // What a kill would leave: the key's bytes on disk now ("" for no file).
    const auto onDisk = [&](const char* key) {
        // A missing file leaves the stream failed, so the iterators yield nothing and the result
        // is an empty string.
        std::ifstream in(root.KeyFile(key), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Two days for two situations: on the first there are no files yet, on the second the old
    // files must keep their bytes until the commit.
    for (int32_t day : {46, 47}) {
        const std::string scoutsBefore = onDisk(ScoutingEngine::PREFS_SCOUTS);
        const std::string battersBefore = onDisk(ScoutingEngine::PREFS_SCOUTING_BATTERS);
        SaveBatch batch(saver);
        Day(day);
        SaveWorker::WaitIdle(); // whatever the day handed to the worker has run
        EXPECT_EQ(onDisk(ScoutingEngine::PREFS_SCOUTS), scoutsBefore) << "day " << day << ": the scouts landed ahead of the day";
        EXPECT_EQ(onDisk(ScoutingEngine::PREFS_SCOUTING_BATTERS), battersBefore) << "day " << day;
        batch.Commit();
        // The commit alone does not promise finished files, so wait before reading them back.
        saver->WaitForWrites();
        EXPECT_FALSE(onDisk(ScoutingEngine::PREFS_SCOUTS).empty()) << "day " << day;
        EXPECT_FALSE(onDisk(ScoutingEngine::PREFS_SCOUTING_BATTERS).empty()) << "day " << day;
    }
    engine().RestartGame();
    for (const auto& scout : Scouts()) {
        // An idle scout has no prospect to look up.
        if (!scout->IsBusy()) continue;
        // The point of writing both lists together: a busy scout's id must lead to a stored
        // prospect.
        EXPECT_NE(engine().GetScoutProspect(*scout), nullptr) << scout->Name;
    }
}

TEST_F(ScoutingDayTest, BiosReplaceEveryToken) {
    Scout scout("Marrow", 1, "Town1");
    scout.Age = 44;
    const std::string bio = engine().GenerateScoutBio(scout, engine().ScoutingMetadata->ListScoutBios[0], "Hawk");
    // The scout has no first name, so FNAME falls back to his name and "Marrow" stands twice. The
    // newspaper is put together from an article and one word of each list.
    EXPECT_EQ(bio, "Hawk Marrow Marrow, 44, from Town1, once a clerk for a crew at a mill; The Morning Courier calls HER an eager scout.");
    MinorCoach coach;
    coach.Name = "Oldham";
    coach.FirstName = "Tam";
    // Takes the template directly, without a list. AGE is not replaced for a coach and stays in
    // the text as written.
    EXPECT_EQ(engine().GenerateCoachBio(coach, "FNAME NAME (NICKNAME), AGE, EPITHET coach at COMPANY."),
              "Tam Oldham (Hawk), AGE, an eager coach at a mill.");
}

TEST(ScoutModelTest, LevelsNamesAndTheWorldCupList) {
    Platform::ScopedRandomSeed seed{160};
    auto metadata = Metadata(10);
    Scout scout("Hale", 0, "Town0");
    // Without a first name both getters return the name alone, with no leading space.
    EXPECT_EQ(scout.GetCompleteName(), "Hale");
    EXPECT_EQ(scout.GetFirstNameOrName(), "Hale");
    scout.FirstName = "Ada";
    EXPECT_EQ(scout.GetCompleteName(), "Ada Hale");
    // 500 points per level up to level 4; level 5 breaks the pattern with 1000.
    for (const auto& [level, points] : std::vector<std::pair<int32_t, int32_t>>{{1, 500}, {2, 1000}, {3, 1500}, {4, 2000}, {5, 1000}}) {
        scout.Level = level;
        EXPECT_EQ(scout.GetTrainingPointsToLevelUp(), points);
    }
    // Enough reports but no drafted prospect: not yet; the mail goes out once, on the change.
    int mails = 0;
    LeagueMessages::Slots().SendScoutLevelUpMessage = [&](IPostmanEngine&, const Scout&) { ++mails; };
    auto* postman = reinterpret_cast<IPostmanEngine*>(&mails);
    scout.Level = 1;
    scout.HasFinishedScoutingReport(*metadata, postman);
    scout.HasFinishedScoutingReport(*metadata, postman);
    EXPECT_EQ(scout.ScoutedPlayers, 2);
    // The two reports meet the requirement of level 1, but this kind of scout also needs a drafted
    // prospect, unlike the draft scouts.
    EXPECT_FALSE(scout.CanLevelUp(*metadata));
    EXPECT_EQ(mails, 0);
    scout.OnProspectDrafted(*metadata, postman);
    EXPECT_TRUE(scout.CanLevelUp(*metadata));
    // The last missing condition sends the mail, whichever of the two conditions that is; the next
    // report must not send it again.
    EXPECT_EQ(mails, 1);
    scout.HasFinishedScoutingReport(*metadata, postman);
    EXPECT_EQ(mails, 1);
    EXPECT_EQ(scout.GetNextTrainingLevelPrice(*metadata), 100);
    // The requirement list ends at level 4, so the top level has to be handled before the list is
    // read.
    scout.Level = 5;
    scout.ScoutedPlayers = 1000;
    EXPECT_FALSE(scout.CanLevelUp(*metadata));
    EXPECT_TRUE(scout.HasReachedMaxLevel());
    // This test has no fixture to clean up, so the handler must go before the local counter it
    // refers to does.
    LeagueMessages::Slots() = {};

    const auto cup = metadata->GetListContinentsForWorldCup();
    // The size is read after the call, so this also proves that the extra entry went into a copy
    // and not into the metadata's own list.
    ASSERT_EQ(cup.size(), metadata->ListContinents.size() + 1);
    // The id is fixed at 5 although the list has just four entries, so an id must not be used as
    // an index here.
    EXPECT_EQ(cup.back()->Id, 5);
    EXPECT_EQ(cup.back()->Name, "US");
}

} // namespace
