#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BaseballGame;
class ValidationReport;

// One pop-up line of a game in progress and the situations and player kinds it is written for.
class BaseballInGameMessage : public Platform::Record {
    VEXO_RECORD(BaseballInGameMessage)
public:
    enum class MessageTrigger : int32_t { STRIKEOUT = 0, HOMERUN = 1, ROOKIE = 2, ALL_STAR = 3 };
    static constexpr int32_t TRIGGERS_COUNT = 4;

    std::vector<MessageTrigger> ListTriggers;
    std::string Content;

    BaseballInGameMessage() = default;
    explicit BaseballInGameMessage(Platform::LoadTag) {}
    BaseballInGameMessage(std::vector<MessageTrigger> triggers, std::string content)
        : ListTriggers(std::move(triggers)), Content(std::move(content)) {}

    bool HasTrigger(MessageTrigger trigger) const;
    void Visit(Platform::Archive& a) override;
};

// The authored comments on home runs and strikeouts of the middle innings. It reads the game and
// never changes it. Placeholders: PLAYER and BATTER (the last batter), PITCHER, TEAM (home),
// TEAM2 (visitor), SCORE (home-visitor), DISTANCE; then the template grammar and gender words.
class BaseballInGameMessages : public Platform::Record {
    VEXO_RECORD(BaseballInGameMessages)
public:
    static constexpr std::string_view RESOURCE = "Data/BaseballInGameMessages";
    static constexpr int32_t FIRST_INNING_WITH_MESSAGES = 2;
    static constexpr int32_t LAST_INNING_WITH_MESSAGES = 8;
    static constexpr int32_t MIN_HOMERUN_DISTANCE = 360;
    static constexpr int32_t MAX_HOMERUN_DISTANCE = 444;

    int32_t ProbabilityForHomerunMessage = 50;
    int32_t ProbabilityForStrikeoutMessage = 10;
    std::vector<std::shared_ptr<BaseballInGameMessage>> ListMessages;

    BaseballInGameMessages() = default;
    explicit BaseballInGameMessages(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;
    // Every situation has a line for every kind of player, the chances are percentages.
    void Validate(ValidationReport& report, std::string_view asset) const;

    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<BaseballInGameMessages> Load(std::string_view resourcePath = RESOURCE);
    // The asset, else (logged, with the reason) the few lines built in.
    static std::shared_ptr<BaseballInGameMessages> LoadOrBuiltIn(std::string_view resourcePath = RESOURCE);
    static std::shared_ptr<BaseballInGameMessages> BuiltIn();

    // The line to show after the plate appearance just played, or none.
    std::optional<std::string> ShouldShowMessage(const BaseballGame& game) const;
    static std::string ReplaceContent(const BaseballGame& game, std::string_view content);
};

} // namespace VexoEngine20
