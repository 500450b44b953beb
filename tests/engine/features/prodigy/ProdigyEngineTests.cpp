// The prodigy mode: his lines and games as scripted rolls, a seeded career to its known end, the
// shop and gear, and each random event's eligibility and effect.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/prodigy/ProdigyEngine.h"
#include "engine/league/TestLeague.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Rarity = ProdigyEquipment::EquipmentRarity;
using Cond = ProdigyRandomEventCondition::ConditionType;
using Reward = ProdigyEventReward::RewardType;

namespace {

// Builds a straight line over 0 to 1. The keys lie one unit apart, so the slope is simply to -
// from, and giving it to both tangents of both keys keeps the curve from bending: Line(0.05, 0.95)
// is 0.5 at the middle, and Line(0.3, 0.3) is 0.3 throughout.
std::shared_ptr<Curve> Line(float from, float to) {
    auto c = std::make_shared<Curve>();
    const float slope = to - from;
    c->Keys = {std::make_shared<CurveKey>(0.0f, from, slope, slope), std::make_shared<CurveKey>(1.0f, to, slope, slope)};
    return c;
}

// Builds gear through the loading constructor and sets the id by hand, so the items have fixed ids
// the tests can name and do not draw random ones.
std::shared_ptr<ProdigyEquipment> Item(const std::string& id, ProdigyEquipment::EquipmentType type, Rarity rarity,
                                       int32_t bonus1 = 0, int32_t bonus4 = 0) {
    auto e = std::make_shared<ProdigyEquipment>(Platform::LoadTag{});
    e->Id = id;
    e->Type = type;
    e->Rarity = rarity;
    e->Skill1Bonus = bonus1;
    e->Skill4Bonus = bonus4;
    return e;
}

// A small tuning whose numbers the expectations below depend on: six games a year, a common price
// of 20, a legendary price of 300 and 10 points of event chance per game. The crown is the only
// legendary item, so an offer of that rarity can only be the crown.
std::shared_ptr<ProdigyMetadata> Metadata() {
    using T = ProdigyEquipment::EquipmentType;
    auto m = std::make_shared<ProdigyMetadata>();
    m->HighSchoolName = "Cedar Ridge High";
    m->SkillPricesCurve = Line(0.002f, 0.1f);
    m->SimulationScoringCurve = Line(0.05f, 0.95f);
    m->RewardProdigyPointsCurve = Line(0.04f, 0.3f);
    m->RewardSkillsPointsCurve = Line(0.02f, 0.16f);
    m->DaysInSeason = 6;
    m->DropRateLegendary = 5;
    m->DropRateEpic = 15;
    m->DropRateRare = 30;
    m->DropRateUncommon = 60;
    m->EquipmentCommonPrice = 20;
    m->EquipmentLegendaryPrice = 300;
    m->ProbabilityForRandomEvent = 10;
    m->EquipmentHoursBetweenRefresh = 6;
    m->ListEquipments = {Item("glove", T::GLOVE, Rarity::COMMON, 1, 2), Item("bat1", T::BAT, Rarity::COMMON, 3),
                         Item("bat2", T::BAT, Rarity::UNCOMMON, 5), Item("hat", T::HAT, Rarity::RARE),
                         Item("crown", T::HAT, Rarity::LEGENDARY, 30, 30), Item("epic", T::GLOVE, Rarity::EPIC)};
    m->InitialItemId = "glove";
    m->ListTrainingPrices = {10, 40};
    m->ListTrainingSkillsPoints = {3, 15};
    return m;
}

// Gives each test its own save directory, seed and clock, then wires them to the engine, which is
// a singleton and outlives the test. Member order matters: the clock must exist before the scope
// that installs it, and members are destroyed in reverse, so the scope ends first.
class ProdigyFixture : public ::testing::Test {
protected:
    ScopedSaveRoot root{"vexo-prodigy"};
    Platform::ScopedRandomSeed seed{113};
    Platform::FakeClock clock{1767225600000}; // Thursday 2026-01-01
    Platform::ScopedClock scopedClock{clock};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    ProdigyEngine& engine = ProdigyEngine::GetInstance();
    std::shared_ptr<ProdigyMetadata> metadata = Metadata();

