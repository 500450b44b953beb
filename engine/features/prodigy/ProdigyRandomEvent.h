#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A test a random event (or a summer choice) puts on the prodigy before it may be drawn.
class ProdigyRandomEventCondition : public Platform::Record {
    VEXO_RECORD(ProdigyRandomEventCondition)
public:
    // The values are saved: never renumber them.
    enum class ConditionType : int32_t {
        MAX_LEVEL = 0,
        MIN_LEVEL = 1,
        POPULARITY = 2,
        LEVEL_SKILL = 3,
        LEVEL_MORALE = 4,
        LEVEL_CONFIDENCE = 5,
        PREVIOUS_EVENT = 6,
        TRAIT = 7,
        LOVE_MIN_LEVEL = 8,
        NO_LOVE = 9,
    };

    ConditionType Type = ConditionType::MAX_LEVEL;
    float Value = 0;
    std::string PreviousEventId;
    std::string RequiredTrait;

    void Visit(Platform::Archive& a) override;
};

// What a choice gives or takes.
class ProdigyEventReward : public Platform::Record {
    VEXO_RECORD(ProdigyEventReward)
public:
    // The values are saved: never renumber them.
    enum class RewardType : int32_t {
        ProdigyPoints = 0,
        SkillPoints = 1,
        Trait = 2,
        Popularity = 3,
        LevelSkill = 4,
        LevelMorale = 5,
        LevelConfidence = 6,
        LoveLevel = 7,
    };

    RewardType Type = RewardType::ProdigyPoints;
    float Value = 0;
    std::string NewTrait;

    void Visit(Platform::Archive& a) override;
};

// One answer the player may give to an event, or a choice of the summer between two years.
class ProdigyRandomEventChoice : public Platform::Record {
    VEXO_RECORD(ProdigyRandomEventChoice)
public:
    std::string Text;
    std::string Consequence;
    std::vector<std::shared_ptr<ProdigyEventReward>> ListRewards;
    bool IsSummerChoice = false;
    std::vector<std::shared_ptr<ProdigyRandomEventCondition>> ListSummerConditions;

    void Visit(Platform::Archive& a) override;
};

// The names an event's text was filled with when it was drawn.
class ProdigyRandomEventState : public Platform::Record {
    VEXO_RECORD(ProdigyRandomEventState)
public:
    std::string Teammate;
    std::string University;
    std::string RandomName;

    void Visit(Platform::Archive& a) override;
};

// An authored story event that may follow a game: who it is for, when it may come, its text
// template and its choices.
class ProdigyRandomEvent : public Platform::Record {
    VEXO_RECORD(ProdigyRandomEvent)
public:
    std::string Id = RandomExtension::GenerateId();
    std::string Title;
    // At most once per career.
    bool IsUnique = false;
    // Not read by the draw.
    int32_t Weight = 1;
    bool ForPitchersOnly = false;
    bool ForBattersOnly = false;
    std::vector<std::shared_ptr<ProdigyRandomEventCondition>> ListConditions;
    std::string Text;
    std::vector<std::shared_ptr<ProdigyRandomEventChoice>> ListChoices;
    // Picture path.
    std::string Portrait;
    // None until the event is drawn.
    std::shared_ptr<ProdigyRandomEventState> State;

    ProdigyRandomEvent() = default;
    // For loaders: the id comes from the file, nothing is drawn.
    explicit ProdigyRandomEvent(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

class ProdigyCharacter;
class ProdigyMetadata;

// One authored list of events, and the draw of an event after a game.
class ProdigyEventsMetadatas : public Platform::Record {
    VEXO_RECORD(ProdigyEventsMetadatas)
public:
    std::vector<std::shared_ptr<ProdigyRandomEvent>> ListEvents;

    // The chance grows with each game since the last draw; a drawn event fits the prodigy. The
    // drawn event is a copy of the authored one with its new state (the asset stays as read).
    static std::shared_ptr<ProdigyRandomEvent> GenerateEventIfNeeded(
        const std::vector<std::shared_ptr<ProdigyEventsMetadatas>>& listAllEventsMetadata, const ProdigyMetadata& metadata,
        ProdigyCharacter& character);
    // The event may be drawn for the prodigy now (position, conditions, uniqueness, not the last one met).
    static bool IsEligible(const ProdigyRandomEvent& randomEvent, const ProdigyCharacter& character);
    static bool ConditionHolds(const ProdigyRandomEventCondition& condition, const ProdigyCharacter& character);
    static std::shared_ptr<ProdigyRandomEvent> GenerateState(const ProdigyRandomEvent& randomEvent,
                                                             const ProdigyMetadata& metadata,
                                                             const ProdigyCharacter& character);
    static std::string GetRandomEventText(const ProdigyRandomEvent& randomEvent, const std::string& text,
                                          const ProdigyMetadata& metadata, const ProdigyCharacter& character);
    static std::string ReplaceEntourageText(const std::string& text, const ProdigyCharacter& character);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
