// Sending one mail to a full inbox: the body is expanded, the oldest mail dropped and the whole
// list of 200 saved, as every send does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/Install.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"

#include "BenchMain.h"

using namespace VexoEngine20;

namespace {

// Times one send to an inbox already at its limit. The benchmark fills the inbox with the same
// call it then times, so every timed send meets a full list. The save folder and the DataContainer
// are process-wide state, set up before the sends and put back afterwards.
class BenchInbox final : public BasePostmanEngine {
public:
    void Init() override {}
};

void BM_SendToFullInbox(benchmark::State& state) {
    // VEXO_BENCH_DIR picks the disk to measure on (the default is the temp folder).
    const char* dir = std::getenv("VEXO_BENCH_DIR");
    // The process id in the name keeps two runs at the same time out of each other's folder.
    auto root = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
                ("vexo-bench-inbox-" + std::to_string(::getpid()));
    // Clears what an earlier pass left; a folder that does not exist is no error here. The library
    // may call this function several times while it settles the iteration count.
    std::filesystem::remove_all(root);
    SaveManager::SetHostDataFolder(root);
    auto& container = DataContainer::Instance();
    container.ResetForTests();
    auto saver = std::make_shared<DataSaver>();
    saver->Init();
    container.DataSaver = saver;
    if (!container.ProceduralTextEngine) container.ProceduralTextEngine = std::make_shared<BaseProceduralTextEngine>();
    Platform::RandomSource::Seed(7);

    const std::string body =
        "Coach COACH, the market is {open|wide open}. These players just became free agents:<br/><br/>"
        "<b><link=player/1>Okafor</link></b><br/><b><link=player/2>Lindqvist</link></b><br/>";
    BenchInbox inbox;
    // Untimed filling. The last argument is true for messages 0, 4, 8 and so on, while the timed
    // sends pass false.
    for (int i = 0; i < BasePostmanEngine::MAX_MESSAGES; ++i)
        inbox.SendGenericMessage("Porto Front Office", "New free agents", body, BasePostmanEngine::FREE_AGENCY_TAG,
                                 i % 4 == 0);

    for (auto _ : state)
        inbox.SendGenericMessage("Porto Front Office", "New free agents", body, BasePostmanEngine::FREE_AGENCY_TAG,
                                 false);
    state.SetItemsProcessed(state.iterations());

    // The shared settings are undone before the folder is deleted, so later code is not left
    // pointing at it.
    container.ResetForTests();
    SaveManager::SetHostDataFolder(std::nullopt);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_SendToFullInbox)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    VexoEngine20::InstallText();
    return VexoBench::Run(argc, argv);
}
