#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "guild/triumphs/TriumphCharacterProfile.h"
#include "guild/triumphs/Triumphes.h"

namespace Guild {

class GuildCharacter;
class GuildHuman;

// The avatars' triumphs: progress read live from their lifetime statistics, claims kept per
// avatar and saved whole under "PREFS_TRIUMPHS", category points.
class TriumphEngine {
public:
    static constexpr const char PREFS_TRIUMPHS[] = "PREFS_TRIUMPHS";

    static TriumphEngine& Instance();
    // Back to a fresh engine: nothing loaded, no bound configuration.
    static void ResetForTests();
    // A new game: the saved profiles are forgotten (the next use loads what is stored then).
    void ForgetGame();

    TriumphEngine(const TriumphEngine&) = delete;
    TriumphEngine& operator=(const TriumphEngine&) = delete;

    // Set by the scene; unbound, it is read from the resources on first use.
    std::shared_ptr<const Guild::Triumphes> Triumphes;
    const Guild::Triumphes& GetTriumphes();

    // Loaded on first use; a new empty list (not saved) when nothing is stored.
    std::vector<std::shared_ptr<TriumphCharacterProfile>>& GetCharacterProfiles();
    void SaveCharacterProfiles();
    // Created empty and kept (saved with the next claim) when the avatar has none yet.
    TriumphCharacterProfile& GetCharacterTriumphs(const GuildCharacter& character);
    bool IsTriumphClaimed(const GuildCharacter& character, const Triumph& triumph);
    void ClaimTriumph(const GuildCharacter& character, const Triumph& triumph);
    int32_t GetTriumphProgress(const GuildHuman& human, const Triumph& triumph) const;
    int32_t GetCategoryPoints(const GuildCharacter& character, const TriumphCategory& category);

    // Whether the screens list the category: Generic or its feature released.
    bool IsCategoryListed(const TriumphCategory& category) const;
    // Unclaimed and reached by the member's avatar.
    bool CanClaimTriumph(const GuildHuman& human, const Triumph& triumph);
    // Claims for the member's avatar every reachable triumph of the listed categories, in
    // display order; returns how many.
    int32_t ClaimAllClaimableTriumphs(const GuildHuman& human);

private:
    TriumphEngine() = default;

    bool CanClaimTriumph(const GuildHuman& human, const TriumphCharacterProfile& profile, const Triumph& triumph) const;

    bool loaded = false;
    std::vector<std::shared_ptr<TriumphCharacterProfile>> listTriumphCharacterProfiles;
};

} // namespace Guild
