// data-check: loads and cross-checks the authored data under a data folder.
// First every JSON file under the folder is read for syntax and depth; then each asset the game
// loads is read as its records and validated, each on its own, so one run lists every problem.
// Exit code 0 when every asset is sound; 1 with each problem (file and member or position) on stderr.
// `data-check item ACTION ID` edits the my-player item catalogue instead (ItemCatalogue.h).
#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ItemCatalogue.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/features/achievements/Achievement.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/PostmanData.h"
#include "engine/features/RandomCurvesInstance.h"
#include "engine/features/economics/InventoryItemDefinition.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/goals/PlayerGoalMetadata.h"
#include "engine/features/expeditions/Expedition.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/prodigy/ProdigyMetadata.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/features/sessionmap/SessionMapMetadata.h"
#include "engine/features/stadium/StadiumData.h"
#include "engine/features/world/WorldPlace.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/sports/baseball/Install.h"
#include "engine/sports/baseball/text/BaseballInGameMessages.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/basketball/roster/BasketPlayerGoalMetadata.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"
#include "engine/sports/football/Install.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/text/FootballFieldPersonaEngine.h"
#include "engine/sports/hockey/Install.h"
#include "engine/sports/hockey/text/HockeyClubs.h"
#include "engine/sports/soccer/Install.h"
#include "engine/sports/soccer/game/SoccerGameSettings.h"
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/text/SoccerInGameMessages.h"
#include "guild/Install.h"
#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/bounties/BountyTemplates.h"
#include "guild/castle/CastleMetadatas.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/text/GuildPersonaData.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanData.h"
#include "guild/text/GuildPostmanEngine.h"
#include "guild/triumphs/Triumphes.h"
#include "guild/tutorial/HelpMessages.h"
#include "guild/tutorial/TutorialSteps.h"
#include "platform/serialization/Json.h"
#include "platform/system/FileSizeSignal.h"
#include "platform/system/Resources.h"

namespace fs = std::filesystem;

namespace {

// Shared by both passes: main reads it after the syntax pass to decide whether the asset checks
// run, and again at the end for the exit code.
int problems = 0;

// The one place that raises the count, so a message on stderr and its effect on the exit code
// cannot drift apart.
void Problem(const std::string& what) {
    std::cerr << "data-check: " << what << "\n";
    ++problems;
}

// Runs one check; its error is reported and the next check goes on.
bool Check(const std::function<std::string()>& check) {
    // The check's summary is built completely before it is printed, so a check that throws leaves
    // no half-written line on stdout. Checks signal failure only by throwing; the text they return
    // is not inspected.
    try {
        std::cout << check() << ", ok\n";
        return true;
    } catch (const std::exception& e) {
        Problem(e.what());
        return false;
    }
}

// Every JSON file under the root, whatever reads it: well-formed and within the depth rule.
void CheckEveryJsonFile() {
    const fs::path root = Platform::Resources::Root();
    std::vector<std::string> resources;
    // The error_code overloads keep an unreadable folder from throwing out of the walk. An error
    // ends the listing and is reported below as one problem, and the files found up to then are
    // still checked.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        // Folders are passed over even when their name ends in .json. The extension must match
        // exactly, so "a.JSON" is not read.
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // Turns a file path into the resource name the loader takes: under the root "assets",
        // "assets/Data/persona.json" becomes "Data/persona". generic_string keeps forward slashes
        // on every platform.
        fs::path rel = it->path().lexically_relative(root);
        rel.replace_extension();
        resources.push_back(rel.generic_string());
    }
    if (ec) Problem("cannot list " + root.string() + ": " + ec.message());
    // Directory iteration has no defined order; sorting makes two runs over the same folder report
    // in the same order.
    std::sort(resources.begin(), resources.end());
    // Kept apart from the global count, which may already hold a failed listing; only unreadable
    // or malformed files are counted here.
    size_t bad = 0;
    for (const auto& resource : resources) {
        // Does not go through Check, which would print an "ok" line for each file; this pass
        // prints a single line for them all.
        try {
            Platform::Json::AssetText in = Platform::Json::LoadAssetText(resource);
            Platform::Json::CheckSyntax(in.Text, in.File);
        } catch (const std::exception& e) {
            Problem(e.what());
            ++bad;
        }
    }
    if (bad == 0) std::cout << "JSON syntax: " << resources.size() << " files, ok\n";
}

