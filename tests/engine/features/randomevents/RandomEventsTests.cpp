// Random events: the draw and its conditions, the placeholders of a text, a picked choice and
// its rewards, and the authored list.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <tuple>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/core/profiles/RandomEventSavedData.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/league/TestLeague.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using GameType = DataContainer::GameType;
using CT = RandomEventCondition::ConditionType;
using RT = RandomEventReward::RewardType;

namespace {

// Tests random events on a small in-memory season: one basketball team of three players, a player
// profile and a hand-built event list. The builders make conditions, rewards and events, and the
// fixture's Draw hands them to GetRandomEvent. Chance is steered by Script, which queues integers
// that the draw uses in order: the probability roll, the index among qualifying events, then a
// rare-event roll or a player index. The later tests skip the draw and call condition checks,
// token filling, reward application and validation directly. The data container, the roster lists
// and the scripted integers are shared static state, so tests must reset or clear them.
std::shared_ptr<RandomEventCondition> Cond(CT type, int32_t value = 0, std::string s = {}) {
    auto c = std::make_shared<RandomEventCondition>();
    c->Type = type;
    c->Value = value;
    c->StringValue = std::move(s);
    return c;
}

std::shared_ptr<RandomEventReward> Reward(RT type, int32_t value = 0, std::string s = {}) {
    auto r = std::make_shared<RandomEventReward>();
    r->RewardValueType = type;
    r->RewardValue = value;
    // The same text goes into both string fields, so one argument can be a nickname or the id of a
    // follow-up event. This copy must come before the move below, which may leave s empty.
    r->RewardStringValue = s;
    r->RandomEventId = std::move(s);
    return r;
}

// Each event starts with one reward-less choice, "Fine", at index 0. A choice that a test appends
// therefore has index 1.
std::shared_ptr<RandomEvent> Event(std::string id, std::vector<std::shared_ptr<RandomEventCondition>> conditions = {}) {
    auto e = std::make_shared<RandomEvent>();
    e->Id = std::move(id);
    e->Text = "Something happens.";
    e->ListConditions = std::move(conditions);
    auto choice = std::make_shared<RandomEventChoice>();
    choice->Text = "Fine";
    e->ListChoices.push_back(choice);
    return e;
}

// Members are built from top to bottom and destroyed in reverse, so the save root and the random
// seed are in place before the saver exists and outlast the fixture's pointer to it.
class RandomEventsFixture : public ::testing::Test {
protected:
    ScopedSaveRoot root{"vexo-random-events"};
    Platform::ScopedRandomSeed seed{42};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    TestSeason season;
    std::shared_ptr<TestTeam> team = std::make_shared<TestTeam>("Harbor", "Gulls");
    PlayerProfile profile;
    RandomEvents events;

    void SetUp() override {
        // The reset comes before the container is filled, so nothing from an earlier test carries
        // over and the values set below are not wiped.
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = GameType::Basketball;
        team->Id = "T1";
        team->CoachName = "Marsh";
        // Names double as ids. The roster order matters, because scripted player indices count
        // along it: 0 is Ardent, 1 is Bello, 2 is Corrin.
        for (const char* name : {"Ardent", "Bello", "Corrin"}) {
            auto p = std::make_shared<TestPlayer>();
            p->Id = name;
            p->Name = name;
            team->ListPlayers.push_back(p);
        }
        // The team needs its id by now, since SetStreak and the condition test look up its season
        // stats by that id.
        season.AddNewTeam(team);
        // Day 10 of a second season is clear of the early-day limit and of the first season's day
        // 5, so by default only the probability roll decides whether a draw goes ahead.
        season.CurrentDay = 10;
        profile.SeasonsCount = 2;
    }
    void TearDown() override {
        // The roster lists are set through a static function and would outlive the test that
        // installed them, so they are emptied here.
        RandomEvents::SetRosterLists({});
        Platform::ResetAllForTests();
    }

