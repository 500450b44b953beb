#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One badge of the catalogue and the line whose players may draw it.
class SoccerBadge : public Platform::Record {
    VEXO_RECORD(SoccerBadge)
public:
    SoccerPlayer::BadgeType BadgeType = SoccerPlayer::BadgeType::LONG_RANGE_SHOOT;
    std::string Name;
    std::string Description;
    std::string Image;
    SoccerPlayer::PositionType Position = SoccerPlayer::PositionType::Attack;

    SoccerBadge() = default;
    explicit SoccerBadge(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;
};

// The badge catalogue generated players draw from.
class SoccerBadges : public Platform::Record {
    VEXO_RECORD(SoccerBadges)
public:
    int32_t ProbabilityToGetBadge = 0;
    int32_t MinRatingToGetBadge = 0;
    std::vector<std::shared_ptr<SoccerBadge>> ListBadges;

    SoccerBadges() = default;
    explicit SoccerBadges(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    // The league's authored catalogue.
    static const SoccerBadges& Standard();
    std::shared_ptr<SoccerBadge> GetBadgeByType(SoccerPlayer::BadgeType badge) const;
    std::vector<std::shared_ptr<SoccerBadge>> GetAvailableBadgesByPosition(SoccerPlayer::PositionType position) const;
};

} // namespace VexoEngine20
