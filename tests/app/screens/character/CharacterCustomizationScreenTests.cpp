/*
 * Exercises the screen on which a member's name and portrait are edited. Tests reach it directly,
 * with or without arguments, or through the member's sheet when the return to that sheet matters.
 * They type a name and browse portraits, then validate or press back, and compare the member's
 * character with what the screen shows. Edits stay in the screen until a valid name is validated;
 * then name and portrait are written to the character and saved together.
 */
#include "CharacterTestSupport.h"

#include <string>

#include "app/screens/character/CharacterCustomizationScreen.h"
#include "app/screens/character/CharacterDetailsScreen.h"
#include "guild/config/GameMasterData.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

using namespace GuildApp;
using Guild::GuildHuman;

namespace {

const std::string DETAILS = "Game/Screens/CharacterDetailsScreen";
const std::string SCREEN = "Game/Screens/CharacterCustomizationScreen";

class CharacterCustomizationScreenTest : public CharacterTest::CharacterScreenTest {
protected:
    CharacterCustomizationScreen& Open(NavigationArgs args) {
        auto& screen = static_cast<CharacterCustomizationScreen&>(
            Manager().LoadScreen(CharacterCustomizationScreen::SCREEN_PATH, std::move(args), true));
        // Lets the opening fade run out, so that taps reach the screen.
        H().Advance(0.5);
        return screen;
    }
    CharacterCustomizationScreen& OpenFor(const GuildHuman& member) {
        // The arguments carry ids, not the objects, so the screen has to find guild and member
        // again; the last test uses ids that lead nowhere.
        return Open(std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, member.Id));
    }
    // The member's sheet, then its customize button, as the player gets there.
    CharacterCustomizationScreen& OpenFromDetails(const GuildHuman& member) {
        Manager().LoadScreen(CharacterDetailsScreen::SCREEN_PATH, std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, member.Id),
                            true);
        H().Advance(0.5);
        EXPECT_TRUE(H().Tap(DETAILS + "/Actions/Member/Customize"));
        H().Advance(0.5);
        return *Top<CharacterCustomizationScreen>();
    }
    std::string Portrait() { return H().Get(SCREEN + "/Portrait/Picture").GetComponent<Platform::Image>()->sprite.path; }
    // Replaces the field's text as the player would: cleared, then typed.
    void TypeName(const std::string& name) {
        // Typing adds to what the field holds, so the old name is removed first. An empty name
        // leaves the field just cleared.
        H().Get(SCREEN + "/Form/Field").GetComponent<Platform::InputField>()->SetText("");
        auto r = H().Type(SCREEN + "/Form/Field", name);
        // A failed assertion leaves this helper only; the calling test carries on after it.
        ASSERT_TRUE(r) << r.reason;
    }
    // Takes an index into the full portrait list, as stored on the character. The screen's own
    // index counts the offered portraits, which start at entry 2, so full index 5 is offered index
    // 3.
    static std::string PortraitSprite(int index) {
        return "Sprites/" + Engine().GameMasterData().ListPortraitSprites.at(static_cast<size_t>(index));
    }
};

TEST_F(CharacterCustomizationScreenTest, ItStartsFromTheAvatarOfTheArgumentsOrOfThePlayersOwnGamer) {
    auto recruit = Recruit();
    auto& screen = OpenFor(*recruit);
    EXPECT_EQ(screen.GetScreenNameForAnalytics(), "SCREEN_CHARACTER_CUSTOMIZATION");
    EXPECT_EQ(screen.SelectedHuman(), recruit);
    EXPECT_EQ(H().LabelText(SCREEN + "/Header/Title"), recruit->Character->Name);
    EXPECT_EQ(screen.CharacterNameField->GetText(), recruit->Character->Name);
    EXPECT_EQ(Portrait(), PortraitSprite(recruit->Character->PortraitSpriteIndex));
    const auto& all = Engine().GameMasterData().ListPortraitSprites;
    EXPECT_EQ(screen.AvailablePortraits(), std::vector<std::string>(all.begin() + 2, all.end())) << "the first two are the game's own";
    // Closes the first screen before the second opens, so both are tested on the same stack.
    screen.Finish(true);
    H().Frame();

    // Null arguments are a valid call here and select the player's own gamer, unlike stale ids,
    // which close the screen.
    auto& own = Open(nullptr);
    EXPECT_EQ(own.SelectedHuman(), OwnGamer());
    EXPECT_EQ(own.CharacterNameField->GetText(), "Aldwyn");
    EXPECT_EQ(Portrait(), PortraitSprite(5));
}

