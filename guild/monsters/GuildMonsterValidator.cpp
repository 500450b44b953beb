#include "guild/monsters/GuildMonsterValidator.h"

#include <algorithm>
#include <unordered_set>

#include "guild/config/AssetChecker.h"
#include "guild/config/GameMasterData.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/world/GuildWorld.h"

namespace Guild {

using VexoEngine20::ValidationReport;

namespace {

std::string At(std::string_view list, size_t i) { return AssetChecker::At(list, i); }

template <class E>
bool Named(E value, int32_t count) {
    auto v = static_cast<int32_t>(value);
    return v >= 0 && v < count;
}

void CheckKind(const GuildMonsterMetadata& m, const std::string& at, const std::string& file, const GameMasterData& data,
               ValidationReport& r) {
    auto require = [&](bool ok, const std::string& member, const std::string& message) {
        r.Require(ok, file, at + "." + member, message);
    };
    require(!m.Name.empty(), "Name", "must not be empty");
    require(m.PowerLevel >= 0, "PowerLevel", "must not be negative");
    require(m.PowerLevel < 0 || static_cast<size_t>(m.PowerLevel) < data.XpClasses.size(), "PowerLevel",
            "has no entry in the configuration's XpClasses (" + std::to_string(data.XpClasses.size()) + " entries)");
    require(m.AttacksPerRound >= 1 && m.AttacksPerRound <= 20, "AttacksPerRound", "must be within 1..20");
    require(m.DamageRollCount >= 1 && m.DamageRollCount <= 100, "DamageRollCount", "must be within 1..100");
    require(m.DamageRoll >= 1 && m.DamageRoll <= 1000, "DamageRoll", "must be within 1..1000");
    require(m.MaxHealth >= 1, "MaxHealth", "must be at least 1");
    require(m.Armor >= 0, "Armor", "must not be negative");
    require(m.OverrideMagicArmor >= 0, "OverrideMagicArmor", "must not be negative");
    require(m.DamagesReduction >= 0, "DamagesReduction", "must not be negative");
    require(!m.ListPowerTags.empty(), "ListPowerTags", "must not be empty: a kind without a theme fits no region");
    for (size_t i = 0; i < m.ListPowerTags.size(); ++i)
        require(Named(m.ListPowerTags[i], POWER_TAG_COUNT), At("ListPowerTags", i), "is not a power tag");
    for (size_t i = 0; i < m.ListPowerAffinities.size(); ++i) {
        const auto& a = m.ListPowerAffinities[i];
        const std::string member = At("ListPowerAffinities", i);
        if (!a) {
            require(false, member, "must not be null");
            continue;
        }
        require(Named(a->PowerTag, POWER_TAG_COUNT), member + ".PowerTag", "is not a power tag");
        require(Named(a->Type, 3), member + ".Type", "is not an affinity type");
        require(a->AffinityValue >= 0, member + ".AffinityValue", "must not be negative");
    }
}

} // namespace

void GuildMonsterValidator::Validate(const GuildMonsterMetadatas& monsters, const GameMasterData& data,
                                     const std::string& file, ValidationReport& r) {
    r.RequireNonEmpty(monsters.ListMetadatas, file, "ListMetadatas");
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < monsters.ListMetadatas.size(); ++i) {
        const auto& m = monsters.ListMetadatas[i];
        const std::string at = At("ListMetadatas", i);
        if (!r.Require(m != nullptr, file, at, "must not be null")) continue;
        if (r.Require(!m->Id.empty(), file, at + ".Id", "must not be empty"))
            r.Require(ids.insert(m->Id).second, file, at + ".Id", "duplicate id \"" + m->Id + "\"");
        CheckKind(*m, at, file, data, r);
    }
    for (size_t i = 0; i < monsters.ListMetadatas.size(); ++i) {
        const auto& m = monsters.ListMetadatas[i];
        if (!m) continue;
        for (size_t j = 0; j < m->ListMinions.size(); ++j) {
            const std::string member = At(At("ListMetadatas", i) + ".ListMinions", j);
            const std::string& id = m->ListMinions[j];
            if (r.RequireId(ids, id, file, member)) r.Require(id != m->Id, file, member, "a kind cannot be its own minion");
        }
    }

    auto exists = [&](bool isBoss, auto&& accept) {
        return std::any_of(monsters.ListMetadatas.begin(), monsters.ListMetadatas.end(),
                           [&](const auto& m) { return m && m->IsBoss == isBoss && accept(*m); });
    };
    // A quest asks for monsters around its avatars' level.
    for (int32_t level = 1; level <= data.MaxCharacterLevel; ++level)
        for (bool isBoss : {false, true})
            r.Require(exists(isBoss, [level](const GuildMonsterMetadata& m) { return m.PowerLevel == level; }), file,
                      "ListMetadatas",
                      std::string("needs ") + (isBoss ? "a boss" : "an ordinary kind") + " of power level " +
                          std::to_string(level));
    // The region draw widens its window until a kind with one of the region's themes fits.
    if (data.MainWorld)
        for (const auto& region : data.MainWorld->ListRegions) {
            if (!region) continue;
            for (bool isBoss : {false, true})
                r.Require(exists(isBoss,
                                 [&](const GuildMonsterMetadata& m) {
                                     return std::any_of(m.ListPowerTags.begin(), m.ListPowerTags.end(), [&](PowerTag t) {
                                         const auto& allowed = region->ListPossibleMonsterTags;
                                         return std::find(allowed.begin(), allowed.end(), t) != allowed.end();
                                     });
                                 }),
                          file, "ListMetadatas",
                          std::string("needs ") + (isBoss ? "a boss" : "an ordinary kind") +
                              " with a monster theme of region \"" + region->Id + "\"");
        }
}

} // namespace Guild
