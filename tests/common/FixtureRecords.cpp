/*
 * Names the members of the fixture records for the archive and builds sample graphs of them. Each
 * Visit passes its members to Field one by one, and a subclass first runs its base's Visit.
 * RegisterFixtureRecords makes the concrete types known to the type registry. MakeFullAll fills
 * one record with edge values, while MakeSeason derives a large graph from loop counters alone,
 * with no clock or randomness, so repeated calls give equal content. Both reuse some shared
 * pointers on purpose, so the graphs contain the same object at several places.
 */
#include "common/FixtureRecords.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/serialization/Archive.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/DateTime.h"

namespace VexoTest {

using Platform::Archive;
using Platform::DateTime;

void FxLeaf::Visit(Archive& a) {
    a.Field("Name", Name);
    a.Field("Size", Size);
}

void FxShape::Visit(Archive& a) { a.Field("Area", Area); }

// The base goes first, so Area comes before Radius; without that call Area would not reach the
// archive at all.
void FxCircle::Visit(Archive& a) {
    FxShape::Visit(a);
    a.Field("Radius", Radius);
}

void FxSquare::Visit(Archive& a) {
    FxShape::Visit(a);
    a.Field("Inside", Inside);
}

// A member added to FxAll needs a line here too, or the archive never sees it and the tests pass
// without covering it.
void FxAll::Visit(Archive& a) {
    a.Field("Flag", Flag);
    a.Field("I32", I32);
    a.Field("I64", I64);
    a.Field("F", F);
    a.Field("D", D);
    a.Field("S", S);
    a.Field("Mood", Mood);
    a.Field("Small", Small);
    a.Field("MaybeInt", MaybeInt);
    a.Field("MaybeReal", MaybeReal);
    a.Field("MaybeText", MaybeText);
    a.Field("MaybeFlag", MaybeFlag);
    a.Field("MaybeWhen", MaybeWhen);
    a.Field("When", When);
    a.Field("One", One);
    a.Field("Same", Same);
    a.Field("None", None);
    a.Field("Poly", Poly);
    a.Field("Self", Self);
    a.Field("Leaves", Leaves);
    a.Field("Numbers", Numbers);
    a.Field("Longs", Longs);
    a.Field("Reals", Reals);
    a.Field("Floats", Floats);
    a.Field("Moods", Moods);
    a.Field("Smalls", Smalls);
    a.Field("Dates", Dates);
    a.Field("Words", Words);
    a.Field("NoWords", NoWords);
    a.Field("Holes", Holes);
    a.Field("Grid", Grid);
    a.Field("ByName", ByName);
    a.Field("ById", ById);
    a.Field("ByMood", ByMood);
    a.Field("ByLong", ByLong);
    a.Field("Nested", Nested);
}

void FxNode::Visit(Archive& a) {
    a.Field("Value", Value);
    a.Field("Next", Next);
}

void FxTiny::Visit(Archive& a) {
    a.Field("A", A);
    a.Field("S", S);
    a.Field("Next", Next);
}

void FxPairA::Visit(Archive& a) {
    a.Field("Count", Count);
    a.Field("Label", Label);
    a.Field("Extra", Extra);
}

// Against FxPairA the order of Label and Count is swapped, Count is 64 bits wide, Extra is gone
// and Fresh is new.
void FxPairB::Visit(Archive& a) {
    a.Field("Label", Label);
    a.Field("Count", Count);
    a.Field("Fresh", Fresh);
}

// Count is a text here, where FxPairA and FxPairB have a number.
void FxPairC::Visit(Archive& a) { a.Field("Count", Count); }

void FxContract::Visit(Archive& a) {
    a.Field("Duration", Duration);
    a.Field("Money", Money);
    a.Field("TeamId", TeamId);
    a.Field("Extension", Extension);
}

void FxPlayer::Visit(Archive& a) {
    a.Field("Id", Id);
    a.Field("FirstName", FirstName);
    a.Field("LastName", LastName);
    a.Field("TeamId", TeamId);
    a.Field("Level", Level);
    a.Field("Age", Age);
    a.Field("Morale", Morale);
    a.Field("Energy", Energy);
    a.Field("Price", Price);
    a.Field("Position", Position);
    a.Field("InjuryDays", InjuryDays);
    a.Field("Joined", Joined);
    a.Field("Ratings", Ratings);
    a.Field("Titles", Titles);
    a.Field("Skills", Skills);
    a.Field("SeasonStats", SeasonStats);
    a.Field("Contract", Contract);
}

void FxTeam::Visit(Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Money", Money);
    a.Field("Popularity", Popularity);
    a.Field("Players", Players);
    a.Field("Captain", Captain);
    a.Field("Stats", Stats);
    a.Field("History", History);
}

void FxSeason::Visit(Archive& a) {
    a.Field("Name", Name);
    a.Field("Day", Day);
    a.Field("Started", Started);
    a.Field("Teams", Teams);
    a.Field("Standings", Standings);
}

// FxShape is the one record left out: it is abstract, and its members are visited through FxCircle
// and FxSquare.
void RegisterFixtureRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<FxLeaf>();
    types.Register<FxCircle>();
    types.Register<FxSquare>();
    types.Register<FxAll>();
    types.Register<FxNode>();
    types.Register<FxTiny>();
    types.Register<FxPairA>();
    types.Register<FxPairB>();
    types.Register<FxPairC>();
    types.Register<FxContract>();
    types.Register<FxPlayer>();
    types.Register<FxTeam>();
    types.Register<FxSeason>();
}

