/*
 * Checks the castle configuration in three passes, over the war units, the buildings and the war
 * templates, and goes on after a problem so that one run reports as many as it can. The units come
 * first because the ids gathered there are what the generators and war templates are checked
 * against. The construction speed total builds up across the buildings and is judged once their
 * loop has ended. Null entries are reported and skipped before their fields are read.
 */
#include "guild/castle/CastleDataValidator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "guild/castle/CastleMetadatas.h"
#include "guild/config/FeatureType.h"
#include "guild/config/SkillType.h"

namespace Guild {

using VexoEngine20::AssetCheck;
using VexoEngine20::AssetSource;

namespace {

using GeneratorType = GuildBuildingGenerator::GeneratorType;

// base x factor^level below int32's limit for every construction up to the highest level.
bool CurveFits(int32_t base, float factor, int32_t maxLevel) {
    // The level is the one an upgrade starts from, so the last one tried is maxLevel - 1. Level 0
    // needs no test, as factor^0 is 1 and the base is already an int32. With base 100, factor 10
    // and maxLevel 9, level 7 gives 1,000,000,000 and fits, but level 8 gives 10,000,000,000 and
    // the answer is false. The comparison is negated so that a NaN, which compares false with
    // everything, is refused too.
    for (int32_t level = 1; level < maxLevel; ++level)
        if (!(static_cast<double>(base) * std::pow(static_cast<double>(factor), level) <
              static_cast<double>(std::numeric_limits<int32_t>::max())))
            return false;
    // A maxLevel of 1 or less also ends here, as there is no upgrade to test; the caller reports a
    // level below 1 by itself.
    return true;
}

} // namespace

void CastleDataValidator::Validate(const CastleMetadatas& metadatas, const AssetSource& source,
                                   VexoEngine20::ValidationReport& report) {
    AssetCheck c(report, source);

    std::unordered_set<int32_t> unitIds;
    c.NonEmpty(metadatas.ListGuildWarUnits, "ListGuildWarUnits");
    for (size_t i = 0; i < metadatas.ListGuildWarUnits.size(); ++i) {
        const std::string at = AssetCheck::At("ListGuildWarUnits", i);
        const auto& u = metadatas.ListGuildWarUnits[i];
        if (!c.NotNull(u, at))
            continue;
        // insert answers false for an id already in the set, so one call both records the id and
        // finds the duplicate. With ids 0, 1, 1 the third unit is reported here and again by the
        // next check, since its position is 2.
        c.Require(unitIds.insert(u->Id).second, at + ".Id", "duplicate id " + std::to_string(u->Id));
        // A war's contest looks its unit up by position, so an id must be its place in the list.
        c.Require(u->Id == static_cast<int32_t>(i), at + ".Id", "must equal its position " + std::to_string(i));
        c.NonEmpty(u->Name, at + ".Name");
        c.Require(u->ContestDice >= 1, at + ".ContestDice", "must be at least 1");
        c.NonEmpty(u->ListContestMessages, at + ".ListContestMessages");
    }

    c.NonEmpty(metadatas.ListBuildings, "ListBuildings");
    // An empty list has just been reported and a null first entry is reported by the loop below,
    // so both are only kept from being read here.
    if (!metadatas.ListBuildings.empty() && metadatas.ListBuildings.front())
        c.Require(metadatas.ListBuildings.front()->IsCastle, "ListBuildings[0].IsCastle",
                  "a new castle starts with the first building: it must be the castle");
    std::unordered_set<std::string> ids;
    // Declared outside the loop because the limit applies to the sum over all buildings, not to
    // each one.
    float speedAtMax = 0.0f;
    for (size_t i = 0; i < metadatas.ListBuildings.size(); ++i) {
        const std::string at = AssetCheck::At("ListBuildings", i);
        const auto& b = metadatas.ListBuildings[i];
        if (!c.NotNull(b, at))
            continue;
        c.Id(b->Id, ids, at + ".Id");
        c.NonEmpty(b->Name, at + ".Name");
        // With the check of the first building above, this leaves a single castle in the list, the
        // one CastleEngine::GetCastleLevel finds by its flag.
        if (i > 0)
            c.Require(!b->IsCastle, at + ".IsCastle", "only the first building is the castle");
        c.InRange(b->RequiredFeatureToBuild, FEATURE_TYPE_COUNT, at + ".RequiredFeatureToBuild");
        c.Require(b->MaxLevel >= 1, at + ".MaxLevel", "must be at least 1");
        c.NotNegative(b->InitialPrice, at + ".InitialPrice");
        c.NotNegative(b->InitialBuildingTime, at + ".InitialBuildingTime");
        // At 0 every construction after the first would be free and instant.
        c.Require(b->UpgradePriceFactor > 0.0f, at + ".UpgradePriceFactor", "must be above 0");
        c.Require(b->UpgradeTimeFactor > 0.0f, at + ".UpgradeTimeFactor", "must be above 0");
        c.Require(CurveFits(b->InitialPrice, b->UpgradePriceFactor, b->MaxLevel), at + ".UpgradePriceFactor",
                  "the price passes int32 before MaxLevel");
        c.Require(CurveFits(b->InitialBuildingTime, b->UpgradeTimeFactor, b->MaxLevel), at + ".UpgradeTimeFactor",
                  "the construction time passes int32 before MaxLevel");
        for (size_t j = 0; j < b->ListGenerators.size(); ++j) {
            const std::string g = AssetCheck::At(at + ".ListGenerators", j);
            const auto& gen = b->ListGenerators[j];
            if (!c.NotNull(gen, g))
                continue;
            c.InRange(gen->Type, GuildBuildingGenerator::GENERATOR_TYPE_COUNT, g + ".Type");
            c.InRange(gen->Frequency, GuildBuildingGenerator::GENERATOR_FREQUENCY_COUNT, g + ".Frequency");
            c.NotNegative(gen->ValuePerLevel, g + ".ValuePerLevel");
            // Each type has its own fields, so only those that matter to it are checked. A type
            // out of range was reported above and falls through to the default.
            switch (gen->Type) {
            case GeneratorType::CastleHardCurrency:
                c.Percent(gen->ProbabilityToGenerateHardCurrency, g + ".ProbabilityToGenerateHardCurrency");
                break;
            case GeneratorType::Skill:
                c.InRange(gen->SkillType, SKILL_TYPE_COUNT, g + ".SkillType");
                // CastleEngine multiplies this chance by the building's level, so the product at
                // the highest level has to remain a percentage: 10 per level with a MaxLevel of 12
                // makes 120. The int64_t keeps the multiplication itself from overflowing.
                c.Percent(int64_t{gen->ProbabilityToGenerateSkillPoint} * b->MaxLevel,
                          g + ".ProbabilityToGenerateSkillPoint");
                break;
            case GeneratorType::GuildWarUnit:
                c.Require(unitIds.count(gen->UnitId) != 0, g + ".UnitId", "unknown unit " + std::to_string(gen->UnitId));
                break;
            case GeneratorType::BuildingSpeed:
                // Counted at the highest level, the worst case. A value of 0.02 with a MaxLevel of
                // 20 adds 0.4, so two such buildings pass with 0.8 and a third brings the total to
                // 1.2.
                speedAtMax += gen->ValuePerLevel * static_cast<float>(b->MaxLevel);
                break;
            default:
                break;
            }
        }
    }
    // At a total of 1 every construction would end at once.
    c.Require(speedAtMax < 1.0f, "ListBuildings",
              "the BuildingSpeed generators at their highest levels take away all construction time");

    c.NonEmpty(metadatas.ListGuildWarTemplates, "ListGuildWarTemplates");
    for (size_t i = 0; i < metadatas.ListGuildWarTemplates.size(); ++i) {
        const std::string at = AssetCheck::At("ListGuildWarTemplates", i);
        const auto& w = metadatas.ListGuildWarTemplates[i];
        if (!c.NotNull(w, at))
            continue;
        c.NonEmpty(w->Name, at + ".Name");
        c.Require(w->NumberOfContests >= 1, at + ".NumberOfContests", "must be at least 1");
        c.NotNegative(w->GoldReward, at + ".GoldReward");
        // Each unit fights at most one contest of a war.
        c.Require(static_cast<size_t>(std::max(0, w->NumberOfContests)) <= metadatas.ListGuildWarUnits.size(),
                  at + ".NumberOfContests", "more contests than units");
        // The max comes before the cast because -1 as a size_t would be a huge number that no list
        // exceeds. Naming fewer units than contests is accepted, such as 2 units for 3 contests.
        c.Require(w->ListContestUnits.size() <= static_cast<size_t>(std::max(0, w->NumberOfContests)),
                  at + ".ListContestUnits", "more chosen units than contests");
        for (size_t j = 0; j < w->ListContestUnits.size(); ++j)
            c.Require(unitIds.count(w->ListContestUnits[j]) != 0, AssetCheck::At(at + ".ListContestUnits", j),
                      "unknown unit " + std::to_string(w->ListContestUnits[j]));
    }
}

} // namespace Guild
