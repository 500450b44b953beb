#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/IStringProvider.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

// Event parameters, in the order they were added.
using AnalyticsBundle = Platform::OrderedMap<std::string, FormatArg>;

// The analytics service. Every call returns at once and never fails: sending is fire-and-forget.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsBundle& bundle) = 0;
    virtual void OnLevelStart(int32_t day) = 0;
    virtual void OnLevelComplete(bool isSuccess, int32_t day, const AnalyticsBundle& args) = 0;
    virtual void OnCrash(const std::exception& e) = 0;
    // A remotely configured value, or the default when none is known.
    virtual bool GetRemoteConfigBool(const std::string& key, bool defaultValue) = 0;
    virtual int32_t GetRemoteConfigInt(const std::string& key, int32_t defaultValue) = 0;
    virtual double GetRemoteConfigDouble(const std::string& key, double defaultValue) = 0;
    virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
    virtual void SendAttributionOnlyEvent(const std::string& eventName, const AnalyticsBundle& parameters) = 0;
    virtual void OnActivityDone(const std::string& activity) = 0;
    virtual void ReportActivityScore(const std::string& activity, int32_t score) = 0;
    virtual void OnNotificationOpened(const std::string& code) = 0;
};

} // namespace VexoEngine20
