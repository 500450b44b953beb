/*
 * Checks how in-game events are drawn, counted down at the end of a day and turned into bonuses by
 * the rules. Helpers build event templates, which EventTest gathers in one metadata object;
 * Install makes that object part of the current configuration, which running instances need
 * because they hold a template id and look the template up. Rolls are scripted in the order they
 * are drawn: the chance, the index of the event, then its duration. A dated event skips the first
 * two.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <set>

#include "../GuildTestSupport.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/events/InGameEventRules.h"
#include "platform/system/RandomSource.h"

using namespace Guild;
using EffectType = InGameEventEffect::EffectType;
using Platform::RandomSource;

namespace {

std::shared_ptr<InGameEventEffect> Effect(EffectType type) {
    auto e = std::make_shared<InGameEventEffect>();
    e->Type = type;
    return e;
}

// The feature is the condition for drawing the event, and Generic ones qualify even when no
// feature is released. The duration is drawn between minDays and maxDays, so equal values fix it.
std::shared_ptr<InGameEvent> Event(std::string id, std::vector<std::shared_ptr<InGameEventEffect>> effects,
                                   FeatureType feature = FeatureType::Generic, int minDays = 1, int maxDays = 7) {
    auto e = std::make_shared<InGameEvent>(Platform::LoadTag{});
    e->Id = e->Name = std::move(id);
    e->ListEffects = std::move(effects);
    e->ConditionFeature = feature;
    e->MinDuration = minDays;
    e->MaxDuration = maxDays;
    return e;
}

// A dated event starts on one exact day of one season. Minimum and maximum duration are equal, so
// its length does not depend on the draw.
std::shared_ptr<InGameEvent> Fixed(std::string id, int season, int day, int days = 2) {
    auto e = Event(std::move(id), {Effect(EffectType::XpBonus)}, FeatureType::Generic, days, days);
    e->IsFixedDay = true;
    e->FixedSeasonIndex = season;
    e->FixedDayInSeason = day;
    return e;
}

// Installs a small configuration holding `events` for the test's lifetime.
class EventTest : public ::testing::Test {
protected:
    Platform::ScopedRandomSeed seed{77};
    std::shared_ptr<InGameEventMetadatas> events = std::make_shared<InGameEventMetadatas>();
    std::optional<ScopedGuildConfiguration> scope;

    void Install() {
        auto data = GuildTest::MakeMiniData();
        data->InGameEventMetadatas = events;
        scope.emplace(GuildTest::MakeConfiguration(data));
    }
    // Builds an instance from an id alone, without drawing a duration. The id need not match a
    // template, which lets tests cover events whose template is gone.
    std::shared_ptr<InGameEventInstance> Running(const std::string& id, int days = 3) {
        auto i = std::make_shared<InGameEventInstance>();
        i->TemplateId = id;
        i->BaseDuration = i->RemainingDuration = days;
        return i;
    }
};

auto Released(std::set<FeatureType> on) {
    // The set is captured by copy, so the predicate stays valid after the argument is destroyed.
    return [on](FeatureType t) { return on.count(t) != 0; };
}

TEST_F(EventTest, GenerateNewEventFollowsDatesChanceAndFeatures) {
    events->ListPossibleEvents = {Event("EVXP", {Effect(EffectType::XpBonus)}),
                                  Event("EVCRAFT", {Effect(EffectType::CraftBonus)}, FeatureType::Skills),
                                  Event("EVSHARD", {Effect(EffectType::PowerShardTrainingBonus)})};
    events->ListFixedEvents = {Fixed("FXA", 0, 7), Fixed("FXB", 0, 7), Fixed("FXC", 1, 3)};

    // The chance roll must be strictly below the probability: at 30, a 29 draws and a 30 does not.
    // The second roll is an index among the qualifying events. With Skills released, 1 is EVCRAFT;
    // without it the list shrinks to EVXP and EVSHARD, and the same 1 is EVSHARD. rollsLeft shows
    // how far the draw went: a dated event leaves its roll unused, and a failed chance uses one.
    struct Case {
        const char* name;
        int probability, season, day;
        std::deque<int32_t> rolls;
        std::set<FeatureType> released;
        const char* expected; // nullptr: none
        size_t rollsLeft;
    };
    const Case cases[] = {
        {"below the chance draws among all", 30, 0, 2, {29, 1}, {FeatureType::Skills}, "EVCRAFT", 0},
        {"at the chance draws nothing", 30, 0, 2, {30, 0}, {FeatureType::Skills}, nullptr, 1},
        {"chance 0 never draws", 0, 0, 2, {1, 0}, {FeatureType::Skills}, nullptr, 1},
        {"an unreleased feature is left out", 30, 0, 2, {1, 1}, {}, "EVSHARD", 0},
        {"the first dated event wins without a roll", 0, 0, 7, {5}, {}, "FXA", 1},
        {"dates match season and day", 0, 1, 3, {5}, {}, "FXC", 1},
        {"another season's date is not today", 0, 1, 7, {5}, {}, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events->ProbabilityToGenerateEvent = c.probability;
        RandomSource::ScriptInts(c.rolls);
        auto drawn = events->GenerateNewEvent(c.season, c.day, Released(c.released));
        EXPECT_EQ(drawn ? drawn->Id : "none", c.expected ? c.expected : "none");
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), c.rollsLeft);
        // Some cases leave rolls behind on purpose of the check above, and these must not reach
        // the next case.
        RandomSource::ClearScript();
    }
}

TEST_F(EventTest, NoQualifyingEventDrawsNothingAfterTheRoll) {
    events->ProbabilityToGenerateEvent = 100;
    events->ListPossibleEvents = {Event("EVZA", {Effect(EffectType::XpBonus)}, FeatureType::Za)};
    // 1 is below 100, so the chance succeeds, but the only event needs a feature that is not
    // released. The result is null, and no index is drawn from the empty list.
    RandomSource::ScriptInts({1});
    EXPECT_EQ(events->GenerateNewEvent(0, 1, Released({})), nullptr);
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
}

TEST_F(EventTest, AnInstanceDrawsItsDurationAndTakesTheFirstRegion) {
    auto near = Effect(EffectType::XpBonus);
    auto far = Effect(EffectType::XpBonus);
    near->IsRegionSpecific = far->IsRegionSpecific = true;
    near->RegionId = "RGNEAR";
    far->RegionId = "RGFAR";
    // The regional effects come second and third, so the region has to be found by searching the
    // effects and not by reading the first. near precedes far, and the instance keeps that one
    // region.
    auto e = Event("EVHUNT", {Effect(EffectType::CraftBonus), near, far}, FeatureType::Generic, 2, 5);

    RandomSource::ScriptInts({4});
    InGameEventInstance instance(*e);
    EXPECT_EQ(instance.TemplateId, "EVHUNT");
    EXPECT_EQ(instance.BaseDuration, 4);
    EXPECT_EQ(instance.RemainingDuration, 4);
    EXPECT_TRUE(instance.IsRegionSpecific);
    EXPECT_EQ(instance.RegionSpecificId, "RGNEAR");
    EXPECT_TRUE(instance.AppliesToRegion("RGNEAR"));
    EXPECT_FALSE(instance.AppliesToRegion("RGFAR"));

    InGameEventInstance plain(*Event("EVPLAIN", {Effect(EffectType::XpBonus)}, FeatureType::Generic, 3, 3));
    EXPECT_FALSE(plain.IsRegionSpecific);
    EXPECT_TRUE(plain.AppliesToRegion("ANYWHERE"));
}

TEST_F(EventTest, DayEndsCountDownRemoveAndDrawOnlyWhenNoneIsLeft) {
    events->ProbabilityToGenerateEvent = 50;
    events->ListPossibleEvents = {Event("EVONE", {Effect(EffectType::XpBonus)}, FeatureType::Generic, 1, 1),
                                  Event("EVTWO", {Effect(EffectType::CraftBonus)}, FeatureType::Generic, 2, 2)};
    events->ListFixedEvents = {Fixed("FXDAY3", 0, 3)};
    Install();
    InGameEventRules::EventList running;
    // The predicate answers false for every feature, yet both possible events can be drawn because
    // they are Generic.
    auto all = Released({});

    // Day 0 ends: chance 10 < 50, second event, two days.
    RandomSource::ScriptInts({10, 1, 2});
    // The day passed in is the one that begins, not the one that has ended, so a dated event is
    // compared with the new day.
    auto started = InGameEventRules::OnDayFinished(running, *events, 0, 1, all);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->TemplateId, "EVTWO");
    ASSERT_EQ(running.size(), 1u);

    // Day 1 ends: one day left, nothing drawn (no roll is taken).
    EXPECT_EQ(InGameEventRules::OnDayFinished(running, *events, 0, 2, all), nullptr);
    EXPECT_EQ(running.front()->RemainingDuration, 1);

    // Day 2 ends: the event runs out, and the dated event of day 3 starts at once.
    RandomSource::ScriptInts({2});
    // The order inside the call matters: the count goes from 1 to 0 and the event is removed
    // before a new one is looked for, so the slot is free on the dated day. The scripted 2 is the
    // duration, as a dated event takes no chance roll.
    started = InGameEventRules::OnDayFinished(running, *events, 0, 3, all);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->TemplateId, "FXDAY3");
    EXPECT_EQ(running.size(), 1u);

    // A one-day event is active for exactly one played day.
    running.clear();
    // 1 passes the chance of 50, index 0 picks EVONE, and the last 1 is its duration. At the next
    // day end it is removed, and the 99 fails the chance, so the list stays empty.
    RandomSource::ScriptInts({1, 0, 1});
    started = InGameEventRules::OnDayFinished(running, *events, 0, 10, all);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->TemplateId, "EVONE");
    RandomSource::ScriptInts({99});
    EXPECT_EQ(InGameEventRules::OnDayFinished(running, *events, 0, 11, all), nullptr);
    EXPECT_TRUE(running.empty());
}

TEST_F(EventTest, ADatedEventIsSkippedWhileAnotherRuns) {
    events->ListFixedEvents = {Fixed("FXDAY5", 0, 5)};
    Install();
    // The running event goes from 3 days to 2 and keeps its place. The dated event is matched
    // against its exact day, so it is not made up for later in the season.
    InGameEventRules::EventList running = {Running("FXDAY5", 3)};
    EXPECT_EQ(InGameEventRules::OnDayFinished(running, *events, 0, 5, Released({})), nullptr);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running.front()->RemainingDuration, 2);
}

TEST_F(EventTest, TemplatesAreFoundPossibleFirstAndMayBeGone) {
    auto possible = Event("EVSAME", {Effect(EffectType::XpBonus)});
    auto fixed = Fixed("EVSAME", 0, 4);
    events->ListPossibleEvents = {possible};
    events->ListFixedEvents = {fixed, Fixed("EVDATED", 0, 6)};
    Install();
    // Both lists contain this id, and the possible events are searched before the dated ones.
    EXPECT_EQ(events->GetEventById("EVSAME"), possible);
    EXPECT_EQ(events->GetEventById("EVDATED")->FixedDayInSeason, 6);
    EXPECT_EQ(events->GetEventById("EVGONE"), nullptr);
    EXPECT_EQ(Running("EVSAME")->GetTemplate(), possible);
    EXPECT_EQ(Running("EVGONE")->GetTemplate(), nullptr);
}

TEST_F(EventTest, EffectsReadByTheRules) {
    // Without a region the effect applies everywhere; with one, the flag and the id are set
    // together, as both are needed to limit it.
    auto xp = [](float m, const char* region = nullptr) {
        auto e = Effect(EffectType::XpBonus);
        e->XpMultiplier = m;
        if (region) {
            e->IsRegionSpecific = true;
            e->RegionId = region;
        }
        return e;
    };
    auto discount = [](ItemTags tag, float m) {
        auto e = Effect(EffectType::ItemDiscount);
        e->ItemTag = tag;
        e->ItemDiscountMultiplier = m;
        return e;
    };
    auto craft = [](float f) {
        auto e = Effect(EffectType::CraftBonus);
        e->CraftGoldBonusPercentage = f;
        return e;
    };
    auto skill = [](SkillType s) {
        auto e = Effect(EffectType::SkillProgressionBonus);
        e->EventSkill = s;
        return e;
    };
    events->ListPossibleEvents = {
        Event("XPALL", {xp(1.5f), xp(3.0f)}),
        Event("XPWOOD", {xp(2.0f, "RGWOOD")}),
        Event("SALE", {discount(ItemTags::Sword, 0.75f), discount(ItemTags::Axe, 0.5f)}),
        Event("SALE2", {discount(ItemTags::Sword, 0.25f)}),
        Event("CRAFT", {craft(1.5f)}),
        Event("CRAFTLATE", {xp(1.0f), craft(4.0f)}),
        Event("LORE", {skill(SkillType::Knowledge)}),
        Event("SHARD", {Effect(EffectType::PowerShardTrainingBonus)}),
        Event("EMBER", {Effect(EffectType::ElementalDamageBonus)}),
    };
    Install();
    // Known ids become instances built from their template, which carries over the region. Unknown
    // ones such as GONE become bare instances, which the rules must pass over. Durations are drawn
    // at random here but do not affect the results below.
    auto list = [&](std::initializer_list<const char*> ids) {
        InGameEventRules::EventList l;
        for (const char* id : ids) {
            auto t = events->GetEventById(id);
            l.push_back(t ? std::make_shared<InGameEventInstance>(*t) : Running(id));
        }
        return l;
    };
    using R = InGameEventRules;

    // Experience: the first XpBonus of each event; a regional event only in its region.
    EXPECT_FLOAT_EQ(R::GetQuestXpMultiplier(list({}), ""), 1.0f);
    EXPECT_FLOAT_EQ(R::GetQuestXpMultiplier(list({"XPALL"}), ""), 1.5f);
    // Bonuses of several events are added, not multiplied: 1 + 0.5 + 1.0 = 2.5, where a product
    // would give 3. The second XpBonus of XPALL, 3.0, is ignored.
    EXPECT_FLOAT_EQ(R::GetQuestXpMultiplier(list({"XPALL", "XPWOOD"}), "RGWOOD"), 2.5f);
    EXPECT_FLOAT_EQ(R::GetQuestXpMultiplier(list({"XPALL", "XPWOOD"}), "RGMEADOW"), 1.5f);
    EXPECT_FLOAT_EQ(R::GetQuestXpMultiplier(list({"GONE", "XPALL"}), ""), 1.5f);

    // Prices: any effect of the first event discounting the tag.
    EXPECT_FLOAT_EQ(R::GetItemDiscountMultiplier(list({"SALE", "SALE2"}), ItemTags::Axe), 0.5f);
    // Discounts are not combined: the first event in the list that covers the tag decides, so
    // swapping the two sales changes the result to 0.25.
    EXPECT_FLOAT_EQ(R::GetItemDiscountMultiplier(list({"SALE", "SALE2"}), ItemTags::Sword), 0.75f);
    EXPECT_FLOAT_EQ(R::GetItemDiscountMultiplier(list({"SALE2", "SALE"}), ItemTags::Sword), 0.25f);
    EXPECT_FLOAT_EQ(R::GetItemDiscountMultiplier(list({"SALE"}), ItemTags::Staff), 1.0f);

    // Crafting: every event whose first effect is the bonus, truncating each time.
    EXPECT_EQ(R::ApplyCraftBonus(list({"CRAFT"}), 25), 37);
    // 25 x 1.5 = 37.5 is cut to 37, and 37 x 1.5 = 55.5 to 55. Cutting once at the end would give
    // 56.
    EXPECT_EQ(R::ApplyCraftBonus(list({"CRAFT", "CRAFT"}), 25), 55);
    // The craft effect of CRAFTLATE stands behind an experience effect and is therefore not read.
    EXPECT_EQ(R::ApplyCraftBonus(list({"CRAFTLATE"}), 25), 25);

    // Training doubles and the action picker's marks read the first effect.
    EXPECT_TRUE(R::HasSkillProgressionBonus(list({"LORE"}), SkillType::Knowledge));
    EXPECT_FALSE(R::HasSkillProgressionBonus(list({"LORE"}), SkillType::Trade));
    EXPECT_TRUE(R::HasPowerShardTrainingBonus(list({"XPALL", "SHARD"})));
    EXPECT_FALSE(R::HasPowerShardTrainingBonus(list({"LORE"})));
    EXPECT_TRUE(R::IsTrainingMarked(list({"LORE"})));
    EXPECT_TRUE(R::IsTrainingMarked(list({"SHARD"})));
    EXPECT_FALSE(R::IsTrainingMarked(list({"EMBER", "SALE"})));
    EXPECT_TRUE(R::IsMerchantMarked(list({"SALE"})));
    EXPECT_FALSE(R::IsMerchantMarked(list({"CRAFT", "EMBER"})));
}

TEST_F(EventTest, TheCalendarDecidesWhenAFeatureIsOn) {
    auto release = [](FeatureType t, int season, int day) {
        auto f = std::make_shared<GuildFeature>();
        f->Type = t;
        f->SeasonIndex = season;
        f->DayIndex = day;
        return f;
    };
    // Bounties is listed twice, and the first entry counts: on day 4 it is still off although the
    // second entry names day 1. Season is compared before day, so GuildWars, due on 1/2, is off on
    // 0/30 and on at 2/0. Skills has no entry and is on from the start; Interview is on at 0/0 in
    // spite of its entry for season 3.
    events->ListReleasedFeatures = {release(FeatureType::Bounties, 0, 5), release(FeatureType::Bounties, 0, 1),
                                    release(FeatureType::GuildWars, 1, 2), release(FeatureType::Interview, 3, 0)};
    struct Case {
        FeatureType type;
        int season, day;
        bool on;
    } const cases[] = {
        {FeatureType::Bounties, 0, 4, false}, {FeatureType::Bounties, 0, 5, true},
        {FeatureType::Bounties, 1, 0, true},  {FeatureType::GuildWars, 0, 30, false},
        {FeatureType::GuildWars, 1, 1, false}, {FeatureType::GuildWars, 2, 0, true},
        {FeatureType::Skills, 0, 0, true},    {FeatureType::Interview, 0, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(events->IsFeatureEnabled(c.type, c.season, c.day), c.on)
            << static_cast<int>(c.type) << " on " << c.season << "/" << c.day;

    // This lists what is released on exactly that day, not everything already on, so the day after
    // is empty.
    auto today = events->GetReleasedFeatures(0, 5);
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today.front()->Type, FeatureType::Bounties);
    EXPECT_TRUE(events->GetReleasedFeatures(0, 6).empty());
}

} // namespace
