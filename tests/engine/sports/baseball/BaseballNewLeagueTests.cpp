// A new baseball league from the generator: thirty teams in three conferences of ten, the user's
// team first and alone in its city and name, his money, the pool, the calendar and the fantasy draft.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/roster/BaseballCustomRoster.h"
#include "engine/sports/baseball/roster/BaseballGenerator.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball::NewLeagueTests {

using VexoEngine20::BaseballGenerator;
using VexoEngine20::BaseballSeasonConfig;
using VexoEngine20::City;
using VexoEngine20::DataContainer;
using VexoEngine20::SportsTeam;
using VexoEngine20::TeamData;

// `perConference` cities of each of the three conferences ("C<conference>-<i>"), the user's
// "Harbor City" among the first, and `names` team names ("N<i>", the user's "Anglers" first).
std::shared_ptr<TeamData> Catalogue(int perConference, int thirdConference, int names) {
    // The user's city is an extra one in conference 0. With 10, 10 and 29 there are 31 cities and
    // 30 names; without the user's own name exactly 29 remain, one for each computer team.
    auto data = std::make_shared<TeamData>();
    data->listCities.push_back(std::make_shared<City>("Harbor City", "", "#B22222", 0));
    // Only the last conference takes its own count, which lets a test leave it one city short
    // while the others stay full.
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < (c == 2 ? thirdConference : perConference); ++i)
            data->listCities.push_back(std::make_shared<City>("C" + std::to_string(c) + "-" + std::to_string(i), "", "navy", c));
    auto name = [](const std::string& text) {
        auto n = std::make_shared<VexoEngine20::TeamName>();
        // The logo is derived from the name, so a test can check that a team got the logo
        // belonging to its name.
        n->name = text;
        n->logo = "logo_" + text;
        return n;
    };
    data->listTeamNames.push_back(name("Anglers"));
    for (int i = 0; i < names; ++i) data->listTeamNames.push_back(name("N" + std::to_string(i)));
    return data;
}

