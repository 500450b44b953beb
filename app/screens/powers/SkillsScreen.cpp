/*
 * Lists a member's progress as rows of one shared cell template: the power training first, then
 * the configured skills in their configured order. Arrival resolves the member and keeps the
 * character, which the row builders read their levels and progress from. AddCell makes and names
 * the empty row; AddPowerSkillCell and AddSkillCell fill it.
 */
#include "app/screens/powers/SkillsScreen.h"

#include <stdexcept>

#include "app/screens/powers/SkillCell.h"
#include "app/ui/SceneExtensions.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void SkillsScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("Content", &SkillsScreen::Content);
    f.Field("SkillCellTemplate", &SkillsScreen::SkillCellTemplate);
    f.Field("PowerIcon", &SkillsScreen::PowerIcon);
}

void SkillsScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On the way back the rows stay as they were built, since UpdateUi is reached from a fresh
    // arrival alone.
    if (fromBack) return;
    std::shared_ptr<Guild::GuildHuman> human = MemberOf(args, false).human;
    if (!human || !human->Character) {
        Run(CloseSoon());
        return;
    }
    selectedHuman = std::move(human);
    selectedCharacter = selectedHuman->Character;
    UpdateUi();
}

Platform::Task<void> SkillsScreen::CloseSoon() {
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

void SkillsScreen::UpdateUi() {
    // Clearing comes before the character check, so without a character the list ends up empty and
    // does not keep old rows.
    SceneExtensions::DestroyAllChildren(Content.Get());
    if (!selectedCharacter) return;
    AddPowerSkillCell();
    for (const auto& skill : Guild::GuildEngine::Instance().GameMasterData().ListSkills)
        if (skill) AddSkillCell(*skill);
}

// Returns null when there is no content or template to build from, which both callers accept. A
// template without a SkillCell is treated as a setup error and throws, after the widget just made
// is removed.
SkillCell* SkillsScreen::AddCell(const std::string& name) {
    auto* content = Content.Get();
    if (!content || SkillCellTemplate.Empty()) return nullptr;
    auto& created = InstantiateWidget(SkillCellTemplate, *content, true);
    auto* cell = created.GetComponent<SkillCell>();
    if (!cell) {
        created.Destroy();
        throw std::logic_error(SkillCellTemplate.path + " holds no skill cell");
    }
    created.SetName(name);
    return cell;
}

SkillCell* SkillsScreen::AddPowerSkillCell() {
    if (!selectedCharacter) return nullptr;
    auto* cell = AddCell(POWER_CELL_NAME);
    if (!cell) return nullptr;
    // The hint names the trainings still missing while the bar shows those done. If a point took
    // 10 trainings and 4 were done, the hint would get 6 and the bar 4 of 10. The row's level is
    // the number of power points held, and its effect text is empty.
    constexpr int32_t trainings = Guild::GuildCharacter::POWER_TRAININGS_PER_POINT;
    const int32_t progression = selectedCharacter->PowerPointProgression;
    cell->SetRow(GetString(POWERS_TITLE_KEY), GetString(POWERS_HINT_KEY, trainings - progression), std::string(),
                 PowerIcon.path, selectedCharacter->PowerPoints, progression, trainings);
    return cell;
}

SkillCell* SkillsScreen::AddSkillCell(const Guild::GuildSkill& skill) {
    if (!selectedCharacter) return nullptr;
    auto* cell = AddCell(skill.Id);
    if (cell) cell->SetSkill(skill, selectedCharacter->GetSkillLevel(skill), selectedCharacter->GetSkillProgression(skill));
    return cell;
}

} // namespace GuildApp
