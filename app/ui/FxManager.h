#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// The scene's sound manager. The app is silent: it plays nothing.
class FxManager : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "FxManager";
    enum class AvailableSounds { CLICK = 0, IMPORTANT_CLICK = 1, MENU_CLICK = 2, BOUNTY_START = 3, BOUNTY_SUCCESS = 4 };

    static inline Platform::Ref<FxManager> Instance;

    void PlaySound(AvailableSounds sound);

protected:
    void Awake() override;
};

// Plays its sound on the scene's sound manager when bound to a button.
class PlaySound : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "PlaySound";

    FxManager::AvailableSounds SoundToPlay = FxManager::AvailableSounds::CLICK;

    void OnClick();
    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
