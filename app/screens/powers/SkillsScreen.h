#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiFields.h"

namespace Guild {
class GuildCharacter;
class GuildHuman;
class GuildSkill;
} // namespace Guild

namespace Platform {
class FieldTable;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class SkillCell;

// A member's progress: the power training toward the next power point, then every guild skill
// with its level and its progress toward the next one.
class SkillsScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "SkillsScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/Skills";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_SKILLS";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a member closes
    static constexpr const char POWERS_TITLE_KEY[] = "powers_title";           // string key: powers_title
    static constexpr const char POWERS_HINT_KEY[] = "powers_training_hint";    // string key: powers_training_hint
    static constexpr const char POWER_CELL_NAME[] = "PowerTraining";

    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef SkillCellTemplate;
    Platform::SpriteRef PowerIcon; // the power training row's picture

    // A member is required: without arguments the screen closes.
    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    SkillCell* AddPowerSkillCell();
    SkillCell* AddSkillCell(const Guild::GuildSkill& skill);

    const std::shared_ptr<Guild::GuildHuman>& SelectedHuman() const { return selectedHuman; }

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> CloseSoon();
    SkillCell* AddCell(const std::string& name);

    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<Guild::GuildCharacter> selectedCharacter;
};

} // namespace GuildApp
