/*
 * Drives the inbox engine against a real store in a per-test save folder. Mails go in through one
 * send method, and the results are read either from the engine that sent them or from a second
 * engine built on the spot. The second reading shows what reached the file, so a change held only
 * in memory makes it fail. Order matters throughout: the stored list runs oldest first, while the
 * lists made for the inbox screen run newest first.
 */
#include <algorithm>

#include "TextEngineFixture.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/Log.h"

using namespace VexoEngine20;

namespace {

// The store alone: the game type's templates are not needed here.
class TestPostmanEngine final : public BasePostmanEngine {
public:
    void Init() override {}
};

class PostmanTest : public VexoTests::TextEngineTest {
protected:
    TestPostmanEngine engine;

    // Sender and body are constant, so the tests tell mails apart by subject alone.
    void Send(const std::string& subject, bool isNews, const std::string& tag = "") {
        engine.SendGenericMessage("sender", subject, "body", tag, isNews);
    }
    // Keeps the order of the list, so comparing two results checks the sequence as well as the
    // content.
    static std::vector<std::string> Subjects(const IPostmanEngine::MessageList& list) {
        std::vector<std::string> out;
        for (const auto& m : list) out.push_back(m->subject);
        return out;
    }
    // A new generator, as after a restart: everything comes from the store.
    IPostmanEngine::MessageList Reloaded() {
        // The return type is a value, not a reference, because the list belongs to an engine that
        // dies when this call returns.
        TestPostmanEngine fresh;
        return fresh.GetListAllMessages();
    }
};

TEST_F(PostmanTest, TheStoreKeepsTheNewest200MailsOfEitherList) {
    // Even numbers are news and odd ones are mails, so both kinds share the one limit of 200.
    for (int i = 0; i < 200; ++i) Send(std::to_string(i), i % 2 == 0);
    ASSERT_EQ(engine.GetListAllMessages().size(), 200u);
    Send("200", false);
    auto& all = engine.GetListAllMessages();
    ASSERT_EQ(all.size(), 200u);
    EXPECT_EQ(all.front()->subject, "1"); // the oldest, a news mail, went
    EXPECT_EQ(all.back()->subject, "200");
    EXPECT_EQ(Subjects(Reloaded()), Subjects(all));
}

TEST_F(PostmanTest, ListsAreNewestFirstAndOnlyTheNewsListIsCut) {
    // All the news is older than all the mails. Of news0 to news19 the newest 16 remain, which
    // makes news4 the last one (19 - 16 + 1).
    for (int i = 0; i < 20; ++i) Send("news" + std::to_string(i), true);
    for (int i = 0; i < 20; ++i) Send("mail" + std::to_string(i), false);

    auto news = engine.GetListMessagesForInbox(true);
    ASSERT_EQ(news.size(), 16u);
    EXPECT_EQ(news.front()->subject, "news19");
    EXPECT_EQ(news.back()->subject, "news4");

    auto mails = engine.GetListMessagesForInbox(false);
    ASSERT_EQ(mails.size(), 20u);
    EXPECT_EQ(mails.front()->subject, "mail19");
    EXPECT_EQ(mails.back()->subject, "mail0");
}

TEST_F(PostmanTest, ASentMailHasAnIdAndIsUnread) {
    Send("hello", false, BasePostmanEngine::TRADES_TAG);
    auto m = engine.GetListAllMessages().back();
    // Just the length of the id is checked, not its characters.
    EXPECT_EQ(m->id.size(), 36u);
    EXPECT_EQ(m->sender, "sender");
    EXPECT_EQ(m->tag, "Trades");
    EXPECT_FALSE(m->IsRead);
    EXPECT_FALSE(m->IsNews);
    EXPECT_TRUE(m->tagId.empty());
    EXPECT_TRUE(m->senderTeamId.empty());
}

TEST_F(PostmanTest, TheBodyIsExpandedAndTheSubjectKeepsItsTemplate) {
    // All three texts have the same braces, so the different results come from the field each one
    // is stored in.
    engine.SendGenericMessage("{From}", "{Subject}", "{Body}", "", false);
    auto m = engine.GetListAllMessages().back();
    EXPECT_EQ(m->body, "Body");
    EXPECT_EQ(m->subject, "{Subject}");
    EXPECT_EQ(m->sender, "{From}");
}

TEST_F(PostmanTest, DeletingKeepsWhatItShouldAndIsSaved) {
    Send("news", true);
    Send("a", false);
    Send("b", false);
    Send("c", false);
    // A reference to the live list: after "a" is deleted, index 1 means "b", which is what the
    // next deletion takes.
    auto& all = engine.GetListAllMessages();

    engine.DeleteMessage(all[1]);
    EXPECT_EQ(Subjects(Reloaded()), (std::vector<std::string>{"news", "b", "c"}));

    engine.DeleteMessages({all[1]});
    EXPECT_EQ(Subjects(Reloaded()), (std::vector<std::string>{"news", "c"}));

    Send("d", false);
    engine.DeleteAllMessages();
    EXPECT_EQ(Subjects(Reloaded()), (std::vector<std::string>{"news"}));
}

TEST_F(PostmanTest, ReadFlagsAndWhenTheyAreSaved) {
    Send("news", true);
    Send("mail", false);
    EXPECT_TRUE(engine.HasUnreadMessages(true));
    EXPECT_TRUE(engine.HasUnreadMessages(false));

    auto mail = engine.GetListAllMessages().back();
    // With the file gone, its return is the proof that a call has saved.
    std::filesystem::remove(KeyFile(BasePostmanEngine::PREFS_POSTMAN));
    engine.MarkAsRead(mail, false);
    EXPECT_FALSE(engine.HasUnreadMessages(false));
    EXPECT_FALSE(std::filesystem::exists(KeyFile(BasePostmanEngine::PREFS_POSTMAN)));
    // The mail is already read here, so the save follows from the second argument and not from a
    // change of the flag.
    engine.MarkAsRead(mail, true);
    EXPECT_TRUE(std::filesystem::exists(KeyFile(BasePostmanEngine::PREFS_POSTMAN)));

    engine.MarkNewsAsRead();
    EXPECT_FALSE(engine.HasUnreadMessages(true));
    // The last save before MarkNewsAsRead still had the news unread, so a read flag after
    // reloading shows that the call saves by itself.
    EXPECT_TRUE(Reloaded().front()->IsRead);

    // Nothing left to mark: nothing is written.
    std::filesystem::remove(KeyFile(BasePostmanEngine::PREFS_POSTMAN));
    engine.MarkNewsAsRead();
    EXPECT_FALSE(std::filesystem::exists(KeyFile(BasePostmanEngine::PREFS_POSTMAN)));
}

TEST_F(PostmanTest, MyPlayerCleanUpDropsCareerMailsOnly) {
    // One row per mail. The two flags give the expected result of each clean-up; a news row
    // survives both, even with a tag that would otherwise be dropped.
    struct Case {
        std::string tag;
        bool isNews;
        bool goneWithStadium;    // the player keeps managing the stadium
        bool goneWithoutStadium; // the player gave the stadium up
    };
    const Case cases[] = {
        {"Free agency", false, true, true},   {"Contract extension", false, true, true},
        {"Draft", false, true, true},         {"Trades", false, true, true},
        {"Minor Team", false, true, true},    {"The Long Game", false, true, true},
        {"The Rivalry", false, true, true},   {"University", false, true, true},
        {"Welcome", false, true, true},       {"Superstar", false, true, true},
        {"Ballpark", false, false, true},     {"Power Rankings", false, false, false},
        {"", false, false, false},            {"Trades", true, false, false},
        {"Ballpark", true, false, false},
    };
    for (bool stadiumGivenUp : {false, true}) {
        SCOPED_TRACE(stadiumGivenUp ? "without stadium" : "with stadium");
        // Empties the list in memory only; the sends that follow write the new content over the
        // previous round's file.
        engine.GetListAllMessages().clear();
        // The subject is the row number because tags repeat: "Trades" and "Ballpark" each occur
        // once as mail and once as news.
        for (size_t i = 0; i < std::size(cases); ++i) Send(std::to_string(i), cases[i].isNews, cases[i].tag);
        engine.CleanInboxForMyPlayerMode(stadiumGivenUp);
        auto left = Subjects(Reloaded());
        for (size_t i = 0; i < std::size(cases); ++i) {
            bool gone = stadiumGivenUp ? cases[i].goneWithoutStadium : cases[i].goneWithStadium;
            bool kept = std::find(left.begin(), left.end(), std::to_string(i)) != left.end();
            EXPECT_EQ(kept, !gone) << "tag '" << cases[i].tag << "' news " << cases[i].isNews;
        }
    }
}

TEST_F(PostmanTest, ACorruptInboxLoadsEmptyAndTheNextSendWritesAGoodFile) {
    // The garbage must be in place before the engine is first asked for its list, since that
    // request is what loads the file.
    WriteGarbage(BasePostmanEngine::PREFS_POSTMAN);
    {
        Platform::ScopedLogCapture log;
        EXPECT_TRUE(engine.GetListAllMessages().empty());
        EXPECT_EQ(log.Count(Platform::LogChannel::Host, Platform::LogLevel::Error), 1u);
    }
    Send("fresh", false);
    // A new capture starts from zero, so the earlier load error is not counted and a silent reload
    // shows that the file is readable again.
    Platform::ScopedLogCapture log;
    EXPECT_EQ(Subjects(Reloaded()), (std::vector<std::string>{"fresh"}));
    EXPECT_EQ(log.Lines().size(), 0u);
}

} // namespace
