#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The guild engine's place in the scene: it wakes the engine (analytics sender, save store, text
// assets, personalities), so it stands before everything that reads the save. When another
// program holds the save folder, the game does not start: its notice says so, the screens stay
// unloaded, and its button (or the back key) asks the program to quit.
class GuildEngineHost : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "GuildEngine";

    // Set in the scene: the notice shown when the save folder is in use, and its text.
    Platform::Ref<Platform::SceneObject> FolderInUseNotice;
    Platform::Ref<Platform::Label> FolderInUseText;

    // The reason the game could not start (empty when it started).
    static const std::string& Refusal();
    // The notice's button or the back key: the program should end (the window's loop asks).
    static bool QuitRequested();
    void OnQuitClick();

    static void ResetForTests();
    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace GuildApp
