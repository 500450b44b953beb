#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "guild/items/ItemTags.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildHuman;
class GuildTeam;
class InventoryItem;
class InventoryItemMetadata;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class ItemDetailsPopup;
class MerchantItemCell;
class PowerDetailsDialog;
class ScaleProgressBar;
class TutorialDialog;

// The sheet of one guild member: his avatar (class, level, combat values, experience, gear, main
// power) and, for members who are not always online, the gamer's card. From here the player
// opens the member's inventory, powers, skills, triumphs, customization and talk, and changes his
// game focus. Only members of the player's own guild may be changed; a rival's sheet is for
// reading (and for a talk).
class CharacterDetailsScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "CharacterDetailsScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/CharacterDetails";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_CHARACTER_DETAILS";
    static constexpr const char DEFAULT_PICKER_TEMPLATE[] = "Prefabs/UI/Popups/GenericStringPickerPopup";
    static constexpr const char LEVEL_MAX_TEXT[] = "Level max";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a member closes
    static constexpr int MOOD_STEP = 20;          // morale and love of the game per text of their arrays
    static constexpr int MOOD_TEXTS = 5;

    // string key: player_level_formatter, character_played_by, character_morale_formatter, inventory_details, character_focus
    // string array: character_morale, character_love_game, character_game_focus
    static constexpr const char LEVEL_KEY[] = "player_level_formatter";
    static constexpr const char PLAYED_BY_KEY[] = "character_played_by";
    static constexpr const char MORALE_KEY[] = "character_morale_formatter";
    static constexpr const char MORALE_ARRAY[] = "character_morale";
    static constexpr const char LOVE_ARRAY[] = "character_love_game";
    static constexpr const char ITEM_DETAILS_KEY[] = "inventory_details";
    static constexpr const char CUSTOMIZE_ILVANE_KEY[] = "character_customize_ilvane";
    static constexpr const char FOCUS_TITLE_KEY[] = "character_focus";
    static constexpr const char FOCUS_ARRAY[] = "character_game_focus";
    static constexpr const char FOCUS_HIMSELF_KEY[] = "character_focus_himself";
    static constexpr const char FOCUS_SUCCESS_KEY[] = "character_focus_success";
    static constexpr const char TALK_HIMSELF_KEY[] = "mornel_talk_himself";
    static constexpr const char TALK_ALREADY_KEY[] = "mornel_talk_talked_to_already";
    // string key: mornel_talk_always_online
    static constexpr const char TALK_ALWAYS_ONLINE_KEY[] = "mornel_talk_always_online";
    static constexpr const char OTHER_GUILD_KEY[] = "character_other_guild";
    // What an empty slot reads, by slot.
    static constexpr const char EMPTY_WEAPON_KEY[] = "character_slot_empty_weapon"; // string key: character_slot_empty_weapon
    static constexpr const char EMPTY_ARMOR_KEY[] = "character_slot_empty_armor";   // string key: character_slot_empty_armor

    // The avatar.
    Platform::Ref<Platform::Image> CharacterIcon;
    Platform::Ref<Platform::Image> CharacterPortraitImage;
    Platform::Ref<Platform::Label> CharacterName;
    Platform::Ref<Platform::Label> CharacterClassTitle;
    Platform::Ref<Platform::Label> CharacterLevel;
    Platform::Ref<Platform::Label> CharacterHealth;
    Platform::Ref<Platform::Label> CharacterAttack;
    Platform::Ref<Platform::Label> CharacterDefense;
    Platform::Ref<Platform::Label> CharacterMagic;
    Platform::Ref<Platform::Label> XpLabel;
    Platform::Ref<ScaleProgressBar> XpProgressBar;
    // The gamer.
    Platform::Ref<Platform::SceneObject> HumanCard;
    Platform::Ref<Platform::Label> HumanTitle;
    Platform::Ref<Platform::Label> HumanPlayedBy;
    Platform::Ref<Platform::Label> MoraleLabel;
    Platform::Ref<Platform::Label> LoveOfGameLabel;
    Platform::Ref<Platform::Label> BioLabel;
    // Gear and main power.
    Platform::Ref<MerchantItemCell> WeaponItemCell;
    Platform::Ref<MerchantItemCell> ArmorItemCell;
    Platform::Ref<Platform::Image> MainPowerIcon;
    Platform::Ref<Platform::Label> MainPowerName;
    // Popups.
    Platform::Ref<GuildApp::ItemDetailsPopup> ItemDetailsPopup;
    Platform::Ref<GuildApp::PowerDetailsDialog> PowerDetailsDialog;
    Platform::Ref<GuildApp::TutorialDialog> TutorialDialog;
    Platform::TemplateRef GenericStringPickerPopupTemplate{DEFAULT_PICKER_TEMPLATE};
    // Sprite paths shown for a class or power picture that is not drawn.
    std::string FallbackClassIcon;
    std::string FallbackPowerIcon;
    std::string FallbackPortrait;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    void UpdateHumanCardUi();
    void UpdateItemsUi();
    void UpdatePowersUi();
    void InitItemCell(MerchantItemCell& cell, std::shared_ptr<Guild::InventoryItem> item,
                      std::shared_ptr<const Guild::InventoryItemMetadata> meta);
    void InitEmptyItemCell(MerchantItemCell& cell, Guild::ItemTags tag);
    void OnItemDetailsClick(const Guild::InventoryItem& item, const Guild::InventoryItemMetadata& meta);
    void OpenFilteredInventoryScreen(Guild::ItemTags tag);

    void OnInventoryClick();
    void OnPowersClick();
    void OnSkillsClick();
    void OnTriumphsClick();
    void OnPowerDetailsClick();
    void OnCustomizeClick();
    void OnFocusClick();
    void OnTalkClick();
    Platform::Task<void> ChangeFocus();

    const std::shared_ptr<Guild::GuildTeam>& SelectedTeam() const { return selectedTeam; }
    const std::shared_ptr<Guild::GuildHuman>& SelectedHuman() const { return selectedHuman; }
    const std::shared_ptr<Guild::GuildCharacter>& SelectedCharacter() const { return selectedCharacter; }

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> CloseSoon();
    bool IsPlayersOwnGamer() const;
    // A rival guild's member: refused with a toast, true when refused.
    bool RefuseOtherGuildsMember();
    void OpenWithDetailsArgs(const char* screen);

    std::shared_ptr<CharacterDetailsArgs> detailsArgs;
    std::shared_ptr<Guild::GuildTeam> selectedTeam;
    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<Guild::GuildCharacter> selectedCharacter;
};

} // namespace GuildApp
