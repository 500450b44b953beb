#pragma once
// The quest screen over a new game of a copy of the shipped content, so that a test can author
// the quest it plays (the first main-campaign quest or the first dungeon); analytics recorded in
// order; quests built step by step.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "../ScreenTestSupport.h"
#include "app/screens/quest/QuestScreen.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/characters/GuildCharacterStats.h"
#include "guild/combat/GuildCombat.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildReward.h"
#include "guild/members/GuildHuman.h"
#include "guild/quests/DropTable.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestRunner.h"
#include "guild/quests/QuestStep.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

namespace QuestScreenTest {

constexpr const char SCREEN[] = "Game/Screens/QuestScreen";

// Scripts the next integer draws and clears the script on leaving.
class ScriptedRolls {
public:
    explicit ScriptedRolls(std::deque<int32_t> rolls) { Platform::RandomSource::ScriptInts(std::move(rolls)); }
    ~ScriptedRolls() { Platform::RandomSource::ClearScript(); }
    ScriptedRolls(const ScriptedRolls&) = delete;
    ScriptedRolls& operator=(const ScriptedRolls&) = delete;
    size_t Left() const { return Platform::RandomSource::ScriptedIntsLeft(); }
};

inline std::shared_ptr<Guild::GuildReward> Reward(Guild::RewardType type, int amount = 0) {
    auto r = std::make_shared<Guild::GuildReward>();
    r->Type = type;
    if (type == Guild::RewardType::Gold) r->GoldReward = amount;
    if (type == Guild::RewardType::Xp) r->XpReward = amount;
    if (type == Guild::RewardType::Damages) r->MinDamages = r->MaxDamages = amount;
    return r;
}

// An item of common rarity, whatever the roll.
inline std::shared_ptr<Guild::GuildReward> SureDrop() {
    auto r = Reward(Guild::RewardType::ItemDrop);
    r->DropTable = std::make_shared<Guild::DropTable>();
    for (int i = 0; i < 2; ++i) {
        auto drop = std::make_shared<Guild::LootDrop>();
        drop->Rarity = Guild::ItemRarity::Common;
        drop->Probability = 100;
        r->DropTable->ListPossibleDrops.push_back(drop);
    }
    return r;
}

inline std::shared_ptr<Guild::QuestStep> Step(Guild::QuestStepType type, std::string text, std::vector<std::string> monsters = {}) {
    auto s = std::make_shared<Guild::QuestStep>();
    s->Type = type;
    s->DialogText = std::move(text);
    s->ListMonstersIds = std::move(monsters);
    return s;
}

inline std::shared_ptr<Guild::QuestTrapChoice> Choice(std::string label, Guild::GuildNpc::CheckType check, int difficulty,
                                                      std::vector<std::shared_ptr<Guild::GuildReward>> success,
                                                      std::vector<std::shared_ptr<Guild::GuildReward>> failure) {
    auto c = std::make_shared<Guild::QuestTrapChoice>();
    c->Label = std::move(label);
    c->CheckType = check;
    c->DifficultyCheck = difficulty;
    c->SuccessText = "RANDOM_CHARACTER made it.";
    c->ListSuccessRewards = std::move(success);
    c->FailureText = "RANDOM_CHARACTER did not.";
    c->ListFailureRewards = std::move(failure);
    return c;
}

// The shipped game with the first quest of the main campaign and of the dungeons replaced by
// the tests' own.
class QuestFixture : public ScreenTest::ScreenFixture {
protected:
    static constexpr const char WEAK_MONSTER[] = "MRAT001";   // three health, barely hits
    static constexpr const char DEADLY_BOSS[] = "BDRG015";    // one bite ends a weak party

    std::shared_ptr<Guild::GameMasterData> data =
        Platform::DeepClone(ScreenTest::ShippedAssets::Get().configuration->GetGameMasterData());

    std::shared_ptr<const Guild::GuildConfiguration> Configuration() override {
        const auto& shipped = *ScreenTest::ShippedAssets::Get().configuration;
        return std::make_shared<const Guild::GuildConfiguration>(data, Platform::DeepClone(*shipped.GetKnightWorldMetadatas()));
    }
    // The events of the start are not the quest's.
    void NewGame(const std::string& characterName = "Aldwyn") {
        ScreenFixture::NewGame(characterName);
        analytics->Events.clear();
    }
    void Restart() {
        ScreenFixture::Restart();
        analytics->Events.clear();
    }

    // The scene and every engine go: a new game may follow.
    void EndGame() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    // The campaign's or the dungeons' first quest becomes this one (its id kept, so that the
    // campaign's progress is recorded against it). Call before NewGame.
    std::shared_ptr<Guild::Quest> Author(Guild::QuestType type, std::vector<std::shared_ptr<Guild::QuestStep>> steps,
                                         std::vector<std::shared_ptr<Guild::GuildReward>> rewards = {}) {
        auto& campaign = type == Guild::QuestType::Dungeon ? data->QuestDungeons : data->MainCampaign;
        auto& entry = campaign->ListDungeons.front();
        auto quest = Platform::DeepClone(*entry->Quest);
        quest->Name = type == Guild::QuestType::Dungeon ? "The Barrow Test" : "A Road Test";
        quest->ListSteps = std::move(steps);
        quest->ListRewards = std::move(rewards);
        quest->VictoryText = "The road is safe again.";
        quest->LossText = "The party limps home.";
        entry->Quest = quest;
        return quest;
    }

    std::shared_ptr<Guild::GuildHuman> Player() { return PlayerGuild()->GetHumanById(Profile()->CoachHumanId); }
    Guild::GuildCharacter& Avatar() { return *Player()->Character; }
    // The player's avatar made strong enough to win any fight, or weak enough to lose one.
    void MakeAvatar(bool strong) {
        auto& a = Avatar();
        a.Attack = strong ? 60 : -20;
        a.Defense = strong ? 60 : 0;
        a.MaxHealth = a.Health = strong ? 500 : 1;
    }

    GuildApp::QuestScreen& OpenQuest(Guild::QuestType type, bool skip = false) {
        auto args = std::make_shared<GuildApp::QuestArgs>(type);
        args->SkipQuest = skip;
        auto& screen = Open<GuildApp::QuestScreen>(GuildApp::QuestScreen::SCREEN_PATH, args);
        // Fights play a turn a frame.
        screen.SecondsBetweenCombatRounds = 0;
        return screen;
    }

    std::string Path(const std::string& below) { return std::string(SCREEN) + "/" + below; }
    bool Shown(const std::string& below) {
        auto* o = H().Find(Path(below));
        return o && o->ActiveInHierarchy();
    }
    // The dialogue once typed out.
    std::string Dialog() {
        H().AdvanceUntilIdle();
        return H().LabelText(Path("Dialog/Text"));
    }
    // Frames until the fight on screen has ended and its panel has gone.
    void PlayFight(GuildApp::QuestScreen& screen) {
        for (int frame = 0; frame < 20000; ++frame) {
            H().Frame();
            if (!screen.CurrentCombat() && !Shown("Combat")) return;
        }
        FAIL() << "the fight never ended";
    }
    void TapNext() { ASSERT_TRUE(H().Tap(Path("Next"))); }
};

} // namespace QuestScreenTest
