#pragma once
// An analytics sender that keeps the name of every event sent, in order, and answers every
// remote-config ask with the caller's default. Bundles and the other reports are dropped.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/IAnalyticsSender.h"

namespace VexoTest {

class RecordingAnalyticsSender final : public VexoEngine20::IAnalyticsSender {
public:
    std::vector<std::string> Events;
    // Also told each event as it is sent, when set (to interleave events with other records).
    std::function<void(const std::string&)> OnEvent;

    void Init() override {}
    void SendEvent(const std::string& name) override {
        Events.push_back(name);
        if (OnEvent) OnEvent(name);
    }
    void SendEvent(const std::string& name, const VexoEngine20::AnalyticsBundle&) override { SendEvent(name); }
    void OnLevelStart(int32_t) override {}
    void OnLevelComplete(bool, int32_t, const VexoEngine20::AnalyticsBundle&) override {}
    void OnCrash(const std::exception&) override {}
    bool GetRemoteConfigBool(const std::string&, bool d) override { return d; }
    int32_t GetRemoteConfigInt(const std::string&, int32_t d) override { return d; }
    double GetRemoteConfigDouble(const std::string&, double d) override { return d; }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SendAttributionOnlyEvent(const std::string&, const VexoEngine20::AnalyticsBundle&) override {}
    void OnActivityDone(const std::string&) override {}
    void ReportActivityScore(const std::string&, int32_t) override {}
    void OnNotificationOpened(const std::string&) override {}

    bool Sent(const std::string& name) const { return std::find(Events.begin(), Events.end(), name) != Events.end(); }
};

} // namespace VexoTest
