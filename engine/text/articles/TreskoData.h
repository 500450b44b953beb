#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/text/articles/TreskoMagazineData.h"
#include "engine/text/articles/TreskoSample.h"
#include "engine/text/feed/PersonaData.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// The article writer's authored templates: the sport writers' game-report sentences, the league
// articles' titles and texts, the draft coverage and the magazine.
class TreskoData final : public Platform::Record {
    VEXO_RECORD(TreskoData)
    using SampleList = std::vector<std::shared_ptr<PersonaTreskoSample>>;

    static constexpr const char RESOURCE_PATH[] = "Data/treskodata";
    // The authoring source of the game-report and league-article lists.
    static constexpr const char IMPORT_RESOURCE_PATH[] = "Data/tresko";
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    List<TreskoSample> ListArticleTitles;
    List<TreskoSample> ArticleIntros;
    List<TreskoSample> InningIntros;
    List<TreskoOutSample> OutsLabels;
    List<TreskoHitSample> HitsLabels;
    List<TreskoKSample> KLabels;
    List<TreskoSample> RunsLabels;
    List<TreskoInterviewSample> RunsInterviews;
    List<TreskoSample> WalkLabels;
    List<TreskoSample> InningAdditionnalInfo;
    List<TreskoSample> InningManyRunsLabel;
    List<TreskoPitcherSample> PitcherPerformance;
    List<TreskoPitcherSample> PitcherPerformanceExpectations;
    List<TreskoConclusionSample> ArticleConclusions;
    List<TreskoConclusionSample> ArticleConclusionsPlayoffs;
    List<TreskoConclusionSample> ArticleConclusionsStanding;
    List<TreskoSample> ArticleConclusionsSameDivision;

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
    // An authoring step: copies the game-report lists and the league articles' lists (all but the
    // draft lists and the magazine) from the import resource. A resource that cannot be read
    // changes nothing: the error reaches the caller.
    void ImportFromJson();
    // Every list the base writer draws from holds an entry; every issue has a headline and a kind of sub-article.
    void Validate(ValidationReport& report, std::string_view asset) const;
};

} // namespace VexoEngine20
