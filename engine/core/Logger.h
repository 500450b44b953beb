#pragma once
#include <exception>
#include <string_view>

namespace VexoEngine20 {

// The engine's log front. Writes only in development builds (VEXO_DEV_LOG); otherwise each call
// costs one test of the flag.
class Logger {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogException(const std::exception& e);
    static bool CanLog();
    // Test seam: force the development flag either way.
    static void SetCanLogForTests(bool canLog);
};

} // namespace VexoEngine20
