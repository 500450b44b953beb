// The baseball coaching staff and the front office that keeps it: hiring, look-ups, the season's
// end with retirements, the candidate pool, training and a new career team.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/frontoffice/BaseballCoaches.h"
#include "engine/features/frontoffice/FrontOfficeEngine.h"
#include "engine/league/TestLeague.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
using CoachType = BaseballCoaches::CoachType;

namespace {

// The defaults leave a coach twenty years short of retirement, so a single season end ages him
// without emptying his post. A test about retirement passes its own ages.
std::shared_ptr<MinorCoach> Coach(const std::string& name, int age = 50, int retirementAge = 70) {
    auto c = std::make_shared<MinorCoach>();
    c->Name = name;
    c->Age = age;
    c->RetirementAge = retirementAge;
    return c;
}

// Counts the retirement mails; every other mail is the base engine's.
class RetirementInbox final : public BasePostmanEngine {
public:
    void Init() override {}
    // Keeps the name rather than the coach, so a test can compare who was announced, and in what
    // order, after the coach has left his post.
    void SendCoachRetireMessage(const MinorCoach& coach) override { retired.push_back(coach.Name); }
    std::vector<std::string> retired;
};

TEST(BaseballCoachesTest, HiringFillsOnePostAndLeavesThePool) {
    BaseballCoaches staff;
    auto a = Coach("Ames"), b = Coach("Brill"), c = Coach("Cole");
    staff.ListAvailableCoaches = {a, b, c};
    staff.SetScoutAtJob(a, CoachType::BATTING);
    // The value 9 names none of the posts. Hiring treats it as the batting post, so the call
    // succeeds and takes the place Ames has just been given.
    staff.SetScoutAtJob(b, static_cast<CoachType>(9));
    // The second batting coach replaces the first, who does not go back to the pool.
    EXPECT_EQ(staff.BattingCoach, b);
    EXPECT_EQ(staff.ListAvailableCoaches, (std::vector<BaseballCoaches::CoachPtr>{c}));
    staff.SetScoutAtJob(c, CoachType::LEADER);
    EXPECT_EQ(staff.GetCoachByType(CoachType::LEADER), c);
    // Reading is stricter than hiring: an unknown post gives null here, while the 9 above ended up
    // at batting.
    EXPECT_EQ(staff.GetCoachByType(static_cast<CoachType>(-1)), nullptr);
    EXPECT_EQ(staff.GetCoachByName("Brill"), b);
    // An empty name finds nobody, even though two posts are still empty at this point.
    EXPECT_EQ(staff.GetCoachByName(""), nullptr);
    EXPECT_EQ(staff.GetCoachJob(*b), CoachType::BATTING);
    EXPECT_FALSE(staff.GetCoachJob(*a).has_value());
    // Batting and leader are filled, pitching and defence are not; one empty post is enough for a
    // true answer.
    EXPECT_TRUE(staff.HasMissingCoach());
}

TEST(BaseballCoachesTest, SkillAndSeasonEnd) {
    BaseballCoaches staff;
    // With no leader there is no bonus, and the skill comes back unchanged instead of failing on
    // the empty post.
    EXPECT_EQ(staff.GetTotalSkill(40), 40);
    // One year short of his limit, so the single season end below takes him from 69 to exactly 70
    // and tests the boundary itself.
    auto leader = Coach("Lead", 69, 70);
    leader->CoachingBonus = 7;
    staff.SetNewLeader(leader);
    staff.SetNewBattingCoach(Coach("Bat"));
    staff.SetNewPitchingCoach(Coach("Pitch"));
    staff.SetNewDefenseCoach(Coach("Glove", 40, 80));
    // The leader's bonus is added to the skill: 40 + 7 = 47.
    EXPECT_EQ(staff.GetTotalSkill(40), 47);
    EXPECT_FALSE(staff.HasMissingCoach());
    RetirementInbox inbox;
    staff.OnSeasonEnds(inbox);
    // The leader reaches his retirement age: announced, his post emptied; the others age a year.
    EXPECT_EQ(inbox.retired, (std::vector<std::string>{"Lead"}));
    EXPECT_EQ(staff.LeaderCoach, nullptr);
    EXPECT_EQ(staff.DefenseCoach->Age, 41);
    EXPECT_TRUE(staff.HasMissingCoach());
    // A coach who holds no post can be retired without disturbing those who do.
    staff.RetireCoach(*Coach("Nobody"));
    EXPECT_NE(staff.BattingCoach, nullptr);
}

class FrontOfficeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id separates test programs running at the same time, and the counter
        // separates the tests within one of them, so no two share a save folder.
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("vexo-frontoffice-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        // The host folder is set before the saver is created and initialised, so that the saves of
        // a test go to its own folder.
        SaveManager::SetHostDataFolder(root);
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
    }
    void TearDown() override {
        Platform::ResetAllForTests();
        Platform::Resources::SetRoot("");
        // The lock is released while the host folder is still set, and the tree is deleted last,
        // when nothing should be using it any more.
        SaveManager::ReleaseLock((root / "pelk").string());
        SaveManager::SetHostDataFolder(std::nullopt);
        SaveManager::RestoreSaveRoot("");
        std::filesystem::remove_all(root);
    }
    // What a new game would read.
    BaseballCoaches& Reloaded() {
        // The restart drops the staff held in memory, so the next look-up has to read the store. A
        // change that was made but not saved is therefore missing from the result.
        office.RestartGame();
        return office.GetCoaches();
    }

