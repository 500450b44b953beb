#pragma once
#include <cstdint>
#include <memory>

#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/battlepass/BattlePassMetadatas.h"

namespace VexoEngine20 {
class BattlePassProgression;
}

namespace Guild {

class GuildTeam;

// The guild battle pass: generates and caches the pass, adds experience from won quests and
// dungeons, counts finished seasons (a new pass and a fresh progress after ten) and performs
// the claims, each path strictly in step order. The progress lives in the guild profile.
class BattlePassEngine {
public:
    static constexpr const char PREFS_BATTLE_PASS_SOLO[] = "PREFS_BATTLE_PASS_SOLO";
    static constexpr int32_t SEASONS_BEFORE_RESET = 10;
    // An item step without a sellable kind to draw becomes this much gold.
    static constexpr int32_t FALLBACK_GOLD_FREE = 1000;
    static constexpr int32_t FALLBACK_GOLD_PREMIUM = 2500;
    static constexpr const char MISSING_ITEM_LOG[] = "Cannot generate a battle pass item with rarity {0} and tag {1}";

    static BattlePassEngine& Instance();
    // Back to a fresh engine: no cached pass, default scene values, no bound generator data.
    static void ResetForTests();
    // A new game: the pass is forgotten (the next use loads what is stored then, or draws one).
    void ForgetGame();
    // Lets the guild season tell this engine about every finished season. Called at start-up.
    static void ConnectToSeason();

    BattlePassEngine(const BattlePassEngine&) = delete;
    BattlePassEngine& operator=(const BattlePassEngine&) = delete;

    // Scene values. Unbound generator data is read from the resources on first use.
    std::shared_ptr<const BattlePassGeneratorData> GeneratorData;
    int32_t BattlePassXpBonusQuest = 100;
    int32_t BattlePassXpBonusDungeon = 400;

    // Loaded on first use, else generated and saved.
    std::shared_ptr<BattlePassMetadatas> GetSoloBattlePass();
    void GenerateSoloBattlePass();
    void CreateNewPassStep(const BattlePassStepGenerator& generator, BattlePassPath& path, int32_t id);

    // Experience of a won quest or dungeon; nothing while the BattlePass feature is not released.
    void OnQuestFinished(bool isDungeon);
    void AddBattlePassXp(int32_t xp);
    void OnSeasonFinished();
    // The guild profile's progression; none while no profile is loaded.
    VexoEngine20::BattlePassProgression* GetBattlePassProgression();
    void SaveBattlePassProgression();
    bool HasRewardToClaim();
    int32_t GetCurrentLevel();

    // The next unclaimed step of its path and reached.
    bool IsStepClaimable(const BattlePassStep& step, bool isPremium);
    // Records the claim, saves the profile, grants the reward and saves the season. False (and
    // nothing changed) when the step is not claimable or the player's guild is not loaded.
    bool ClaimStep(const BattlePassStep& step, bool isPremium);
    // Claims every claimable step of both paths, in order; returns how many.
    int32_t ClaimAllClaimableSteps();

private:
    BattlePassEngine() = default;
    const BattlePassGeneratorData& Generator();
    void GrantReward(const BattlePassStep& step, GuildTeam& coachTeam);

    std::shared_ptr<BattlePassMetadatas> soloBattlePass;
};

} // namespace Guild
