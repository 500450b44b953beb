// The display helper's labels from the string tables, and the per-sport answers it dispatches to.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/IStringProvider.h"
#include "engine/core/PlayerUiHelper.h"
#include "engine/core/Strings.h"
#include "engine/core/persons/Npc.h"

using namespace VexoEngine20;

namespace {

// Answers a single string with its own key in angle brackets, so an expected "<starter>" shows
// which resource the helper asked for. Arrays hold real words, because their labels are chosen by
// position.
class Tables final : public IStringProvider {
public:
    std::string GetString(const std::string& res) const override { return "<" + res + ">"; }
    std::string GetString(const std::string& res, const FormatArg&) const override { return GetString(res); }
    std::string GetString(const std::string& res, const FormatArg&, const FormatArg&) const override { return GetString(res); }
    std::vector<std::string> GetStringArray(const std::string& res) const override {
        static const std::map<std::string, std::vector<std::string>> arrays = {
            {"player_level", {"Rookie", "Regular", "Veteran", "All-star"}},
            {"batter_positions_acronyms", {"C", "1B", "2B"}},
            {"batter_positions", {"Catcher", "First base", "Second base"}},
            {"player_positions", {"Guard", "Forward", "Center"}},
            {"player_positions_acronyms", {"G", "F", "C"}},
        };
        auto it = arrays.find(res);
        // An unknown key gives an empty list instead of an exception.
        return it == arrays.end() ? std::vector<std::string>{} : it->second;
    }
};

// A player of a sport the core does not know.
class Skater final : public Npc {
public:
    int32_t Lane = 0;
};

TEST(PlayerUiHelperTest, LabelsFromTheTables) {
    const Tables t;
    // "2B" is at index 2 of the acronyms, and "Second base" is at index 2 of the labels, so the
    // two arrays must keep the same order. "DH" is in neither and gives an empty label.
    EXPECT_EQ(PlayerUiHelper::GetBatterPositionLabel(t, "2B"), "Second base");
    EXPECT_EQ(PlayerUiHelper::GetBatterPositionLabel(t, "DH"), "");
    // With both flags set the first one wins: the label is the starter's, not the closer's.
    EXPECT_EQ(PlayerUiHelper::GetPitcherPositionLabel(t, true, true), "<starter>");
    EXPECT_EQ(PlayerUiHelper::GetPitcherPositionLabel(t, false, true), "<closer>");
    EXPECT_EQ(PlayerUiHelper::GetPitcherPositionLabel(t, false, false), "<reliever>");
    EXPECT_EQ(PlayerUiHelper::GetProdigyPositionLabel(t, true, "C"), "<starter>");
    EXPECT_EQ(PlayerUiHelper::GetProdigyPositionLabel(t, false, "C"), "Catcher");
    EXPECT_EQ(PlayerUiHelper::GetLevelAndPositionLabel(t, 2, "Catcher"), "Veteran Catcher");
    const std::vector<std::string> positions = {"Keeper", "Defender"}, levels = {"Rookie", "Regular", "Veteran"};
    // The numbers come in the opposite order to the lists: 2 indexes levels and 1 indexes
    // positions.
    EXPECT_EQ(PlayerUiHelper::GetLevelAndPositionLabel(positions, levels, 2, 1), "Veteran Defender");
    // The last flag replaces the level word altogether; "Legendary" isn't in the list.
    EXPECT_EQ(PlayerUiHelper::GetLevelAndPositionLabel(positions, levels, 2, 1, true), "Legendary Defender");
    // Both indexes are out of range, so both words are empty and only the space between them is
    // left.
    EXPECT_EQ(PlayerUiHelper::GetLevelAndPositionLabel(positions, levels, 9, -1), " ");
    EXPECT_EQ(PlayerUiHelper::GetPositionLabelAt(t, 2), "Center");
    EXPECT_EQ(PlayerUiHelper::GetPositionAcronymAt(t, 1), "F");
    EXPECT_EQ(PlayerUiHelper::GetPositionLabelAt(t, 7), "");
    // The switch hitter flag overrides the hand, which is 1 here as in the left-handed case below.
    EXPECT_EQ(PlayerUiHelper::GetHandLabel(t, 1, true), "<switch_hitter>");
    EXPECT_EQ(PlayerUiHelper::GetHandLabel(t, 1, false), "<left_hand>");
    EXPECT_EQ(PlayerUiHelper::GetHandLabel(t, 0, false), "<right_hand>");
    EXPECT_EQ(PlayerUiHelper::GetHandLabelAcronym(t, 1), "<left_hand_pitcher>");
    EXPECT_EQ(PlayerUiHelper::GetHandLabelRegularAcronym(t, 2), "<right_hand_acronym>");
    for (double innings : {7.333, 7.666, 7.0, 0.0}) EXPECT_EQ(PlayerUiHelper::FormatInningsPitcher(innings), Strings::formatInningsPitcher(innings));
    // The digit after the point counts outs, not tenths: 7.333 is seven innings and one third,
    // written 7.1. The loop above only shows that the two formatters agree; this pins the value.
    EXPECT_EQ(PlayerUiHelper::FormatInningsPitcher(7.333), "7.1");
}

TEST(PlayerUiHelperTest, APlayerIsAnsweredByHisSport) {
    const Tables t;
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(t, nullptr), "");
    Skater skater;
    skater.Lane = 1;
    const Npc stranger;
    // Registers, by type, how a Skater's position number is found. Lane 1 then indexes
    // player_positions and gives "Forward". A plain Npc has no such answer and gets an empty
    // label, as a null player does.
    PlayerUiHelper::RegisterPositionNumberAnswer<Skater>([](const Skater& s) { return s.Lane; });
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(t, &skater), "Forward");
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(t, &stranger), "");
}

} // namespace
