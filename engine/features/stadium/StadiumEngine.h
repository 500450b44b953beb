#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumContainer.h"

namespace VexoEngine20 {

class BaseProceduralTextEngine;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class PlayerProfile;
class Season;
class SportsPlayer;
class SportsTeam;

// The stadium feature of a sport league: one stadium per team at league generation, every home
// game booked (attendance, earnings, food points, guests, events, AI building), the season's
// awards, the season end; building and prices; chefs and the cooking show; the user's
// monuments. All state lives in the stadium records of the store.
//
// One thread at a time (the main thread, or the day's task while the screens wait).
class StadiumEngine {
public:
    static constexpr bool LOG_STADIUM_INFO = false;
    // Prices stop here: a generator's power past it (or past the doubles) reads as this price,
    // which no stadium can pay.
    static constexpr double MAX_PRICE = 1e15;
    // The souvenir count past which achievement 53 is unlocked.
    static constexpr size_t MONUMENTS_FOR_ACHIEVEMENT = 25;
    static constexpr int32_t MONUMENTS_ACHIEVEMENT_INDEX = 53;

    static StadiumEngine& GetInstance();
    // Back to a new engine: no asset, a new store, no chef candidates.
    void ResetForTests();
    StadiumEngine(const StadiumEngine&) = delete;
    StadiumEngine& operator=(const StadiumEngine&) = delete;

    void InitStadiumData(std::shared_ptr<const VexoEngine20::StadiumData> data);
    // An empty asset before InitStadiumData.
    const VexoEngine20::StadiumData& GetStadiumData() const;
    IStadiumContainer& GetStadiumContainer() { return *StadiumContainer; }

    // One stadium per team, named from a drawn format, directed by a drawn name; replaces and
    // saves the stored list.
    template <class T>
    std::vector<std::shared_ptr<Stadium>> GenerateStadiumsForTeams(const std::vector<std::shared_ptr<T>>& listTeams,
                                                                   const std::vector<std::string>& listNames,
                                                                   const std::vector<std::string>& stadiumNameFormatters) {
        std::vector<std::shared_ptr<Stadium>> list;
        for (const auto& team : listTeams) {
            if (!team) continue;
            list.push_back(MakeStadium(team->Id, team->Name, listNames, stadiumNameFormatters));
        }
        StadiumContainer->SaveListStadiums(&list);
        return list;
    }

    // The asset's shops the stadium owns, in asset order.
    std::vector<std::shared_ptr<StadiumShop>> GetListStadiumShops(const Stadium& stadium) const;

    // Books one home game and returns the money earned. streak: wins positive, losses negative;
    // shouldBuild: the home team is not the user's.
    double OnGameEnded(Stadium& stadium, int32_t seasonDay, int32_t homeTeamFans, int32_t visitorTeamFans,
                       int32_t streak, bool shouldBuild, const std::string& gameDayId, const std::string& gamescoreId,
                       bool isRivalryOrPlayoffs, int32_t visitorConference, IPersonaEngine* personaEngine,
                       IPostmanEngine* postmanEngine);

    int32_t GetShopsAttendanceBonus(const std::vector<std::shared_ptr<StadiumShop>>& listShops, const Stadium& stadium) const;
    double GetMoneyMadeForGame(const Stadium& stadium, const std::vector<std::shared_ptr<StadiumShop>>& listShops) const;
    double GetMoneyMadeForShopsOfLevel(const Stadium& stadium, const std::vector<std::shared_ptr<StadiumShop>>& listShops,
                                       int32_t level) const;
    static bool AreTouristsEnabled();
    static bool AreExpeditionsEnabled();

    void AddFoodPoints(Stadium& stadium, const StadiumPopulationMetadata* touristMeta) const;
    int32_t GetFanPoints(const Stadium& stadium) const;
    int32_t GetFamilyPoints(const Stadium& stadium) const;
    int32_t GetTouristFoodPoints(const Stadium& stadium) const;
    // -1: fans and families; 0: tourists.
    float GetFoodFactor(const Stadium& stadium, const StadiumFood& food, int32_t populationMetadataId) const;

    void GiveAwards(Season& season, const std::string& coachTeamId, IPersonaEngine* personaEngine,
                    ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine);
    void AddAwardToStadium(Season& season, Stadium& stadium, int32_t award);
    void GiveMoneyForLegendsContest(const SportsTeam* team, int32_t money);
    void OnSeasonEnded(const std::vector<std::shared_ptr<Stadium>>& listStadiums, const std::string& playerTeamId,
                       IPostmanEngine* postmanEngine);
    void ImportGameSave(const std::vector<std::shared_ptr<Stadium>>& listStadiums);

