#include "engine/features/stadium/StadiumEngine.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/features/challenges/ChallengeType.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/expeditions/ExpeditionEngine.h"
#include "engine/league/Season.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/StadiumMailFacts.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

const StadiumData& EmptyData() {
    static const StadiumData empty;
    return empty;
}

// A price from a generator's power, kept finite and within MAX_PRICE.
double Saturated(double price) {
    if (std::isnan(price) || price > StadiumEngine::MAX_PRICE) return StadiumEngine::MAX_PRICE;
    return std::max(0.0, price);
}

} // namespace

StadiumEngine& StadiumEngine::GetInstance() {
    static StadiumEngine instance;
    return instance;
}

StadiumEngine::StadiumEngine() : StadiumContainer(std::make_shared<VexoEngine20::StadiumContainer>()) {}

void StadiumEngine::ResetForTests() {
    StadiumData.reset();
    StadiumContainer = std::make_shared<VexoEngine20::StadiumContainer>();
    listAvailableChefs.clear();
}

void StadiumEngine::InitStadiumData(std::shared_ptr<const VexoEngine20::StadiumData> data) { StadiumData = std::move(data); }

const StadiumData& StadiumEngine::GetStadiumData() const { return StadiumData ? *StadiumData : EmptyData(); }

std::shared_ptr<Stadium> StadiumEngine::MakeStadium(const std::string& teamId, const std::string& teamName,
                                                    const std::vector<std::string>& listNames,
                                                    const std::vector<std::string>& stadiumNameFormatters) const {
    const std::string format = ListExtensions::Sample(stadiumNameFormatters);
    const std::string name = format.empty() ? teamName : TextReplace::ReplaceAll(format, "{0}", teamName);
    auto stadium = std::make_shared<Stadium>(teamId, name);
    stadium->DirectorName = ListExtensions::Sample(listNames);
    return stadium;
}

std::vector<std::shared_ptr<StadiumShop>> StadiumEngine::GetListStadiumShops(const Stadium& stadium) const {
    // The owned ids, sorted to be searched: a few dozen at most, read after every home game.
    std::vector<int32_t> ids(stadium.ListShops.begin(), stadium.ListShops.end());
    std::sort(ids.begin(), ids.end());
    std::vector<std::shared_ptr<StadiumShop>> owned;
    for (const auto& shop : GetStadiumData().ListShops)
        if (shop && std::binary_search(ids.begin(), ids.end(), shop->Id)) owned.push_back(shop);
    return owned;
}

bool StadiumEngine::AreTouristsEnabled() { return DataContainer::Instance().Type == DataContainer::GameType::Baseball; }
bool StadiumEngine::AreExpeditionsEnabled() { return AreTouristsEnabled(); }

// --- One home game ---

