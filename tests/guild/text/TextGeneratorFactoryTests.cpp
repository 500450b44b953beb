/*
 * Checks how DataContainer makes, keeps and drops the text engines of a game type. A table row
 * holds the makers for one type; the first request creates an engine and later ones return the
 * same object until DropTextGenerators is called. Draft engines are the exception and are new each
 * time. The tests work on the one shared container, with the guild row registered in SetUp, so
 * changes to its type or table reach beyond a single call.
 */
#include <stdexcept>

#include "GuildTextFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/features/INeverendingEngine.h"
#include "guild/text/GuildTextGenerators.h"
#include "platform/system/Resources.h"

using VexoEngine20::DataContainer;
using GameType = VexoEngine20::DataContainer::GameType;

namespace {

// A feed of another class, counting its Init calls.
class OtherFeed final : public VexoEngine20::BasePersonaEngine {
public:
    int initCalls = 0;
    void Init() override { ++initCalls; }
};

// The smallest story engine that can be instantiated: each override is empty or returns false, so
// a test can look at creation and caching alone.
class QuietStory final : public VexoEngine20::INeverendingEngine {
public:
    void Init(std::shared_ptr<VexoEngine20::NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<VexoEngine20::SportsTeam>&,
                                    VexoEngine20::IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<VexoEngine20::PlayerProfile>&,
                           const std::shared_ptr<VexoEngine20::SportsTeam>&,
                           const std::shared_ptr<VexoEngine20::SportsTeam>&, int32_t, bool,
                           VexoEngine20::IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(const std::shared_ptr<VexoEngine20::PlayerProfile>&,
                        const std::shared_ptr<VexoEngine20::SportsTeam>&,
                        const std::shared_ptr<VexoEngine20::SportsTeam>&, VexoEngine20::IPostmanEngine&) override {}
    void OnSeasonFinished(const std::shared_ptr<VexoEngine20::PlayerProfile>&,
                          const std::shared_ptr<VexoEngine20::SportsTeam>&,
                          const std::shared_ptr<VexoEngine20::SportsTeam>&, bool,
                          VexoEngine20::IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<VexoEngine20::PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<VexoEngine20::PlayerProfile>&,
                        const std::shared_ptr<VexoEngine20::SportsTeam>&) override {}
};

class GeneratorFactoryTest : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        VexoTests::TextEngineTest::SetUp();
        Guild::GuildTextGenerators::Register();
    }
    void TearDown() override {
        // The table belongs to the class and outlives the test, so a row set for Hockey is emptied
        // again. The test for types without an inbox or feed relies on that row being empty.
        DataContainer::SetTextGeneratorFactories(GameType::Hockey, {});
        VexoTests::TextEngineTest::TearDown();
    }
    DataContainer& container = DataContainer::Instance();
};

TEST_F(GeneratorFactoryTest, GuildTypeCreatesTheGuildGeneratorsOnceAndInitialisesThem) {
    ASSERT_EQ(container.Type, GameType::Guild);
    auto feed = container.GetPersonaEngine();
    auto guildFeed = std::dynamic_pointer_cast<Guild::GuildPersonaEngine>(feed);
    ASSERT_NE(guildFeed, nullptr);
    // Template data is present only after Init, so this shows that the container ran it.
    EXPECT_NE(guildFeed->guildPersonaData, nullptr);
    // Compares pointers: the second request must return the same object, and the typed request
    // below must find it too.
    EXPECT_EQ(container.GetPersonaEngine(), feed);
    EXPECT_EQ(container.GetPersonaEngine<Guild::GuildPersonaEngine>(), guildFeed);

    auto inbox = container.GetPostmanEngine<Guild::GuildPostmanEngine>();
    ASSERT_NE(inbox, nullptr);
    EXPECT_NE(inbox->guildPostmanData, nullptr);
    EXPECT_EQ(container.GetPostmanEngine(), inbox);

    // A missing optional engine is reported as null, while a missing inbox or feed throws.
    EXPECT_EQ(container.GetTreskoEngine(), nullptr);
    EXPECT_EQ(container.GetNeverendingEngine(), nullptr);
}

