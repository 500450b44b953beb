/*
 * Turns match events into commentary lines by picking a random authored line for the event and
 * filling its tokens. The event methods decide whether to speak, set the names of the players
 * involved, and leave the teams, score and shared tokens to one common last step. An empty string
 * means that nothing is to be shown. Validation makes sure each event has a line to pick, and a
 * small built-in set satisfies the same rules.
 */
#include "engine/sports/soccer/text/SoccerInGameMessages.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/LeagueMessages.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {
// A line is markup: a name is escaped before it is set in bold.
std::string Bold(const std::string& s) { return "<b>" + VerbatimValues::EscapeMarkup(s) + "</b>"; }
} // namespace

// The strings are the member names in the stored data, so renaming one breaks the reading of
// existing assets.
void SoccerInGameMessage::Visit(Platform::Archive& a) {
    a.Field("ListTriggers", ListTriggers);
    a.Field("Content", Content);
}

void SoccerInGameMessages::Visit(Platform::Archive& a) {
    a.Field("ProbabilityForStopMessage", ProbabilityForStopMessage);
    a.Field("ProbabilityForFoulMessage", ProbabilityForFoulMessage);
    a.Field("ListMessages", ListMessages);
}

void SoccerInGameMessages::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.Percent(ProbabilityForStopMessage, "ProbabilityForStopMessage");
    c.Percent(ProbabilityForFoulMessage, "ProbabilityForFoulMessage");
    // One flag per trigger, indexed by the enum's number and set by the lines that pass the checks
    // below.
    bool covered[SoccerInGameMessage::TRIGGERS_COUNT] = {};
    for (size_t i = 0; i < ListMessages.size(); ++i) {
        const std::string at = AssetCheck::At("ListMessages", i);
        const auto& m = ListMessages[i];
        // A bad line is reported and skipped, and the loop goes on, so one run reports the
        // problems of the other lines too.
        if (!c.NotNull(m, at)) continue;
        c.Require(!m->Content.empty(), at + ".Content", "must not be empty");
        if (!c.NonEmpty(m->ListTriggers, at + ".ListTriggers")) continue;
        // The range check must precede the marking below, where a trigger number outside 0 to 3
        // would index past the array.
        if (!c.AllInRange(m->ListTriggers, SoccerInGameMessage::TRIGGERS_COUNT, at + ".ListTriggers", "trigger")) continue;
        for (auto t : m->ListTriggers) covered[static_cast<int>(t)] = true;
    }
    // Listed in the enum's order and used by its number; a new trigger needs its name added here
    // and the count raised with it.
    static constexpr const char* names[] = {"GOAL", "STOP", "FOUL", "CARD"};
    for (int t = 0; t < SoccerInGameMessage::TRIGGERS_COUNT; ++t)
        c.Require(covered[t], "ListMessages", std::string("no line for the trigger ") + names[t]);
}

std::shared_ptr<SoccerInGameMessages> SoccerInGameMessages::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<SoccerInGameMessages>(resourcePath);
}

std::shared_ptr<SoccerInGameMessages> SoccerInGameMessages::LoadOrBuiltIn(std::string_view resourcePath) {
    return ConfigAsset::LoadOrBuiltIn<SoccerInGameMessages>(
        resourcePath, "Soccer commentary: the built-in lines stand in");
}

// One line for each trigger, with both chances left at their defaults of 10, so the result meets
// the same rules Validate checks.
std::shared_ptr<SoccerInGameMessages> SoccerInGameMessages::BuiltIn() {
    using T = SoccerInGameMessage::MessageTrigger;
    auto m = std::make_shared<SoccerInGameMessages>();
    auto add = [&m](T trigger, const char* text) {
        m->ListMessages.push_back(std::make_shared<SoccerInGameMessage>(std::vector<T>{trigger}, text));
    };
    add(T::GOAL, "KICKER scores past GOALIE. SCORE.");
    add(T::STOP, "GOALIE saves from KICKER.");
    add(T::FOUL, "DEFENDER fouls ATTACKER.");
    add(T::CARD, "DEFENDER is booked for the foul on ATTACKER.");
    return m;
}

