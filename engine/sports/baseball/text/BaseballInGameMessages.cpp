/*
 * Picks and fills in a one-line comment after a home run or a strikeout in a running baseball
 * game. The lines and their two chances come from an asset or from the small built-in set, and
 * Validate checks the list against the same rookie and all-star rule that the draw uses.
 * ShouldShowMessage tests the inning, rolls the chance, draws a fitting line and hands it to
 * ReplaceContent, which swaps the placeholders for facts of the game.
 */
#include "engine/sports/baseball/text/BaseballInGameMessages.h"

#include <algorithm>
#include <exception>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/LeagueMessages.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

using Trigger = BaseballInGameMessage::MessageTrigger;

bool BaseballInGameMessage::HasTrigger(MessageTrigger trigger) const {
    return std::find(ListTriggers.begin(), ListTriggers.end(), trigger) != ListTriggers.end();
}

void BaseballInGameMessage::Visit(Platform::Archive& a) {
    a.Field("ListTriggers", ListTriggers);
    a.Field("Content", Content);
}

void BaseballInGameMessages::Visit(Platform::Archive& a) {
    a.Field("ProbabilityForHomerunMessage", ProbabilityForHomerunMessage);
    a.Field("ProbabilityForStrikeoutMessage", ProbabilityForStrikeoutMessage);
    a.Field("ListMessages", ListMessages);
}

void BaseballInGameMessages::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.Percent(ProbabilityForHomerunMessage, "ProbabilityForHomerunMessage");
    c.Percent(ProbabilityForStrikeoutMessage, "ProbabilityForStrikeoutMessage");
    // An empty list ends the check here, since the coverage checks further down could only repeat
    // that nothing is there.
    if (!c.NonEmpty(ListMessages, "ListMessages")) return;
    // What a draw can find: for each situation, a line a rookie may get and one anybody else may.
    bool forRookie[2] = {};
    bool forOthers[2] = {};
    for (size_t i = 0; i < ListMessages.size(); ++i) {
        const std::string at = AssetCheck::At("ListMessages", i);
        const auto& message = ListMessages[i];
        if (!c.NotNull(message, at)) continue;
        c.Require(!message->Content.empty(), at + ".Content", "must not be empty");
        // A line with a trigger out of range is left out of the coverage count, while one with
        // empty content is reported but still counted.
        if (!c.AllInRange(message->ListTriggers, BaseballInGameMessage::TRIGGERS_COUNT, at + ".ListTriggers", "trigger")) continue;
        // Home run stands first here, the reverse of the enum values (STRIKEOUT 0, HOMERUN 1). The
        // names array below has to keep this order, or a report would name the wrong situation.
        const bool situations[2] = {message->HasTrigger(Trigger::HOMERUN), message->HasTrigger(Trigger::STRIKEOUT)};
        c.Require(situations[0] || situations[1], at + ".ListTriggers", "needs STRIKEOUT (0) or HOMERUN (1)");
        for (int s = 0; s < 2; ++s) {
            if (!situations[s]) continue;
            // Mirrors the exclusion in ShouldShowMessage: {HOMERUN, ROOKIE} sets only
            // forRookie[0], {HOMERUN, ALL_STAR} only forOthers[0], a bare {HOMERUN} sets both, and
            // a line with both player kinds sets neither. A change to the draw has to be made here
            // as well.
            forRookie[s] = forRookie[s] || !message->HasTrigger(Trigger::ALL_STAR);
            forOthers[s] = forOthers[s] || !message->HasTrigger(Trigger::ROOKIE);
        }
    }
    const char* names[2] = {"home run", "strikeout"};
    for (int s = 0; s < 2; ++s) {
        c.Require(forRookie[s], "ListMessages", std::string("no ") + names[s] + " line a rookie may get");
        c.Require(forOthers[s], "ListMessages", std::string("no ") + names[s] + " line a veteran may get");
    }
}

std::shared_ptr<BaseballInGameMessages> BaseballInGameMessages::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<BaseballInGameMessages>(resourcePath);
}

std::shared_ptr<BaseballInGameMessages> BaseballInGameMessages::LoadOrBuiltIn(std::string_view resourcePath) {
    return ConfigAsset::LoadOrBuiltIn<BaseballInGameMessages>(
        resourcePath, "Baseball in-game messages: the built-in lines stand in");
}

