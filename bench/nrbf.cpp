// Save-file throughput on a synthetic season: 30 teams of 40 players, each with lists, maps and texts.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/serialization/Install.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/TypeRegistry.h"

#include "BenchMain.h"

using namespace Platform;

namespace {

enum class BenchPosition : int32_t { Tank, Healer, Damage, Support };

class BenchContract : public Record {
    VEXO_RECORD(BenchContract)
    int32_t Duration = 0;
    double Money = 0;
    std::string TeamId;
    bool Extension = false;
    void Visit(Archive& a) override {
        a.Field("Duration", Duration);
        a.Field("Money", Money);
        a.Field("TeamId", TeamId);
        a.Field("Extension", Extension);
    }
};

class BenchPlayer : public Record {
    VEXO_RECORD(BenchPlayer)
    std::string Id, FirstName, LastName, TeamId;
    int32_t Level = 0, Age = 0;
    float Morale = 0, Energy = 0;
    double Price = 0;
    BenchPosition Position = BenchPosition::Tank;
    std::optional<int32_t> InjuryDays;
    DateTime Joined;
    std::vector<int32_t> Ratings;
    std::vector<std::string> Titles;
    OrderedMap<std::string, int32_t> Skills;
    OrderedMap<int32_t, double> SeasonStats;
    std::shared_ptr<BenchContract> Contract;
    void Visit(Archive& a) override {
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
};

class BenchTeam : public Record {
    VEXO_RECORD(BenchTeam)
    std::string Id, Name;
    double Money = 0;
    int32_t Popularity = 0;
    std::vector<std::shared_ptr<BenchPlayer>> Players;
    std::shared_ptr<BenchPlayer> Captain;
    OrderedMap<std::string, int32_t> Stats;
    std::vector<std::string> History;
    void Visit(Archive& a) override {
        a.Field("Id", Id);
        a.Field("Name", Name);
        a.Field("Money", Money);
        a.Field("Popularity", Popularity);
        a.Field("Players", Players);
        a.Field("Captain", Captain);
        a.Field("Stats", Stats);
        a.Field("History", History);
    }
};

class BenchSeason : public Record {
    VEXO_RECORD(BenchSeason)
    std::string Name;
    int32_t Day = 0;
    DateTime Started;
    std::vector<std::shared_ptr<BenchTeam>> Teams;
    OrderedMap<std::string, int32_t> Standings;
    void Visit(Archive& a) override {
        a.Field("Name", Name);
        a.Field("Day", Day);
        a.Field("Started", Started);
        a.Field("Teams", Teams);
        a.Field("Standings", Standings);
    }
};

// Deterministic filler: the same graph on every run.
std::string IdText(int n) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-4%03x-a%03x-%012x", n * 2654435761u, n & 0xFFFF, n % 4096, (n * 7) % 4096, n * 97);
    return buf;
}

std::shared_ptr<BenchSeason> MakeSeason() {
    static const char* const first[] = {"Ari", "Bex", "Cato", "Dara", "Eli", "Fen", "Gus", "Hana"};
    static const char* const last[] = {"Stonebrook", "Vale", "Marsh", "Quill", "Thorne", "Wren"};
    static const char* const skills[] = {"aim", "focus", "lore", "stealth", "charm", "grit"};
    auto s = std::make_shared<BenchSeason>();
    s->Name = "Season of the Ember Crown";
    s->Day = 17;
    s->Started = DateTime::FromUnixMs(1700000000000);
    int n = 0;
    for (int t = 0; t < 30; ++t) {
        auto team = std::make_shared<BenchTeam>();
        team->Id = "TM" + std::to_string(1000 + t);
        team->Name = std::string("Guild of ") + last[t % 6] + " " + std::to_string(t);
        team->Money = 1e6 + t * 1234.5;
        team->Popularity = 40 + t;
        for (int p = 0; p < 40; ++p, ++n) {
            auto pl = std::make_shared<BenchPlayer>();
            pl->Id = IdText(n);
            pl->FirstName = first[n % 8];
            pl->LastName = last[(n / 8) % 6];
            pl->TeamId = team->Id;
            pl->Level = n % 4;
            pl->Age = 18 + n % 20;
            pl->Morale = 0.5f + (n % 10) / 20.0f;
            pl->Energy = 1.0f - (n % 7) / 10.0f;
            pl->Price = 25000.0 + n * 3.5;
            pl->Position = static_cast<BenchPosition>(n % 4);
            if (n % 5 == 0) pl->InjuryDays = n % 9;
            pl->Joined = DateTime::FromUnixMs(1600000000000 + n * 86400000ll);
            for (int r = 0; r < 12; ++r) pl->Ratings.push_back((n * 31 + r * 17) % 100);
            for (int k = 0; k < 3; ++k) pl->Titles.push_back("Champion of the " + std::to_string(k + 1) + " cup");
            for (int k = 0; k < 6; ++k) pl->Skills.set(skills[k], (n + k * 13) % 50);
            for (int k = 0; k < 8; ++k) pl->SeasonStats.set(k, n * 0.25 + k);
            pl->Contract = std::make_shared<BenchContract>();
            pl->Contract->Duration = 1 + n % 5;
            pl->Contract->Money = 1000.0 * (n % 50);
            pl->Contract->TeamId = team->Id;
            team->Players.push_back(pl);
        }
        team->Captain = team->Players[static_cast<size_t>(t % 40)]; // a shared reference
        for (int k = 0; k < 10; ++k) team->Stats.set("stat_" + std::to_string(k), t * k);
        for (int k = 0; k < 5; ++k) team->History.push_back("Finished " + std::to_string(k + 1) + " in year " + std::to_string(2000 + k));
        s->Standings.set(team->Id, t * 3);
        s->Teams.push_back(team);
    }
    return s;
}

void BM_NrbfWrite(benchmark::State& state) {
    auto season = MakeSeason();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = Nrbf::Write(season);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NrbfWrite)->Unit(benchmark::kMillisecond);

void BM_NrbfRead(benchmark::State& state) {
    auto bytes = Nrbf::Write(MakeSeason());
    for (auto _ : state) {
        auto season = Nrbf::Read<std::shared_ptr<BenchSeason>>(bytes);
        benchmark::DoNotOptimize(season.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfRead)->Unit(benchmark::kMillisecond);

// The generic parse alone, without building records.
void BM_NrbfParse(benchmark::State& state) {
    auto bytes = Nrbf::Write(MakeSeason());
    for (auto _ : state) {
        auto doc = Nrbf::Document::Parse(bytes);
        benchmark::DoNotOptimize(doc.Objects().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfParse)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Platform::InstallSerialization();
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<BenchContract>();
    types.Register<BenchPlayer>();
    types.Register<BenchTeam>();
    types.Register<BenchSeason>();
    return VexoBench::Run(argc, argv);
}
