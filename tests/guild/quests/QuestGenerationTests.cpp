/*
 * Checks how secondary quests are put together from templates, plots, regions and monsters. The
 * first half uses a small hand-made configuration, so that exact rewards, monsters, texts and
 * random rolls can be foretold. The second half generates from the shipped content over many
 * levels and regions and checks the shape of the result. The last two tests guard a link between
 * texts and random numbers: a quest generated without its texts must use up the same draws as a
 * written one, so that whatever is drawn afterwards stays the same. They seed the shared random
 * source before each run and compare its counters.
 */
#include <optional>
#include <set>
#include <string_view>

#include "QuestTestSupport.h"
#include "common/LogCapture.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persons/GenericNpc.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "guild/quests/QuestAdventure.h"
#include "guild/quests/QuestPlot.h"
#include "guild/world/GuildRegion.h"
#include "guild/world/GuildWorld.h"
#include "platform/system/Log.h"

using namespace Guild;
using namespace QuestTest;
using CombatTest::ScriptedRolls;

namespace {

class GenerationTest : public QuestFixture {
protected:
    void SetUp() override {
        // Set before the base fixture's SetUp, so the table is in place for whatever that builds.
        // The index is the monster's power level, here 0 to 6: a monster of level 6 is worth 35.
        data->XpClasses = {5, 10, 15, 20, 25, 30, 35};
        QuestFixture::SetUp();
    }
    // These accessors return the configured objects themselves, so a test changes what the next
    // Generate call reads.
    QuestTemplate& SoloTemplate() { return *data->QuestGeneratorMetadatas->ListTemplates.front(); }
    QuestPlot& Plot() { return *data->QuestGeneratorMetadatas->ListPlots.front(); }

    // Generates one quest for a guild of a single member. The level is passed explicitly, so the
    // expected numbers follow from the argument. The default week day is 3 because day 0 doubles
    // the quest's experience.
    std::shared_ptr<Quest> Generate(int overrideLevel, int weekDay = 3, bool withFriend = false,
                                    const GuildRegion* region = nullptr) {
        GuildSeason season(Platform::LoadTag{});
        season.CurrentWeekDay = weekDay;
        auto team = MakeGuild({Member("LEAD")});
        return quests.GenerateSecondaryQuest(season, *team, withFriend, region, overrideLevel);
    }
};

// Returns the amount of the first reward of the given type, or -1 if there is none, which no
// expected amount equals. Types other than Gold are read through their experience field, so it
// suits Gold and Xp alone.
int RewardOf(const Quest& q, RewardType type) {
    for (const auto& r : q.ListRewards)
        if (r->Type == type) return type == RewardType::Gold ? r->GoldReward : r->XpReward;
    return -1;
}

} // namespace

TEST_F(GenerationTest, QuestRewardsScaleWithHalfTheLevelAndDoubleOnTheNewWeek) {
    struct Case {
        int level, weekDay, gold, xp;
    };
    // The factor is half the level, rounded down, but at least 1. Levels 1 and 3 give 1, so 7 gold
    // and 10 experience; level 4 gives 2, so 14 and 20. Level 6 gives 3: gold stays at 3 x 7 = 21
    // even on week day 0, where experience doubles.
    const Case cases[] = {
        {1, 3, 7, 10}, {3, 3, 7, 10}, {4, 3, 14, 20},
        {6, 0, 21, 60}, // 10 x 3 doubled on week day 0; the combat step's experience is not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", week day " << c.weekDay);
        auto q = Generate(c.level, c.weekDay);
        ASSERT_TRUE(q);
        EXPECT_EQ(RewardOf(*q, RewardType::Gold), c.gold);
        EXPECT_EQ(RewardOf(*q, RewardType::Xp), c.xp);
        // Asserted before the middle step is read by index below.
        ASSERT_EQ(q->ListSteps.size(), 3u);
        const auto& combat = *q->ListSteps[1];
        ASSERT_EQ(combat.Type, QuestStepType::Combat);
        // A window of 0 below and 0 above: the monster of exactly that level (level 1 opens to 0).
        ASSERT_EQ(combat.ListMonstersIds.size(), 1u);
        const int monsterLevel = monsters->GetMonsterById(combat.ListMonstersIds[0])->PowerLevel;
        EXPECT_TRUE(monsterLevel == c.level || (c.level == 1 && monsterLevel == 0)) << monsterLevel;
        ASSERT_EQ(combat.ListRewards.size(), 1u);
        // The fight pays by the level of the monster drawn, not by the quest's level, which
        // matters at level 1, where a level 0 monster pays 5 and a level 1 monster 10.
        EXPECT_EQ(combat.ListRewards[0]->XpReward, data->XpClasses[static_cast<size_t>(monsterLevel)]);
        EXPECT_EQ(combat.DialogText, "Here comes a " + combat.ListMonstersIds[0] + ".");
    }
}

