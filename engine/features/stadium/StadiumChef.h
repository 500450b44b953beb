#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/catalogue/ColorRgba.h"
#include "engine/core/persons/Npc.h"
#include "engine/features/stadium/StadiumFoodTypes.h"
#include "engine/text/inbox/StadiumMailFacts.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class StadiumFood;
class StadiumData;
class IStadiumContainer;
class Stadium;

// A meal a chef may cook in the cooking show.
class StadiumMeal : public Platform::Record {
    VEXO_RECORD(StadiumMeal)
public:
    // The values are saved: never renumber them.
    enum class MealDifficulty : int32_t { Easy = 0, Regular = 1, Hard = 2 };
    static constexpr int32_t MEAL_DIFFICULTY_COUNT = 3;

    std::string Id;
    std::string Name;
    FoodCategory Category = FoodCategory::Burger;
    MealDifficulty Difficulty = MealDifficulty::Regular;
    std::vector<FoodIngredient> ListIngredients;

    // A new short id.
    StadiumMeal();
    explicit StadiumMeal(Platform::LoadTag) {}

    bool Contains(FoodIngredient ingredient) const;

    void Visit(Platform::Archive& a) override;
};

// A stadium's chef (or a judge of the show): skills and specialties that raise the food's appeal.
class StadiumChef : public Npc {
    VEXO_RECORD(StadiumChef)
public:
    int32_t RetirementAge = 0;
    std::string RestaurantName;
    std::vector<FoodCategory> ListSpecialties;
    std::vector<FoodIngredient> ListSpecialtyIngredients;
    std::vector<FoodIngredient> ListUnskilledIngredients;
    // Six upper-case hexadecimal digits RRGGBB.
    std::string SkinColor;
    std::string HairColor;
    // Configuration of judges; no rule reads it.
    int32_t JudgeGradeFactor = 0;
    std::string ShowPositivePunchLine;
    std::string ShowNegativePunchLine;
    // Cooking shows won.
    int32_t OrvalentChefTitles = 0;
    // Stars won with the best-food award.
    int32_t ChefStars = 0;
    // 1 to 10.
    int32_t LastChallengeGrade = 0;
    std::vector<std::string> ListLearnedMeals;
    int32_t StarterSkill = 0;
    int32_t MainDishSkill = 0;
    int32_t DessertSkill = 0;

    // A new person (id, gender) with three gaussian skills.
    StadiumChef();
    explicit StadiumChef(Platform::LoadTag t) : Npc(t) {}

    bool HasSpecialty(FoodCategory category) const;
    bool HasBonusWithIngredient(FoodIngredient ingredient) const;
    bool HasMalusWithIngredient(FoodIngredient ingredient) const;
    bool ShouldRetire() const { return Age >= RetirementAge; }
    // What the inbox tells of the chef.
    StadiumChefMailFacts MailFacts() const { return {FirstName, Name, GetCompleteName(), RestaurantName}; }
    void OnBestFoodStadiumAwardWon();
    void HasWonChefChallenge();
    void OnMealSelected(const StadiumMeal& meal);
    bool KnowsMeal(const StadiumMeal& meal) const;
    // The skill of the food's kind of dish.
    float GetFoodBonus(const StadiumFood& food) const;
    int32_t GetSkillForSuperCategory(int32_t superCategory) const;
    // basePrice + 2 × the three skills.
    int32_t GetPrice(int32_t basePrice) const;

    void Visit(Platform::Archive& a) override;
};

// The cooking show's asset inside the stadium data.
class StadiumChefData : public Platform::Record {
    VEXO_RECORD(StadiumChefData)
public:
    static constexpr const char SHOW_TOKEN[] = "SHOW";
    static constexpr const char JUDGES_COUNT_TOKEN[] = "JUDGESCOUNT";
    static constexpr const char HOST_TOKEN[] = "HOST";