double StadiumEngine::OnGameEnded(Stadium& stadium, int32_t seasonDay, int32_t homeTeamFans, int32_t visitorTeamFans,
                                  int32_t streak, bool shouldBuild, const std::string& gameDayId,
                                  const std::string& gamescoreId, bool isRivalryOrPlayoffs, int32_t visitorConference,
                                  IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    (void)visitorConference;
    const auto& data = GetStadiumData();
    const int32_t s = std::clamp(streak, -5, 5);
    const double base = stadium.SeasonTicketHolders * 0.8 + homeTeamFans * 140.0 + visitorTeamFans * 40.0 + s * 1000.0;
    const int32_t guest = stadium.GetGuestAttendanceBonus(data, base);
    const auto owned = GetListStadiumShops(stadium);
    const int32_t shops = GetShopsAttendanceBonus(owned, stadium);
    int32_t event = 0;
    if (stadium.UpcomingEvent) {
        event = Platform::SaturateToInt32(int64_t{stadium.UpcomingEvent->Bonus} * 1000);
        if (event > 0) event = Platform::TruncateToInt((1.0 + stadium.GetGuestEventPercentageBonus(data)) * event);
    }
    double att = base + guest;
    const bool cheap = stadium.GetPriceLevelSum() < 3;
    if (cheap) att *= RandomExtension::NextDouble(1.01, 1.1);
    const int32_t max = stadium.GetMaxAttendance();
    const int32_t rivalry = isRivalryOrPlayoffs ? Platform::TruncateToInt(max * 0.2) : 0;
    const int32_t total = std::min(Platform::TruncateToInt(std::max(att + shops + event + rivalry, max * 0.35)), max);

    const double money = GetMoneyMadeForGame(stadium, owned);
    double factor = 1 + s / 100.0 + event / 1000.0 / 100.0 + (isRivalryOrPlayoffs ? 0.02 : 0.0) + stadium.Size * 0.1;
    if (cheap) factor -= 0.01;
    const double earned = std::max(1.0, money * factor);
    stadium.AddMoney(earned, true);
    stadium.AddAttendance(total);
    stadium.AddGamePlayed(gameDayId, gamescoreId);

    const auto tourists = data.GetPopulationMetaById(StadiumPopulationMetadata::POPULATION_TOURIST_ID);
    if (AreTouristsEnabled() && (seasonDay == data.seasonDayForSpecialGuest || seasonDay == data.seasonDay2ForSpecialGuest))
        stadium.ManageSpecialGuests(data.ListPotentialGuests, seasonDay == data.seasonDay2ForSpecialGuest, shouldBuild,
                                    tourists.get(), postmanEngine);
    AddFoodPoints(stadium, tourists.get());

    if (stadium.UpcomingEvent) {
        if (!shouldBuild) {
            const StadiumEvent& booked = *stadium.UpcomingEvent;
            std::string text = ListExtensions::Sample(booked.personaTexts);
            text = TextReplace::ReplaceAll(text, Stadium::EVENT_NAME_TOKEN, booked.EventAttractionName);
            text = TextReplace::ReplaceAll(text, Stadium::PARK_NAME_TOKEN, stadium.Name);
            if (personaEngine && !text.empty()) personaEngine->AddArbitraryFanMessage(text);
            if (postmanEngine) postmanEngine->SendStadiumAfterEventMessage(stadium.MailFacts(), booked.MailFacts(), total);
            ChallengesEngine::GetInstance().SetProgressToChallengesOfType(ChallengeType::STADIUM_EVENT, 1, true);
        }
        stadium.OnEventEnded();
    }
    if (shouldBuild) BuildSomethingIfNeeded(stadium);
    else ExpeditionEngine::GetInstance().OnGameEnd();
    return earned;
}

int32_t StadiumEngine::GetShopsAttendanceBonus(const std::vector<std::shared_ptr<StadiumShop>>& listShops,
                                              const Stadium& stadium) const {
    (void)stadium;
    int64_t sum = 0;
    for (const auto& shop : listShops)
        if (shop && !shop->IsDecoration()) sum += 2 * int64_t{shop->Level} + 1;
    return Platform::SaturateToInt32(100 * sum);
}

double StadiumEngine::GetMoneyMadeForShopsOfLevel(const Stadium& stadium,
                                                 const std::vector<std::shared_ptr<StadiumShop>>& listShops,
                                                 int32_t level) const {
    (void)stadium;
    const IdleGenerator* generator = GeneratorOfLevel(level);
    if (!generator) return 0;
    int32_t count = 0;
    for (const auto& shop : listShops)
        if (shop && !shop->IsDecoration() && shop->Level == level) ++count;
    return IdleGenerator::GetRevenuePerClick(*generator, count);
}

double StadiumEngine::GetMoneyMadeForGame(const Stadium& stadium,
                                          const std::vector<std::shared_ptr<StadiumShop>>& listShops) const {
    const auto& data = GetStadiumData();
    double r = 0;
    for (size_t level = 0; level < data.ListGenerators.size(); ++level)
        r += GetMoneyMadeForShopsOfLevel(stadium, listShops, static_cast<int32_t>(level));
    int32_t decorations = 0;
    for (const auto& shop : listShops)
        if (shop && shop->IsDecoration()) ++decorations;
    const double monuments = data.MonumentGenerator ? IdleGenerator::GetRevenuePerClick(*data.MonumentGenerator, decorations) : 0;
    return r * (1 + stadium.GetGuestShoppingMoneyPercentageBonus(data)) + monuments;
}

