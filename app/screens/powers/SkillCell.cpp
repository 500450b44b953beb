/*
 * Fills one row with texts, an icon and a progress bar. SetSkill turns a configured skill into
 * plain values and hands them to SetRow, which a row that has no skill behind it can call
 * directly. A widget that is not bound is passed over, so a template may leave some out.
 */
#include "app/screens/powers/SkillCell.h"

#include "app/ui/ScaleProgressBar.h"
#include "app/ui/SpritePaths.h"
#include "guild/config/GuildSkill.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void SkillCell::Describe(Platform::FieldTable& f) {
    f.Field("SkillName", &SkillCell::SkillName);
    f.Field("SkillDescription", &SkillCell::SkillDescription);
    f.Field("SkillEffects", &SkillCell::SkillEffects);
    f.Field("SkillCurrentLevel", &SkillCell::SkillCurrentLevel);
    f.Field("SkillIcon", &SkillCell::SkillIcon);
    f.Field("SkillProgressionLabel", &SkillCell::SkillProgressionLabel);
    f.Field("SkillProgressBar", &SkillCell::SkillProgressBar);
}

void SkillCell::SetSkill(const Guild::GuildSkill& skill, int32_t currentLevel, int32_t progression) {
    // The effect text is worked out for currentLevel, not for the level being trained. The skill's
    // XpRequiredPerLevel becomes the bar's maximum whatever the level is.
    SetRow(skill.Name, skill.Description, GetString(EFFECTS_KEY, skill.GetEffectLabel(currentLevel)),
           SpritePaths::FromConfigurationOr(skill.Icon, DEFAULT_ICON), currentLevel, progression, skill.XpRequiredPerLevel);
}

void SkillCell::SetRow(const std::string& name, const std::string& description, const std::string& effects,
                       const std::string& iconSprite, int32_t currentLevel, int32_t progression, int32_t progressionMax) {
    if (auto* label = SkillName.Get()) label->SetText(name);
    if (auto* label = SkillDescription.Get()) label->SetText(description);
    if (auto* label = SkillEffects.Get()) label->SetText(effects);
    if (auto* icon = SkillIcon.Get()) icon->SetSprite(iconSprite);
    // Label and bar take the same two numbers, so they agree: progression 3 of 10 reads "3/10" and
    // the bar is given 3 within 0 to 10.
    if (auto* label = SkillProgressionLabel.Get()) label->SetText(Platform::Format(PROGRESSION_FORMATTER, progression, progressionMax));
    if (auto* bar = SkillProgressBar.Get())
        bar->UpdateBar(static_cast<float>(progression), 0, static_cast<float>(progressionMax), true);
    if (auto* label = SkillCurrentLevel.Get()) label->SetText(std::to_string(currentLevel));
}

} // namespace GuildApp
