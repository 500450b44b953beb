// The world places, the event players' collections and the random curves' one instance.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "common/RecordSweep.h"
#include "engine/features/RandomCurvesInstance.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/world/WorldPlace.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

// Checks lookups by id in loaded data, and the rule that one curves instance at a time is the
// shared one. Collections built by hand, each with a single player, show which entry wins when two
// share an id; the authored collections then go through the same lookup. The curve and place tests
// work on process-wide state, so they reset it before they start and again once they are done with
// it, which keeps the tests independent of their order.
std::shared_ptr<MpEventPlayers> Collection(std::string id, std::string playerId, std::string name) {
    auto c = std::make_shared<MpEventPlayers>();
    c->Id = std::move(id);
    auto p = std::make_shared<MpEventPlayer>();
    p->EventId = std::move(playerId);
    p->Name = std::move(name);
    c->ListPlayers.push_back(p);
    return c;
}

TEST(EventPlayers, TheEarlierCollectionWinsAPlayerIdBothHold) {
    MpEventPlayersCollections collections;
    collections.ListCollections = {Collection("A", "x", "First"), Collection("B", "x", "Second"), Collection("C", "y", "Third")};
    // Both A and B hold "x"; A comes first in the list, so its player is the answer. B's own entry
    // stays reachable through GetCollectionById.
    EXPECT_EQ(collections.GetPlayerById("x")->Name, "First");
    EXPECT_EQ(collections.GetPlayerById("y")->Name, "Third");
    EXPECT_EQ(collections.GetPlayerById("z"), nullptr);
    EXPECT_EQ(collections.GetCollectionById("B")->ListPlayers[0]->Name, "Second");
    EXPECT_EQ(collections.GetCollectionById("none"), nullptr);
}

TEST(EventPlayers, TheAuthoredCollectionsAreGatheredInOrder) {
    MpEventPlayersCollections collections;
    collections.RefreshPlayersCollections();
    ASSERT_GE(collections.ListCollections.size(), 2u);
    for (const auto& c : collections.ListCollections) ASSERT_FALSE(c->ListPlayers.empty()) << c->Id;
    const auto& first = collections.ListCollections[0]->ListPlayers[0];
    // This compares shared pointers, so the lookup must return the very object in the list. The
    // first player of the first collection can have no earlier holder of its id, so the check
    // holds even if later collections repeat it.
    EXPECT_EQ(collections.GetPlayerById(first->EventId), first);
}

TEST(RandomCurves, ASecondInstanceGoesAndTheFirstStays) {
    Platform::ResetAllForTests();
    auto first = RandomCurvesInstance::Load();
    auto second = std::make_shared<RandomCurvesInstance>();
    EXPECT_TRUE(RandomCurvesInstance::OnAwake(first));
    // The refusal is reported by the return value, and the instance registered first stays in
    // place.
    EXPECT_FALSE(RandomCurvesInstance::OnAwake(second));
    EXPECT_EQ(RandomCurvesInstance::Instance(), first);
    // The authored curve rises from a quarter to twice the average.
    EXPECT_NEAR(first->Multiplier(0.0f), 0.25f, 1e-4);
    EXPECT_NEAR(first->Multiplier(1.0f), 2.0f, 1e-4);
    EXPECT_LT(first->Multiplier(0.3f), first->Multiplier(0.95f));
    // This instance was constructed directly, not loaded, and its multiplier is a neutral 1.
    EXPECT_EQ(second->Multiplier(0.7f), 1.0f);
    // Giving up the first instance frees the place, so the second one, refused above, is now
    // accepted.
    RandomCurvesInstance::OnDestroy(first.get());
    EXPECT_TRUE(RandomCurvesInstance::OnAwake(second));
    Platform::ResetAllForTests();
}