// --- Food ---

void StadiumEngine::AddFoodPoints(Stadium& stadium, const StadiumPopulationMetadata* touristMeta) const {
    if (stadium.ListFoodItems.empty() || stadium.ListFoodItems.size() > static_cast<size_t>(StadiumFood::MAX_FOOD_ON_MENU))
        return;
    stadium.AddFoodFanPoints(GetFanPoints(stadium));
    stadium.AddFoodFamilyPoints(GetFamilyPoints(stadium));
    if (touristMeta) stadium.AddTouristDailyValue(*touristMeta);
}

namespace {

template <class Value>
int32_t MenuPoints(const StadiumEngine& engine, const Stadium& stadium, int32_t populationId, Value value) {
    int64_t sum = 0;
    for (const auto& food : engine.GetStadiumData().ListStadiumFood) {
        if (!food || std::find(stadium.ListFoodItems.begin(), stadium.ListFoodItems.end(), food->Id) == stadium.ListFoodItems.end())
            continue;
        sum += Platform::TruncateToInt(value(*food) * engine.GetFoodFactor(stadium, *food, populationId));
    }
    return Platform::SaturateToInt32(sum);
}

} // namespace

int32_t StadiumEngine::GetFanPoints(const Stadium& stadium) const {
    return MenuPoints(*this, stadium, -1, [](const StadiumFood& f) { return static_cast<float>(f.FansValue); });
}

int32_t StadiumEngine::GetFamilyPoints(const Stadium& stadium) const {
    return MenuPoints(*this, stadium, -1, [](const StadiumFood& f) { return static_cast<float>(f.FamilyValue); });
}

int32_t StadiumEngine::GetTouristFoodPoints(const Stadium& stadium) const {
    return MenuPoints(*this, stadium, StadiumPopulationMetadata::POPULATION_TOURIST_ID,
                      [](const StadiumFood& f) { return static_cast<float>(f.TouristValue); });
}

float StadiumEngine::GetFoodFactor(const Stadium& stadium, const StadiumFood& food, int32_t populationMetadataId) const {
    const auto& data = GetStadiumData();
    const auto meta = data.GetPopulationMetaById(populationMetadataId);
    float f = 1.0f;
    if (meta) {
        if (meta->RequireAChef && !stadium.Chef) return 0;
        f = meta->DefaultFoodFactor;
        if (meta->CanHaveTheirOwnFoodTrend) {
            const StadiumPopulationData* own = nullptr;
            for (const auto& p : stadium.listPopulations)
                if (p && p->PopulationMetaId == populationMetadataId) own = p.get();
            const StadiumPopulationData fresh;
            const StadiumPopulationData& population = own ? *own : fresh;
            if (food.Category == population.TrendyFood) f = meta->FoodTrendTrendyFactor;
            else if (food.Category == population.UntrendyFood) f = meta->FoodTrendUntrendyFactor;
        } else if (food.Category == stadium.TrendyFood) {
            f = 1.25f;
        } else if (food.Category == stadium.UntrendyFood) {
            f = 0.75f;
        }
    } else if (food.Category == stadium.TrendyFood) {
        f = 1.25f;
    } else if (food.Category == stadium.UntrendyFood) {
        f = 0.75f;
    }
    const auto& tired = stadium.ListLassitudeFoodItems;
    if (std::find(tired.begin(), tired.end(), food.Id) != tired.end()) f -= meta ? meta->FoodLassitudeFactor : 0.1f;
    else if (food.Id == stadium.SpecialtyFoodItem) f += 0.1f;
    if (stadium.Chef) {
        if (stadium.Chef->HasSpecialty(food.Category)) f += 0.05f;
        f += stadium.Chef->GetFoodBonus(food) / 1000.0f;
    }
    return std::max(f + stadium.GetGuestFoodBonus(data, populationMetadataId), 0.0f);
}

// --- Awards and season end ---

namespace {

template <class Value>
std::shared_ptr<Stadium> BestBy(const std::vector<std::shared_ptr<Stadium>>& list, Value value) {
    std::shared_ptr<Stadium> best;
    double bestValue = 0;
    for (const auto& s : list) {
        if (!s) continue;
        const double v = value(*s);
        if (!best || v > bestValue) {
            best = s;
            bestValue = v;
        }
    }
    return best;
}

} // namespace

