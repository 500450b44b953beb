#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/ResetRegistry.h"

namespace {

std::vector<std::string> calls;

std::vector<std::string> Only(const std::vector<std::string>& names, const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(names.begin(), names.end(), std::back_inserter(out),
                 [&](const auto& n) { return n.rfind(prefix, 0) == 0; });
    return out;
}

// Upper layers register after the layers they stand on and must drop what they hold first; a
// library registering again (a second Install, a replaced singleton) keeps its place.
TEST(ResetRegistry, RunsTheLastRegisteredFirstAndReplacesByName) {
    Platform::RegisterReset("rr.lower", [] { calls.push_back("lower"); });
    Platform::RegisterReset("rr.upper", [] { calls.push_back("upper"); });
    Platform::RegisterReset("rr.lower", [] { calls.push_back("lower, replaced"); });
    Platform::RegisterReset("rr.none", nullptr);

    calls.clear();
    Platform::ResetAllForTests();
    EXPECT_EQ(calls, (std::vector<std::string>{"upper", "lower, replaced"}));
    EXPECT_EQ(Only(Platform::RegisteredResets(), "rr."),
              (std::vector<std::string>{"rr.none", "rr.upper", "rr.lower"}));
}

// A reset may itself register (an engine created on first use by another's reset).
TEST(ResetRegistry, AResetMayRegisterWhileTheResetsRun) {
    Platform::RegisterReset("rr.registering",
                            [] { Platform::RegisterReset("rr.late", [] { calls.push_back("late"); }); });
    calls.clear();
    Platform::ResetAllForTests();
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "late"), calls.end())
        << "registered during a run: runs from the next";
    calls.clear();
    Platform::ResetAllForTests();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "late"), calls.end());
}

} // namespace
