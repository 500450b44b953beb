#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "engine/core/persons/Npc.h"
#include "engine/features/stadium/StadiumChef.h"
#include "engine/features/stadium/StadiumFoodTypes.h"
#include "engine/features/stadium/StadiumSouvenir.h"
#include "engine/league/IdleGenerator.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class Stadium;

// What a stadium can build: a food or memorabilia shop, or a decoration (a monument).
class StadiumShop : public Platform::Record {
    VEXO_RECORD(StadiumShop)
public:
    // The values are saved: never renumber them.
    enum class ShopType : int32_t { TYPE_FOOD = 0, TYPE_MEMORABILIA = 1, TYPE_DECORATIONS = 2 };
    static constexpr int32_t SHOP_TYPE_COUNT = 3;
    // Declared for the assets' shape; no rule reads it.
    enum class ShopBonusType : int32_t { BONUS_TYPE_MONEY = 0, BONUS_TYPE_SEASON_TICKET = 1 };

    int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::string PersonaText;
    std::string TouristText;
    // For the stadium screens; prices come from the revenue generators.
    int32_t Price = 0;
    ShopType Type = ShopType::TYPE_FOOD;
    // Index into the stadium data's revenue generators.
    int32_t Level = 0;
    // Minimum stadium size.
    int32_t SizeRequired = -1;
    // Food ids this shop adds to the possible menu.
    std::vector<int32_t> ListUnlockedFoods;

    bool IsDecoration() const { return Type == ShopType::TYPE_DECORATIONS; }

    void Visit(Platform::Archive& a) override;
};

// A dish of a stadium menu.
class StadiumFood : public Platform::Record {
    VEXO_RECORD(StadiumFood)
public:
    static constexpr int32_t MAX_FOOD_ON_MENU = 5;
    enum class FoodSuperCategory : int32_t { Starter = 0, MainDish = 1, Dessert = 2 };
    static constexpr int32_t FOOD_SUPER_CATEGORY_COUNT = 3;

    int32_t Id = 0;
    std::string Name;
    FoodSuperCategory SuperCategory = FoodSuperCategory::MainDish;
    FoodCategory Category = FoodCategory::Burger;
    std::string Icon;
    int32_t FansValue = 0;
    int32_t FamilyValue = 0;
    int32_t TouristValue = 0;

    // 3 stars from 6 fans-and-family points, 1 below 4, else 2.
    int32_t GetStars() const;

    void Visit(Platform::Archive& a) override;
};

// An event a stadium books for its next home game; copied into the stadium when booked.
class StadiumEvent : public Platform::Record {
    VEXO_RECORD(StadiumEvent)
public:
    // The values are saved: never renumber them.
    enum class EventType : int32_t { TYPE_CONCERT = 0, TYPE_MOVIE = 1, TYPE_PLAYER_PROMO = 2, TYPE_PROMO = 3, TYPE_RETRO = 4 };
    static constexpr int32_t EVENT_TYPE_COUNT = 5;

    int32_t Id = 0;
    std::string Name;
    std::string Description;
    // Fan posts; each may hold the event and park tokens.
    std::vector<std::string> personaTexts;
    std::string Help;
    std::string fieldHint;
    std::string EventAttractionName;
    int32_t Price = 0;
    EventType type = EventType::TYPE_CONCERT;
    // Attendance bonus in thousands.
    int32_t Bonus = 0;
    int32_t FansPoints = 0;
    int32_t FamilyPoints = 0;
    bool HasAdvancedCustomization = false;
    std::string AdvancedCustomizationIntroText;
    std::vector<std::string> AdvancedCustomizationConclusionTexts;

    // Every type but the promotions and the retro nights.
    bool IsCustomizable() const { return type != EventType::TYPE_PROMO && type != EventType::TYPE_RETRO; }
    // What the inbox tells of the event.
    StadiumEventMailFacts MailFacts() const { return {Name, EventAttractionName}; }

    void Visit(Platform::Archive& a) override;
};

// A famous visitor who may come to a stadium once a season and lends it a bonus.
class StadiumGuest : public Npc {
    VEXO_RECORD(StadiumGuest)
public:
    // The values are saved: never renumber them.
    enum class StadiumGuestBonusType : int32_t {
        ATTENDANCE = 0,
        ATTENDANCE_PERCENTAGE = 1,
        FOOD_OVERALL_BONUS = 2,
        FOOD_FANS_BONUS = 3,
        FOOD_FAMILY_BONUS = 4,
        FOOD_TOURISTS_BONUS = 5,
        SHOPPING_OVERALL_BONUS = 6,
        EVENT_BONUS = 7,
    };
    static constexpr int32_t GUEST_BONUS_TYPE_COUNT = 8;

    StadiumGuestBonusType BonusType = StadiumGuestBonusType::ATTENDANCE;
    float BonusValue = 0;

    StadiumGuest() = default;
    explicit StadiumGuest(Platform::LoadTag t) : Npc(t) {}

    void Visit(Platform::Archive& a) override;
};

