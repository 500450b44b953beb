// What a player typed shows as typed: a name that looks like markup is never read as markup,
// on any label of the screens that show names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "app/screens/inbox/InboxScreen.h"
#include "app/shell/NavigationArgs.h"
#include "guild/engine/GuildServices.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace {


const std::string GAMER = "<b>Robin</b>";
const std::string AVATAR = "Al<i>dwyn";
const std::string GUILD = "<color=red>Keepers";

class TypedNamesTest : public ScreenTest::ScreenFixture {
protected:
    // Every active label below the object that holds one of the names, and what it shows.
    void ExpectShownAsTyped(Platform::SceneObject& root, int& seen) {
        if (!root.ActiveSelf()) return;
        if (auto* label = root.GetComponent<Platform::Label>())
            for (const std::string& name : {GAMER, AVATAR, GUILD})
                if (label->GetText().find(name) != std::string::npos) {
                    ++seen;
                    EXPECT_NE(label->PlainText().find(name), std::string::npos)
                        << root.Path() << " shows \"" << label->PlainText() << "\" for " << name;
                }
        for (size_t i = 0; i < root.ChildCount(); ++i) ExpectShownAsTyped(*root.Child(i), seen);
    }
};

TEST_F(TypedNamesTest, NamesThatLookLikeMarkupShowAsTypedOnEveryScreen) {
    StartApp();
    CreateGuild(AVATAR, GAMER, GUILD);
    H().Advance(1);
    GrowGuild(4);
    const std::string team = PlayerGuild()->Id;
    const std::string own = Profile()->CoachHumanId;
    struct Stop {
        const char* path;
        GuildApp::NavigationArgs args;
    };
    const std::vector<Stop> stops = {
        {"Tutorial/IlvaneTutorial", nullptr},
        {"NextGame", nullptr},
        {"Lineup/Lineup", nullptr},
        {"Lineup/CharacterDetails", std::make_shared<GuildApp::CharacterDetailsArgs>(team, own)},
        {"Lineup/Inventory", std::make_shared<GuildApp::IInventoryArgs>(own)},
        {"Lineup/Powers", std::make_shared<GuildApp::CharacterDetailsArgs>(team, own)},
        {"Lineup/Triumphs", std::make_shared<GuildApp::CharacterDetailsArgs>(team, own)},
        {"Season/Season", nullptr},
        {"Game/Quest", std::make_shared<GuildApp::QuestArgs>(Guild::QuestType::Secondary)},
    };
    int seen = 0;
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.path);
        Manager().LoadScreen(stop.path, stop.args, true);
        H().AdvanceUntilIdle(); // typed texts in full
        ExpectShownAsTyped(*Top()->Object().Parent(), seen);
    }
    EXPECT_GE(seen, 8) << "the names were on too few labels to tell";
}

// The texts made from templates (a mail, which is markup, and a feed post) put the names back as
// typed: no tag of theirs is read and no template syntax in them is expanded.
TEST_F(TypedNamesTest, AMailAPostAndTheRosterShowTemplateAndMarkupLikeNamesAsTyped) {
    const std::string gamer = "<b>x</b>";
    const std::string avatar = "Rob {0} UHEA";
    const std::string guild = "{1} Keepers [a|b]<br/>";
    StartApp();
    CreateGuild(avatar, gamer, guild);
    H().Advance(1);
    GrowGuild(2);
    Guild::GuildServices::Postman()->SendNpcTakingHolidaysMessage(*PlayerGuild(), *Companion());
    Guild::GuildServices::Persona()->ClearMessages();
    Guild::GuildServices::Persona()->AddNewGuildMemberMessage(*PlayerGuild(), *Companion());

    // Shown texts of the labels below root, those that are on show.
    std::vector<std::string> shown;
    auto collect = [&](auto& self, Platform::SceneObject& object) -> void {
        if (!object.ActiveSelf()) return;
        if (auto* label = object.GetComponent<Platform::Label>()) shown.push_back(label->PlainText());
        for (size_t i = 0; i < object.ChildCount(); ++i) self(self, *object.Child(i));
    };
    auto showsSomewhere = [&](const std::string& name) {
        for (const auto& text : shown)
            if (text.find(name) != std::string::npos) return true;
        return false;
    };

    Manager().LoadScreen(GuildApp::InboxScreen::SCREEN_PATH, nullptr, true);
    H().AdvanceUntilIdle();
    Tap("InboxScreen/List/Content/InboxCell0");
    H().AdvanceUntilIdle();
    const std::string body = Text("InboxScreen/Details/Body/Content/Text");
    EXPECT_NE(body.find(gamer), std::string::npos) << body;
    EXPECT_NE(body.find(guild), std::string::npos) << body;

    Manager().LoadScreen("NextGame", nullptr, true);
    H().AdvanceUntilIdle();
    shown.clear();
    collect(collect, Top()->Object());
    EXPECT_TRUE(showsSomewhere(guild) || showsSomewhere(gamer)) << "no post names the guild or the gamer";
    for (const auto& text : shown) EXPECT_EQ(text.find("Keepers a"), std::string::npos) << text;

    Manager().LoadScreen("Lineup/Lineup", nullptr, true);
    H().AdvanceUntilIdle();
    shown.clear();
    collect(collect, *Top()->Object().Parent());
    EXPECT_TRUE(showsSomewhere(avatar)) << "the roster shows the avatar as typed";
    EXPECT_TRUE(showsSomewhere(gamer)) << "the roster shows the gamer as typed";
}

} // namespace
