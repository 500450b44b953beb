/*
 * Checks the character portrait on its own prefab, over a new game that supplies a real avatar and
 * the monster kinds. SetCharacter is fed changed health values, and the labels, bar and death
 * overlay are read back. Monsters take two steps, SetMonsterInfo and then SetCharacter, while
 * SetLastAttackStatus writes the attack result. Animated changes need the harness clock to be
 * advanced before their end state can be read.
 */
#include "../ScreenTestSupport.h"

#include <algorithm>

#include "app/screens/lineup/CharacterPortrait.h"
#include "app/ui/ScaleProgressBar.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/monsters/GuildMonsterMetadata.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "platform/ui/Image.h"

using GuildApp::CharacterPortrait;

namespace {

class CharacterPortraitTest : public ScreenTest::ScreenFixture {
protected:
    void SetUp() override {
        // The base set-up has to run before NewGame and the harness are used. If the assertion at
        // the end fails, GoogleTest skips the test body, so tests can use the pointer unchecked.
        ScreenFixture::SetUp();
        NewGame();
        portrait = H().Load("Prefabs/UI/Cells/CharacterPortrait").GetComponent<CharacterPortrait>();
        ASSERT_TRUE(portrait);
    }
    // The bar's fill is the horizontal scale of its foreground: 10 of 40 health gives 0.25.
    float BarFill() { return portrait->HealthBar->ForegroundBar->Rect().localScale.x; }
    bool DeadShown() { return portrait->DeadOverlay->ActiveSelf(); }
    // Finds the first kind of the wanted sort that names a sprite, as the picture is compared
    // later; null if there is none.
    std::shared_ptr<const Guild::GuildMonsterMetadata> Monster(bool boss) {
        const auto& all = Guild::GuildEngine::Instance().MonsterMetadatas->ListMetadatas;
        auto it = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m->IsBoss == boss && !m->Sprite.empty(); });
        return it == all.end() ? nullptr : *it;
    }

    CharacterPortrait* portrait = nullptr;
};

TEST_F(CharacterPortraitTest, AvatarShowsNamePortraitHealthAndDeathFromItsHealth) {
    auto avatar = PlayerGuild()->ListPlayers.front()->Character;
    avatar->MaxHealth = 40;
    avatar->Health = 10;
    portrait->SetCharacter(*avatar, false, false);
    EXPECT_EQ(portrait->CharacterId, avatar->Id);
    EXPECT_EQ(portrait->CharacterName->GetText(), "Aldwyn");
    EXPECT_EQ(portrait->CharacterHealthLabel->GetText(), "10/40");
    EXPECT_EQ(portrait->CharacterImage->sprite.path,
              "Sprites/" + Guild::GuildEngine::Instance().GetCharacterPortrait(*avatar));
    EXPECT_FLOAT_EQ(BarFill(), 0.25f);
    EXPECT_FALSE(DeadShown());

    avatar->Health = 0;
    portrait->SetCharacter(*avatar, false, false);
    EXPECT_EQ(portrait->CharacterHealthLabel->GetText(), "0/40");
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    EXPECT_TRUE(DeadShown());

    // Below zero the numbers tell the truth and the bar stays empty; healed, the overlay goes.
    avatar->Health = -5;
    // Minus 5 of 40 would be a scale of -0.125, so the bar has to stop at zero while the label
    // keeps the sign. The clock then runs a second for the animated change to finish.
    portrait->SetCharacter(*avatar, false, true);
    H().Advance(1);
    EXPECT_EQ(portrait->CharacterHealthLabel->GetText(), "-5/40");
    EXPECT_FLOAT_EQ(BarFill(), 0.0f);
    EXPECT_TRUE(DeadShown());
    avatar->Health = 40;
    portrait->SetCharacter(*avatar, false, true);
    H().Advance(1);
    EXPECT_FLOAT_EQ(BarFill(), 1.0f);
    EXPECT_FALSE(DeadShown());
}

