/*
 * Drives the guild engine's day end on a fresh game and checks the calendar, feature releases,
 * castle output, failing writes and reloads. The tests set the live season to a chosen day, call
 * FinishGameday and compare counters taken before and after it. FinishGameday moves the season on
 * in memory, while SaveSeason puts that season in the store, so a test that reads the stored
 * season has to save first. The tests share the engine singletons and the fixture's fake clock,
 * and a change to the fixture's configuration data has to come before Game().
 */
#include <vector>

#include "DayTestSupport.h"
#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "guild/castle/GuildCastle.h"
#include "guild/config/GuildFeature.h"
#include "guild/events/InGameEventMetadatas.h"
#include "platform/system/Log.h"

using namespace Guild;
using namespace DayTest;

namespace {

class DayEndTest : public DayFixture {
protected:
    // What the store holds under PREFS_SEASON now.
    static std::shared_ptr<GuildSeason> StoredSeason() {
        // Callers dereference the result unchecked, so a season must have been saved before this
        // is called.
        return VexoEngine20::DataContainer::Instance().DataSaver->Load<std::shared_ptr<GuildSeason>>(GuildEngine::PREFS_SEASON,
                                                                                                      true);
    }
    // Empties the profile's queue as well as listing it, so a second call returns just what was
    // queued since the first. GetTriggerToConsume leaves the trigger in place; without
    // ConsumeTutorialTrigger the loop would not end.
    static std::vector<std::string> ConsumeTriggers(KnightPlayerProfile& profile) {
        std::vector<std::string> triggers;
        while (auto trigger = profile.GetTriggerToConsume()) {
            triggers.push_back(*trigger);
            profile.ConsumeTutorialTrigger();
        }
        return triggers;
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    }
    // The hub's day end for a day that is not the dungeon's.
    static void PlayDayEnd() {
        auto& engine = GuildEngine::Instance();
        engine.SimulateDailyActivities();
        engine.FinishGameday();
        engine.SaveSeason();
    }
};

TEST_F(DayEndTest, TheLastDayEndsTheSeasonAndTheNewSeasonPlaysOn) {
    auto& engine = Game();
    auto season = Season();
    // Days count from 0, so a season takes DAYS_IN_SEASON + 1 day ends and this value is its last
    // day. The next day end goes to day 0 of season index 1 instead of adding one.
    season->CurrentDay = GuildSeason::DAYS_IN_SEASON;
    season->CurrentWeekDay = GuildSeason::DAYS_IN_SEASON % GuildSeason::DAYS_IN_WEEK;
    auto winner = Rival();
    // 300 against the player's 100 makes the rival the winner, which shows that the reward follows
    // season experience and not the player's guild.
    winner->SeasonXp = 300;
    PlayerGuild()->SeasonXp = 100;
    const int winnerGold = winner->Gold;
    const size_t seasonMails = MailsTagged(GuildPostmanEngine::TAG_SEASON);

    // SimulateDailyActivities is left out here, so the winner's gold is compared across the day
    // end alone.
    engine.FinishGameday();
    engine.SaveSeason();
    EXPECT_EQ(season->CurrentSeasonIndex, 1);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->CurrentWeekDay, 0);
    EXPECT_EQ(winner->Gold, winnerGold + GuildSeason::SEASON_REWARD_GOLD);
    EXPECT_EQ(MailsTagged(GuildPostmanEngine::TAG_SEASON), seasonMails + 1);
    for (const auto& team : season->ListTeams) EXPECT_EQ(team->SeasonXp, 0) << team->Name;
    // Everything the first season released stays released.
    for (auto type : {FeatureType::Skills, FeatureType::GuildWars, FeatureType::GuildExpeditions})
        EXPECT_TRUE(engine.IsFeatureEnabled(type)) << static_cast<int>(type);

    PlayDayEnd();
    EXPECT_EQ(season->CurrentSeasonIndex, 1);
    EXPECT_EQ(season->CurrentDay, 1);
    EXPECT_EQ(season->CurrentWeekDay, 1);
    EXPECT_FALSE(Contains(ConsumeTriggers(*Profile()), GuildSeason::TUTORIAL_TUESDAY)) << "first season only";
    EXPECT_EQ(StoredSeason()->CurrentDay, 1);
}

