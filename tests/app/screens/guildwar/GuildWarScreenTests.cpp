/*
 * Drives the guild war screen in a headless scene by tapping objects at their scene paths and
 * reading labels, then checks the guilds' gold behind it. A test first leaves one war template
 * with OnlyWar and only then opens the screen with OpenWar, since the screen draws its war from
 * the castle metadata that the fixture has cloned. Contests take time on the harness's clock, so
 * RunContest moves past one before its result is read. Tests about gold read it again after
 * Restart, which tells what was saved from what only changed in memory.
 */
#include "GuildWarTestSupport.h"

#include <algorithm>

#include "app/screens/guildwar/GuildWarScreen.h"
#include "app/screens/guildwar/GuildWarUnitCell.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/GuildBuildingInstance.h"
#include "guild/castle/GuildCastle.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/members/GuildHuman.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/serialization/RecordOps.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

using Guild::CastleEngine;
using GuildApp::GuildWarScreen;

namespace {

constexpr const char ROOT[] = "Game/Screens/GuildWarScreen";

// Paths in the helpers are relative to the screen: InScreen("Validate") gives
// "Game/Screens/GuildWarScreen/Validate".
std::string InScreen(const std::string& path) { return std::string(ROOT) + "/" + path; }
// The id in a cell's name is also the unit's index in ListGuildWarUnits, so Cell(1) shows
// ListGuildWarUnits[1].
std::string Cell(int id) { return InScreen("Units/Content/GuildWarUnitCell" + std::to_string(id)); }

class GuildWarScreenTest : public GuildWarTest::Fixture {
protected:
    // The same object the engine holds, not a copy of it, so a change made here in a test is what
    // the engine reads.
    std::shared_ptr<Guild::CastleMetadatas> metadatas;

