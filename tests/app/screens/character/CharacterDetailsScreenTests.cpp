/*
 * Tests a member's sheet: what it draws for the player's own gamer, the companion, recruits and
 * rivals, and what its buttons open or refuse. Open() loads the sheet with a guild id and a member
 * id, and the path helpers read labels below the sheet's root. Pages opened from it are recording
 * screens or real ones on top of the stack, whose arguments or selected member are then checked.
 * Popups belong to the sheet itself and leave the stack size alone. Restart() tells saved changes
 * from those in memory.
 */
#include "CharacterTestSupport.h"

#include <string>
#include <vector>

#include "app/popups/GenericStringPickerPopup.h"
#include "app/screens/character/CharacterCustomizationScreen.h"
#include "app/screens/character/CharacterDetailsScreen.h"
#include "app/screens/feed/PlayerTalkScreen.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "engine/core/persons/NpcJob.h"
#include "guild/config/GameMasterData.h"
#include "guild/items/InventoryItem.h"
#include "guild/items/ArmorMetadata.h"
#include "guild/items/InventoryItemMetadata.h"
#include "guild/items/WeaponMetadata.h"
#include "guild/powers/GuildPower.h"
#include "platform/ui/Image.h"

using namespace GuildApp;
using Guild::GameFocus;
using Guild::GuildHuman;
using Guild::GuildTeam;

namespace {

const std::string SCREEN = "Game/Screens/CharacterDetailsScreen";

class CharacterDetailsScreenTest : public CharacterTest::CharacterScreenTest {
protected:
    // Packs the two ids into arguments for the general overload below; a rival's member needs his
    // own guild's id here.
    CharacterDetailsScreen& Open(const GuildTeam& team, const GuildHuman& member) {
        return Open(std::make_shared<CharacterDetailsArgs>(team.Id, member.Id));
    }
    CharacterDetailsScreen& Open(NavigationArgs args) {
        auto& screen = static_cast<CharacterDetailsScreen&>(
            Manager().LoadScreen(CharacterDetailsScreen::SCREEN_PATH, std::move(args), true));
        H().Advance(0.5); // faded in
        return screen;
    }
    CharacterDetailsScreen& OpenOwn(const GuildHuman& member) { return Open(*PlayerGuild(), member); }

