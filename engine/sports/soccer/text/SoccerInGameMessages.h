#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SoccerGame;
class SoccerPlayer;

// One commentary line and the events that may show it.
class SoccerInGameMessage : public Platform::Record {
    VEXO_RECORD(SoccerInGameMessage)
public:
    enum class MessageTrigger : int32_t { GOAL = 0, STOP = 1, FOUL = 2, CARD = 3 };
    std::vector<MessageTrigger> ListTriggers;
    std::string Content;

    SoccerInGameMessage() = default;
    explicit SoccerInGameMessage(Platform::LoadTag) {}
    SoccerInGameMessage(std::vector<MessageTrigger> triggers, std::string content)
        : ListTriggers(std::move(triggers)), Content(std::move(content)) {}
    void Visit(Platform::Archive& a) override;
};

// The live commentary of a match: goals always get a line, stops and plain fouls only by chance,
// cards always. Tokens: KICKER, GOALIE, ATTACKER, DEFENDER, PLAYER, TEAM, TEAM2, SCORE.
class SoccerInGameMessages : public Platform::Record {
    VEXO_RECORD(SoccerInGameMessages)
public:
    int32_t ProbabilityForStopMessage = 10;
    int32_t ProbabilityForFoulMessage = 10;
    std::vector<std::shared_ptr<SoccerInGameMessage>> ListMessages;

    SoccerInGameMessages() = default;
    explicit SoccerInGameMessages(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    // The league's authored lines.
    static const SoccerInGameMessages& Standard();

    std::string OnGoal(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const;
    std::string OnStop(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const;
    std::string OnFoulOrCard(const SoccerGame& game, const SoccerPlayer& defender, const SoccerPlayer& attacker,
                             bool isCard) const;
    std::string ReplaceContent(const SoccerGame& game, std::string content, const SoccerPlayer* player) const;

private:
    std::string RandomLine(SoccerInGameMessage::MessageTrigger trigger) const;
};

} // namespace VexoEngine20
