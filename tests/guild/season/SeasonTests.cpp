/*
 * Checks the rules of seasons and guilds directly on GuildSeason and GuildTeam, without waking a
 * GuildEngine. The fixture installs a small configuration and a single job, then builds guilds of
 * identical members, and each test sets the differences it needs. The first guild of a season is
 * the player's, because the profile is pointed at its id. Day ends drive the calendar, the season
 * reward, tutorial triggers and the online draws, while the remaining tests call guild operations
 * one at a time.
 */
#include "SeasonTestSupport.h"
#include "common/LogCapture.h"
#include "engine/core/Logger.h"
#include "guild/config/GuildReward.h"
#include "guild/season/NotImplemented.h"
#include "platform/system/Log.h"
#include "platform/system/ResetRegistry.h"

using namespace Guild;
using namespace GuildSeasonTest;

namespace {

// A hand-made season of the small configuration: guilds of two members, no text engines.
class SeasonTest : public ::testing::Test {
protected:
    // Declared before the scope, whose initializer uses it; members are constructed in the order
    // they are declared.
    std::shared_ptr<GameMasterData> data = GuildTest::MakeMiniData();
    ScopedGuildConfiguration scope{GuildTest::MakeConfiguration(data)};
    Platform::ScopedRandomSeed seed{5};
    KnightPlayerProfile profile;

    // The reset comes first and the job list after it, so the test starts with this list and not
    // with one left by an earlier test.
    void SetUp() override {
        Platform::ResetAllForTests();
        auto mornel = std::make_shared<VexoEngine20::MornelMetadata>();
        auto job = std::make_shared<VexoEngine20::NpcJob>();
        job->Id = "JOBCALM";
        job->TimeConsumption = VexoEngine20::NpcJob::TimeConsumptionTemplate::Low;
        mornel->ListJobs = {job};
        VexoEngine20::MornelEngine::GetInstance().Init(mornel);
    }
    void TearDown() override {
        // The engine is one instance for the whole process, so the test's job list is taken out
        // again.
        VexoEngine20::MornelEngine::GetInstance().Init(nullptr);
        Platform::ResetAllForTests();
    }

