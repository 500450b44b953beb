// The career around the games: friends and their mails in the career's inbox, the renewal's
// contract and friend, the end of the career, its score and the career's event of the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/league/TestLeague.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;

namespace {

// With zero or fewer years the player gets no contract at all, and CurrentContract keeps its
// default.
std::shared_ptr<TestPlayer> Player(const std::string& id, const std::string& name, int remainingYears) {
    auto p = std::make_shared<TestPlayer>();
    p->Id = id;
    p->Name = name;
    if (remainingYears > 0) {
        p->CurrentContract = std::make_shared<SportsContract>(remainingYears, 1.0, false, false);
        // Set explicitly, because the years remaining decide who can become a friend at the
        // season's end.
        p->CurrentContract->remainingDuration = remainingYears;
    }
    return p;
}

class MyPlayerCareerLife : public ::testing::Test {
protected:
    // Built before the saver and destroyed after it, so the saver works on the temporary save root
    // for its whole life.
    ScopedSaveRoot root{"vexo-my-player-life"};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
    std::shared_ptr<TestSeason> season = std::make_shared<TestSeason>();
    std::shared_ptr<TestTeam> team = std::make_shared<TestTeam>("Ashbury", "Owls");
    // One year is left on his contract, so a renewal that gives two is visible.
    std::shared_ptr<TestPlayer> me = Player("me", "Corwen", 1);
    std::shared_ptr<MyPlayerMetadata> meta = std::make_shared<MyPlayerMetadata>();

    void SetUp() override {
        Platform::ResetAllForTests();
        // Seeded after the reset, so that the reset cannot undo the seed.
        Platform::RandomSource::Seed(7);
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        auto tilly = std::make_shared<MyPlayerFriend>();
        tilly->Id = "f_tilly";
        tilly->Name = "Tilly";
        tilly->BecomeFriendMessage = "Stretch first.";
        // This friend is left without a BecomeFriendMessage, which makes him the case of somebody
        // who joins without writing.
        auto quiet = std::make_shared<MyPlayerFriend>();
        quiet->Id = "f_quiet";
        quiet->Name = "Abel";
        meta->ListFriends = {tilly, quiet};
        meta->ListNewFriendGenericMessages = {"Good to know you."};
        // The words in capitals are placeholders, replaced by the player's name, the opponent's
        // name and its city when a win is written about.
        meta->ListPostGameFriendMessages = {"PLAYER beat TEAM of CITY!"};
        // The engine shares this object with the fixture, so a test that changes meta later
        // changes what the engine reads without handing it over again.
        engine.MyPlayerMetadata = meta;
        // Brask has three years left and Dov one. The renewal test relies on this difference to
        // leave a single candidate.
        team->ListPlayers = {me, Player("p1", "Brask", 3), Player("p2", "Dov", 1)};
        season->ListTeams = {team};
        // The career is created last, when the saver and the metadata are already in place.
        engine.CreateFranchisePlayer(*me, false, false);
    }

    std::vector<std::shared_ptr<PostmanMessage>> StoredInbox() {
        // Loads the inbox from its key in the store, so a mail that was only kept in memory does
        // not count.
        return LoadSavedState<std::vector<std::shared_ptr<PostmanMessage>>>(*saver, MyPlayerEngine::PREFS_MY_FRANCHISE_INBOX, true);
    }
};

TEST_F(MyPlayerCareerLife, ACatalogueFriendWritesOnceAndTheMailIsStoredUnderItsKey) {
    EXPECT_TRUE(engine.AddFriend("f_tilly"));
    EXPECT_FALSE(engine.AddFriend("f_tilly")); // already a friend: no second mail
    EXPECT_TRUE(engine.AddFriend("f_quiet"));  // no welcome text: no mail
    // Three calls, one mail: the repeated friend and the one without a text add nothing to the
    // store.
    const auto stored = StoredInbox();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->sender, "f_tilly");
    EXPECT_EQ(stored[0]->tagId, "f_tilly");
    EXPECT_EQ(stored[0]->subject, "Conversation");
    EXPECT_EQ(stored[0]->body, "Stretch first.");
    EXPECT_FALSE(stored[0]->IsNews);
    EXPECT_TRUE(engine.GetPlayer()->HasNewMessages);
    EXPECT_EQ(engine.GetInboxMessagesFromFriend("f_tilly").size(), 1u);
    EXPECT_TRUE(engine.GetInboxMessagesFromFriend("f_quiet").empty());
}

