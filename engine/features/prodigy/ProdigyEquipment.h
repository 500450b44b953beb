#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/ColorRgba.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A piece of the prodigy's gear (authored): what it adds to his four skills, who may wear it,
// and how it looks.
class ProdigyEquipment : public Platform::Record {
    VEXO_RECORD(ProdigyEquipment)
public:
    // The values are saved: never renumber them.
    enum class EquipmentType : int32_t { GLOVE = 0, BAT = 1, HAT = 2 };
    enum class EquipmentRarity : int32_t { COMMON = 0, UNCOMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4 };

    std::string Id = RandomExtension::GenerateId();
    std::string Name;
    bool IsEnabled = true;
    bool IsForPitchers = true;
    bool IsForBatters = true;
    EquipmentType Type = EquipmentType::GLOVE;
    EquipmentRarity Rarity = EquipmentRarity::COMMON;
    int32_t Skill1Bonus = 0;
    int32_t Skill2Bonus = 0;
    int32_t Skill3Bonus = 0;
    int32_t Skill4Bonus = 0;
    // Picture paths.
    std::string Decoration;
    std::shared_ptr<ColorRgba> ItemColor = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> DecorationColor = std::make_shared<ColorRgba>();

    ProdigyEquipment() = default;
    // For loaders: the id comes from the file, nothing is drawn.
    explicit ProdigyEquipment(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
