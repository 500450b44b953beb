/*
 * Generates a world with the shared KnightWorldEngine, plays it for the asked number of turns and
 * prints what became of it. While the world is generated and played, an EventPrinter stands as the
 * log sink and either prints the engine's lines or swallows them. The summaries and the closing
 * lists are read straight from the engine's world. Seed and name lists must be in place before the
 * world is generated.
 */
#include "SandboxCommand.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/Logger.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/sandbox/KnightWorldEngine.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"

namespace GuildSim {

namespace {

// Verbose: prints the world's events (the engine's log lines) as they happen. Otherwise keeps
// them out of the output, whatever the build's log setting.
class EventPrinter final : public Platform::LogSink {
public:
    // The initialisers run in the order the fields are declared: the old sink and the old log
    // setting are captured before the body changes the setting.
    explicit EventPrinter(bool verbose)
        : verbose(verbose), previousSink(Platform::SetLogSink(this)), couldLog(VexoEngine20::Logger::CanLog()) {
        VexoEngine20::Logger::SetCanLogForTests(verbose);
    }
    // Puts back both pieces of global state, so later log lines no longer reach this object once
    // it is gone.
    ~EventPrinter() override {
        VexoEngine20::Logger::SetCanLogForTests(couldLog);
        Platform::SetLogSink(previousSink);
    }
    // A copy would restore the old sink a second time when destroyed, so copying is ruled out.
    EventPrinter(const EventPrinter&) = delete;
    EventPrinter& operator=(const EventPrinter&) = delete;
    void Write(Platform::LogChannel channel, Platform::LogLevel, std::string_view message) override {
        if (channel == Platform::LogChannel::Host)
            std::cerr << message << "\n";
        else if (verbose)
            std::cout << "  " << message << "\n";
    }

private:
    bool verbose;
    Platform::LogSink* previousSink;
    bool couldLog;
};

// Walks the whole area list on each call, so PrintWorld scans the map once per kingdom.
int CountResourceCells(const Guild::KnightWorld& world, const std::string& kingdomId) {
    return static_cast<int>(std::count_if(world.ListAreas.begin(), world.ListAreas.end(),
                                          [&](const auto& a) { return a->HasResourcesOwnedByKingdom(kingdomId); }));
}

// A war or alliance stands in the lists of both kingdoms, so the sums are halved: two kingdoms at
// war with each other add 1 each, and 2 / 2 prints 1 war.
void PrintTurnSummary(const Guild::KnightWorld& world, int32_t turn) {
    size_t wars = 0, alliances = 0;
    for (const auto& k : world.ListKingdoms) {
        wars += k->ListKindgomEnemies.size();
        alliances += k->ListKindgomAllies.size();
    }
    std::cout << "turn " << turn << ": " << world.ListWorldHeroes.size() << " heroes, " << world.ListKingdoms.size()
              << " kingdoms, " << wars / 2 << " wars, " << alliances / 2 << " alliances\n";
}

void PrintWorld(const Guild::KnightWorld& world) {
    std::cout << "kingdoms:\n";
    for (const auto& k : world.ListKingdoms)
        std::cout << "  " << std::left << std::setw(28) << k->Name << " gold " << std::setw(6) << k->Gold << " health "
                  << k->Health << "/" << k->MaxHealth << "  resources " << CountResourceCells(world, k->Id) << "  allies "
                  << k->ListKindgomAllies.size() << "  enemies " << k->ListKindgomEnemies.size() << "  ruler "
                  << (k->Ruler ? k->Ruler->Name : "-") << "\n";
    std::cout << "heroes:\n";
    for (const auto& h : world.ListWorldHeroes)
        std::cout << "  " << std::left << std::setw(40) << h->Name << " at " << h->PositionX << "/" << h->PositionY
                  << "  health " << h->Health << "/" << h->MaxHealth << "  attack " << h->Attack << "  gold " << h->Gold
                  << (h->IsDead() ? "  (dead)" : "") << "\n";
}

} // namespace

int RunSandbox(const SandboxOptions& options) {
    if (options.Seed) Platform::RandomSource::Seed(*options.Seed);
    auto configuration = Guild::GuildConfiguration::Current();
    if (!configuration) configuration = Guild::GuildConfiguration::Load();

    auto& engine = Guild::KnightWorldEngine::Instance();
    // This aliasing pointer points at the name lists but shares ownership of the configuration,
    // which therefore lives as long as the engine holds the names.
    if (const auto* names = configuration->GetKnightWorldMetadatas())
        engine.KnightWorldMetadatas = std::shared_ptr<const Guild::KnightWorldMetadatas>(configuration, names);

    // Held in an optional so that it can be ended before the closing lists are printed.
    std::optional<EventPrinter> printer(std::in_place, options.Verbose);
    engine.OnGenerateWorldClick();
    const auto& world = *engine.World;
    size_t services = 0;
    for (const auto& a : world.ListAreas) services += a->ListServices.size();
    std::cout << "world of " << world.BoundsX << " x " << world.BoundsY << ": " << services << " services, "
              << world.ListKingdoms.size() << " kingdoms, " << world.ListWorldHeroes.size() << " heroes\n";

    for (int32_t turn = 1; turn <= options.Turns; ++turn) {
        if (options.Verbose) std::cout << "turn " << turn << "\n";
        engine.PlayGameLoop();
        // With 25 turns this prints after turns 10, 20 and 25.
        if (turn % 10 == 0 || turn == options.Turns) PrintTurnSummary(*engine.World, turn);
    }
    printer.reset();
    PrintWorld(*engine.World);
    return 0;
}

} // namespace GuildSim