    // The reset comes first because the engine and the data container are shared by the whole
    // process. The saver and the metadata are installed afterwards, on a clean state, and must be
    // in place before a test creates a character.
    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        engine.InitMetadata(metadata, nullptr);
    }
    // The player maker is a process-wide callback that the career test installs. Removing it here
    // keeps a later test from finding a sport that can make the player.
    void TearDown() override {
        ProdigyEngine::SetProfessionalPlayerMaker(nullptr);
        Platform::ResetAllForTests();
    }
    static ProdigyCharacter Character(const std::string& position, int32_t level, int32_t s1, int32_t s2, int32_t s3, int32_t s4) {
        ProdigyCharacter c{Platform::LoadTag{}};
        c.Position = position;
        c.Level = level;
        c.Skill1 = s1, c.Skill2 = s2, c.Skill3 = s3, c.Skill4 = s4;
        return c;
    }
    // Integers and doubles wait in separate queues, so a script only has to match the order of the
    // draws within each kind, not how the two kinds interleave.
    static void Script(std::deque<int32_t> ints, std::deque<double> doubles = {}) {
        Platform::RandomSource::ScriptInts(std::move(ints));
        Platform::RandomSource::ScriptDoubles(std::move(doubles));
    }
};

TEST_F(ProdigyFixture, APitchersLineFollowsHisSkillsAndYear) {
    struct Case {
        const char* name;
        int32_t level, s1, s4;
        std::deque<int32_t> ints;
        const char* line;
        // The runs the opponents are sure of are his own plus the relievers' roll: 4 + 2 = 6 in
        // the first row, 9 + 3 = 12 in the fourth.
        int32_t minRuns, gamescore;
    };
    // Ints: base, save roll, innings, walks, relievers; doubles: hits 1.75×, strikeouts 1×.
    const std::vector<Case> cases = {
        {"a fourth skill of 100 saves a run at level 0", 0, 10, 100, {7, 99, 8, 3, 2}, "4IP 7H 4R 1BB 4K", 6, 35},
        {"unless the roll is 100", 0, 10, 100, {7, 100, 8, 3, 0}, "3IP 8H 5R 1BB 4K", 5, 50 + 9 + 4 - 20 - 16 - 1},
        {"no run still gives up a hit", 0, 50, 0, {5, 50, 9, 3, 0}, "9IP 1H 0R 1BB 4K", 0, 27 + 4 + 10 - 2 - 1 + 50},
        {"nine runs leave one inning", 0, 0, 0, {9, 50, 5, 3, 3}, "1IP 15H 9R 1BB 4K", 12, 3 + 4 - 36 - 30 - 1 + 50},
        {"a university year divides the skills", 2, 10, 100, {7, 50, 8, 3, 1}, "1IP 12H 7R 3BB 1K", 8, 3 + 1 - 28 - 24 - 3 + 50},
    };
    for (const auto& k : cases) {
        ProdigyCharacter c = Character("P", k.level, k.s1, 10, 20, k.s4);
        ProdigyGameResult result;
        Script(k.ints, {0.5, 0.5});
        const auto [minRuns, gamescore] = engine.GenerateScoringLine(c, result, k.level);
        EXPECT_EQ(result.ProdigyScoringLine, k.line) << k.name;
        EXPECT_EQ(minRuns, k.minRuns) << k.name;
        EXPECT_EQ(gamescore, k.gamescore) << k.name;
        // Drops the scripted rolls before the next row, and before the code after the loop, can
        // draw them.
        Platform::RandomSource::ClearScript();
    }
}

TEST_F(ProdigyFixture, ABattersLineNeverHasFewerHitsThanHomeRunsNorAtBatsThanHits) {
    ProdigyCharacter c = Character("SS", 0, 50, 100, 50, 1);
    ProdigyGameResult result;
    // At-bats 4, hit draws 0.1 0.5 0.3 0.9 against 0.4, then one roll of 15 for the rest.
    Script({4, 15}, {0.1, 0.5, 0.3, 0.9});
    // Of the four hit draws, 0.1 and 0.3 lie under 0.4, which makes the two hits. The four
    // scripted trips to the plate appear as 3 at-bats beside 1 walk.
    const auto [minRuns, gamescore] = engine.GenerateScoringLine(c, result, 0);
    EXPECT_EQ(result.ProdigyScoringLine, "3AB 2H 2HR 1BB 1SB");
    EXPECT_EQ(minRuns, 2);
    EXPECT_EQ(gamescore, 10 + 12 + 4 + 2 - 6 + 40);
    // The line is also written to the character's own season counters, which the averages are
    // worked out from.
    EXPECT_EQ((std::vector<int32_t>{c.AtBat, c.Hits, c.Homeruns, c.Walks, c.Steals}), (std::vector<int32_t>{3, 2, 2, 1, 1}));
    Platform::RandomSource::ClearScript();

    // A first skill of 0 with a second of 1000 pulls hits and home runs apart as far as possible,
    // so the order hits >= homers holds only if the engine enforces it. No script is active here;
    // the draws come from the fixture's seed.
    ProdigyCharacter slugger = Character("1B", 0, 0, 1000, 0, 1);
    for (int i = 0; i < 200; ++i) {
        ProdigyGameResult r;
        engine.GenerateBatterScoringLine(slugger, r, 0);
        EXPECT_GE(slugger.Hits, slugger.Homeruns);
        EXPECT_GE(slugger.AtBat, slugger.Hits);
    }
}

