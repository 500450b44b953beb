/*
 * Builds the small world that quest tests run against: free functions make single pieces
 * (monsters, step alternatives, rewards, steps), MakeQuestData and MakeMonsters assemble them, and
 * QuestFixture installs the result into process-wide engines. Since that state is shared, Install
 * begins with a full reset and then puts back the text engine, configuration and monsters, in that
 * order. A test that edits or replaces the fixture's data calls Install again, and TearDown clears
 * what is left.
 */
#pragma once
// Fixtures of the quest tests: a small hand-made world (classes, monsters, a template and a plot)
// with a text engine that draws nothing, or the shipped data through the season fixture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../GuildTestSupport.h"
#include "../combat/CombatTestSupport.h"
#include "../season/SeasonTestSupport.h"
#include "engine/core/DataContainer.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestEngine.h"
#include "guild/quests/QuestGeneratorMetadatas.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

namespace QuestTest {

// The defaults give a harmless opponent with 5 health, no attack and no armor, so a test names
// just the numbers it cares about. The id doubles as the name.
inline std::shared_ptr<Guild::GuildMonsterMetadata> MakeMonster(std::string id, int level, bool boss = false, int health = 5,
                                                                 int attack = 0, int armor = 0, int die = 2) {
    auto m = std::make_shared<Guild::GuildMonsterMetadata>(Platform::LoadTag{});
    m->Id = id;
    // The parameter is moved from here, so this has to stay after the copy into Id; swapped, Id
    // would be set from a moved-from string.
    m->Name = std::move(id);
    m->PowerLevel = level;
    m->IsBoss = boss;
    m->MaxHealth = health;
    m->Attack = attack;
    m->Armor = armor;
    m->DamageRoll = die;
    return m;
}

// One way a template step can turn out. `below` and `above` go unchanged into the minimum and
// maximum power level factors, so a negative minimum has to be passed with its sign.
inline std::shared_ptr<Guild::QuestTemplateStepType> Alternative(Guild::QuestStepType type, bool boss = false, int below = 0,
                                                                 int above = 0, int enemies = 1) {
    auto a = std::make_shared<Guild::QuestTemplateStepType>();
    a->StepType = type;
    a->IsBoss = boss;
    a->MinPowerLevelFactor = below;
    a->MaxPowerLevelFactor = above;
    a->NumberOfEnemies = enemies;
    return a;
}

// Alternatives given together compete for one step of the template; a template with a single
// alternative per step, as in MakeQuestData, leaves no choice of step type.
inline std::shared_ptr<Guild::QuestTemplatePossibleStep> PossibleStep(
    std::vector<std::shared_ptr<Guild::QuestTemplateStepType>> alternatives) {
    auto s = std::make_shared<Guild::QuestTemplatePossibleStep>();
    s->ListPossibleTypes = std::move(alternatives);
    return s;
}

// The amount goes into the field that matches the type and the other stays 0: Reward(Gold, 7) has
// GoldReward 7 and XpReward 0. With a type other than Gold or Xp the amount is dropped without
// notice.
inline std::shared_ptr<Guild::GuildReward> Reward(Guild::RewardType type, int amount = 0) {
    auto r = std::make_shared<Guild::GuildReward>();
    r->Type = type;
    r->GoldReward = type == Guild::RewardType::Gold ? amount : 0;
    r->XpReward = type == Guild::RewardType::Xp ? amount : 0;
    return r;
}

inline std::shared_ptr<Guild::QuestStep> Step(Guild::QuestStepType type, std::string text = {},
                                              std::vector<std::string> monsters = {}) {
    auto s = std::make_shared<Guild::QuestStep>();
    s->Type = type;
    s->DialogText = std::move(text);
    s->ListMonstersIds = std::move(monsters);
    return s;
}

// Mini configuration plus: monsters by level, one solo template (intro, combat, conclusion),
// one plot for every level, and a one-quest campaign of each kind.
inline std::shared_ptr<Guild::GameMasterData> MakeQuestData() {
    using namespace Guild;
    auto data = GuildTest::MakeMiniData();
    data->GuildXpInitialCost = 100;
    data->GuildXpLevelUpCoeff = 2.0f;
    data->MaxGuildLevel = 10;
    data->AiQuestsXpMultiplier = 1.0f;
    auto generator = std::make_shared<QuestGeneratorMetadatas>();
    auto t = std::make_shared<QuestTemplate>(Platform::LoadTag{});
    t->Id = "TPLSOLO";
    t->ListSteps = {PossibleStep({Alternative(QuestStepType::PlotIntroduction)}),
                    PossibleStep({Alternative(QuestStepType::Combat)}),
                    PossibleStep({Alternative(QuestStepType::PlotConclusion)})};
    t->ListVictoryTexts = {"won"};
    t->ListDefeatTexts = {"lost"};
    // Equal bounds leave one possible value, 10 XP and 7 gold per level, so tests can state exact
    // rewards whatever the seed.
    t->MinXpPerLevel = t->MaxXpPerLevel = 10;
    t->MinGoldPerLevel = t->MaxGoldPerLevel = 7;
    generator->ListTemplates = {t};
    auto plot = std::make_shared<QuestPlot>(Platform::LoadTag{});
    plot->Id = "PLOT001";
    plot->IsEnabled = true;
    // The range -1 to 100 lies well outside the guild levels used here, whose maximum is 10, so
    // the level never rules this plot out.
    plot->MinLevel = -1;
    plot->MaxLevel = 100;
    plot->NpcsNeededCount = 1;
    plot->CanHaveGenericAdventures = true;
    plot->Introduction = "NPC_FNAME asks for help.";
    plot->Conclusion = "NPC_FNAME thanks you.";
    plot->ListQuestNames = {"The plot's quest"};
    generator->ListPlots = {plot};
    auto generic = std::make_shared<QuestAdventure>();
    generic->AdventureText = "generic road";
    generator->ListGenericAdventures = {generic};
    generator->ListFightIntroductions = {"Here comes MONSTER_NAME."};
    data->QuestGeneratorMetadatas = generator;

    // Derives the entry and quest ids from the campaign id: "CDUNG" gives entry "CDUNGE" and quest
    // "CDUNGQ". The two campaigns therefore never share an id.
    auto campaign = [](std::string id, QuestType type) {
        auto c = std::make_shared<QuestDungeons>(Platform::LoadTag{});
        c->Id = id;
        auto entry = std::make_shared<QuestDungeon>(Platform::LoadTag{});
        entry->Id = id + "E";
        entry->RecommendedPowerLevel = 2;
        entry->Quest = std::make_shared<Quest>(Platform::LoadTag{});
        entry->Quest->Id = id + "Q";
        entry->Quest->Type = type;
        entry->Quest->ListSteps = {Step(QuestStepType::Dialogue, "authored")};
        c->ListDungeons = {entry};
        return c;
    };
    data->QuestDungeons = campaign("CDUNG", QuestType::Dungeon);
    data->MainCampaign = campaign("CMAIN", QuestType::Campaign);
    return data;
}

inline std::shared_ptr<Guild::GuildMonsterMetadatas> MakeMonsters() {
    auto m = std::make_shared<Guild::GuildMonsterMetadatas>();
    // The levels are 0, 1, 2, 3, 4 and 6, with a gap at 5, plus a boss of level 1 with 8 health
    // where the others have 5.
    m->ListMetadatas = {MakeMonster("RAT0", 0), MakeMonster("GOB1", 1), MakeMonster("GOB2", 2), MakeMonster("GOB3", 3),
                        MakeMonster("GOB4", 4), MakeMonster("GOB6", 6), MakeMonster("BOSS1", 1, true, 8)};
    // Relies on BOSS1 being the last entry above. A monster appended after it would receive the
    // minions instead. Minions are named by id, so RAT0 has to stay in the list.
    m->ListMetadatas.back()->ListMinions = {"RAT0"};
    return m;
}

// The hand-made world: its configuration and monsters installed, a seeded source, and a shared
// text engine without word lists, so that plain texts draw nothing.
class QuestFixture : public ::testing::Test {
protected:
    // Declared first, so it is in force before the data below is built and is the last of these
    // members to be destroyed.
    Platform::ScopedRandomSeed seed{77};
    std::shared_ptr<Guild::GameMasterData> data = MakeQuestData();
    std::shared_ptr<Guild::GuildMonsterMetadatas> monsters = MakeMonsters();
    // Empty until Install fills it; being optional lets one test install several configurations in
    // turn.
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    Guild::QuestEngine& quests = Guild::QuestEngine::GetInstance();

