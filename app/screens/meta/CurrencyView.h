#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildTeam;
class KnightPlayerProfile;
} // namespace Guild

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

// A counter of one of the guild's currencies, inside a screen bound to the guild save: it reads
// the screen's guild and profile and writes its label only when the value changed.
class CurrencyView : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "CurrencyView";
    static constexpr const char NO_PARENT_LOG[] = "No parent screen for currency view ";

    enum class CurrencyType : int32_t { Gold = 0, BountyPoints = 1, CastleSoftCurrency = 2, CastleHardCurrency = 3 };

    CurrencyType Type = CurrencyType::Gold;
    Platform::Ref<Platform::Label> Label;

    // The value now; none without a guild or profile (or a castle, for its currencies).
    std::optional<int32_t> CurrentValue() const;
    bool IsInit() const { return isInit; }

    static void Describe(Platform::FieldTable& f);

protected:
    void Update() override;

private:
    bool isInit = false;
    std::shared_ptr<Guild::GuildTeam> coachTeam;
    std::shared_ptr<Guild::KnightPlayerProfile> playerProfile;
    int32_t lastValue = -1;
};

} // namespace GuildApp
