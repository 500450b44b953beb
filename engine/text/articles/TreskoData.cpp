#include "engine/text/articles/TreskoData.h"

#include <initializer_list>

#include "engine/core/JsonConverter.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void TreskoData::Visit(Platform::Archive& a) {
    a.Field("ListArticleTitles", ListArticleTitles);
    a.Field("ArticleIntros", ArticleIntros);
    a.Field("InningIntros", InningIntros);
    a.Field("OutsLabels", OutsLabels);
    a.Field("HitsLabels", HitsLabels);
    a.Field("KLabels", KLabels);
    a.Field("RunsLabels", RunsLabels);
    a.Field("RunsInterviews", RunsInterviews);
    a.Field("WalkLabels", WalkLabels);
    a.Field("InningAdditionnalInfo", InningAdditionnalInfo);
    a.Field("InningManyRunsLabel", InningManyRunsLabel);
    a.Field("PitcherPerformance", PitcherPerformance);
    a.Field("PitcherPerformanceExpectations", PitcherPerformanceExpectations);
    a.Field("ArticleConclusions", ArticleConclusions);
    a.Field("ArticleConclusionsPlayoffs", ArticleConclusionsPlayoffs);
    a.Field("ArticleConclusionsStanding", ArticleConclusionsStanding);
    a.Field("ArticleConclusionsSameDivision", ArticleConclusionsSameDivision);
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

void TreskoData::ImportFromJson() {
    // Read whole first: a resource that fails leaves this asset as it was.
    const auto imported = JsonConverter::FromResFile<TreskoData>(IMPORT_RESOURCE_PATH);
    ListArticleTitles = imported.ListArticleTitles;
    ArticleIntros = imported.ArticleIntros;
    InningIntros = imported.InningIntros;
    OutsLabels = imported.OutsLabels;
    HitsLabels = imported.HitsLabels;
    KLabels = imported.KLabels;
    RunsLabels = imported.RunsLabels;
    RunsInterviews = imported.RunsInterviews;
    WalkLabels = imported.WalkLabels;
    InningAdditionnalInfo = imported.InningAdditionnalInfo;
    InningManyRunsLabel = imported.InningManyRunsLabel;
    PitcherPerformance = imported.PitcherPerformance;
    PitcherPerformanceExpectations = imported.PitcherPerformanceExpectations;
    ArticleConclusions = imported.ArticleConclusions;
    ArticleConclusionsPlayoffs = imported.ArticleConclusionsPlayoffs;
    ArticleConclusionsStanding = imported.ArticleConclusionsStanding;
    ArticleConclusionsSameDivision = imported.ArticleConclusionsSameDivision;
    ListAllStarTitles = imported.ListAllStarTitles;
    ListAllStarMessages = imported.ListAllStarMessages;
    ListPowerRankingsTitles = imported.ListPowerRankingsTitles;
    ListPowerRankingsMessages = imported.ListPowerRankingsMessages;
    ListPositionPlayersYearTitles = imported.ListPositionPlayersYearTitles;
    ListPositionPlayersYearMessages = imported.ListPositionPlayersYearMessages;
    ListDefendersYearTitles = imported.ListDefendersYearTitles;
    ListDefendersYearMessages = imported.ListDefendersYearMessages;
    ListStadiumAwardsTitles = imported.ListStadiumAwardsTitles;
    ListStadiumAwardsMessages = imported.ListStadiumAwardsMessages;
}

void TreskoData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    check.NonEmpty(ListDraftProjectionTitles, "ListDraftProjectionTitles");
    check.NonEmpty(ListDraftProjectionMessages, "ListDraftProjectionMessages");
    check.NonEmpty(ListDraftProspectInterviewTitles, "ListDraftProspectInterviewTitles");
    check.NonEmpty(ListDraftProspectInterviewIntros, "ListDraftProspectInterviewIntros");
    check.NonEmpty(ListDraftProspectInterviewPickPosition, "ListDraftProspectInterviewPickPosition");
    check.NonEmpty(ListDraftProspectInterviewInterest, "ListDraftProspectInterviewInterest");
    check.NonEmpty(ListDraftProspectInterviewConclusions, "ListDraftProspectInterviewConclusions");
    check.NonEmpty(ListStadiumAwardsTitles, "ListStadiumAwardsTitles");
    check.NonEmpty(ListStadiumAwardsMessages, "ListStadiumAwardsMessages");
    check.NonEmpty(ListDraftSummaryTitles, "ListDraftSummaryTitles");
    check.NonEmpty(ListDraftSummaryTexts, "ListDraftSummaryTexts");
    // The feature articles: every list is drawn from, and a message that lacks a list token
    // would drop the players it exists to name.
    const auto feature = [&](const SampleList& list, const char* name, std::initializer_list<const char*> tokens) {
        check.NonEmpty(list, name);
        for (size_t i = 0; i < list.size(); ++i) {
            if (!check.NotNull(list[i], AssetCheck::At(name, i))) continue;
            for (const char* token : tokens)
                check.Require(list[i]->Message.find(token) != std::string::npos, AssetCheck::At(name, i),
                              std::string("must name ") + token);
        }
    };
    feature(ListAllStarTitles, "ListAllStarTitles", {});
    feature(ListAllStarMessages, "ListAllStarMessages", {"BATTERS1", "PITCHERS1", "BATTERS2", "PITCHERS2"});
    feature(ListPowerRankingsTitles, "ListPowerRankingsTitles", {});
    feature(ListPowerRankingsMessages, "ListPowerRankingsMessages", {});
    feature(ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles", {});
    feature(ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages", {"BATTERS"});
    feature(ListDefendersYearTitles, "ListDefendersYearTitles", {});
    feature(ListDefendersYearMessages, "ListDefendersYearMessages", {"BATTERS"});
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
