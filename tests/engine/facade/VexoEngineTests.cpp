// The facade on the sports' descriptions: a baseball day driven through it is the league's own day,
// the sports whose rows are not built yet are refused by name, and the core's start-up and
// restart reach the sports through what they registered.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/facade/FacadeSteps.h"
#include "engine/facade/VexoEngine.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/feed/PersonaMessage.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/RandomSource.h"
#include "tests/engine/sports/baseball/BaseballSeasonFixtures.h"

namespace VexoTest::Facade {
namespace {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::BaseballSport;
using VexoEngine20::DataContainer;
using VexoEngine20::VexoEngine;
using GameType = DataContainer::GameType;

// Baseball is the starting sport of each test, with the base fixture's saver already in the
// baseball store. A test about another sport, or about a sport mode that is refused, changes
// DataContainer's Type itself.
class FacadeTest : public Baseball::BaseballSaveFolderTest {
protected:
    // The base set-up runs first because the saver handed over here belongs to it. Some tests call
    // TearDown and SetUp by hand to start again from a fresh save folder, so both must stand being
    // run more than once in a test.
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = GameType::Baseball;
    }
    // Seeds the shared random source right before the teams are generated, so two calls with the
    // same seed give the same league. The comparison of two whole seasons rests on this.
    std::shared_ptr<VexoEngine20::BaseballSeason> NewLeague(uint64_t seed) {
        Platform::RandomSource::Seed(seed);
        return BaseballSport::NewSeason(Baseball::GeneratedLeagueTeams(10));
    }
    // Held as a member, so the logging switch stays off for the whole test, through any SetUp and
    // TearDown called by hand.
    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(FacadeTest, ABaseballSeasonThroughTheFacadeEqualsTheLeaguesOwnDays) {
    // Compared on the first days, mid-season, in the playoffs and at the end (a checksum reads
    // every stored day, so not after each one).
    auto checkpoint = [](const VexoEngine20::BaseballSeason& s) {
        // Both loops use this same test on CurrentDay after a day is played, so the days picked in
        // the second run must match the keys stored by the first.
        return s.CurrentDay <= 3 || s.CurrentDay == 40 || s.CurrentDay == s.DaysInSeason() + 2 || s.IsSeasonComplete();
    };
    auto driven = NewLeague(5);
    // Checksums of the reference run, keyed by the day the season has reached after the played
    // day.
    std::map<int, uint64_t> expected;
    while (!driven->IsSeasonComplete()) {
        BaseballSport::PlayDay(driven);
        if (checkpoint(*driven)) expected[driven->CurrentDay] = BaseballSport::Checksum(*driven);
    }

    // Starts over between the two runs so that nothing the first left in the stores or the save
    // folder can reach the second. The first season lives on in driven, which is read again at the
    // end.
    TearDown();
    SetUp();
    auto season = NewLeague(5);
    size_t compared = 0;
    while (!season->IsSeasonComplete()) {
        // Stops the loop if the facade's season runs on past the day on which the reference season
        // was complete.
        ASSERT_LE(season->CurrentDay, driven->CurrentDay);
        // The day's own seed is taken before the call, while the season still stands on the day to
        // be played. Draws made between two days therefore cannot change the result.
        Platform::RandomSource::Seed(BaseballSport::DaySeed(*season));
        ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
        if (!checkpoint(*season)) continue;
        // Checked before the map is read, because operator[] would add a zero entry for a missing
        // day and so change expected.size(), which is compared below.
        ASSERT_EQ(expected.count(season->CurrentDay), 1u) << "day " << season->CurrentDay;
        EXPECT_EQ(BaseballSport::Checksum(*season), expected[season->CurrentDay]) << "day " << season->CurrentDay;
        ++compared;
    }
    // Without this count, a run that passed over some of the checkpoints could still succeed.
    EXPECT_EQ(compared, expected.size());
    EXPECT_EQ(season->CurrentDay, driven->CurrentDay);
    EXPECT_EQ(season->PlayoffsChampionTeamId, driven->PlayoffsChampionTeamId);
}

TEST_F(FacadeTest, AFailedDayIsLoggedAndReportedButTheSaveStillRuns) {
    auto season = NewLeague(9);
    while (!season->IsSeasonComplete()) BaseballSport::PlayDay(season);
    // Taken once the season is complete, and compared twice: with the season in memory after the
    // refused day, and with the one read back from disk.
    const uint64_t before = BaseballSport::Checksum(*season);
    // A finished season waits for its season change: the facade logs the refusal, ends the day
    // and says so.
    EXPECT_FALSE(VexoEngine::FinishGameDay(season, nullptr, true));
    EXPECT_EQ(BaseballSport::Checksum(*season), before);
    // After the restart GetSeason has to read the season from its save, so a matching checksum
    // shows that the save was written although the call above returned false.
    BaseballDataContainer::Instance().RestartGame();
    const auto saved = BaseballDataContainer::Instance().GetSeason();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(BaseballSport::Checksum(*saved), before);
}

TEST_F(FacadeTest, TheRateTheAppMessageComesOnDayTenOfTheFirstSeasonWithOneSlot) {
    struct Case {
        int slots;
        int seasonsCount;
        bool sent;
    };
    // The first case meets both conditions; each of the others breaks just one of them, the number
    // of slots or the season count.
    for (const Case& c : {Case{1, 1, true}, Case{2, 1, false}, Case{1, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.slots) + " slot(s), season " + std::to_string(c.seasonsCount));
        // Each case gets a fresh fixture, or the slots and inbox messages of the case before would
        // be counted too.
        TearDown();
        SetUp();
        auto& dc = DataContainer::Instance();
        // Each new slot is made the current one as it is added, so with two slots the second is in
        // use.
        for (int i = 0; i < c.slots; ++i) dc.SetGameSaveId(dc.AddNewSave());
        dc.Player = std::make_shared<VexoEngine20::PlayerProfile>();
        dc.Player->SeasonsCount = c.seasonsCount;
        auto season = NewLeague(2);
        while (season->CurrentDay < 9) ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
        auto inbox = dc.GetPostmanEngine();
        // Counted on day 9, because earlier days may have put other messages in the inbox. Only
        // the difference made by the next day matters.
        const size_t before = inbox->GetListMessagesForInbox(false).size();
        ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
        ASSERT_EQ(season->CurrentDay, 10);
        EXPECT_EQ(inbox->GetListMessagesForInbox(false).size(), before + (c.sent ? 1u : 0u));
        ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
        EXPECT_EQ(inbox->GetListMessagesForInbox(false).size(), before + (c.sent ? 1u : 0u)); // once
    }
}

TEST_F(FacadeTest, WhatTheFacadeDoesNotDriveIsRefused) {
    // Baseball's season change has its row; it still needs the user's team.
    DataContainer::Instance().Type = GameType::Baseball;
    EXPECT_THROW(VexoEngine::StartNextSeason(NewLeague(1), nullptr), std::invalid_argument);
    // Another sport's season given for the current one.
    EXPECT_THROW(VexoEngine::FinishGameDay(std::make_shared<VexoEngine20::HockeySeason>(), nullptr, false), std::logic_error);
    // Only the five sports are sport modes.
    for (GameType type : {GameType::Racing, GameType::Guild}) {
        // FinishGameDay takes no game type, so the mode is set on DataContainer, while Init
        // further down gets it as an argument.
        DataContainer::Instance().Type = type;
        EXPECT_THROW(VexoEngine::FinishGameDay(nullptr, nullptr, false), std::invalid_argument);
        VexoEngine engine;
        // With a saver in place, the exception from Init can only be about the type. A missing
        // saver is refused with std::logic_error, as the start-up test shows.
        engine.DataSaver = saver;
        EXPECT_THROW(engine.Init(type), std::invalid_argument);
    }
    EXPECT_FALSE(VexoEngine::IsDesktop());
}

TEST_F(FacadeTest, TheStadiumStepBooksTheHomeGamesAtTheirStadiumsAndKeepsItsFixedDays) {
    using VexoEngine20::Stadium;
    using Steps = VexoEngine20::FacadeSteps<VexoEngine20::BaseballSport>;
    auto season = NewLeague(4);
    auto& dc = DataContainer::Instance();
    dc.Player = std::make_shared<VexoEngine20::PlayerProfile>();
    // A team without a stadium: the ones made below belong to T0 to T4.
    dc.Player->TeamId = "T9";
    auto& store = VexoEngine20::StadiumEngine::GetInstance().GetStadiumContainer();

    // No stadiums: the step does nothing, not even the legends contest.
    season->CurrentDay = 22;
    Steps::ManageStadiums(*season);
    EXPECT_TRUE(store.GetListStadiums().empty());

    // Half the league has a stadium: only their home games are booked.
    season->CurrentDay = 0;
    // The test keeps these pointers and later reads Money and the last game through them, so it
    // relies on the store working on the same objects and not on copies.
    std::vector<std::shared_ptr<Stadium>> stadiums;
    for (int i = 0; i < 5; ++i) stadiums.push_back(std::make_shared<Stadium>("T" + std::to_string(i), "Club"));
    store.SaveListStadiums(&stadiums);
    const auto day = season->GetCurrentGameDay();
    ASSERT_NE(day, nullptr);
    Steps::ManageStadiums(*season);
    int booked = 0;
    for (const auto& score : day->GetListGameScores()) {
        // Gives null for a home team without a stadium; such a game is passed over and not
        // counted.
        const auto stadium = store.GetNullableStadiumByTeamId(score->homeTeamId);
        if (!stadium) continue;
        EXPECT_EQ(stadium->LastGameGamescoreId, score->id);
        EXPECT_EQ(stadium->LastGameGameDayId, day->id);
        ++booked;
    }
    // The loop above would also pass if no game had been matched to a stadium, so at least one
    // booking is required.
    EXPECT_GT(booked, 0);

    // A preseason legends-contest day books no game but gives the host city's stadium its money.
    season->CurrentDay = 22;
    season->IsPreseason = true;
    // The host is found by city. Giving the second team the contest's city makes stadiums[1] the
    // one that is paid.
    season->ListTeams[1]->City = season->LegendsContestCity;
    const double before = stadiums[1]->Money;
    // Whatever day 0 left here must still be here after the contest day, which shows that the step
    // booked no game this time.
    const std::string lastGame = stadiums[0]->LastGameGamescoreId;
    Steps::ManageStadiums(*season);
    EXPECT_DOUBLE_EQ(stadiums[1]->Money, before + VexoEngine20::LEGENDS_CONTEST_MONEY);
    EXPECT_EQ(stadiums[0]->LastGameGamescoreId, lastGame);
}

// The letter in front is dropped and the rest read as a number, so W3 and L3 both give 3. A dash
// or an empty text means no run and gives 0, while other text without digits throws.
TEST(FacadeStadiumStreak, ARunCountsItsLengthWhicheverWayItGoes) {
    using VexoEngine20::StadiumStreakFigure;
    EXPECT_EQ(StadiumStreakFigure("W3"), 3);
    EXPECT_EQ(StadiumStreakFigure("L3"), 3);
    EXPECT_EQ(StadiumStreakFigure("W12"), 12);
    EXPECT_EQ(StadiumStreakFigure("-"), 0);
    EXPECT_EQ(StadiumStreakFigure(""), 0);
    EXPECT_THROW(StadiumStreakFigure("/"), std::invalid_argument);
    // 99999999999 does not fit a 32-bit int, so the call throws and does not return a wrapped
    // figure.
    EXPECT_THROW(StadiumStreakFigure("L99999999999"), std::out_of_range);
}

TEST_F(FacadeTest, StartUpHandsTheOneSaverToTheCoreAndTheStore) {
    VexoEngine engine;
    engine.DataSaver = saver;
    engine.Init(GameType::Baseball);
    auto& dc = DataContainer::Instance();
    EXPECT_EQ(dc.Type, GameType::Baseball);
    // The same saver object has to reach both the core and the baseball store, so the pointers
    // themselves are compared.
    EXPECT_EQ(dc.DataSaver, saver);
    EXPECT_EQ(BaseballDataContainer::Instance().DataSaver, saver);
    EXPECT_NE(dc.GetPersonaEngine(), nullptr);
    // No saver: refused before anything is handed over.
    VexoEngine bare;
    // Guild serves as a marker: if Init set the type before it looked for the saver, Baseball
    // would be found here after the exception.
    DataContainer::Instance().Type = GameType::Guild;
    EXPECT_THROW(bare.Init(GameType::Baseball), std::logic_error);
    EXPECT_EQ(DataContainer::Instance().Type, GameType::Guild);
}

TEST_F(FacadeTest, ABasketballStartUpMakesTheCourtCommentaryOnlyFromSamplesAndOnce) {
    auto& court = VexoEngine20::BasketballDataContainer::Instance();
    VexoEngine engine;
    engine.DataSaver = saver;
    engine.Init(GameType::Basketball);
    EXPECT_EQ(DataContainer::Instance().Type, GameType::Basketball);
    EXPECT_EQ(court.DataSaver, saver);
    EXPECT_EQ(BaseballDataContainer::Instance().DataSaver, saver); // every sport's start-up
    // Start-up without samples is accepted; it just leaves the court commentary unmade.
    EXPECT_EQ(court.getOnFieldPersonaEngine(), nullptr);

    engine.PersonaCourtSamples = VexoEngine20::PersonaCourtSamples::LoadOrBuiltIn();
    engine.Init(GameType::Basketball);
    // Kept as a bare address and only compared. A third start-up that built the commentary anew
    // would replace the object.
    const auto* first = court.getOnFieldPersonaEngine();
    ASSERT_NE(first, nullptr);
    engine.Init(GameType::Basketball);
    EXPECT_EQ(court.getOnFieldPersonaEngine(), first);
}

TEST_F(FacadeTest, AnAssetNotHandedOverKeepsTheGeneratorsOwnTemplates) {
    // Basketball's start-up hands no article templates: its writer keeps those it loaded.
    VexoEngine engine;
    engine.DataSaver = saver;
    engine.Init(GameType::Basketball);
    const auto writer = DataContainer::Instance().GetTreskoEngine();
    ASSERT_NE(writer, nullptr);
    VexoEngine20::PersonaCommentator reporter;
    reporter.id = "2";
    reporter.name = "Dov Ashgrove";
    // The list and the text passed in are empty, so a title and content can hardly come from the
    // arguments: the writer must still have templates of its own.
    const std::string id = writer->CreateArticleAboutPowerRankings(reporter, {}, std::string());
    const auto article = writer->GetArticleById(id);
    ASSERT_NE(article, nullptr);
    EXPECT_FALSE(article->Title.empty());
    EXPECT_FALSE(article->Content.empty());
}

TEST_F(FacadeTest, TheDaysSaveTakesTheFeedPostsMadeNotSaved) {
    // An article's link is posted "not saved": a run stopped after the day must find it on disk.
    auto season = NewLeague(3);
    BaseballDataContainer::Instance().LoadGameSave(season);
    auto& dc = DataContainer::Instance();
    dc.Player = std::make_shared<VexoEngine20::PlayerProfile>();
    const auto feed = dc.GetPersonaEngine();
    // The third argument decides whether the post is saved at once (true) or held in the feed
    // until a later save (false).
    feed->AddGenericMessage("Dov", "saved", true, 0, "", VexoEngine20::PersonaMessage::AuthorTypes::Fan);
    feed->AddGenericMessage("Dov", "linked", false, 10, "", VexoEngine20::PersonaMessage::AuthorTypes::Fan);
    // A newly made engine reads the posts from the save, so this shows what a restarted game would
    // find and not what the running feed holds in memory.
    auto stored = [] {
        VexoEngine20::BasePersonaEngine fresh;
        std::vector<std::string> contents;
        for (const auto& m : fresh.GetListMessages()) contents.push_back(m->Content);
        return contents;
    };
    // Writes run in the background. Without the wait, the read could come before the file is
    // complete.
    saver->WaitForWrites();
    EXPECT_EQ(stored(), (std::vector<std::string>{"saved"}));
    VexoEngine::SaveSeasonAndPlayer(season, false);
    saver->WaitForWrites();
    EXPECT_EQ(stored(), (std::vector<std::string>{"saved", "linked"}));
}

TEST_F(FacadeTest, RestartReachesTheCurrentSportsStoreOnly) {
    auto season = NewLeague(3);
    auto& store = BaseballDataContainer::Instance();
    store.LoadGameSave(season);
    auto& dc = DataContainer::Instance();
    const auto feed = dc.GetPersonaEngine();
    dc.Player = std::make_shared<VexoEngine20::PlayerProfile>();

    dc.Type = GameType::Guild;
    dc.RestartGame();
    // The same pointer, not just equal content, proves that the season was neither dropped nor
    // loaded again.
    EXPECT_EQ(store.GetSeason(), season); // the guild game's restart leaves the baseball store alone

    dc.Type = GameType::Baseball;
    dc.RestartGame();
    const auto reloaded = store.GetSeason();
    ASSERT_NE(reloaded, nullptr);
    // The old season is still held by this test, so the reloaded one cannot have been given the
    // same address by chance.
    EXPECT_NE(reloaded, season); // read again from its save
    EXPECT_EQ(BaseballSport::Checksum(*reloaded), BaseballSport::Checksum(*season));
    EXPECT_NE(dc.GetPersonaEngine(), feed); // a new feed generator after the restart
    EXPECT_EQ(dc.GetPlayer(), nullptr);     // the profile is read again (none was saved)
}

} // namespace
} // namespace VexoTest::Facade
