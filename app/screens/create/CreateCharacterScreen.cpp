/*
 * Runs the new-game form, whose three names, gender and portrait become a saved game once the
 * names pass their checks. On a first arrival CheckSavedGame decides whether the form is needed;
 * with a loaded game the player goes straight on. currentPortraitIndex counts within a list that
 * leaves out the reserved portraits, so OnValidateClick turns it back into an index of the whole
 * list. Gender and portrait changes settle that index first and redraw afterwards. Validation
 * leaves the screen only after the saves were waited for without an exception.
 */
#include "app/screens/create/CreateCharacterScreen.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "app/shell/ScreenManager.h"
#include "app/system/AnalyticsNames.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/persons/Npc.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/system/Utf8.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void CreateCharacterScreen::Describe(Platform::FieldTable& f) {
    AbstractScreen::Describe(f);
    f.Field("CharacterNameField", &CreateCharacterScreen::CharacterNameField);
    f.Field("HumanNameField", &CreateCharacterScreen::HumanNameField);
    f.Field("GuildNameField", &CreateCharacterScreen::GuildNameField);
    f.Field("GenderSections", &CreateCharacterScreen::GenderSections);
    f.Field("UnselectedSectionAlpha", &CreateCharacterScreen::UnselectedSectionAlpha);
    f.Field("PortraitImage", &CreateCharacterScreen::PortraitImage);
    f.Field("NoticePanel", &CreateCharacterScreen::NoticePanel);
    f.Field("NoticeLabel", &CreateCharacterScreen::NoticeLabel);
    // Handlers are registered under these strings, so renaming a method does not rename its entry.
    f.Handler("OnNextPortraitClick", &CreateCharacterScreen::OnNextPortraitClick);
    f.Handler("OnPreviousPortraitClick", &CreateCharacterScreen::OnPreviousPortraitClick);
    f.Handler("OnGenderClick", &CreateCharacterScreen::OnGenderClick);
    f.Handler("OnValidateClick", &CreateCharacterScreen::OnValidateClick);
}

void CreateCharacterScreen::OnNavigateTo(const NavigationArgs&, bool fromBack) {
    auto& engine = Guild::GuildEngine::Instance();
    // Coming back skips the whole set-up: the portrait list, the index and the gender are kept and
    // only redrawn.
    if (!fromBack) {
        if (CheckSavedGame()) {
            // A guild save exists: the hub replaces this screen in the same frame.
            Finish(false);
            if (auto* manager = GetScreenManager()) manager->LoadScreen(NEXT_GAME_SCREEN, nullptr, true);
            return;
        }
        const auto& all = engine.GameMasterData().ListPortraitSprites;
        // The min keeps the start inside the list: were 8 portraits reserved and only 5 listed,
        // the offset would be 5 and the result empty, which the portrait methods accept.
        listAvailablePortraits.assign(all.begin() + static_cast<std::ptrdiff_t>(std::min(RESERVED_PORTRAITS, all.size())),
                                      all.end());
        // The face shown first is one of the chosen gender.
        ShowPortraitOfGender();
    }
    UpdatePortraitUi();
    UpdateGenderUi();
}

namespace {

namespace fs = std::filesystem;

fs::path KeyFile(const std::string& key) {
    return fs::path(VexoEngine20::SaveManager::GetSavePath(VexoEngine20::DataSaver::SAVE_FOLDER)) /
           (key + VexoEngine20::SaveManager::FILE_EXTENSION);
}

// Looks at the entry itself, so a link whose target is gone still counts as there. The error code
// form keeps a failed look-up from throwing.
bool IsThere(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

} // namespace

// True only when the engine holds both a season and a profile. On false the form stays open, with
// a notice if there is something to tell.
bool CreateCharacterScreen::CheckSavedGame() {
    // A save folder the game cannot make or enter is said at once, with the folder and why,
    // before the player fills a form that could not be saved.
    {
        const fs::path folder = KeyFile(Guild::GuildEngine::PREFS_SEASON).parent_path();
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec || !fs::is_directory(folder, ec)) {
            // The path can exist as a plain file without any error being set; this gives the
            // notice a reason to show.
            if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
            ShowNotice(GetString(FOLDER_UNUSABLE_KEY, folder.string(), ec.message()));
            return false;
        }
    }
    auto& engine = Guild::GuildEngine::Instance();
    const bool season = engine.GetSeason() != nullptr;
    const bool profile = engine.GetPlayerProfile() != nullptr;
    if (season && profile) return true;
    auto saver = VexoEngine20::DataContainer::Instance().DataSaver;
    if (!saver) return false;
    // Moved aside and reported: a new game then writes fresh files beside the copies.
    if (!season && IsThere(KeyFile(Guild::GuildEngine::PREFS_SEASON)))
        VexoEngine20::LoadSavedState<std::shared_ptr<Guild::GuildSeason>>(*saver, Guild::GuildEngine::PREFS_SEASON, true);
    // Only the half the engine lacks is read again: with a season loaded and no profile, just the
    // profile file is tried. The loaded value is dropped, as the call is made for the notice it
    // leaves.
    if (!profile && IsThere(KeyFile(Guild::GuildEngine::PREFS_PLAYER)))
        VexoEngine20::LoadSavedState<std::shared_ptr<Guild::KnightPlayerProfile>>(*saver, Guild::GuildEngine::PREFS_PLAYER, true);
    for (const auto& notice : VexoEngine20::SaveNotices::Take()) {
        notices.push_back(notice.Copy.empty() ? GetString(UNREADABLE_NO_COPY_KEY, notice.Key, notice.Reason)
                                              : GetString(UNREADABLE_KEY, notice.Key, notice.Reason, notice.Copy.string()));
    }
    if (!notices.empty()) {
        std::string text;
        // A line break goes between entries only: two notices give two lines with no blank one at
        // either end.
        for (const auto& line : notices) text += (text.empty() ? "" : "\n") + line;
        ShowNotice(text);
    }
    return false;
}

