// The new game over a saved one: the old game's files go aside whole, then every engine starts
// its own state fresh, so that nothing of the old game (mails, posts, triumphs, bounties, the
// battle pass) shows in the new one.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/engine/GuildServices.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "guild/triumphs/TriumphEngine.h"

namespace Guild {

namespace {

namespace fs = std::filesystem;
using VexoEngine20::SaveManager;

bool IsThere(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// A plain sentence for a file-system failure: what, where, and the system's reason.
std::runtime_error FolderError(const std::string& what, const fs::path& where, const std::error_code& ec) {
    return std::runtime_error(what + " " + where.string() + ": " + ec.message());
}

} // namespace

GuildEngine::KeptGame GuildEngine::StartNewGame(const std::string& characterName, const std::string& humanName,
                                                const std::string& guildName, int32_t portraitIndex,
                                                int32_t selectedGender) {
    // Names and configuration are checked before anything is copied or deleted.
    for (const auto& [name, what] : {std::pair{&characterName, "the avatar's name"}, std::pair{&humanName, "the gamer's name"},
                                     std::pair{&guildName, "the guild's name"}})
        if (!NameError(*name, what).empty()) throw std::invalid_argument(NameError(*name, what));
    Saver().WaitForWrites();

    KeptGame kept;
    const fs::path folder = SaveManager::GetSavePath(VexoEngine20::DataSaver::SAVE_FOLDER);
    kept.Folder = folder.string();
    std::vector<fs::path> keyFiles;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& file = it->path();
            if (it->is_regular_file(ec) && file.extension() == SaveManager::FILE_EXTENSION) keyFiles.push_back(file);
        }
        if (ec) throw FolderError("The saved game could not be listed in", folder, ec);
    }
    std::stable_sort(keyFiles.begin(), keyFiles.end());

    if (!keyFiles.empty()) {
        // One number for the whole set, free for every key, so that one old game's copies read together.
        auto suffixFor = [](int n) { return std::string(BEFORE_NEW_GAME_SUFFIX) + (n > 1 ? "-" + std::to_string(n) : ""); };
        int n = 1;
        auto taken = [&](int number) {
            return std::any_of(keyFiles.begin(), keyFiles.end(),
                               [&](const fs::path& file) { return IsThere(fs::path(file.string() + suffixFor(number))); });
        };
        while (taken(n)) ++n;
        kept.Suffix = suffixFor(n);
        std::vector<fs::path> made;
        for (const auto& file : keyFiles) {
            const fs::path copy(file.string() + kept.Suffix);
            fs::copy_file(file, copy, fs::copy_options::none, ec);
            if (ec) {
                // Nothing of the old game has changed: the copies made so far are taken back.
                const std::error_code failure = ec;
                for (const auto& done : made) fs::remove(done, ec);
                throw FolderError("The old game could not be copied aside in", folder, failure);
            }
            made.push_back(copy);
            kept.Copies.push_back(copy.string());
        }
        // The season first: it marks a saved game, so a start cut off here opens the creation form.
        auto keyOf = [](const fs::path& file) { return file.stem().string(); };
        Saver().Delete(PREFS_SEASON, true);
        for (const auto& file : keyFiles)
            if (keyOf(file) != PREFS_SEASON) Saver().Delete(keyOf(file), true);
        Saver().WaitForWrites();
        VexoEngine20::Logger::Log("The previous game was kept aside with the suffix " + kept.Suffix + " in " + kept.Folder);
    }

    // Every engine that holds a game's state in memory starts it again from the (now empty) store.
    season.reset();
    playerProfile.reset();
    listGuildCandidates.reset();
    ListCurrentInGameEvents.clear();
    if (auto persona = GuildServices::Persona()) persona->ClearMessages();
    if (auto postman = GuildServices::Postman()) postman->GetListAllMessages().clear();
    TriumphEngine::Instance().ForgetGame();
    BountyEngine::Instance().ForgetGame();
    BattlePassEngine::Instance().ForgetGame();
    VexoEngine20::ChroniclerEngine::GetInstance().RestartGame();
    VexoEngine20::MornelEngine::GetInstance().RestartGame();

    CreateCharacter(characterName, humanName, guildName, portraitIndex, selectedGender);
    return kept;
}

} // namespace Guild
