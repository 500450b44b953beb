#pragma once
// Authored starting situations of a sport season, their goals, and the dynamic difficulty.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/league/SeasonConfig.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class Season;
class ValidationReport;

// One goal of a scenario, tested against the season.
class VictoryCondition : public Platform::Record {
    VEXO_RECORD(VictoryCondition)
public:
    // The values are authored and saved: never renumber them.
    enum class VictoryConditionType : int32_t {
        CUPS_WON = 0,
        COACH_TEAM_PLAYOFFS = 1,
        OTHER_TEAM_PLAYOFFS = 2,
        KEEP_PLAYER = 3,
        MVP = 4,
        ALL_STAR = 5,
        STADIUM_MONEY = 6,
    };
    static constexpr int32_t TYPE_COUNT = 7;

    VictoryConditionType Type = VictoryConditionType::CUPS_WON;
    int32_t ConditionIntValue = 0;
    std::string ConditionStringValue;
    // Authored; no rule reads it.
    std::string OtherCityThatMustReachedPlayoffs;

    VictoryCondition() = default;

    // False for a user's team the season does not hold and for a type this build does not know.
    bool IsConditionSatisfied(const Season& season, const std::string& coachTeamId) const;

    // The career features fill this at start-up: the money of the user's stadium, none when the
    // team has no stadium (a stadium-money goal is then not met).
    using StadiumMoneySource = std::function<std::optional<double>(const std::string& teamId)>;
    static void SetStadiumMoneySource(StadiumMoneySource source);

    void Visit(Platform::Archive& a) override;
};

class Scenario : public Platform::Record {
    VEXO_RECORD(Scenario)
public:
    // A short id drawn at construction; the catalogue sets the real one.
    std::string Id;
    std::string Name;
    std::string Description;
    // Empty: the usual rosters.
    std::string RosterToUse;
    // Sprite paths of the art.
    std::string Background;
    std::string Foreground;
    bool UseCityBackground = false;
    // The settings the new season starts with (the sport's own settings class when it has one).
    std::shared_ptr<VexoEngine20::SeasonConfig> SeasonConfig;
    bool HasVictoryConditions = false;
    std::vector<std::shared_ptr<VictoryCondition>> ListVictoryConditions;

    Scenario();
    explicit Scenario(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

// The scenario catalogue, an authored asset.
class ScenarioMetadatas : public Platform::Record {
    VEXO_RECORD(ScenarioMetadatas)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Scenarios/ScenarioMetadatas";

    std::vector<std::shared_ptr<Scenario>> ListScenarios;

    std::shared_ptr<Scenario> GetScenarioById(const std::string& id) const;

    // Ids unique, texts present, every goal of a known type with the value it reads.
    void Validate(ValidationReport& report, std::string_view asset) const;
    static std::shared_ptr<ScenarioMetadatas> Load(std::string_view resourcePath = RESOURCE_PATH);

    void Visit(Platform::Archive& a) override;
};

// The dynamic difficulty of the sport modes.
class AiDirector {
public:
    static constexpr int32_t FIRST_DAY = 11;
    static constexpr double HARD_PERCENTAGE = 0.55;
    static constexpr double EXTREME_PERCENTAGE = 0.62;
    static constexpr double REGULAR_PERCENTAGE = 0.40;

    // After each game day while the dynamic difficulty is on.
    static void OnSeasonDayEnded(Season& season, const std::string& coachTeamId);
    // At season end: does the user's team still earn its payroll bonus.
    static bool CanReceivePayrollBonus(const Season& season, const std::string& coachTeamId);
};

} // namespace VexoEngine20
