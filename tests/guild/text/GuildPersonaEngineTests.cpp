/*
 * Runs the guild feed engine on scripted random draws and checks the posts it leaves: text,
 * author, priority and author type. A test lists the numbers in the order the builder draws them,
 * calls the builder through WithRolls and then reads the feed back through Posts(). The texts come
 * from FeedTemplates, so an expected "won-1" names both the list and the index that were drawn.
 * Tests that loop over cases clear the feed first, because the feed is shared by the rounds.
 * Whether a builder saved the feed is seen by constructing a second engine and reading its
 * messages.
 */
#include <string>
#include <vector>

#include "GuildTextFixture.h"
#include "engine/core/persons/NpcJob.h"

using namespace GuildTextTest;
using VexoEngine20::PersonaMessage;

namespace {

class GuildFeedTest : public GuildTextFixture {
protected:
    // The feed never reads the quest of a result; any object stands in for it.
    int questStandIn = 0;
    const Guild::Quest& quest = *reinterpret_cast<const Guild::Quest*>(&questStandIn);

    // Inside the tests this member hides the free function of the same name in GuildTextTest, so
    // building a sample list there needs the qualified name.
    std::vector<std::shared_ptr<PersonaMessage>> Posts() { return feed.GetListMessages(); }

    // Reads the expected author from the member's avatar, so it needs a member whose Character is
    // set. Member posts carry priority -1, against 0 for fans and 10 for the developers.
    void ExpectMemberPost(const PersonaMessage& post, const Guild::GuildHuman& member, const std::string& content) {
        EXPECT_EQ(post.Content, content);
        EXPECT_EQ(post.AuthorId, member.Character->Id);
        EXPECT_EQ(post.Author, member.Character->GetCompleteName());
        EXPECT_EQ(post.Priority, -1);
        EXPECT_EQ(post.AuthorType, PersonaMessage::AuthorTypes::NpcCoach);
    }
};

// Roll, then the sample: a roll must be below the chance (40 here) to post.
TEST_F(GuildFeedTest, QuestResultsPostOnlyBelowTheChance) {
    struct Case {
        bool won;
        int roll;
        int sample;
        const char* expected; // nullptr: no post
    };
    // 39 and 40 lie on either side of the chance of 40. A won quest with rolls 39 and 1 posts
    // "won-1"; a roll of 40 posts nothing.
    const Case cases[] = {{true, 39, 1, "won-1"}, {true, 40, -1, nullptr}, {true, 1, 0, "won-0"},
                          {false, 39, 0, "lost-0"}, {false, 100, -1, nullptr}};
    for (const Case& c : cases) {
        feed.ClearMessages();
        std::deque<int32_t> rolls{c.roll};
        // A quiet case scripts no sample index: the builder stops after the chance roll, and a
        // number left over would fail WithRolls.
        if (c.sample >= 0) rolls.push_back(c.sample);
        WithRolls(rolls, [&] {
            if (c.won) feed.OnNpcQuestSuccess(*ada, quest);
            else feed.OnNpcQuestFailure(*ada, quest);
        });
        auto posts = Posts();
        if (!c.expected) {
            EXPECT_TRUE(posts.empty()) << "roll " << c.roll;
            continue;
        }
        // Must be an ASSERT, since the next line indexes the first post.
        ASSERT_EQ(posts.size(), 1u) << "roll " << c.roll;
        ExpectMemberPost(*posts[0], *ada, c.expected);
    }
}

// The roll must be below the chance: 0 never posts, and even 100 stays quiet on a roll of 100.
TEST_F(GuildFeedTest, QuestChanceBoundsFollowTheBelowRule) {
    auto data = FeedTemplates();
    struct Case {
        int chance;
        int roll;
        bool posts;
    };
    const Case cases[] = {{0, 1, false}, {0, 100, false}, {100, 99, true}, {100, 100, false}};
    for (const Case& c : cases) {
        data->ProbabilityNpcQuestMessage = c.chance;
        // The engine gets the same object in each round, so the chance set just above is the one
        // in force for this case.
        feed.guildPersonaData = data;
        feed.ClearMessages();
        std::deque<int32_t> rolls{c.roll};
        if (c.posts) rolls.push_back(0);
        WithRolls(rolls, [&] { feed.OnNpcQuestSuccess(*ada, quest); });
        EXPECT_EQ(Posts().size(), c.posts ? 1u : 0u) << c.chance << " / " << c.roll;
    }
}

TEST_F(GuildFeedTest, DungeonPostIsByADrawnMemberWithTheWordTheTakenOut) {
    struct Case {
        const char* name;
        bool won;
        const char* expected;
    };
    // A "The" after a space goes together with that space, wherever it stands and however often:
    // "Tower of The" becomes "Tower of". At the start of the name it stays, and so does the
    // beginning of "Thebes", because only the whole word counts.
    const Case cases[] = {
        {"Crypt of The Moon", true, "dwon-1 Crypt of Moon"},
        {"The Hollow Keep", false, "dlost-1 The Hollow Keep"},
        {"Halls of The Lost and The Damned", true, "dwon-1 Halls of Lost and Damned"},
        {"Tower of The", false, "dlost-1 Tower of"},
        {"Ruins of Thebes", true, "dwon-1 Ruins of Thebes"},
    };
    for (const Case& c : cases) {
        feed.ClearMessages();
        // The author is drawn before the text. Index 2 is cy because the fixture's guild lists
        // ada, bo, cy in that order.
        WithRolls({2, 1}, [&] { feed.OnDungeonFinished(*guild, std::string(c.name), c.won); }); // member cy, text 1
        auto posts = Posts();
        ASSERT_EQ(posts.size(), 1u);
        ExpectMemberPost(*posts[0], *cy, c.expected);
    }
}

TEST_F(GuildFeedTest, DungeonOfAGuildWithoutMembersPostsNothing) {
    auto empty = MakeGuild("G000002", "Nobody", {});
    // There is nobody to draw as author, so the call must return quietly and leave the feed empty.
    // No numbers are scripted for it.
    feed.OnDungeonFinished(*empty, std::string("Crypt"), true);
    EXPECT_TRUE(Posts().empty());
}

TEST_F(GuildFeedTest, TooBusyNamesOneOfTheJobsActivities) {
    VexoEngine20::NpcJob job;
    job.ListActivities = {"fixing pipes", "reading meters"};
    WithRolls({0, 1}, [&] { feed.AddTooBusyToPlayMessage(*bo, job); }); // text 0, activity 1
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    ExpectMemberPost(*posts[0], *bo, "busy-0 reading meters");
}

TEST_F(GuildFeedTest, MemberTokensWhereTheBuildersUseThem) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop run three builders that share a signature.
        void (Guild::GuildPersonaEngine::*build)(const Guild::GuildHuman&);
        const char* expected;
    };
    const Case cases[] = {
        {"training", &Guild::GuildPersonaEngine::OnNpcSkillTraining, "train-0 Bo Reed Nightowl"},
        {"crafting", &Guild::GuildPersonaEngine::OnNpcCrafting, "craft-0 Bo Reed Nightowl"},
        // Level-ups carry no member tokens.
        {"level-up", &Guild::GuildPersonaEngine::OnNpcLevelUp, "lvl-0 FNAME HERO"},
    };
    for (const Case& c : cases) {
        feed.ClearMessages();
        // The inner parentheses are required, because a call binds tighter than the .* operator.
        WithRolls({0}, [&] { (feed.*c.build)(*bo); });
        auto posts = Posts();
        ASSERT_EQ(posts.size(), 1u) << c.what;
        ExpectMemberPost(*posts[0], *bo, c.expected);
    }
}

