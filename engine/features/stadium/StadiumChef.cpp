/*
 * Runs the ballpark's cooking show and the chefs, judges and meals it uses. A new challenge draws
 * participants and judges; each round then needs StartCurrentRound for a theme,
 * OnMealPickedByCoach to hand out meals and grade them, and EndCurrentRound to cut the field and
 * move on. Grades live both in the challenge's map and in LastChallengeGrade on the chefs
 * themselves, and the ranking reads the latter. The chefs belong to the stadiums in the container,
 * so the challenge refers to them by team id and looks them up again at each step.
 */
#include "engine/features/stadium/StadiumChef.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/features/IStadiumContainer.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

// Linear search by ==, shared by the enum lists and the id lists, so duplicates in a list have no
// extra effect.
template <class T>
bool Has(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// --- Meal ---

StadiumMeal::StadiumMeal() : Id(RandomExtension::GenerateShortId()) {}

bool StadiumMeal::Contains(FoodIngredient ingredient) const { return Has(ListIngredients, ingredient); }

// Id must be kept along with the rest: chefs remember learned meals by this id, and the load
// constructor does not generate one.
void StadiumMeal::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Category", Category);
    a.Field("Difficulty", Difficulty);
    a.Field("ListIngredients", ListIngredients);
}

// --- Chef ---

StadiumChef::StadiumChef() {
    // Drawn only for a new chef; the load constructor skips these rolls and leaves the skills at 0
    // until Visit fills them.
    StarterSkill = RandomExtension::RollGaussianD100();
    MainDishSkill = RandomExtension::RollGaussianD100();
    DessertSkill = RandomExtension::RollGaussianD100();
}

bool StadiumChef::HasSpecialty(FoodCategory category) const { return Has(ListSpecialties, category); }
bool StadiumChef::HasBonusWithIngredient(FoodIngredient ingredient) const { return Has(ListSpecialtyIngredients, ingredient); }
bool StadiumChef::HasMalusWithIngredient(FoodIngredient ingredient) const { return Has(ListUnskilledIngredients, ingredient); }
// Stars also count in the show: from the third one on, GradeChef adds a point.
void StadiumChef::OnBestFoodStadiumAwardWon() { ++ChefStars; }
void StadiumChef::HasWonChefChallenge() { ++OrvalentChefTitles; }

// The check keeps each meal id in the list once, however often the meal is cooked.
void StadiumChef::OnMealSelected(const StadiumMeal& meal) {
    if (!KnowsMeal(meal)) ListLearnedMeals.push_back(meal.Id);
}

bool StadiumChef::KnowsMeal(const StadiumMeal& meal) const { return Has(ListLearnedMeals, meal.Id); }

// Takes the food's super category as a plain number: 0 starter, 1 main dish, 2 dessert. Another
// value gives 0, so such food gets no bonus from the chef.
int32_t StadiumChef::GetSkillForSuperCategory(int32_t superCategory) const {
    switch (superCategory) {
    case 0: return StarterSkill;
    case 1: return MainDishSkill;
    case 2: return DessertSkill;
    default: return 0;
    }
}

float StadiumChef::GetFoodBonus(const StadiumFood& food) const {
    return static_cast<float>(GetSkillForSuperCategory(static_cast<int32_t>(food.SuperCategory)));
}

// The sum is done in 64 bits and clamped at the end, so large skills or base prices cannot
// overflow. With a base of 750 and skills of 50, 60 and 40 the price is 750 + 2 × 150 = 1050.
int32_t StadiumChef::GetPrice(int32_t basePrice) const {
    return Platform::SaturateToInt32(int64_t{basePrice} + 2 * (int64_t{StarterSkill} + MainDishSkill + DessertSkill));
}

