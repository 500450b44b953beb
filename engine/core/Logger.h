#pragma once
#include <exception>
#include <string_view>
#include <type_traits>

#include "platform/system/Format.h"

namespace VexoEngine20 {

// The engine's log front. Writes only in development builds (VEXO_DEV_LOG); otherwise each call
// costs one test of the flag.
class Logger {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    // Numbers and bools in their invariant text form; nothing is formatted in release builds.
    template <class T, std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>, int> = 0>
    static void Log(const T& message) {
        if (CanLog()) Log(Platform::FormatArg(message).ToString());
    }
    template <class T, std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>, int> = 0>
    static void LogWarning(const T& message) {
        if (CanLog()) LogWarning(Platform::FormatArg(message).ToString());
    }
    // The message as an error, the exception's type as a warning, and the message again on the
    // console unless the program turned that copy off.
    static void LogException(const std::exception& e);
    // A program whose log is its one record (the game window) turns the console copy off, so
    // the terminal stays quiet and a log shown there holds no line twice.
    static void SetConsoleEcho(bool echo);
    static bool CanLog();
    // Test seam: force the development flag either way.
    static void SetCanLogForTests(bool canLog);

    // Test seam for a scope: a test that counts or reads development lines turns them on with
    // this, so it passes whatever the build's default; the flag is restored at the scope's end.
    class ScopedCanLogForTests {
    public:
        explicit ScopedCanLogForTests(bool canLog = true) : previous(CanLog()) { SetCanLogForTests(canLog); }
        ~ScopedCanLogForTests() { SetCanLogForTests(previous); }
        ScopedCanLogForTests(const ScopedCanLogForTests&) = delete;
        ScopedCanLogForTests& operator=(const ScopedCanLogForTests&) = delete;

    private:
        bool previous;
    };
};

} // namespace VexoEngine20
