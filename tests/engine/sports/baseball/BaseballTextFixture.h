#pragma once
// The baseball text generators over the shipped templates, on a save folder of their own, with a
// seeded random source and a string table of the keys they read.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/IStringProvider.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/Resources.h"

namespace VexoTest::Baseball {

// Texts by key; an unknown key reads as itself, so a test sees which key was asked.
class KeyStrings final : public VexoEngine20::IStringProvider {
public:
    std::map<std::string, std::string> texts = {
        {"orvalent_baseball_team", "League Office"},
        {"players_title_week", "Players of the week"},
        {"players_title_month", "Players of the month"},
        {"season_mvp_election", "Most valuable players"},
        {"season_closer_election", "Closer of the year"},
        {"rookie_year_election", "Rookies of the year"},
        {"starter", "Starter"},
        {"closer", "Closer"},
        {"reliever", "Reliever"},
        {"tresko_inning_top", "top"},
        {"tresko_inning_bottom", "bottom"},
    };
    std::map<std::string, std::vector<std::string>> arrays = {
        {"game_adjectives", {"a solid win", "a nail-biter", "a rout", "a clear win", "a big win", "a blowout"}},
        {"batter_positions_acronyms", {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"}},
        {"batter_positions", {"Catcher", "First base", "Second base", "Third base", "Shortstop", "Left field",
                              "Center field", "Right field", "Designated hitter"}},
        {"player_level", {"Rookie", "Regular", "Veteran", "All-star"}},
        {"tresko_pitches", {"slider"}},
        {"tresko_outs", {"retired"}},
        {"tresko_links", {"then"}},
        {"tresko_pitchers_report", {"Meanwhile, "}},
    };
    std::string GetString(const std::string& res) const override {
        auto it = texts.find(res);
        return it == texts.end() ? res : it->second;
    }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg&) const override { return GetString(res); }
    std::string GetString(const std::string& res, const VexoEngine20::FormatArg&, const VexoEngine20::FormatArg&) const override { return GetString(res); }
    std::vector<std::string> GetStringArray(const std::string& res) const override {
        auto it = arrays.find(res);
        return it == arrays.end() ? std::vector<std::string>{} : it->second;
    }
};

class BaseballTextTest : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
        auto& container = VexoEngine20::DataContainer::Instance();
        if (!container.ProceduralTextEngine)
            container.ProceduralTextEngine = std::make_shared<VexoEngine20::BaseProceduralTextEngine>();
    }
    void TearDown() override {
        Platform::Resources::SetRoot("");
        BaseballSaveFolderTest::TearDown();
    }

    Platform::ScopedRandomSeed seed{424242};
    KeyStrings strings;
};

// A name no template pass may touch and markup must show as written.
inline const std::string TRICKY_NAME = "Ana <i>Ruiz</i> & Co";
inline const std::string TRICKY_ESCAPED = "Ana <lt>i>Ruiz<lt>/i> & Co";

} // namespace VexoTest::Baseball
