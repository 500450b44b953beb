/*
 * Maps the scouting configuration to and from named archive fields and checks that its contents
 * are usable. Load hands a resource path to the shared asset loader and returns the filled object;
 * the Visit methods tie each member to its key, with one continent described apart from the object
 * that lists them. Validate reads the filled object and records findings in the report it is
 * given, changing nothing in the configuration. The World Cup list is built on demand from the
 * configured continents and is not stored.
 */
#include "engine/league/scouting/ScoutingMetadata.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The quoted strings are the keys in the data, separate from the C++ member names: a member can be
// renamed freely, but a changed key no longer matches data written under the old one. Validate
// asks nothing of Image or the three WorldCup fields, so readers must be ready for blank values
// there.
void Continent::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Image", Image);
    a.Field("ListCities", ListCities);
    a.Field("ListNames", ListNames);
    a.Field("WorldCupTeamName", WorldCupTeamName);
    a.Field("WorldCupTeamLogo", WorldCupTeamLogo);
    a.Field("WorldCupTeamColor", WorldCupTeamColor);
}

std::vector<std::shared_ptr<Continent>> ScoutingMetadata::GetListContinentsForWorldCup() const {
    // Copies the vector but not the continents: the entry added below stays out of ListContinents,
    // while a change made through one of the copied pointers would show in the configuration too.
    auto list = ListContinents;
    auto us = std::make_shared<Continent>();
    // Validate ties each configured Id to its position, so with five continents (0 to 4) this
    // entry lands at index 5 and its Id still equals its index. With any other count the two would
    // differ. Cities and names are left unset, and each call makes a new object, so compare by Id
    // and not by pointer.
    us->Id = 5;
    us->Name = "US";
    list.push_back(std::move(us));
    return list;
}

// No check ends the method early, so one run can report problems from several sections at once.
void ScoutingMetadata::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    check.Percent(ProspectProbability, "ProspectProbability");
    check.Percent(ProbabilityForRetiredToScout, "ProbabilityForRetiredToScout");
    check.Percent(ProbabilityToSendRumorMessage, "ProbabilityToSendRumorMessage");
    // Each accuracy value is checked on its own. Their order relative to one another is not
    // compared, so callers cannot infer it from a passed validation.
    check.NotNegative(ScoutRatingLowAccuracy, "ScoutRatingLowAccuracy");
    check.NotNegative(ScoutRatingMediumAccuracy, "ScoutRatingMediumAccuracy");
    check.NotNegative(ScoutRatingHighAccuracy, "ScoutRatingHighAccuracy");
    // The pairs hold addresses, so no list is copied. The minimum is four entries, one per level:
    // a list of three is reported, a list of five passes.
    for (const auto& [list, name] : {std::pair{&ListScoutLevelUpRequiredProspects, "ListScoutLevelUpRequiredProspects"},
                                     std::pair{&ListScoutLevelUpTrainingPrices, "ListScoutLevelUpTrainingPrices"},
                                     std::pair{&ListDraftScoutLevelUpRequiredProspects, "ListDraftScoutLevelUpRequiredProspects"}})
        check.Require(list->size() >= 4, name, "needs one entry for each of the levels 1 to 4");
    // The loop is the body of this condition, so an empty list gives one finding and no per-entry
    // checks.
    if (check.NonEmpty(ListContinents, "ListContinents"))
        for (size_t i = 0; i < ListContinents.size(); ++i) {
            const std::string at = AssetCheck::At("ListContinents", i);
            // Must come before the dereference below; a null entry is reported and the remaining
            // continents are still checked.
            if (!check.NotNull(ListContinents[i], at)) continue;
            const auto& c = *ListContinents[i];
            // Keeps Id usable as an index into ListContinents: the entry at index 2 must have Id
            // 2. Removing or reordering a continent therefore means renumbering those after it.
            check.Require(c.Id == static_cast<int32_t>(i), at + ".Id", "must equal its position " + std::to_string(i));
            check.NonEmpty(c.Name, at + ".Name");
            check.NonEmpty(c.ListCities, at + ".ListCities");
            check.NonEmpty(c.ListNames, at + ".ListNames");
        }
    // The element type is spelled out because nested braces give the compiler nothing to deduce it
    // from. Each row pairs a list's address with the name used in the report, so the two must be
    // kept in step.
    for (const auto& [list, name] : std::initializer_list<std::pair<const Texts*, const char*>>{
             {&ListScoutBios, "ListScoutBios"},
             {&ListEpithets, "ListEpithets"},
             {&ListNicknames, "ListNicknames"},
             {&ListJobs, "ListJobs"},
             {&ListTeamSizes, "ListTeamSizes"},
             {&ListFirstNewspapers, "ListFirstNewspapers"},
             {&ListSecondNewspapers, "ListSecondNewspapers"},
             {&ListCompanies, "ListCompanies"},
             {&ListFirstFakeTeams, "ListFirstFakeTeams"},
             {&ListSecondFakeTeams, "ListSecondFakeTeams"},
             {&ListFirstBooks, "ListFirstBooks"},
             {&ListSecondBooks, "ListSecondBooks"},
             {&ListRetiredPlayerScoutBios, "ListRetiredPlayerScoutBios"},
             {&ListCoachBios, "ListCoachBios"},
             {&ListReportIntroductions, "ListReportIntroductions"},
             {&ListRatingContactReports, "ListRatingContactReports"},
             {&ListRatingPowerReports, "ListRatingPowerReports"},
             {&ListRatingSpeedReports, "ListRatingSpeedReports"},
             {&ListRatingPitchingReports, "ListRatingPitchingReports"},
             {&ListRatingCommandReports, "ListRatingCommandReports"},
             {&ListRatingStrikeoutsReports, "ListRatingStrikeoutsReports"},
             {&ListRatingDefenseReports, "ListRatingDefenseReports"},
             {&ListRatingBadAdjectives, "ListRatingBadAdjectives"},
             {&ListRatingBelowAverageAdjectives, "ListRatingBelowAverageAdjectives"},
             {&ListRatingGreatAdjectives, "ListRatingGreatAdjectives"},
             {&ListRatingReportLabel, "ListRatingReportLabel"}})
        check.NonEmpty(*list, name);
    // These two are single members checked directly, since the table above takes only pointers to
    // Texts.
    check.NonEmpty(QuillaBio, "QuillaBio");
    check.NonEmpty(VarnokBio, "VarnokBio");
}