// Sets up the global containers that the generator reads: the sport, the saver, the university
// data and the team catalogue. Since these outlive a test, TearDown has to undo what could affect
// the next one.
class BaseballNewLeagueTest : public BaseballSaveFolderTest {
protected:
    // The base class goes first because it provides the saver handed to the baseball container
    // below. The sport is set before the catalogue is swapped, and UseCatalogue leaves it on
    // Baseball.
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        auto& dc = DataContainer::Instance();
        dc.Type = DataContainer::GameType::Baseball;
        VexoEngine20::BaseballDataContainer::Instance().DataSaver = saver;
        VexoEngine20::UniversityEngine::GetInstance().InitMetadata(VexoEngine20::UniversityMetadatas::Load());
        UseCatalogue(Catalogue(10, 10, 29));
    }
    // Puts back the game's own catalogue reader and the Guild type and drops the scenarios. The
    // base class cleans up last, the reverse of SetUp.
    void TearDown() override {
        DataContainer::Instance().ScenarioMetadatas.reset();
        DataContainer::SetTeamDataReader(DataContainer::GameType::Baseball, BaseballGenerator::LoadTeamData);
        DataContainer::Instance().Type = DataContainer::GameType::Guild;
        BaseballSaveFolderTest::TearDown();
    }
    static void UseCatalogue(std::shared_ptr<TeamData> data) {
        // The reader holds the catalogue by value, so the data stays alive for as long as the
        // reader is installed.
        DataContainer::SetTeamDataReader(DataContainer::GameType::Baseball,
                                         [data](std::string_view) { return std::shared_ptr<const TeamData>(data); });
        // Forget the catalogue read so far.
        auto& dc = DataContainer::Instance();
        // Reading once as another game type replaces the remembered catalogue; after the switch
        // back, the next read goes through the new reader. Without this detour a test could go on
        // with the catalogue of the one before.
        dc.Type = DataContainer::GameType::Guild;
        dc.GetTeamData();
        dc.Type = DataContainer::GameType::Baseball;
    }
    // The city and the name are both in the catalogue, so the generator has to keep them away from
    // the computer teams.
    static std::shared_ptr<BaseballTeam> UserTeam(int conference) {
        auto team = std::make_shared<BaseballTeam>("Harbor City", "Anglers", "#B22222");
        team->Conference = conference;
        return team;
    }
    // A new object on each call, so a test can change its settings without touching those of
    // another league.
    static std::shared_ptr<BaseballSeasonConfig> Config() { return std::make_shared<BaseballSeasonConfig>(); }

    Platform::ScopedRandomSeed seed{9};
    VexoEngine20::Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(BaseballNewLeagueTest, ThirtyTeamsTenAConferenceTheUsersAloneInHisCityAndName) {
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST, SportsTeam::CONFERENCE_CENTRAL}) {
        SCOPED_TRACE("the user in conference " + std::to_string(conference));
        // Each round starts from freshly built global state, as if it were a test of its own, so
        // nothing from one league reaches the next.
        TearDown();
        SetUp();
        const auto user = UserTeam(conference);
        const auto season = BaseballGenerator::CreateNewSeason(user, {}, Config());
        ASSERT_EQ(season->ListTeams.size(), 30u);
        // Compares pointers: the league must hold the user's own team object, not a copy of it.
        EXPECT_EQ(season->ListTeams.front(), user);
        std::map<int, int> perConference;
        std::set<std::string> ids;
        for (const auto& team : season->ListTeams) {
            ++perConference[team->Conference];
            ids.insert(team->Id);
            // The smallest roster the tests accept: twelve batters and four starting pitchers.
            EXPECT_GE(team->listBatters.size(), 12u);
            EXPECT_GE(team->ListStarters().size(), 4u);
            // The checks below compare with the user's team, which would fail against itself.
            if (team == user) continue;
            EXPECT_NE(team->City, user->City);
            EXPECT_NE(team->Name, user->Name);
            EXPECT_EQ(team->Logo, "logo_" + team->Name);
            EXPECT_FALSE(team->CoachName.empty());
        }
        // A set drops duplicates, so thirty entries mean that no two teams share an id.
        EXPECT_EQ(ids.size(), 30u);
        // The user's team counts toward its conference, so that one gets nine computer teams and
        // the other two get ten, whichever he picked.
        EXPECT_EQ(perConference, (std::map<int, int>{{0, 10}, {1, 10}, {2, 10}}));
        // The pool: invented players without contracts, men in a men's league.
        ASSERT_NE(season->freeAgentsTeam, nullptr);
        EXPECT_EQ(season->freeAgentsTeam->Name, SportsTeam::FREE_AGENTS_NAME);
        EXPECT_FALSE(season->freeAgentsTeam->GetListAllPlayers().empty());
        for (const auto& p : season->freeAgentsTeam->GetListAllPlayers()) {
            EXPECT_EQ(p->CurrentContract, nullptr);
            EXPECT_EQ(p->Gender, VexoEngine20::Npc::GENDER_MALE);
        }
        EXPECT_EQ(season->ListGamedaysIds.size(), 82u);
        EXPECT_EQ(season->CurrentDay, 0);
        // One stadium for each team.
        EXPECT_EQ(VexoEngine20::StadiumEngine::GetInstance().GetStadiumContainer().GetListStadiums().size(), 30u);
    }
}

