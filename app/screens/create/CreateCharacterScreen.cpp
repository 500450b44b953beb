#include "app/screens/create/CreateCharacterScreen.h"

#include <algorithm>

#include "app/shell/ScreenManager.h"
#include "app/system/AnalyticsNames.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/Logger.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace GuildApp {

void CreateCharacterScreen::Describe(Platform::FieldTable& f) {
    AbstractScreen::Describe(f);
    f.Field("CharacterNameField", &CreateCharacterScreen::CharacterNameField);
    f.Field("HumanNameField", &CreateCharacterScreen::HumanNameField);
    f.Field("GuildNameField", &CreateCharacterScreen::GuildNameField);
    f.Field("GenderSections", &CreateCharacterScreen::GenderSections);
    f.Field("UnselectedSectionAlpha", &CreateCharacterScreen::UnselectedSectionAlpha);
    f.Field("PortraitImage", &CreateCharacterScreen::PortraitImage);
    f.Handler("OnNextPortraitClick", &CreateCharacterScreen::OnNextPortraitClick);
    f.Handler("OnPreviousPortraitClick", &CreateCharacterScreen::OnPreviousPortraitClick);
    f.Handler("OnGenderClick", &CreateCharacterScreen::OnGenderClick);
    f.Handler("OnValidateClick", &CreateCharacterScreen::OnValidateClick);
}

void CreateCharacterScreen::OnNavigateTo(const NavigationArgs&, bool fromBack) {
    auto& engine = Guild::GuildEngine::Instance();
    if (!fromBack) {
        if (engine.GetSeason()) {
            // A guild save exists: the hub replaces this screen in the same frame.
            Finish(false);
            if (auto* manager = GetScreenManager()) manager->LoadScreen(NEXT_GAME_SCREEN, nullptr, true);
            return;
        }
        const auto& all = engine.GameMasterData().ListPortraitSprites;
        listAvailablePortraits.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(RESERVED_PORTRAITS, all.size())),
                                      all.end());
    }
    UpdatePortraitUi();
    UpdateGenderUi();
}

void CreateCharacterScreen::UpdatePortraitUi() {
    auto* image = PortraitImage.Get();
    if (!image || listAvailablePortraits.empty()) return;
    image->SetSprite(SpritePaths::FromConfiguration(listAvailablePortraits[static_cast<size_t>(currentPortraitIndex)]));
}

void CreateCharacterScreen::UpdateGenderUi() {
    for (size_t i = 0; i < GenderSections.size(); ++i)
        if (auto* section = GenderSections[i].Get())
            section->alpha = static_cast<int>(i) == selectedGender ? 1.0f : UnselectedSectionAlpha;
}

void CreateCharacterScreen::OnNextPortraitClick() {
    if (listAvailablePortraits.empty()) return;
    currentPortraitIndex = (currentPortraitIndex + 1) % static_cast<int>(listAvailablePortraits.size());
    UpdatePortraitUi();
}

void CreateCharacterScreen::OnPreviousPortraitClick() {
    if (listAvailablePortraits.empty()) return;
    currentPortraitIndex = currentPortraitIndex > 0 ? currentPortraitIndex - 1 : static_cast<int>(listAvailablePortraits.size()) - 1;
    UpdatePortraitUi();
}

void CreateCharacterScreen::OnGenderClick(int index) {
    selectedGender = index;
    UpdateGenderUi();
}

void CreateCharacterScreen::OnValidateClick() {
    auto typed = [](const Platform::Ref<Platform::InputField>& field) {
        return field ? Guild::GuildEngine::CleanName(field->GetText()) : std::string();
    };
    const std::string characterName = typed(CharacterNameField);
    const std::string humanName = typed(HumanNameField);
    const std::string guildName = typed(GuildNameField);
    if (!Guild::GuildEngine::IsValidName(characterName) || !Guild::GuildEngine::IsValidName(humanName) ||
        !Guild::GuildEngine::IsValidName(guildName)) {
        ToastWithTranslation(NAME_LENGTH_ERROR); // string key: create_name_error_length
        return;
    }

    // The game knows portraits by their index in the whole list, the reserved ones included.
    auto& engine = Guild::GuildEngine::Instance();
    const auto& all = engine.GameMasterData().ListPortraitSprites;
    int32_t portraitIndex = 0;
    if (!listAvailablePortraits.empty()) {
        const auto found = std::find(all.begin(), all.end(), listAvailablePortraits[static_cast<size_t>(currentPortraitIndex)]);
        if (found != all.end()) portraitIndex = static_cast<int32_t>(found - all.begin());
    }
    engine.CreateCharacter(characterName, humanName, guildName, portraitIndex, selectedGender);
    VexoEngine20::Logger::Log(TEAM_CREATED_LOG);

    auto* manager = GetScreenManager();
    Finish(false);
    if (manager) {
        manager->LoadScreen(NEXT_GAME_SCREEN, nullptr, false);
        manager->LoadScreen(TUTORIAL_SCREEN, nullptr, true);
    }
    SendEvent(AnalyticsNames::EVENT_TEAM_CREATED);
}

} // namespace GuildApp
