/*
 * Checks what the player's saved records keep and the rules by which they change. The first test
 * fills the records and sends them through a real save and load, where a deep comparison shows a
 * lost field. The others work on objects in memory: they call the mutators one after another,
 * often on the same object, and read the public fields, so later expectations build on the state
 * that earlier calls left. The daily bonus rule runs on a fake clock.
 */
#include <gtest/gtest.h>

#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/GameSaveMetadata.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Clock.h"

using namespace VexoEngine20;

namespace {

// The value is compared by content, since loading a shared pointer yields a new object and pointer
// equality would fail. `root` is declared before `saver`, so the save root outlives the saver that
// writes into it.
template <class T>
void ExpectRoundTrip(const T& value) {
    ScopedSaveRoot root("vexo-profiles");
    DataSaver saver;
    saver.Init();
    saver.Save("ROUND_TRIP", value, true);
    T loaded = saver.Load<T>("ROUND_TRIP", true);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(loaded, value, &where)) << where;
}

// The numbers differ from the defaults that the next test lists (4 seasons against 1, reputation
// 44 against 20), so a field dropped by the save would come back as its default and be seen.
TEST(ProfileRecords, RoundTripWithEveryFieldSet) {
    auto p = std::make_shared<PlayerProfile>();
    p->TeamId = "team-7";
    p->SeasonsCount = 4;
    p->LastDailyChallengesGen = 1.5e12;
    p->LastWeeklyChallengesGen = 1.25e12;
    p->LastDailyBonus = 1.75e12;
    p->CurrentDailyBonusDay = 6;
    p->FavoriteStatsDisplay = 2;
    p->FirstStatsDisplay = 3;
    p->SecondStatsDisplay = 4;
    p->ThirdStatsDisplay = 5;
    p->PitcherFirstStatsDisplay = 6;
    p->PitcherSecondStatsDisplay = 7;
    p->CurrentChapter = 3;
    p->LastSentPlotMessageId = 11;
    p->LastSentRivalMessageId = 12;
    p->VantrelXp = 2;
    p->VantrelLevel = 3;
    p->VantrelReputation = 44;
    p->ListUnlockedSecrets = {1, 5};
    p->ListReceivedVantrelMessages = {9};
    p->IsVantrelBeaten = true;
    p->IsVantrelDisabled = true;
    p->IsNextGameOmbreliaChallenge = true;
    p->OmbreliaWins = 2;
    p->OmbreliaLoses = 1;
    p->HasAcceptedToPlayOmbrelia = true;
    p->FriendshipPoints = -3;
    p->PlayersReputation = 1;
    p->PressReputation = -2;
    p->CoachReputation = -9;
    p->OwnerReputation = 15;
    p->ListUniqueEvents = {"ev-1", "ev-2"};
    auto saved = std::make_shared<RandomEventSavedData>();
    saved->EventId = "ev-1";
    saved->ChoiceId = "choice-b";
    saved->Tokens.set("BAND", "The Loud Ferns");
    saved->Tokens.set("NAME", "Okafor");
    // Leaves the choice and the tokens unset, so an event still without an answer is saved beside
    // an answered one.
    auto noChoice = std::make_shared<RandomEventSavedData>();
    noChoice->EventId = "ev-2";
    p->ListSavedEventsData = {saved, noChoice};
    p->ListLegendaryPlayersCollected = {"leg", "leg"};
    p->ListUnlockedLogos = {"Hornets"};
    p->HasPlayedProdigy = true;
    // Finishing comes before starting because finishing sets SessionMapState to null; the other
    // way round, the writes through it below would hit a null pointer.
    p->FinishSessionMap("map-1");
    p->StartSessionMap(3);
    p->SessionMapState->ListPlayedNodesId = {"n0", "n1"};
    p->SessionMapState->CurrentNodeId = "n1";
    p->SessionMapState->HasWon = true;
    ExpectRoundTrip(p);

    auto g = std::make_shared<GlobalPlayerProfile>();
    g->SagaProgression->StartMap(2);
    g->SagaProgression->CurrentSeriesWins = 1;
    g->SagaProgression->CurrentSeriesLoses = 2;
    g->SagaProgression->CurrentSagaMapProgression = 2;
    g->SagaProgression->MapSagaIdAndStars.set(0, {3, 2, 1});
    // An entry with no stars must come back as a present but empty list, not vanish from the map.
    g->SagaProgression->MapSagaIdAndStars.set(1, {});
    g->BattlePassProgression->CurrentWeek = 12;
    g->BattlePassProgression->LastClaimedFreeRewardLevel = 4;
    g->BattlePassProgression->LastClaimedPremiumRewardLevel = 3;
    g->BattlePassProgression->Xp = 950;
    g->BattlePassProgression->SeasonsPlayed = 2;
    g->ListEventPlayerPurchased = {"live-3"};
    g->LastSeenLiveEventId = 3;
    g->HasUnlockedGodMode = true;
    g->CurrentTutorialStep = 5;
    g->HasFinishedTutorial = true;
    ExpectRoundTrip(g);

    auto slot = std::make_shared<GameSaveMetadata>("slot-1");
    slot->TeamLogo = "logo_hornets";
    slot->TeamName = "The Harbor Hornets";
    slot->TeamColor = "#ffcc00";
    slot->SeasonDay = 17;
    slot->IsHardMode = slot->IsExtremeMode = slot->IsDynamicDifficultyOn = true;
    slot->IsCareerMode = slot->IsGodMode = slot->IsMyPlayerMode = true;
    slot->ScenarioId = "scn-1";
    slot->CustomModName = "Modded";
    slot->LastModificationDate = 1767225600123.0;
    ExpectRoundTrip(std::vector<std::shared_ptr<GameSaveMetadata>>{slot, std::make_shared<GameSaveMetadata>("slot-2")});
}

