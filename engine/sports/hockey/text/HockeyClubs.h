#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One authored club of the hockey league: its city, name and colour.
class HockeyClub : public Platform::Record {
    VEXO_RECORD(HockeyClub)
public:
    std::string City;
    std::string Name;
    std::string Color;

    void Visit(Platform::Archive& a) override;
};

// The league's 32 authored clubs (Data/HockeyClubs.json): every city and every club name once.
class HockeyClubs : public Platform::Record {
    VEXO_RECORD(HockeyClubs)
public:
    static constexpr std::string_view RESOURCE = "Data/HockeyClubs";
    static constexpr size_t CLUBS_COUNT = 32;

    std::vector<std::shared_ptr<HockeyClub>> ListClubs;

    void Visit(Platform::Archive& a) override;
    void Validate(ValidationReport& report, std::string_view asset) const;
    // Fails with the file's problems when it is missing or invalid.
    static std::shared_ptr<HockeyClubs> Load(std::string_view resourcePath = RESOURCE);
};

} // namespace VexoEngine20