std::shared_ptr<FxLeaf> MakeLeaf(std::string name, int32_t size) {
    auto l = std::make_shared<FxLeaf>();
    l->Name = std::move(name);
    l->Size = size;
    return l;
}

std::shared_ptr<FxAll> MakeFullAll() {
    auto e = std::make_shared<FxAll>();
    e->Flag = true;
    e->I32 = -123456;
    e->I64 = std::numeric_limits<int64_t>::min() + 5;
    e->F = 3.25f;
    // A NaN is unequal to itself, so a comparison of D with == fails even after a correct round
    // trip; test it with isnan.
    e->D = std::nan("");
    e->S = "Grüße, 世界 🎲";
    e->Mood = static_cast<FxMood>(77); // outside the named values
    e->Small = static_cast<FxSmall>(200);
    // A present zero, and below it a present empty text and a present false, must stay distinct
    // from an empty optional.
    e->MaybeInt = 0;
    // The default is 1.5, so a reader that skips the null would leave 1.5 behind and be noticed.
    e->MaybeReal.reset();
    e->MaybeText = "";
    e->MaybeFlag = false;
    e->MaybeWhen = DateTime{DateTime::MAX_TICKS, DateTime::Kind::Local};
    e->When = DateTime{DateTime::EPOCH_TICKS + 12345, DateTime::Kind::Utc};
    e->One = MakeLeaf("shared", 1);
    // The same object, not an equal copy; it comes back in Leaves at 0 and 4 and in ById under 9.
    e->Same = e->One;
    auto sq = std::make_shared<FxSquare>();
    sq->Area = 4;
    auto c = std::make_shared<FxCircle>();
    c->Area = 3.14;
    c->Radius = 1;
    // The circle appears twice around a null, so sharing is also covered through a base-class
    // pointer.
    sq->Inside = {c, nullptr, c};
    e->Poly = sq;
    e->Leaves = {e->One, nullptr, nullptr, MakeLeaf("x", 2), e->One};
    // Five entries grow to 400, which adds 395 nulls at indexes 5 to 399; the leaf pushed next
    // lands at index 400.
    e->Leaves.resize(400); // a run of nulls longer than 255
    e->Leaves.push_back(MakeLeaf("last", 3));
    e->Numbers = {1, -2, std::numeric_limits<int32_t>::max()};
    e->Longs = {std::numeric_limits<int64_t>::max(), -1};
    // Since -0.0 == 0.0 holds, only the sign bit shows whether the negative zero survived.
    e->Reals = {0.5, -0.0, std::numeric_limits<double>::infinity()};
    e->Floats = {1.5f};
    e->Moods = {FxMood::Angry, static_cast<FxMood>(-9)};
    e->Smalls = {FxSmall::B, static_cast<FxSmall>(9)};
    e->Dates = {DateTime{0, DateTime::Kind::Unspecified}, DateTime{5, DateTime::Kind::Utc}};
    e->Words = {"a", "", "a", "ünï"};
    e->Holes = {1, std::nullopt, std::nullopt, 4};
    e->Grid = {{1, 2}, {}, {3}};
    e->ByName = {{"b", 2}, {"a", 1}, {"", 0}};
    // The keys 9, -3, 4 are set out of numeric order, and one of them maps to a null.
    e->ById.set(9, e->One);
    e->ById.set(-3, nullptr);
    e->ById.set(4, MakeLeaf("four", 4));
    e->ByMood.set(static_cast<FxMood>(42), {"x", "y"});
    e->ByMood.set(FxMood::Calm, {});
    e->ByLong.set(1ll << 40, "big");
    e->Nested["outer"].set("inner", 0.25);
    // The subscript alone adds the key, with an empty inner map.
    e->Nested["empty"];
    return e;
}

