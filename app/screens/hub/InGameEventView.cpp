/*
 * Paints the hub's event card from the season and the engine's running events. UpdateUi writes the
 * weekday title, then takes the first case that fits: a running event, the special day, or the
 * empty view. The first two go through DisplayEvent, which accepts a missing instance or template
 * and overwrites the labels it finds, so nothing from an earlier card is left behind.
 */
#include "app/screens/hub/InGameEventView.h"

#include "app/ui/SpritePaths.h"
#include "engine/core/Strings.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEvent.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/season/GuildSeason.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void InGameEventView::Describe(Platform::FieldTable& f) {
    f.Field("EventLayout", &InGameEventView::EventLayout);
    f.Field("EmptyView", &InGameEventView::EmptyView);
    f.Field("CardTitle", &InGameEventView::CardTitle);
    f.Field("EventName", &InGameEventView::EventName);
    f.Field("EventDescription", &InGameEventView::EventDescription);
    f.Field("EventDuration", &InGameEventView::EventDuration);
    f.Field("EventIcon", &InGameEventView::EventIcon);
}

void InGameEventView::UpdateUi(const Guild::GuildSeason& season) {
    if (auto* title = CardTitle.Get()) {
        const auto days = GetStringArray(WEEK_DAYS_KEY); // string array: week_days
        // A negative weekday turns into a huge index here, so the one bounds check below covers
        // both ends; outside the list the title ends after the dash.
        const auto day = static_cast<size_t>(season.CurrentWeekDay);
        // string key: next_game_event_title
        title->SetText(GetString(TITLE_KEY) + " - " + (day < days.size() ? days[day] : std::string()));
    }
    // Both views are switched together, so the card and the empty view are not shown at once.
    auto show = [this](bool hasEvent) {
        if (auto* empty = EmptyView.Get()) empty->SetActive(!hasEvent);
        if (auto* layout = EventLayout.Get()) layout->SetActive(hasEvent);
    };
    auto& engine = Guild::GuildEngine::Instance();
    // Only the first running event gets the card, and it comes before the special day when both
    // apply.
    if (!engine.ListCurrentInGameEvents.empty() && engine.ListCurrentInGameEvents.front()) {
        const auto& running = *engine.ListCurrentInGameEvents.front();
        show(true);
        DisplayEvent(&running, running.GetTemplate().get());
        return;
    }
    if (season.IsQuovDay()) {
        // Without metadata the card is still shown, with the fallback picture and blank texts.
        const auto* metadatas = engine.GameMasterData().InGameEventMetadatas.get();
        show(true);
        DisplayEvent(nullptr, metadatas ? metadatas->QuovEvent.get() : nullptr);
        return;
    }
    show(false);
}

void InGameEventView::DisplayEvent(const Guild::InGameEventInstance* mainEvent, const Guild::InGameEvent* eventTemplate) {
    // An event whose art is not drawn yet shows the generic one.
    if (auto* icon = EventIcon.Get())
        icon->SetSprite(SpritePaths::FromConfigurationOr(eventTemplate ? eventTemplate->Icon : "", FALLBACK_ICON));
    if (auto* name = EventName.Get()) name->SetText(eventTemplate ? eventTemplate->Name : std::string());
    if (auto* description = EventDescription.Get())
        description->SetText(eventTemplate ? eventTemplate->GetDescription() : std::string());
    if (auto* duration = EventDuration.Get()) {
        if (!mainEvent) {
            // Cleared rather than skipped, because the label may still hold the duration of the
            // event shown before.
            duration->SetText("");
        } else {
            const int remaining = mainEvent->RemainingDuration;
            // string key: next_game_event_duration_formatter
            duration->SetText(GetString(DURATION_KEY, remaining, VexoEngine20::Strings::Pluralize(DAY_WORD, remaining)));
        }
    }
}

} // namespace GuildApp
