#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sports/football/text/IFootballOnFieldPersonaEngine.h"
#include "engine/text/feed/PersonaSample.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// The authored play-by-play templates, one list per event; only the samples' message is used.
class OnFieldData : public Platform::Record {
    VEXO_RECORD(OnFieldData)
public:
    using SampleList = std::vector<std::shared_ptr<PersonaSample>>;
    static constexpr std::string_view RESOURCE = "Data/field_persona";

    SampleList listPassFailedMessages;
    SampleList listPassSuccessfulMessages;
    SampleList listReceptionFailedMessages;
    SampleList listPassAndRushMessages;
    SampleList listSackMessages;
    SampleList listTurnChangeMessages;
    SampleList listTurnoverMessages;
    SampleList listTouchdownMessages;
    SampleList listRushFailedMessages;
    SampleList listRunningPlaysMessages;
    SampleList listRunningQbPlaysMessages;
    SampleList listInterceptionMessages;
    SampleList listPuntMessages;
    SampleList listFieldGoalMessages;
    SampleList listFieldGoalSuccessMessages;
    SampleList listFieldGoalFailMessages;
    SampleList listCounteredPlayMessages;
    SampleList listFumbleMessages;
    SampleList listSuccessMessages;
    SampleList listTrainingPointsMessages;

    void Visit(Platform::Archive& a) override;
    // Every list holds at least one sample with a text.
    void Validate(ValidationReport& report, std::string_view asset) const;

    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<OnFieldData> Load(std::string_view resourcePath = RESOURCE);
    // The asset, else (logged, with the reason) the plain lines built in.
    static std::shared_ptr<OnFieldData> LoadOrBuiltIn(std::string_view resourcePath = RESOURCE);
    static std::shared_ptr<OnFieldData> BuiltIn();
};

// Turns the events of a football game into short lines from the templates, keeping the last
// five for display. One engine serves every game; its lines carry over until Clear.
class FootballFieldPersonaEngine : public IFootballOnFieldPersonaEngine {
public:
    static inline const std::string PLAYER_TOKEN = "PLAYER";
    static inline const std::string QB_TOKEN = "QUARTERBACK";
    static inline const std::string RECEIVER_TOKEN = "RECEIVER";
    static inline const std::string DEFENDER_TOKEN = "DEFENDER";
    static inline const std::string OFFENSE_TOKEN = "OFFENSE";
    static inline const std::string DEFENSE_TOKEN = "DEFENSE";
    // The counts come with their unit, in the number they call for, so that no template writes
    // "1 yards" or "gains -3": YARDS is a distance ("1 yard", "12 yards") on a gain, a punt or a
    // kick, and on a carry that gained nothing what it came to ("no gain", "a loss of 3 yards");
    // RUSHYARDS is what the catcher did after the catch ("gains 5 more yards", "is dragged back
    // 2 yards"); BONUS is "1 training point", "4 training points".
    static inline const std::string YDS_TOKEN = "YARDS";
    static inline const std::string YDS_RUSH_TOKEN = "RUSHYARDS";
    static inline const std::string TEAM_TOKEN = "TEAM";
    static inline const std::string SACKERS_TOKEN = "SACKERS";
    static inline const std::string BONUS_TOKEN = "BONUS";
    // The phrases those tokens stand for.
    static std::string Distance(int32_t yards);
    static std::string StoppedCarry(int32_t yards);
    static std::string AfterTheCatch(int32_t yards);
    static std::string TrainingPoints(int32_t points);
    static constexpr size_t MAX_MESSAGES = 5;
    static constexpr int32_t PRAISE_MIN_GAME_SCORE = 70;
    static constexpr int32_t PRAISE_CHANCE = 10;

    // Reads "Data/field_persona"; the built-in lines stand in for a missing or bad file.
    void Init() override;
    void Init(std::shared_ptr<OnFieldData> data) { onFieldData = std::move(data); }
    void onTurnChange(const TeamPtr& currentOffenseTeam) override;
    void onPunt(int32_t distanceToGoal) override;
    void onFieldGoal(const PlayerPtr& kicker, bool success, int32_t distanceToGoal) override;
    void onSack(const PlayerPtr& quarterback, const std::vector<PlayerPtr>& listSackingPlayers) override;
    void onPassFailed(const PlayerPtr& quarterback, const StrategyPtr& offenseStrategy,
                      const StrategyPtr& defenseStrategy) override;
    void onPassSuccessful(const PlayerPtr& quarterback, const PlayerPtr& receiver, int32_t yardsForPass,
                          const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) override;
    void onPassAndRush(const PlayerPtr& quarterback, const PlayerPtr& receiver, int32_t yardsForPass, int32_t yardsRush,
                       const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) override;
    void onInterception(const PlayerPtr& quarterback, const PlayerPtr& defender) override;
    void onReceptionFailed(const PlayerPtr& quarterback, const PlayerPtr& receiver, const StrategyPtr& offenseStrategy,
                           const StrategyPtr& defenseStrategy) override;
    void onRushFailed(const PlayerPtr& quarterback, const PlayerPtr& rusher, int32_t yardsRush,
                      const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) override;
    void onRunningPlay(const PlayerPtr& quarterback, const PlayerPtr& rusher, int32_t yardsRush,
                       const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) override;
    void onTouchdown(const TeamPtr& currentOffenseTeam) override;
    void onTurnover(const TeamPtr& currentOffenseTeam) override;
    void OnTrainingBonusEarned(const PlayerPtr& player, int32_t bonus) override;
    void onFumble(const PlayerPtr& quarterback, const PlayerPtr& defender) override;
    // The kept lines joined by ". " and a line break.
    std::string GetMessageToDisplay() override;
    void OnPlayCountered() override;
    void Clear() override { listMessages.clear(); }

    const std::vector<std::string>& GetListMessages() const { return listMessages; }
    void addAction(std::string text);

private:
    // One random sample of the list; empty for an empty list.
    static std::string Sample(const OnFieldData::SampleList& list);
    void addSuccessOrFailMessage(const std::vector<const FootballPlayer*>& players);

    std::vector<std::string> listMessages;
    std::shared_ptr<OnFieldData> onFieldData;
};

} // namespace VexoEngine20
