#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/stadium/StadiumData.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class IPostmanEngine;

// A team's ballpark: its size, cash, shops and menu, this season's attendance, earnings and
// food points, the booked event, the chef and the special guest, and the awards won.
class Stadium : public Platform::Record {
    VEXO_RECORD(Stadium)
public:
    static constexpr int32_t MAX_SIZE = 4;
    static constexpr const char PARK_NAME_TOKEN[] = "PARK";
    static constexpr const char EVENT_NAME_TOKEN[] = "EVENT";
    static constexpr int32_t AWARD_BEST_FOOD = 0;
    static constexpr int32_t AWARD_BEST_SHOPPING = 1;
    static constexpr int32_t AWARD_BEST_FAMILY_VALUE = 2;
    static constexpr int32_t AWARD_BEST_BALLPARK = 3;
    static constexpr int32_t AWARD_BEST_TOURIST_ATTRACTION = 4;
    static constexpr int32_t AWARD_BEST_MUSEUM = 5;
    static constexpr int32_t MAX_UNLOCKABLE_SPOTS = 5;

    // The values are saved: never renumber them.
    enum class StadiumStrategy : int32_t { BUILD_SHOPS = 0, BUILD_DECORATIONS = 1, MAKE_EVENTS = 2, BUILD_BIGGER = 3 };
    static constexpr int32_t STRATEGY_COUNT = 4;
    enum class StadiumPrice : int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };
    static constexpr int32_t PRICE_COUNT = 3;

    std::string TeamId;
    std::string Name;
    // Extension level, 0 to MAX_SIZE.
    int32_t Size = 0;
    // Never below 0.
    double Money = 7.0;
    std::string DirectorName;
    int32_t SeasonTicketHolders = 0;
    int32_t OrvalentPoints = 0;
    // Bought beyond the size allowance, 0 to MAX_UNLOCKABLE_SPOTS.
    int32_t UnlockedShopsSpots = 0;
    // Something was bought since the last home game.
    bool IsBuilding = false;
    StadiumStrategy Strategy = StadiumStrategy::BUILD_SHOPS;
    std::string LastGameGameDayId;
    std::string LastGameGamescoreId;
    // Ids of the shops and decorations built here.
    std::vector<int32_t> ListShops;
    std::vector<int32_t> ListSeasonAttendances;
    std::vector<double> ListSeasonEarnings;
    // Every season's, in the order won.
    std::vector<int32_t> ListAwards;
    // A menu longer than StadiumFood::MAX_FOOD_ON_MENU earns no food points.
    std::vector<int32_t> ListFoodItems;
    int32_t SpecialtyFoodItem = -1;
    int32_t FoodFansPoints = 0;
    int32_t FoodFamilyPoints = 0;
    int32_t TouristsValuePoints = 0;
    // Last season's menu: fans are tired of it.
    std::vector<int32_t> ListLassitudeFoodItems;
    FoodCategory TrendyFood = FoodCategory::Burger;
    FoodCategory UntrendyFood = FoodCategory::Sandwiches;
    std::shared_ptr<StadiumEvent> UpcomingEvent;
    std::shared_ptr<StadiumEvent> LastEvent;
    std::shared_ptr<StadiumChef> Chef;
    std::string StadiumGuestId;
    bool IsCuisineShowAvailable = false;
    bool IsCuisineShowFinished = false;
    std::vector<std::shared_ptr<StadiumPopulationData>> listPopulations;
    StadiumPrice FoodPrice = StadiumPrice::MEDIUM;
    StadiumPrice ShoppingPrice = StadiumPrice::MEDIUM;
    StadiumPrice TicketsPrice = StadiumPrice::MEDIUM;

    // A new ballpark: 900 to 1099 season-ticket holders and a drawn strategy.
    Stadium(const std::string& teamId, const std::string& teamName);
    explicit Stadium(Platform::LoadTag) {}

    // "teamId - name".
    std::string ToString() const { return TeamId + " - " + Name; }

    void InitStrategies();
    // Never below 0; a game earning is also listed in the season's earnings.
    void AddMoney(double bonus, bool isGameEarning);
    void AddAttendance(int32_t totalAttendance);
    void AddTicketHolders(int32_t count);
    void AddGamePlayed(const std::string& gameDayId, const std::string& gamescoreId);
    // Created and appended when missing.
    StadiumPopulationData& GetPopulationDataById(int32_t id);
    // Only when the cash covers the price.
    void BuildShop(const StadiumShop& shop, double price);
    void OrganizeEvent(const StadiumEvent& stadiumEvent);
    void OnEventEnded();
    void OnSeasonEnded();
    int32_t GetAverageAttendance() const;
    int32_t GetFoodRating() const { return FoodFansPoints; }
    int32_t GetShoppingRating(const StadiumData& stadiumData) const;
    double GetFamilyValue() const { return FoodFamilyPoints; }
    int32_t GetOverallTouristsValue() const { return TouristsValuePoints; }
    // The museum's attractiveness for the user's stadium; a drawn value for any other.
    int32_t GetMuseumValue(bool isCoachTeam) const;
    int32_t GetMaxAttendance() const;
    void AddAward(int32_t award) { ListAwards.push_back(award); }
    double GetExtensionPrice() const;
    bool CanBuildExtension() const { return Size < MAX_SIZE; }
    // Pays the next size; the shops (not the decorations) and the menu go.
    void BuildExtension();
    void UnlockExtraSpot() { ++UnlockedShopsSpots; }
    int32_t GetMaxUnlockableSpots() const { return MAX_UNLOCKABLE_SPOTS; }
    int32_t GetMaxShopsCount() const;
    void ResetTeamId(const std::string& teamId) { TeamId = teamId; }
    void AddFoodFanPoints(int32_t bonus);
    void AddFoodFamilyPoints(int32_t bonus);
    void AddTouristDailyValue(const StadiumPopulationMetadata& populationMeta);
    int32_t GetTouristAverageNeed(const StadiumPopulationMetadata& populationMeta) const;
    // The first five of the given ids.
    void ReorganizeMenu(const std::vector<int32_t>& listAvailableFoodIds);
    void SetNewSpecialty(int32_t foodIndex) { SpecialtyFoodItem = foodIndex; }
    void RecruitChef(std::shared_ptr<StadiumChef> chef) { Chef = std::move(chef); }
    void RetireChef() { Chef.reset(); }
    int32_t GetProbabilityToHaveGuest(const StadiumPopulationMetadata* populationMeta) const;
    void ManageSpecialGuests(const std::vector<std::shared_ptr<StadiumGuest>>& listPotentialGuests,
                             bool isSecondChanceDay, bool isAiTeam, const StadiumPopulationMetadata* populationMeta,
                             IPostmanEngine* postmanEngine);
    int32_t GetGuestAttendanceBonus(const StadiumData& stadiumData, double baseAttendance) const;
    float GetGuestFoodBonus(const StadiumData& stadiumData, int32_t populationId) const;
    float GetGuestShoppingMoneyPercentageBonus(const StadiumData& stadiumData) const;
    float GetGuestEventPercentageBonus(const StadiumData& stadiumData) const;
    // LOW when the three levels sum below 3, else MEDIUM.
    StadiumPrice GetAveragePrice() const;
    int32_t GetPriceLevelSum() const;
    bool OwnsShop(int32_t shopId) const;

    // What the inbox tells of the park.
    StadiumMailFacts MailFacts() const { return {Name, DirectorName}; }

    void Visit(Platform::Archive& a) override;

private:
    // The season's guest as the asset lists it; logged and none when the id is unknown.
    std::shared_ptr<StadiumGuest> CurrentGuest(const StadiumData& stadiumData) const;
};

} // namespace VexoEngine20
