// Every template the app ships loads, and every screen of the game, shown in a game where every
// feature is open, answers a tap on each of its controls without a failure: each control is
// tapped once on a fresh screen, and nothing may end in an exception or leave no screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "app/shell/NavigationArgs.h"
#include "app/system/OsTaskHelper.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "platform/ui/Selectable.h"

namespace {

using GuildApp::NavigationArgs;

TEST(EveryTemplateTest, EveryAppTemplateLoads) {
    Platform::Resources::SetRoot("");
    auto paths = Platform::Resources::List("Prefabs");
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        if (path.starts_with("Prefabs/Samples/")) continue;
        SCOPED_TRACE(path);
        try {
            Platform::Templates::Load(path);
        } catch (const Platform::TemplateError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

class EveryScreenTest : public ScreenTest::ScreenFixture {
protected:
    EveryScreenTest() : ScreenFixture(ScreenTest::SceneOptions{.newGame = true}) {}

    void SetUp() override {
        ScreenFixture::SetUp();
        Season()->CurrentDay = 30; // every feature open
        GrowGuild(4);
        // Links and mails go nowhere from a test.
        GuildApp::OsTaskHelper::SetLauncherForTests([](const std::vector<std::string>&, std::string&) { return true; });
    }

    // The buttons a player can tap on the screen on top, in paint order.
    std::vector<Platform::SceneObject*> Tappable(Platform::SceneObject& o) {
        std::vector<Platform::SceneObject*> out;
        std::function<void(Platform::SceneObject&)> walk = [&](Platform::SceneObject& x) {
            if (!x.ActiveSelf()) return;
            if (auto* b = x.GetComponent<Platform::Button>(); b && b->IsInteractable()) out.push_back(&x);
            for (size_t i = 0; i < x.ChildCount(); ++i) walk(*x.Child(i));
        };
        walk(o);
        return out;
    }
    void Open(const std::string& path, const NavigationArgs& args) {
        Manager().LoadScreen(path, args, true);
        H().Advance(1);
    }
    // Back to the home screen alone, whatever the tap left on the stack.
    void Unwind() {
        for (int i = 0; i < 10 && StackSize() > 1; ++i) {
            Manager().GoBack(true, nullptr);
            H().Frame();
        }
        H().Advance(4); // toasts and fades gone
    }
};

TEST_F(EveryScreenTest, EveryControlOfEveryScreenAnswersATap) {
    const std::string team = PlayerGuild()->Id;
    const std::string own = Profile()->CoachHumanId;
    const std::string companion = Companion()->Id;
    struct Row {
        const char* path;
        NavigationArgs args;
    };
    const std::vector<Row> rows = {
        {"NextGameScreen", nullptr},
        {"Castle/CastleMain", nullptr},
        {"Season/Season", nullptr},
        {"More/More", nullptr},
        {"Lineup/Lineup", nullptr},
        {"Lineup/CharacterDetails", std::make_shared<GuildApp::CharacterDetailsArgs>(team, own)},
        {"Lineup/CharacterCustomization", std::make_shared<GuildApp::CharacterDetailsArgs>(team, companion)},
        {"Lineup/Inventory", std::make_shared<GuildApp::IInventoryArgs>(own)},
        {"Lineup/Powers", std::make_shared<GuildApp::CharacterDetailsArgs>(team, own)},
        {"Lineup/Skills", std::make_shared<GuildApp::CharacterDetailsArgs>(team, own)},
        {"Lineup/Triumphs", std::make_shared<GuildApp::CharacterDetailsArgs>(team, own)},
        {"Lineup/TriumphCategory", std::make_shared<GuildApp::TriumphCategoryArgs>("TCFIRST", team, own)},
        {"Lineup/PlayerTalk", std::make_shared<GuildApp::CharacterDetailsArgs>(team, PlayerGuild()->ListPlayers.at(2)->Id)},
        {"Lineup/CandidatesList", nullptr},
        {"Inbox/Inbox", nullptr},
        {"Merchant/Merchant", nullptr},
        {"Meta/BattlePass", nullptr},
        {"Meta/Help", nullptr},
        {"Bounties/Bounties", nullptr},
        {"Castle/GuildWar", nullptr},
        {"Game/Quest", std::make_shared<GuildApp::QuestArgs>(Guild::QuestType::Secondary)},
    };
    int tapped = 0;
    for (const auto& row : rows) {
        Open(row.path, row.args);
        const size_t count = Tappable(Top()->Object()).size();
        EXPECT_GT(count, 0u) << row.path << " has nothing to tap";
        Unwind();
        for (size_t i = 0; i < count; ++i) {
            Open(row.path, row.args);
            auto controls = Tappable(Top()->Object());
            if (i >= controls.size()) break; // the screen shows fewer controls this time (a day went by)
            const std::string what = std::string(row.path) + ": " + controls[i]->Path();
            Platform::ScopedLogCapture log;
            if (H().Tap(*controls[i])) ++tapped;
            H().Advance(1.5);
            EXPECT_EQ(log.Count(Platform::LogChannel::Dev, Platform::LogLevel::Error), 0u) << what;
            EXPECT_GE(StackSize(), 1u) << what;
            Unwind();
        }
    }
    EXPECT_GT(tapped, 100) << "too few controls were tapped to tell";
}

} // namespace
