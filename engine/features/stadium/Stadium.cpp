/*
 * Keeps the state of one team's stadium: its money, shops, menu, events, guest and season totals.
 * Purchases compare their price with Money first and return without any change when it is short.
 * Attendances, earnings and points pile up over the season until OnSeasonEnded clears them. Games,
 * events and season ends are also passed on to the tourist population record, which
 * GetPopulationDataById makes on demand. A guest stays from the draw until the season ends, and
 * the bonus getters read it through CurrentGuest.
 */
#include "engine/features/stadium/Stadium.h"

#include <algorithm>
#include <numeric>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/features/expeditions/ExpeditionEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// Starts with roughly 900 to 1100 season ticket holders: a base of 1000 varied by up to a tenth,
// with the fraction cut off.
Stadium::Stadium(const std::string& teamId, const std::string& teamName) : TeamId(teamId), Name(teamName) {
    SeasonTicketHolders = Platform::TruncateToInt(1000 * RandomExtension::NextDouble(0.9, 1.1));
    InitStrategies();
}

// The drawn number is cast straight to the enum, so the strategies must run from 0 without gaps.
void Stadium::InitStrategies() { Strategy = static_cast<StadiumStrategy>(RandomExtension::NextInt(0, STRATEGY_COUNT - 1)); }

// The balance never drops below 0: a loss of 500 from 300 leaves 0. A game earning is still
// recorded with its full amount, not with what the balance really changed by.
void Stadium::AddMoney(double bonus, bool isGameEarning) {
    Money = std::max(0.0, Money + bonus);
    if (isGameEarning) ListSeasonEarnings.push_back(bonus);
}

void Stadium::AddAttendance(int32_t totalAttendance) { ListSeasonAttendances.push_back(totalAttendance); }

void Stadium::AddTicketHolders(int32_t count) {
    // Widened to 64 bits before the addition, so the sum can't overflow before it is saturated.
    SeasonTicketHolders = Platform::SaturateToInt32(int64_t{SeasonTicketHolders} + count);
}

void Stadium::AddGamePlayed(const std::string& gameDayId, const std::string& gamescoreId) {
    LastGameGameDayId = gameDayId;
    LastGameGamescoreId = gamescoreId;
    // Building work lasts until the next game is played.
    IsBuilding = false;
    GetPopulationDataById(StadiumPopulationMetadata::POPULATION_TOURIST_ID).OnGamePlayed();
}

// Finds the population's record or appends a new one, so even a lookup can change the list. Null
// entries are erased first because the loop dereferences each one. The reference survives growth
// of the vector, since the record itself lives behind a shared pointer.
StadiumPopulationData& Stadium::GetPopulationDataById(int32_t id) {
    std::erase(listPopulations, nullptr);
    for (const auto& p : listPopulations)
        if (p->PopulationMetaId == id) return *p;
    auto created = std::make_shared<StadiumPopulationData>();
    created->PopulationMetaId = id;
    listPopulations.push_back(created);
    return *created;
}

void Stadium::BuildShop(const StadiumShop& shop, double price) {
    // Written as a negation so that a NaN price is refused too: every comparison with NaN is
    // false, and a plain price > Money would let it through. A price equal to the balance is
    // accepted.
    if (!(price <= Money)) return;
    ListShops.push_back(shop.Id);
    IsBuilding = true;
    Money -= price;
}

void Stadium::OrganizeEvent(const StadiumEvent& stadiumEvent) {
    if (Money < stadiumEvent.Price) return;
    // Stores its own copy, so the stadium's event does not depend on the lifetime of the one
    // passed in.
    UpcomingEvent = std::make_shared<StadiumEvent>(stadiumEvent);
    Money -= stadiumEvent.Price;
}

void Stadium::OnEventEnded() {
    // Without an upcoming event this clears LastEvent as well. Otherwise both pointers share the
    // event, so it outlives the reset below.
    LastEvent = UpcomingEvent;
    if (UpcomingEvent) {
        AddFoodFanPoints(UpcomingEvent->FansPoints);
        AddFoodFamilyPoints(UpcomingEvent->FamilyPoints);
    }
    UpcomingEvent.reset();
    GetPopulationDataById(StadiumPopulationMetadata::POPULATION_TOURIST_ID).OnEventEnded();
}