TEST_F(GenerationTest, QuestTakesThePlotsNameTextsAndPeopleWithoutChangingTheConfiguredPlot) {
    // Asking for a friend is what turns the quest into a Coop one.
    auto q = Generate(2, 3, true);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Type, QuestType::Coop);
    EXPECT_EQ(q->Name, "The plot's quest"); // the template has no name of its own
    EXPECT_EQ(q->VictoryText, "won");
    EXPECT_EQ(q->LossText, "lost");
    EXPECT_EQ(q->ListSteps[0]->Type, QuestStepType::Dialogue);
    EXPECT_EQ(q->ListSteps[2]->Type, QuestStepType::Dialogue);
    // The opening must have its person's name filled in, and the closing text must still hold the
    // plot's own words.
    EXPECT_EQ(q->ListSteps[0]->DialogText.find("NPC_FNAME"), std::string::npos);
    EXPECT_NE(q->ListSteps[2]->DialogText.find("thanks you."), std::string::npos);
    // The people of the plot are the quest's own: the shared configuration is left as authored.
    EXPECT_EQ(Plot().QuestGiver, nullptr);
    EXPECT_TRUE(Plot().ListNpcs.empty());

    // The template's name wins over the plot's only once the override flag is set and samples are
    // there; with a single sample the drawn name is certain.
    SoloTemplate().HasOverrideName = true;
    SoloTemplate().ListNameSamples = std::make_shared<VexoEngine20::ProceduralTextSample>();
    SoloTemplate().ListNameSamples->ListWords = {"Its own name"};
    EXPECT_EQ(Generate(2)->Name, "Its own name");
}

TEST_F(GenerationTest, AQuestOfRestsAndTrapsOnlyIsNotGenerated) {
    // Neither step can draw a dialogue or a combat, so no draw of the alternatives can rescue the
    // quest.
    SoloTemplate().ListSteps = {PossibleStep({Alternative(QuestStepType::Rest), Alternative(QuestStepType::Trap)}),
                                PossibleStep({Alternative(QuestStepType::Trap)})};
    VexoTest::LogCapture log;
    // The caller gets null, not a quest without a fight, and must check for it. One warning is
    // logged for the whole attempt.
    EXPECT_EQ(Generate(2), nullptr);
    EXPECT_EQ(log.Count(Platform::LogChannel::Dev, Platform::LogLevel::Warning), 1u);
    // Nothing at all to draw from: no template.
    data->QuestGeneratorMetadatas->ListTemplates.clear();
    EXPECT_EQ(Generate(2), nullptr);
}

TEST_F(GenerationTest, MinionsComeOnceAheadOfTheFirstMonsterAndEarnNothing) {
    SoloTemplate().ListSteps = {PossibleStep({Alternative(QuestStepType::Combat, true, 0, 0, 2)})};
    auto q = Generate(1);
    ASSERT_TRUE(q);
    const auto& step = *q->ListSteps[0];
    // The one minion, RAT0, stands in front of two monsters of the drawn kind; it is not repeated
    // for the second.
    EXPECT_EQ(step.ListMonstersIds, (std::vector<std::string>{"RAT0", "BOSS1", "BOSS1"}));
    // Two level 1 monsters at 10 each make 20. The rat's 5 are left out, otherwise the sum would
    // be 25.
    EXPECT_EQ(step.ListRewards[0]->XpReward, 2 * data->XpClasses[1]);
}