TEST_F(ProdigyFixture, AGameNeverEndsTiedAndPaysWithinItsCaps) {
    auto character = engine.CreateCharacter("P", "Sam", "Reyes");
    // The clock stands still and no new year is started, yet 300 games are played: SimulateGame
    // checks neither the next game time nor the season's length, so its callers have to.
    for (int i = 0; i < 300; ++i) {
        engine.SimulateGame(*character);
        const auto& r = *character->LastGameResult;
        EXPECT_NE(r.HomeScore, r.VisitorScore);
        // The bound is one above the constant, for the points as for the skills, so a reward may
        // pass the named maximum by one.
        EXPECT_LE(r.ProdigyPointsReward, ProdigyEngine::MAX_POINTS_REWARD + 1);
        EXPECT_LE(r.ProdigySkillsReward, ProdigyEngine::MAX_SKILLS_REWARD + 1);
        EXPECT_LE(character->GamesSinceLastPotentialEvent, ProdigyEngine::MAX_EVENT_COUNTER);
    }
    EXPECT_EQ(character->GamesPlayedThisSeason, 300);
    // The next game is due two hours after the current local time, counted in DateTime ticks.
    EXPECT_EQ(character->NextGameTime, clock.LocalNow().AddTicks(2 * 3600 * Platform::DateTime::TICKS_PER_SECOND));
    // A tie goes to the prodigy: team runs 3 (0.3 on the flat curve) against his 3 allowed.
    metadata->SimulationScoringCurve = Line(0.3f, 0.3f);
    // After the home roll the integers follow the order of a pitcher's line: base 3, save roll 99,
    // 9 innings, no walks and nothing from the relievers.
    Script({0 /* at home */, 3, 99, 9, 0, 0}, {0.5, 0.5, 0.5});
    engine.SimulateGame(*character);
    // The 3-3 tie is broken by one extra run for the prodigy's side, which is the home side here,
    // so the game ends 4-3.
    EXPECT_EQ(character->LastGameResult->HomeScore, 4);
    EXPECT_EQ(character->LastGameResult->VisitorScore, 3);
    EXPECT_TRUE(character->LastGameResult->HasPlayerWon());
}