TEST_F(MyPlayerCareerLife, TheTwentyFirstCustomFriendIsRefusedButHisMailIsKept) {
    // The ids and names all differ, so the last one is refused for the number of friends and not
    // as a duplicate.
    for (int i = 0; i < 21; ++i) engine.AddCustomFriend(*Player("c" + std::to_string(i), "Mate" + std::to_string(i), 2));
    // The limit is twenty. The welcome mail is written for all twenty-one, so the inbox ends up
    // one longer than the list.
    EXPECT_EQ(engine.GetPlayer()->ListCustomFriends.size(), 20u);
    EXPECT_EQ(StoredInbox().size(), 21u);
    // The record on its key holds the twenty.
    engine.RestartGame();
    EXPECT_EQ(engine.GetPlayer()->ListCustomFriends.size(), 20u);
    // The first friend is still in front: a full list turns the newcomer away instead of pushing
    // out its oldest entry.
    EXPECT_EQ(engine.GetPlayer()->ListCustomFriends.front()->PlayerId, "c0");
}

TEST_F(MyPlayerCareerLife, FriendsAreListedByNameWithUnknownIdsSkipped) {
    engine.AddFriend("f_tilly");
    // This id is not in the catalogue. The list of friends leaves it out, so four additions give
    // three names.
    engine.AddFriend("f_gone");
    engine.AddFriend("f_quiet");
    engine.AddCustomFriend(*Player("p1", "Brask", 3));
    std::vector<std::string> names;
    for (const auto& f : engine.GetListFriends()) names.push_back(f->Name);
    // The friends were added as Tilly, Abel and Brask. The list merges the catalogue's friends
    // with the custom ones and sorts them all by name.
    EXPECT_EQ(names, (std::vector<std::string>{"Abel", "Brask", "Tilly"}));
}

TEST_F(MyPlayerCareerLife, AWinMailNamesThePlayerAndTheOpponentAsTyped) {
    engine.OnWin(*team, *me); // no custom friend yet: nobody writes
    EXPECT_TRUE(engine.GetInboxMessages().empty());
    engine.AddCustomFriend(*Player("p1", "Brask", 3));
    // The city carries markup and the player's name an ampersand, the two kinds of text that can
    // go wrong when typed names are put into a mail body.
    TestTeam rivals("Fen <b>Marsh</b>", "Rooks");
    me->Name = "Corwen & Co";
    engine.OnWin(rivals, *me);
    const auto& inbox = engine.GetInboxMessages();
    // The first mail is the welcome from AddCustomFriend and the second the one about the win, so
    // the newest stands at the back.
    ASSERT_EQ(inbox.size(), 2u);
    // The mail is filed under the friend's own Id, which is a separate field from the PlayerId of
    // the player he stands for.
    EXPECT_EQ(inbox.back()->tagId, engine.GetPlayer()->ListCustomFriends.front()->Id);
    const std::string& body = inbox.back()->body;
    EXPECT_EQ(body.find("PLAYER"), std::string::npos);
    EXPECT_EQ(body.find("<b>"), std::string::npos) << body; // a typed name opens no tag
    // The ampersand must reach the reader as typed, so the treatment that disarms the tag may not
    // turn it into an escape sequence.
    EXPECT_NE(body.find("Corwen & Co beat"), std::string::npos) << body;
    EXPECT_NE(body.find("Marsh"), std::string::npos) << body;
}

TEST_F(MyPlayerCareerLife, TheRenewalGivesATwoYearContractAndMayBringAFriend) {
    meta->ProbabilityToGetFriendAtSeasonEnd = 50;
    // d100 of 50 is not under 50: no friend.
    Platform::RandomSource::ScriptInts({50});
    // The flag allows a friend to come with the renewal. The contract is renewed whether or not
    // the roll brings one.
    engine.ProlongateContract(*team, true);
    ASSERT_NE(me->CurrentContract, nullptr);
    EXPECT_EQ(me->CurrentContract->duration, 2);
    EXPECT_EQ(me->CurrentContract->remainingDuration, 2);
    EXPECT_EQ(me->CurrentContract->money, 0);
    EXPECT_FALSE(me->CurrentContract->isExtension);
    EXPECT_TRUE(engine.GetPlayer()->ListCustomFriends.empty());
    // 49 is: the only candidate is the teammate with more than a year left (not the player himself,
    // whose new contract runs two years, nor Dov with one).
    Platform::RandomSource::ScriptInts({49});
    engine.ProlongateContract(*team, true);
    // Cleared so that no scripted number is left over for the draws that follow.
    Platform::RandomSource::ClearScript();
    ASSERT_EQ(engine.GetPlayer()->ListCustomFriends.size(), 1u);
    EXPECT_EQ(engine.GetPlayer()->ListCustomFriends[0]->PlayerId, "p1");
    EXPECT_EQ(engine.GetPlayer()->ListCustomFriends[0]->Name, "Brask");
    // A player already a friend is not added twice; a plain renewal draws nothing.
    for (int i = 0; i < 20; ++i) {
        // A roll of 1 is under 50, so each of the twenty renewals would bring a friend if one were
        // free. Brask is the only candidate and already on the list.
        Platform::RandomSource::ScriptInts({1});
        engine.ProlongateContract(*team, true);
    }
    Platform::RandomSource::ClearScript();
    EXPECT_EQ(engine.GetPlayer()->ListCustomFriends.size(), 1u);
    // Comparing the counts shows that the roll is skipped altogether, not merely made and ignored.
    const uint64_t draws = Platform::RandomSource::DrawCount();
    engine.ProlongateContract(*team, false);
    EXPECT_EQ(Platform::RandomSource::DrawCount(), draws);
}

