#include "engine/text/articles/TreskoData.h"

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void TreskoData::Visit(Platform::Archive& a) {
    a.Field("ListAllStarTitles", ListAllStarTitles);
    a.Field("ListAllStarMessages", ListAllStarMessages);
    a.Field("ListPowerRankingsTitles", ListPowerRankingsTitles);
    a.Field("ListPowerRankingsMessages", ListPowerRankingsMessages);
    a.Field("ListPositionPlayersYearTitles", ListPositionPlayersYearTitles);
    a.Field("ListPositionPlayersYearMessages", ListPositionPlayersYearMessages);
    a.Field("ListDefendersYearTitles", ListDefendersYearTitles);
    a.Field("ListDefendersYearMessages", ListDefendersYearMessages);
    a.Field("ListStadiumAwardsTitles", ListStadiumAwardsTitles);
    a.Field("ListStadiumAwardsMessages", ListStadiumAwardsMessages);
    a.Field("ListDraftProjectionTitles", ListDraftProjectionTitles);
    a.Field("ListDraftProjectionMessages", ListDraftProjectionMessages);
    a.Field("ListDraftProspectInterviewTitles", ListDraftProspectInterviewTitles);
    a.Field("ListDraftProspectInterviewIntros", ListDraftProspectInterviewIntros);
    a.Field("ListDraftProspectInterviewPickPosition", ListDraftProspectInterviewPickPosition);
    a.Field("ListDraftProspectInterviewInterest", ListDraftProspectInterviewInterest);
    a.Field("ListDraftProspectInterviewConclusions", ListDraftProspectInterviewConclusions);
    a.Field("ListDraftSummaryTitles", ListDraftSummaryTitles);
    a.Field("ListDraftSummaryTexts", ListDraftSummaryTexts);
    a.Field("TreskoMagazineData", TreskoMagazineData);
}

void TreskoData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    check.NonEmpty(ListStadiumAwardsTitles, "ListStadiumAwardsTitles");
    check.NonEmpty(ListStadiumAwardsMessages, "ListStadiumAwardsMessages");
    check.NonEmpty(ListDraftSummaryTitles, "ListDraftSummaryTitles");
    check.NonEmpty(ListDraftSummaryTexts, "ListDraftSummaryTexts");
    if (!check.NotNull(TreskoMagazineData, "TreskoMagazineData")) return;
    const auto& magazine = *TreskoMagazineData;
    check.NonEmpty(magazine.ListIssuesData, "TreskoMagazineData.ListIssuesData");
    check.NonEmpty(magazine.ListMagazineSamples, "TreskoMagazineData.ListMagazineSamples");
    check.NonEmpty(magazine.ListPostmanTexts, "TreskoMagazineData.ListPostmanTexts");
    for (size_t i = 0; i < magazine.ListIssuesData.size(); ++i) {
        const std::string at = AssetCheck::At("TreskoMagazineData.ListIssuesData", i);
        if (!check.NotNull(magazine.ListIssuesData[i], at)) continue;
        check.NonEmpty(magazine.ListIssuesData[i]->ListTitles, at + ".ListTitles");
        check.NonEmpty(magazine.ListIssuesData[i]->ListAllowedTypes, at + ".ListAllowedTypes");
    }
}

} // namespace VexoEngine20
