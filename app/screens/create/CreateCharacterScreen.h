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
class Label;
class SceneObject;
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
    static constexpr const char NAME_TOO_LONG_ERROR[] = "create_name_error_too_long";
    // The fields' captions, which the refusals name.
    static constexpr const char CHARACTER_NAME_KEY[] = "create_character_name";
    static constexpr const char HUMAN_NAME_KEY[] = "create_human_name";
    static constexpr const char GUILD_NAME_KEY[] = "create_guild_name";
    // Longer names do not fit where the game shows them: refused with the limit, never cut.
    static constexpr size_t MAX_NAME_LENGTH = 24;
    // string keys: create_unreadable_file, create_unreadable_no_copy, create_kept_before_new_game,
    // create_save_failed
    static constexpr const char UNREADABLE_KEY[] = "create_unreadable_file";
    static constexpr const char UNREADABLE_NO_COPY_KEY[] = "create_unreadable_no_copy";
    static constexpr const char KEPT_BEFORE_NEW_GAME_KEY[] = "create_kept_before_new_game";
    static constexpr const char SAVE_FAILED_KEY[] = "create_save_failed";
    static constexpr const char FOLDER_UNUSABLE_KEY[] = "create_folder_unusable"; // string key: create_folder_unusable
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
    // What the form tells about a saved game it cannot open, or a new game it could not save.
    Platform::Ref<Platform::SceneObject> NoticePanel;
    Platform::Ref<Platform::Label> NoticeLabel;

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
    // The notice shown on the form; empty while none shows.
    std::string NoticeText() const;

    static void Describe(Platform::FieldTable& f);

private:
    // A saved season or profile that cannot be played: the unreadable one kept aside, the notice
    // shown. True when the game can be opened.
    bool CheckSavedGame();
    void ShowNotice(const std::string& text);
    // Keeps the shown portrait when it fits the chosen gender, else shows the first that does.
    void ShowPortraitOfGender();

    std::vector<std::string> notices;
    int currentPortraitIndex = 0;
    std::vector<std::string> listAvailablePortraits; // configuration sprite ids
    int selectedGender = 0;
};

} // namespace GuildApp