    static void Script(std::deque<int32_t> ints) { Platform::RandomSource::ScriptInts(std::move(ints)); }
    // With the default probability of 100 a roll of 1 passes, which is why scripts for the later
    // stages of a draw begin with 1.
    std::shared_ptr<RandomEvent> Draw(int probability = 100) {
        return events.GetRandomEvent(profile, season, *team, nullptr, WillEngine::GetInstance(), probability);
    }
    void SetStreak(std::string streak) { season.GetTeamStatsById(team->Id)->Streak = std::move(streak); }
};

TEST_F(RandomEventsFixture, TheDayAndTheProbabilityRollGateTheDraw) {
    // The event has no conditions, so a null result can only come from the day, the season type or
    // the roll.
    events.ListEvents = {Event("E")};
    struct Case {
        int day, seasons, type, roll, probability;
        bool drawn;
    };
    for (const auto& k : std::vector<Case>{
             {3, 2, Season::SEASON_TYPE_LEAGUE, 1, 100, false},   // too early
             {4, 2, Season::SEASON_TYPE_LEAGUE, 100, 100, true},  // the first day that may have one
             {10, 2, Season::SEASON_TYPE_LEAGUE, 31, 30, false},  // roll above the probability
             {10, 2, Season::SEASON_TYPE_LEAGUE, 30, 30, true},   // roll at the probability
             {5, 1, Season::SEASON_TYPE_LEAGUE, 100, 0, true},    // day 5 of the first season skips the roll
             {5, 2, Season::SEASON_TYPE_LEAGUE, 100, 0, false},   // ... only in the first season
             {10, 2, Season::SEASON_TYPE_PLAYOFFS, 1, 100, false}, // never in the playoffs
         }) {
        season.CurrentDay = k.day;
        season.seasonType = k.type;
        profile.SeasonsCount = k.seasons;
        // The first number is the probability roll, and the 0 picks the only event in the list.
        Script({k.roll, 0});
        EXPECT_EQ(Draw(k.probability) != nullptr, k.drawn) << "day " << k.day << " roll " << k.roll;
        // A refused draw may leave scripted numbers unread. Clearing them keeps them out of the
        // next row.
        Platform::RandomSource::ClearScript();
    }
}

TEST_F(RandomEventsFixture, EachConditionHoldsAsItsRuleSays) {
    struct Case {
        const char* what;
        std::shared_ptr<RandomEventCondition> condition;
        // Runs after the loop has restored the baseline, so a row only states what differs from
        // it.
        std::function<void()> arrange;
        bool holds;
    };
    auto noop = [] {};
    // Thresholds are tested on both sides. Day 10 meets a minimum of 10 but not 11, while the
    // seasons count must exceed its value: 1 fails against 1 and 2 passes.
    std::vector<Case> cases = {
        {"min day met", Cond(CT::MIN_DAY, 10), noop, true},
        {"min day not met", Cond(CT::MIN_DAY, 11), noop, false},
        {"max day met", Cond(CT::MAX_DAY, 10), noop, true},
        {"max day passed", Cond(CT::MAX_DAY, 9), noop, false},
        {"not preseason", Cond(CT::SPRING_TRAINING), noop, false},
        {"preseason", Cond(CT::SPRING_TRAINING), [&] { season.IsPreseason = true; }, true},
        {"losing streak is no streak", Cond(CT::WINNING_STREAK, 1), [&] { SetStreak("L2"); }, false},
        {"W12 meets 12", Cond(CT::WINNING_STREAK, 12), [&] { SetStreak("W12"); }, true},
        {"W12 misses 13", Cond(CT::WINNING_STREAK, 13), [&] { SetStreak("W12"); }, false},
        {"previous event seen", Cond(CT::PREVIOUS_EVENT, 0, "P"), [&] { profile.ListUniqueEvents = {"P"}; }, true},
        {"previous event unseen", Cond(CT::PREVIOUS_EVENT, 0, "P"), noop, false},
        {"previous choice made",
         Cond(CT::PREVIOUS_CHOICE, 0, "C"),
         [&] {
             // The record has a choice id and no event id, so the condition has to match on the
             // choice alone.
             auto s = std::make_shared<RandomEventSavedData>();
             s->ChoiceId = "C";
             profile.ListSavedEventsData = {s};
         },
         true},
        {"previous choice without id", Cond(CT::PREVIOUS_CHOICE, 0, "C"),
         [&] { profile.ListSavedEventsData = {std::make_shared<RandomEventSavedData>()}; }, false},
        {"ombrelia wins", Cond(CT::OMBRELIA_MIN_WINS, 2), [&] { profile.OmbreliaWins = 2; }, true},
        {"ombrelia losses short", Cond(CT::OMBRELIA_MIN_LOSES, 2), [&] { profile.OmbreliaLoses = 1; }, false},
        {"seasons count is strict", Cond(CT::MIN_SEASONS_COUNT, 1), [&] { profile.SeasonsCount = 1; }, false},
        {"seasons count above", Cond(CT::MIN_SEASONS_COUNT, 1), [&] { profile.SeasonsCount = 2; }, true},
        {"international in basketball", Cond(CT::INTERNATIONAL_NOT_OPEN), noop, false},
        {"international in baseball", Cond(CT::INTERNATIONAL_NOT_OPEN),
         [&] { DataContainer::Instance().Type = GameType::Baseball; }, true},
        {"empty scout desk", Cond(CT::MISSING_SCOUT), noop, true},
        {"injury tests nothing", Cond(CT::INJURY, 99), noop, true},
        {"my-player level tests nothing here", Cond(CT::FRANCHISE_PLAYER_LEVEL, 99), noop, true},
        {"no minor team", Cond(CT::MINOR_TEAM_LOSSES, 0), noop, false},
    };
    for (const auto& k : cases) {
        // Rows write seen events, saved records and win counts into the profile, so each row gets
        // a new one. The seasons count must then be set again, as the new profile does not carry
        // the fixture's 2.
        profile = PlayerProfile();
        profile.SeasonsCount = 2;
        season.IsPreseason = false;
        SetStreak(SportsTeamStats::NO_STREAK);
        DataContainer::Instance().Type = GameType::Basketball;
        k.arrange();
        // The streak text is turned into a number before the condition sees it. "W12" has to count
        // as 12, not 1, to meet 12 and miss 13, and "L2" has to stay below 1.
        const int32_t streak = RandomEvents::WinningStreakOf(season.GetTeamStatsById(team->Id)->Streak);
        // No minor team is passed here, so the MINOR_TEAM_LOSSES row fails even with a threshold
        // of 0.
        EXPECT_EQ(RandomEvents::ConditionHolds(*k.condition, profile, season, nullptr, streak), k.holds) << k.what;
    }
    // Five losses and no coach name. The threshold is inclusive: 5 is met, 6 is not.
    MinorTeamView minor{5, std::nullopt};
    EXPECT_TRUE(RandomEvents::ConditionHolds(*Cond(CT::MINOR_TEAM_LOSSES, 5), profile, season, &minor, 0));
    EXPECT_FALSE(RandomEvents::ConditionHolds(*Cond(CT::MINOR_TEAM_LOSSES, 6), profile, season, &minor, 0));
}

TEST_F(RandomEventsFixture, AUniqueEventIsDrawnOncePerCareerAndTheSampleIsAmongQualifyingEvents) {
    auto unique = Event("U");
    unique->IsUnique = true;
    events.ListEvents = {Event("LATE", {Cond(CT::MIN_DAY, 50)}), unique, Event("ANY")};
    // The sample's index counts only the qualifying events: 0 is the unique one.
    Script({1, 0});
    ASSERT_NE(Draw(), nullptr);
    Platform::RandomSource::ClearScript();
    Script({1, 0});
    EXPECT_EQ(Draw()->Id, "U");
    // Drawing does not mark an event as used: "U" came up twice above. Only its id in this list
    // rules it out, and index 0 then falls on "ANY".
    profile.ListUniqueEvents = {"U"};
    Script({1, 0});
    EXPECT_EQ(Draw()->Id, "ANY");
    events.ListEvents = {Event("LATE", {Cond(CT::MIN_DAY, 50)})};
    // Only the probability roll is scripted, because no event qualifies on day 10 and there is
    // nothing to index.
    Script({1});
    EXPECT_EQ(Draw(), nullptr);
}

TEST_F(RandomEventsFixture, ARareEventPassesASecondRoll) {
    auto rare = Event("R");
    rare->IsRareEvent = true;
    events.ListEvents = {rare};
    for (const auto& [probability, roll, drawn] : std::vector<std::tuple<int, int, bool>>{{100, 100, true}, {0, 1, false}, {40, 40, true}, {40, 41, false}}) {
        rare->RareEventProbability = probability;
        // The third number is the rare roll, which passes when it is at or below the event's
        // probability: 40 passes against 40, 41 does not. A failed roll yields no event here.
        Script({1, 0, roll});
        EXPECT_EQ(Draw() != nullptr, drawn) << probability << " " << roll;
        Platform::RandomSource::ClearScript();
    }
}

TEST_F(RandomEventsFixture, APlayerIsPickedFromTheRosterAndAnAbsentTraitMeansNoEvent) {
    auto e = Event("P");
    e->RequiresAPlayer = true;
    events.ListEvents = {e};
    // The third number is the roster index, and 2 gives Corrin.
    Script({1, 0, 2});
    auto drawn = Draw();
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(drawn->SelectedPlayer, nullptr);
    EXPECT_EQ(drawn->SelectedPlayer->Name, "Corrin");
    Platform::RandomSource::ClearScript();

    // All-stars only, and none on the team: the first starter steps in.
    e->RequiresAnAllStar = true;
    RandomEvents::RosterLists lists;
    // The starters list holds only the last roster player, so getting Corrin proves the fallback
    // used this list and not the front of the roster, which is Ardent.
    lists.Starters = [](const SportsTeam& t) { return std::vector<std::shared_ptr<SportsPlayer>>{t.GetListAllPlayers().back()}; };
    RandomEvents::SetRosterLists(lists);
    Script({1, 0});
    drawn = Draw();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->SelectedPlayer->Name, "Corrin");
    team->ListPlayers[1]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // The player index counts only those who qualify. Bello is the sole all-star, so 0 gives
    // Bello, although 0 in the full roster is Ardent.
    Script({1, 0, 0});
    EXPECT_EQ(Draw()->SelectedPlayer->Name, "Bello");
    Platform::RandomSource::ClearScript();