// An empty text hides the panel.
void CreateCharacterScreen::ShowNotice(const std::string& text) {
    if (auto* label = NoticeLabel.Get()) label->SetText(text);
    if (auto* panel = NoticePanel.Get()) panel->SetActive(!text.empty());
}

// Gives the text only while the panel is switched on, so a notice that was hidden reads as empty.
std::string CreateCharacterScreen::NoticeText() const {
    const auto* panel = NoticePanel.Get();
    const auto* label = NoticeLabel.Get();
    return panel && label && panel->ActiveSelf() ? label->GetText() : std::string();
}

void CreateCharacterScreen::UpdatePortraitUi() {
    auto* image = PortraitImage.Get();
    if (!image || listAvailablePortraits.empty()) return;
    // Relies on the index being within the list, which the wrap-around in the two click handlers
    // keeps.
    image->SetSprite(SpritePaths::FromConfiguration(listAvailablePortraits[static_cast<size_t>(currentPortraitIndex)]));
}

void CreateCharacterScreen::UpdateGenderUi() {
    // A section's place in GenderSections is the gender value it stands for.
    for (size_t i = 0; i < GenderSections.size(); ++i)
        if (auto* section = GenderSections[i].Get())
            section->alpha = static_cast<int>(i) == selectedGender ? 1.0f : UnselectedSectionAlpha;
}

void CreateCharacterScreen::OnNextPortraitClick() {
    if (listAvailablePortraits.empty()) return;
    // Wraps at the end: with 4 portraits, 3 goes to 0.
    currentPortraitIndex = (currentPortraitIndex + 1) % static_cast<int>(listAvailablePortraits.size());
    UpdatePortraitUi();
}

void CreateCharacterScreen::OnPreviousPortraitClick() {
    if (listAvailablePortraits.empty()) return;
    // Wraps at the start: with 4 portraits, 0 goes to 3. The case is split because -1 % 4 is -1 in
    // C++, not 3.
    currentPortraitIndex = currentPortraitIndex > 0 ? currentPortraitIndex - 1 : static_cast<int>(listAvailablePortraits.size()) - 1;
    UpdatePortraitUi();
}

void CreateCharacterScreen::OnGenderClick(int index) {
    selectedGender = index;
    UpdateGenderUi();
    // May move the index, so it comes before the redraw.
    ShowPortraitOfGender();
    UpdatePortraitUi();
}

// A portrait is a woman's or a man's as the classes list it for their members; one the classes
// do not list fits either. The shown one is kept when it fits, else the first that fits is shown.
void CreateCharacterScreen::ShowPortraitOfGender() {
    if (listAvailablePortraits.empty()) return;
    const auto& classes = Guild::GuildEngine::Instance().GameMasterData().ListClassMetadatas;
    auto listedFor = [&](const std::string& sprite, bool female) {
        for (const auto& c : classes) {
            // Empty entries in the class list are skipped.
            if (!c) continue;
            const auto& list = female ? c->ListAiFemalePortraits : c->ListAiMalePortraits;
            if (std::find(list.begin(), list.end(), sprite) != list.end()) return true;
        }
        return false;
    };
    // Any value other than GENDER_FEMALE is treated as male.
    const bool female = selectedGender == VexoEngine20::Npc::GENDER_FEMALE;
    // Refused only when listed for the other gender alone; a portrait listed for both, or for
    // neither, fits.
    auto fits = [&](const std::string& sprite) { return !listedFor(sprite, !female) || listedFor(sprite, female); };
    if (fits(listAvailablePortraits[static_cast<size_t>(currentPortraitIndex)])) return;
    // Searches from the start of the list, not from the shown portrait. If none fits, the index
    // stays as it was.
    for (size_t i = 0; i < listAvailablePortraits.size(); ++i)
        if (fits(listAvailablePortraits[i])) {
            currentPortraitIndex = static_cast<int>(i);
            return;
        }
}

