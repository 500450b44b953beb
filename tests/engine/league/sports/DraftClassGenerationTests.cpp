// A whole draft class generated for baseball and basketball: its prospects spread over the
// league's universities, their ages and genders, the honour titles, the steering toward the
// user's university, the friendly universities' reveals and a league with no universities.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/CommonDraftEngine.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/TestLeague.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/Install.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballGenerator.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/season/BasketballDraftClass.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using GameType = DataContainer::GameType;

namespace {

// The container and the baseball generator each get their own shared copy of this list in SetUp,
// and the tests that want universities pass it to GenerateUniversitiesForTeams.
const std::vector<std::string> NAMES = {"Hollis", "Varga", "Penrose", "Tallis", "Brannock", "Quell"};

using Prospects = std::vector<std::shared_ptr<SportsPlayer>>;

// Baseball keeps its prospects in two lists, so they are joined here, batters first, as base
// pointers. Only the pointers are copied: the players are the ones the draft holds.
Prospects All(const BaseballDraftClass& draft) {
    Prospects all(draft.listBatters.begin(), draft.listBatters.end());
    all.insert(all.end(), draft.listPitchers.begin(), draft.listPitchers.end());
    return all;
}
// ExpectShape picks between these overloads by the type of its draft, so a further sport needs its
// own All above the fixture.
Prospects All(const BasketballDraftClass& draft) { return {draft.ListPlayers.begin(), draft.ListPlayers.end()}; }

// A negative id, which means no title, is not filtered out here, so callers test for it first.
bool IsUniversityTitle(int32_t title) { return title != DraftClass::TITLE_ALL_STAR && title != DraftClass::TITLE_QELN_PLAYER; }

// The tests work through process-wide state: the container, the university and scouting engines,
// the generator's names and a message slot. SetUp clears it and fills it again, and TearDown
// clears it for the next test.
class DraftClassGenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallBaseball();
        InstallBasketball();
        // The reset comes before the saver, the names and the metadata go in, so nothing an
        // earlier test left behind mixes with them.
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        // The container works with the fixture's own saver, which lets a test write or delete in
        // the store without going through the container.
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().ListLastNames = std::make_shared<const std::vector<std::string>>(NAMES);
        BaseballGenerator::SetLastNames(std::make_shared<const std::vector<std::string>>(NAMES));
        ScoutingEngine::GetInstance().InitMetadata(ScoutingMetadata::Load());
        universities().InitMetadata(UniversityMetadatas::Load());
    }
    void TearDown() override {
        BaseballGenerator::SetLastNames(nullptr);
        // The reveals test puts a lambda here that captures its locals by reference, so it must
        // not outlive that test.
        LeagueMessages::Slots().SendUniversityBestPlayerMessage = nullptr;
        Platform::ResetAllForTests();
    }
    static UniversityEngine& universities() { return UniversityEngine::GetInstance(); }

    // The seed lives until the class has been made, so one seed value gives one sequence of draws.
    // No mail engine is passed, which is why the test that counts mails calls GenerateDraftClass
    // itself.
    template <class T>
    std::shared_ptr<T> Generate(GameType type, uint64_t seedValue, bool isWomenLeague = false) {
        DataContainer::Instance().Type = type;
        Platform::ScopedRandomSeed s(seedValue);
        return DraftClass::GenerateDraftClass<T>(nullptr, nullptr, isWomenLeague);
    }

    // Everything a generated class holds whatever the sport.
    template <class T>
    void ExpectShape(const T& draft, size_t count) {
        const Prospects prospects = All(draft);
        // A failed ASSERT leaves only this helper, not the calling test, so a loop over seeds
        // still goes on to delete its universities.
        ASSERT_EQ(prospects.size(), count);
        EXPECT_EQ(draft.GetPlayersCount(), static_cast<int>(count));
        std::map<int32_t, Prospects> byUniversity;
        for (const auto& p : prospects) {
            EXPECT_GE(p->Age, 17);
            EXPECT_LE(p->Age, 21);
            EXPECT_EQ(p->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
            EXPECT_EQ(p->Gender, Npc::GENDER_MALE);
            // Every prospect must belong to a university that exists, so this helper suits only
            // tests that generated universities first.
            ASSERT_NE(universities().GetUniversityById(p->UniversityId), nullptr) << p->UniversityId;
            byUniversity[p->UniversityId].push_back(p);
        }
        // Each university ranked its own prospects and nobody else's.
        size_t ranked = 0;
        for (const auto& u : *universities().GetListUniversities()) {
            // The index operator adds an empty list for a university that got no prospect, so such
            // a university is compared as 0 against 0.
            EXPECT_EQ(u->listUniversityRankedPlayers.size(), byUniversity[u->Id].size()) << u->Id;
            ranked += u->listUniversityRankedPlayers.size();
        }
        EXPECT_EQ(ranked, count);

        // A university's title goes to its best prospect, and only the title it gives.
        int allStars = 0, extra = 0;
        Prospects withoutUniversityTitle;
        for (const auto& p : prospects) {
            const int title = draft.GetPlayerTitleId(p->Id);
            if (title == DraftClass::TITLE_ALL_STAR) ++allStars;
            if (title == DraftClass::TITLE_QELN_PLAYER) ++extra;
            // A prospect with one of the class's own titles stays in this list beside the untitled
            // ones. Only a university title goes on to the two checks below.
            if (title < 0 || !IsUniversityTitle(title)) {
                withoutUniversityTitle.push_back(p);
                continue;
            }
            EXPECT_EQ(universities().UniversityMetadatas->GetMetadataById(p->UniversityId)->PlayerTitleId, title);
            // The titled prospect is among his own mates, and a tie is allowed: 88 against 88
            // passes, 89 against 88 does not.
            for (const auto& mate : byUniversity[p->UniversityId]) EXPECT_LE(mate->GetPlayerRating(), p->GetPlayerRating());
        }
        // With one extra title and one to three all-stars, a class gives out two to four titles of
        // its own.
        EXPECT_EQ(extra, 1);
        EXPECT_GE(allStars, 1);
        EXPECT_LE(allStars, 3);
        // The class's own titles stay among the five best without a university title.
        std::stable_sort(withoutUniversityTitle.begin(), withoutUniversityTitle.end(),
                         [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
        // The limit is a rating, not a place in the list. With 90, 88, 85, 82, 80, 80 the fifth
        // rating is 80, so a title on the sixth prospect, tied at 80, still passes.
        const int fifth = withoutUniversityTitle[4]->GetPlayerRating();
        for (const auto& p : withoutUniversityTitle)
            if (draft.GetPlayerTitleId(p->Id) >= 0) {
                EXPECT_GE(p->GetPlayerRating(), fifth);
            }

        // Saved as generated.
        const auto saved = DataContainer::Instance().GetDraftClass<T>();
        ASSERT_NE(saved, nullptr);
        // No test saves the class before this check, so GenerateDraftClass must have stored it
        // with its prospects and titles.
        EXPECT_EQ(All(*saved).size(), count);
        EXPECT_EQ(saved->MapPlayerIdAndTitles.size(), draft.MapPlayerIdAndTitles.size());
    }

    // Members are built in this order and destroyed in reverse, so the save root is in place
    // before the saver exists and goes away after the fixture has let the saver go.
    ScopedSaveRoot root{"vexo-draft-generation"};
    std::shared_ptr<DataSaver> saver;
};

TEST_F(DraftClassGenerationTest, ABaseballClassIsAHundredProspectsOfTheLeaguesUniversities) {
    for (uint64_t seedValue : {1431u, 1432u, 1433u}) {
        SCOPED_TRACE(seedValue);
        {
            // This seed ends with the block, and Generate seeds again with the same value. The
            // prospects' draws therefore don't depend on how many draws the universities used up.
            Platform::ScopedRandomSeed s(seedValue);
            universities().GenerateUniversitiesForTeams(NAMES);
        }
        const auto draft = Generate<BaseballDraftClass>(GameType::Baseball, seedValue);
        // ExpectShape then fixes the total at 100, which settles the number of pitchers too.
        EXPECT_EQ(draft->listBatters.size(), size_t{BaseballDraftClass::BATTERS_COUNT});
        ExpectShape(*draft, 100);
        // Clears the list so that the next seed is checked against universities of its own.
        universities().DeleteListUniversities();
    }
}

TEST_F(DraftClassGenerationTest, ABasketballClassIsSeventyFiveProspectsOfTheLeaguesUniversities) {
    for (uint64_t seedValue : {1621u, 1622u, 1623u}) {
        SCOPED_TRACE(seedValue);
        {
            Platform::ScopedRandomSeed s(seedValue);
            universities().GenerateUniversitiesForTeams(NAMES);
        }
        const auto draft = Generate<BasketballDraftClass>(GameType::Basketball, seedValue);
        ExpectShape(*draft, 75);
        universities().DeleteListUniversities();
    }
}

TEST_F(DraftClassGenerationTest, TheUsersUniversityFillsItsHiringBudgetAndTrainsItsBaseballProspects) {
    universities().GenerateUniversitiesForTeams(NAMES);
    // The id comes from the generated list, so the user's university is one the prospects can
    // really be given to.
    auto mine = std::make_shared<MyUniversityData>(universities().GetListUniversities()->at(7)->Id);
    mine->BudgetHiring = 30;
    mine->BudgetTraining = 95;
    // GenerateDraftClass takes no argument for the user's university. It finds the budgets in the
    // store, so they have to be saved before the class is generated.
    saver->Save(UniversityEngine::PREFS_MY_UNIVERSITY, mine, true);
    const auto draft = Generate<BaseballDraftClass>(GameType::Baseball, 77);
    // A hiring budget of 30 must bring at least thirty of the hundred prospects here. The check is
    // a lower bound because chance may add more.
    int mineCount = 0;
    for (const auto& p : All(*draft)) {
        if (p->UniversityId != mine->UniversityId) continue;
        ++mineCount;
        // The training budget of 95 acts as a floor under the potential of this university's
        // prospects.
        EXPECT_GE(p->Potential, 95);
    }
    // Left to chance it would hold about five of a hundred.
    EXPECT_GE(mineCount, 30);
}

TEST_F(DraftClassGenerationTest, FriendlyUniversitiesRevealTheirProspects) {
    universities().GenerateUniversitiesForTeams(NAMES);
    // This refers to the engine's own list, so the friendships set below are the ones the
    // generation reads.
    auto& list = *universities().GetListUniversities();
    list[2]->SetFriendship(4);
    list[5]->SetFriendship(5);
    int mails = 0;
    std::string mailedBest;
    LeagueMessages::Slots().SendUniversityBestPlayerMessage =
        [&](IPostmanEngine&, const UniversityData& u, const UniversityMetadata* m, const SportsPlayer& best) {
            ++mails;
            EXPECT_EQ(u.Id, list[5]->Id);
            // An ASSERT inside the lambda only returns from the lambda. The mail is already
            // counted by then, but mailedBest stays empty and the last comparison fails as well.
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->Id, u.Id);
            mailedBest = best.Id;
        };
    DataContainer::Instance().Type = GameType::Baseball;
    std::shared_ptr<BaseballDraftClass> draft;
    {
        Platform::ScopedRandomSeed s(5);
        // The address only says that a mail engine is present. The handler above leaves that
        // parameter unnamed and unused, and nothing may call through this pointer, since no engine
        // stands behind it.
        draft = DraftClass::GenerateDraftClass<BaseballDraftClass>(nullptr, reinterpret_cast<IPostmanEngine*>(&mails), false);
    }
    std::map<int32_t, Prospects> byUniversity;
    for (const auto& p : All(*draft)) byUniversity[p->UniversityId].push_back(p);
    // Looking up the second university may insert into the map, but a std::map keeps references to
    // its other elements valid, so this one stays good.
    const Prospects& four = byUniversity[list[2]->Id];
    const Prospects& five = byUniversity[list[5]->Id];
    // Both lists must hold someone, because best dereferences the result of max_element, which is
    // the end iterator for an empty list.
    ASSERT_FALSE(four.empty());
    ASSERT_FALSE(five.empty());
    auto best = [](const Prospects& ps) {
        return *std::max_element(ps.begin(), ps.end(), [](const auto& a, const auto& b) {
            return a->GetPlayerRating() < b->GetPlayerRating();
        });
    };
    // Counts entries instead of asking whether one exists, because an id may be listed more than
    // once and the number is what is checked.
    auto times = [&](const std::string& id) {
        return std::count(draft->listRevealedPlayers.begin(), draft->listRevealedPlayers.end(), id);
    };
    // Friendship 4: the best alone, no mail; friendship 5: everyone, the best twice, and one mail.
    EXPECT_EQ(times(best(four)->Id), 1);
    for (const auto& p : four)
        if (p != best(four)) {
            EXPECT_EQ(times(p->Id), 0);
        }
    for (const auto& p : five) EXPECT_EQ(times(p->Id), p == best(five) ? 2 : 1);
    // With eight prospects at the second university this makes 1 + 8 + 1 = 10 entries. The exact
    // total also shows that no other university revealed anyone.
    EXPECT_EQ(draft->listRevealedPlayers.size(), 1 + five.size() + 1);
    EXPECT_EQ(mails, 1);
    EXPECT_EQ(mailedBest, best(five)->Id);
    // Each reveal filed the staff's report (no staff: an unsigned report at low accuracy).
    ASSERT_NE(draft->GetProspectScoutingReport(*best(four)), nullptr);
    EXPECT_TRUE(draft->GetProspectScoutingReport(*best(four))->ScoutId.empty());
}

TEST_F(DraftClassGenerationTest, ALeagueWithoutUniversitiesStillHasAClassAndSaysSo) {
    // The capture has to exist before the class is generated, or the warning would not be counted.
    VexoTest::LogCapture log;
    const auto draft = Generate<BasketballDraftClass>(GameType::Basketball, 9);
    EXPECT_EQ(log.Warnings(), 1u);
    ASSERT_EQ(draft->ListPlayers.size(), 75u);
    int extra = 0;
    for (const auto& p : draft->ListPlayers) {
        // ExpectShape would stop at the university lookup here, so the age and the single extra
        // title are checked directly.
        EXPECT_GE(p->Age, 17);
        if (draft->GetPlayerTitleId(p->Id) == DraftClass::TITLE_QELN_PLAYER) ++extra;
    }
    EXPECT_EQ(extra, 1);
    EXPECT_NE(DataContainer::Instance().GetDraftClass<BasketballDraftClass>(), nullptr);
}

// Seven prospects of distinct ratings, listed out of rating order.
class RatedDraftClass final : public DraftClass {
    VEXO_RECORD(RatedDraftClass)
public:
    // The ratings are distinct, so the five best are unambiguous, and unsorted, so picking the
    // first five listed would wrongly include 60 and 40.
    static constexpr int32_t RATINGS[] = {60, 95, 40, 80, 90, 85, 70};
    std::vector<std::shared_ptr<Testing::TestPlayer>> Prospects;

    // Generation stores the class, so the prospects are archived along with the base class's own
    // fields.
    void Visit(Platform::Archive& a) override {
        DraftClass::Visit(a);
        a.Field("Prospects", Prospects);
    }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& id) const override {
        for (const auto& p : Prospects)
            if (p->Id == id) return p;
        return nullptr;
    }
    int GetDraftPickQuality(const SportsPlayer&, int draftRound) const override { return draftRound; }
    int GetPlayersCount() const override { return static_cast<int>(Prospects.size()); }
    // The returned pointers are the players kept in Prospects, so a title given by id during
    // generation can be looked up on them afterwards. A second call on the same object would
    // append the seven again.
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override {
        for (int32_t rating : RATINGS) {
            auto p = std::make_shared<Testing::TestPlayer>();
            p->Id = "r" + std::to_string(rating);
            p->Rating = rating;
            Prospects.push_back(p);
        }
        return {Prospects.begin(), Prospects.end()};
    }
};

