#include "engine/features/prodigy/ProdigyMetadata.h"

#include "engine/features/prodigy/ProdigyCharacter.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ProdigyMetadata::IndexEquipments() const {
    equipmentIndex.clear();
    for (size_t i = 0; i < ListEquipments.size(); ++i)
        if (ListEquipments[i]) equipmentIndex.try_emplace(ListEquipments[i]->Id, i); // the first one wins
    indexedCount = ListEquipments.size();
}

std::shared_ptr<ProdigyEquipment> ProdigyMetadata::GetEquipmentById(const std::string& itemId) const {
    auto hit = [&]() -> std::shared_ptr<ProdigyEquipment> {
        auto found = equipmentIndex.find(itemId);
        if (found == equipmentIndex.end() || found->second >= ListEquipments.size()) return nullptr;
        const auto& item = ListEquipments[found->second];
        return item && item->Id == itemId ? item : nullptr;
    };
    if (indexedCount != ListEquipments.size() || equipmentIndex.empty()) IndexEquipments();
    if (auto item = hit()) return item;
    if (!equipmentIndex.contains(itemId)) return nullptr;
    IndexEquipments(); // the indexed entry moved
    return hit();
}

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

const std::string& ProdigyMetadata::GetItemSpriteByItem(const ProdigyEquipment& item) const {
    using Type = ProdigyEquipment::EquipmentType;
    switch (item.Type) {
    case Type::GLOVE: return GloveSprite;
    case Type::HAT: return HatSprite;
    default: return BatSprite;
    }
}

const std::string& ProdigyMetadata::GetRankIcon(const ProdigyCharacter& character) const {
    switch (character.Level) {
    case 1: return RankIcon1;
    case 2: return RankIcon2;
    case 3: return RankIcon3;
    default: return RankIcon0;
    }
}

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
    a.Field("ListTrainingPrices", ListTrainingPrices);
    a.Field("ListTrainingSkillsPoints", ListTrainingSkillsPoints);
    a.Field("RankIcon0", RankIcon0);
    a.Field("RankIcon1", RankIcon1);
    a.Field("RankIcon2", RankIcon2);
    a.Field("RankIcon3", RankIcon3);
}

} // namespace VexoEngine20
