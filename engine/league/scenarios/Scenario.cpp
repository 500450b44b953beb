/*
 * Tests scenario goals against a running season, checks the authored scenario catalogue and
 * adjusts the difficulty to how the user's team performs. IsConditionSatisfied reads the season
 * and the sport's rules; only the stadium money comes from outside, through a callback kept in a
 * slot shared by the process and guarded by a mutex. Validate mirrors the values each goal type
 * reads, so the two must change together. AiDirector keeps no state of its own and works from the
 * team's statistics on each call.
 */
#include "engine/league/scenarios/Scenario.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "engine/league/Season.h"
#include "engine/league/SportLeagueRules.h"
#include "platform/system/Numeric.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

using Type = VictoryCondition::VictoryConditionType;

// The mutex guards source, which may be set on one thread while a goal is tested on another.
struct StadiumSlot {
    std::mutex mutex;
    VictoryCondition::StadiumMoneySource source;
};

// Built on first use, so the callback can be set even during static initialisation, whatever the
// order of the source files.
StadiumSlot& TheStadiumSlot() {
    static StadiumSlot slot;
    return slot;
}

} // namespace

// Replaces the earlier source. Passing an empty function removes it, and stadium-money goals then
// count as not met.
void VictoryCondition::SetStadiumMoneySource(StadiumMoneySource source) {
    std::lock_guard lock(TheStadiumSlot().mutex);
    TheStadiumSlot().source = std::move(source);
}

bool VictoryCondition::IsConditionSatisfied(const Season& season, const std::string& coachTeamId) const {
    const auto team = season.GetTeamById(coachTeamId);
    if (!team) return false;
    const auto& rules = SportLeagueRules::Current();
    // The bare Type is the goal's own field, while Type:: in the cases is the alias above, since a
    // name before :: is looked up among types and namespaces only.
    switch (Type) {
    case Type::CUPS_WON: {
        int32_t cups = static_cast<int32_t>(std::count(team->ListTeamTitles.begin(), team->ListTeamTitles.end(),
                                                       SportsTeam::AWARD_BASEBALL_CUP_CHAMPION));
        // This season's cup is added to the titles on record: 2 recorded cups plus the current one
        // meet a goal of 3. It relies on the current cup not being in ListTeamTitles yet.
        if (season.PlayoffsChampionTeamId == team->Id) ++cups;
        return cups >= ConditionIntValue;
    }
    case Type::COACH_TEAM_PLAYOFFS:
        return std::find(season.ListPlayoffsTeamIds.begin(), season.ListPlayoffsTeamIds.end(), team->Id) !=
               season.ListPlayoffsTeamIds.end();
    case Type::OTHER_TEAM_PLAYOFFS:
        for (const auto& id : season.ListPlayoffsTeamIds)
            if (auto other = season.GetTeamById(id); other && other->City == ConditionStringValue) return true;
        return false;
    case Type::KEEP_PLAYER: return true;
    case Type::MVP: {
        for (const auto& p : rules.GetMvpCandidates(*team))
            if (p && p->IsMvp()) return true;
        return false;
    }
    // Counts by player level among the candidates the sport's rules name, unlike the MVP goal,
    // where one match is enough.
    case Type::ALL_STAR: {
        int32_t allStars = 0;
        for (const auto& p : rules.GetAllStarCandidates(*team))
            if (p && p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) ++allStars;
        return allStars >= ConditionIntValue;
    }
    case Type::STADIUM_MONEY: {
        StadiumMoneySource source;
        {
            // The callback is copied under the lock and called after its release. Calling it while
            // holding the lock would deadlock if it called SetStadiumMoneySource, and would block
            // other threads for as long as it ran.
            std::lock_guard lock(TheStadiumSlot().mutex);
            source = TheStadiumSlot().source;
        }
        const std::optional<double> money = source ? source(team->Id) : std::nullopt;
        // The amount is cut to a whole number before the test, so 999.9 does not meet a goal of
        // 1000.
        return money && Platform::TruncateToInt(*money) >= ConditionIntValue;
    }
    }
    // Reached when the field holds a number outside the enum, which loaded data can bring in.
    Logger::LogWarning("VictoryCondition: unknown goal type " + std::to_string(static_cast<int32_t>(Type)));
    return false;
}

void VictoryCondition::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("ConditionIntValue", ConditionIntValue);
    a.Field("ConditionStringValue", ConditionStringValue);
    a.Field("OtherCityThatMustReachedPlayoffs", OtherCityThatMustReachedPlayoffs);
}

Scenario::Scenario() : Id(RandomExtension::GenerateShortId()) {}