    std::string Text(const std::string& path) { return H().LabelText(SCREEN + "/" + path); }
    bool Shown(const std::string& path) { return H().Get(SCREEN + "/" + path).ActiveInHierarchy(); }
    // The bar is filled by scaling it sideways, so this is the filled share, from 0 for empty to 1
    // for full.
    float XpFill() { return H().Get(SCREEN + "/Avatar/XpBar/Fill").Rect().localScale.x; }
    // Null means that no picker is open. A picker that was destroyed but can still be found by its
    // path counts as closed.
    GenericStringPickerPopup* FocusPicker() {
        auto* o = H().Find(SCREEN + "/GenericStringPickerPopup");
        return o && !o->IsDestroyed() ? o->GetComponent<GenericStringPickerPopup>() : nullptr;
    }
    static std::shared_ptr<const Guild::InventoryItemMetadata> Meta(const std::shared_ptr<Guild::InventoryItem>& item) {
        return Engine().GetItemMetadataById(item->MetadataId());
    }
};

TEST_F(CharacterDetailsScreenTest, ThePlayersOwnGamerShowsHisAvatarWithoutAGamersCard) {
    auto gamer = OwnGamer();
    auto& avatar = *gamer->Character;
    auto& screen = OpenOwn(*gamer);
    EXPECT_EQ(screen.GetScreenNameForAnalytics(), "SCREEN_CHARACTER_DETAILS");
    EXPECT_EQ(screen.SelectedHuman(), gamer);

    auto weapon = avatar.GetWeaponMetadata();
    auto armor = avatar.GetArmorMetadata();
    // Fatal, because the bonuses of both items are read through these pointers below.
    ASSERT_TRUE(weapon && armor) << "a new warrior starts with a weapon and an armour";
    const auto& data = Engine().GameMasterData();
    EXPECT_EQ(Text("Header/Title"), "Aldwyn");
    EXPECT_EQ(Text("Avatar/Class"), "Warrior");
    EXPECT_EQ(Text("Avatar/Level"), "Level 1");
    // Entry 0 of the table is the experience that ends level 1, so a new character shows 0 out of
    // it.
    EXPECT_EQ(Text("Avatar/XpBar/Text"), "0/" + std::to_string(data.LevelUpXpRequired.at(0)));
    EXPECT_EQ(Text("Stats/Health/Value"), std::to_string(avatar.MaxHealth));
    // The base value and the item's bonus stay apart, in the form "10 (+3)"; they are not added
    // up.
    EXPECT_EQ(Text("Stats/Attack/Value"), std::to_string(avatar.Attack) + " (+" + std::to_string(weapon->AttackBonus) + ")");
    EXPECT_EQ(Text("Stats/Defense/Value"), std::to_string(avatar.Defense) + " (+" + std::to_string(armor->DefenseBonus) + ")");
    EXPECT_EQ(Text("Stats/Magic/Value"), std::to_string(avatar.Magic));
    EXPECT_EQ(screen.CharacterPortraitImage->sprite.path, "Sprites/Portraits/portrait_05");

    EXPECT_EQ(Text("Equipment/Weapon/Name"), weapon->Name);
    EXPECT_EQ(Text("Equipment/Weapon/Price/Text"), "Details");
    EXPECT_EQ(Text("Equipment/Armor/Name"), armor->Name);
    ASSERT_FALSE(avatar.SelectedPowerId.empty());
    EXPECT_EQ(Text("MainPower/Name"), Engine().GetPowerById(avatar.SelectedPowerId)->Name);

    EXPECT_FALSE(Shown("HumanCard")) << "the player plays his own gamer";
    // The first sheet is closed before the companion's opens, so the shared path cannot lead to
    // the wrong one.
    screen.Finish(true);
    H().Frame();
    OpenOwn(*Companion());
    EXPECT_FALSE(Shown("HumanCard")) << "the companion is always online";
}

TEST_F(CharacterDetailsScreenTest, AGamersCardShowsHisJobAndMoodByStepsOfTwenty) {
    auto recruit = Recruit();
    auto& screen = OpenOwn(*recruit);
    ASSERT_TRUE(Shown("HumanCard"));
    EXPECT_EQ(Text("HumanCard/Title"), recruit->GetCompleteName());
    auto job = VexoEngine20::MornelEngine::GetInstance().GetJobById(recruit->JobId);
    ASSERT_TRUE(job) << "a recruit has a day job";
    EXPECT_EQ(Text("HumanCard/PlayedBy"), recruit->Character->GetCompleteName() + ", played by a " + job->Name);
    EXPECT_EQ(Text("HumanCard/Bio"), recruit->Bio);

    const auto moods = screen.GetStringArray("character_morale");
    const auto loves = screen.GetStringArray("character_love_game");
    ASSERT_EQ(moods.size(), 5u);
    ASSERT_EQ(loves.size(), 5u);
    struct Case {
        int value;
        size_t text;
    };
    // The text is the value divided by 20, kept within the five entries: 79 gives 3 and 80 gives
    // 4, 100 would give 5 and is held at 4, and -7 uses the first entry. Both sides of a step are
    // tested to catch a boundary that is off by one.
    for (const Case c : {Case{100, 4}, Case{80, 4}, Case{79, 3}, Case{20, 1}, Case{19, 0}, Case{0, 0}, Case{-7, 0}}) {
        SCOPED_TRACE(c.value);
        recruit->Morale = c.value;
        recruit->LoveForTheGame = c.value;
        // The fields are changed behind the open sheet, so the card has to be redrawn by hand
        // before its labels are read.
        screen.UpdateHumanCardUi();
        EXPECT_EQ(Text("HumanCard/Morale"), "Morale: " + moods[c.text]);
        EXPECT_EQ(Text("HumanCard/Love"), loves[c.text]);
    }
}

TEST_F(CharacterDetailsScreenTest, TheExperienceBarRunsBetweenTheRequirementsOfTheLevelAndTheOneBelow) {
    auto gamer = OwnGamer();
    auto& avatar = *gamer->Character;
    auto& screen = OpenOwn(*gamer);
    const auto& data = Engine().GameMasterData();
    // Entry L - 1 holds the total experience that ends level L, and entry L - 2 the total at which
    // level L began. Level 1 has no entry below and starts from 0.
    const auto& r = data.LevelUpXpRequired;
    const int max = data.MaxCharacterLevel;
    ASSERT_GE(r.size(), 3u);
    // With one entry less than there are levels, the last index is max - 2, and the last level has
    // no entry of its own.
    ASSERT_EQ(static_cast<int>(r.size()), max - 1) << "the shipped table stops before the last level";
    struct Case {
        int level;
        int xp;
        std::string label;
        float fill;
    };
    // If the table began 100, 300, 600, the level 3 row would have 450 experience: the label reads
    // "450/600", but the fill is (450 - 300) / (600 - 300) = 0.5, as it covers this level's part
    // alone. The third row stands exactly on the lower limit and gives an empty bar.
    const std::vector<Case> cases = {
        {1, r[0] / 2, std::to_string(r[0] / 2) + "/" + std::to_string(r[0]), float(r[0] / 2) / float(r[0])},
        {3, (r[1] + r[2]) / 2, std::to_string((r[1] + r[2]) / 2) + "/" + std::to_string(r[2]),
         float((r[1] + r[2]) / 2 - r[1]) / float(r[2] - r[1])},
        {max - 1, r[max - 3], std::to_string(r[max - 3]) + "/" + std::to_string(r[max - 2]), 0},
        {max, r[max - 2] + 50, "Level max", 1}, // no requirement for the last level: a full bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        avatar.Level = c.level;
        avatar.Xp = c.xp;
        screen.UpdateUi();
        // Lets frames pass so the bar can settle before its scale is measured.
        H().Advance(1);
        EXPECT_EQ(Text("Avatar/XpBar/Text"), c.label);
        EXPECT_NEAR(XpFill(), c.fill, 1e-3);
        EXPECT_EQ(Text("Avatar/Level"), "Level " + std::to_string(c.level));
    }
}

TEST_F(CharacterDetailsScreenTest, AnEmptySlotOpensTheInventoryToPickAndTheNewItemShowsOnReturn) {
    auto gamer = OwnGamer();
    auto& avatar = *gamer->Character;
    // Holds on to the sword, so it outlives the emptied slot and can be equipped again later in
    // the test.
    const auto sword = avatar.FirstHandItem;
    avatar.FirstHandItem = nullptr;
    OpenOwn(*gamer);
    // The bonus in brackets disappears altogether; it is not shown as +0.
    EXPECT_EQ(Text("Stats/Attack/Value"), std::to_string(avatar.Attack)) << "no bonus without a weapon";
    EXPECT_EQ(Text("Equipment/Weapon/Name"), "No weapon");
    EXPECT_FALSE(Shown("Equipment/Weapon/Price")) << "an empty slot has no tag";

    Tap(SCREEN + "/Equipment/Weapon");
    // A recording screen takes the inventory's place and keeps the arguments it was opened with,
    // which is what the next lines examine.
    ASSERT_EQ(TopStandIn(), "Lineup/Inventory");
    auto args = std::dynamic_pointer_cast<IInventoryArgs>(Top<ScreenTest::RecordingScreen>()->Args);
    ASSERT_TRUE(args);
    // The picker is limited to weapons, because it was the weapon slot that was tapped.
    EXPECT_EQ(args->ListTags, std::vector<Guild::ItemTags>{Guild::ItemTags::Weapon});
    EXPECT_TRUE(args->IsInPickerMode);
    EXPECT_EQ(args->HumanId, gamer->Id);

    // The inventory equips and closes itself.
    avatar.EquipWeapon(sword);
    // The recording screen equips nothing, so the test has done that itself just above. Closing it
    // brings the sheet back, which must then show the sword without a call to UpdateUi().
    Top<ScreenTest::RecordingScreen>()->Finish(true);
    H().Advance(0.5);
    const auto weapon = avatar.GetWeaponMetadata();
    EXPECT_EQ(Text("Equipment/Weapon/Name"), Meta(sword)->Name);
    EXPECT_TRUE(Shown("Equipment/Weapon/Price"));
    EXPECT_EQ(Text("Equipment/Weapon/Price/Text"), "Details");
    EXPECT_EQ(Text("Stats/Attack/Value"), std::to_string(avatar.Attack) + " (+" + std::to_string(weapon->AttackBonus) + ")");

    // Now the slot shows the item's sheet, read only, and opens nothing.
    const size_t stack = StackSize();
    Tap(SCREEN + "/Equipment/Weapon");
    H().Advance(0.5);
    // The item's details are a popup inside the sheet, so the stack must not grow; an inventory
    // opened by mistake would add a screen.
    EXPECT_EQ(StackSize(), stack);
    EXPECT_TRUE(Shown("ItemDetailsPopup/Panel"));
    EXPECT_EQ(Text("ItemDetailsPopup/Panel/Name"), Meta(sword)->Name);
    EXPECT_FALSE(Shown("ItemDetailsPopup/Panel/Buttons/Action"));
    EXPECT_FALSE(Shown("ItemDetailsPopup/Panel/Buttons/Menu")) << "nothing to do with the item here";
}

TEST_F(CharacterDetailsScreenTest, TheMainPowerOpensItsSheetToRead) {
    auto gamer = OwnGamer();
    OpenOwn(*gamer);
    const auto power = Engine().GetPowerById(gamer->Character->SelectedPowerId);
    // Like the item's details, the power's sheet appears as a dialog under this screen's own path.
    Tap(SCREEN + "/MainPower");
    H().Advance(0.5);
    EXPECT_TRUE(Shown("PowerDetailsDialog/Panel"));
    EXPECT_EQ(Text("PowerDetailsDialog/Panel/Name"), power->Name);
    EXPECT_EQ(Text("PowerDetailsDialog/Panel/Description"), power->Description);
    EXPECT_FALSE(Shown("PowerDetailsDialog/Panel/Unlock")) << "unlocking belongs to the powers page";
}

TEST_F(CharacterDetailsScreenTest, TheMembersPagesOpenWithHisArguments) {
    auto recruit = Recruit();
    auto& screen = OpenOwn(*recruit);
    // Pairs each button with the page it must open; the three pages take the same kind of
    // arguments, so one loop covers them.
    for (auto [button, path] : {std::pair{"Actions/Pages/Powers", "Lineup/Powers"}, std::pair{"Actions/Pages/Skills", "Lineup/Skills"},
                                std::pair{"Actions/Pages/Triumphs", "Lineup/Triumphs"}}) {
        SCOPED_TRACE(path);
        Tap(SCREEN + "/" + button);
        ASSERT_EQ(TopStandIn(), path);
        auto args = std::dynamic_pointer_cast<CharacterDetailsArgs>(Top<ScreenTest::RecordingScreen>()->Args);
        ASSERT_TRUE(args);
        EXPECT_EQ(args->TeamId, PlayerGuild()->Id);
        EXPECT_EQ(args->HumanId, recruit->Id);
        // Closing the page must uncover the very same sheet, ready for the next button.
        Top<ScreenTest::RecordingScreen>()->Finish(true);
        H().Advance(0.5);
        EXPECT_EQ(Top<CharacterDetailsScreen>(), &screen);
    }

    Tap(SCREEN + "/Actions/Pages/Inventory");
    ASSERT_EQ(TopStandIn(), "Lineup/Inventory");
    auto inventory = std::dynamic_pointer_cast<IInventoryArgs>(Top<ScreenTest::RecordingScreen>()->Args);
    ASSERT_TRUE(inventory);
    // No tag list at all means no filter, in contrast to the weapon slot, which passes a list with
    // one tag.
    EXPECT_FALSE(inventory->ListTags.has_value()) << "every item";
    EXPECT_FALSE(inventory->IsInPickerMode);
    EXPECT_EQ(inventory->HumanId, recruit->Id);
    Top<ScreenTest::RecordingScreen>()->Finish(true);
    H().Advance(0.5);

    Tap(SCREEN + "/Actions/Member/Customize");
    auto* customization = Top<CharacterCustomizationScreen>();
    ASSERT_TRUE(customization);
    EXPECT_EQ(customization->SelectedHuman(), recruit);
}

TEST_F(CharacterDetailsScreenTest, ARivalsMemberIsShownAsTypedAndMayBeReadButNotChanged) {
    auto rival = RivalGuild();
    auto member = rival->ListPlayers.at(0);
    // The markup characters must come out as plain text in the title. With the first name cleared,
    // the title is this name alone.
    member->Character->Name = "<b>Grim</b> & co";
    member->Character->FirstName.clear();
    // With an empty armour slot, a tap would lead to the inventory for picking, which is a change
    // to the member; so the slot belongs among the refused buttons.
    member->Character->ArmorItem = nullptr;
    const int morale = member->Morale;
    const int love = member->LoveForTheGame;
    const GameFocus focus = member->CurrentFocus;
    auto& screen = Open(*rival, *member);
    EXPECT_EQ(Text("Header/Title"), "<b>Grim</b> & co");
    EXPECT_TRUE(Shown("HumanCard"));

    // The expected toast comes from the same string table the screen uses, with the member's first
    // name filled in. The check that it is not empty keeps a missing string from matching a
    // missing toast.
    const std::string refusal = screen.GetString("character_other_guild", member->GetFirstName());
    ASSERT_FALSE(refusal.empty());
    const size_t stack = StackSize();
    for (const char* button : {"Actions/Member/Focus", "Actions/Member/Customize", "Actions/Pages/Inventory",
                               "Equipment/Armor"}) {
        SCOPED_TRACE(button);
        Tap(SCREEN + "/" + button);
        EXPECT_EQ(TakeToast(), refusal);
        EXPECT_EQ(StackSize(), stack);
        // The picker is a popup and would not show in the stack size, so its absence is checked on
        // its own.
        EXPECT_EQ(FocusPicker(), nullptr);
    }
    EXPECT_EQ(member->CurrentFocus, focus);
    EXPECT_EQ(member->Morale, morale);
    EXPECT_EQ(member->LoveForTheGame, love);
    EXPECT_EQ(member->Character->Name, "<b>Grim</b> & co");

    // Reading his powers, and a talk, are for anyone.
    Tap(SCREEN + "/Actions/Pages/Powers");
    ASSERT_EQ(TopStandIn(), "Lineup/Powers");
    // The guild id must be the rival's. With the player's own guild id the page could not find
    // this member.
    EXPECT_EQ(std::dynamic_pointer_cast<CharacterDetailsArgs>(Top<ScreenTest::RecordingScreen>()->Args)->TeamId, rival->Id);
    Top<ScreenTest::RecordingScreen>()->Finish(true);
    H().Advance(0.5);
    // A member who talked a short while ago refuses a new talk, so the time is moved back first;
    // what remains to be seen is that being a rival is no obstacle.
    LongSinceLastTalk(*member);
    Tap(SCREEN + "/Actions/Member/Talk");
    auto* talk = Top<PlayerTalkScreen>();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->SelectedHuman(), member);
}

