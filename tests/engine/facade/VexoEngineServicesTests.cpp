// The facade's one-shot services driven end to end through a saved league: the save is read back
// before and after, and only what the service changes has changed; a refusal (not enough points,
// a locked logo, a player not found, another sport) leaves the save as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/baseball/roster/BaseballPlayer.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "tests/engine/sports/baseball/BaseballSeasonFixtures.h"
#include "tests/engine/sports/hockey/HockeyFixtures.h"
#include "tests/engine/sports/soccer/SoccerFixtures.h"

namespace VexoTest::FacadeServices {

using namespace VexoEngine20;
using GameType = DataContainer::GameType;

// Runs the facade's services on a four-team baseball league, with hockey and soccer variants at
// the end, and judges them mostly by the save. Stored waits for the writes and loads season and
// profile as fresh objects; a test takes one such copy before the call, applies the expected
// change to it by hand, and ExpectSame compares it with a copy taken after. Where a service does
// not save by itself, the test calls SaveSeasonAndPlayer first. The game type is shared by the
// whole process, so it has to be set before a service is called.
struct Saved {
    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<PlayerProfile> profile;
};

class ServicesTest : public Baseball::BaseballSaveFolderTest {
protected:
    // The generated teams carry ids T0 to T3 in list order, so the profile's T0 is Team(0). The
    // closing wait lets the first Stored read finished files.
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = GameType::Baseball;
        Platform::RandomSource::Seed(3);
        season = BaseballSport::NewSeason(Baseball::GeneratedLeagueTeams(4));
        auto profile = std::make_shared<PlayerProfile>();
        profile->TeamId = "T0";
        DataContainer::Instance().SavePlayer(profile);
        saver->WaitForWrites();
    }
    // The league and the profile as the save folder holds them.
    Saved Stored() {
        saver->WaitForWrites();
        Saved s;
        s.season = saver->Load<std::shared_ptr<BaseballSeason>>(BaseballDataContainer::PREFS_SEASON, true);
        s.profile = saver->Load<std::shared_ptr<PlayerProfile>>(DataContainer::PREFS_PLAYER, true);
        return s;
    }
    // The season and the profile are compared in depth, and where names the place that differs. A
    // failed ASSERT leaves only this function, so the calling test goes on to its next line.
    static void ExpectSame(const Saved& expected, const Saved& actual) {
        ASSERT_TRUE(expected.season && actual.season);
        std::string where;
        EXPECT_TRUE(Platform::DeepEquals(*expected.season, *actual.season, &where)) << "season differs at " << where;
        ASSERT_TRUE(expected.profile && actual.profile);
        EXPECT_TRUE(Platform::DeepEquals(*expected.profile, *actual.profile, &where)) << "profile differs at " << where;
    }
    // A team of the live league, the one the services change; TeamIn gives its counterpart in a
    // loaded copy. The index is not checked, so it must be 0 to 3.
    BaseballTeam& Team(int i) { return *season->ListTeams[static_cast<size_t>(i)]; }
    static BaseballTeam& TeamIn(const Saved& s, const std::string& id) { return *s.season->GetBaseballTeamById(id); }
    // Takes the player off his team in that copy (what a service added). The ids are copies: the
    // caller's may belong to the player being removed.
    static void Remove(const Saved& s, const std::string teamId, const std::string playerId) {
        auto& team = TeamIn(s, teamId);
        std::erase_if(team.listBatters, [&](const auto& p) { return p->Id == playerId; });
        std::erase_if(team.listPitchers, [&](const auto& p) { return p->Id == playerId; });
    }