    // --- Building and prices ---
    // Each saturates at MAX_PRICE; a shop level without a generator costs MAX_PRICE.
    double GetShopPrice(const Stadium& stadium, const StadiumShop& shop) const;
    double GetMonumentPrice(const Stadium& stadium) const;
    int32_t GetShopExtraSpotPrice(const Stadium& stadium) const;
    bool BuyExtraSpot(Stadium& stadium) const;
    void AddNewShop(Stadium& stadium, double budget) const;
    void AddNewDecoration(Stadium& stadium, double budget) const;
    void AddNewEvent(Stadium& stadium, double budget) const;
    std::vector<int32_t> GetListAvailableFoodItems(const Stadium& stadium) const;
    void ReorganizeStadiumMenu(Stadium& stadium) const;
    void BuildSomethingIfNeeded(Stadium& stadium) const;

    // --- Chefs and the cooking show ---
    std::shared_ptr<StadiumChef> GenerateChef(BaseProceduralTextEngine& proceduralTextEngine) const;
    std::string GenerateChefBio(const StadiumChef& chef, BaseProceduralTextEngine& proceduralTextEngine) const;
    const std::vector<std::shared_ptr<StadiumChef>>& GetListAvailableChefs(BaseProceduralTextEngine& proceduralTextEngine);
    // False (nothing changes) when a stadium already employs a chef with that id, this one
    // included: a person works in one kitchen.
    bool RecruitChef(Stadium& stadium, const std::shared_ptr<StadiumChef>& chef, const std::string& coachTeamId);
    void RecruitAiChef(Stadium& stadium);
    void FillEmptyChefsSpot(const std::string& coachTeamId);
    void ManageChefChallenge(const Season& season, const PlayerProfile& playerProfile);
    bool IsChefChallengeAvailable(const Season& season, const std::string& coachTeamId);
    bool IsChefChallengeInProgress(const std::string& coachTeamId);
    bool CloseChefShow(SportsTeam& coachTeam, Stadium& stadium, const StadiumChefChallenge* chefChallenge);

    // --- Monuments of the user's stadium ---
    std::vector<std::shared_ptr<StadiumSouvenir>> GetListSouvenirsBySection(StadiumSouvenir::SouvenirSection section);
    std::shared_ptr<StadiumSouvenir> GetCurrentlyBuildingSouvenir();
    // Orders a monument honouring the souvenir, built in a day, with a generated description;
    // saved. None (nothing built) when the souvenir already has a monument or the asset has no
    // description for that kind of monument. `player` is the honoured player, if the entity is one.
    std::shared_ptr<StadiumSouvenir> BuildSouvenir(Season* season, const IStringProvider* stringProvider,
                                                   const Souvenir& souvenir, StadiumSouvenir::SouvenirSection section,
                                                   StadiumSouvenir::SouvenirMonumentType type,
                                                   const std::string& entityId, const std::string& entityName,
                                                   SportsPlayer* player);
    std::shared_ptr<StadiumSouvenir> GetSouvenirById(const std::string& souvenirId);
    void DeleteSouvenir(const std::string& souvenirId);

    // What a sport tells of its player for a monument's description (baseball fills it at start-up).
    using PlayerFactsReader = std::function<std::optional<SouvenirTextMetadata::PlayerFacts>(SportsPlayer&)>;
    static void SetPlayerFactsReader(PlayerFactsReader reader);

private:
    StadiumEngine();
    std::shared_ptr<Stadium> MakeStadium(const std::string& teamId, const std::string& teamName,
                                         const std::vector<std::string>& listNames,
                                         const std::vector<std::string>& stadiumNameFormatters) const;
    const IdleGenerator* GeneratorOfLevel(int32_t level) const;
    double ExtraSpotPrice(const Stadium& stadium) const;
    const StadiumShop* FirstShopOfLevel(int32_t level) const;
    int32_t CountOwnedShopsOfLevel(const Stadium& stadium, int32_t level) const;
    int32_t CountOwnedDecorations(const Stadium& stadium) const;
    int32_t CountOwnedShops(const Stadium& stadium) const;

    std::shared_ptr<const VexoEngine20::StadiumData> StadiumData;
    std::shared_ptr<IStadiumContainer> StadiumContainer;
    std::vector<std::shared_ptr<StadiumChef>> listAvailableChefs;
};

} // namespace VexoEngine20