// One population's state in one stadium (only the tourists' is ticked).
class StadiumPopulationData : public Platform::Record {
    VEXO_RECORD(StadiumPopulationData)
public:
    int32_t PopulationMetaId = 0;
    FoodCategory TrendyFood = FoodCategory::Fancy;
    FoodCategory UntrendyFood = FoodCategory::Burger;
    // 0 to 100.
    int32_t EventNeed = 50;
    int32_t DaysBeforeEventNeedDecay = 0;

    // Each reads its metadata from the stadium engine's asset; none there: nothing changes
    // (the season start excepted).
    void OnGamePlayed();
    void OnEventEnded();
    void OnSeasonEnded();

    void Visit(Platform::Archive& a) override;
};

// What a population (the tourists, id 0) needs from a stadium.
class StadiumPopulationMetadata : public Platform::Record {
    VEXO_RECORD(StadiumPopulationMetadata)
public:
    static constexpr int32_t POPULATION_TOURIST_ID = 0;

    int32_t Id = 0;
    std::string Name;
    std::string Description;
    int32_t ShopNeedsPerLevel = 0;
    int32_t MonumentsNeedsPerLevel = 0;
    int32_t DaysBeforeEventNeedLapses = 0;
    int32_t EventNeedDecreasePerDay = 0;
    int32_t FoodNeedPerLevel = 5;
    bool CanHaveTheirOwnFoodTrend = false;
    float DefaultFoodFactor = 1.0f;
    float FoodTrendTrendyFactor = 1.5f;
    float FoodTrendUntrendyFactor = 0.5f;
    float FoodLassitudeFactor = 0.2f;
    bool RequireAChef = false;
    // For the needs screen.
    std::vector<std::string> ListMessagesMissingChef;
    std::vector<std::string> ListMessagesFoodMissing;
    std::vector<std::string> ListMessagesMemorabiliaMissing;
    std::vector<std::string> ListMessagesMonumentsMissing;
    std::vector<std::string> ListMessagesEventsMissing;
    std::vector<std::string> ListMessagesAllNeedsFilled;

    // Each a value mapped from [0, per level × (size + 1)] to [0, 100], truncated, not clamped.
    int32_t GetFoodNeedLevel(const Stadium& stadium) const;
    int32_t GetShopNeedLevel(const Stadium& stadium) const;
    int32_t GetMonumentsNeedLevel(const Stadium& stadium) const;

    void Visit(Platform::Archive& a) override;
};

// The stadium feature's authored asset, handed to the stadium engine at start-up: what can be
// built, sold, booked and invited, the revenue generators that price and pay the shops, the
// chef show, the souvenir monuments and the populations.
class StadiumData : public Platform::Record {
    VEXO_RECORD(StadiumData)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Stadium/StadiumData";

    // AI stadiums get chefs.
    bool AreChefsAvailable = false;
    // Training points per stadium award.
    int32_t AwardsTpReward = 250;
    // One per shop level (index = StadiumShop::Level).
    std::vector<std::shared_ptr<IdleGenerator>> ListGenerators;
    std::shared_ptr<IdleGenerator> MonumentGenerator = std::make_shared<IdleGenerator>();
    std::vector<std::shared_ptr<StadiumShop>> ListShops;
    std::vector<std::shared_ptr<StadiumEvent>> ListEvents;
    std::vector<std::shared_ptr<StadiumFood>> ListStadiumFood;
    std::vector<std::shared_ptr<SouvenirMetadata>> ListSouvenirMetadatas;
    std::vector<std::shared_ptr<SouvenirTextMetadata>> ListSouvenirTextMetadatas;
    std::shared_ptr<VexoEngine20::StadiumChefData> StadiumChefData = std::make_shared<VexoEngine20::StadiumChefData>();
    // The two days of the season on which a special guest may come.
    int32_t seasonDayForSpecialGuest = 0;
    int32_t seasonDay2ForSpecialGuest = 0;
    std::vector<std::shared_ptr<StadiumPopulationMetadata>> ListStadiumPopulationMetadatas;
    std::vector<std::shared_ptr<StadiumGuest>> ListPotentialGuests;

    // Lookups: the first match in list order, or none.
    std::shared_ptr<StadiumGuest> GetGuestById(const std::string& guestId) const;
    std::shared_ptr<StadiumFood> GetFoodById(int32_t id) const;
    // None for a negative id.
    std::shared_ptr<StadiumPopulationMetadata> GetPopulationMetaById(int32_t id) const;
    std::shared_ptr<SouvenirMetadata> GetSouvenirMetadataByType(Souvenir::SouvenirType type) const;
    // Drawn among the records of that monument type; none when there is none.
    std::shared_ptr<SouvenirTextMetadata> GetRandomSouvenirTextMetadataByType(StadiumSouvenir::SouvenirMonumentType type) const;
    // The highest shop level of the catalogue; -1 without shops.
    int32_t GetMaxShopLevel() const;

    // Reads and validates the asset.
    static std::shared_ptr<StadiumData> Load(std::string_view resourcePath = RESOURCE_PATH);
    // Ids unique; every shop level from 0 to the highest has a generator and a shop; the unlocked
    // foods exist; the tourists' population exists with positive need divisors; enum values known;
    // generators priced soundly; the chef show and the souvenir texts have what their draws need.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