TEST_F(DraftClassGenerationTest, TheClassTitlesGoToExactlyTheFiveBestProspects) {
    VexoTest::LogCapture log; // a league without universities says so
    const std::set<std::string> fiveBest = {"r95", "r90", "r85", "r80", "r70"};
    std::set<std::string> everTitled;
    // By the bounds in ExpectShape one class gives at most four titles, so no single seed could
    // title all five. The titled ids are gathered over twenty classes instead.
    for (uint64_t seedValue = 1; seedValue <= 20; ++seedValue) {
        const auto draft = Generate<RatedDraftClass>(GameType::Basketball, seedValue);
        int extra = 0;
        for (const auto& p : draft->Prospects) {
            const int title = draft->GetPlayerTitleId(p->Id);
            if (title < 0) continue;
            EXPECT_TRUE(fiveBest.count(p->Id)) << p->Id << " titled, seed " << seedValue;
            everTitled.insert(p->Id);
            if (title == DraftClass::TITLE_QELN_PLAYER) ++extra;
        }
        EXPECT_EQ(extra, 1) << "seed " << seedValue;
    }
    // Each of the five, the fifth best included, is titled in some class.
    EXPECT_EQ(everTitled, fiveBest);
}

TEST_F(DraftClassGenerationTest, AWomensLeagueKeepsTheGeneratedGenders) {
    universities().GenerateUniversitiesForTeams(NAMES);
    // Both classes come from seed 31 and differ only in the women's flag. The second is generated
    // after the first, which the test still holds through its own pointer.
    const auto men = Generate<BasketballDraftClass>(GameType::Basketball, 31);
    const auto women = Generate<BasketballDraftClass>(GameType::Basketball, 31, true);
    ASSERT_EQ(men->ListPlayers.size(), women->ListPlayers.size());
    // ExpectShape expects only men when the flag is off, so a single woman is enough to show that
    // the flag leaves the generated genders alone.
    bool anyFemale = false;
    for (const auto& p : women->ListPlayers) anyFemale = anyFemale || p->IsFemale();
    EXPECT_TRUE(anyFemale);
}

