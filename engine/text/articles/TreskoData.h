#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/text/articles/TreskoMagazineData.h"
#include "engine/text/feed/PersonaData.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// The article writer's authored templates: the league articles' titles and texts, the draft
// coverage and the magazine. The sport writers' game-report sentences are theirs.
class TreskoData final : public Platform::Record {
    VEXO_RECORD(TreskoData)
    using SampleList = std::vector<std::shared_ptr<PersonaTreskoSample>>;

    static constexpr const char RESOURCE_PATH[] = "Data/treskodata";

    SampleList ListAllStarTitles;
    SampleList ListAllStarMessages;
    SampleList ListPowerRankingsTitles;
    SampleList ListPowerRankingsMessages;
    SampleList ListPositionPlayersYearTitles;
    SampleList ListPositionPlayersYearMessages;
    SampleList ListDefendersYearTitles;
    SampleList ListDefendersYearMessages;
    SampleList ListStadiumAwardsTitles;
    SampleList ListStadiumAwardsMessages;
    SampleList ListDraftProjectionTitles;
    SampleList ListDraftProjectionMessages;
    SampleList ListDraftProspectInterviewTitles;
    SampleList ListDraftProspectInterviewIntros;
    SampleList ListDraftProspectInterviewPickPosition;
    SampleList ListDraftProspectInterviewInterest;
    SampleList ListDraftProspectInterviewConclusions;
    std::vector<std::string> ListDraftSummaryTitles;
    std::vector<std::string> ListDraftSummaryTexts;
    std::shared_ptr<VexoEngine20::TreskoMagazineData> TreskoMagazineData;

    void Visit(Platform::Archive& a) override;
    // Every list holds an entry; every issue has a headline and a kind of sub-article.
    void Validate(ValidationReport& report, std::string_view asset) const;
};

} // namespace VexoEngine20
