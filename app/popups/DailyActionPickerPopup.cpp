/*
 * Opens the list of the day's actions after bringing its title, badges and guild war entry up to
 * date. Show reads the season, the current in-game events and the bounties in progress, then
 * leaves the waiting and the answer to GenericStringPickerPopup.
 */
#include "app/popups/DailyActionPickerPopup.h"

#include <algorithm>

#include "guild/bounties/BountyEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEvent.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/season/GuildSeason.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void DailyActionPickerPopup::Describe(Platform::FieldTable& f) {
    // The base call also brings in the GamePopup fields; without it the inherited references and
    // click handlers would not be described for this popup.
    GenericStringPickerPopup::Describe(f);
    f.Field("GuildWarItem", &DailyActionPickerPopup::GuildWarItem);
    f.Field("MainCampaignTitle", &DailyActionPickerPopup::MainCampaignTitle);
    f.Field("SecondaryQuestEventIcon", &DailyActionPickerPopup::SecondaryQuestEventIcon);
    f.Field("CoopQuestEventIcon", &DailyActionPickerPopup::CoopQuestEventIcon);
    f.Field("TrainSkillBountyIcon", &DailyActionPickerPopup::TrainSkillBountyIcon);
    f.Field("TrainSkillEventIcon", &DailyActionPickerPopup::TrainSkillEventIcon);
    f.Field("MerchantEventIcon", &DailyActionPickerPopup::MerchantEventIcon);
}

namespace {

using EffectType = Guild::InGameEventEffect::EffectType;

void SetShown(const Platform::Ref<Platform::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// A running event whose template's first effect is one of these; an event whose template is
// gone or lists no effect favours nothing.
bool AnyEventLeadsWith(std::initializer_list<EffectType> types) {
    for (const auto& instance : Guild::GuildEngine::Instance().ListCurrentInGameEvents) {
        auto eventTemplate = instance ? instance->GetTemplate() : nullptr;
        // Only the first effect counts: an event that lists an item discount second does not light
        // the merchant badge.
        const auto* effect = eventTemplate ? eventTemplate->GetFirstEffect() : nullptr;
        if (effect && std::find(types.begin(), types.end(), effect->Type) != types.end()) return true;
    }
    return false;
}

bool AnyTrainingBountyInProgress() {
    using BountyType = Guild::BountyTemplate::BountyType;
    for (const auto& bounty : Guild::BountyEngine::Instance().GetListBountiesWithState(Guild::ChallengeState::IN_PROGRESS))
        if (bounty && (bounty->Type == BountyType::TrainSkill || bounty->Type == BountyType::TrainPowers)) return true;
    return false;
}

} // namespace

Platform::Task<int> DailyActionPickerPopup::Show(const Guild::GuildSeason& season, const Guild::QuestDungeons* mainCampaign) {
    if (mainCampaign)
        if (auto* title = MainCampaignTitle.Get()) title->SetText(mainCampaign->Name);
    // Each badge is set to shown or hidden on every Show, because the same popup is reused and
    // yesterday's badges would otherwise stay on.
    SetShown(TrainSkillBountyIcon, AnyTrainingBountyInProgress());
    SetShown(TrainSkillEventIcon, AnyEventLeadsWith({EffectType::SkillProgressionBonus, EffectType::PowerShardTrainingBonus}));
    SetShown(SecondaryQuestEventIcon, season.IsNewWeekDay());
    SetShown(CoopQuestEventIcon, season.IsNewWeekDay());
    // Either reason is enough: a running discount event or the season's own day.
    SetShown(MerchantEventIcon, AnyEventLeadsWith({EffectType::ItemDiscount}) || season.IsQuovDay());
    // Hiding the entry removes no row, so the other entries keep their indices and GUILD_WAR stays
    // 7.
    SetShown(GuildWarItem, season.IsGuildWarOpen());
    // Passing no title keeps the picker from rebuilding its rows, which would replace the authored
    // entries that the Action values number. The empty item list is not read in that case.
    return GenericStringPickerPopup::Show(std::nullopt, {}, NO_SELECTION);
}

} // namespace GuildApp
