#pragma once
// The log capture of tests that read or count log lines: it turns the engine's development lines
// on whatever the build's default, keeps every line while alive, and puts the flag and the
// previous sink back at the end of its scope.
#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "platform/system/Log.h"

namespace VexoTest {

class LogCapture {
public:
    std::vector<Platform::LogLine> Lines() const { return capture.Lines(); }
    size_t Count(Platform::LogChannel channel, Platform::LogLevel level) const { return capture.Count(channel, level); }
    size_t Warnings() const { return Count(Platform::LogChannel::Dev, Platform::LogLevel::Warning); }
    // Lines of the file store's channel, whatever their level.
    size_t HostLines() const {
        using Platform::LogLevel;
        return Count(Platform::LogChannel::Host, LogLevel::Info) + Count(Platform::LogChannel::Host, LogLevel::Warning) +
               Count(Platform::LogChannel::Host, LogLevel::Error);
    }
    // Whether a line with exactly this message was written.
    bool Has(std::string_view message) const {
        const auto lines = Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const Platform::LogLine& l) { return l.message == message; });
    }
    void Clear() { capture.Clear(); }

private:
    // Declared first: on before the capture starts, restored after it ends.
    VexoEngine20::Logger::ScopedCanLogForTests devLog{true};
    Platform::ScopedLogCapture capture;
};

} // namespace VexoTest
