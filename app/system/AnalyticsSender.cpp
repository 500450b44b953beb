/*
 * Passes named events and error texts on to an analytics service, behind one flag that Init raises
 * once that service has started. Until then SendEvent and OnCrash return without touching the
 * service. Remote-config reads that take a default answer with it, and user properties are
 * ignored. The operations that are not supported end in one helper that throws with the
 * operation's name.
 */
#include "app/system/AnalyticsSender.h"

#include <utility>

#include "app/system/LocalAnalyticsEventService.h"
#include "engine/core/Logger.h"
#include "guild/season/NotImplemented.h"

namespace GuildApp {
namespace {

// Being noreturn, it lets functions with a result, such as GetRemoteConfigInt(key), consist of
// this call alone without a return statement.
[[noreturn]] void Unsupported(const char* operation) {
    throw Guild::NotImplementedError(std::string("AnalyticsSender.") + operation);
}

} // namespace

// Inside the initialiser, service names the parameter, so the test and the move both work on the
// argument. The member is therefore set even for a null argument, and the other methods call it
// unchecked.
AnalyticsSender::AnalyticsSender(std::shared_ptr<IAnalyticsEventService> service)
    : service(service ? std::move(service) : std::make_shared<LocalAnalyticsEventService>()) {}

void AnalyticsSender::Init() {
    if (isInit) return;
    try {
        service->Initialise();
        service->EnableErrorSubmission();
        // Set last: when either call above throws, the flag stays false and another Init runs both
        // again.
        isInit = true;
    } catch (const std::exception& e) {
        VexoEngine20::Logger::LogException(e); // every later event is dropped
    }
}

void AnalyticsSender::SendEvent(const std::string& eventName) {
    if (!isInit || eventName.empty()) return;
    service->SendEvent(eventName);
}

void AnalyticsSender::SendEvent(const std::string& eventName, const VexoEngine20::AnalyticsBundle&) {
    SendEvent(eventName);
}

void AnalyticsSender::OnLevelStart(int32_t) { Unsupported("OnLevelStart"); }

void AnalyticsSender::OnLevelComplete(bool, int32_t, const VexoEngine20::AnalyticsBundle&) {
    Unsupported("OnLevelComplete");
}

// Only the text of what() is passed on, under the one fixed severity.
void AnalyticsSender::OnCrash(const std::exception& e) {
    if (!isInit) return;
    service->ReportError(CRASH_SEVERITY, e.what());
}

bool AnalyticsSender::GetRemoteConfigBool(const std::string&, bool defaultValue) { return defaultValue; }
int32_t AnalyticsSender::GetRemoteConfigInt(const std::string&, int32_t defaultValue) { return defaultValue; }
double AnalyticsSender::GetRemoteConfigDouble(const std::string&, double defaultValue) { return defaultValue; }

void AnalyticsSender::SetUserProperty(const std::string&, const std::string&) {}

void AnalyticsSender::SendAttributionOnlyEvent(const std::string&, const VexoEngine20::AnalyticsBundle&) {
    Unsupported("SendAttributionOnlyEvent");
}
void AnalyticsSender::OnActivityDone(const std::string&) { Unsupported("OnActivityDone"); }
void AnalyticsSender::ReportActivityScore(const std::string&, int32_t) { Unsupported("ReportActivityScore"); }
void AnalyticsSender::OnNotificationOpened(const std::string&) { Unsupported("OnNotificationOpened"); }

bool AnalyticsSender::GetRemoteConfigBool(const std::string&) { Unsupported("GetRemoteConfigBool"); }
int32_t AnalyticsSender::GetRemoteConfigInt(const std::string&) { Unsupported("GetRemoteConfigInt"); }
void AnalyticsSender::OnStadiumMoneyEarned(int32_t) { Unsupported("OnStadiumMoneyEarned"); }
void AnalyticsSender::OnStadiumMoneySpent(int32_t) { Unsupported("OnStadiumMoneySpent"); }

} // namespace GuildApp
