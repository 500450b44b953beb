/*
 * Drives the form that founds a guild through the running app: typed names, portrait and gender
 * choice, the game that results, and what happens when old saves are damaged or a save fails. The
 * tests tap and type by scene path, then read the result from the screen stack, the labels, the
 * season and guild in memory, and the key files under the test's save root. Saves are written by a
 * background worker, so a test waits for it before it reads or cuts a file. Tests that start the
 * app again on such a file first take down the harness, then wait, then reset the platform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <fstream>
#include <iterator>

#include "ScreenTestSupport.h"
#include "common/FailingKeySaver.h"
#include "engine/core/DataContainer.h"
#include "app/screens/create/CreateCharacterScreen.h"
#include "app/screens/tutorial/IlvaneTutorialScreen.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/config/GameMasterData.h"
#include "guild/triumphs/TriumphEngine.h"
#include "guild/members/GuildHuman.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Image.h"

using GuildApp::CreateCharacterScreen;

namespace {

// Shared by the plain form tests and the damaged save tests below. The helpers only act on the
// form; the fixture starts nothing, so each test calls StartApp or NewGame itself.
class CreateCharacterTest : public ScreenTest::ScreenFixture {
protected:
    CreateCharacterScreen& Form() {
        // A missing form is reported with the screen stack. EXPECT is used because gtest's ASSERT
        // macros return without a value and so cannot stand in a function that returns one.
        auto* form = Screen<CreateCharacterScreen>();
        EXPECT_TRUE(form) << StackText();
        return *form;
    }
    // The shown face is known only by its sprite path, so tests compare it with "Sprites/" plus an
    // entry of the game data's portrait list.
    std::string ShownPortrait() { return H().Get("GameScene/Screens/CreateCharacterScreen/Portrait/Picture").GetComponent<Platform::Image>()->sprite.path; }

    // A failed ASSERT in here leaves only this helper, not the test that called it; the checks
    // that follow in the test still run.
    void Fill(const std::string& character, const std::string& human, const std::string& guild) {
        const std::string form = "GameScene/Screens/CreateCharacterScreen/Form/";
        ASSERT_TRUE(H().Type(form + "CharacterName/Field", character));
        ASSERT_TRUE(H().Type(form + "HumanName/Field", human));
        ASSERT_TRUE(H().Type(form + "GuildName/Field", guild));
    }
    // Only taps; it advances no time itself. Tests that look at what comes after the founding,
    // such as a settled screen stack or a toast, advance the clock on their own.
    void Validate() { ASSERT_TRUE(H().Tap("GameScene/Screens/CreateCharacterScreen/Validate")); }
};

TEST_F(CreateCharacterTest, AFirstStartShowsTheFormWithTheFirstOfferedPortrait) {
    StartApp();
    EXPECT_EQ(StackText(), "CreateCharacterScreen");
    EXPECT_TRUE(analytics->Sent("SCREEN_CREATE"));
    const auto& all = Engine().GameMasterData().ListPortraitSprites;
    // Guards the lines below: entry 3 is read, and the unsigned size minus 2 would wrap round for
    // a list shorter than two.
    ASSERT_GT(all.size(), 3u);
    EXPECT_EQ(Form().AvailablePortraits().size(), all.size() - 2) << "the two leading portraits are not offered";
    // Woman is chosen at first: the first offered woman's face shows (portrait 2 is a man's).
    EXPECT_EQ(ShownPortrait(), "Sprites/" + all[3]);
    EXPECT_EQ(Form().SelectedGender(), 0);
    // Showing the form founds nothing: there is no season until the names are accepted.
    EXPECT_FALSE(Engine().GetSeason());
}

// Names are trimmed first; fewer than two code points left refuses the whole form.
TEST_F(CreateCharacterTest, EveryNameNeedsTwoToTwentyFourCharactersAndARefusalNamesItsField) {
    struct Case {
        std::string character;
        std::string human;
        std::string guild;
        const char* refusal; // none: accepted
    };
    // One over the upper limit: 24 + 1 = 25 characters, the number the refusal quotes back.
    const std::string tooLong(CreateCharacterScreen::MAX_NAME_LENGTH + 1, 'x');
    // The first three rows fall below the minimum once trimmed: " a " leaves one letter, "R" is
    // one, and three spaces leave none. "Al", "Bo" and "Ké" sit exactly on the minimum of two. The
    // accepted row has to stay last, because it saves a game and the next Restart would then open
    // the hub in place of the form.
    const Case cases[] = {
        {" a ", "Robin", "Lantern Keepers", "Your avatar's name needs at least 2 letters."},
        {"Aldwyn", "R", "Lantern Keepers", "Your gamer name needs at least 2 letters."},
        {"Aldwyn", "Robin", "   ", "Your guild's name needs at least 2 letters."},
        {"Aldwyn", "Robin", tooLong, "Your guild's name can have at most 24 letters; it has 25."},
        {"Al", "Bo", "Ké", nullptr},
    };
    StartApp();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character + "|" + c.human + "|" + c.guild);
        Restart();
        Fill(c.character, c.human, c.guild);
        Validate();
        if (c.refusal) {
            // A missing toast turns into "(none)", so the failure message shows that nothing was
            // said instead of the test reading an empty optional.
            EXPECT_EQ(ShownToast().value_or("(none)"), c.refusal);
            EXPECT_FALSE(Engine().GetSeason());
            EXPECT_EQ(StackText(), "CreateCharacterScreen");
            continue;
        }
        ASSERT_TRUE(Engine().GetSeason());
        EXPECT_EQ(PlayerGuild()->Name, "Ké");
    }
}

// The form offers the list without its first two entries, so offered position 0 is all[2] and
// position 1 is all[3], where it starts. Going back twice shows all[2] and then wraps to the last;
// going on wraps to all[2] again. The saved index counts in the whole list: position 1 + 2 = 3.
TEST_F(CreateCharacterTest, PortraitArrowsWrapAndTheGameGetsTheIndexInTheWholeList) {
    StartApp();
    const auto& all = Engine().GameMasterData().ListPortraitSprites;
    const std::string root = "GameScene/Screens/CreateCharacterScreen/";
    ASSERT_TRUE(H().Tap(root + "PreviousPortrait"));
    EXPECT_EQ(ShownPortrait(), "Sprites/" + all[2]);
    ASSERT_TRUE(H().Tap(root + "PreviousPortrait"));
    EXPECT_EQ(ShownPortrait(), "Sprites/" + all.back()) << "back from the first shows the last";
    ASSERT_TRUE(H().Tap(root + "NextPortrait"));
    EXPECT_EQ(ShownPortrait(), "Sprites/" + all[2]) << "on from the last shows the first";
    // Moves on to all[3], a woman's face, so that choosing Man next has a face to replace.
    ASSERT_TRUE(H().Tap(root + "NextPortrait"));
    // A man's face for Man: the woman's shown goes to the first man's, one of his may follow.
    ASSERT_TRUE(H().Tap(root + "Genders/Male"));
    EXPECT_EQ(ShownPortrait(), "Sprites/" + all[2]);
    ASSERT_TRUE(H().Tap(root + "NextPortrait"));
    // The arrow went on from all[2] to all[3], a woman's face, and the gender stays Man: the
    // arrows run through all offered portraits and leave the chosen gender alone.
    EXPECT_EQ(Form().SelectedGender(), 1);
    // Section 0 is Woman and section 1 is Man, the same numbers as the selected gender. The chosen
    // one is fully opaque, the other takes the form's dimmed alpha.
    EXPECT_FLOAT_EQ(Form().GenderSections[1]->alpha, 1.0f);
    EXPECT_FLOAT_EQ(Form().GenderSections[0]->alpha, Form().UnselectedSectionAlpha);

    Fill("Aldwyn", "Robin", "Lantern Keepers");
    Validate();
    auto guild = PlayerGuild();
    ASSERT_TRUE(guild);
    auto player = guild->GetHumanById(Engine().GetPlayerProfile()->CoachHumanId);
    ASSERT_TRUE(player && player->Character);
    EXPECT_EQ(player->Character->PortraitSpriteIndex, 3) << "second offered portrait = index 3 of the whole list";
    EXPECT_EQ(player->Character->Gender, 1);
}

// The new game: the guild is made and saved, the hub loads under the tutorial screen, which
// fades in on top; the creation screen is gone after the frame.
TEST_F(CreateCharacterTest, CreationSavesTheGuildAndOpensTheHubUnderTheTutorial) {
    StartApp();
    Fill("Aldwyn", "Robin", "Lantern Keepers");
    Validate();
    EXPECT_EQ(StackText(), "NextGameScreen- IlvaneTutorialScreen");
    EXPECT_TRUE(Top<GuildApp::IlvaneTutorialScreen>());
    const auto& events = analytics->Events;
    // Gives an event's place in the list. An event that was not sent gets the list's size, which
    // is greater than any real place.
    const auto at = [&](const char* name) { return std::find(events.begin(), events.end(), name) - events.begin(); };
    // Has to be asserted first: if this event were missing, its place would be the list's size and
    // the order check below would pass without it.
    ASSERT_TRUE(analytics->Sent("EVENT_TEAM_CREATED"));
    EXPECT_LT(at("SCREEN_NEXT_GAME"), at("SCREEN_ILVANE_TUTORIAL"));
    EXPECT_LT(at("SCREEN_ILVANE_TUTORIAL"), at("EVENT_TEAM_CREATED")) << "sent once both screens are loaded";

    // The files are written in the background, so looking for them without this wait could come
    // too early.
    Engine().WaitForSaves();
    EXPECT_TRUE(std::filesystem::exists(saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON)));
    EXPECT_TRUE(std::filesystem::exists(saveRoot.KeyFile(Guild::GuildEngine::PREFS_PLAYER)));
    auto guild = PlayerGuild();
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->Name, "Lantern Keepers");
    ASSERT_EQ(guild->ListPlayers.size(), 2u) << "the player's gamer and the companion";
    // The gamer carries the human name and the character the avatar's name; this pair of checks
    // would catch the two fields being swapped.
    EXPECT_EQ(guild->ListPlayers[0]->Name, "Robin");
    EXPECT_EQ(guild->ListPlayers[0]->Character->Name, "Aldwyn");
}

// Names are stored and shown exactly as typed: no template token of them is expanded and no tag
// of them is read.
TEST_F(CreateCharacterTest, TypedNamesAreKeptAndShownAsTyped) {
    StartApp();
    Fill("<b>COACH</b>", "GUILD PLAYER", "<i>RCITY</i> Hall");
    Validate();
    auto guild = PlayerGuild();
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->Name, "<i>RCITY</i> Hall");
    EXPECT_EQ(guild->ListPlayers[0]->Name, "GUILD PLAYER");
    EXPECT_EQ(guild->ListPlayers[0]->Character->Name, "<b>COACH</b>");
    // The welcome shows the avatar's name and the hub's title the guild's, so two different labels
    // are checked for tags left standing as plain text.
    EXPECT_EQ(H().LabelText("GameScene/Screens/IlvaneTutorialScreen/Welcome"), "Welcome to the guild, <b>COACH</b>!");
    EXPECT_EQ(H().LabelText("GameScene/Screens/NextGameScreen/Header/Title"), "<i>RCITY</i> Hall");
}

TEST_F(CreateCharacterTest, AStartWithASaveGoesStraightToTheHub) {
    StartApp();
    Fill("Aldwyn", "Robin", "Lantern Keepers");
    Validate();
    // Drops the events of the first start and the founding, so that the exact list below holds
    // only those of the second start.
    analytics->Events.clear();
    Restart(); // the harness runs the first frame
    EXPECT_EQ(StackText(), "NextGameScreen");
    // The hub loads inside the form's arrival, so its event comes first.
    EXPECT_EQ(analytics->Events, (std::vector<std::string>{"SCREEN_NEXT_GAME", "SCREEN_CREATE"}));
    EXPECT_FALSE(Screen<CreateCharacterScreen>());
    EXPECT_EQ(H().LabelText("GameScene/Screens/NextGameScreen/Header/Title"), "Lantern Keepers");
}


// A saved game whose season or profile cannot be read: the form says which file and where its
// copy lies; founding a guild keeps the other file aside first and says so; nothing is lost.
class DamagedSaveTest : public CreateCharacterTest {
protected:
    // Read in binary, so that no byte is translated and two files can be compared exactly. A file
    // that is missing gives an empty string, so a check for 40 bytes also proves that the file
    // exists.
    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A game saved, then one of its files cut short, and the app started on it.
    void DamagedStart(const std::string& key) {
        // The order matters: the save is finished, the app taken down and the worker idle before
        // the file is touched. A save still under way could otherwise write a whole file over the
        // cut one.
        NewGame();
        Engine().WaitForSaves();
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        // Read before the file is opened for writing, since opening it with trunc empties it. The
        // first 40 bytes are then written back, and the temporary stream closes at the end of its
        // statement, before the app starts.
        const std::string bytes = Bytes(saveRoot.KeyFile(key));
        std::ofstream(saveRoot.KeyFile(key), std::ios::binary | std::ios::trunc) << bytes.substr(0, 40);
        StartApp();
    }
};

TEST_F(DamagedSaveTest, TheFormNamesTheDamagedFileAndANewGameKeepsTheOtherAside) {
    namespace fs = std::filesystem;
    // Runs once with the season damaged and the profile intact, and once the other way round,
    // since either file alone must bring up the form.
    for (const std::string damaged : {Guild::GuildEngine::PREFS_SEASON, Guild::GuildEngine::PREFS_PLAYER}) {
        SCOPED_TRACE(damaged);
        const std::string intact =
            damaged == Guild::GuildEngine::PREFS_SEASON ? Guild::GuildEngine::PREFS_PLAYER : Guild::GuildEngine::PREFS_SEASON;
        DamagedStart(damaged);
        ASSERT_EQ(StackText(), "CreateCharacterScreen") << "no blank hub over a damaged game";
        const std::string notice = Form().NoticeText();
        const fs::path copy = saveRoot.KeyFile(damaged).string() + ".unreadable";
        EXPECT_NE(notice.find(damaged), std::string::npos) << notice;
        EXPECT_NE(notice.find(copy.string()), std::string::npos) << notice;
        EXPECT_EQ(Bytes(copy).size(), 40u) << "the damaged file is the copy";
        // Taken before the founding, because the new game writes its own data under this same key.
        const std::string intactBytes = Bytes(saveRoot.KeyFile(intact));

        Fill("Brannoc", "Sam", "Ember Wardens");
        Validate();
        H().Advance(0.5);
        EXPECT_EQ(StackText(), "NextGameScreen- IlvaneTutorialScreen");
        const fs::path kept = saveRoot.KeyFile(intact).string() + Guild::GuildEngine::BEFORE_NEW_GAME_SUFFIX;
        EXPECT_EQ(Bytes(kept), intactBytes) << "the readable file of the old game is kept";
        const std::string toast = ShownToast().value_or("");
        EXPECT_NE(toast.find(kept.parent_path().string()), std::string::npos) << toast;
        EXPECT_NE(toast.find(Guild::GuildEngine::BEFORE_NEW_GAME_SUFFIX), std::string::npos) << toast;
        // Founding the new guild has not touched the copy of the damaged file.
        EXPECT_EQ(Bytes(copy).size(), 40u);

        // The new game is the one saved.
        Restart();
        EXPECT_EQ(StackText(), "NextGameScreen");
        EXPECT_EQ(PlayerGuild()->Name, "Ember Wardens");
        // Takes the app down and waits for the worker before the save folder is deleted, so that
        // no late write brings a file back and the next round starts from an empty folder.
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        fs::remove_all(saveRoot.KeyFile(damaged).parent_path());
    }
}

TEST_F(DamagedSaveTest, ANewGameThatCannotBeSavedSaysSoAndStaysOnTheForm) {
    StartApp();
    auto& container = VexoEngine20::DataContainer::Instance();
    auto real = container.DataSaver;
    // Wraps the real saver and makes the season's key fail. It is in place only for filling in and
    // sending the form; the real one is put back before time goes on.
    container.DataSaver = std::make_shared<VexoTest::FailingKeySaver>(real, Guild::GuildEngine::PREFS_SEASON);
    Fill("Brannoc", "Sam", "Ember Wardens");
    Validate();
    container.DataSaver = real;
    H().Advance(0.5);
    EXPECT_EQ(StackText(), "CreateCharacterScreen");
    EXPECT_NE(Form().NoticeText().find("could not be saved (disk full)"), std::string::npos) << Form().NoticeText();
}


// The old game's whole save (season, profile, inbox, feed, bounties, personalities...) is copied
// aside, and the new guild starts with none of it: after a damaged season file the player founds
// a guild and meets no mail, post or bounty of the old game.
TEST_F(DamagedSaveTest, ANewGameOverAnOldOneStartsEveryKeyFreshAndKeepsTheOldAside) {
    namespace fs = std::filesystem;
    NewGame();
    auto& container = VexoEngine20::DataContainer::Instance();
    // Asks the container for the engine at each call instead of keeping a pointer, since the app
    // is taken down and started again between the calls.
    auto subjects = [&] {
        std::vector<std::string> out;
        for (const auto& m : container.GetPostmanEngine()->GetListAllMessages()) out.push_back(m->subject);
        return out;
    };
    auto posts = [&] { return container.GetPersonaEngine()->GetListMessages().size(); };
    // What a game holds on its first day.
    const auto freshSubjects = subjects();
    const size_t freshPosts = posts();
    auto& bounties = Guild::BountyEngine::Instance();
    // A bounty is started so that the old save holds one in progress; without it the check on
    // bounty states at the end would prove nothing.
    bounties.UpdateChallenges(Engine().GameMasterData());
    auto offered = bounties.ListBounties.front();
    ASSERT_TRUE(bounties.StartBounty(offered, *offered->GetTemplate(), *Profile()));
    for (int day = 0; day < 3; ++day) Engine().EndDay(true);
    Engine().WaitForSaves();
    // These two make sure the old game really differs from a first day. Otherwise the equal mail
    // and posts at the end could not show that anything was cleared.
    ASSERT_GT(subjects().size(), freshSubjects.size()) << "the old game has mail of its days";
    ASSERT_GT(posts(), freshPosts) << "the old game has posts of its days";

    // Every key file of the old game but the season, which is then damaged.
    std::vector<std::pair<fs::path, std::string>> oldFiles;
    for (const auto& entry : fs::directory_iterator(saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON).parent_path()))
        if (entry.path().extension() == ".binary" && entry.path() != saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON))
            oldFiles.emplace_back(entry.path(), Bytes(entry.path()));
    // Keeps the loop over these files further down from passing on an empty or nearly empty list.
    ASSERT_GE(oldFiles.size(), 4u) << "profile, inbox, feed, bounties at least";
    harness.reset();
    VexoEngine20::SaveWorker::WaitIdle();
    Platform::ResetAllForTests();
    const fs::path season = saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON);
    const std::string seasonBytes = Bytes(season);
    std::ofstream(season, std::ios::binary | std::ios::trunc) << seasonBytes.substr(0, 40);
    StartApp();
    ASSERT_EQ(StackText(), "CreateCharacterScreen");
    Fill("Brannoc", "Sam", "Ember Wardens");
    Validate();
    H().Advance(0.5);
    ASSERT_EQ(StackText(), "NextGameScreen- IlvaneTutorialScreen");
    // The copies and the new files must be on disk before their bytes are compared.
    Engine().WaitForSaves();

    // Each old file is expected under its full name with the suffix added, byte for byte as it was
    // before the app was taken down.
    for (const auto& [file, bytes] : oldFiles) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(Bytes(file.string() + Guild::GuildEngine::BEFORE_NEW_GAME_SUFFIX), bytes) << "kept aside as it was";
    }
    EXPECT_EQ(Engine().GetSeason()->CurrentDay, 0);
    EXPECT_EQ(subjects(), freshSubjects) << "the inbox of a first day, and nothing of the old game";
    EXPECT_EQ(posts(), freshPosts) << "the feed of a first day";
    for (const auto& bounty : bounties.ListBounties)
        EXPECT_NE(bounty->State, Guild::ChallengeState::IN_PROGRESS) << "no bounty of the old game goes on";
    EXPECT_TRUE(Guild::TriumphEngine::Instance().GetCharacterProfiles().empty());

    // And after a restart the new game's files are the ones read.
    Restart();
    // Until here the checks could be met from memory alone; after the restart the guild and its
    // mail come from the saved files.
    EXPECT_EQ(PlayerGuild()->Name, "Ember Wardens");
    EXPECT_EQ(subjects(), freshSubjects);
}

} // namespace
