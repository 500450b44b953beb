/*
 * Maps one triumph to its archive fields and builds the sentence shown for it: GetDescription
 * picks a template by the numeric value of Condition, puts the target into it and may append the
 * region.
 */
#include "guild/triumphs/Triumph.h"

#include "engine/core/Strings.h"

#include "engine/core/IStringProvider.h"
#include "engine/core/RandomExtension.h"
#include "guild/world/GuildRegion.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"

namespace Guild {

void Triumph::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Condition", Condition);
    a.Field("ConditionIntValue", ConditionIntValue);
    a.Field("IsRegional", IsRegional);
    a.Field("RegionId", RegionId);
}

Triumph::Triumph() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

std::string Triumph::GetDescription(const VexoEngine20::IStringProvider& stringProvider, const GuildRegion* region) const {
    const auto conditions = stringProvider.GetStringArray(CONDITIONS_ARRAY);
    // The enum value is the position in the array, so both must keep the same order; a negative
    // value becomes a huge size_t and also fails the bounds test.
    const auto index = static_cast<size_t>(Condition);
    // A string table without this entry shows no condition text rather than failing the screen.
    std::string text = index < conditions.size()
                           ? VexoEngine20::Strings::CountedText(Platform::Format(conditions[index], ConditionIntValue), ConditionIntValue)
                           : std::string();
    // Both tests are needed: a regional triumph described without its region object keeps the
    // plain condition text.
    if (region && IsRegional) text += stringProvider.GetString(REGION_FORMATTER, region->Name);
    return text;
}

} // namespace Guild
