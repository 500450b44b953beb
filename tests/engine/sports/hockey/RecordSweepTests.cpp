// Every record type registered with the hockey module, filled member by member, round-trips
// through the binary format, JSON and the deep clone.
#include <gtest/gtest.h>

#include <string>

#include "common/RecordSweep.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/RandomSource.h"

namespace {

class RecordSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(RecordSweep, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(7);
    for (const auto& problem : VexoTest::SweepRecordType(GetParam())) ADD_FAILURE() << problem;
}

// The registry as the module's root leaves it (the test main installs it before listing tests).
INSTANTIATE_TEST_SUITE_P(Registered, RecordSweep, ::testing::ValuesIn(Platform::TypeRegistry::Instance().Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(HockeyRecords, TheModuleRegistersItsRecords) {
    for (const char* type : {"HockeyPlayer", "HockeyPlayerHistory", "HockeyTeam", "HockeyGameStats", "HockeyGameConfig",
                             "HockeyGameAction", "HockeyGame", "HockeyGameScore", "HockeyGameDay", "HockeyTeamStats",
                             "HockeySeason"})
        EXPECT_TRUE(Platform::TypeRegistry::Instance().Contains(type)) << type;
}

} // namespace
