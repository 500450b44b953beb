/*
 * Ties a list of claimed triumph ids to one character id; TriumphEngine holds one such record per
 * avatar and saves them together.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "guild/triumphs/Triumph.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The triumphs one avatar has claimed, in claim order.
class TriumphCharacterProfile : public Platform::Record {
    VEXO_RECORD(TriumphCharacterProfile)
    std::vector<std::string> ListClaimedTriumphes;

    TriumphCharacterProfile() = default;
    explicit TriumphCharacterProfile(std::string characterId) : CharacterId(std::move(characterId)) {}

    void Visit(Platform::Archive& a) override;

    const std::string& GetCharacterId() const { return CharacterId; }
    // Compares ids, not objects, so a claim still holds when the configuration has been loaded
    // again into new Triumph instances.
    bool HasClaimedTriumph(const Triumph& triumph) const {
        return std::find(ListClaimedTriumphes.begin(), ListClaimedTriumphes.end(), triumph.Id) != ListClaimedTriumphes.end();
    }
    // No check for a repeat.
    void ClaimTriumph(const Triumph& triumph) { ListClaimedTriumphes.push_back(triumph.Id); }

private:
    // Set by the constructor or by Visit and otherwise read-only, since the engine finds an
    // avatar's record by it.
    std::string CharacterId;
};

} // namespace Guild
