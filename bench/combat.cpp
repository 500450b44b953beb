// Automatic combats of the shipped content: a level-6 warrior and wizard against two ordinary
// monsters of their level (one quest step), and a long fight against a tough boss to measure
// rounds alone. Counters: combats/s and rounds/s.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "guild/Install.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

#include "BenchAvatar.h"
#include "BenchMain.h"

using namespace Guild;

namespace {

// Runs automatic combats through BrakkaEngine and reports them as rates. Shared() builds this
// fixture once, and both benchmarks draw their monsters from it. The quest-step benchmark also
// reuses its party and heals it before each combat, while the rounds benchmark makes a party of
// its own because it overwrites the heroes' health.
struct Setup {
    std::shared_ptr<const GuildConfiguration> configuration;
    std::shared_ptr<const GuildMonsterMetadatas> monsters;
    std::vector<std::shared_ptr<GuildNpc>> party;
};

std::vector<std::shared_ptr<GuildNpc>> MakeParty(const GuildConfiguration& c) {
    return {VexoBench::GearedAvatar(c, "CLSWARR", 6, "CLSWARR"), VexoBench::GearedAvatar(c, "CLSWIZA", 6, "CLSWIZA")};
}

Setup& Shared() {
    // The initializer runs on the first call only, and the order inside it matters: the resource
    // root is set before anything is loaded, and the configuration is made current before the
    // monsters and the party are made from it.
    static Setup setup = [] {
        Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
        Setup s;
        s.configuration = GuildConfiguration::Load();
        GuildConfiguration::SetCurrent(s.configuration);
        s.monsters = GuildMonsterMetadatas::Load(s.configuration->GetGameMasterData());
        // Seeded before the party is made, so random draws from here on start from a fixed state.
        Platform::RandomSource::Seed(2024);
        s.party = MakeParty(*s.configuration);
        return s;
    }();
    return setup;
}

void HealParty(const Setup& s) {
    for (const auto& a : s.party) a->FullHeal();
}

void BM_AutomaticQuestStep(benchmark::State& state) {
    auto& s = Shared();
    const std::vector<std::string> step{"MGHL006", "MWER006"};
    int64_t rounds = 0;
    for (auto _ : state) {
        HealParty(s);
        auto combat = BrakkaEngine::GenerateCombat(*s.monsters, s.party, step);
        BrakkaEngine::SimulateCombat(*combat);
        // A combat that ends with CurrentRound at 3 adds 4 rounds.
        rounds += combat->CurrentRound + 1;
        benchmark::DoNotOptimize(combat->HasHomeTeamWon());
    }
    state.counters["combats/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutomaticQuestStep);

// A boss far too tough to fall: the fight runs to the round cap, so the figure is rounds alone.
void BM_CombatRounds(benchmark::State& state) {
    auto& s = Shared();
    auto boss = s.monsters->GetMonsterById("BKHR015");
    auto party = MakeParty(*s.configuration);
    int64_t rounds = 0;
    for (auto _ : state) {
        // Both values are set again for each fight, so damage from the last one does not carry
        // over.
        for (const auto& a : party) a->MaxHealth = a->Health = 1000000;
        auto wall = boss->GetAsCharacter();
        // A hundred times the health of each hero.
        wall->MaxHealth = wall->Health = 100000000;
        GuildCombat combat(party, {wall});
        BrakkaEngine::SimulateCombat(combat);
        rounds += combat.CurrentRound;
    }
    state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CombatRounds)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before Run, since the first benchmark to call Shared() loads the content.
    Guild::Install();
    return VexoBench::Run(argc, argv);
}