// Collects the text of each line listing the trigger, then samples one. A line naming the trigger
// twice still enters once, so it gains no extra weight.
std::string SoccerInGameMessages::RandomLine(SoccerInGameMessage::MessageTrigger trigger) const {
    std::vector<std::string> lines;
    for (const auto& m : ListMessages)
        if (m && std::find(m->ListTriggers.begin(), m->ListTriggers.end(), trigger) != m->ListTriggers.end())
            lines.push_back(m->Content);
    if (lines.empty()) return {};
    return ListExtensions::Sample(lines);
}

// No chance is rolled here. The kicker is passed on as the player, so PLAYER and the gender tokens
// refer to the scorer, not the goalie.
std::string SoccerInGameMessages::OnGoal(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const {
    std::string line = RandomLine(SoccerInGameMessage::MessageTrigger::GOAL);
    if (line.empty()) return line;
    TextReplace::ReplaceAllIn(line, "KICKER", Bold(kicker.Name));
    TextReplace::ReplaceAllIn(line, "GOALIE", Bold(goalie.Name));
    return ReplaceContent(game, line, &kicker);
}

std::string SoccerInGameMessages::OnStop(const SoccerGame& game, const SoccerPlayer& kicker, const SoccerPlayer& goalie) const {
    // The chance is a threshold: at 10, a roll of 9 goes on and a roll of 10 stays silent. At 0 no
    // roll that is zero or more can pass.
    if (RandomExtension::RollD100() >= ProbabilityForStopMessage) return {};
    std::string line = RandomLine(SoccerInGameMessage::MessageTrigger::STOP);
    if (line.empty()) return line;
    TextReplace::ReplaceAllIn(line, "KICKER", Bold(kicker.Name));
    TextReplace::ReplaceAllIn(line, "GOALIE", Bold(goalie.Name));
    return ReplaceContent(game, line, &kicker);
}

std::string SoccerInGameMessages::OnFoulOrCard(const SoccerGame& game, const SoccerPlayer& defender,
                                               const SoccerPlayer& attacker, bool isCard) const {
    // For a card the condition ends at its first half, so no roll is made and the line isn't left
    // to chance.
    if (!isCard && RandomExtension::RollD100() >= ProbabilityForFoulMessage) return {};
    std::string line = RandomLine(isCard ? SoccerInGameMessage::MessageTrigger::CARD : SoccerInGameMessage::MessageTrigger::FOUL);
    if (line.empty()) return line;
    TextReplace::ReplaceAllIn(line, "ATTACKER", Bold(attacker.Name));
    TextReplace::ReplaceAllIn(line, "DEFENDER", Bold(defender.Name));
    // PLAYER and the gender tokens follow the attacker, the one fouled, also when the line is
    // about the defender's card.
    return ReplaceContent(game, line, &attacker);
}

// Fills the tokens common to all events. A null player skips the PLAYER and gender steps; the
// teams and score are filled regardless.
std::string SoccerInGameMessages::ReplaceContent(const SoccerGame& game, std::string content, const SoccerPlayer* player) const {
    if (player) TextReplace::ReplaceAllIn(content, "PLAYER", Bold(player->Name));
    // One draw decides for both teams, so a line uses either two cities or two team names and
    // never mixes them.
    if (RandomExtension::GetRandomBool()) {
        // TEAM2 goes first because TEAM is its beginning: the other way round, "TEAM2" would turn
        // into the home city followed by a stray 2.
        TextReplace::ReplaceAllIn(content, "TEAM2", VerbatimValues::EscapeMarkup(game.VisitorTeam->City));
        TextReplace::ReplaceAllIn(content, "TEAM", VerbatimValues::EscapeMarkup(game.HomeTeam->City));
    } else {
        TextReplace::ReplaceAllIn(content, "TEAM2", "the " + VerbatimValues::EscapeMarkup(game.VisitorTeam->Name));
        TextReplace::ReplaceAllIn(content, "TEAM", "the " + VerbatimValues::EscapeMarkup(game.HomeTeam->Name));
    }
    // Home goals come first whoever scored: a visitor's goal making it 1 to 2 reads "1-2".
    TextReplace::ReplaceAllIn(content, "SCORE", std::to_string(game.HomeScore) + "-" + std::to_string(game.VisitorScore));
    content = LeagueMessages::ReplaceAllProceduralText(content);
    if (player) content = LeagueMessages::ReplaceGenderTexts(content, *player);
    return content;
}

} // namespace VexoEngine20
