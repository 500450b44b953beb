/*
 * Checks how a member's powers are unlocked, chosen as main and shown. Prepare sets points, level
 * and owned powers on the avatar, then a test opens the screen, taps a power by its rank and uses
 * the one button of the details sheet. That button unlocks a power or makes an owned one the main
 * power, depending on what the avatar has. The tests read the avatar, the saved season and the
 * screen separately, since the data changes at the tap and the display follows later.
 */
#include "PowersTestSupport.h"

#include <string>
#include <vector>

#include "app/screens/powers/PowerCell.h"
#include "app/screens/powers/PowersScreen.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/powers/GuildPower.h"
#include "guild/powers/GuildPowersTree.h"
#include "guild/powers/GuildPowersTreeContainer.h"
#include "platform/ui/Image.h"

using namespace GuildApp;
using Guild::GuildCharacter;
using Guild::GuildEngine;

namespace {

// Ends in a slash because the id of a power is appended to reach its cell.
const std::string TREE = "PowersScreen/List/Content/Tree1/Powers/";
const std::string DIALOG = "PowersScreen/PowerDetailsDialog/Panel/";

class PowersScreenTest : public PowersTest::GuildScreenTest {
protected:
    // Looks the avatar up on each call, so a test doesn't hold on to a reference from before a
    // restart.
    static GuildCharacter& Avatar() { return *OwnGamer()->Character; }
    // The avatar's tree, in unlock order.
    static std::vector<std::string> TreeIds() {
        // The tree comes from the avatar's class, so the ids here are those of that class. A class
        // without a tree throws at at(0).
        return GuildEngine::Instance().GetCharacterClass(Avatar())->MainPowersTree->ListTrees.at(0)->ListPowerIds;
    }
    // Ranks count from 1, so rank 1 is the entry at index 0. A rank outside the tree throws
    // instead of reading past the list.
    static std::string Id(int rank) { return TreeIds().at(static_cast<size_t>(rank - 1)); }
    // The avatar with these points and level, owning the first `owned` powers, the first as main.
    static void Prepare(int points, int level, int owned) {
        // Changes the avatar in memory only. A test that compares saved seasons has to save after
        // this call, or the difference could come from the preparation.
        auto& avatar = Avatar();
        avatar.PowerPoints = points;
        avatar.Level = level;
        // The list is emptied first, so the avatar owns exactly ranks 1 to owned, whatever it had
        // before. With 0 it has no power and no main power.
        avatar.ListPowers.clear();
        for (int rank = 1; rank <= owned; ++rank) avatar.ListPowers.push_back(Id(rank));
        avatar.SelectedPowerId = owned > 0 ? Id(1) : std::string();
    }

    PowersScreen& OpenOwn() { return Open<PowersScreen>(PowersScreen::SCREEN_PATH, nullptr); }
    void OpenPower(int rank) {
        Tap(TREE + Id(rank));
        H().Advance(0.5); // the sheet fades in
    }
    PowerCell& Cell(int rank) { return *H().Get(At(TREE + Id(rank))).GetComponent<PowerCell>(); }
    float IconAlpha(int rank) { return Cell(rank).PowerIcon->color.a; }
    // The sheet counts as open while its button is shown, so a sheet that is fading out needs some
    // time before this turns false.
    bool DialogOpen() { return Shown(DIALOG + "Unlock"); }
};

TEST_F(PowersScreenTest, UnlockingAPowerSpendsItsPriceAndIsSavedBeforeItShows) {
    Prepare(5, 3, 1);
    // Saves the prepared avatar, so that the later difference in the saved season comes from the
    // unlock.
    GuildEngine::Instance().SaveSeason();
    auto& screen = OpenOwn();
    EXPECT_EQ(screen.GetScreenNameForAnalytics(), "SCREEN_POWERS");
    EXPECT_EQ(Text("PowersScreen/Header/Points/Value"), "5");
    EXPECT_EQ(Text("PowersScreen/Header/Title"), "Warrior powers");
    EXPECT_FLOAT_EQ(IconAlpha(1), 1.0f);
    // The faded value is read from the cell, so the test checks that a locked power is dimmed and
    // not by how much.
    EXPECT_FLOAT_EQ(IconAlpha(2), Cell(2).LockedAlpha);
    EXPECT_TRUE(Cell(1).SelectionHalo->ActiveSelf()) << "the main power";
    EXPECT_FALSE(Cell(2).SelectionHalo->ActiveSelf());

    OpenPower(2);
    const auto power = GuildEngine::Instance().GetPowerById(Id(2));
    EXPECT_EQ(Text(DIALOG + "Name"), power->Name);
    EXPECT_EQ(Text(DIALOG + "Unlock/Text"), "Unlock for 2 power points");
    // Two of these values are only compared for equality, to tell whether the saved season has
    // changed.
    const size_t before = SavedSeason();
    Tap(DIALOG + "Unlock");

    // The second power costs 2 points, so 5 become 3. Here and below the data is checked right
    // after the tap, before another frame runs.
    EXPECT_EQ(Avatar().PowerPoints, 3);
    EXPECT_TRUE(Avatar().HasPower(Id(2)));
    EXPECT_EQ(Avatar().SelectedPowerId, Id(1)) << "the avatar had a main power already";
    // The season is already saved at this point, while the header and the icon are only read after
    // the sheet has had time to close.
    EXPECT_NE(SavedSeason(), before);
    EXPECT_EQ(screen.SelectedPower(), nullptr);
    H().Advance(0.5);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Text("PowersScreen/Header/Points/Value"), "3");
    EXPECT_FLOAT_EQ(IconAlpha(2), 1.0f);