void Stadium::OnSeasonEnded() {
    LastEvent.reset();
    IsBuilding = false;
    ListSeasonEarnings.clear();
    ListSeasonAttendances.clear();
    StadiumGuestId.clear();
    FoodFansPoints = 0;
    FoodFamilyPoints = 0;
    TouristsValuePoints = 0;
    // The season's menu is remembered here but not cleared, so the same dishes stay on sale.
    ListLassitudeFoodItems = ListFoodItems;
    GetPopulationDataById(StadiumPopulationMetadata::POPULATION_TOURIST_ID).OnSeasonEnded();
}

int32_t Stadium::GetAverageAttendance() const {
    if (ListSeasonAttendances.empty()) return 0;
    // The 0.0 start value makes the sum a double, so large attendances can't overflow an int.
    // Attendances of 20000 and 20001 average 20000.5 and give 20000.
    const double sum = std::accumulate(ListSeasonAttendances.begin(), ListSeasonAttendances.end(), 0.0);
    return Platform::TruncateToInt(sum / static_cast<double>(ListSeasonAttendances.size()));
}

// Walks the asset's shops rather than the owned ids, so an id the asset doesn't list adds nothing
// and an id owned twice counts once.
int32_t Stadium::GetShoppingRating(const StadiumData& stadiumData) const {
    int64_t sum = 0;
    for (const auto& shop : stadiumData.ListShops)
        if (shop && shop->Type == StadiumShop::ShopType::TYPE_MEMORABILIA && OwnsShop(shop->Id)) sum += shop->Level;
    return Platform::SaturateToInt32(sum);
}

int32_t Stadium::GetMuseumValue(bool isCoachTeam) const {
    if (isCoachTeam) return ExpeditionEngine::GetInstance().GetMuseumAttractiveness();
    // Drawn anew on each call, so two calls may differ. Size 2 gives a multiple of 3, from 3 to
    // 15.
    return RandomExtension::NextInt(1, 5) * (Size + 1);
}

// A size below 0 (an edited save) counts as 0.
int32_t Stadium::GetMaxAttendance() const { return 20000 + 10000 * std::clamp(Size, 0, MAX_SIZE); }

// The price of growing from the current size to the next. Any size outside 0 to 3 pays the last
// price.
double Stadium::GetExtensionPrice() const {
    switch (Size) {
    case 0: return 700;
    case 1: return 10000;
    case 2: return 300000;
    case 3: return 1000000;
    default: return 3000000;
    }
}

void Stadium::BuildExtension() {
    // Read before Size goes up, otherwise the price of the following extension would be charged:
    // going from size 0 to 1 costs 700, not 10000.
    const double price = GetExtensionPrice();
    if (Money < price) return;
    const auto& data = StadiumEngine::GetInstance().GetStadiumData();
    // An extension clears the ordinary shops and keeps the decorations.
    std::erase_if(ListShops, [&](int32_t id) {
        for (const auto& shop : data.ListShops)
            if (shop && shop->Id == id) return !shop->IsDecoration();
        return false; // an id the asset no longer lists is kept, as a decoration would be
    });
    ++Size;
    Money -= price;
    UnlockedShopsSpots = 0;
    IsBuilding = false;
    SpecialtyFoodItem = -1;
    ListFoodItems.clear();
}

// Each size adds 10 spots to a base of 10. Size 0 with 4 unlocked spots allows 14; after an
// extension the unlocked ones are back to 0 and the limit is 20.
int32_t Stadium::GetMaxShopsCount() const { return UnlockedShopsSpots + 10 * Size + 10; }

void Stadium::AddFoodFanPoints(int32_t bonus) { FoodFansPoints = Platform::SaturateToInt32(int64_t{FoodFansPoints} + bonus); }

void Stadium::AddFoodFamilyPoints(int32_t bonus) {
    FoodFamilyPoints = Platform::SaturateToInt32(int64_t{FoodFamilyPoints} + bonus);
}

void Stadium::AddTouristDailyValue(const StadiumPopulationMetadata& populationMeta) {
    TouristsValuePoints = Platform::SaturateToInt32(int64_t{TouristsValuePoints} + GetTouristAverageNeed(populationMeta));
}

