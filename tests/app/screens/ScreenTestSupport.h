#pragma once
// The guild screens over the shipped content on a temp save root, a seeded generator and a fake
// clock, with the analytics events recorded. Two ways in:
// - StartApp: the game's own scene, as the program starts it (the form, or the hub of a save);
// - NewGame: a new game, then a scene with a real screen manager over a bare home screen, on
//   which a test loads the screen under test as a tap would (Open).
// A folder whose screens stand on less (no string tables, no toasts, an empty stack...) says so
// with SceneOptions. Helpers read the screen stack, the toasts and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/shell/AbstractScreen.h"
#include "app/shell/ScreenManager.h"
#include "app/strings/TranslationService.h"
#include "app/toasts/Toast.h"
#include "app/toasts/ToastService.h"
#include "common/RecordingAnalyticsSender.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/appseams/AnalyticsSenderFactory.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

namespace ScreenTest {

// Read once per test binary: the shipped assets do not change while the tests run.
struct ShippedAssets {
    std::shared_ptr<const Guild::GuildConfiguration> configuration = Guild::GuildConfiguration::Load();
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> text = VexoEngine20::ProceduralTextMetadata::Load();
    std::shared_ptr<const VexoEngine20::MornelMetadata> mornel = VexoEngine20::MornelMetadata::Load();

    static const ShippedAssets& Get() {
        static const ShippedAssets assets;
        return assets;
    }
};

// The bottom of the stack under NewGame: reads nothing.
class HomeScreen : public GuildApp::AbstractScreen {
public:
    int returns = 0;
    void OnNavigateTo(const GuildApp::NavigationArgs&, bool fromBack) override { returns += fromBack ? 1 : 0; }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HOME"; }
};

// Stands in for a screen that is not under test: keeps the path it was provided for, what it was
// last opened with and how often it was reached.
class RecordingScreen : public GuildApp::AbstractScreen {
public:
    std::string Path;
    GuildApp::NavigationArgs Args;
    int Arrivals = 0;
    int Returns = 0;

    void OnNavigateTo(const GuildApp::NavigationArgs& args, bool fromBack) override {
        if (fromBack) {
            ++Returns;
            return;
        }
        ++Arrivals;
        Args = args;
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TEST_" + Path; }

    static void Describe(Platform::FieldTable& f) {
        AbstractScreen::Describe(f);
        f.Field("Path", &RecordingScreen::Path);
    }
};

// What a folder's scene holds; the defaults are NewGame's scene.
struct SceneOptions {
    bool newGame = false;                   // NewGame before each test
    uint64_t seed = 20240611;
    bool strings = true;                    // the string tables
    bool toasts = true;                     // the toast service
    std::string firstScreen = "TestHome";   // loaded as the manager wakes; "" leaves the stack empty
    bool animate = true;                    // Open fades the screen in, as a tap does
};

class ScreenFixture : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC
    static constexpr const char GAME_SCENE[] = "Prefabs/Scenes/GameScene";

    explicit ScreenFixture(SceneOptions o = {}) : options(std::move(o)) {}

    const SceneOptions options;
    VexoEngine20::ScopedSaveRoot saveRoot{"app-screens"};
    Platform::ScopedRandomSeed seed{options.seed};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::shared_ptr<VexoTest::RecordingAnalyticsSender> analytics = std::make_shared<VexoTest::RecordingAnalyticsSender>();
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;

    void SetUp() override {
        Platform::ResetAllForTests();
        if (options.newGame) NewGame();
    }
    void TearDown() override {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        Guild::AnalyticsSenderFactory::Set(nullptr);
    }

    // The configuration the game runs on: the shipped one, unless a fixture authors its own.
    virtual std::shared_ptr<const Guild::GuildConfiguration> Configuration() { return ShippedAssets::Get().configuration; }

    // The engine started on its own, for NewGame's scene.
    Guild::GuildEngine& StartEngine() {
        auto& engine = BindEngine();
        engine.Awake();
        return engine;
    }

    // The game's scene, as the program starts it: the first screen loads while it wakes.
    Platform::HeadlessHarness& StartApp() {
        harness.reset();
        BindEngine();
        gameScene = true;
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load(GAME_SCENE);
        return *harness;
    }

    // A new game, then the scene with the home screen.
    void NewGame(const std::string& characterName = "Aldwyn") {
        StartEngine().CreateCharacter(characterName, "Robin", "Lantern Keepers", 5, 1);
        StartScene();
    }