    std::filesystem::path root;
    std::shared_ptr<DataSaver> saver;
    Platform::ScopedRandomSeed seed{77};
    FrontOfficeEngine& office = FrontOfficeEngine::GetInstance();
    const std::vector<std::string> names = {"Orr", "Pike", "Quill"};
};

TEST_F(FrontOfficeTest, NothingStoredIsAnEmptyStaff) {
    auto& staff = office.GetCoaches();
    EXPECT_TRUE(staff.HasMissingCoach());
    EXPECT_TRUE(staff.ListAvailableCoaches.empty());
}

TEST_F(FrontOfficeTest, ThePoolIsMadeOnDemandAndToppedUpAtTheSeasonEnd) {
    auto& staff = office.GetCoaches();
    staff.ListAvailableCoaches = {Coach("A"), Coach("B"), Coach("C")};
    // Without the flag the three coaches placed by hand stay. With it, in the next call, the pool
    // is replaced by twelve new ones, none of the old kept in front.
    EXPECT_EQ(office.GetListAvailableCoaches(names, false).size(), 3u);
    const auto& fresh = office.GetListAvailableCoaches(names, true);
    ASSERT_EQ(fresh.size(), 12u);
    EXPECT_NE(fresh.front()->Name, "A");
    EXPECT_FALSE(fresh.front()->Bio.empty());
    // The test itself saves nothing, so finding the twelve after a restart shows that making the
    // pool also stores it.
    EXPECT_EQ(Reloaded().ListAvailableCoaches.size(), 12u);

    RetirementInbox inbox;
    struct Case {
        size_t before, after;
    };
    // A pool of 5 gains seven coaches, a full one of 12 gains none, and one of 14 is not cut back:
    // twelve is the level to fill up to, not a limit.
    for (const Case c : {Case{5, 12}, Case{12, 12}, Case{14, 14}}) {
        auto& s = office.GetCoaches();
        // Shrinking drops coaches from the end, while growing from 12 to 14 appends two null
        // pointers. The loop below replaces those with real coaches before the season ends.
        s.ListAvailableCoaches.resize(c.before);
        for (auto& p : s.ListAvailableCoaches)
            if (!p) p = Coach("Extra");
        office.OnSeasonEnds(names, inbox);
        EXPECT_EQ(Reloaded().ListAvailableCoaches.size(), c.after) << c.before;
    }
}

TEST_F(FrontOfficeTest, GamesReachOnlyTheHiredCoaches) {
    auto& staff = office.GetCoaches();
    auto leader = Coach("Lead"), pitching = Coach("Pitch");
    staff.SetNewLeader(leader);
    staff.SetNewPitchingCoach(pitching);
    // The batting and defence posts are empty here, so both results must also pass over posts
    // without a coach.
    office.OnGameEnd(true);
    office.OnGameEnd(false);
    EXPECT_EQ(leader->Wins, 1);
    EXPECT_EQ(pitching->Loses, 1);
}

TEST_F(FrontOfficeTest, TrainingCostsPointsAndCountsForTheChallenges) {
    Testing::TestTeam team;
    team.TrainingPoints = 1000;
    auto coach = Coach("Lead");
    coach->Level = 2;
    office.GetCoaches().SetNewLeader(coach);
    auto challenge = std::make_shared<Challenge>();
    challenge->Type = ChallengeType::TRAIN_COACHES;
    challenge->ValueToAchieve = 5;
    challenge->EndChallengeTs = 1e18;
    ChallengesEngine::GetInstance().ListChallenges = {challenge};
    office.TrainCoach(team, *coach);
    // Training from level 2 costs 900 points, which leaves 100 of the 1000. The next training
    // costs more than that, and the points stop at zero.
    EXPECT_EQ(team.TrainingPoints, 100);
    EXPECT_EQ(coach->Level, 3);
    // One training counts as one step towards the five, whatever the points spent or the level
    // reached.
    EXPECT_EQ(challenge->Progress, 1.0f);
    EXPECT_EQ(Reloaded().LeaderCoach->Level, 3);
    // Never below zero.
    office.TrainCoach(team, *office.GetCoaches().LeaderCoach);
    EXPECT_EQ(team.TrainingPoints, 0);
}

TEST_F(FrontOfficeTest, ANewCareerTeamStartsWithAnEmptyStaff) {
    office.GetCoaches().SetNewLeader(Coach("Lead"));
    // The leader is stored first. Otherwise an empty staff after the reload would prove nothing,
    // because there would have been no stored leader to replace.
    office.SaveCoaches();
    office.ChangeTeamInCareerMode();
    EXPECT_EQ(office.GetCoaches().LeaderCoach, nullptr);
    EXPECT_EQ(Reloaded().LeaderCoach, nullptr);
    auto own = std::make_shared<BaseballCoaches>();
    own->SetNewDefenseCoach(Coach("Glove"));
    // Given a staff, the call stores that one instead of the empty staff the office holds at this
    // moment.
    office.SaveCoaches(own);
    EXPECT_EQ(Reloaded().DefenseCoach->Name, "Glove");
}

} // namespace