void Scenario::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("RosterToUse", RosterToUse);
    a.Field("Background", Background);
    a.Field("Foreground", Foreground);
    a.Field("UseCityBackground", UseCityBackground);
    a.Field("SeasonConfig", SeasonConfig);
    a.Field("HasVictoryConditions", HasVictoryConditions);
    a.Field("ListVictoryConditions", ListVictoryConditions);
}

// Null entries are skipped and the first match wins, so a duplicate id would hide the later
// scenario; Validate checks for that.
std::shared_ptr<Scenario> ScenarioMetadatas::GetScenarioById(const std::string& id) const {
    for (const auto& s : ListScenarios)
        if (s && s->Id == id) return s;
    return nullptr;
}

void ScenarioMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    check.NonEmpty(ListScenarios, "ListScenarios");
    // Lives outside the loop so that each id is compared with those of the scenarios before it.
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListScenarios.size(); ++i) {
        const std::string at = AssetCheck::At("ListScenarios", i);
        if (!check.NotNull(ListScenarios[i], at)) continue;
        const auto& s = *ListScenarios[i];
        check.Id(s.Id, ids, at + ".Id", "scenario id");
        check.NonEmpty(s.Name, at + ".Name");
        check.NonEmpty(s.Description, at + ".Description");
        check.NotNull(s.SeasonConfig, at + ".SeasonConfig");
        // An empty goal list is a fault only when the scenario claims to have goals, but goals
        // that are present are checked below in either case.
        if (s.HasVictoryConditions) check.NonEmpty(s.ListVictoryConditions, at + ".ListVictoryConditions");
        for (size_t j = 0; j < s.ListVictoryConditions.size(); ++j) {
            const std::string goal = at + "." + AssetCheck::At("ListVictoryConditions", j);
            if (!check.NotNull(s.ListVictoryConditions[j], goal)) continue;
            const auto& c = *s.ListVictoryConditions[j];
            // For an unknown type it is not known which value matters, so the value checks are
            // skipped. A new goal type needs TYPE_COUNT raised, or it is reported here.
            if (!check.InRange(c.Type, VictoryCondition::TYPE_COUNT, goal + ".Type", "goal type")) continue;
            if (c.Type == Type::OTHER_TEAM_PLAYOFFS) check.NonEmpty(c.ConditionStringValue, goal + ".ConditionStringValue");
            if (c.Type == Type::CUPS_WON || c.Type == Type::ALL_STAR || c.Type == Type::STADIUM_MONEY)
                check.NotNegative(c.ConditionIntValue, goal + ".ConditionIntValue");
        }
    }
}

std::shared_ptr<ScenarioMetadatas> ScenarioMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<ScenarioMetadatas>(resourcePath);
}

void ScenarioMetadatas::Visit(Platform::Archive& a) { a.Field("ListScenarios", ListScenarios); }

// Works in two ways: baseball moves a level up or down each day by the current streak, other
// sports pick a difficulty by win percentage. Preseason and the days before FIRST_DAY change
// nothing.
void AiDirector::OnSeasonDayEnded(Season& season, const std::string& coachTeamId) {
    if (season.IsPreseason || season.CurrentDay < FIRST_DAY) return;
    const auto stats = season.GetTeamStatsById(coachTeamId);
    if (!stats) return;
    if (DataContainer::Instance().Type == DataContainer::GameType::Baseball) {
        // A streak text without a W, an empty one included, lowers the level.
        season.ChangeDdaLevel(stats->Streak.find('W') != std::string::npos ? 1 : -1);
        return;
    }
    if (!season.SeasonConfig) return;
    const double p = stats->Percentage();
    // Between 0.40 and 0.55, both included, nothing is called and the earlier difficulty stays, so
    // a team near one limit does not flip back and forth daily. At 0.65 the hard and then the
    // extreme change are both applied.
    if (p > HARD_PERCENTAGE) {
        season.SeasonConfig->ChangeToHardDifficulty();
        if (p > EXTREME_PERCENTAGE) season.SeasonConfig->ChangeToExtremeDifficulty();
    } else if (p < REGULAR_PERCENTAGE) {
        season.SeasonConfig->ChangeToRegularDifficulty();
    }
}

// The worse the record, the better the chance: a percentage of 0.6 gives 40, and the champion's is
// halved to 20. A team without statistics counts as 0 and gets 100. The result is a roll, so two
// calls may differ.
bool AiDirector::CanReceivePayrollBonus(const Season& season, const std::string& coachTeamId) {
    const auto stats = season.GetTeamStatsById(coachTeamId);
    const double p = stats ? stats->Percentage() : 0.0;
    double chance = 100 - 100 * p;
    if (season.PlayoffsChampionTeamId == coachTeamId) chance /= 2;
    return chance > RandomExtension::RollD100();
}

} // namespace VexoEngine20
