#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace VexoEngine20 {

// Points the file store at a fresh private folder for as long as it lives (tests, drivers), then
// waits for pending asynchronous saves, puts back the host folder and the root it found and
// removes the folder. The folder is made under `base`, the system's temp folder by default.
class ScopedSaveRoot {
public:
    explicit ScopedSaveRoot(const std::string& tag = "vexo-save",
                            const std::optional<std::filesystem::path>& base = std::nullopt);
    ~ScopedSaveRoot();
    ScopedSaveRoot(const ScopedSaveRoot&) = delete;
    ScopedSaveRoot& operator=(const ScopedSaveRoot&) = delete;

    // The host data folder standing in for the app's private folder.
    const std::filesystem::path& HostFolder() const { return host; }
    // The folder a DataSaver key lives in: <host>/pelk/Save.
    std::filesystem::path SaveFolder() const;
    std::filesystem::path KeyFile(const std::string& key) const;

private:
    std::filesystem::path host;
    std::optional<std::filesystem::path> previousHost;
    std::string previousRoot;
};

} // namespace VexoEngine20
