/*
 * Checks how the next campaign quest is chosen, how a dungeon's prize is shared out among the
 * guilds, that a lost run survives a restart, and that one seed gives one season. The first two
 * tests call the engine directly on small dungeons built by hand, and the other two play the
 * shipped content through QuestRunner and SeasonAutoplay. Progress, scores and gold live on the
 * guilds in the season's list, so a test that plays several cases resets or re-reads them each
 * time. After a restart the guilds are fetched again from the engine.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "DayTestSupport.h"
#include "engine/core/TimeUtils.h"
#include "guild/autoplay/SeasonAutoplay.h"
#include "guild/characters/GuildCharacterStats.h"
#include "guild/engine/GuildServices.h"
#include "guild/quests/QuestRunEngines.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"

using namespace Guild;
using namespace DayTest;

namespace {

class DungeonTest : public DayFixture {
protected:
    // Sets a name and nothing more; the ids that the tests record as progress are the ones each
    // new QuestDungeon already has. With 0 entries it gives an empty campaign, not null.
    static std::shared_ptr<QuestDungeons> Campaign(int entries) {
        auto campaign = std::make_shared<QuestDungeons>();
        for (int i = 0; i < entries; ++i) {
            auto entry = std::make_shared<QuestDungeon>();
            entry->Name = "Hall " + std::to_string(i);
            campaign->ListDungeons.push_back(entry);
        }
        return campaign;
    }
};

TEST_F(DungeonTest, TheNextQuestOfACampaign) {
    auto& engine = Game();
    auto team = PlayerGuild();
    auto three = Campaign(3);
    const auto& list = three->ListDungeons;
    struct Case {
        const char* name;
        std::string recorded; // "" : never played
        bool canPlayDefault;
        std::shared_ptr<QuestDungeon> expected;
    };
    // The recorded id marks the last quest finished, and the entry after it comes next. Past the
    // end, canPlayDefault chooses between the last entry again and none. An id that matches no
    // entry starts the campaign over, as if nothing had been played.
    const Case cases[] = {
        {"not played: the first", "", false, list[0]},
        {"after the first: the second", list[0]->Id, false, list[1]},
        {"all done, dungeons: the last again", list[2]->Id, true, list[2]},
        {"all done, main campaign: none", list[2]->Id, false, nullptr},
        {"a recorded id of no entry: the first", "QNOSUCH", false, list[0]},
    };
    for (const auto& c : cases) {
        // Progress is wiped for each case, since "never played" means that the guild has no record
        // for the campaign, not that it has an empty one.
        team->MapProgressionCampaignIdAndLastQuest = {};
        if (!c.recorded.empty()) team->OnCampaignLevelFinished(three->Id, c.recorded);
        EXPECT_EQ(engine.GetNextQuestOfCampaign(*team, three.get(), c.canPlayDefault), c.expected) << c.name;
    }
    // canPlayDefault cannot help when there is no entry to fall back on: an empty campaign and a
    // null one both give null.
    EXPECT_EQ(engine.GetNextQuestOfCampaign(*team, Campaign(0).get(), true), nullptr);
    EXPECT_EQ(engine.GetNextQuestOfCampaign(*team, nullptr, true), nullptr);
    team->MapProgressionCampaignIdAndLastQuest = {};
    EXPECT_EQ(engine.GetNextDungeon(*team), engine.GameMasterData().QuestDungeons->ListDungeons.front());
}

TEST_F(DungeonTest, RivalsRunTheirOwnCopiesAndTheBestScoreIsPaid) {
    auto& engine = Game();
    auto season = Season();
    auto team = PlayerGuild();
    // A dungeon without fights: every run scores the same, so ties decide the prize.
    auto dungeon = std::make_shared<QuestDungeon>();
    dungeon->Name = "The Quiet Vault";
    dungeon->RecommendedPowerLevel = 3;
    dungeon->Quest = std::make_shared<Quest>();
    dungeon->Quest->Type = QuestType::Dungeon;
    dungeon->Quest->ListSteps = {std::make_shared<QuestStep>()};
    // A copy from before any run, compared after each simulation to show that the guilds play
    // copies of the quest and leave this one as it was.
    const auto authored = Platform::DeepClone(*dungeon->Quest);

    struct Case {
        bool playerLast; // the player's guild moved to the end of the season's list
        size_t paid;     // index in the season's list of the guild paid
    };
    // The paid index is 0 both times because a tie goes to the guild that stands first in the
    // season's list. Once the player's guild is moved to the end, the rival that was second comes
    // first and gets the prize, so the player has no advantage in a tie.
    for (const Case& c : {Case{false, 0}, Case{true, 0}}) {
        if (c.playerLast) std::rotate(season->ListTeams.begin(), season->ListTeams.begin() + 1, season->ListTeams.end());
        // The player's score is set by hand to the 0 that the rivals reach, which makes the tie
        // complete.
        team->LastDungeonScore = 0;
        // Taken after the rotation, so that gold[i] and ListTeams[i] belong to the same guild.
        std::vector<int> gold;
        for (const auto& guild : season->ListTeams) gold.push_back(guild->Gold);
        const size_t mails = GuildServices::Postman()->GetListAllMessages().size();

        engine.SimulateAiDungeonPlaying(*dungeon, *season, *team);

        for (size_t i = 0; i < season->ListTeams.size(); ++i) {
            const auto& guild = season->ListTeams[i];
            EXPECT_EQ(guild->LastDungeonScore, 0) << guild->Name;
            EXPECT_EQ(guild->Gold - gold[i], i == c.paid ? 300 : 0) << guild->Name << (c.playerLast ? " (player last)" : "");
        }
        EXPECT_EQ(GuildServices::Postman()->GetListAllMessages().size(), mails + 1) << "the rankings mail";
        std::string where;
        EXPECT_TRUE(Platform::DeepEquals(*dungeon->Quest, *authored, &where)) << "the authored quest is not played: " << where;
    }
}

// The whole loop on the shipped content: one seed, one season, the same saved bytes.
TEST_F(DungeonTest, ALostDungeonIsOnDiskBeforeAnyTapOnTheLossPopup) {
    auto& engine = Game();
    auto team = PlayerGuild();
    auto dungeon = engine.GetNextDungeon(*team);
    ASSERT_TRUE(dungeon && dungeon->Quest);
    // The options hold a plain pointer to this listener, so it is declared before the runner and
    // outlives it.
    QuestRunEngines engines;
    QuestRunOptions options;
    options.Listener = &engines;
    QuestRunner runner(team, Platform::DeepClone(*dungeon->Quest), options);
    // The test makes no save call of its own after this, so whatever the restart finds was written
    // by the run itself.
    runner.Start(true); // the hub's skip: lost at once
    ASSERT_EQ(runner.State(), QuestRunState::Lost);
    const int32_t score = team->LastDungeonScore;
    auto persona = GuildServices::Persona();
    ASSERT_TRUE(persona);
    const auto posts = persona->GetListMessages();
    ASSERT_FALSE(posts.empty()) << "the loss is told in the feed";

    // The app closes on the popup: nothing more is tapped or saved.
    Restart();
    // Fetched again from the restarted engine; `team` still points to the guild of the game before
    // the restart and would prove nothing about the disk.
    auto reloaded = Guild::GuildEngine::Instance().GetSeason()->ListTeams.front();
    EXPECT_EQ(reloaded->LastDungeonScore, score);
    auto& avatar = *reloaded->ListPlayers.front()->Character;
    EXPECT_EQ(avatar.GetCharacterStats().DungeonsPlayed, 1);
    EXPECT_EQ(avatar.GetCharacterStats().DungeonSuccess, 0);
    EXPECT_TRUE(reloaded->MapProgressionCampaignIdAndLastQuest.empty()); // a loss moves no campaign on
    auto reloadedPosts = GuildServices::Persona()->GetListMessages();
    // Stops the test on a mismatch. As `posts` is known not to be empty, equal sizes also make the
    // back() call below valid.
    ASSERT_EQ(reloadedPosts.size(), posts.size()) << "the feed's post of the loss is kept with it";
    EXPECT_EQ(reloadedPosts.back()->Content, posts.back()->Content);
}

TEST_F(DungeonTest, ASeasonPlaysToItsEndAndASeedGivesOneResult) {
    // Plays one whole season from a clean start and returns the bytes of the saved season file;
    // the quest count goes out through the pointer. The save root, seed, clock and engines are all
    // set up again inside, before Start(), so the second call inherits nothing from the first.
    auto playSeason = [this](int64_t* quests) {
        VexoEngine20::ScopedSaveRoot root{"guild-autoplay"};
        Platform::ScopedRandomSeed seed{31};
        clock.Set(START_MS);
        ResetEngines();
        ResetDayEngines();
        auto& engine = Start();
        BattlePassEngine::ConnectToSeason();
        engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 2, 1);
        auto guild = PlayerGuild();
        auto avatar = guild->GetHumanById(Profile()->CoachHumanId)->Character;
        // Gives the ids of the weapon and armour worn at the moment of the call, with an empty
        // string for an empty slot, so start and end can be compared.
        auto gear = [&] {
            return std::make_pair(avatar->FirstHandItem ? avatar->FirstHandItem->MetadataId() : "",
                                  avatar->ArmorItem ? avatar->ArmorItem->MetadataId() : "");
        };
        const auto startingGear = gear();

        SeasonAutoplay autoplay;
        std::vector<DailyAction> actions;
        int days = 0;
        *quests = 0;
        // Days run from 0 to DAYS_IN_SEASON inclusive. The second condition ends the loop even if
        // the season index does not move.
        while (engine.GetSeason()->CurrentSeasonIndex == 0 && days <= GuildSeason::DAYS_IN_SEASON) {
            const auto day = autoplay.PlayDay();
            actions.push_back(day.Action);
            *quests += day.Quests;
            clock.Advance(VexoEngine20::TimeUtils::DAY_MS);
            ++days;
        }
        // The save worker writes on its own thread, so without this wait the file read below could
        // still hold an earlier day.
        VexoEngine20::SaveWorker::WaitIdle();
        // The checks in this lambda are EXPECT ones because gtest's ASSERT macros return without a
        // value, which does not compile in a function that returns bytes.
        EXPECT_EQ(days, GuildSeason::DAYS_IN_SEASON + 1);
        EXPECT_EQ(std::count(actions.begin(), actions.end(), DailyAction::Dungeon), 5);
        for (auto action : {DailyAction::MainQuest, DailyAction::SecondaryQuests, DailyAction::QuestWithFriend,
                            DailyAction::Recruiting, DailyAction::Crafting, DailyAction::Merchant, DailyAction::Training,
                            DailyAction::GuildWar})
            EXPECT_NE(std::find(actions.begin(), actions.end(), action), actions.end()) << DailyActionName(action);
        // What the guild gains is worn, given to a member who wears it, or sold the same day.
        EXPECT_NE(gear().first, startingGear.first) << "the player's avatar wears a better weapon";
        EXPECT_NE(gear().second, startingGear.second) << "the player's avatar wears a better armour";
        EXPECT_TRUE(guild->ListInventoryItems.empty()) << guild->ListInventoryItems.size() << " items left unused";
        std::ifstream in(root.KeyFile(GuildEngine::PREFS_SEASON), std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The bytes are already in memory, and the engines are reset while this run's save root
        // and seed are still in scope.
        ResetEngines();
        ResetDayEngines();
        return bytes;
    };
    int64_t quests1 = 0, quests2 = 0;
    const auto first = playSeason(&quests1);
    const auto second = playSeason(&quests2);
    // Two files that could not be read would also compare equal, so the first result must hold
    // something before the comparison means anything.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(quests1, quests2);
    EXPECT_GT(quests1, 0);
}

} // namespace