    std::shared_ptr<BaseballSeason> season;
    Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(ServicesTest, LogoPurchaseSpendsThePriceOnceAndRefusalsChangeNothing) {
    TeamName logo;
    logo.name = "Comets";
    logo.logo = "comet";
    logo.LogoPrice = 300;
    auto profile = DataContainer::Instance().GetPlayer();
    // One point short is refused, the exact price is enough and leaves 300 - 300 = 0, and a logo
    // already owned is refused even with 900 points.
    const struct {
        int points;
        bool alreadyOwned;
        bool bought;
    } cases[] = {{299, false, false}, {300, false, true}, {900, true, false}};
    for (const auto& c : cases) {
        // Points and unlocked logos are set afresh because the cases share one team and one
        // profile, and a logo bought in one case would otherwise still be there in the next.
        Team(0).TrainingPoints = c.points;
        profile->ListUnlockedLogos.clear();
        if (c.alreadyOwned) profile->UnlockLogo(logo.name);
        // Saved before the snapshot, so the later comparison shows only what UnlockLogo did and
        // not the case's own set-up.
        VexoEngine::SaveSeasonAndPlayer(season, false);
        auto expected = Stored();
        EXPECT_EQ(VexoEngine::UnlockLogo(season, *profile, Team(0), logo), c.bought) << c.points;
        if (c.bought) {
            TeamIn(expected, "T0").TrainingPoints = c.points - logo.LogoPrice;
            expected.profile->UnlockLogo(logo.name);
        }
        ExpectSame(expected, Stored());
    }
    EXPECT_EQ(Team(0).TrainingPoints, 900);
}

TEST_F(ServicesTest, NameImportRenamesByCurrentNameAndCityAndSavesOnlyThat) {
    const auto before = Stored();
    auto& batter = *Team(1).listBatters[0];
    auto& pitcher = *Team(2).listPitchers[0];
    // Copies, since the import changes the live names and these are needed to find the same
    // players in the saved copy.
    const std::string batterName = batter.Name, pitcherName = pitcher.Name;
    ImportData data;
    auto p1 = std::make_shared<ImportData::ImportPlayer>();
    // The import's Id holds the player's current name, which is what he is matched by, not his
    // game id.
    p1->Id = batterName;
    p1->Name = "  Quenby Arlott ";
    p1->Jersey = 42;
    auto p2 = std::make_shared<ImportData::ImportPlayer>();
    p2->Id = pitcherName;
    p2->Name = "Mara Vantrel"; // a reserved name is not given; the jersey still is
    p2->Jersey = 7;
    auto t = std::make_shared<ImportData::ImportTeam>();
    // A team is matched by its city; its name is the field to be changed.
    t->City = Team(3).City;
    t->Name = "A"; // too short: the name stays, the custom logo still applies
    t->CustomLogo = "https://logos.example/t3.png";
    data.ListPlayers = {p1, p2};
    data.ListTeams = {t};
    // No season is passed: the import works on the league held by the container, which is the live
    // one, as the last two checks show.
    VexoEngine::ImportNames(data);

    // Every player of that name is renamed; the same change on the save read before.
    for (const auto& b : before.season->AllListBatters())
        if (b->Name == batterName) b->Name = "Quenby Arlott", b->JerseyNumber = 42;
    // Both lists are gone through for both names because a batter and a pitcher can share a name,
    // and the import changes them alike.
    for (const auto& b : before.season->AllListPitchers())
        if (b->Name == batterName) b->Name = "Quenby Arlott", b->JerseyNumber = 42;
    for (const auto& p : before.season->AllListPitchers())
        if (p->Name == pitcherName) p->JerseyNumber = 7;
    for (const auto& p : before.season->AllListBatters())
        if (p->Name == pitcherName) p->JerseyNumber = 7;
    TeamIn(before, "T3").CustomLogoUrl = "https://logos.example/t3.png";
    ExpectSame(before, Stored());
    EXPECT_EQ(batter.Name, "Quenby Arlott");
    EXPECT_EQ(pitcher.Name, pitcherName);
}

TEST_F(ServicesTest, EventPlayerAndLegendJoinTheTeamAndNothingElseChanges) {
    auto expected = Stored();
    MpEventPlayer event;
    event.EventId = "spring-fair";
    event.Name = "Dax Morrow";
    event.Nickname = "The Lamp";
    event.Age = 29;
    event.JerseyNumber = 77;
    event.Position = "DH"; // no such batting position: one of the fourteen is drawn
    VexoEngine::AddEventPlayer(season, Team(0), event);
    auto after = Stored();
    const auto it = std::find_if(TeamIn(after, "T0").listBatters.begin(), TeamIn(after, "T0").listBatters.end(),
                                 [](const auto& b) { return b->EventId == "spring-fair"; });
    ASSERT_NE(it, TeamIn(after, "T0").listBatters.end());
    EXPECT_EQ((*it)->Nickname, "The Lamp");
    EXPECT_EQ((*it)->JerseyNumber, 77);
    EXPECT_EQ((*it)->CurrentContract->duration, 3);
    EXPECT_NE((*it)->preferedPosition, "DH");
    EXPECT_TRUE(DataContainer::Instance().GetGlobalPlayerProfile()->HasUnlockedEventPlayer("spring-fair"));
    // After this erase the iterator no longer points at the player and must not be used.
    Remove(after, "T0", (*it)->Id);
    // The unlocked event is kept in the global profile, which is not part of Saved, so only the
    // player has to be taken out.
    ExpectSame(expected, after);

    // A legend from the free agents: the caller saves; the user's team records the legend.
    expected = Stored();
    const auto legend = VexoEngine::AddLegendaryPlayerToTeam(Team(0), true, true, "");
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->IsLegendary());
    EXPECT_EQ(legend->CurrentContract->duration, 5);
    // The legend is so far only in memory; without this save the loaded copy would lack him and
    // his record in the profile.
    VexoEngine::SaveSeasonAndPlayer(season, false);
    after = Stored();
    EXPECT_EQ(after.profile->ListLegendaryPlayersCollected, std::vector<std::string>{legend->UniqueId});
    // The list was empty before, so clearing it brings the copy back to the expected profile.
    after.profile->ListLegendaryPlayersCollected.clear();
    Remove(after, "T0", legend->Id);
    ExpectSame(expected, after);
}

