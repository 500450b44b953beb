#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/system/IAnalyticsEventService.h"
#include "engine/core/JsonLinesFile.h"

namespace GuildApp {

// The desktop's analytics event service: one JSON line per event or error in a local file,
// capped and rotated (VexoEngine20::JsonLinesFile). Lines:
//   {"time":<UTC ms>,"type":"event","name":"EVENT_QUEST_START"}
//   {"time":<UTC ms>,"type":"error","severity":"warning","message":"..."}
// Sending never throws into the game; a file that cannot be written loses the line.
class LocalAnalyticsEventService final : public IAnalyticsEventService {
public:
    static constexpr const char FILE_NAME[] = "analytics.jsonl";

    // With no path, FILE_NAME in the app's data folder (AppInfo::DataFolder).
    explicit LocalAnalyticsEventService(std::filesystem::path path = {},
                                        uintmax_t maxBytes = VexoEngine20::JsonLinesFile::DEFAULT_MAX_BYTES);

    std::filesystem::path Path() const;

    // Makes the file's folder; throws std::runtime_error when it cannot.
    void Initialise() override;
    void EnableErrorSubmission() override;
    void SendEvent(const std::string& eventName) override;
    // Dropped until EnableErrorSubmission.
    void ReportError(const std::string& severity, const std::string& message) override;

private:
    std::filesystem::path path;
    VexoEngine20::JsonLinesFile file;
    std::atomic<bool> errorSubmission{false};
};

} // namespace GuildApp
