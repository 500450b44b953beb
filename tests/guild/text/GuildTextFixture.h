/*
 * Supplies the guild text tests with ready members, teams and template sets, and with a base
 * fixture that scripts random draws. SetUp gives each engine its own template set, which a test
 * may replace before it calls a builder. WithRolls puts the numbers in place, runs the builder and
 * fails the test if some were not used. The guild and the fixture's fields point to the same
 * members, so a change to one of them is seen through both.
 */
#pragma once
// Guilds and members built without random draws, small in-code templates, and the feed and inbox
// engines over a fresh save root (the text fixture's).
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/feed/TextEngineFixture.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/system/RandomSource.h"

namespace GuildTextTest {

inline std::shared_ptr<Guild::GuildHuman> Member(std::string id, std::string firstName, std::string name,
                                                 std::string hero) {
    auto human = std::make_shared<Guild::GuildHuman>(Platform::LoadTag{});
    human->Id = std::move(id);
    human->FirstName = std::move(firstName);
    human->Name = std::move(name);
    auto avatar = std::make_shared<Guild::GuildCharacter>(Platform::LoadTag{});
    // Reads the stored id because the parameter has been moved from by now. "h-ada" gives the
    // avatar id "hero-h-ada", so tests can tell whether a post was signed by the avatar or by the
    // member.
    avatar->Id = "hero-" + human->Id;
    avatar->Name = std::move(hero); // avatars keep their whole name in Name
    human->Character = avatar;
    return human;
}

inline std::shared_ptr<Guild::GuildTeam> MakeGuild(std::string id, std::string name,
                                               std::vector<std::shared_ptr<Guild::GuildHuman>> members) {
    auto team = std::make_shared<Guild::GuildTeam>(Platform::LoadTag{});
    team->Id = std::move(id);
    team->Name = std::move(name);
    // The team shares the members with the caller; they are not copied.
    team->ListPlayers = std::move(members);
    return team;
}

// Keeps the order of the texts, so a scripted index picks the text at that position.
inline Guild::GuildPersonaData::SampleList Posts(std::initializer_list<const char*> texts) {
    Guild::GuildPersonaData::SampleList out;
    for (const char* t : texts) {
        auto s = std::make_shared<Guild::GuildPersonaSample>();
        s->Text = t;
        out.push_back(s);
    }
    return out;
}

// Mails "<list>-<i>" with sender "S<i>" and subject "Subj<i>".
inline Guild::GuildPostmanData::SampleList Mails(const std::string& list, std::initializer_list<const char*> bodies) {
    Guild::GuildPostmanData::SampleList out;
    int i = 0;
    for (const char* body : bodies) {
        auto s = std::make_shared<Guild::GuildPostmanSample>();
        s->Sender = "S" + std::to_string(i);
        // The subject starts with the list's name: the first mail of "season" has the subject
        // "season-subject0" and the sender "S0".
        s->Subject = list + "-subject" + std::to_string(i);
        s->Message = body;
        out.push_back(s);
        ++i;
    }
    return out;
}

// Templates whose texts name their list and index, with no expander syntax, so a test can script
// exactly the draws of the builder itself.
inline std::shared_ptr<Guild::GuildPersonaData> FeedTemplates() {
    // Each call builds a new object, so a test can change its copy without touching the set
    // another engine holds.
    auto d = std::make_shared<Guild::GuildPersonaData>();
    // Tests place their rolls right at these two chances, such as 39 and 40 or 19 and 20. Changing
    // either number means changing those cases.
    d->ProbabilityNpcQuestMessage = 40;
    d->ProbabilityDevFlavorMessage = 20;
    d->DevTeamSenderName = "Devs";
    d->ListNpcQuestSuccessSamples = Posts({"won-0", "won-1"});
    d->ListNpcQuestFailuresSamples = Posts({"lost-0", "lost-1"});
    d->ListNpcDidntPlaySamples = Posts({"busy-0 ACTIVITY", "busy-1 ACTIVITY"});
    d->ListDungeonSuccessSamples = Posts({"dwon-0 DUNGEON", "dwon-1 DUNGEON"});
    d->ListDungeonFailureSamples = Posts({"dlost-0 DUNGEON", "dlost-1 DUNGEON"});
    d->ListNewHireSamples = Posts({"hi-0 FNAME/NAME/HERO of TEAM", "hi-1 FNAME"});
    d->ListNewHireRepliesSamples = Posts({"re-0 FNAME/HERO to TEAM", "re-1 FNAME"});
    d->ListSkillTrainingSamples = Posts({"train-0 FNAME NAME HERO", "train-1 HERO"});
    d->ListNpcCraftingSamples = Posts({"craft-0 FNAME NAME HERO", "craft-1 HERO"});
    // The first text carries member tokens on purpose, to show that the level-up builder leaves
    // them as they are.
    d->ListNpcLevelUpSamples = Posts({"lvl-0 FNAME HERO", "lvl-1"});
    d->ListBountySuccessTexts = {"bounty-0", "bounty-1"};
    d->ListDevFlavorSamples = {"flavor-0", "flavor-1"};
    // Three names, so that a scripted fan index of 2 is valid.
    d->ListFans = {"fan-0", "fan-1", "fan-2"};
    return d;
}

inline std::shared_ptr<Guild::GuildPostmanData> InboxTemplates() {
    auto d = std::make_shared<Guild::GuildPostmanData>();
    d->DevTeamSenderName = "Devs";
    // Used as the last line of a feature announcement, while the name above is its sender.
    d->DevTeamAuthorName = "- the team";
    // The second text ends in its token, which makes the effect of an empty ranking visible.
    d->ListSeasonEndMessages = Mails("season", {"season-0 WINNER wins REWARD", "season-1 WINNER"});
    d->ListDungeonRunRankingsMessages = Mails("dungeon", {"dungeon-0 WINNER DUNGEON REWARD", "dungeon-1"});
    d->ListNpcTakingHolidayMessages = Mails("holiday", {"holiday-0 COACH/PLAYER/TEAM", "holiday-1 PLAYER"});
    d->ListNpcJobPromotionMessages = Mails("promo", {"promo-0 PLAYER", "promo-1 PLAYER"});
    // COACH stands for the member who levelled up: for bo, "level-1 COACH" becomes "level-1 Bo
    // Reed".
    d->ListCoachPlayerLevelUpMessages = Mails("level", {"level-0 COACH", "level-1 COACH"});
    return d;
}

class GuildTextFixture : public VexoTests::TextEngineTest {
protected:
    void SetUp() override {
        // An override replaces the base version, so the base's own preparation has to be called by
        // hand, and a derived fixture must do the same with this one.
        VexoTests::TextEngineTest::SetUp();
        feed.guildPersonaData = FeedTemplates();
        inbox.guildPostmanData = InboxTemplates();
    }