// Loads the guild configuration first, because six of the checks below pass its master data to
// their own loaders. The castle configuration needs none of it, so it is checked even when the
// guild configuration fails.
void CheckGuildAssets() {
    // Declared outside the lambda so that it outlives the check and keeps the master data alive
    // for the later ones. It stays null when Load throws, which is what the test further down
    // looks for.
    std::shared_ptr<const Guild::GuildConfiguration> configuration;
    Check([&] {
        configuration = Guild::GuildConfiguration::Load();
        return "guild configuration: " + std::to_string(configuration->GetGameMasterData().ListClassMetadatas.size()) +
               " classes";
    });
    Check([] { return "castle configuration: " + std::to_string(Guild::CastleMetadatas::Load()->ListBuildings.size()) + " buildings"; });
    // The skipped checks are announced on stdout and not counted: the failed load is already a
    // problem, so the run ends with exit code 1 anyway, and repeating it six times would hide the
    // cause.
    if (!configuration) {
        std::cout << "monsters, battle pass, bounties, triumphs, tutorial and help: not checked (they need the guild "
                     "configuration)\n";
        return;
    }
    const auto& data = configuration->GetGameMasterData();
    Check([&] { return "monster catalogue: " + std::to_string(Guild::GuildMonsterMetadatas::Load(data)->ListMetadatas.size()) + " monsters"; });
    Check([&] { return "battle pass: " + std::to_string(Guild::BattlePassGeneratorData::Load(data)->FreeBattlePass.size()) + " pass steps"; });
    Check([&] { return "bounties: " + std::to_string(Guild::BountyTemplates::Load(data)->ListTemplates.size()) + " templates"; });
    Check([&] { return "triumphs: " + std::to_string(Guild::Triumphes::Load(data)->ListCategories.size()) + " categories"; });
    // Both loads share one check, so when the tutorial steps fail the trigger messages are not
    // read in that run.
    Check([&] {
        Guild::TutorialSteps::LoadTutorial(data);
        Guild::TutorialSteps::LoadTriggerMessages(data);
        return std::string("tutorial steps and trigger messages");
    });
    Check([&] {
        Guild::HelpMessages::Load(data);
        return std::string("help messages");
    });
}

// The engine's text and personality assets (Data/Scriptables).
void CheckScriptables() {
    using namespace VexoEngine20;
    Check([] { return "procedural text: " + std::to_string(ProceduralTextMetadata::Load()->ListSynonyms.size()) + " synonyms"; });
    // There is no count to show here: the check passes when Load returns without throwing, and the
    // result is dropped.
    Check([] {
        MornelMetadata::Load();
        return std::string("personalities");
    });
    Check([] { return "will traits: " + std::to_string(WillData::Load()->listWillTraitMetadatas.size()) + " traits"; });
    Check([] {
        // The guild's feed and inbox templates have their own record types and paths, separate
        // from the league's PersonaData and PostmanData further down; a change to one pair leaves
        // the other to be checked on its own.
        ConfigAsset::Load<Guild::GuildPersonaData>(Guild::GuildPersonaEngine::GUILD_PERSONA_DATA_PATH);
        return std::string("feed templates");
    });
    Check([] {
        ConfigAsset::Load<Guild::GuildPostmanData>(Guild::GuildPostmanEngine::GUILD_POSTMAN_DATA_PATH);
        return std::string("inbox templates");
    });
    // The league's mails: every kind has a template and names only what its builder fills.
    Check([] {
        return "league inbox templates: " +
               std::to_string(ConfigAsset::Load<PostmanData>("Data/postman")->ListCupChampionMessages.size()) +
               " cup champion mails";
    });
    // The same record type is loaded again from another resource for basketball below, so a new
    // rule on PersonaData applies to both files.
    Check([] {
        return "league feed templates: " +
               std::to_string(ConfigAsset::Load<PersonaData>("Data/persona")->listJournalists.size()) + " journalists";
    });
    // The prepared players come as lists keyed by city, so the total has to be summed: lists of 12
    // and 15 players print "27 in 2 lists".
    Check([] {
        const auto players = BasketballDataContainer::LoadExistingPlayers(BasketballDataContainer::PLAYERS_RESOURCE);
        size_t count = 0;
        for (const auto& [city, list] : *players) count += list.size();
        return "basketball prepared players: " + std::to_string(count) + " in " + std::to_string(players->size()) +
               " lists";
    });
    Check([] {
        return "basketball feed templates: " +
               std::to_string(ConfigAsset::Load<PersonaData>(BasketballPersonaEngine::PERSONA_RESOURCE)->listJournalists.size()) +
               " journalists";
    });
    Check([] {
        auto data = ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH);
        return "article templates: " + std::to_string(data->TreskoMagazineData->ListIssuesData.size()) +
               " magazine issues";
    });
}

