/*
 * Loads the authored word lists and checks them. Visit names the members, and Validate walks that
 * same list to find the samples, then checks synonyms, plot lists and the producer by hand.
 * Validate does not return at a failed check but goes on to the next member, so one run can report
 * several faults.
 */
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"

#include <cctype>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// A sample left out of this list would be missed by the loop in Validate as well as by the
// archive.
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
    // From here on the members are not samples, so each needs its own check in Validate.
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
// Looks for upper-case letters only: digits, blanks and the empty string pass, which is why the
// caller tests for an empty token itself.
bool IsLowerCase(const std::string& s) {
    for (char c : s)
        if (std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

void ProceduralTextMetadata::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    // Every sample member, found through Visit so that a sample added later is checked too.
    for (const auto& m : const_cast<ProceduralTextMetadata*>(this)->Members()) {
        // The kind has to be tested before the cast below, which is unchecked and holds only for
        // object members.
        if (m.desc->kind != Platform::FieldKind::Object) continue;
        const auto& od = static_cast<const Platform::ObjectDesc&>(*m.desc);
        // Leaves out objects of another declared type, such as the producer; the cast to
        // ProceduralTextSample on the next line relies on this match.
        if (od.DeclaredName() != ProceduralTextSample::kTypeName) continue;
        ProceduralTextSample::Check(static_cast<const ProceduralTextSample*>(od.Get(m.value)), std::string(m.name), c);
    }

    // Holds the tokens met so far, across all entries, to find duplicates.
    std::unordered_set<std::string> tokens;
    for (size_t i = 0; i < ListSynonyms.size(); ++i) {
        const std::string member = AssetCheck::At("ListSynonyms", i);
        const auto& syn = ListSynonyms[i];
        // A null entry is skipped, as the checks below read through the pointer.
        if (!c.NotNull(syn, member)) continue;
        c.Require(!syn->Token.empty() && IsLowerCase(syn->Token), member + ".Token", "must be a lower-case word");
        // insert reports false in second when the token is already there, so with "big" at entries
        // 0 and 4 the fault is put on entry 4. The comparison is exact: "Big" and "big" do not
        // clash, but "Big" has already failed the check above.
        c.Require(tokens.insert(syn->Token).second, member + ".Token", "duplicate token \"" + syn->Token + "\"");
        // An empty list passes when the token may stand for itself, since that leaves one choice;
        // with neither there would be nothing to draw.
        c.Require(!syn->ListSynonyms.empty() || syn->IsTokenAValidChoice, member + ".ListSynonyms",
                  "must not be empty when the token is no valid choice");
    }

    // Plot lists are plain string vectors that the sample loop passes over, so a new one needs a
    // line here.
    c.NonEmpty(ListPlotNpcGoals, "ListPlotNpcGoals");
    c.NonEmpty(ListPlotNemesisGoals, "ListPlotNemesisGoals");
    c.NonEmpty(ListPlotNpcRelationship, "ListPlotNpcRelationship");
    c.NonEmpty(ListPlotPlaces, "ListPlotPlaces");
    c.NonEmpty(ListPlotGoalTransitions, "ListPlotGoalTransitions");
    c.NonEmpty(ListPlotTimePeriods, "ListPlotTimePeriods");
    c.NonEmpty(ListPlotActivities, "ListPlotActivities");

    // The types are read only when a producer is present. An empty list of types passes.
    if (c.NotNull(TeamTextProducer, "TeamTextProducer")) {
        const auto& types = TeamTextProducer->ListInterestingContextTypes;
        for (size_t i = 0; i < types.size(); ++i) {
            auto t = types[i];
            // Stored types are integers, so a value such as 7 can turn up here. A type added to
            // ContextType must be added to this condition too, or assets that use it are reported.
            c.Require(t == BaseTextProducer::ContextType::HeroFirstName || t == BaseTextProducer::ContextType::HeroCompleteName,
                      AssetCheck::At("TeamTextProducer.ListInterestingContextTypes", i),
                      "unknown context type " + std::to_string(static_cast<int32_t>(t)));
        }
    }
}

} // namespace VexoEngine20