TEST_F(ProdigyFixture, ASeededCareerEndsAsAProfessionalWithItsKnownRecord) {
    // Plays one career from a given seed. The seed, the clock and the engine are all put back
    // first, because anything left from the previous run would change the draws and break the
    // comparison of two runs.
    auto run = [&](uint64_t s) {
        Platform::RandomSource::Seed(s);
        clock.Set(1767225600000); // the shop's weekend offer follows the clock
        engine.RestartGame();
        auto c = engine.CreateCharacter("SS", "Sam", "Reyes");
        std::vector<std::string> lines;
        int32_t wins = 0;
        while (true) {
            for (int g = 0; g < metadata->DaysInSeason; ++g) {
                // Three hours pass the two-hour wait between games. Over 24 games that is 72
                // hours, which carries the clock from Thursday into the weekend.
                clock.Advance(3 * 3600000);
                engine.SimulateGame(*c);
                lines.push_back(c->LastGameResult->ProdigyScoringLine);
                if (c->LastGameResult->HasPlayerWon()) ++wins;
                // The screens spend the skill points on the lowest skill.
                while (c->SkillPoints >= engine.GetNextSkillLevelPrice(c->Skill1)) {
                    // The price is taken before the skill rises, since it depends on the current
                    // level; the other way round, the career would pay the price of the level
                    // after.
                    c->SkillPoints -= engine.GetNextSkillLevelPrice(c->Skill1);
                    c->ImproveSkill1(1);
                }
            }
            // The check stands before StartNextYear, so the last season is played in full and no
            // year is begun after it.
            if (engine.IsProdigyCareerOver()) break;
            engine.StartNextYear();
        }
        // The tuple holds its own copies and compares by value, so two whole careers can be
        // matched in one expectation.
        return std::tuple{lines, wins, c->Skill1, c->Level};
    };
    const auto first = run(2026);
    EXPECT_EQ(first, run(2026)) << "the same seed, the same career";
    const auto& [lines, wins, skill, level] = first;
    // Six games in each of four years, levels 0 to 3, make 24 lines.
    EXPECT_EQ(lines.size(), 24u);
    EXPECT_EQ(level, 3);
    // The values from here to the skill are pinned to the seed. An added, removed or reordered
    // random draw in the engine shifts the ones after it and changes them, even when the rules
    // stay the same.
    EXPECT_EQ(lines.front(), "3AB 0H 0HR 0BB 0SB");
    EXPECT_EQ(wins, 15);
    EXPECT_EQ(skill, 20);

    // The turn pro: the gear's bonus made permanent, capped at 100.
    auto c = engine.GetCharacter();
    // The character is the one the second run left in the engine. Skill 90 and the crown's bonus
    // of 30 would make 120, so the expected 100 shows both the bonus and the cap.
    c->Skill1 = 90;
    c->ListEquipedItems = {"crown"};
    TestTeam team("City", "Nine");
    PlayerProfile profile;
    // A refused ending must leave things as they were: the same call succeeds once a maker is set,
    // and the team then has exactly one player.
    EXPECT_FALSE(engine.EndProdigy(team, profile)) << "no sport to make the player";
    // The maker copies the first skill as it receives it, so a rating of 100 proves that the gear
    // was added before the maker ran.
    ProdigyEngine::SetProfessionalPlayerMaker([](const ProdigyCharacter& from, SportsTeam&) {
        auto p = std::make_shared<TestPlayer>();
        p->Name = from.Name;
        p->Rating = from.Skill1;
        return p;
    });
    EXPECT_TRUE(engine.EndProdigy(team, profile));
    ASSERT_EQ(team.ListPlayers.size(), 1u);
    EXPECT_EQ(team.ListPlayers[0]->Rating, 100);
    EXPECT_EQ(team.ListPlayers[0]->CurrentContract->duration, 2);
    EXPECT_TRUE(profile.HasPlayedProdigy);
    engine.RestartGame();
    EXPECT_EQ(engine.GetCharacter(), nullptr) << "the stored prodigy is deleted";
}

TEST_F(ProdigyFixture, TheShopTheGearAndTraining) {
    auto c = engine.CreateCharacter("P", "Sam", "Reyes");
    // The starting glove comes from the tuning's InitialItemId and is already worn when the
    // character is created.
    EXPECT_EQ(c->ListEquipedItems, std::vector<std::string>{"glove"});
    EXPECT_EQ(c->University, "Cedar Ridge High");
    // A new prodigy begins with 25 skill points, and creation spends the price of one step up from
    // skill 1.
    EXPECT_EQ(c->SkillPoints, 25 - engine.GetNextSkillLevelPrice(1));
    EXPECT_LE(c->ListShopItemsId.size(), 4u) << "a Thursday: no weekend offer";
    clock.Set(1767398400000); // Saturday 2026-01-03
    engine.GenerateShopItems();
    // The fifth place is the weekend offer, added at the end of the list, after the usual items.
    ASSERT_EQ(c->ListShopItemsId.size(), 5u);
    EXPECT_EQ(c->ListShopItemsId.back(), "crown");
    const auto& crown = *metadata->GetEquipmentById("crown");
    // The legendary price of 300 less 15 percent: 300 - 45 = 255.
    EXPECT_EQ(engine.GetItemPrice(crown), 255);

    // The common bat costs exactly 20, and buying asks for strictly more than the price. Training
    // below accepts the exact amount, 10 for the first entry.
    c->ProdigyPoints = 20;
    engine.BuyItem(*metadata->GetEquipmentById("bat1"));
    EXPECT_EQ(c->ProdigyPoints, 20) << "the exact price is not enough to buy";
    c->ProdigyPoints = 10;
    engine.DoTraining(0);
    EXPECT_EQ(c->ProdigyPoints, 0) << "but it pays for training";
    // There are two trainings, so index 7 is out of range and has to be turned away without
    // touching the price list.
    engine.DoTraining(7);
    engine.EquipItem(*metadata->GetEquipmentById("bat1"));
    engine.EquipItem(*metadata->GetEquipmentById("bat2"));
    engine.EquipItem(*metadata->GetEquipmentById("hat"));
    // One item of each type is worn at a time: the second bat takes the place of the first, while
    // the glove stays and the hat is added.
    EXPECT_EQ(c->ListEquipedItems, (std::vector<std::string>{"glove", "bat2", "hat"}));
    // Slot 0 is the first skill: 1 from the glove and 5 from the second bat. The replaced bat's 3
    // no longer counts. Slot 3 is the fourth skill, where only the glove gives 2.
    EXPECT_EQ(engine.GetItemsBonus(*c, 0), 1 + 5);
    EXPECT_EQ(engine.GetItemsBonus(*c, 3), 2);
}

