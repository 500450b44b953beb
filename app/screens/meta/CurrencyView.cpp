/*
 * Shows one guild or profile currency as a number in a label, polling it every frame instead of
 * being told of changes. The first Update takes the guild and the profile from a parent screen and
 * keeps both as shared pointers. Later calls go straight to CurrentValue and touch the label only
 * when the number differs from the last one seen.
 */
#include "app/screens/meta/CurrencyView.h"

#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "engine/core/Logger.h"
#include "guild/castle/GuildCastle.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void CurrencyView::Describe(Platform::FieldTable& f) {
    f.Enum("Type", &CurrencyView::Type,
           {{"Gold", CurrencyType::Gold},
            {"BountyPoints", CurrencyType::BountyPoints},
            {"CastleSoftCurrency", CurrencyType::CastleSoftCurrency},
            {"CastleHardCurrency", CurrencyType::CastleHardCurrency}});
    f.Field("Label", &CurrencyView::Label);
}

std::optional<int32_t> CurrencyView::CurrentValue() const {
    // Bounty points come from the profile and the other three from the guild. A missing source
    // breaks out to nullopt, so "nothing to read" stays distinct from a real balance of 0.
    switch (Type) {
    case CurrencyType::Gold:
        if (coachTeam) return coachTeam->Gold;
        break;
    case CurrencyType::BountyPoints:
        if (playerProfile) return playerProfile->BountyPoints;
        break;
    case CurrencyType::CastleSoftCurrency:
        if (coachTeam && coachTeam->GuildCastle) return coachTeam->GuildCastle->SoftCurrency;
        break;
    case CurrencyType::CastleHardCurrency:
        if (coachTeam && coachTeam->GuildCastle) return coachTeam->GuildCastle->HardCurrency;
        break;
    }
    return std::nullopt;
}

void CurrencyView::Update() {
    if (!isInit) {
        // The screen has taken its guild and profile when it arrived, before this first frame.
        if (auto* screen = Object().GetComponentInParent<AbstractPlayerScreen>()) {
            coachTeam = screen->CoachTeam;
            playerProfile = screen->PlayerProfile;
        } else {
            VexoEngine20::Logger::LogWarning(std::string(NO_PARENT_LOG) + Object().Name());
        }
        // Set even when no screen was found, so the warning is logged once and not every frame;
        // both pointers then stay null and the label is never written.
        isInit = true;
    }
    const std::optional<int32_t> value = CurrentValue();
    // With no value the label keeps its text. As lastValue starts at -1, a first balance of 0 is
    // still written: readings of 0, 0, 250 set the text twice.
    if (!value || *value == lastValue) return;
    if (auto* label = Label.Get()) label->SetText(std::to_string(*value));
    lastValue = *value;
}

} // namespace GuildApp
