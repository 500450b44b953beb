/*
 * Builds the guild's inbox mails from authored templates. A builder draws a sample, fills the
 * tokens in its message and sends the result: rankings through SendRanking, personal mails through
 * SendFromMember, and the developers' mail directly. Names go through a VerbatimValues object that
 * has to reach the send call together with the body they were put in. Init must have loaded the
 * templates first, or Data throws.
 */
#include "guild/text/GuildPostmanEngine.h"

#include <stdexcept>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"
#include "platform/system/Format.h"

namespace Guild {

using VexoEngine20::ListExtensions;
using VexoEngine20::VerbatimValues;

namespace {

// Gives an empty name for a null team, which covers both an empty ranking and a null entry in it.
std::string CompleteName(const std::shared_ptr<GuildTeam>& team) { return team ? team->teamCompleteName() : ""; }

} // namespace

void GuildPostmanEngine::Init() { guildPostmanData = VexoEngine20::ConfigAsset::Load<GuildPostmanData>(GUILD_POSTMAN_DATA_PATH); }

const GuildPostmanData& GuildPostmanEngine::Data() const {
    if (!guildPostmanData) throw std::logic_error("GuildPostmanEngine: the guild inbox templates are not loaded (Init)");
    return *guildPostmanData;
}

// Shared by the season and dungeon rankings; isDungeon decides whether the dungeon token is
// replaced and whether the rows show scores.
void GuildPostmanEngine::SendRanking(const GuildPostmanData::SampleList& samples, std::string_view dungeonName,
                                     bool isDungeon, const TeamList& listRankedTeams, int32_t reward) {
    auto sample = ListExtensions::Sample(samples);
    VerbatimValues values;
    std::string body = sample ? sample->Message : std::string();
    // The list must arrive ranked, best first: nothing here sorts it, the front team is named the
    // winner and the row numbers follow the list's order.
    body = values.Replace(body, WINNER_TOKEN, CompleteName(listRankedTeams.empty() ? nullptr : listRankedTeams.front()));
    if (isDungeon) body = values.Replace(body, DUNGEON_TOKEN, dungeonName);
    body = values.Replace(body, REWARD_TOKEN, std::to_string(reward));
    body += "\n\n";
    // The rows are added after the token replacements, so a guild name in them can't be mistaken
    // for a token. In a dungeon ranking, a first team "Ravens" with a LastDungeonScore of 85 gives
    // "1. Ravens (85 dungeon points)".
    for (size_t i = 0; i < listRankedTeams.size(); ++i) {
        const auto& team = listRankedTeams[i];
        // The name is joined to the body without Replace, so it has to be protected explicitly.
        const std::string name = values.Protect(CompleteName(team));
        if (isDungeon)
            body += Platform::Format("{0}. {1} ({2} dungeon points)", i + 1, name, team ? team->LastDungeonScore : 0);
        else
            body += Platform::Format("{0}. {1}", i + 1, name);
        body += "\n";
    }
    // Without a sample the mail still goes out, with an empty sender and subject and the ranking
    // as its body.
    sendGenericMessage(sample ? sample->Sender : std::string(), sample ? sample->Subject : std::string(), body,
                       TAG_SEASON, {}, {}, false, values);
}

void GuildPostmanEngine::SendSeasonEndMessage(const TeamList& listRankedTeams, int32_t reward) {
    // The dungeon name is left empty because it isn't read when isDungeon is false.
    SendRanking(Data().ListSeasonEndMessages, {}, false, listRankedTeams, reward);
}

void GuildPostmanEngine::SendDungeonRunRankingsMessage(std::string_view dungeonName, const TeamList& listRankedTeams,
                                                       int32_t reward) {
    SendRanking(Data().ListDungeonRunRankingsMessages, dungeonName, true, listRankedTeams, reward);
}

void GuildPostmanEngine::SendNewFeatureMessage(const std::string& subject, const std::string& body) {
    const GuildPostmanData& data = Data();
    // The author name is added as a signature on a line of its own below the body.
    sendGenericMessage(data.DevTeamSenderName, subject, body + "\n" + data.DevTeamAuthorName, TAG_NEW_FEATURE, {}, {},
                       false);
}

// The member is the sender, so the sample's own Sender is not used; the sample supplies just the
// subject and may be null.
void GuildPostmanEngine::SendFromMember(const GuildPostmanSample* sample, const std::string& body,
                                        const GuildHuman& member, VerbatimValues& values) {
    sendGenericMessage(member.GetCompleteName(), sample ? sample->Subject : std::string(), body, std::string(), {}, {},
                       false, values);
}

void GuildPostmanEngine::SendNpcTakingHolidaysMessage(const GuildTeam& team, const GuildHuman& member) {
    auto sample = ListExtensions::Sample(Data().ListNpcTakingHolidayMessages);
    // The conditional yields a temporary shared_ptr, either a copy of the front one or an empty
    // one; binding it to a const reference keeps it alive until the method ends.
    const auto& first = team.ListPlayers.empty() ? nullptr : team.ListPlayers.front();
    VerbatimValues values;
    std::string body = sample ? sample->Message : std::string();
    // The first member of the guild stands for the coach; an empty guild leaves the name blank.
    body = values.Replace(body, COACH_TOKEN, first ? first->GetCompleteName() : std::string());
    body = values.Replace(body, PLAYER_TOKEN, member.GetCompleteName());
    body = values.Replace(body, TEAM_TOKEN, team.teamCompleteName());
    SendFromMember(sample.get(), body, member, values);
}

void GuildPostmanEngine::SendJobPromotionMessage(const GuildHuman& member, const VexoEngine20::NpcJob& job) {
    auto sample = ListExtensions::Sample(Data().ListNpcJobPromotionMessages);
    // A job with its own promotion texts replaces the sample's message, but the subject still
    // comes from the drawn sample.
    std::string body = job.ListOverrideJobPromotionMessages.empty()
                           ? (sample ? sample->Message : std::string())
                           : ListExtensions::Sample(job.ListOverrideJobPromotionMessages);
    VerbatimValues values;
    body = values.Replace(body, PLAYER_TOKEN, member.GetCompleteName());
    SendFromMember(sample.get(), body, member, values);
}

void GuildPostmanEngine::SendCoachLevelUpMessage(const GuildHuman& member) {
    auto sample = ListExtensions::Sample(Data().ListCoachPlayerLevelUpMessages);
    VerbatimValues values;
    // The same member fills the coach token and is the sender of the mail.
    std::string body = values.Replace(sample ? sample->Message : std::string(), COACH_TOKEN, member.GetCompleteName());
    SendFromMember(sample.get(), body, member, values);
}

} // namespace Guild