    // Scripts the builder's draws and checks that it took exactly those.
    template <class F>
    void WithRolls(std::deque<int32_t> rolls, F&& call) {
        // Expected exceptions are tested outside this helper, since a throwing call would skip the
        // check and the clearing below.
        Platform::RandomSource::ScriptInts(std::move(rolls));
        call();
        EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u) << "the builder drew fewer numbers than scripted";
        // Leftover numbers must not feed the draws of later code, so the script is removed even
        // when the check above fails.
        Platform::RandomSource::ClearScript();
    }

    Guild::GuildPersonaEngine feed;
    Guild::GuildPostmanEngine inbox;
    std::shared_ptr<Guild::GuildHuman> ada = Member("h-ada", "Ada", "Stone", "Brightblade");
    std::shared_ptr<Guild::GuildHuman> bo = Member("h-bo", "Bo", "Reed", "Nightowl");
    std::shared_ptr<Guild::GuildHuman> cy = Member("h-cy", "Cy", "Moss", "Emberfist");
    // Must stay below the three members, because fields are initialised in the order of
    // declaration. The order ada, bo, cy also gives the indexes 0, 1, 2 that tests script to pick
    // a member.
    std::shared_ptr<Guild::GuildTeam> guild = MakeGuild("G000001", "Iron Owls", {ada, bo, cy});
};

} // namespace GuildTextTest
