/*
 * Reads the app's settings from their resource, checks them and keeps one shared copy for the
 * process. Load lets errors through to its caller, while Current catches them and falls back to
 * the defaults. Both hand out const objects, so one copy can be shared between callers.
 */
#include "app/system/AppSettings.h"

#include <exception>
#include <mutex>

#include "app/system/OsTaskHelper.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace GuildApp {
namespace {

// A null pointer means not loaded yet. The mutex guards the pointer only; callers hold their own
// shared_ptr, so a reset does not take the settings away from them.
struct Cache {
    std::mutex mutex;
    std::shared_ptr<const AppSettings> settings;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// One address: a local part and a domain, with nothing a mail link would read as more than
// the address (no '?', '&', '#', '%', ',', ';', quotes or blanks).
bool IsPlainMailAddress(const std::string& address) {
    const size_t at = address.find('@');
    // Refuses an empty name or domain: "a@" has its sign at 1 and size 2, so 1 + 1 >= 2 fails it.
    if (at == 0 || at == std::string::npos || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string::npos) return false;
    for (unsigned char c : address) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && c != '@' && c != '.' && c != '-' && c != '_' && c != '+') return false;
    }
    return true;
}

} // namespace

void AppSettings::Visit(Platform::Archive& a) {
    a.Field("SupportAddress", SupportAddress);
    a.Field("DiscordLink", DiscordLink);
}

void AppSettings::Validate(VexoEngine20::ValidationReport& report, std::string_view file) const {
    VexoEngine20::AssetCheck c(report, file);
    c.Require(IsPlainMailAddress(SupportAddress), "SupportAddress", "must be one plain mail address (name@domain)");
    c.Require(DiscordLink.rfind("https://", 0) == 0 && OsTaskHelper::LinkToOpen(DiscordLink).has_value(), "DiscordLink",
              "must be an https:// link without blanks or control characters");
}

std::shared_ptr<const AppSettings> AppSettings::Load() {
    if (!Platform::Resources::Exists(RESOURCE_PATH)) return std::make_shared<const AppSettings>();
    return VexoEngine20::ConfigAsset::Load<AppSettings>(RESOURCE_PATH);
}

std::shared_ptr<const AppSettings> AppSettings::Current() {
    Cache& cache = TheCache();
    // Held during the load too, so callers that arrive together wait and share one result.
    std::lock_guard lock(cache.mutex);
    if (cache.settings) return cache.settings;
    try {
        cache.settings = Load();
    } catch (const std::exception& e) {
        Platform::HostLog(Platform::LogLevel::Error, std::string(e.what()) + " (the default settings stand in)");
        // Storing the defaults makes the failure final: later calls return early, without reading
        // or logging again, until ResetForTests.
        cache.settings = std::make_shared<const AppSettings>();
    }
    return cache.settings;
}

void AppSettings::ResetForTests() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.settings.reset();
}

} // namespace GuildApp
