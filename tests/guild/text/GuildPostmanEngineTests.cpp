/*
 * Checks the mails built by the guild inbox engine: sender, subject, body and tag. A sending test
 * scripts the draws where the builder makes any, sends one mail and fetches it with OnlyMail,
 * which reads it through a second engine and so proves that it was saved. Ranking supplies teams
 * with known names and scores for the mails that list guilds.
 */
#include <string>
#include <vector>

#include "GuildTextFixture.h"
#include "engine/core/persons/NpcJob.h"

using namespace GuildTextTest;
using VexoEngine20::PostmanMessage;

namespace {

class GuildInboxTest : public GuildTextFixture {
protected:
    // The one mail sent, after checking that it is a saved, unread mail (never news).
    std::shared_ptr<PostmanMessage> OnlyMail() {
        Guild::GuildPostmanEngine reloaded;
        auto& all = reloaded.GetListAllMessages();
        EXPECT_EQ(all.size(), 1u);
        // The count check above has already failed the test here. An empty mail keeps the caller's
        // member accesses valid, where indexing an empty list would not be.
        if (all.size() != 1) return std::make_shared<PostmanMessage>();
        EXPECT_FALSE(all[0]->IsNews);
        EXPECT_FALSE(all[0]->IsRead);
        EXPECT_EQ(reloaded.GetListMessagesForInbox(true).size(), 0u);
        EXPECT_EQ(reloaded.GetListMessagesForInbox(false).size(), 1u);
        // The returned shared pointer keeps the mail alive after the local engine is destroyed.
        return all[0];
    }

    std::vector<std::shared_ptr<Guild::GuildTeam>> Ranking(int count) {
        std::vector<std::shared_ptr<Guild::GuildTeam>> teams;
        for (int i = 1; i <= count; ++i) {
            // Ids keep their usual length up to nine teams: the eighth is "G000008", but a tenth
            // would be "G0000010".
            auto t = MakeGuild("G00000" + std::to_string(i), "Guild " + std::to_string(i), {});
            // Scores fall with the rank, 99 for the first team and 98 for the second, so the list
            // is already in descending order.
            t->LastDungeonScore = 100 - i;
            teams.push_back(t);
        }
        return teams;
    }
};

TEST_F(GuildInboxTest, SeasonEndRanksEveryGuildOnItsOwnLine) {
    auto ranking = Ranking(8);
    WithRolls({0}, [&] { inbox.SendSeasonEndMessage(ranking, 1500); });
    auto mail = OnlyMail();
    std::string expected = "season-0 Guild 1 wins 1500\n\n";
    // Eight rows, so a ranking cut off at a shorter top list would fail.
    for (int i = 1; i <= 8; ++i) expected += std::to_string(i) + ". Guild " + std::to_string(i) + "\n";
    EXPECT_EQ(mail->body, expected);
    EXPECT_EQ(mail->sender, "S0");
    EXPECT_EQ(mail->subject, "season-subject0");
    EXPECT_EQ(mail->tag, "SEASON");
}

TEST_F(GuildInboxTest, DungeonRankingShowsEachGuildsPoints) {
    auto ranking = Ranking(2);
    WithRolls({0}, [&] { inbox.SendDungeonRunRankingsMessage(std::string("Crypt of The Moon"), ranking, 300); });
    auto mail = OnlyMail();
    // The dungeon name keeps its "The" here, unlike in the feed's dungeon posts.
    EXPECT_EQ(mail->body,
              "dungeon-0 Guild 1 Crypt of The Moon 300\n\n1. Guild 1 (99 dungeon points)\n2. Guild 2 (98 dungeon points)\n");
    EXPECT_EQ(mail->tag, "SEASON");
}

TEST_F(GuildInboxTest, AnEmptyRankingStillMailsTheTemplate) {
    WithRolls({1}, [&] { inbox.SendSeasonEndMessage({}, 500); });
    // With no winner the token becomes nothing, which leaves the space after "season-1", then the
    // blank line and no rows.
    EXPECT_EQ(OnlyMail()->body, "season-1 \n\n");
}

TEST_F(GuildInboxTest, FeatureAnnouncementEndsWithTheSignature) {
    // No draw is scripted: subject and text are the arguments, while sender and signature come
    // from the template data.
    inbox.SendNewFeatureMessage("Castles", "Build one today.");
    auto mail = OnlyMail();
    EXPECT_EQ(mail->sender, "Devs");
    EXPECT_EQ(mail->subject, "Castles");
    EXPECT_EQ(mail->body, "Build one today.\n- the team");
    EXPECT_EQ(mail->tag, "New Features");
}

TEST_F(GuildInboxTest, MembersMailUnderTheirOwnCompleteName) {
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* body;
        const char* subject;
    };
    VexoEngine20::NpcJob plainJob;
    VexoEngine20::NpcJob proudJob;
    proudJob.ListOverrideJobPromotionMessages = {"own-0 PLAYER", "own-1 PLAYER"};
    // The job with its own texts takes two draws: 0 picks the sample that gives "promo-subject0",
    // then 1 picks "own-1 PLAYER" for the body. The plain job takes one draw for both.
    const Case cases[] = {
        {"holidays", [&] { WithRolls({0}, [&] { inbox.SendNpcTakingHolidaysMessage(*guild, *bo); }); },
         "holiday-0 Ada Stone/Bo Reed/Iron Owls", "holiday-subject0"},
        {"promotion", [&] { WithRolls({1}, [&] { inbox.SendJobPromotionMessage(*bo, plainJob); }); },
         "promo-1 Bo Reed", "promo-subject1"},
        // The job's own texts replace the body; the subject stays the sample's.
        {"own promotion", [&] { WithRolls({0, 1}, [&] { inbox.SendJobPromotionMessage(*bo, proudJob); }); },
         "own-1 Bo Reed", "promo-subject0"},
        {"level-up", [&] { WithRolls({1}, [&] { inbox.SendCoachLevelUpMessage(*bo); }); }, "level-1 Bo Reed",
         "level-subject1"},
    };
    for (const Case& c : cases) {
        // OnlyMail accepts exactly one saved mail, so the one from the previous case has to go
        // first.
        inbox.DeleteMessages(inbox.GetListAllMessages());
        c.send();
        auto mail = OnlyMail();
        EXPECT_EQ(mail->body, c.body) << c.what;
        EXPECT_EQ(mail->subject, c.subject) << c.what;
        // The sender is the member's own name, not that of the avatar, which would be "Nightowl".
        EXPECT_EQ(mail->sender, "Bo Reed") << c.what;
        EXPECT_EQ(mail->tag, "") << c.what;
    }
}

TEST_F(GuildInboxTest, BuildersWithoutTemplatesFailClearly) {
    Guild::GuildPostmanEngine bare;
    EXPECT_THROW(bare.SendCoachLevelUpMessage(*ada), std::logic_error);
    // An empty ranking is no way around the check: missing templates throw even when there is
    // nothing to list.
    EXPECT_THROW(bare.SendSeasonEndMessage({}, 1), std::logic_error);
}

} // namespace