// The career features' assets: stadium, museum expeditions, achievements, prodigy mode, random events, saga items, world places, event players, random curves, the endless-season story, session maps, the my-player career.
void CheckCareerFeatures() {
    using namespace VexoEngine20;
    // One asset holds shops, foods and the chef's meals, so a fault in one of them fails the
    // stadium check as a whole and none of the three counts is printed.
    Check([] {
        const auto data = StadiumData::Load();
        return "stadium: " + std::to_string(data->ListShops.size()) + " shops, " + std::to_string(data->ListStadiumFood.size()) +
               " foods, " + std::to_string(data->StadiumChefData->ListMeals.size()) + " meals";
    });
    Check([] {
        const auto data = ExpeditionsData::Load();
        return "expeditions: " + std::to_string(data->ListStories.size()) + " stories, " +
               std::to_string(data->ListArtefacts.size()) + " artefacts";
    });
    Check([] {
        // Loading alone does not prove the index below usable. An index i needs i + 1 entries,
        // hence the `<=`: index 7 fails with 7 entries and passes with 8.
        const auto data = Achievements::Load();
        // The stadium unlocks the monuments achievement by its index.
        if (data->ListAchievements.size() <= static_cast<size_t>(StadiumEngine::MONUMENTS_ACHIEVEMENT_INDEX))
            throw std::runtime_error(std::string(Achievements::RESOURCE_PATH) + ": ListAchievements: needs an entry at index " +
                                     std::to_string(StadiumEngine::MONUMENTS_ACHIEVEMENT_INDEX) + " (the monuments achievement)");
        return "achievements: " + std::to_string(data->ListAchievements.size());
    });
    Check([] {
        const auto data = ProdigyMetadata::Load();
        return "prodigy: " + std::to_string(data->ListEquipments.size()) + " items of gear";
    });
    Check([] { return "saga items: " + std::to_string(InventoryItemDefinitions::Load()->ListItems.size()) + " items"; });
    Check([] { return "world: " + std::to_string(WorldMetadatas::Load()->ListPlaces.size()) + " places"; });
    // There is no static Load to call here: the check fills a collections object of its own, which
    // is gone when the lambda returns.
    Check([] {
        MpEventPlayersCollections collections;
        collections.RefreshPlayersCollections();
        return "event players: " + std::to_string(collections.ListCollections.size()) + " collections";
    });
    Check([] { return "random curves: " + std::to_string(RandomCurvesInstance::Load()->ExponentialCurveTo2->Keys.size()) + " keys"; });
    // Takes two steps: the story lists are counted after ImportFromJson, and an exception from
    // either step is reported under this one check.
    Check([] {
        const auto data = NeverendingData::Load();
        data->ImportFromJson();
        return "endless-season story: " + std::to_string(data->listHiddenPlotMessages.size()) + " plot mails, " +
               std::to_string(data->listSponsors.size()) + " sponsors";
    });
    Check([] { return "session maps: " + std::to_string(SessionMapMetadatas::Load()->ListMetadatas.size()) + " maps"; });
    // The items, badge categories and sponsors all hang off one loaded record, so this single
    // check covers the three together.
    Check([] {
        const auto data = MyPlayerMetadata::Load();
        return "my-player career: " + std::to_string(data->MyPlayerItems->ListItems.size()) + " items, " +
               std::to_string(data->BadgesCategories->ListCategories.size()) + " badge categories, " +
               std::to_string(data->ListSponsors.size()) + " sponsors";
    });
    Check([] { return "random events: " + std::to_string(RandomEvents::Load()->ListEvents.size()) + " events"; });
    // The number printed is the asset's own MaxLevel field, not a count of entries as in most of
    // the neighbouring checks.
    Check([] {
        const auto data = PlayerGoalGenericMetadatas::Load();
        return "favourite-player goals: " + std::to_string(data->MaxLevel) + " levels";
    });
    // The baseball and basketball goal templates are checked here with the favourite-player goals;
    // soccer's are in CheckSoccerAssets.
    Check([] { return "baseball goals: " + std::to_string(BaseballGoalMetadatas::Load()->ListGoalMetadatas.size()) + " templates"; });
    Check([] { return "basketball goals: " + std::to_string(BasketGoalMetadatas::Load()->ListGoalMetadatas.size()) + " templates"; });
}

