/*
 * Saves and loads one kind of bounty, and turns a target number x into the sentence shown for it
 * and the gold and experience it pays. The description and both rewards take the same x, so they
 * agree only when the caller passes one value to all three. No progress is kept here; x and the
 * region arrive as arguments.
 */
#include "guild/bounties/BountyTemplate.h"

#include "engine/core/Strings.h"

#include "engine/core/IStringProvider.h"
#include "engine/core/RandomExtension.h"
#include "guild/world/GuildRegion.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

void BountyTemplate::Visit(Platform::Archive& a) {
    a.Field("TemplateId", TemplateId);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("Type", Type);
    a.Field("Description", Description);
    a.Field("DurationInHours", DurationInHours);
    a.Field("BountyPointsPrice", BountyPointsPrice);
    a.Field("CanBeRegionSpecific", CanBeRegionSpecific);
    a.Field("MinRangeValueInt", MinRangeValueInt);
    a.Field("MaxRangeValueInt", MaxRangeValueInt);
    a.Field("XFactorForGoldReward", XFactorForGoldReward);
    a.Field("XFactorForXpReward", XFactorForXpReward);
    a.Field("BountyPointsReward", BountyPointsReward);
}

BountyTemplate::BountyTemplate() : TemplateId(VexoEngine20::RandomExtension::GenerateShortId()) {}

std::string BountyTemplate::GetFormattedDescription(const VexoEngine20::IStringProvider& stringProvider, float x,
                                                    const GuildRegion* region) const {
    const std::string value = Platform::FormatArg(x).ToString();
    std::string text;
    text.reserve(Description.size());
    // Each capital X is replaced, even one inside an ordinary word. With a target that formats as
    // 20, "Kill X monsters" becomes "Kill 20 monsters".
    for (char ch : Description) {
        if (ch == TARGET_PLACEHOLDER)
            text += value;
        else
            text += ch;
    }
    // Runs before the place is added, so the region's name does not pass through this step.
    text = VexoEngine20::Strings::CountedText(text, x);
    if (region) {
        // The place goes inside the sentence, before its full stop: "... on monsters in Thornwick."
        const bool stop = !text.empty() && text.back() == '.';
        if (stop) text.pop_back();
        text += stringProvider.GetString(REGION_FORMATTER, region->Name);
        if (stop) text += '.';
    }
    return text;
}

// The fraction is dropped: a factor of 1.5 and a target of 5 give 7.5, paid as 7.
int32_t BountyTemplate::GetGoldReward(float x) const { return Platform::TruncateToInt(XFactorForGoldReward * x); }

int32_t BountyTemplate::GetXpReward(float x) const { return Platform::TruncateToInt(XFactorForXpReward * x); }

} // namespace Guild
