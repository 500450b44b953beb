/*
 * Reads a small record from JSON text and from resource files, writes it back and compares the
 * results. The tests fix which differences in the text don't matter, such as line breaks between
 * tokens and unknown members, and which are errors that must say where they arose. The resource
 * test points the shared resource root at a temporary directory and resets it at the end, since
 * the root is set through a static call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/JsonConverter.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Resources.h"

using VexoEngine20::JsonConverter;
namespace fs = std::filesystem;

namespace {

// Holds one member of each shape the tests need: text, number, list and a pointer to another
// record of its own type. Name and Rating have defaults other than empty and zero, so a member the
// reader left alone can be recognised.
class ConverterProbeTeam : public Platform::Record {
    VEXO_RECORD(ConverterProbeTeam)
    std::string Name = "unnamed";
    int32_t Rating = 50;
    std::vector<std::string> ListCities;
    std::shared_ptr<ConverterProbeTeam> Rival;
    void Visit(Platform::Archive& a) override {
        a.Field("Name", Name);
        a.Field("Rating", Rating);
        a.Field("ListCities", ListCities);
        a.Field("Rival", Rival);
    }
};

TEST(JsonConverter, LineBreaksBetweenTokensReadLikeOneLine) {
    const std::string oneLine = R"({"Name":"Owls","Rating":71,"ListCities":["a","b"],"Extra":1})";
    // Mixes \n with \r\n and puts breaks before a value, before a comma and after the last brace.
    // "Extra" matches no member of the record and is passed over in both texts.
    const std::string spread = "{\n  \"Name\": \"Owls\",\n  \"Rating\":\n71,\n\"ListCities\": [\n\"a\",\r\n\"b\"]\n,\"Extra\":1}\n";
    auto a = JsonConverter::FromJson<ConverterProbeTeam>(oneLine);
    auto b = JsonConverter::FromJson<ConverterProbeTeam>(spread);
    EXPECT_EQ(a.Name, "Owls");
    EXPECT_EQ(a.Rating, 71);
    EXPECT_TRUE(Platform::DeepEquals(a, b));
    // The escape \n inside a string is a line break the author asked for: it survives.
    EXPECT_EQ(JsonConverter::FromJson<ConverterProbeTeam>(R"({"Name":"x\ny"})").Name, "x\ny");
    // A raw line break inside a string is malformed, reported where it stands in the text rather
    // than joining the two lines.
    try {
        JsonConverter::FromJson<ConverterProbeTeam>("{\n\"Name\": \"Ow\nls\"}", "teams.json");
        ADD_FAILURE();
    } catch (const Platform::SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("teams.json: line 2, column 12: malformed JSON"), std::string::npos)
            << e.what();
    }
}

TEST(JsonConverter, AbsentMembersKeepDefaultsAndRoundTripIsADeepCopy) {
    auto t = JsonConverter::FromJson<ConverterProbeTeam>(R"({"Rating":9})");
    EXPECT_EQ(t.Name, "unnamed");
    EXPECT_EQ(t.Rating, 9);
    t.Rival = std::make_shared<ConverterProbeTeam>();
    t.Rival->Name = "Crows";
    auto copy = JsonConverter::FromJson<ConverterProbeTeam>(JsonConverter::ToJson(t));
    EXPECT_TRUE(Platform::DeepEquals(t, copy));
    // Compares the pointers, not the contents: the copy must own a rival of its own.
    EXPECT_NE(copy.Rival, t.Rival);
    EXPECT_EQ(JsonConverter::FromJson<std::vector<int32_t>>("[1,\n2]"), (std::vector<int32_t>{1, 2}));
}

TEST(JsonConverter, ResourcesAndErrors) {
    // The process id keeps test runs that overlap from sharing, and deleting, one directory.
    fs::path root = fs::temp_directory_path() / ("vexo_json_converter_" + std::to_string(::getpid()));
    fs::create_directories(root / "Data");
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete before it is read.
    std::ofstream(root / "Data" / "teams.json") << "{\n\"Name\": \"Herons\"\n}\n";
    std::ofstream(root / "Data" / "broken.json") << "{\"Name\": \n";
    Platform::Resources::SetRoot(root.string());

    // Resource paths are given without the extension: "Data/teams" finds Data/teams.json.
    EXPECT_EQ(JsonConverter::FromResFile<ConverterProbeTeam>("Data/teams").Name, "Herons");
    EXPECT_EQ(JsonConverter::LoadResourceTextfile("Data/teams"), "{\n\"Name\": \"Herons\"\n}\n");
    try {
        JsonConverter::FromResFile<ConverterProbeTeam>("Data/broken");
        ADD_FAILURE();
    } catch (const Platform::SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("Data/broken"), std::string::npos) << e.what();
    }
    EXPECT_THROW(JsonConverter::FromResFile<ConverterProbeTeam>("Data/none"), Platform::ResourceNotFoundError);
    EXPECT_THROW(JsonConverter::FromJson<ConverterProbeTeam>(R"({"Rating":"high"})"), Platform::SerializationError);

    Platform::Resources::SetRoot("");
    fs::remove_all(root);
}

} // namespace
