// Scouting grades and the archetypes built on them.
#include <gtest/gtest.h>

#include "BaseballFixtures.h"
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using R = BaseballRatingHelper;

namespace {

// The expected grades fit two straight lines, 800 x OBP - 216 for hitting and 400 x slugging - 124
// for power, clamped at neither end. An OBP of .400 gives 320 - 216 = 104, and a record without
// at-bats falls to -216 and -124.
TEST(BaseballRatingHelper, BatterGrades) {
    struct Case {
        int atBats, singles, walks, homeruns;
        int hitting, power;
    };
    // OBP = (hits + walks) / (at-bats + walks); slugging counts a homerun four times. The grades
    // are floored: a slugging of .300 lies a hair below -4 and grades -5.
    for (Case c : {Case{1000, 300, 0, 0, 23, -5}, Case{1000, 370, 0, 0, 79, 23}, Case{1000, 400, 0, 0, 104, 36},
                   Case{1000, 300, 0, 30, 47, 43}, Case{0, 0, 0, 0, -216, -124}}) {
        // Homeruns belong to the hit total, so they are added to the singles. 300 + 30 of 1000 is
        // an OBP of .330 and grades 47; slugging is (300 + 4 x 30) / 1000 = .420 and grades 43.
        auto b = SinglesHitter(c.atBats, c.singles + c.homeruns);
        b->initialHomeruns = c.homeruns;
        b->initialBaseOnBall = c.walks;
        EXPECT_EQ(R::GetHittingRating(*b), c.hitting) << c.singles << " " << c.homeruns;
        EXPECT_EQ(R::GetPowerRating(*b), c.power) << c.singles << " " << c.homeruns;
    }
    auto b = SinglesHitter(1000, 300);
    b->initialSteals = 4;
    b->initialStealsAttempts = 4;
    EXPECT_EQ(R::GetSpeedRating(*b), 55) << "a short perfect record reads as 0.7 in single precision";
    b->initialStealsAttempts = 5;
    b->initialSteals = 5;
    EXPECT_EQ(R::GetSpeedRating(*b), 80);
    for (auto [defense, grade] : {std::pair{99, 79}, {100, 80}, {101, 80}, {0, 0}}) {
        b->DefenseRating = defense;
        EXPECT_EQ(R::GetDefenseRating(*b), grade) << defense;
    }
}

TEST(BaseballRatingHelper, PitcherGrades) {
    struct Case {
        int runs, strikeouts, walks; // in 90 innings: per nine = count / 10
        int era, strikeoutGrade, command;
    };
    // Command does not fall steadily with walks: none at all grades only 37, one per nine innings
    // 75, three 34 and four 0. Strikeouts earn 5.5 points each per nine, so 14.5 gives 79.75,
    // floored to 79.
    for (Case c : {Case{30, 90, 0, 54, 49, 37}, Case{40, 145, 10, 27, 79, 75}, Case{65, 146, 20, 0, 80, 74},
                   Case{15, 0, 30, 80, 0, 34}, Case{0, 200, 40, 80, 80, 0}}) {
        auto p = Pitcher(90, c.runs);
        p->initialStrikeouts = c.strikeouts;
        p->initialBaseOnBall = c.walks;
        EXPECT_EQ(R::GetEraRating(*p), c.era) << c.runs;
        EXPECT_EQ(R::GetStrikeoutsRating(*p), c.strikeoutGrade) << c.strikeouts;
        EXPECT_EQ(R::GetCommandRating(*p), c.command) << c.walks;
    }
    // Without innings there is no rate per nine, so each grade must be 0. The counts are not zero,
    // so the result has to come from the innings.
    auto none = Pitcher(0, 5);
    none->initialStrikeouts = 3;
    none->initialBaseOnBall = 1;
    EXPECT_EQ(R::GetEraRating(*none), 0);
    EXPECT_EQ(R::GetStrikeoutsRating(*none), 0);
    EXPECT_EQ(R::GetCommandRating(*none), 0);
    EXPECT_EQ(R::GetDraftRating(*none), 0);
}

TEST(BaseballRatingHelper, DraftGradesAndLetters) {
    auto b = SinglesHitter(1000, 300); // hitting 23, power -5
    b->DefenseRating = 50;             // 40
    EXPECT_EQ(R::GetDraftRating(*b), 12); // (0 + 2 x 18 + 40) / 6
    auto strong = SinglesHitter(1000, 400, 1);
    strong->initialHomeruns = 200;
    EXPECT_EQ(R::GetDraftRating(*strong), 80) << "capped";
    auto p = Pitcher(90, 30); // ERA 54
    p->initialStrikeouts = 90;
    p->DefenseRating = 50;
    // Command is 37 because no walks were set. The sum is 162 + 37 + 49 + 40 = 288, and a sixth of
    // it is 48.
    EXPECT_EQ(R::GetDraftRating(*p), (3 * 54 + 37 + 49 + 40) / 6);
    // Through a base reference the formula must still follow the object's real type, pitcher or
    // batter.
    const BaseballPlayer& asPlayer = *p;
    EXPECT_EQ(R::GetDraftRating(asPlayer), R::GetDraftRating(*p));
    const BaseballPlayer& batterAsPlayer = *b;
    EXPECT_EQ(R::GetDraftRating(batterAsPlayer), 12);

    struct Case {
        int rating;
        bool over100;
        const char* letter;
    };
    // Without over100 the letter changes every 16 points, at 16, 32, 48 and 64. With it 79 is
    // still a B and 80 an A.
    for (Case c : {Case{64, false, "A"}, Case{63, false, "B"}, Case{48, false, "B"}, Case{47, false, "C"},
                   Case{32, false, "C"}, Case{31, false, "D"}, Case{16, false, "D"}, Case{15, false, "F"},
                   Case{79, true, "B"}, Case{80, true, "A"}, Case{-5, true, "F"}})
        EXPECT_STREQ(R::GetRatingLetter(c.rating, c.over100).c_str(), c.letter) << c.rating;
}

TEST(BaseballRatingHelper, Archetypes) {
    using A = BaseballPlayer::PlayerArchetype;
    // Power goes before speed and defense: 200 singles and 60 homeruns have an OBP of only .260
    // but a slugging of .440, which makes a PowerPlayer. Speed counts beside hitting, so 5 steals
    // make a Leadoff of 340 singles and nothing of 250.
    struct Case {
        int singles, homeruns, steals, defense;
        A archetype;
    };
    // Of 1000 at-bats and no walks: hitting >= 50 from an OBP of .3325, power >= 50 from a
    // slugging of .435, speed from 5 of 5 steals, defense >= 50 from 63.
    for (Case c : {Case{300, 60, 5, 70, A::FiveTools}, Case{300, 60, 0, 70, A::PowerPlayer},
                   Case{200, 60, 5, 70, A::PowerPlayer}, Case{340, 0, 5, 10, A::Leadoff},
                   Case{340, 0, 0, 10, A::ContactHitter}, Case{250, 0, 5, 70, A::Defender},
                   Case{250, 0, 5, 10, A::None}}) {
        auto b = SinglesHitter(1000, c.singles + c.homeruns);
        b->initialHomeruns = c.homeruns;
        b->initialSteals = b->initialStealsAttempts = c.steals;
        b->DefenseRating = c.defense;
        EXPECT_EQ(b->GetPlayerArchetype(), c.archetype) << c.singles << " " << c.homeruns << " " << c.steals;
    }
    // Short of all four grades, ERA decides first: 20 runs give ContactHitter even beside good
    // strikeouts and command. With 50 runs the one remaining grade that passes names the
    // archetype.
    struct PitcherCase {
        int runs, strikeouts, walks, defense;
        A archetype;
    };
    // In 90 innings: ERA grade >= 50 from 31 runs or fewer, strikeouts >= 50 from 91, command
    // >= 50 from 4 to 20 walks.
    for (PitcherCase c : {PitcherCase{20, 100, 10, 70, A::FiveTools}, PitcherCase{20, 100, 10, 10, A::ContactHitter},
                          PitcherCase{20, 10, 40, 70, A::ContactHitter}, PitcherCase{50, 100, 40, 10, A::PowerPlayer},
                          PitcherCase{50, 10, 10, 10, A::ControlPitcher}, PitcherCase{50, 10, 40, 70, A::Defender},
                          PitcherCase{50, 10, 40, 10, A::None}}) {
        auto p = Pitcher(90, c.runs);
        p->initialStrikeouts = c.strikeouts;
        p->initialBaseOnBall = c.walks;
        p->DefenseRating = c.defense;
        EXPECT_EQ(p->GetPlayerArchetype(), c.archetype) << c.runs << " " << c.strikeouts << " " << c.walks;
    }
}

} // namespace