void StadiumEngine::GiveAwards(Season& season, const std::string& coachTeamId, IPersonaEngine* personaEngine,
                               ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine) {
    const auto& list = StadiumContainer->GetListStadiums();
    if (list.empty()) return;
    const auto& data = GetStadiumData();
    const auto ballpark = BestBy(list, [](const Stadium& s) { return s.GetAverageAttendance(); });
    const auto food = BestBy(list, [](const Stadium& s) { return s.GetFoodRating(); });
    const auto shopping = BestBy(list, [&](const Stadium& s) { return s.GetShoppingRating(data); });
    const auto family = BestBy(list, [](const Stadium& s) { return s.GetFamilyValue(); });
    std::shared_ptr<Stadium> tourists, museum;
    if (AreTouristsEnabled()) {
        tourists = BestBy(list, [](const Stadium& s) { return s.GetOverallTouristsValue(); });
        AddAwardToStadium(season, *tourists, Stadium::AWARD_BEST_TOURIST_ATTRACTION);
        museum = BestBy(list, [&](const Stadium& s) { return s.GetMuseumValue(s.TeamId == coachTeamId); });
        AddAwardToStadium(season, *museum, Stadium::AWARD_BEST_MUSEUM);
    }
    if (treskoEngine) {
        const auto reporter = personaEngine ? personaEngine->GetRandomReporter() : nullptr;
        // The writer reads the winners' facts; a winner that is none stays none.
        using Facts = std::optional<StadiumMailFacts>;
        auto factsOf = [](const std::shared_ptr<Stadium>& s) { return s ? Facts(s->MailFacts()) : Facts(); };
        auto ptr = [](const Facts& f) { return f ? &*f : nullptr; };
        const Facts ballparkFacts = factsOf(ballpark), foodFacts = factsOf(food), shoppingFacts = factsOf(shopping),
                    familyFacts = factsOf(family), touristsFacts = factsOf(tourists), museumFacts = factsOf(museum);
        const std::string articleId = treskoEngine->CreateArticleAboutStadiumAwards(
            reporter.get(), ptr(ballparkFacts), ptr(foodFacts), ptr(shoppingFacts), ptr(familyFacts),
            ptr(touristsFacts), ptr(museumFacts));
        if (postmanEngine) postmanEngine->SendStadiumAwardsMessage(articleId);
    }
    AddAwardToStadium(season, *ballpark, Stadium::AWARD_BEST_BALLPARK);
    AddAwardToStadium(season, *food, Stadium::AWARD_BEST_FOOD);
    AddAwardToStadium(season, *shopping, Stadium::AWARD_BEST_SHOPPING);
    AddAwardToStadium(season, *family, Stadium::AWARD_BEST_FAMILY_VALUE);
    if (food->Chef) food->Chef->OnBestFoodStadiumAwardWon();
}

void StadiumEngine::AddAwardToStadium(Season& season, Stadium& stadium, int32_t award) {
    stadium.AddAward(award);
    if (!AreTouristsEnabled()) return;
    if (const auto team = season.GetTeamById(stadium.TeamId)) team->AddTrainingPoints(GetStadiumData().AwardsTpReward);
    stadium.AddMoney(50, false);
}

void StadiumEngine::GiveMoneyForLegendsContest(const SportsTeam* team, int32_t money) {
    if (!team) return;
    if (const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(team->Id)) stadium->AddMoney(money, true);
}