    std::string ShowName;
    int32_t ChefsInChallenge = 10;
    int32_t JudgesCount = 3;
    // Base price of a chef.
    int32_t PriceToRecruit = 750;
    int32_t ShowRewardTp = 0;
    int32_t ShowRewardFinalLossTp = 0;
    std::vector<std::shared_ptr<StadiumChef>> ListJudges;
    std::vector<std::string> ListChefBios;
    std::vector<std::shared_ptr<StadiumMeal>> ListMeals;
    std::vector<std::shared_ptr<ColorRgba>> ListSkinColors;
    std::vector<std::shared_ptr<ColorRgba>> ListHairColors;
    std::shared_ptr<StadiumChef> ShowHost;
    int32_t PunchLineProbability = 0;
    std::vector<std::string> ListShowInitTexts;
    std::vector<std::string> ListShowMealIntros;
    std::vector<std::string> ListShowMealSelectionTexts;
    std::vector<std::string> ListShowResultIntros;
    std::vector<std::string> ListShowResultBad;
    std::vector<std::string> ListShowResultMedium;
    std::vector<std::string> ListShowResultHigh;
    std::vector<std::string> ListShowFinalWin;
    std::vector<std::string> ListShowFinalLoss;

    // The judge with that id, or none.
    std::shared_ptr<StadiumChef> GetChefById(const std::string& id) const;
    std::string ReplaceShowText(const std::string& text) const;
    // Logs every ingredient found in two meals or fewer; returns them.
    std::vector<FoodIngredient> CheckIngredientData() const;

    void Visit(Platform::Archive& a) override;
};

// The season's cooking show: its judges, participants, round and this round's meals and grades.
// Saved whole through the stadium store.
class StadiumChefChallenge : public Platform::Record {
    VEXO_RECORD(StadiumChefChallenge)
public:
    static constexpr int32_t FINISHED_ROUND = 5;

    std::vector<std::string> ListJudgesId;
    std::vector<std::string> ListParticipantIds;
    std::vector<std::string> ListRemainingParticipants;
    // 0 to 5; 5 = finished.
    int32_t CurrentRound = 0;
    FoodIngredient CurrentRoundIngredientTheme = FoodIngredient::Meat;
    Platform::OrderedMap<std::string, std::shared_ptr<StadiumMeal>> mapChefIdAndMeal;
    Platform::OrderedMap<std::string, int32_t> mapChefIdAndGrade;

    StadiumChefChallenge() = default;
    explicit StadiumChefChallenge(Platform::LoadTag) {}
    // A new show: the stored stadiums shuffled, the first ones in (the user's always), judges drawn.
    StadiumChefChallenge(const StadiumChefData& chefData, IStadiumContainer& stadiumContainer, const Stadium& coachStadium);

    void FillJudgesList(const StadiumChefData& chefData);
    void CheckJudgeSanity(const StadiumData& stadiumData);
    void StartCurrentRound();
    std::vector<std::shared_ptr<StadiumMeal>> GetListAvailableMealsForTheme(const StadiumData& stadiumData) const;
    void OnMealPickedByCoach(const StadiumData& stadiumData, IStadiumContainer& stadiumContainer,
                             const std::shared_ptr<StadiumMeal>& coachMeal, const std::string& coachTeamId);
    void RankCurrentRoundChefs(const std::string& coachTeamId, const StadiumData& stadiumData,
                               IStadiumContainer& stadiumContainer);
    void EndCurrentRound(const StadiumData& stadiumData, IStadiumContainer& stadiumContainer);
    std::vector<std::shared_ptr<StadiumChef>> GetListCurrentRoundGrades(IStadiumContainer& stadiumContainer) const;
    int32_t GetParticipantsToKeepInThisRound() const;
    bool IsFinished() const { return CurrentRound == FINISHED_ROUND; }
    std::string GetChefStadiumId(const StadiumChef& chef, IStadiumContainer& stadiumContainer) const;
    // 0 / none for a stadium without a grade or meal this round.
    int32_t GetChefRoundGrade(const std::string& stadiumId) const;
    std::shared_ptr<StadiumMeal> GetChefRoundMeal(const std::string& stadiumId) const;
    std::string ReplaceShowText(const std::string& text, const StadiumData& stadiumData, const Stadium& coachStadium) const;

    // The grade of one chef for one meal (before it is stored), in the draw order of the rules.
    int32_t GradeChef(const StadiumChef& chef, const StadiumMeal& meal, const StadiumData& stadiumData,
                      bool isCoachStadium) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