TEST_F(MyPlayerCareerLife, CustomFriendsFollowTheirLeaguePlayersAndAreSavedOnlyOnChange) {
    // The same object the season's team holds, so the new name and nickname below are what the
    // engine finds in the league.
    auto brask = team->ListPlayers[1];
    engine.AddCustomFriend(*brask);
    // Returns each resource name as its own text and no arrays, so the test depends on no
    // translation.
    struct NoStrings : IStringProvider {
        std::string GetString(const std::string& res) const override { return res; }
        std::string GetString(const std::string& res, const FormatArg&) const override { return res; }
        std::string GetString(const std::string& res, const FormatArg&, const FormatArg&) const override { return res; }
        std::vector<std::string> GetStringArray(const std::string&) const override { return {}; }
    } strings;
    brask->Name = "Brask Senior";
    brask->Nickname = "The Wall";
    engine.UpdateCustomFriendsMetadata(*season, strings);
    // Nothing is saved by the test itself. The new name survives the restart because the update
    // stored it.
    engine.RestartGame();
    const auto f = engine.GetPlayer()->ListCustomFriends.front();
    EXPECT_EQ(f->Name, "Brask Senior");
    EXPECT_EQ(f->Subtitle, "The Wall - "); // no sport rules here: no position label
    // Nothing changed: the stored record is left alone (a broken key would show it).
    saver->Save(MyPlayerEngine::PREFS_MY_FRANCHISE, std::shared_ptr<MyFranchisePlayer>(), true);
    engine.UpdateCustomFriendsMetadata(*season, strings);
    engine.RestartGame();
    // The null record is still on the key. Had the second update saved, it would have written the
    // career back and a player would be found here.
    EXPECT_EQ(engine.GetPlayer(), nullptr);
}

TEST_F(MyPlayerCareerLife, TheCareerEndsPastFortyAndIsScored) {
    // The limit is tested from both sides: at 40 the career goes on, at 41 it is over.
    me->Age = 40;
    EXPECT_FALSE(engine.IsCareerFinished(*season));
    me->Age = 41;
    EXPECT_TRUE(engine.IsCareerFinished(*season));

    auto first = std::make_shared<MyPlayerSponsor>();
    auto second = std::make_shared<MyPlayerSponsor>();
    meta->ListSponsors = {first, second};
    // The second sponsor is signed because a sponsor counts by his place in the list, starting
    // from zero. With the first, the product would be 0 and the sponsor level would not show in
    // the score.
    engine.SignWithSponsor(*second);
    auto record = engine.GetPlayer();
    record->SponsorLevel = 3;
    // The other four stats stand at 1, so the sum is 54, and the whole-number division by 5 drops
    // the rest to give 10.
    record->Stat1 = 50; // mean (50 + 4) / 5 = 10
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    me->CupTitles = 2;
    me->Rating = 10; // not worthy of the hall
    // 200 (level) + 30 x 1 x 3 (second sponsor) + 100 (cups) + 100 (ratings)
    EXPECT_EQ(engine.GetCareerScore(season), 490);
    // The score rises by exactly 1000, the bonus for being worthy of the hall. The rating adds
    // nothing else, so the 100 for ratings comes from the mean of the stats.
    me->Rating = 100;
    EXPECT_EQ(engine.GetCareerScore(season), 1490);
}