// The result is still modifiable; once passed to the engine's InitMetadata it is held there as a
// pointer to const.
std::shared_ptr<ScoutingMetadata> ScoutingMetadata::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<ScoutingMetadata>(resourcePath);
}

// A new setting needs its own line here to be carried by the archive, and a separate entry in
// Validate if it has a rule to meet.
void ScoutingMetadata::Visit(Platform::Archive& a) {
    a.Field("ProspectProbability", ProspectProbability);
    a.Field("ScoutRatingLowAccuracy", ScoutRatingLowAccuracy);
    a.Field("ScoutRatingMediumAccuracy", ScoutRatingMediumAccuracy);
    a.Field("ScoutRatingHighAccuracy", ScoutRatingHighAccuracy);
    a.Field("ScoutSkillMediumThreshold", ScoutSkillMediumThreshold);
    a.Field("ScoutSkillHighThreshold", ScoutSkillHighThreshold);
    a.Field("ProbabilityForRetiredToScout", ProbabilityForRetiredToScout);
    a.Field("ListScoutLevelUpRequiredProspects", ListScoutLevelUpRequiredProspects);
    a.Field("ListScoutLevelUpRequiredPicks", ListScoutLevelUpRequiredPicks);
    a.Field("ListScoutLevelUpTrainingPrices", ListScoutLevelUpTrainingPrices);
    a.Field("ListDraftScoutLevelUpRequiredProspects", ListDraftScoutLevelUpRequiredProspects);
    a.Field("ProbabilityToSendRumorMessage", ProbabilityToSendRumorMessage);
    a.Field("RefreshDraftScoutsPrice", RefreshDraftScoutsPrice);
    a.Field("ListContinents", ListContinents);
    a.Field("ListScoutBios", ListScoutBios);
    a.Field("ListEpithets", ListEpithets);
    a.Field("ListNicknames", ListNicknames);
    a.Field("ListJobs", ListJobs);
    a.Field("ListTeamSizes", ListTeamSizes);
    a.Field("ListFirstNewspapers", ListFirstNewspapers);
    a.Field("ListSecondNewspapers", ListSecondNewspapers);
    a.Field("ListCompanies", ListCompanies);
    a.Field("ListFirstFakeTeams", ListFirstFakeTeams);
    a.Field("ListSecondFakeTeams", ListSecondFakeTeams);
    a.Field("ListFirstBooks", ListFirstBooks);
    a.Field("ListSecondBooks", ListSecondBooks);
    a.Field("ListRetiredPlayerScoutBios", ListRetiredPlayerScoutBios);
    a.Field("ListCoachBios", ListCoachBios);
    a.Field("QuillaBio", QuillaBio);
    a.Field("VarnokBio", VarnokBio);
    a.Field("ListReportIntroductions", ListReportIntroductions);
    a.Field("ListRatingContactReports", ListRatingContactReports);
    a.Field("ListRatingPowerReports", ListRatingPowerReports);
    a.Field("ListRatingSpeedReports", ListRatingSpeedReports);
    a.Field("ListRatingPitchingReports", ListRatingPitchingReports);
    a.Field("ListRatingCommandReports", ListRatingCommandReports);
    a.Field("ListRatingStrikeoutsReports", ListRatingStrikeoutsReports);
    a.Field("ListRatingDefenseReports", ListRatingDefenseReports);
    a.Field("ListRatingBadAdjectives", ListRatingBadAdjectives);
    a.Field("ListRatingBelowAverageAdjectives", ListRatingBelowAverageAdjectives);
    a.Field("ListRatingAboveAverageAdjectives", ListRatingAboveAverageAdjectives);
    a.Field("ListRatingGreatAdjectives", ListRatingGreatAdjectives);
    a.Field("ListRatingReportLabel", ListRatingReportLabel);
}

} // namespace VexoEngine20
