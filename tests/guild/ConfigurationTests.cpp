/*
 * Checks how JSON assets load, first as shipped and then with one deliberate break at a time. A
 * DataCopy clones the data folder, an edit changes its text, a ScopedResourcesRoot points the
 * loaders at the clone, and the message of the exception thrown is searched for the expected file
 * and member. The data-check test hands the folder to a separate process on its command line
 * instead, and the last test works on small objects in memory. Edits match literal text in the
 * assets, so changing or reordering shipped values can mean updating the tables here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "GuildTestSupport.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/JsonConverter.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/castle/CastleMetadatas.h"
#include "guild/text/GuildPersonaData.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanData.h"
#include "guild/text/GuildPostmanEngine.h"
#include "guild/triumphs/Triumphes.h"
#include "platform/serialization/RecordOps.h"
#include "platform/serialization/SerializationError.h"
#include "platform/system/Resources.h"

using namespace Guild;
using namespace GuildTest;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened yields an empty string rather than an error, so a wrong path shows
// up later, for example as EditFile not finding its text.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Points the resources at a folder for one test and back afterwards.
struct ScopedResourcesRoot {
    // The root is a static setting, and the destructor writes a fixed value instead of the root
    // that was set before. Keep two of these from overlapping: when the inner one ends, the outer
    // folder is no longer in effect.
    explicit ScopedResourcesRoot(const std::string& root) { Platform::Resources::SetRoot(root); }
    ~ScopedResourcesRoot() { Platform::Resources::SetRoot(""); }
};

// A private copy of data/ in which a test may break one thing.
struct DataCopy {
    // The name combines process id and test name, so parallel test processes stay apart, but two
    // DataCopy objects alive in the same test share one folder.
    fs::path root;
    DataCopy() {
        root = fs::temp_directory_path() /
               ("guild-data-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers under the same name first, since the copy below has no overwrite option
        // and would throw on files that already exist.
        fs::remove_all(root);
        fs::copy(SourceDataDir(), root, fs::copy_options::recursive);
    }
    ~DataCopy() { fs::remove_all(root); }
    // Replaces the first occurrence of `from` in a guild asset; fails the test when it is not there.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        EditFile("Guild/" + file + ".json", from, to);
    }
    // The same for any file, by its path under the data folder.
    void EditFile(const std::string& file, const std::string& from, const std::string& to) {
        fs::path p = root / file;
        std::string text = ReadFile(p);
        auto at = text.find(from);
        // A failed ASSERT in a helper leaves only this function. The file stays unedited and the
        // calling test carries on, so its own expectation is likely to fail as well.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        text.replace(at, from.size(), to);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a loader opens the file.
        std::ofstream(p, std::ios::trunc | std::ios::binary) << text;
    }
    // Builds the result in a second string and resumes after each hit, so inserted text is never
    // searched again. That matters for "\n" to "\r\n", where the replacement contains the pattern:
    // "a\nb" gives "a", "\r\n", "b". `from` must not be empty, or the position would never
    // advance. Unlike EditFile, finding no match is not a failure.
    void ReplaceEvery(const std::string& file, const std::string& from, const std::string& to) {
        fs::path p = root / file;
        std::string text = ReadFile(p);
        std::string out;
        for (size_t at = 0;;) {
            size_t hit = text.find(from, at);
            out.append(text, at, hit == std::string::npos ? std::string::npos : hit - at);
            // The append above has already taken the tail when there is no further hit.
            if (hit == std::string::npos) break;
            out += to;
            at = hit + from.size();
        }
        std::ofstream(p, std::ios::trunc | std::ios::binary) << out;
    }
};

// A member holding an array nested 100,000 deep, right after the asset's opening brace: its
// 201st level is on line 1, column 209.
std::string DeepMember() { return "{\"Deep\": " + std::string(100000, '[') + std::string(100000, ']') + ","; }
constexpr const char* DEEP_AT = ": line 1, column 209: nesting deeper than 200 levels";

// Gives the exception's text, or an empty string when the configuration loads, so a case whose
// edit does no harm fails its search for the expected message.
std::string LoadError() {
    try {
        GuildConfiguration::Load();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(ConfigurationTest, ShippedDataLoadsAndHoldsWhatTheRulesNeed) {
    ScopedResourcesRoot root(SourceDataDir());
    std::shared_ptr<const GuildConfiguration> config;
    // The streamed LoadError() runs only if the assertion fails; it loads a second time to get the
    // message that ASSERT_NO_THROW does not keep.
    ASSERT_NO_THROW(config = GuildConfiguration::Load()) << LoadError();
    const auto& data = config->GetGameMasterData();
    ASSERT_TRUE(data.GetFirstClassOfTemplate(ProgressionAttackTemplate::Warrior));
    ASSERT_TRUE(data.GetFirstClassOfTemplate(ProgressionAttackTemplate::Wizard));
    for (auto t : {SkillType::Trade, SkillType::Craft, SkillType::Knowledge, SkillType::GuildMaster})
        EXPECT_TRUE(config->GetSkillByType(t));
    ASSERT_TRUE(config->GetKnightWorldMetadatas());
    EXPECT_FALSE(config->GetKnightWorldMetadatas()->ListNames->GenerateText().empty());

    // A new avatar of every class starts with gear it can wear and its first power.
    ScopedGuildConfiguration scope(config);
    for (const auto& k : data.ListClassMetadatas) {
        auto a = GuildCharacter::FromClass(*k, "Tess");
        for (const auto& id : k->ListStartingItemIds)
            a->AcquireItem(*config->GetItemMetadataById(id), true, true);
        EXPECT_TRUE(a->FirstHandItem && a->ArmorItem) << k->Name;
        // Starting items have to end up worn: anything left in ListOwnedItems means the class was
        // given gear it did not put on.
        EXPECT_TRUE(a->ListOwnedItems.empty()) << k->Name;
        EXPECT_TRUE(config->GetPowerById(k->MainPowersTree->GetStartingPowerId())) << k->Name;
        // The first tree holds one power id per character level, so raising MaxCharacterLevel in
        // the data also means adding powers for each class.
        EXPECT_EQ(k->MainPowersTree->ListTrees[0]->ListPowerIds.size(),
                  static_cast<size_t>(data.MaxCharacterLevel));
    }

    // The merchant has more than a stock's worth of cheap kinds, and a rare one to offer.
    const auto& inv = *data.InventoryMetadatas;
    int cheap = 0, rare = 0;
    for (const auto& item : inv.GetAllInventory()) {
        if (!item->CanBeSoldByMerchant)
            continue;
        // Adds the comparison as 0 or 1 and relies on the rarities being declared in ascending
        // order.
        cheap += item->Rarity <= ItemRarity::Uncommon;
        rare += item->Rarity == ItemRarity::Rare || item->Rarity == ItemRarity::Epic;
    }
    EXPECT_GE(cheap, 11);
    EXPECT_GE(rare, 1);
    // Casts each number below ITEM_RARITY_COUNT to a rarity, so the enum has to run from 0 without
    // gaps.
    for (int r = 0; r < ITEM_RARITY_COUNT; ++r)
        EXPECT_FALSE(inv.FindItemsWithExactRarityAndPrice(static_cast<ItemRarity>(r), -1).empty())
            << "rarity " << r;

    // A level-1 region without a feature, plus the gated ones.
    const auto& world = *data.MainWorld;
    EXPECT_EQ(world.ListRegions.size(), 4u);
    EXPECT_EQ(world.GetRegionById("NOWHERE"), nullptr);
    // Compares addresses: the lookup must return the very object held in the list, not an equal
    // copy.
    EXPECT_EQ(world.GetRegionById(world.ListRegions[2]->Id).get(), world.ListRegions[2].get());
}

TEST(ConfigurationTest, BrokenAssetsFailNamingFileAndMember) {
    // Each edit hits only the first occurrence of its text, so the indices in the expected
    // messages depend on the order within the shipped files. The `[], "x": [` edits empty a list
    // while keeping the JSON well formed: the old contents move to a member called x, and the
    // error must concern the emptied list. With a maximum level of 40 the XP table needs 39
    // entries, one for each step between levels.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected; // file and member of the problem
    } cases[] = {
        {"GameMasterData", R"("WSWD001",)", R"("WSWD999",)",
         "GameMasterData.json: ListClassMetadatas[0].ListStartingItemIds[0]: unknown id \"WSWD999\""},
        {"GameMasterData", R"("PWAR002")", R"("PWAR999")",
         "GameMasterData.json: ListClassMetadatas[0].MainPowersTree.ListTrees[0].ListPowerIds[1]: unknown "
         "id"},
        {"GameMasterData", R"("MaxCharacterLevel": 15)", R"("MaxCharacterLevel": 40)",
         "GameMasterData.json: LevelUpXpRequired: needs 39 entries"},
        {"GameMasterData", R"("GuildXpLevelUpCoeff": 1.35)", R"("GuildXpLevelUpCoeff": 4.0)",
         "GameMasterData.json: GuildXpLevelUpCoeff: the guild level curve overflows"},
        {"GameMasterData", R"("MaxLevel": 5)", R"("MaxLevel": 50)",
         "GameMasterData.json: ListSkills[0].MaxLevel: the Trade discount"},
        {"GameMasterData", R"("Portraits/portrait_06",)", R"("Portraits/portrait_99",)",
         "GameMasterData.json: ListClassMetadatas[1].ListAiMalePortraits[0]: portrait"},
        {"GuildPowerMetadatas", R"("MinDamages": 2,)", R"("MinDamages": 9,)",
         "GuildPowerMetadatas.json: ListPowers[2].ListEffects[0].MinDamages: minimum 9 is above maximum 5"},
        {"InventoryMetadatas", R"("Id": "ALTH002")", R"("Id": "ALTH001")",
         "InventoryMetadatas.json: ListArmors[5].Id: duplicate id \"ALTH001\""},
        {"MainWorld", R"("ListPossibleMonsterTags": [)", R"("ListPossibleMonsterTags": [], "x": [)",
         "MainWorld.json: ListRegions[0].ListPossibleMonsterTags: must not be empty"},
        {"KnightWorldMetadatas", R"("ListWords": [)", R"("ListWords": [], "x": [)",
         "KnightWorldMetadatas.json: ListKingdomNames.ListWords: must not be empty"},
        {"InventoryMetadatas", R"("BasePrice": 45)", R"("BasePrice": 45000000000)",
         "InventoryMetadatas.json"}, // out of range for an int32: a read error naming the file
        // A sub-asset written inside the root is checked there.
        {"GameMasterData", R"("XpClasses": [)", R"("MainWorld": {"ListRegions": []}, "XpClasses": [)",
         "GameMasterData.json: MainWorld.ListRegions: must not be empty"},
    };
    for (const auto& c : cases) {
        DataCopy copy;
        copy.Edit(c.file, c.from, c.to);
        // Declared after the copy so that it is destroyed first; the resources stop pointing at
        // the folder before it is deleted.
        ScopedResourcesRoot root(copy.root.string());
        std::string error = LoadError();
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.file << ": " << error;
    }

    // A missing asset, as opposed to a faulty one, must also be named in the error.
    DataCopy copy;
    fs::remove(copy.root / "Guild" / "KnightWorldMetadatas.json");
    ScopedResourcesRoot root(copy.root.string());
    EXPECT_NE(LoadError().find("Guild/KnightWorldMetadatas"), std::string::npos) << LoadError();
}

// Every way an asset is read: the same rules for depth, line breaks and naming the file and member.
TEST(ConfigurationTest, EveryAssetLoaderNamesTheFileAndTheMember) {
    using Loaded = std::shared_ptr<const Platform::Record>;
    // Pairs one loader with one asset and one wrong-kind edit. Returning the common Record base
    // lets a single loop run and compare all of them.
    struct Case {
        const char* name;
        std::string file; // under the data folder
        std::function<Loaded()> load;
        const char* from; // an edit that gives a member a value of the wrong kind
        const char* to;
        const char* member; // the error that edit gives, after the file's name
    };
    using namespace VexoEngine20;
    const Case cases[] = {
        {"guild configuration", "Guild/GameMasterData.json",
         [] {
             auto config = GuildConfiguration::Load();
             // Uses the aliasing constructor: the pointer refers to the data inside the
             // configuration but shares ownership of the whole, which keeps it alive after the
             // local variable goes.
             return Loaded(config, &config->GetGameMasterData());
         },
         R"("MaxCharacterLevel": 15)", R"("MaxCharacterLevel": "15")", ": MaxCharacterLevel: expected an integer"},
        {"guild asset", "Guild/Triumphes.json",
         [] { return Loaded(Triumphes::Load(GuildConfiguration::Load()->GetGameMasterData())); },
         R"("TriumphPoints": 120)", R"("TriumphPoints": true)", ": ListCategories[0].TriumphPoints: expected an integer"},
        {"castle", "Guild/CastleMetadatas.json", [] { return Loaded(CastleMetadatas::Load()); }, R"("IsCastle": true)",
         R"("IsCastle": 1)", ": ListBuildings[0].IsCastle: expected a boolean"},
        {"config asset", "Data/Scriptables/Text/ProceduralTextMetadata.json",
         [] { return Loaded(ProceduralTextMetadata::Load()); }, R"("Type": 1)", R"("Type": [1])",
         ": ListUniversities.Type: expected an integer"},
        {"scriptable folder", "Data/Scriptables/Will/NightOwl.json", [] { return Loaded(WillData::Load()); },
         R"("IsHidden": false)", R"("IsHidden": 0)", ": IsHidden: expected a boolean"},
        {"feed templates", "Data/Scriptables/Persona/GuildPersonaData.json",
         [] { return Loaded(ConfigAsset::Load<GuildPersonaData>(GuildPersonaEngine::GUILD_PERSONA_DATA_PATH)); },
         R"("ProbabilityNpcQuestMessage": 35)", R"("ProbabilityNpcQuestMessage": {})",
         ": ProbabilityNpcQuestMessage: expected an integer"},
        {"converter", "Data/Scriptables/Postman/GuildPostmanData.json",
         [] {
             // Wraps the converted object in a shared_ptr of its own, to fit the signature the
             // other loaders use.
             return Loaded(std::make_shared<GuildPostmanData>(
                 JsonConverter::FromResFile<GuildPostmanData>(GuildPostmanEngine::GUILD_POSTMAN_DATA_PATH)));
         },
         R"("DevTeamSenderName": "The Guildhall Devs")", R"("DevTeamSenderName": 7)",
         ": DevTeamSenderName: expected a string"},
    };
    // Returns readable text instead of an empty string on success, so a break that goes unnoticed
    // prints "no error" in the failure.
    auto errorOf = [](const Case& c) -> std::string {
        try {
            c.load();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded shipped;
        {
            // Kept in its own block so this root is released before the copies below set theirs,
            // while `shipped` lives on as the reference for comparison.
            ScopedResourcesRoot root(SourceDataDir());
            ASSERT_NO_THROW(shipped = c.load()) << errorOf(c);
        }
        // Line breaks are layout only: the asset on one line, or with CR LF, reads the same.
        for (const char* layout : {"", "\r\n"}) {
            DataCopy copy;
            copy.ReplaceEvery(c.file, "\n", layout);
            ScopedResourcesRoot root(copy.root.string());
            Loaded again;
            ASSERT_NO_THROW(again = c.load()) << errorOf(c);
            std::string where;
            EXPECT_TRUE(Platform::DeepEqualsRecord(*shipped, *again, &where)) << where;
        }
        const std::string file = (fs::path(c.file).filename()).string();
        // The first two breaks expect a message right after the file name. The third puts a line
        // break into the first text value, whose position differs per asset, so only the start of
        // the location is matched.
        struct Break {
            const char* from;
            std::string to;
            std::string error;
        } breaks[] = {
            {"{", DeepMember(), file + DEEP_AT},
            {c.from, c.to, file + c.member},
            // A raw line break inside a text is malformed, not joined to the next line.
            {": \"", ": \"two\nlines", file + ": line "},
        };
        for (const Break& b : breaks) {
            DataCopy copy;
            copy.EditFile(c.file, b.from, b.to);
            ScopedResourcesRoot root(copy.root.string());
            const std::string error = errorOf(c);
            EXPECT_NE(error.find(b.error), std::string::npos) << error.substr(0, 300);
            EXPECT_NE(error.find(copy.root.string()), std::string::npos) << error.substr(0, 300); // the file's whole path
        }
    }
}

TEST(ConfigurationTest, DataCheckCommand) {
    // Finds the tool relative to the running test binary: for build/tests/t it looks for
    // build/bin/data-check.
    fs::path tool = fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "data-check";
    if (!fs::exists(tool))
        GTEST_SKIP() << "data-check not built";
    // Returns the raw status from std::system, not the exit code: 0 still means success, but on
    // Linux an exit code of 1 arrives as 256.
    auto run = [&](const fs::path& dir, std::string* output) {
        // Per process: two test runs may share the temporary folder.
        fs::path out = fs::temp_directory_path() / ("guild-data-check-" + std::to_string(::getpid()) + ".txt");
        // The quotes keep paths with spaces whole, and 2>&1 has to come after the file redirection
        // for error output to land in the same file.
        std::string cmd =
            "'" + tool.string() + "' --data '" + dir.string() + "' >'" + out.string() + "' 2>&1";
        int rc = std::system(cmd.c_str());
        *output = ReadFile(out);
        fs::remove(out);
        return rc;
    };
    std::string output;
    EXPECT_EQ(run(SourceDataDir(), &output), 0) << output;

    DataCopy copy;
    copy.Edit("GameMasterData", R"("WBOW001")", R"("WBOW404")");
    EXPECT_NE(run(copy.root, &output), 0);
    EXPECT_NE(
        output.find(
            "GameMasterData.json: ListClassMetadatas[2].ListStartingItemIds[0]: unknown id \"WBOW404\""),
        std::string::npos)
        << output;

    // The engine's assets are checked too; a hostile depth is a reported problem, not a crash.
    struct Case {
        const char* file;
        std::string from, to, expected;
    } cases[] = {
        {"Data/Scriptables/Mornel/MornelMetadata.json", "{", DeepMember(), std::string("MornelMetadata.json") + DEEP_AT},
        {"Data/persona.json", "{", DeepMember(), std::string("persona.json") + DEEP_AT},
        {"Data/Scriptables/Will/NightOwl.json", R"("IsHidden": false)", R"("IsHidden": 0)",
         "NightOwl.json: IsHidden: expected a boolean"},
        {"Data/Scriptables/Text/ProceduralTextMetadata.json", R"("Type": 1)", R"("Type": 9)",
         "ProceduralTextMetadata.json: ListUniversities"},
    };
    for (const Case& c : cases) {
        // Uses the same folder as `copy`, which is still in scope. The constructor wipes that
        // earlier edit, so only this case's break is present, and `copy` must not be used from
        // here on.
        DataCopy broken;
        broken.EditFile(c.file, c.from, c.to);
        int rc = run(broken.root, &output);
        // Asks for a normal exit with code 1 exactly. A crash appears as a signal or as a shell
        // code above 128, and both fail here, where a mere non-zero check would pass.
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << c.file << ": status " << rc;
        EXPECT_NE(output.find(c.expected), std::string::npos) << output.substr(0, 400);
    }
}

TEST(ConfigurationTest, SmallLookups) {
    auto data = MakeMiniData();
    EXPECT_EQ(data->GetClassById("NOCLASS"), nullptr);
    EXPECT_EQ(data->GetClassById("CLSWIZA").get(), data->ListClassMetadatas[1].get());
    // In the mini data level 4 still has a requirement while 0 and 5 have none, so callers must
    // test the result before using it.
    EXPECT_FALSE(data->GetLevelUpXpRequired(0));
    EXPECT_EQ(data->GetLevelUpXpRequired(4), 1000);
    EXPECT_FALSE(data->GetLevelUpXpRequired(5));

    GuildSkill skill;
    // The placeholder receives the bonus times the level: 5 * 3 gives "+15% gold", and level 0
    // gives "+0% gold". A label without a placeholder comes back unchanged.
    skill.BonusPerLevel = 5;
    skill.EffectsLabel = "+{0}% gold";
    EXPECT_EQ(skill.GetEffectLabel(0), "+0% gold");
    EXPECT_EQ(skill.GetEffectLabel(3), "+15% gold");
    skill.EffectsLabel = "More gold";
    EXPECT_EQ(skill.GetEffectLabel(3), "More gold");
    EXPECT_EQ(GuildSkill().Id.size(), 7u);

    // Zero and below mean no limit. From 1 up the region counts as constrained, even though a
    // minimum of 1 shuts nobody out at level 1. The bound is inclusive: a minimum of 5 is closed
    // at level 1 and open at level 5.
    struct Case {
        int minLevel;
        bool constrained;
        bool openAt1, openAt5;
    } places[] = {
        {-1, false, true, true}, {0, false, true, true}, {1, true, true, true}, {5, true, false, true}};
    for (const auto& c : places) {
        GuildRegion r;
        r.MinLevelRequired = c.minLevel;
        EXPECT_EQ(r.IsLevelConstrained(), c.constrained);
        EXPECT_EQ(r.IsOpenToLevel(1), c.openAt1);
        EXPECT_EQ(r.IsOpenToLevel(5), c.openAt5);
    }
    GuildWorld world;
    EXPECT_EQ(world.GetRegionById(""), nullptr);
}

} // namespace