void CreateCharacterScreen::OnValidateClick() {
    // An unbound field reads as an empty name. Names are cleaned here, so the checks below and the
    // new game see the same text.
    auto typed = [](const Platform::Ref<Platform::InputField>& field) {
        return field ? Guild::GuildEngine::CleanName(field->GetText()) : std::string();
    };
    const std::string characterName = typed(CharacterNameField);
    const std::string humanName = typed(HumanNameField);
    const std::string guildName = typed(GuildNameField);
    // The first refused field is named, in the form's order.
    const std::pair<const std::string*, const char*> fields[] = {
        {&characterName, CHARACTER_NAME_KEY}, {&humanName, HUMAN_NAME_KEY}, {&guildName, GUILD_NAME_KEY}};
    for (const auto& [name, caption] : fields) {
        if (!Guild::GuildEngine::IsValidName(*name)) {
            Toast(GetString(NAME_LENGTH_ERROR, GetString(caption))); // string key: create_name_error_length
            return;
        }
        // Counted in code points, not bytes: "Zoë" is 3 long although it takes 4 bytes in UTF-8.
        const size_t length = Platform::Utf8::CountCodePoints(*name);
        if (length > MAX_NAME_LENGTH) {
            Toast(GetString(NAME_TOO_LONG_ERROR, GetString(caption), MAX_NAME_LENGTH, length)); // string key: create_name_error_too_long
            return;
        }
    }

    // The game knows portraits by their index in the whole list, the reserved ones included.
    auto& engine = Guild::GuildEngine::Instance();
    const auto& all = engine.GameMasterData().ListPortraitSprites;
    // Index 0 is used when there is no portrait to choose or the chosen one is not found.
    int32_t portraitIndex = 0;
    if (!listAvailablePortraits.empty()) {
        // Matched by sprite path: were 8 reserved, choice 2 would give 10. A path listed twice
        // gives its first place.
        const auto found = std::find(all.begin(), all.end(), listAvailablePortraits[static_cast<size_t>(currentPortraitIndex)]);
        if (found != all.end()) portraitIndex = static_cast<int32_t>(found - all.begin());
    }
    // Declared outside the try because the last step still needs it.
    Guild::GuildEngine::KeptGame kept;
    try {
        kept = engine.StartNewGame(characterName, humanName, guildName, portraitIndex, selectedGender);
        // Waits inside the try, so that a failure thrown while saving is caught here too, before
        // the screen is left.
        engine.WaitForSaves();
    } catch (const std::exception& e) {
        // Nothing reached the disk whole: the form stays, and says why in plain words.
        VexoEngine20::Logger::LogWarning(std::string("The new game could not be saved: ") + e.what());
        // A system error, file system errors included, is shown by its code's message alone; other
        // exceptions show their full text.
        const auto* failed = dynamic_cast<const std::system_error*>(&e);
        ShowNotice(GetString(SAVE_FAILED_KEY, failed ? failed->code().message() : std::string(e.what()),
                             KeyFile(Guild::GuildEngine::PREFS_SEASON).parent_path().string()));
        // Returning before Finish keeps what the player typed, ready for another attempt.
        return;
    }
    VexoEngine20::Logger::Log(TEAM_CREATED_LOG);

    auto* manager = GetScreenManager();
    Finish(false);
    if (manager) {
        manager->LoadScreen(NEXT_GAME_SCREEN, nullptr, false);
        manager->LoadScreen(TUTORIAL_SCREEN, nullptr, true);
    }
    // Reached only after a successful start, so refused names and failed saves send no event.
    SendEvent(AnalyticsNames::EVENT_TEAM_CREATED);
    // Said only when earlier files were kept as copies, with the suffix and folder to find them
    // by.
    if (!kept.Copies.empty()) Toast(GetString(KEPT_BEFORE_NEW_GAME_KEY, kept.Suffix, kept.Folder));
}

} // namespace GuildApp
