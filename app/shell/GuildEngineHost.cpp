#include "app/shell/GuildEngineHost.h"

#include "engine/core/Logger.h"
#include "engine/core/persistence/SaveFolderLock.h"
#include "guild/engine/GuildEngine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace GuildApp {

namespace {
std::string refusal;
bool quitRequested = false;
} // namespace

const std::string& GuildEngineHost::Refusal() { return refusal; }
bool GuildEngineHost::QuitRequested() { return quitRequested; }

void GuildEngineHost::ResetForTests() {
    refusal.clear();
    quitRequested = false;
}

void GuildEngineHost::Describe(Platform::FieldTable& f) {
    f.Field("FolderInUseNotice", &GuildEngineHost::FolderInUseNotice);
    f.Field("FolderInUseText", &GuildEngineHost::FolderInUseText);
    f.Handler("OnQuitClick", &GuildEngineHost::OnQuitClick);
}

void GuildEngineHost::Awake() {
    try {
        Guild::GuildEngine::Instance().Awake();
    } catch (const VexoEngine20::SaveFolderInUse& e) {
        // Nothing of the save is read or written: the player reads why and closes the game.
        refusal = e.what();
        VexoEngine20::Logger::LogWarning(refusal);
    }
}

void GuildEngineHost::Update() {
    if (refusal.empty()) return;
    // Shown once the whole scene is awake (the string tables wake after this object).
    if (auto* notice = FolderInUseNotice.Get(); notice && !notice->ActiveSelf()) {
        if (auto* text = FolderInUseText.Get()) text->SetText(refusal);
        notice->SetActive(true);
        return;
    }
    if (GetScene().GetInput().WasKeyPressed(Platform::Key::Back)) OnQuitClick();
}

void GuildEngineHost::OnQuitClick() { quitRequested = true; }

} // namespace GuildApp
