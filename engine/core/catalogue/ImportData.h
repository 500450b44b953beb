#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class TeamData;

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

    // Bounds of a document taken from outside.
    static constexpr size_t MAX_DOCUMENT_BYTES = 4 * 1024 * 1024;
    static constexpr size_t MAX_PLAYERS = 5000;
    static constexpr size_t MAX_TEAMS = 200;
    static constexpr size_t MAX_TEXT = 64;
    static constexpr size_t MIN_TEAM_NAME = 2;
    static constexpr size_t MAX_TEAM_NAME = 31;
    static constexpr int32_t MAX_JERSEY = 99;

    double Version = 0;
    std::vector<std::shared_ptr<ImportPlayer>> ListPlayers;
    std::vector<std::shared_ptr<ImportTeam>> ListTeams;

    void Visit(Platform::Archive& a) override;

    // A document read from JSON text and checked whole: every entry at fault is named (an
    // oversized list or text, a refused picture link, a jersey above 99, a team name of 1 or more
    // than 31 characters, a logo key the team data does not have or a locked one the user has not
    // bought (`unlockedLogos`: the profile's bought logo names), a duplicate id or city).
    // Throws ImportRefused with the list, or Platform::SerializationError for text that is no
    // such document; nothing half-read reaches the caller.
    static std::shared_ptr<ImportData> Read(std::string_view text, const std::string& document, const TeamData* teamData,
                                            const std::vector<std::string>& unlockedLogos = {});
    // The logo key names a locked logo (isLocked) whose name is not among `unlockedLogos`.
    static bool IsLockedLogo(const TeamData& teamData, const std::string& logo, const std::vector<std::string>& unlockedLogos);
};

} // namespace VexoEngine20