TEST_F(ServicesTest, MyPlayerMovesWithANewContractAndAPlayerNotFoundChangesNothing) {
    const std::string playerId = Team(0).listBatters[0]->Id;
    auto record = std::make_shared<MyFranchisePlayer>();
    record->PlayerId = playerId;
    MyPlayerEngine::GetInstance().ImportGameSave(record);
    VexoEngine::SaveSeasonAndPlayer(season, false);
    const auto expected = Stored();

    MyFranchisePlayer stranger;
    stranger.PlayerId = "nobody";
    // No team has this id. The save after it writes whatever is in memory, so a move left half
    // done by the throw would show in the comparison.
    EXPECT_THROW(VexoEngine::ChangeTeamInFranchiseMode(season, stranger, Team(0), Team(1)), std::invalid_argument);
    VexoEngine::SaveSeasonAndPlayer(season, false);
    ExpectSame(expected, Stored());

    VexoEngine::ChangeTeamInFranchiseMode(season, *record, Team(0), Team(1));
    VexoEngine::SaveSeasonAndPlayer(season, false);
    auto after = Stored();
    const auto moved = TeamIn(after, "T1").getPlayerById(playerId);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(TeamIn(after, "T0").getPlayerById(playerId), nullptr);
    // The move gives a new two-year contract, and the user follows his player: the profile's team
    // becomes T1.
    EXPECT_EQ(moved->CurrentContract->duration, 2);
    EXPECT_EQ(after.profile->TeamId, "T1");
}

TEST_F(ServicesTest, OtherSportsAreRefusedByNameBeforeAnythingChanges) {
    const auto expected = Stored();
    TeamName logo;
    logo.name = "Comets";
    auto profile = DataContainer::Instance().GetPlayer();
    // Enough points that a refusal cannot be for lack of them. They are set in memory only, after
    // the snapshot, so a refused call that saved anyway would put 1000 in the save and fail the
    // last comparison.
    Team(0).TrainingPoints = 1000;
    for (auto type : {GameType::Hockey, GameType::Soccer, GameType::Football}) {
        DataContainer::Instance().Type = type;
        // std::invalid_argument derives from std::logic_error, so this check accepts either; the
        // hockey test pins down the former for a season of another sport.
        EXPECT_THROW(VexoEngine::UnlockLogo(season, *profile, Team(0), logo), std::logic_error);
        EXPECT_THROW(VexoEngine::AddLegendaryPlayerToTeam(Team(0), false, false, ""), std::logic_error);
    }
    // A hockey import on a save that holds no hockey league is refused.
    DataContainer::Instance().Type = GameType::Hockey;
    EXPECT_ANY_THROW(VexoEngine::ImportNames(ImportData{}));
    DataContainer::Instance().Type = GameType::Basketball;
    EXPECT_NO_THROW(VexoEngine::ImportNames(ImportData{})); // basketball: the import does nothing
    EXPECT_EQ(Team(0).TrainingPoints, 1000);
    DataContainer::Instance().Type = GameType::Baseball;
    auto after = Stored();
    ExpectSame(expected, after);
}