TEST_F(GenerationTest, PlotTextNamesTheFirstPersonOnlyWhenThePlotHasPeople) {
    QuestPlot& plot = Plot();
    auto person = std::make_shared<VexoEngine20::GenericNpc>(Platform::LoadTag{});
    person->FirstName = "Mara";
    person->Name = "Voss";
    person->Gender = VexoEngine20::Npc::GENDER_FEMALE;
    // The cast carries the people and refers to the plot, and is filled by hand here so that name
    // and gender are known.
    QuestPlotCast cast(plot);
    cast.ListNpcs = {person};
    const std::string raw = "NPC_FNAME NPC_NAME lost OWN cat; UHEA cries.";
    QuestStep step;
    step.DialogText = raw;
    quests.ReplacePlotText(cast, step);
    // The gender chooses the words: OWN becomes "her", and UHEA, the form that opens a sentence,
    // becomes "She".
    EXPECT_EQ(step.DialogText, "Mara Voss lost her cat; She cries.");

    // Changed after the cast was made, and still seen by the next call. The cast keeps its person,
    // so it is the plot's count that decides whether names are filled in.
    plot.NpcsNeededCount = 0;
    // The replacement works on the step in place, so the raw text has to be put back first.
    step.DialogText = raw;
    quests.ReplacePlotText(cast, step);
    EXPECT_EQ(step.DialogText, raw);
}