std::shared_ptr<BaseballInGameMessages> BaseballInGameMessages::BuiltIn() {
    auto messages = std::make_shared<BaseballInGameMessages>();
    auto add = [&](std::vector<Trigger> triggers, const char* content) {
        messages->ListMessages.push_back(std::make_shared<BaseballInGameMessage>(std::move(triggers), content));
    };
    // With neither ROOKIE nor ALL_STAR, these two lines suit a player of any level, so together
    // they meet the coverage rule of Validate. The chances stay at the member defaults.
    add({Trigger::HOMERUN}, "BATTER sends it DISTANCE over the wall. SCORE.");
    add({Trigger::STRIKEOUT}, "PITCHER gets PLAYER swinging.");
    return messages;
}

std::optional<std::string> BaseballInGameMessages::ShouldShowMessage(const BaseballGame& game) const {
    // Both bounds are included: innings 2 to 8 may show a line, while inning 1 and innings from 9
    // on return none before anything is rolled.
    if (game.IsFinished || game.currentInning < FIRST_INNING_WITH_MESSAGES || game.currentInning > LAST_INNING_WITH_MESSAGES)
        return std::nullopt;
    const bool bothPlayers = game.LastBatter && game.LastPitcher;
    Trigger situation;
    const BaseballPlayer* player = nullptr;
    // The roll stands last in the condition, so it happens only when the hit fits and both players
    // are known. The player whose level decides below is the batter for a home run and the pitcher
    // for a strikeout.
    if (game.IsLastHitHomerun() && bothPlayers && RandomExtension::RollD100() < ProbabilityForHomerunMessage) {
        situation = Trigger::HOMERUN;
        player = game.LastBatter.get();
    } else if (game.IsLastHitOfType(GameHit::STRIKEOUT) && bothPlayers &&
               RandomExtension::RollD100() < ProbabilityForStrikeoutMessage) {
        situation = Trigger::STRIKEOUT;
        player = game.LastPitcher.get();
    } else {
        return std::nullopt;
    }
    // A rookie gets no all-star line and a player of any other level no rookie line.
    const Trigger excluded = player->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE ? Trigger::ROOKIE : Trigger::ALL_STAR;
    std::vector<std::shared_ptr<BaseballInGameMessage>> candidates;
    for (const auto& message : ListMessages)
        if (message && message->HasTrigger(situation) && !message->HasTrigger(excluded)) candidates.push_back(message);
    // A list that meets the coverage rule of Validate has a candidate for each case, so this
    // matters for lists filled without that check.
    if (candidates.empty()) return std::nullopt;
    const auto chosen = ListExtensions::Sample(candidates);
    return ReplaceContent(game, chosen->Content);
}

std::string BaseballInGameMessages::ReplaceContent(const BaseballGame& game, std::string_view content) {
    std::string text(content);
    if (game.LastBatter) {
        const std::string batter = StringExtensions::Bold(VerbatimValues::EscapeMarkup(game.LastBatter->Name));
        TextReplace::ReplaceAllIn(text, "PLAYER", batter);
        TextReplace::ReplaceAllIn(text, "BATTER", batter);
    }
    if (game.LastPitcher) TextReplace::ReplaceAllIn(text, "PITCHER", StringExtensions::Bold(VerbatimValues::EscapeMarkup(game.LastPitcher->Name)));
    // TEAM2 first, or TEAM would take the front of it.
    const bool byCity = RandomExtension::GetRandomBool();
    // One draw serves both teams, so a line names both by city or both by team name with "the " in
    // front.
    if (game.HomeTeam && game.VisitorTeam) {
        TextReplace::ReplaceAllIn(text, "TEAM2", VerbatimValues::EscapeMarkup(byCity ? game.VisitorTeam->City : "the " + game.VisitorTeam->Name));
        TextReplace::ReplaceAllIn(text, "TEAM", VerbatimValues::EscapeMarkup(byCity ? game.HomeTeam->City : "the " + game.HomeTeam->Name));
    }
    TextReplace::ReplaceAllIn(text, "SCORE", std::to_string(game.HomeTeamScore) + "-" + std::to_string(game.VisitorTeamScore));
    // The distance is drawn at random and not read from the hit; a draw of 400 shows as "400ft".
    const int distance = RandomExtension::NextInt(MIN_HOMERUN_DISTANCE, MAX_HOMERUN_DISTANCE);
    TextReplace::ReplaceAllIn(text, "DISTANCE", std::to_string(distance) + "ft");
    text = LeagueMessages::ReplaceAllProceduralText(text);
    // Gender words follow the batter, also in strikeout lines, where the level check looked at the
    // pitcher.
    if (game.LastBatter) text = LeagueMessages::ReplaceGenderTexts(text, *game.LastBatter);
    return text;
}

} // namespace VexoEngine20
