/*
 * Checks the skills screen against real training done on an avatar, and against arguments that
 * lead to no member. The first test trains, saves and restarts before it opens the screen, so the
 * rows must come from the saved game. Cells are found by name below the list's content: the
 * skill's id, or a fixed name for the power row.
 */
#include "PowersTestSupport.h"

#include <string>

#include "app/screens/powers/SkillCell.h"
#include "app/screens/powers/SkillsScreen.h"
#include "app/ui/ScaleProgressBar.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildSkill.h"

using namespace GuildApp;
using Guild::GuildEngine;

namespace {

const std::string LIST = "SkillsScreen/List/Content/";

class SkillsScreenTest : public PowersTest::GuildScreenTest {
protected:
    SkillsScreen& OpenFor(const Guild::GuildHuman& member) {
        return Open<SkillsScreen>(SkillsScreen::SCREEN_PATH, std::make_shared<CharacterDetailsArgs>(PlayerGuild()->Id, member.Id));
    }
    static const Guild::GuildSkill& Skill(Guild::SkillType type) { return *GuildEngine::Instance().GetSkillByType(type); }
    // Reads the value the bar is heading for, not its drawn scale, so no animation has to finish
    // first.
    float BarTarget(const std::string& cell) {
        return H().Get(At(LIST + cell)).GetComponent<SkillCell>()->SkillProgressBar->newPercent;
    }
};

// The power training row first, then every configured skill in its order; a skill never trained
// shows level 0 and no progress.
TEST_F(SkillsScreenTest, TheRowsShowTrainingProgressAndTrainedSkillsAfterAReload) {
    auto& avatar = *OwnGamer()->Character;
    for (int i = 0; i < 17; ++i) avatar.OnPowerTraining(); // one point, then 7 toward the next
    const auto& lore = Skill(Guild::SkillType::Knowledge); // 5 trainings a level, +5% a level
    for (int i = 0; i < lore.XpRequiredPerLevel + 1; ++i) avatar.OnSkillTrained(lore); // a level and one more
    GuildEngine::Instance().SaveSeason();

    Restart();
    auto& screen = OpenFor(*OwnGamer());
    EXPECT_EQ(screen.GetScreenNameForAnalytics(), "SCREEN_SKILLS");
    auto& content = H().Get(At("SkillsScreen/List/Content"));
    const auto& skills = GuildEngine::Instance().GameMasterData().ListSkills;
    // Stops the test on a wrong count, because the loop below indexes the children. The extra one
    // is the power row, which shifts skill i to child i + 1.
    ASSERT_EQ(content.ChildCount(), skills.size() + 1);
    EXPECT_EQ(content.Child(0)->Name(), SkillsScreen::POWER_CELL_NAME);
    for (size_t i = 0; i < skills.size(); ++i) EXPECT_EQ(content.Child(i + 1)->Name(), skills[i]->Id);

    const std::string power = LIST + SkillsScreen::POWER_CELL_NAME + "/";
    EXPECT_EQ(Text(power + "Name"), "Powers");
    // 17 trainings at 10 a point: 17 - 10 = 7 done toward the next, 10 - 7 = 3 left, and 7 / 10
    // fills the bar to 0.7.
    EXPECT_EQ(Text(power + "Description"), "Trainings left for a power point: 3");
    EXPECT_EQ(Text(power + "Bar/Text"), "7/10");
    EXPECT_EQ(Text(power + "Level/Value"), "1");
    EXPECT_EQ(Text(power + "Effects"), "");
    EXPECT_FLOAT_EQ(BarTarget(SkillsScreen::POWER_CELL_NAME), 0.7f);

    // Lore at level 1 (+5%), 1 of 5 toward level 2.
    const std::string trained = LIST + lore.Id + "/";
    EXPECT_EQ(Text(trained + "Name"), lore.Name);
    EXPECT_EQ(Text(trained + "Level/Value"), "1");
    EXPECT_EQ(Text(trained + "Bar/Text"), "1/5");
    EXPECT_EQ(Text(trained + "Effects"), "Effect: +5% experience");
    // Six trainings at five a level leave one over, so the bar aims at 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(BarTarget(lore.Id), 0.2f);

    const auto& haggling = Skill(Guild::SkillType::Trade);
    const std::string fresh = LIST + haggling.Id + "/";
    EXPECT_EQ(Text(fresh + "Level/Value"), "0");
    EXPECT_EQ(Text(fresh + "Bar/Text"), "0/" + std::to_string(haggling.XpRequiredPerLevel));
    EXPECT_FLOAT_EQ(BarTarget(haggling.Id), 0.0f);
}

TEST_F(SkillsScreenTest, TheScreenNeedsAMemberAndClosesWithoutOne) {
    auto& own = OpenFor(*Companion());
    EXPECT_EQ(own.SelectedHuman(), Companion());
    // Closes the valid screen first, so that the path lookups in the loop cannot find it.
    own.Finish(true);
    H().Frame();

    // Two ways to have no member: no arguments at all, and a real member's id under a guild id
    // that matches nothing.
    for (NavigationArgs args : {NavigationArgs(), NavigationArgs(std::make_shared<CharacterDetailsArgs>("no guild", Companion()->Id))}) {
        // Loaded directly and not through Open, which would run a frame before the checks. The
        // reference must not be used after the time advances, since the screen is expected to be
        // gone by then.
        auto& screen = static_cast<SkillsScreen&>(Manager().LoadScreen(SkillsScreen::SCREEN_PATH, args, false));
        EXPECT_EQ(screen.SelectedHuman(), nullptr);
        EXPECT_EQ(H().Get(At("SkillsScreen/List/Content")).ChildCount(), 0u);
        H().Advance(0.1);
        EXPECT_EQ(H().Find(At("SkillsScreen")), nullptr);
    }
}

} // namespace
