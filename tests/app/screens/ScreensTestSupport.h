/*
 * Runs the whole app without a window for tests: StartApp binds the assets and the event recorder,
 * then loads the scene into a harness that the screen, toast and form helpers work through. Those
 * helpers dereference the harness, so a test calls StartApp before any of them. CreateGuild fills
 * in the form on that scene, and PlayerGuild then reads the result from the engine singleton
 * instead of the screens. Engine state is global, which is why it is reset both before and after
 * each test.
 */
#pragma once
// The game's own scene in a headless harness, on a temp save root, a seeded random source and a
// fake clock, with the shipped configuration. Analytics events are recorded; helpers read the
// screen stack and the toasts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/AbstractScreen.h"
#include "app/shell/ScreenManager.h"
#include "app/toasts/Toast.h"
#include "app/toasts/ToastService.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IAnalyticsSender.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/appseams/AnalyticsSenderFactory.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

namespace ScreensTest {

// Read once per test binary.
struct Assets {
    std::shared_ptr<const Guild::GuildConfiguration> configuration = Guild::GuildConfiguration::Load();
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> text = VexoEngine20::ProceduralTextMetadata::Load();
    std::shared_ptr<const VexoEngine20::MornelMetadata> mornel = VexoEngine20::MornelMetadata::Load();

    // The function-local static loads the assets on the first call, and later tests share the same
    // objects. The text is held through a pointer to non-const, so a change made to it in one test
    // would be visible in the next.
    static const Assets& Get() {
        static const Assets assets;
        return assets;
    }
};

class RecordingSender final : public VexoEngine20::IAnalyticsSender {
public:
    // In sending order with duplicates kept, so a test can count an event as well as look for it.
    // The list also runs on across RestartApp, which reuses the same sender.
    std::vector<std::string> Events;

    void Init() override {}
    void SendEvent(const std::string& name) override { Events.push_back(name); }
    // Forwards to the plain overload so both forms land in one list; the bundle's values are
    // dropped.
    void SendEvent(const std::string& name, const VexoEngine20::AnalyticsBundle&) override { SendEvent(name); }
    void OnLevelStart(int32_t) override {}
    void OnLevelComplete(bool, int32_t, const VexoEngine20::AnalyticsBundle&) override {}
    void OnCrash(const std::exception&) override {}
    // The remote config getters hand back the caller's default, as if no remote value were set.
    bool GetRemoteConfigBool(const std::string&, bool d) override { return d; }
    int32_t GetRemoteConfigInt(const std::string&, int32_t d) override { return d; }
    double GetRemoteConfigDouble(const std::string&, double d) override { return d; }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SendAttributionOnlyEvent(const std::string&, const VexoEngine20::AnalyticsBundle&) override {}
    void OnActivityDone(const std::string&) override {}
    void ReportActivityScore(const std::string&, int32_t) override {}
    void OnNotificationOpened(const std::string&) override {}

    bool Sent(const std::string& name) const { return std::find(Events.begin(), Events.end(), name) != Events.end(); }
};

class ScreensFixture : public ::testing::Test {
protected:
    static constexpr const char GAME_SCENE[] = "Prefabs/Scenes/GameScene";

    VexoEngine20::ScopedSaveRoot saveRoot{"app-screens"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{1767225600000}; // 2026-01-01 UTC
    // Declared after the clock it is given, so it is destroyed first and the clock outlives it.
    Platform::ScopedClock scopedClock{clock};
    std::shared_ptr<RecordingSender> analytics = std::make_shared<RecordingSender>();
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;

    void SetUp() override { Platform::ResetAllForTests(); }
    void TearDown() override {
        // The scene goes while the engines still exist, then pending saves finish while the temp
        // save root is still there, since members are destroyed after TearDown. Only then are the
        // singletons reset.
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        Guild::AnalyticsSenderFactory::Set(nullptr);
    }

    // The game's scene, as the program starts it: the first screen loads while it wakes.
    Platform::HeadlessHarness& StartApp() {
        harness.reset();
        configuration.reset();
        configuration.emplace(Assets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({Assets::Get().text, Assets::Get().mornel, nullptr});
        // The lambda captures this copy and not the fixture, so the factory stays valid by itself
        // and hands out the same recorder on each call.
        auto sender = analytics;
        Guild::AnalyticsSenderFactory::Set([sender] { return sender; });
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load(GAME_SCENE);
        return *harness;
    }

    // As after closing the app: every engine forgets, the save folder stays.
    Platform::HeadlessHarness& RestartApp() {
        harness.reset();
        // Pending writes must land before the reset, or the next start could read an older save.
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        return StartApp();
    }

    Platform::HeadlessHarness& H() { return *harness; }
    Platform::SceneObject& Stack() { return H().Get("GameScene/Screens"); }
    GuildApp::ScreenManager& Manager() { return *Stack().GetComponent<GuildApp::ScreenManager>(); }

    // The stack's screen objects, bottom first, "-" after an inactive one.
    std::string StackText() {
        // With the hub hidden under the companion's screen this gives "NextGameScreen-
        // IlvaneTutorialScreen"; an empty stack gives "".
        std::string out;
        for (size_t i = 0; i < Stack().ChildCount(); ++i) {
            auto* o = Stack().Child(i);
            out += (out.empty() ? "" : " ") + o->Name() + (o->ActiveSelf() ? "" : "-");
        }
        return out;
    }
    template <class T>
    T* Top() {
        // The count is unsigned, so the zero check keeps n - 1 from wrapping round on an empty
        // stack.
        const size_t n = Stack().ChildCount();
        return n ? Stack().Child(n - 1)->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Screen() {
        // Passing true includes inactive objects, so a screen covered by another is found too.
        return Stack().GetComponentInChildren<T>(true);
    }

    // The text of the toast on screen, none when no toast shows.
    std::optional<std::string> ShownToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        if (!toast) return std::nullopt;
        // A toast without a label gives an empty string, which keeps it distinct from no toast at
        // all.
        return toast->Label ? toast->Label->GetText() : std::string();
    }

    // Founds a guild through the form, as the player does.
    void CreateGuild(const std::string& character = "Aldwyn", const std::string& human = "Robin",
                     const std::string& guild = "Lantern Keepers") {
        // Needs the creation form on screen, so a start without a saved guild. A failed ASSERT
        // returns from this helper only; the calling test runs on unless it checks for itself.
        const std::string form = "GameScene/Screens/CreateCharacterScreen/";
        ASSERT_TRUE(H().Type(form + "Form/CharacterName/Field", character));
        ASSERT_TRUE(H().Type(form + "Form/HumanName/Field", human));
        ASSERT_TRUE(H().Type(form + "Form/GuildName/Field", guild));
        ASSERT_TRUE(H().Tap(form + "Validate"));
    }

    static Guild::GuildEngine& Engine() { return Guild::GuildEngine::Instance(); }
    static std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        auto season = Engine().GetSeason();
        auto profile = Engine().GetPlayerProfile();
        // Null until both a season and a profile exist, so callers can ask before a guild is
        // founded.
        return season && profile ? season->GetTeamById<Guild::GuildTeam>(profile->CoachTeamId) : nullptr;
    }
};

} // namespace ScreensTest
