/*
 * Checks the monster catalogue and writes its findings to a report instead of stopping at the
 * first problem. Validate goes through the kinds one by one, gathering ids while CheckKind tests
 * the values, then checks minion references against the gathered ids. Last, it asks whether the
 * catalogue as a whole covers the avatar levels and region themes that draws will ask for. Null
 * kinds are reported in the first pass and skipped afterwards.
 */
#include "guild/monsters/GuildMonsterValidator.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ValidationReport.h"
#include "guild/config/GameMasterData.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/world/GuildWorld.h"

namespace Guild {

using VexoEngine20::ValidationReport;

namespace {

using VexoEngine20::AssetCheck;

void CheckKind(const GuildMonsterMetadata& m, const std::string& at, const GameMasterData& data, AssetCheck& c) {
    c.NonEmpty(m.Name, at + ".Name");
    c.NotNegative(m.PowerLevel, at + ".PowerLevel");
    // A negative level passes here because the line above has already reported it, and cast to
    // size_t it would turn into a huge number. With 5 entries in XpClasses, levels 0 to 4 are
    // accepted.
    c.Require(m.PowerLevel < 0 || static_cast<size_t>(m.PowerLevel) < data.XpClasses.size(), at + ".PowerLevel",
              "has no entry in the configuration's XpClasses (" + std::to_string(data.XpClasses.size()) + " entries)");
    c.Require(m.AttacksPerRound >= 1 && m.AttacksPerRound <= 20, at + ".AttacksPerRound", "must be within 1..20");
    c.Require(m.DamageRollCount >= 1 && m.DamageRollCount <= 100, at + ".DamageRollCount", "must be within 1..100");
    c.Require(m.DamageRoll >= 1 && m.DamageRoll <= 1000, at + ".DamageRoll", "must be within 1..1000");
    c.Require(m.MaxHealth >= 1, at + ".MaxHealth", "must be at least 1");
    c.NotNegative(m.Armor, at + ".Armor");
    c.NotNegative(m.OverrideMagicArmor, at + ".OverrideMagicArmor");
    c.NotNegative(m.DamagesReduction, at + ".DamagesReduction");
    c.Require(!m.ListPowerTags.empty(), at + ".ListPowerTags", "must not be empty: a kind without a theme fits no region");
    c.AllInRange(m.ListPowerTags, POWER_TAG_COUNT, at + ".ListPowerTags", "power tag");
    for (size_t i = 0; i < m.ListPowerAffinities.size(); ++i) {
        const auto& a = m.ListPowerAffinities[i];
        const std::string member = AssetCheck::At(at + ".ListPowerAffinities", i);
        // A null affinity is reported and skipped, since the checks below read through the
        // pointer; the rest of the list is still checked.
        if (!c.NotNull(a, member)) continue;
        c.InRange(a->PowerTag, POWER_TAG_COUNT, member + ".PowerTag", "power tag");
        c.InRange(a->Type, 3, member + ".Type", "affinity type");
        c.NotNegative(a->AffinityValue, member + ".AffinityValue");
    }
}

} // namespace

void GuildMonsterValidator::Validate(const GuildMonsterMetadatas& monsters, const GameMasterData& data,
                                     const std::string& file, ValidationReport& report) {
    AssetCheck c(report, file);
    c.NonEmpty(monsters.ListMetadatas, "ListMetadatas");
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < monsters.ListMetadatas.size(); ++i) {
        const auto& m = monsters.ListMetadatas[i];
        const std::string at = AssetCheck::At("ListMetadatas", i);
        if (!c.NotNull(m, at)) continue;
        c.Id(m->Id, ids, at + ".Id");
        CheckKind(*m, at, data, c);
    }
    // This needs a second pass because a kind may name a minion that stands later in the list,
    // whose id is known only once the first pass has ended.
    for (size_t i = 0; i < monsters.ListMetadatas.size(); ++i) {
        const auto& m = monsters.ListMetadatas[i];
        if (!m) continue;
        for (size_t j = 0; j < m->ListMinions.size(); ++j) {
            const std::string member = AssetCheck::At(AssetCheck::At("ListMetadatas", i) + ".ListMinions", j);
            const std::string& id = m->ListMinions[j];
            // The comparison with the kind's own id runs only for a known id, so an unknown minion
            // is not tested further.
            if (c.Known(ids, id, member)) c.Require(id != m->Id, member, "a kind cannot be its own minion");
        }
    }

    // Tells whether some kind with the given boss flag meets a condition. The level check below
    // asks it for both flags at each level, so a MaxCharacterLevel of 3 means six requirements,
    // each needing a kind of exactly that level.
    auto exists = [&](bool isBoss, auto&& accept) {
        return std::any_of(monsters.ListMetadatas.begin(), monsters.ListMetadatas.end(),
                           [&](const auto& m) { return m && m->IsBoss == isBoss && accept(*m); });
    };
    // A quest asks for monsters around its avatars' level.
    for (int32_t level = 1; level <= data.MaxCharacterLevel; ++level)
        for (bool isBoss : {false, true})
            c.Require(exists(isBoss, [level](const GuildMonsterMetadata& m) { return m.PowerLevel == level; }),
                      "ListMetadatas",
                      std::string("needs ") + (isBoss ? "a boss" : "an ordinary kind") + " of power level " +
                          std::to_string(level));
    // The region draw widens its window until a kind with one of the region's themes fits.
    if (data.MainWorld)
        for (const auto& region : data.MainWorld->ListRegions) {
            if (!region) continue;
            // A draw filters by boss flag as well as by theme, so an ordinary kind with a fitting
            // tag does not make up for a missing boss.
            for (bool isBoss : {false, true})
                c.Require(exists(isBoss,
                                 [&](const GuildMonsterMetadata& m) {
                                     // One shared tag is enough, as in the filter of DrawMonster.
                                     // A region with an empty tag list matches no kind and so
                                     // gives a finding for both flags.
                                     return std::any_of(m.ListPowerTags.begin(), m.ListPowerTags.end(), [&](PowerTag t) {
                                         const auto& allowed = region->ListPossibleMonsterTags;
                                         return std::find(allowed.begin(), allowed.end(), t) != allowed.end();
                                     });
                                 }),
                          "ListMetadatas",
                          std::string("needs ") + (isBoss ? "a boss" : "an ordinary kind") +
                              " with a monster theme of region \"" + region->Id + "\"");
        }
}

} // namespace Guild
