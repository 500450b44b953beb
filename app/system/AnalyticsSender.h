#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "app/system/IAnalyticsEventService.h"
#include "engine/core/IAnalyticsSender.h"

namespace GuildApp {

// The app's analytics sender: named events (screen views, game events) and errors go to the
// analytics event service once it is initialised; before that, or after a failed start, they
// are dropped. The guild engine makes it at start-up (Guild::AnalyticsSenderFactory, filled by
// InstallApp) and calls Init. The operations it does not support throw NotImplementedError; no
// code calls them.
class AnalyticsSender final : public VexoEngine20::IAnalyticsSender {
public:
    static constexpr const char CRASH_SEVERITY[] = "warning";

    // No service: the desktop's local file.
    explicit AnalyticsSender(std::shared_ptr<IAnalyticsEventService> service = nullptr);

    bool IsInit() const { return isInit; }

    void Init() override;
    // An empty name sends nothing; the bundle is not sent.
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const VexoEngine20::AnalyticsBundle& bundle) override;
    void OnLevelStart(int32_t day) override;
    void OnLevelComplete(bool isSuccess, int32_t day, const VexoEngine20::AnalyticsBundle& args) override;
    void OnCrash(const std::exception& e) override;
    // No remote configuration: the defaults.
    bool GetRemoteConfigBool(const std::string& key, bool defaultValue) override;
    int32_t GetRemoteConfigInt(const std::string& key, int32_t defaultValue) override;
    double GetRemoteConfigDouble(const std::string& key, double defaultValue) override;
    void SetUserProperty(const std::string& property, const std::string& value) override;
    void SendAttributionOnlyEvent(const std::string& eventName, const VexoEngine20::AnalyticsBundle& parameters) override;
    void OnActivityDone(const std::string& activity) override;
    void ReportActivityScore(const std::string& activity, int32_t score) override;
    void OnNotificationOpened(const std::string& code) override;

    // Outside the interface, not supported either.
    bool GetRemoteConfigBool(const std::string& key);
    int32_t GetRemoteConfigInt(const std::string& key);
    void OnStadiumMoneyEarned(int32_t money);
    void OnStadiumMoneySpent(int32_t money);

private:
    std::shared_ptr<IAnalyticsEventService> service;
    bool isInit = false;
};

} // namespace GuildApp
