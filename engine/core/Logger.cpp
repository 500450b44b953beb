/*
 * Sends messages to the development log channel behind one process-wide flag, whose start value
 * comes from VEXO_DEV_LOG and which can change at run time. A second flag governs the console
 * copy, which only LogException makes, and only once the first flag has let the call through. Both
 * are atomic, so threads may log while another switches them.
 */
#include "engine/core/Logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <atomic>
#include <cstdio>
#include <string>
#include <typeinfo>

#include "platform/system/Log.h"

namespace VexoEngine20 {
namespace {
#ifdef VEXO_DEV_LOG
constexpr bool DEV_BUILD = true;
#else
constexpr bool DEV_BUILD = false;
#endif
std::atomic<bool> canLog{DEV_BUILD};
std::atomic<bool> consoleEcho{true};
} // namespace

void Logger::SetConsoleEcho(bool echo) { consoleEcho = echo; }

// Relaxed order is enough: the flag publishes no other data.
bool Logger::CanLog() { return canLog.load(std::memory_order_relaxed); }
void Logger::SetCanLogForTests(bool value) { canLog = value; }

void Logger::Log(std::string_view message) {
    if (CanLog()) Platform::WriteLog(Platform::LogChannel::Dev, Platform::LogLevel::Info, message);
}

void Logger::LogWarning(std::string_view message) {
    if (CanLog()) Platform::WriteLog(Platform::LogChannel::Dev, Platform::LogLevel::Warning, message);
}

void Logger::LogException(const std::exception& e) {
    if (!CanLog()) return;
    Platform::WriteLog(Platform::LogChannel::Dev, Platform::LogLevel::Error, e.what());
    // No portable stack trace in C++: the exception's type stands in for it.
    // The type as the code names it ("std::system_error"), not its mangled symbol.
    const char* mangled = typeid(e).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with
    // std::free; when demangling fails, the mangled name is logged instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    Platform::WriteLog(Platform::LogChannel::Dev, Platform::LogLevel::Warning,
                       std::string("exception: ") + (status == 0 && readable ? readable.get() : mangled));
    if (!consoleEcho.load(std::memory_order_relaxed)) return;
    std::printf("%s\n", e.what());
    std::fflush(stdout);
}

} // namespace VexoEngine20
