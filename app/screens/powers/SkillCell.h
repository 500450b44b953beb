#pragma once
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildSkill;
}

namespace Platform {
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

class ScaleProgressBar;

// One row of the skills screen: a skill (or the power training) with its level, its effect at
// that level and the progress toward the next level.
class SkillCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "SkillCell";
    static constexpr const char EFFECTS_KEY[] = "skill_effects_formatter"; // string key: skill_effects_formatter
    static constexpr const char PROGRESSION_FORMATTER[] = "{0}/{1}";
    static constexpr const char DEFAULT_ICON[] = "Sprites/Icons/Training";

    Platform::Ref<Platform::Label> SkillName;
    Platform::Ref<Platform::Label> SkillDescription;
    Platform::Ref<Platform::Label> SkillEffects;
    Platform::Ref<Platform::Label> SkillCurrentLevel;
    Platform::Ref<Platform::Image> SkillIcon;
    Platform::Ref<Platform::Label> SkillProgressionLabel;
    Platform::Ref<ScaleProgressBar> SkillProgressBar;

    void SetSkill(const Guild::GuildSkill& skill, int32_t currentLevel, int32_t progression);
    // The row's texts as given; the bar animates to progression within 0..progressionMax.
    void SetRow(const std::string& name, const std::string& description, const std::string& effects,
                const std::string& iconSprite, int32_t currentLevel, int32_t progression, int32_t progressionMax);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
