#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/CommonDraftEngine.h"
#include "engine/league/DraftClass.h"

namespace VexoEngine20 {

class BasketballPlayer;

// The basketball league's yearly class of 75 rookie prospects.
class BasketballDraftClass : public DraftClass {
    VEXO_RECORD(BasketballDraftClass)
public:
    static constexpr int32_t PLAYERS_COUNT = 75;
    static constexpr int32_t ROUND_BONUS = 10;

    std::vector<std::shared_ptr<BasketballPlayer>> ListPlayers;

    BasketballDraftClass() = default;
    explicit BasketballDraftClass(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    using DraftClass::GetPlayerById;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // A new class in place of any earlier one.
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override;
    // His draft grade plus 10 a round: a later pick is judged more kindly.
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    // 0 for a player of another sport.
    static int GetDraftRating(const SportsPlayer& player);
};

// An AI team picks the first prospect (in class order) at the position it needs most; with no
// need met, any prospect.
class BasketballDraftEngine : public CommonDraftEngine {
public:
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine* personaEngine,
                                                      SportsTeam& team) override;
};

} // namespace VexoEngine20
