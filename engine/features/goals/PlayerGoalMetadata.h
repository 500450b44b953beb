#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class AssetCheck;
class SportsPlayer;
class ValidationReport;

// The authored settings of the player goals shared by every sport.
class PlayerGoalGenericMetadatas : public Platform::Record {
    VEXO_RECORD(PlayerGoalGenericMetadatas)
public:
    static constexpr std::string_view RESOURCE = "Data/PlayerGoalGenericMetadatas";

    // The price of the level-up from level i at index i; at least MaxLevel entries.
    std::vector<int32_t> TrainingPointsRequiredForLevelUp;
    // The highest favourite level.
    int32_t MaxLevel = 0;
    // Training points for another goal at the same level.
    int32_t ResetGoalPrice = 0;

    void Visit(Platform::Archive& a) override;
    // A price for every level below the highest, none of them negative.
    void Validate(ValidationReport& report, std::string_view asset) const;
    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<PlayerGoalGenericMetadatas> Load(std::string_view resourcePath = RESOURCE);
};

// An authored goal template; each sport derives its own, with what the goal counts. Goals name
// their template by Id.
class PlayerGoalMetadata : public Platform::Record {
    VEXO_RECORD(PlayerGoalMetadata)
public:
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    std::string Description;
    std::string SuccessText;
    // The drawn target lies in MinRange..MaxRange, both included.
    int32_t MinRange = 0;
    int32_t MaxRange = 0;
    // The drawn target is multiplied by (level + 1).
    bool CanRangeBeMultipliedByLevel = true;
    // Not read by the draw.
    bool IsEnabled = true;

    PlayerGoalMetadata() = default;
    // For loaders: the id comes from the file, nothing is drawn.
    explicit PlayerGoalMetadata(Platform::LoadTag) : Id() {}

    // Whether the template may be drawn for the player in a career whose goals are told apart by
    // the kind of player (baseball's batters and pitchers). Every player, unless a sport's
    // template says otherwise.
    virtual bool IsForPlayer(const SportsPlayer& player) const;

    void Visit(Platform::Archive& a) override;
    // What every sport's template needs, the entry `at` of a list whose ids are gathered in
    // `ids`: an id of its own, a name and a range with 0 <= min <= max.
    void CheckTemplate(AssetCheck& check, const std::string& at, std::unordered_set<std::string>& ids) const;
};

} // namespace VexoEngine20
