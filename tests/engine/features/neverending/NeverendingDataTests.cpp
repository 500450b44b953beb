// The endless-season story data: the import of its texts and the authored asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "common/RecordSweep.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace {

// A resource root of its own holding one "Data/neverending" text.
class TextsRoot {
public:
    // Writes the JSON to a directory named after the process id, so test processes running side by
    // side keep apart. The stream is a temporary that closes at the end of its statement, so the
    // text is on disk before the resource root points at it.
    explicit TextsRoot(const std::string& json) : dir(fs::temp_directory_path() / ("vexo-neverending-" + std::to_string(::getpid()))) {
        fs::create_directories(dir / "Data");
        std::ofstream(dir / "Data" / "neverending.json") << json;
        Platform::Resources::SetRoot(dir.string());
    }
    // Puts the root back before the directory goes, and uses the error_code overload of remove_all
    // so a failed removal cannot throw out of the destructor.
    ~TextsRoot() {
        Platform::Resources::SetRoot("");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

private:
    fs::path dir;
};

TEST(NeverendingData, TheImportReplacesTheTextsAndKeepsTheOmbreliaFields) {
    NeverendingData data;
    // These values are set before the import so that a replaced, emptied or untouched field can be
    // told apart: the text below offers 99 where the asset holds 15.
    data.OmbreliaTrainingPointsReward = 15;
    data.OmbreliaFirstDialog = "Hello.";
    data.OmbreliaRandomEvents = std::make_shared<RandomEvents>();
    data.listSponsors = {std::make_shared<Sponsor>()};
    data.listRivalMessages = {std::make_shared<NeverendingPlotMessage>()};
    {
        TextsRoot root(R"({"listHiddenPlotMessages": [{"message": "A note.", "subject": "S", "sender": "X"},
                                                        {"id": 4, "message": "B", "chapter": 2, "day": 9, "offersReward": true}],
                           "OmbreliaTrainingPointsReward": 99})");
        data.ImportFromJson();
    }
    ASSERT_EQ(data.listHiddenPlotMessages.size(), 2u);
    const auto& first = *data.listHiddenPlotMessages[0];
    EXPECT_EQ(first.message, "A note.");
    // The first note names no id, chapter or day, so -1 marks a number the text left out. The
    // second note gives day 9 and shows the value being read.
    EXPECT_EQ(first.id, -1);
    EXPECT_EQ(first.chapter, -1);
    EXPECT_EQ(first.day, -1);
    EXPECT_EQ(data.listHiddenPlotMessages[1]->day, 9);
    EXPECT_TRUE(data.listHiddenPlotMessages[1]->offersReward);
    // Lists the text does not hold are left empty; the Ombrelia fields are the asset's.
    EXPECT_TRUE(data.listSponsors.empty());
    EXPECT_TRUE(data.listRivalMessages.empty());
    EXPECT_EQ(data.OmbreliaTrainingPointsReward, 15);
    EXPECT_EQ(data.OmbreliaFirstDialog, "Hello.");
    EXPECT_NE(data.OmbreliaRandomEvents, nullptr);
}

TEST(NeverendingData, ABrokenTextChangesNothing) {
    NeverendingData data;
    data.listSponsors = {std::make_shared<Sponsor>()};
    // The text breaks off inside a string, after the sponsor list has begun. The one sponsor set
    // above survives only if the lists are replaced after the whole text has parsed.
    TextsRoot root(R"({"listSponsors": [{"Name": "Half)");
    EXPECT_THROW(data.ImportFromJson(), Platform::SerializationError);
    EXPECT_EQ(data.listSponsors.size(), 1u);
}

TEST(NeverendingData, TheAuthoredStoryLoadsAndTheRecordsRoundTrip) {
    const auto data = NeverendingData::Load();
    // Imports over the loaded asset, in that order: the plot messages and sponsors come from the
    // text, the random events from the asset.
    data->ImportFromJson();
    EXPECT_FALSE(data->listHiddenPlotMessages.empty());
    EXPECT_FALSE(data->listSponsors.empty());
    ASSERT_NE(data->OmbreliaRandomEvents, nullptr);
    EXPECT_FALSE(data->OmbreliaRandomEvents->ListEvents.empty());
    // Each problem becomes its own failure, so one run reports them for the whole list of types.
    for (const char* type : {"NeverendingPlotMessage", "NeverendingTauntMessage", "NeverendingNpc", "Sponsor", "NeverendingData"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
