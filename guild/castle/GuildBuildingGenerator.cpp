/*
 * Turns a generator's value per level into the amount it grants and into the text that describes
 * it. The label format is picked by the number of the type, so the order of the string array must
 * follow the enum. Amount and label are computed separately: the amount is truncated, while the
 * label formats the float itself.
 */
#include "guild/castle/GuildBuildingGenerator.h"

#include <algorithm>

#include "engine/core/IStringProvider.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

namespace {

// A value outside the enumerators falls through to the empty string.
const char* SkillTypeName(SkillType type) {
    switch (type) {
    case SkillType::Trade: return "Trade";
    case SkillType::Craft: return "Craft";
    case SkillType::Knowledge: return "Knowledge";
    case SkillType::GuildMaster: return "GuildMaster";
    }
    return "";
}

} // namespace

void GuildBuildingGenerator::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("Frequency", Frequency);
    a.Field("ValuePerLevel", ValuePerLevel);
    a.Field("ProbabilityToGenerateHardCurrency", ProbabilityToGenerateHardCurrency);
    a.Field("UnitId", UnitId);
    a.Field("ProbabilityToGenerateSkillPoint", ProbabilityToGenerateSkillPoint);
    a.Field("SkillType", SkillType);
}

// Fractions are lost on the total, not per level: 0.5 per level gives 0 at level 1 and 1 at levels
// 2 and 3.
int32_t GuildBuildingGenerator::GetAmount(int32_t level) const {
    return Platform::TruncateToInt(ValuePerLevel * static_cast<float>(level));
}

std::string GuildBuildingGenerator::GetGeneratorLabel(const VexoEngine20::IStringProvider& stringProvider,
                                                      int32_t level) const {
    const auto texts = stringProvider.GetStringArray(LABELS_KEY);
    const auto index = static_cast<int32_t>(Type);
    // A type without an entry in the array gets an empty format instead of a read past its end.
    const std::string text = index >= 0 && static_cast<size_t>(index) < texts.size() ? texts[static_cast<size_t>(index)]
                                                                                      : std::string();
    const int32_t shown = std::max(1, level);
    // The chance grows with the level, so 15 percent shows as 45 at level 3; the product is taken
    // in 64 bits to keep it from overflowing. The number of points in the text is a fixed 1.
    if (Type == GeneratorType::Skill)
        return stringProvider.GetString(PROBABILITY_KEY, int64_t{ProbabilityToGenerateSkillPoint} * shown) +
               Platform::Format(text, 1, SkillTypeName(SkillType));
    float value = ValuePerLevel * static_cast<float>(shown);
    // The speed bonus is configured as a fraction and shown as a percentage: 0.25 per level at
    // level 2 reads as 50.
    if (Type == GeneratorType::BuildingSpeed)
        value *= 100.0f;
    std::string label = Platform::Format(text, value);
    // Unlike the skill chance, this one does not scale with the level; only the value after it
    // does.
    if (Type == GeneratorType::CastleHardCurrency)
        label = stringProvider.GetString(PROBABILITY_KEY, ProbabilityToGenerateHardCurrency) + label;
    return label;
}

} // namespace Guild
