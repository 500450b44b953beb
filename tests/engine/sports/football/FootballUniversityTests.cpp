// What a university's coaching specialties do to a football prospect, and the draft grade that
// ranks a university's prospects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballRatingHelper.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using P = FootballPlayer;
using U = UniversityData;

namespace {

// The game type lives in a singleton shared by the whole test program, so it is switched to
// football for each test and put back afterwards; otherwise later tests would run under the wrong
// sport.
class FootballUniversityTest : public ::testing::Test {
protected:
    void SetUp() override { DataContainer::Instance().Type = DataContainer::GameType::Football; }
    void TearDown() override { DataContainer::Instance().Type = previous; }
    // Initialised when the fixture is constructed, which is before SetUp runs, so it holds the
    // type from before the switch.
    DataContainer::GameType previous = DataContainer::Instance().Type;
};

// The makes lie well below the tries (180 of 300, 50 of 80), so the reductions tested with this
// prospect never reach the floor: 300 - 25 and 80 - 20 both stay above it.
std::shared_ptr<P> Prospect(int position) {
    auto p = std::make_shared<P>(Platform::LoadTag{});
    p->playerPosition = position;
    p->careerPassingAttempts = 300;
    p->careerPassingMade = 180;
    p->careerRushingYards = 400;
    p->careerReceivingTargets = 80;
    p->careerReceivingReceptions = 50;
    p->defensiveLinePassingRating = 60;
    p->defensiveLineRunningRating = 62;
    return p;
}

TEST_F(FootballUniversityTest, SpecialtiesByPositionGroup) {
    // For the quarterback one specialty takes 25 attempts off and the other adds 50 rushing yards.
    // The receiver loses 10 targets per ASSISTS, so naming it twice takes 20. The linebacker gains
    // 5 on both line ratings, and the safety and kicker rows expect no change.
    struct Case {
        int position, first, second;
        int attempts, rushingYards, targets, linePass, lineRun;
    } cases[] = {
        {P::POSITION_QUATERBACK, U::STRATEGY_SHOOTING, U::STRATEGY_REBOUNDS, 275, 450, 80, 60, 62},
        {P::POSITION_WIDE_RECEIVER, U::STRATEGY_ASSISTS, U::STRATEGY_DEFENSE, 300, 400, 70, 60, 62},
        {P::POSITION_WIDE_RECEIVER, U::STRATEGY_ASSISTS, U::STRATEGY_ASSISTS, 300, 400, 60, 60, 62},
        {P::POSITION_LINEBACKER, U::STRATEGY_DEFENSE, U::STRATEGY_SHOOTING, 300, 400, 80, 65, 67},
        {P::POSITION_SAFETY, U::STRATEGY_REBOUNDS, U::STRATEGY_ASSISTS, 300, 400, 80, 60, 62},
        {P::POSITION_KICKER, U::STRATEGY_DEFENSE, U::STRATEGY_REBOUNDS, 300, 400, 80, 60, 62},
    };
    for (const auto& c : cases) {
        U university(3, "Hollis", 2, true);
        university.FirstStrategy = c.first;
        university.SecondStrategy = c.second;
        auto p = Prospect(c.position);
        university.ApplySpecialtiesOnPlayer(*p);
        // Names the case in each message, since all rows run through the same checks.
        const std::string at = "position " + std::to_string(c.position) + ", specialties " + std::to_string(c.first) +
                               "/" + std::to_string(c.second);
        EXPECT_EQ(p->careerPassingAttempts, c.attempts) << at;
        EXPECT_EQ(p->careerRushingYards, c.rushingYards) << at;
        EXPECT_EQ(p->careerReceivingTargets, c.targets) << at;
        EXPECT_EQ(p->defensiveLinePassingRating, c.linePass) << at;
        EXPECT_EQ(p->defensiveLineRunningRating, c.lineRun) << at;

        // Flipping the flag on the same university keeps both specialties in place, so the league
        // alone explains why nothing changes.
        university.IsInFirstLeague = false;
        // A new prospect is needed because the first one already carries the changes.
        auto untouched = Prospect(c.position);
        university.ApplySpecialtiesOnPlayer(*untouched);
        EXPECT_EQ(untouched->careerPassingAttempts, 300) << "a second-league university changes nothing";
        EXPECT_EQ(untouched->defensiveLinePassingRating, 60);
    }
}

TEST_F(FootballUniversityTest, FewerTriesNeverFallBelowTheMakes) {
    U university(3, "Hollis", 2, true);
    university.FirstStrategy = U::STRATEGY_SHOOTING;
    university.SecondStrategy = U::STRATEGY_ASSISTS;
    auto lineman = std::make_shared<P>(Platform::LoadTag{});
    lineman->playerPosition = P::POSITION_GUARD; // no passes thrown, none caught
    auto backup = std::make_shared<P>(Platform::LoadTag{});
    backup->playerPosition = P::POSITION_QUATERBACK;
    // Taking 25 from 30 would leave 5 attempts for 12 completions, so the result is held at 12.
    // That gives 12 / 12, a percentage of exactly 1.0; for the lineman the same floor is 0.
    backup->careerPassingAttempts = 30;
    backup->careerPassingMade = 12;
    university.ApplySpecialtiesOnPlayer(*lineman);
    university.ApplySpecialtiesOnPlayer(*backup);
    EXPECT_EQ(lineman->careerPassingAttempts, 0);
    EXPECT_EQ(lineman->careerReceivingTargets, 0);
    EXPECT_EQ(backup->careerPassingAttempts, 12);
    EXPECT_LE(backup->GetPassingPercentage(), 1.0);
}

TEST_F(FootballUniversityTest, TheClassIsRankedByTheDraftGrade) {
    // The ranking includes a random draw, so the seed keeps the run repeatable.
    Platform::ScopedRandomSeed seed(5);
    std::vector<std::shared_ptr<SportsPlayer>> draftClass;
    for (int i = 0; i < 6; ++i) {
        auto p = std::make_shared<P>(Platform::LoadTag{});
        p->Id = "p" + std::to_string(i);
        p->playerPosition = P::POSITION_CENTER;
        // Ratings 10 apart: the grade (rating x 2 - 120) keeps them apart past the 5 % draw.
        p->offensiveLinePassingRating = p->offensiveLineRunningRating = 50 + 10 * (i / 2);
        // Even players attend university 3 and odd ones 4. With i / 2 above, each pair shares a
        // rating, so both universities get prospects at 50, 60 and 70.
        p->UniversityId = i % 2 == 0 ? 3 : 4;
        draftClass.push_back(p);
    }
    // Confirms the grade formula that the spacing of the ratings relies on: ratings of 60 and 70
    // would become grades of 0 and 20, so the gap doubles.
    ASSERT_EQ(FootballRatingHelper::GetDraftRating(static_cast<P&>(*draftClass[4])),
              static_cast<P&>(*draftClass[4]).GetPlayerRating() * 2 - 120);
    U university(3, "Hollis", 2, true);
    // The university receives the whole class and has to pick out its own prospects by their
    // UniversityId.
    university.OnListPlayersGenerated(draftClass);
    // Best grade first: p4 from the 70 pair, then p2, then p0. The odd ids are just as good but
    // attend the other university.
    EXPECT_EQ(university.listUniversityRankedPlayers, (std::vector<std::string>{"p4", "p2", "p0"}));
    // The count is 6 while the ranking holds three, so the one can't stand in for the other.
    EXPECT_EQ(university.StatsProspects, 6);
}

} // namespace
