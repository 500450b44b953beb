/*
 * Checks the guild's member list and the ways out of it. The tests set up members, open the screen
 * and read its cells, comparing them with the guild's own data. Others follow a tap to the member
 * details or the candidates, or watch the tutorial step move on when the screen opens. The list is
 * rebuilt on each return to the screen, so cells are fetched anew instead of being kept between
 * steps.
 */
#include "LineupTestSupport.h"

#include "app/screens/lineup/CandidatesListScreen.h"
#include "app/screens/lineup/LineupCell.h"
#include "app/screens/lineup/LineupScreen.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "guild/characters/GuildCharacter.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

using GuildApp::LineupCell;
using GuildApp::LineupScreen;

namespace {

constexpr const char SCREEN[] = "Lineup/Lineup";
constexpr const char LIST[] = "Game/Screens/LineupScreen/List/Content";

class LineupScreenTest : public LineupTest::LineupFixture {
protected:
    // Collects the cells in child order. Children already marked destroyed are skipped, so cells
    // left over from an earlier build of the list aren't counted. The pointers are good only until
    // the next rebuild.
    std::vector<LineupCell*> Cells() {
        std::vector<LineupCell*> cells;
        auto& content = H().Get(LIST);
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (!content.Child(i)->IsDestroyed()) cells.push_back(content.Child(i)->GetComponent<LineupCell>());
        return cells;
    }
};

TEST_F(LineupScreenTest, ListsTheMembersInListOrderWithTheirStatus) {
    GrowGuild(5);
    // This copies the list, but its entries point to the guild's own members, so the changes below
    // reach what the screen shows.
    auto members = PlayerGuild()->ListPlayers;
    // online, offline, online on holidays, offline on holidays, online
    members[1]->IsOnline = false;
    members[2]->remainingHolidays = 3;
    members[3]->IsOnline = false;
    members[3]->remainingHolidays = 2;
    Open<LineupScreen>(SCREEN);

    auto cells = Cells();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(H().LabelText("Game/Screens/LineupScreen/Header/Count/Value"), "5/8");
    // The colours are taken from a cell instead of being written here, so the test checks which
    // colour is chosen and not its value.
    const LineupCell& any = *cells.front();
    struct Expected {
        const char* status;
        Platform::Color color;
    };
    // The word and the colour are chosen separately. Holidays take over the word, while the colour
    // still follows IsOnline: member 2 is online with 3 holidays left and reads "On holidays" in
    // the online colour.
    const Expected expected[] = {{"Online", any.OnlineStatusColor},
                                 {"Offline", any.OfflineStatusColor},
                                 {"On holidays", any.OnlineStatusColor},
                                 {"On holidays", any.OfflineStatusColor},
                                 {"Online", any.OnlineStatusColor}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& avatar = *members[i]->Character;
        EXPECT_EQ(cells[i]->CharacterName->GetText(), avatar.GetCompleteName());
        auto characterClass = Guild::GuildEngine::Instance().GetCharacterClass(avatar);
        EXPECT_EQ(cells[i]->CharacterSubtitle->GetText(), characterClass->Name + " | Level " + std::to_string(avatar.Level));
        EXPECT_EQ(cells[i]->CharacterStatus->GetText(), members[i]->GetCompleteName() + " | " + expected[i].status);
        EXPECT_EQ(cells[i]->CharacterStatus->color, expected[i].color);
        EXPECT_EQ(cells[i]->CharacterPortrait->sprite.path,
                  "Sprites/" + Guild::GuildEngine::Instance().GetCharacterPortrait(avatar));
    }
    // The lineup order does not change the roster's order.
    members[4]->Character->LineupOrder = -1;
    // With an order of -1 the last member would come first if the screen sorted by LineupOrder.
    // Calling OnNavigateTo by hand rebuilds the list, which must still begin with members[0].
    Manager().CurrentScreen()->OnNavigateTo(nullptr, true);
    H().Frame();
    EXPECT_EQ(Cells().front()->CharacterName->GetText(), members[0]->Character->GetCompleteName());
}

TEST_F(LineupScreenTest, AMemberOpensHisDetailsAndTheListIsRebuiltOnTheWayBack) {
    // A recording screen stands in for the details screen and keeps the arguments it was opened
    // with. It must be provided before the tap that loads it.
    ProvideRecordingScreen(GuildApp::AbstractPlayerScreen::CHARACTER_DETAILS_SCREEN);
    GrowGuild(3);
    auto& screen = Open<LineupScreen>(SCREEN);
    auto second = PlayerGuild()->ListPlayers[1];
    Cells()[1]->CellButton->onClick.Invoke();
    H().Frame();
    auto* details = dynamic_cast<ScreenTest::RecordingScreen*>(Top());
    ASSERT_TRUE(details);
    auto args = std::dynamic_pointer_cast<GuildApp::CharacterDetailsArgs>(details->Args);
    ASSERT_TRUE(args);
    // The arguments carry the ids of the guild and the member, and both are needed to find him
    // again.
    EXPECT_EQ(args->TeamId, PlayerGuild()->Id);
    EXPECT_EQ(args->HumanId, second->Id);

    // Renamed meanwhile (the details screen's business): the list shows it on return.
    second->Character->Name = "Renamed";
    // Without a first name the complete name is just "Renamed", which the last check expects
    // exactly.
    second->Character->FirstName.clear();
    details->Finish(true);
    H().Frame();
    // The same screen object comes back to the top, so the new name can only come from a rebuilt
    // list and not from a new screen.
    EXPECT_EQ(Top(), &screen);
    ASSERT_EQ(Cells().size(), 3u);
    EXPECT_EQ(Cells()[1]->CharacterName->GetText(), "Renamed");
}

TEST_F(LineupScreenTest, OpeningTheRosterEndsTheTutorialStepThatAsksForItAndShowsTheNext) {
    Profile()->CurrentTutorialStep = 6; // "open the roster"
    Open<LineupScreen>(SCREEN);
    // Opening the screen is enough to move from step 6 to 7, without a tap. The restart at the end
    // shows that the new step was also saved.
    EXPECT_EQ(Profile()->CurrentTutorialStep, 7);
    auto* dialog = H().Get("Game/Screens/LineupScreen/TutorialDialog").GetComponent<GuildApp::TutorialDialog>();
    EXPECT_TRUE(dialog->Group->Object().ActiveSelf());
    EXPECT_NE(dialog->ShownText().find("Lantern Keepers"), std::string::npos) << dialog->ShownText();
    Restart();
    EXPECT_EQ(Profile()->CurrentTutorialStep, 7);
}

TEST_F(LineupScreenTest, RecruitOpensTheCandidates) {
    Open<LineupScreen>(SCREEN);
    ASSERT_TRUE(H().Tap("Game/Screens/LineupScreen/Actions/Recruit"));
    // The cast gives null for a screen of another type, so this checks which screen is on top and
    // not merely that there is one.
    EXPECT_TRUE(dynamic_cast<GuildApp::CandidatesListScreen*>(Top()));
}

} // namespace