// The container keeps the stored class between reads, but each reader gets its own: what a day
// changes without saving never reaches the next read, while a save, a delete or another saver does.
TEST_F(DraftClassGenerationTest, EachReadIsTheStoredClassUntilASaveOrADeleteChangesIt) {
    auto& data = DataContainer::Instance();
    EXPECT_EQ(data.GetDraftClass<BasketballDraftClass>(), nullptr);
    auto draft = std::make_shared<BasketballDraftClass>();
    draft->listFavoritePlayers = {"a"};
    data.SaveDraftClass(draft);
    // The test changes the very object it saved, so the reads below prove that the save took a
    // copy.
    draft->listFavoritePlayers.push_back("changed after its save");

    const auto read = data.GetDraftClass<BasketballDraftClass>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->listFavoritePlayers, std::vector<std::string>{"a"});
    read->listRevealedPlayers.push_back("a"); // a reveal not saved
    const auto again = data.GetDraftClass<BasketballDraftClass>();
    // Compares the pointers, not the contents: two reads must give two objects, or the unsaved
    // reveal would show up in the second.
    EXPECT_NE(again, read);
    EXPECT_TRUE(again->listRevealedPlayers.empty());
    // Read as the sport's base class, the same stored class; read only, the kept class itself.
    ASSERT_NE(data.GetDraftClass<DraftClass>(), nullptr);
    EXPECT_EQ(data.GetDraftClass<DraftClass>()->listFavoritePlayers, std::vector<std::string>{"a"});
    const auto readOnly = data.ReadDraftClass<DraftClass>();
    ASSERT_NE(readOnly, nullptr);
    // Here the pointers must be equal: without a save in between, read-only access gives one kept
    // object, whichever class it is asked for as.
    EXPECT_EQ(readOnly, data.ReadDraftClass<BasketballDraftClass>());
    EXPECT_TRUE(readOnly->listRevealedPlayers.empty());

    // The reveal "a" is already in the list and is saved with it. Waiting on the result before "b"
    // is added keeps that change out of the save.
    data.SaveDraftClassAsync(read).get();
    read->listRevealedPlayers.push_back("b");
    EXPECT_EQ(data.GetDraftClass<BasketballDraftClass>()->listRevealedPlayers, std::vector<std::string>{"a"});
    EXPECT_EQ(data.ReadDraftClass<BasketballDraftClass>()->listRevealedPlayers, std::vector<std::string>{"a"});
    EXPECT_TRUE(readOnly->listRevealedPlayers.empty()); // what a reader holds stays as it was read
    // The game restarted: read back from its file, as saved.
    data.RestartGame();
    EXPECT_EQ(data.GetDraftClass<BasketballDraftClass>()->listRevealedPlayers, std::vector<std::string>{"a"});

    // Deleted behind the container's back, then read through another saver: that saver's store.
    saver->Delete(DataContainer::PREFS_DRAFT, true);
    // The new saver opens the same save root, so the delete must have reached the disk before it
    // looks there.
    saver->WaitForWrites();
    auto other = std::make_shared<DataSaver>();
    other->Init();
    data.DataSaver = other;
    // The old saver's class was still being read just above, so a null here shows that a change of
    // saver also drops what the container had kept.
    EXPECT_EQ(data.GetDraftClass<BasketballDraftClass>(), nullptr);
    data.SaveDraftClass(draft);
    data.DeleteDraftClass();
    EXPECT_EQ(data.GetDraftClass<BasketballDraftClass>(), nullptr);
}

