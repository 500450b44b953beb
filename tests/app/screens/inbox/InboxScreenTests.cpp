/*
 * Runs the inbox screen over a new guild game in a headless scene. Send delivers mail through the
 * postman, Open loads the screen, and the tests then tap cells and panel buttons by path. Shown
 * and DetailsShown tell what the player sees, Stored what the postman holds. Restart waits for the
 * save to finish and builds engines and scene anew, so a screen, cell or message fetched before it
 * has to be fetched again.
 */
#include "InboxTestSupport.h"

#include <string>
#include <vector>

#include "app/screens/inbox/InboxCell.h"
#include "app/screens/inbox/InboxScreen.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Label.h"

using namespace GuildApp;
using VexoEngine20::PostmanMessage;

namespace {

constexpr const char* SCREEN = "Game/Screens/InboxScreen";
// Ends with a slash so that a cell's name can be added directly; DETAILS has none, so paths below
// it start with one.
const std::string LIST = std::string(SCREEN) + "/List/Content/";
const std::string DETAILS = std::string(SCREEN) + "/Details";

class InboxScreenTest : public InboxTest::GuildScreenTest {
protected:
    InboxScreen& Open() {
        // The cast relies on SCREEN_PATH loading an InboxScreen. The frame that follows gives the
        // screen a turn before its cells are read.
        auto& screen = static_cast<InboxScreen&>(Manager().LoadScreen(InboxScreen::SCREEN_PATH, nullptr, false));
        H().Frame();
        return screen;
    }
    void Send(const std::string& sender, const std::string& subject, const std::string& body, bool isNews = false) {
        Postman()->SendGenericMessage(sender, subject, body, "", isNews);
    }
    // The cells on show, top first: "sender|subject|letter|bold".
    std::vector<std::string> Shown(InboxScreen& screen) {
        std::vector<std::string> out;
        for (const auto& ref : screen.Cells()) {
            auto* cell = ref.Get();
            // A reference whose cell no longer exists gives null and is left out.
            if (!cell) continue;
            // An unread mail reads "Herald|Standings|H|bold", a read one "Ilvane|Welcome|I".
            out.push_back(cell->Sender->GetText() + "|" + cell->Subject->GetText() + "|" + cell->SenderLetter->GetText() +
                          (cell->Subject->bold ? "|bold" : ""));
        }
        return out;
    }
    // Returns the first match, or null when there is none, so a test should give each mail its own
    // subject.
    std::shared_ptr<PostmanMessage> Stored(const std::string& subject) {
        for (const auto& m : Postman()->GetListAllMessages())
            if (m->subject == subject) return m;
        return nullptr;
    }
    bool DetailsShown() { return H().Get(DETAILS).ActiveSelf(); }
};

TEST_F(InboxScreenTest, AnEmptyInboxShowsTheEmptyView) {
    Send("Herald", "League news", "Not for the mail", true); // news stay out of the inbox
    auto& screen = Open();
    EXPECT_TRUE(H().Get(std::string(SCREEN) + "/Empty").ActiveSelf());
    EXPECT_TRUE(screen.Cells().empty());
    EXPECT_EQ(H().Find(LIST + "InboxCell0"), nullptr);
}

TEST_F(InboxScreenTest, MailsListNewestFirstWithTheSendersInitial) {
    // The markup has to come out as plain text, and the lower-case q becomes the capital letter Q
    // in the picture.
    Send("quentin <b>the bold</b>", "Older", "a");
    Send("", "No sender", "b");
    // É takes more than one byte in UTF-8, so the initial must be cut by character, not by byte.
    Send("Édith", "Newest", "c");
    auto& screen = Open();
    EXPECT_FALSE(H().Get(std::string(SCREEN) + "/Empty").ActiveSelf());
    // An empty sender leaves the template's letter; names are shown exactly as typed.
    EXPECT_EQ(Shown(screen), (std::vector<std::string>{"Édith|Newest|É|bold", "|No sender|?|bold",
                                                        "quentin <b>the bold</b>|Older|Q|bold"}));
}

TEST_F(InboxScreenTest, AMailReadAndDeletedSurvivesARestart) {
    Send("Ilvane", "Welcome", "Hello guild master!<br/>See you in the hall.");
    Send("Herald", "Standings", "1. Lantern Keepers");
    // A pointer and not a reference, because it is set again after each Restart has destroyed the
    // old screen.
    auto* screen = &Open();

    // Newest comes first, so cell 1 is the mail that was sent first, "Welcome".
    ASSERT_TRUE(H().Tap(LIST + "InboxCell1"));
    EXPECT_TRUE(DetailsShown());
    EXPECT_EQ(screen->SelectedMessage()->subject, "Welcome");
    EXPECT_EQ(H().LabelText(DETAILS + "/Header/Sender"), "Ilvane");
    EXPECT_EQ(H().LabelText(DETAILS + "/Header/Picture/Letter"), "I");
    EXPECT_EQ(H().LabelText(DETAILS + "/Subject"), "Welcome");
    // The body's <br/> is shown as a line break.
    EXPECT_EQ(H().LabelText(DETAILS + "/Body/Content/Text"), "Hello guild master!\nSee you in the hall.");
    EXPECT_FALSE(H().Get(DETAILS + "/Action").ActiveSelf());
    // Read at once: the subject loses its bold while the panel rises.
    EXPECT_EQ(Shown(*screen), (std::vector<std::string>{"Herald|Standings|H|bold", "Ilvane|Welcome|I"}));
    H().Advance(0.5);
    auto& panel = *H().Get(DETAILS).GetComponent<Platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_FLOAT_EQ(H().Get(DETAILS).Rect().anchoredPosition.y, 0); // risen into place

    ASSERT_TRUE(H().Tap(DETAILS + "/Header/Close"));
    H().Advance(0.5);
    EXPECT_FALSE(DetailsShown());
    EXPECT_EQ(screen->SelectedMessage(), nullptr);

    Restart();
    // Stops the test on a missing mail, before the next line dereferences it.
    ASSERT_TRUE(Stored("Welcome"));
    EXPECT_TRUE(Stored("Welcome")->IsRead);
    EXPECT_FALSE(Stored("Standings")->IsRead);

    screen = &Open();
    EXPECT_EQ(Shown(*screen), (std::vector<std::string>{"Herald|Standings|H|bold", "Ilvane|Welcome|I"}));
    // Opens "Standings": delete acts on the mail that is open, so one has to be selected first.
    ASSERT_TRUE(H().Tap(LIST + "InboxCell0"));
    ASSERT_TRUE(H().Tap(DETAILS + "/Header/Delete"));
    H().Advance(0.5);
    EXPECT_FALSE(DetailsShown());
    EXPECT_EQ(Shown(*screen), (std::vector<std::string>{"Ilvane|Welcome|I"}));
    // The remaining cell is not renamed: cell 0 went with its mail, and "Welcome" stays in the
    // cell that was not first.
    EXPECT_EQ(H().Find(LIST + "InboxCell0"), nullptr);

    // With no mail open, delete does nothing.
    screen->OnDeleteMessageClick();
    // "Welcome" is still stored, so the extra click did not fall back on some other mail.
    EXPECT_EQ(Postman()->GetListAllMessages().size(), 1u);

    Restart();
    EXPECT_EQ(Stored("Standings"), nullptr);
    ASSERT_TRUE(Stored("Welcome"));
    screen = &Open();
    EXPECT_EQ(Shown(*screen), (std::vector<std::string>{"Ilvane|Welcome|I"}));
}

TEST_F(InboxScreenTest, AReopenedPanelRisesFromBelowItsPlaceAgain) {
    Send("Ilvane", "One", "1");
    Send("Ilvane", "Two", "2");
    auto& screen = Open();
    // Reads the position anew on each call, as it changes with every frame of the slide.
    auto y = [&] { return H().Get(DETAILS).Rect().anchoredPosition.y; };
    ASSERT_TRUE(H().Tap(LIST + "InboxCell0"));
    H().Frame();
    EXPECT_GT(y(), 100); // below its place, y growing downwards
    // Stops partway through the slide, before the panel has come to rest.
    H().Advance(0.1);
    // Another mail shown mid-slide starts again from below its place, not from where it was.
    screen.OnMessageClick(screen.Cells().at(1)->Message());
    H().Frame();
    EXPECT_GT(y(), 100);
    H().Advance(1);
    EXPECT_FLOAT_EQ(y(), 0);
    // The cell at index 1 holds the older mail, "One", which has replaced "Two" in the panel.
    EXPECT_EQ(H().LabelText(DETAILS + "/Subject"), "One");

    ASSERT_TRUE(H().Tap(DETAILS + "/Header/Close"));
    H().Advance(0.5);
    // After a full close the slide has to start from below again, even though the panel had come
    // to rest at 0 before.
    ASSERT_TRUE(H().Tap(LIST + "InboxCell0"));
    H().Frame();
    EXPECT_GT(y(), 100);
    H().Advance(1);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_EQ(H().LabelText(DETAILS + "/Subject"), "Two");
}

TEST_F(InboxScreenTest, TheHallsInboxIconOpensTheInbox) {
    Send("Ilvane", "Welcome", "Hello");
    Manager().LoadScreen("NextGameScreen", nullptr, false);
    H().Advance(0.5);
    ASSERT_TRUE(H().Tap("Game/Screens/NextGameScreen/Header/Inbox"));
    H().Advance(0.5);
    // Gives null if the icon led to another kind of screen, which the assertion catches before
    // Cells is read.
    auto* inbox = dynamic_cast<InboxScreen*>(Manager().CurrentScreen());
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->Cells().size(), 1u);
}

} // namespace
