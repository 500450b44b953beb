#pragma once
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/IAnalyticsSender.h"
#include "engine/core/JsonLinesFile.h"

namespace VexoEngine20 {

// The analytics sender of headless runs: every call becomes one JSON line appended to a local
// file. With no path given the file is "analytics.log" under the save root, or under the
// system's temporary folder while no save root is set. Like every sender it never fails: a file
// that cannot be written loses the event (one warning in the development log). The file is
// capped and rotated as every JsonLinesFile is.
class FileAnalyticsSender final : public IAnalyticsSender {
public:
    static constexpr const char FILE_NAME[] = "analytics.log";

    explicit FileAnalyticsSender(std::filesystem::path path = {});

    // The file the next event goes to.
    std::filesystem::path Path() const;
    bool IsInitialised() const;

    void Init() override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticsBundle& bundle) override;
    void OnLevelStart(int32_t day) override;
    void OnLevelComplete(bool isSuccess, int32_t day, const AnalyticsBundle& args) override;
    void OnCrash(const std::exception& e) override;
    // No remote configuration here: the defaults.
    bool GetRemoteConfigBool(const std::string& key, bool defaultValue) override;
    int32_t GetRemoteConfigInt(const std::string& key, int32_t defaultValue) override;
    double GetRemoteConfigDouble(const std::string& key, double defaultValue) override;
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void SendAttributionOnlyEvent(const std::string& eventName, const AnalyticsBundle& parameters) override;
    void OnActivityDone(const std::string& activity) override;
    void ReportActivityScore(const std::string& activity, int32_t score) override;
    void OnNotificationOpened(const std::string& code) override;

private:
    void WriteLine(const std::string& line);

    std::filesystem::path path;
    JsonLinesFile file{[this] { return Path(); }};
    mutable std::mutex mutex;
    bool initialised = false;
};

} // namespace VexoEngine20
