/*
 * Passes button clicks to the shared sound manager, whose PlaySound has an empty body, so a click
 * stays silent.
 */
#include "app/ui/FxManager.h"

#include "platform/scene/ComponentRegistry.h"

namespace GuildApp {

void FxManager::Awake() {
    // The first manager to wake is kept; later ones stay in the scene unused by
    // PlaySound::OnClick.
    if (!Instance) Instance.Reset(this);
}

void FxManager::PlaySound(AvailableSounds) {}

void PlaySound::OnClick() {
    if (auto* fx = FxManager::Instance.Get()) fx->PlaySound(SoundToPlay);
}

void PlaySound::Describe(Platform::FieldTable& f) {
    using S = FxManager::AvailableSounds;
    f.Enum("SoundToPlay", &PlaySound::SoundToPlay,
           {{"CLICK", S::CLICK}, {"IMPORTANT_CLICK", S::IMPORTANT_CLICK}, {"MENU_CLICK", S::MENU_CLICK}, {"BOUNTY_START", S::BOUNTY_START}, {"BOUNTY_SUCCESS", S::BOUNTY_SUCCESS}});
    f.Handler("OnClick", &PlaySound::OnClick);
}

} // namespace GuildApp
