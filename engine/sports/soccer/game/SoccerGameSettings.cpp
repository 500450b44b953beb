/*
 * Holds what tunes a match: the switches of one game, the base probabilities of its actions and
 * the tactics that scale them. Each record names its members in its Visit, and loading the tuning
 * reuses that list to find members the asset left out. Load accepts only a complete asset with
 * values in range, while LoadOrBuiltIn answers its exceptions with a fixed set. The strategy
 * getters take a base probability and return it scaled, changing neither the tuning nor the
 * tactic.
 */
#include "engine/sports/soccer/game/SoccerGameSettings.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "engine/league/SeasonConfig.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"

namespace VexoEngine20 {

// A null seasonConfig is allowed and leaves both difficulty flags false. The remaining switches
// keep their member defaults until something sets them, such as ImportFromModifiers.
SoccerGameConfig::SoccerGameConfig(const SeasonConfig* seasonConfig, std::string coachTeamId, bool isEliminationGame)
    : UserTeamId(std::move(coachTeamId)),
      IsHardMode(seasonConfig && seasonConfig->IsHardMode),
      IsExtremeMode(seasonConfig && seasonConfig->IsExtremeMode),
      IsEliminationGame(isEliminationGame) {}

void SoccerGameConfig::Visit(Platform::Archive& a) {
    a.Field("UserTeamId", UserTeamId);
    a.Field("IsHardMode", IsHardMode);
    a.Field("IsExtremeMode", IsExtremeMode);
    a.Field("IsMpMode", IsMpMode);
    a.Field("IsEliminationGame", IsEliminationGame);
    a.Field("EasyModeMalus", EasyModeMalus);
    a.Field("IsSuperDefense", IsSuperDefense);
    a.Field("IsSuperAttack", IsSuperAttack);
    a.Field("IsSuperGks", IsSuperGks);
    a.Field("IsSuperTech", IsSuperTech);
    a.Field("IsRookieFriday", IsRookieFriday);
}

// Ids only switch flags on, so order and duplicates do not matter and a flag already set survives
// a list without its id. Unknown ids are skipped: {0, 3, 9} sets IsHardMode and IsSuperAttack and
// nothing else.
void SoccerGameConfig::ImportFromModifiers(const std::vector<int32_t>& modifiers) {
    for (int32_t id : modifiers) {
        switch (id) {
        case 0: IsHardMode = true; break;
        case 1: IsExtremeMode = true; break;
        case 2: IsSuperDefense = true; break;
        case 3: IsSuperAttack = true; break;
        case 4: IsSuperGks = true; break;
        case 5: IsSuperTech = true; break;
        case 6: IsRookieFriday = true; break;
        default: break;
        }
    }
}

// Load walks this same list to mark and check the members, so a member added to the tuning must be
// listed here to be read at all, and must be an int32_t or Load throws.
void SoccerGameMetadata::Visit(Platform::Archive& a) {
    a.Field("ActionsPerGame", ActionsPerGame);
    a.Field("ProbabilityToShootLongRange", ProbabilityToShootLongRange);
    a.Field("FreeKickBonus", FreeKickBonus);
    a.Field("MaxPassingPatienceProbability", MaxPassingPatienceProbability);
    a.Field("ProbabilityToDoAggressiveTackle", ProbabilityToDoAggressiveTackle);
    a.Field("ProbabilityToFoul", ProbabilityToFoul);
    a.Field("AggressiveTackleRollBonus", AggressiveTackleRollBonus);
    a.Field("ProbabilityToGetYellowCard", ProbabilityToGetYellowCard);
    a.Field("ProbabilityToFoulHardPressing", ProbabilityToFoulHardPressing);
    a.Field("ProbabilityToTryLongPass", ProbabilityToTryLongPass);
    a.Field("ProbabilityToDoLongGoaliePass", ProbabilityToDoLongGoaliePass);
    a.Field("ProbabilityToMoveInsteadOfPass", ProbabilityToMoveInsteadOfPass);
}

// Problems are gathered in the report instead of thrown, so one pass can name several bad values;
// the caller decides what a failed report means.
void SoccerGameMetadata::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.Require(ActionsPerGame >= 1, "ActionsPerGame", "must be at least 1");
    c.NotNegative(FreeKickBonus, "FreeKickBonus");
    c.NotNegative(AggressiveTackleRollBonus, "AggressiveTackleRollBonus");
    // Each chance is paired with its member name so that the report can say which one is out of
    // range. A new probability needs its own row here to be checked.
    const std::pair<const char*, int32_t> chances[] = {
        {"ProbabilityToShootLongRange", ProbabilityToShootLongRange},
        {"MaxPassingPatienceProbability", MaxPassingPatienceProbability},
        {"ProbabilityToDoAggressiveTackle", ProbabilityToDoAggressiveTackle},
        {"ProbabilityToFoul", ProbabilityToFoul},
        {"ProbabilityToGetYellowCard", ProbabilityToGetYellowCard},
        {"ProbabilityToFoulHardPressing", ProbabilityToFoulHardPressing},
        {"ProbabilityToTryLongPass", ProbabilityToTryLongPass},
        {"ProbabilityToDoLongGoaliePass", ProbabilityToDoLongGoaliePass},
        {"ProbabilityToMoveInsteadOfPass", ProbabilityToMoveInsteadOfPass}};
    for (const auto& [name, value] : chances) c.Percent(value, name);
}