TEST(RandomCurves, TheAuthoredCurveIsTheBuiltInOneAndABadOneIsRefused) {
    Platform::ResetAllForTests();
    const auto authored = RandomCurvesInstance::Load();
    const auto builtIn = RandomCurvesInstance::BuiltIn();
    ASSERT_EQ(authored->ExponentialCurveTo2->Keys.size(), builtIn->ExponentialCurveTo2->Keys.size());
    // Adding 0.01f repeatedly gathers rounding error, so the samples are only near the hundredths.
    // Both curves get the same x, which is why exact equality can be asked for.
    for (float x = 0; x <= 1.0f; x += 0.01f) EXPECT_EQ(authored->Multiplier(x), builtIn->Multiplier(x)) << x;
    // Read once on first use when no scene woke an instance.
    EXPECT_EQ(RandomCurvesInstance::Instance(), nullptr);
    // This call also registers what it loads: Instance() is null before it and set after it.
    EXPECT_EQ(RandomCurvesInstance::InstanceOrAuthored().Multiplier(0.5f), authored->Multiplier(0.5f));
    EXPECT_NE(RandomCurvesInstance::Instance(), nullptr);
    {
        // The inner block limits the capture to this one load, so the count of one warning belongs
        // to the missing file alone.
        VexoTest::LogCapture log;
        const auto missing = RandomCurvesInstance::LoadOrBuiltIn("Data/Scriptables/Curves/NoSuchCurves");
        EXPECT_EQ(missing->Multiplier(1.0f), 2.0f);
        EXPECT_EQ(log.Warnings(), 1u);
    }
    // Each case breaks one rule: there must be keys, their times must rise strictly (0.6 then 0.4
    // fails, and so does 0 then 0), and the values must be numbers.
    struct Case {
        const char* what;
        std::vector<std::array<float, 2>> keys; // time, value
    } bad[] = {{"no keys", {}},
               {"keys out of order", {{0.0f, 1.0f}, {0.6f, 1.2f}, {0.4f, 1.5f}}},
               {"a repeated time", {{0.0f, 1.0f}, {0.0f, 2.0f}}},
               {"a value that is not a number", {{0.0f, 1.0f}, {1.0f, std::nanf("")}}}};
    for (const auto& c : bad) {
        RandomCurvesInstance curves;
        curves.ExponentialCurveTo2 = std::make_shared<Curve>();
        for (const auto& k : c.keys) curves.ExponentialCurveTo2->Keys.push_back(std::make_shared<CurveKey>(k[0], k[1]));
        // A new report for each case keeps one case's errors from making the next one look
        // refused.
        ValidationReport report;
        curves.Validate(report, "curves.json");
        EXPECT_FALSE(report.Ok()) << c.what;
    }
    // InstanceOrAuthored left an instance registered, and without this reset it would carry over
    // into later tests.
    Platform::ResetAllForTests();
}

TEST(WorldPlaces, TheEngineHoldsThePlacesAndTheRecordsRoundTrip) {
    Platform::ResetAllForTests();
    EXPECT_EQ(WorldEngine::GetInstance().GetWorldMetadatas(), nullptr);
    const auto world = WorldMetadatas::Load();
    WorldEngine::GetInstance().Init(world);
    ASSERT_FALSE(world->ListPlaces.empty());
    const auto& place = world->ListPlaces.back();
    // Pointer equality again: the engine must hand out the place from the world given to Init, not
    // a copy.
    EXPECT_EQ(WorldEngine::GetInstance().GetWorldMetadatas()->GetPlaceById(place->Id), place);
    EXPECT_EQ(world->GetPlaceById("nowhere"), nullptr);
    EXPECT_EQ(WorldPlace().Id.size(), 7u);
    Platform::ResetAllForTests();
    // Problems are added as failures without stopping, so one bad type does not hide those after
    // it.
    for (const char* type : {"WorldPlaceAction", "WorldPlace", "WorldMetadatas", "MpEventPlayer", "MpEventPlayers",
                             "MpEventPlayersCollections", "RandomCurvesInstance"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