// A member with one name (the companion, the player's own gamer) is called by it: no template
// leaves an empty first name ("  here, fresh out of...") or says the name twice.
TEST_F(GuildFeedTest, AOneNameMemberIsCalledByThatName) {
    // The empty first name is what makes this a one-name member; the avatar bears the same name.
    auto ilvane = Member("h-il", "", "Ilvane", "Ilvane");
    struct Case {
        const char* text;
        const char* expected;
    };
    // Replacing each token on its own would turn "FNAME NAME" into "Ilvane Ilvane", so the pair
    // must shrink to one name. NAME and HERO in separate places are both kept.
    const Case cases[] = {
        {"FNAME here, fresh out of the training yard.", "Ilvane here, fresh out of the training yard."},
        {"Greetings! I'm FNAME NAME.", "Greetings! I'm Ilvane."},
        {"FNAME's eyes hurt.", "Ilvane's eyes hurt."},
        {"NAME and HERO.", "Ilvane and Ilvane."},
    };
    for (const Case& c : cases) {
        feed.ClearMessages();
        auto data = FeedTemplates();
        data->ListSkillTrainingSamples = GuildTextTest::Posts({c.text});
        feed.guildPersonaData = data;
        WithRolls({0}, [&] { feed.OnNpcSkillTraining(*ilvane); });
        auto posts = Posts();
        ASSERT_EQ(posts.size(), 1u) << c.text;
        EXPECT_EQ(posts[0]->Content, c.expected);
    }
}

TEST_F(GuildFeedTest, NewMemberIsGreetedBySomeoneElseAndTheReplySavesTheFeed) {
    // Greeting 0, then among the others (ada, bo) the second, then reply 0.
    WithRolls({0, 1, 0}, [&] { feed.AddNewGuildMemberMessage(*guild, *cy); });
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 2u);
    ExpectMemberPost(*posts[0], *cy, "hi-0 Cy/Moss/Emberfist of Iron Owls");
    // The reply is written by bo, but the names inside it are still those of the newcomer cy.
    ExpectMemberPost(*posts[1], *bo, "re-0 Cy/Emberfist to Iron Owls");

    // A second engine shares no members with the first, so it can show these posts only if they
    // were saved.
    Guild::GuildPersonaEngine reloaded;
    EXPECT_EQ(reloaded.GetListMessages().size(), 2u);
}