// The career's event of the day: who may draw one, and which events are kept.
TEST_F(MyPlayerCareerLife, TheCareerEventDrawKeepsToItsConditions) {
    auto generic = std::make_shared<RandomEvent>();
    generic->Id = "generic";
    auto unique = std::make_shared<RandomEvent>();
    unique->Id = "unique";
    unique->IsUnique = true;
    auto levelled = std::make_shared<RandomEvent>();
    levelled->Id = "levelled";
    auto condition = std::make_shared<RandomEventCondition>();
    condition->Type = RandomEventCondition::ConditionType::FRANCHISE_PLAYER_LEVEL;
    // The condition is met by the career's sponsor level, so this event joins the draw in the case
    // with level 3 and stays out in those with level 1.
    condition->Value = 3;
    levelled->ListConditions = {condition};
    meta->GenericRandomEvents = std::make_shared<RandomEvents>();
    meta->GenericRandomEvents->ListEvents = {generic, unique, levelled};
    // At 100 the chance never stops a draw, so an empty result must come from one of the
    // conditions.
    meta->ProbabilityOfRandomEvent = 100;
    auto sponsor = std::make_shared<MyPlayerSponsor>();
    meta->ListSponsors = {sponsor};
    PlayerProfile profile;

    struct Case {
        const char* name;
        bool signed_;
        int day;
        bool playoffs;
        int sponsorLevel;
        std::vector<std::string> done;
        std::vector<std::string> drawable;
    };
    // Days 3 and 4 mark the boundary: nothing is drawn on day three, and events come from day four
    // on. The first three cases each break a single requirement, while the others differ in which
    // events are open.
    const std::vector<Case> cases{
        {"no sponsor", false, 10, false, 1, {}, {}},
        {"day three", true, 3, false, 1, {}, {}},
        {"playoffs", true, 10, true, 1, {}, {}},
        {"level 1", true, 4, false, 1, {}, {"generic", "unique"}},
        {"level 3", true, 10, false, 3, {}, {"generic", "unique", "levelled"}},
        {"unique done", true, 10, false, 1, {"unique"}, {"generic"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new career for every case, so the sponsor signed in an earlier one does not carry
        // over.
        engine.ImportGameSave(std::make_shared<MyFranchisePlayer>("me"));
        if (c.signed_) engine.SignWithSponsor(*sponsor);
        engine.GetPlayer()->SponsorLevel = c.signed_ ? c.sponsorLevel : -1;
        season->CurrentDay = c.day;
        season->seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        // A unique event whose id is listed in the profile is out of the draw, while the generic
        // one may come again.
        profile.ListUniqueEvents = c.done;
        std::vector<std::string> seen;
        // One draw gives at most one event. Repeating it two hundred times collects the whole set
        // that can be drawn, with practically no chance of missing one.
        for (int i = 0; i < 200; ++i)
            if (const auto e = engine.GetRandomEvent(profile, *season, *team)) {
                if (std::find(seen.begin(), seen.end(), e->Id) == seen.end()) seen.push_back(e->Id);
                EXPECT_EQ(e->SelectedPlayer, me);
                // The event is about the career's player, and the second person must be found
                // among his teammates, so he may be neither missing nor the player himself.
                ASSERT_NE(e->SecondaryPlayer, nullptr);
                EXPECT_NE(e->SecondaryPlayer, me);
            }
        std::sort(seen.begin(), seen.end());
        auto expected = c.drawable;
        // Events turn up in random order, so both lists are sorted before they are compared.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected);
    }
}

// A baseball random event's my-player rewards reach the career, saved.
TEST_F(MyPlayerCareerLife, ARandomEventRewardsTheCareerWithPointsAndAFriend) {
    DataContainer::Instance().Type = DataContainer::GameType::Baseball;
    RandomEvent e;
    auto choice = std::make_shared<RandomEventChoice>();
    auto points = std::make_shared<RandomEventReward>();
    points->RewardValueType = RandomEventReward::RewardType::MY_PLAYER_TP;
    points->RewardValue = 300;
    auto pal = std::make_shared<RandomEventReward>();
    pal->RewardValueType = RandomEventReward::RewardType::MY_PLAYER_FRIEND;
    pal->RewardFriendValue = "f_tilly";
    choice->ListRewards = {points, pal};
    e.ListChoices = {choice};
    // The points are compared with what the career had before, so the test does not depend on how
    // many a new career starts with.
    const int32_t before = engine.GetPlayer()->FranchisePoints;
    // The 0 picks the first choice in the list, and both of its rewards are applied in this one
    // call.
    RandomEventRewards::ApplyRandomEventRewards(*season, *team, e, 0, nullptr, nullptr);
    engine.RestartGame();
    EXPECT_EQ(engine.GetPlayer()->FranchisePoints, before + 300);
    EXPECT_EQ(engine.GetPlayer()->ListFriendsId, std::vector<std::string>{"f_tilly"});
    // The friend arrives through the same path as AddFriend, so Tilly's welcome mail is stored as
    // well.
    EXPECT_EQ(StoredInbox().size(), 1u);
}

} // namespace
