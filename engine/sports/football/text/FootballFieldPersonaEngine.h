#pragma once
#include <array>
#include <cstdint>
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

// One line of commentary kept as its template and what fills it, and written out only when it is
// read: most games are simulated unseen and their lines dropped unread. Written out, it is the
// template (or two joined by a space) with each token replaced in turn by its filler, as the
// replacements would have run at once.
class FootballCommentaryLine {
public:
    // How a filler's count is written (see the engine's tokens).
    enum class Count : uint8_t { None, Distance, StoppedCarry, AfterTheCatch, TrainingPoints };

    // A line of the sample's text; with `second`, the two joined by a space.
    void Reset(std::shared_ptr<const PersonaSample> sample, std::shared_ptr<const PersonaSample> second = nullptr,
               bool joined = false);
    // A line of a ready text.
    void ResetToText(std::string text);
    // The next replacement: `token` by `text`, or by `number` written as `count` says.
    void Fill(const std::string& token, std::string_view text);
    void Fill(const std::string& token, Count count, int32_t number);

    std::string Text() const;

private:
    struct Filler {
        const std::string* token = nullptr;
        Count count = Count::None;
        int32_t number = 0;
        std::string text;
    };
    static constexpr size_t MAX_FILLERS = 6;

    std::shared_ptr<const PersonaSample> sample;
    std::shared_ptr<const PersonaSample> second;
    bool joined = false;
    std::string ready;
    std::array<Filler, MAX_FILLERS> fillers;
    size_t fillerCount = 0;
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
    void Clear() override { kept = 0; }

    // The kept lines, oldest first.
    std::vector<std::string> GetListMessages() const;
    void addAction(std::string text);

private:
    // One random sample of the list; none for an empty list.
    static std::shared_ptr<const PersonaSample> Sample(const OnFieldData::SampleList& list);
    // The line after the newest, which drops the oldest past MAX_MESSAGES.
    FootballCommentaryLine& NewLine();
    void addSuccessOrFailMessage(const std::vector<const FootballPlayer*>& players);

    // The last lines in a ring: the oldest at `oldest`, `kept` of them.
    std::array<FootballCommentaryLine, MAX_MESSAGES> lines;
    size_t oldest = 0;
    size_t kept = 0;
    std::shared_ptr<OnFieldData> onFieldData;
};

} // namespace VexoEngine20