    void SetUp() override {
        Fixture::SetUp();
        // Runs after the base SetUp, which starts the game. The deep clone keeps a test's edits to
        // units and templates away from the metadata object the engine had before.
        metadatas = Platform::DeepClone(CastleEngine::Instance().GetMetadatas());
        CastleEngine::Instance().Metadatas = metadatas;
    }
    // The only war the screen can draw.
    void OnlyWar(int contests, std::vector<int32_t> ownUnits, int goldReward = 25) {
        auto war = std::make_shared<Guild::GuildWar>();
        war->Name = "Test Skirmish";
        war->Description = "Over a fence.";
        war->NumberOfContests = contests;
        war->GoldReward = goldReward;
        // Units the war brings along: they count towards NumberOfContests and cannot be dropped.
        // With 3 contests and {0}, two picks are left to the player.
        war->ListContestUnits = std::move(ownUnits);
        // Replaces the whole list instead of adding to it, so a random draw has just one possible
        // result.
        metadatas->ListGuildWarTemplates = {war};
    }
    GuildWarScreen& OpenWar() { return Open<GuildWarScreen>(GuildWarScreen::SCREEN_PATH); }
    std::string Text(const std::string& path) { return H().Get(InScreen(path)).GetComponent<Platform::Label>()->GetText(); }
    // Looks at the parents too: "Contest/Panel/Next" reads as inactive whenever the whole Contest
    // panel is hidden, whatever its own flag says.
    bool Active(const std::string& path) { return H().Get(InScreen(path)).ActiveInHierarchy(); }
    bool Picked(int id) { return H().Get(Cell(id)).GetComponent<GuildApp::GuildWarUnitCell>()->IsSelected(); }
    bool ValidateEnabled() { return H().Get(InScreen("Validate")).GetComponent<Platform::Button>()->IsInteractable(); }
    // One contest's running time, and a little more.
    void RunContest(const GuildWarScreen& screen) { H().Advance(screen.ContestDuration / 1000.0 + 0.1); }
    // Lets the expected result texts be built from whichever rivals were drawn.
    static std::string Name(const std::shared_ptr<Guild::GuildTeam>& team) { return team->Name; }
};

TEST_F(GuildWarScreenTest, PicksAreToppedUpToExactlyTheWarsContestCountBeforeTheWarStarts) {
    OnlyWar(3, {0});
    auto& screen = OpenWar();
    EXPECT_EQ(Text("Header/Title"), "Test Skirmish");
    EXPECT_EQ(Text("Hint"), "Over a fence.");
    EXPECT_EQ(Text("Picked"), "1/3 units picked");
    // There is a cell for each unit of the metadata, however few the war's contests need.
    EXPECT_EQ(H().Get(InScreen("Units/Content")).ChildCount(), metadatas->ListGuildWarUnits.size());
    EXPECT_EQ(H().LabelText(Cell(1) + "/Name"), metadatas->ListGuildWarUnits[1]->Name);
    // The barracks strengthen unit 1; a new castle has built only its keep.
    EXPECT_EQ(H().LabelText(Cell(1) + "/Bonus"), "Castle bonus: +0");

    // The war's own unit stays picked, and nothing starts before the count is reached.
    EXPECT_TRUE(Picked(0));
    // Tap returns false when the target does not take the tap, which is how a locked cell shows
    // itself here.
    EXPECT_FALSE(H().Tap(Cell(0)));
    EXPECT_FALSE(ValidateEnabled());
    EXPECT_FALSE(H().Tap(InScreen("Validate")));
    // Calls the handler directly, past the disabled button: the handler has to refuse 1 of 3 picks
    // by itself.
    screen.OnStartTournamentClick();
    EXPECT_FALSE(Active("Contest"));

    ASSERT_TRUE(H().Tap(Cell(1)));
    ASSERT_TRUE(H().Tap(Cell(2)));
    EXPECT_EQ(Text("Picked"), "3/3 units picked");
    EXPECT_TRUE(ValidateEnabled());
    // Full: another unit does nothing and tells nothing; a picked one can be dropped again.
    ASSERT_TRUE(H().Tap(Cell(3)));
    // The tap above did land, unlike the one on the locked cell 0, yet it leaves the selection as
    // it was.
    EXPECT_FALSE(Picked(3));
    EXPECT_EQ(Text("Picked"), "3/3 units picked");
    EXPECT_EQ(ToastCount(), 0u);
    // Dropping unit 2 brings the picks from 3 down to 2, which disables Validate and makes room
    // for unit 3.
    ASSERT_TRUE(H().Tap(Cell(2)));
    EXPECT_FALSE(ValidateEnabled());
    ASSERT_TRUE(H().Tap(Cell(3)));
    // Kept in picking order: 0 came with the war, 1 was tapped next, 2 was removed and 3 went to
    // the end.
    EXPECT_EQ(screen.SelectedUnits(), (std::vector<int32_t>{0, 1, 3}));

    ASSERT_TRUE(H().Tap(InScreen("Validate")));
    EXPECT_TRUE(Active("Contest"));
    EXPECT_TRUE(screen.IsContestRunning());
    // Next stays hidden while the contest runs, so the player cannot skip ahead.
    EXPECT_FALSE(Active("Contest/Panel/Next"));
    // Contests follow the order of SelectedUnits, so the first one belongs to unit 0.
    const auto& first = *metadatas->ListGuildWarUnits[0];
    EXPECT_EQ(Text("Contest/Panel/Title"), first.Name);
    const auto& messages = first.ListContestMessages;
    // The screen may show any line of the unit's list, so the test asks only that the text is one
    // of them.
    EXPECT_NE(std::find(messages.begin(), messages.end(), Text("Contest/Panel/Message")), messages.end());
    // The panel covers the picks, and a second start does nothing.
    EXPECT_FALSE(H().Tap(Cell(2)));
    screen.OnStartTournamentClick();
    EXPECT_EQ(screen.CurrentContestIndex(), 0);
}

// Every die has one face and no castle helps: every contest is a tie of all guilds.
TEST_F(GuildWarScreenTest, TiedContestsRankThePlayersGuildFirstAndItsGoldIsSaved) {
    // Changed before the screen opens. With one face the roll is 1 for every guild, which gives
    // the "- 1" scores below.
    for (auto& unit : metadatas->ListGuildWarUnits) unit->ContestDice = 1;
    OnlyWar(2, {0, 2}, 25);
    // The reward grows with this level: 25 gold at level 2 makes the 50 expected at the end.
    PlayerGuild()->ListPlayers.front()->Character->Level = 2;
    const int gold = PlayerGuild()->Gold;
    auto& screen = OpenWar();
    // The war's own units fill it: it can start at once and nothing more can be picked.
    EXPECT_TRUE(ValidateEnabled());
    ASSERT_TRUE(H().Tap(Cell(1)));
    EXPECT_EQ(Text("Picked"), "2/2 units picked");

    const auto participants = screen.Tournament().GetParticipants();
    // An assertion that stops the test, because participants[1] to participants[3] are read below.
    ASSERT_EQ(participants.size(), 4u) << "the player's guild and three rivals";
    EXPECT_EQ(participants.front(), PlayerGuild());
    ASSERT_TRUE(H().Tap(InScreen("Validate")));
    RunContest(screen);
    EXPECT_FALSE(screen.IsContestRunning());
    // Tied guilds keep the order of the participants, and the four ranks earn 3, 2, 1 and 0
    // points. The number before the brackets is the contest score.
    EXPECT_EQ(Text("Contest/Panel/Message"), "1. Lantern Keepers - 1 (3pts)\n2. " + Name(participants[1]) + " - 1 (2pts)\n3. " +
                                                 Name(participants[2]) + " - 1 (1pts)\n4. " + Name(participants[3]) +
                                                 " - 1 (0pts)\n");
    ASSERT_TRUE(H().Tap(InScreen("Contest/Panel/Next")));
    // The second contest uses the second pick, unit 2, and not the unit whose index equals the
    // contest's.
    EXPECT_EQ(Text("Contest/Panel/Title"), metadatas->ListGuildWarUnits[2]->Name);
    screen.OnNextContestClick(); // while it runs: nothing
    RunContest(screen);
    EXPECT_EQ(PlayerGuild()->Gold, gold) << "no gold before the end";

    ASSERT_TRUE(H().Tap(InScreen("Contest/Panel/Next")));
    // After the last contest Next leads to the end panel, and -1 means that no contest is current.
    EXPECT_EQ(screen.CurrentContestIndex(), -1);
    EXPECT_TRUE(Active("End"));
    EXPECT_FALSE(Active("Contest/Panel/Next"));
    EXPECT_EQ(Text("End/Panel/Title"), "Test Skirmish");
    // Totals over two equal contests: 3+3, 2+2, 1+1 and 0+0 points.
    EXPECT_EQ(Text("End/Panel/Results"), "1. Lantern Keepers - 6pts\n2. " + Name(participants[1]) + " - 4pts\n3. " +
                                             Name(participants[2]) + " - 2pts\n4. " + Name(participants[3]) + " - 0pts\n");
    EXPECT_EQ(Text("End/Panel/Winner"), "Lantern Keepers wins the war!");
    EXPECT_EQ(Text("End/Panel/Reward/Value"), "Reward: 50 gold");
    EXPECT_EQ(PlayerGuild()->Gold, gold + 50);

    Restart();
    EXPECT_EQ(PlayerGuild()->Gold, gold + 50);
}

// Two rivals whose barracks give them far more than any die.
TEST_F(GuildWarScreenTest, ARivalWinnerIsPaidByThePlayersLevelAndAShortSeasonFieldsEveryRival) {
    // Fought with unit 1, the one the barracks strengthen, so the rivals' castles below decide the
    // war.
    OnlyWar(1, {1}, 30);
    std::vector<std::shared_ptr<Guild::GuildTeam>> rivals;
    for (const auto& team : Season()->ListTeams)
        if (team != PlayerGuild() && rivals.size() < 2) rivals.push_back(team);
    // Three teams leave two rivals, one fewer than the war fields in a full season, so both take
    // part.
    Season()->ListTeams = {rivals[0], PlayerGuild(), rivals[1]};
    for (const auto& rival : rivals) {
        rival->GuildCastle = CastleEngine::Instance().InitCastle();
        auto barracks = std::make_shared<Guild::GuildBuildingInstance>("BLBARRK");
        // Both rivals get the same bonus, so their dice settle which of them wins. The test
        // therefore reads the winner from the standings and requires only that it is not the
        // player's guild.
        barracks->Level = 50;
        rival->GuildCastle->ListBuildingInstances.push_back(barracks);
    }
    // Keyed by id, since the ids still match after Restart while the team objects are new ones.
    std::map<std::string, int> gold;
    for (const auto& team : Season()->ListTeams) gold[team->Id] = team->Gold;
    const int level = PlayerGuild()->GetPowerLevel();

    auto& screen = OpenWar();
    EXPECT_EQ(screen.Tournament().GetParticipants().size(), 3u);
    ASSERT_TRUE(H().Tap(InScreen("Validate")));
    RunContest(screen);
    // With a single contest, the first Next already opens the end panel.
    ASSERT_TRUE(H().Tap(InScreen("Contest/Panel/Next")));
    const auto winner = screen.Tournament().GetStandings().front().Team;
    ASSERT_NE(winner, PlayerGuild());
    EXPECT_EQ(Text("End/Panel/Winner"), Name(winner) + " wins the war!");
    // The rival is paid by the level of the player's guild, not its own: at level 2 it would get
    // 30 * 2 = 60 gold.
    EXPECT_EQ(winner->Gold, gold[winner->Id] + 30 * level);
    EXPECT_EQ(PlayerGuild()->Gold, gold[PlayerGuild()->Id]);

    // The winner pointer still leads to the team from before Restart, so the reloaded team is
    // looked up by this id.
    const std::string winnerId = winner->Id;
    Restart();
    EXPECT_EQ(Season()->GetTeamById<Guild::GuildTeam>(winnerId)->Gold, gold[winnerId] + 30 * level);
    EXPECT_EQ(PlayerGuild()->Gold, gold[PlayerGuild()->Id]);
}

TEST_F(GuildWarScreenTest, LeavingDuringAContestForfeitsTheWarAndSavesNothing) {
    // A large reward, so that a payout to any team would stand out.
    OnlyWar(1, {0}, 1000);
    std::map<std::string, int> gold;
    for (const auto& team : Season()->ListTeams) gold[team->Id] = team->Gold;
    Open<ScreenTest::RecordingScreen>("TestAbove"); // the back key needs a screen under the war's
    auto& screen = OpenWar();
    ASSERT_TRUE(H().Tap(InScreen("Validate")));
    ASSERT_TRUE(screen.IsContestRunning());
    H().PressBack();
    // Time goes on after leaving, so a payout that came late would be seen as well.
    H().Advance(5);
    // The home screen and "TestAbove" are left; the war screen is gone.
    EXPECT_EQ(StackSize(), 2u);
    for (const auto& team : Season()->ListTeams) EXPECT_EQ(team->Gold, gold[team->Id]) << team->Name;
    Restart();
    for (const auto& team : Season()->ListTeams) EXPECT_EQ(team->Gold, gold[team->Id]) << team->Name;
}

TEST_F(GuildWarScreenTest, ComingBackFromAScreenAboveKeepsTheWarAndThePicks) {
    // The war brings no units, so the pick below is the only one and the count reads 1/3.
    OnlyWar(3, {});
    auto& screen = OpenWar();
    const auto war = screen.CurrentGuildWar();
    // Shared pointers compare by object, so the check after the return asks for the same teams in
    // the same order, not a fresh draw of rivals.
    const auto participants = screen.Tournament().GetParticipants();
    ASSERT_TRUE(H().Tap(Cell(2)));
    screen.NavigateToScreen("TestAbove");
    H().Frame();
    Manager().GoBack(true, nullptr);
    H().Frame();
    EXPECT_EQ(screen.CurrentGuildWar(), war);
    EXPECT_EQ(screen.Tournament().GetParticipants(), participants);
    EXPECT_EQ(screen.SelectedUnits(), std::vector<int32_t>{2});
    // The cells are drawn again on return. An equal count shows that they replaced the old ones
    // instead of being added to them.
    EXPECT_EQ(H().Get(InScreen("Units/Content")).ChildCount(), metadatas->ListGuildWarUnits.size());
    EXPECT_TRUE(Picked(2));
    EXPECT_FALSE(Picked(1));
    EXPECT_EQ(Text("Picked"), "1/3 units picked");
    // Picked before the cells were drawn again: it stays picked, like the war's own units.
    EXPECT_FALSE(H().Tap(Cell(2)));
    // The remaining places can still be filled. The new pick goes behind the old one, giving {2,
    // 1} and not an order by id.
    ASSERT_TRUE(H().Tap(Cell(1)));
    EXPECT_EQ(screen.SelectedUnits(), (std::vector<int32_t>{2, 1}));
}

} // namespace
