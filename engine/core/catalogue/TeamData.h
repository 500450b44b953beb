#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/catalogue/CustomColor.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A city a generated team can play in.
class City : public Platform::Record {
    VEXO_RECORD(City)
public:
    static inline const std::string CUSTOM_CITY_NAME = "Custom";

    std::string name;
    std::string logo;
    std::string color;
    // The conference the city's team plays in.
    int32_t conference = 0;

    City() = default;
    City(std::string name, std::string logo, std::string color, int32_t conference)
        : name(std::move(name)), logo(std::move(logo)), color(std::move(color)), conference(conference) {}

    // Orders plain cities by name (ordinal comparison); a city of another class compares equal.
    static int Compare(const City& x, const City& y);
    // The placeholder city of a user-made team.
    bool IsCustom() const { return name == CUSTOM_CITY_NAME; }

    void Visit(Platform::Archive& a) override;
};

class TeamName : public Platform::Record {
    VEXO_RECORD(TeamName)
public:
    std::string name;
    std::string logo;
    // Name and logo must be unlocked before use.
    bool isLocked = false;
    // Training points a team pays to unlock the logo.
    int32_t LogoPrice = 0;

    void Visit(Platform::Archive& a) override;
};

class TeamColor : public Platform::Record {
    VEXO_RECORD(TeamColor)
public:
    std::string name;
    std::string code;

    TeamColor() = default;
    TeamColor(std::string name, std::string code) : name(std::move(name)), code(std::move(code)) {}

    std::string ToString() const { return "TeamColor [name=" + name + ", code=" + code + "]"; }

    void Visit(Platform::Archive& a) override;
};

// The team catalogue, read once from the "Data/teams" resource. Sports may read it as a subclass.
class TeamData : public Platform::Record {
    VEXO_RECORD(TeamData)
public:
    static inline const std::string RESOURCE_PATH = "Data/teams";

    std::vector<std::shared_ptr<City>> listCities;
    std::vector<std::shared_ptr<TeamName>> listTeamNames;
    std::vector<std::shared_ptr<TeamColor>> listColors;

    // Names that are not locked, in catalogue order.
    std::vector<std::string> getListTeamNames() const;
    // The logo of the first name equal to teamName ignoring case; empty when none matches.
    std::string getLogoFromTeamName(const std::string& teamName) const;
    // Catalogue colours then the user's, sorted by name (stable: equal names keep that order).
    std::vector<std::shared_ptr<TeamColor>> GetSortedListColors(
        const std::vector<std::shared_ptr<CustomColor>>& customColors) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
