#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/bounties/Bounty.h"
#include "guild/bounties/BountyTemplates.h"
#include "guild/quests/QuestType.h"

namespace Guild {

class GameMasterData;
class GuildRegion;
class GuildTeam;
class KnightPlayerProfile;
class Quest;
class QuestsStats;

// The player's bounties on the device's clock: the daily draw, starts, progress from quests and
// trainings, claims. The list is saved whole under "PREFS_BOUNTIES" after every change.
class BountyEngine {
public:
    using BountyType = BountyTemplate::BountyType;
    static constexpr const char PREFS_BOUNTIES[] = "PREFS_BOUNTIES";
    static constexpr int32_t DAY_DURATION_TS = 86400000;
    static constexpr int64_t HOUR_MS = 3600000;

    static BountyEngine& Instance();
    // Back to a fresh engine: nothing loaded, no bound templates.
    static void ResetForTests();
    // A new game: the bounties are forgotten (the next use loads what is stored then).
    void ForgetGame();

    BountyEngine(const BountyEngine&) = delete;
    BountyEngine& operator=(const BountyEngine&) = delete;

    // Set by the scene; unbound templates are read from the resources on first use.
    std::shared_ptr<const Guild::BountyTemplates> BountyTemplates;
    std::vector<std::shared_ptr<Bounty>> ListBounties;

    // The scene's start: loads the saved list (empty when nothing is stored). Every operation
    // below starts the engine first when that has not happened.
    void Start();
    const Guild::BountyTemplates& GetBountyTemplates();

    // Drops expired bounties that are not waiting for their claim and draws the day's set when
    // due; saves and answers true when anything changed.
    bool UpdateChallenges(const GameMasterData& gameMasterData);
    // A new set of bounties; those waiting for their claim are kept.
    void GenerateDailyChallenges(KnightPlayerProfile& playerProfile, const GameMasterData& gameMasterData);
    // x 0: a random target from the template's range.
    void GenerateChallengeFromModel(const BountyTemplate* bountyTemplate, double now, const GameMasterData& gameMasterData,
                                    int32_t x);

    // Pays the price and starts the bounty; false (nothing changed) when it is not offered or
    // the player cannot pay.
    bool StartBounty(const std::shared_ptr<Bounty>& bounty, const BountyTemplate& bountyTemplate,
                     KnightPlayerProfile& player);
    // Pays a reached bounty and removes it; returns the experience paid, 0 (nothing changed)
    // when the bounty is not one of the list or not reached.
    int32_t FinishBounty(std::shared_ptr<Bounty> bounty, const BountyTemplate& bountyTemplate, GuildTeam& coachTeam,
                         KnightPlayerProfile& playerProfile);

    // A finished quest: a won secondary or coop quest counts for the quest bounties, the
    // statistics of the member's avatar (won or lost) for the others; then the list is saved.
    void OnQuestCompleted(const Quest& quest, const GuildTeam& coachTeam, const std::string& playerHumanId, bool isVictory,
                          const GuildRegion* region);
    // The same from the quest's type and the avatar's statistics (none: the quest has none).
    void OnQuestCompleted(QuestType questType, const QuestsStats* playerStats, bool isVictory, const GuildRegion* region);
    void AddProgressToBountyofType(BountyType type, int32_t progress, bool shouldSave);
    void AddProgressToBountiesFromQuest(const QuestsStats& stats, const GuildRegion* region);

    std::vector<std::shared_ptr<Bounty>> GetListBountiesWithState(ChallengeState state);
    std::vector<std::shared_ptr<Bounty>> GetListBountiesInProgressOfType(BountyType type);
    std::vector<std::shared_ptr<Bounty>> GetListBountiesInProgressOrFinished();
    bool HasWaitingChallenge();
    void SaveChallenges();

    // For drivers: starts every offered bounty the points allow, in list order, and claims every
    // reached one (then saves the season and the profile). Each returns how many it handled.
    int32_t StartAllAffordableBounties(KnightPlayerProfile& player);
    int32_t ClaimAllReachedBounties(GuildTeam& coachTeam, KnightPlayerProfile& playerProfile);

private:
    BountyEngine() = default;
    bool Contains(const Bounty& bounty) const;

    bool started = false;
    bool isSaveLocked = false;
};

} // namespace Guild
