// A whole 36-day season of the shipped content, with the configured number of guilds, played by
// the headless player the season driver uses, every save written to a temp folder. The new game
// is made outside the timing. Counters: days/s, quests, combats and bytes saved per day.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelEngine.h"
#include "guild/Install.h"
#include "guild/autoplay/SeasonAutoplay.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/season/GuildSeason.h"
#include "guild/triumphs/TriumphEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

#include "BenchMain.h"

using namespace Guild;

namespace {

constexpr int64_t DAY_MS = 86400000;

// The file store's saver, counting the bytes of every key it writes at once.
class CountingSaver : public VexoEngine20::DataSaver {
public:
    int64_t bytes = 0;
    using DataSaver::Save;
    void Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool useGameId) override {
        DataSaver::Save(key, data, desc, useGameId);
        std::error_code ec;
        const auto file = std::filesystem::path(VexoEngine20::SaveManager::GetSavePath(SAVE_FOLDER)) /
                          (key + VexoEngine20::SaveManager::FILE_EXTENSION);
        const auto size = std::filesystem::file_size(file, ec);
        if (!ec) bytes += static_cast<int64_t>(size);
    }
};

void ResetEngines() {
    GuildEngine::ResetForTests();
    BattlePassEngine::ResetForTests();
    BountyEngine::ResetForTests();
    TriumphEngine::ResetForTests();
    VexoEngine20::MornelEngine::GetInstance().RestartGame();
    VexoEngine20::DataContainer::Instance().ResetForTests();
}

void BM_WholeSeason(benchmark::State& state) {
    Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
    GuildConfiguration::SetCurrent(GuildConfiguration::Load());
    Platform::FakeClock clock;
    Platform::ScopedClock scopedClock{clock};
    int64_t days = 0, quests = 0, combats = 0, bytes = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<VexoEngine20::ScopedSaveRoot>("bench-season");
        ResetEngines();
        Platform::RandomSource::Seed(seed++);
        auto& engine = GuildEngine::Instance();
        engine.Awake();
        auto saver = std::make_shared<CountingSaver>();
        saver->Init();
        VexoEngine20::DataContainer::Instance().DataSaver = saver;
        BattlePassEngine::ConnectToSeason();
        engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 2, 1);
        saver->bytes = 0;
        SeasonAutoplay autoplay;
        state.ResumeTiming();

        while (engine.GetSeason()->CurrentSeasonIndex == 0) {
            const auto day = autoplay.PlayDay();
            quests += day.Quests;
            combats += day.Combats;
            ++days;
            clock.Advance(DAY_MS);
        }
        VexoEngine20::SaveWorker::WaitIdle();

        state.PauseTiming();
        bytes += saver->bytes;
        ResetEngines();
        root.reset();
        state.ResumeTiming();
    }
    GuildSeason::SetSeasonFinishedHandler(nullptr);
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
    const double perDay = days ? 1.0 / static_cast<double>(days) : 0.0;
    state.counters["quests/day"] = static_cast<double>(quests) * perDay;
    state.counters["combats/day"] = static_cast<double>(combats) * perDay;
    state.counters["saved_bytes/day"] = static_cast<double>(bytes) * perDay;
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    Guild::Install();
    return VexoBench::Run(argc, argv);
}
