// The authored guild feed and inbox templates: they load, every sampled list has variety, and
// each list only uses the tokens its builder replaces (anything else would show up raw).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "guild/text/GuildPersonaData.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/system/Resources.h"

namespace {

// Loads the real assets from the source tree's data directory, not the small in-code templates.
// The resource root is shared by the whole process, so TearDown replaces it and the path does not
// carry over into later tests.
class ShippedTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data"); }
    void TearDown() override { Platform::Resources::SetRoot(""); }
};

// A plain, case-sensitive substring search: "NAME" is also found inside "FNAME", and a token
// counts even as part of a longer word.
bool HasToken(const std::string& text, const char* token) { return text.find(token) != std::string::npos; }

TEST_F(ShippedTemplateTest, FeedTemplatesUseOnlyTheirBuildersTokens) {
    auto data = VexoEngine20::ConfigAsset::Load<Guild::GuildPersonaData>(
        Guild::GuildPersonaEngine::GUILD_PERSONA_DATA_PATH);
    // With a chance of 0 no quest result would ever be posted.
    EXPECT_GT(data->ProbabilityNpcQuestMessage, 0);
    // The flags work in two ways. For memberTokens and team, false forbids the tokens and true
    // merely allows them. For activity and dungeon, true requires the token in each text and false
    // checks nothing.
    struct ListRule {
        const char* name;
        // Refers into the loaded data, which must outlive the table.
        const Guild::GuildPersonaData::SampleList& list;
        bool memberTokens;
        bool team;
        bool activity;
        bool dungeon;
    };
    const ListRule rules[] = {
        {"quest won", data->ListNpcQuestSuccessSamples, false, false, false, false},
        {"quest lost", data->ListNpcQuestFailuresSamples, false, false, false, false},
        {"too busy", data->ListNpcDidntPlaySamples, false, false, true, false},
        {"dungeon won", data->ListDungeonSuccessSamples, false, false, false, true},
        {"dungeon lost", data->ListDungeonFailureSamples, false, false, false, true},
        {"new hire", data->ListNewHireSamples, true, true, false, false},
        {"new hire reply", data->ListNewHireRepliesSamples, true, true, false, false},
        {"training", data->ListSkillTrainingSamples, true, false, false, false},
        {"crafting", data->ListNpcCraftingSamples, true, false, false, false},
        {"level-up", data->ListNpcLevelUpSamples, false, false, false, false},
    };
    for (const ListRule& r : rules) {
        EXPECT_GE(r.list.size(), 3u) << r.name;
        for (const auto& sample : r.list) {
            // Stops the test before a null sample is dereferenced on the next line.
            ASSERT_NE(sample, nullptr) << r.name;
            const std::string& t = sample->Text;
            if (!r.memberTokens) {
                // Searching for "NAME" covers "FNAME" as well, so two searches are enough for
                // three tokens.
                EXPECT_FALSE(HasToken(t, "NAME") || HasToken(t, "HERO")) << r.name << ": " << t;
            }
            if (!r.team) {
                EXPECT_FALSE(HasToken(t, "TEAM")) << r.name << ": " << t;
            }
            if (r.activity) {
                EXPECT_TRUE(HasToken(t, "ACTIVITY")) << r.name << ": " << t;
            }
            if (r.dungeon) {
                EXPECT_TRUE(HasToken(t, "DUNGEON")) << r.name << ": " << t;
            }
        }
    }
    // These lists hold bare texts without a sample object around them, and only their length is
    // checked. Pointers spare copying the lists.
    for (const auto* list : {&data->ListBountySuccessTexts, &data->ListDevFlavorSamples, &data->ListFans})
        EXPECT_GE(list->size(), 3u);
}

TEST_F(ShippedTemplateTest, FeedInitLoadsTheGuildFeedAsset) {
    Guild::GuildPersonaEngine feed;
    // No root or template is set here beyond the fixture's, so Init itself has to find and load
    // the asset.
    feed.Init();
    ASSERT_NE(feed.guildPersonaData, nullptr);
    EXPECT_FALSE(feed.guildPersonaData->DevTeamSenderName.empty());
}

TEST_F(ShippedTemplateTest, InboxTemplatesCarryTheirTokens) {
    auto data = VexoEngine20::ConfigAsset::Load<Guild::GuildPostmanData>(
        Guild::GuildPostmanEngine::GUILD_POSTMAN_DATA_PATH);
    struct ListRule {
        const char* name;
        const Guild::GuildPostmanData::SampleList& list;
        // Each of these must occur in each message of the list. Tokens that are merely allowed are
        // not listed: holiday mails can also use COACH and TEAM, but only PLAYER is demanded.
        std::vector<const char*> tokens;
    };
    const ListRule rules[] = {
        {"season end", data->ListSeasonEndMessages, {"WINNER", "REWARD"}},
        {"dungeon ranking", data->ListDungeonRunRankingsMessages, {"WINNER", "DUNGEON", "REWARD"}},
        {"holidays", data->ListNpcTakingHolidayMessages, {"PLAYER"}},
        {"promotion", data->ListNpcJobPromotionMessages, {"PLAYER"}},
        {"level-up", data->ListCoachPlayerLevelUpMessages, {"COACH"}},
    };
    for (const ListRule& r : rules) {
        EXPECT_GE(r.list.size(), 3u) << r.name;
        for (const auto& sample : r.list) {
            EXPECT_FALSE(sample->Subject.empty()) << r.name;
            // Looks at the message only; a token in the subject does not count.
            for (const char* token : r.tokens) EXPECT_TRUE(HasToken(sample->Message, token)) << r.name << ": " << token;
        }
    }
}

TEST_F(ShippedTemplateTest, AnInboxAssetWithAnEmptyListIsRefused) {
    Guild::GuildPostmanData broken;
    // Both names are filled in so that the problems found come from the lists alone.
    broken.DevTeamSenderName = "Devs";
    broken.DevTeamAuthorName = "Us";
    // One list with a null entry and the others left empty give two kinds of problem in a single
    // report.
    broken.ListSeasonEndMessages = {nullptr};
    VexoEngine20::ValidationReport report;
    broken.Validate(report, "GuildPostmanData.json");
    // Must be an ASSERT, because taking the front of an empty problem list is undefined.
    ASSERT_FALSE(report.Ok());
    // The empty list has to be reported ahead of the null entry, although the season list is
    // assigned and the dungeon list is not.
    EXPECT_EQ(report.Problems().front().Member, "ListDungeonRunRankingsMessages");
    // The message names the position as well, so the author of an asset can find the bad entry.
    EXPECT_NE(report.Text().find("ListSeasonEndMessages[0]: must not be null"), std::string::npos);
}

} // namespace