TEST_F(ServicesTest, TradeOffersNamingAPlayerWhoLeftAreDroppedAndTheListSaved) {
    auto keep = std::make_shared<TradeOffer>("T1", "T0", std::vector<std::string>{Team(1).listBatters[0]->Id},
                                             std::vector<std::string>{Team(0).listBatters[0]->Id}, false, false);
    auto stale = std::make_shared<TradeOffer>("T1", "T0", std::vector<std::string>{"gone"},
                                              std::vector<std::string>{Team(0).listBatters[0]->Id}, false, false);
    std::vector<std::shared_ptr<TradeOffer>> offers = {keep, stale};
    // The list is cleaned in place: two go in and one is left. This test has stored no offers
    // before, so the one read back below shows that the cleaned list was saved.
    VexoEngine::CleanTradeOffers(season, offers);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0], keep);
    EXPECT_EQ(DataContainer::Instance().getListTradeOffers().size(), 1u);
}

TEST_F(ServicesTest, RandomEventRewardsAreSavedAndAChoiceOutsideTheEventChangesNothing) {
    RandomEvent event;
    auto choice = std::make_shared<RandomEventChoice>();
    auto points = std::make_shared<RandomEventReward>();
    points->RewardValueType = RandomEventReward::RewardType::TRAINING_POINTS;
    points->RewardValue = 50;
    auto next = std::make_shared<RandomEventReward>();
    next->RewardValueType = RandomEventReward::RewardType::OTHER_EVENT;
    next->RandomEventId = "harbor-parade";
    // One reward pays points, the other only names a follow-up event, so the call has both
    // something to save and something to return.
    choice->ListRewards = {points, next};
    event.ListChoices = {choice};
    auto expected = Stored();

    // With one choice, 0 is the only index; 1 is just past the end and -1 before the start, and
    // both throw before points are paid.
    EXPECT_THROW(VexoEngine::ApplyRandomEventRewards(season, Team(0), event, 1), std::out_of_range);
    EXPECT_THROW(VexoEngine::ApplyRandomEventRewards(season, Team(0), event, -1), std::out_of_range);
    ExpectSame(expected, Stored());

    const int before = Team(0).TrainingPoints;
    // The id of the follow-up event comes back to the caller, while the 50 points are paid and
    // saved within the call.
    EXPECT_EQ(VexoEngine::ApplyRandomEventRewards(season, Team(0), event, 0), std::optional<std::string>("harbor-parade"));
    TeamIn(expected, "T0").TrainingPoints = before + 50;
    ExpectSame(expected, Stored());
}

