#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/catalogue/TeamData.h"

namespace VexoEngine20 {

class ValidationReport;

// A country a soccer league is drawn from: its cities, and by its name its roster resource.
class SoccerCountry : public Platform::Record {
    VEXO_RECORD(SoccerCountry)
public:
    int32_t Id = 0;
    std::string Name;
    std::vector<std::shared_ptr<City>> ListCities;

    void Visit(Platform::Archive& a) override;
};

// The soccer form of "Data/teams": the other sports' catalogue and the soccer countries. The core's
// container reads the resource as this class in soccer mode (the reader is installed by the
// soccer module).
class SoccerTeamData : public TeamData {
    VEXO_RECORD(SoccerTeamData)
public:
    // A league is the user's team and 19 clubs from the other cities of one country, and the
    // user may pick his city from that country.
    static constexpr size_t MIN_CITIES_PER_COUNTRY = 20;

    std::vector<std::shared_ptr<SoccerCountry>> ListCountries;

    void Visit(Platform::Archive& a) override;
    // Countries with distinct ids and names, each with enough named cities for a league.
    void Validate(ValidationReport& report, std::string_view asset) const;
    static std::shared_ptr<SoccerTeamData> Load(std::string_view resourcePath = TeamData::RESOURCE_PATH);
};

} // namespace VexoEngine20
