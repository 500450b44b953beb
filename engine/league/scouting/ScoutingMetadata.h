#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/catalogue/ColorRgba.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// A world region an international scout works in. Its Id is its position in the asset's list.
class Continent : public Platform::Record {
    VEXO_RECORD(Continent)
public:
    int32_t Id = 0;
    std::string Name;
    // Sprite path of the region's picture.
    std::string Image;
    std::vector<std::string> ListCities;
    // Family names of the region.
    std::vector<std::string> ListNames;
    std::string WorldCupTeamName;
    std::string WorldCupTeamLogo;
    std::shared_ptr<ColorRgba> WorldCupTeamColor;

    void Visit(Platform::Archive& a) override;
};

// The authored tuning and texts of the scouting department.
class ScoutingMetadata : public Platform::Record {
    VEXO_RECORD(ScoutingMetadata)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Scouting/ScoutingMetadata";
    using Texts = std::vector<std::string>;

    double ProspectProbability = 10;
    int32_t ScoutRatingLowAccuracy = 50;
    int32_t ScoutRatingMediumAccuracy = 25;
    int32_t ScoutRatingHighAccuracy = 10;
    int32_t ScoutSkillMediumThreshold = 40;
    int32_t ScoutSkillHighThreshold = 80;
    int32_t ProbabilityForRetiredToScout = 0;
    std::vector<int32_t> ListScoutLevelUpRequiredProspects;
    std::vector<int32_t> ListScoutLevelUpRequiredPicks;
    std::vector<int32_t> ListScoutLevelUpTrainingPrices;
    std::vector<int32_t> ListDraftScoutLevelUpRequiredProspects;
    int32_t ProbabilityToSendRumorMessage = 3;
    int32_t RefreshDraftScoutsPrice = 250;
    std::vector<std::shared_ptr<Continent>> ListContinents;
    Texts ListScoutBios;
    Texts ListEpithets;
    Texts ListNicknames;
    Texts ListJobs;
    Texts ListTeamSizes;
    Texts ListFirstNewspapers;
    Texts ListSecondNewspapers;
    Texts ListCompanies;
    Texts ListFirstFakeTeams;
    Texts ListSecondFakeTeams;
    Texts ListFirstBooks;
    Texts ListSecondBooks;
    Texts ListRetiredPlayerScoutBios;
    Texts ListCoachBios;
    std::string QuillaBio;
    std::string VarnokBio;
    Texts ListReportIntroductions;
    Texts ListRatingContactReports;
    Texts ListRatingPowerReports;
    Texts ListRatingSpeedReports;
    Texts ListRatingPitchingReports;
    Texts ListRatingCommandReports;
    Texts ListRatingStrikeoutsReports;
    Texts ListRatingDefenseReports;
    Texts ListRatingBadAdjectives;
    Texts ListRatingBelowAverageAdjectives;
    Texts ListRatingAboveAverageAdjectives;
    Texts ListRatingGreatAdjectives;
    Texts ListRatingReportLabel;

    // Every continent in order, then one more with id 5 named "US" and nothing else.
    std::vector<std::shared_ptr<Continent>> GetListContinentsForWorldCup() const;

    // Continent ids are their positions, every list a rule draws from holds an entry, the level
    // lists cover levels 1 to 4, probabilities are percentages.
    void Validate(ValidationReport& report, std::string_view asset) const;
    static std::shared_ptr<ScoutingMetadata> Load(std::string_view resourcePath = RESOURCE_PATH);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
