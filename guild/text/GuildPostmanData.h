#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One authored mail of the guild inbox: its sender and subject are used as written, its message
// is the body template.
class GuildPostmanSample : public Platform::Record {
    VEXO_RECORD(GuildPostmanSample)
    // Carried with the samples; nothing reads it.
    enum class SampleCategory : int32_t { Generic = 0, Season = 1 };

    std::string Sender;
    std::string Subject;
    SampleCategory Category = SampleCategory::Generic;
    std::string Message;

    void Visit(Platform::Archive& a) override;
};

// The guild game's inbox templates, an authored asset.
class GuildPostmanData : public Platform::Record {
    VEXO_RECORD(GuildPostmanData)
    using SampleList = std::vector<std::shared_ptr<GuildPostmanSample>>;

    std::string DevTeamSenderName;
    std::string DevTeamAuthorName;
    SampleList ListSeasonEndMessages;
    SampleList ListDungeonRunRankingsMessages;
    SampleList ListNpcTakingHolidayMessages;
    SampleList ListNpcJobPromotionMessages;
    SampleList ListCoachPlayerLevelUpMessages;

    void Visit(Platform::Archive& a) override;

    // Every list is sampled by a mail builder, so none may be empty, and no entry may be null.
    void Validate(VexoEngine20::ValidationReport& report, std::string_view asset) const {
        VexoEngine20::AssetCheck c(report, asset);
        c.EveryListFilled(*this);
        c.NonEmpty(DevTeamSenderName, "DevTeamSenderName");
        c.NonEmpty(DevTeamAuthorName, "DevTeamAuthorName");
        const std::pair<const char*, const SampleList*> lists[] = {
            {"ListSeasonEndMessages", &ListSeasonEndMessages},
            {"ListDungeonRunRankingsMessages", &ListDungeonRunRankingsMessages},
            {"ListNpcTakingHolidayMessages", &ListNpcTakingHolidayMessages},
            {"ListNpcJobPromotionMessages", &ListNpcJobPromotionMessages},
            {"ListCoachPlayerLevelUpMessages", &ListCoachPlayerLevelUpMessages}};
        for (const auto& [name, list] : lists)
            for (size_t i = 0; i < list->size(); ++i) c.NotNull((*list)[i], VexoEngine20::AssetCheck::At(name, i));
    }
};

} // namespace Guild