// Averages the four needs of the tourists. Being const, it searches the records itself instead of
// calling GetPopulationDataById, which could add one; without a record it takes the default need.
int32_t Stadium::GetTouristAverageNeed(const StadiumPopulationMetadata& populationMeta) const {
    const int32_t eventNeed = [&] {
        for (const auto& p : listPopulations)
            if (p && p->PopulationMetaId == StadiumPopulationMetadata::POPULATION_TOURIST_ID) return p->EventNeed;
        return StadiumPopulationData().EventNeed; // what the record will be made with
    }();
    // The first term is 64-bit, which makes the whole sum 64-bit. The division drops the fraction:
    // needs of 40, 55, 30 and 20 add up to 145 and give 36.
    const int64_t sum = int64_t{populationMeta.GetFoodNeedLevel(*this)} + populationMeta.GetShopNeedLevel(*this) +
                        populationMeta.GetMonumentsNeedLevel(*this) + eventNeed;
    return Platform::SaturateToInt32(sum / 4);
}

void Stadium::ReorganizeMenu(const std::vector<int32_t>& listAvailableFoodIds) {
    // Capped by the list's own length, so the end iterator below never passes it; a short list
    // gives a short menu.
    const size_t n = std::min<size_t>(StadiumFood::MAX_FOOD_ON_MENU, listAvailableFoodIds.size());
    ListFoodItems.assign(listAvailableFoodIds.begin(), listAvailableFoodIds.begin() + static_cast<std::ptrdiff_t>(n));
}

// A percentage that grows with size and tourist need: size 3 with a need of 47 gives 3 + 4 = 7. At
// size 0 no guest can come, whatever the need.
int32_t Stadium::GetProbabilityToHaveGuest(const StadiumPopulationMetadata* populationMeta) const {
    if (Size == 0) return 0;
    const int32_t need = populationMeta ? GetTouristAverageNeed(*populationMeta) : 0;
    return Size + need / 10;
}

void Stadium::ManageSpecialGuests(const std::vector<std::shared_ptr<StadiumGuest>>& listPotentialGuests,
                                  bool isSecondChanceDay, bool isAiTeam, const StadiumPopulationMetadata* populationMeta,
                                  IPostmanEngine* postmanEngine) {
    // One guest at a time: while an id is set, nothing is drawn, and OnSeasonEnded frees the
    // place.
    if (!StadiumGuestId.empty()) return;
    int32_t p = GetProbabilityToHaveGuest(populationMeta);
    // Integer halving: 7 becomes 3, and 1 becomes 0, which rules a guest out.
    if (isSecondChanceDay) p /= 2;
    // The roll must be strictly below p: with p at 7, a 6 brings a guest and a 7 does not.
    if (RandomExtension::RollD100() >= p) return;
    const auto guest = ListExtensions::Sample(listPotentialGuests);
    if (!guest) return;
    StadiumGuestId = guest->Id;
    // AI teams receive the guest too, but without a message.
    if (!isAiTeam && postmanEngine) postmanEngine->SendSpecialGuestMessage(MailFacts(), *guest);
}

// An id the asset doesn't know is logged and gives null, so the bonus getters treat it as no
// guest.
std::shared_ptr<StadiumGuest> Stadium::CurrentGuest(const StadiumData& stadiumData) const {
    if (StadiumGuestId.empty()) return nullptr;
    auto guest = stadiumData.GetGuestById(StadiumGuestId);
    if (!guest) Logger::Log("No guest found with id " + StadiumGuestId);
    return guest;
}

int32_t Stadium::GetGuestAttendanceBonus(const StadiumData& stadiumData, double baseAttendance) const {
    const auto guest = CurrentGuest(stadiumData);
    if (!guest) return 0;
    using B = StadiumGuest::StadiumGuestBonusType;
    // Here BonusValue is a fraction of the base: 0.25 of 20000 adds 5000. The plain ATTENDANCE
    // type below adds its value as a head count.
    if (guest->BonusType == B::ATTENDANCE_PERCENTAGE) return Platform::TruncateToInt(guest->BonusValue * baseAttendance);
    if (guest->BonusType == B::ATTENDANCE) return Platform::TruncateToInt(guest->BonusValue);
    return 0;
}