    // After the restart the points and the power come from the saved season, and the screen is
    // opened anew to show them.
    Restart();
    OpenOwn();
    EXPECT_EQ(Text("PowersScreen/Header/Points/Value"), "3");
    EXPECT_TRUE(Avatar().HasPower(Id(2)));
    EXPECT_FLOAT_EQ(IconAlpha(2), 1.0f);
}

// The third power costs 3 points, needs level 3 and the second power; the checks run in that
// order, each refusal is its toast, and nothing is spent or saved while the sheet stays open.
TEST_F(PowersScreenTest, EachRefusedUnlockIsItsToastAndChargesNothing) {
    // Some cases break two rules at once to fix which one answers. With 2 points and level 1 both
    // the price of 3 and level 3 are missed, and the toast must be about the points.
    struct Case {
        const char* name;
        int points, level, owned;
        std::string toast;
    } const cases[] = {
        {"two points short of three", 2, 3, 2, "Not enough power points."},
        {"points before level", 2, 1, 1, "Not enough power points."},
        {"level 2 is below rank 3", 5, 2, 2, "Reach level 3 to unlock this power."},
        {"level before the missing power", 5, 2, 1, "Reach level 3 to unlock this power."},
        {"the second power is missing", 5, 3, 1, "Unlock the power before it first (rank 3 needs it)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.points, c.level, c.owned);
        // Each case starts from its own saved state, so a refusal that saved anything would show
        // as a difference.
        GuildEngine::Instance().SaveSeason();
        auto& screen = OpenOwn();
        OpenPower(3);
        EXPECT_EQ(Text(DIALOG + "Unlock/Text"), "Unlock for 3 power points");
        const size_t before = SavedSeason();
        Tap(DIALOG + "Unlock");
        // Taking the toast here ties it to this case, whose tap has just raised it.
        EXPECT_EQ(TakeToast(), c.toast);
        EXPECT_EQ(Avatar().PowerPoints, c.points);
        EXPECT_EQ(Avatar().ListPowers.size(), static_cast<size_t>(c.owned));
        EXPECT_EQ(SavedSeason(), before);
        EXPECT_TRUE(DialogOpen());
        // The refused power stays selected, unlike after a successful unlock, where the selection
        // is cleared.
        EXPECT_EQ(screen.SelectedPower()->Id, Id(3)) << "a second tap tries again";
        // Closes the screen and lets a frame pass, so the next case finds only its own screen at
        // the path.
        screen.Finish(true);
        H().Frame();
    }
}

TEST_F(PowersScreenTest, ChoosingAnUnlockedPowerAsMainCostsNothingAndIsSaved) {
    Prepare(4, 5, 3);
    GuildEngine::Instance().SaveSeason();
    OpenOwn();
    OpenPower(3);
    // The same button carries another text for a power that is already owned, and a tap then
    // chooses it instead of buying it.
    EXPECT_EQ(Text(DIALOG + "Unlock/Text"), "Use as main power");
    const size_t before = SavedSeason();
    Tap(DIALOG + "Unlock");
    EXPECT_EQ(Avatar().SelectedPowerId, Id(3));
    // Neither the points nor the number of powers may change, as only the choice of the main power
    // does.
    EXPECT_EQ(Avatar().PowerPoints, 4);
    EXPECT_EQ(Avatar().ListPowers.size(), 3u);
    EXPECT_NE(SavedSeason(), before);
    EXPECT_TRUE(Cell(3).SelectionHalo->ActiveSelf());
    // The halo has to leave the old main power too, since there is only one.
    EXPECT_FALSE(Cell(1).SelectionHalo->ActiveSelf());

    Restart();
    OpenOwn();
    EXPECT_EQ(Avatar().SelectedPowerId, Id(3));
    EXPECT_TRUE(Cell(3).SelectionHalo->ActiveSelf());
    // Rank 3 still looks unlocked after loading, and the halo sits on it and no longer on rank 1.
    EXPECT_TRUE(Cell(3).UnlockedBackground->ActiveSelf());
    EXPECT_FALSE(Cell(1).SelectionHalo->ActiveSelf());
}

TEST_F(PowersScreenTest, TheSheetNamesThePriceAndHowOftenThePowerServes) {
    // An avatar with no power at all: the first one unlocks for one point and becomes the main one.
    Prepare(1, 1, 0);
    OpenOwn();
    OpenPower(1);
    const auto first = GuildEngine::Instance().GetPowerById(Id(1));
    // The entries follow the numeric values of Frequency, which serves as the index, so a change
    // to that enumeration must be matched here.
    const char* usages[] = {"At will", "Once per fight", "Once per quest"};
    // A price of one uses the singular, unlike the other prices in these tests.
    EXPECT_EQ(Text(DIALOG + "Unlock/Text"), "Unlock for 1 power point");
    EXPECT_EQ(Text(DIALOG + "Usage"), usages[static_cast<int>(first->Frequency)]);
    EXPECT_EQ(Text(DIALOG + "Description"), first->Description);
    EXPECT_EQ(Text(DIALOG + "Effects/Text"), first->GetEffectsLabel(*H().Get(At("PowersScreen")).GetComponent<PowersScreen>()));
    Tap(DIALOG + "Unlock");
    // With no main power set, the first unlock also fills that place. An avatar that has one keeps
    // it.
    EXPECT_EQ(Avatar().SelectedPowerId, Id(1));
    EXPECT_EQ(Avatar().PowerPoints, 0);
    H().Advance(0.5);

    // The close button leaves everything as it was.
    OpenPower(2);
    // Closing is not a purchase, so the second power stays locked. The half second gives the sheet
    // time to disappear.
    Tap(DIALOG + "Close");
    H().Advance(0.5);
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(Avatar().HasPower(Id(2)));
}

TEST_F(PowersScreenTest, TheScreenShowsTheMemberOfItsArgumentsAndClosesForOneThatIsGone) {
    auto& screen = Open<PowersScreen>(PowersScreen::SCREEN_PATH,
                                      std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, Companion()->Id));
    // The screen finds the member by the ids of guild and member. Opened without arguments, as in
    // the tests above, it shows the player's own avatar.
    EXPECT_EQ(screen.SelectedHuman(), Companion());
    EXPECT_EQ(Text("PowersScreen/Header/Title"), "Wizard powers");
    screen.Finish(true);
    H().Frame();

    // The guild exists but the member doesn't. No time passes before the two checks below, because
    // the screen soon closes itself and the reference is of no use after that.
    auto& stale = static_cast<PowersScreen&>(Manager().LoadScreen(
        PowersScreen::SCREEN_PATH, std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, "no such member"), false));
    EXPECT_EQ(stale.SelectedHuman(), nullptr);
    EXPECT_EQ(H().Get(At("PowersScreen/List/Content")).ChildCount(), 0u) << "nothing drawn";
    // The screen closes by itself, without a tap or a call to Finish, once a tenth of a second has
    // passed.
    H().Advance(0.1);
    EXPECT_EQ(H().Find(At("PowersScreen")), nullptr) << "closed after its short wait";
}

} // namespace