void StadiumEngine::OnSeasonEnded(const std::vector<std::shared_ptr<Stadium>>& listStadiums,
                                  const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    const auto trendy = static_cast<FoodCategory>(RandomExtension::NextInt(0, DRAWN_FOOD_CATEGORY_MAX));
    const auto untrendy = static_cast<FoodCategory>(RandomExtension::NextInt(0, DRAWN_FOOD_CATEGORY_MAX));
    for (const auto& stadium : listStadiums) {
        if (!stadium) continue;
        if (stadium->TeamId != playerTeamId) {
            if (stadium->GetAverageAttendance() < stadium->GetMaxAttendance() / 2) stadium->InitStrategies();
            else if (stadium->Money > stadium->GetExtensionPrice() && stadium->Size < Stadium::MAX_SIZE)
                stadium->BuildExtension();
            ReorganizeStadiumMenu(*stadium);
        }
        stadium->OnSeasonEnded();
        stadium->TrendyFood = trendy;
        stadium->UntrendyFood = untrendy;
        stadium->IsCuisineShowAvailable = false;
        stadium->IsCuisineShowFinished = false;
        if (const auto chef = stadium->Chef) {
            chef->OnSeasonEnded();
            if (chef->ShouldRetire()) {
                if (stadium->TeamId == playerTeamId && postmanEngine) postmanEngine->SendChefRetiringMessage(chef->MailFacts());
                stadium->RetireChef();
            }
        }
    }
    FillEmptyChefsSpot(playerTeamId);
    StadiumContainer->ResetChefChallenge();
}

void StadiumEngine::ImportGameSave(const std::vector<std::shared_ptr<Stadium>>& listStadiums) {
    StadiumContainer->SaveListStadiums(&listStadiums);
}

// --- Building and prices ---

const IdleGenerator* StadiumEngine::GeneratorOfLevel(int32_t level) const {
    const auto& list = GetStadiumData().ListGenerators;
    if (level < 0 || static_cast<size_t>(level) >= list.size()) return nullptr;
    return list[static_cast<size_t>(level)].get();
}

const StadiumShop* StadiumEngine::FirstShopOfLevel(int32_t level) const {
    for (const auto& shop : GetStadiumData().ListShops)
        if (shop && shop->Level == level) return shop.get();
    return nullptr;
}

int32_t StadiumEngine::CountOwnedShopsOfLevel(const Stadium& stadium, int32_t level) const {
    int32_t n = 0;
    for (const auto& shop : GetListStadiumShops(stadium))
        if (!shop->IsDecoration() && shop->Level == level) ++n;
    return n;
}

int32_t StadiumEngine::CountOwnedDecorations(const Stadium& stadium) const {
    int32_t n = 0;
    for (const auto& shop : GetListStadiumShops(stadium))
        if (shop->IsDecoration()) ++n;
    return n;
}

int32_t StadiumEngine::CountOwnedShops(const Stadium& stadium) const {
    int32_t n = 0;
    for (const auto& shop : GetListStadiumShops(stadium))
        if (!shop->IsDecoration()) ++n;
    return n;
}

double StadiumEngine::GetShopPrice(const Stadium& stadium, const StadiumShop& shop) const {
    const IdleGenerator* generator = GeneratorOfLevel(shop.Level);
    if (!generator) return MAX_PRICE;
    return Saturated(IdleGenerator::GetNextLevelPrice(*generator, CountOwnedShopsOfLevel(stadium, shop.Level)));
}

double StadiumEngine::GetMonumentPrice(const Stadium& stadium) const {
    const auto& generator = GetStadiumData().MonumentGenerator;
    if (!generator) return MAX_PRICE;
    return Saturated(IdleGenerator::GetNextLevelPrice(*generator, CountOwnedDecorations(stadium)));
}

double StadiumEngine::ExtraSpotPrice(const Stadium& stadium) const {
    const int32_t level = std::min(stadium.Size, GetStadiumData().GetMaxShopLevel());
    const StadiumShop* shop = FirstShopOfLevel(level);
    return std::trunc((shop ? GetShopPrice(stadium, *shop) : MAX_PRICE) / 2);
}

int32_t StadiumEngine::GetShopExtraSpotPrice(const Stadium& stadium) const {
    return Platform::TruncateToInt(ExtraSpotPrice(stadium));
}

bool StadiumEngine::BuyExtraSpot(Stadium& stadium) const {
    // The whole price decides, not its int form (which stops at the int's limit).
    const double price = ExtraSpotPrice(stadium);
    if (!(stadium.Money > price) || stadium.UnlockedShopsSpots >= stadium.GetMaxUnlockableSpots()) return false;
    stadium.UnlockExtraSpot();
    stadium.AddMoney(-price, false);
    return true;
}

