/*
 * Holds the rules of the authored stadium catalogue: how its records are archived, looked up and
 * checked, and how a population's needs are worked out from a stadium. Validate goes through the
 * catalogue section by section and carries on after a bad record, so one run can report several
 * problems. The lookups skip null entries and return the first match, which is why ids have to be
 * unique. The population methods reach the catalogue through the StadiumEngine singleton, so the
 * engine must hold its data before they are called.
 */
#include "engine/features/stadium/StadiumData.h"

#include <cmath>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The names stand in the order of the enum values, so value 4 gives "Lemon"; an ingredient added
// to the enum needs its name at the same position. A list shorter than FOOD_INGREDIENT_COUNT would
// still compile and leave null pointers at its end, which Validate would then turn into a
// std::string. A value outside the range gives an empty text, not null.
const char* FoodIngredientName(FoodIngredient ingredient) {
    static constexpr const char* NAMES[FOOD_INGREDIENT_COUNT] = {
        "Meat",   "Tofu",     "Salmon", "Fish",     "Lemon",  "Fruit",  "Salad",    "Vegetables", "Tomato",
        "Bread",  "Chocolate", "Rice",  "Pastas",   "Pastry", "Corn",   "Turkey",   "Ham",        "Sausage",
        "Beef",   "Egg",      "Pretzel", "Pork",    "Beans",  "Pancakes", "Crab",   "Caramel",    "Quiche",
        "Bacon",  "Potatoes", "Broccoli", "Cheese", "Chicken", "Dough", "Marshmallow"};
    const auto i = static_cast<int32_t>(ingredient);
    return i >= 0 && i < FOOD_INGREDIENT_COUNT ? NAMES[i] : "";
}

// The strings are the names under which the archive knows the fields. A member added to the class
// has to be added here too, or the archive never sees it and it keeps its default.
void StadiumShop::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("PersonaText", PersonaText);
    a.Field("TouristText", TouristText);
    a.Field("Price", Price);
    a.Field("Type", Type);
    a.Field("Level", Level);
    a.Field("SizeRequired", SizeRequired);
    a.Field("ListUnlockedFoods", ListUnlockedFoods);
}

int32_t StadiumFood::GetStars() const {
    // Widened to 64 bits before adding, so two large values cannot overflow. Values 3 and 3 give 6
    // and three stars, 3 and 2 give two stars, 2 and 1 give one.
    const int64_t sum = int64_t{FansValue} + FamilyValue;
    if (sum >= 6) return 3;
    if (sum < 4) return 1;
    return 2;
}

void StadiumFood::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("SuperCategory", SuperCategory);
    a.Field("Category", Category);
    a.Field("Icon", Icon);
    a.Field("FansValue", FansValue);
    a.Field("FamilyValue", FamilyValue);
    a.Field("TouristValue", TouristValue);
}

// The names follow the members' spelling, including those that start with a small letter, such as
// personaTexts and fieldHint.
void StadiumEvent::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("personaTexts", personaTexts);
    a.Field("Help", Help);
    a.Field("fieldHint", fieldHint);
    a.Field("EventAttractionName", EventAttractionName);
    a.Field("Price", Price);
    a.Field("type", type);
    a.Field("Bonus", Bonus);
    a.Field("FansPoints", FansPoints);
    a.Field("FamilyPoints", FamilyPoints);
    a.Field("HasAdvancedCustomization", HasAdvancedCustomization);
    a.Field("AdvancedCustomizationIntroText", AdvancedCustomizationIntroText);
    a.Field("AdvancedCustomizationConclusionTexts", AdvancedCustomizationConclusionTexts);
}

// The base call comes first and covers the fields inherited from Npc; without it a guest would
// pass through the archive with its two bonus fields alone.
void StadiumGuest::Visit(Platform::Archive& a) {
    Npc::Visit(a);
    a.Field("BonusType", BonusType);
    a.Field("BonusValue", BonusValue);
}

// --- Populations ---