float Stadium::GetGuestFoodBonus(const StadiumData& stadiumData, int32_t populationId) const {
    const auto guest = CurrentGuest(stadiumData);
    if (!guest) return 0;
    using B = StadiumGuest::StadiumGuestBonusType;
    // The overall bonus applies to every population, so it is tested before the one meant for
    // tourists only.
    if (guest->BonusType == B::FOOD_OVERALL_BONUS) return guest->BonusValue;
    if (populationId == StadiumPopulationMetadata::POPULATION_TOURIST_ID && guest->BonusType == B::FOOD_TOURISTS_BONUS)
        return guest->BonusValue;
    return 0;
}

float Stadium::GetGuestShoppingMoneyPercentageBonus(const StadiumData& stadiumData) const {
    const auto guest = CurrentGuest(stadiumData);
    return guest && guest->BonusType == StadiumGuest::StadiumGuestBonusType::SHOPPING_OVERALL_BONUS ? guest->BonusValue : 0;
}

float Stadium::GetGuestEventPercentageBonus(const StadiumData& stadiumData) const {
    const auto guest = CurrentGuest(stadiumData);
    return guest && guest->BonusType == StadiumGuest::StadiumGuestBonusType::EVENT_BONUS ? guest->BonusValue : 0;
}

// Adds the enum's numeric values, so renumbering the price levels would shift the threshold in
// GetAveragePrice.
int32_t Stadium::GetPriceLevelSum() const {
    return static_cast<int32_t>(TicketsPrice) + static_cast<int32_t>(FoodPrice) + static_cast<int32_t>(ShoppingPrice);
}

Stadium::StadiumPrice Stadium::GetAveragePrice() const {
    // Only LOW or MEDIUM ever comes out, however high the three prices are.
    return GetPriceLevelSum() < 3 ? StadiumPrice::LOW : StadiumPrice::MEDIUM;
}

bool Stadium::OwnsShop(int32_t shopId) const {
    return std::find(ListShops.begin(), ListShops.end(), shopId) != ListShops.end();
}

// The names are the save's keys and must match older saves exactly, including the lower-case start
// of listPopulations.
void Stadium::Visit(Platform::Archive& a) {
    a.Field("TeamId", TeamId);
    a.Field("Name", Name);
    a.Field("Size", Size);
    a.Field("Money", Money);
    a.Field("DirectorName", DirectorName);
    a.Field("SeasonTicketHolders", SeasonTicketHolders);
    a.Field("OrvalentPoints", OrvalentPoints);
    a.Field("UnlockedShopsSpots", UnlockedShopsSpots);
    a.Field("IsBuilding", IsBuilding);
    a.Field("Strategy", Strategy);
    a.Field("LastGameGameDayId", LastGameGameDayId);
    a.Field("LastGameGamescoreId", LastGameGamescoreId);
    a.Field("ListShops", ListShops);
    a.Field("ListSeasonAttendances", ListSeasonAttendances);
    a.Field("ListSeasonEarnings", ListSeasonEarnings);
    a.Field("ListAwards", ListAwards);
    a.Field("ListFoodItems", ListFoodItems);
    a.Field("SpecialtyFoodItem", SpecialtyFoodItem);
    a.Field("FoodFansPoints", FoodFansPoints);
    a.Field("FoodFamilyPoints", FoodFamilyPoints);
    a.Field("TouristsValuePoints", TouristsValuePoints);
    a.Field("ListLassitudeFoodItems", ListLassitudeFoodItems);
    a.Field("TrendyFood", TrendyFood);
    a.Field("UntrendyFood", UntrendyFood);
    a.Field("UpcomingEvent", UpcomingEvent);
    a.Field("LastEvent", LastEvent);
    a.Field("Chef", Chef);
    a.Field("StadiumGuestId", StadiumGuestId);
    a.Field("IsCuisineShowAvailable", IsCuisineShowAvailable);
    a.Field("IsCuisineShowFinished", IsCuisineShowFinished);
    a.Field("listPopulations", listPopulations);
    a.Field("FoodPrice", FoodPrice);
    a.Field("ShoppingPrice", ShoppingPrice);
    a.Field("TicketsPrice", TicketsPrice);
}

} // namespace VexoEngine20