    // Members share the first class and the same name, so tests tell them apart by position, id or
    // pointer.
    std::shared_ptr<GuildTeam> Guild(const std::string& name, int members = 2) {
        auto team = std::make_shared<GuildTeam>();
        team->Name = name;
        for (int i = 0; i < members; ++i) team->AddNewPlayer(MakeMember(*data->ListClassMetadatas[0]), false);
        return team;
    }
    // Needs at least one guild, since front() of an empty list is undefined. Guild 0 becomes the
    // coached one; the others are rivals.
    std::shared_ptr<GuildSeason> Season(int guilds) {
        auto season = std::make_shared<GuildSeason>();
        for (int i = 0; i < guilds; ++i) season->AddNewTeam(Guild("G" + std::to_string(i)));
        profile.CoachTeamId = season->ListTeams.front()->Id;
        return season;
    }
};

TEST_F(SeasonTest, TheLastDayEndsTheSeasonAndPaysTheBestGuild) {
    struct Case {
        int day;
        int nextDay, seasonIndex, weekDay;
        bool paid;
    };
    // Days count from 0 and 35 is the last, so a season has 36 day ends. Day 34 ends a week
    // without ending the season: the week day wraps to 0 while the season index stays.
    const Case cases[] = {{34, 35, 0, 0, false}, {35, 0, 1, 0, true}, {3, 4, 0, 4, false}};
    for (const auto& c : cases) {
        auto season = Season(3);
        season->CurrentDay = c.day;
        // The day is set by hand, so the week day has to be brought in line with it.
        season->CurrentWeekDay = c.day % GuildSeason::DAYS_IN_WEEK;
        // A tie for the best season: the guild earlier in the list wins it.
        season->ListTeams[1]->SeasonXp = 50;
        season->ListTeams[2]->SeasonXp = 50;
        // The guild that loses the tie has the stronger member, 4 against 3, so the next reward of
        // 3 * 500 = 1500 shows that the winner's level was used.
        season->ListTeams[2]->ListPlayers.front()->Character->Level = 4;
        season->ListTeams[1]->ListPlayers.front()->Character->Level = 3;
        season->OnDayFinished(profile, nullptr);
        EXPECT_EQ(season->CurrentDay, c.nextDay) << "day " << c.day;
        EXPECT_EQ(season->CurrentSeasonIndex, c.seasonIndex) << "day " << c.day;
        EXPECT_EQ(season->CurrentWeekDay, c.weekDay) << "day " << c.day;
        // The winner is paid the 500 that was on offer during the season; the new reward counts
        // for the next one.
        EXPECT_EQ(season->ListTeams[1]->Gold, GuildTeam::STARTING_GOLD + (c.paid ? 500 : 0)) << "day " << c.day;
        EXPECT_EQ(season->ListTeams[2]->Gold, GuildTeam::STARTING_GOLD) << "day " << c.day;
        EXPECT_EQ(season->ListTeams[1]->SeasonXp, c.paid ? 0 : 50) << "a new season starts from nothing";
        EXPECT_EQ(season->SeasonReward, c.paid ? 3 * 500 : 500) << "the winner's power level sets the next reward";
    }
}

// Highest points first, and equal guilds keep their list order: 10, 30, 10, 30 gives guilds 1, 3,
// 0, 2.
TEST_F(SeasonTest, SortedByPointsIsStableOnTies) {
    auto season = Season(4);
    const int xp[] = {10, 30, 10, 30};
    for (int i = 0; i < 4; ++i) season->ListTeams[i]->SeasonXp = xp[i];
    auto sorted = season->GetListTeamsSortedByPoints();
    const std::vector<std::shared_ptr<GuildTeam>> expected = {season->ListTeams[1], season->ListTeams[3], season->ListTeams[0],
                                                              season->ListTeams[2]};
    EXPECT_EQ(sorted, expected);
}

TEST_F(SeasonTest, WeekDaysAndTutorialTriggersOfTheFirstSeason) {
    auto season = Season(1);
    std::vector<std::string> triggers;
    for (int i = 0; i < 40; ++i) {
        season->OnDayFinished(profile, nullptr);
        // Emptied after each day end, so the list records the triggers in the order they were
        // raised. The text is copied before the trigger is consumed.
        while (profile.HasTutorialTriggerToConsume()) {
            triggers.push_back(*profile.GetTriggerToConsume());
            profile.ConsumeTutorialTrigger();
        }
    }
    // The 40 day ends reach into the second season, and still each trigger appears once.
    EXPECT_EQ(triggers, (std::vector<std::string>{"intro_tuesday", "intro_first_dungeon"})) << "first season only";
    // 40 day ends: season 2 started on week day 0 and has played 4 days since.
    EXPECT_EQ(season->CurrentSeasonIndex, 1);
    EXPECT_EQ(season->CurrentDay, 4);
    EXPECT_EQ(season->CurrentWeekDay, 4);
    EXPECT_TRUE(season->IsQuovDay());
    // Set directly, as the three questions depend on the week day: 4 is the Quov day, 5 opens the
    // guild war and 6 the dungeon.
    season->CurrentWeekDay = 6;
    EXPECT_TRUE(season->IsDungeonAvailable());
    season->CurrentWeekDay = 5;
    EXPECT_TRUE(season->IsGuildWarOpen());
}

// Team 0 has a leader, an always online member and an ordinary one; team 1 has a leader and an
// ordinary one. That leaves two draws.
TEST_F(SeasonTest, TheDayEndDrawsEveryoneButEachGuildsLeaderAndTheAlwaysOnline) {
    auto season = Season(2);
    auto& team = *season->ListTeams[0];
    team.AddNewPlayer(MakeMember(*data->ListClassMetadatas[0]), false);
    team.ListPlayers[1]->IsAlwaysOnline = true;
    for (const auto& t : season->ListTeams)
        for (const auto& h : t->ListPlayers) {
            // Everyone starts offline and marked as having played, so a change made by the day end
            // shows.
            h->IsOnline = false;
            h->HasPlayed = true;
            h->JobId = "JOBCALM";
        }
    // Draws in order: team 0 member 2, team 1 member 1. Online below the chance of 94.
    Platform::RandomSource::ScriptInts({93, 94});
    season->OnDayFinished(profile, nullptr);
    // Both scripted numbers must be used up; one left over would mean a member was skipped.
    EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_FALSE(team.ListPlayers[0]->IsOnline) << "the first member keeps his state";
    EXPECT_FALSE(team.ListPlayers[1]->IsOnline) << "always online members are not drawn";
    EXPECT_TRUE(team.ListPlayers[2]->IsOnline);
    EXPECT_FALSE(season->ListTeams[1]->ListPlayers[1]->IsOnline);
    // The played mark is cleared for everybody, including the leaders and the member who were not
    // drawn.
    for (const auto& t : season->ListTeams)
        for (const auto& h : t->ListPlayers) EXPECT_FALSE(h->HasPlayed);
}

// The treasury stays between 0 and INT32_MAX: a loss larger than the balance stops at 0, and
// adding 10 to the maximum changes nothing instead of overflowing.
TEST_F(SeasonTest, TreasuryRules) {
    GuildTeam team;
    team.AddGold(-500);
    EXPECT_EQ(team.Gold, 0);
    team.AddGold(INT32_MAX);
    team.AddGold(10);
    EXPECT_EQ(team.Gold, INT32_MAX);
    team.SpendGold(INT32_MAX);
    EXPECT_EQ(team.Gold, 0);

    // Season end: a rival's treasury above 1000 goes whole to one member; the player's stays.
    const struct {
        int gold;
        bool isCoachTeam;
        int left;
    } cases[] = {{1000, false, 1000}, {1001, false, 0}, {5000, true, 5000}};
    // The limit itself is still kept: 1000 stays, 1001 is given away in full and not just the 1
    // above it.
    for (const auto& c : cases) {
        auto guild = Guild("rich");
        guild->Gold = c.gold;
        guild->SeasonXp = 70;
        guild->ResetForNewSeason(c.isCoachTeam);
        EXPECT_EQ(guild->SeasonXp, 0);
        EXPECT_EQ(guild->Gold, c.left) << c.gold;
        // Summed over the members because the test does not fix who receives the gold, only that
        // none of it is lost.
        int membersGold = 0;
        for (const auto& h : guild->ListPlayers) membersGold += h->Gold;
        EXPECT_EQ(membersGold, c.gold - c.left) << "the member's own gold, not his avatar's";
    }
}

// Costs are totals, not amounts per level: 100 * 2 = 200 leaves level 1 and 100 * 2 * 2 = 400
// leaves level 2.
TEST_F(SeasonTest, GuildExperienceRisesOneLevelAtATime) {
    data->MaxGuildLevel = 3;
    data->GuildXpInitialCost = 100;
    data->GuildXpLevelUpCoeff = 2.0f; // 200 to leave level 1, 400 to leave level 2
    auto guild = Guild("xp");
    EXPECT_EQ(guild->GetNextLevelXpRequired(*data), 200);
    EXPECT_EQ(guild->GetPreviousLevelXpRequired(*data), 0);
    // 5000 is past both thresholds, yet one call raises one level. The experience is kept, so the
    // single point added later is enough for level 3.
    guild->AddXp(*data, 5000, false, nullptr);
    EXPECT_EQ(guild->Level, 2);
    EXPECT_EQ(guild->SeasonXp, 0) << "season experience off";
    EXPECT_EQ(guild->GetPreviousLevelXpRequired(*data), 200);
    guild->AddXp(*data, 1, true, nullptr);
    EXPECT_EQ(guild->Level, 3);
    // At the top level only the season counts, with the raw amount.
    auto skill = GuildTest::MakeSkill("SKGUILD", SkillType::GuildMaster, 10, 5);
    guild->ListPlayers.front()->Character->MapSkillIdAndLevel.set("SKGUILD", 2);
    guild->AddXp(*data, 100, true, skill.get());
    // Still 5001, because the 100 gained at the top level is not added here. The season total is 1
    // + 100 = 101, without the leader's bonus.
    EXPECT_EQ(guild->Xp, 5001);
    EXPECT_EQ(guild->SeasonXp, 101);

    auto boosted = Guild("boosted");
    boosted->ListPlayers.front()->Character->MapSkillIdAndLevel.set("SKGUILD", 2);
    boosted->AddXp(*data, 100, true, skill.get());
    // Level 2 of the skill gives 20%, so 100 becomes 120, for the guild and the season alike. That
    // is below 200, so the guild stays at level 1.
    EXPECT_EQ(boosted->Xp, 120) << "the leader's GuildMaster level adds 10% a level";
    EXPECT_EQ(boosted->SeasonXp, 120);
}

TEST_F(SeasonTest, DungeonScoreMovesTheMood) {
    // The two scores sit on either side of the limit: 79 lowers both moods by 1, 80 raises them by
    // 2. Each gets a new guild, so the changes don't add up.
    for (auto [score, delta] : {std::pair{79, -1}, std::pair{80, 2}}) {
        auto guild = Guild("dungeon");
        guild->OnDungeonPlayed(score);
        EXPECT_EQ(guild->LastDungeonScore, score);
        for (const auto& h : guild->ListPlayers) {
            EXPECT_EQ(h->Morale, 50 + delta) << score;
            EXPECT_EQ(h->LoveForTheGame, 50 + delta) << score;
        }
    }
}

// Humans and their avatars have separate ids with separate lookups, and an unknown id gives null.
TEST_F(SeasonTest, MembersAndItemsAreFoundByTheirIds) {
    auto guild = Guild("lookups", 3);
    auto& second = guild->ListPlayers[1];
    EXPECT_EQ(guild->GetHumanById(second->Id), second);
    EXPECT_EQ(guild->GetHumanByCharacterId(second->Character->Id), second);
    EXPECT_EQ(guild->GetGuildCharacterById(second->Character->Id), second->Character);
    EXPECT_FALSE(guild->GetHumanById("nobody"));
    EXPECT_EQ(guild->getPlayerById(second->Id), second);

    guild->ListPlayers[0]->Character->LineupOrder = 3;
    guild->ListPlayers[2]->Character->LineupOrder = 1;
    auto sorted = guild->GetSortedListOfPlayers();
    // The expected list is read from ListPlayers after the call, so it also shows that sorting
    // returns a new list and leaves the guild's own order alone.
    EXPECT_EQ(sorted, (std::vector<std::shared_ptr<GuildHuman>>{guild->ListPlayers[2], guild->ListPlayers[1],
                                                                guild->ListPlayers[0]}));

    guild->AcquireNewItem("SWORD01");
    guild->AcquireNewItem("SWORD01");
    // Holding the first item keeps it alive after its removal, so the pointer comparison below
    // stays meaningful.
    auto first = guild->ListInventoryItems.front();
    guild->RemoveItemFromInventory(*first);
    ASSERT_EQ(guild->ListInventoryItems.size(), 1u);
    EXPECT_NE(guild->ListInventoryItems.front(), first) << "the object given, not another of its kind";

    EXPECT_FALSE(guild->HasPlayedCampaign("MAIN"));
    guild->OnCampaignLevelFinished("MAIN", "Q1");
    guild->OnCampaignLevelFinished("MAIN", "Q2");
    EXPECT_TRUE(guild->HasPlayedCampaign("MAIN"));
    // One quest is kept per campaign, and the later one replaces the earlier.
    EXPECT_EQ(guild->MapProgressionCampaignIdAndLastQuest.at("MAIN"), "Q2");
}

TEST_F(SeasonTest, LineupOrderFollowsAListAndSortingByHealthKeepsTiesInOrder) {
    auto guild = Guild("lineup", 4);
    // A copy of the list, so the indices below keep naming the same members whatever happens to
    // the guild.
    auto m = guild->ListPlayers;
    const int health[] = {30, 50, 30, 40};
    for (size_t i = 0; i < m.size(); ++i) m[i]->Character->MaxHealth = health[i];

    std::vector<std::shared_ptr<GuildHuman>> swapped{m[2], m[1], m[0], m[3]};
    // Writes each member's position in the given list, counted from 0: m[2] gets 0, m[1] gets 1,
    // m[0] gets 2 and m[3] gets 3.
    GuildTeam::SetLineupOrder(swapped);
    EXPECT_EQ(guild->GetSortedListOfPlayers(), swapped);
    EXPECT_EQ(m[2]->Character->LineupOrder, 0);
    EXPECT_EQ(m[0]->Character->LineupOrder, 2);

    // The two of health 30 keep the order they had (m[2] before m[0]); a member without an
    // avatar goes last and keeps no order.
    auto noAvatar = MakeMember(*data->ListClassMetadatas[0]);
    noAvatar->Character = nullptr;
    std::vector<std::shared_ptr<GuildHuman>> list{noAvatar, m[2], m[1], m[0], m[3]};
    GuildTeam::SortLineupByMaxHealth(list);
    // By health this is 50, 40, 30, 30.
    EXPECT_EQ(list, (std::vector<std::shared_ptr<GuildHuman>>{m[1], m[3], m[2], m[0], noAvatar}));
    // Stops at four because the fifth entry has no avatar to read an order from.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[static_cast<size_t>(i)]->Character->LineupOrder, i);
    // The member without an avatar was never added to the guild, so its own list has four.
    EXPECT_EQ(guild->GetSortedListOfPlayers(), (std::vector<std::shared_ptr<GuildHuman>>{m[1], m[3], m[2], m[0]}));
}

TEST_F(SeasonTest, RewardsReachTheTreasuryOrTheNamedMember) {
    VexoTest::LogCapture capture;
    auto guild = Guild("rewards");
    auto& coach = *guild->ListPlayers[0];
    // The type is left at its default, which pays gold. It goes to the treasury even though a
    // member is named: 200 + 40 = 240.
    GuildReward gold;
    gold.GoldReward = 40;
    guild->ReceiveReward(gold, false, coach.Id);
    EXPECT_EQ(guild->Gold, 240);

    GuildReward xp;
    xp.Type = RewardType::Xp;
    xp.XpReward = 30;
    // The flag makes the guild skip the experience; the same reward without it reaches the named
    // member as 30 * 2 = 60.
    guild->ReceiveReward(xp, true, coach.Id);
    EXPECT_EQ(coach.Character->Xp, 0) << "distributed elsewhere";
    guild->ReceiveReward(xp, false, coach.Id);
    EXPECT_EQ(coach.Character->Xp, 60) << "doubled at level 1";
    EXPECT_EQ(guild->ListPlayers[1]->Character->Xp, 0);

    GuildReward heal;
    heal.Type = RewardType::Heal;
    guild->ReceiveReward(heal, false, coach.Id);
    bool logged = false;
    // The whole message must match to the letter, and lines logged by anything else don't matter.
    for (const auto& line : capture.Lines()) logged |= line.message == "Unsupport reward of type Heal for GuildTeam";
    EXPECT_TRUE(logged);
}

TEST_F(SeasonTest, GroupExperienceIsShared) {
    auto guild = Guild("group", 3);
    // Raised above 1 so the guild's level shows up where it counts: the first form below ignores
    // it, the second adds it.
    guild->Level = 2;
    // 31 / 3 is 10 and the remainder is dropped.
    guild->DistributeXpToGroup(31); // 10 each, doubled at level 1
    for (const auto& h : guild->ListPlayers) EXPECT_EQ(h->Character->Xp, 20);
    // Listed avatars: the share plus the guild's level; others get nothing.
    guild->DistributeXpToGroup(9, {guild->ListPlayers[0]->Character, guild->ListPlayers[2]->Character});
    // 9 / 2 gives 4, the guild's level makes it 6, and doubling gives 12 on top of the earlier 20.
    EXPECT_EQ(guild->ListPlayers[0]->Character->Xp, 20 + 2 * (4 + 2));
    EXPECT_EQ(guild->ListPlayers[1]->Character->Xp, 20);
}

// These calls throw instead of returning an empty result, even when given an empty list. The
// lookups and totals after them do work.
TEST_F(SeasonTest, SportOperationsTheGuildGameNeverUsesFail) {
    auto season = Season(1);
    auto& team = *season->ListTeams[0];
    auto& human = *team.ListPlayers[0];
    EXPECT_THROW(season->GenerateGameDayForDay(1), NotImplementedError);
    EXPECT_THROW(season->GetPlayerById(human.Id), NotImplementedError);
    EXPECT_THROW(team.GetBestPlayer(), NotImplementedError);
    EXPECT_THROW(team.RemoveGivenPlayers({}), NotImplementedError);
    EXPECT_THROW(human.IsMvp(), NotImplementedError);
    // The typed lookup must return the very object in the season, not a copy.
    EXPECT_EQ(season->GetTeamById<GuildTeam>(team.Id).get(), &team);
    EXPECT_FALSE(season->GetTeamById("nope"));
    EXPECT_EQ(team.getTeamCompleteName(true), team.Name);
    EXPECT_EQ(team.currentPayroll(), 0);
}

} // namespace
