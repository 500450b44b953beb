/*
 * Defines football plays and the playbook that holds them. A custom play gets its run and pass
 * bonuses computed from its type, positions, risk level and pass/run balance, while catalogue
 * plays carry authored numbers. A defence play holds a malus per kind of offence play, which
 * getPassingMalus looks up by the offence's type. The catalogue comes from a config asset or from
 * the playbook assembled in BuiltIn, and Validate reports authoring mistakes in its two lists.
 */
#include "engine/sports/football/game/FootballGameStrategy.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// Builds a custom play under a prefixed, newly generated id. The risk level becomes a percentage
// in steps of 20, so level 2 gives 40.
FootballGameStrategy::FootballGameStrategy(const std::string& name, int type, bool isOffense, RiskLevel riskLevel,
                                           std::vector<int32_t> listPositions, PassingPlayBalance passingBalance)
    : id(CUSTOM_ID_PREFIX + RandomExtension::GenerateShortId()), name(name), type(type),
      RiskProbability(static_cast<int32_t>(riskLevel) * 20), IsCustom(true), IsOffense(isOffense),
      listPlayerPositions(std::move(listPositions)) {
    // Both calls read the member listPlayerPositions, because the listPositions parameter has
    // already been moved from. The bonuses are stored, so changing the type or positions later
    // does not update them.
    runBonus = GetRunBonusForCustomStrategy(type, listPlayerPositions, riskLevel, passingBalance);
    passBonus = GetPassingBonusForCustomStrategy(type, listPlayerPositions, riskLevel, passingBalance);
}

// Stores the computed bonuses along with the inputs they came from, except the balance, which is
// not kept. A loaded custom play thus keeps its numbers even if the formulas change.
void FootballGameStrategy::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("name", name);
    a.Field("description", description);
    a.Field("type", type);
    a.Field("isLongPass", isLongPass);
    a.Field("distanceType", distanceType);
    a.Field("passBonus", passBonus);
    a.Field("runBonus", runBonus);
    a.Field("counter", counter);
    a.Field("malusRun", malusRun);
    a.Field("malusShortPass", malusShortPass);
    a.Field("malusMediumPass", malusMediumPass);
    a.Field("RiskProbability", RiskProbability);
    a.Field("IsCustom", IsCustom);
    a.Field("IsOffense", IsOffense);
    a.Field("listPlayerPositions", listPlayerPositions);
}

// Only medium and short passes have a malus of their own here. Any other type, a long pass
// included, gets the fixed 20 whatever the defence play is.
int FootballGameStrategy::getPassingMalus(int offensiveStrategyType) const {
    if (offensiveStrategyType == TYPE_PASSING_MEDIUM_PLAY) return malusMediumPass;
    if (offensiveStrategyType == TYPE_PASSING_SHORT_PLAY) return malusShortPass;
    return 20;
}

std::string FootballGameStrategy::GetFormattedPassingMalus() const {
    return StringExtensions::Format("{0}/{1}yds", malusShortPass, malusMediumPass);
}

// For a short pass the balance decides and the risk level plays no part: with 3 positions RunMax
// gives 4 - 3 = 1 and PassingMax gives -6. Every other type ignores the balance and adds risk
// level, positions and 3.
int FootballGameStrategy::GetRunBonusForCustomStrategy(int playType, const std::vector<int32_t>& positions,
                                                       RiskLevel riskLevel, PassingPlayBalance balance) {
    const int n = static_cast<int>(positions.size());
    int bonus = 0;
    if (playType == TYPE_PASSING_SHORT_PLAY) {
        switch (balance) {
        case PassingPlayBalance::RunMax: bonus = 4 - n; break;
        case PassingPlayBalance::RunHigh: bonus = 3 - n; break;
        case PassingPlayBalance::Balanced: bonus = 0; break;
        case PassingPlayBalance::PassingHigh: bonus = -n; break;
        case PassingPlayBalance::PassingMax: bonus = -2 * n; break;
        default: bonus = 0; break;
        }
    } else {
        bonus = static_cast<int>(riskLevel) + n + 3;
    }
    // Caps the top only, so negative bonuses pass through. Risk level 2 with 4 positions gives 2 +
    // 4 + 3 = 9, cut to 8.
    return std::min(bonus, 8);
}