TEST_F(GuildFeedTest, TheReplyIsNeverByTheNewcomer) {
    // ada is first in the guild's list. An index into the whole list would return her for 0, so
    // both picks must count among bo and cy only.
    for (int pick : {0, 1}) {
        feed.ClearMessages();
        WithRolls({1, pick, 1}, [&] { feed.AddNewGuildMemberMessage(*guild, *ada); });
        auto posts = Posts();
        ASSERT_EQ(posts.size(), 2u);
        EXPECT_NE(posts[1]->AuthorId, ada->Character->Id);
    }
}

TEST_F(GuildFeedTest, ALoneNewcomerIsStillSaved) {
    auto solo = MakeGuild("G000003", "Solo", {ada});
    // Only the greeting draws a number, as no other member can reply. The save must therefore
    // happen without a reply too.
    WithRolls({0}, [&] { feed.AddNewGuildMemberMessage(*solo, *ada); });
    Guild::GuildPersonaEngine reloaded;
    ASSERT_EQ(reloaded.GetListMessages().size(), 1u);
}

TEST_F(GuildFeedTest, NewFeaturePostsTwoLinesAndOneFanPerReactionWithoutSaving) {
    // One fan is drawn for each reaction, in the order of the reactions: 2 gives "fan-2" for the
    // first and 0 gives "fan-0" for the second.
    WithRolls({2, 0}, [&] { feed.SendNewFeatureMessage("Castles are here", {"Finally!", "Love it"}); });
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 4u);
    struct Expected {
        const char* authorId;
        const char* author;
        const char* content;
        int priority;
        PersonaMessage::AuthorTypes type;
    };
    const Expected expected[] = {
        {"DEV", "Devs", "Castles are here", 10, PersonaMessage::AuthorTypes::Dev},
        {"Fennick", "Fennick", "When is the next update?", 0, PersonaMessage::AuthorTypes::Fan},
        {"f", "fan-2", "Finally!", 0, PersonaMessage::AuthorTypes::Fan},
        {"f", "fan-0", "Love it", 0, PersonaMessage::AuthorTypes::Fan},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(posts[i]->AuthorId, expected[i].authorId);
        EXPECT_EQ(posts[i]->Author, expected[i].author);
        EXPECT_EQ(posts[i]->Content, expected[i].content);
        EXPECT_EQ(posts[i]->Priority, expected[i].priority);
        EXPECT_EQ(posts[i]->AuthorType, expected[i].type);
    }
    Guild::GuildPersonaEngine reloaded;
    EXPECT_TRUE(reloaded.GetListMessages().empty());
}

TEST_F(GuildFeedTest, DevFlavorPostsBelowTheChanceOrWhenForced) {
    struct Case {
        int roll;
        bool force;
        bool posts;
    };
    // The template chance is 20, so 19 posts and 20 does not. The forced case still scripts its
    // roll of 100 ahead of the text index, because forcing overrides the result of the roll and
    // does not skip the draw.
    const Case cases[] = {{19, false, true}, {20, false, false}, {100, true, true}};
    for (const Case& c : cases) {
        feed.ClearMessages();
        std::deque<int32_t> rolls{c.roll};
        if (c.posts) rolls.push_back(1);
        WithRolls(rolls, [&] { feed.SendDevFlavorMessage(c.force); });
        auto posts = Posts();
        ASSERT_EQ(posts.size(), c.posts ? 1u : 0u) << "roll " << c.roll;
        if (!c.posts) continue;
        EXPECT_EQ(posts[0]->Content, "flavor-1");
        EXPECT_EQ(posts[0]->AuthorId, "DEV");
        EXPECT_EQ(posts[0]->Author, "Devs");
        EXPECT_EQ(posts[0]->Priority, 10);
        EXPECT_EQ(posts[0]->AuthorType, PersonaMessage::AuthorTypes::Dev);
    }
}

TEST_F(GuildFeedTest, BountyTextIsReturnedNotPosted) {
    // The check sits inside the lambda so that the text is drawn while the script is active.
    WithRolls({1}, [&] { EXPECT_EQ(feed.GetBountySuccessMessage(), "bounty-1"); });
    EXPECT_TRUE(Posts().empty());
}

TEST_F(GuildFeedTest, BuildersWithoutTemplatesFailClearly) {
    // Only the fixture's own engine gets templates in SetUp; this one has neither data nor an Init
    // call.
    Guild::GuildPersonaEngine bare;
    EXPECT_THROW(bare.OnNpcLevelUp(*ada), std::logic_error);
}

TEST_F(GuildFeedTest, AMemberWithoutAvatarPostsAsHimself) {
    // The fixture builds ada anew for each test, so removing her avatar affects this test alone.
    // Id and name must then come from the member: "h-ada" and "Ada Stone" in place of "hero-h-ada"
    // and "Brightblade".
    ada->Character.reset();
    WithRolls({1}, [&] { feed.OnNpcLevelUp(*ada); });
    auto posts = Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]->AuthorId, "h-ada");
    EXPECT_EQ(posts[0]->Author, "Ada Stone");
}

} // namespace