TEST_F(ProdigyFixture, TheEventChanceGrowsWithEachGameAndResetsOnAMiss) {
    auto event = std::make_shared<ProdigyRandomEvent>(Platform::LoadTag{});
    event->Id = "e1";
    auto list = std::make_shared<ProdigyEventsMetadatas>();
    list->ListEvents = {event};
    ProdigyCharacter c = Character("SS", 0, 1, 1, 1, 1);
    struct Case {
        int32_t games, roll;
        bool fires;
    };
    // An event fires when the roll is below the games counted times 10. One game lets 9 pass and
    // stops 10, four games let 39 pass and stop 40, and with no game counted even a roll of 1
    // misses.
    for (const auto& k : std::vector<Case>{{1, 9, true}, {1, 10, false}, {4, 39, true}, {4, 40, false}, {0, 1, false}}) {
        c.GamesSinceLastPotentialEvent = k.games;
        // Without this, the event drawn in one row would be the latest one met in the next, and
        // the rule against the same event twice in a row would bar it.
        c.ListPreviousEventsId.clear();
        Script({k.roll});
        const auto drawn = ProdigyEventsMetadatas::GenerateEventIfNeeded({list}, *metadata, c);
        EXPECT_EQ(drawn != nullptr, k.fires) << k.games << " " << k.roll;
        EXPECT_EQ(c.GamesSinceLastPotentialEvent, 0) << "a draw or a miss starts the count again";
        if (drawn) {
            EXPECT_EQ(c.ListPreviousEventsId, std::vector<std::string>{"e1"});
            // The drawn event carries its own state while the listed one has none, so the draw
            // returns a copy and the list can be used again.
            EXPECT_NE(drawn->State, nullptr);
            EXPECT_EQ(event->State, nullptr) << "the authored event stays as read";
        }
        Platform::RandomSource::ClearScript();
    }
}