namespace {
// Makes a 36-character id that depends on n alone: 1 gives 9e3779b1-0001-4001-a007-000000000061.
// The unsigned factor makes the first product wrap at 32 bits instead of overflowing a signed int.
// Expects n of 0 or more, since negative remainders would print as eight hex digits and break the
// layout.
std::string IdText(int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-a%03x-%012x", n * 2654435761u, n & 0xFFFF, n % 4096, (n * 7) % 4096,
                  n * 97);
    return buf;
}
} // namespace

std::shared_ptr<FxSeason> MakeSeason(int teams, int playersPerTeam) {
    static const char* const first[] = {"Ari", "Bex", "Cato", "Dara", "Eli", "Fen", "Gus", "Hana"};
    static const char* const last[] = {"Stonebrook", "Vale", "Marsh", "Quill", "Thorne", "Wren"};
    static const char* const skills[] = {"aim", "focus", "lore", "stealth", "charm", "grit"};
    auto s = std::make_shared<FxSeason>();
    s->Name = "Season of the Ember Crown";
    s->Day = 17;
    s->Started = DateTime::FromUnixMs(1700000000000);
    // Counts players across all teams and is not reset per team, so ids do not restart: with 40
    // players a team, the second team begins at 40.
    int n = 0;
    for (int t = 0; t < teams; ++t) {
        auto team = std::make_shared<FxTeam>();
        team->Id = "TM" + std::to_string(1000 + t);
        team->Name = std::string("Guild of ") + last[t % 6] + " " + std::to_string(t);
        team->Money = 1e6 + t * 1234.5;
        team->Popularity = 40 + t;
        for (int p = 0; p < playersPerTeam; ++p, ++n) {
            auto pl = std::make_shared<FxPlayer>();
            pl->Id = IdText(n);
            pl->FirstName = first[n % 8];
            // The last name moves on after each round of eight first names: 9 gives Bex Vale, and
            // the full names repeat after 8 * 6 = 48 players.
            pl->LastName = last[(n / 8) % 6];
            pl->TeamId = team->Id;
            pl->Level = n % 4;
            pl->Age = 18 + n % 20;
            // Runs from 0.5 to 0.95 in steps of 0.05; Energy below falls from 1.0 to 0.4.
            pl->Morale = 0.5f + (n % 10) / 20.0f;
            pl->Energy = 1.0f - (n % 7) / 10.0f;
            pl->Price = 25000.0 + n * 3.5;
            pl->Position = static_cast<FxPosition>(n % 4);
            // Four players in five keep an empty optional. Player 0 gets a present 0, player 5
            // gets 5 and player 10 gets 1.
            if (n % 5 == 0) pl->InjuryDays = n % 9;
            // One day later per player. The ll suffix matters: in 32 bits the product would
            // overflow from player 25 on.
            pl->Joined = DateTime::FromUnixMs(1600000000000 + n * 86400000ll);
            // Stays within 0 to 99: player 1 gets (31 + 2 * 17) % 100 = 65 as the third rating.
            for (int r = 0; r < 12; ++r) pl->Ratings.push_back((n * 31 + r * 17) % 100);
            for (int k = 0; k < 3; ++k) pl->Titles.push_back("Champion of the " + std::to_string(k + 1) + " cup");
            for (int k = 0; k < 6; ++k) pl->Skills.set(skills[k], (n + k * 13) % 50);
            for (int k = 0; k < 8; ++k) pl->SeasonStats.set(k, n * 0.25 + k);
            pl->Contract = std::make_shared<FxContract>();
            pl->Contract->Duration = 1 + n % 5;
            pl->Contract->Money = 1000.0 * (n % 50);
            pl->Contract->TeamId = team->Id;
            team->Players.push_back(pl);
        }
        // The check avoids a remainder by zero when teams have no players; Captain then stays
        // null. Otherwise it points at an object already in Players: team 3 with two players takes
        // index 1.
        if (!team->Players.empty()) team->Captain = team->Players[static_cast<size_t>(t) % team->Players.size()];
        for (int k = 0; k < 10; ++k) team->Stats.set("stat_" + std::to_string(k), t * k);
        for (int k = 0; k < 5; ++k)
            team->History.push_back("Finished " + std::to_string(k + 1) + " in year " + std::to_string(2000 + k));
        // Keyed by the team's Id rather than by pointer, so Standings adds no further reference to
        // the team.
        s->Standings.set(team->Id, t * 3);
        s->Teams.push_back(team);
    }
    return s;
}

} // namespace VexoTest
