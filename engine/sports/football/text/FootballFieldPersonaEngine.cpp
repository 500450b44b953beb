#include "engine/sports/football/text/FootballFieldPersonaEngine.h"

#include <exception>
#include <utility>

#include "engine/core/ConfigAsset.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/Strings.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

using E = FootballFieldPersonaEngine;

// "1 yard", "3 yards": a count and its unit, whatever the count's sign says elsewhere.
std::string Counted(int32_t count, std::string_view unit) {
    const int64_t magnitude = count < 0 ? -int64_t{count} : int64_t{count};
    return std::to_string(magnitude) + " " + Strings::CountedText(unit, static_cast<double>(magnitude));
}

std::string NameOf(const FootballPlayer* p) { return p ? p->Name : std::string(); }
std::string NameOf(const FootballGameStrategy* s) { return s ? s->name : std::string(); }
std::string CityOf(const FootballTeam* t) { return t ? t->City : std::string(); }

// The lists in their declaration order, with their keys.
template <class Data, class F>
void EachList(Data& d, F f) {
    f("listPassFailedMessages", d.listPassFailedMessages);
    f("listPassSuccessfulMessages", d.listPassSuccessfulMessages);
    f("listReceptionFailedMessages", d.listReceptionFailedMessages);
    f("listPassAndRushMessages", d.listPassAndRushMessages);
    f("listSackMessages", d.listSackMessages);
    f("listTurnChangeMessages", d.listTurnChangeMessages);
    f("listTurnoverMessages", d.listTurnoverMessages);
    f("listTouchdownMessages", d.listTouchdownMessages);
    f("listRushFailedMessages", d.listRushFailedMessages);
    f("listRunningPlaysMessages", d.listRunningPlaysMessages);
    f("listRunningQbPlaysMessages", d.listRunningQbPlaysMessages);
    f("listInterceptionMessages", d.listInterceptionMessages);
    f("listPuntMessages", d.listPuntMessages);
    f("listFieldGoalMessages", d.listFieldGoalMessages);
    f("listFieldGoalSuccessMessages", d.listFieldGoalSuccessMessages);
    f("listFieldGoalFailMessages", d.listFieldGoalFailMessages);
    f("listCounteredPlayMessages", d.listCounteredPlayMessages);
    f("listFumbleMessages", d.listFumbleMessages);
    f("listSuccessMessages", d.listSuccessMessages);
    f("listTrainingPointsMessages", d.listTrainingPointsMessages);
}

} // namespace

void OnFieldData::Visit(Platform::Archive& a) {
    EachList(*this, [&](const char* key, SampleList& list) { a.Field(key, list); });
}

void OnFieldData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    EachList(*this, [&](const char* key, const SampleList& list) {
        if (!c.NonEmpty(list, key)) return;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = AssetCheck::At(key, i);
            if (!c.NotNull(list[i], at)) continue;
            const std::string& text = list[i]->message;
            c.Require(!text.empty(), at + ".message", "must not be empty");
            // The counts bring their own unit (see the tokens): a template that adds one says "1 yards".
            for (const char* doubled : {"YARDS yard", "YARDS-yard", "BONUS training point"})
                c.Require(text.find(doubled) == std::string::npos, at + ".message",
                          std::string("writes the unit after its count (\"") + doubled + "\")");
        }
    });
}

std::shared_ptr<OnFieldData> OnFieldData::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<OnFieldData>(resourcePath);
}

std::shared_ptr<OnFieldData> OnFieldData::LoadOrBuiltIn(std::string_view resourcePath) {
    return ConfigAsset::LoadOrBuiltIn<OnFieldData>(
        resourcePath, "Football commentary: the built-in lines stand in");
}

std::shared_ptr<OnFieldData> OnFieldData::BuiltIn() {
    auto data = std::make_shared<OnFieldData>();
    const auto line = [](SampleList& list, const char* text) {
        auto s = std::make_shared<PersonaSample>();
        s->message = text;
        list.push_back(std::move(s));
    };
    line(data->listPassFailedMessages, "QUARTERBACK throws it away");
    line(data->listPassSuccessfulMessages, "QUARTERBACK finds RECEIVER for YARDS");
    line(data->listReceptionFailedMessages, "RECEIVER cannot hold on to the throw from QUARTERBACK");
    line(data->listPassAndRushMessages, "RECEIVER takes the pass for YARDS and RUSHYARDS");
    line(data->listSackMessages, "QUARTERBACK is brought down by SACKERS");
    line(data->listTurnChangeMessages, "TEAM take over");
    line(data->listTurnoverMessages, "TEAM lose the ball");
    line(data->listTouchdownMessages, "Touchdown for TEAM");
    line(data->listRushFailedMessages, "RECEIVER is stopped for YARDS");
    line(data->listRunningPlaysMessages, "RECEIVER carries for YARDS");
    line(data->listRunningQbPlaysMessages, "QUARTERBACK keeps it for YARDS");
    line(data->listInterceptionMessages, "DEFENDER picks off QUARTERBACK");
    line(data->listPuntMessages, "The punt leaves them YARDS from goal");
    line(data->listFieldGoalMessages, "PLAYER lines up from YARDS");
    line(data->listFieldGoalSuccessMessages, "and it is good");
    line(data->listFieldGoalFailMessages, "and it misses");
    line(data->listCounteredPlayMessages, "The defence saw that one coming");
    line(data->listFumbleMessages, "QUARTERBACK loses the ball and DEFENDER falls on it");
    line(data->listSuccessMessages, "PLAYER is having a big day");
    line(data->listTrainingPointsMessages, "PLAYER earns BONUS");
    return data;
}