void StadiumEngine::AddNewShop(Stadium& stadium, double budget) const {
    const auto& data = GetStadiumData();
    const int32_t maxLevel = data.GetMaxShopLevel();
    std::vector<double> price(static_cast<size_t>(std::max(0, maxLevel + 1)), MAX_PRICE);
    for (int32_t level = 0; level <= maxLevel; ++level)
        if (const StadiumShop* first = FirstShopOfLevel(level)) price[static_cast<size_t>(level)] = GetShopPrice(stadium, *first);
    const std::unordered_set<int32_t> ownedIds(stadium.ListShops.begin(), stadium.ListShops.end());
    std::vector<std::shared_ptr<StadiumShop>> candidates;
    for (const auto& shop : data.ListShops)
        if (shop && !shop->IsDecoration() && shop->SizeRequired <= stadium.Size && shop->Level >= 0 &&
            static_cast<size_t>(shop->Level) < price.size() && price[static_cast<size_t>(shop->Level)] <= budget &&
            ownedIds.count(shop->Id) == 0)
            candidates.push_back(shop);
    const auto shop = ListExtensions::Sample(candidates);
    if (!shop) return;
    const bool room = CountOwnedShops(stadium) < stadium.GetMaxShopsCount();
    if (!room && stadium.UnlockedShopsSpots <= 4) {
        BuyExtraSpot(stadium);
    } else if (room || stadium.UnlockedShopsSpots != Stadium::MAX_UNLOCKABLE_SPOTS) {
        stadium.BuildShop(*shop, GetShopPrice(stadium, *shop));
    } else if (stadium.Size <= 3 && stadium.GetExtensionPrice() < stadium.Money) {
        stadium.BuildExtension();
    }
}

void StadiumEngine::AddNewDecoration(Stadium& stadium, double budget) const {
    const double price = GetMonumentPrice(stadium);
    if (budget < price) return;
    std::vector<std::shared_ptr<StadiumShop>> candidates;
    for (const auto& shop : GetStadiumData().ListShops)
        if (shop && shop->IsDecoration() && shop->SizeRequired <= stadium.Size && !stadium.OwnsShop(shop->Id))
            candidates.push_back(shop);
    if (const auto shop = ListExtensions::Sample(candidates)) stadium.BuildShop(*shop, price);
}

void StadiumEngine::AddNewEvent(Stadium& stadium, double budget) const {
    std::vector<std::shared_ptr<StadiumEvent>> candidates;
    for (const auto& e : GetStadiumData().ListEvents)
        if (e && e->Price < budget) candidates.push_back(e);
    if (const auto e = ListExtensions::Sample(candidates)) stadium.OrganizeEvent(*e);
}

std::vector<int32_t> StadiumEngine::GetListAvailableFoodItems(const Stadium& stadium) const {
    std::vector<int32_t> ids;
    for (const auto& shop : GetListStadiumShops(stadium)) ids.insert(ids.end(), shop->ListUnlockedFoods.begin(), shop->ListUnlockedFoods.end());
    return ids;
}

void StadiumEngine::ReorganizeStadiumMenu(Stadium& stadium) const {
    auto ids = GetListAvailableFoodItems(stadium);
    std::stable_sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return a > b; });
    if (ids.size() > 10) ids.resize(10);
    ListExtensions::Shuffle(ids);
    stadium.ReorganizeMenu(ids);
}

void StadiumEngine::BuildSomethingIfNeeded(Stadium& stadium) const {
    using S = Stadium::StadiumStrategy;
    if (RandomExtension::RollD100() < (stadium.Strategy == S::BUILD_SHOPS ? 90 : 75)) {
        AddNewShop(stadium, stadium.Money);
        ReorganizeStadiumMenu(stadium);
    }
    if (RandomExtension::RollD100() < (stadium.Strategy == S::BUILD_DECORATIONS ? 30 : 10)) AddNewDecoration(stadium, stadium.Money);
    if (stadium.Size <= 3 && stadium.GetExtensionPrice() < stadium.Money) stadium.BuildExtension();
}

} // namespace VexoEngine20
