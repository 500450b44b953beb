/*
 * Checks how PersonaCourtSamples reads its lines from the JSON file under the resource root: Load
 * throws with the reasons, while LoadOrBuiltIn falls back to built-in lines and logs why. The
 * number of lines per trigger, taken by CountFor, tells the sources apart, with at least three in
 * the shipped file and exactly one among the built-in lines. The damaged-file tests redirect the
 * process-wide resource root to a temporary folder and put it back afterwards, because the
 * shipped-file test uses the root as it finds it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
using Trigger = PersonaCourtSample::Trigger;
namespace fs = std::filesystem;

namespace {

// Null entries are skipped, and the trigger is compared as a number so that tests can loop from 0
// up to TRIGGERS_COUNT.
int CountFor(const PersonaCourtSamples& samples, int trigger) {
    int n = 0;
    for (const auto& s : samples.ListSamples)
        if (s && static_cast<int>(s->SampleTrigger) == trigger) ++n;
    return n;
}

TEST(CourtSamples, TheShippedLinesGiveEveryTriggerSeveralChoices) {
    const auto samples = PersonaCourtSamples::Load();
    for (int t = 0; t < PersonaCourtSamples::TRIGGERS_COUNT; ++t) EXPECT_GE(CountFor(*samples, t), 3) << t;
}

// Samples written to a resource root of their own.
class DamagedCourtSamples : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("vexo_court_samples_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(root);
        // Opening an output file does not create its folder, so Data must exist before a test
        // writes into it.
        fs::create_directories(root / "Data");
        Platform::Resources::SetRoot(root.string());
    }
    void TearDown() override {
        Platform::Resources::SetRoot("");
        fs::remove_all(root);
    }
};

TEST_F(DamagedCourtSamples, AMissingOrBadFileGivesTheBuiltInLinesAndSaysWhy) {
    struct Case {
        const char* text; // none: no file
        const char* reason;
    };
    const Case cases[] = {
        {nullptr, "not found"},
        {"{\"ListSamples\": [", "malformed JSON"},
        {"{\"ListSamples\": []}", "ListSamples: must not be empty"},
        {R"({"ListSamples": [{"Id": 1, "Text": "", "SampleTrigger": 9}, {"Id": 1, "Text": "OPLAYER!", "SampleTrigger": 1}]})",
         "ListSamples[0].SampleTrigger: unknown trigger 9"},
    };
    for (const Case& c : cases) {
        fs::remove(root / "Data" / "PersonaCourtSamples.json");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Load reads it.
        if (c.text) std::ofstream(root / "Data" / "PersonaCourtSamples.json", std::ios::binary) << c.text;
        try {
            PersonaCourtSamples::Load();
            // Reached only when Load returns instead of throwing.
            ADD_FAILURE() << "loaded: " << (c.text ? c.text : "no file");
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        // Capturing starts after the direct Load, so the lines counted below come from
        // LoadOrBuiltIn alone.
        Platform::ScopedLogCapture log;
        const auto samples = PersonaCourtSamples::LoadOrBuiltIn();
        for (int t = 0; t < PersonaCourtSamples::TRIGGERS_COUNT; ++t) EXPECT_EQ(CountFor(*samples, t), 1) << t;
#ifdef VEXO_DEV_LOG
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].message.find(c.reason), std::string::npos) << log.Lines()[0].message;
#endif
    }
}

TEST_F(DamagedCourtSamples, AnInvalidFileNamesEveryProblem) {
    std::ofstream(root / "Data" / "PersonaCourtSamples.json", std::ios::binary)
        << R"({"ListSamples": [{"Id": 4, "Text": "", "SampleTrigger": 0}, {"Id": 4, "Text": "OPLAYER!", "SampleTrigger": 1}]})";
    // Stays empty if Load does not throw, and then the searches for each problem fail.
    std::string error;
    try {
        PersonaCourtSamples::Load();
    } catch (const std::exception& e) {
        error = e.what();
    }
    for (const char* problem : {"ListSamples[0].Text: must not be empty", "ListSamples[1].Id: duplicate sample id 4",
                                "no sample for trigger 2", "no sample for trigger 5"})
        EXPECT_NE(error.find(problem), std::string::npos) << problem << "\n" << error;
    // The second sample has a duplicate id, yet it still counts as a line for trigger 1, so that
    // trigger must not be reported as missing.
    EXPECT_EQ(error.find("no sample for trigger 1"), std::string::npos) << error;
}

} // namespace