TEST_F(ProdigyFixture, EachEventConditionDecidesItsEligibility) {
    struct Case {
        const char* name;
        std::function<void(ProdigyRandomEvent&)> event;
        std::function<void(ProdigyCharacter&)> character;
        bool eligible;
    };
    auto cond = [](Cond type, float value, std::string prev = "", std::string trait = "") {
        auto c = std::make_shared<ProdigyRandomEventCondition>();
        c->Type = type;
        c->Value = value;
        c->PreviousEventId = std::move(prev);
        c->RequiredTrait = std::move(trait);
        return c;
    };
    auto with = [&](Cond type, float value, std::string prev = "", std::string trait = "") {
        // The returned setup runs later, in the loop, so it captures by copy; prev and trait are
        // parameters that are gone once this helper returns.
        return [=](ProdigyRandomEvent& e) { e.ListConditions.push_back(cond(type, value, prev, trait)); };
    };
    auto none = [](ProdigyCharacter&) {};
    // The limits include their own value: popularity 10 meets 10, and level 2 meets a maximum of
    // 2. The previous events are in order of meeting, so an event in last place is refused, while
    // one further back is refused only if it is unique.
    const std::vector<Case> cases = {
        {"pitchers only, a batter", [](ProdigyRandomEvent& e) { e.ForPitchersOnly = true; }, none, false},
        {"pitchers only, a pitcher", [](ProdigyRandomEvent& e) { e.ForPitchersOnly = true; }, [](ProdigyCharacter& c) { c.Position = "P"; }, true},
        {"batters only, a batter", [](ProdigyRandomEvent& e) { e.ForBattersOnly = true; }, none, true},
        {"both flags: everybody", [](ProdigyRandomEvent& e) { e.ForBattersOnly = e.ForPitchersOnly = true; }, [](ProdigyCharacter& c) { c.Position = "P"; }, true},
        {"max level 1 at level 2", with(Cond::MAX_LEVEL, 1), [](ProdigyCharacter& c) { c.Level = 2; }, false},
        {"max level 2 at level 2", with(Cond::MAX_LEVEL, 2), [](ProdigyCharacter& c) { c.Level = 2; }, true},
        {"min level 1 in high school", with(Cond::MIN_LEVEL, 1), none, false},
        {"popularity 10 reached", with(Cond::POPULARITY, 10), [](ProdigyCharacter& c) { c.Popularity = 10; }, true},
        {"popularity 10 missed", with(Cond::POPULARITY, 10), [](ProdigyCharacter& c) { c.Popularity = 9; }, false},
        {"skill level", with(Cond::LEVEL_SKILL, 6), none, false},
        {"morale level", with(Cond::LEVEL_MORALE, 5), none, true},
        {"confidence level", with(Cond::LEVEL_CONFIDENCE, 5.5f), none, false},
        {"a previous event met", with(Cond::PREVIOUS_EVENT, 0, "old"), [](ProdigyCharacter& c) { c.ListPreviousEventsId = {"old", "x"}; }, true},
        {"a previous event not met", with(Cond::PREVIOUS_EVENT, 0, "old"), none, false},
        {"a trait held", with(Cond::TRAIT, 0, "", "Leader"), [](ProdigyCharacter& c) { c.ListPersonalityTraits = {"Leader"}; }, true},
        {"a trait missing", with(Cond::TRAIT, 0, "", "Leader"), none, false},
        {"love at least 2", with(Cond::LOVE_MIN_LEVEL, 2), [](ProdigyCharacter& c) { c.LoveLevel = 2; }, true},
        {"no love, with a girlfriend", with(Cond::NO_LOVE, 0), [](ProdigyCharacter& c) { c.LoveLevel = 1; }, false},
        {"no love, single", with(Cond::NO_LOVE, 0), none, true},
        {"an unknown condition tests nothing", with(static_cast<Cond>(42), 0), none, true},
        {"unique and met before", [](ProdigyRandomEvent& e) { e.IsUnique = true; }, [](ProdigyCharacter& c) { c.ListPreviousEventsId = {"ev", "x"}; }, false},
        {"not unique, met before", [](ProdigyRandomEvent&) {}, [](ProdigyCharacter& c) { c.ListPreviousEventsId = {"ev", "x"}; }, true},
        {"never twice in a row", [](ProdigyRandomEvent&) {}, [](ProdigyCharacter& c) { c.ListPreviousEventsId = {"x", "ev"}; }, false},
    };
    for (const auto& k : cases) {
        // Both records are new for each row. The base case is a shortstop at level 0, and a row
        // changes only what its rule looks at.
        ProdigyRandomEvent e{Platform::LoadTag{}};
        e.Id = "ev";
        k.event(e);
        ProdigyCharacter c = Character("SS", 0, 1, 1, 1, 1);
        k.character(c);
        EXPECT_EQ(ProdigyEventsMetadatas::IsEligible(e, c), k.eligible) << k.name;
    }
}

