#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/CommonDraftEngine.h"
#include "engine/league/DraftClass.h"

namespace VexoEngine20 {

class FootballPlayer;

// The football league's yearly class of 130 rookie prospects. The draft staff's batting scout
// judges the offensive prospects, the pitching scout the defensive ones.
class FootballDraftClass : public DraftClass {
    VEXO_RECORD(FootballDraftClass)
public:
    static constexpr int32_t PLAYERS_COUNT = 130;
    static constexpr int32_t ROUND_BONUS = 20;
    static constexpr int32_t BASE_REVEAL_CHANCE = 15;
    static constexpr int32_t CHANCE_WITHOUT_SCOUT = 40;
    static constexpr size_t AUTO_SCOUT_FAVORITES = 16;

    std::vector<std::shared_ptr<FootballPlayer>> ListPlayers;

    FootballDraftClass() = default;
    explicit FootballDraftClass(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The leader's tenth plus 15 (15 without a leader), then on a D100 below 50 the defence scout's
    // skill, else the offence scout's; 40 for a missing one.
    int ChanceToRevealProspect() const override;
    using DraftClass::GetPlayerById;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // 20 a round plus the draft rating.
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override;
    // A drafted prospect leaves the class.
    void RemovePlayerFromList(const SportsPlayer& player);
    // With the three draft jobs filled: the 16 prospects the staff rates best become favourites (the
    // better the scouts, the closer to the truth). False, with nothing changed, otherwise.
    bool AutoScoutDraft();
    // 2 x rating - 120; 0 for a player of another sport.
    static int GetDraftRating(const SportsPlayer& player);
};

// An AI team takes the first prospect at the position it needs most, else any prospect.
class FootballDraftEngine : public CommonDraftEngine {
public:
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine* personaEngine, SportsTeam& team) override;
};

} // namespace VexoEngine20