TEST_F(DraftClassGenerationTest, ADraftedPlayerBringsHisUniversityPointsAndACount) {
    universities().GenerateUniversitiesForTeams(NAMES);
    const auto draft = Generate<BasketballDraftClass>(GameType::Basketball, 12);
    const auto& player = draft->ListPlayers.front();
    const auto university = universities().GetUniversityById(player->UniversityId);
    // The numbers are copied before the call because the university is a shared object that the
    // call changes in place.
    const int32_t points = university->RankingPoints;
    const int32_t drafted = university->DraftedPlayers;
    CommonDraftEngine::AddUniversityDraftedPlayer(*player);
    EXPECT_EQ(university->DraftedPlayers, drafted + 1);
    const int32_t gained = university->RankingPoints - points;
    // The gain is the rating times a factor from 0.75 to 1.25. A rating of 80 may bring 59 to 100
    // points, the lower bound giving one point of leeway for rounding.
    EXPECT_GE(gained, static_cast<int32_t>(0.75 * player->GetPlayerRating()) - 1);
    EXPECT_LE(gained, static_cast<int32_t>(1.25 * player->GetPlayerRating()));
}

// A team whose needs are given.
class NeedyTeam final : public VexoEngine20::Testing::TestTeam {
public:
    // Each pair is a position number as text and the weight of the need, as in {"4", 2.0}.
    std::vector<Pair<std::string, double>> needs;
    std::vector<Pair<std::string, double>> listTeamNeeds() const override { return needs; }
};

