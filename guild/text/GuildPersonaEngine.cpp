/*
 * Turns guild events into feed posts. A typical post draws a template from the loaded asset,
 * replaces its tokens with names and goes through PostAsMember, which picks the avatar or the
 * member as author. One VerbatimValues object accompanies a text from its first replacement to the
 * post, because it holds the names that must come out as typed. Init has to run before the posting
 * methods, since they read their templates through Data. Quest results and developer flavour lines
 * depend on a roll; developer and fan posts skip PostAsMember.
 */
#include "guild/text/GuildPersonaEngine.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/feed/PersonaSample.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"

namespace Guild {

using VexoEngine20::ListExtensions;
using VexoEngine20::PersonaMessage;
using VexoEngine20::RandomExtension;
using VexoEngine20::VerbatimValues;

namespace {

// A null sample gives an empty text instead of a null dereference.
std::string TextOf(const std::shared_ptr<GuildPersonaSample>& sample) {
    return sample ? sample->Text : std::string();
}

std::string DrawText(const GuildPersonaData::SampleList& samples) { return TextOf(ListExtensions::Sample(samples)); }

// "TEAM" in the feed is the guild's name as its founder typed it.
std::string ReplaceTeam(std::string_view text, const GuildTeam& team, VerbatimValues& values) {
    // GuildTeam ignores the flag and returns Name in either case.
    return values.Replace(text, GuildPersonaEngine::TEAM_TOKEN, team.getTeamCompleteName(false));
}

} // namespace

void GuildPersonaEngine::Init() {
    guildPersonaData = VexoEngine20::ConfigAsset::Load<GuildPersonaData>(GUILD_PERSONA_DATA_PATH);
}

const GuildPersonaData& GuildPersonaEngine::Data() const {
    if (!guildPersonaData) throw std::logic_error("GuildPersonaEngine: the guild feed templates are not loaded (Init)");
    return *guildPersonaData;
}

std::string GuildPersonaEngine::ReplaceHumanTexts(std::string_view text, const GuildHuman& member,
                                                  VerbatimValues& values) {
    // A member with one name (the companion, the player's own gamer) is called by it: "FNAME NAME"
    // would say it twice and "FNAME" alone nothing.
    std::string out(text);
    // With an empty FirstName and the Name "Bo", "FNAME NAME joins" becomes "Bo joins". The pair
    // has to go before the single tokens, which would break it up.
    if (member.FirstName.empty())
        out = values.Replace(out, std::string(FIRST_NAME_TOKEN) + " " + NAME_TOKEN, member.Name);
    // "FNAME" contains "NAME", so the longer token goes first: a plain substring replacement of
    // "NAME" would otherwise leave an "F" in front of the name.
    out = values.Replace(out, FIRST_NAME_TOKEN, member.GetFirstName());
    out = values.Replace(out, NAME_TOKEN, member.Name);
    // A member without an avatar has "HERO" replaced by nothing.
    return values.Replace(out, HERO_TOKEN, member.Character ? member.Character->GetCompleteName() : std::string());
}

std::string GuildPersonaEngine::DungeonNameForPost(std::string_view dungeonName) {
    // Only the word: the " The" of " Thebes" belongs to another word and stays.
    static constexpr std::string_view THE = " The";
    std::string out;
    out.reserve(dungeonName.size());
    size_t i = 0;
    while (i < dungeonName.size()) {
        // In "Crypt of The Moon" the match starts at index 8 and ends at 12, where a space
        // follows. Copying resumes at that space, so just one space is left between "of" and
        // "Moon". The comparison is case-sensitive: " the" stays.
        if (dungeonName.substr(i, THE.size()) == THE) {
            const size_t end = i + THE.size();
            // The end of the name also ends the word, so "Beyond The" becomes "Beyond". The cast
            // matters because isalnum is undefined for negative char values other than EOF.
            const bool wordEnds = end == dungeonName.size() || !std::isalnum(static_cast<unsigned char>(dungeonName[end]));
            if (wordEnds) {
                i = end;
                continue;
            }
        }
        out += dungeonName[i++];
    }
    return out;
}

void GuildPersonaEngine::PostAsMember(const GuildHuman& member, const std::string& text, VerbatimValues& values,
                                      bool shouldSave) {
    // The casts give both branches one reference type, so person refers to the existing object and
    // not to a copy.
    const VexoEngine20::Npc& person = member.Character ? static_cast<const VexoEngine20::Npc&>(*member.Character)
                                                       : static_cast<const VexoEngine20::Npc&>(member);
    // The named form with the names protected; the author id is the person's id even when empty.
    auto post = AddGenericMessage(person.GetCompleteName(), text, values, false, -1, person.Id,
                                  PersonaMessage::AuthorTypes::NpcCoach);
    // Has to precede the save below, so that the stored post carries this id.
    post->AuthorId = person.Id;
    if (shouldSave) SaveMessages();
}

// Success and failure share one chance. No tokens are replaced on this path, so these templates
// must read well as they are drawn.
void GuildPersonaEngine::PostQuestResult(const GuildHuman& member, const GuildPersonaData::SampleList& samples) {
    // Chances succeed when the roll is below them: 0 never posts, 100 always does.
    if (RandomExtension::RollD100() >= Data().ProbabilityNpcQuestMessage) return;
    VerbatimValues values;
    PostAsMember(member, DrawText(samples), values, false);
}

void GuildPersonaEngine::OnNpcQuestSuccess(const GuildHuman& member, const Quest&) {
    PostQuestResult(member, Data().ListNpcQuestSuccessSamples);
}

void GuildPersonaEngine::OnNpcQuestFailure(const GuildHuman& member, const Quest&) {
    PostQuestResult(member, Data().ListNpcQuestFailuresSamples);
}

void GuildPersonaEngine::OnDungeonFinished(const GuildTeam& team, std::string_view dungeonName, bool won) {
    const GuildPersonaData& data = Data();
    // The author is drawn at random, whether or not that member took part; this method isn't told
    // who did.
    auto poster = ListExtensions::Sample(team.ListPlayers);
    if (!poster) return; // a guild without members has nobody to post
    VerbatimValues values;
    std::string text = DrawText(won ? data.ListDungeonSuccessSamples : data.ListDungeonFailureSamples);
    text = values.Replace(text, DUNGEON_TOKEN, DungeonNameForPost(dungeonName));
    PostAsMember(*poster, text, values, false);
}

void GuildPersonaEngine::AddTooBusyToPlayMessage(const GuildHuman& member, const VexoEngine20::NpcJob& job) {
    std::string text = DrawText(Data().ListNpcDidntPlaySamples);
    // The job's activity is authored text: the expander may still work on it.
    text = VexoEngine20::TextReplace::ReplaceAll(text, ACTIVITY_TOKEN, ListExtensions::Sample(job.ListActivities));
    // Stays empty, as no typed name enters this text, but PostAsMember takes one regardless.
    VerbatimValues values;
    PostAsMember(member, text, values, false);
}

void GuildPersonaEngine::AddNewGuildMemberMessage(const GuildTeam& team, const GuildHuman& newMember) {
    const GuildPersonaData& data = Data();
    {
        // The greeting and the reply are separate posts, so they get separate values; the block
        // ends the first before the second is made.
        VerbatimValues values;
        std::string text = ReplaceHumanTexts(DrawText(data.ListNewHireSamples), newMember, values);
        // Not saved yet: both ways out below save the feed, and this post with it.
        PostAsMember(newMember, ReplaceTeam(text, team, values), values, false);
    }

    // Comparing ids keeps the newcomer from answering their own greeting, whether or not they are
    // already in ListPlayers. Null entries are dropped, so a null replier means that nobody else
    // is there.
    std::vector<std::shared_ptr<GuildHuman>> others;
    for (const auto& m : team.ListPlayers)
        if (m && m->Id != newMember.Id) others.push_back(m);
    auto replier = ListExtensions::Sample(others);
    if (!replier) {
        SaveMessages(); // nobody to answer: the greeting is still kept
        return;
    }
    VerbatimValues values;
    // The member tokens stand for the newcomer, not for the replier, so the reply can address them
    // by name.
    std::string reply = ReplaceHumanTexts(DrawText(data.ListNewHireRepliesSamples), newMember, values);
    PostAsMember(*replier, ReplaceTeam(reply, team, values), values, true);
}

// No roll here: unlike a quest result, a training is posted on each call, and so are crafting and
// level-ups.
void GuildPersonaEngine::OnNpcSkillTraining(const GuildHuman& member) {
    VerbatimValues values;
    PostAsMember(member, ReplaceHumanTexts(DrawText(Data().ListSkillTrainingSamples), member, values), values, false);
}

void GuildPersonaEngine::OnNpcCrafting(const GuildHuman& member) {
    VerbatimValues values;
    PostAsMember(member, ReplaceHumanTexts(DrawText(Data().ListNpcCraftingSamples), member, values), values, false);
}

void GuildPersonaEngine::OnNpcLevelUp(const GuildHuman& member) {
    VerbatimValues values;
    // Member tokens are not filled in here, unlike for training and crafting, so level-up
    // templates must do without them.
    PostAsMember(member, DrawText(Data().ListNpcLevelUpSamples), values, false);
}

void GuildPersonaEngine::SendNewFeatureMessage(const std::string& message,
                                               const std::vector<std::string>& listReactionPersonaMessage) {
    // Fetched first, so that a call before Init throws before anything is posted.
    const GuildPersonaData& data = Data();
    AddGenericMessage(data.DevTeamSenderName, message, false, DEV_PRIORITY, DEV_AUTHOR_ID,
                      PersonaMessage::AuthorTypes::Dev);
    AddGenericMessage(NEXT_UPDATE_FAN_NAME, NEXT_UPDATE_QUESTION, false, 0, std::string(),
                      PersonaMessage::AuthorTypes::Fan);
    // The fan is drawn anew for each reaction, so one name can appear twice. With no reactions,
    // just the announcement and the question are posted.
    for (const auto& reaction : listReactionPersonaMessage)
        AddGenericMessage(ListExtensions::Sample(data.ListFans), reaction, false, 0, VexoEngine20::PersonaSample::FAN_ID,
                          PersonaMessage::AuthorTypes::Fan);
}

void GuildPersonaEngine::SendDevFlavorMessage(bool forcePost) {
    const GuildPersonaData& data = Data();
    const bool rolled = RandomExtension::RollD100() < data.ProbabilityDevFlavorMessage; // rolled even when forced
    // With a chance of 25, a roll of 25 or more ends here unless forcePost is set.
    if (!rolled && !forcePost) return;
    AddGenericMessage(data.DevTeamSenderName, ListExtensions::Sample(data.ListDevFlavorSamples), false, DEV_PRIORITY,
                      DEV_AUTHOR_ID, PersonaMessage::AuthorTypes::Dev);
}

std::string GuildPersonaEngine::GetBountySuccessMessage() { return ListExtensions::Sample(Data().ListBountySuccessTexts); }

} // namespace Guild