// These starting values are what other tests count from: rivalry reputation falls from 20, and the
// owner's changes start at 2. A null SessionMapState means that no session map is running.
TEST(PlayerProfileRules, NewProfileDefaults) {
    PlayerProfile p;
    EXPECT_EQ(p.SeasonsCount, 1);
    EXPECT_EQ(p.CurrentChapter, 1);
    EXPECT_EQ(p.VantrelLevel, 1);
    EXPECT_EQ(p.VantrelReputation, 20);
    EXPECT_EQ(p.OwnerReputation, 2);
    EXPECT_EQ(p.GetPlayerStatsDisplayConfig(), (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(p.GetPitcherStatsDisplayConfig(), (std::array<int32_t, 2>{-1, -1}));
    EXPECT_EQ(p.SessionMapState, nullptr);
}

TEST(PlayerProfileRules, DailyBonusCycleAndDelay) {
    Platform::FakeClock clock(1'000'000'000'000);
    // Installed before the profile is made, so any time the profile reads is the fake one.
    Platform::ScopedClock scoped(clock);
    PlayerProfile p;
    // The clock stands still during the loop, so the result depends on the number of calls: nine
    // give false and the tenth gives true. Afterwards the bonus stamp equals the clock.
    for (int call = 1; call <= 10; ++call) EXPECT_EQ(p.UpdateDailyChallengeTime(), call == 10) << call;
    EXPECT_EQ(p.CurrentDailyBonusDay, 0);
    EXPECT_EQ(p.LastDailyBonus, 1'000'000'000'000.0);
    // 24 * 60 * 60 * 1000 ms is one day, which puts now at 1'000'086'400'000. The comparison is
    // strict, so one more millisecond is needed.
    clock.Advance(86'400'000);
    EXPECT_FALSE(p.HasNewDailyBonus()); // exactly a day later is not yet "earlier than now"
    clock.Advance(1);
    EXPECT_TRUE(p.HasNewDailyBonus());
}

TEST(PlayerProfileRules, RivalryGames) {
    PlayerProfile p;
    // 20 - 30 would be -10; the reputation stops at 0 instead. The last call in this test then
    // adds 5 to that 0, not to -10.
    EXPECT_FALSE(p.OnVantrelGamePlayed(-30, false, false));
    EXPECT_EQ(p.VantrelReputation, 0);
    EXPECT_FALSE(p.OnVantrelGamePlayed(0, true, true));
    EXPECT_TRUE(p.OnVantrelGamePlayed(0, true, true)); // xp 6 reaches level 1 + 5
    EXPECT_EQ(p.VantrelLevel, 2);
    // Levelling up starts the xp again from 0, so the next game's single point reads as 1 and not
    // 7.
    EXPECT_EQ(p.VantrelXp, 0);
    EXPECT_FALSE(p.OnVantrelGamePlayed(5, true, false));
    EXPECT_EQ(p.VantrelXp, 1);
    EXPECT_EQ(p.VantrelReputation, 5);
}

TEST(PlayerProfileRules, CareerModeReputation) {
    struct Case {
        bool champion, playoffs;
        double pct;
        int32_t coach0, owner0, coach, owner;
    };
    // The owner's column shows how the parts add up: without playoffs a 0.5 season costs 1 (3 to
    // 2), while the two lower bands cost 4 in all (2 to -2). At 0.45 the playoff bonus and the
    // band cancel out, so 2 stays 2. In the floor case both values would pass below -10 and stop
    // there.
    const Case cases[] = {
        {false, false, 0.25, 0, 2, -8, -2},   // lowest band replaces the others
        {true, true, 0.7, 0, 14, 2, 15},      // owner capped at 15
        {false, false, 0.35, 0, 2, -2, -2},   // middle band
        {false, true, 0.45, 0, 2, 0, 2},      // top band after the playoff bonus
        {false, false, 0.1, -5, -8, -10, -10}, // both floors
        {false, false, 0.5, 3, 3, 3, 2},      // 0.5 is in no band
    };
    for (const auto& c : cases) {
        PlayerProfile p;
        p.CoachReputation = c.coach0;
        p.OwnerReputation = c.owner0;
        p.UpdateCareerModeReputation(c.champion, c.playoffs, c.pct);
        EXPECT_EQ(p.CoachReputation, c.coach) << c.pct;
        EXPECT_EQ(p.OwnerReputation, c.owner) << c.pct;
    }
    // A fresh profile, so OwnerReputation starts from its default 2 and the team change raises it
    // to 4. The coach already stands on the floor of -10 and stays there, while the players' value
    // drops from 6 to 0.
    PlayerProfile p;
    p.CoachReputation = -10;
    p.PlayersReputation = 6;
    p.ChangeTeamInCareerMode("t2");
    EXPECT_EQ(p.CoachReputation, -10);
    EXPECT_EQ(p.OwnerReputation, 4);
    EXPECT_EQ(p.PlayersReputation, 0);
    EXPECT_EQ(p.TeamId, "t2");
}

// Logos are kept once, but collected legends keep duplicates: collecting "x" twice leaves two
// entries. Code that counts legends must not treat the list as a set.
TEST(PlayerProfileRules, ListsAddOnceWhereTheRulesSaySo) {
    PlayerProfile p;
    p.UnlockLogo("Hornets");
    p.UnlockLogo("Hornets");
    p.AddCollectedLegend("x");
    p.AddCollectedLegend("x");
    EXPECT_EQ(p.ListUnlockedLogos.size(), 1u);
    EXPECT_TRUE(p.HasUnlockedLogo("Hornets"));
    EXPECT_EQ(p.ListLegendaryPlayersCollected.size(), 2u);
    EXPECT_FALSE(p.HasPlayedSessionMap("m"));
    p.StartSessionMap(4);
    EXPECT_EQ(p.SessionMapState->Lives, 4);
    p.FinishSessionMap("m");
    // The second finish runs with SessionMapState already null, so finishing has to work without a
    // running map.
    p.FinishSessionMap("m");
    EXPECT_TRUE(p.HasPlayedSessionMap("m"));
    EXPECT_EQ(p.SessionMapState, nullptr);
    // Nothing stops the balance at zero: using 7 points with none in hand leaves -7.
    p.UseFriendshipPoints(7);
    EXPECT_EQ(p.FriendshipPoints, -7);
}

TEST(SagaProgressionRules, StarsKeepTheBestSeries) {
    SagaProgression s;
    s.StartMap(0);
    // One character is one game, 'W' a win and anything else a loss. A series ends at 3 wins, or
    // at 4 when bestOfSeven is set, and its stars are the wins less the losses: 3-2 gives 1, 4-2
    // gives 2.
    auto play = [&](const std::string& results, bool bestOfSeven, bool lastLevel) {
        for (char r : results) s.OnGamePlayed(r == 'W', bestOfSeven, lastLevel);
    };
    play("WLWLW", false, false); // 3-2: one star, level 1 next
    EXPECT_EQ(s.MapSagaIdAndStars.at(0), std::vector<int32_t>{1});
    EXPECT_EQ(s.CurrentSagaMapLevelId, 1);
    EXPECT_EQ(s.CurrentSeriesWins, 0);

    s.StartMap(0); // replay level 0
    play("WWW", false, false);
    EXPECT_EQ(s.MapSagaIdAndStars.at(0), std::vector<int32_t>{3});
    // 3-1 is worth 2 stars, fewer than the 3 already stored, so the better result stays.
    s.StartMap(0);
    play("WLWW", false, false);
    EXPECT_EQ(s.MapSagaIdAndStars.at(0), std::vector<int32_t>{3});

    // Best of seven on the last level: 4-2 gives two stars and completes the map.
    play("WWLLWW", true, true);
    // The replay above moved on to level 1, so these stars land at index 1 without another
    // StartMap.
    EXPECT_EQ(s.MapSagaIdAndStars.at(0), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(s.CurrentSagaMapProgression, 1);
    EXPECT_EQ(s.CurrentSagaMapId, -1);
    EXPECT_EQ(s.CurrentSagaMapLevelId, -1);
    EXPECT_EQ(s.ToString(), "Current map: -1 and level -1 with progression 1");

    // A lost series ends the map with no stars.
    s.StartMap(1);
    play("LLL", false, false);
    EXPECT_EQ(s.CurrentSagaMapId, -1);
    EXPECT_FALSE(s.MapSagaIdAndStars.contains(1));

    // A level reached without earlier stars gets its slot; the gap reads zero.
    s.StartMap(4);
    s.CurrentSagaMapLevelId = 2;
    play("WWW", false, false);
    EXPECT_EQ(s.MapSagaIdAndStars.at(4), (std::vector<int32_t>{0, 0, 3}));

    // A damaged save: a level id far past any map gets no slot (no huge list) and the counters'
    // difference cannot wrap; the map still advances.
    s.StartMap(5);
    // One below the maximum, so the step to the next level reaches INT32_MAX without overflowing.
    s.CurrentSagaMapLevelId = INT32_MAX - 1;
    // 3 - INT32_MIN is 2147483651, more than an int32_t can hold, so the difference needs a wider
    // type or a guard.
    s.CurrentSeriesLoses = INT32_MIN;
    play("WWW", false, false);
    EXPECT_TRUE(s.MapSagaIdAndStars.at(5).empty());
    EXPECT_EQ(s.CurrentSagaMapLevelId, INT32_MAX);
}

TEST(BattlePassProgressionRules, WeekChangeResetsClaimsOnly) {
    BattlePassProgression b;
    b.CheckCurrentWeek(5);
    b.AddXp(120);
    b.OnRewardClaimed(2, false);
    b.OnRewardClaimed(1, true);
    b.OnSeasonFinished();
    // Checking the same week again must leave the claims alone; the reset to -1 comes with the
    // change from 5 to 6, while xp and seasons run on.
    b.CheckCurrentWeek(5);
    EXPECT_EQ(b.LastClaimedFreeRewardLevel, 2);
    EXPECT_EQ(b.LastClaimedPremiumRewardLevel, 1);
    b.CheckCurrentWeek(6);
    EXPECT_EQ(b.CurrentWeek, 6);
    EXPECT_EQ(b.LastClaimedFreeRewardLevel, -1);
    EXPECT_EQ(b.LastClaimedPremiumRewardLevel, -1);
    EXPECT_EQ(b.Xp, 120);
    EXPECT_EQ(b.SeasonsPlayed, 1);
}

TEST(GlobalPlayerProfileRules, TutorialAndEventPlayers) {
    GlobalPlayerProfile g;
    EXPECT_FALSE(g.IsTutorialInProgress());
    g.StartTutorial();
    g.CompleteTutorialStep();
    // Starting puts the tutorial on step 1, and completing that step moves it to 2.
    EXPECT_EQ(g.CurrentTutorialStep, 2);
    EXPECT_TRUE(g.IsTutorialInProgress());
    g.FinishTutorial();
    EXPECT_FALSE(g.IsTutorialInProgress());
    g.OnEventPlayerPurchased("e1");
    g.OnEventPlayerPurchased("e1");
    EXPECT_EQ(g.ListEventPlayerPurchased.size(), 1u);
    EXPECT_TRUE(g.HasUnlockedEventPlayer("e1"));
    EXPECT_FALSE(g.HasUnlockedEventPlayer("e2"));
}

} // namespace
