#include "engine/sports/hockey/roster/HockeyGenerator.h"

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"

namespace VexoEngine20 {

std::vector<std::shared_ptr<HockeyPlayer>> HockeyGenerator::GenerateListPlayers(int count, int level) {
    const auto& names = DataContainer::Instance().GetListLastNames();
    std::vector<std::shared_ptr<HockeyPlayer>> players;
    for (int i = 0; i < count; ++i) {
        const std::string name = ListExtensions::Sample(names);
        const int position = RandomExtension::NextInt(HockeyPlayer::POSITION_LEFT_WING, HockeyPlayer::POSITION_GOALIE);
        auto player = HockeyPlayer::GeneratePlayer(name, position, level, 1.0);
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        player->CalculateBaseStats();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace VexoEngine20