TEST_F(BaseballNewLeagueTest, TheUsersMoneyFollowsTheLimitedPayrollAndGodMode) {
    struct Case {
        const char* name;
        bool limited;
        int32_t maxPayroll;
        bool godMode;
        double expected; // 0: what the roster made
    };
    // Covers both edges of the rule: a limit of 0 changes nothing, and god mode gives the larger
    // of 300 and the limit, so 120 becomes 300 while 400 stays.
    const Case cases[] = {
        {"no limit", false, 0, false, 0},
        {"a limit of 0 keeps the roster's money", true, 0, false, 0},
        {"a limit of 120", true, 120, false, 120},
        {"god mode raises a limit of 120 to 300", true, 120, true, 300},
        {"god mode keeps 400", true, 400, true, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = Config();
        config->HasLimitedPayroll = c.limited;
        config->MaxPayroll = c.maxPayroll;
        config->IsGodMode = c.godMode;
        // The same seed is set again before the plain team is made. The comparison works because
        // both rosters then come from the same draws, which requires the generator to make the
        // user's roster before other draws.
        Platform::RandomSource::Seed(3);
        const auto user = UserTeam(0);
        BaseballGenerator::CreateNewSeason(user, {}, config);
        Platform::RandomSource::Seed(3);
        auto plain = UserTeam(0);
        // Makes the same roster without a league around it; its money is the expected value where
        // the config leaves the sum alone.
        plain->generateTeam(DataContainer::Instance().GetListLastNames(), VexoEngine20::BaseballExistingPlayers::GetExistingBatters().get(),
                            VexoEngine20::BaseballExistingPlayers::GetExistingPitchers().get(), false);
        // An expected 0 selects the plain team's money, so a case can't ask for a sum of exactly
        // 0.
        EXPECT_EQ(user->TeamMoney(), c.expected == 0 ? plain->TeamMoney() : c.expected);
    }
}

TEST_F(BaseballNewLeagueTest, AConferenceShortOfCitiesStopsTheLeagueWithAnError) {
    // Nine central cities: the walk waits there for a tenth and the league has 28 computer teams.
    const auto short_ = Catalogue(10, 9, 29);
    const auto cities = BaseballGenerator::GetShuffledListCities(short_->listCities, *UserTeam(0), {});
    // The user's conference has nine cities besides his own, the second has ten and the central
    // one nine: 9 + 10 + 9 = 28, one fewer than the 29 computer teams.
    EXPECT_EQ(cities.size(), 28u);
    UseCatalogue(short_);
    EXPECT_THROW(BaseballGenerator::CreateNewSeason(UserTeam(0), {}, Config()), std::runtime_error);
    // Too few names.
    UseCatalogue(Catalogue(10, 10, 28));
    // Enough cities this time, but 28 names for 29 computer teams. The generator must throw rather
    // than return a smaller league or use a name twice.
    EXPECT_THROW(BaseballGenerator::CreateNewSeason(UserTeam(0), {}, Config()), std::runtime_error);
}

TEST_F(BaseballNewLeagueTest, OfGeneratedPitchersOnlyThosePastTwoThirdsStart) {
    // A pitcher starts when his index reaches two thirds of the count. For 10 that is 6.67, so
    // indexes 7, 8 and 9 start; for 3 it is 2, so just the last; for 1 it is 0.67, so index 0 does
    // not.
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {10, {false, false, false, false, false, false, false, true, true, true}},
        {3, {false, false, true}},
        {1, {false}},
    };
    for (const auto& [count, starters] : cases) {
        std::vector<bool> got;
        for (const auto& p : BaseballGenerator::GenerateListPitchers(count, 1)) got.push_back(p->IsStarter);
        EXPECT_EQ(got, starters) << count << " pitchers";
    }
}

TEST_F(BaseballNewLeagueTest, AFantasyDraftDealsEveryPlayerOutAndTopsEveryTeamUp) {
    const auto season = BaseballGenerator::CreateNewSeason(UserTeam(0), {}, Config());
    // Taken before the draft, it serves two checks: nobody may vanish, and most players should
    // have changed teams.
    std::map<std::string, std::string> before; // player id -> team id
    for (const auto& team : season->ListTeams)
        for (const auto& p : team->GetListAllPlayers()) before[p->Id] = team->Id;
    BaseballGenerator::PlayFantasyDraftClass(*season);
    std::set<std::string> seen;
    size_t moved = 0;
    for (const auto& team : season->ListTeams) {
        // The draft must leave each team able to play: twelve batters, four starters and two
        // relievers.
        EXPECT_GE(team->listBatters.size(), 12u) << team->Id;
        EXPECT_GE(team->ListStarters().size(), 4u) << team->Id;
        EXPECT_GE(team->ListRelievers().size(), 2u) << team->Id;
        for (const auto& p : team->GetListAllPlayers()) {
            // The insertion fails for an id seen before, which catches a player dealt to two
            // teams.
            EXPECT_TRUE(seen.insert(p->Id).second) << p->Id << " plays for two teams";
            const auto was = before.find(p->Id);
            // Ids that are not in the map joined during the draft and are left out, since they had
            // no team to move from.
            if (was != before.end() && was->second != team->Id) ++moved;
        }
    }
    for (const auto& [id, team] : before) EXPECT_EQ(seen.count(id), 1u) << id << " left the league";
    // With thirty teams, chance alone leaves few players where they were; more than half must have
    // moved, or the draft did not really mix the rosters.
    EXPECT_GT(moved, before.size() / 2);
    // A new league asked for one gets it too.
    auto config = Config();
    config->IsUsingFantasyDraft = true;
    // Checks that the option leaves a league of full size; the dealing itself is tested above.
    EXPECT_EQ(BaseballGenerator::CreateNewSeason(UserTeam(1), {}, config)->ListTeams.size(), 30u);
}