TEST_F(CharacterDetailsScreenTest, AFocusPickedIsSavedAndCostsALittleMood) {
    auto recruit = Recruit();
    const std::string id = recruit->Id;
    // Both values start at 50, so the cost of a change, one point from each, shows as 49.
    recruit->Morale = 50;
    recruit->LoveForTheGame = 50;
    // Quests is the second row of the picker, index 1, and Powers the third; the checkmark test
    // and the tap on rows[2] depend on that order.
    recruit->CurrentFocus = GameFocus::Quests;
    auto& screen = OpenOwn(*recruit);

    Tap(SCREEN + "/Actions/Member/Focus");
    H().Advance(0.5);
    auto* picker = FocusPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->Title->GetText(), "Game focus");
    const auto rows = picker->Rows();
    ASSERT_EQ(rows.size(), 4u);
    const auto names = screen.GetStringArray("character_game_focus");
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(H().LabelText(rows[i]->Path() + "/Text"), names.at(i));
        EXPECT_EQ(rows[i]->Find("Checkmark")->ActiveSelf(), i == 1) << "the current focus is marked";
    }

    // Picking a row applies the focus and closes the picker at once, with no separate
    // confirmation.
    Tap(rows[2]->Path());
    EXPECT_EQ(recruit->CurrentFocus, GameFocus::Powers);
    EXPECT_EQ(recruit->Morale, 49);
    EXPECT_EQ(recruit->LoveForTheGame, 49);
    EXPECT_EQ(TakeToast(), "Focus changed!");
    EXPECT_EQ(FocusPicker(), nullptr) << "the picker is gone";

    Restart();
    // Looked up again by id, since the earlier pointer belongs to the game before the restart.
    auto saved = PlayerGuild()->GetHumanById(id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentFocus, GameFocus::Powers);
    EXPECT_EQ(saved->Morale, 49);
}

