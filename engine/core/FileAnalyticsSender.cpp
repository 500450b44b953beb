/*
 * Turns each sending call into one compact JSON object and appends it as a line to a local file. A
 * public method names its own call and fields, Line adds the time and builds the text, and
 * WriteLine hands it to the JsonLinesFile member, which asks Path() for the target on each append.
 * The mutex guards only the started flag; appends rely on the file object's own lock, and events
 * are written whether or not Init has run.
 */
#include "engine/core/FileAnalyticsSender.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/persistence/SaveManager.h"
#include "platform/system/Clock.h"

namespace VexoEngine20 {
namespace {

using Json = nlohmann::ordered_json; // members keep the order they were added in
using Fields = std::initializer_list<std::pair<const char*, Json>>;

// Keeps integers, booleans and finite reals as JSON values, so a reader of the log gets 3 rather
// than "3".
Json ToJson(const FormatArg& v) {
    switch (v.GetKind()) {
        case FormatArg::Kind::Int: return v.Int();
        case FormatArg::Kind::Bool: return v.Bool();
        case FormatArg::Kind::Double:
        case FormatArg::Kind::Float:
            // Without this check the library would write null for such a value; the text still
            // tells NaN from an infinity.
            if (!std::isfinite(v.Real())) return v.ToString(); // JSON has no NaN nor infinities
            return v.Real();
        default: return v.ToString();
    }
}

// An empty bundle gives {}, so the "params" member is present even when there are no parameters.
Json ToJson(const AnalyticsBundle& bundle) {
    Json out = Json::object();
    for (const auto& [key, value] : bundle) out[key] = ToJson(value);
    return out;
}

// One event, one line: the writer escapes line breaks inside values, and bytes that are not
// UTF-8 become replacement characters instead of failing the write.
std::string Line(const char* call, Fields fields) {
    Json event = Json::object();
    event["time"] = Platform::GetClock().UtcNowMs();
    event["call"] = call;
    // Assignment by key would overwrite an earlier member, so a field must not be called "time" or
    // "call". OnLevelStart(3) gives "time", then "call":"OnLevelStart", then "day":3.
    for (const auto& [key, value] : fields) event[key] = value;
    return event.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

FileAnalyticsSender::FileAnalyticsSender(std::filesystem::path path) : path(std::move(path)) {}

// Evaluated afresh on each append: with no explicit path, events move to the save root as soon as
// one is set, while earlier lines stay in the temporary folder.
std::filesystem::path FileAnalyticsSender::Path() const {
    if (!path.empty()) return path;
    const std::string root = SaveManager::GetSaveRoot();
    if (!root.empty()) return std::filesystem::path(root) / FILE_NAME;
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    // The prefix marks the file in a folder shared with other programs, giving
    // "vexo-analytics.log". If there is no temporary folder either, the bare name is relative to
    // the working directory.
    return ec ? std::filesystem::path(FILE_NAME) : temp / (std::string("vexo-") + FILE_NAME);
}

bool FileAnalyticsSender::IsInitialised() const {
    std::lock_guard lock(mutex);
    return initialised;
}

// Nothing to connect to: the first call marks the sender started, later calls change nothing.
void FileAnalyticsSender::Init() {
    std::lock_guard lock(mutex);
    initialised = true;
}

// Append reports failure through its result, which is dropped here, so callers can't tell a lost
// event from a written one.
void FileAnalyticsSender::WriteLine(const std::string& line) { file.Append(line); }

void FileAnalyticsSender::SendEvent(const std::string& eventName) {
    WriteLine(Line("SendEvent", {{"name", eventName}}));
}

void FileAnalyticsSender::SendEvent(const std::string& eventName, const AnalyticsBundle& bundle) {
    // The parameters sit in a nested object, so one called "name" cannot replace the event's own
    // name.
    WriteLine(Line("SendEvent", {{"name", eventName}, {"params", ToJson(bundle)}}));
}

void FileAnalyticsSender::OnLevelStart(int32_t day) { WriteLine(Line("OnLevelStart", {{"day", day}})); }

void FileAnalyticsSender::OnLevelComplete(bool isSuccess, int32_t day, const AnalyticsBundle& args) {
    WriteLine(Line("OnLevelComplete", {{"success", isSuccess}, {"day", day}, {"params", ToJson(args)}}));
}

void FileAnalyticsSender::OnCrash(const std::exception& e) {
    WriteLine(Line("OnCrash", {{"message", std::string(e.what())}}));
}

bool FileAnalyticsSender::GetRemoteConfigBool(const std::string&, bool defaultValue) { return defaultValue; }
int32_t FileAnalyticsSender::GetRemoteConfigInt(const std::string&, int32_t defaultValue) { return defaultValue; }
double FileAnalyticsSender::GetRemoteConfigDouble(const std::string&, double defaultValue) { return defaultValue; }

void FileAnalyticsSender::SetUserProperty(const std::string& property, const std::string& value) {
    WriteLine(Line("SetUserProperty", {{"property", property}, {"value", value}}));
}

void FileAnalyticsSender::SendAttributionOnlyEvent(const std::string& eventName, const AnalyticsBundle& parameters) {
    WriteLine(Line("SendAttributionOnlyEvent", {{"name", eventName}, {"params", ToJson(parameters)}}));
}

void FileAnalyticsSender::OnActivityDone(const std::string& activity) {
    WriteLine(Line("OnActivityDone", {{"activity", activity}}));
}

void FileAnalyticsSender::ReportActivityScore(const std::string& activity, int32_t score) {
    WriteLine(Line("ReportActivityScore", {{"activity", activity}, {"score", score}}));
}

void FileAnalyticsSender::OnNotificationOpened(const std::string& code) {
    WriteLine(Line("OnNotificationOpened", {{"code", code}}));
}

} // namespace VexoEngine20