// Works in a strict order: mark every member as unset, read the asset over the marks, report the
// marks that remain, then validate the values. Marking after the read would wipe what was loaded.
std::shared_ptr<SoccerGameMetadata> SoccerGameMetadata::Load(std::string_view resourcePath) {
    const auto in = Platform::Json::LoadAssetText(resourcePath);
    // A member the file leaves out would keep a default of 0 and play on unnoticed: each one
    // starts at a value no check lets through, so the ones still holding it were not written.
    constexpr int32_t UNSET = std::numeric_limits<int32_t>::min();
    auto m = std::make_shared<SoccerGameMetadata>(Platform::LoadTag{});
    Platform::MemberCollector members;
    // The collector gathers pointers into *m, which stay usable after the read because the record
    // itself is filled in place.
    m->Visit(members);
    for (const auto& member : members.members) {
        // The collected value is untyped, so its descriptor is compared before the cast; writing
        // an int32_t through a pointer to another type would corrupt the member.
        if (member.desc != &Platform::DescOf<int32_t>())
            throw std::logic_error("SoccerGameMetadata: every tuning member is an integer");
        *static_cast<int32_t*>(member.value) = UNSET;
    }
    Platform::Json::ReadRecord(in.Text, *m, in.File);
    ValidationReport report;
    AssetCheck c(report, in.File);
    // A member left out is named, then takes its default so that the values' checks still run.
    SoccerGameMetadata defaults;
    // Both collectors are filled by the same Visit, so index i names the same member in m and in
    // defaults.
    Platform::MemberCollector defaultMembers;
    defaults.Visit(defaultMembers);
    for (size_t i = 0; i < members.members.size(); ++i) {
        auto& value = *static_cast<int32_t*>(members.members[i].value);
        if (c.Require(value != UNSET, std::string(members.members[i].name), "missing")) continue;
        value = *static_cast<const int32_t*>(defaultMembers.members[i].value);
    }
    m->Validate(report, in.File);
    // Thrown only after both checks, so a single error lists missing members together with bad
    // values. A record with a missing member never gets returned, even though its default was
    // filled in.
    if (!report.Ok()) throw Platform::SerializationError("invalid asset " + in.File + ":\n" + report.Text());
    return m;
}

// The fallback is all or nothing: one bad value discards the whole asset, and no values from it
// are mixed with the built-in ones. The warning carries the text of the error, so the cause is not
// lost.
std::shared_ptr<SoccerGameMetadata> SoccerGameMetadata::LoadOrBuiltIn(std::string_view resourcePath) {
    try {
        return Load(resourcePath);
    } catch (const std::exception& e) {
        Logger::LogWarning("Soccer match tuning: the built-in values stand in for " + std::string(resourcePath) + ": " + e.what());
        return BuiltIn();
    }
}

