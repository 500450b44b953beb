#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One sub-article template of the magazine.
class TreskoMagazineSample final : public Platform::Record {
    VEXO_RECORD(TreskoMagazineSample)
    enum class ArticleType : int32_t {
        RecentGameScore = 0,
        RecentPitcherGameScore = 1,
        MvpRace = 2,
        Draft = 3,
        MinorTeam = 4,
        AllStar = 5,
        InternationalScout = 6,
        Training = 7,
        Trade = 8,
        BigWin = 9,
        MvpInterview = 10,
        FrontOfficeInterview = 11,
        CupPrediction = 12,
        TeamToWatch = 13,
        StadiumChef = 14,
        RookieOfYearPrediction = 15,
        MornelWedding = 16,
        Expedition = 17,
        TouristSpecialty = 18,
        QelDevelopers = 19,
        StadiumTouristGuest = 20,
    };

    std::string Title;
    ArticleType Type = ArticleType::RecentGameScore;
    std::string Text;

    void Visit(Platform::Archive& a) override;
};

// One numbered issue: its possible headlines and the kinds of sub-article it may carry.
class TreskoMagazineIssueData final : public Platform::Record {
    VEXO_RECORD(TreskoMagazineIssueData)
    int32_t IssueNumber = 0;
    std::vector<std::string> ListTitles;
    std::vector<TreskoMagazineSample::ArticleType> ListAllowedTypes;

    void Visit(Platform::Archive& a) override;
};

class TreskoMagazineData final : public Platform::Record {
    VEXO_RECORD(TreskoMagazineData)
    std::vector<std::shared_ptr<TreskoMagazineIssueData>> ListIssuesData;
    std::vector<std::shared_ptr<TreskoMagazineSample>> ListMagazineSamples;
    // Bodies of the announcement mail.
    std::vector<std::string> ListPostmanTexts;

    // The first issue record with that number; null when none.
    std::shared_ptr<TreskoMagazineIssueData> GetIssueDataByIssueNumber(int32_t issue) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
