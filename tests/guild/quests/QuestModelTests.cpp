#include "QuestTestSupport.h"

using namespace Guild;
using namespace QuestTest;

namespace {

// A quest whose monsters and summed statistics are given directly.
Quest ScoredQuest(int monsters, int hits, int hitsWithPower, int killsWithPower) {
    Quest q(Platform::LoadTag{});
    q.ListSteps = {Step(QuestStepType::Combat, "", std::vector<std::string>(static_cast<size_t>(monsters), "GOB1"))};
    // Split over two avatars: the score sums the run.
    auto a = std::make_shared<QuestsStats>();
    auto b = std::make_shared<QuestsStats>();
    a->Hits = hits / 2;
    b->Hits = hits - hits / 2;
    a->HitsWithPower = hitsWithPower;
    b->KillsWithPower = killsWithPower;
    q.MapCharacterIdAndStats["A"] = a;
    q.MapCharacterIdAndStats["B"] = b;
    return q;
}

} // namespace

TEST(QuestModelTest, ScoreRewardsPowersKillsAndFewHitsPerMonster) {
    struct Case {
        int monsters, hits, hitsWithPower, killsWithPower;
        int win, loss;
    };
    const Case cases[] = {
        {10, 30, 10, 2, 101, 50}, // 3 + 4 + 2 x 47
        {5, 0, 0, 0, 100, 50},    // no hit at all: full efficiency
        {0, 12, 0, 3, 6, 3},      // no monster: no efficiency
        {1, 500, 0, 0, 0, 0},     // efficiency never below 0
        {2, 3, 3, 200, 250, 248}, // 497 clamped; the halved loss is not
        {3, 10, 7, 0, 95, 47},     // each term truncates: floor(0.3 x 7) + floor(2 x 46.67)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monsters << " monsters, " << c.hits << " hits");
        Quest q = ScoredQuest(c.monsters, c.hits, c.hitsWithPower, c.killsWithPower);
        EXPECT_EQ(q.GetScore(true), c.win);
        EXPECT_EQ(q.GetScore(false), c.loss);
    }
}

TEST_F(QuestFixture, ParticipantsResetTheRunAndPowersAreTrackedPerAvatar) {
    auto first = Member("ANNA");
    auto second = Member("BORIS");
    Quest q(Platform::LoadTag{});
    q.InitListParticipants({first, second});
    q.CharacterUsesPower("A-ANNA", "PW1");
    q.MapCharacterIdAndStats.at("A-ANNA")->Hits = 4;

    GuildPower pw1(Platform::LoadTag{}), pw2(Platform::LoadTag{});
    pw1.Id = "PW1";
    pw2.Id = "PW2";
    EXPECT_TRUE(q.HasCharacterUsedPower(*first->Character, pw1));
    EXPECT_FALSE(q.HasCharacterUsedPower(*first->Character, pw2));
    EXPECT_FALSE(q.HasCharacterUsedPower(*second->Character, pw1));

    // A second run of the same (authored) quest starts clean, with the new party's order.
    q.InitListParticipants({second});
    EXPECT_EQ(q.ListCoachParticipantHumanIds, std::vector<std::string>{"BORIS"});
    EXPECT_TRUE(q.MapCharacterIdAndUsedPowers.empty());
    EXPECT_EQ(q.GetStatsForCharacterId("A-ANNA"), nullptr);
    ASSERT_NE(q.GetStatsForCharacterId("A-BORIS"), nullptr);
    EXPECT_EQ(q.GetStatsForCharacterId("A-BORIS")->Hits, 0);
}

TEST(QuestModelTest, SharedStatsMapFollowsTheQuestAcrossRuns) {
    auto q = std::make_shared<Quest>(Platform::LoadTag{});
    auto shared = Quest::ShareStatsMap(q);
    (*shared)["X"] = std::make_shared<QuestsStats>();
    EXPECT_NE(q->GetStatsForCharacterId("X"), nullptr);
    q->InitListParticipants({});
    EXPECT_TRUE(shared->empty()); // still the quest's own map, now reset
    std::weak_ptr<Quest> weak = q;
    q.reset();
    EXPECT_FALSE(weak.expired()); // the combat's handle keeps the quest alive
}

TEST(QuestModelTest, TemplateNameAndCampaignLookup) {
    QuestTemplate t(Platform::LoadTag{});
    EXPECT_EQ(t.GenerateName(), "My quest");
    t.HasOverrideName = true;
    t.ListNameSamples = std::make_shared<VexoEngine20::ProceduralTextSample>();
    t.ListNameSamples->ListWords = {"The only name"};
    EXPECT_EQ(t.GenerateName(), "The only name");

    QuestDungeons campaign(Platform::LoadTag{});
    auto entry = std::make_shared<QuestDungeon>(Platform::LoadTag{});
    entry->Quest = std::make_shared<Quest>(Platform::LoadTag{});
    entry->Quest->Id = "QFOUND1";
    campaign.ListDungeons = {nullptr, entry};
    EXPECT_EQ(campaign.FindByQuestId("QFOUND1"), entry);
    EXPECT_EQ(campaign.FindByQuestId("QOTHER1"), nullptr);
}