    void SetUp() override { Install(); }
    void TearDown() override {
        // Drops scripted numbers a test left unused, which the next test would otherwise draw.
        Platform::RandomSource::ClearScript();
        Platform::ResetAllForTests();
    }
    // After changing `data` or `monsters`.
    void Install() {
        // Has to come first: a reset after the steps below could undo what they install.
        Platform::ResetAllForTests();
        VexoEngine20::DataContainer::Instance().ProceduralTextEngine = std::make_shared<VexoEngine20::BaseProceduralTextEngine>();
        // Ends the old scope before MakeConfiguration runs. With emplace alone, the argument would
        // be evaluated while the old configuration still stood.
        configuration.reset();
        configuration.emplace(GuildTest::MakeConfiguration(data));
        Guild::GuildEngine::Instance().BindAssets({nullptr, nullptr, monsters});
    }
    // Refers into `data`, so the reference must not be kept across a replacement of `data`, and
    // the class list must not be empty.
    const Guild::CharacterClassMetadata& Warrior() const { return *data->ListClassMetadatas.front(); }

    // A member whose avatar has the given level, health and attack (its id is its name).
    std::shared_ptr<Guild::GuildHuman> Member(const std::string& name, int level = 1, int health = 30, int attack = 0) {
        auto human = GuildSeasonTest::MakeMember(Warrior(), name);
        human->Id = name;
        auto& avatar = *human->Character;
        avatar.Id = "A-" + name;
        // The level is written straight to the field, with no growth applied, so health and attack
        // stay exactly as passed. Health equals its maximum, so the member starts unhurt.
        avatar.Level = level;
        avatar.Health = avatar.MaxHealth = health;
        avatar.Attack = attack;
        return human;
    }
    std::shared_ptr<Guild::GuildTeam> MakeGuild(std::vector<std::shared_ptr<Guild::GuildHuman>> members, int level = 1) {
        auto team = std::make_shared<Guild::GuildTeam>(Platform::LoadTag{});
        team->Id = "GUILD01";
        team->Level = level;
        team->Gold = 0;
        // Fills the list directly instead of through AddNewPlayer. The vector is taken by value,
        // so moving from it leaves the caller's own pointers valid.
        for (auto& m : members) team->ListPlayers.push_back(std::move(m));
        return team;
    }
};

} // namespace QuestTest
