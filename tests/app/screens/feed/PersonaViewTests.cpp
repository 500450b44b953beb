/*
 * Checks the guild feed as drawn: which posts get a cell and in what order, how a cell looks for
 * each kind of author, what a tap opens, and how markup in texts and names comes out. The fixture
 * hangs a host screen under the scene's screen container and instantiates the feed template inside
 * it. Tests post into the shared persona engine and then call Refresh, which hands the host's
 * season and guild to the view and runs a frame. Only after that are cells read from the view's
 * content object or tapped by their scene path.
 */
#include "FeedTestSupport.h"

#include <string>
#include <vector>

#include "app/screens/character/CharacterDetailsScreen.h"
#include "app/screens/feed/PersonaCell.h"
#include "app/screens/feed/PersonaView.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "common/LogCapture.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/feed/PersonaMessage.h"
#include "guild/characters/GuildCharacter.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace GuildApp;
using AuthorTypes = VexoEngine20::PersonaMessage::AuthorTypes;

namespace {

// A guild screen that holds the feed, as the hub does.
class FeedHostScreen : public AbstractPlayerScreen {
public:
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_FEED_HOST"; }
};

class PersonaViewTest : public FeedTest::GuildScreenTest {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        Platform::ComponentRegistry::Instance().Register<FeedHostScreen>("FeedHostScreen");
        // Starts from an empty feed, so that the exact counts and orders expected below depend on
        // the tests' own posts alone.
        Feed()->ClearMessages();
        auto& scene = H().GetScene();
        auto& hostObject = scene.CreateObject("Host", scene.Find("Game/Screens"));
        hostObject.Rect().Stretch();
        host = &hostObject.AddComponent<FeedHostScreen>();
        // The host is added by hand, not loaded through the manager, so the manager and the
        // navigation call are supplied here. Refresh later reads Season and CoachTeam from it.
        host->SetScreenManager(&Manager());
        host->OnNavigateTo(nullptr, false);
        view = scene.Instantiate(PersonaView::TEMPLATE_PATH, &hostObject).GetComponent<PersonaView>();
        H().Frame();
    }

    void Refresh() {
        view->UpdateUi(host->Season, host->CoachTeam);
        H().Frame();
    }
    // The cells shown, in order (the kept template and cells on their way out left aside).
    std::vector<PersonaCell*> Cells() {
        // The scene owns these cells and a refresh rebuilds the list, so fetch them again after
        // each Refresh.
        std::vector<PersonaCell*> cells;
        auto* content = view->Content.Get();
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            auto* child = content->Child(i);
            if (child->ActiveSelf() && !child->IsDestroyed()) cells.push_back(child->GetComponent<PersonaCell>());
        }
        return cells;
    }
    static std::string TextOf(const PersonaCell& cell) { return cell.Text->PlainText(); }
    static std::string AuthorOf(const PersonaCell& cell) { return cell.Author->PlainText(); }
    std::string CellPath(size_t index) {
        // The index counts shown cells, not children of the content object; at() throws when fewer
        // are shown.
        return Cells().at(index)->Object().Path();
    }
    void Post(const std::string& fan, const std::string& text, AuthorTypes type = AuthorTypes::Fan) {
        Feed()->AddGenericMessage(fan, text, false, 0, "f", type);
    }

    // Both are set in SetUp and owned by the scene.
    FeedHostScreen* host = nullptr;
    PersonaView* view = nullptr;
};

TEST_F(PersonaViewTest, TheNewestPostsComeFirstUpToTheCount) {
    // The expected lists rest on this count: of ten posts, 5 to 10 remain.
    ASSERT_EQ(view->MessagesToDisplay, 6);
    for (int i = 1; i <= 8; ++i) {
        Post("Fan " + std::to_string(i), "Post " + std::to_string(i));
        // Gives each post its own moment. The last step also puts post 9 after post 8, while 9 and
        // 10 share one.
        clock.Advance(60000);
    }
    // Two posts of the same moment: the later one is the newer.
    Post("Fan 9", "Post 9");
    Post("Fan 10", "Post 10");
    Refresh();
    std::vector<std::string> shown;
    for (auto* cell : Cells()) shown.push_back(TextOf(*cell));
    EXPECT_EQ(shown, (std::vector<std::string>{"Post 10", "Post 9", "Post 8", "Post 7", "Post 6", "Post 5"}));

    // Shown again: the list is rebuilt, not added to.
    Post("Fan 11", "Post 11");
    Refresh();
    // Post 11 pushes out post 5, so the size stays at six.
    ASSERT_EQ(Cells().size(), 6u);
    EXPECT_EQ(TextOf(*Cells().front()), "Post 11");
}

