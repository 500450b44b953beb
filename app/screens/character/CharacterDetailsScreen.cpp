/*
 * Presents one guild member: the avatar's figures, gear and main power, and a card about the human
 * who plays it. Arrival resolves the member from the arguments and keeps them, UpdateUi redraws
 * everything from that selection, and a return from another screen redraws without resolving
 * again. The buttons lead to related screens, several of them with the very arguments this screen
 * was opened with, so that the same member is found there. Actions that change the member or open
 * the inventory first pass a check that the member belongs to the player's guild. Changing the
 * focus is the one edit made here: it waits for a picker, then saves.
 */
#include "app/screens/character/CharacterDetailsScreen.h"

#include <algorithm>
#include <vector>

#include "app/popups/GenericStringPickerPopup.h"
#include "app/screens/character/CharacterCustomizationScreen.h"
#include "app/screens/feed/PlayerTalkScreen.h"
#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/ItemDetailsPopup.h"
#include "app/screens/items/MerchantItemCell.h"
#include "app/screens/powers/PowerDetailsDialog.h"
#include "app/screens/powers/PowersScreen.h"
#include "app/screens/powers/SkillsScreen.h"
#include "app/screens/triumphs/TriumphsScreen.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "app/ui/ScaleProgressBar.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/Logger.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/members/GuildHuman.h"
#include "guild/powers/GuildPower.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Guild::GuildEngine;
using VexoEngine20::MornelEngine;

namespace {

// Put after a base figure: attack 12 with a weapon bonus of 5 reads 12 (+5).
constexpr const char BONUS_FORMAT[] = " (+{0})";
constexpr const char XP_FORMAT[] = "{0}/{1}";
constexpr int FOCUS_COUNT = 4; // GameFocus None, Quests, Powers, Skills

// A label absent from the scene is skipped. The plain flag turns rich text off, for names and
// other free text whose markup must not be interpreted; leaving it false does not turn rich text
// back on.
void SetLabel(const Platform::Ref<Platform::Label>& ref, std::string text, bool plain = false) {
    if (auto* label = ref.Get()) {
        if (plain) label->richText = false;
        label->SetText(std::move(text));
    }
}

// Element value / MOOD_STEP of the array, within its five texts.
std::string MoodText(const std::vector<std::string>& texts, int32_t value) {
    // Whole division picks the step: a value just under MOOD_STEP gives text 0, MOOD_STEP itself
    // gives text 1. The clamp sends negative values to the first text and large ones to the last;
    // an array with too few entries gives an empty text instead of a read past its end.
    const int i = std::clamp(value / CharacterDetailsScreen::MOOD_STEP, 0, CharacterDetailsScreen::MOOD_TEXTS - 1);
    return static_cast<size_t>(i) < texts.size() ? texts[static_cast<size_t>(i)] : std::string();
}

} // namespace