namespace {

// The returned pointer is borrowed: the catalogue's list keeps the record alive, so use it at once
// and do not store it. It is null when no population has this id, and callers test for that.
const StadiumPopulationMetadata* MetaOf(int32_t id) {
    return StadiumEngine::GetInstance().GetStadiumData().GetPopulationMetaById(id).get();
}

// value × 100 ÷ bound, truncated toward zero; 0 for a bound of 0 or less (a damaged asset).
int32_t MapToHundred(int64_t value, int64_t bound) {
    if (bound <= 0) return 0;
    return static_cast<int32_t>(value * 100 / bound);
}

} // namespace

// Each game first uses up a day of grace, and the need falls only once none is left. With 2 days
// of grace, a need of 100 and a decrease of 15, the need after four games reads 100, 100, 85, 70.
// The early return keeps the game that uses the last grace day from also lowering the need.
void StadiumPopulationData::OnGamePlayed() {
    if (DaysBeforeEventNeedDecay > 0) {
        --DaysBeforeEventNeedDecay;
        return;
    }
    const StadiumPopulationMetadata* meta = MetaOf(PopulationMetaId);
    if (!meta) return;
    // Clamped at 0, so a need of 10 with a decrease of 15 ends at 0 and not at -5.
    EventNeed = std::max(0, EventNeed - meta->EventNeedDecreasePerDay);
}

// Fills the need and restarts the grace period from the metadata, replacing whatever days were
// left instead of adding to them. The metadata is fetched before anything is written, so an
// unknown population keeps both its old need and its old countdown.
void StadiumPopulationData::OnEventEnded() {
    const StadiumPopulationMetadata* meta = MetaOf(PopulationMetaId);
    if (!meta) return;
    EventNeed = 100;
    DaysBeforeEventNeedDecay = meta->DaysBeforeEventNeedLapses;
}

// Uses fixed values and no metadata, so it works for an unknown population as well. With 7 days of
// grace the need stays at 50 for seven games and starts to fall on the eighth.
void StadiumPopulationData::OnSeasonEnded() {
    EventNeed = 50;
    DaysBeforeEventNeedDecay = 7;
    TrendyFood = static_cast<FoodCategory>(RandomExtension::NextInt(0, DRAWN_FOOD_CATEGORY_MAX));
    UntrendyFood = static_cast<FoodCategory>(RandomExtension::NextInt(0, DRAWN_FOOD_CATEGORY_MAX));
}

// The countdown is archived along with the need; without it, a restored population would begin to
// decay at once instead of finishing its grace period.
void StadiumPopulationData::Visit(Platform::Archive& a) {
    a.Field("PopulationMetaId", PopulationMetaId);
    a.Field("TrendyFood", TrendyFood);
    a.Field("UntrendyFood", UntrendyFood);
    a.Field("EventNeed", EventNeed);
    a.Field("DaysBeforeEventNeedDecay", DaysBeforeEventNeedDecay);
}

int32_t StadiumPopulationMetadata::GetFoodNeedLevel(const Stadium& stadium) const {
    const int32_t points = StadiumEngine::GetInstance().GetTouristFoodPoints(stadium);
    // The bound grows with the stadium, and the added 1 keeps it above zero at size 0. With 5 per
    // level and size 2 the bound is 15, so 9 points give 60 and 20 points give 133. The product is
    // taken in 64 bits to avoid overflow.
    return MapToHundred(points, int64_t{FoodNeedPerLevel} * (stadium.Size + 1));
}

// Counts memorabilia shops only; food shops and decorations do not help here. With 2 per level and
// size 1 the bound is 4, so three such shops give 75.
int32_t StadiumPopulationMetadata::GetShopNeedLevel(const Stadium& stadium) const {
    int64_t count = 0;
    for (const auto& shop : StadiumEngine::GetInstance().GetListStadiumShops(stadium))
        if (shop->Type == StadiumShop::ShopType::TYPE_MEMORABILIA) ++count;
    return MapToHundred(count, int64_t{ShopNeedsPerLevel} * (stadium.Size + 1));
}

// Same scale as the shop need, but counting decorations. With 1 per level and size 2 the bound is
// 3, so one monument gives 33, the fraction being cut off.
int32_t StadiumPopulationMetadata::GetMonumentsNeedLevel(const Stadium& stadium) const {
    int64_t count = 0;
    for (const auto& shop : StadiumEngine::GetInstance().GetListStadiumShops(stadium))
        if (shop->IsDecoration()) ++count;
    return MapToHundred(count, int64_t{MonumentsNeedsPerLevel} * (stadium.Size + 1));
}

void StadiumPopulationMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("ShopNeedsPerLevel", ShopNeedsPerLevel);
    a.Field("MonumentsNeedsPerLevel", MonumentsNeedsPerLevel);
    a.Field("DaysBeforeEventNeedLapses", DaysBeforeEventNeedLapses);
    a.Field("EventNeedDecreasePerDay", EventNeedDecreasePerDay);
    a.Field("FoodNeedPerLevel", FoodNeedPerLevel);
    a.Field("CanHaveTheirOwnFoodTrend", CanHaveTheirOwnFoodTrend);
    a.Field("DefaultFoodFactor", DefaultFoodFactor);
    a.Field("FoodTrendTrendyFactor", FoodTrendTrendyFactor);
    a.Field("FoodTrendUntrendyFactor", FoodTrendUntrendyFactor);
    a.Field("FoodLassitudeFactor", FoodLassitudeFactor);
    a.Field("RequireAChef", RequireAChef);
    a.Field("ListMessagesMissingChef", ListMessagesMissingChef);
    a.Field("ListMessagesFoodMissing", ListMessagesFoodMissing);
    a.Field("ListMessagesMemorabiliaMissing", ListMessagesMemorabiliaMissing);
    a.Field("ListMessagesMonumentsMissing", ListMessagesMonumentsMissing);
    a.Field("ListMessagesEventsMissing", ListMessagesEventsMissing);
    a.Field("ListMessagesAllNeedsFilled", ListMessagesAllNeedsFilled);
}

// --- The asset ---

std::shared_ptr<StadiumGuest> StadiumData::GetGuestById(const std::string& guestId) const {
    for (const auto& g : ListPotentialGuests)
        if (g && g->Id == guestId) return g;
    return nullptr;
}

std::shared_ptr<StadiumFood> StadiumData::GetFoodById(int32_t id) const {
    for (const auto& f : ListStadiumFood)
        if (f && f->Id == id) return f;
    return nullptr;
}

std::shared_ptr<StadiumPopulationMetadata> StadiumData::GetPopulationMetaById(int32_t id) const {
    // Negative ids are refused before the search, so an entry that carries a negative id cannot be
    // found either.
    if (id < 0) return nullptr;
    for (const auto& p : ListStadiumPopulationMetadatas)
        if (p && p->Id == id) return p;
    return nullptr;
}

std::shared_ptr<SouvenirMetadata> StadiumData::GetSouvenirMetadataByType(Souvenir::SouvenirType type) const {
    for (const auto& m : ListSouvenirMetadatas)
        if (m && m->Type == type) return m;
    return nullptr;
}

// Several records may share a monument type, so the matches are gathered first and one is drawn
// from them, unlike the other lookups, which stop at the first.
std::shared_ptr<SouvenirTextMetadata>
StadiumData::GetRandomSouvenirTextMetadataByType(StadiumSouvenir::SouvenirMonumentType type) const {
    std::vector<std::shared_ptr<SouvenirTextMetadata>> candidates;
    for (const auto& m : ListSouvenirTextMetadatas)
        if (m && m->Type == type) candidates.push_back(m);
    return ListExtensions::Sample(candidates);
}

// Looks at the levels of the listed shops, not at the number of generators: shops of levels 0, 2
// and 1 give 2, even if five generators exist.
int32_t StadiumData::GetMaxShopLevel() const {
    int32_t level = -1;
    for (const auto& s : ListShops)
        if (s) level = std::max(level, s->Level);
    return level;
}

std::shared_ptr<StadiumData> StadiumData::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<StadiumData>(resourcePath);
}

namespace {

void CheckGenerator(AssetCheck& c, const IdleGenerator& g, const std::string& at) {
    c.NotNegative(g.initialCost, at + ".initialCost");
    c.NotNegative(g.initialRevenue, at + ".initialRevenue");
    // Finiteness is tested apart from the lower bound because infinity is also at least 1. The
    // revenue gets its own finite test below for the same reason: an infinite revenue is not
    // negative.
    c.Require(std::isfinite(g.coefficient) && g.coefficient >= 1, at + ".coefficient", "must be a number of at least 1");
    c.Require(std::isfinite(g.initialRevenue), at + ".initialRevenue", "must be a number");
}

} // namespace