TEST_F(CharacterDetailsScreenTest, NoFocusPickedOrThePlayersOwnGamerChangesNothing) {
    auto gamer = OwnGamer();
    OpenOwn(*gamer);
    Tap(SCREEN + "/Actions/Member/Focus");
    EXPECT_EQ(TakeToast(), "Robin, you choose your own focus by playing.");
    EXPECT_EQ(FocusPicker(), nullptr);
    // Removes the own gamer's sheet, so that the recruit's is the one found under the path.
    Top<CharacterDetailsScreen>()->Finish(true);
    H().Frame();

    auto recruit = Recruit();
    const std::string id = recruit->Id;
    const GameFocus focus = recruit->CurrentFocus;
    // The value as it stands before the change in memory; the restart at the end must bring back
    // exactly this.
    const int savedMorale = recruit->Morale;
    recruit->Morale = savedMorale + 7; // in memory only: a save would write it
    OpenOwn(*recruit);
    Tap(SCREEN + "/Actions/Member/Focus");
    H().Advance(0.5);
    ASSERT_TRUE(FocusPicker());
    Tap(SCREEN + "/GenericStringPickerPopup/Panel/Close");
    EXPECT_EQ(recruit->CurrentFocus, focus);
    // An empty optional means that no toast appeared at all, which is different from a toast with
    // an empty text.
    EXPECT_EQ(TakeToast(), std::nullopt);
    EXPECT_EQ(FocusPicker(), nullptr);

    Restart();
    EXPECT_EQ(PlayerGuild()->GetHumanById(id)->Morale, savedMorale) << "nothing saved";
}

