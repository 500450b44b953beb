#include "engine/core/proceduraltext/ProceduralTextMetadata.h"

#include <cctype>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"

namespace VexoEngine20 {

void ProceduralTextMetadata::Visit(Platform::Archive& a) {
    a.Field("ListUniversities", ListUniversities);
    a.Field("ListSportsTeamNames", ListSportsTeamNames);
    a.Field("ListFirstNames", ListFirstNames);
    a.Field("ListFirstNamesMale", ListFirstNamesMale);
    a.Field("ListFirstNamesFemale", ListFirstNamesFemale);
    a.Field("ListLastNames", ListLastNames);
    a.Field("ListSimpleMovies", ListSimpleMovies);
    a.Field("ListComplexMovies", ListComplexMovies);
    a.Field("ListItemEpithets", ListItemEpithets);
    a.Field("ListItemSuffixes", ListItemSuffixes);
    a.Field("ListBooks", ListBooks);
    a.Field("ListBands", ListBands);
    a.Field("ListRestaurants", ListRestaurants);
    a.Field("ListCities", ListCities);
    a.Field("ListCountries", ListCountries);
    a.Field("ListGreetings", ListGreetings);
    a.Field("ListNewspapers", ListNewspapers);
    a.Field("ListCompanies", ListCompanies);
    a.Field("ListHotels", ListHotels);
    a.Field("ListIngredients", ListIngredients);
    a.Field("ListMeals", ListMeals);
    a.Field("ListInstruments", ListInstruments);
    a.Field("ListWallMaterials", ListWallMaterials);
    a.Field("ListColors", ListColors);
    a.Field("ListPlacesToVisit", ListPlacesToVisit);
    a.Field("ListFashionBrands", ListFashionBrands);
    a.Field("ListTopics", ListTopics);
    a.Field("ListFields", ListFields);
    a.Field("ListJobs", ListJobs);
    a.Field("ListMonsterAdjectives", ListMonsterAdjectives);
    a.Field("ListMonsterNames", ListMonsterNames);
    a.Field("ListVillages", ListVillages);
    a.Field("ListQuestHelpPleads", ListQuestHelpPleads);
    a.Field("ListQuestHelpRewards", ListQuestHelpRewards);
    a.Field("ListGuilds", ListGuilds);
    a.Field("ListSynonyms", ListSynonyms);
    a.Field("ListPlotNpcGoals", ListPlotNpcGoals);
    a.Field("ListPlotNemesisGoals", ListPlotNemesisGoals);
    a.Field("ListPlotNpcRelationship", ListPlotNpcRelationship);
    a.Field("ListPlotPlaces", ListPlotPlaces);
    a.Field("ListPlotGoalTransitions", ListPlotGoalTransitions);
    a.Field("ListPlotTimePeriods", ListPlotTimePeriods);
    a.Field("ListPlotActivities", ListPlotActivities);
    a.Field("TeamTextProducer", TeamTextProducer);
}

std::shared_ptr<ProceduralTextMetadata> ProceduralTextMetadata::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<ProceduralTextMetadata>(resourcePath);
}

namespace {
void ValidateSample(const ProceduralTextSample* sample, const std::string& member, ValidationReport& report,
                    std::string_view asset) {
    if (!report.Require(sample != nullptr, asset, member, "is missing")) return;
    using T = ProceduralTextSample::SampleType;
    report.RequireNonEmpty(sample->ListWords, asset, member + ".ListWords");
    if (sample->Type == T::TWO_WORDS || sample->Type == T::THREE_WORDS)
        report.RequireNonEmpty(sample->ListSecondWords, asset, member + ".ListSecondWords");
    if (sample->Type == T::THREE_WORDS) report.RequireNonEmpty(sample->ListThirdWords, asset, member + ".ListThirdWords");
    report.Require(sample->Type >= T::ONE_WORD && sample->Type <= T::THREE_WORDS, asset, member + ".Type",
                   "unknown sample type " + std::to_string(static_cast<int32_t>(sample->Type)));
}

bool IsLowerCase(const std::string& s) {
    for (char c : s)
        if (std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

void ProceduralTextMetadata::Validate(ValidationReport& report, std::string_view asset) const {
    // Every sample member, found through Visit so that a sample added later is checked too.
    for (const auto& m : const_cast<ProceduralTextMetadata*>(this)->Members()) {
        if (m.desc->kind != Platform::FieldKind::Object) continue;
        const auto& od = static_cast<const Platform::ObjectDesc&>(*m.desc);
        if (od.DeclaredName() != ProceduralTextSample::kTypeName) continue;
        ValidateSample(static_cast<const ProceduralTextSample*>(od.Get(m.value)), std::string(m.name), report, asset);
    }

    std::unordered_set<std::string> tokens;
    for (size_t i = 0; i < ListSynonyms.size(); ++i) {
        std::string member = "ListSynonyms[" + std::to_string(i) + "]";
        const auto& syn = ListSynonyms[i];
        if (!report.Require(syn != nullptr, asset, member, "is missing")) continue;
        report.Require(!syn->Token.empty() && IsLowerCase(syn->Token), asset, member + ".Token",
                       "must be a lower-case word");
        report.Require(tokens.insert(syn->Token).second, asset, member + ".Token",
                       "duplicate token \"" + syn->Token + "\"");
        report.Require(!syn->ListSynonyms.empty() || syn->IsTokenAValidChoice, asset, member + ".ListSynonyms",
                       "must not be empty when the token is no valid choice");
    }

    report.RequireNonEmpty(ListPlotNpcGoals, asset, "ListPlotNpcGoals");
    report.RequireNonEmpty(ListPlotNemesisGoals, asset, "ListPlotNemesisGoals");
    report.RequireNonEmpty(ListPlotNpcRelationship, asset, "ListPlotNpcRelationship");
    report.RequireNonEmpty(ListPlotPlaces, asset, "ListPlotPlaces");
    report.RequireNonEmpty(ListPlotGoalTransitions, asset, "ListPlotGoalTransitions");
    report.RequireNonEmpty(ListPlotTimePeriods, asset, "ListPlotTimePeriods");
    report.RequireNonEmpty(ListPlotActivities, asset, "ListPlotActivities");

    if (report.Require(TeamTextProducer != nullptr, asset, "TeamTextProducer", "is missing")) {
        const auto& types = TeamTextProducer->ListInterestingContextTypes;
        for (size_t i = 0; i < types.size(); ++i) {
            auto t = types[i];
            report.Require(t == BaseTextProducer::ContextType::HeroFirstName ||
                               t == BaseTextProducer::ContextType::HeroCompleteName,
                           asset, "TeamTextProducer.ListInterestingContextTypes[" + std::to_string(i) + "]",
                           "unknown context type " + std::to_string(static_cast<int32_t>(t)));
        }
    }
}

} // namespace VexoEngine20
