#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildHuman;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class InputField;
class Label;
} // namespace Platform

namespace GuildApp {

// Renames a member's avatar and gives it another portrait. Nothing changes until the player
// validates; then the avatar is changed, the season saved and the screen closes.
class CharacterCustomizationScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "CharacterCustomizationScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/CharacterCustomization";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_CHARACTER_CUSTOMIZATION";
    static constexpr const char NAME_LENGTH_ERROR[] = "create_name_error_length";
    static constexpr const char NAME_TOO_LONG_ERROR[] = "create_name_error_too_long";
    static constexpr const char NAME_CAPTION_KEY[] = "character_customize_name";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a member closes
    // The leading portraits are the game's own members' (the companion's among them).
    static constexpr size_t RESERVED_PORTRAITS = 2;

    Platform::Ref<Platform::Label> PlayerNameTitle;
    Platform::Ref<Platform::InputField> CharacterNameField;
    Platform::Ref<Platform::Image> PortraitImage;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    void UpdatePortraitUi();
    void OnNextPortraitClick();
    void OnPreviousPortraitClick();
    void OnValidateClick();

    const std::shared_ptr<Guild::GuildHuman>& SelectedHuman() const { return selectedHuman; }
    const std::vector<std::string>& AvailablePortraits() const { return listAvailablePortraits; }
    int CurrentPortraitIndex() const { return currentPortraitIndex; }

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> CloseSoon();

    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<Guild::GuildCharacter> selectedCharacter;
    std::vector<std::string> listAvailablePortraits; // configuration sprite ids
    int currentPortraitIndex = 0;
};

} // namespace GuildApp
