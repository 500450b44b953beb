/*
 * Loads the prodigy mode's tuning asset, checks its contents and answers lookups on it. Validation
 * walks the gear list, the curves and the nested events, reporting problems with the path of the
 * field at fault. Gear is found by id through an index of list positions that is built on demand
 * from const methods, so lookups change shared state. The colour, sprite and icon lookups pick
 * among the asset's own fields and fall back to a default. The archive visit carries the authored
 * fields but not the index.
 */
#include "engine/features/prodigy/ProdigyMetadata.h"

#include <unordered_set>
#include <utility>

#include "engine/core/ConfigAsset.h"
#include "engine/features/prodigy/ProdigyCharacter.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

std::shared_ptr<ProdigyMetadata> ProdigyMetadata::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<ProdigyMetadata>(resourcePath);
}

// Problems go into the report and the walk goes on, so one pass can list several. A null entry is
// reported and skipped before its fields are read.
void ProdigyMetadata::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    std::unordered_set<std::string> gearIds;
    for (size_t i = 0; i < ListEquipments.size(); ++i) {
        const std::string at = AssetCheck::At("ListEquipments", i);
        const auto& e = ListEquipments[i];
        if (!c.NotNull(e, at)) continue;
        c.Id(e->Id, gearIds, at + ".Id", "equipment id");
        // The bounds 3 and 5 match the number of values in EquipmentType and EquipmentRarity; a
        // value added to either enum needs its bound raised here.
        c.InRange(e->Type, 3, at + ".Type", "equipment type");
        c.InRange(e->Rarity, 5, at + ".Rarity", "rarity");
    }
    // This check needs gearIds filled by the loop above. An empty InitialItemId is accepted and
    // means no first item to look for.
    if (!InitialItemId.empty()) c.Known(gearIds, InitialItemId, "InitialItemId");
    // Offers are paired by index, so a price without its skill points, or the reverse, would leave
    // an offer half defined.
    c.Require(ListTrainingPrices.size() == ListTrainingSkillsPoints.size(), "ListTrainingSkillsPoints",
              "must pair with ListTrainingPrices");
    for (size_t i = 0; i < ListTrainingPrices.size(); ++i) c.NotNegative(ListTrainingPrices[i], AssetCheck::At("ListTrainingPrices", i));
    // Pointers to the members are listed so that no curve is copied. The null check comes first
    // because the key check dereferences the curve.
    for (const auto& [curve, name] : {std::pair{&SkillPricesCurve, "SkillPricesCurve"},
                                      {&SimulationScoringCurve, "SimulationScoringCurve"},
                                      {&RewardProdigyPointsCurve, "RewardProdigyPointsCurve"},
                                      {&RewardSkillsPointsCurve, "RewardSkillsPointsCurve"}})
        if (c.NotNull(*curve, name)) c.NonEmpty((*curve)->Keys, std::string(name) + ".Keys");
    c.Require(DaysInSeason > 0, "DaysInSeason", "must be positive");
    c.NotNegative(TimeBetweenGames, "TimeBetweenGames");
    c.Percent(ProbabilityForRandomEvent, "ProbabilityForRandomEvent");
    // The set is declared outside the loop over lists, so an event id must be unique across all
    // the lists, not just within its own.
    std::unordered_set<std::string> eventIds;
    for (size_t l = 0; l < ListEventsMetadata.size(); ++l) {
        const std::string list = AssetCheck::At("ListEventsMetadata", l);
        if (!c.NotNull(ListEventsMetadata[l], list)) continue;
        const auto& events = ListEventsMetadata[l]->ListEvents;
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string at = AssetCheck::At(list + ".ListEvents", i);
            const auto& e = events[i];
            if (!c.NotNull(e, at)) continue;
            c.Id(e->Id, eventIds, at + ".Id", "event id");
            c.NonEmpty(e->ListChoices, at + ".ListChoices");
            // The bound 10 matches the number of ConditionType values and must grow with that
            // enum.
            for (size_t k = 0; k < e->ListConditions.size(); ++k)
                if (c.NotNull(e->ListConditions[k], AssetCheck::At(at + ".ListConditions", k)))
                    c.InRange(e->ListConditions[k]->Type, 10, AssetCheck::At(at + ".ListConditions", k) + ".Type", "condition");
            for (size_t k = 0; k < e->ListChoices.size(); ++k) {
                const auto& choice = e->ListChoices[k];
                if (!c.NotNull(choice, AssetCheck::At(at + ".ListChoices", k))) continue;
                // The bound 8 below matches the number of RewardType values in the same way.
                for (size_t r = 0; r < choice->ListRewards.size(); ++r)
                    if (c.NotNull(choice->ListRewards[r], AssetCheck::At(at + ".ListChoices", k) + ".ListRewards"))
                        c.InRange(choice->ListRewards[r]->Type, 8, AssetCheck::At(at + ".ListChoices", k) + ".ListRewards.Type", "reward");
            }
        }
    }
}

// Stores positions, not pointers, so GetEquipmentById can compare the entry now at a position with
// the id asked for. Null entries get no key, yet indexedCount takes the full list size, because
// that is what a lookup compares.
void ProdigyMetadata::IndexEquipments() const {
    equipmentIndex.clear();
    for (size_t i = 0; i < ListEquipments.size(); ++i)
        if (ListEquipments[i]) equipmentIndex.try_emplace(ListEquipments[i]->Id, i); // the first one wins
    indexedCount = ListEquipments.size();
}