TEST_F(CharacterCustomizationScreenTest, ThePortraitsGoRoundInBothDirections) {
    const int last = static_cast<int>(Engine().GameMasterData().ListPortraitSprites.size()) - 1;
    // Set before the screen opens, because it takes its starting portrait from the character at
    // that time.
    OwnGamer()->Character->PortraitSpriteIndex = last;
    auto& screen = Open(nullptr);
    // Two less than the stored index, since the two reserved portraits are not counted.
    EXPECT_EQ(screen.CurrentPortraitIndex(), last - 2);
    Tap(SCREEN + "/NextPortrait");
    EXPECT_EQ(Portrait(), PortraitSprite(2)) << "from the last to the first offered";
    Tap(SCREEN + "/PreviousPortrait");
    EXPECT_EQ(Portrait(), PortraitSprite(last)) << "and back";
    Tap(SCREEN + "/PreviousPortrait");
    EXPECT_EQ(Portrait(), PortraitSprite(last - 1));
    EXPECT_EQ(OwnGamer()->Character->PortraitSpriteIndex, last) << "nothing applied before validating";
}

TEST_F(CharacterCustomizationScreenTest, AValidatedLookIsSavedAndShownOnTheSheetBelow) {
    auto recruit = Recruit();
    // Kept as a copy, because after Restart() the member has to be looked up again in the newly
    // loaded guild.
    const std::string id = recruit->Id;
    // A known start in the middle of the list: one step forward makes 5, with no wrap to confuse
    // the result.
    recruit->Character->PortraitSpriteIndex = 4;
    OpenFromDetails(*recruit);
    // The spaces around the name are removed, and the two letters left are exactly the shortest
    // name accepted.
    TypeName(" Al ");
    Tap(SCREEN + "/NextPortrait");
    Tap(SCREEN + "/Validate");
    H().Advance(0.5);

    EXPECT_EQ(recruit->Character->Name, "Al");
    EXPECT_EQ(recruit->Character->PortraitSpriteIndex, 5);
    auto* details = Top<CharacterDetailsScreen>();
    ASSERT_TRUE(details) << "the customization closed";
    // The sheet was open below with the old name and portrait, so this shows that it draws itself
    // again on return.
    EXPECT_EQ(H().LabelText(DETAILS + "/Header/Title"), "Al");
    EXPECT_EQ(details->CharacterPortraitImage->sprite.path, PortraitSprite(5));

    Restart();
    auto saved = PlayerGuild()->GetHumanById(id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Character->Name, "Al");
    EXPECT_EQ(saved->Character->PortraitSpriteIndex, 5);
}

TEST_F(CharacterCustomizationScreenTest, AShortNameIsRefusedAndNothingChanges) {
    auto recruit = Recruit();
    const std::string name = recruit->Character->Name;
    const int portrait = recruit->Character->PortraitSpriteIndex;
    auto& screen = OpenFromDetails(*recruit);
    // The portrait is changed as well, so each refusal below also proves that a bad name holds
    // back the portrait.
    Tap(SCREEN + "/NextPortrait");
    // The length is counted after trimming: "  a" and " b " have three characters but one letter,
    // and the other two have none.
    for (const char* typed : {"  a", "", "   ", " b "}) {
        SCOPED_TRACE(typed);
        TypeName(typed);
        Tap(SCREEN + "/Validate");
        EXPECT_EQ(TakeToast(), "Avatar name needs at least 2 letters.");
        EXPECT_EQ(Top<CharacterCustomizationScreen>(), &screen) << "the screen stays";
        EXPECT_EQ(screen.CharacterNameField->GetText(), typed) << "with the input as typed";
        EXPECT_EQ(recruit->Character->Name, name);
        EXPECT_EQ(recruit->Character->PortraitSpriteIndex, portrait);
    }
}