    // A trait nobody holds: no event at all.
    e->RequiresAnAllStar = false;
    e->ListConditions = {Cond(CT::TRAIT, 0, "no-such-trait")};
    Script({1, 0});
    EXPECT_EQ(Draw(), nullptr);
}

TEST_F(RandomEventsFixture, TheTextsPlaceholdersAreFilled) {
    // PLAYER is also the start of PLAYER2, so the longer token must not be read as PLAYER followed
    // by a 2. No second player is set, so it becomes empty text, which leaves the double space in
    // the expected result.
    RandomEvent e;
    e.Text = "PLAYER and PLAYER2 meet NAME from UNIVERSITY at a BAND show.";
    auto player = std::make_shared<TestPlayer>();
    player->Name = "Vask";
    e.SelectedPlayer = player;
    // Each pool has a single entry, so the outcome is fixed without a script.
    e.GenerateTokens(profile, {"Orrin"}, {"The Tin Lanterns"}, {"Northmere College"});
    BaseProceduralTextEngine text;
    const MinorTeamView minor{0, std::string("Pell")};
    EXPECT_EQ(e.GetTransformedText(text, e.Text, *team, nullptr),
              "Vask and  meet Orrin from Northmere College at a The Tin Lanterns show.");
    // COACH is also the tail of MINORCOACH. Filling it first would give "MINORMarsh" instead of
    // "Pell".
    EXPECT_EQ(e.GetTransformedText(text, "MINORCOACH helps COACH of CITY.", *team, &minor), "Pell helps Marsh of Harbor.");
    // Without a minor team the whole token stays as written, and the COACH inside it is not filled
    // either.
    EXPECT_EQ(e.GetTransformedText(text, "MINORCOACH waits.", *team, nullptr), "MINORCOACH waits.");
}

