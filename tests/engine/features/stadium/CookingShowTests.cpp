// Chefs and the cooking show: the grade of one plate, a whole show to its winner and its closing,
// the show's schedule, and a chef hired twice.
#include <gtest/gtest.h>

#include <deque>

#include "StadiumTestSupport.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/TestLeague.h"
#include "engine/text/BaseProceduralTextEngine.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using StadiumTesting::StadiumFixture;
using I = FoodIngredient;

namespace {

// Builds a chef without touching a store. Ingredients in good raise the grade of a plate that uses
// them and those in bad lower it. At 40 with retirement at 60, his age keeps retirement out of
// these tests. The id doubles as his name and is what later checks compare.
std::shared_ptr<StadiumChef> Chef(const std::string& id, std::vector<I> good = {}, std::vector<I> bad = {}) {
    auto c = std::make_shared<StadiumChef>(Platform::LoadTag{});
    c->Id = id;
    c->FirstName = "Chef";
    c->Name = id;
    c->Age = 40;
    c->RetirementAge = 60;
    c->ListSpecialtyIngredients = std::move(good);
    c->ListUnskilledIngredients = std::move(bad);
    return c;
}

std::shared_ptr<StadiumMeal> Meal(const std::string& id, StadiumMeal::MealDifficulty difficulty, std::vector<I> ingredients) {
    auto m = std::make_shared<StadiumMeal>(Platform::LoadTag{});
    m->Id = id;
    m->Difficulty = difficulty;
    m->Category = FoodCategory::Misc;
    m->ListIngredients = std::move(ingredients);
    return m;
}

class CookingShowFixture : public StadiumFixture {
protected:
    // The base SetUp runs first because it resets the shared state and hands the asset to the
    // engine. The judges, rewards and meals are then added to that same asset object.
    void SetUp() override {
        StadiumFixture::SetUp();
        auto& chefs = *asset->StadiumChefData;
        // Salmon pleases j1 and displeases j2, so with both on the jury it adds 1 - 1 = 0. Tofu
        // has one opponent, j3, and nobody in its favour, so it costs 1.
        chefs.ListJudges = {Chef("j1", {I::Salmon}), Chef("j2", {}, {I::Salmon}), Chef("j3", {}, {I::Tofu})};
        chefs.ShowRewardTp = 600;
        chefs.ShowRewardFinalLossTp = 150;
        // Each meal has one ingredient, a different enum value each time, so the pool covers 34
        // distinct ingredients for the round themes to choose from.
        for (int i = 0; i < 34; ++i)
            chefs.ListMeals.push_back(Meal("m" + std::to_string(i), StadiumMeal::MealDifficulty::Regular, {static_cast<I>(i)}));
        std::vector<std::shared_ptr<Stadium>> list;
        // Twelve stadiums, each with its own chef, are two more than a show admits. The selection
        // therefore has to leave some out and still keep the coach's team.
        for (int i = 0; i < 12; ++i) {
            auto s = NewStadium("t" + std::to_string(i));
            s->RecruitChef(Chef("c" + std::to_string(i)));
            list.push_back(s);
        }
        engine.GetStadiumContainer().SaveListStadiums(&list);
    }
};

TEST_F(CookingShowFixture, APlatesGradeFollowsItsRollsIngredientsAndJudges) {
    StadiumChefChallenge show;
    show.ListJudgesId = {"j1", "j2", "j3"};
    const auto hard = Meal("h", StadiumMeal::MealDifficulty::Hard, {I::Meat});
    struct Case {
        const char* name;
        // Scripted draws in the order they are consumed: the base grade, the success roll and,
        // when that roll fails, the points lost.
        std::deque<int32_t> rolls;
        std::vector<I> ingredients;
        bool coachFirstTime;
        int32_t grade;
    };
    // The expected grades add up as base + 2 for a hard meal, minus the failure loss, plus or
    // minus 1 per liked or disliked ingredient, minus 1 for a first time, then clamped to 1..10.
    // Egg and corn after a failure: 7 + 2 - 4 + 2 = 7. The lowest case: 4 + 2 - 4 - 1 (tofu) - 2
    // (rice, ham) - 1 = -2, raised to 1. The highest: 7 + 2 + 2 + 0 = 11, cut to 10.
    const std::vector<Case> cases = {
        {"hard, base 7, roll 60 succeeds", {7, 60}, {I::Meat}, false, 9},
        {"hard, base 7, roll 61 fails by 2", {7, 61, 2}, {I::Meat}, false, 7},
        {"one judge likes salmon, another does not: they cancel", {7, 60}, {I::Salmon}, false, 9},
        {"the chef's own ingredients count", {7, 61, 4}, {I::Egg, I::Corn}, false, 7},
        {"and so do the ones he handles badly", {7, 60}, {I::Rice}, false, 8},
        {"never above 10", {7, 60}, {I::Egg, I::Corn, I::Salmon}, false, 10},
        {"never below 1", {4, 100, 4}, {I::Tofu, I::Rice, I::Ham}, true, 1},
        {"a coach's first time costs 1", {7, 60}, {I::Meat}, true, 8},
    };
    const auto chef = Chef("cook", {I::Egg, I::Corn}, {I::Rice, I::Ham});
    for (const auto& k : cases) {
        auto meal = Meal("x", StadiumMeal::MealDifficulty::Hard, k.ingredients);
        Platform::RandomSource::ScriptInts(k.rolls);
        EXPECT_EQ(show.GradeChef(*chef, *meal, *asset, k.coachFirstTime), k.grade) << k.name;
        // Cases use two or three draws, so the script is cleared before the next one to keep a
        // leftover value from shifting its rolls.
        Platform::RandomSource::ClearScript();
    }
    // Selecting the meal marks it as known to this chef. The flag for a coach's first time is
    // still true below, yet the grade stays 9 where the unknown meal in the table fell to 8.
    chef->OnMealSelected(*hard);
    Platform::RandomSource::ScriptInts({7, 60});
    EXPECT_EQ(show.GradeChef(*chef, *hard, *asset, true), 9) << "a meal already cooked costs nothing";
}

TEST_F(CookingShowFixture, AShowRunsItsRoundsToOneWinnerAndClosesWithItsReward) {
    auto& store = engine.GetStadiumContainer();
    const auto coach = store.GetNullableStadiumByTeamId("t5");
    // The constructor draws the field and the jury from the chef data and the store. Passing the
    // coach's stadium is what guarantees t5 a place among the ten.
    auto show = std::make_shared<StadiumChefChallenge>(*asset->StadiumChefData, store, *coach);
    ASSERT_EQ(show->ListParticipantIds.size(), 10u);
    EXPECT_NE(std::find(show->ListParticipantIds.begin(), show->ListParticipantIds.end(), "t5"), show->ListParticipantIds.end());
    EXPECT_EQ(show->ListJudgesId.size(), 3u);
    store.SaveChefChallenge(show);
    show->CheckJudgeSanity(*asset);
    // The size is noted before the first round and after each one, so five rounds leave six
    // entries.
    std::vector<size_t> field{show->ListRemainingParticipants.size()};
    // A round has a fixed order: start it, let the coach pick a meal, then end it. The pick also
    // fills in the grades of the other chefs, which is why all of them can be read before the
    // round ends and the lowest leave.
    while (!show->IsFinished()) {
        show->StartCurrentRound();
        const auto meals = show->GetListAvailableMealsForTheme(*asset);
        ASSERT_FALSE(meals.empty());
        show->OnMealPickedByCoach(*asset, store, meals.front(), "t5");
        for (const auto& id : show->ListRemainingParticipants) {
            EXPECT_GE(show->GetChefRoundGrade(id), 1);
            EXPECT_LE(show->GetChefRoundGrade(id), 10);
        }
        show->EndCurrentRound(*asset, store);
        field.push_back(show->ListRemainingParticipants.size());
    }
    // Four rounds drop two chefs each and the final drops one: 10, 8, 6, 4, 2, 1.
    EXPECT_EQ(field, (std::vector<size_t>{10, 8, 6, 4, 2, 1}));
    const auto winner = store.GetNullableStadiumByTeamId(show->ListRemainingParticipants.front());
    EXPECT_EQ(winner->Chef->OrvalentChefTitles, 1);

    TestTeam team("City", "Nine");
    team.TrainingPoints = 0;
    // The show is passed as a raw pointer, while the local shared pointer keeps the object alive
    // after the store lets go of it.
    EXPECT_TRUE(engine.CloseChefShow(team, *coach, show.get()));
    // Comparing the pointers works because the store returns the same stadium object for t5 both
    // times. The test doesn't fix who wins, so it accepts either reward.
    EXPECT_EQ(team.TrainingPoints, winner == coach ? 600 : 150);
    EXPECT_EQ(store.GetChefChallenge(), nullptr);
    EXPECT_TRUE(coach->IsCuisineShowFinished);
    EXPECT_FALSE(coach->IsCuisineShowAvailable);
}

TEST_F(CookingShowFixture, AShowClosedBeforeItsEndPaysNothingAndStaysClosed) {
    auto& store = engine.GetStadiumContainer();
    const auto coach = store.GetNullableStadiumByTeamId("t0");
    auto show = std::make_shared<StadiumChefChallenge>(*asset->StadiumChefData, store, *coach);
    // The round number is set by hand to put the show midway without playing it. Closing it then
    // returns false and pays nothing, but still uses up the season's show.
    show->CurrentRound = 3;
    store.SaveChefChallenge(show);
    TestTeam team("City", "Nine");
    team.TrainingPoints = 0;
    EXPECT_FALSE(engine.CloseChefShow(team, *coach, show.get()));
    EXPECT_EQ(team.TrainingPoints, 0);
    EXPECT_TRUE(coach->IsCuisineShowFinished);

    TestSeason season;
    PlayerProfile profile;
    profile.TeamId = "t0";
    // The second season and day 14 are conditions under which a show would open, as the schedule
    // test below confirms. The finished flag is thus the one thing that can keep it closed here.
    profile.SeasonsCount = 2;
    season.CurrentDay = 14;
    engine.ManageChefChallenge(season, profile);
    EXPECT_FALSE(coach->IsCuisineShowAvailable) << "finished for the season";
}

TEST_F(CookingShowFixture, TheShowOpensOnTheWeeksOfTheUsersSecondSeason) {
    const auto coach = engine.GetStadiumContainer().GetNullableStadiumByTeamId("t0");
    struct Case {
        int32_t seasons, day;
        bool preseason, opens;
    };
    // The first row opens the show and the others each break a condition: day 15 isn't a whole
    // week, day 7 falls in the preseason, one season is too few, and day 0 doesn't count as a
    // week.
    for (const auto& k : std::vector<Case>{{2, 14, false, true}, {2, 15, false, false}, {2, 7, true, false}, {1, 14, false, false},
                                           {2, 0, false, false}}) {
        // The cases share one stadium, so the flag is lowered each time. Otherwise the opening in
        // the first row would carry over into the rows that expect none.
        coach->IsCuisineShowAvailable = false;
        TestSeason season;
        season.CurrentDay = k.day;
        season.IsPreseason = k.preseason;
        PlayerProfile profile;
        profile.TeamId = "t0";
        profile.SeasonsCount = k.seasons;
        engine.ManageChefChallenge(season, profile);
        EXPECT_EQ(coach->IsCuisineShowAvailable, k.opens) << k.seasons << " " << k.day << " " << k.preseason;
    }
    // The availability flag is raised by hand here, so the two checks test the day limit alone, on
    // both sides of its edge.
    TestSeason late;
    late.CurrentDay = 31;
    coach->IsCuisineShowAvailable = true;
    EXPECT_FALSE(engine.IsChefChallengeAvailable(late, "t0")) << "no new show after day 30";
    late.CurrentDay = 30;
    EXPECT_TRUE(engine.IsChefChallengeAvailable(late, "t0"));
}

TEST_F(CookingShowFixture, AChefIsHiredOnceAndCandidatesRenewWhenTwoAreLeft) {
    auto& store = engine.GetStadiumContainer();
    const auto user = store.GetNullableStadiumByTeamId("t0");
    const auto other = store.GetNullableStadiumByTeamId("t1");
    // With the user's position vacant, the refusal that follows can't come from the place being
    // taken. It comes from the chef being employed at t1.
    user->RetireChef();
    EXPECT_FALSE(engine.RecruitChef(*user, other->Chef, "t0")) << "the chef works at another stadium";
    EXPECT_EQ(user->Chef, nullptr);
    BaseProceduralTextEngine text;
    const auto candidates = engine.GetListAvailableChefs(text);
    ASSERT_EQ(candidates.size(), 5u);
    const auto pick = candidates[0];
    EXPECT_TRUE(engine.RecruitChef(*user, pick, "t0"));
    EXPECT_FALSE(engine.RecruitChef(*user, pick, "t0")) << "hired twice";
    EXPECT_FALSE(engine.RecruitChef(*other, pick, "t0"));
    // The refused hire must leave the incumbent untouched, so t1 still has the chef it got in
    // SetUp.
    EXPECT_EQ(other->Chef->Id, "c1");
    const auto kept = engine.GetListAvailableChefs(text);
    EXPECT_EQ(kept.size(), 4u) << "the hired one is no longer offered";
    // Stadium t2 already has chef c2, and the hire still succeeds, so an occupied position is no
    // obstacle. That makes the refusal for t1 above a matter of the candidate already being hired.
    EXPECT_TRUE(engine.RecruitChef(*store.GetNullableStadiumByTeamId("t2"), kept[0], "t0"));
    EXPECT_EQ(engine.GetListAvailableChefs(text).size(), 3u) << "three or more are kept";
    // The pool goes 5, 4, 3 and then 2 with this hire. Asking for the list is what triggers the
    // renewal, so the next call returns five again.
    EXPECT_TRUE(engine.RecruitChef(*store.GetNullableStadiumByTeamId("t3"), kept[1], "t0"));
    EXPECT_EQ(engine.GetListAvailableChefs(text).size(), 5u) << "two left: five new ones";
}

} // namespace