// The base class goes first, so the person's own fields, such as the id that GetChefStadiumId
// compares, come ahead of the chef's.
void StadiumChef::Visit(Platform::Archive& a) {
    Npc::Visit(a);
    a.Field("RetirementAge", RetirementAge);
    a.Field("RestaurantName", RestaurantName);
    a.Field("ListSpecialties", ListSpecialties);
    a.Field("ListSpecialtyIngredients", ListSpecialtyIngredients);
    a.Field("ListUnskilledIngredients", ListUnskilledIngredients);
    a.Field("SkinColor", SkinColor);
    a.Field("HairColor", HairColor);
    a.Field("JudgeGradeFactor", JudgeGradeFactor);
    a.Field("ShowPositivePunchLine", ShowPositivePunchLine);
    a.Field("ShowNegativePunchLine", ShowNegativePunchLine);
    a.Field("OrvalentChefTitles", OrvalentChefTitles);
    a.Field("ChefStars", ChefStars);
    a.Field("LastChallengeGrade", LastChallengeGrade);
    a.Field("ListLearnedMeals", ListLearnedMeals);
    a.Field("StarterSkill", StarterSkill);
    a.Field("MainDishSkill", MainDishSkill);
    a.Field("DessertSkill", DessertSkill);
}

// --- The show's asset ---

std::shared_ptr<StadiumChef> StadiumChefData::GetChefById(const std::string& id) const {
    // Searches the judges alone: neither the show's host nor a stadium's chef is found here.
    for (const auto& j : ListJudges)
        if (j && j->Id == id) return j;
    return nullptr;
}

// The tokens are replaced one after the other on the same text, so a show name that contains a
// later token would have it replaced too. Without a host the token becomes empty text.
std::string StadiumChefData::ReplaceShowText(const std::string& text) const {
    std::string out = TextReplace::ReplaceAll(text, SHOW_TOKEN, ShowName);
    out = TextReplace::ReplaceAll(out, JUDGES_COUNT_TOKEN, std::to_string(JudgesCount));
    return TextReplace::ReplaceAll(out, HOST_TOKEN, ShowHost ? ShowHost->GetCompleteName() : std::string());
}

// Walks the ingredients by number, which relies on the enum running from 0 to
// FOOD_INGREDIENT_COUNT - 1 without gaps.
std::vector<FoodIngredient> StadiumChefData::CheckIngredientData() const {
    std::vector<FoodIngredient> thin;
    for (int32_t i = 0; i < FOOD_INGREDIENT_COUNT; ++i) {
        const auto ingredient = static_cast<FoodIngredient>(i);
        int32_t meals = 0;
        for (const auto& m : ListMeals)
            if (m && m->Contains(ingredient)) ++meals;
        // Three meals are the least that fill the choice offered by GetListAvailableMealsForTheme
        // when this ingredient is the theme.
        if (meals <= 2) {
            Logger::Log(std::string("Not enough meals for ") + FoodIngredientName(ingredient));
            thin.push_back(ingredient);
        }
    }
    return thin;
}

void StadiumChefData::Visit(Platform::Archive& a) {
    a.Field("ShowName", ShowName);
    a.Field("ChefsInChallenge", ChefsInChallenge);
    a.Field("JudgesCount", JudgesCount);
    a.Field("PriceToRecruit", PriceToRecruit);
    a.Field("ShowRewardTp", ShowRewardTp);
    a.Field("ShowRewardFinalLossTp", ShowRewardFinalLossTp);
    a.Field("ListJudges", ListJudges);
    a.Field("ListChefBios", ListChefBios);
    a.Field("ListMeals", ListMeals);
    a.Field("ListSkinColors", ListSkinColors);
    a.Field("ListHairColors", ListHairColors);
    a.Field("ShowHost", ShowHost);
    a.Field("PunchLineProbability", PunchLineProbability);
    a.Field("ListShowInitTexts", ListShowInitTexts);
    a.Field("ListShowMealIntros", ListShowMealIntros);
    a.Field("ListShowMealSelectionTexts", ListShowMealSelectionTexts);
    a.Field("ListShowResultIntros", ListShowResultIntros);
    a.Field("ListShowResultBad", ListShowResultBad);
    a.Field("ListShowResultMedium", ListShowResultMedium);
    a.Field("ListShowResultHigh", ListShowResultHigh);
    a.Field("ListShowFinalWin", ListShowFinalWin);
    a.Field("ListShowFinalLoss", ListShowFinalLoss);
}