TEST_F(CharacterDetailsScreenTest, TheTalkIsForOthersWhoHaveNotTalkedLately) {
    auto recruit = Recruit();
    const size_t base = StackSize();
    struct Case {
        std::shared_ptr<GuildHuman> member;
        bool longAgo;
        std::string toast; // none: the talk opens
    };
    // The player's own gamer and the companion are refused although their last talk is long ago,
    // so the reason is who they are. The two recruit rows differ in the time alone: refused when
    // recent, opened when long ago.
    const std::vector<Case> cases = {
        {OwnGamer(), true, "Talking to yourself, Robin? Try a guildmate."},
        {Companion(), true, "Ilvane is always at your side and shares news as it comes. Talk with the members you recruit."},
        {recruit, false, recruit->GetFirstName() + " has nothing new to say yet. Ask again in a few days."},
        {recruit, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member->GetFirstName());
        auto personality = VexoEngine20::MornelEngine::GetInstance().GetNpcPersonnality(*c.member, true);
        // Sets the talk to today for every row, and the next line undoes it where the row asks for
        // a long pause; the recruit's second row therefore does not depend on the first.
        personality->daysSinceLastTalk = 0;
        if (c.longAgo) LongSinceLastTalk(*c.member);
        auto& screen = OpenOwn(*c.member);
        Tap(SCREEN + "/Actions/Member/Talk");
        if (c.toast.empty()) {
            auto* talk = Top<PlayerTalkScreen>();
            ASSERT_TRUE(talk);
            EXPECT_EQ(talk->SelectedHuman(), c.member);
            // The talk is closed first and the sheet below it after the branch, which brings the
            // stack back to its starting height for the next row.
            talk->Finish(true);
            H().Advance(0.5);
        } else {
            EXPECT_EQ(TakeToast(), c.toast);
            EXPECT_EQ(Top<CharacterDetailsScreen>(), &screen) << "nothing opened";
        }
        screen.Finish(true);
        H().Advance(0.1);
        ASSERT_EQ(StackSize(), base);
    }
}