TEST_F(ServicesTest, FavouriteLevelUpIsPaidOrRefusedAndGivesItsLevelsBonus) {
    using Type = BaseballPlayerGoalMetadata::GoalType;
    auto generic = std::make_shared<PlayerGoalGenericMetadatas>();
    generic->MaxLevel = 3;
    // The price is taken by current level: 10 to go from 0 to 1, then 20, then 30. The fourth, 40,
    // is not charged in this test, because level 3 is the highest.
    generic->TrainingPointsRequiredForLevelUp = {10, 20, 30, 40};
    std::vector<std::shared_ptr<BaseballPlayerGoalMetadata>> goals;
    for (auto [id, type, batters] : {std::tuple{"HR", Type::HR, true}, std::tuple{"K", Type::K, false}}) {
        auto m = std::make_shared<BaseballPlayerGoalMetadata>();
        m->Id = id;
        m->Type = type;
        m->IsForBatters = batters;
        m->MinRange = 2;
        m->MaxRange = 4;
        goals.push_back(m);
    }
    auto& engine = PlayerGoalsEngine::GetInstance();
    engine.InitMetadata(generic, GameType::Baseball, goals);
    auto& favourite = *Team(0).listBatters[0];
    engine.DesignateAsFavoritePlayer(favourite);
    ASSERT_EQ(engine.GetPlayerCurrentLevel(favourite), 0);
    const double hits = favourite.BonusHits;
    const int defense = favourite.DefenseRating;

    // One short of the first price, 10; the refusal must leave both the level and the save alone.
    Team(0).TrainingPoints = 9;
    VexoEngine::SaveSeasonAndPlayer(season, false);
    const auto refused = Stored();
    EXPECT_THROW(VexoEngine::LevelUpFavoritePlayer(season, Team(0), favourite), std::invalid_argument);
    EXPECT_EQ(engine.GetPlayerCurrentLevel(favourite), 0);
    ExpectSame(refused, Stored());

    // Each level at its price, exactly: level 1 gives nothing, 2 one more bonus hit, 3 defence.
    const struct {
        int price;
        double hits;
        int defense;
    } levels[] = {{10, 0, 0}, {20, 1, 0}, {30, 1, 10}};
    for (const auto& l : levels) {
        // Points are set to the exact price, so 0 left shows both that it was enough and that just
        // this much was taken. The bonuses add up over the levels: after level 3 the extra hit
        // from level 2 is still there, with 10 defence on top.
        Team(0).TrainingPoints = l.price;
        VexoEngine::LevelUpFavoritePlayer(season, Team(0), favourite);
        const auto stored = Stored();
        const auto& player = *TeamIn(stored, "T0").getPlayerById(favourite.Id);
        EXPECT_EQ(TeamIn(stored, "T0").TrainingPoints, 0) << l.price;
        EXPECT_EQ(static_cast<const BaseballPlayer&>(player).BonusHits, hits + l.hits) << l.price;
        EXPECT_EQ(static_cast<const BaseballPlayer&>(player).DefenseRating, defense + l.defense) << l.price;
    }
    Team(0).TrainingPoints = 1000;
    // Refused for the level and not the points: 1000 would cover any listed price.
    EXPECT_THROW(VexoEngine::LevelUpFavoritePlayer(season, Team(0), favourite), std::invalid_argument);
    EXPECT_EQ(Team(0).TrainingPoints, 1000);
}

TEST_F(ServicesTest, TheCoachMovesToTheNewTeamAndTheTeamsSwapCoaches) {
    ScoutingEngine::GetInstance().InitMetadata(std::make_shared<ScoutingMetadata>());
    Team(0).CoachName = "Ardley";
    Team(1).CoachName = "Brannock";
    VexoEngine::SaveSeasonAndPlayer(season, false);
    auto expected = Stored();
    VexoEngine::ChangeTeamInCareerMode(season, Team(0), Team(1));
    auto after = Stored();
    EXPECT_EQ(after.profile->TeamId, "T1");
    EXPECT_EQ(TeamIn(after, "T1").CoachName, "Ardley");
    EXPECT_NE(TeamIn(after, "T0").CoachName, "Ardley");
    // Apart from the coaches' names and the profile's career moves, nothing of the league changed.
    TeamIn(expected, "T1").CoachName = "Ardley";
    // T0 has to get some other coach name; which one is not fixed here, so it is copied from the
    // result before the comparison.
    TeamIn(expected, "T0").CoachName = TeamIn(after, "T0").CoachName;
    std::string where;
    // Not ExpectSame, since that would also compare the profiles, and the profile does change with
    // the move.
    EXPECT_TRUE(Platform::DeepEquals(*expected.season, *after.season, &where)) << where;
}

