#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/feed/BasePersonaEngine.h"
#include "guild/text/GuildPersonaData.h"

namespace VexoEngine20 {
class NpcJob;
class VerbatimValues;
} // namespace VexoEngine20

namespace Guild {

class GuildHuman;
class GuildTeam;
class Quest;

// The guild game's feed: members speak through their avatars about quests, dungeons, training,
// crafting, level-ups, busy days and new recruits; the developers and fans post too. Posts are
// not saved here unless a builder says so: the guild engine saves the feed at the end of the day.
// Names of guilds, members and avatars reach the posts exactly as they were typed.
class GuildPersonaEngine : public VexoEngine20::BasePersonaEngine {
public:
    static inline const std::string GUILD_PERSONA_DATA_PATH = "Data/Scriptables/Persona/GuildPersonaData";
    static inline const std::string DEV_AUTHOR_ID = "DEV";
    static constexpr int32_t DEV_PRIORITY = 10;
    static inline const std::string NEXT_UPDATE_QUESTION = "When is the next update?";
    static inline const std::string NEXT_UPDATE_FAN_NAME = "Fennick";
    // Templates carry these; the member tokens are "FNAME", "NAME" and "HERO".
    static constexpr const char HERO_TOKEN[] = "HERO";
    static constexpr const char TEAM_TOKEN[] = "TEAM";
    static constexpr const char DUNGEON_TOKEN[] = "DUNGEON";

    GuildPersonaEngine() = default;

    // Set by Init.
    std::shared_ptr<const GuildPersonaData> guildPersonaData;

    // Loads the guild feed asset; a missing or malformed asset throws, naming the file.
    void Init() override;

    // A d100 below ProbabilityNpcQuestMessage posts the member's result. The quest is not read.
    void OnNpcQuestSuccess(const GuildHuman& member, const Quest& quest);
    void OnNpcQuestFailure(const GuildHuman& member, const Quest& quest);
    // Always posts, by a member drawn from the guild.
    void OnDungeonFinished(const GuildTeam& team, std::string_view dungeonName, bool won);
    template <class TDungeon>
        requires requires(const TDungeon& d) { std::string_view(d.Name); }
    void OnDungeonFinished(const GuildTeam& team, const TDungeon& dungeon, bool won) {
        OnDungeonFinished(team, std::string_view(dungeon.Name), won);
    }
    void AddTooBusyToPlayMessage(const GuildHuman& member, const VexoEngine20::NpcJob& job);
    // The newcomer's greeting, then another member's reply, which saves the feed.
    void AddNewGuildMemberMessage(const GuildTeam& team, const GuildHuman& newMember);
    void OnNpcSkillTraining(const GuildHuman& member);
    void OnNpcCrafting(const GuildHuman& member);
    void OnNpcLevelUp(const GuildHuman& member);
    // The developers' announcement, a fan's question, then one fan post per reaction.
    void SendNewFeatureMessage(const std::string& message, const std::vector<std::string>& listReactionPersonaMessage);
    // A d100 below ProbabilityDevFlavorMessage, or forcePost, posts a flavour line.
    void SendDevFlavorMessage(bool forcePost);
    // A text of ListBountySuccessTexts, as authored; posts nothing.
    std::string GetBountySuccessMessage();

    // "FNAME", "NAME" and "HERO" of the member, protected in `values`.
    static std::string ReplaceHumanTexts(std::string_view text, const GuildHuman& member,
                                         VexoEngine20::VerbatimValues& values);
    // The dungeon's name with every word " The" taken out ("Crypt of The Moon" -> "Crypt of Moon");
    // a leading "The" stays.
    static std::string DungeonNameForPost(std::string_view dungeonName);

private:
    // The loaded templates, or a clear error when Init has not run.
    const GuildPersonaData& Data() const;
    // A post by the member's avatar (the member himself when a damaged save left him none).
    void PostAsMember(const GuildHuman& member, const std::string& text, VexoEngine20::VerbatimValues& values,
                      bool shouldSave);
    void PostQuestResult(const GuildHuman& member, const GuildPersonaData::SampleList& samples);
};

} // namespace Guild
