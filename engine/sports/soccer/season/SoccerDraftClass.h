#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/CommonDraftEngine.h"
#include "engine/league/DraftClass.h"

namespace VexoEngine20 {

class SoccerPlayer;

// A class of 100 rookie prospects. A soccer season holds no draft (its draft day lies past the
// season), so nothing in the league makes one; the class completes the sport's draft family.
class SoccerDraftClass : public DraftClass {
    VEXO_RECORD(SoccerDraftClass)
public:
    static constexpr int32_t PLAYERS_COUNT = 100;
    static constexpr int32_t ROUND_BONUS = 10;

    std::vector<std::shared_ptr<SoccerPlayer>> ListPlayers;

    SoccerDraftClass() = default;
    explicit SoccerDraftClass(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    using DraftClass::GetPlayerById;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // Refused as the draft rating is: soccer has none.
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // A new class in place of any earlier one, men or women as the current season's league.
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override;
    void RemovePlayerFromList(const SoccerPlayer& player);
    static int GetDraftRating(const SportsPlayer& player);
};

// An AI team takes the first prospect at the position it needs most, else any prospect.
class SoccerDraftEngine : public CommonDraftEngine {
public:
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine* personaEngine, SportsTeam& team) override;
};

} // namespace VexoEngine20
