#pragma once
// Seed graphs for the fuzz targets, from all defaults to every member kind filled, built of the
// shared fixture records (tests/common/FixtureRecords.h).
#include <memory>

#include "common/FixtureRecords.h"
#include "platform/serialization/Install.h"
#include "platform/system/DateTime.h"

namespace FuzzSeeds {

using namespace VexoTest;
using Platform::DateTime;

inline std::shared_ptr<FxAll> Seed(int variant) {
    auto a = std::make_shared<FxAll>();
    if (variant == 0) return a; // all defaults
    a->Flag = true;
    a->I32 = -42;
    a->I64 = 1ll << 40;
    a->F = 1.5f;
    a->D = -2.25;
    a->S = "Grüße";
    a->When = DateTime{DateTime::EPOCH_TICKS, DateTime::Kind::Utc};
    a->Mood = static_cast<FxMood>(9);
    a->MaybeInt = 3;
    a->MaybeText = "maybe";
    a->One = MakeLeaf("leaf", 1);
    a->Numbers = {1, 2, 3};
    a->Words = {"a", "b", "a"};
    a->Leaves = {a->One, nullptr, nullptr, MakeLeaf("other", 2), a->One};
    a->Holes = {std::nullopt, 5};
    a->ByName = {{"x", 1}, {"y", 2}};
    a->ById.set(7, a->One);
    if (variant >= 2) {
        auto c = std::make_shared<FxCircle>();
        c->Area = 3;
        c->Radius = 1;
        auto sq = std::make_shared<FxSquare>();
        sq->Area = 4;
        sq->Inside = {c, nullptr, std::make_shared<FxSquare>()};
        a->Poly = sq;
        a->Self = Seed(1);
        a->Reals = {0.5, 1e300};
        a->Moods = {FxMood::Angry};
        a->Grid = {{1}, {}, {2, 3}};
        a->ByMood.set(FxMood::Calm, {"calm"});
        a->MaybeWhen = DateTime{5, DateTime::Kind::Local};
    }
    return a;
}

// The fixture records join the serialization layer's own types (the targets call this once).
inline void Install() {
    Platform::InstallSerialization();
    RegisterFixtureRecords();
}

} // namespace FuzzSeeds