// The baseball module's prepared rosters and its in-game messages.
void CheckBaseballRosters() {
    using VexoEngine20::BaseballExistingPlayers;
    // Batters and pitchers are separate resources and so get separate checks; a broken file of one
    // does not keep the other from being read.
    Check([] {
        return "baseball batters: " + std::to_string(BaseballExistingPlayers::LoadBatters(BaseballExistingPlayers::BATTERS_RESOURCE)->size()) +
               " teams";
    });
    Check([] {
        return "baseball pitchers: " +
               std::to_string(BaseballExistingPlayers::LoadPitchers(BaseballExistingPlayers::PITCHERS_RESOURCE)->size()) + " teams";
    });
    Check([] {
        return "baseball in-game messages: " +
               std::to_string(VexoEngine20::BaseballInGameMessages::Load()->ListMessages.size()) + " lines";
    });
}

// The league's assets: the team catalogue, the minor team's generators, scouting, the college
// league and the scenarios.
void CheckLeagueAssets() {
    using namespace VexoEngine20;
    // The rules for this asset are written out here instead of sitting behind a Load call. All of
    // them run before the report is tested, so one error message can list several faults of the
    // file.
    Check([] {
        auto teams = Platform::Json::LoadAsset<TeamData>(TeamData::RESOURCE_PATH);
        ValidationReport report;
        AssetCheck check(report, teams.File);
        check.NonEmpty(teams.Value->listCities, "listCities");
        check.NonEmpty(teams.Value->listTeamNames, "listTeamNames");
        // One usable name is enough. Null entries are skipped, not dereferenced, so a list holding
        // a null and a locked name leaves this false and fails the rule.
        bool unlocked = false;
        for (const auto& n : teams.Value->listTeamNames) unlocked = unlocked || (n && !n->isLocked);
        check.Require(unlocked, "listTeamNames", "needs an unlocked name for the minor league's teams");
        // Thrown so that Check does the reporting. However many lines the report has, it adds one
        // to the problem count.
        if (!report.Ok()) throw Platform::SerializationError("invalid asset " + teams.File + ":\n" + report.Text());
        return "team catalogue: " + std::to_string(teams.Value->listCities.size()) + " cities";
    });
    Check([] {
        return "minor team generators: " +
               std::to_string(ConfigAsset::Load<IdleGeneratorsData>(IdleGeneratorsData::RESOURCE_PATH)->listGenerators.size()) +
               " generators";
    });
    Check([] { return "scouting: " + std::to_string(ScoutingMetadata::Load()->ListContinents.size()) + " continents"; });
    Check([] { return "universities: " + std::to_string(UniversityMetadatas::Load()->ListMetadatas.size()) + " universities"; });
    Check([] { return "scenarios: " + std::to_string(ScenarioMetadatas::Load()->ListScenarios.size()) + " scenarios"; });
}

// The basketball module's court commentary.
void CheckBasketballCommentary() {
    using VexoEngine20::PersonaCourtSamples;
    Check([] { return "court commentary: " + std::to_string(PersonaCourtSamples::Load()->ListSamples.size()) + " lines"; });
}

// The football module's prepared players, play catalogue and play-by-play lines.
void CheckFootballAssets() {
    using namespace VexoEngine20;
    // Counted as for basketball: the players are summed over the lists, and the number of lists is
    // shown beside the total.
    Check([] {
        const auto players = FootballDataContainer::LoadExistingPlayers(FootballDataContainer::EXISTING_PLAYERS_PATH);
        size_t count = 0;
        for (const auto& [city, list] : *players) count += list.size();
        return "football prepared players: " + std::to_string(count) + " in " + std::to_string(players->size()) + " lists";
    });
    // Offence and defence plays come from one book, so they pass or fail together; the two counts
    // make an unexpectedly short list visible in the output.
    Check([] {
        const auto book = FootballGameStrategies::Load();
        return "football plays: " + std::to_string(book->listOffenseStrategies.size()) + " offence, " +
               std::to_string(book->listDefenseStrategies.size()) + " defence";
    });
    // Like the personalities, this prints no count; returning from Load is the whole test.
    Check([] {
        OnFieldData::Load();
        return std::string("football play-by-play lines");
    });
}