// A sport whose season has landed takes the same services through its own league and save.
TEST_F(ServicesTest, HockeyBuysALogoAndImportsNamesThroughItsOwnSave) {
    auto& dc = DataContainer::Instance();
    dc.Type = GameType::Hockey;
    HockeyDataContainer::Instance().DataSaver = saver;
    auto hockey = VexoTest::HockeyLeague(4);
    hockey->GenerateDaysForSeason(hockey->DaysInSeason());
    // Put into the container because ImportNames takes no season and looks for the league there.
    HockeyDataContainer::Instance().LoadGameSave(hockey);
    VexoEngine::SaveSeasonAndPlayer(hockey, true);
    auto stored = [&] {
        saver->WaitForWrites();
        return saver->Load<std::shared_ptr<HockeySeason>>(HockeyDataContainer::PREFS_SEASON, true);
    };
    const auto before = stored();
    ASSERT_NE(before, nullptr);

    auto& team = *hockey->ListTeams[0];
    team.TrainingPoints = 120;
    TeamName logo;
    logo.name = "Comets";
    logo.LogoPrice = 120;
    auto profile = dc.GetPlayer();
    // Another sport's season is refused before anything changes.
    EXPECT_THROW(VexoEngine::UnlockLogo(season, *profile, team, logo), std::invalid_argument);
    EXPECT_EQ(team.TrainingPoints, 120);
    EXPECT_TRUE(VexoEngine::UnlockLogo(hockey, *profile, team, logo));
    EXPECT_EQ(stored()->ListTeams[0]->TrainingPoints, 0);

    ImportData data;
    auto entry = std::make_shared<ImportData::ImportPlayer>();
    const std::string oldName = hockey->ListTeams[1]->ListPlayers[0]->Name;
    entry->Id = oldName;
    entry->Name = "Ilse Brandvold";
    data.ListPlayers = {entry};
    VexoEngine::ImportNames(data);
    size_t renamed = 0;
    for (const auto& p : stored()->GetAllListPlayers()) renamed += p->Name == "Ilse Brandvold" ? 1 : 0;
    // At least one rather than exactly one, as another player may have had the same name and is
    // then renamed too.
    EXPECT_GE(renamed, 1u);

    // A legend signed by a hockey club: two years, or five from the shop; a baseball team is refused.
    auto legend = std::make_shared<HockeyPlayer>();
    legend->Name = "Old Star";
    legend->UniqueId = "legend-hockey-1";
    // Team(0) is a baseball team. The legend is turned away without being used up, and the next
    // line signs the same object.
    EXPECT_THROW(VexoEngine::AddLegendaryPlayerToTeam(Team(0), legend, false), std::invalid_argument);
    EXPECT_EQ(VexoEngine::AddLegendaryPlayerToTeam(team, legend, true), legend);
    EXPECT_EQ(legend->CurrentContract->duration, 5);
    EXPECT_NE(team.getPlayerById(legend->Id), nullptr);
    // The collection goes by UniqueId, not by the player's Id.
    EXPECT_EQ(dc.GetPlayer()->ListLegendaryPlayersCollected, std::vector<std::string>{"legend-hockey-1"});
    dc.Type = GameType::Baseball;
}

// Soccer's legends draw: a free agent of the asked tier joins on a shop legend's seven years; a
// tier nobody holds adds no one, and another sport's game is refused.
TEST_F(ServicesTest, SoccerLegendsAreDrawnByTierFromTheFreeAgents) {
    EXPECT_THROW(VexoEngine::AddSoccerLegendaryPlayer(Team(0), true, 0, 0), std::logic_error);
    DataContainer::Instance().Type = GameType::Soccer;
    auto club = SoccerFixtures::Club("S0");
    const size_t players = club->ListPlayers.size();
    // The last argument is the tier. Nobody is of tier 99, so null comes back and the squad keeps
    // its size.
    EXPECT_EQ(VexoEngine::AddSoccerLegendaryPlayer(*club, true, 0, 99), nullptr);
    EXPECT_EQ(club->ListPlayers.size(), players);
    const auto legend = VexoEngine::AddSoccerLegendaryPlayer(*club, true, 0, 0);
    ASSERT_NE(legend, nullptr);
    const auto* soccer = dynamic_cast<const SoccerPlayer*>(legend.get());
    ASSERT_NE(soccer, nullptr);
    EXPECT_EQ(soccer->LegendaryTiers, 0);
    EXPECT_EQ(club->ListPlayers.size(), players + 1);
    ASSERT_NE(legend->CurrentContract, nullptr);
    EXPECT_EQ(legend->CurrentContract->duration, 7);
    DataContainer::Instance().Type = GameType::Baseball;
}

} // namespace VexoTest::FacadeServices