// The taps on the weapon and armor cells are not listed, because their handlers depend on what the
// slot holds and are connected again at each redraw.
void CharacterDetailsScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("CharacterIcon", &CharacterDetailsScreen::CharacterIcon);
    f.Field("CharacterPortraitImage", &CharacterDetailsScreen::CharacterPortraitImage);
    f.Field("CharacterName", &CharacterDetailsScreen::CharacterName);
    f.Field("CharacterClassTitle", &CharacterDetailsScreen::CharacterClassTitle);
    f.Field("CharacterLevel", &CharacterDetailsScreen::CharacterLevel);
    f.Field("CharacterHealth", &CharacterDetailsScreen::CharacterHealth);
    f.Field("CharacterAttack", &CharacterDetailsScreen::CharacterAttack);
    f.Field("CharacterDefense", &CharacterDetailsScreen::CharacterDefense);
    f.Field("CharacterMagic", &CharacterDetailsScreen::CharacterMagic);
    f.Field("XpLabel", &CharacterDetailsScreen::XpLabel);
    f.Field("XpProgressBar", &CharacterDetailsScreen::XpProgressBar);
    f.Field("HumanCard", &CharacterDetailsScreen::HumanCard);
    f.Field("HumanTitle", &CharacterDetailsScreen::HumanTitle);
    f.Field("HumanPlayedBy", &CharacterDetailsScreen::HumanPlayedBy);
    f.Field("MoraleLabel", &CharacterDetailsScreen::MoraleLabel);
    f.Field("LoveOfGameLabel", &CharacterDetailsScreen::LoveOfGameLabel);
    f.Field("BioLabel", &CharacterDetailsScreen::BioLabel);
    f.Field("WeaponItemCell", &CharacterDetailsScreen::WeaponItemCell);
    f.Field("ArmorItemCell", &CharacterDetailsScreen::ArmorItemCell);
    f.Field("MainPowerIcon", &CharacterDetailsScreen::MainPowerIcon);
    f.Field("MainPowerName", &CharacterDetailsScreen::MainPowerName);
    f.Field("ItemDetailsPopup", &CharacterDetailsScreen::ItemDetailsPopup);
    f.Field("PowerDetailsDialog", &CharacterDetailsScreen::PowerDetailsDialog);
    f.Field("TutorialDialog", &CharacterDetailsScreen::TutorialDialog);
    f.Field("GenericStringPickerPopupTemplate", &CharacterDetailsScreen::GenericStringPickerPopupTemplate);
    f.Field("FallbackClassIcon", &CharacterDetailsScreen::FallbackClassIcon);
    f.Field("FallbackPowerIcon", &CharacterDetailsScreen::FallbackPowerIcon);
    f.Field("FallbackPortrait", &CharacterDetailsScreen::FallbackPortrait);
    f.Handler("OnInventoryClick", &CharacterDetailsScreen::OnInventoryClick);
    f.Handler("OnPowersClick", &CharacterDetailsScreen::OnPowersClick);
    f.Handler("OnSkillsClick", &CharacterDetailsScreen::OnSkillsClick);
    f.Handler("OnTriumphsClick", &CharacterDetailsScreen::OnTriumphsClick);
    f.Handler("OnPowerDetailsClick", &CharacterDetailsScreen::OnPowerDetailsClick);
    f.Handler("OnCustomizeClick", &CharacterDetailsScreen::OnCustomizeClick);
    f.Handler("OnFocusClick", &CharacterDetailsScreen::OnFocusClick);
    f.Handler("OnTalkClick", &CharacterDetailsScreen::OnTalkClick);
}

void CharacterDetailsScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        // The cast gives null for arguments of another kind. The member may still be found, but
        // the buttons that pass the arguments on then do nothing.
        auto details = std::dynamic_pointer_cast<CharacterDetailsArgs>(args);
        auto [team, human] = MemberOf(args, false);
        if (!human || !human->Character) {
            Run(CloseSoon());
            return;
        }
        // The selection is replaced after the check above, so team, human, avatar and arguments
        // change together and belong to the same member.
        detailsArgs = std::move(details);
        selectedTeam = std::move(team);
        selectedHuman = std::move(human);
        selectedCharacter = selectedHuman->Character;
    }
    // Reached with no avatar on a return to a screen that never found its member.
    if (!selectedCharacter) return;
    // Also on a return from above: the gear, name or portrait may have changed there.
    UpdateUi();
    if (auto* dialog = TutorialDialog.Get()) dialog->InitIfNeeded(CoachTeam, Object().Name());
}

