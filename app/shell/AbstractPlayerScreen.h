#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractScreen.h"
#include "guild/config/FeatureType.h"

namespace Guild {
class GuildHuman;
class GuildSeason;
class GuildTeam;
class KnightPlayerProfile;
} // namespace Guild

namespace GuildApp {

// The base of every screen bound to the guild save. It keeps no guild state of its own: each
// arrival takes the engine's in-memory season and profile again, and a change is saved right
// after it is made.
class AbstractPlayerScreen : public AbstractScreen {
public:
    static constexpr const char* TYPE_NAME = "AbstractPlayerScreen";
    static constexpr const char CHARACTER_DETAILS_SCREEN[] = "Lineup/CharacterDetails";
    static constexpr const char HELP_SCREEN[] = "Meta/Help";

    std::shared_ptr<Guild::GuildSeason> Season;
    std::shared_ptr<Guild::GuildTeam> CoachTeam;
    std::shared_ptr<Guild::GuildHuman> CoachHuman;
    std::shared_ptr<Guild::KnightPlayerProfile> PlayerProfile;

    // Subclasses call it first.
    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;

    void SavePlayer();
    void SaveSeason();
    bool IsFeatureEnabled(Guild::FeatureType feature) const;
    // The member a screen is opened on: the one the details arguments name, with his team (either
    // null when not found); without such arguments the coach when coachOtherwise is set, else nobody.
    struct ShownMember {
        std::shared_ptr<Guild::GuildTeam> team;
        std::shared_ptr<Guild::GuildHuman> human;
    };
    ShownMember MemberOf(const NavigationArgs& args, bool coachOtherwise) const;
    void SeeHumanDetails(const Guild::GuildTeam& team, const Guild::GuildHuman& human);
    void NavigateToHelpPage(const std::string& page);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
