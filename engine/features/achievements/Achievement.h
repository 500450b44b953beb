#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// An authored feat of a sport career.
class Achievement : public Platform::Record {
    VEXO_RECORD(Achievement)
public:
    // The values are saved: never renumber them.
    enum class AchievementCategory : int32_t {
        BASICS = 0,
        ADVANCED = 1,
        DRAFT = 2,
        CHAMPIONSHIP = 3,
        GOAT = 4,
        SABERMETRICS = 5,
        BALLPARK = 6,
        BALLPARK_ADVANCED = 7,
        MP = 8,
        RANDOM_EVENTS = 9,
        EXTENSIONS = 10,
        IMPOSSIBLE = 11,
        EDITION_21 = 12,
    };
    static constexpr int32_t CATEGORY_COUNT = 13;

    std::string Icon;
    std::string Id = RandomExtension::GenerateId();
    std::string Name;
    std::string Description;
    AchievementCategory Category = AchievementCategory::BASICS;
    // What it adds to its category's bonus.
    float Xp = 0;
    // No rule reads it.
    bool IsImplemented = false;

    Achievement() = default;
    explicit Achievement(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

// The authored list; an achievement is addressed by its index in it.
class Achievements : public Platform::Record {
    VEXO_RECORD(Achievements)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Achievements/Achievements";

    std::vector<std::shared_ptr<Achievement>> ListAchievements;

    std::shared_ptr<Achievement> GetAchievementById(const std::string& id) const;

    static std::shared_ptr<Achievements> Load(std::string_view resourcePath = RESOURCE_PATH);
    // Entries present, ids unique, categories known, experience finite and not negative.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