// Closes after a short wait, so that the arrival in progress can finish first.
Platform::Task<void> CharacterDetailsScreen::CloseSoon() {
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

// Redraws the whole screen from the selected avatar and can be called repeatedly. Its three parts
// at the end are separate methods; a change of focus calls the human card's alone.
void CharacterDetailsScreen::UpdateUi() {
    if (!selectedCharacter) return;
    auto& engine = GuildEngine::Instance();
    const auto& avatar = *selectedCharacter;
    // May be null for an avatar whose class is not found; the title is then empty.
    const auto characterClass = engine.GetCharacterClass(avatar);
    if (auto* icon = CharacterIcon.Get())
        icon->SetSprite(SpritePaths::FromConfigurationOr(characterClass ? characterClass->ClassIcon : "", FallbackClassIcon));
    if (auto* portrait = CharacterPortraitImage.Get())
        portrait->SetSprite(SpritePaths::FromConfigurationOr(engine.GetCharacterPortrait(avatar), FallbackPortrait));
    SetLabel(CharacterName, avatar.GetCompleteName(), true);
    SetLabel(CharacterClassTitle, characterClass ? characterClass->Name : std::string());
    SetLabel(CharacterLevel, GetString(LEVEL_KEY, avatar.Level));
    SetLabel(CharacterHealth, std::to_string(avatar.MaxHealth));
    // The weapon's bonus is written beside the figure and not added to it; without a known weapon
    // the figure stands alone. Defense and armor work the same way.
    std::string attack = std::to_string(avatar.Attack);
    if (auto weapon = avatar.GetWeaponMetadata()) attack += Platform::Format(BONUS_FORMAT, weapon->AttackBonus);
    SetLabel(CharacterAttack, attack);
    std::string defense = std::to_string(avatar.Defense);
    if (auto armor = avatar.GetArmorMetadata()) defense += Platform::Format(BONUS_FORMAT, armor->DefenseBonus);
    SetLabel(CharacterDefense, defense);
    SetLabel(CharacterMagic, std::to_string(avatar.Magic));

    // The bar runs from the requirement of the level below (0 at level 1) to this level's.
    const auto& data = engine.GameMasterData();
    const auto next = data.GetLevelUpXpRequired(avatar.Level);
    // At level 2, with 100 required for level 1 and 250 for level 2, 160 points fill 60 of 150, or
    // 40 percent. A gap in the table for the level below starts the bar at 0.
    const int32_t previous = avatar.Level >= 2 ? data.GetLevelUpXpRequired(avatar.Level - 1).value_or(0) : 0;
    // The cap is tested first, so an avatar at the highest level shows the maximum text even if
    // the table still has a requirement for it. The bar does not look at the cap, just at whether
    // the requirement exists.
    if (avatar.Level >= data.MaxCharacterLevel)
        SetLabel(XpLabel, LEVEL_MAX_TEXT);
    else if (next)
        SetLabel(XpLabel, Platform::Format(XP_FORMAT, avatar.Xp, *next));
    else
        SetLabel(XpLabel, std::to_string(avatar.Xp));
    if (auto* bar = XpProgressBar.Get()) {
        // A level the table has no requirement for shows a full bar.
        if (next)
            bar->UpdateBar(static_cast<float>(avatar.Xp), static_cast<float>(previous), static_cast<float>(*next), true);
        else
            bar->UpdateBar(1, 0, 1, true);
    }

    UpdateHumanCardUi();
    UpdateItemsUi();
    UpdatePowersUi();
}

void CharacterDetailsScreen::UpdateHumanCardUi() {
    if (!selectedHuman || !selectedCharacter) return;
    const auto& human = *selectedHuman;
    // The player's own gamer and the companion are always there: they have no card.
    if (auto* card = HumanCard.Get()) card->SetActive(!human.IsAlwaysOnline && !human.IsIlvane);
    SetLabel(HumanTitle, human.GetCompleteName(), true);
    // A human whose job id is unknown gets an empty job name in the sentence; the card is still
    // filled.
    const auto job = MornelEngine::GetInstance().GetJobById(human.JobId);
    SetLabel(HumanPlayedBy, GetString(PLAYED_BY_KEY, selectedCharacter->GetCompleteName(), job ? job->Name : std::string()),
             true);
    // The morale text is set inside a translated sentence, while the love of the game below is
    // shown as the bare text.
    SetLabel(MoraleLabel, GetString(MORALE_KEY, MoodText(GetStringArray(MORALE_ARRAY), human.Morale)));
    SetLabel(LoveOfGameLabel, MoodText(GetStringArray(LOVE_ARRAY), human.LoveForTheGame));
    SetLabel(BioLabel, human.Bio, true);
}

void CharacterDetailsScreen::UpdateItemsUi() {
    if (!selectedCharacter) return;
    const auto& catalogue = GuildEngine::Instance().GameMasterData().InventoryMetadatas;
    // One routine for both slots. A null kind covers three cases: nothing worn, no catalogue
    // loaded, or an id the catalogue does not have. The tag serves the empty case, where it
    // chooses the text and the inventory filter.
    auto slot = [&](const Platform::Ref<MerchantItemCell>& ref, const std::shared_ptr<Guild::InventoryItem>& item,
                    Guild::ItemTags tag) {
        auto* cell = ref.Get();
        if (!cell) return;
        // An item whose kind is no longer in the catalogue shows as an empty slot.
        auto meta = item && catalogue ? catalogue->GetItemById(item->MetadataId()) : nullptr;
        if (meta)
            InitItemCell(*cell, item, std::move(meta));
        else
            InitEmptyItemCell(*cell, tag);
    };
    slot(WeaponItemCell, selectedCharacter->FirstHandItem, Guild::ItemTags::Weapon);
    slot(ArmorItemCell, selectedCharacter->ArmorItem, Guild::ItemTags::Armor);
}

// An avatar with no chosen power and one whose power id is unknown look the same: icon hidden,
// name blank. An empty id is not looked up at all.
void CharacterDetailsScreen::UpdatePowersUi() {
    if (!selectedCharacter) return;
    const auto power = selectedCharacter->SelectedPowerId.empty()
                           ? nullptr
                           : GuildEngine::Instance().GetPowerById(selectedCharacter->SelectedPowerId);
    if (auto* icon = MainPowerIcon.Get()) {
        icon->Object().SetActive(power != nullptr);
        if (power) icon->SetSprite(SpritePaths::FromConfigurationOr(power->Icon, FallbackPowerIcon));
    }
    SetLabel(MainPowerName, power ? power->Name : std::string());
}

void CharacterDetailsScreen::InitItemCell(MerchantItemCell& cell, std::shared_ptr<Guild::InventoryItem> item,
                                          std::shared_ptr<const Guild::InventoryItemMetadata> meta) {
    // Needs a non-null item and kind: they are dereferenced here and in the click handler. The
    // slot routine calls this just when the kind was found, which implies an item.
    cell.SetItemMeta(*meta);
    // The price label carries the caption for the details, as nothing is sold here.
    if (auto* price = cell.ItemPrice.Get()) price->SetText(GetString(ITEM_DETAILS_KEY));
    if (auto* button = cell.CellButton.Get()) {
        // The cells belong to the scene and are filled again at each redraw. Without this,
        // handlers would pile up, and one tap would also open items worn earlier or the inventory
        // of a slot that was empty.
        button->onClick.RemoveAll();
        // The handler owns both pointers, so they stay valid until it is removed, even if the
        // avatar has changed gear in the meantime.
        button->onClick.Add(Lifetime(), [this, item = std::move(item), meta = std::move(meta)] {
            OnItemDetailsClick(*item, *meta);
        });
    }
}

void CharacterDetailsScreen::InitEmptyItemCell(MerchantItemCell& cell, Guild::ItemTags tag) {
    // Any tag other than Armor gets the weapon text.
    cell.EmptyItemLabel = tag == Guild::ItemTags::Armor ? EMPTY_ARMOR_KEY : EMPTY_WEAPON_KEY;
    cell.SetAsEmpty();
    if (auto* button = cell.CellButton.Get()) {
        button->onClick.RemoveAll();
        // A tap on an empty slot goes to the inventory filtered to what fits it, instead of to the
        // details popup.
        button->onClick.Add(Lifetime(), [this, tag] { OpenFilteredInventoryScreen(tag); });
    }
}

// The item is left unnamed because the popup is filled from its kind alone.
void CharacterDetailsScreen::OnItemDetailsClick(const Guild::InventoryItem&, const Guild::InventoryItemMetadata& meta) {
    auto* popup = ItemDetailsPopup.Get();
    if (!popup) return;
    // Read only here: equipping and selling belong to the inventory.
    popup->HideAction();
    popup->Show(meta);
}

void CharacterDetailsScreen::OpenFilteredInventoryScreen(Guild::ItemTags tag) {
    // The order matters: the guild check shows a toast when it refuses, so it must not run when
    // there is no member to speak of.
    if (!selectedHuman || RefuseOtherGuildsMember()) return;
    auto args = std::make_shared<IInventoryArgs>(std::vector<Guild::ItemTags>{tag}, true);
    // The tags given to the constructor do not say whose inventory it is, so the member's id is
    // set apart.
    args->HumanId = selectedHuman->Id;
    NavigateToScreen(InventoryScreen::SCREEN_PATH, args);
}

void CharacterDetailsScreen::OnInventoryClick() {
    if (!selectedHuman || RefuseOtherGuildsMember()) return;
    NavigateToScreen(InventoryScreen::SCREEN_PATH, std::make_shared<IInventoryArgs>(selectedHuman->Id));
}

void CharacterDetailsScreen::OpenWithDetailsArgs(const char* screen) {
    // The arguments are passed on as the same object, not rebuilt. Without them the tap has no
    // effect.
    if (detailsArgs) NavigateToScreen(screen, detailsArgs);
}

// Powers, like skills and triumphs below, open without the guild check, so they can also be looked
// at for a member of another guild.
void CharacterDetailsScreen::OnPowersClick() { OpenWithDetailsArgs(PowersScreen::SCREEN_PATH); }

void CharacterDetailsScreen::OnSkillsClick() { OpenWithDetailsArgs(SkillsScreen::SCREEN_PATH); }

void CharacterDetailsScreen::OnTriumphsClick() { OpenWithDetailsArgs(TriumphsScreen::SCREEN_PATH); }

void CharacterDetailsScreen::OnPowerDetailsClick() {
    auto* dialog = PowerDetailsDialog.Get();
    if (!dialog || !selectedCharacter || selectedCharacter->SelectedPowerId.empty()) return;
    // An id that leads to no known power opens nothing, in line with the hidden icon.
    if (auto power = GuildEngine::Instance().GetPowerById(selectedCharacter->SelectedPowerId))
        dialog->Show(*selectedCharacter, *power, true);
}

void CharacterDetailsScreen::OnCustomizeClick() {
    if (!selectedHuman) return;
    // Tested before the guild, so this member gets its own message whichever team it was reached
    // through.
    if (selectedHuman->IsIlvane) {
        ToastWithTranslation(CUSTOMIZE_ILVANE_KEY); // string key: character_customize_ilvane
        return;
    }
    if (RefuseOtherGuildsMember()) return;
    OpenWithDetailsArgs(CharacterCustomizationScreen::SCREEN_PATH);
}

void CharacterDetailsScreen::OnFocusClick() { Run(ChangeFocus()); }

// A coroutine that pauses while the picker is open. Each test before that point ends it with
// nothing changed.
Platform::Task<void> CharacterDetailsScreen::ChangeFocus() {
    // A copy of the shared pointer: the screen may select another member during the wait, and the
    // choice must still go to the one it was made for.
    auto human = selectedHuman;
    if (!human) co_return;
    if (IsPlayersOwnGamer()) {
        Toast(GetString(FOCUS_HIMSELF_KEY, human->GetFirstName())); // string key: character_focus_himself
        co_return;
    }
    if (RefuseOtherGuildsMember()) co_return;
    if (GenericStringPickerPopupTemplate.Empty()) co_return;
    auto& placed = InstantiateWidget(GenericStringPickerPopupTemplate, GetCanvas(), true);
    auto* picker = placed.GetComponent<GenericStringPickerPopup>();
    if (!picker) {
        VexoEngine20::Logger::LogWarning(GenericStringPickerPopupTemplate.path + " holds no list picker");
        // The object is already on the canvas at this point, so it is removed before giving up.
        placed.Destroy();
        co_return;
    }
    // Held through a reference that can be asked again after the wait, because the popup may be
    // gone by then; Get then gives null and nothing is destroyed twice.
    Platform::Ref<Platform::SceneObject> popup(&placed);
    const int result = co_await picker->Show(GetString(FOCUS_TITLE_KEY), GetStringArray(FOCUS_ARRAY),
                                             static_cast<int>(human->CurrentFocus));
    if (auto* o = popup.Get()) o->Destroy();
    // Accepts 0 to 3 and guards the cast to the enum below. A negative or larger result changes
    // and saves nothing. Picking the focus already set is not filtered out and goes through like a
    // new one.
    if (result < 0 || result >= FOCUS_COUNT) co_return;
    human->ChangeGameFocus(static_cast<Guild::GameFocus>(result));
    SaveSeason();
    ToastWithTranslation(FOCUS_SUCCESS_KEY); // string key: character_focus_success
    // The change costs a little morale and love of the game: the card shows it.
    UpdateHumanCardUi();
}

void CharacterDetailsScreen::OnTalkClick() {
    if (!selectedHuman) return;
    const auto& human = *selectedHuman;
    if (IsPlayersOwnGamer()) {
        Toast(GetString(TALK_HIMSELF_KEY, human.GetFirstName())); // string key: mornel_talk_himself
        return;
    }
    auto& mornel = MornelEngine::GetInstance();
    const auto personality = mornel.GetNpcPersonnality(human, true);
    const auto& metadata = mornel.MornelMetadata();
    // A missing personality or missing settings count as already talked to, so the talk screen
    // does not open without them. The order of the tests also protects the two dereferences.
    const bool talkedToRecently = !personality || !metadata || personality->HasBeenTalkedToRecently(*metadata);
    if (!human.IsAlwaysOnline && !talkedToRecently) {
        OpenWithDetailsArgs(PlayerTalkScreen::SCREEN_PATH);
        return;
    }
    // An always-online member never has news to tell: said as such, not as news to come.
    Toast(GetString(human.IsAlwaysOnline ? TALK_ALWAYS_ONLINE_KEY : TALK_ALREADY_KEY, human.GetFirstName())); // string key: mornel_talk_talked_to_already
}

// False without a profile, so the member is then handled like any other.
bool CharacterDetailsScreen::IsPlayersOwnGamer() const {
    return selectedHuman && PlayerProfile && selectedHuman->Id == PlayerProfile->CoachHumanId;
}

// Returns true when the action must stop, with the toast already shown, so callers just return. A
// team unknown on either side is refused as well. Teams are compared by id, so two separate
// objects for the same guild still match.
bool CharacterDetailsScreen::RefuseOtherGuildsMember() {
    if (selectedTeam && CoachTeam && selectedTeam->Id == CoachTeam->Id) return false;
    Toast(GetString(OTHER_GUILD_KEY, selectedHuman ? selectedHuman->GetFirstName() : std::string())); // string key: character_other_guild
    return true;
}

} // namespace GuildApp