TEST_F(DayEndTest, AFeatureIsReleasedAndAnnouncedOnItsDay) {
    auto wars = std::make_shared<GuildFeature>();
    wars->Type = FeatureType::GuildWars;
    wars->DayIndex = 5;
    wars->PostmanTitle = "To arms";
    wars->PostmanMessage = "Guild wars are open.";
    wars->PersonaMessage = "Sharpen your banners!";
    wars->ListReactionPersonaMessage = {"At last!"};
    wars->TutorialTrigger = "feature_wars";
    auto seasonXp = std::make_shared<GuildFeature>();
    seasonXp->Type = FeatureType::Season;
    seasonXp->DayIndex = 5; // announces nothing
    // The configuration is changed before Game(), which builds the new game from it. Both features
    // fall on day 5, but seasonXp has no texts, so that day is expected to bring one mail, not
    // two.
    data->InGameEventMetadatas->ListReleasedFeatures = {wars, seasonXp};
    auto& engine = Game();
    auto season = Season();

    struct Case {
        int seasonIndex, day;
        bool on;
    };
    // Within the first season the day decides: 4 is before DayIndex 5, while 5 and 35 are not. In
    // a later season the feature is on whatever the day, so season 1 day 0 counts as released
    // although 0 is below 5.
    for (const Case& c : {Case{0, 4, false}, Case{0, 5, true}, Case{0, 35, true}, Case{1, 0, true}, Case{3, 2, true}}) {
        season->CurrentSeasonIndex = c.seasonIndex;
        season->CurrentDay = c.day;
        EXPECT_EQ(engine.IsFeatureEnabled(FeatureType::GuildWars), c.on) << c.seasonIndex << "/" << c.day;
    }
    // Needed for the steps below: in a later season the Season feature would already be on at day
    // 4.
    season->CurrentSeasonIndex = 0;

    // Season experience waits for its feature.
    auto team = PlayerGuild();
    season->CurrentDay = 4;
    // Experience earned before the release is dropped, not kept for later: after two grants of 40
    // the total is 40, not 80.
    engine.AddXpToGuild(*team, 40);
    EXPECT_EQ(team->SeasonXp, 0);
    season->CurrentDay = 5;
    engine.AddXpToGuild(*team, 40);
    EXPECT_EQ(team->SeasonXp, 40);

    // The announcements go out once, at the end of day 4.
    const auto featureMails = [] { return MailsTagged(GuildPostmanEngine::TAG_NEW_FEATURE); };
    const auto postsSaying = [](const std::string& text) {
        size_t n = 0;
        for (const auto& post : GuildServices::Persona()->GetListMessages()) n += post && post->Content == text;
        return n;
    };
    season->CurrentDay = 3;
    season->CurrentWeekDay = 3;
    // The result is ignored on purpose: this clears what is already queued, so the later look for
    // feature_wars sees only triggers from the day ends below.
    ConsumeTriggers(*Profile());
    const size_t before = featureMails();
    // Goes from day 3 to day 4, where nothing is released. The second call reaches day 5 and
    // announces the feature, and the third reaches day 6 and must not repeat it.
    engine.FinishGameday();
    EXPECT_EQ(featureMails(), before);
    engine.FinishGameday();
    EXPECT_EQ(season->CurrentDay, 5);
    EXPECT_EQ(featureMails(), before + 1);
    EXPECT_EQ(postsSaying("Sharpen your banners!"), 1u);
    EXPECT_EQ(postsSaying("At last!"), 1u);
    EXPECT_TRUE(Contains(ConsumeTriggers(*Profile()), "feature_wars"));
    engine.FinishGameday();
    EXPECT_EQ(featureMails(), before + 1);
    EXPECT_EQ(postsSaying("Sharpen your banners!"), 1u);

    // A day without a release may post a developers' flavour line instead (a d100 below its chance).
    season->CurrentDay = 4;
    // The release list has nothing for day 4, so the scripted roll alone decides: 1 posts a line
    // and 100 does not. The script is cleared straight after the call so that it cannot feed later
    // draws.
    for (const auto& [roll, posted] : {std::pair{1, true}, std::pair{100, false}}) {
        const size_t devPosts = PostsBy(GuildPersonaEngine::DEV_AUTHOR_ID);
        Platform::RandomSource::ScriptInts({roll});
        engine.TriggerNewUnlockedFeatures();
        Platform::RandomSource::ClearScript();
        EXPECT_EQ(PostsBy(GuildPersonaEngine::DEV_AUTHOR_ID), devPosts + (posted ? 1 : 0)) << roll;
    }
}