TEST_F(PersonaViewTest, EachKindOfPostHasItsLook) {
    Post("Fennick", "A fan speaks");
    // The second between posts fixes the order, newest first: the member is cells[0], the
    // developers cells[1] and the fan cells[2].
    clock.Advance(1000);
    Post("The developers", "A patch is coming", AuthorTypes::Dev);
    clock.Advance(1000);
    Feed()->AddGenericNpcMessage(*Companion()->Character, "A member speaks", false);
    Refresh();
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    const PersonaCell& member = *cells[0];
    const PersonaCell& dev = *cells[1];
    const PersonaCell& fan = *cells[2];

    // Colours and sprites are compared with the cell's own fields, so this checks which one is
    // picked for a kind of post, not the values set in the template.
    EXPECT_EQ(member.CellBackground->color, member.CellBackgroundGuildColor);
    EXPECT_EQ(member.PersonaIcon->sprite, member.GuildIcon);
    EXPECT_TRUE(member.PersonaIcon->Object().ActiveSelf());
    EXPECT_EQ(dev.CellBackground->color, dev.CellBackgroundDevColor);
    EXPECT_EQ(dev.AuthorImage->sprite, dev.DevIcon);
    EXPECT_EQ(dev.PersonaIcon->sprite, dev.DevAvatarIcon);
    EXPECT_EQ(fan.CellBackground->color, fan.CellBackgroundRegularColor);
    EXPECT_FALSE(fan.PersonaIcon->Object().ActiveSelf());
    for (const PersonaCell* cell : cells) {
        // Must hold before index 0 is read in the next check, hence an assert.
        ASSERT_EQ(cell->ListDevPostDecorations.size(), 1u);
        EXPECT_EQ(cell->ListDevPostDecorations[0]->ActiveSelf(), cell == &dev) << AuthorOf(*cell);
    }
    EXPECT_EQ(AuthorOf(fan), "Fennick");
    EXPECT_EQ(TextOf(fan), "A fan speaks");
}

TEST_F(PersonaViewTest, AMemberPostShowsThePortraitAndOpensTheMemberSheet) {
    auto companion = Companion();
    Feed()->AddGenericNpcMessage(*companion->Character, "Who wants a lantern?", false);
    Refresh();
    ASSERT_EQ(Cells().size(), 1u);
    const auto& cell = *Cells().front();
    // The first check ties the portrait to the engine's choice for this character, the second to a
    // fixed path, so a changed choice by the engine is noticed too.
    EXPECT_EQ(cell.AuthorImage->sprite.path,
              "Sprites/" + Guild::GuildEngine::Instance().GetCharacterPortrait(*companion->Character));
    EXPECT_EQ(cell.AuthorImage->sprite.path, "Sprites/Portraits/portrait_01");

    // The tap opens the member's sheet.
    VexoTest::LogCapture log;
    // The log capture has to exist before the tap, as the loading line is written while the tap is
    // handled.
    const auto tap = H().Tap(CellPath(0));
    ASSERT_TRUE(tap) << tap.reason;
    EXPECT_TRUE(log.Has("Loading Lineup/CharacterDetailsScreen"));
    auto* sheet = dynamic_cast<CharacterDetailsScreen*>(Manager().CurrentScreen());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->SelectedHuman(), companion);
    EXPECT_EQ(sheet->SelectedTeam(), PlayerGuild());
}

TEST_F(PersonaViewTest, AMemberWhoLeftHasNoPortraitAndNoSheet) {
    auto companion = Companion();
    Feed()->AddGenericNpcMessage(*companion->Character, "I am off to another guild", false);
    auto& members = PlayerGuild()->ListPlayers;
    // Removed after posting, so the feed still holds his message while the guild no longer lists
    // him. The reference makes this act on the guild's own list.
    std::erase(members, companion);
    Refresh();
    ASSERT_EQ(Cells().size(), 1u);
    const auto& cell = *Cells().front();
    EXPECT_EQ(cell.AuthorImage->sprite.path, "Sprites/Portraits/Silhouette") << "the template's stand-in stays";
    EXPECT_EQ(TextOf(cell), "I am off to another guild");

    VexoTest::LogCapture log;
    const auto tap = H().Tap(CellPath(0));
    ASSERT_TRUE(tap) << tap.reason;
    // The tap itself must succeed; what must not follow is the loading of a screen.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("Loading"), std::string::npos) << line.message;
}

// A post is markup: its own tags are read, the names put into it show as typed.
TEST_F(PersonaViewTest, NamesAreShownAsTypedInAPostsMarkup) {
    auto me = PlayerGuild()->ListPlayers.front();
    me->Character->Name = "Aldwyn <b>the Bold</b>";
    VexoEngine20::VerbatimValues values;
    // Protect covers only the name, while the tags written around it are real markup. The plain
    // text therefore loses the outer bold and the italics but keeps the tags inside the name.
    Feed()->AddGenericNpcMessage(*me->Character, "<b>" + values.Protect(me->Character->Name) + "</b> is <i>unbeatable</i>",
                                 values, false);
    Refresh();
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(AuthorOf(*Cells().front()), me->Character->GetCompleteName());
    EXPECT_NE(AuthorOf(*Cells().front()).find("<b>the Bold</b>"), std::string::npos);
    EXPECT_EQ(TextOf(*Cells().front()), "Aldwyn <b>the Bold</b> is unbeatable");
}

TEST_F(PersonaViewTest, TheViewFindsTheScreenThatHoldsIt) {
    // The set-up never hands the host to the view; it only instantiates the view beneath the
    // host's object.
    EXPECT_EQ(view->ParentScreen.Get(), host);
}

} // namespace