TEST_F(RandomEventsFixture, AFollowUpEventReusesTheRememberedValues) {
    auto saved = std::make_shared<RandomEventSavedData>();
    saved->EventId = "FIRST";
    // Only NAME is remembered, so BAND still takes its value from the fresh pool.
    saved->Tokens["NAME"] = "Orrin";
    profile.ListSavedEventsData = {saved};
    RandomEvent e;
    e.Text = "NAME is back with BAND.";
    // This condition is the link to the past: it names the event whose saved tokens are reused.
    e.ListConditions = {Cond(CT::PREVIOUS_EVENT, 0, "FIRST")};
    e.GenerateTokens(profile, {"Fresh"}, {"Band"}, {});
    EXPECT_EQ(*e.MapTokensAndValues.find("NAME"), "Orrin");
    EXPECT_EQ(*e.MapTokensAndValues.find("BAND"), "Band");
    // Without the earlier record the fresh value stays.
    profile.ListSavedEventsData.clear();
    // A second call on the same event overwrites the "Orrin" it held, so old values do not linger.
    e.GenerateTokens(profile, {"Fresh"}, {"Band"}, {});
    EXPECT_EQ(*e.MapTokensAndValues.find("NAME"), "Fresh");
}

TEST_F(RandomEventsFixture, APickedChoiceAppliesItsRewardsAndIsRemembered) {
    auto e = Event("EV");
    e->IsUnique = true;
    auto choice = std::make_shared<RandomEventChoice>();
    choice->ShouldSaveForLater = true;
    choice->ChoiceId = "TOOK_IT";
    // Only listed tokens are saved. The event also holds BAND, yet the record ends up with one
    // entry.
    choice->ListTokensToSave = {"NAME"};
    choice->ListRewards = {Reward(RT::TRAINING_POINTS, 4), Reward(RT::MORALE, 7), Reward(RT::NICKNAME, 0, "The Anchor"),
                           Reward(RT::FANS, 3), Reward(RT::OTHER_EVENT, 0, "NEXT"), Reward(RT::OMBRELIA_CHALLENGE)};
    e->ListChoices.push_back(choice);
    e->MapTokensAndValues["NAME"] = "Orrin";
    e->MapTokensAndValues["BAND"] = "Forgotten";
    // Kept separately because applying the rewards clears the event's SelectedPlayer, and the
    // player is checked afterwards.
    const auto player = team->ListPlayers[0];
    e->SelectedPlayer = player;
    const int32_t morale = player->Morale;
    const int32_t points = team->TrainingPoints;
    const int32_t popularity = team->Popularity();

    // The event has choices 0 and 1, so 2 is one past the end. The index must be rejected before
    // any reward is applied.
    EXPECT_THROW(RandomEventRewards::ApplyRandomEventRewards(season, *team, *e, 2, &profile, nullptr), std::out_of_range);
    EXPECT_EQ(team->TrainingPoints, points); // nothing applied
    const auto followUp = RandomEventRewards::ApplyRandomEventRewards(season, *team, *e, 1, &profile, nullptr);

    // The OTHER_EVENT reward comes back as the return value, leaving the caller to act on the id.
    EXPECT_EQ(followUp, std::optional<std::string>("NEXT"));
    EXPECT_EQ(team->TrainingPoints, points + 4);
    // Morale is capped at 100: a player at 97 who gains 7 ends at 100, not 104.
    EXPECT_EQ(player->Morale, std::min(morale + 7, 100));
    EXPECT_EQ(player->Nickname, "The Anchor");
    EXPECT_EQ(team->Popularity(), popularity + 3);
    EXPECT_TRUE(profile.IsNextGameOmbreliaChallenge);
    EXPECT_EQ(e->SelectedPlayer, nullptr);
    // This is the list the draw consults, so applying a choice is what retires a unique event.
    EXPECT_EQ(profile.ListUniqueEvents, std::vector<std::string>{"EV"});
    ASSERT_EQ(profile.ListSavedEventsData.size(), 1u);
    const auto& saved = *profile.ListSavedEventsData[0];
    EXPECT_EQ(saved.EventId, "EV");
    EXPECT_EQ(saved.ChoiceId, std::optional<std::string>("TOOK_IT"));
    EXPECT_EQ(saved.Tokens.size(), 1u);
    EXPECT_EQ(*saved.Tokens.find("NAME"), "Orrin");

    // A choice not kept for later leaves no record; the team takes the morale without a player.
    EXPECT_EQ(e->OnChoicePicked(0), nullptr);
    EXPECT_THROW(e->OnChoicePicked(-1), std::out_of_range);
}

