/*
 * Describes the career's world as data: a root record lists places, each place lists actions, and
 * each action lists the rewards it may give. Load builds the root record from a resource path,
 * WorldEngine::Init takes it at start-up, and the rest of the game then reads it through the
 * singleton as const data. Conditions on traits sit both on a place and on its actions.
 */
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

// The records hold these types only through shared_ptr, which accepts an incomplete type, so code
// that looks inside a reward or a trait needs its own include.
class RandomEventReward;
class WillTraitMetadata;

// Something the user may do at a place, and what it may give.
class WorldPlaceAction : public Platform::Record {
    VEXO_RECORD(WorldPlaceAction)
public:
    std::string InternalLabel;
    bool HasTraitsCondition = false;
    std::vector<std::shared_ptr<WillTraitMetadata>> ListConditionTraits;
    // Percent.
    int32_t ProbabilityThatItWorks = 100;
    std::vector<std::shared_ptr<RandomEventReward>> ListRewards;

    void Visit(Platform::Archive& a) override;
};

// A place of the career's world.
class WorldPlace : public Platform::Record {
    VEXO_RECORD(WorldPlace)
public:
    // This initializer runs for places made with the default constructor; the LoadTag constructor
    // sets Id itself, which suppresses it.
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    // Percent.
    int32_t ProbabilityToDoNothing = 70;
    bool HasTraitsCondition = false;
    std::vector<std::shared_ptr<WillTraitMetadata>> ListConditionTraits;
    std::vector<std::shared_ptr<WorldPlaceAction>> ListActions;

    WorldPlace() = default;
    // For loaders: the id comes from the file, nothing is drawn.
    explicit WorldPlace(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

class WorldMetadatas : public Platform::Record {
    VEXO_RECORD(WorldMetadatas)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/World/WorldMetadatas";

    std::vector<std::shared_ptr<WorldPlace>> ListPlaces;

    void Visit(Platform::Archive& a) override;
    static std::shared_ptr<WorldMetadatas> Load(std::string_view resourcePath = RESOURCE_PATH);
    void Validate(ValidationReport& report, std::string_view asset) const;

    std::shared_ptr<WorldPlace> GetPlaceById(const std::string& id) const;
};

// Holds the world's places, set at start-up.
class WorldEngine {
public:
    static WorldEngine& GetInstance();
    WorldEngine(const WorldEngine&) = delete;
    WorldEngine& operator=(const WorldEngine&) = delete;

    // A second call replaces the data. Anyone who copied the earlier shared_ptr keeps the old
    // records alive.
    void Init(std::shared_ptr<const WorldMetadatas> metadatas) { worldMetadatas = std::move(metadatas); }
    // None before Init.
    const std::shared_ptr<const WorldMetadatas>& GetWorldMetadatas() const { return worldMetadatas; }
    void ResetForTests() { worldMetadatas.reset(); }

private:
    WorldEngine() = default;
    std::shared_ptr<const WorldMetadatas> worldMetadatas;
};

} // namespace VexoEngine20
