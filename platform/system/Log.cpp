/*
 * Sends each log line to the sink in one process-wide atomic pointer, or to stderr when there is
 * none. The scoped sinks install themselves when built and put back the sink they found when
 * destroyed, so nested ones have to end in reverse order. Sinks aren't owned and must outlive
 * every WriteLog call that may have loaded them.
 */
#include "platform/system/Log.h"

#include <atomic>
#include <cstdio>

namespace Platform {
namespace {
std::atomic<LogSink*> currentSink{nullptr};
std::mutex stderrMutex;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void WriteLog(LogChannel channel, LogLevel level, std::string_view message) {
    if (LogSink* sink = currentSink.load()) {
        sink->Write(channel, level, message);
        return;
    }
    std::lock_guard lock(stderrMutex);
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

LogSink* SetLogSink(LogSink* sink) { return currentSink.exchange(sink); }

ScopedFileLog::ScopedFileLog(const std::string& path) : file(std::fopen(path.c_str(), "a")) {
    if (file) previous = SetLogSink(this);
}

ScopedFileLog::~ScopedFileLog() {
    // Without a file the sink was never installed, and restoring the null in previous would drop
    // whichever sink is current.
    if (!file) return;
    // Unhooks the sink first, so that later lines no longer reach a closed file.
    SetLogSink(previous);
    std::fclose(file);
}

void ScopedFileLog::Write(LogChannel channel, LogLevel level, std::string_view message) {
    {
        std::lock_guard lock(mutex);
        std::fprintf(file, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
        std::fflush(file);
    }
    // The file lock is already released here, so the two mutexes are never held together.
    if (channel == LogChannel::Host && level != LogLevel::Info) {
        std::lock_guard lock(stderrMutex);
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
}

ScopedLogCapture::ScopedLogCapture() : previous(SetLogSink(this)) {}
ScopedLogCapture::~ScopedLogCapture() { SetLogSink(previous); }

void ScopedLogCapture::Write(LogChannel channel, LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex);
    lines.push_back({channel, level, std::string(message)});
}

std::vector<LogLine> ScopedLogCapture::Lines() const {
    std::lock_guard lock(mutex);
    return lines;
}

size_t ScopedLogCapture::Count(LogChannel channel, LogLevel level) const {
    std::lock_guard lock(mutex);
    size_t n = 0;
    for (const auto& l : lines) n += l.channel == channel && l.level == level;
    return n;
}

void ScopedLogCapture::Clear() {
    std::lock_guard lock(mutex);
    lines.clear();
}

} // namespace Platform
