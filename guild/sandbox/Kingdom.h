#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/persons/Npc.h"
#include "guild/sandbox/KnightPlace.h"

namespace Guild {

// A kingdom of the sandbox: health, treasury, ruler, allies and enemies (by id).
class Kingdom : public KnightPlace {
    VEXO_RECORD(Kingdom)
    std::vector<std::string> ListKindgomAllies;
    std::vector<std::string> ListKindgomEnemies;
    int32_t Health = 3;
    int32_t MaxHealth = 3;
    int32_t Gold = 100;
    std::shared_ptr<VexoEngine20::Npc> Ruler;

    Kingdom() = default;
    explicit Kingdom(Platform::LoadTag t) : KnightPlace(t) {}

    void Visit(Platform::Archive& a) override;

    bool IsDestroyed() const { return Health == 0; }
    // Kept within 0..MaxHealth.
    void AddHealth(int32_t bonus);
    // Never below 0.
    void AddGold(int32_t gold);
    // Mutual when this kingdom is the aggressor.
    void DeclareWar(Kingdom& kingdom, bool isAggressor);
    // The winner takes half of the loser's gold and makes the loser sign too; the loser pays half
    // of its own. Both end at full health. Allies stay allies.
    void DeclarePeace(Kingdom& otherKingdom, bool hasWon);
    void BecomeAlly(Kingdom& kingdom, bool isInitiator);
    bool IsEnemyWithKingdom(const std::string& kingdomId) const;
    bool IsAllyWithKingdom(const std::string& kingdomId) const;
};

} // namespace Guild