std::string FootballFieldPersonaEngine::Distance(int32_t yards) { return Counted(yards, "yard[s]"); }

std::string FootballFieldPersonaEngine::StoppedCarry(int32_t yards) {
    if (yards > 0) return Distance(yards);
    return yards < 0 ? "a loss of " + Counted(yards, "yard[s]") : std::string("no gain");
}

std::string FootballFieldPersonaEngine::AfterTheCatch(int32_t yards) {
    return yards < 0 ? "is dragged back " + Counted(yards, "yard[s]") : "gains " + Counted(yards, "more yard[s]");
}

std::string FootballFieldPersonaEngine::TrainingPoints(int32_t points) { return Counted(points, "training point[s]"); }

void FootballFieldPersonaEngine::Init() { onFieldData = OnFieldData::LoadOrBuiltIn(); }

std::string FootballFieldPersonaEngine::Sample(const OnFieldData::SampleList& list) {
    const auto sample = RandomExtension::GetRandomElementOfList(list);
    return sample ? sample->message : std::string();
}

void FootballFieldPersonaEngine::addAction(std::string text) {
    listMessages.push_back(std::move(text));
    if (listMessages.size() > MAX_MESSAGES) listMessages.erase(listMessages.begin());
}

std::string FootballFieldPersonaEngine::GetMessageToDisplay() {
    std::string text;
    for (size_t i = 0; i < listMessages.size(); ++i) {
        if (i > 0) text += ".\n";
        text += listMessages[i];
    }
    return text;
}

void FootballFieldPersonaEngine::addSuccessOrFailMessage(const std::vector<const FootballPlayer*>& players) {
    for (const FootballPlayer* p : players) {
        if (!p || p->lastGameScore <= PRAISE_MIN_GAME_SCORE) continue;
        if (RandomExtension::RollD100() < PRAISE_CHANCE) {
            std::string text = Sample(onFieldData->listSuccessMessages);
            TextReplace::ReplaceAllIn(text, PLAYER_TOKEN, p->Name);
            addAction(std::move(text));
            return;
        }
    }
}

void FootballFieldPersonaEngine::onTurnChange(const TeamPtr& team) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listTurnChangeMessages);
    TextReplace::ReplaceAllIn(text, TEAM_TOKEN, CityOf(team.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onTurnover(const TeamPtr& team) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listTurnoverMessages);
    TextReplace::ReplaceAllIn(text, TEAM_TOKEN, CityOf(team.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onTouchdown(const TeamPtr& team) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listTouchdownMessages);
    TextReplace::ReplaceAllIn(text, TEAM_TOKEN, CityOf(team.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onPunt(int32_t distanceToGoal) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listPuntMessages);
    TextReplace::ReplaceAllIn(text, YDS_TOKEN, Distance(distanceToGoal));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onFieldGoal(const PlayerPtr& kicker, bool success, int32_t distanceToGoal) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listFieldGoalMessages) + " " +
                       Sample(success ? onFieldData->listFieldGoalSuccessMessages : onFieldData->listFieldGoalFailMessages);
    TextReplace::ReplaceAllIn(text, PLAYER_TOKEN, NameOf(kicker.get()));
    TextReplace::ReplaceAllIn(text, YDS_TOKEN, Distance(distanceToGoal));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onSack(const PlayerPtr& qb, const std::vector<PlayerPtr>& sackers) {
    if (!onFieldData) return;
    std::string names;
    std::vector<const FootballPlayer*> praised;
    for (const auto& s : sackers) {
        if (!names.empty()) names += " and ";
        names += NameOf(s.get());
        praised.push_back(s.get());
    }
    std::string text = Sample(onFieldData->listSackMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, SACKERS_TOKEN, names);
    addAction(std::move(text));
    addSuccessOrFailMessage(praised);
}

void FootballFieldPersonaEngine::onPassFailed(const PlayerPtr& qb, const StrategyPtr&, const StrategyPtr&) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listPassFailedMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onPassSuccessful(const PlayerPtr& qb, const PlayerPtr& receiver, int32_t yards,
                                                  const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listPassSuccessfulMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, RECEIVER_TOKEN, NameOf(receiver.get()));
    TextReplace::ReplaceAllIn(text, YDS_TOKEN, Distance(yards));
    TextReplace::ReplaceAllIn(text, OFFENSE_TOKEN, NameOf(offense.get()));
    TextReplace::ReplaceAllIn(text, DEFENSE_TOKEN, NameOf(defense.get()));
    addAction(std::move(text));
    addSuccessOrFailMessage({qb.get(), receiver.get()});
}

void FootballFieldPersonaEngine::onPassAndRush(const PlayerPtr& qb, const PlayerPtr& receiver, int32_t yards,
                                               int32_t run, const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listPassAndRushMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, RECEIVER_TOKEN, NameOf(receiver.get()));
    TextReplace::ReplaceAllIn(text, OFFENSE_TOKEN, NameOf(offense.get()));
    TextReplace::ReplaceAllIn(text, DEFENSE_TOKEN, NameOf(defense.get()));
    // The longer token first, so that YARDS does not break RUSHYARDS.
    TextReplace::ReplaceAllIn(text, YDS_RUSH_TOKEN, AfterTheCatch(run));
    TextReplace::ReplaceAllIn(text, YDS_TOKEN, Distance(yards));
    addAction(std::move(text));
    addSuccessOrFailMessage({qb.get(), receiver.get()});
}

