#pragma once
// Record types for the tests of the record core and the binary format, the fuzz targets and the
// save benchmark: every member kind the core knows, an abstract base with two subclasses, small
// records for streams written by hand, and a season-sized graph. Names keep one length per
// family (FxLeaf/FxNode/FxTiny, FxPairA/B/C) so a written stream can be relabelled byte for byte.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"
#include "platform/system/DateTime.h"

namespace VexoTest {

enum class FxMood : int32_t { Calm = 0, Angry = 1 };
enum class FxSmall : uint8_t { A = 1, B = 2 };

class FxLeaf : public Platform::Record {
    VEXO_RECORD(FxLeaf)
    std::string Name;
    int32_t Size = 0;
    void Visit(Platform::Archive& a) override;
};

class FxShape : public Platform::Record {
    VEXO_ABSTRACT_RECORD(FxShape)
    double Area = 0;
    void Visit(Platform::Archive& a) override;
};

class FxCircle : public FxShape {
    VEXO_RECORD(FxCircle)
    float Radius = 0;
    void Visit(Platform::Archive& a) override;
};

class FxSquare : public FxShape {
    VEXO_RECORD(FxSquare)
    std::vector<std::shared_ptr<FxShape>> Inside;
    void Visit(Platform::Archive& a) override;
};

// Every member kind, with constructor defaults that a reader must keep for absent members.
class FxAll : public Platform::Record {
    VEXO_RECORD(FxAll)
    bool Flag = false;
    int32_t I32 = 7;
    int64_t I64 = 0;
    float F = 0;
    double D = 0;
    std::string S = "default";
    FxMood Mood = FxMood::Calm;
    FxSmall Small = FxSmall::A;
    std::optional<int32_t> MaybeInt;
    std::optional<double> MaybeReal = 1.5;
    std::optional<std::string> MaybeText;
    std::optional<bool> MaybeFlag;
    std::optional<Platform::DateTime> MaybeWhen;
    Platform::DateTime When;
    std::shared_ptr<FxLeaf> One;
    std::shared_ptr<FxLeaf> Same;
    std::shared_ptr<FxLeaf> None;
    std::shared_ptr<FxShape> Poly;
    std::shared_ptr<FxAll> Self;
    std::vector<std::shared_ptr<FxLeaf>> Leaves;
    std::vector<int32_t> Numbers;
    std::vector<int64_t> Longs;
    std::vector<double> Reals;
    std::vector<float> Floats;
    std::vector<FxMood> Moods;
    std::vector<FxSmall> Smalls;
    std::vector<Platform::DateTime> Dates;
    std::vector<std::string> Words;
    std::vector<std::string> NoWords;
    std::vector<std::optional<int32_t>> Holes;
    std::vector<std::vector<int32_t>> Grid;
    Platform::OrderedMap<std::string, int32_t> ByName;
    Platform::OrderedMap<int32_t, std::shared_ptr<FxLeaf>> ById;
    Platform::OrderedMap<FxMood, std::vector<std::string>> ByMood;
    Platform::OrderedMap<int64_t, std::string> ByLong;
    Platform::OrderedMap<std::string, Platform::OrderedMap<std::string, double>> Nested;
    void Visit(Platform::Archive& a) override;
};

class FxNode : public Platform::Record {
    VEXO_RECORD(FxNode)
    int32_t Value = 0;
    std::shared_ptr<FxNode> Next;
    void Visit(Platform::Archive& a) override;
};

class FxTiny : public Platform::Record {
    VEXO_RECORD(FxTiny)
    int32_t A = 0;
    std::string S;
    std::shared_ptr<FxTiny> Next;
    void Visit(Platform::Archive& a) override;
};

// One record gaining and losing members: the same member names with other types and defaults.
class FxPairA : public Platform::Record {
    VEXO_RECORD(FxPairA)
    int32_t Count = 0;
    std::string Label;
    int32_t Extra = 0;
    void Visit(Platform::Archive& a) override;
};

class FxPairB : public Platform::Record {
    VEXO_RECORD(FxPairB)
    std::string Label;
    int64_t Count = 0;
    double Fresh = 2.5;
    void Visit(Platform::Archive& a) override;
};

class FxPairC : public Platform::Record {
    VEXO_RECORD(FxPairC)
    std::string Count;
    void Visit(Platform::Archive& a) override;
};

// A season of a save: teams of players with contracts, lists, maps and texts.
enum class FxPosition : int32_t { Tank, Healer, Damage, Support };

class FxContract : public Platform::Record {
    VEXO_RECORD(FxContract)
    int32_t Duration = 0;
    double Money = 0;
    std::string TeamId;
    bool Extension = false;
    void Visit(Platform::Archive& a) override;
};

class FxPlayer : public Platform::Record {
    VEXO_RECORD(FxPlayer)
    std::string Id, FirstName, LastName, TeamId;
    int32_t Level = 0, Age = 0;
    float Morale = 0, Energy = 0;
    double Price = 0;
    FxPosition Position = FxPosition::Tank;
    std::optional<int32_t> InjuryDays;
    Platform::DateTime Joined;
    std::vector<int32_t> Ratings;
    std::vector<std::string> Titles;
    Platform::OrderedMap<std::string, int32_t> Skills;
    Platform::OrderedMap<int32_t, double> SeasonStats;
    std::shared_ptr<FxContract> Contract;
    void Visit(Platform::Archive& a) override;
};

class FxTeam : public Platform::Record {
    VEXO_RECORD(FxTeam)
    std::string Id, Name;
    double Money = 0;
    int32_t Popularity = 0;
    std::vector<std::shared_ptr<FxPlayer>> Players;
    std::shared_ptr<FxPlayer> Captain;
    Platform::OrderedMap<std::string, int32_t> Stats;
    std::vector<std::string> History;
    void Visit(Platform::Archive& a) override;
};

class FxSeason : public Platform::Record {
    VEXO_RECORD(FxSeason)
    std::string Name;
    int32_t Day = 0;
    Platform::DateTime Started;
    std::vector<std::shared_ptr<FxTeam>> Teams;
    Platform::OrderedMap<std::string, int32_t> Standings;
    void Visit(Platform::Archive& a) override;
};

// Registers every fixture type (again: nothing happens).
void RegisterFixtureRecords();

std::shared_ptr<FxLeaf> MakeLeaf(std::string name, int32_t size);

// Every member of an FxAll set, most away from the defaults: texts beyond ASCII, enum values
// outside the named ones, a NaN, shared references, a run of over 255 nulls, nested containers.
std::shared_ptr<FxAll> MakeFullAll();

// The same season on every call: `teams` teams of `playersPerTeam` players, each team's captain a
// reference to one of its players.
std::shared_ptr<FxSeason> MakeSeason(int teams = 30, int playersPerTeam = 40);

} // namespace VexoTest
