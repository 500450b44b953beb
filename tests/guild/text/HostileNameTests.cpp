// Names typed by the player reach every guild text exactly as typed, with the word lists loaded,
// so every template pass has something to replace.
#include <string>
#include <vector>

#include "GuildTextFixture.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/VerbatimValues.h"

using namespace GuildTextTest;

namespace {

// Markup, template syntax, tokens of the word lists, of the gender texts, of the builders' own
// replacements and of the sport word.
const std::vector<std::string> HOSTILE = {
    "<b>Bold</b>", "[syn:great]", "{red|blue}", "HEATHER", "RNAME RN100", "(if:x then=y)",
    "TEAM WINNER", "FNAME NAME HERO", "SPORTS", "COACH PLAYER REWARD DUNGEON", "Zoë Ångström",
};

class HostileNameTest : public GuildTextFixture {
protected:
    void SetUp() override {
        GuildTextFixture::SetUp();
        auto words = VexoEngine20::ProceduralTextMetadata::Load();
        VexoEngine20::DataContainer::Instance().ProceduralTextEngine->InitMetadata(words);
        feed.InitMetadata(words);
    }

    // Every text that names the member, guild or avatar, for one hostile value in every name.
    std::vector<std::string> Texts(const std::string& name) {
        auto newcomer = Member("h-new", name, name, name);
        auto host = Member("h-host", name, name, name);
        auto team = MakeGuild("G000009", name, {host, newcomer});
        auto data = FeedTemplates();
        data->ListNewHireSamples = Posts({"FNAME|NAME|HERO|TEAM"});
        data->ListNewHireRepliesSamples = Posts({"FNAME|HERO|TEAM"});
        data->ListSkillTrainingSamples = Posts({"FNAME|NAME|HERO"});
        feed.guildPersonaData = data;
        auto mails = InboxTemplates();
        mails->ListSeasonEndMessages = Mails("season", {"WINNER wins REWARD"});
        mails->ListDungeonRunRankingsMessages = Mails("dungeon", {"WINNER DUNGEON REWARD"});
        mails->ListNpcTakingHolidayMessages = Mails("holiday", {"COACH/PLAYER/TEAM"});
        mails->ListNpcJobPromotionMessages = Mails("promo", {"PLAYER"});
        mails->ListCoachPlayerLevelUpMessages = Mails("level", {"COACH"});
        inbox.guildPostmanData = mails;
        feed.ClearMessages();
        inbox.DeleteMessages(inbox.GetListAllMessages());

        feed.AddNewGuildMemberMessage(*team, *newcomer);
        feed.OnNpcSkillTraining(*newcomer);
        inbox.SendSeasonEndMessage({team}, 10);
        inbox.SendDungeonRunRankingsMessage(std::string("Crypt"), {team}, 10);
        inbox.SendNpcTakingHolidaysMessage(*team, *newcomer);
        inbox.SendCoachLevelUpMessage(*newcomer);
        VexoEngine20::NpcJob job;
        inbox.SendJobPromotionMessage(*newcomer, job);

        std::vector<std::string> texts;
        for (const auto& post : feed.GetListMessages()) texts.push_back(post->Author + "#" + post->Content);
        for (const auto& mail : inbox.GetListAllMessages()) texts.push_back(mail->sender + "#" + mail->body);
        return texts;
    }
};

TEST_F(HostileNameTest, NamesComeOutAsTyped) {
    for (const std::string& name : HOSTILE) {
        const std::string complete = name + " " + name; // first name and name of the same person
        // A mail's body and a post's text are markup: their names are escaped there, which a label
        // reads back as typed. A post's author is plain.
        const std::string inMail = VexoEngine20::VerbatimValues::EscapeMarkup(name);
        const std::string completeInMail = inMail + " " + inMail;
        const std::vector<std::string> expected = {
            name + "#" + inMail + "|" + inMail + "|" + inMail + "|" + inMail, // greeting, by the newcomer's avatar
            name + "#" + inMail + "|" + inMail + "|" + inMail,                // reply
            name + "#" + inMail + "|" + inMail + "|" + inMail,                // training
            "S0#" + inMail + " wins 10\n\n1. " + inMail + "\n",
            "S0#" + inMail + " Crypt 10\n\n1. " + inMail + " (0 dungeon points)\n",
            complete + "#" + completeInMail + "/" + completeInMail + "/" + inMail, // holidays
            complete + "#" + completeInMail,                                       // level-up
            complete + "#" + completeInMail,                                       // promotion
        };
        EXPECT_EQ(Texts(name), expected) << name;
    }
}

} // namespace
