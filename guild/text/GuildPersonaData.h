/*
 * Holds the authored feed texts, grouped by the event they answer, with the two chances that
 * decide whether an optional post appears. The feed engine loads the asset as const, draws an
 * entry from the list that fits the event and reads its Text; Visit describes the fields to an
 * archive and Validate reports on the contents.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GuildPersonaSample : public Platform::Record {
    VEXO_RECORD(GuildPersonaSample)
    // Carried with the samples; nothing reads them yet.
    enum class SampleTag : int32_t { Generic = 0 };

    std::string Text;
    std::vector<SampleTag> ListTags;

    void Visit(Platform::Archive& a) override;
};

// The guild game's feed templates and chances, an authored asset.
class GuildPersonaData : public Platform::Record {
    VEXO_RECORD(GuildPersonaData)
    using SampleList = std::vector<std::shared_ptr<GuildPersonaSample>>;

    // Out of 100, compared with a roll by "less than": with 30, rolls 0 to 29 post and 30 or more
    // post nothing.
    int32_t ProbabilityNpcQuestMessage = 0;
    int32_t ProbabilityDevFlavorMessage = 0;
    std::string DevTeamSenderName;
    SampleList ListNpcQuestSuccessSamples;
    SampleList ListNpcQuestFailuresSamples;
    SampleList ListNpcDidntPlaySamples;
    SampleList ListDungeonSuccessSamples;
    SampleList ListDungeonFailureSamples;
    SampleList ListNewHireSamples;
    SampleList ListNewHireRepliesSamples;
    SampleList ListSkillTrainingSamples;
    SampleList ListNpcCraftingSamples;
    SampleList ListNpcLevelUpSamples;
    // Plain strings from here on, used as drawn; the lists above hold shared records that may be
    // null.
    std::vector<std::string> ListBountySuccessTexts;
    std::vector<std::string> ListDevFlavorSamples;
    std::vector<std::string> ListFans;

    void Visit(Platform::Archive& a) override;

    void Validate(VexoEngine20::ValidationReport& report, std::string_view asset) const {
        VexoEngine20::AssetCheck c(report, asset);
        c.EveryListFilled(*this);
        c.Percent(ProbabilityNpcQuestMessage, "ProbabilityNpcQuestMessage");
        c.Percent(ProbabilityDevFlavorMessage, "ProbabilityDevFlavorMessage");
    }
};

} // namespace Guild