// --- The show ---

StadiumChefChallenge::StadiumChefChallenge(const StadiumChefData& chefData, IStadiumContainer& stadiumContainer,
                                           const Stadium& coachStadium) {
    // A copy, so shuffling and erasing leave the container's own order alone. Null entries go
    // first because TeamId is read from each one drawn.
    auto shuffled = stadiumContainer.GetListStadiums();
    std::erase(shuffled, nullptr);
    ListExtensions::Shuffle(shuffled);
    // The max keeps a negative setting from turning into a huge unsigned count; the min covers a
    // league with fewer stadiums than places.
    const size_t n = std::min(shuffled.size(), static_cast<size_t>(std::max(0, chefData.ChefsInChallenge)));
    for (size_t i = 0; i < n; ++i) ListParticipantIds.push_back(shuffled[i]->TeamId);
    // The user's stadium takes the last place when the shuffle left it out, so the count stays the
    // same: with 10 places and the user shuffled to 14th, the 10th stadium drawn drops out. With
    // no places at all the user takes part alone.
    if (!Has(ListParticipantIds, coachStadium.TeamId)) {
        if (ListParticipantIds.empty()) ListParticipantIds.push_back(coachStadium.TeamId);
        else ListParticipantIds.back() = coachStadium.TeamId;
    }
    // The full field stays in ListParticipantIds while this copy shrinks round by round.
    ListRemainingParticipants = ListParticipantIds;
    FillJudgesList(chefData);
    CurrentRound = 0;
}