// The game's own catalogue, as baseball mode reads it, holds a league of three conferences.
TEST_F(BaseballNewLeagueTest, TheGamesOwnCatalogueMakesALeagueOfThreeConferences) {
    // Replaces the invented catalogue from SetUp with the reader that the game itself uses.
    DataContainer::SetTeamDataReader(DataContainer::GameType::Baseball, BaseballGenerator::LoadTeamData);
    auto& dc = DataContainer::Instance();
    // The same detour as in UseCatalogue: the invented catalogue was remembered and must be read
    // anew.
    dc.Type = DataContainer::GameType::Guild;
    dc.GetTeamData();
    dc.Type = DataContainer::GameType::Baseball;
    // The user's team is placed in the central conference, the one that the short catalogue above
    // leaves incomplete.
    const auto season = BaseballGenerator::CreateNewSeason(UserTeam(SportsTeam::CONFERENCE_CENTRAL), {}, Config());
    std::map<int, int> perConference;
    for (const auto& team : season->ListTeams) ++perConference[team->Conference];
    EXPECT_EQ(perConference, (std::map<int, int>{{0, 10}, {1, 10}, {2, 10}}));
}

// A user's roster plays where the config's scenario is a modded one without a roster of its own;
// a plain scenario, none at all, or no roster leave the league's own rosters and names.
TEST_F(BaseballNewLeagueTest, ACustomRosterPlaysInAModdedScenarioOnly) {
    // Two kinds of entry: one renames its team and city and brings a batter, the other gives just
    // a city and a pitcher. Positions and ratings are there to make the players valid; the test
    // looks them up by name.
    const auto roster = VexoEngine20::BaseballCustomRoster::Read(
        R"({"ListTeams": [{"City": "C1-0", "Name": "Owls", "OverrideCityName": "Owlsford",
            "ListBatters": [{"Name": "Ada Lark", "Position": 3, "Stat1": 5, "Stat2": 4, "Stat3": 6, "Stat4": 70}]},
           {"City": "C2-3", "ListPitchers": [{"Name": "Bo Wren", "IsStarter": true, "Stat1": 4, "Stat2": 4, "Stat3": 4}]}]})",
        "roster.json");
    auto catalogue = std::make_shared<VexoEngine20::ScenarioMetadatas>();
    // Two scenarios that differ in their id and the modded flag alone, so a different outcome can
    // come from nothing else.
    for (const bool modded : {true, false}) {
        auto scenario = std::make_shared<VexoEngine20::Scenario>();
        scenario->Id = modded ? "modded" : "plain";
        scenario->SeasonConfig = std::make_shared<BaseballSeasonConfig>();
        scenario->SeasonConfig->IsModdedConfig = modded;
        catalogue->ListScenarios.push_back(scenario);
    }
    // Global state, which TearDown resets.
    DataContainer::Instance().ScenarioMetadatas = catalogue;
    struct Case {
        const char* scenarioId;
        bool withRoster;
        bool played;
    };
    // The empty id stands for no scenario, and "unknown" names one that is not in the catalogue.
    // The fourth case has the right scenario but no roster.
    for (const Case& c : {Case{"modded", true, true}, Case{"plain", true, false}, Case{"", true, false}, Case{"modded", false, false},
                          Case{"unknown", true, false}}) {
        SCOPED_TRACE(std::string("scenario '") + c.scenarioId + "'" + (c.withRoster ? " with the roster" : ""));
        auto config = Config();
        config->ScenarioId = c.scenarioId;
        const auto season = BaseballGenerator::CreateNewSeason(UserTeam(0), {}, config, c.withRoster ? roster : nullptr);
        ASSERT_EQ(season->ListTeams.size(), 30u);
        // One team is found by its new name, the other by its pitcher, so the second stays null
        // whenever the roster's players were not used.
        std::shared_ptr<BaseballTeam> owls, central;
        for (const auto& team : season->ListTeams) {
            if (team->Name == "Owls") owls = team;
            for (const auto& p : team->listPitchers)
                if (p->Name == "Bo Wren") central = team;
        }
        // Names follow the roster whenever the scenario is named, as the league's own generator
        // reads them; players only in a modded scenario.
        const bool named = c.withRoster && c.scenarioId[0] != 0;
        EXPECT_EQ(owls != nullptr, named);
        if (owls) {
            // The override wins over the listed city C1-0, which only served to find the team.
            EXPECT_EQ(owls->City, "Owlsford");
            bool hasAda = false;
            for (const auto& b : owls->listBatters) hasAda = hasAda || b->Name == "Ada Lark";
            EXPECT_EQ(hasAda, c.played);
        }
        EXPECT_EQ(central != nullptr, c.played);
        if (central) { EXPECT_EQ(central->City, "C2-3") << "a listed team without names keeps its city"; }
    }
}

} // namespace VexoTest::Baseball::NewLeagueTests
