/*
 * Keeps a kingdom's health and gold within bounds and its relations with others as lists of ids.
 * War, peace and alliance change both sides through one mirrored call, whose false flag stops the
 * two from calling each other forever.
 */
#include "guild/sandbox/Kingdom.h"
#include "platform/serialization/Archive.h"

#include <algorithm>
#include <limits>

namespace Guild {

void Kingdom::Visit(Platform::Archive& a) {
    KnightPlace::Visit(a);
    a.Field("ListKindgomAllies", ListKindgomAllies);
    a.Field("ListKindgomEnemies", ListKindgomEnemies);
    a.Field("Health", Health);
    a.Field("MaxHealth", MaxHealth);
    a.Field("Gold", Gold);
    a.Field("Ruler", Ruler);
}

// Added in 64 bits so that a large bonus cannot overflow before the clamp. The upper bound is at
// least 0 because std::clamp needs ordered limits.
void Kingdom::AddHealth(int32_t bonus) {
    Health = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Health} + bonus, 0, std::max(0, MaxHealth)));
}

void Kingdom::AddGold(int32_t gold) {
    Gold = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Gold} + gold, 0, std::numeric_limits<int32_t>::max()));
}

// Declaring twice stores the id twice; DeclarePeace erases every copy.
void Kingdom::DeclareWar(Kingdom& kingdom, bool isAggressor) {
    ListKindgomEnemies.push_back(kingdom.Id);
    if (isAggressor) kingdom.DeclareWar(*this, false);
}

void Kingdom::DeclarePeace(Kingdom& otherKingdom, bool hasWon) {
    std::erase(ListKindgomEnemies, otherKingdom.Id);
    if (hasWon) {
        // The winner must collect before the loser signs, as signing halves the loser's gold. With
        // 100 against 75, the winner gains 37 and has 137, and the loser then pays 37 and keeps
        // 38.
        AddGold(otherKingdom.Gold / 2);
        otherKingdom.DeclarePeace(*this, false);
    } else {
        AddGold(-(Gold / 2));
    }
    Health = MaxHealth;
}

void Kingdom::BecomeAlly(Kingdom& kingdom, bool isInitiator) {
    ListKindgomAllies.push_back(kingdom.Id);
    if (isInitiator) kingdom.BecomeAlly(*this, false);
}

bool Kingdom::IsEnemyWithKingdom(const std::string& kingdomId) const {
    return std::find(ListKindgomEnemies.begin(), ListKindgomEnemies.end(), kingdomId) != ListKindgomEnemies.end();
}

bool Kingdom::IsAllyWithKingdom(const std::string& kingdomId) const {
    return std::find(ListKindgomAllies.begin(), ListKindgomAllies.end(), kingdomId) != ListKindgomAllies.end();
}

} // namespace Guild
