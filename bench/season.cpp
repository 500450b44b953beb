// A whole 36-day season of the shipped content, with the configured number of guilds, played by
// the headless player the season driver uses, every save written to a private folder: on the
// disk that holds this benchmark (BM_WholeSeason/disk) and on the RAM disk /dev/shm
// (BM_WholeSeason/ramdisk). A folder that is not of the kind its run asks for skips that run.
// The new game is made outside the timing; the timing ends once every write is on disk.
// Counters per day: quests, combats, saves asked for, key files written, bytes written.
#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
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
namespace fs = std::filesystem;

namespace {

constexpr int64_t DAY_MS = 86400000;

// The file store's saver, counting the saves it is asked for.
class CountingSaver : public VexoEngine20::DataSaver {
public:
    int64_t asked = 0;
    using DataSaver::Save;
    using DataSaver::SaveAsync;
    void Save(const std::string& key, const void* data, const Platform::TypeDesc& desc, bool useGameId) override {
        ++asked;
        DataSaver::Save(key, data, desc, useGameId);
    }
    std::shared_future<void> SaveAsync(const std::string& key, const void* data, const Platform::TypeDesc& desc,
                                       bool useGameId) override {
        ++asked;
        return DataSaver::SaveAsync(key, data, desc, useGameId);
    }
};

// What reached the files, counted on whichever thread wrote.
struct WriteCounts {
    std::atomic<int64_t> files{0};
    std::atomic<int64_t> bytes{0};
};

void ResetEngines() {
    GuildEngine::ResetForTests();
    BattlePassEngine::ResetForTests();
    BountyEngine::ResetForTests();
    TriumphEngine::ResetForTests();
    VexoEngine20::MornelEngine::GetInstance().RestartGame();
    VexoEngine20::DataContainer::Instance().ResetForTests();
}

enum class Medium { Disk, RamDisk };

// The folder a run saves under: next to this benchmark (on whatever holds the build), or /dev/shm.
std::optional<fs::path> SaveBase(Medium medium, std::string& refusal) {
    std::error_code ec;
    fs::path base = medium == Medium::RamDisk ? fs::path("/dev/shm") : fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || !fs::is_directory(base, ec)) {
        refusal = "no folder for this run: " + base.string();
        return std::nullopt;
    }
    struct statfs info {};
    if (::statfs(base.c_str(), &info) != 0) {
        refusal = "cannot tell what holds " + base.string();
        return std::nullopt;
    }
    const bool inRam = info.f_type == TMPFS_MAGIC || info.f_type == RAMFS_MAGIC;
    if (inRam != (medium == Medium::RamDisk)) {
        refusal = base.string() + (inRam ? " is a RAM disk" : " is not a RAM disk");
        return std::nullopt;
    }
    return base;
}

void BM_WholeSeason(benchmark::State& state, Medium medium) {
    std::string refusal;
    const auto base = SaveBase(medium, refusal);
    if (!base) {
        state.SkipWithError(refusal.c_str());
        return;
    }
    Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
    GuildConfiguration::SetCurrent(GuildConfiguration::Load());
    Platform::FakeClock clock;
    Platform::ScopedClock scopedClock{clock};
    WriteCounts written;
    int64_t days = 0, quests = 0, combats = 0, asked = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<VexoEngine20::ScopedSaveRoot>("bench-season", *base);
        ResetEngines();
        Platform::RandomSource::Seed(seed++);
        auto& engine = GuildEngine::Instance();
        engine.Awake();
        auto saver = std::make_shared<CountingSaver>();
        saver->Init();
        VexoEngine20::DataContainer::Instance().DataSaver = saver;
        BattlePassEngine::ConnectToSeason();
        engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 2, 1);
        engine.WaitForSaves();
        saver->asked = 0;
        VexoEngine20::DataSaver::SetStoreObserverForTests([&written](const std::string&, std::optional<size_t> size) {
            if (!size) return;
            ++written.files;
            written.bytes += static_cast<int64_t>(*size);
        });
        SeasonAutoplay autoplay;
        state.ResumeTiming();

        while (engine.GetSeason()->CurrentSeasonIndex == 0) {
            const auto day = autoplay.PlayDay();
            quests += day.Quests;
            combats += day.Combats;
            ++days;
            clock.Advance(DAY_MS);
        }
        engine.WaitForSaves();

        state.PauseTiming();
        VexoEngine20::DataSaver::SetStoreObserverForTests(nullptr);
        asked += saver->asked;
        ResetEngines();
        root.reset();
        state.ResumeTiming();
    }
    GuildSeason::SetSeasonFinishedHandler(nullptr);
    state.counters["days/s"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
    const double perDay = days ? 1.0 / static_cast<double>(days) : 0.0;
    state.counters["quests/day"] = static_cast<double>(quests) * perDay;
    state.counters["combats/day"] = static_cast<double>(combats) * perDay;
    state.counters["saves/day"] = static_cast<double>(asked) * perDay;
    state.counters["writes/day"] = static_cast<double>(written.files.load()) * perDay;
    state.counters["saved_bytes/day"] = static_cast<double>(written.bytes.load()) * perDay;
}
BENCHMARK_CAPTURE(BM_WholeSeason, disk, Medium::Disk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WholeSeason, ramdisk, Medium::RamDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    Guild::Install();
    return VexoBench::Run(argc, argv);
}
