#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SoccerGame;
class SoccerPlayer;
class ValidationReport;

// One commentary line and the events that may show it.
class SoccerInGameMessage : public Platform::Record {
    VEXO_RECORD(SoccerInGameMessage)
public:
    enum class MessageTrigger : int32_t { GOAL = 0, STOP = 1, FOUL = 2, CARD = 3 };
    static constexpr int32_t TRIGGERS_COUNT = 4;
    std::vector<MessageTrigger> ListTriggers;
    std::string Content;

    SoccerInGameMessage() = default;
    explicit SoccerInGameMessage(Platform::LoadTag) {}
    SoccerInGameMessage(std::vector<MessageTrigger> triggers, std::string content)
        : ListTriggers(std::move(triggers)), Content(std::move(content)) {}
    void Visit(Platform::Archive& a) override;
};

// The live commentary of a match (authored in "Data/SoccerInGameMessages"): goals always get a
// line, stops and plain fouls only by chance, cards always. Tokens: KICKER, GOALIE, ATTACKER,
// DEFENDER, PLAYER, TEAM, TEAM2, SCORE, then the shared procedural and gender tokens.
class SoccerInGameMessages : public Platform::Record {
    VEXO_RECORD(SoccerInGameMessages)
public:
    static constexpr std::string_view RESOURCE = "Data/SoccerInGameMessages";

    int32_t ProbabilityForStopMessage = 10;
    int32_t ProbabilityForFoulMessage = 10;
    std::vector<std::shared_ptr<SoccerInGameMessage>> ListMessages;

    SoccerInGameMessages() = default;
    explicit SoccerInGameMessages(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    // Both chances within 0..100, every line with a text and known triggers, every trigger with a line.
    void Validate(ValidationReport& report, std::string_view asset) const;
    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<SoccerInGameMessages> Load(std::string_view resourcePath = RESOURCE);
    // The asset, else (logged, with the reason) the plain lines built in.
    static std::shared_ptr<SoccerInGameMessages> LoadOrBuiltIn(std::string_view resourcePath = RESOURCE);
    static std::shared_ptr<SoccerInGameMessages> BuiltIn();

    std::string OnGoal(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const;
    std::string OnStop(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const;
    std::string OnFoulOrCard(const SoccerGame& game, const SoccerPlayer& defender, const SoccerPlayer& attacker,
                             bool isCard) const;
    std::string ReplaceContent(const SoccerGame& game, std::string content, const SoccerPlayer* player) const;

private:
    // A random line of the trigger; empty (and nothing drawn) when none has it.
    std::string RandomLine(SoccerInGameMessage::MessageTrigger trigger) const;
};

} // namespace VexoEngine20
