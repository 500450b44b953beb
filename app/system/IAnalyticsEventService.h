#pragma once
#include <string>

namespace GuildApp {

// The analytics event service the app's sender forwards to: the phone's service on a phone, a
// local file on the desktop (LocalAnalyticsEventService).
class IAnalyticsEventService {
public:
    virtual ~IAnalyticsEventService() = default;
    // Throws when the service cannot start; the sender then stays off.
    virtual void Initialise() = 0;
    // Errors are reported only once this is on.
    virtual void EnableErrorSubmission() = 0;
    // One named event without a value.
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void ReportError(const std::string& severity, const std::string& message) = 0;
};

} // namespace GuildApp