// Draws without replacement from a copy of the asset's judges, so no entry is picked twice and the
// asset stays whole. With fewer judges than wanted, all of them are taken. Any earlier panel is
// discarded.
void StadiumChefChallenge::FillJudgesList(const StadiumChefData& chefData) {
    auto judges = chefData.ListJudges;
    std::erase(judges, nullptr);
    ListJudgesId.clear();
    const size_t wanted = static_cast<size_t>(std::max(0, chefData.JudgesCount));
    while (ListJudgesId.size() < wanted && !judges.empty()) {
        const auto at = static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int32_t>(judges.size()) - 1));
        ListJudgesId.push_back(judges[at]->Id);
        judges.erase(judges.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

// One id that the asset no longer knows is enough to redraw the whole panel, not just that judge.
void StadiumChefChallenge::CheckJudgeSanity(const StadiumData& stadiumData) {
    if (!stadiumData.StadiumChefData) return;
    for (const auto& id : ListJudgesId)
        if (!stadiumData.StadiumChefData->GetChefById(id)) {
            FillJudgesList(*stadiumData.StadiumChefData);
            // Leaving at once is required: FillJudgesList has just cleared and refilled the list
            // this loop is walking.
            return;
        }
}

// Call it before meals are offered or handed out, since both depend on the theme. Themes are drawn
// independently, so one may come up again in a later round.
void StadiumChefChallenge::StartCurrentRound() {
    CurrentRoundIngredientTheme = static_cast<FoodIngredient>(RandomExtension::NextInt(0, FOOD_INGREDIENT_COUNT - 1));
}

// Up to three different entries drawn at random from the meals that contain the theme, fewer or
// none when the asset lacks them. Each call draws anew, so a caller that shows the choice must
// keep the list it got.
std::vector<std::shared_ptr<StadiumMeal>> StadiumChefChallenge::GetListAvailableMealsForTheme(const StadiumData& stadiumData) const {
    std::vector<std::shared_ptr<StadiumMeal>> fitting;
    if (stadiumData.StadiumChefData)
        for (const auto& m : stadiumData.StadiumChefData->ListMeals)
            if (m && m->Contains(CurrentRoundIngredientTheme)) fitting.push_back(m);
    std::vector<std::shared_ptr<StadiumMeal>> drawn;
    while (drawn.size() < 3 && !fitting.empty()) {
        const auto at = static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int32_t>(fitting.size()) - 1));
        drawn.push_back(fitting[at]);
        fitting.erase(fitting.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

// Gives the user's stadium the picked meal and each other remaining stadium a random one from its
// own fresh draw, then grades them all. A null coachMeal is stored as it is and leads to the
// lowest grade.
void StadiumChefChallenge::OnMealPickedByCoach(const StadiumData& stadiumData, IStadiumContainer& stadiumContainer,
                                               const std::shared_ptr<StadiumMeal>& coachMeal,
                                               const std::string& coachTeamId) {
    mapChefIdAndMeal.clear();
    for (const auto& stadium : stadiumContainer.GetListStadiums()) {
        if (!stadium || !Has(ListRemainingParticipants, stadium->TeamId)) continue;
        if (stadium->TeamId == coachTeamId) mapChefIdAndMeal.set(stadium->TeamId, coachMeal);
        else mapChefIdAndMeal.set(stadium->TeamId, ListExtensions::Sample(GetListAvailableMealsForTheme(stadiumData)));
    }
    RankCurrentRoundChefs(coachTeamId, stadiumData, stadiumContainer);
    // Learning comes after the grading on purpose: a meal the user's chef cooks for the first time
    // still takes the unknown-meal point in GradeChef, and only later rounds or shows are free of
    // it.
    if (const auto coach = stadiumContainer.GetNullableStadiumByTeamId(coachTeamId); coach && coach->Chef && coachMeal)
        coach->Chef->OnMealSelected(*coachMeal);
}

// Example: a hard meal with a roll of 5 starts at 7; a D100 of 75 is over 60 and costs, say, 3,
// leaving 4. One favourite ingredient and a matching specialty make 6, two judges who like it make
// 8, and a meal new to the user's chef ends at 7.
int32_t StadiumChefChallenge::GradeChef(const StadiumChef& chef, const StadiumMeal& meal, const StadiumData& stadiumData,
                                        bool isCoachStadium) const {
    int32_t g = RandomExtension::NextInt(4, 7);
    int32_t threshold = 80;
    // Difficulty trades reward for risk: an easy meal loses a point but goes wrong only on a roll
    // over 90, a hard one gains two but goes wrong on any roll over 60.
    switch (meal.Difficulty) {
    case StadiumMeal::MealDifficulty::Easy: g -= 1, threshold = 90; break;
    case StadiumMeal::MealDifficulty::Hard: g += 2, threshold = 60; break;
    default: break;
    }
    if (RandomExtension::RollD100() > threshold) g = std::min(g - RandomExtension::NextInt(2, 4), 8);
    // Counted per ingredient, so a meal with two favourites gains two points, and one favourite
    // and one weak ingredient cancel out.
    for (const auto ingredient : meal.ListIngredients) {
        if (chef.HasBonusWithIngredient(ingredient)) ++g;
        if (chef.HasMalusWithIngredient(ingredient)) --g;
    }
    if (chef.HasSpecialty(meal.Category)) ++g;
    if (chef.ChefStars > 2) ++g;
    for (const auto& judgeId : ListJudgesId) {
        const auto judge = stadiumData.StadiumChefData ? stadiumData.StadiumChefData->GetChefById(judgeId) : nullptr;
        // A judge missing from the asset has no say; CheckJudgeSanity is what replaces such a
        // panel.
        if (!judge) continue;
        bool liked = false, disliked = false;
        for (const auto ingredient : meal.ListIngredients) {
            liked = liked || judge->HasBonusWithIngredient(ingredient);
            disliked = disliked || judge->HasMalusWithIngredient(ingredient);
        }
        // Each judge moves the grade by one point at most, however many ingredients match, and a
        // liked ingredient outweighs a disliked one.
        if (liked) ++g;
        else if (disliked) --g;
    }
    if (isCoachStadium && !chef.KnowsMeal(meal)) --g;
    // Needed at the low end too: an easy meal with a roll of 4 that loses 4 more stands at -1 and
    // is graded 1.
    return std::clamp(g, 1, 10);
}

// Needs the round's meals in mapChefIdAndMeal beforehand. Grading is random, so calling it again
// for the same round replaces the grades with different ones.
void StadiumChefChallenge::RankCurrentRoundChefs(const std::string& coachTeamId, const StadiumData& stadiumData,
                                                 IStadiumContainer& stadiumContainer) {
    mapChefIdAndGrade.clear();
    for (const auto& stadium : stadiumContainer.GetListStadiums()) {
        if (!stadium || !Has(ListRemainingParticipants, stadium->TeamId)) continue;
        const auto meal = GetChefRoundMeal(stadium->TeamId);
        // Applies to the user's stadium as well. The recruiting must leave a chef in place,
        // because the lines below dereference it.
        if (!stadium->Chef) StadiumEngine::GetInstance().RecruitAiChef(*stadium);
        // A round without a meal for this stadium (no meal fits the theme) grades it lowest.
        const int32_t grade = meal ? GradeChef(*stadium->Chef, *meal, stadiumData, stadium->TeamId == coachTeamId) : 1;
        mapChefIdAndGrade.set(stadium->TeamId, grade);
        // The ranking sorts by this copy on the chef, not by the map, so both have to be written
        // together.
        stadium->Chef->LastChallengeGrade = grade;
    }
    stadiumContainer.SaveChefChallenge();
}

// Best grade first. The sort is stable, so equal grades keep the container's order, and that order
// decides who survives a tie at the cut. A remaining stadium without a chef is left out and would
// not reach the next round.
std::vector<std::shared_ptr<StadiumChef>> StadiumChefChallenge::GetListCurrentRoundGrades(IStadiumContainer& stadiumContainer) const {
    std::vector<std::shared_ptr<StadiumChef>> chefs;
    for (const auto& stadium : stadiumContainer.GetListStadiums())
        if (stadium && stadium->Chef && Has(ListRemainingParticipants, stadium->TeamId)) chefs.push_back(stadium->Chef);
    std::stable_sort(chefs.begin(), chefs.end(),
                     [](const auto& a, const auto& b) { return a->LastChallengeGrade > b->LastChallengeGrade; });
    return chefs;
}

// Indexed by the round being ended: a field of 10 goes to 8, 6, 4, 2 and finally 1 winner.
int32_t StadiumChefChallenge::GetParticipantsToKeepInThisRound() const {
    switch (CurrentRound) {
    case 0: return 8;
    case 1: return 6;
    case 2: return 4;
    case 3: return 2;
    case 4: return 1;
    default: return 8;
    }
}

void StadiumChefChallenge::EndCurrentRound(const StadiumData& stadiumData, IStadiumContainer& stadiumContainer) {
    (void)stadiumData;
    // Must be read before the remaining list is cleared, as the ranking filters by that list.
    const auto ranked = GetListCurrentRoundGrades(stadiumContainer);
    const size_t keep = std::min(ranked.size(), static_cast<size_t>(GetParticipantsToKeepInThisRound()));
    ListRemainingParticipants.clear();
    for (size_t i = 0; i < keep; ++i) ListRemainingParticipants.push_back(GetChefStadiumId(*ranked[i], stadiumContainer));
    const int32_t ended = CurrentRound;
    // Capped at the finished round, so a further call cannot push it beyond, and the title below
    // is not given again.
    CurrentRound = std::min(CurrentRound + 1, FINISHED_ROUND);
    // Round 4 is the final, and the ranking's first chef is its winner; the keep test guards
    // front() against an empty ranking.
    if (ended == 4 && keep > 0) ranked.front()->HasWonChefChallenge();
    // Meals and grades belong to one round. The chefs keep their LastChallengeGrade until they are
    // graded again.
    mapChefIdAndMeal.clear();
    mapChefIdAndGrade.clear();
    stadiumContainer.SaveChefChallenge();
}

// Matches the very object first over all stadiums, and falls back to the id only when that fails.
// A chef no stadium employs gives an empty id.
std::string StadiumChefChallenge::GetChefStadiumId(const StadiumChef& chef, IStadiumContainer& stadiumContainer) const {
    for (const auto& stadium : stadiumContainer.GetListStadiums())
        if (stadium && stadium->Chef.get() == &chef) return stadium->TeamId;
    // A copy of the chef (the show reloaded): the same person by id.
    for (const auto& stadium : stadiumContainer.GetListStadiums())
        if (stadium && stadium->Chef && stadium->Chef->Id == chef.Id) return stadium->TeamId;
    return {};
}

// Real grades start at 1, so 0 cannot be mistaken for one. It is also what every stadium gets
// between EndCurrentRound and the next grading.
int32_t StadiumChefChallenge::GetChefRoundGrade(const std::string& stadiumId) const {
    const int32_t* grade = mapChefIdAndGrade.find(stadiumId);
    return grade ? *grade : 0;
}

// Null covers both a stadium without an entry and an entry stored without a meal;
// RankCurrentRoundChefs treats the two alike.
std::shared_ptr<StadiumMeal> StadiumChefChallenge::GetChefRoundMeal(const std::string& stadiumId) const {
    const auto* meal = mapChefIdAndMeal.find(stadiumId);
    return meal ? *meal : nullptr;
}

// Handles the tokens that depend on the running show; the show's name, judge count and host are
// filled in by the asset's own ReplaceShowText.
std::string StadiumChefChallenge::ReplaceShowText(const std::string& text, const StadiumData& stadiumData,
                                                  const Stadium& coachStadium) const {
    std::string out = text;
    static constexpr const char* JUDGE_TOKENS[] = {"JUDGE1", "JUDGE2", "JUDGE3"};
    // All three tokens are replaced even with a smaller panel or an unknown judge, so a leftover
    // token never shows in the text; the name is then empty.
    for (size_t i = 0; i < 3; ++i) {
        std::string name;
        if (i < ListJudgesId.size() && stadiumData.StadiumChefData)
            if (const auto judge = stadiumData.StadiumChefData->GetChefById(ListJudgesId[i])) name = judge->GetCompleteName();
        out = TextReplace::ReplaceAll(out, JUDGE_TOKENS[i], name);
    }
    // This token stands for the round's theme ingredient, not for the meal a chef cooks.
    out = TextReplace::ReplaceAll(out, "MEAL", FoodIngredientName(CurrentRoundIngredientTheme));
    return TextReplace::ReplaceAll(out, Stadium::PARK_NAME_TOKEN, coachStadium.Name);
}

// The running round's meals and grades are included, so a show reloaded between grading and
// EndCurrentRound still has them.
void StadiumChefChallenge::Visit(Platform::Archive& a) {
    a.Field("ListJudgesId", ListJudgesId);
    a.Field("ListParticipantIds", ListParticipantIds);
    a.Field("ListRemainingParticipants", ListRemainingParticipants);
    a.Field("CurrentRound", CurrentRound);
    a.Field("CurrentRoundIngredientTheme", CurrentRoundIngredientTheme);
    a.Field("mapChefIdAndMeal", mapChefIdAndMeal);
    a.Field("mapChefIdAndGrade", mapChefIdAndGrade);
}

} // namespace VexoEngine20