// Returns a new object on each call, so a change to one result does not reach another. These
// values do not pass through Validate here; a member added to the record has to be given its value
// by hand.
std::shared_ptr<SoccerGameMetadata> SoccerGameMetadata::BuiltIn() {
    auto m = std::make_shared<SoccerGameMetadata>();
    m->ActionsPerGame = 100;
    m->ProbabilityToShootLongRange = 12;
    m->FreeKickBonus = 10;
    m->MaxPassingPatienceProbability = 30;
    m->ProbabilityToDoAggressiveTackle = 70;
    m->ProbabilityToFoul = 7;
    m->AggressiveTackleRollBonus = 10;
    m->ProbabilityToGetYellowCard = 15;
    m->ProbabilityToFoulHardPressing = 12;
    m->ProbabilityToTryLongPass = 20;
    m->ProbabilityToDoLongGoaliePass = 50;
    m->ProbabilityToMoveInsteadOfPass = 30;
    return m;
}

void SoccerGameStrategies::Visit(Platform::Archive& a) {
    a.Field("TackleStrategy", TackleStrategy);
    a.Field("OffenseStrategy", OffenseStrategy);
    a.Field("PassingStrategy", PassingStrategy);
    a.Field("OffensePacingStrategy", OffensePacingStrategy);
    a.Field("LongRangShootingStrategy", LongRangShootingStrategy);
    a.Field("GoaliePassingStrategy", GoaliePassingStrategy);
    a.Field("PressingStrategy", PressingStrategy);
    a.Field("MidFieldMovingFrequency", MidFieldMovingFrequency);
}

// Draws once per tactic in a fixed order, which differs from the order in Visit. Reordering the
// lines would give the same random sequence to different tactics.
void SoccerGameStrategies::DrawAll() {
    TackleStrategy = static_cast<TackleStrategies>(RandomExtension::NextInt(0, 2));
    OffenseStrategy = static_cast<OffenseStrategies>(RandomExtension::NextInt(0, 2));
    PassingStrategy = static_cast<PassingStrategies>(RandomExtension::NextInt(0, 2));
    LongRangShootingStrategy = static_cast<LongRangShootingStrategies>(RandomExtension::NextInt(0, 2));
    OffensePacingStrategy = static_cast<OffensePacingStrategies>(RandomExtension::NextInt(0, 2));
    GoaliePassingStrategy = static_cast<GoaliePassingStrategies>(RandomExtension::NextInt(0, 2));
    PressingStrategy = static_cast<PressingStrategies>(RandomExtension::NextInt(0, 1));
    MidFieldMovingFrequency = static_cast<MidFieldMovingFrequencies>(RandomExtension::NextInt(0, 2));
}

namespace {
// Half, as is, double: the common scale of a tactic of three values.
template <class E>
int HalfSameDouble(E tactic, int p) {
    // Goes by the enum's number, so renumbering a tactic changes its effect. Halving drops the
    // fraction (7 becomes 3) and doubling is not capped: a base of 70 gives 35, 70 or 140.
    switch (static_cast<int32_t>(tactic)) {
    case 0: return p / 2;
    case 2: return 2 * p;
    default: return p;
    }
}
} // namespace

int SoccerGameStrategies::GetFinalProbabilityToShootLongRange(int p) const { return HalfSameDouble(LongRangShootingStrategy, p); }
int SoccerGameStrategies::GetFinalProbabilityToDoLongPass(int p) const { return HalfSameDouble(PassingStrategy, p); }
int SoccerGameStrategies::GetFinalProbabilityToTackle(int p) const { return HalfSameDouble(TackleStrategy, p); }
int SoccerGameStrategies::GetFinalProbabilityForLongGoaliePass(int p) const { return HalfSameDouble(GoaliePassingStrategy, p); }

int SoccerGameStrategies::GetFinalProbabilityToUsePassingPatience(int p) const {
    switch (OffensePacingStrategy) {
    // The cast cuts the fraction off: a base of 30 gives 39 from 39.9 when patient and 15 when
    // not.
    case OffensePacingStrategies::Patient: return static_cast<int>(p * 1.33);
    case OffensePacingStrategies::NotPatient: return p / 2;
    default: return p;
    }
}

// Often adds half instead of doubling, unlike the common scale: a base of 30 becomes 15, 30 or 45,
// and 15 becomes 22 at most.
int SoccerGameStrategies::GetFinalProbabilityForToMoveMidfielder(int p) const {
    switch (MidFieldMovingFrequency) {
    case MidFieldMovingFrequencies::Rarely: return p / 2;
    case MidFieldMovingFrequencies::Often: return static_cast<int>(p * 1.5);
    default: return p;
    }
}

} // namespace VexoEngine20
