#pragma once
#include "app/popups/GenericStringPickerPopup.h"

namespace Guild {
class GuildSeason;
class QuestDungeons;
} // namespace Guild

namespace GuildApp {

// The hub's choice of the day's action. Its entries are authored in its template, in index
// order: 0 main quest, 1 secondary quests, 2 quest with a friend, 3 recruiting, 4 crafting,
// 5 merchant, 6 training, 7 guild war. Badges tell which ones a bounty or an event favours today.
class DailyActionPickerPopup : public GenericStringPickerPopup {
public:
    static constexpr const char* TYPE_NAME = "DailyActionPickerPopup";
    enum Action : int {
        MAIN_QUEST = 0,
        SECONDARY_QUESTS = 1,
        COOP_QUEST = 2,
        RECRUITING = 3,
        CRAFTING = 4,
        MERCHANT = 5,
        TRAINING = 6,
        GUILD_WAR = 7,
    };

    Platform::Ref<Platform::SceneObject> GuildWarItem;
    Platform::Ref<Platform::Label> MainCampaignTitle;
    Platform::Ref<Platform::SceneObject> SecondaryQuestEventIcon;
    Platform::Ref<Platform::SceneObject> CoopQuestEventIcon;
    Platform::Ref<Platform::SceneObject> TrainSkillBountyIcon;
    Platform::Ref<Platform::SceneObject> TrainSkillEventIcon;
    Platform::Ref<Platform::SceneObject> MerchantEventIcon;

    using GenericStringPickerPopup::Show;
    // The tapped entry's index (an Action), or -1 when the player closes the picker. With no
    // campaign the main quest's title stays as authored.
    Platform::Task<int> Show(const Guild::GuildSeason& season, const Guild::QuestDungeons* mainCampaign);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
