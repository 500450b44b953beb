/*
 * Shows or hides a hub widget by asking the guild engine whether the feature it was configured
 * with is enabled, and runs that same check from waking and from the season handler.
 */
#include "app/screens/hub/SeasonConditionedComponent.h"

#include "guild/engine/GuildEngine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace GuildApp {

void SeasonConditionedComponent::Describe(Platform::FieldTable& f) {
    using Guild::FeatureType;
    // Each string is the registered name of one value. A FeatureType value missing from this table
    // has no name to be set by, and a component given none keeps Generic.
    f.Enum("Feature", &SeasonConditionedComponent::Feature,
           {{"CoopQuest", FeatureType::CoopQuest},
            {"Bounties", FeatureType::Bounties},
            {"Season", FeatureType::Season},
            {"Skills", FeatureType::Skills},
            {"Za", FeatureType::Za},
            {"Interview", FeatureType::Interview},
            {"Talk", FeatureType::Talk},
            {"RenameCharacter", FeatureType::RenameCharacter},
            {"Generic", FeatureType::Generic},
            {"RegionDarkForestSol", FeatureType::RegionDarkForestSol},
            {"RegionJungleQuov", FeatureType::RegionJungleQuov},
            {"RegionLibon", FeatureType::RegionLibon},
            {"BattlePass", FeatureType::BattlePass},
            {"GuildCastle", FeatureType::GuildCastle},
            {"GuildWars", FeatureType::GuildWars},
            {"GuildSkillBuildings", FeatureType::GuildSkillBuildings},
            {"GuildExpeditions", FeatureType::GuildExpeditions}});
    f.Handler("OnSeasonChanged", &SeasonConditionedComponent::OnSeasonChanged);
}

void SeasonConditionedComponent::Awake() { OnSeasonChanged(); }

void SeasonConditionedComponent::OnSeasonChanged() {
    // Both outcomes are passed on, so the widget is hidden again when a season change turns its
    // feature off.
    Object().SetActive(Guild::GuildEngine::Instance().IsFeatureEnabled(Feature));
}

} // namespace GuildApp