TEST_F(CharacterDetailsScreenTest, TheCompanionKeepsHerLook) {
    OpenOwn(*Companion());
    const size_t stack = StackSize();
    Tap(SCREEN + "/Actions/Member/Customize");
    // Refused by a toast with her own wording, not the one for members of another guild, since she
    // belongs to the player's guild.
    EXPECT_EQ(TakeToast(), "Ilvane likes her look as it is.");
    EXPECT_EQ(StackSize(), stack);
}

TEST_F(CharacterDetailsScreenTest, TheTutorialStepThatAsksForAMembersSheetEndsOnItAndTheNextShows) {
    auto profile = Engine().GetPlayerProfile();
    profile->StartTutorial();
    // Set before the sheet opens, because opening it is what completes the step: 7 becomes 8, and
    // the dialog shows the text of step 8.
    profile->CurrentTutorialStep = 7; // "open a member"
    auto& screen = OpenOwn(*Companion());
    EXPECT_EQ(profile->CurrentTutorialStep, 8);
    ASSERT_TRUE(screen.TutorialDialog);
    EXPECT_TRUE(Shown("TutorialDialog/Panel"));
    EXPECT_NE(screen.TutorialDialog->ShownText().find("Gear and powers"), std::string::npos);

    Restart();
    // The test itself never saves, so the step can only have survived because the game saved it on
    // the way.
    EXPECT_EQ(Engine().GetPlayerProfile()->CurrentTutorialStep, 8) << "saved";
}

