/*
 * Checks how Resources finds, reads, lists and refuses files under a root folder. Before each test
 * the fixture builds a small tree in the temp directory and points Resources at it, and afterwards
 * it resets the root and deletes the tree. Paths are given relative to the root, usually without
 * an extension. A malformed path throws std::invalid_argument, while a well-formed one that names
 * no file throws ResourceNotFoundError.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/system/Resources.h"

using Platform::Resources;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // The process id and test name keep test processes running side by side out of each
        // other's trees.
        root = fs::temp_directory_path() /
               ("vexo_res_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that ended before TearDown may have left a folder of this name, and stray
        // files would change the listings.
        fs::remove_all(root);
        Write("Data/teams.json", "[1]");
        Write("Data/teams.txt", "not this one");
        Write("Data/notes.txt", "\xEF\xBB\xBFnotes");
        Write("Data/ui.xml", "<ui/>");
        Write("Data/raw.bin", "raw");
        Write("Data/empty.json", "");
        Write("Data/Sub/a.json", "a");
        Write("Data/Sub/Deep/b.txt", "b");
        Write("secret.json", "outside Data");
        Resources::SetRoot(root.string());
    }
    void TearDown() override {
        // The root belongs to Resources, not to this fixture, so it would otherwise go on naming
        // the deleted folder after the test.
        Resources::SetRoot("");
        fs::remove_all(root);
    }
    // Needs root to be set. Binary mode writes the bytes unchanged, and the temporary stream
    // closes at the end of its statement, so the file is complete before anything reads it.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
};

TEST_F(ResourcesTest, ResolvesByExtensionOrder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Data/teams", "[1]"},          // .json before .txt
        {"Data/notes", "notes"},        // byte-order mark dropped
        {"Data/ui", "<ui/>"},
        {"Data/raw.bin", "raw"},        // the exact name last
        {"Data/empty", ""},
        {"Data/Sub/a", "a"},
        {"./Data/Sub/Deep/b", "b"},
    };
    // The empty file must load as "", which sets it apart from a missing one.
    for (const auto& [path, text] : cases) EXPECT_EQ(Resources::LoadText(path), text) << path;
    EXPECT_TRUE(Resources::Exists("Data/teams"));
    EXPECT_FALSE(Resources::Exists("Data/nothing"));
}

TEST_F(ResourcesTest, MissingResourceNamesThePath) {
    try {
        Resources::LoadText("Data/nothing");
        FAIL();
    } catch (const Platform::ResourceNotFoundError& e) {
        EXPECT_NE(std::string(e.what()).find("Data/nothing"), std::string::npos);
    }
    EXPECT_THROW(Resources::LoadText("Data/Sub"), Platform::ResourceNotFoundError); // a folder is no resource
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheRoot) {
    // "Data/.." is refused although it would only lead back to the root: the ".." segment itself
    // is enough. The last entry passes its length, 10 + 1 + 5 = 16, because construction from a
    // plain literal would stop at the zero byte and leave the valid name "Data/teams".
    const std::vector<std::string> refused = {
        "", "/etc/passwd", "\\server\\share", "C:/x", "../secret", "Data/../../x", "Data/..", "..",
        std::string("Data/teams\0.json", 16),
    };
    for (const auto& p : refused) {
        EXPECT_THROW(Resources::LoadText(p), std::invalid_argument) << p;
        EXPECT_THROW(Resources::Exists(p), std::invalid_argument) << p;
    }
    EXPECT_THROW(Resources::List("../"), std::invalid_argument);
    Write("Data/..x.json", "dots in a name are fine");
    EXPECT_EQ(Resources::LoadText("Data/..x"), "dots in a name are fine");
}

TEST_F(ResourcesTest, ListsEveryResourceUnderAFolderSorted) {
    EXPECT_EQ(Resources::List("Data/Sub"), (std::vector<std::string>{"Data/Sub/Deep/b", "Data/Sub/a"}));
    EXPECT_EQ(Resources::List("Data/Sub/"), (std::vector<std::string>{"Data/Sub/Deep/b", "Data/Sub/a"}));
    std::vector<std::string> all = Resources::List("Data");
    // Eight files give seven names: extensions are dropped, so teams.json and teams.txt become one
    // entry. Capitals sort before small letters, which puts "Data/Sub" ahead of "Data/empty".
    EXPECT_EQ(all, (std::vector<std::string>{"Data/Sub/Deep/b", "Data/Sub/a", "Data/empty", "Data/notes",
                                             "Data/raw", "Data/teams", "Data/ui"}));
    // Unlike loading, listing a folder that does not exist is no error.
    EXPECT_TRUE(Resources::List("Missing").empty());
}

} // namespace
