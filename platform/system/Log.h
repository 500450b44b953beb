#pragma once
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

// Two channels: Dev carries the engine logger's lines (development builds only), Host carries the
// few lines the file store always writes. Both go to stderr unless a sink is installed.
enum class LogChannel { Dev, Host };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogChannel channel, LogLevel level, std::string_view message) = 0;
};

void WriteLog(LogChannel channel, LogLevel level, std::string_view message);
inline void HostLog(LogLevel level, std::string_view message) { WriteLog(LogChannel::Host, level, message); }

// Installs a sink for the process; null restores stderr. Returns the previous sink.
LogSink* SetLogSink(LogSink* sink);

struct LogLine {
    LogChannel channel;
    LogLevel level;
    std::string message;
};

// A program's log file while alive: the development lines go only there; the store's own lines
// (Host) go there and, from warnings up, to stderr as well. Restores the previous sink on
// destruction. A file that cannot be opened leaves the lines on stderr (Opened() is false).
class ScopedFileLog final : public LogSink {
public:
    explicit ScopedFileLog(const std::string& path);
    ~ScopedFileLog() override;
    ScopedFileLog(const ScopedFileLog&) = delete;
    ScopedFileLog& operator=(const ScopedFileLog&) = delete;

    bool Opened() const { return file != nullptr; }
    void Write(LogChannel channel, LogLevel level, std::string_view message) override;

private:
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogSink* previous = nullptr;
};

// Keeps every line while alive (tests); restores the previous sink on destruction.
class ScopedLogCapture final : public LogSink {
public:
    ScopedLogCapture();
    ~ScopedLogCapture() override;
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    void Write(LogChannel channel, LogLevel level, std::string_view message) override;
    std::vector<LogLine> Lines() const;
    size_t Count(LogChannel channel, LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    LogSink* previous;
};

} // namespace Platform