TEST_F(GeneratorFactoryTest, TypesWithoutInboxOrFeedFail) {
    // Racing never has them, a type past the table is none, and a sport whose module is not
    // linked has an empty row.
    for (GameType type : {GameType::Racing, static_cast<GameType>(9), GameType::Hockey}) {
        container.Type = type;
        EXPECT_THROW(container.GetPostmanEngine(), std::logic_error) << static_cast<int>(type);
        EXPECT_THROW(container.GetPersonaEngine(), std::logic_error) << static_cast<int>(type);
        EXPECT_EQ(container.GetTreskoEngine(), nullptr);
        EXPECT_EQ(container.GetNeverendingEngine(), nullptr);
    }
    // Racing has no row to fill, so even an empty set of makers is refused.
    EXPECT_THROW(DataContainer::SetTextGeneratorFactories(GameType::Racing, {}), std::invalid_argument);
}

TEST_F(GeneratorFactoryTest, TypedFeedRequestFirstCreatesThatClass) {
    // Nothing has been created yet, so the requested class decides what is made, even though the
    // guild row has its own feed maker.
    auto other = container.GetPersonaEngine<OtherFeed>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->initCalls, 1);
    EXPECT_EQ(container.GetPersonaEngine(), other);
    // The cached feed is neither replaced nor converted: asking for a class it does not have gives
    // null.
    EXPECT_EQ(container.GetPersonaEngine<Guild::GuildPersonaEngine>(), nullptr); // of another class
    // A count still at 1 shows that the cached object came back without a second Init.
    EXPECT_EQ(container.GetPersonaEngine<OtherFeed>()->initCalls, 1);
}

TEST_F(GeneratorFactoryTest, GeneratorsOutliveATypeChangeUntilDropped) {
    auto feed = container.GetPersonaEngine();
    container.Type = GameType::Racing;
    // Racing could not create a feed, so a result here can only be the one kept from before the
    // change.
    EXPECT_EQ(container.GetPersonaEngine(), feed);
    container.Type = GameType::Guild;
    container.DropTextGenerators();
    auto fresh = container.GetPersonaEngine();
    // The old feed is still held by the local pointer, so its address cannot be reused and the
    // comparison is reliable.
    EXPECT_NE(fresh, feed);
}

TEST_F(GeneratorFactoryTest, AFailedInitCachesNothing) {
    // A directory without the assets makes Init throw; the kind of exception is left open.
    Platform::Resources::SetRoot((root / "no-data").string());
    EXPECT_ANY_THROW(container.GetPostmanEngine());
    EXPECT_ANY_THROW(container.GetPersonaEngine());
    Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
    // Had the failed engine been kept, this request would return it without templates. Success
    // here means that a new one was made and initialised.
    EXPECT_NE(container.GetPostmanEngine<Guild::GuildPostmanEngine>()->guildPostmanData, nullptr);
    EXPECT_NE(container.GetPersonaEngine<Guild::GuildPersonaEngine>()->guildPersonaData, nullptr);
}

TEST_F(GeneratorFactoryTest, SportRowsMakeTheirStoryEngineOnceWithoutInit) {
    // The maker stored in the table refers to this local variable, so it must not run after the
    // test body. TearDown empties the row.
    int made = 0;
    DataContainer::TextGeneratorFactories row;
    row.CreateNeverending = [&] {
        ++made;
        return std::make_shared<QuietStory>();
    };
    DataContainer::SetTextGeneratorFactories(GameType::Hockey, row);
    container.Type = GameType::Hockey;
    auto story = container.GetNeverendingEngine();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(container.GetNeverendingEngine(), story);
    // Two requests but one call of the maker, so the second came from the cache.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(container.GetTreskoEngine(), nullptr); // no maker in that row
}

TEST_F(GeneratorFactoryTest, DraftEnginesAreNewOnEveryCall) {
    // Both results live until the end of the statement, so different addresses really mean two
    // objects.
    EXPECT_NE(container.GetDraftEngine<OtherFeed>(), container.GetDraftEngine<OtherFeed>());
}

} // namespace
