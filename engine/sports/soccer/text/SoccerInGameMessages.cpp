#include "engine/sports/soccer/text/SoccerInGameMessages.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {
void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}
std::string Bold(const std::string& s) { return "<b>" + s + "</b>"; }
} // namespace

void SoccerInGameMessage::Visit(Platform::Archive& a) {
    a.Field("ListTriggers", ListTriggers);
    a.Field("Content", Content);
}

void SoccerInGameMessages::Visit(Platform::Archive& a) {
    a.Field("ProbabilityForStopMessage", ProbabilityForStopMessage);
    a.Field("ProbabilityForFoulMessage", ProbabilityForFoulMessage);
    a.Field("ListMessages", ListMessages);
}

const SoccerInGameMessages& SoccerInGameMessages::Standard() {
    using T = SoccerInGameMessage::MessageTrigger;
    static const SoccerInGameMessages standard = [] {
        SoccerInGameMessages m;
        auto add = [&m](std::vector<T> triggers, const char* text) {
            m.ListMessages.push_back(std::make_shared<SoccerInGameMessage>(std::move(triggers), text));
        };
        add({T::GOAL}, "KICKER finds the corner past GOALIE! SCORE.");
        add({T::GOAL}, "What a finish from KICKER, GOALIE could only watch it go in. SCORE.");
        add({T::GOAL}, "KICKER keeps calm in front of goal. It is SCORE between TEAM and TEAM2.");
        add({T::STOP}, "GOALIE gets down quickly and keeps out KICKER's effort.");
        add({T::STOP}, "A sharp save by GOALIE denies KICKER.");
        add({T::FOUL}, "DEFENDER brings down ATTACKER and the referee blows the whistle.");
        add({T::FOUL}, "ATTACKER is clipped from behind by DEFENDER.");
        add({T::CARD}, "DEFENDER goes into the book for that challenge on ATTACKER.");
        add({T::CARD}, "The referee reaches for a card: DEFENDER was far too late on ATTACKER.");
        return m;
    }();
    return standard;
}

std::string SoccerInGameMessages::RandomLine(SoccerInGameMessage::MessageTrigger trigger) const {
    std::vector<std::string> lines;
    for (const auto& m : ListMessages)
        if (m && std::find(m->ListTriggers.begin(), m->ListTriggers.end(), trigger) != m->ListTriggers.end())
            lines.push_back(m->Content);
    return ListExtensions::Sample(lines);
}

std::string SoccerInGameMessages::OnGoal(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const {
    std::string line = RandomLine(SoccerInGameMessage::MessageTrigger::GOAL);
    ReplaceAll(line, "KICKER", Bold(kicker.Name));
    ReplaceAll(line, "GOALIE", Bold(goalie.Name));
    return ReplaceContent(game, line, &kicker);
}

std::string SoccerInGameMessages::OnStop(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const {
    if (RandomExtension::RollD100() >= ProbabilityForStopMessage) return {};
    std::string line = RandomLine(SoccerInGameMessage::MessageTrigger::STOP);
    ReplaceAll(line, "KICKER", Bold(kicker.Name));
    ReplaceAll(line, "GOALIE", Bold(goalie.Name));
    return ReplaceContent(game, line, &kicker);
}

std::string SoccerInGameMessages::OnFoulOrCard(const SoccerGame& game, const SoccerPlayer& defender,
                                               const SoccerPlayer& attacker, bool isCard) const {
    if (!isCard && RandomExtension::RollD100() >= ProbabilityForFoulMessage) return {};
    std::string line = RandomLine(isCard ? SoccerInGameMessage::MessageTrigger::CARD : SoccerInGameMessage::MessageTrigger::FOUL);
    ReplaceAll(line, "ATTACKER", Bold(attacker.Name));
    ReplaceAll(line, "DEFENDER", Bold(defender.Name));
    return ReplaceContent(game, line, &attacker);
}

std::string SoccerInGameMessages::ReplaceContent(const SoccerGame& game, std::string content, const SoccerPlayer* player) const {
    if (player) ReplaceAll(content, "PLAYER", Bold(player->Name));
    if (RandomExtension::GetRandomBool()) {
        ReplaceAll(content, "TEAM2", game.VisitorTeam->City);
        ReplaceAll(content, "TEAM", game.HomeTeam->City);
    } else {
        ReplaceAll(content, "TEAM2", "the " + game.VisitorTeam->Name);
        ReplaceAll(content, "TEAM", "the " + game.HomeTeam->Name);
    }
    ReplaceAll(content, "SCORE", std::to_string(game.HomeScore) + "-" + std::to_string(game.VisitorScore));
    return content;
}

} // namespace VexoEngine20
