#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BaseballPlayer;

// A league's roster supplied by the user: teams by city with their batters and pitchers, each
// player described by a few grades. Turned into the prepared players team generation takes.
class BaseballCustomRoster : public Platform::Record {
    VEXO_RECORD(BaseballCustomRoster)
public:
    class BaseballCustomRosterPlayer : public Platform::Record {
        VEXO_RECORD(BaseballCustomRosterPlayer)
    public:
        std::string Id;
        std::string Name;
        int32_t Age = 0;
        std::string Avatar;
        int32_t Jersey = -1;
        int32_t Position = 0;
        int32_t Stat1 = 0;
        int32_t Stat2 = 0;
        int32_t Stat3 = 0;
        int32_t Stat4 = 0;
        bool IsStarter = false;

        void Visit(Platform::Archive& a) override;
        int GetAverageStat() const;
    };

    class BaseballCustomRosterTeam : public Platform::Record {
        VEXO_RECORD(BaseballCustomRosterTeam)
    public:
        std::string City;
        std::string OverrideCityName;
        std::string Name;
        std::string Logo;
        std::string Color;
        std::string CustomLogoUrl;
        std::vector<std::shared_ptr<BaseballCustomRosterPlayer>> ListBatters;
        std::vector<std::shared_ptr<BaseballCustomRosterPlayer>> ListPitchers;

        void Visit(Platform::Archive& a) override;
    };

    // Bounds of a document taken from outside.
    static constexpr size_t MAX_DOCUMENT_BYTES = 4 * 1024 * 1024;
    static constexpr size_t MAX_TEAMS = 100;
    static constexpr size_t MAX_PLAYERS_PER_LIST = 60;
    static constexpr size_t MAX_TEXT = 64;
    static constexpr int32_t MIN_GRADE = 1;
    static constexpr int32_t MAX_GRADE = 7;
    static constexpr int32_t MAX_POSITION = 8;
    static constexpr int32_t MIN_AGE = 17;
    static constexpr int32_t MAX_AGE = 45;

    double Version = 0;
    std::vector<std::shared_ptr<BaseballCustomRosterTeam>> ListTeams;

    void Visit(Platform::Archive& a) override;

    // A document read from JSON text and checked whole: every entry at fault is named (team,
    // player, field, why: a grade outside 1..7 or a fourth stat outside 0..99, an unknown
    // position, an oversized list or text, a refused picture link, an empty or duplicate city, a
    // player without a name). Throws ImportRefused with the list, or Platform::SerializationError
    // for text that is no such document.
    static std::shared_ptr<BaseballCustomRoster> Read(std::string_view text, const std::string& document);

    // City to generated players, the first team of a city only; the avatar store is saved once
    // when a player brought a valid picture.
    static std::shared_ptr<BaseballExistingPlayers::BattersByTeam> TransformModDataIntoListExistingBatters(
        const BaseballCustomRoster& scenarioModData);
    static std::shared_ptr<BaseballExistingPlayers::PitchersByTeam> TransformModDataIntoListExistingPitchers(
        const BaseballCustomRoster& scenarioModData);
    // The first team of that city, or none.
    std::shared_ptr<BaseballCustomRosterTeam> GetTeamFromCity(const std::string& city) const;

    // Age, jersey, avatar and ratings from the document; true when an avatar was stored (or
    // `hasAvatar` was already).
    static bool UpdatePlayerFromModData(const BaseballCustomRosterPlayer& modPlayerData, bool hasAvatar, BaseballPlayer& player);
    static int ConvertGradeToRating(int gradeIndex);
    static int GetPlayerLevel(const BaseballCustomRosterPlayer& modPlayerData);
    static std::string GetBatterPositionFromIndex(int positionIndex);
};

} // namespace VexoEngine20
