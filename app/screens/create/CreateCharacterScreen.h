#pragma once
#include <string>
#include <vector>

#include "app/shell/AbstractScreen.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class FieldTable;
class Image;
class InputField;
} // namespace Platform

namespace GuildApp {

// The first screen of the scene. With a guild save it hands over to the hub at once; otherwise
// the player names an avatar, a gamer and a guild, picks a portrait and a gender, and the new game
// opens on the hub with the tutorial screen on top.
class CreateCharacterScreen : public AbstractScreen {
public:
    static constexpr const char* TYPE_NAME = "CreateCharacterScreen";
    static constexpr const char SCREEN_ANALYTICS_NAME[] = "SCREEN_CREATE";
    static constexpr const char NEXT_GAME_SCREEN[] = "NextGame";
    static constexpr const char TUTORIAL_SCREEN[] = "Tutorial/IlvaneTutorial";
    static constexpr const char NAME_LENGTH_ERROR[] = "create_name_error_length";
    static constexpr const char TEAM_CREATED_LOG[] = "Team created";
    // The leading portraits belong to the game's own members (the companion's among them).
    static constexpr size_t RESERVED_PORTRAITS = 2;

    Platform::Ref<Platform::InputField> CharacterNameField;
    Platform::Ref<Platform::InputField> HumanNameField;
    Platform::Ref<Platform::InputField> GuildNameField;
    // One per gender choice, in gender-index order.
    std::vector<Platform::Ref<Platform::CanvasGroup>> GenderSections;
    float UnselectedSectionAlpha = 0.35f;
    Platform::Ref<Platform::Image> PortraitImage;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_ANALYTICS_NAME; }

    void UpdatePortraitUi();
    void UpdateGenderUi();
    void OnNextPortraitClick();
    void OnPreviousPortraitClick();
    void OnGenderClick(int index);
    void OnValidateClick();

    int CurrentPortraitIndex() const { return currentPortraitIndex; }
    const std::vector<std::string>& AvailablePortraits() const { return listAvailablePortraits; }
    int SelectedGender() const { return selectedGender; }

    static void Describe(Platform::FieldTable& f);

private:
    int currentPortraitIndex = 0;
    std::vector<std::string> listAvailablePortraits; // configuration sprite ids
    int selectedGender = 0;
};

} // namespace GuildApp