TEST_F(CharacterCustomizationScreenTest, ALongNameIsTakenWholeOrRefusedWithTheLimit) {
    auto recruit = Recruit();
    const std::string name = recruit->Character->Name;
    auto& screen = OpenFromDetails(*recruit);
    const std::string tooLong = "Wandering Knight of Hollow"; // 26 letters: the field keeps them all
    TypeName(tooLong);
    EXPECT_EQ(screen.CharacterNameField->GetText(), tooLong);
    Tap(SCREEN + "/Validate");
    EXPECT_EQ(TakeToast(), "Avatar name can have at most 24 letters; it has 26.");
    EXPECT_EQ(Top<CharacterCustomizationScreen>(), &screen) << "the screen stays";
    EXPECT_EQ(recruit->Character->Name, name);

    const std::string atTheLimit = "Wandering Knight of Holl"; // 24
    // The same screen takes a second try after the refusal. Twenty-four letters pass, so the limit
    // itself is allowed.
    TypeName(atTheLimit);
    Tap(SCREEN + "/Validate");
    EXPECT_EQ(recruit->Character->Name, atTheLimit);
}

TEST_F(CharacterCustomizationScreenTest, TheBackKeyLeavesWithoutKeepingAnything) {
    auto recruit = Recruit();
    const std::string name = recruit->Character->Name;
    const int portrait = recruit->Character->PortraitSpriteIndex;
    OpenFromDetails(*recruit);
    TypeName("Somebody Else");
    Tap(SCREEN + "/NextPortrait");
    // Name and portrait are both edited at this point, and a tap on Validate instead would have
    // stored them.
    H().PressBack();
    H().Advance(0.5);
    EXPECT_TRUE(Top<CharacterDetailsScreen>());
    EXPECT_EQ(recruit->Character->Name, name);
    EXPECT_EQ(recruit->Character->PortraitSpriteIndex, portrait);
    EXPECT_EQ(H().LabelText(DETAILS + "/Header/Title"), recruit->Character->GetCompleteName());
}

TEST_F(CharacterCustomizationScreenTest, AReservedPortraitStaysUntilThePlayerBrowses) {
    auto companion = Companion();
    EXPECT_EQ(companion->Character->PortraitSpriteIndex, 1) << "the companion's own";
    auto recruit = Recruit();
    // Index 0 is one of the two reserved portraits, so it has no place among the offered ones. The
    // screen must still show it, and must not replace it with an offered one when just the name is
    // validated.
    recruit->Character->PortraitSpriteIndex = 0;
    OpenFor(*recruit);
    EXPECT_EQ(Portrait(), PortraitSprite(0));
    TypeName("Ilva");
    Tap(SCREEN + "/Validate");
    EXPECT_EQ(recruit->Character->Name, "Ilva");
    EXPECT_EQ(recruit->Character->PortraitSpriteIndex, 0) << "not browsed: kept";
    // Lets the validated screen close before it is opened again for the same member.
    H().Advance(0.5);

    OpenFor(*recruit);
    // Browsing from a reserved portrait starts at the first one offered, full index 2; from then
    // on index 0 cannot be reached with the buttons.
    Tap(SCREEN + "/NextPortrait");
    EXPECT_EQ(Portrait(), PortraitSprite(2));
}

TEST_F(CharacterCustomizationScreenTest, StaleArgumentsCloseTheScreen) {
    const size_t base = StackSize();
    // One pair has an unknown guild with a real member id, the other the real guild with an
    // unknown member, so both lookups are seen to fail.
    for (auto args : {std::make_shared<CharacterDetailsArgs>("no such guild", OwnGamer()->Id),
                      std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, "no such member")}) {
        auto& screen = static_cast<CharacterCustomizationScreen&>(
            Manager().LoadScreen(CharacterCustomizationScreen::SCREEN_PATH, args, true));
        EXPECT_EQ(screen.SelectedHuman(), nullptr);
        // Read before any frame runs: the title must stay empty from the start, even though the
        // screen is on the stack until it closes.
        EXPECT_EQ(screen.PlayerNameTitle->GetText(), "");
        H().Advance(0.05);
        EXPECT_EQ(StackSize(), base);
    }
}

} // namespace
