// The baseball row of the container's text generators: registered by the baseball library, each
// generator of its own class, made once and kept until the restart.
#include <gtest/gtest.h>

#include <memory>

#include "BaseballTextFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/sports/baseball/season/BaseballNeverendingEngine.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoTest::Baseball::TextGeneratorRowTests {

using VexoEngine20::DataContainer;

// Takes the shared container through one life of its text generators: drop whatever is held,
// choose the baseball type, ask for each generator, then ask again and compare. A generator is
// kept once made, so the order matters: the type has to be set before the first request, and a
// later change of type shows only after a drop.
class BaseballTextGeneratorRowTest : public BaseballTextTest {
protected:
    // The container outlives the test, so generators or a type left behind would reach the next
    // one. They are cleared before the base fixture takes down its own setup.
    void TearDown() override {
        DataContainer::Instance().DropTextGenerators();
        DataContainer::Instance().Type = DataContainer::GameType::Guild;
        BaseballTextTest::TearDown();
    }
};

TEST_F(BaseballTextGeneratorRowTest, TheBaseballTypeHandsOutTheBaseballGeneratorsOnce) {
    auto& container = DataContainer::Instance();
    // Generators kept from earlier would be handed back whatever the type says, so the slate is
    // cleared first.
    container.DropTextGenerators();
    container.Type = DataContainer::GameType::Baseball;
    const auto inbox = container.GetPostmanEngine();
    const auto feed = container.GetPersonaEngine();
    const auto articles = container.GetTreskoEngine();
    const auto story = container.GetNeverendingEngine();
    // The cast gives null for an object of another class, so non-null proves the class behind the
    // interface.
    EXPECT_NE(std::dynamic_pointer_cast<VexoEngine20::BaseballPostmanEngine>(inbox), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<VexoEngine20::BaseballPersonaEngine>(feed), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<VexoEngine20::BaseballTreskoEngine>(articles), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<VexoEngine20::BaseballNeverendingEngine>(story), nullptr);
    // Comparing shared pointers compares addresses: equal means the very same object, not a
    // similar new one.
    EXPECT_EQ(container.GetPostmanEngine(), inbox);
    EXPECT_EQ(container.GetPersonaEngine(), feed);
    EXPECT_EQ(container.GetTreskoEngine(), articles);
    EXPECT_EQ(container.GetNeverendingEngine(), story);
    // A later change of type keeps them until the restart drops them.
    container.Type = DataContainer::GameType::Guild;
    EXPECT_EQ(container.GetPostmanEngine(), inbox);
    container.DropTextGenerators();
    // The type is still Guild here, and for it these two getters answer null instead of throwing.
    EXPECT_EQ(container.GetTreskoEngine(), nullptr);
    EXPECT_EQ(container.GetNeverendingEngine(), nullptr);
    container.Type = DataContainer::GameType::Racing;
    EXPECT_THROW(container.GetPostmanEngine(), std::logic_error);
    EXPECT_THROW(container.GetPersonaEngine(), std::logic_error);
}

} // namespace VexoTest::Baseball::TextGeneratorRowTests
