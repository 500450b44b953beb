/*
 * Maps the session map assets to and from their archive and checks the authored values before they
 * can break map generation. The list's Validate walks the maps and hands each one a path prefix,
 * and each map then checks its own numbers and its four biome lists. Links between maps are
 * checked last, at list level, because a single map can't see the others' ids.
 */
#include "engine/features/sessionmap/SessionMapMetadata.h"

#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The quoted names are the keys that tie the fields to the authored data, so renaming one cuts it
// off from existing assets.
void SessionBiome::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Type", Type);
    a.Field("DescriptionFormatter", DescriptionFormatter);
    a.Field("DebugDescription", DebugDescription);
    a.Field("Probability", Probability);
    a.Field("BonusValue", BonusValue);
    a.Field("PositionBonus", PositionBonus);
}

void SessionMapMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("Background", Background);
    a.Field("Logo", Logo);
    a.Field("MapColor", MapColor);
    a.Field("StartingLives", StartingLives);
    a.Field("HasHealPoints", HasHealPoints);
    a.Field("HasMiniBossLevels", HasMiniBossLevels);
    a.Field("MaxLeavesLevel", MaxLeavesLevel);
    a.Field("MinLeavesLevelsNumber", MinLeavesLevelsNumber);
    a.Field("MaxLeavesLevelsNumber", MaxLeavesLevelsNumber);
    a.Field("MinOps", MinOps);
    a.Field("UnlockedMetadataId", UnlockedMetadataId);
    a.Field("WinReward", WinReward);
    a.Field("ListLevelBiomes", ListLevelBiomes);
    a.Field("ListBossBiomes", ListBossBiomes);
    a.Field("ListHardDifficultyBiomes", ListHardDifficultyBiomes);
    a.Field("ListExtremeDifficultyBiomes", ListExtremeDifficultyBiomes);
}

// The results of the number checks are not used to stop, so one run can report several problems of
// the same map.
void SessionMapMetadata::Validate(ValidationReport& report, std::string_view asset, std::string prefix) const {
    AssetCheck c(report, asset, std::move(prefix));
    // A branching factor of 0 would cap every depth at no node.
    c.Require(MaxLeavesLevel >= 1, "MaxLeavesLevel", "must be at least 1");
    // GenerateSessionMap makes no node at all for 0 depths. With 1 depth, its single node is both
    // start and boss.
    c.Require(MinLeavesLevelsNumber >= 1, "MinLeavesLevelsNumber", "must be at least 1");
    // The generator passes this pair to NextInt as lower and upper bound, so they must not be
    // swapped.
    c.Ordered(MinLeavesLevelsNumber, MaxLeavesLevelsNumber, "MinLeavesLevelsNumber");
    c.Require(StartingLives >= 1, "StartingLives", "must be at least 1");
    c.NotNegative(WinReward, "WinReward");
    // Each list is held by pointer, so no vector is copied, and the name beside it builds the path
    // in the report.
    for (const auto& [list, name] : {std::pair{&ListLevelBiomes, "ListLevelBiomes"},
                                     {&ListBossBiomes, "ListBossBiomes"},
                                     {&ListHardDifficultyBiomes, "ListHardDifficultyBiomes"},
                                     {&ListExtremeDifficultyBiomes, "ListExtremeDifficultyBiomes"}})
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& b = (*list)[i];
            const std::string at = AssetCheck::At(name, i);
            // A null entry is reported and then skipped, since the checks below dereference it.
            if (!c.NotNull(b, at)) continue;
            // BIOME_TYPES is 10, one past the last enum value 9; a new biome type must raise it as
            // well.
            c.InRange(b->Type, SessionBiome::BIOME_TYPES, at + ".Type", "biome type");
            c.Percent(b->Probability, at + ".Probability");
        }
}

void SessionMapMetadatas::Visit(Platform::Archive& a) {
    a.Field("EntryPrice", EntryPrice);
    a.Field("ListMetadatas", ListMetadatas);
}

std::shared_ptr<SessionMapMetadatas> SessionMapMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<SessionMapMetadatas>(resourcePath);
}

// Works in two passes: the first gathers every map id, the second checks the unlock links. In one
// pass, a map that unlocks a later one in the list would be looked up before that id was known.
void SessionMapMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListMetadatas.size(); ++i) {
        const auto& m = ListMetadatas[i];
        const std::string at = AssetCheck::At("ListMetadatas", i);
        if (!c.NotNull(m, at)) continue;
        c.Id(m->Id, ids, at + ".Id", "map id");
        m->Validate(report, asset, at + ".");
    }
    // An empty UnlockedMetadataId means no link and is not checked; null entries were already
    // reported above.
    for (size_t i = 0; i < ListMetadatas.size(); ++i)
        if (ListMetadatas[i] && !ListMetadatas[i]->UnlockedMetadataId.empty())
            c.Known(ids, ListMetadatas[i]->UnlockedMetadataId, AssetCheck::At("ListMetadatas", i) + ".UnlockedMetadataId");
}

// The first match wins and null entries are passed over. An unknown id gives null, which callers
// must handle.
std::shared_ptr<SessionMapMetadata> SessionMapMetadatas::GetMetadataById(const std::string& id) const {
    for (const auto& m : ListMetadatas)
        if (m && m->Id == id) return m;
    return nullptr;
}

} // namespace VexoEngine20