TEST_F(RandomEventsFixture, TheValidatorNamesBrokenReferences) {
    auto first = Event("A");
    // The three conditions differ in kind: "A" exists but is not marked unique, "NOPE" is no known
    // choice id, and "GONE" is no known event.
    auto follow = Event("B", {Cond(CT::PREVIOUS_EVENT, 0, "A"), Cond(CT::PREVIOUS_CHOICE, 0, "NOPE"),
                              Cond(CT::PREVIOUS_EVENT, 0, "GONE")});
    follow->ListChoices[0]->ListRewards = {Reward(RT::OTHER_EVENT, 0, "MISSING")};
    // The repeated "A" sits at index 2, and the duplicate is reported there, not at the first one.
    events.ListEvents = {first, follow, Event("A")};
    ValidationReport report;
    events.Validate(report, "RandomEvents.json");
    const std::string text = report.Text();
    EXPECT_NE(text.find("ListEvents[2].Id: duplicate event id \"A\""), std::string::npos) << text;
    EXPECT_NE(text.find("ListEvents[1].ListConditions[0].StringValue: must name a unique event"), std::string::npos) << text;
    EXPECT_NE(text.find("ListEvents[1].ListConditions[1].StringValue: unknown id \"NOPE\""), std::string::npos) << text;
    EXPECT_NE(text.find("RandomEventId: unknown id \"MISSING\""), std::string::npos) << text;
    // A prerequisite event that does not exist.
    EXPECT_NE(text.find("ListEvents[1].ListConditions[2].StringValue: unknown id \"GONE\""), std::string::npos) << text;
}

TEST(RandomEventsAsset, TheAuthoredEventsLoadAndTheRecordsRoundTrip) {
    const auto data = RandomEvents::Load();
    // A lower bound, so authoring more events does not break the test.
    EXPECT_GE(data->ListEvents.size(), 10u);
    // Record types are looked up by name, and each problem is added as a non-fatal failure, so one
    // run reports them all.
    for (const char* type : {"RandomEventCondition", "RandomEventReward", "RandomEventChoice", "RandomEvent", "RandomEvents"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
