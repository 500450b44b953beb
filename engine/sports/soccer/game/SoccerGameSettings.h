#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SeasonConfig;
class ValidationReport;

// The options of one match: difficulty modes, elimination, multiplayer modifiers.
class SoccerGameConfig : public Platform::Record {
    VEXO_RECORD(SoccerGameConfig)
public:
    std::string UserTeamId;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsMpMode = false;
    bool IsEliminationGame = false;
    int32_t EasyModeMalus = 5;
    bool IsSuperDefense = false, IsSuperAttack = false, IsSuperGks = false, IsSuperTech = false, IsRookieFriday = false;

    SoccerGameConfig() = default;
    explicit SoccerGameConfig(Platform::LoadTag) {}
    // A season's match: its difficulty modes (none without settings), the user's team and whether
    // it is a knockout match.
    SoccerGameConfig(const SeasonConfig* seasonConfig, std::string coachTeamId, bool isEliminationGame);
    void Visit(Platform::Archive& a) override;
    // 0 hard, 1 extreme, 2 super defence, 3 super attack, 4 super keepers, 5 super technique, 6 rookie
    // Friday; other ids are ignored. Multiplayer mode is not among them.
    void ImportFromModifiers(const std::vector<int32_t>& modifiers);
};

// The match tuning: the number of actions and the chances and bonuses of its steps, authored in
// "Data/SoccerGameMetadata".
class SoccerGameMetadata : public Platform::Record {
    VEXO_RECORD(SoccerGameMetadata)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/SoccerGameMetadata";

    int32_t ActionsPerGame = 100;
    int32_t ProbabilityToShootLongRange = 0;
    int32_t FreeKickBonus = 0;
    int32_t MaxPassingPatienceProbability = 0;
    int32_t ProbabilityToDoAggressiveTackle = 0;
    int32_t ProbabilityToFoul = 0;
    int32_t AggressiveTackleRollBonus = 0;
    int32_t ProbabilityToGetYellowCard = 0;
    int32_t ProbabilityToFoulHardPressing = 0;
    int32_t ProbabilityToTryLongPass = 0;
    int32_t ProbabilityToDoLongGoaliePass = 0;
    int32_t ProbabilityToMoveInsteadOfPass = 0;

    SoccerGameMetadata() = default;
    explicit SoccerGameMetadata(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;
    // At least one action; every chance a percentage; no negative bonus.
    void Validate(ValidationReport& report, std::string_view asset) const;
    // Read and checked: every member must be written (a member left out names the file and the
    // member, as a bad value does).
    static std::shared_ptr<SoccerGameMetadata> Load(std::string_view resourcePath = RESOURCE_PATH);
    // The file, else (with the reason logged) the built-in tuning, so that a match still plays.
    static std::shared_ptr<SoccerGameMetadata> LoadOrBuiltIn(std::string_view resourcePath = RESOURCE_PATH);
    // The same values as the authored file.
    static std::shared_ptr<SoccerGameMetadata> BuiltIn();
};

// A team's eight tactics and the final probabilities they give.
class SoccerGameStrategies : public Platform::Record {
    VEXO_RECORD(SoccerGameStrategies)
public:
    enum class TackleStrategies : int32_t { Soft = 0, Medium = 1, Aggressive = 2 };
    enum class OffenseStrategies : int32_t { Wings = 0, Center = 1, Balanced = 2 };
    enum class PassingStrategies : int32_t { Short = 0, Medium = 1, Long = 2 };
    enum class OffensePacingStrategies : int32_t { Patient = 0, Medium = 1, NotPatient = 2 };
    enum class LongRangShootingStrategies : int32_t { Rare = 0, Medium = 1, Often = 2 };
    enum class GoaliePassingStrategies : int32_t { Short = 0, Medium = 1, Long = 2 };
    enum class PressingStrategies : int32_t { Regular = 0, Hard = 1 };
    enum class MidFieldMovingFrequencies : int32_t { Rarely = 0, Balanced = 1, Often = 2 };

    TackleStrategies TackleStrategy = TackleStrategies::Medium;
    OffenseStrategies OffenseStrategy = OffenseStrategies::Balanced;
    PassingStrategies PassingStrategy = PassingStrategies::Medium;
    OffensePacingStrategies OffensePacingStrategy = OffensePacingStrategies::Medium;
    LongRangShootingStrategies LongRangShootingStrategy = LongRangShootingStrategies::Medium;
    GoaliePassingStrategies GoaliePassingStrategy = GoaliePassingStrategies::Medium;
    PressingStrategies PressingStrategy = PressingStrategies::Regular;
    MidFieldMovingFrequencies MidFieldMovingFrequency = MidFieldMovingFrequencies::Balanced;

    SoccerGameStrategies() = default;
    explicit SoccerGameStrategies(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    // Fresh tactics, each drawn uniformly; the team is not consulted.
    template <class Team>
    void SetStrategiesFromTeam(const Team&) { DrawAll(); }
    void DrawAll();

    int GetFinalProbabilityToShootLongRange(int p) const;
    int GetFinalProbabilityToDoLongPass(int p) const;
    int GetFinalProbabilityToUsePassingPatience(int p) const;
    int GetFinalProbabilityToTackle(int p) const;
    int GetFinalProbabilityForLongGoaliePass(int p) const;
    int GetFinalProbabilityForToMoveMidfielder(int p) const;
};

} // namespace VexoEngine20
