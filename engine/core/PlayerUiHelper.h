#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VexoEngine20 {

class IStringProvider;
class Npc;

// The short labels rosters, cards and articles show for a player of any sport: level and
// position, position names and acronyms, hands, innings pitched. Every word comes from the string
// provider by key; arrays are indexed by level or position number, so their order is part of the
// contract. The core names no sport: each sport's install registers how its players answer.
class PlayerUiHelper {
public:
    static constexpr const char LEVELS_KEY[] = "player_level";
    static constexpr const char BATTER_POSITIONS_ACRONYMS_KEY[] = "batter_positions_acronyms";
    static constexpr const char BATTER_POSITIONS_KEY[] = "batter_positions";
    static constexpr const char PLAYER_POSITIONS_KEY[] = "player_positions";
    static constexpr const char PLAYER_POSITIONS_ACRONYMS_KEY[] = "player_positions_acronyms";
    static constexpr const char STARTER_KEY[] = "starter";
    static constexpr const char CLOSER_KEY[] = "closer";
    static constexpr const char RELIEVER_KEY[] = "reliever";
    static constexpr const char SWITCH_HITTER_KEY[] = "switch_hitter";
    static constexpr const char LEFT_HAND_KEY[] = "left_hand";
    static constexpr const char RIGHT_HAND_KEY[] = "right_hand";
    static constexpr const char LEFT_HAND_PITCHER_KEY[] = "left_hand_pitcher";
    static constexpr const char RIGHT_HAND_PITCHER_KEY[] = "right_hand_pitcher";
    static constexpr const char LEFT_HAND_ACRONYM_KEY[] = "left_hand_acronym";
    static constexpr const char RIGHT_HAND_ACRONYM_KEY[] = "right_hand_acronym";
    static constexpr const char LEGENDARY_LABEL[] = "Legendary";
    static constexpr int32_t HAND_LEFT = 1;

    // A sport's answer for its own players; none for a player of another sport.
    using PositionLabelAnswer = std::function<std::optional<std::string>(const IStringProvider&, const Npc&)>;
    static void RegisterPositionLabelAnswer(PositionLabelAnswer answer);
    // For a sport whose players' positions are numbers into "player_positions".
    template <class TPlayer, class PositionOf>
    static void RegisterPositionNumberAnswer(PositionOf positionOf) {
        RegisterPositionLabelAnswer([positionOf](const IStringProvider& provider, const Npc& npc) -> std::optional<std::string> {
            const auto* player = dynamic_cast<const TPlayer*>(&npc);
            if (!player) return std::nullopt;
            return GetPositionLabelAt(provider, static_cast<int32_t>(positionOf(*player)));
        });
    }

    // The position word of any player; empty for none or a player no sport answers for.
    static std::string GetPlayerPositionLabel(const IStringProvider& provider, const Npc* player);

    // "{0} {1}": levels[level] and positions[position]; an index outside its array gives "". A
    // legendary player (soccer's) shows "Legendary" for the level.
    static std::string GetLevelAndPositionLabel(const std::vector<std::string>& positions,
                                                const std::vector<std::string>& levels, int32_t level,
                                                int32_t position, bool isLegendary = false);
    // The level word from "player_level", a blank, the position word.
    static std::string GetLevelAndPositionLabel(const IStringProvider& provider, int32_t level,
                                                std::string_view positionLabel);
    // A batter's letters looked up in the acronyms, the name at the same index; "" when unknown.
    static std::string GetBatterPositionLabel(const IStringProvider& provider, std::string_view positionLetters);
    // "starter" for a starter whatever else, then "closer", else "reliever".
    static std::string GetPitcherPositionLabel(const IStringProvider& provider, bool isStarter, bool isCloser);
    // The prodigy story's character: "starter" for a pitcher, else as a batter.
    static std::string GetProdigyPositionLabel(const IStringProvider& provider, bool isPitcher,
                                               std::string_view positionLetters);
    // "player_positions" and "player_positions_acronyms" at the position number.
    static std::string GetPositionLabelAt(const IStringProvider& provider, int32_t position);
    static std::string GetPositionAcronymAt(const IStringProvider& provider, int32_t position);

    static std::string GetHandLabel(const IStringProvider& provider, int32_t hand, bool isSwitchHitter);
    static std::string GetHandLabelAcronym(const IStringProvider& provider, int32_t hand);
    static std::string GetHandLabelRegularAcronym(const IStringProvider& provider, int32_t hand);

    // Thirds of an inning as .1 and .2.
    static std::string FormatInningsPitcher(double innings);
};

} // namespace VexoEngine20