TEST_F(CharacterPortraitTest, MonsterShowsHealthInItsNameAndABossKeepsThePicture) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss" : "monster");
        auto kind = Monster(boss);
        ASSERT_TRUE(kind);
        auto monster = kind->GetAsCharacter();
        // One below the maximum, so that the two numbers in the label differ: a maximum of 30 must
        // read "29/30".
        monster->Health = monster->MaxHealth - 1;
        // Marker values, planted to show what the calls below overwrite: a boss must keep the
        // picture, and the health label must stay in both rounds.
        portrait->CharacterImage->SetSprite("Sprites/Monsters/Bosses/keep_me");
        portrait->CharacterHealthLabel->SetText("untouched");

        // Comes before SetCharacter, which has to bring back the bar hidden here and fill in the
        // emptied name.
        portrait->SetMonsterInfo(*kind);
        EXPECT_FALSE(portrait->HealthBar->Object().ActiveSelf());
        EXPECT_EQ(portrait->CharacterName->GetText(), "");
        portrait->SetCharacter(*monster, true, false);

        EXPECT_EQ(portrait->CharacterImage->sprite.path, boss ? "Sprites/Monsters/Bosses/keep_me" : "Sprites/" + kind->Sprite);
        EXPECT_EQ(portrait->CharacterName->GetText(),
                  std::to_string(monster->MaxHealth - 1) + "/" + std::to_string(monster->MaxHealth));
        EXPECT_EQ(portrait->CharacterHealthLabel->GetText(), "untouched");
        EXPECT_TRUE(portrait->HealthBar->Object().ActiveSelf());
        EXPECT_FALSE(DeadShown());
    }
}

TEST_F(CharacterPortraitTest, LastAttackStatusTellsDeadHitMissOrNothing) {
    auto* label = portrait->LastAttackLabel.Get();
    const Platform::Color start = label->color;
    struct Case {
        std::optional<bool> success;
        bool dead;
        bool animate;
        const char* text;
        Platform::Color color;
    };
    // Death wins over a hit and takes its colour even when not animated, whereas Hit and Miss are
    // coloured only when animated. With no result and no death, the old text is cleared.
    const Case cases[] = {
        {std::nullopt, false, true, "", start},
        {true, false, false, "Hit", start}, // not animated: the colour is left alone
        {false, false, false, "Miss", start},
        {true, false, true, "Hit", portrait->AttackStatusHitColor},
        {false, false, true, "Miss", portrait->AttackStatusMissColor},
        {true, true, true, "Dead", portrait->AttackStatusDeadColor},
        {std::nullopt, true, false, "Dead", portrait->AttackStatusDeadColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Colour and text are put back for each case, since the same label serves them all and
        // would carry over the last result.
        label->color = start;
        label->SetText("old");
        portrait->SetLastAttackStatus(c.success, c.dead, c.animate);
        H().Advance(0.5);
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_EQ(label->color, c.color);
    }
}

TEST_F(CharacterPortraitTest, AnimatedResultIsTypedInAQuarterSecondAndANewCharacterClearsIt) {
    auto* label = portrait->LastAttackLabel.Get();
    portrait->SetLastAttackStatus(false, false, true);
    H().Frame();
    // A tenth of a second is too short for the four letters of "Miss". The checks accept any
    // shorter beginning of the word, without fixing how many letters are typed by now.
    H().Advance(0.1);
    const std::string partial = label->GetText();
    EXPECT_LT(partial.size(), 4u);
    EXPECT_EQ(std::string("Miss").substr(0, partial.size()), partial);
    // Brings the time past a quarter of a second, to at least 0.3, so the word must be complete.
    H().Advance(0.2);
    EXPECT_EQ(label->GetText(), "Miss");

    portrait->SetLastAttackStatus(true, false, true);
    portrait->SetCharacter(*PlayerGuild()->ListPlayers.front()->Character, false, false);
    // Long enough for "Hit" to be typed out, so an animation that was still running would show up
    // here.
    H().Advance(0.5);
    EXPECT_EQ(label->GetText(), "") << "the typing stops with the new character";
}

} // namespace
