/*
 * Turns the logger on and off and compares what reaches the captured log and standard output. When
 * on, an exception goes to both places and adds two log entries; when off, neither receives
 * anything. The switch is static, so the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Logger.h"
#include "platform/system/Log.h"

using Platform::LogChannel;
using Platform::LogLevel;
using VexoEngine20::Logger;

namespace {

class LoggerTest : public ::testing::Test {
protected:
    // Initialised when the fixture is built, before the test body changes the switch, so TearDown
    // restores the earlier setting.
    bool previous = Logger::CanLog();
    void TearDown() override { Logger::SetCanLogForTests(previous); }
};

TEST_F(LoggerTest, DevelopmentBuildWritesThreeLevels) {
    Logger::SetCanLogForTests(true);
    Platform::ScopedLogCapture capture;
    Logger::Log("day started");
    Logger::Log(42);
    Logger::Log(2.5);
    Logger::LogWarning("low gold");
    ::testing::internal::CaptureStdout();
    Logger::LogException(std::runtime_error("quest failed"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "quest failed\n");

    auto lines = capture.Lines();
    // Three Log calls, one warning and two entries from LogException; the indexes below rely on
    // this count.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].message, "day started");
    EXPECT_EQ(lines[1].message, "42");
    EXPECT_EQ(lines[2].message, "2.5");
    EXPECT_EQ(lines[3].level, LogLevel::Warning);
    EXPECT_EQ(lines[4].level, LogLevel::Error);
    EXPECT_EQ(lines[4].message, "quest failed");
    EXPECT_EQ(lines[5].level, LogLevel::Warning); // where the stack trace would go
    EXPECT_EQ(capture.Count(LogChannel::Dev, LogLevel::Info), 3u);
}

TEST_F(LoggerTest, ReleaseBuildWritesNothingAnywhere) {
    Logger::SetCanLogForTests(false);
    Platform::ScopedLogCapture capture;
    ::testing::internal::CaptureStdout();
    Logger::Log("x");
    Logger::Log(1);
    Logger::LogWarning("y");
    Logger::LogException(std::runtime_error("z"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