TEST_F(DayEndTest, TheCastleProducesFromWhatIsBuiltWhenTheDayEnds) {
    auto& engine = Game();
    auto team = PlayerGuild();
    team->InitCastle();
    auto& castles = CastleEngine::Instance();
    std::shared_ptr<const GuildBuilding> keep, treasury;
    for (const auto& b : castles.GetMetadatas().ListBuildings) {
        if (b->IsCastle) keep = b;
        // The treasury is the first building other than the castle whose single generator gives
        // guild gold daily. With one generator, the gold gained at a day end can be compared with
        // exactly that generator's amount.
        for (const auto& g : b->ListGenerators)
            if (!b->IsCastle && !treasury && g->Type == GuildBuildingGenerator::GeneratorType::GuildTeamGold &&
                g->Frequency == GuildBuildingGenerator::GeneratorFrequency::Daily && b->ListGenerators.size() == 1)
                treasury = b;
    }
    ASSERT_TRUE(keep && treasury);
    auto& castle = *team->GuildCastle;
    ASSERT_TRUE(castles.StartBuilding(castle, *treasury, nullptr, false));
    // Read before the clock moves, so this is the whole construction time, and advancing by it
    // lands exactly on the end time.
    const int64_t buildMs = castle.GetBuildingInstance(treasury->Id)->GetRemainingMs();
    ASSERT_GT(buildMs, 1000);
    const int32_t keepSoft = keep->ListGenerators.front()->GetAmount(castle.GetBuildingLevel(keep->Id));
    // Level 1 is what the treasury reaches when this first construction ends.
    const int32_t treasuryGold = treasury->ListGenerators.front()->GetAmount(1);
    ASSERT_GT(treasuryGold, 0);

    struct Step {
        int64_t advanceMs;
        bool finishes;
        int gold; // treasury gold produced by this day end
    };
    // A construction is over once its end time has passed.
    const Step steps[] = {{0, false, 0}, {buildMs, false, 0}, {1, true, treasuryGold}, {0, false, treasuryGold}};
    // At exactly buildMs the construction still counts as running; one more millisecond finishes
    // it, and the day end that follows already pays the gold. In the last step the check returns
    // null because the building was reported before, yet the gold keeps coming. The keep produces
    // its soft currency in all four steps.
    for (const auto& step : steps) {
        clock.Advance(step.advanceMs);
        EXPECT_EQ(castles.CheckForFinishedBuildings(castle) != nullptr, step.finishes);
        // Both amounts are read after the check for finished buildings, so the differences hold
        // what FinishGameday adds and nothing else.
        const int gold = team->Gold;
        const int soft = castle.SoftCurrency;
        engine.FinishGameday();
        EXPECT_EQ(team->Gold - gold, step.gold);
        EXPECT_EQ(castle.SoftCurrency - soft, keepSoft);
    }
    EXPECT_EQ(castle.GetBuildingLevel(treasury->Id), 1);
}

TEST_F(DayEndTest, AWriteThatFailsIsReportedAndTheLastGoodDayStays) {
    auto& engine = Game();
    PlayDayEnd();
    ASSERT_EQ(StoredSeason()->CurrentDay, 1);

    // The live season is now one day ahead of the store: day 2 in memory, day 1 saved.
    engine.SimulateDailyActivities();
    engine.FinishGameday();
    {
        VexoTest::LogCapture log;
        VexoEngine20::SaveManager::InjectWriteFaultsForTests(16, 1);
        EXPECT_ANY_THROW(engine.SaveSeason());
        // The faults are cleared as soon as the call has thrown, so that they cannot hit the later
        // saves that are meant to succeed.
        VexoEngine20::SaveManager::ClearWriteFaultsForTests();
        bool reported = false;
        for (const auto& line : log.Lines()) reported = reported || line.message.find("PREFS_SEASON") != std::string::npos;
        EXPECT_TRUE(reported);
    }
    EXPECT_EQ(StoredSeason()->CurrentDay, 1) << "the previous day's save is whole";

    // The day end's own writes (feed, profile, personalities) fail to the caller too.
    VexoEngine20::SaveManager::InjectWriteFaultsForTests(16, 1);
    EXPECT_ANY_THROW(engine.FinishGameday());
    VexoEngine20::SaveManager::ClearWriteFaultsForTests();
    EXPECT_EQ(StoredSeason()->CurrentDay, 1);
    // The failed day end had already moved the calendar, so the live season stands at day 3.
    // Saving again without faults stores that day, and the store goes from 1 straight to 3.
    engine.SaveSeason();
    EXPECT_EQ(StoredSeason()->CurrentDay, 3);
}

TEST_F(DayEndTest, AReloadGoesOnWhereTheLastDayEnded) {
    Game();
    for (int day = 0; day < 3; ++day) PlayDayEnd();
    // Deep clones keep the state from before the restart apart from the live objects, so the
    // comparison below cannot end up checking an object against itself.
    const auto season = Platform::DeepClone(*Season());
    const auto profile = Platform::DeepClone(*Profile());
    auto& mornel = VexoEngine20::MornelEngine::GetInstance();
    ASSERT_TRUE(mornel.LoadedMap());
    const auto personalities = *mornel.LoadedMap();
    ASSERT_FALSE(personalities.empty()) << "the player's members have moods to keep";
    // The queue must hold something here, or the profile comparison would not show that waiting
    // tutorials survive a reload.
    ASSERT_TRUE(profile->HasTutorialTriggerToConsume()) << "the first days queue tutorials";

    auto& engine = Restart();
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*engine.GetSeason(), *season, &where)) << where;
    EXPECT_TRUE(Platform::DeepEquals(*engine.GetPlayerProfile(), *profile, &where)) << where;
    mornel.GetNpcPersonnality(PlayerGuild()->ListPlayers.front()->Id, false); // loads the stored map
    ASSERT_TRUE(mornel.LoadedMap());
    EXPECT_TRUE(Platform::DeepEquals(*mornel.LoadedMap(), personalities, &where)) << where;

    // Three day ends came before the restart, so this fourth one must give 4 for both the day and
    // the weekday; a counter that began again would give 1.
    PlayDayEnd();
    EXPECT_EQ(engine.GetSeason()->CurrentDay, 4);
    EXPECT_EQ(engine.GetSeason()->CurrentWeekDay, 4);
}

} // namespace
