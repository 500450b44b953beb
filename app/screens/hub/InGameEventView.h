#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildSeason;
class InGameEvent;
class InGameEventInstance;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The hub's card of the day: the running in-game event, the special merchant day's card when
// none runs, or an empty card.
class InGameEventView : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "InGameEventView";
    static constexpr const char TITLE_KEY[] = "next_game_event_title";
    static constexpr const char WEEK_DAYS_KEY[] = "week_days";
    static constexpr const char DURATION_KEY[] = "next_game_event_duration_formatter";
    static constexpr const char DAY_WORD[] = "day";
    static constexpr const char FALLBACK_ICON[] = "Sprites/Icons/Event"; // a picture, not a button

    Platform::Ref<Platform::SceneObject> EventLayout;
    Platform::Ref<Platform::SceneObject> EmptyView;
    Platform::Ref<Platform::Label> CardTitle;
    Platform::Ref<Platform::Label> EventName;
    Platform::Ref<Platform::Label> EventDescription;
    Platform::Ref<Platform::Label> EventDuration;
    Platform::Ref<Platform::Image> EventIcon;

    void UpdateUi(const Guild::GuildSeason& season);
    // Without an instance (the special day's card) there is no duration.
    void DisplayEvent(const Guild::InGameEventInstance* mainEvent, const Guild::InGameEvent* eventTemplate);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
