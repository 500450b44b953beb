/*
 * Checks the shipped event and castle data and the validators that guard them. ShippedData reads
 * the assets once for the whole run and hands them out as const. The first tests ask whether the
 * real data is valid and complete. The last one breaks deep copies in one way at a time and
 * expects the validator to name the damaged member, so a change to the shipped lists can also
 * upset cases that address entries by index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>

#include "../GuildTestSupport.h"
#include "guild/castle/CastleDataValidator.h"
#include "guild/castle/CastleMetadatas.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/events/InGameEventValidator.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Resources.h"

using namespace Guild;
using EffectType = InGameEventEffect::EffectType;
using GeneratorType = GuildBuildingGenerator::GeneratorType;

namespace {

template <class T> std::shared_ptr<T> ReadShipped(std::string_view path) {
    // The path is resolved against the current resource root, so that must be set first. The
    // second argument names the source of the text for the reader.
    return std::make_shared<T>(Platform::Json::Read<T>(Platform::Resources::LoadText(path), path));
}

// The shipped event and castle assets, read on their own (the whole configuration is loaded
// by the configuration tests).
struct ShippedData {
    std::shared_ptr<InGameEventMetadatas> events;
    std::shared_ptr<GuildWorld> world;
    std::shared_ptr<const CastleMetadatas> castle;

    static const ShippedData& Get() {
        // A function-local static runs this loader on the first call only; later calls return the
        // same data without touching the disk.
        static const ShippedData data = [] {
            Platform::Resources::SetRoot(GuildTest::SourceDataDir());
            // The members of a braced list are initialised from left to right, and all three loads
            // are finished before the root is changed again below.
            ShippedData d{ReadShipped<InGameEventMetadatas>(GuildConfiguration::EVENTS_PATH),
                          ReadShipped<GuildWorld>(GuildConfiguration::WORLD_PATH), CastleMetadatas::Load()};
            Platform::Resources::SetRoot("");
            return d;
        }();
        return data;
    }
    // Returned as const, so a test that wants to alter the events has to clone them first.
    const InGameEventMetadatas& Events() const { return *events; }
};

TEST(CastleDataTest, ShippedEventsAreValid) {
    VexoEngine20::ValidationReport report;
    // The world is passed along because effects can name a region, which has to exist there.
    InGameEventValidator::Validate(ShippedData::Get().Events(), ShippedData::Get().world.get(), {"events", ""}, report);
    EXPECT_TRUE(report.Ok()) << report.Text();
}

TEST(CastleDataTest, ShippedEventsCoverEveryEffectAndReleaseEveryGatedFeatureOnce) {
    const auto& events = ShippedData::Get().Events();
    std::set<EffectType> effects;
    // Both ordinary lists count towards the coverage. The effects of QuovEvent do not, so a type
    // used only there would be missing from the set.
    for (const auto* list : {&events.ListPossibleEvents, &events.ListFixedEvents})
        for (const auto& e : *list)
            for (const auto& effect : e->ListEffects)
                effects.insert(effect->Type);
    // Only the number of distinct types is compared, so adding an effect type without shipping an
    // event that uses it fails here.
    EXPECT_EQ(effects.size(), static_cast<size_t>(InGameEventEffect::EFFECT_TYPE_COUNT));
    ASSERT_TRUE(events.QuovEvent);

    std::set<FeatureType> released;
    for (const auto& f : events.ListReleasedFeatures) {
        EXPECT_EQ(f->SeasonIndex, 0);
        EXPECT_GE(f->DayIndex, 1);
        EXPECT_LE(f->DayIndex, 34);
        // The second member of the result is false when the type was already present, which
        // catches a feature released twice.
        EXPECT_TRUE(released.insert(f->Type).second) << static_cast<int>(f->Type);
    }
    for (int32_t t = 0; t < FEATURE_TYPE_COUNT; ++t) {
        auto type = static_cast<FeatureType>(t);
        // Interview and Generic must have no release entry, while any other type needs one. A new
        // feature type fails here until the data releases it or it is exempted on this line.
        bool gated = type != FeatureType::Interview && type != FeatureType::Generic;
        EXPECT_EQ(released.count(type) != 0, gated) << t;
    }
}

TEST(CastleDataTest, ShippedCastleStartsWithTheCastleAndEveryGeneratorKindIsUsed) {
    const auto& castle = *ShippedData::Get().castle;
    ASSERT_FALSE(castle.ListBuildings.empty());
    // The position matters as well as the flag: the validator reports a first building that is not
    // the castle.
    EXPECT_TRUE(castle.ListBuildings.front()->IsCastle);
    std::set<GeneratorType> kinds;
    for (const auto& b : castle.ListBuildings)
        for (const auto& g : b->ListGenerators)
            kinds.insert(g->Type);
    EXPECT_EQ(kinds.size(), static_cast<size_t>(GuildBuildingGenerator::GENERATOR_TYPE_COUNT));
    EXPECT_FALSE(castle.ListGuildWarTemplates.empty());
}

// Each broken copy of the shipped assets is reported at the member that is wrong.
TEST(CastleDataTest, ValidatorsNameTheBrokenMember) {
    struct EventCase {
        std::function<void(InGameEventMetadatas&)> breakIt;
        const char* member;
    };
    // Each entry pairs one break with the path expected in the report. For a repeated id or
    // feature type that path is the later entry, because the first holder is still valid when it
    // is read.
    const EventCase eventCases[] = {
        {[](auto& e) { e.ProbabilityToGenerateEvent = 101; }, "ProbabilityToGenerateEvent"},
        {[](auto& e) { e.ListPossibleEvents[0]->MinDuration = 9; }, "ListPossibleEvents[0].MinDuration"},
        {[](auto& e) { e.ListPossibleEvents[1]->Id = e.ListPossibleEvents[0]->Id; }, "ListPossibleEvents[1].Id"},
        {[](auto& e) { e.ListPossibleEvents[0]->ListEffects.clear(); }, "ListPossibleEvents[0].ListEffects"},
        {[](auto& e) {
             // The flag is set together with the unknown id, so the region check applies whatever
             // the shipped effect says.
             e.ListPossibleEvents[0]->ListEffects[0]->IsRegionSpecific = true;
             e.ListPossibleEvents[0]->ListEffects[0]->RegionId = "NOWHERE";
         },
         "ListPossibleEvents[0].ListEffects[0].RegionId"},
        {[](auto& e) { e.ListFixedEvents[0]->FixedDayInSeason = 36; }, "ListFixedEvents[0].FixedDayInSeason"},
        {[](auto& e) { e.QuovEvent.reset(); }, "QuovEvent"},
        {[](auto& e) { e.ListReleasedFeatures[1]->Type = e.ListReleasedFeatures[0]->Type; },
         "ListReleasedFeatures[1].Type"},
    };
    const auto& shipped = ShippedData::Get();
    for (const auto& c : eventCases) {
        // A fresh deep copy per case keeps the breaks from adding up and leaves the shared data
        // intact for other tests.
        auto events = Platform::DeepClone(shipped.Events());
        c.breakIt(*events);
        VexoEngine20::ValidationReport report;
        InGameEventValidator::Validate(*events, shipped.world.get(), {"events.json", ""}, report);
        // This has to be an assertion that stops the test, because front() on an empty problem
        // list is undefined.
        ASSERT_FALSE(report.Ok()) << c.member;
        // Only the first problem is compared, since one break may lead to further ones later in
        // the report.
        EXPECT_EQ(report.Problems().front().Member, c.member) << report.Text();
    }

    struct CastleCase {
        std::function<void(CastleMetadatas&)> breakIt;
        const char* member;
    };
    // Units are referred to by id. A template that lists 77 is reported at the reference itself,
    // not at the unit list, because no unit with that id exists to blame.
    const CastleCase castleCases[] = {
        {[](auto& m) { std::swap(m.ListBuildings[0], m.ListBuildings[1]); }, "ListBuildings[0].IsCastle"},
        {[](auto& m) { m.ListBuildings[2]->Id = m.ListBuildings[1]->Id; }, "ListBuildings[2].Id"},
        {[](auto& m) { m.ListBuildings[1]->UpgradePriceFactor = 40.0f; }, "ListBuildings[1].UpgradePriceFactor"},
        {[](auto& m) { m.ListGuildWarUnits[0]->ContestDice = 0; }, "ListGuildWarUnits[0].ContestDice"},
        {[](auto& m) { m.ListGuildWarTemplates[0]->ListContestUnits = {77}; },
         "ListGuildWarTemplates[0].ListContestUnits[0]"},
        {[](auto& m) { m.ListGuildWarUnits[1]->Id = 7; }, "ListGuildWarUnits[1].Id"},
        {[](auto& m) { m.ListGuildWarTemplates[0]->NumberOfContests = 9; }, "ListGuildWarTemplates[0].NumberOfContests"},
    };
    for (const auto& c : castleCases) {
        auto castle = Platform::DeepClone(*shipped.castle);
        c.breakIt(*castle);
        VexoEngine20::ValidationReport report;
        CastleDataValidator::Validate(*castle, {"castle.json", ""}, report);
        ASSERT_FALSE(report.Ok()) << c.member;
        EXPECT_EQ(report.Problems().front().Member, c.member) << report.Text();
    }

    // A generator strengthening a unit nobody configured, and speed bonuses that end all waiting.
    auto castle = Platform::DeepClone(*shipped.castle);
    // The changes go to every generator of the two kinds, so the test does not depend on which
    // building holds them. At 0.5 per level, two levels already add up to the whole waiting time.
    for (auto& b : castle->ListBuildings)
        for (auto& g : b->ListGenerators) {
            if (g->Type == GeneratorType::GuildWarUnit)
                g->UnitId = 77;
            if (g->Type == GeneratorType::BuildingSpeed)
                g->ValuePerLevel = 0.5f;
        }
    VexoEngine20::ValidationReport report;
    CastleDataValidator::Validate(*castle, {"castle.json", ""}, report);
    std::set<std::string> members;
    // Keeps the part after the last dot, so a path ending in ".UnitId" becomes "UnitId". Without a
    // dot, rfind returns npos, adding 1 wraps to 0, and the whole name survives, as for
    // "ListBuildings".
    for (const auto& p : report.Problems())
        members.insert(p.Member.substr(p.Member.rfind('.') + 1));
    EXPECT_TRUE(members.count("UnitId")) << report.Text();
    // The speed problem is reported on the building list as a whole, because it comes from the sum
    // of the bonuses and not from a single generator.
    EXPECT_TRUE(members.count("ListBuildings")) << report.Text();
}

} // namespace
