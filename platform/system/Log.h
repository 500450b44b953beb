#pragma once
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