TEST_F(ProdigyFixture, EachRewardOfAPickedChoiceKeepsItsBounds) {
    struct Case {
        const char* name;
        Reward type;
        float value;
        std::function<int32_t(const ProdigyCharacter&)> field;
        int32_t expected;
    };
    // Float rewards are cut toward zero before they are applied: 7.9 gives 7, and -2.7 takes 2
    // from a morale of 5, leaving 3, where rounding down would leave 2.
    const std::vector<Case> cases = {
        {"prodigy points", Reward::ProdigyPoints, 7.9f, [](const auto& c) { return c.ProdigyPoints; }, 7},
        {"skill points", Reward::SkillPoints, -3, [](const auto& c) { return c.SkillPoints; }, 22},
        {"popularity has no floor", Reward::Popularity, -30, [](const auto& c) { return c.Popularity; }, -30},
        {"skill level stops at 10", Reward::LevelSkill, 9, [](const auto& c) { return c.LevelSkills; }, 10},
        {"-2.7 morale lowers it by 2", Reward::LevelMorale, -2.7f, [](const auto& c) { return c.LevelMorale; }, 3},
        {"morale never below 0", Reward::LevelMorale, -20, [](const auto& c) { return c.LevelMorale; }, 0},
        {"confidence", Reward::LevelConfidence, 2, [](const auto& c) { return c.LevelConfidence; }, 7},
        {"an unknown reward is confidence", static_cast<Reward>(99), -1, [](const auto& c) { return c.LevelConfidence; }, 4},
        {"love", Reward::LoveLevel, 3, [](const auto& c) { return c.LoveLevel; }, 3},
    };
    for (const auto& k : cases) {
        // A new character per row brings back the starting values the results count from: 25 skill
        // points, levels of 5, and zero points, popularity and love.
        engine.ImportGameSave(std::make_shared<ProdigyCharacter>());
        ProdigyRandomEventChoice choice;
        auto reward = std::make_shared<ProdigyEventReward>();
        reward->Type = k.type;
        reward->Value = k.value;
        choice.ListRewards = {reward};
        engine.ApplyEventRewards(ProdigyRandomEvent(), choice);
        EXPECT_EQ(k.field(*engine.GetCharacter()), k.expected) << k.name;
    }
    ProdigyRandomEventChoice traits;
    for (int i = 0; i < 2; ++i) {
        auto t = std::make_shared<ProdigyEventReward>();
        t->Type = Reward::Trait;
        t->NewTrait = "Leader";
        traits.ListRewards.push_back(t);
    }
    engine.ApplyEventRewards(ProdigyRandomEvent(), traits);
    // Traits are appended without a check for duplicates, so the same one given twice is listed
    // twice.
    EXPECT_EQ(engine.GetCharacter()->ListPersonalityTraits, (std::vector<std::string>{"Leader", "Leader"}));
}

TEST_F(ProdigyFixture, LongerPlaceholdersAreFilledBeforeTheShorterOnes) {
    ProdigyCharacter c = Character("SS", 0, 1, 1, 1, 1);
    c.Name = "Reyes";
    c.EntourageGirlfriend = "Mia";
    c.EntourageBestFriend = "Leo";
    c.EntourageCoachName = "Hart";
    c.University = "Cedar Ridge High";
    ProdigyRandomEvent e{Platform::LoadTag{}};
    // The random name and the teammate are read from the event's state, which must therefore exist
    // before the text is filled in.
    e.State = std::make_shared<ProdigyRandomEventState>();
    e.State->RandomName = "Ivy";
    e.State->Teammate = "Cole";
    // NAME is part of RNAME, and FRIEND is part of GIRLFRIEND. Filling the short ones first would
    // leave "RReyes" and "GIRLLeo" in the text.
    EXPECT_EQ(ProdigyEventsMetadatas::GetRandomEventText(e, "RNAME met NAME, GIRLFRIEND and FRIEND with COACH of PUNIV; TEAMMATE too.",
                                                         *metadata, c),
              "Ivy met Reyes, Mia and Leo with Hart of Cedar Ridge High; Cole too.");
}

} // namespace

namespace {

TEST_F(ProdigyFixture, TheAuthoredTuningPlaysAWholeCareer) {
    const auto authored = ProdigyMetadata::Load();
    // Replaces the fixture's small tuning before the character is created, so his first item and
    // shop already come from the authored data.
    engine.InitMetadata(authored, nullptr);
    auto c = engine.CreateCharacter("P", "Sam", "Reyes");
    int events = 0;
    for (int year = 0; year < 4; ++year) {
        for (int g = 0; g < authored->DaysInSeason; ++g) {
            engine.SimulateGame(*c);
            // The draw follows each game because SimulateGame raises the count that the chance
            // grows with, and the draw sets it back.
            if (const auto e = ProdigyEventsMetadatas::GenerateEventIfNeeded(authored->ListEventsMetadata, *authored, *c)) {
                ++events;
                // Takes the first choice without looking, so this run also relies on each drawn
                // event having at least one.
                engine.ApplyEventRewards(*e, *e->ListChoices.front());
            }
        }
        // Three changes of year give four seasons; the career counts as over in the last one,
        // without a fourth change.
        if (year < 3) engine.StartNextYear();
    }
    EXPECT_TRUE(engine.IsProdigyCareerOver());
    EXPECT_GT(events, 0);
    EXPECT_GT(c->ProdigyPoints, 0);
}

} // namespace
