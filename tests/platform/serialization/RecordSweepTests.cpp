// The sweep's own check: it passes records whose one Visit drives every format, and reports a
// member one format leaves out, a name listed twice and a load constructor that draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/FixtureRecords.h"
#include "common/RecordSweep.h"
#include "common/TestRecords.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

using namespace Platform;

namespace {

// Left out by every reader: written, never read back.
class SwLostOnLoad : public Record {
    VEXO_RECORD(SwLostOnLoad)
    int32_t Kept = 0;
    std::string Lost;
    void Visit(Archive& a) override {
        a.Field("Kept", Kept);
        if (!a.IsLoading()) a.Field("Lost", Lost);
    }
};

// Left out of the binary format only (its archives are not the member list the others use).
class SwBinaryGap : public Record {
    VEXO_RECORD(SwBinaryGap)
    int32_t Kept = 0;
    std::vector<int32_t> Lost;
    void Visit(Archive& a) override {
        a.Field("Kept", Kept);
        if (dynamic_cast<MemberCollector*>(&a)) a.Field("Lost", Lost);
    }
};

// Two members under one name: a format keeps one of them.
class SwNameTwice : public Record {
    VEXO_RECORD(SwNameTwice)
    int32_t First = 0;
    int32_t Second = 0;
    void Visit(Archive& a) override {
        a.Field("Value", First);
        a.Field("Value", Second);
    }
};

// Its load constructor rolls: loading a save would shift every roll after it.
class SwRollsOnLoad : public Record {
    VEXO_RECORD(SwRollsOnLoad)
    int32_t Roll = RandomSource::Next(0, 100);
    void Visit(Archive& a) override { a.Field("Roll", Roll); }
};

// Draws only when a reader creates its member.
class SwRollerHolder : public Record {
    VEXO_RECORD(SwRollerHolder)
    std::shared_ptr<SwRollsOnLoad> Roller;
    void Visit(Archive& a) override { a.Field("Roller", Roller); }
};

// The fault one level down, in a list of records.
class SwHolder : public Record {
    VEXO_RECORD(SwHolder)
    std::vector<std::shared_ptr<SwBinaryGap>> Inner;
    void Visit(Archive& a) override { a.Field("Inner", Inner); }
};

class RecordSweepCheck : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        VexoTest::RegisterFixtureRecords();
        VexoTest::RegisterRecords<SwLostOnLoad, SwBinaryGap, SwNameTwice, SwRollsOnLoad, SwRollerHolder, SwHolder>();
    }
    ScopedRandomSeed seed{11};
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

bool Names(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

} // namespace

TEST_F(RecordSweepCheck, SoundRecordsPass) {
    for (const char* type : {"FxAll", "FxSquare", "FxCircle", "FxLeaf", "FxNode", "FxTiny", "FxPairA", "FxPairB", "FxPairC",
                             "FxSeason", "FxTeam", "FxPlayer", "FxContract"}) {
        auto problems = VexoTest::SweepRecordType(type);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
    }
    // The fill leaves nothing at its default, inner records included.
    VexoTest::FxAll fresh;
    VexoTest::FxAll all;
    VexoTest::FillRecord(all);
    ASSERT_TRUE(all.Poly && all.Self && all.One);
    EXPECT_NE(all.Self->S, fresh.S);
    EXPECT_FALSE(all.Self->Self) << "a member of its own class is filled one level, no further";
    EXPECT_FALSE(all.Nested.empty());
    EXPECT_FALSE(all.Nested.entry(0).second.empty());
    ASSERT_EQ(all.Leaves.size(), 2u);
    EXPECT_NE(all.Leaves[1], nullptr);
}

TEST_F(RecordSweepCheck, FaultsAreReportedWithTheFormatAndTheMember) {
    struct Case {
        const char* type;
        std::vector<std::string> reported;
        std::vector<std::string> notReported;
    } cases[] = {
        {"SwLostOnLoad",
         {"SwLostOnLoad: binary round trip: .Lost", "SwLostOnLoad: JSON round trip: .Lost", "SwLostOnLoad: deep clone"},
         {}},
        {"SwBinaryGap", {"SwBinaryGap: binary round trip: .Lost"}, {"JSON", "deep clone"}},
        {"SwHolder", {"SwHolder: binary round trip: .Inner[0].Lost"}, {"JSON", "deep clone"}},
        {"SwNameTwice", {"SwNameTwice lists the member \"Value\" twice"}, {}},
        {"SwRollsOnLoad", {"SwRollsOnLoad: the load constructor drew random numbers"}, {}},
        {"SwRollerHolder",
         {"the binary reader drew random numbers", "the JSON reader drew random numbers", "the deep clone drew random numbers"},
         {"load constructor"}},
    };
    for (const auto& c : cases) {
        const auto problems = VexoTest::SweepRecordType(c.type);
        for (const auto& part : c.reported) EXPECT_TRUE(Names(problems, part)) << c.type << " misses " << part << "\n" << Joined(problems);
        for (const auto& part : c.notReported) EXPECT_FALSE(Names(problems, part)) << c.type << "\n" << Joined(problems);
    }
}