// Mirrors the run bonus: a balance towards passing raises this value as it lowers the other. Types
// other than a short pass get 0.
int FootballGameStrategy::GetPassingBonusForCustomStrategy(int playType, const std::vector<int32_t>& positions,
                                                           RiskLevel riskLevel, PassingPlayBalance balance) {
    if (playType != TYPE_PASSING_SHORT_PLAY) return 0;
    const int n = static_cast<int>(positions.size());
    // Exactly four positions count in full, any other number counts two less. At risk level 1,
    // three positions give 1 + 1 = 2 and four give 1 + 4 = 5.
    const int base = static_cast<int>(riskLevel) + (n == 4 ? n : n - 2);
    int bonus = base;
    switch (balance) {
    case PassingPlayBalance::RunMax: bonus = base - 2 - 2 * n; break;
    case PassingPlayBalance::RunHigh: bonus = base - 2 - n; break;
    case PassingPlayBalance::Balanced: bonus = base; break;
    case PassingPlayBalance::PassingHigh: bonus = base + n; break;
    case PassingPlayBalance::PassingMax: bonus = base + 2 * n; break;
    default: bonus = base; break;
    }
    // With three positions and risk level 1, PassingMax gives 2 + 6 = 8 and RunMax gives 2 - 2 - 6
    // = -6. Four positions with PassingMax reach 5 + 8 = 13 and are cut to 8. There is no lower
    // limit.
    return std::min(bonus, 8);
}

// ---- The catalogue ----

void FootballGameStrategies::Visit(Platform::Archive& a) {
    a.Field("listOffenseStrategies", listOffenseStrategies);
    a.Field("listDefenseStrategies", listDefenseStrategies);
}

// Runs one check over both lists, with the rules split by side: offence plays need a valid type
// and distance type, defence plays a counter and a run malus that is not negative.
void FootballGameStrategies::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    const auto checkList = [&](const std::vector<StrategyPtr>& list, const char* member, bool isOffense) {
        if (!c.NonEmpty(list, member)) return;
        // Created anew for each list, so an id must be unique within its list but may appear in
        // both.
        std::unordered_set<std::string> ids;
        bool hasType[6] = {};
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = AssetCheck::At(member, i);
            const auto& play = list[i];
            // A null entry ends the checks for that index only; the plays after it are still
            // examined.
            if (!c.NotNull(play, at)) continue;
            c.Require(!play->id.empty(), at + ".id", "must not be empty");
            c.Require(ids.insert(play->id).second, at + ".id", "duplicate play id " + play->id);
            c.Require(!play->name.empty(), at + ".name", "must not be empty");
            c.Percent(play->RiskProbability, at + ".RiskProbability");
            if (isOffense) {
                // The range test also guards the array: hasType has six slots, and a type outside
                // 0..5 must not be used as an index.
                if (c.Require(play->type >= 0 && play->type <= FootballGameStrategy::TYPE_FG, at + ".type",
                              "must be a play type 0..5"))
                    hasType[play->type] = true;
                c.Require(play->distanceType == 0 || play->distanceType == 1, at + ".distanceType", "must be 0 or 1");
            } else {
                c.Require(play->counter >= 0 && play->counter <= FootballGameStrategy::TYPE_PASSING_LONG_PLAY,
                          at + ".counter", "must name an offence play type 0..3");
                c.NotNegative(play->malusRun, at + ".malusRun");
            }
        }
        if (!isOffense) return;
        // Each of these types needs at least one offence play. The long pass is not in the list,
        // so a book without one passes.
        for (int type : {FootballGameStrategy::TYPE_RUNNING_PLAY, FootballGameStrategy::TYPE_PASSING_SHORT_PLAY,
                         FootballGameStrategy::TYPE_PASSING_MEDIUM_PLAY, FootballGameStrategy::TYPE_PUNT,
                         FootballGameStrategy::TYPE_FG})
            c.Require(hasType[type], member, "no play of type " + std::to_string(type));
    };
    checkList(listOffenseStrategies, "listOffenseStrategies", true);
    checkList(listDefenseStrategies, "listDefenseStrategies", false);
}

