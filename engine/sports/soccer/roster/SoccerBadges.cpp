/*
 * Holds the badge catalogue and finds badges in it by type or by line. The standard catalogue is
 * written out in code rather than loaded, and the lookups scan the list in its stored order,
 * handing out the catalogue's own badge objects instead of copies.
 */
#include "engine/sports/soccer/roster/SoccerBadges.h"

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SoccerBadge::Visit(Platform::Archive& a) {
    a.Field("BadgeType", BadgeType);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("Image", Image);
    a.Field("Position", Position);
}

void SoccerBadges::Visit(Platform::Archive& a) {
    a.Field("ProbabilityToGetBadge", ProbabilityToGetBadge);
    a.Field("MinRatingToGetBadge", MinRatingToGetBadge);
    a.Field("ListBadges", ListBadges);
}

const SoccerBadges& SoccerBadges::Standard() {
    using B = SoccerPlayer::BadgeType;
    using L = SoccerPlayer::PositionType;
    // Built on the first call and shared from then on. The list holds pointers to non-const
    // badges, so a change made through a badge returned by a lookup would show for every user of
    // the catalogue.
    static const SoccerBadges standard = [] {
        SoccerBadges c;
        c.ProbabilityToGetBadge = 20;
        c.MinRatingToGetBadge = 60;
        // Image is not set here and stays empty for these badges.
        auto add = [&c](B type, const char* name, const char* text, L line) {
            auto b = std::make_shared<SoccerBadge>();
            b->BadgeType = type;
            b->Name = name;
            b->Description = text;
            b->Position = line;
            c.ListBadges.push_back(b);
        };
        add(B::LONG_RANGE_SHOOT, "Cannon", "Better from distance.", L::Attack);
        add(B::CLUTCH_SHOOTER, "Late Show", "Sharper in the closing minutes.", L::Attack);
        add(B::ROULETTE_MAN, "Spin Move", "Now and then turns past a defender.", L::Attack);
        add(B::OFFENSIVE_MID, "Runner", "Carries the ball forward more often.", L::Middle);
        add(B::LONG_PASSER, "Switch", "Better with long passes.", L::Middle);
        add(B::FREE_KICK_SPECIALIST, "Dead Ball", "Takes the set pieces.", L::Middle);
        add(B::AGGRESSIVE_DEFENDER, "Hard Tackler", "Wins more of his hard tackles.", L::Defense);
        add(B::LONG_RANGE_STOP, "Long Arms", "Better against shots from distance.", L::Goalkeeper);
        return c;
    }();
    return standard;
}

// The first match wins if a type is listed twice; null means the type is not in the list.
std::shared_ptr<SoccerBadge> SoccerBadges::GetBadgeByType(SoccerPlayer::BadgeType badge) const {
    for (const auto& b : ListBadges)
        if (b && b->BadgeType == badge) return b;
    return nullptr;
}

// In the standard catalogue Attack and Middle give three badges each, Defense and Goalkeeper one
// each.
std::vector<std::shared_ptr<SoccerBadge>> SoccerBadges::GetAvailableBadgesByPosition(SoccerPlayer::PositionType position) const {
    std::vector<std::shared_ptr<SoccerBadge>> list;
    for (const auto& b : ListBadges)
        if (b && b->Position == position) list.push_back(b);
    return list;
}

} // namespace VexoEngine20
