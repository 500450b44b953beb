/*
 * Decides which triumphs an avatar has reached and records the claims. Progress is computed on
 * demand from the character's statistics and is not stored here, while claims live in one list of
 * profiles shared through Instance(). A claim puts the triumph's id into the character's profile,
 * after which the whole list is written. Lookups and saves reach that list through
 * GetCharacterProfiles, because the member itself stays empty until the first load.
 */
#include "guild/triumphs/TriumphEngine.h"

#include "engine/core/ListExtensions.h"
#include "engine/core/persistence/SavedState.h"
#include "guild/config/GuildSaves.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"

namespace Guild {

using Condition = Triumph::TriumphCondition;

TriumphEngine& TriumphEngine::Instance() {
    static TriumphEngine engine;
    return engine;
}

void TriumphEngine::ResetForTests() {
    auto& e = Instance();
    e.Triumphes.reset();
    e.loaded = false;
    e.listTriumphCharacterProfiles.clear();
}

// The configuration stays bound, unlike in ResetForTests. Profile references obtained before this
// call must not be used after it, as the list gives up its records.
void TriumphEngine::ForgetGame() {
    loaded = false;
    listTriumphCharacterProfiles.clear();
}

const Triumphes& TriumphEngine::GetTriumphes() {
    // Loaded once and then reused; a configuration bound beforehand is taken as it is, without
    // asking GuildEngine for its master data.
    if (!Triumphes) Triumphes = Triumphes::Load(GuildEngine::Instance().GameMasterData());
    return *Triumphes;
}

std::vector<std::shared_ptr<TriumphCharacterProfile>>& TriumphEngine::GetCharacterProfiles() {
    if (!loaded) {
        listTriumphCharacterProfiles = VexoEngine20::LoadSavedState<std::vector<std::shared_ptr<TriumphCharacterProfile>>>(
            GuildSaves::Saver(), PREFS_TRIUMPHS, true);
        // GetCharacterTriumphs dereferences the entries without a null test, so null ones are
        // dropped here, right after loading.
        std::erase_if(listTriumphCharacterProfiles, [](const auto& p) { return !p; });
        loaded = true;
    }
    return listTriumphCharacterProfiles;
}

// Going through GetCharacterProfiles loads the stored list first if needed, so a save made before
// any read does not replace it with an empty one.
void TriumphEngine::SaveCharacterProfiles() { GuildSaves::Saver().Save(PREFS_TRIUMPHS, GetCharacterProfiles(), true); }

TriumphCharacterProfile& TriumphEngine::GetCharacterTriumphs(const GuildCharacter& character) {
    auto& profiles = GetCharacterProfiles();
    for (const auto& profile : profiles)
        if (profile->GetCharacterId() == character.Id) return *profile;
    // The vector holds pointers, so profile references returned earlier stay valid when it grows
    // here.
    profiles.push_back(std::make_shared<TriumphCharacterProfile>(character.Id));
    return *profiles.back();
}

// A mere query can add an empty profile for the character to the list; it is not written until
// something saves.
bool TriumphEngine::IsTriumphClaimed(const GuildCharacter& character, const Triumph& triumph) {
    return GetCharacterTriumphs(character).HasClaimedTriumph(triumph);
}

void TriumphEngine::ClaimTriumph(const GuildCharacter& character, const Triumph& triumph) {
    GetCharacterTriumphs(character).ClaimTriumph(triumph);
    SaveCharacterProfiles();
}

int32_t TriumphEngine::GetTriumphProgress(const GuildHuman& human, const Triumph& triumph) const {
    if (!human.Character) return 0;
    const auto& character = *human.Character;
    auto& stats = human.Character->GetCharacterStats();
    switch (triumph.Condition) {
    case Condition::QuestsPlayed:
        // A regional triumph reads the count of its own region, and a region without an entry
        // yields the map's default value.
        return triumph.IsRegional ? VexoEngine20::ListExtensions::GetValueOrDefault(stats.MapRegionIdAndQuestsCount, triumph.RegionId)
                                  : stats.QuestsPlayed;
    case Condition::QuestsFinished: return stats.QuestsSuccess;
    case Condition::DungeonsPlayed: return stats.DungeonsPlayed;
    case Condition::DungeonSuccess: return stats.DungeonSuccess;
    case Condition::MonstersKilled:
        // Kills are not kept per region: a regional one follows the count kept under its id
        // (the configuration refuses such triumphs).
        return triumph.IsRegional ? VexoEngine20::ListExtensions::GetValueOrDefault(stats.MapMonsterIdAndKilledCount, triumph.RegionId)
                                  : stats.MonstersKilled;
    case Condition::MonstersKilledWithPower: return stats.MonstersKilledWithPower;
    case Condition::CharacterLevel: return character.Level;
    }
    // Reached only by a Condition value outside the enum; with a target of at least 1 such a
    // triumph cannot be claimed.
    return 0;
}

int32_t TriumphEngine::GetCategoryPoints(const GuildCharacter& character, const TriumphCategory& category) {
    if (category.ListTriumphes.empty()) return 0;
    // Integer division drops the remainder: 100 points over 3 triumphs make a share of 33, so all
    // three claimed give 99. The empty list is turned away above because it would divide by zero.
    const int32_t share = category.TriumphPoints / static_cast<int32_t>(category.ListTriumphes.size());
    const auto& profile = GetCharacterTriumphs(character);
    int32_t claimed = 0;
    for (const auto& triumph : category.ListTriumphes)
        if (triumph && profile.HasClaimedTriumph(*triumph)) ++claimed;
    return share * claimed;
}

bool TriumphEngine::IsCategoryListed(const TriumphCategory& category) const {
    return category.RequiredFeature == FeatureType::Generic || GuildEngine::Instance().IsFeatureEnabled(category.RequiredFeature);
}

bool TriumphEngine::CanClaimTriumph(const GuildHuman& human, const Triumph& triumph) {
    // The avatar test comes first, so no profile is looked up or created for a member without one.
    return human.Character && CanClaimTriumph(human, GetCharacterTriumphs(*human.Character), triumph);
}

bool TriumphEngine::CanClaimTriumph(const GuildHuman& human, const TriumphCharacterProfile& profile,
                                    const Triumph& triumph) const {
    return !profile.HasClaimedTriumph(triumph) && GetTriumphProgress(human, triumph) >= triumph.ConditionIntValue;
}

int32_t TriumphEngine::ClaimAllClaimableTriumphs(const GuildHuman& human) {
    int32_t claimed = 0;
    // The avatar's record, found once for the whole walk, when the first triumph is checked.
    TriumphCharacterProfile* profile = nullptr;
    for (const auto& category : GetTriumphes().ListCategories) {
        if (!category || !IsCategoryListed(*category)) continue;
        for (const auto& triumph : category->ListTriumphes) {
            if (!triumph || !human.Character) continue;
            if (!profile) profile = &GetCharacterTriumphs(*human.Character);
            // The profile already includes the claims made earlier in this walk, so an id met
            // twice is claimed and counted once.
            if (!CanClaimTriumph(human, *profile, *triumph)) continue;
            profile->ClaimTriumph(*triumph);
            ++claimed;
        }
    }
    // One write for the whole batch.
    if (claimed > 0) SaveCharacterProfiles();
    return claimed;
}

} // namespace Guild