void StadiumData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    for (size_t i = 0; i < ListGenerators.size(); ++i)
        if (c.NotNull(ListGenerators[i], AssetCheck::At("ListGenerators", i)))
            CheckGenerator(c, *ListGenerators[i], AssetCheck::At("ListGenerators", i));
    if (c.NotNull(MonumentGenerator, "MonumentGenerator")) CheckGenerator(c, *MonumentGenerator, "MonumentGenerator");

    // Foods are checked before shops because the ids collected here are what the shops' unlocked
    // foods are compared with. Numeric ids are turned into text so that they share one id check
    // with the guests, judges and meals.
    std::unordered_set<std::string> foodIds;
    for (size_t i = 0; i < ListStadiumFood.size(); ++i) {
        const std::string at = AssetCheck::At("ListStadiumFood", i);
        const auto& f = ListStadiumFood[i];
        if (!c.NotNull(f, at)) continue;
        c.Id(std::to_string(f->Id), foodIds, at + ".Id", "food id");
        c.InRange(f->Category, FOOD_CATEGORY_COUNT, at + ".Category", "food category");
        c.InRange(f->SuperCategory, StadiumFood::FOOD_SUPER_CATEGORY_COUNT, at + ".SuperCategory", "dish kind");
    }

    std::unordered_set<std::string> shopIds;
    // Indexed by shop level and grown to the highest valid level seen, so that gaps show up
    // afterwards. Shops at levels 0 and 2 leave true, false, true, and level 1 is reported as
    // having no shop.
    std::vector<bool> levelHasShop;
    bool hasDecoration = false;
    for (size_t i = 0; i < ListShops.size(); ++i) {
        const std::string at = AssetCheck::At("ListShops", i);
        const auto& s = ListShops[i];
        if (!c.NotNull(s, at)) continue;
        c.Id(std::to_string(s->Id), shopIds, at + ".Id", "shop id");
        c.InRange(s->Type, StadiumShop::SHOP_TYPE_COUNT, at + ".Type", "shop type");
        if (s->IsDecoration()) hasDecoration = true;
        // With four generators, levels 0 to 3 pass. Only a level that passes may mark the table
        // below; a negative or huge one would otherwise be used as an index or a size.
        if (c.Require(s->Level >= 0 && static_cast<size_t>(s->Level) < ListGenerators.size(), at + ".Level",
                      "names no revenue generator (" + std::to_string(ListGenerators.size()) + " listed)")) {
            if (levelHasShop.size() <= static_cast<size_t>(s->Level)) levelHasShop.resize(static_cast<size_t>(s->Level) + 1);
            levelHasShop[static_cast<size_t>(s->Level)] = true;
        }
        for (size_t f = 0; f < s->ListUnlockedFoods.size(); ++f)
            c.Known(foodIds, std::to_string(s->ListUnlockedFoods[f]), AssetCheck::At(at + ".ListUnlockedFoods", f));
    }
    c.NonEmpty(ListShops, "ListShops");
    for (size_t level = 0; level < levelHasShop.size(); ++level)
        c.Require(levelHasShop[level], "ListShops", "no shop of level " + std::to_string(level) + " (prices need one per level)");
    // An empty shop list was already reported just above, so the missing decoration is not
    // reported a second time.
    c.Require(ListShops.empty() || hasDecoration, "ListShops", "no decoration to build");

    std::unordered_set<std::string> eventIds;
    for (size_t i = 0; i < ListEvents.size(); ++i) {
        const std::string at = AssetCheck::At("ListEvents", i);
        const auto& e = ListEvents[i];
        if (!c.NotNull(e, at)) continue;
        c.Id(std::to_string(e->Id), eventIds, at + ".Id", "event id");
        c.InRange(e->type, StadiumEvent::EVENT_TYPE_COUNT, at + ".type", "event type");
        c.NonEmpty(e->personaTexts, at + ".personaTexts");
        c.NotNegative(e->Price, at + ".Price");
    }

    std::unordered_set<std::string> populationIds;
    for (size_t i = 0; i < ListStadiumPopulationMetadatas.size(); ++i) {
        const std::string at = AssetCheck::At("ListStadiumPopulationMetadatas", i);
        const auto& p = ListStadiumPopulationMetadatas[i];
        if (!c.NotNull(p, at)) continue;
        c.Id(std::to_string(p->Id), populationIds, at + ".Id", "population id");
        // Only the tourists' divisors must be positive. A zero one would make the bound zero, and
        // MapToHundred would then return 0 however much the stadium had built.
        if (p->Id == StadiumPopulationMetadata::POPULATION_TOURIST_ID) {
            c.Require(p->FoodNeedPerLevel > 0, at + ".FoodNeedPerLevel", "must be positive");
            c.Require(p->ShopNeedsPerLevel > 0, at + ".ShopNeedsPerLevel", "must be positive");
            c.Require(p->MonumentsNeedsPerLevel > 0, at + ".MonumentsNeedsPerLevel", "must be positive");
        }
    }
    // Tested after the loop, when the ids of all the entries have been gathered, so the tourists
    // may stand anywhere in the list.
    c.Require(populationIds.count(std::to_string(StadiumPopulationMetadata::POPULATION_TOURIST_ID)) != 0,
              "ListStadiumPopulationMetadatas", "no tourists' population (id 0)");

    std::unordered_set<std::string> guestIds;
    for (size_t i = 0; i < ListPotentialGuests.size(); ++i) {
        const std::string at = AssetCheck::At("ListPotentialGuests", i);
        const auto& g = ListPotentialGuests[i];
        if (!c.NotNull(g, at)) continue;
        c.Id(g->Id, guestIds, at + ".Id", "guest id");
        c.InRange(g->BonusType, StadiumGuest::GUEST_BONUS_TYPE_COUNT, at + ".BonusType", "guest bonus");
    }
    c.NonEmpty(ListPotentialGuests, "ListPotentialGuests");

    for (size_t i = 0; i < ListSouvenirTextMetadatas.size(); ++i) {
        const std::string at = AssetCheck::At("ListSouvenirTextMetadatas", i);
        const auto& t = ListSouvenirTextMetadatas[i];
        if (!c.NotNull(t, at)) continue;
        c.InRange(t->Type, StadiumSouvenir::MONUMENT_TYPE_COUNT, at + ".Type", "monument type");
        // A text record needs an entry in each of these four lists, whatever its monument type.
        c.NonEmpty(t->Descriptions, at + ".Descriptions");
        c.NonEmpty(t->ListAllStarSections, at + ".ListAllStarSections");
        c.NonEmpty(t->ListMvpSections, at + ".ListMvpSections");
        c.NonEmpty(t->ListPlayerAndDefenderYearSections, at + ".ListPlayerAndDefenderYearSections");
    }
    // The loop above checks each record by itself; this one checks coverage. Every monument type
    // needs at least one text, or GetRandomSouvenirTextMetadataByType would have nothing to draw
    // from.
    for (int32_t type = 0; type < StadiumSouvenir::MONUMENT_TYPE_COUNT; ++type) {
        bool found = false;
        for (const auto& t : ListSouvenirTextMetadatas)
            if (t && static_cast<int32_t>(t->Type) == type) found = true;
        c.Require(found, "ListSouvenirTextMetadatas", "no description for monument type " + std::to_string(type));
    }
    for (size_t i = 0; i < ListSouvenirMetadatas.size(); ++i) {
        const std::string at = AssetCheck::At("ListSouvenirMetadatas", i);
        const auto& m = ListSouvenirMetadatas[i];
        if (!c.NotNull(m, at)) continue;
        c.InRange(m->Type, Souvenir::SOUVENIR_TYPE_COUNT, at + ".Type", "souvenir type");
        c.AllInRange(m->ListCompatibleTypes, StadiumSouvenir::MONUMENT_TYPE_COUNT, at + ".ListCompatibleTypes", "monument type");
    }

    // The checks below read through this record, so a missing one ends the validation here. A
    // check that does not concern the chef show must go above this line, or it would be skipped
    // along with them.
    if (!c.NotNull(StadiumChefData, "StadiumChefData")) return;
    const auto& chefs = *StadiumChefData;
    // The lower bound is tested first, so the cast never sees a negative count. With four judges
    // listed, counts of 3 and 4 pass and 5 fails. A null judge still counts toward the list size,
    // but the loop below reports it.
    c.Require(chefs.JudgesCount >= 3 && static_cast<size_t>(chefs.JudgesCount) <= chefs.ListJudges.size(),
              "StadiumChefData.JudgesCount", "needs at least 3 judges, and no more than the asset lists");
    c.Require(chefs.ChefsInChallenge >= 2, "StadiumChefData.ChefsInChallenge", "must be at least 2");
    std::unordered_set<std::string> judgeIds;
    for (size_t i = 0; i < chefs.ListJudges.size(); ++i)
        if (c.NotNull(chefs.ListJudges[i], AssetCheck::At("StadiumChefData.ListJudges", i)))
            c.Id(chefs.ListJudges[i]->Id, judgeIds, AssetCheck::At("StadiumChefData.ListJudges", i) + ".Id", "judge id");
    c.NonEmpty(chefs.ListChefBios, "StadiumChefData.ListChefBios");
    c.NonEmpty(chefs.ListSkinColors, "StadiumChefData.ListSkinColors");
    c.NonEmpty(chefs.ListHairColors, "StadiumChefData.ListHairColors");
    c.NotNull(chefs.ShowHost, "StadiumChefData.ShowHost");
    std::unordered_set<std::string> mealIds;
    for (size_t i = 0; i < chefs.ListMeals.size(); ++i) {
        const std::string at = AssetCheck::At("StadiumChefData.ListMeals", i);
        const auto& m = chefs.ListMeals[i];
        if (!c.NotNull(m, at)) continue;
        c.Id(m->Id, mealIds, at + ".Id", "meal id");
        c.InRange(m->Difficulty, StadiumMeal::MEAL_DIFFICULTY_COUNT, at + ".Difficulty", "difficulty");
        c.InRange(m->Category, FOOD_CATEGORY_COUNT, at + ".Category", "food category");
        c.AllInRange(m->ListIngredients, FOOD_INGREDIENT_COUNT, at + ".ListIngredients", "ingredient");
    }
    // Every theme the round draws needs at least one meal to offer.
    for (int32_t ingredient = 0; ingredient < FOOD_INGREDIENT_COUNT; ++ingredient) {
        // Searches the whole meal list for each ingredient, and one meal may cover several of
        // them. Null meals were reported in the loop above and are only skipped here.
        bool found = false;
        for (const auto& m : chefs.ListMeals)
            if (m && m->Contains(static_cast<FoodIngredient>(ingredient))) found = true;
        c.Require(found, "StadiumChefData.ListMeals",
                  std::string("no meal with ") + FoodIngredientName(static_cast<FoodIngredient>(ingredient)));
    }
}

// Nested records and lists are handed over as single fields. The names must stay in step with the
// authored asset, since a field it holds under another name would not be matched.
void StadiumData::Visit(Platform::Archive& a) {
    a.Field("AreChefsAvailable", AreChefsAvailable);
    a.Field("AwardsTpReward", AwardsTpReward);
    a.Field("ListGenerators", ListGenerators);
    a.Field("MonumentGenerator", MonumentGenerator);
    a.Field("ListShops", ListShops);
    a.Field("ListEvents", ListEvents);
    a.Field("ListStadiumFood", ListStadiumFood);
    a.Field("ListSouvenirMetadatas", ListSouvenirMetadatas);
    a.Field("ListSouvenirTextMetadatas", ListSouvenirTextMetadatas);
    a.Field("StadiumChefData", StadiumChefData);
    a.Field("seasonDayForSpecialGuest", seasonDayForSpecialGuest);
    a.Field("seasonDay2ForSpecialGuest", seasonDay2ForSpecialGuest);
    a.Field("ListStadiumPopulationMetadatas", ListStadiumPopulationMetadatas);
    a.Field("ListPotentialGuests", ListPotentialGuests);
}

} // namespace VexoEngine20
