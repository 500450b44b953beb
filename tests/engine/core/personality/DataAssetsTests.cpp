/*
 * Loads the shipped personality, trait and text assets and expects them to validate, then damages
 * copies of them and expects the load to fail with a message that points at the fault. The folder
 * the loaders read is global state: a test sets the resource root, calls a Load, and the fixture
 * replaces the root afterwards. Broken cases go through BrokenCopy, which redirects the root to a
 * temporary folder, and LoadError, which turns the exception into searchable text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/ValidationReport.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Resources.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path DATA = fs::path(VEXO_SOURCE_DIR) / "data";

struct DataAssetsTest : ::testing::Test {
    // Runs after a failed assertion too, so a root that points at a deleted copy does not leak
    // into the next test.
    void TearDown() override { Platform::Resources::SetRoot(""); }
};

TEST_F(DataAssetsTest, TheShippedAssetsLoadAndValidate) {
    Platform::Resources::SetRoot(DATA.string());
    auto text = ProceduralTextMetadata::Load();
    auto mornel = MornelMetadata::Load();
    auto will = WillData::Load();
    EXPECT_GE(mornel->ListJobs.size(), 8u);
    EXPECT_LE(mornel->ListJobs.size(), 12u);
    EXPECT_FALSE(text->ListGuilds->ListWords.empty());
    EXPECT_FALSE(will->listWillTraitMetadatas.empty());
}

// A copy of data/ with one asset changed: loading it must fail and name the file and member.
class BrokenCopy {
public:
    // The folder name depends only on the process id, so two copies alive at once in one process
    // would overwrite each other. Clearing it first removes what an aborted run with the same id
    // left behind, and the parent folder has to exist before the recursive copy.
    BrokenCopy() : root(fs::temp_directory_path() / ("vexo-broken-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root / "Data");
        fs::copy(DATA / "Data" / "Scriptables", root / "Data" / "Scriptables", fs::copy_options::recursive);
        Platform::Resources::SetRoot(root.string());
    }
    ~BrokenCopy() { fs::remove_all(root); }
    // The resource is given without its extension. The input stream is a temporary that closes at
    // the end of the parse statement, before the same file is opened for writing. Patches add up
    // within one copy.
    void Patch(const std::string& resource, const std::function<void(json&)>& change) {
        fs::path file = root / (resource + ".json");
        json j = json::parse(std::ifstream(file));
        change(j);
        std::ofstream(file) << j.dump(2);
    }
    void Write(const std::string& resource, const std::string& text) { std::ofstream(root / (resource + ".json")) << text; }
    fs::path root;
};

// Only SerializationError is turned into text; another exception type escapes and fails the test.
// An empty result means the load went through.
std::string LoadError(const std::function<void()>& load) {
    try {
        load();
    } catch (const Platform::SerializationError& e) {
        return e.what();
    }
    return "";
}

TEST_F(DataAssetsTest, ABrokenAssetFailsNamingFileAndMember) {
    const std::string MORNEL = MornelMetadata::RESOURCE_PATH, TEXT = ProceduralTextMetadata::RESOURCE_PATH;
    struct Case {
        const char* name;
        std::string resource;
        std::function<void(json&)> change;
        std::function<void()> load;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"a memory reply naming no memory type", MORNEL, [](json& j) { j["ListMemoryReplies"][0]["MemoryType"] = 42; },
         [] { MornelMetadata::Load(); },
         {"MornelMetadata.json", "ListMemoryReplies[0].MemoryType", "unknown memory type 42"}},
        {"a job for no archetype, twice", MORNEL,
         [](json& j) {
             // Two unrelated faults in one asset: both must appear in the single message, so
             // validation has to carry on past the first problem.
             j["ListJobs"][1]["ListAcceptedPersonalities"][0] = 13;
             j["ListJobs"][2]["Id"] = j["ListJobs"][0]["Id"];
         },
         [] { MornelMetadata::Load(); },
         {"ListJobs[1].ListAcceptedPersonalities[0]", "unknown personality archetype 13", "ListJobs[2].Id", "duplicate job id"}},
        {"no universal job, a chance above 100", MORNEL,
         [](json& j) {
             for (auto& job : j["ListJobs"]) job["IsUniversalJob"] = false;
             j["MemoryWinProbability"] = 101;
         },
         [] { MornelMetadata::Load(); }, {"ListJobs: needs at least one universal job", "MemoryWinProbability"}},
        {"an empty word list and an unknown producer context", TEXT,
         [](json& j) {
             j["ListColors"]["ListWords"] = json::array();
             // The appended value is expected at index 2, so this case relies on the shipped list
             // having exactly two entries.
             j["TeamTextProducer"]["ListInterestingContextTypes"].push_back(5);
             j["ListSynonyms"][1]["Token"] = "Happy";
         },
         [] { ProceduralTextMetadata::Load(); },
         {"ProceduralTextMetadata.json", "ListColors.ListWords: must not be empty", "TeamTextProducer.ListInterestingContextTypes[2]",
          "ListSynonyms[1].Token"}},
        {"a trait pattern that takes two names", "Data/Scriptables/Will/TrustedByCoach",
         [](json& j) { j["Name"] = "Coach {0} and {1}"; }, [] { WillData::Load(); }, {"TrustedByCoach.json", "Name"}},
    };
    for (const Case& c : cases) {
        BrokenCopy copy;
        copy.Patch(c.resource, c.change);
        std::string error = LoadError(c.load);
        ASSERT_FALSE(error.empty()) << c.name;
        for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.name << ": " << m << "\n" << error;
    }
}

TEST_F(DataAssetsTest, TwoTraitsWithOneIdOrAMalformedFileFail) {
    {
        // The inner block ends this copy's life before the next one is built on the same path.
        BrokenCopy copy;
        copy.Patch("Data/Scriptables/Will/NightOwl", [](json& j) { j["Id"] = "same"; });
        copy.Patch("Data/Scriptables/Will/LockerRoomLeader", [](json& j) { j["Id"] = "same"; });
        EXPECT_NE(LoadError([] { WillData::Load(); }).find("duplicate trait id \"same\""), std::string::npos);
    }
    {
        BrokenCopy copy;
        copy.Write(MornelMetadata::RESOURCE_PATH, "{\"MaxFriends\": \"four\"}");
        EXPECT_NE(LoadError([] { MornelMetadata::Load(); }).find("MornelMetadata"), std::string::npos);
    }
}

} // namespace
