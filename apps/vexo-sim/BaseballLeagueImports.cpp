#include "BaseballLeagueImports.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "BaseballGames.h"
#include "SimLeague.h"
#include "engine/core/DataContainer.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"

using namespace VexoEngine20;

namespace VexoSim {

namespace {
constexpr std::size_t BASEBALL_LEAGUE_SIZE = 30;
}

std::string ReadDocument(const std::string& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes)
            throw std::runtime_error(file + ": larger than " + std::to_string(maxBytes) + " bytes, nothing was taken");
    }
    if (in.bad()) throw std::runtime_error(file + ": cannot be read");
    return text;
}

std::vector<std::shared_ptr<BaseballTeam>> MakeBaseballLeagueFromRoster(const std::string& file) {
    const auto roster = BaseballCustomRoster::Read(ReadDocument(file, BaseballCustomRoster::MAX_DOCUMENT_BYTES), file);
    // The league's cities as a generated league has them; their players come from the document
    // only (a city it does not list gets generated players).
    const auto real = BaseballExistingPlayers::GetExistingBatters();
    std::vector<TeamIdentity> identities;
    for (const auto& [city, list] : *real)
        if (BaseballExistingPlayers::IsCityKey(city)) identities.push_back({city, "Nine", "navy"});
    for (const auto& invented : InventedTeams(BASEBALL_LEAGUE_SIZE, "Nine", "navy"))
        if (identities.size() < BASEBALL_LEAGUE_SIZE) identities.push_back(invented);
    const auto batters = BaseballCustomRoster::TransformModDataIntoListExistingBatters(*roster);
    const auto pitchers = BaseballCustomRoster::TransformModDataIntoListExistingPitchers(*roster);
    const auto& lastNames = PlayerFamilyNames();
    return BuildLeague<BaseballTeam>(identities, [&](BaseballTeam& team, int) {
        const std::string city = team.City;
        team.generateTeam(lastNames, batters.get(), pitchers.get(), false);
        if (const auto listed = roster->GetTeamFromCity(city)) {
            if (!listed->Name.empty()) team.Name = listed->Name;
            if (!listed->OverrideCityName.empty()) team.City = listed->OverrideCityName;
        }
    });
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
