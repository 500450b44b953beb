// guild-sim: the guild game without a window. Creates and inspects saved games.
//   guild-sim new  --save DIR [--seed N] [--guild NAME] [--human NAME] [--character NAME]
//                  [--gender 0|1] [--portrait N] [--force] [--data DIR]
//   guild-sim show --save DIR [--data DIR]
//   guild-sim quests --save DIR --count N [--seed S] [--campaign-runs R] [--dungeon-party P] [--data DIR]
//   guild-sim season --save DIR [--seed S] [--seasons K] [--fake-clock] [--data DIR]
// DIR is the host data folder: the game's files go to DIR/pelk/Save/<key>.binary.
// Exit codes: 0 done, 1 the save could not be made or read (or another program uses the folder),
// 2 bad arguments.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/personality/MornelEngine.h"
#include "guild/Install.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryItemMetadata.h"
#include "guild/members/GuildHuman.h"
#include "guild/powers/GuildPower.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "platform/system/FileSizeSignal.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

#include "QuestsCommand.h"
#include "SandboxCommand.h"
#include "SeasonCommand.h"

namespace fs = std::filesystem;

namespace {

// Shared by unreadable or missing saves, folders that cannot be created and errors thrown while a
// command runs.
constexpr int EXIT_SAVE_ERROR = 1;
constexpr int EXIT_BAD_ARGUMENTS = Platform::Cli::EXIT_USAGE;

// Filled by whichever subcommand is chosen. An empty dataDir leaves the resources root as it was.
struct CommonOptions {
    std::string saveDir;
    std::string dataDir;
};

// These values stand for each option left off the command line. RunNew still checks the names and
// the portrait, defaults included.
struct NewOptions {
    std::optional<uint64_t> seed;
    std::string guildName = "The Lantern Keepers";
    std::string humanName = "Robin";
    std::string characterName = "Aldwyn";
    int32_t gender = 1;
    int32_t portrait = 2;
    bool force = false;
};

// A message for the user and the exit code that goes with it.
struct Failure {
    // Failure does not derive from std::exception, so the handlers for std::runtime_error let it
    // through and main catches it by its own type.
    std::string message;
    int code;
};

using GuildSim::SeasonFile;

// Points the store at the save folder, then wakes the engine as the scene would.
void StartEngine(const CommonOptions& common) {
    // The data folder is checked before any global state is touched. Both the resources root and
    // the save folder are set before Awake, so the engine wakes on the chosen folders and not on
    // the defaults.
    if (!common.dataDir.empty()) {
        if (!fs::is_directory(common.dataDir)) throw Failure{"--data: not a data folder: " + common.dataDir, EXIT_BAD_ARGUMENTS};
        Platform::Resources::SetRoot(common.dataDir);
    }
    VexoEngine20::SaveManager::SetHostDataFolder(fs::path(common.saveDir));
    Guild::GuildEngine::Instance().Awake();
}

// Gives "-" for an empty slot and names the raw id when the metadata is missing, so a save that
// mentions an item the data lacks can still be printed.
std::string ItemName(const std::shared_ptr<Guild::InventoryItem>& item) {
    if (!item) return "-";
    auto meta = Guild::GuildEngine::Instance().GetItemMetadataById(item->MetadataId());
    return meta ? meta->Name : "unknown item " + item->MetadataId();
}

void PrintAvatar(const Guild::GuildCharacter& avatar) {
    auto& engine = Guild::GuildEngine::Instance();
    // The class may be missing from the game data, in which case its id is printed in place of its
    // name. The powers below are treated the same way.
    auto characterClass = engine.GetCharacterClass(avatar);
    std::cout << "      avatar " << avatar.GetCompleteName() << ": " << (characterClass ? characterClass->Name : avatar.ClassMetadataId)
              << " level " << avatar.Level << ", xp " << avatar.Xp << ", health " << avatar.Health << "/" << avatar.MaxHealth
              << ", attack " << avatar.Attack << ", defence " << avatar.Defense << ", gold " << avatar.Gold << "\n";
    std::cout << "        weapon " << ItemName(avatar.FirstHandItem) << ", armour " << ItemName(avatar.ArmorItem)
              << ", carried " << avatar.ListOwnedItems.size() << ", portrait " << engine.GetCharacterPortrait(avatar) << "\n";
    std::cout << "        powers";
    for (const auto& id : avatar.ListPowers) {
        auto power = engine.GetPowerById(id);
        std::cout << " " << (power ? power->Name : id);
    }
    std::cout << "\n";
}

void PrintMember(Guild::GuildHuman& human, size_t position) {
    // An empty job id is not looked up at all. It prints as "none", and so does an id that finds
    // no job.
    auto job = human.JobId.empty() ? nullptr : VexoEngine20::MornelEngine::GetInstance().GetJobById(human.JobId);
    std::cout << "    " << position + 1 << ". " << human.GetCompleteName() << (human.IsAlwaysOnline ? " (always online)" : "")
              << (human.IsIlvane ? " (companion)" : "") << ": " << (human.IsFemale() ? "female" : "male")
              << ", job " << (job ? job->Name : "none") << " level " << human.JobLevel << ", love " << human.LoveForTheGame
              << ", morale " << human.Morale << ", gold " << human.Gold << ", price " << human.GetPlayerPrice()
              << "\n";
    // A member may have no avatar, so the pointer is tested before it is dereferenced.
    if (human.Character) PrintAvatar(*human.Character);
    else std::cout << "      (no avatar)\n";
}

// The profile may be null: the guilds are then still printed, none is marked as the player's, and
// a closing line says that no profile is saved.
void PrintGame(const Guild::GuildSeason& season, const Guild::KnightPlayerProfile* profile) {
    std::cout << "Season " << season.CurrentSeasonIndex + 1 << ", day " << season.CurrentDay << ", week day "
              << season.CurrentWeekDay << ", season reward " << season.SeasonReward << " gold\n";
    for (const auto& guild : season.ListTeams) {
        // The player's guild is the one whose id equals the profile's CoachTeamId.
        const bool isPlayers = profile && guild->Id == profile->CoachTeamId;
        std::cout << "Guild " << guild->Name << " [" << guild->Id << "]" << (isPlayers ? " (player)" : "") << ": gold "
                  << guild->Gold << ", level " << guild->Level << ", xp " << guild->Xp << ", season xp " << guild->SeasonXp
                  << ", members " << guild->ListPlayers.size() << "/" << guild->GetMaxMembersCount() << ", items "
                  << guild->ListInventoryItems.size() << "\n";
        for (size_t i = 0; i < guild->ListPlayers.size(); ++i) PrintMember(*guild->ListPlayers[i], i);
    }
    if (!profile) std::cout << "(no profile saved)\n";
}

int RunNew(const CommonOptions& common, const NewOptions& options) {
    // All names are checked first, so a bad one ends the command before a folder is created or the
    // engine wakes. NameError answers with an empty string for a good name, and the flag passed to
    // it lets the message say which option was wrong.
    for (const auto& [name, flag] : {std::pair{&options.guildName, "--guild"}, std::pair{&options.humanName, "--human"},
                                     std::pair{&options.characterName, "--character"}})
        if (auto error = Guild::GuildEngine::NameError(*name, flag); !error.empty()) throw Failure{error, EXIT_BAD_ARGUMENTS};
    // Comes before the engine wakes and the game is made, so that their draws follow the given
    // seed.
    if (options.seed) Platform::RandomSource::Seed(*options.seed);
    else Platform::RandomSource::SeedFromOs();

    std::error_code ec;
    // A folder that already exists is no error here. With the error code passed in, a failure
    // becomes a message with exit code 1 instead of a filesystem exception.
    fs::create_directories(common.saveDir, ec);
    if (ec) throw Failure{"cannot create the save folder " + common.saveDir + ": " + ec.message(), EXIT_SAVE_ERROR};
    StartEngine(common);

    auto& engine = Guild::GuildEngine::Instance();
    // The portrait can only be checked once the engine has loaded its data, because the bound is
    // the length of the loaded list. With 12 portraits, 0 to 11 pass and 12 is refused. The
    // negative test comes first, since the cast would turn -1 into a huge number.
    const auto& portraits = engine.GameMasterData().ListPortraitSprites;
    if (options.portrait < 0 || static_cast<size_t>(options.portrait) >= portraits.size())
        throw Failure{"--portrait must lie in 0.." + std::to_string(static_cast<int>(portraits.size()) - 1), EXIT_BAD_ARGUMENTS};
    // Tests for the file and not for a loaded season, so a season that cannot be read is also kept
    // from being replaced without --force.
    if (fs::exists(SeasonFile()) && !options.force)
        throw Failure{"a guild game is already saved in " + common.saveDir + " (use --force to replace it)", EXIT_BAD_ARGUMENTS};
    // Covers a folder where the season file is gone but a profile remains that cannot be read.
    // With --force the check is skipped, as the old files are copied first.
    if (!options.force) GuildSim::RefuseUnreadableProfile();

    // Over an old game (--force) every file of it is copied aside first and then started fresh.
    const auto kept = engine.StartNewGame(Guild::GuildEngine::CleanName(options.characterName),
                                          Guild::GuildEngine::CleanName(options.humanName),
                                          Guild::GuildEngine::CleanName(options.guildName), options.portrait, options.gender);
    // The success messages below must not appear before the files are written; a write that failed
    // surfaces here.
    engine.WaitForSaves();
    // The list of copies is empty when there was no old game to set aside, and then nothing is
    // said of one.
    if (!kept.Copies.empty())
        std::cout << "The old game is kept in " << kept.Folder << ", its " << kept.Copies.size() << " files ending in "
                  << kept.Suffix << "\n";
    std::cout << "New game saved in " << SeasonFile().parent_path().string() << "\n";
    PrintGame(*engine.GetSeason(), engine.GetPlayerProfile().get());
    return 0;
}

int RunShow(const CommonOptions& common) {
    // Unlike RunNew, this creates nothing: a mistyped path is reported and leaves no empty folder
    // behind.
    if (!fs::is_directory(common.saveDir)) throw Failure{"no save folder: " + common.saveDir, EXIT_SAVE_ERROR};
    StartEngine(common);
    auto& engine = Guild::GuildEngine::Instance();
    auto season = engine.GetSeason();
    // No season means either that the file exists but did not load, or that there is no file. The
    // two get different messages but the same exit code.
    if (!season) {
        if (fs::exists(SeasonFile())) throw Failure{GuildSim::UnreadableSeason(), EXIT_SAVE_ERROR};
        throw Failure{"no guild game is saved in " + common.saveDir, EXIT_SAVE_ERROR};
    }
    PrintGame(*season, engine.GetPlayerProfile().get());
    return 0;
}

} // namespace

