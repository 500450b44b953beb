/*
 * Three concrete record types hand their members to an Archive one by one through Visit, and Seed
 * builds object graphs of them in growing sizes. The graphs hold one leaf in several places, nulls
 * inside lists and an enum value that has no name. Install adds the concrete types to the shared
 * TypeRegistry, so it must run before anything looks them up there.
 */
#pragma once
// Records for the fuzz targets: every member kind the record core knows, an abstract base with a
// subclass, and seed graphs from empty to everything filled.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/Install.h"
#include "platform/serialization/Record.h"
#include "platform/serialization/TypeRegistry.h"

namespace FuzzRecords {

using namespace Platform;

// The fixed int32_t base makes a cast from any 32-bit number well defined, which Seed relies on
// when it stores 9 here.
enum class FuzzMood : int32_t { Calm, Angry };

class FuzzLeaf : public Record {
    VEXO_RECORD(FuzzLeaf)
    std::string Name;
    int32_t Size = 0;
    void Visit(Archive& a) override {
        a.Field("Name", Name);
        a.Field("Size", Size);
    }
};

// Install registers the subclass FuzzCircle but not this type; in the seeds a FuzzShape pointer
// holds a FuzzCircle or null.
class FuzzShape : public Record {
    VEXO_ABSTRACT_RECORD(FuzzShape)
    double Area = 0;
    void Visit(Archive& a) override { a.Field("Area", Area); }
};

class FuzzCircle : public FuzzShape {
    VEXO_RECORD(FuzzCircle)
    float Radius = 0;
    std::vector<std::shared_ptr<FuzzShape>> Inner;
    void Visit(Archive& a) override {
        // The inherited Area goes first, then the circle's own members. Without this call Area
        // would be skipped, as the override replaces the base Visit.
        FuzzShape::Visit(a);
        a.Field("Radius", Radius);
        a.Field("Inner", Inner);
    }
};

// Every member kind the record core knows.
class FuzzAll : public Record {
    VEXO_RECORD(FuzzAll)
    bool Flag = false;
    int32_t I32 = 0;
    int64_t I64 = 0;
    float F = 0;
    double D = 0;
    std::string S;
    DateTime When;
    FuzzMood Mood = FuzzMood::Calm;
    std::optional<int32_t> MaybeInt;
    std::optional<std::string> MaybeText;
    std::optional<DateTime> MaybeWhen;
    std::shared_ptr<FuzzLeaf> Leaf;
    std::shared_ptr<FuzzShape> Shape;
    std::shared_ptr<FuzzAll> Child;
    std::vector<int32_t> Numbers;
    std::vector<double> Reals;
    std::vector<FuzzMood> Moods;
    std::vector<std::string> Words;
    std::vector<std::shared_ptr<FuzzLeaf>> Leaves;
    std::vector<std::optional<int64_t>> Holes;
    std::vector<std::vector<int32_t>> Grid;
    OrderedMap<std::string, int32_t> ByName;
    OrderedMap<int32_t, std::shared_ptr<FuzzLeaf>> ById;
    OrderedMap<FuzzMood, std::vector<std::string>> ByMood;
    void Visit(Archive& a) override {
        a.Field("Flag", Flag);
        a.Field("I32", I32);
        a.Field("I64", I64);
        a.Field("F", F);
        a.Field("D", D);
        a.Field("S", S);
        a.Field("When", When);
        a.Field("Mood", Mood);
        a.Field("MaybeInt", MaybeInt);
        a.Field("MaybeText", MaybeText);
        a.Field("MaybeWhen", MaybeWhen);
        a.Field("Leaf", Leaf);
        a.Field("Shape", Shape);
        a.Field("Child", Child);
        a.Field("Numbers", Numbers);
        a.Field("Reals", Reals);
        a.Field("Moods", Moods);
        a.Field("Words", Words);
        a.Field("Leaves", Leaves);
        a.Field("Holes", Holes);
        a.Field("Grid", Grid);
        a.Field("ByName", ByName);
        a.Field("ById", ById);
        a.Field("ByMood", ByMood);
    }
};

inline std::shared_ptr<FuzzLeaf> MakeLeaf(const char* name, int32_t size) {
    auto l = std::make_shared<FuzzLeaf>();
    l->Name = name;
    l->Size = size;
    return l;
}

// Variant 1 leaves Shape, Child, Reals, Moods, Grid, ByMood and MaybeWhen at their defaults; 2 and
// above fill them too.
inline std::shared_ptr<FuzzAll> Seed(int variant) {
    auto a = std::make_shared<FuzzAll>();
    if (variant == 0) return a; // all defaults
    a->Flag = true;
    a->I32 = -42;
    // 2 to the 40th is 1099511627776, too large for 32 bits, so narrowing I64 anywhere would
    // change it.
    a->I64 = 1ll << 40;
    a->F = 1.5f;
    a->D = -2.25;
    a->S = "Grüße";
    a->When = DateTime{DateTime::EPOCH_TICKS, DateTime::Kind::Utc};
    a->Mood = static_cast<FuzzMood>(9);
    a->MaybeInt = 3;
    a->MaybeText = "maybe";
    a->Leaf = MakeLeaf("leaf", 1);
    a->Numbers = {1, 2, 3};
    a->Words = {"a", "b", "a"};
    // Five slots but two distinct leaves: the first and last are the same object as Leaf, and ById
    // holds it once more under 7.
    a->Leaves = {a->Leaf, nullptr, nullptr, MakeLeaf("other", 2), a->Leaf};
    a->Holes = {std::nullopt, 5};
    a->ByName = {{"x", 1}, {"y", 2}};
    a->ById.set(7, a->Leaf);
    if (variant >= 2) {
        auto c = std::make_shared<FuzzCircle>();
        c->Area = 3;
        c->Radius = 1;
        c->Inner = {std::make_shared<FuzzCircle>(), nullptr};
        a->Shape = c;
        // Passing 1 ends the recursion after one level, because only variants from 2 up fill
        // Child.
        a->Child = Seed(1);
        a->Reals = {0.5, 1e300};
        a->Moods = {FuzzMood::Angry};
        a->Grid = {{1}, {}, {2, 3}};
        a->ByMood.set(FuzzMood::Calm, {"calm"});
        a->MaybeWhen = DateTime{5, DateTime::Kind::Local};
    }
    return a;
}

// The fuzz records join the serialization layer's own types (the targets call this once).
inline void Install() {
    Platform::InstallSerialization();
    auto& types = TypeRegistry::Instance();
    // FuzzLeaf stands for all three types: it is registered first, so finding it lets a repeated
    // call return before registering anything twice.
    if (types.Contains(FuzzLeaf::kTypeName)) return;
    types.Register<FuzzLeaf>();
    types.Register<FuzzCircle>();
    types.Register<FuzzAll>();
}

} // namespace FuzzRecords