TEST_F(CharacterDetailsScreenTest, MissingOrStaleArgumentsCloseTheScreenWithoutDrawing) {
    const size_t base = StackSize();
    // The four ways to have no member: no arguments, arguments of another type, an unknown guild,
    // and a known guild without that member.
    for (NavigationArgs args : {NavigationArgs{}, NavigationArgs{std::make_shared<QuestArgs>(Guild::QuestType::Secondary)},
                                NavigationArgs{std::make_shared<CharacterDetailsArgs>("no such guild", OwnGamer()->Id)},
                                NavigationArgs{std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, "no such member")}}) {
        auto& screen = static_cast<CharacterDetailsScreen&>(Manager().LoadScreen(CharacterDetailsScreen::SCREEN_PATH, args, true));
        EXPECT_EQ(screen.SelectedHuman(), nullptr);
        EXPECT_EQ(screen.CharacterName->GetText(), "") << "nothing drawn";
        // Right after loading, the screen is still on the stack, as it closes a moment later and
        // not during the load. Code that opens it can therefore still use the returned reference
        // here.
        EXPECT_EQ(StackSize(), base + 1);
        // Fifty milliseconds are more than the delay before closing, so the stack is back at its
        // old height for the next arguments.
        H().Advance(0.05);
        EXPECT_EQ(StackSize(), base) << "closed after 16 ms";
    }
}

} // namespace
