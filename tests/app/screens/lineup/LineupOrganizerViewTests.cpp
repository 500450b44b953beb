/*
 * Plays the lineup organizer through taps and checks the order it leaves in the guild. Each test
 * opens the lineup screen, opens the organizer from it and works on four members whose starting
 * order the fixture has kept. The first tap picks a member and marks the cells, and the second
 * either swaps two members or drops the pick. Tests that change the order also restart the game to
 * show that it was saved. Cells are read again after a frame, because the list is redrawn.
 */
#include "LineupTestSupport.h"

#include "app/screens/lineup/CharacterDraggableCell.h"
#include "app/screens/lineup/CharacterPortrait.h"
#include "app/screens/lineup/LineupOrganizerView.h"
#include "app/screens/lineup/LineupScreen.h"
#include "guild/characters/GuildCharacter.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using GuildApp::CharacterDraggableCell;
using GuildApp::LineupOrganizerView;

namespace {

// Holds the starting order in members, so members[i] still means the i-th member at the start
// after a test has moved people around.
class LineupOrganizerTest : public LineupTest::LineupFixture {
protected:
    void SetUp() override {
        LineupFixture::SetUp();
        // The guild has to grow before the sorted list is taken, or members would lack the added
        // ones.
        GrowGuild(4);
        members = PlayerGuild()->GetSortedListOfPlayers();
    }
    LineupOrganizerView& OpenOrganizer() {
        Open<GuildApp::LineupScreen>("Lineup/Lineup");
        EXPECT_TRUE(H().Tap("Game/Screens/LineupScreen/Actions/EditOrder"));
        H().Advance(0.5);
        auto* organizer = H().Get("Game/Screens/LineupScreen/Organizer").GetComponent<LineupOrganizerView>();
        EXPECT_TRUE(organizer->Group->Object().ActiveSelf());
        return *organizer;
    }
    // Fires the cell's click event directly instead of looking up a path. An index past the last
    // cell throws, since at() checks the range.
    static void TapCell(LineupOrganizerView& organizer, size_t index) {
        organizer.Cells().at(index)->CellButton->onClick.Invoke();
    }
    static bool Shown(const Platform::Ref<Platform::Image>& icon) { return icon->Object().ActiveSelf(); }
    // Reads LineupOrder in the sequence of the given list, so a result of 0, 1, 2, 3 means that
    // the list is already in lineup order.
    std::vector<int> Orders(const std::vector<std::shared_ptr<Guild::GuildHuman>>& list) {
        std::vector<int> orders;
        for (const auto& m : list) orders.push_back(m->Character->LineupOrder);
        return orders;
    }
    std::vector<std::shared_ptr<Guild::GuildHuman>> members;
};

TEST_F(LineupOrganizerTest, SwappingTheFirstAndTheThirdSavesTheNewOrder) {
    auto& organizer = OpenOrganizer();
    ASSERT_EQ(organizer.Cells().size(), 4u);
    auto* firstPortrait = organizer.Cells()[0]->Object().GetComponent<GuildApp::CharacterPortrait>();
    EXPECT_EQ(firstPortrait->CharacterId, members[0]->Character->Id);

    TapCell(organizer, 0);
    EXPECT_EQ(organizer.SelectedCharacter(), members[0]);
    const auto& cells = organizer.Cells();
    EXPECT_TRUE(Shown(cells[0]->CancelIcon));
    EXPECT_FALSE(Shown(cells[0]->ValidateIcon));
    EXPECT_EQ(cells[0]->CellBackground->color, cells[0]->SelectedCellColor);
    // With a pick made, the other three cells all offer themselves as the place to swap with.
    for (size_t i = 1; i < cells.size(); ++i) {
        EXPECT_TRUE(Shown(cells[i]->ValidateIcon)) << i;
        EXPECT_FALSE(Shown(cells[i]->CancelIcon)) << i;
    }

    TapCell(organizer, 2);
    // Only positions 0 and 2 trade places. Moving the first member to third place instead would
    // give 1, 2, 0, 3 and fail here.
    const std::vector<std::shared_ptr<Guild::GuildHuman>> swapped{members[2], members[1], members[0], members[3]};
    EXPECT_EQ(organizer.SortedHumans(), swapped);
    EXPECT_EQ(Orders(swapped), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(organizer.SelectedCharacter());
    // The order and the dropped pick are checked at once, but the cells only after this frame,
    // when they have been redrawn.
    H().Frame();
    ASSERT_EQ(organizer.Cells().size(), 4u);
    EXPECT_FALSE(Shown(organizer.Cells()[0]->CancelIcon)) << "the redrawn list carries no mark";
    EXPECT_EQ(organizer.Cells()[0]->Object().GetComponent<GuildApp::CharacterPortrait>()->CharacterId,
              members[2]->Character->Id);

    // Ids are compared across the restart, so the check doesn't depend on objects created before
    // it.
    const auto ids = Ids(swapped);
    Restart();
    EXPECT_EQ(Ids(PlayerGuild()->GetSortedListOfPlayers()), ids);
}

TEST_F(LineupOrganizerTest, TappingThePickedMemberAgainDropsThePick) {
    auto& organizer = OpenOrganizer();
    TapCell(organizer, 1);
    // The same cell a second time means a cancel, not a swap of the member with himself.
    TapCell(organizer, 1);
    EXPECT_FALSE(organizer.SelectedCharacter());
    H().Frame();
    for (const auto& cell : organizer.Cells()) {
        EXPECT_FALSE(Shown(cell->CancelIcon));
        EXPECT_FALSE(Shown(cell->ValidateIcon));
    }
    // The next tap picks again rather than swapping.
    TapCell(organizer, 3);
    EXPECT_EQ(organizer.SelectedCharacter(), members[3]);
    EXPECT_EQ(organizer.SortedHumans(), members);
}

TEST_F(LineupOrganizerTest, StrongestFirstOrdersByMaximumHealthKeepingTiesAndIsSaved) {
    // Members 1 and 2 tie at 30 and keep their relative order, then come 20 and 10, which gives 1,
    // 2, 0, 3.
    const int health[] = {20, 30, 30, 10};
    for (size_t i = 0; i < members.size(); ++i) members[i]->Character->MaxHealth = health[i];
    auto& organizer = OpenOrganizer();
    TapCell(organizer, 3); // a pick does not survive the new order
    ASSERT_TRUE(H().Tap("Game/Screens/LineupScreen/Organizer/Panel/Buttons/Auto"));
    const std::vector<std::shared_ptr<Guild::GuildHuman>> expected{members[1], members[2], members[0], members[3]};
    EXPECT_EQ(organizer.SortedHumans(), expected);
    EXPECT_FALSE(organizer.SelectedCharacter());
    EXPECT_EQ(Orders(expected), (std::vector<int>{0, 1, 2, 3}));

    ASSERT_TRUE(H().Tap("Game/Screens/LineupScreen/Organizer/Panel/Buttons/Done"));
    H().Advance(0.5);
    // Done must hide the panel rather than destroy it, as the organizer is still read through the
    // reference taken on opening.
    EXPECT_FALSE(organizer.Group->Object().ActiveSelf());

    const auto ids = Ids(expected);
    Restart();
    EXPECT_EQ(Ids(PlayerGuild()->GetSortedListOfPlayers()), ids);
}

} // namespace
