/*
 * Ties a screen to the guild save through the engine singleton. Each arrival takes the current
 * season and profile, then finds the coach's team and the coach by the ids in the profile. The
 * pointers are null until the first arrival, and MemberOf reads them, so OnNavigateTo must run
 * before it. Screens opened from here get ids in their arguments, not pointers.
 */
#include "app/shell/AbstractPlayerScreen.h"

#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"

namespace GuildApp {

void AbstractPlayerScreen::Describe(Platform::FieldTable& f) {
    AbstractScreen::Describe(f);
    f.Handler("NavigateToHelpPage", &AbstractPlayerScreen::NavigateToHelpPage);
}

void AbstractPlayerScreen::OnNavigateTo(const NavigationArgs&, bool) {
    auto& engine = Guild::GuildEngine::Instance();
    Season = engine.GetSeason();
    PlayerProfile = engine.GetPlayerProfile();
    // Each lookup rests on the one before: with no season or profile the team is null, and with no
    // team the coach is null too.
    CoachTeam = Season && PlayerProfile ? Season->GetTeamById<Guild::GuildTeam>(PlayerProfile->CoachTeamId) : nullptr;
    CoachHuman = CoachTeam ? CoachTeam->GetHumanById(PlayerProfile->CoachHumanId) : nullptr;
}

void AbstractPlayerScreen::SavePlayer() { Guild::GuildEngine::Instance().SavePlayer(); }

void AbstractPlayerScreen::SaveSeason() { Guild::GuildEngine::Instance().SaveSeason(); }

bool AbstractPlayerScreen::IsFeatureEnabled(Guild::FeatureType feature) const {
    return Guild::GuildEngine::Instance().IsFeatureEnabled(feature);
}

AbstractPlayerScreen::ShownMember AbstractPlayerScreen::MemberOf(const NavigationArgs& args,
                                                                bool coachOtherwise) const {
    ShownMember member;
    // Null arguments fail this cast and take the coach branch, while TriumphCategoryArgs passes it
    // as a derived type. Ids that match nobody leave nulls and do not fall back to the coach.
    if (auto details = std::dynamic_pointer_cast<CharacterDetailsArgs>(args)) {
        member.team = Season ? Season->GetTeamById<Guild::GuildTeam>(details->TeamId) : nullptr;
        member.human = member.team ? member.team->GetHumanById(details->HumanId) : nullptr;
    } else if (coachOtherwise) {
        member = {CoachTeam, CoachHuman};
    }
    return member;
}

void AbstractPlayerScreen::SeeHumanDetails(const Guild::GuildTeam& team, const Guild::GuildHuman& human) {
    NavigateToScreen(CHARACTER_DETAILS_SCREEN, std::make_shared<CharacterDetailsArgs>(team.Id, human.Id));
}

void AbstractPlayerScreen::NavigateToHelpPage(const std::string& page) {
    NavigateToScreen(HELP_SCREEN, std::make_shared<HelpArgs>(page));
}

} // namespace GuildApp
