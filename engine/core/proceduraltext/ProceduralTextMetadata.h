#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "engine/core/proceduraltext/ProceduralTextSynonym.h"
#include "engine/core/proceduraltext/TeamTextProducer.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// The authored word lists, synonyms, plot parts and text producer of the template expander.
// Read-only once loaded.
class ProceduralTextMetadata : public Platform::Record {
    VEXO_RECORD(ProceduralTextMetadata)
public:
    using Sample = std::shared_ptr<ProceduralTextSample>;

    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Text/ProceduralTextMetadata";

    Sample ListUniversities;
    Sample ListSportsTeamNames;
    Sample ListFirstNames;
    Sample ListFirstNamesMale;
    Sample ListFirstNamesFemale;
    Sample ListLastNames;
    Sample ListSimpleMovies;
    Sample ListComplexMovies;
    Sample ListItemEpithets;
    Sample ListItemSuffixes;
    Sample ListBooks;
    Sample ListBands;
    Sample ListRestaurants;
    Sample ListCities;
    Sample ListCountries;
    Sample ListGreetings;
    Sample ListNewspapers;
    Sample ListCompanies;
    Sample ListHotels;
    Sample ListIngredients;
    Sample ListMeals;
    Sample ListInstruments;
    Sample ListWallMaterials;
    Sample ListColors;
    Sample ListPlacesToVisit;
    Sample ListFashionBrands;
    Sample ListTopics;
    Sample ListFields;
    Sample ListJobs;
    Sample ListMonsterAdjectives;
    Sample ListMonsterNames;
    Sample ListVillages;
    Sample ListQuestHelpPleads;
    Sample ListQuestHelpRewards;
    Sample ListGuilds;

    std::vector<std::shared_ptr<ProceduralTextSynonym>> ListSynonyms;

    std::vector<std::string> ListPlotNpcGoals;
    std::vector<std::string> ListPlotNemesisGoals;
    std::vector<std::string> ListPlotNpcRelationship;
    std::vector<std::string> ListPlotPlaces;
    std::vector<std::string> ListPlotGoalTransitions;
    std::vector<std::string> ListPlotTimePeriods;
    std::vector<std::string> ListPlotActivities;

    std::shared_ptr<VexoEngine20::TeamTextProducer> TeamTextProducer;

    // Reads and validates the asset; a malformed or incomplete asset throws
    // Platform::SerializationError naming the file and the members at fault.
    static std::shared_ptr<ProceduralTextMetadata> Load(std::string_view resourcePath = RESOURCE_PATH);
    // Every sample a rule draws from has words, every plot list has entries, synonym tokens are
    // lower case and unique, the producer is there and names known context types.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