// Sets up the process, declares the subcommands, parses the arguments and runs the chosen command.
// Commands report trouble by throwing, and the handlers at the end turn that into a message on
// stderr and an exit code.
int main(int argc, char** argv) {
    // However main returns, the save folder is left at rest: no temporary files in it.
    VexoEngine20::SaveManager::ClosesOnExit closeSaves;
    // The development log is thousands of lines a season: written in blocks, not a write a line
    // (the season flushes it after each day; the program's own messages flush at once).
    static char logBuffer[1 << 16];
    // The buffer must outlive main, because stderr is still flushed at exit, hence the static
    // storage. setvbuf has to be called before anything is written to the stream.
    std::setvbuf(stderr, logBuffer, _IOFBF, sizeof logBuffer);
    Platform::InstallCli();
    Guild::Install();
    Platform::IgnoreFileSizeSignal();
    // A save file that cannot be read is kept aside; the player hears of it once, here.
    VexoEngine20::SaveNotices::SetListener([](const VexoEngine20::KeptAsideFile& notice) {
        std::cerr << "guild-sim: warning: " << VexoEngine20::SaveNotices::Describe(notice) << std::endl;
    });
    Platform::Cli::Parser cli("guild-sim", "The guild game, headless: create and inspect saved games");
    cli.Root().RequireSubcommand();
    // The parser writes into these objects when Parse runs, so they are declared ahead of it and
    // read only afterwards. Subcommands can share the same fields because only the chosen one's
    // options are filled in.
    CommonOptions common;
    NewOptions newOptions;
    const std::string saveHelp = "host data folder of the save";
    const std::string dataHelp = "resources folder (default: the game's data)";

    auto& newCommand = cli.Root().Subcommand("new", "create a new game and save it");
    newCommand.Text("--save", common.saveDir, saveHelp).Required();
    newCommand.Text("--data", common.dataDir, dataHelp);
    newCommand.Seed(newOptions.seed);
    newCommand.Text("--guild", newOptions.guildName, "the player's guild name");
    newCommand.Text("--human", newOptions.humanName, "the player's gamer name");
    newCommand.Text("--character", newOptions.characterName, "the player's avatar name");
    newCommand.Number("--gender", newOptions.gender, 0, 1, "0 female, 1 male");
    // 999 is only a rough limit, as the data is not loaded while arguments are parsed. RunNew
    // checks against the real number of portraits.
    newCommand.Number("--portrait", newOptions.portrait, 0, 999, "index of the avatar's portrait");
    newCommand.Flag("--force", newOptions.force, "replace a game already saved there");

    auto& showCommand = cli.Root().Subcommand("show", "print the saved guilds, members and avatars");
    showCommand.Text("--save", common.saveDir, saveHelp).Required();
    showCommand.Text("--data", common.dataDir, dataHelp);

    GuildSim::QuestsOptions questsOptions;
    auto& questsCommand = cli.Root().Subcommand("quests", "play generated and campaign quests on copies of the saved guild");
    questsCommand.Text("--save", common.saveDir, saveHelp).Required();
    questsCommand.Text("--data", common.dataDir, dataHelp);
    // Being required, --count always replaces the default in QuestsOptions when the command is run
    // from here.
    questsCommand.Number("--count", questsOptions.Count, 1, 10000000, "generated quests per level").Required();
    questsCommand.Seed(questsOptions.Seed);
    // Zero is accepted here, unlike for --count, which starts at 1.
    questsCommand.Number("--campaign-runs", questsOptions.CampaignRuns, 0, 100000, "runs of each campaign quest and dungeon");
    questsCommand.Number("--dungeon-party", questsOptions.DungeonParty, 1, 8, "members a dungeon party is filled up to");

    GuildSim::SandboxOptions sandboxOptions;
    auto& sandboxCommand = cli.Root().Subcommand("sandbox", "play the kingdoms-and-heroes world turn by turn");
    // There is no --save option: the sandbox runs without a save folder and without waking the
    // guild engine.
    sandboxCommand.Text("--data", common.dataDir, dataHelp);
    sandboxCommand.Number("--turns", sandboxOptions.Turns, 1, GuildSim::SandboxOptions::MAX_TURNS, "turns to play");
    sandboxCommand.Seed(sandboxOptions.Seed);
    sandboxCommand.Flag("--verbose", sandboxOptions.Verbose, "print every event of the world");

    GuildSim::SeasonOptions seasonOptions;
    auto& seasonCommand = cli.Root().Subcommand("season", "play whole seasons with a fixed player policy (a new game if none)");
    seasonCommand.Text("--save", common.saveDir, saveHelp).Required();
    seasonCommand.Text("--data", common.dataDir, dataHelp);
    seasonCommand.Seed(seasonOptions.Seed);
    seasonCommand.Number("--seasons", seasonOptions.Seasons, 1, 10000, "season ends to play");
    seasonCommand.Flag("--fake-clock", seasonOptions.FakeClock,
                       "a fake clock advanced one day per game day (castle and bounties; needed for a reproducible checksum)");

    // Parse returns a code when the program should end at once. Nothing has touched a save folder
    // by then.
    if (auto code = cli.Parse(argc, argv)) return *code;
    try {
        if (newCommand.Chosen()) return RunNew(common, newOptions);
        if (showCommand.Chosen()) return RunShow(common);
        if (sandboxCommand.Chosen()) {
            // Sets the resources root by hand, with the same check as StartEngine, because
            // StartEngine would also point the store at a save folder and wake the guild engine.
            if (!common.dataDir.empty()) {
                if (!fs::is_directory(common.dataDir))
                    throw Failure{"--data: not a data folder: " + common.dataDir, EXIT_BAD_ARGUMENTS};
                Platform::Resources::SetRoot(common.dataDir);
            }
            try {
                // Returned from inside the try block, so an error thrown during the run is turned
                // into a Failure with the message meant for the user.
                return GuildSim::RunSandbox(sandboxOptions);
            } catch (const std::runtime_error& e) {
                throw Failure{e.what(), EXIT_SAVE_ERROR};
            }
        }
        if (seasonCommand.Chosen()) {
            std::error_code ec;
            // The folder is created if needed, since a season run may start a new game in it. The
            // quests command below needs a saved guild and so insists on an existing folder.
            fs::create_directories(common.saveDir, ec);
            if (ec) throw Failure{"cannot create the save folder " + common.saveDir + ": " + ec.message(), EXIT_SAVE_ERROR};
            StartEngine(common);
            try {
                return GuildSim::RunSeason(seasonOptions);
            } catch (const std::runtime_error& e) {
                throw Failure{e.what(), EXIT_SAVE_ERROR};
            }
        }
        if (questsCommand.Chosen()) {
            if (!fs::is_directory(common.saveDir)) throw Failure{"no save folder: " + common.saveDir, EXIT_SAVE_ERROR};
            // RunQuests expects an engine that is already awake on the save folder, so this has to
            // come first.
            StartEngine(common);
            try {
                return GuildSim::RunQuests(questsOptions);
            } catch (const std::runtime_error& e) {
                throw Failure{e.what(), EXIT_SAVE_ERROR};
            }
        }
    } catch (const Failure& failure) {
        // The code travels with the message, so bad arguments found late, such as a portrait out
        // of range, still end with the usage code.
        std::cerr << "guild-sim: " << failure.message << "\n";
        return failure.code;
    } catch (const std::exception& e) {
        // Other exceptions end with code 1. Catching them here also guarantees that the stack
        // unwinds and closeSaves gets to run, which an uncaught exception does not promise.
        std::cerr << "guild-sim: " << e.what() << "\n";
        return EXIT_SAVE_ERROR;
    }
    // Reached only when none of the subcommands above was chosen, which counts as a usage error.
    return EXIT_BAD_ARGUMENTS;
}
