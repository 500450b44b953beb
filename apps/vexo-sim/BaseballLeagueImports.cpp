/*
 * Reads outside documents under a size limit, passes their text to the engine's readers, and
 * builds the one-scenario catalogue for leagues started from a custom roster. Reading names and
 * applying them are separate steps, so a caller can have the list parsed before it makes or
 * changes a league.
 */
#include "BaseballLeagueImports.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

using namespace VexoEngine20;

namespace VexoSim {

std::string ReadDocument(const std::string& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::string text;
    char buffer[65536];
    // The last, partly filled read sets the fail state although bytes arrived, so gcount decides:
    // a 70000-byte file gives 65536 bytes, then 4464, then none. An empty file returns an empty
    // text.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so an oversized file is given up at most one buffer past the
        // limit.
        if (text.size() > maxBytes)
            throw std::runtime_error(file + ": larger than " + std::to_string(maxBytes) + " bytes, nothing was taken");
    }
    // The loop ends alike at the end of the file and on a read error; without this test a cut-off
    // text would pass as whole.
    if (in.bad()) throw std::runtime_error(file + ": cannot be read");
    return text;
}

std::shared_ptr<const BaseballCustomRoster> ReadRosterFile(const std::string& file) {
    return BaseballCustomRoster::Read(ReadDocument(file, BaseballCustomRoster::MAX_DOCUMENT_BYTES), file);
}

std::shared_ptr<const ScenarioMetadatas> CustomRosterScenarios() {
    auto scenario = std::make_shared<Scenario>();
    // The season command writes the same constant into the new season's config, so both must keep
    // using it.
    scenario->Id = CUSTOM_ROSTER_SCENARIO_ID;
    scenario->Name = "Custom roster";
    scenario->Description = "A league started from a roster of your own";
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->IsModdedConfig = true;
    scenario->SeasonConfig = config;
    auto catalogue = std::make_shared<ScenarioMetadatas>();
    catalogue->ListScenarios.push_back(scenario);
    return catalogue;
}

std::shared_ptr<const ImportData> ReadNamesFile(const std::string& file) {
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    return ImportData::Read(ReadDocument(file, ImportData::MAX_DOCUMENT_BYTES), file, dc.GetTeamData().get(),
                            profile ? profile->ListUnlockedLogos : std::vector<std::string>{});
}

void ImportNames(const ImportData& names) { VexoEngine::ImportNames(names); }

void ImportNamesFile(const std::string& file) { ImportNames(*ReadNamesFile(file)); }

} // namespace VexoSim
