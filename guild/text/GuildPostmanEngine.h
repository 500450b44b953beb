#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/inbox/BasePostmanEngine.h"
#include "guild/text/GuildPostmanData.h"

namespace VexoEngine20 {
class NpcJob;
}

namespace Guild {

class GuildHuman;
class GuildTeam;

// The guild game's inbox: season and dungeon rankings, feature announcements and the members'
// own mails (holidays, job promotion, the player's level-up). Every mail is saved at once by the
// store. Names of guilds and members reach the mails exactly as they were typed.
class GuildPostmanEngine : public VexoEngine20::BasePostmanEngine {
public:
    static inline const std::string GUILD_POSTMAN_DATA_PATH = "Data/Scriptables/Postman/GuildPostmanData";
    static inline const std::string TAG_SEASON = "SEASON";
    static inline const std::string TAG_NEW_FEATURE = "New Features";
    static constexpr const char WINNER_TOKEN[] = "WINNER";
    static constexpr const char REWARD_TOKEN[] = "REWARD";
    static constexpr const char DUNGEON_TOKEN[] = "DUNGEON";
    static constexpr const char TEAM_TOKEN[] = "TEAM";
    static constexpr const char COACH_TOKEN[] = "COACH";
    static constexpr const char PLAYER_TOKEN[] = "PLAYER";

    using TeamList = std::vector<std::shared_ptr<GuildTeam>>;

    GuildPostmanEngine() = default;

    // Set by Init; the sport templates (postmanData) stay empty in the guild game.
    std::shared_ptr<const GuildPostmanData> guildPostmanData;

    // Loads the guild inbox asset; a missing or malformed asset throws, naming the file.
    void Init() override;

    // The ranking, best first, one numbered line per guild.
    void SendSeasonEndMessage(const TeamList& listRankedTeams, int32_t reward);
    void SendDungeonRunRankingsMessage(std::string_view dungeonName, const TeamList& listRankedTeams, int32_t reward);
    template <class TDungeon>
        requires requires(const TDungeon& d) { std::string_view(d.Name); }
    void SendDungeonRunRankingsMessage(const TDungeon& dungeon, const TeamList& listRankedTeams, int32_t reward) {
        SendDungeonRunRankingsMessage(std::string_view(dungeon.Name), listRankedTeams, reward);
    }
    // The body ends with a newline and the developers' signature.
    void SendNewFeatureMessage(const std::string& subject, const std::string& body);
    void SendNpcTakingHolidaysMessage(const GuildTeam& team, const GuildHuman& member);
    // A job's own promotion texts, when it has some, replace the sample's message (not its subject).
    void SendJobPromotionMessage(const GuildHuman& member, const VexoEngine20::NpcJob& job);
    void SendCoachLevelUpMessage(const GuildHuman& member);

private:
    const GuildPostmanData& Data() const;
    void SendRanking(const GuildPostmanData::SampleList& samples, std::string_view dungeonName, bool isDungeon,
                     const TeamList& listRankedTeams, int32_t reward);
    void SendFromMember(const GuildPostmanSample* sample, const std::string& body, const GuildHuman& member,
                        VexoEngine20::VerbatimValues& values);
};

} // namespace Guild