TEST_F(GenerationTest, DialogueAdventureComesFromThePlotTheRegionOrTheGenericList) {
    auto adventure = [](std::string text) {
        auto a = std::make_shared<QuestAdventure>();
        a->AdventureText = std::move(text);
        return a;
    };
    GuildRegion region(Platform::LoadTag{});
    region.ListAdventures = {adventure("region road")};
    QuestPlot& plot = Plot();
    plot.NpcsNeededCount = 0;
    const QuestPlotCast cast(plot); // reads the plot as the cases change it
    // Coin flips: 0 is heads. The last roll of each script picks in the one-entry list.
    struct Case {
        bool allowsGeneric, hasPlotList, withRegion;
        std::deque<int32_t> rolls;
        const char* text;
    };
    // A flip is spent only where there is a choice. In the fourth case 1 passes over the region, 1
    // passes over the plot and 0 picks from the generic list. Without a plot list one flip fewer
    // is needed, as in the fifth case, and with neither region nor plot list only the pick
    // remains, as in the last.
    const Case cases[] = {
        {false, true, true, {0}, "plot road"},
        {true, true, true, {0, 0}, "region road"},
        {true, true, true, {1, 0, 0}, "plot road"},
        {true, true, true, {1, 1, 0}, "generic road"},
        {true, false, true, {1, 0}, "generic road"},
        {true, true, false, {1, 0}, "generic road"},
        {true, false, false, {0}, "generic road"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        plot.CanHaveGenericAdventures = c.allowsGeneric;
        // The plot is shared by all cases, so the list is emptied before each one; otherwise a
        // road from an earlier case would remain.
        plot.ListPlotPossibleAdventures.clear();
        if (c.hasPlotList) plot.ListPlotPossibleAdventures.push_back(adventure("plot road"));
        Quest q(Platform::LoadTag{});
        ScriptedRolls rolls(c.rolls);
        auto step = quests.GenerateDialogStep(q, &cast, c.withRegion ? &region : nullptr);
        // A roll left over would mean that a flip was skipped, even when the text happens to be
        // the right one.
        EXPECT_EQ(rolls.Left(), 0u);
        EXPECT_EQ(step->DialogText, c.text);
        // The step is returned and also added to the quest, so the caller must not add it a second
        // time.
        EXPECT_EQ(q.ListSteps.size(), 1u);
    }
}

// --- The shipped content ---

namespace {

class ShippedGenerationTest : public GuildSeasonTest::EngineTest {};

// Pieces of markup that stay behind when a text is not fully expanded. The last entry, an opening
// brace, catches any leftover alternative group, which means that authored text cannot show a
// brace to the player.
const char* const RAW_TOKENS[] = {"MONSTER_NAME", "NPC_FNAME", "NPC_NAME", "VILLAGE", "HELP_PLEAD", "HELP_REWARD",
                                  "MONSTER_ADJECTIVE", "UHEA", "[syn:", "{"};

} // namespace

TEST_F(ShippedGenerationTest, GeneratedQuestsAtEveryLevelAndRegionHaveTheRightShape) {
    auto& engine = NewGame();
    auto season = engine.GetSeason();
    auto team = PlayerGuild();
    const auto& data = engine.GameMasterData();
    const auto& monsters = *engine.MonsterMetadatas;
    auto& quests = QuestEngine::GetInstance();
    const auto& world = *data.MainWorld;

    for (int level : {1, 2, 4, 7, 10, 13, 15}) {
        // The null entry covers quests without a region, which then carry an empty region id.
        std::vector<const GuildRegion*> regions{nullptr};
        // Regions closed to the level are left out, so a level may be tested in fewer places than
        // a higher one.
        for (const auto& r : world.ListRegions)
            if (r->IsOpenToLevel(level)) regions.push_back(r.get());
        for (const GuildRegion* region : regions) {
            // Eight quests for each pair, alternating between solo and with a friend; repetition
            // matters because templates, plots and monsters are drawn.
            for (int i = 0; i < 8; ++i) {
                SCOPED_TRACE(testing::Message() << "level " << level << " in " << (region ? region->Id : "no region"));
                auto q = quests.GenerateSecondaryQuest(*season, *team, i % 2 == 1, region, level);
                ASSERT_TRUE(q);
                EXPECT_EQ(q->Type, i % 2 ? QuestType::Coop : QuestType::Secondary);
                EXPECT_EQ(q->RegionId, region ? region->Id : "");
                EXPECT_FALSE(q->Name.empty());
                EXPECT_GT(RewardOf(*q, RewardType::Gold), 0);
                EXPECT_GT(RewardOf(*q, RewardType::Xp), 0);
                int combats = 0;
                for (const auto& step : q->ListSteps) {
                    // Narrower than what a template may hold: in the shipped content a generated
                    // quest is made of talks and fights, without rests or traps.
                    ASSERT_TRUE(step->Type == QuestStepType::Dialogue || step->Type == QuestStepType::Combat);
                    EXPECT_FALSE(step->DialogText.empty());
                    for (const char* token : RAW_TOKENS) EXPECT_EQ(step->DialogText.find(token), std::string::npos) << step->DialogText;
                    if (step->Type != QuestStepType::Combat) continue;
                    ++combats;
                    ASSERT_FALSE(step->ListMonstersIds.empty());
                    // Minions are looked up as well, since they stand in the same list as the
                    // drawn monsters.
                    for (const auto& id : step->ListMonstersIds) ASSERT_TRUE(monsters.GetMonsterById(id)) << id;
                    // The last id is always a drawn kind; in a region it carries one of its themes.
                    if (region) {
                        // Minions come first in the list and need not fit the region, which is why
                        // the check reads the back and not the front.
                        const auto& tags = monsters.GetMonsterById(step->ListMonstersIds.back())->ListPowerTags;
                        EXPECT_TRUE(std::any_of(tags.begin(), tags.end(), [&](PowerTag t) {
                            return std::find(region->ListPossibleMonsterTags.begin(), region->ListPossibleMonsterTags.end(), t) !=
                                   region->ListPossibleMonsterTags.end();
                        })) << step->ListMonstersIds.back();
                    }
                    // One reward stands for the whole group, however many monsters the step has.
                    ASSERT_EQ(step->ListRewards.size(), 1u);
                    EXPECT_GT(step->ListRewards[0]->XpReward, 0);
                }
                EXPECT_GE(combats, 1);
            }
        }
    }
}

TEST_F(ShippedGenerationTest, AnUnreadQuestDrawsAsTheWrittenOneAndWritesOnlyTheTextsItMust) {
    using Platform::RandomSource;
    using Texts = QuestEngine::QuestTexts;
    auto& engine = NewGame();
    auto season = engine.GetSeason();
    auto team = PlayerGuild();
    auto& quests = QuestEngine::GetInstance();
    const auto& world = *engine.GameMasterData().MainWorld;

    // Counts dialogue texts left empty, so that the test can prove at its end that skipping took
    // place.
    int skipped = 0;
    for (int level : {1, 4, 10, 15}) {
        std::vector<const GuildRegion*> regions{nullptr};
        for (const auto& r : world.ListRegions)
            if (r->IsOpenToLevel(level)) regions.push_back(r.get());
        for (const GuildRegion* region : regions) {
            for (uint64_t seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(testing::Message() << "level " << level << " in " << (region ? region->Id : "no region")
                                                << ", seed " << seed);
                // Runs one generation from a known seed and reports the state of the random source
                // afterwards. The number of draws, the number of draws for ids and the next value
                // together show whether two runs left the source at the same point.
                auto generate = [&](Texts texts, uint64_t& draws, uint64_t& ids, int& next, bool hold = false) {
                    // The daily simulation generates under a hold of the generator.
                    std::optional<RandomSource::Hold> held;
                    // Taken before the seeding and released when the lambda returns, so seeding,
                    // generating and counting all happen under the hold.
                    if (hold) held.emplace();
                    RandomSource::Seed(seed);
                    auto q = quests.GenerateSecondaryQuest(*season, *team, seed % 2 == 0, region, level, texts);
                    // Both counters are read before NextInt, because that call is itself a draw
                    // and would be counted.
                    draws = RandomSource::DrawCount();
                    ids = RandomSource::IdDrawCount();
                    // A wide range makes it unlikely that two different states yield the same
                    // number by chance.
                    next = VexoEngine20::RandomExtension::NextInt(0, 1 << 30);
                    return q;
                };
                uint64_t draws = 0, ids = 0, unreadDraws = 0, unreadIds = 0;
                int next = 0, unreadNext = 0;
                // The written quest is the reference for the two unread runs, the first without
                // and the second with a hold.
                auto shown = generate(Texts::Written, draws, ids, next);
                auto unread = generate(Texts::Unread, unreadDraws, unreadIds, unreadNext);
                ASSERT_TRUE(shown && unread);
                // If an unread quest drew more or less, everything drawn after it would change
                // depending on whether somebody reads the texts.
                EXPECT_EQ(unreadDraws, draws);
                EXPECT_EQ(unreadIds, ids);
                EXPECT_EQ(unreadNext, next);
                uint64_t heldDraws = 0, heldIds = 0;
                int heldNext = 0;
                ASSERT_TRUE(generate(Texts::Unread, heldDraws, heldIds, heldNext, true));
                EXPECT_EQ(heldDraws, draws);
                EXPECT_EQ(heldIds, ids);
                EXPECT_EQ(heldNext, next);

                EXPECT_EQ(unread->Type, shown->Type);
                EXPECT_EQ(unread->RegionId, shown->RegionId);
                // Name, victory and loss texts are left out without exception, unlike the dialogue
                // texts of the steps below.
                EXPECT_TRUE(unread->Name.empty() && unread->VictoryText.empty() && unread->LossText.empty());
                // Sizes are asserted before the loops, since both lists are read with one index.
                ASSERT_EQ(unread->ListRewards.size(), shown->ListRewards.size());
                for (size_t i = 0; i < shown->ListRewards.size(); ++i) {
                    EXPECT_EQ(unread->ListRewards[i]->Type, shown->ListRewards[i]->Type);
                    EXPECT_EQ(unread->ListRewards[i]->GoldReward, shown->ListRewards[i]->GoldReward);
                    EXPECT_EQ(unread->ListRewards[i]->XpReward, shown->ListRewards[i]->XpReward);
                    EXPECT_EQ(unread->ListRewards[i]->ItemMetaId, shown->ListRewards[i]->ItemMetaId);
                }
                ASSERT_EQ(unread->ListSteps.size(), shown->ListSteps.size());
                for (size_t i = 0; i < shown->ListSteps.size(); ++i) {
                    const QuestStep& a = *unread->ListSteps[i];
                    const QuestStep& b = *shown->ListSteps[i];
                    EXPECT_EQ(a.Type, b.Type);
                    EXPECT_EQ(a.ListMonstersIds, b.ListMonstersIds);
                    ASSERT_EQ(a.ListRewards.size(), b.ListRewards.size());
                    // Rewards of the steps are compared too, because they follow from the monsters
                    // drawn and a shift in the draws would show here.
                    for (size_t r = 0; r < b.ListRewards.size(); ++r) EXPECT_EQ(a.ListRewards[r]->XpReward, b.ListRewards[r]->XpReward);
                    // A text whose draws depend on its words is written as it would be.
                    if (a.DialogText.empty()) {
                        ++skipped;
                    } else {
                        EXPECT_EQ(a.DialogText, b.DialogText);
                    }
                }
            }
        }
    }
    // Without this, a generator that wrote all texts in both modes would pass the comparisons
    // above.
    EXPECT_GT(skipped, 0);
}

TEST_F(ShippedGenerationTest, EveryShippedTextWithFixedDrawsIsSkippedWithTheDrawsOfItsExpansion) {
    using Platform::RandomSource;
    using Text = VexoEngine20::BaseProceduralTextEngine;
    auto& engine = NewGame();
    const auto& data = engine.GameMasterData();
    const auto& generator = *data.QuestGeneratorMetadatas;
    auto& text = *VexoEngine20::DataContainer::Instance().ProceduralTextEngine;
    // With a guild in the context the producers' review draws a member.
    VexoEngine20::ScopedProducerContext context(text, PlayerGuild());

    // Collects the shipped texts from which dialogue and fight steps are made: adventures of all
    // three sources, plot introductions and conclusions, and fight introductions.
    std::vector<std::string> texts;
    auto adventures = [&](const std::vector<std::shared_ptr<QuestAdventure>>& list) {
        for (const auto& a : list)
            if (a) texts.push_back(a->GetAdventureText());
    };
    adventures(generator.ListGenericAdventures);
    for (const auto& region : data.MainWorld->ListRegions) adventures(region->ListAdventures);
    for (const auto& plot : generator.ListPlots) {
        adventures(plot->ListPlotPossibleAdventures);
        texts.push_back(plot->Introduction);
        texts.push_back(plot->Conclusion);
    }
    for (const auto& introduction : generator.ListFightIntroductions)
        texts.push_back(VexoEngine20::TextReplace::ReplaceAll(introduction, QuestGeneratorMetadatas::MONSTER_NAME_TOKEN, "x"));
    // Tokens for the plot's person and the words that depend on gender. They are still present in
    // the collected texts, so FindFixedDraws is told about them along with each text.
    const std::string_view later[] = {QuestEngine::NPC_FIRST_NAME_TOKEN, QuestEngine::NPC_NAME_TOKEN,
                                      Text::GENDER_ARTICLE_UPPER_TOKEN,   Text::GENDER_ARTICLE_TOKEN,
                                      Text::GENDER_OWNING_TOKEN,          Text::GENDER_QUALIFIER_TOKEN};

    size_t fixed = 0;
    for (const std::string& t : texts) {
        const auto* found = text.FindFixedDraws(t, later);
        // Null means that the number of draws cannot be told in advance; such a text has to be
        // written out and is left aside here.
        if (!found) continue;
        ++fixed;
        // Copied, so that the calls on the text engine below do not depend on what the pointer
        // refers to.
        const Text::FixedDraws draws = *found;
        // Checked with and without a hold, since the source is used both ways and the counts have
        // to agree in each.
        for (const bool hold : {false, true}) {
            SCOPED_TRACE(testing::Message() << (hold ? "held: " : "free: ") << t);
            std::optional<RandomSource::Hold> held;
            if (hold) held.emplace();
            // The same seed is set before the expansion and again before the skip, so both start
            // from one state and can be compared.
            RandomSource::Seed(3);
            text.ReplaceAllProceduralText(t);
            // Read before the extra NextInt below, which would add to the count.
            const uint64_t written = RandomSource::DrawCount();
            const int next = VexoEngine20::RandomExtension::NextInt(0, 1 << 30);
            RandomSource::Seed(3);
            text.SkipAllProceduralText(draws);
            EXPECT_EQ(RandomSource::DrawCount(), written);
            // Equal counts alone do not show that the source stands at the same point; the next
            // value confirms it.
            EXPECT_EQ(VexoEngine20::RandomExtension::NextInt(0, 1 << 30), next);
        }
    }
    // Most of the shipped texts are skipped; the rest hold alternatives or producer tags.
    EXPECT_GT(fixed, texts.size() / 2);
}