    // As after a restart of the app: the scene and every engine go, the save stays, and the scene
    // the test started comes back.
    void Restart() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        if (gameScene) {
            StartApp();
        } else {
            StartEngine();
            StartScene();
        }
    }

    // The configuration bound on its own, for screens that need no game.
    void BindConfiguration() {
        configuration.reset();
        configuration.emplace(Configuration());
    }

    // The scene with the string tables, the toasts and a screen manager over the home screen, or
    // as much of it as the options ask for.
    void StartScene() {
        Platform::ComponentRegistry::Instance().Register<HomeScreen>("ScreenTestHome");
        Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) + "TestHomeScreen",
                                     Platform::Templates::Compile("<Object name=\"Home\" anchorMin=\"0,0\" anchorMax=\"1,1\" "
                                                                  "size=\"0,0\"><CanvasGroup/><ScreenTestHome/></Object>",
                                                                  "home"));
        std::string xml = "<Object name=\"Game\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">";
        if (options.strings) xml += "<Object name=\"Strings\"><TranslationService/></Object>";
        xml += "<Object name=\"Screens\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\"><ScreenManager ScreensContainer=\"Screens\"";
        if (!options.firstScreen.empty()) xml += " CurrentScreenName=\"" + options.firstScreen + "\"";
        xml += "/></Object>";
        if (options.toasts)
            xml += "<Object name=\"Toasts\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\"><ToastService/></Object>";
        xml += "</Object>";
        Platform::Templates::Provide("Tests/Game", Platform::Templates::Compile(xml, "game"));
        gameScene = false;
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load("Tests/Game");
    }

    // A recording screen at a screen path ("Lineup/CharacterDetails"), its object named as the
    // game names its screens ("CharacterDetailsScreen").
    static void ProvideRecordingScreen(const std::string& path) {
        Platform::ComponentRegistry::Instance().Register<RecordingScreen>("ScreenTestRecording");
        const std::string name = path.substr(path.rfind('/') + 1) + "Screen";
        Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) +
                                         GuildApp::ScreenManager::WithSuffix(path),
                                     Platform::Templates::Compile("<Object name=\"" + name +
                                                                      "\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                                                                      "<CanvasGroup/><ScreenTestRecording Path=\"" + path +
                                                                      "\"/></Object>",
                                                                  path));
    }

    Platform::HeadlessHarness& H() { return *harness; }
    // The object holding the screen stack: "GameScene/Screens" in the game's scene, "Game/Screens" in NewGame's.
    Platform::SceneObject& Stack() { return H().Get(gameScene ? "GameScene/Screens" : "Game/Screens"); }
    GuildApp::ScreenManager& Manager() { return *Stack().GetComponent<GuildApp::ScreenManager>(); }
    size_t StackSize() { return Stack().ChildCount(); }
    // The stack's screen objects, bottom first, "-" after an inactive one.
    std::string StackText() {
        std::string out;
        for (size_t i = 0; i < Stack().ChildCount(); ++i) {
            auto* o = Stack().Child(i);
            out += (out.empty() ? "" : " ") + o->Name() + (o->ActiveSelf() ? "" : "-");
        }
        return out;
    }
    // The screen on top of the stack, when it is a T.
    template <class T = GuildApp::AbstractScreen>
    T* Top() {
        const size_t n = Stack().ChildCount();
        return n ? Stack().Child(n - 1)->GetComponent<T>() : nullptr;
    }
    // The first T anywhere in the stack, shown or not.
    template <class T>
    T* Screen() {
        return Stack().GetComponentInChildren<T>(true);
    }

    // Loads a screen above the current one as a tap would, then lets a frame run.
    template <class T>
    T& Open(const std::string& path, GuildApp::NavigationArgs args = nullptr) {
        auto& screen = Manager().LoadScreen(path, std::move(args), options.animate);
        H().Frame();
        T* typed = dynamic_cast<T*>(&screen);
        if (!typed) throw std::logic_error(path + " holds another kind of screen");
        return *typed;
    }
    // The screen's object path from the scene root, for taps.
    static std::string PathOf(const Platform::SceneObject& o) { return o.Path(); }
    // An object below the stack, by its path from there ("CastleMainScreen/Header/Title").
    std::string At(const std::string& path) { return (gameScene ? "GameScene/Screens/" : "Game/Screens/") + path; }
    std::string Text(const std::string& path) { return H().LabelText(At(path)); }
    bool Shown(const std::string& path) {
        auto* o = H().Find(At(path));
        return o && o->ActiveInHierarchy();
    }
    // A tap below the stack that must land.
    void Tap(const std::string& path) {
        Platform::HarnessResult r = H().Tap(At(path));
        EXPECT_TRUE(r) << path << ": " << r.reason;
    }

    // Founds a guild through the form of the game's scene, as the player does.
    void CreateGuild(const std::string& character = "Aldwyn", const std::string& human = "Robin",
                     const std::string& guild = "Lantern Keepers") {
        const std::string form = "GameScene/Screens/CreateCharacterScreen/";
        ASSERT_TRUE(H().Type(form + "Form/CharacterName/Field", character));
        ASSERT_TRUE(H().Type(form + "Form/HumanName/Field", human));
        ASSERT_TRUE(H().Type(form + "Form/GuildName/Field", guild));
        ASSERT_TRUE(H().Tap(form + "Validate"));
    }

    static Guild::GuildEngine& Engine() { return Guild::GuildEngine::Instance(); }
    static std::shared_ptr<Guild::GuildSeason> Season() { return Engine().GetSeason(); }
    static std::shared_ptr<Guild::KnightPlayerProfile> Profile() { return Engine().GetPlayerProfile(); }
    static std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        auto season = Season();
        auto profile = Profile();
        return season && profile ? season->GetTeamById<Guild::GuildTeam>(profile->CoachTeamId) : nullptr;
    }
    // The player's own gamer, first of every new guild, and the companion who joins it second.
    static std::shared_ptr<Guild::GuildHuman> OwnGamer() { return PlayerGuild()->ListPlayers.at(0); }
    static std::shared_ptr<Guild::GuildHuman> Companion() { return PlayerGuild()->ListPlayers.at(1); }
    // Hires recruits of the engine's offers until the guild has `count` members; the treasury
    // is as it was. The guild's level is raised so that the member limit is `limit`.
    void GrowGuild(size_t count, int limit = Guild::GuildTeam::MAX_MEMBERS) {
        auto& engine = Engine();
        auto guild = PlayerGuild();
        guild->Level = limit - 2;
        const int gold = guild->Gold;
        while (guild->ListPlayers.size() < count) {
            auto& offer = engine.GetListCandidates(*guild);
            if (offer.empty()) {
                engine.SearchForCandidates(*guild);
                continue;
            }
            guild->Gold = 1000000;
            engine.HireHuman(*guild, offer.front());
            offer.erase(offer.begin());
        }
        guild->Gold = gold;
        engine.SaveSeason();
    }
    // A digest of the season as it is on disk: equal digests, nothing was saved in between.
    size_t SavedSeason() {
        Engine().WaitForSaves();
        std::ifstream in(saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_FALSE(bytes.empty()) << "no season on disk";
        return std::hash<std::string>{}(bytes);
    }

    // Toasts asked for so far and not yet gone (one on screen, the others waiting).
    size_t ToastCount() {
        auto& service = GuildApp::ToastService::Instance(H().GetScene());
        return (service.IsDisplayingSomething() ? 1u : 0u) + service.QueuedCount();
    }
    // The text of the toast on screen, none when no toast shows.
    std::optional<std::string> ShownToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        if (!toast) return std::nullopt;
        return toast->Label ? toast->Label->GetText() : std::string();
    }
    // What a toast of this key shows (the string table's text).
    static std::string TextOf(const std::string& key) {
        const auto* strings = GuildApp::TranslationService::Instance();
        return strings ? strings->GetString(key) : std::string();
    }
    static std::vector<std::string> ArrayOf(const std::string& key) {
        const auto* strings = GuildApp::TranslationService::Instance();
        return strings ? strings->GetStringArray(key) : std::vector<std::string>{};
    }
    void ExpectOneToast(const std::string& key) {
        EXPECT_EQ(ToastCount(), 1u) << key;
        EXPECT_EQ(ShownToast().value_or(""), TextOf(key)) << key;
    }
    // The toast on screen ("" for none), then waited out so that the next one can show.
    std::string TakeToast() {
        const std::string text = ShownToast().value_or("");
        if (ShownToast()) H().Advance(GuildApp::Toast::TOAST_DURATION + 1);
        return text;
    }

private:
    // The configuration and the text assets bound, and the analytics recorded, before the engine wakes.
    Guild::GuildEngine& BindEngine() {
        BindConfiguration();
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        auto sender = analytics;
        Guild::AnalyticsSenderFactory::Set([sender] { return sender; });
        return engine;
    }

    bool gameScene = false;
};

} // namespace ScreenTest