void FootballFieldPersonaEngine::onReceptionFailed(const PlayerPtr& qb, const PlayerPtr& receiver,
                                                   const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listReceptionFailedMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, RECEIVER_TOKEN, NameOf(receiver.get()));
    TextReplace::ReplaceAllIn(text, OFFENSE_TOKEN, NameOf(offense.get()));
    TextReplace::ReplaceAllIn(text, DEFENSE_TOKEN, NameOf(defense.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onRunningPlay(const PlayerPtr& qb, const PlayerPtr& rusher, int32_t yards,
                                               const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    // A carry that gained nothing reads as one that was stopped.
    if (yards <= 0) return onRushFailed(qb, rusher, yards, offense, defense);
    const bool quarterbackRun = qb && rusher && qb->Id == rusher->Id;
    std::string text = Sample(quarterbackRun ? onFieldData->listRunningQbPlaysMessages : onFieldData->listRunningPlaysMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, YDS_TOKEN, Distance(yards));
    TextReplace::ReplaceAllIn(text, RECEIVER_TOKEN, NameOf(rusher.get()));
    TextReplace::ReplaceAllIn(text, OFFENSE_TOKEN, NameOf(offense.get()));
    TextReplace::ReplaceAllIn(text, DEFENSE_TOKEN, NameOf(defense.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onRushFailed(const PlayerPtr& qb, const PlayerPtr& rusher, int32_t yards,
                                              const StrategyPtr& offense, const StrategyPtr& defense) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listRushFailedMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, YDS_TOKEN, StoppedCarry(yards));
    TextReplace::ReplaceAllIn(text, RECEIVER_TOKEN, NameOf(rusher.get()));
    TextReplace::ReplaceAllIn(text, OFFENSE_TOKEN, NameOf(offense.get()));
    TextReplace::ReplaceAllIn(text, DEFENSE_TOKEN, NameOf(defense.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onInterception(const PlayerPtr& qb, const PlayerPtr& defender) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listInterceptionMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, DEFENDER_TOKEN, NameOf(defender.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::onFumble(const PlayerPtr& qb, const PlayerPtr& defender) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listFumbleMessages);
    TextReplace::ReplaceAllIn(text, QB_TOKEN, NameOf(qb.get()));
    TextReplace::ReplaceAllIn(text, DEFENDER_TOKEN, NameOf(defender.get()));
    addAction(std::move(text));
}

void FootballFieldPersonaEngine::OnPlayCountered() {
    if (!onFieldData) return;
    addAction(Sample(onFieldData->listCounteredPlayMessages));
}

void FootballFieldPersonaEngine::OnTrainingBonusEarned(const PlayerPtr& player, int32_t bonus) {
    if (!onFieldData) return;
    std::string text = Sample(onFieldData->listTrainingPointsMessages);
    TextReplace::ReplaceAllIn(text, PLAYER_TOKEN, NameOf(player.get()));
    TextReplace::ReplaceAllIn(text, BONUS_TOKEN, TrainingPoints(bonus));
    addAction(std::move(text));
}

} // namespace VexoEngine20
