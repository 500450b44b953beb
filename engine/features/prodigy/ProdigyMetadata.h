#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/catalogue/ColorRgba.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/catalogue/Curve.h"
#include "engine/features/prodigy/ProdigyEquipment.h"
#include "engine/features/prodigy/ProdigyRandomEvent.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ProdigyCharacter;

// The authored tuning of the prodigy mode, handed to its engine at start-up: curves of prices,
// runs and rewards, the school year's length, the shop's rarity draw and prices, the events,
// the gear catalogue, pictures and colours, and the texts and choices of the year-end and summer
// screens. Pictures are resource paths.
class ProdigyMetadata : public Platform::Record {
    VEXO_RECORD(ProdigyMetadata)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Prodigy/ProdigyMetadata";

    std::string HighSchoolName;
    std::shared_ptr<Curve> SkillPricesCurve = std::make_shared<Curve>();
    std::shared_ptr<Curve> SimulationScoringCurve = std::make_shared<Curve>();
    std::shared_ptr<Curve> RewardProdigyPointsCurve = std::make_shared<Curve>();
    std::shared_ptr<Curve> RewardSkillsPointsCurve = std::make_shared<Curve>();
    // Hours.
    int32_t TimeBetweenGames = 2;
    // Games per school year.
    int32_t DaysInSeason = 82;
    std::vector<std::string> ListEndHighSchoolMessages;
    std::vector<std::string> ListEndUniversityYearMessages;
    std::vector<std::string> ListEndProdigyMessages;
    // Cumulative percent thresholds of the shop's rarity draw.
    float DropRateLegendary = 0;
    float DropRateEpic = 0;
    float DropRateRare = 0;
    float DropRateUncommon = 0;
    int32_t EquipmentCommonPrice = 0;
    int32_t EquipmentUncommonPrice = 0;
    int32_t EquipmentRarePrice = 0;
    int32_t EquipmentEpicPrice = 0;
    int32_t EquipmentLegendaryPrice = 0;
    int32_t PriceToRefreshShop = 0;
    std::vector<std::shared_ptr<ProdigyEventsMetadatas>> ListEventsMetadata;
    // Percent per game since the last event draw.
    int32_t ProbabilityForRandomEvent = 0;
    // Hours.
    int32_t EquipmentHoursBetweenRefresh = 0;
    float EquipmentRecycleRate = 0;
    std::vector<std::shared_ptr<ProdigyEquipment>> ListEquipments;
    std::string BatSprite;
    std::string HatSprite;
    std::string GloveSprite;
    std::shared_ptr<ColorRgba> RarityColorCommon = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> RarityColorUncommon = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> RarityColorRare = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> RarityColorEpic = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> RarityColorLegendary = std::make_shared<ColorRgba>();
    // Owned and worn by a new prodigy.
    std::string InitialItemId;
    std::shared_ptr<ProdigyRandomEventChoice> SummerWorkoutChoice = std::make_shared<ProdigyRandomEventChoice>();
    std::vector<std::shared_ptr<ProdigyRandomEventChoice>> ListSummerChoices;
    // Training offers, paired by index.
    std::vector<int32_t> ListTrainingPrices;
    std::vector<int32_t> ListTrainingSkillsPoints;
    // The four school years.
    std::string RankIcon0;
    std::string RankIcon1;
    std::string RankIcon2;
    std::string RankIcon3;

    // The first equipment of the catalogue with that id; none when no entry has it. Lookups
    // index the catalogue: one thread at a time, as the mode's engine runs.
    std::shared_ptr<ProdigyEquipment> GetEquipmentById(const std::string& itemId) const;
    // The colour of the item's rarity; an unknown rarity has the common colour.
    std::shared_ptr<ColorRgba> GetItemColor(const ProdigyEquipment& item) const;
    // The picture of the item's kind: glove, hat, and the bat for any other kind.
    const std::string& GetItemSpriteByItem(const ProdigyEquipment& item) const;
    // The icon of the prodigy's school year; high school's for any level outside 1..3.
    const std::string& GetRankIcon(const ProdigyCharacter& character) const;

    // Reads and validates the asset.
    static std::shared_ptr<ProdigyMetadata> Load(std::string_view resourcePath = RESOURCE_PATH);
    // Gear ids unique and the first item known; enum values known; training offers paired; the
    // curves, the season length and the event chance usable; events' ids unique and each with a choice.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;

private:
    // The catalogue's id index, made at the first lookup (an authored asset is not edited once
    // read) and made again when the list grows or shrinks or an entry moved.
    void IndexEquipments() const;
    mutable std::unordered_map<std::string, size_t> equipmentIndex;
    mutable size_t indexedCount = 0;
};

} // namespace VexoEngine20
