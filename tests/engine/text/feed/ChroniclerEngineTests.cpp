/*
 * Adds entries to the journal engine, restarts it, and compares what it then returns with what was
 * added. Reloaded() joins the two halves, so most expectations are about stored data and not about
 * objects still in memory. The engine is one process-wide instance shared by the tests, and the
 * exact list sizes hold only when a test starts with an empty journal.
 */
#include <functional>

#include "TextEngineFixture.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "platform/system/Log.h"

using namespace VexoEngine20;
using Type = Chronicle::ChronicleType;

namespace {

class ChroniclerTest : public VexoTests::TextEngineTest {
protected:
    ChroniclerEngine& engine = ChroniclerEngine::GetInstance();

    // What a fresh start reads back from the store.
    ChroniclerEngine::ChronicleList Reloaded() {
        engine.RestartGame();
        return engine.GetChronicles();
    }
};

// An empty string in a row says that the add leaves that field blank.
struct EntryCase {
    const char* name;
    std::function<void(ChroniclerEngine&)> add;
    Type type;
    const char* teamId;
    const char* team2Id;
    const char* playerId;
    const char* score;
};

TEST_F(ChroniclerTest, EachAddStoresItsFieldsAndSurvivesAReload) {
    // In the big win row the winner goes to TeamId, the loser to Team2Id, and the scores 7 and 2
    // come back joined as "7-2". In the wedding row the character's id comes back in PlayerId.
    const EntryCase cases[] = {
        {"type alone", [](auto& e) { e.AddChronicle(Type::Trade); }, Type::Trade, "", "", "", ""},
        {"player and team", [](auto& e) { e.AddChronicle(Type::AllStar, "p1", "t1"); }, Type::AllStar, "t1", "", "p1", ""},
        {"player and two teams", [](auto& e) { e.AddChronicle(Type::RecentPitcherGameScore, "p2", "t1", "t2"); },
         Type::RecentPitcherGameScore, "t1", "t2", "p2", ""},
        {"big win, winner first", [](auto& e) { e.AddChronicle(Type::BigWin, "win", "lose", 7, 2); }, Type::BigWin,
         "win", "lose", "", "7-2"},
        {"wedding", [](auto& e) { e.AddChronicleForMornel(Type::MornelWedding, "npc"); }, Type::MornelWedding, "", "",
         "npc", ""},
        {"two teams", [](auto& e) { e.AddChronicleForTeams(Type::Trade, "a", "b"); }, Type::Trade, "a", "b", "", ""},
    };
    // Everything is added before the one reload, so entry i of the list must belong to row i:
    // order is checked along with content.
    for (const auto& c : cases) c.add(engine);

    auto list = Reloaded();
    // This has to stop the test, because the loop runs to the size of the list and would index
    // past the end of cases if the list were longer.
    ASSERT_EQ(list.size(), std::size(cases));
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(list[i]->Type, cases[i].type);
        EXPECT_EQ(list[i]->TeamId, cases[i].teamId);
        EXPECT_EQ(list[i]->Team2Id, cases[i].team2Id);
        EXPECT_EQ(list[i]->PlayerId, cases[i].playerId);
        EXPECT_EQ(list[i]->BigWinScore, cases[i].score);
    }
}

TEST_F(ChroniclerTest, AnAddBeforeTheFirstReadKeepsTheStoredJournal) {
    engine.AddChronicle(Type::Training, "p1", "t1");
    engine.RestartGame();
    // No read happens between the restart and this add. An add that stored only what is in memory
    // would overwrite p1 and leave a list of one.
    engine.AddChronicle(Type::Training, "p2", "t1");
    auto list = Reloaded();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->PlayerId, "p1");
    EXPECT_EQ(list[1]->PlayerId, "p2");
}

TEST_F(ChroniclerTest, RandomByTypeDrawsOnlyThatType) {
    // Null is expected both here, for an empty journal, and below, for a journal that has entries
    // but none of the type.
    EXPECT_EQ(engine.GetRandomChronicleByType(Type::AllStar), nullptr);
    engine.AddChronicle(Type::Training, "p1", "t1");
    engine.AddChronicle(Type::AllStar, "star", "t1");
    engine.AddChronicle(Type::Training, "p2", "t1");
    EXPECT_EQ(engine.GetRandomChronicleByType(Type::BigWin), nullptr);
    // An even draw over all three entries would give "star" ten times running only about once in
    // 59,000 runs, so ten rounds expose a draw that ignores the type.
    for (int i = 0; i < 10; ++i) {
        auto c = engine.GetRandomChronicleByType(Type::AllStar);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->PlayerId, "star");
    }
}

TEST_F(ChroniclerTest, ClearEmptiesTheStoredJournalEvenWhenNotYetLoaded) {
    engine.AddChronicle(Type::AllStar, "p1", "t1");
    engine.RestartGame();
    engine.ClearChronicles();
    // The first check reads the running engine, the second what a restart finds; a clear that
    // emptied only one of them would fail.
    EXPECT_TRUE(engine.GetChronicles().empty());
    EXPECT_TRUE(Reloaded().empty());
}

TEST_F(ChroniclerTest, ACorruptJournalLoadsEmptyAndTheNextAddWritesAGoodFile) {
    WriteGarbage(ChroniclerEngine::PREFS_CHRONICLES);
    {
        // The capture covers the first read alone, so exactly one error must come from loading the
        // unreadable journal.
        Platform::ScopedLogCapture log;
        EXPECT_TRUE(engine.GetChronicles().empty());
        EXPECT_EQ(log.Count(Platform::LogChannel::Host, Platform::LogLevel::Error), 1u);
    }
    engine.AddChronicle(Type::BigWin, "w", "l", 10, 0);
    auto list = Reloaded();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->BigWinScore, "10-0");
}

} // namespace
