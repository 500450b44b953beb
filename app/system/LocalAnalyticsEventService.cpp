/*
 * Writes analytics events and errors as JSON lines to a local file. Each line starts from a common
 * stamp of time and type, gains its own members, is turned into text and is appended. Initialise
 * makes the folder beforehand, and errors are written only after EnableErrorSubmission.
 */
#include "app/system/LocalAnalyticsEventService.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/system/AppInfo.h"
#include "platform/system/Clock.h"

namespace GuildApp {
namespace {

using Json = nlohmann::ordered_json; // members keep the order they were added in

// Bytes that are not UTF-8 become replacement characters instead of failing the write.
std::string Dump(const Json& line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Stamped(const char* type) {
    Json line = Json::object();
    line["time"] = Platform::GetClock().UtcNowMs();
    line["type"] = type;
    return line;
}

} // namespace

// The file asks for its path through a callback, so with no path given the data folder is looked
// up whenever the callback runs. The member path is declared before file and is thus set first.
LocalAnalyticsEventService::LocalAnalyticsEventService(std::filesystem::path path, uintmax_t maxBytes)
    : path(std::move(path)), file([this] { return Path(); }, maxBytes) {}

std::filesystem::path LocalAnalyticsEventService::Path() const {
    return path.empty() ? AppInfo::DataFolder() / FILE_NAME : path;
}

void LocalAnalyticsEventService::Initialise() {
    const std::filesystem::path folder = Path().parent_path();
    // A bare name such as "a.jsonl" has no parent folder, so there is nothing to make.
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec))
        throw std::runtime_error("analytics: cannot make the folder " + folder.string() +
                                 (ec ? ": " + ec.message() : std::string()));
}

// The flag is atomic, so it may be set on one thread while another reports an error.
void LocalAnalyticsEventService::EnableErrorSubmission() { errorSubmission = true; }

void LocalAnalyticsEventService::SendEvent(const std::string& eventName) {
    Json line = Stamped("event");
    line["name"] = eventName;
    file.Append(Dump(line));
}

void LocalAnalyticsEventService::ReportError(const std::string& severity, const std::string& message) {
    if (!errorSubmission) return;
    Json line = Stamped("error");
    line["severity"] = severity;
    line["message"] = message;
    file.Append(Dump(line));
}

} // namespace GuildApp
