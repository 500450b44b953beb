/*
 * Adapts baseball players to the core label helper: the label methods read the fields a label
 * depends on and pass them to PlayerUiHelper, which builds the text. A dynamic_cast tells pitchers
 * from batters where the two differ. Register hands the position label to the core helper as a
 * callback that takes a plain Npc.
 */
#include "engine/sports/baseball/text/BaseballPlayerUiHelper.h"

#include "engine/core/PlayerUiHelper.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"

namespace VexoEngine20 {

std::string BaseballPlayerUiHelper::GetLevelAndPositionLabel(const IStringProvider& provider, const BaseballPlayer& player) {
    return PlayerUiHelper::GetLevelAndPositionLabel(provider, player.PlayerLevel, GetPlayerPositionLabel(provider, player));
}

std::string BaseballPlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider, const BaseballPlayer& player) {
    // A player that is not a BaseballPitcher falls through to the batter label, built from his
    // position letter.
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player))
        return PlayerUiHelper::GetPitcherPositionLabel(provider, pitcher->IsStarter, pitcher->IsCloser());
    return PlayerUiHelper::GetBatterPositionLabel(provider, player.GetPositionLetter());
}

std::string BaseballPlayerUiHelper::GetHandLabel(const IStringProvider& provider, const BaseballPlayer& player) {
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    // For a pitcher the cast gives null, and the && stops there with false, so IsSwitchHitter is
    // read only on a real batter.
    return PlayerUiHelper::GetHandLabel(provider, player.hand, batter && batter->IsSwitchHitter);
}

std::string BaseballPlayerUiHelper::GetHandLabelAcronym(const IStringProvider& provider, const BaseballPitcher& player) {
    return PlayerUiHelper::GetHandLabelAcronym(provider, player.hand);
}

std::string BaseballPlayerUiHelper::GetHandLabelRegularAcronym(const IStringProvider& provider, const BaseballPlayer& player) {
    return PlayerUiHelper::GetHandLabelRegularAcronym(provider, player.hand);
}

void BaseballPlayerUiHelper::Register() {
    PlayerUiHelper::RegisterPositionLabelAnswer([](const IStringProvider& provider, const Npc& npc) -> std::optional<std::string> {
        const auto* player = dynamic_cast<const BaseballPlayer*>(&npc);
        // An empty optional means "not a baseball player", which is distinct from a label that is
        // an empty string.
        if (!player) return std::nullopt;
        return GetPlayerPositionLabel(provider, *player);
    });
}

} // namespace VexoEngine20
