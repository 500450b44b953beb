/*
 * Lets the player edit an avatar's name and browse portraits, holding both as a draft until
 * validation. Arrival finds the member, copies the portraits on offer and fills the widgets; the
 * arrows move a position in that copy and redraw the picture. Validation checks the name, writes
 * name and portrait to the avatar, saves and closes. The position counts from the first portrait
 * on offer, whereas the avatar stores an index in the full configuration list, so
 * RESERVED_PORTRAITS is subtracted on the way in and added on the way out.
 */
#include "app/screens/character/CharacterCustomizationScreen.h"

#include <algorithm>

#include "app/ui/SpritePaths.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace GuildApp {

namespace {
// Handed over as the fallback sprite whenever a portrait is drawn.
constexpr const char NO_PORTRAIT_SPRITE[] = "Sprites/Portraits/Silhouette";
}

void CharacterCustomizationScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("PlayerNameTitle", &CharacterCustomizationScreen::PlayerNameTitle);
    f.Field("CharacterNameField", &CharacterCustomizationScreen::CharacterNameField);
    f.Field("PortraitImage", &CharacterCustomizationScreen::PortraitImage);
    f.Handler("OnNextPortraitClick", &CharacterCustomizationScreen::OnNextPortraitClick);
    f.Handler("OnPreviousPortraitClick", &CharacterCustomizationScreen::OnPreviousPortraitClick);
    f.Handler("OnValidateClick", &CharacterCustomizationScreen::OnValidateClick);
}

void CharacterCustomizationScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On a return from another screen the draft is left as it was; loading again would throw away
    // the typed name and the chosen portrait.
    if (fromBack) return;
    std::shared_ptr<Guild::GuildHuman> human = MemberOf(args, true).human;
    if (!human || !human->Character) {
        // Without a member or an avatar there is nothing to edit, so the screen closes after a
        // short delay instead of in the middle of its own arrival.
        Run(CloseSoon());
        return;
    }
    selectedHuman = std::move(human);
    selectedCharacter = selectedHuman->Character;
    const auto& all = Guild::GuildEngine::Instance().GameMasterData().ListPortraitSprites;
    // Position 0 here is index 2 of the full list: with five sprites, indexes 2 to 4 are copied.
    // The min keeps a list shorter than the reserved count from starting past its end; the copy is
    // then empty.
    listAvailablePortraits.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(RESERVED_PORTRAITS, all.size())),
                                  all.end());
    UpdateUi();
}

Platform::Task<void> CharacterCustomizationScreen::CloseSoon() {
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

void CharacterCustomizationScreen::UpdateUi() {
    if (!selectedCharacter) return;
    if (auto* title = PlayerNameTitle.Get()) {
        // Names are typed text, so markup in them must show as written and not be interpreted.
        title->richText = false;
        title->SetText(selectedCharacter->Name);
    }
    if (auto* field = CharacterNameField.Get()) field->SetTextWithoutNotify(selectedCharacter->Name);
    // An avatar whose portrait is not on offer (a reserved one, or an index outside the list)
    // keeps showing it, at position -1, until the player browses.
    currentPortraitIndex = -1;
    const auto& all = Guild::GuildEngine::Instance().GameMasterData().ListPortraitSprites;
    const auto index = static_cast<size_t>(selectedCharacter->PortraitSpriteIndex);
    // The signed test comes first because a negative index becomes huge as size_t. With five
    // sprites, index 4 gives position 2, while 1, 9 and -3 leave the position at -1.
    if (selectedCharacter->PortraitSpriteIndex >= static_cast<int32_t>(RESERVED_PORTRAITS) && index < all.size())
        currentPortraitIndex = static_cast<int>(index - RESERVED_PORTRAITS);
    UpdatePortraitUi();
}

void CharacterCustomizationScreen::UpdatePortraitUi() {
    auto* image = PortraitImage.Get();
    if (!image || !selectedCharacter) return;
    // Position -1 cannot index the copy, so the engine supplies the avatar's present portrait.
    const std::string id = currentPortraitIndex >= 0
                               ? listAvailablePortraits[static_cast<size_t>(currentPortraitIndex)]
                               : Guild::GuildEngine::Instance().GetCharacterPortrait(*selectedCharacter);
    image->SetSprite(SpritePaths::FromConfigurationOr(id, NO_PORTRAIT_SPRITE));
}

void CharacterCustomizationScreen::OnNextPortraitClick() {
    if (listAvailablePortraits.empty()) return;
    // Wraps at the end: with three portraits, 2 leads to 0. From -1 the first step also gives 0.
    // The test above keeps the remainder from dividing by zero.
    currentPortraitIndex = (currentPortraitIndex + 1) % static_cast<int>(listAvailablePortraits.size());
    UpdatePortraitUi();
}

void CharacterCustomizationScreen::OnPreviousPortraitClick() {
    if (listAvailablePortraits.empty()) return;
    // Both 0 and -1 go to the last portrait. The size is made an int before 1 is taken off, to
    // stay in signed arithmetic.
    currentPortraitIndex = currentPortraitIndex > 0 ? currentPortraitIndex - 1 : static_cast<int>(listAvailablePortraits.size()) - 1;
    UpdatePortraitUi();
}

void CharacterCustomizationScreen::OnValidateClick() {
    if (!selectedCharacter) return;
    // A missing field reads as an empty name. The checks below, and the stored name, use the
    // cleaned text, not the raw input.
    const std::string name = Guild::GuildEngine::CleanName(CharacterNameField ? CharacterNameField->GetText() : std::string());
    if (!Guild::GuildEngine::IsValidName(name)) {
        Toast(GetString(NAME_LENGTH_ERROR, GetString(NAME_CAPTION_KEY))); // string keys: create_name_error_length, character_customize_name
        return;
    }
    // Refused whole like the form's names, never cut mid-word by the field.
    if (const size_t length = Platform::Utf8::CountCodePoints(name); length > Guild::GuildEngine::MAX_NAME_LENGTH) {
        // The length is in code points, not bytes, so a letter that takes two bytes in UTF-8
        // counts once. The message gives both the limit and the actual length.
        Toast(GetString(NAME_TOO_LONG_ERROR, GetString(NAME_CAPTION_KEY), Guild::GuildEngine::MAX_NAME_LENGTH,
                        length)); // string key: create_name_error_too_long
        return;
    }
    // The avatar is first touched here, after both name checks, so a refusal leaves name and
    // portrait alone. A position of 2 is stored as index 4; at -1 the stored portrait stays.
    selectedCharacter->Name = name;
    // The game knows portraits by their index in the whole list, the reserved ones included.
    if (currentPortraitIndex >= 0)
        selectedCharacter->PortraitSpriteIndex = currentPortraitIndex + static_cast<int32_t>(RESERVED_PORTRAITS);
    // Saved before the screen reports success by closing: a rename must not wait for the day's end.
    SaveSeason();
    Finish(true);
}

} // namespace GuildApp
