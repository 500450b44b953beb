#include "engine/sports/basketball/roster/BasketballGenerator.h"

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"

namespace VexoEngine20 {

std::vector<std::shared_ptr<BasketballPlayer>> BasketballGenerator::generateListPlayers(int count, int level) {
    const auto& names = DataContainer::Instance().GetListLastNames();
    std::vector<std::shared_ptr<BasketballPlayer>> players;
    for (int i = 0; i < count; ++i) {
        const std::string name = ListExtensions::Sample(names);
        const int position = RandomExtension::NextInt(BasketballPlayer::POSITION_PG, BasketballPlayer::POSITION_CENTER);
        auto player = BasketballPlayer::GeneratePlayer(name, position, level, 0);
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        players.push_back(std::move(player));
    }
    return players;
}

} // namespace VexoEngine20
