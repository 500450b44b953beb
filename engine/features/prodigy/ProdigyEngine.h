#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/features/prodigy/ProdigyCharacter.h"
#include "engine/features/prodigy/ProdigyMetadata.h"

namespace VexoEngine20 {

class BaseProceduralTextEngine;
class PlayerProfile;
class SportsPlayer;
class SportsTeam;

// The prodigy story mode: the prodigy's creation, school years, shop, gear, training and
// entourage, his simulated games and random events, and his turn to a professional player of the
// user's team. The character is saved whole under PREFS_PRODIGY (per save slot); a file that
// cannot be read is kept aside and reads as none.
class ProdigyEngine {
public:
    static constexpr const char PREFS_PRODIGY[] = "PREFS_PRODIGY";
    static constexpr int32_t MAX_EVENT_COUNTER = 4;
    static constexpr int32_t MAX_POINTS_REWARD = 32;
    static constexpr int32_t MAX_SKILLS_REWARD = 20;

    static ProdigyEngine& GetInstance();
    void ResetForTests();
    ProdigyEngine(const ProdigyEngine&) = delete;
    ProdigyEngine& operator=(const ProdigyEngine&) = delete;

    void InitMetadata(std::shared_ptr<const VexoEngine20::ProdigyMetadata> metadata,
                      std::shared_ptr<VexoEngine20::ProceduralTextMetadata> textMetadata);
    // An empty asset before InitMetadata.
    const VexoEngine20::ProdigyMetadata& GetMetadata() const;
    BaseProceduralTextEngine& GetProceduralTextEngine() { return *ProceduralTextEngine; }

    // The cached character, else the saved one, else none.
    std::shared_ptr<ProdigyCharacter> GetCharacter();
    // Writes the cached character; none deletes the stored one.
    void SaveProdigy();
    void ImportGameSave(std::shared_ptr<ProdigyCharacter> character);
    void RestartGame();

    std::shared_ptr<ProdigyCharacter> CreateCharacter(const std::string& position, const std::string& firstName,
                                                      const std::string& lastName);
    void GeneratePlayerEntourage(int32_t newLevel);
    int32_t GetNextSkillLevelPrice(int32_t currentLevel) const;
    void DoTraining(int32_t index);

    void GenerateShopItems();
    void GenerateShopItemsIfNeeded();
    std::vector<std::shared_ptr<ProdigyEquipment>> GetItemsAvailableInShop();
    std::shared_ptr<ProdigyEquipment> GetEquipmentWithRarity(ProdigyEquipment::EquipmentRarity rarity, bool isPitcher) const;
    // Today is a Saturday or a Sunday (local clock).
    static bool HasQuovDrop();
    int32_t GetItemPrice(const ProdigyEquipment& item);
    bool IsItemDiscounted(const ProdigyEquipment& item);
    void BuyItem(const ProdigyEquipment& item);
    void EquipItem(const ProdigyEquipment& item);
    int32_t GetItemsBonus(const ProdigyCharacter& character, int32_t index) const;

    // --- Games ---
    void SimulateGame(ProdigyCharacter& character);
    // (minRuns, gamescore); writes the line into the result and the season counters.
    std::pair<int32_t, int32_t> GenerateScoringLine(ProdigyCharacter& character, ProdigyGameResult& result, int32_t difficulty);
    std::pair<int32_t, int32_t> GeneratePitcherScoringLine(ProdigyCharacter& character, ProdigyGameResult& result, int32_t difficulty);
    std::pair<int32_t, int32_t> GenerateBatterScoringLine(ProdigyCharacter& character, ProdigyGameResult& result, int32_t difficulty);
    void GiveRewardAfterGame(ProdigyCharacter& character, ProdigyGameResult& gameResult, int32_t gamescore);

    // --- Random events ---
    // Applies the picked choice to the current character (the caller saves).
    void ApplyEventRewards(const ProdigyRandomEvent& randomEvent, const ProdigyRandomEventChoice& choice);

    // --- School years ---
    void StartNextYear();
    void OnUniversityPicked(const std::string& universityName, const std::string& coachName);
    bool IsProdigyCareerOver();
    // The prodigy becomes a professional of the user's team (through the sport's maker); false
    // (nothing changes) without a character or a maker. The caller saves the profile and season.
    bool EndProdigy(SportsTeam& coachTeam, PlayerProfile& playerProfile);

    // Makes the professional player from the prodigy (skills already made permanent), named,
    // aged and rated; the baseball module fills it at start-up.
    using ProfessionalPlayerMaker = std::function<std::shared_ptr<SportsPlayer>(const ProdigyCharacter&, SportsTeam& coachTeam)>;
    static void SetProfessionalPlayerMaker(ProfessionalPlayerMaker maker);

private:
    ProdigyEngine();
    std::string TextOf(ProceduralTextMetadata::Sample ProceduralTextMetadata::*sample) const;

    std::shared_ptr<const VexoEngine20::ProdigyMetadata> ProdigyMetadata;
    std::shared_ptr<BaseProceduralTextEngine> ProceduralTextEngine;
    std::shared_ptr<ProdigyCharacter> currentCharacter;
};

} // namespace VexoEngine20
