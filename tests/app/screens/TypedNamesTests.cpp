// What a player typed shows as typed: a name that looks like markup is never read as markup,
// on any label of the screens that show names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "app/shell/NavigationArgs.h"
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

} // namespace
