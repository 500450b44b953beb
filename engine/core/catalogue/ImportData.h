#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A user-supplied file of roster names.
class ImportData : public Platform::Record {
    VEXO_RECORD(ImportData)
public:
    class ImportPlayer : public Platform::Record {
        VEXO_RECORD(ImportPlayer)
    public:
        static constexpr int32_t KEEP_JERSEY = -1;

        // The player to rename.
        std::string Id;
        std::string Name;
        // An avatar picture link.
        std::string Avatar;
        int32_t Jersey = KEEP_JERSEY;

        void Visit(Platform::Archive& a) override;
    };

    class ImportTeam : public Platform::Record {
        VEXO_RECORD(ImportTeam)
    public:
        // The team is found by its city.
        std::string City;
        std::string Name;
        std::string Logo;
        std::string Color;
        std::string CustomLogo;

        void Visit(Platform::Archive& a) override;
    };

    double Version = 0;
    std::vector<std::shared_ptr<ImportPlayer>> ListPlayers;
    std::vector<std::shared_ptr<ImportTeam>> ListTeams;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
