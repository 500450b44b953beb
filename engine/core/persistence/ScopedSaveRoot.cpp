/*
 * Swaps the save store over to a uniquely named folder on construction and undoes the swap on
 * destruction, so overlapping instances must end in the reverse order of their creation, since
 * each puts back the settings it found.
 */
#include "engine/core/persistence/ScopedSaveRoot.h"

#include <unistd.h>

#include <atomic>
#include <chrono>

#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveWorker.h"

namespace fs = std::filesystem;

namespace VexoEngine20 {
namespace {
std::atomic<unsigned> counter{0};
}

ScopedSaveRoot::ScopedSaveRoot(const std::string& tag, const std::optional<fs::path>& base) {
    SaveWorker::WaitIdle(); // writes still queued belong to the folder in use until now
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    host = base.value_or(fs::temp_directory_path()) /
           (tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(host);
    // Both settings are read before SetHostDataFolder and Init replace them.
    previousHost = SaveManager::GetHostDataFolderOverride();
    previousRoot = SaveManager::GetSaveRoot();
    SaveManager::SetHostDataFolder(host);
    SaveManager::Init();
}

ScopedSaveRoot::~ScopedSaveRoot() {
    SaveWorker::WaitIdle();
    SaveManager::ReleaseLock((host / "pelk").string());
    SaveManager::SetHostDataFolder(previousHost);
    SaveManager::RestoreSaveRoot(previousRoot);
    // The error code overload reports failure without throwing, which matters inside a destructor.
    std::error_code ignored;
    fs::remove_all(host, ignored);
}

fs::path ScopedSaveRoot::SaveFolder() const { return host / "pelk" / DataSaver::SAVE_FOLDER; }

fs::path ScopedSaveRoot::KeyFile(const std::string& key) const {
    return SaveFolder() / (key + SaveManager::FILE_EXTENSION);
}

} // namespace VexoEngine20
