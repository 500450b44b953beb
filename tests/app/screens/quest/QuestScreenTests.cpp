/*
 * Plays whole quests through the quest screen and checks what the player sees, what the guild
 * gains and what is left after a restart. Most tests author a quest, start a new game, open the
 * screen, then alternate between playing fights and tapping Next. The order matters: the quest is
 * authored before the game starts, and the avatar can be changed only once the game exists. After
 * a Restart the guild and avatar are fetched again, so those checks read the saved state.
 */
#include "QuestScreenTestSupport.h"

#include <algorithm>

#include "app/screens/lineup/CharacterPortrait.h"
#include "app/screens/quest/CharacterCombatPortrait.h"
#include "app/strings/TranslationService.h"
#include "app/system/AnalyticsNames.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/items/ArmorMetadata.h"
#include "guild/powers/GuildPower.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/world/GuildRegion.h"
#include "guild/world/GuildWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

using namespace QuestScreenTest;
using Guild::QuestStepType;
using Guild::QuestType;
using Guild::RewardType;
using GuildApp::QuestScreen;
namespace Names = GuildApp::AnalyticsNames;

namespace {

class QuestScreenTest : public QuestFixture {
protected:
    // Counts only active children, so cells kept in the hierarchy but switched off are left out.
    size_t Children(const std::string& below) {
        H().Frame(); // removed cells go at the end of a frame
        size_t active = 0;
        auto& o = H().Get(Path(below));
        for (size_t i = 0; i < o.ChildCount(); ++i) active += o.Child(i)->ActiveSelf() ? 1 : 0;
        return active;
    }
    // A new member of the player's guild.
    std::shared_ptr<Guild::GuildHuman> Fellow(const std::string& name) {
        // Needs a running game, since the member joins the current player guild. The class is the
        // first one configured.
        auto fellow = std::make_shared<Guild::GuildHuman>();
        fellow->Name = name;
        fellow->AssignNewCharacter(Guild::GuildCharacter::FromClass(*data->ListClassMetadatas.front(), name));
        PlayerGuild()->AddNewPlayer(fellow, false);
        return fellow;
    }
    // The victory line is one of several, so the test accepts any of them. An empty array returns
    // false, so strings that failed to load make the check fail instead of passing unnoticed. The
    // translation service lives in the scene, which must be loaded.
    static bool IsVictoryText(const std::string& text) {
        const auto texts = GuildApp::TranslationService::Instance()->GetStringArray(Guild::QuestRunner::VICTORY_TEXTS_KEY);
        return !texts.empty() && std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(QuestScreenTest, AMainQuestPlaysToItsVictoryAndItsRewardsArePaidOnceAndSaved) {
    auto fight = Step(QuestStepType::Combat, "A rat blocks the lane.", {WEAK_MONSTER});
    fight->ListRewards = {Reward(RewardType::Gold, 7), Reward(RewardType::Xp, 5)};
    auto rest = Step(QuestStepType::Rest, "A quiet camp by the mill.");
    // Equal bounds leave the size of the heal nothing to vary by.
    rest->MinHeal = rest->MaxHeal = 3;
    Author(QuestType::Campaign,
           {Step(QuestStepType::Dialogue, "RANDOM_CHARACTER sets out at dawn."), fight, rest,
            Step(QuestStepType::PlotConclusion, "The farmers cheer.")},
           {Reward(RewardType::Gold, 50), Reward(RewardType::Xp, 20), SureDrop()});
    NewGame();
    MakeAvatar(true);
    auto team = PlayerGuild();
    // The starting gold and item count are not assumed. Later checks are relative to these.
    const int gold = team->Gold;
    const size_t items = team->ListInventoryItems.size();
    const std::string entryId = data->MainCampaign->ListDungeons.front()->Id;

    auto& screen = OpenQuest(QuestType::Campaign);
    EXPECT_EQ(H().LabelText(Path("Header/Title")), "A Road Test");
    EXPECT_EQ(Dialog(), Avatar().GetCompleteName() + " sets out at dawn.");
    EXPECT_EQ(Children("Heroes"), 1u); // a main quest is the player's own: one participant
    EXPECT_TRUE(Shown("Next"));

    TapNext();
    ASSERT_NE(screen.CurrentCombat(), nullptr);
    EXPECT_TRUE(Shown("Monsters/Row/Monster0"));
    EXPECT_FALSE(Shown("Monsters/Row/Monster1"));
    EXPECT_FALSE(Shown("Monsters/Boss"));
    EXPECT_FALSE(Shown("Heroes"));
    EXPECT_FALSE(Shown("Next")); // a fight runs by itself
    PlayFight(screen);
    EXPECT_TRUE(Shown("Next"));
    EXPECT_TRUE(IsVictoryText(Dialog())) << Dialog();
    EXPECT_EQ(team->Gold, gold + 7); // the step's gold, at once

    TapNext();
    EXPECT_EQ(Dialog(), "A quiet camp by the mill.");
    TapNext();
    EXPECT_EQ(Dialog(), "The farmers cheer.");
    EXPECT_FALSE(Shown("VictoryPopup/Panel"));
    // The fourth tap, on the last step, ends the quest instead of showing another step.
    TapNext();
    H().AdvanceUntilIdle();
    EXPECT_TRUE(Shown("VictoryPopup/Panel"));
    EXPECT_EQ(H().LabelText(Path("VictoryPopup/Panel/Text")), "The road is safe again.");
    EXPECT_EQ(Children("VictoryPopup/Panel/Rewards"), 3u);
    // The final reward comes on top of the step's: 7 + 50 = 57 more than at the start.
    EXPECT_EQ(team->Gold, gold + 7 + 50);
    EXPECT_EQ(team->ListInventoryItems.size(), items + 1); // the drop

    // The button under the popup answers nothing more; the popup's own button leaves.
    screen.OnNextStepClick();
    // Paying the rewards again on the extra click would make this gold + 107.
    EXPECT_EQ(team->Gold, gold + 7 + 50);
    ASSERT_TRUE(H().Tap(Path("VictoryPopup/Panel/Leave")));
    H().AdvanceUntilIdle();
    // The quest screen has left the stack and a single screen remains.
    EXPECT_EQ(StackSize(), 1u);

    Restart();
    // The earlier team pointer belongs to the game before the restart, so the guild is fetched
    // again.
    auto reloaded = PlayerGuild();
    EXPECT_EQ(reloaded->Gold, gold + 57);
    EXPECT_EQ(reloaded->ListInventoryItems.size(), items + 1);
    ASSERT_NE(reloaded->MapProgressionCampaignIdAndLastQuest.find(data->MainCampaign->Id), nullptr);
    // Progress maps the campaign's id to the id of the entry last won. The lookup gives a null
    // pointer when there is none, hence the assertion before it is dereferenced.
    EXPECT_EQ(*reloaded->MapProgressionCampaignIdAndLastQuest.find(data->MainCampaign->Id), entryId);
    EXPECT_EQ(Avatar().GetCharacterStats().QuestsSuccess, 1);
}

TEST_F(QuestScreenTest, ALostFightIsSavedAsLostBeforeTheLossPopupIsEvenTapped) {
    Author(QuestType::Campaign,
           {Step(QuestStepType::Combat, "Vermilax wakes.", {DEADLY_BOSS}), Step(QuestStepType::Dialogue, "Never read.")});
    NewGame();
    // One health, no defence and an attack of -20 make the first bite decide the fight.
    MakeAvatar(false);
    auto& screen = OpenQuest(QuestType::Campaign);
    // A boss leads the fight: its picture stands above the row.
    EXPECT_TRUE(Shown("Monsters/Boss"));
    EXPECT_FALSE(Shown("Monsters/Row/Monster0/Picture"));
    PlayFight(screen);
    H().AdvanceUntilIdle();
    EXPECT_TRUE(screen.IsDead());
    EXPECT_TRUE(Shown("LossPopup/Panel"));
    EXPECT_EQ(H().LabelText(Path("LossPopup/Panel/Text")), "The party limps home.");
    EXPECT_EQ(Avatar().Health, Avatar().MaxHealth) << "a lost quest heals the guild";

    // The app closes on the popup.
    Restart();
    auto& stats = Avatar().GetCharacterStats();
    // Nobody tapped the popup before the restart, so a played count of 1 shows that the loss was
    // saved when the fight ended.
    EXPECT_EQ(stats.QuestsPlayed, 1);
    EXPECT_EQ(stats.QuestsSuccess, 0);
    // A lost quest leaves no progress entry, so the campaign does not move on.
    EXPECT_EQ(PlayerGuild()->MapProgressionCampaignIdAndLastQuest.find(data->MainCampaign->Id), nullptr);
}

TEST_F(QuestScreenTest, TheLossPopupComesBackAtEveryTapAndEachTapSavesTheSeason) {
    Author(QuestType::Campaign, {Step(QuestStepType::Combat, "Vermilax wakes.", {DEADLY_BOSS})});
    NewGame();
    MakeAvatar(false);
    auto& screen = OpenQuest(QuestType::Campaign);
    PlayFight(screen);
    H().AdvanceUntilIdle();
    ASSERT_TRUE(Shown("LossPopup/Panel"));
    // A change made after the loss reaches the disk with the next tap on next.
    PlayerGuild()->Gold = 4321;
    // Calls the handler itself, so the check does not depend on whether the Next button can be
    // reached under the popup.
    screen.OnNextStepClick();
    H().AdvanceUntilIdle();
    EXPECT_TRUE(Shown("LossPopup/Panel"));
    Restart();
    // The test calls no save of its own after setting the gold, so the value has to have been
    // saved through the click.
    EXPECT_EQ(PlayerGuild()->Gold, 4321);
}

TEST_F(QuestScreenTest, ASkippedDungeonIsRecordedLostBeforeAnythingIsShown) {
    Author(QuestType::Dungeon, {Step(QuestStepType::Dialogue, "Never read.")});
    NewGame();
    auto& screen = OpenQuest(QuestType::Dungeon, true);
    H().AdvanceUntilIdle();
    EXPECT_TRUE(screen.IsDead());
    EXPECT_TRUE(Shown("LossPopup/Panel"));
    // The only step has a text, so an empty dialogue shows that it was never started.
    EXPECT_EQ(H().LabelText(Path("Dialog/Text")), "");
    // The end events stand before the screen's own name: the loss is recorded before the screen is
    // reported. In the won dungeon below, the name comes before the end events instead. The list
    // starts at the quest because NewGame clears earlier events.
    EXPECT_EQ(analytics->Events,
              (std::vector<std::string>{Names::EVENT_QUEST_START, Names::EVENT_QUEST_START_DUNGEON,
                                        Names::EVENT_QUEST_END_DUNGEON, Names::EVENT_QUEST_END_DUNGEON_LOSS,
                                        Names::EVENT_QUEST_END, Names::EVENT_QUEST_END_LOSS, QuestScreen::SCREEN_NAME}));
    // Copied as a value, since the guild it comes from does not survive the restart.
    const int32_t score = PlayerGuild()->LastDungeonScore;

    Restart();
    EXPECT_EQ(PlayerGuild()->LastDungeonScore, score);
    EXPECT_EQ(Avatar().GetCharacterStats().DungeonsPlayed, 1);
    EXPECT_EQ(Avatar().GetCharacterStats().DungeonSuccess, 0);
    EXPECT_EQ(PlayerGuild()->MapProgressionCampaignIdAndLastQuest.find(data->QuestDungeons->Id), nullptr);
}

TEST_F(QuestScreenTest, AWonDungeonTellsTheEnginesAndTheAnalyticsInOrder) {
    Author(QuestType::Dungeon, {Step(QuestStepType::Combat, "Bones stir.", {WEAK_MONSTER})});
    NewGame();
    MakeAvatar(true);
    auto& screen = OpenQuest(QuestType::Dungeon);
    PlayFight(screen);
    // The fight is the only step, so this one tap ends the quest.
    TapNext();
    H().AdvanceUntilIdle();
    EXPECT_TRUE(Shown("VictoryPopup/Panel"));
    EXPECT_EQ(analytics->Events,
              (std::vector<std::string>{Names::EVENT_QUEST_START, Names::EVENT_QUEST_START_DUNGEON, QuestScreen::SCREEN_NAME,
                                        Names::EVENT_QUEST_END_DUNGEON, Names::EVENT_QUEST_END_DUNGEON_WIN,
                                        Names::EVENT_QUEST_END, Names::EVENT_QUEST_END_WIN}));
    // Read before the restart, while the screen and its runner still exist.
    EXPECT_EQ(PlayerGuild()->LastDungeonScore, screen.Runner()->GetQuest()->GetScore(true));
    Restart();
    EXPECT_EQ(Avatar().GetCharacterStats().DungeonSuccess, 1);
    ASSERT_NE(PlayerGuild()->MapProgressionCampaignIdAndLastQuest.find(data->QuestDungeons->Id), nullptr);
}

TEST_F(QuestScreenTest, ATrapChecksItsTargetAgainstTheDifficultyAndTheArmour) {
    struct Case {
        const char* name;
        int aboveThreshold; // the d20 against the roll that just succeeds
        bool success;
    };
    // Each case plays a complete game of its own, from authoring the quest to EndGame.
    for (const Case& c : {Case{"just made", 0, true}, Case{"just missed", -1, false}}) {
        SCOPED_TRACE(c.name);
        auto trap = Step(QuestStepType::Trap, "RANDOM_CHARACTER hears a click.");
        trap->Trap = std::make_shared<Guild::QuestTrap>();
        // Only the first choice is taken. The second is there so that exactly two buttons must
        // show.
        trap->Trap->ListChoices = {
            Choice("Jump clear", Guild::GuildNpc::CheckType::Attack, 15, {Reward(RewardType::Gold, 30)}, {Reward(RewardType::Damages, 4)}),
            Choice("Hold still", Guild::GuildNpc::CheckType::Defense, 5, {}, {})};
        Author(QuestType::Campaign, {trap, Step(QuestStepType::Dialogue, "After the trap.")});
        NewGame();
        auto& avatar = Avatar();
        avatar.Attack = 5;
        avatar.MaxHealth = avatar.Health = 40;
        auto armor = avatar.GetArmorMetadata();
        // The lowest roll that succeeds: the difficulty plus the armour's malus, less the attack
        // of 5. With a malus of 2 that is 15 + 2 - 5 = 12, and without armour 15 - 5 = 10.
        const int threshold = 15 + (armor ? armor->InitiativeMalus : 0) - 5;
        // This is the avatar's own gold, separate from the guild's gold that the fight and quest
        // rewards are checked against.
        const int gold = avatar.Gold;

        auto& screen = OpenQuest(QuestType::Campaign);
        EXPECT_EQ(Dialog(), avatar.Name + " hears a click.");
        EXPECT_TRUE(Shown("Traps/Choice0"));
        EXPECT_TRUE(Shown("Traps/Choice1"));
        EXPECT_FALSE(Shown("Traps/Choice2"));
        EXPECT_FALSE(Shown("Next"));
        EXPECT_EQ(H().LabelText(Path("Traps/Choice0/Text")), "Jump clear");
        {
            // With a threshold of 10 the script is {10} for success and {9, 4} for failure. The
            // second number feeds the damage draw, which takes an integer even though both bounds
            // are 4.
            ScriptedRolls rolls(c.success ? std::deque<int32_t>{threshold} : std::deque<int32_t>{threshold - 1, 4});
            ASSERT_TRUE(H().Tap(Path("Traps/Choice0")));
            // Both a skipped draw and a check that never rolled would leave numbers in the script.
            EXPECT_EQ(rolls.Left(), 0u);
        }
        EXPECT_EQ(Dialog(), avatar.Name + (c.success ? " made it." : " did not."));
        EXPECT_EQ(avatar.Gold, gold + (c.success ? 30 : 0));
        EXPECT_EQ(avatar.Health, 40 - (c.success ? 0 : 4));
        EXPECT_FALSE(Shown("Traps"));
        EXPECT_TRUE(Shown("Next"));
        EXPECT_FALSE(screen.IsDead());
        TapNext();
        EXPECT_EQ(Dialog(), "After the trap.");
        // Ends this game so that the next case can start one. The avatar and screen references are
        // dead from here on.
        EndGame();
    }
}

TEST_F(QuestScreenTest, APowerWaitsForItsTurnAndOncePerQuestMeansTheWholeQuest) {
    Author(QuestType::Campaign, {Step(QuestStepType::Combat, "First fight.", {WEAK_MONSTER}),
                                 Step(QuestStepType::Combat, "Second fight.", {WEAK_MONSTER, WEAK_MONSTER})});
    NewGame();
    MakeAvatar(true);
    ASSERT_FALSE(Avatar().SelectedPowerId.empty()) << "a new avatar starts with a power";
    // Editing the data after the game has started still works, because the configuration holds
    // this same object. It is the fixture's own copy, so other tests keep the shipped frequency.
    for (auto& power : data->GuildPowerMetadatas->ListPowers)
        if (power->Id == Avatar().SelectedPowerId) power->Frequency = Guild::GuildPower::FrequencyUsage::OncePerQuest;

    auto& screen = OpenQuest(QuestType::Campaign);
    // With a million seconds between turns, the one second advanced below starts the fight but
    // plays no turn, so the power can be tapped in a still moment.
    screen.SecondsBetweenCombatRounds = 1e6f; // no turn until the test says so
    H().Advance(1);
    ASSERT_TRUE(screen.IsCombatStarted());
    const std::string cell = "Combat/Content/CombatCell";
    auto* powers = H().Get(Path(cell)).GetComponent<GuildApp::CharacterCombatPortrait>();
    EXPECT_EQ(Children("Combat/Content"), 1u);
    EXPECT_EQ(H().LabelText(Path(cell + "/Name")), Avatar().GetCompleteName());
    EXPECT_FALSE(Shown(cell + "/Power/Queued"));
    ASSERT_TRUE(H().Tap(Path(cell + "/Power")));
    // The tap only queues the power for the avatar's turn. The button is disabled meanwhile, so it
    // cannot be queued twice.
    EXPECT_TRUE(Shown(cell + "/Power/Queued"));
    EXPECT_FALSE(powers->PowerButton->interactable);
    screen.SecondsBetweenCombatRounds = 0;
    PlayFight(screen);

    TapNext();
    H().Advance(1);
    EXPECT_TRUE(Shown("Monsters/Row/Monster0"));
    EXPECT_TRUE(Shown("Monsters/Row/Monster1"));
    EXPECT_FALSE(Shown("Monsters/Row/Monster2"));
    // Looked up again because the second fight may have built a new cell.
    powers = H().Get(Path(cell)).GetComponent<GuildApp::CharacterCombatPortrait>();
    EXPECT_FALSE(powers->PowerButton->interactable) << "used once in this quest";
    PlayFight(screen);
}

TEST_F(QuestScreenTest, ASecondaryQuestTakesTheGuildsFirstMemberWhateverTheLineup) {
    NewGame();
    auto fellow = Fellow("Tess");
    // Tess stands first in the lineup and the avatar later, so choosing by lineup would pick the
    // wrong member.
    fellow->Character->LineupOrder = 0;
    Avatar().LineupOrder = 3; // the lineup moves avatars, not the member list
    // Built by hand, because OpenQuest takes neither a region nor a friend.
    auto args = std::make_shared<GuildApp::QuestArgs>(QuestType::Secondary);
    args->Region = data->MainWorld->ListRegions.front();
    args->CoopHumanId = fellow->Id; // only a quest with a friend takes one
    auto& screen = Open<QuestScreen>(QuestScreen::SCREEN_PATH, args);
    EXPECT_EQ(screen.Runner()->GetQuest()->ListCoachParticipantHumanIds, std::vector<std::string>{Player()->Id});
    EXPECT_EQ(screen.Runner()->GetQuest()->Type, QuestType::Secondary);
}

TEST_F(QuestScreenTest, AQuestWithAFriendTakesTheFriendAlongInTheRegionsLight) {
    NewGame();
    auto fellow = Fellow("Tess");
    auto region = data->MainWorld->ListRegions.at(1); // not the screen's default background

    auto args = std::make_shared<GuildApp::QuestArgs>(QuestType::Coop);
    args->Region = region;
    args->CoopHumanId = fellow->Id;
    auto& screen = Open<QuestScreen>(QuestScreen::SCREEN_PATH, args);
    const auto& ids = screen.Runner()->GetQuest()->ListCoachParticipantHumanIds;
    ASSERT_EQ(ids.size(), 2u);
    // Looks for the friend anywhere in the list, so the order of the two participants is left
    // open.
    EXPECT_NE(std::find(ids.begin(), ids.end(), fellow->Id), ids.end());
    EXPECT_EQ(screen.Runner()->GetQuest()->Type, QuestType::Coop);
    EXPECT_EQ(H().Get(Path("Background")).GetComponent<Platform::Image>()->sprite.path, "Sprites/" + region->CombatBackgroundSprite);
    // Both in the party's row, or in the fight's cells when the quest opens with a fight.
    screen.SecondsBetweenCombatRounds = 1e6f;
    H().Advance(1);
    // No quest is authored here, so the first step may or may not be a fight, and the party stands
    // in a different container in each case. The long pause set above keeps a fight from ending
    // before the cells are counted.
    const bool fight = screen.Runner()->State() == Guild::QuestRunState::Combat;
    EXPECT_EQ(Children(fight ? "Combat/Content" : "Heroes"), 2u);
    // Unlike a dungeon, a quest with a friend sends no start event for its type.
    EXPECT_EQ(analytics->Events, (std::vector<std::string>{Names::EVENT_QUEST_START, QuestScreen::SCREEN_NAME}));
}

TEST_F(QuestScreenTest, APlayersTypedNameIsShownExactlyAsTyped) {
    Author(QuestType::Campaign, {Step(QuestStepType::Dialogue, "RANDOM_CHARACTER waves.")});
    NewGame("<b>Al</b> <color=red>Ex");
    OpenQuest(QuestType::Campaign);
    EXPECT_EQ(Dialog(), Avatar().GetCompleteName() + " waves.");
    // The comparison above would also hold if the tags had been stripped when the name was stored.
    // This one makes sure they are still part of it.
    EXPECT_NE(Avatar().GetCompleteName().find("<b>Al</b>"), std::string::npos);
}

} // namespace