// Tries the index, and rebuilds it at most once more if the entry found no longer carries the id.
std::shared_ptr<ProdigyEquipment> ProdigyMetadata::GetEquipmentById(const std::string& itemId) const {
    // Trusts a position only if it is still inside the list and the item there still has this id;
    // otherwise the index is stale for it.
    auto hit = [&]() -> std::shared_ptr<ProdigyEquipment> {
        auto found = equipmentIndex.find(itemId);
        if (found == equipmentIndex.end() || found->second >= ListEquipments.size()) return nullptr;
        const auto& item = ListEquipments[found->second];
        return item && item->Id == itemId ? item : nullptr;
    };
    // Covers the first lookup and a list that grew or shrank. With an empty catalogue this runs on
    // each call, at little cost.
    if (indexedCount != ListEquipments.size() || equipmentIndex.empty()) IndexEquipments();
    if (auto item = hit()) return item;
    // An id the index never held returns at once, so unknown ids do not cause a rebuild each time.
    // This relies on entries not being given new ids in place.
    if (!equipmentIndex.contains(itemId)) return nullptr;
    IndexEquipments(); // the indexed entry moved
    // Null here means that the id has left the catalogue, since the index is now fresh.
    return hit();
}

// The pointer returned shares the asset's own colour object, so a change made through it shows on
// each item of that rarity.
std::shared_ptr<ColorRgba> ProdigyMetadata::GetItemColor(const ProdigyEquipment& item) const {
    using Rarity = ProdigyEquipment::EquipmentRarity;
    switch (item.Rarity) {
    case Rarity::UNCOMMON: return RarityColorUncommon;
    case Rarity::RARE: return RarityColorRare;
    case Rarity::EPIC: return RarityColorEpic;
    case Rarity::LEGENDARY: return RarityColorLegendary;
    default: return RarityColorCommon;
    }
}

// Returns a reference into this asset, valid only while the asset lives; copy the string to keep
// it longer.
const std::string& ProdigyMetadata::GetItemSpriteByItem(const ProdigyEquipment& item) const {
    using Type = ProdigyEquipment::EquipmentType;
    switch (item.Type) {
    case Type::GLOVE: return GloveSprite;
    case Type::HAT: return HatSprite;
    default: return BatSprite;
    }
}

// Level 0 has no case of its own and reaches RankIcon0 through the default. The reference lives as
// long as this asset.
const std::string& ProdigyMetadata::GetRankIcon(const ProdigyCharacter& character) const {
    switch (character.Level) {
    case 1: return RankIcon1;
    case 2: return RankIcon2;
    case 3: return RankIcon3;
    default: return RankIcon0;
    }
}

// equipmentIndex and indexedCount are left out because they are derived from ListEquipments and
// can be rebuilt from it.
void ProdigyMetadata::Visit(Platform::Archive& a) {
    a.Field("HighSchoolName", HighSchoolName);
    a.Field("SkillPricesCurve", SkillPricesCurve);
    a.Field("SimulationScoringCurve", SimulationScoringCurve);
    a.Field("RewardProdigyPointsCurve", RewardProdigyPointsCurve);
    a.Field("RewardSkillsPointsCurve", RewardSkillsPointsCurve);
    a.Field("TimeBetweenGames", TimeBetweenGames);
    a.Field("DaysInSeason", DaysInSeason);
    a.Field("ListEndHighSchoolMessages", ListEndHighSchoolMessages);
    a.Field("ListEndUniversityYearMessages", ListEndUniversityYearMessages);
    a.Field("ListEndProdigyMessages", ListEndProdigyMessages);
    a.Field("DropRateLegendary", DropRateLegendary);
    a.Field("DropRateEpic", DropRateEpic);
    a.Field("DropRateRare", DropRateRare);
    a.Field("DropRateUncommon", DropRateUncommon);
    a.Field("EquipmentCommonPrice", EquipmentCommonPrice);
    a.Field("EquipmentUncommonPrice", EquipmentUncommonPrice);
    a.Field("EquipmentRarePrice", EquipmentRarePrice);
    a.Field("EquipmentEpicPrice", EquipmentEpicPrice);
    a.Field("EquipmentLegendaryPrice", EquipmentLegendaryPrice);
    a.Field("PriceToRefreshShop", PriceToRefreshShop);
    a.Field("ListEventsMetadata", ListEventsMetadata);
    a.Field("ProbabilityForRandomEvent", ProbabilityForRandomEvent);
    a.Field("EquipmentHoursBetweenRefresh", EquipmentHoursBetweenRefresh);
    a.Field("EquipmentRecycleRate", EquipmentRecycleRate);
    // If this refills a list that was already indexed, the next lookup notices a changed size or a
    // moved entry and indexes again.
    a.Field("ListEquipments", ListEquipments);
    a.Field("BatSprite", BatSprite);
    a.Field("HatSprite", HatSprite);
    a.Field("GloveSprite", GloveSprite);
    a.Field("RarityColorCommon", RarityColorCommon);
    a.Field("RarityColorUncommon", RarityColorUncommon);
    a.Field("RarityColorRare", RarityColorRare);
    a.Field("RarityColorEpic", RarityColorEpic);
    a.Field("RarityColorLegendary", RarityColorLegendary);
    a.Field("InitialItemId", InitialItemId);
    a.Field("SummerWorkoutChoice", SummerWorkoutChoice);
    a.Field("ListSummerChoices", ListSummerChoices);
    // These two lists are matched by index, so an edit to one needs the same edit to the other.
    a.Field("ListTrainingPrices", ListTrainingPrices);
    a.Field("ListTrainingSkillsPoints", ListTrainingSkillsPoints);
    a.Field("RankIcon0", RankIcon0);
    a.Field("RankIcon1", RankIcon1);
    a.Field("RankIcon2", RankIcon2);
    a.Field("RankIcon3", RankIcon3);
}

} // namespace VexoEngine20