std::shared_ptr<BasketballPlayer> AtPosition(std::string id, int32_t position) {
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->Id = std::move(id);
    p->Position = position;
    return p;
}

TEST(BasketballDraftClassTest, AnAiTeamTakesTheFirstProspectOfItsGreatestNeed) {
    BasketballDraftClass draft;
    const auto guard = AtPosition("guard", BasketballPlayer::POSITION_PG);
    const auto firstCenter = AtPosition("c1", BasketballPlayer::POSITION_CENTER);
    draft.ListPlayers = {guard, firstCenter, AtPosition("c2", BasketballPlayer::POSITION_CENTER)};
    NeedyTeam team;
    team.needs = {{"0", 0.5}, {"4", 2.0}, {"2", 3.0}}; // no small forward in the class
    BasketballDraftEngine engine;
    // Need "2" weighs most but nobody plays there, so need "4" at 2.0 is next and beats "0" at
    // 0.5, although "0" is listed first. Of the two centers the earlier one is taken.
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, team), firstCenter);
    team.needs = {{"2", 1.0}};
    // The only need left can't be met, so the pick falls back to chance. The check accepts any
    // prospect of the class and does not rely on which one this seed gives.
    Platform::ScopedRandomSeed s(8115);
    const auto any = engine.ChoosePlayerToDraft(draft, nullptr, team);
    EXPECT_NE(std::find(draft.ListPlayers.begin(), draft.ListPlayers.end(), any), draft.ListPlayers.end());
    BasketballDraftClass empty;
    EXPECT_EQ(engine.ChoosePlayerToDraft(empty, nullptr, team), nullptr);
}

TEST(BasketballDraftClassTest, APickIsGradedByItsDraftRatingAndRound) {
    auto player = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    BasketballDraftClass draft;
    // The rating is taken from the engine's own function, so the expected grade doesn't depend on
    // the stats of a bare player. In round 2 a rating of 70 would be graded 90.
    const int rating = BasketballDraftClass::GetDraftRating(*player);
    EXPECT_EQ(draft.GetDraftPickQuality(*player, 2), rating + 20);
}

} // namespace