std::shared_ptr<FootballGameStrategies> FootballGameStrategies::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<FootballGameStrategies>(resourcePath);
}

std::shared_ptr<FootballGameStrategies> FootballGameStrategies::LoadOrBuiltIn(std::string_view resourcePath) {
    return ConfigAsset::LoadOrBuiltIn<FootballGameStrategies>(
        resourcePath, "Football plays: the built-in playbook stands in");
}

// Builds the playbook in code, without reading an asset. It has one offence play for each of the
// six types, which covers the types Validate requires, and three defence plays.
std::shared_ptr<FootballGameStrategies> FootballGameStrategies::BuiltIn() {
    auto book = std::make_shared<FootballGameStrategies>();
    // The numbers after the type are, in order, distance type, pass bonus, run bonus and risk. The
    // Straight Run's 0, 0, 2, 5 therefore means a run bonus of 2 and a risk of 5.
    const auto offence = [&](const char* id, const char* name, int type, int distanceType, int passBonus,
                             int runBonus, int risk, std::vector<int32_t> positions) {
        auto s = std::make_shared<FootballGameStrategy>();
        s->id = id;
        s->name = name;
        s->type = type;
        // Derived from the type, so the flag and the type cannot disagree in this book.
        s->isLongPass = type == FootballGameStrategy::TYPE_PASSING_LONG_PLAY;
        s->distanceType = distanceType;
        s->passBonus = passBonus;
        s->runBonus = runBonus;
        s->RiskProbability = risk;
        s->IsOffense = true;
        s->listPlayerPositions = std::move(positions);
        book->listOffenseStrategies.push_back(std::move(s));
    };
    const auto defence = [&](const char* id, const char* name, int counter, int malusRun, int malusShort,
                             int malusMedium) {
        auto s = std::make_shared<FootballGameStrategy>();
        s->id = id;
        s->name = name;
        // A defence play's type repeats the offence type it counters, so both members hold the
        // same number.
        s->type = counter;
        s->counter = counter;
        s->malusRun = malusRun;
        s->malusShortPass = malusShort;
        s->malusMediumPass = malusMedium;
        book->listDefenseStrategies.push_back(std::move(s));
    };
    offence("o_run", "Straight Run", FootballGameStrategy::TYPE_RUNNING_PLAY, 0, 0, 2, 5, {1, 2});
    offence("o_short", "Short Toss", FootballGameStrategy::TYPE_PASSING_SHORT_PLAY, 0, 2, 0, 5, {1, 6, 7});
    offence("o_medium", "Middle Throw", FootballGameStrategy::TYPE_PASSING_MEDIUM_PLAY, 1, 0, 0, 5, {6, 7});
    offence("o_long", "Deep Throw", FootballGameStrategy::TYPE_PASSING_LONG_PLAY, 1, 0, 0, 10, {6});
    // Punt and field goal name no positions and carry neither bonus nor risk.
    offence("o_punt", "Punt", FootballGameStrategy::TYPE_PUNT, 0, 0, 0, 0, {});
    offence("o_fg", "Field Goal", FootballGameStrategy::TYPE_FG, 0, 0, 0, 0, {});
    // The numbers are the countered type, then the run, short and medium malus. Tight Cover
    // counters type 1 and has the highest short malus, 12; Deep Cover counters type 2 and has the
    // highest medium one, 14.
    defence("d_run", "Stack the Box", 0, 3, 5, 10);
    defence("d_short", "Tight Cover", 1, 1, 12, 8);
    defence("d_medium", "Deep Cover", 2, 1, 6, 14);
    return book;
}

} // namespace VexoEngine20