// The hockey league's authored clubs.
void CheckHockeyClubs() {
    using VexoEngine20::HockeyClubs;
    Check([] { return "hockey clubs: " + std::to_string(HockeyClubs::Load()->ListClubs.size()) + " clubs"; });
}

// The soccer module's countries, match tuning, commentary lines and favourite-player goal templates.
void CheckSoccerAssets() {
    using namespace VexoEngine20;
    Check([] {
        return "soccer countries: " + std::to_string(SoccerTeamData::Load()->ListCountries.size()) + " countries";
    });
    // Shows a tuning value from the asset, not a number of records; nothing in this lambda judges
    // whether the value is sensible.
    Check([] { return "soccer match tuning: " + std::to_string(SoccerGameMetadata::Load()->ActionsPerGame) + " actions a match"; });
    Check([] { return "soccer commentary: " + std::to_string(SoccerInGameMessages::Load()->ListMessages.size()) + " lines"; });
    Check([] { return "soccer goals: " + std::to_string(SoccerGoalMetadatas::Load()->ListGoalMetadatas.size()) + " templates"; });
}

} // namespace

// Sets up the modules, parses the arguments and then takes one of two paths: the item command
// edits the catalogue and returns its own exit code, while the plain call checks the data.
// Checking has two passes. The syntax pass reads every JSON file, and the asset checks follow only
// if it found no problem. Both add to the same count, which decides between exit codes 0 and 1; a
// wrong --data folder returns the usage code before either pass starts.
int main(int argc, char** argv) {
    Platform::InstallCli();
    Platform::IgnoreFileSizeSignal();
    // The guild and all five sports are installed in this one process, since the checks below read
    // assets of each of them. This happens before the arguments are parsed, so the item command
    // runs with the same modules in place.
    Guild::Install();
    VexoEngine20::InstallBaseball();
    VexoEngine20::InstallBasketball();
    VexoEngine20::InstallFootball();
    VexoEngine20::InstallHockey();
    VexoEngine20::InstallSoccer();
    Platform::Cli::Parser cli("data-check", "Checks the game's authored data assets");
    std::string dataDir;
    cli.Root().Text("--data", dataDir, "data folder to check (default: the game's resources root)");
    // Parse fills this through the reference bound by the next call, so it has to live in main
    // until RunItemEdit has used it.
    DataCheck::ItemEdit itemEdit;
    const auto& itemCommand = DataCheck::AddItemCommand(cli.Root(), itemEdit);
    // A value means that parsing has settled the run and is its exit code; no value means to carry
    // on.
    if (auto code = cli.Parse(argc, argv)) return *code;

    // An empty --data counts as not given and keeps the default root. A folder that does not exist
    // is refused here, because otherwise it would show up as a long list of missing assets.
    if (!dataDir.empty()) {
        if (!fs::is_directory(dataDir)) {
            std::cerr << "data-check: --data: not a folder: " << dataDir << "\n";
            return Platform::Cli::EXIT_USAGE;
        }
        // Must come before both paths: the item command also finds its catalogue under this root,
        // so with --data it edits the file in that folder.
        Platform::Resources::SetRoot(dataDir);
    }
    // None of the checks run for an edit; RunItemEdit validates the one catalogue it touches.
    if (itemCommand.Chosen()) return DataCheck::RunItemEdit(itemEdit);
    std::cout << "Checking " << Platform::Resources::Root() << "\n";
    CheckEveryJsonFile();
    // A file that is not even JSON would only be reported again by every check that reads it.
    if (problems == 0) {
        // The order of the groups sets only the order of the report. Check catches a failure
        // inside each group, so a later group runs whatever an earlier one found.
        CheckGuildAssets();
        CheckScriptables();
        CheckCareerFeatures();
        CheckBaseballRosters();
        CheckLeagueAssets();
        CheckBasketballCommentary();
        CheckFootballAssets();
        CheckHockeyClubs();
        CheckSoccerAssets();
    }
    // Reached after a failed syntax pass as well as after the asset checks, so in the first case
    // the total covers only syntax and listing problems.
    if (problems != 0) {
        std::cerr << "data-check: " << problems << (problems == 1 ? " problem" : " problems") << "\n";
        return 1;
    }
    std::cout << "all assets ok\n";
    return 0;
}
