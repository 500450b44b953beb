/*
 * Checks castle construction, daily production and guild war contests against worked numbers, with
 * both the clock and the dice under the test's control. CastleTest puts a small building catalogue
 * into the CastleEngine singleton and installs a configuration; CastleProductionTest adds a season
 * with teams, and GuildWarTournamentTest widens it to a four-team war. Tests start constructions,
 * move the fake clock, then ask the engine for finished buildings or end a season day. Random
 * outcomes come from values queued with ScriptInts, which must be queued before the call that
 * draws them and in the order it draws them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "../GuildTestSupport.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/GuildCastle.h"
#include "guild/castle/GuildWarTournament.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildSeason.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace Guild;
using GeneratorType = GuildBuildingGenerator::GeneratorType;
using GeneratorFrequency = GuildBuildingGenerator::GeneratorFrequency;
using Platform::RandomSource;

namespace {

constexpr int64_t SECOND = 1000;

// ValuePerLevel is multiplied by the building's level. Settings that belong to one type, such as
// SkillType, UnitId or a probability, keep their defaults here, so the caller has to set them on
// the returned object.
std::shared_ptr<GuildBuildingGenerator> Generator(GeneratorType type, float value,
                                                  GeneratorFrequency frequency = GeneratorFrequency::Daily) {
    auto g = std::make_shared<GuildBuildingGenerator>();
    g->Type = type;
    g->ValuePerLevel = value;
    g->Frequency = frequency;
    return g;
}

// Price and time are multiplied by their factor once per level already reached: with 300 and 1.5,
// the first construction costs 300, the upgrade from level 1 costs 450 and the one from level 2
// costs 675. IsCastle is not set here, so the caller has to flag the castle building.
std::shared_ptr<GuildBuilding> Building(std::string id, int price, float priceFactor, int time, float timeFactor,
                                        std::vector<std::shared_ptr<GuildBuildingGenerator>> generators) {
    auto b = std::make_shared<GuildBuilding>(Platform::LoadTag{});
    b->Id = b->Name = std::move(id);
    b->InitialPrice = price;
    b->UpgradePriceFactor = priceFactor;
    b->MaxLevel = 10;
    b->InitialBuildingTime = time;
    b->UpgradeTimeFactor = timeFactor;
    b->ListGenerators = std::move(generators);
    return b;
}

// Holds the state the castle tests share. clockScope refers to clock and is declared after it, so
// that on destruction the scope ends while its clock still exists. The engine, the configuration
// and the random script outlive a single test, which is why SetUp and TearDown both reset.
class CastleTest : public ::testing::Test {
protected:
    Platform::ScopedRandomSeed seed{4242};
    Platform::FakeClock clock{1767225600000, 60};
    Platform::ScopedClock clockScope{clock};
    std::optional<ScopedGuildConfiguration> configuration;
    std::shared_ptr<CastleMetadatas> metadatas = std::make_shared<CastleMetadatas>();
    // These generators are members because the catalogue's buildings hold the same shared objects.
    // A test that changes gems->ProbabilityToGenerateHardCurrency changes what GEMS produces
    // without rebuilding anything.
    std::shared_ptr<GuildBuildingGenerator> gems = Generator(GeneratorType::CastleHardCurrency, 2.0f);
    std::shared_ptr<GuildBuildingGenerator> lore = Generator(GeneratorType::Skill, 0.0f);
    std::shared_ptr<GuildBuildingGenerator> footmen = Generator(GeneratorType::GuildWarUnit, 1.0f);

    void SetUp() override {
        // Runs first so that leftovers of earlier tests go before the catalogue is installed; done
        // later, it could clear what this method has just set up.
        Platform::ResetAllForTests();
        auto keep = Building("KEEP", 800, 1.5f, 100, 2.0f, {Generator(GeneratorType::CastleSoftCurrency, 25.0f)});
        // This flag, not the id, makes KEEP the castle: InitCastle builds it and GetCastleLevel
        // reads its level.
        keep->IsCastle = true;
        lore->SkillType = SkillType::Knowledge;
        // The chance is per level, so a LIBRARY at level 2 trains with a chance of 20 %. The
        // generator's value of 0.0 does not matter to training, which adds a single point.
        lore->ProbabilityToGenerateSkillPoint = 10;
        // Ties BARRACKS to unit 1, whose war bonus is then the level of that building. No building
        // names unit 2, so it fights without a bonus.
        footmen->UnitId = 1;
        metadatas->ListBuildings = {
            keep,
            Building("GOLD", 300, 1.5f, 60, 1.5f, {Generator(GeneratorType::GuildTeamGold, 10.5f)}),
            Building("WEEK", 300, 1.5f, 60, 1.5f,
                     {Generator(GeneratorType::GuildTeamGold, 40.0f, GeneratorFrequency::Weekly)}),
            Building("BANNER", 300, 1.5f, 60, 1.5f, {Generator(GeneratorType::GuildXp, 10.0f)}),
            Building("GEMS", 300, 1.5f, 60, 1.5f, {gems}),
            Building("SPEED", 300, 1.5f, 60, 1.5f, {Generator(GeneratorType::BuildingSpeed, 0.1f)}),
            Building("BARRACKS", 300, 1.5f, 60, 1.5f, {footmen}),
            Building("LIBRARY", 300, 1.5f, 60, 1.5f, {lore}),
        };
        auto unit = [](int id, int dice) {
            auto u = std::make_shared<GuildWarUnit>();
            u->Id = id;
            u->Name = "unit" + std::to_string(id);
            u->ContestDice = dice;
            return u;
        };
        metadatas->ListGuildWarUnits = {unit(1, 10), unit(2, 6)};
        CastleEngine::Instance().Metadatas = metadatas;

        auto data = GuildTest::MakeMiniData();
        data->MaxGuildLevel = 10;
        data->GuildXpInitialCost = 1000;
        data->GuildXpLevelUpCoeff = 1.5f;
        configuration.emplace(GuildTest::MakeConfiguration(data));
    }
    void TearDown() override {
        Platform::ResetAllForTests();
        // Scripted values that a test did not use up would otherwise be drawn by the next one.
        RandomSource::ClearScript();
    }

    CastleEngine& Engine() { return CastleEngine::Instance(); }
    const GuildBuilding& Kind(const std::string& id) { return *metadatas->GetBuildingById(id); }
    // A castle whose buildings stand at the given levels, nothing under construction.
    static std::shared_ptr<GuildCastle> CastleWith(std::initializer_list<std::pair<const char*, int>> levels) {
        auto castle = std::make_shared<GuildCastle>();
        for (const auto& [id, level] : levels) {
            auto instance = std::make_shared<GuildBuildingInstance>(id);
            instance->Level = level;
            // Instances keep the order given, and tests with several constructions rely on it,
            // because finished buildings are reported by their position in this list.
            castle->ListBuildingInstances.push_back(instance);
        }
        return castle;
    }
};

// A fresh castle object already holds 1000 soft, 1 hard and one worker. InitCastle adds the castle
// building at level 1 without charging its price of 800 or occupying the worker.
TEST_F(CastleTest, ANewCastleHasTheCastleBuilt) {
    auto castle = Engine().InitCastle();
    EXPECT_EQ(castle->SoftCurrency, 1000);
    EXPECT_EQ(castle->HardCurrency, 1);
    EXPECT_EQ(castle->TotalWorkers, 1);
    EXPECT_EQ(castle->GetAvailableWorkers(), 1);
    ASSERT_EQ(castle->ListBuildingInstances.size(), 1u);
    EXPECT_EQ(castle->ListBuildingInstances[0]->BuildingId, "KEEP");
    EXPECT_EQ(castle->ListBuildingInstances[0]->Level, 1);
    EXPECT_FALSE(castle->ListBuildingInstances[0]->IsConstructionInProgress);
    EXPECT_EQ(Engine().GetCastleLevel(*castle), 1);

    metadatas->ListBuildings[0]->IsCastle = false;
    EXPECT_EQ(Engine().GetCastleLevel(*castle), 0);
}

TEST_F(CastleTest, PricesAndTimesFollowTheirCurves) {
    // The level is the one already reached, so 0 prices the first construction. For 500 and 1.5 at
    // level 2 the soft price is 500 x 1.5 x 1.5 = 1125, and the hard price is a hundredth of it,
    // cut to 11. A factor of 0 still gives 500 at level 0, since the power 0 yields 1. 1000 x 3^30
    // does not fit in 32 bits and has to stop at INT32_MAX.
    struct Case {
        int initial;
        float factor;
        int level, soft, hard;
    } const cases[] = {
        {500, 0.0f, 0, 500, 5},   {500, 1.5f, 2, 1125, 11}, {250, 1.5f, 0, 250, 2},
        {500, 0.0f, 3, 0, 0},     {1000, 3.0f, 30, INT32_MAX, INT32_MAX / 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " x " + std::to_string(c.factor) + "^" + std::to_string(c.level));
        auto b = Building("B", c.initial, c.factor, c.initial, c.factor, {});
        EXPECT_EQ(b->GetUpgradePrice(c.level), c.soft);
        EXPECT_EQ(b->GetUpgradeHardPrice(c.level), c.hard);
        EXPECT_EQ(b->GetConstructionTime(c.level), c.soft); // same curve, in seconds
    }
}

// A construction with a soft price costs at least one hard unit, and no price goes below zero
// (a negative base, or a negative factor at an odd level).
TEST_F(CastleTest, CheapBuildingsAreNotFreeInHardCurrencyAndNoPriceIsNegative) {
    // 99 / 100 would be cut to 0, so the hard price is raised to 1 as long as the soft price is
    // above zero. With a negative factor the parity of the level decides: 500 x -1.5 is -750 and
    // becomes 0, while 500 x -2 x -2 is 2000 and costs 20 hard.
    struct Case {
        int initial;
        float factor;
        int level, soft, hard;
    } const cases[] = {
        {99, 1.0f, 0, 99, 1}, {1, 1.5f, 0, 1, 1}, {150, 1.0f, 1, 150, 1}, {0, 1.5f, 0, 0, 0},
        {-50, 1.5f, 0, 0, 0}, {-50, 1.5f, 2, 0, 0}, {500, -1.5f, 1, 0, 0}, {500, -2.0f, 2, 2000, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + " x " + std::to_string(c.factor) + "^" + std::to_string(c.level));
        auto b = Building("B", c.initial, c.factor, 60, 1.5f, {});
        EXPECT_EQ(b->GetUpgradePrice(c.level), c.soft);
        EXPECT_EQ(b->GetUpgradeHardPrice(c.level), c.hard);
    }

    // Charged as priced: one gem for a 99-coin building, none to spare means no construction.
    auto cheap = Building("CHEAP", 99, 1.5f, 60, 1.5f, {});
    auto castle = std::make_shared<GuildCastle>();
    castle->HardCurrency = 0;
    // A null instance stands for a building the castle does not have yet. A refusal must change
    // nothing: no instance is added, and the 1000 soft coins are not used in place of the missing
    // gem.
    EXPECT_FALSE(Engine().StartBuilding(*castle, *cheap, nullptr, true));
    EXPECT_EQ(castle->GetBuildingInstance("CHEAP"), nullptr);
    EXPECT_EQ(castle->SoftCurrency, 1000);
    castle->HardCurrency = 1;
    EXPECT_TRUE(Engine().StartBuilding(*castle, *cheap, nullptr, true));
    EXPECT_EQ(castle->HardCurrency, 0);
    EXPECT_EQ(castle->SoftCurrency, 1000);

    // A building priced below zero is free, and pays nothing back.
    auto odd = Building("ODD", -300, 1.5f, 60, 1.5f, {});
    auto other = std::make_shared<GuildCastle>();
    EXPECT_TRUE(Engine().StartBuilding(*other, *odd, nullptr, false));
    EXPECT_EQ(other->SoftCurrency, 1000);
}

TEST_F(CastleTest, StartingAConstructionChargesTheChosenCurrency) {
    // The columns soft and gems are the balances before the call. GOLD costs 300 x 1.5 x 1.5 = 675
    // at level 2, so 700 leaves 25 and 674 is refused; in hard currency 675 becomes 6 and the
    // first construction's 300 becomes 3. The currency that was not chosen stays as it was.
    struct Case {
        const char* name;
        bool hard;
        int soft, gems, level;
        bool started;
        int softLeft, gemsLeft;
    } const cases[] = {
        {"soft, first construction", false, 1000, 1, 0, true, 700, 1},
        {"soft, level 2 costs 675", false, 700, 0, 2, true, 25, 0},
        {"soft short by one", false, 674, 0, 2, false, 674, 0},
        {"hard, 675 soft is 6", true, 0, 6, 2, true, 0, 0},
        {"hard short", true, 0, 5, 2, false, 0, 5},
        {"hard, first is 3", true, 0, 3, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto castle = std::make_shared<GuildCastle>();
        castle->SoftCurrency = c.soft;
        castle->HardCurrency = c.gems;
        std::shared_ptr<GuildBuildingInstance> instance;
        if (c.level > 0) {
            instance = std::make_shared<GuildBuildingInstance>("GOLD");
            instance->Level = c.level;
            castle->ListBuildingInstances = {instance};
        }
        EXPECT_EQ(Engine().StartBuilding(*castle, Kind("GOLD"), instance.get(), c.hard), c.started);
        EXPECT_EQ(castle->SoftCurrency, c.softLeft);
        EXPECT_EQ(castle->HardCurrency, c.gemsLeft);
        auto built = castle->GetBuildingInstance("GOLD");
        // A refused first construction leaves no instance and a refused upgrade leaves an idle
        // one, so the null test comes first and both cases read as false.
        EXPECT_EQ(built && built->IsConstructionInProgress, c.started);
        EXPECT_EQ(castle->GetAvailableWorkers(), c.started ? 0 : 1);
    }
}

// Follows one building from its first construction into its upgrade. The level is raised by
// CheckForFinishedBuildings, so Level is up to date only after that check has run past the end
// time.
TEST_F(CastleTest, AConstructionEndsOnTheClockAndRaisesTheLevel) {
    auto castle = Engine().InitCastle();
    ASSERT_TRUE(Engine().StartBuilding(*castle, Kind("GOLD"), nullptr, false));
    auto gold = castle->GetBuildingInstance("GOLD");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->Level, 0);
    EXPECT_EQ(gold->EndConstructionTime.TimeKind, Platform::DateTime::Kind::Utc);
    EXPECT_EQ(gold->GetRemainingMs(), 60 * SECOND);

    clock.Advance(60 * SECOND); // ends strictly after its end time
    EXPECT_FALSE(gold->IsConstructionOver());
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle), nullptr);
    clock.Advance(1);
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle), gold);
    EXPECT_EQ(gold->Level, 1);
    EXPECT_FALSE(gold->IsConstructionInProgress);
    // The call above has cleared the in-progress flag, so a repeated check finds nothing and
    // cannot raise the level twice.
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle), nullptr);

    // The upgrade: price and time of level 1.
    castle->SoftCurrency = 450;
    // Passing the existing instance makes this an upgrade from level 1: 300 x 1.5 = 450 coins, the
    // whole balance, and 60 x 1.5 = 90 seconds.
    ASSERT_TRUE(Engine().StartBuilding(*castle, Kind("GOLD"), gold.get(), false));
    EXPECT_EQ(castle->SoftCurrency, 0);
    EXPECT_EQ(gold->GetRemainingMs(), 90 * SECOND);
}

TEST_F(CastleTest, SpeedBuildingsShortenLaterConstructions) {
    // SPEED takes 10 % off per level. Level 3 leaves 70 % of 200 s, or 140 s. Level 10 leaves
    // nothing, yet the construction is not over in the same millisecond, because its end must lie
    // strictly in the past. Level 12 puts the end before the start, so it is over at once, while
    // the remaining time reads 0 and not a negative number.
    struct Case {
        int speedLevel;
        int64_t remainingMs; // of the keep's 200 s upgrade
        bool overAtOnce;
    } const cases[] = {{0, 200 * SECOND, false}, {3, 140 * SECOND, false}, {10, 0, false}, {12, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("speed level " + std::to_string(c.speedLevel));
        auto castle = CastleWith({{"KEEP", 1}, {"SPEED", c.speedLevel}});
        // The castle's own StartBuilding takes no currency argument, unlike the engine's. Through
        // the engine this upgrade would be refused, as it costs 800 x 1.5 = 1200 and a fresh
        // castle holds 1000.
        auto keep = castle->StartBuilding(*metadatas, Kind("KEEP"));
        EXPECT_EQ(keep->GetRemainingMs(), c.remainingMs);
        EXPECT_EQ(keep->IsConstructionOver(), c.overAtOnce);
        clock.Advance(1);
        EXPECT_EQ(keep->IsConstructionOver(), c.remainingMs == 0);
    }
}

// One check finishes one construction, so a caller has to repeat it until it returns null. The
// order is that of the castle's list: GOLD comes out first although BANNER was started before it.
TEST_F(CastleTest, ConstructionsOverTogetherFinishOnSuccessiveChecks) {
    auto castle = CastleWith({{"KEEP", 2}, {"GOLD", 1}, {"BANNER", 1}});
    castle->TotalWorkers = 3;
    castle->StartBuilding(*metadatas, Kind("BANNER"));
    castle->StartBuilding(*metadatas, Kind("GOLD"));
    EXPECT_EQ(castle->GetAvailableWorkers(), 1);
    clock.Advance(3600 * SECOND);
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle)->BuildingId, "GOLD");
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle)->BuildingId, "BANNER");
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle), nullptr);
    EXPECT_EQ(castle->GetBuildingLevel("GOLD"), 2);
    EXPECT_EQ(castle->GetBuildingLevel("BANNER"), 2);
    EXPECT_EQ(castle->GetBuildingLevel("ABSENT"), 0);
}

TEST_F(CastleTest, SettingTheClockBackOrChangingTimeZoneNeverEndsAConstructionEarly) {
    auto castle = Engine().InitCastle();
    ASSERT_TRUE(Engine().StartBuilding(*castle, Kind("GOLD"), nullptr, false));
    auto gold = castle->GetBuildingInstance("GOLD");
    const int64_t start = clock.UtcNowMs();

    clock.Set(start - 86400 * SECOND); // a day back
    // The end is stored as an instant, not as a countdown, so 61 seconds on a clock set back a day
    // do not complete a 60-second construction: its end is still almost a day ahead.
    clock.Advance(61 * SECOND);
    EXPECT_FALSE(gold->IsConstructionOver());
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle), nullptr);

    {
        // Same instant, twelve hours further east: the end is the same UTC instant.
        Platform::FakeClock east(start + 30 * SECOND, 12 * 60);
        // Replaces the fixture's clock until the block closes. Halfway through the 60 s, 30 s
        // remain whatever the zone.
        Platform::ScopedClock eastScope(east);
        EXPECT_FALSE(gold->IsConstructionOver());
        EXPECT_EQ(gold->GetRemainingMs(), 30 * SECOND);
    }
    clock.Set(start + 61 * SECOND);
    EXPECT_EQ(Engine().CheckForFinishedBuildings(*castle), gold);
    EXPECT_EQ(gold->Level, 1);
}

TEST_F(CastleTest, ASavedCastleKeepsItsConstruction) {
    auto castle = Engine().InitCastle();
    ASSERT_TRUE(Engine().StartBuilding(*castle, Kind("GOLD"), nullptr, false));
    auto loaded = Platform::Json::Read<GuildCastle>(Platform::Json::Write(*castle), "castle");
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*castle, loaded, &where)) << where;
    // The loaded copy must also complete the construction begun before saving, which needs both
    // its in-progress flag and its end time.
    clock.Advance(61 * SECOND);
    EXPECT_EQ(Engine().CheckForFinishedBuildings(loaded)->BuildingId, "GOLD");
}

// Adds a season with two teams. guild has two members so that a training draw has a choice, and
// rival has neither players nor a castle, which shows what a team without production looks like.
// CastleTest::SetUp has to run first, because the characters are built from the configuration it
// installs.
class CastleProductionTest : public CastleTest {
protected:
    std::shared_ptr<GuildSeason> season = std::make_shared<GuildSeason>();
    std::shared_ptr<GuildTeam> guild = std::make_shared<GuildTeam>();
    std::shared_ptr<GuildTeam> rival = std::make_shared<GuildTeam>();

    void SetUp() override {
        CastleTest::SetUp();
        const auto& data = GuildConfiguration::Current()->GetGameMasterData();
        for (const char* name : {"Ada", "Bram"}) {
            auto human = std::make_shared<GuildHuman>(Platform::LoadTag{});
            human->Name = name;
            human->AssignNewCharacter(GuildCharacter::FromClass(*data.ListClassMetadatas[0], name));
            guild->ListPlayers.push_back(human);
        }
        season->ListTeams = {rival, guild};
    }
    int32_t LoreProgress(size_t member) {
        auto skill = GuildConfiguration::Current()->GetSkillByType(SkillType::Knowledge);
        return guild->ListPlayers[member]->Character->GetSkillProgression(*skill);
    }
};

TEST_F(CastleProductionTest, DailyAndWeeklyGeneratorsProduceByLevel) {
    guild->GuildCastle = CastleWith({{"KEEP", 2}, {"GOLD", 3}, {"WEEK", 1}, {"BANNER", 2}, {"SPEED", 4}});
    auto underConstruction = std::make_shared<GuildBuildingInstance>("GOLD");
    guild->GuildCastle->ListBuildingInstances.push_back(underConstruction); // level 0: nothing
    // GOLD at level 3 gives 10.5 x 3 = 31.5, credited as 31. WEEK adds its 40 on week day 3,
    // making 71, and nothing on days 2 and 4. KEEP pays 25 x 2 = 50 coins, and BANNER's 10 x 2 =
    // 20 counts in both Xp and SeasonXp.
    struct Case {
        int weekDay, gold;
    } const cases[] = {{2, 31}, {3, 71}, {4, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE("week day " + std::to_string(c.weekDay));
        guild->Gold = guild->Xp = guild->SeasonXp = 0;
        guild->GuildCastle->SoftCurrency = 0;
        season->CurrentWeekDay = c.weekDay;
        const auto draws = RandomSource::DrawCount();
        Engine().OnSeasonDayFinished(*season);
        EXPECT_EQ(guild->Gold, c.gold);
        EXPECT_EQ(guild->GuildCastle->SoftCurrency, 50);
        EXPECT_EQ(guild->Xp, 20);
        EXPECT_EQ(guild->SeasonXp, 20);
        // None of these generators depends on chance, so the day must draw no random number; an
        // extra draw would shift whatever is drawn later from the same source.
        EXPECT_EQ(RandomSource::DrawCount(), draws);
        EXPECT_EQ(rival->Gold, GuildTeam::STARTING_GOLD); // no castle, no production
    }
}

TEST_F(CastleProductionTest, ProductionFollowsTheConstructionsOverTheClock) {
    guild->GuildCastle = Engine().InitCastle();
    auto& castle = *guild->GuildCastle;
    season->CurrentWeekDay = 1;
    guild->Gold = 0;
    ASSERT_TRUE(Engine().StartBuilding(castle, Kind("GOLD"), nullptr, false));
    Engine().OnSeasonDayFinished(*season); // still building: nothing yet
    EXPECT_EQ(guild->Gold, 0);
    clock.Advance(3600 * SECOND);
    ASSERT_TRUE(Engine().CheckForFinishedBuildings(castle));
    Engine().OnSeasonDayFinished(*season);
    EXPECT_EQ(guild->Gold, 10);
    // The new castle's 1000 less the 300 for GOLD, plus KEEP's 25 on each of the two days. GOLD
    // itself paid on the second day only, 10.5 cut to 10.
    EXPECT_EQ(castle.SoftCurrency, 700 + 25 + 25);
}

TEST_F(CastleProductionTest, HardCurrencyComesWithItsChance) {
    guild->GuildCastle = CastleWith({{"GEMS", 3}});
    // A roll at or below the chance gains 2 x level 3 = 6, so at 20 % a 20 passes and a 21 fails.
    // The chance does not grow with the level, unlike that of training: at 60 % the 21 would have
    // passed. The roll is taken even at a chance of 0, as the emptied script shows.
    struct Case {
        int probability, roll, gained;
    } const cases[] = {{100, 100, 6}, {0, 1, 0}, {20, 20, 6}, {20, 21, 0}};
    for (const auto& c : cases) {
        gems->ProbabilityToGenerateHardCurrency = c.probability;
        guild->GuildCastle->HardCurrency = 0;
        RandomSource::ScriptInts({c.roll});
        Engine().OnSeasonDayFinished(*season);
        EXPECT_EQ(guild->GuildCastle->HardCurrency, c.gained) << c.probability << "% rolled " << c.roll;
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    }
}

TEST_F(CastleProductionTest, ASkillBuildingTrainsOneMemberDrawnAtRandom) {
    guild->GuildCastle = CastleWith({{"LIBRARY", 2}});
    RandomSource::ScriptInts({21}); // above 10 % x level 2: no training, no member drawn
    Engine().OnSeasonDayFinished(*season);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(LoreProgress(0) + LoreProgress(1), 0);

    // The first value meets the limit of 10 x level 2 and passes; the second is the index of the
    // member, so Bram gains the point.
    RandomSource::ScriptInts({20, 1});
    Engine().OnSeasonDayFinished(*season);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(LoreProgress(0), 0);
    EXPECT_EQ(LoreProgress(1), 1);
}

TEST_F(CastleTest, GuildWarBonusIsTheLevelOfTheUnitsBuilding) {
    auto castle = CastleWith({{"KEEP", 3}, {"BARRACKS", 4}});
    // This local is the unit and hides the fixture's generator of the same name, whose UnitId
    // leads from the unit to BARRACKS.
    const auto& footmen = *metadatas->GetUnitById(1);
    const auto& scouts = *metadatas->GetUnitById(2);
    EXPECT_EQ(Engine().GetGuildWarBonusForUnit(*castle, footmen), 4);
    EXPECT_EQ(Engine().GetGuildWarBonusForUnit(*castle, scouts), 0);
    EXPECT_EQ(Engine().GetGuildWarBonusForUnit(*CastleWith({{"KEEP", 3}}), footmen), 0);
    EXPECT_EQ(metadatas->GetUnitById(9), nullptr);

    RandomSource::ScriptInts({7});
    EXPECT_EQ(Engine().RollContestScore(*castle, footmen), 11);
}

TEST_F(CastleTest, GeneratorLabelsShowAtLeastLevelOne) {
    GuildTest::FakeStrings strings;
    strings.Arrays.set(GuildBuildingGenerator::LABELS_KEY,
                       {"+{0} gold", "+{0} coins", "+{0} gems", "+{0} xp", "-{0:0.##}% time", "expedition {0}",
                        "research {0}", "+{0} unit", "+{0} {1} training"});
    strings.Texts.set(GuildBuildingGenerator::PROBABILITY_KEY, "{0}%: ");

    auto skill = Generator(GeneratorType::Skill, 0.0f);
    skill->SkillType = SkillType::GuildMaster;
    skill->ProbabilityToGenerateSkillPoint = 5;
    auto gemsLabel = Generator(GeneratorType::CastleHardCurrency, 1.0f);
    gemsLabel->ProbabilityToGenerateHardCurrency = 20;
    // Level 0 is shown as level 1, so a building not yet built still promises 10.5 gold. Labels
    // keep the fraction that production cuts off. For training the level raises the chance, 5 x 4
    // = 20 %, and the amount stays 1; for gems it raises the amount and the chance stays 20 %.
    struct Case {
        std::shared_ptr<GuildBuildingGenerator> generator;
        int level;
        const char* label;
    } const cases[] = {
        {Generator(GeneratorType::GuildTeamGold, 10.5f), 0, "+10.5 gold"},
        {Generator(GeneratorType::GuildTeamGold, 10.5f), 2, "+21 gold"},
        {Generator(GeneratorType::BuildingSpeed, 0.05f), 3, "-15% time"},
        {gemsLabel, 2, "20%: +2 gems"},
        {skill, 0, "5%: +1 GuildMaster training"},
        {skill, 4, "20%: +1 GuildMaster training"},
    };
    // Single precision shows 0.05 x 3 x 100 as 15.000001: the texts carry their own number format.
    for (const auto& c : cases)
        EXPECT_EQ(c.generator->GetGeneratorLabel(strings, c.level), c.label);

    auto b = Building("B", 1, 1, 1, 1, {Generator(GeneratorType::GuildXp, 2.0f), skill});
    EXPECT_EQ(b->GetEffectsLabel(strings, 1), "+2 xp\n5%: +1 GuildMaster training");
}

// A war between the player's guild (first) and three rivals, on scripted dice.
class GuildWarTournamentTest : public CastleProductionTest {
protected:
    std::shared_ptr<GuildTeam> second = std::make_shared<GuildTeam>();
    std::shared_ptr<GuildTeam> third = std::make_shared<GuildTeam>();

    void SetUp() override {
        CastleProductionTest::SetUp();
        // Replaces the two-team season of the base class. rival stands first in it and has no
        // castle, so tests can tell the player's guild from the first team listed and see a castle
        // being made for rival.
        season->ListTeams = {rival, guild, second, third};
        guild->GuildCastle = CastleWith({{"KEEP", 1}, {"BARRACKS", 4}});
        second->GuildCastle = CastleWith({{"KEEP", 1}});
        third->GuildCastle = CastleWith({{"KEEP", 1}});
    }
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<GuildTeam>>& teams) {
        std::vector<std::string> names;
        for (const auto& t : teams) names.push_back(t->Id);
        return names;
    }
};

TEST_F(GuildWarTournamentTest, ContestsRankByCastleBonusPlusDieAndStandingsKeepParticipantOrderOnTies) {
    // The 3 is what first place earns in a contest, and each further place earns one point less.
    // Dice are taken in participant order: guild 3 + 4 = 7, rival 7, second 5, third 7.
    GuildWarTournament war({guild, rival, second, third}, 3);
    const auto& footmen = *metadatas->GetUnitById(1); // the barracks give the player's guild +4
    const auto& scouts = *metadatas->GetUnitById(2);

    RandomSource::ScriptInts({3, 7, 5, 7});
    auto lines = war.PlayContest(footmen);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    ASSERT_TRUE(rival->GuildCastle) << "a guild without a castle gets one to fight with";
    struct Line {
        std::shared_ptr<GuildTeam> team;
        int value, points;
    };
    // 7, 7, 7, 5: equal values keep participant order; the last of four gets 3 - 3 = 0.
    const std::vector<Line> first = {{guild, 7, 3}, {rival, 7, 2}, {third, 7, 1}, {second, 5, 0}};
    ASSERT_EQ(lines.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(lines[i].Team, first[i].team) << i;
        EXPECT_EQ(lines[i].Value, first[i].value) << i;
        EXPECT_EQ(lines[i].Points, first[i].points) << i;
    }

    // No building supports the scouts, so the dice count alone: rival 6, second 6, third 2, guild
    // 1. Added to the first contest this makes rival 2 + 3 = 5, guild 3 + 0 = 3, second 0 + 2 = 2
    // and third 1 + 1 = 2.
    RandomSource::ScriptInts({1, 6, 6, 2});
    lines = war.PlayContest(scouts);
    EXPECT_EQ(lines.front().Team, rival);
    EXPECT_EQ(lines.back().Team, guild);
    EXPECT_EQ(war.GetPoints(rival->Id), 5);
    EXPECT_EQ(war.GetPoints(guild->Id), 3);
    EXPECT_EQ(war.GetPoints("not in the war"), 0);

    const auto standings = war.GetStandings();
    ASSERT_EQ(standings.size(), 4u);
    // second and third are level on points, and second stays ahead by participant order although
    // third beat it in the first contest.
    const std::vector<std::pair<std::shared_ptr<GuildTeam>, int>> expected = {{rival, 5}, {guild, 3}, {second, 2}, {third, 2}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(standings[i].Team, expected[i].first) << i;
        EXPECT_EQ(standings[i].Points, expected[i].second) << i;
    }
}

TEST_F(GuildWarTournamentTest, ARivalWinnerIsPaidByThePlayersGuildLevel) {
    guild->ListPlayers.front()->Character->Level = 3;
    rival->Gold = 10;
    guild->Gold = 40;
    GuildWarTournament tournament({guild, rival}, 3);
    RandomSource::ScriptInts({1, 6});
    tournament.PlayContest(*metadatas->GetUnitById(2));
    GuildWar war;
    war.GoldReward = 20;
    // The reward of 20 is multiplied by the level 3 reached in the losing guild; rival has no
    // players of its own. The sum is added to the winner's 10 and not taken from the loser's 40.
    EXPECT_EQ(tournament.AwardWinner(war), 60);
    EXPECT_EQ(rival->Gold, 70);
    EXPECT_EQ(guild->Gold, 40);
}

// The asked number counts rivals without the player's guild. The season has three, so asking for 9
// yields 1 + 3 = 4 participants, and asking for 0 leaves the guild alone.
TEST_F(GuildWarTournamentTest, ThePlayersGuildComesFirstThenAtMostTheAskedNumberOfRivals) {
    for (int asked : {0, 2, 3, 9}) {
        const auto participants = GuildWarTournament::DrawParticipants(*season, guild, asked);
        ASSERT_EQ(participants.size(), static_cast<size_t>(1 + std::min(asked, 3))) << asked;
        EXPECT_EQ(participants.front(), guild);
        auto rivals = Names({participants.begin() + 1, participants.end()});
        // adjacent_find compares neighbours, so a duplicate would be noticed only once the ids are
        // sorted.
        std::sort(rivals.begin(), rivals.end());
        EXPECT_EQ(std::adjacent_find(rivals.begin(), rivals.end()), rivals.end()) << "no guild twice";
        EXPECT_EQ(std::count(rivals.begin(), rivals.end(), guild->Id), 0);
    }
}

} // namespace
