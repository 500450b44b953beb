#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/CommonDraftEngine.h"
#include "engine/league/DraftClass.h"

namespace VexoEngine20 {

class HockeyPlayer;

// The hockey league's yearly class of 100 rookie prospects. The draft staff's batting scout
// studies the forwards, the pitching scout the defencemen.
class HockeyDraftClass : public DraftClass {
    VEXO_RECORD(HockeyDraftClass)
public:
    static constexpr int32_t PLAYERS_COUNT = 100;
    static constexpr int32_t ROUND_BONUS = 10;
    static constexpr int32_t CHANCE_WITHOUT_SCOUT = 40;
    static constexpr size_t AUTO_SCOUT_FAVORITES = 20;

    std::vector<std::shared_ptr<HockeyPlayer>> ListPlayers;

    HockeyDraftClass() = default;
    explicit HockeyDraftClass(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The leader's tenth plus, on a d100 below 50 the pitching scout's, otherwise the batting
    // scout's draft skill; 40 in place of a missing scout.
    int ChanceToRevealProspect() const override;
    using DraftClass::GetPlayerById;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // A new class in place of any earlier one.
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override;
    // A drafted prospect leaves the class.
    void RemovePlayerFromList(const HockeyPlayer& player);
    // With the three draft jobs filled: the 20 prospects the staff rates best (the better the
    // scout, the closer to the truth) become favourites. False, with nothing changed, otherwise.
    bool AutoScoutDraft();
    // 0 for a player of another sport.
    static int GetDraftRating(const SportsPlayer& player);
};

// An AI team takes a non-goalie rated above 84 when the class has one (the best of them), else
// the first prospect at the position it needs most, else any prospect.
class HockeyDraftEngine : public CommonDraftEngine {
public:
    static constexpr int STAR_RATING = 84;
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine* personaEngine,
                                                      SportsTeam& team) override;
};

} // namespace VexoEngine20
