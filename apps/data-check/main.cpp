// data-check: loads and cross-checks the authored configuration under a data folder.
// Exit code 0 when every asset is sound; 1 with each problem (file and member) on stderr.
#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "guild/Install.h"
#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/bounties/BountyTemplates.h"
#include "guild/castle/CastleMetadatas.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/triumphs/Triumphes.h"
#include "guild/tutorial/HelpMessages.h"
#include "guild/tutorial/TutorialSteps.h"
#include "platform/system/Resources.h"

int main(int argc, char** argv) {
    Guild::Install();
    CLI::App app{"Checks the game's authored data assets"};
    std::string dataDir;
    app.add_option("--data", dataDir, "data folder to check (default: the game's resources root)");
    CLI11_PARSE(app, argc, argv);

    if (!dataDir.empty()) {
        if (!std::filesystem::is_directory(dataDir)) {
            std::cerr << "data-check: not a folder: " << dataDir << "\n";
            return 1;
        }
        Platform::Resources::SetRoot(dataDir);
    }
    std::cout << "Checking " << Platform::Resources::Root() << "\n";
    try {
        auto configuration = Guild::GuildConfiguration::Load();
        const auto& data = configuration->GetGameMasterData();
        std::cout << "guild configuration: " << data.ListClassMetadatas.size() << " classes, ok\n";
        auto castle = Guild::CastleMetadatas::Load();
        std::cout << "castle configuration: " << castle->ListBuildings.size() << " buildings, ok\n";
        auto monsters = Guild::GuildMonsterMetadatas::Load(data);
        std::cout << "monster catalogue: " << monsters->ListMetadatas.size() << " monsters, ok\n";
        auto pass = Guild::BattlePassGeneratorData::Load(data);
        auto bounties = Guild::BountyTemplates::Load(data);
        auto triumphs = Guild::Triumphes::Load(data);
        Guild::TutorialSteps::LoadTutorial(data);
        Guild::TutorialSteps::LoadTriggerMessages(data);
        Guild::HelpMessages::Load(data);
        std::cout << "battle pass, bounties, triumphs, tutorial and help: " << pass->FreeBattlePass.size() << " pass steps, "
                  << bounties->ListTemplates.size() << " bounty templates, " << triumphs->ListCategories.size()
                  << " triumph categories, ok\n";
    } catch (const std::exception& e) {
        std::cerr << "data-check: " << e.what() << "\n";
        return 1;
    }
    std::cout << "all assets ok\n";
    return 0;
}
