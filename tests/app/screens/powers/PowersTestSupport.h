/*
 * Gives each test a running guild game and a way to drive its screens by object path. SetUp resets
 * global state, installs the app, starts the engine on the shared shipped assets, creates the
 * character and builds the scene last, so screens open on a game that already exists. The engine
 * is a process-wide singleton, reached through Instance(), so its data does not live in the
 * fixture. Restart repeats the start without creating a character, which leaves the save folder as
 * the source of the game's state.
 */
#pragma once
// A new guild game of the shipped content on a temporary save root, a seeded generator and a fake
// clock, in a headless scene holding the string tables, a screen manager and the toasts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/Install.h"
#include "app/shell/ScreenManager.h"
#include "app/toasts/Toast.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

namespace PowersTest {

// Read once per test binary: the shipped assets do not change while the tests run.
struct ShippedAssets {
    std::shared_ptr<const Guild::GuildConfiguration> configuration = Guild::GuildConfiguration::Load();
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> text = VexoEngine20::ProceduralTextMetadata::Load();
    std::shared_ptr<const VexoEngine20::MornelMetadata> mornel = VexoEngine20::MornelMetadata::Load();

    // Loading happens on the first call and the result lives until the process ends. The text
    // metadata is not const, so a change made to it by one test would be seen by the tests after
    // it.
    static const ShippedAssets& Get() {
        static const ShippedAssets assets;
        return assets;
    }
};

class GuildScreenTest : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC
    static constexpr const char SCENE[] = "Tests/PowersScene";
    static constexpr const char SCREENS[] = "Game/Screens/";

    // Declaration order matters: members are destroyed in reverse, so the save root outlives
    // everything below it, and the clock outlives the scoped override that refers to it.
    VexoEngine20::ScopedSaveRoot saveRoot{"app-powers"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    // Optional because StartEngine fills it, once in SetUp and again on every Restart.
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;
    // Borrowed from the loaded scene. It dangles once the harness is reset, until MakeScene looks
    // it up again.
    GuildApp::ScreenManager* manager = nullptr;

    void SetUp() override {
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        Guild::GuildEngine::Instance().CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        MakeScene();
    }
    // The scene goes before the engines its screens use, and pending writes finish while the save
    // root still exists, since that member is destroyed only after TearDown.
    void TearDown() override {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    void StartEngine() {
        configuration.reset();
        configuration.emplace(ShippedAssets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        engine.Awake();
    }
    // The object names in the template form the paths used elsewhere: "Game" holding "Screens"
    // gives the "Game/Screens/" prefix that At() adds.
    void MakeScene() {
        Platform::Templates::Provide(
            SCENE, Platform::Templates::Compile(
                       "<Object name=\"Game\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                       "<Object name=\"Strings\" size=\"0,0\"><TranslationService StringsXmlFile=\"Strings/strings\""
                       " StringArraysXmlFile=\"Strings/arrays\"/></Object>"
                       "<Object name=\"Screens\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                       "<ScreenManager ScreensContainer=\"Screens\"/></Object>"
                       "<Object name=\"Toasts\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                       "<ToastService ToastTemplate=\"Prefabs/UI/Toast\"/></Object></Object>",
                       "powers-scene"));
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load(SCENE);
        manager = harness->Get("Game/Screens").GetComponent<GuildApp::ScreenManager>();
    }
    // As after a restart of the app on the same save folder: every engine and the scene anew.
    void Restart() {
        // Waiting for the save worker before the reset lets queued writes reach the disk that the
        // new engine starts from. References to members, screens or cells taken before this call
        // must be fetched again afterwards.
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        MakeScene();
    }

    template <class T>
    T& Open(const std::string& path, GuildApp::NavigationArgs args) {
        // The cast is unchecked, so T must be the screen class that belongs to the path. One frame
        // then runs before the caller looks at the screen.
        auto& screen = static_cast<T&>(manager->LoadScreen(path, std::move(args), false));
        H().Frame();
        return screen;
    }

    Platform::HeadlessHarness& H() { return *harness; }
    static std::string At(const std::string& path) { return SCREENS + path; }
    void Tap(const std::string& path) {
        Platform::HarnessResult r = H().Tap(At(path));
        EXPECT_TRUE(r) << path << ": " << r.reason;
    }
    std::string Text(const std::string& path) { return H().LabelText(At(path)); }
    // An object that does not exist counts as not shown, so a false result does not tell a hidden
    // object from a mistyped path.
    bool Shown(const std::string& path) {
        auto* o = H().Find(At(path));
        return o && o->ActiveInHierarchy();
    }

    // The toast on screen ("" for none), then waited out so that the next one can show.
    std::string TakeToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        std::string text = toast && toast->Label ? toast->Label->GetText() : std::string();
        // The text was copied above because the toast may be gone once the time has passed.
        if (toast) H().Advance(GuildApp::Toast::TOAST_DURATION + 1);
        return text;
    }
    // A digest of the season as it is on disk: equal digests, nothing was saved in between.
    size_t SavedSeason() {
        // Without this wait the file could still be the one from before a queued save. A missing
        // file reads as empty and fails the expectation below. The digest is only meant for
        // comparison within one run.
        Guild::GuildEngine::Instance().WaitForSaves();
        std::ifstream in(saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_FALSE(bytes.empty()) << "no season on disk";
        return std::hash<std::string>{}(bytes);
    }

    static std::shared_ptr<Guild::GuildSeason> Season() { return Guild::GuildEngine::Instance().GetSeason(); }
    static std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        auto profile = Guild::GuildEngine::Instance().GetPlayerProfile();
        return Season()->GetTeamById<Guild::GuildTeam>(profile->CoachTeamId);
    }
    static std::shared_ptr<Guild::GuildHuman> Player() { return PlayerGuild()->ListPlayers.at(0); }
    // The companion who joins every new guild, second after the player's own gamer.
    static std::shared_ptr<Guild::GuildHuman> Companion() { return PlayerGuild()->ListPlayers.at(1); }
};

} // namespace PowersTest
