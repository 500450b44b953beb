// vexo-sim baseball stadium --games N [--seed S]: a league of thirty generated stadiums books N
// home games, day by day on a double round robin, every team at home about every other day
// (seasons of 81 home games per team, with the awards and the season end between them); every AI
// stadium builds from its cash, the user builds the cheapest shop he can pay for, and his museum
// runs an expedition. Prints each stadium's home games, attendance, money and what was built, then
// a checksum.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "BaseballFeatureCommands.h"
#include "SimLeague.h"
#include "SimReport.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/expeditions/ExpeditionEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "platform/system/Numeric.h"
#include "engine/league/RoundRobin.h"
#include "engine/league/Season.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "platform/serialization/Archive.h"
#include "platform/system/RandomSource.h"

namespace VexoSim {
namespace {

using namespace VexoEngine20;

// Books home games one at a time through StadiumEngine and adds each crowd and its takings to the
// totals and the checksum. Run sets up the saver, the catalogues and the league, walks the
// schedule until the requested number of games is played, then prints the table. Teams, stadiums,
// streaks and home-game counts are separate lists tied together by the team's index. The user is
// the team at index 0, and only his home games lead to UserBuilds and to a step of the expedition.
constexpr int EXIT_BAD_DATA = 1;
// CITIES is indexed up to this number without a check, so it needs at least as many names.
constexpr int LEAGUE_SIZE = 30;
constexpr int HOME_GAMES_PER_TEAM = 81;

const std::vector<std::string> CITIES{
    "Ashbury",    "Bellmoor",    "Calder Point", "Drummond",  "Eastwick",   "Fallowmere", "Glenhaven", "Hollin Bay",
    "Ironvale",   "Juniper Cove", "Kestrel Run", "Larchmont", "Millbrook",  "Northgate",  "Oakhurst",  "Pellham",
    "Quarry Hill", "Rookwood",   "Stonebridge", "Thornbury", "Umberlea",   "Valecrest",  "Westmarch", "Yarrowfield",
    "Zephyr Lake", "Amberleigh",  "Briar Glen",  "Copperton", "Dunhollow",  "Elderwick"};

struct Options {
    int games = 0;
    uint64_t seed = 1;
};

// Draws at every 500th game and at the last one, on stderr so that the report on stdout stays
// unmixed. The carriage return redraws the same line: 500 of 2000 games gives 500 * 40 / 2000 = 10
// marks and 30 blanks. A call follows a played game, so count is at least 1 in the division.
void ShowProgress(bool bar, int done, int count) {
    if (!bar || (done % 500 != 0 && done != count)) return;
    const int width = 40;
    const int filled = done * width / count;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(width - filled), ' ').c_str(), done, count);
    if (done == count) std::fprintf(stderr, "\n");
}

// The user, after each of his home games, builds the cheapest shop he has the room and the cash
// for, and puts its food on the menu; a full stadium is extended when he can pay for it.
void UserBuilds(const StadiumEngine& engine, Stadium& stadium) {
    // Tried before the shop and whatever the number of shops, so the room and cash checks below
    // see the stadium as the extension left it. The price must be strictly below the cash.
    if (stadium.Size <= 3 && stadium.GetExtensionPrice() < stadium.Money) stadium.BuildExtension();
    const auto owned = engine.GetListStadiumShops(stadium);
    // Decorations take no place in the shop limit, so they are left out of the count.
    const auto shops = std::count_if(owned.begin(), owned.end(), [](const auto& shop) { return !shop->IsDecoration(); });
    if (shops >= stadium.GetMaxShopsCount()) return;
    const StadiumShop* cheapest = nullptr;
    double price = 0;
    for (const auto& shop : engine.GetStadiumData().ListShops) {
        if (!shop || shop->IsDecoration() || shop->SizeRequired > stadium.Size || stadium.OwnsShop(shop->Id)) continue;
        const double p = engine.GetShopPrice(stadium, *shop);
        // The first candidate is taken whatever its price; after that only a lower one replaces
        // it, so of two equal prices the earlier in the catalogue wins.
        if (!cheapest || p < price) {
            cheapest = shop.get();
            price = p;
        }
    }
    // A price equal to the cash still passes, unlike the extension's.
    if (!cheapest || price > stadium.Money) return;
    stadium.BuildShop(*cheapest, price);
    engine.ReorganizeStadiumMenu(stadium);
}

int Run(const Options& o) {
    Logger::ScopedCanLogForTests quiet(false);
    ScopedSaveRoot root("vexo-sim-stadium");
    Platform::RandomSource::Seed(o.seed);
    auto& container = DataContainer::Instance();
    auto saver = std::make_shared<DataSaver>();
    saver->Init();
    container.DataSaver = saver;
    container.Type = DataContainer::GameType::Baseball;
    auto& engine = StadiumEngine::GetInstance();
    auto& expeditions = ExpeditionEngine::GetInstance();
    try {
        // Both catalogues are loaded before any stadium or expedition is made from them; an
        // exception in either ends the run with exit code 1 and no game played.
        engine.InitStadiumData(StadiumData::Load());
        expeditions.SetExpeditionsData(ExpeditionsData::Load());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: cannot read the stadium data: %s\n", e.what());
        return EXIT_BAD_DATA;
    }
    const auto& lastNames = container.GetListLastNames();

    TeamsOnlyLeague<BaseballTeam> league;
    league.daysInSeason = HOME_GAMES_PER_TEAM * 2;
    auto teamData = std::make_shared<TeamData>();
    // Index i becomes id "T1" for 0, "T2" for 1 and so on. The parity given to each City is the
    // one the rivalry test in the game loop compares.
    for (int i = 0; i < LEAGUE_SIZE; ++i) {
        auto team = std::make_shared<BaseballTeam>(CITIES[static_cast<size_t>(i)], CITIES[static_cast<size_t>(i)], "navy");
        team->Id = "T" + std::to_string(i + 1);
        team->SetPopularity(RandomExtension::NextInt(20, 80));
        league.Teams.push_back(team);
        teamData->listCities.push_back(std::make_shared<City>(CITIES[static_cast<size_t>(i)], "", "navy", i % 2));
    }
    expeditions.SetTeamData(teamData);
    const std::string userId = league.Teams[0]->Id;
    // The game loop reads stadiums[h] as the home of league.Teams[h], so this list has to keep the
    // order of the teams.
    auto stadiums = engine.GenerateStadiumsForTeams(league.Teams, lastNames, {"{0} Park", "{0} Stadium", "{0} Field"});
    engine.FillEmptyChefsSpot(userId);

    // Above zero is a run of wins, below zero a run of losses, zero a team yet to play.
    std::vector<int> streaks(LEAGUE_SIZE, 0);
    std::vector<int> homeGames(LEAGUE_SIZE, 0);
    double earned = 0;
    int64_t attendance = 0;
    int seasons = 1, expeditionsBack = 0, expeditionsLost = 0;
    // With no offers nothing is started. Called once before the first game and then each time an
    // expedition has been closed.
    auto sendExpedition = [&] {
        auto& offers = expeditions.GetAvailableListExpeditions(true);
        if (!offers.empty()) expeditions.StartExpedition(offers.front(), Expedition::BudgetLevel::Medium);
    };
    sendExpedition();
    const bool bar = isatty(STDERR_FILENO) == 1;
    Checksum sum;
    int played = 0;
    // Every team at home about every other day.
    const RoundRobin schedule(LEAGUE_SIZE);
    for (int day = 0; played < o.games; ++day) {
        // Day 161 is the last of a season and day 162 wraps to 0, which closes the season behind
        // it; day 0 has none behind it. The closing waits for the next season's first day, so a
        // run that stops on day 161 gives no awards and still reports one season. The schedule
        // takes the unwrapped day and runs on across seasons.
        const int seasonDay = day % (HOME_GAMES_PER_TEAM * 2);
        if (day > 0 && seasonDay == 0) {
            engine.GiveAwards(league, userId, nullptr, nullptr, nullptr);
            engine.OnSeasonEnded(stadiums, userId, nullptr);
            ++seasons;
        }
        league.CurrentDay = seasonDay;
        SaveBatch batch(saver); // a game day's saves written once, at its end
        for (const auto& [h, v] : schedule.Round(day)) {
            // Leaves in the middle of a round once the requested number is reached; the commit
            // after the loop still runs for that partial day.
            if (played == o.games) break;
            const auto& home = league.Teams[static_cast<size_t>(h)];
            const auto& visitor = league.Teams[static_cast<size_t>(v)];
            auto& stadium = *stadiums[static_cast<size_t>(h)];
            ++homeGames[static_cast<size_t>(h)];
            // The roll is made only when both indexes are even or both odd. Swapping the two tests
            // would draw for every game and shift the random numbers that follow, and the checksum
            // with them.
            const bool rivalry = h % 2 == v % 2 && RandomExtension::RollD100() <= 20;
            // The streak passed is the one before this game, as it is updated only further down.
            const double money = engine.OnGameEnded(stadium, seasonDay, home->Popularity(), visitor->Popularity(),
                                                    streaks[static_cast<size_t>(h)], home->Id != userId, "day" + std::to_string(day),
                                                    home->Id + "-" + visitor->Id, rivalry, 0, nullptr, nullptr);
            earned += money;
            attendance += stadium.ListSeasonAttendances.back();
            sum.Mix(static_cast<uint64_t>(stadium.ListSeasonAttendances.back()));
            // Takings are mixed as whole hundredths, the rest cut off: 12.345 enters as 1234.
            sum.Mix(static_cast<uint64_t>(Platform::TruncateToInt<int64_t>(money * 100)));
            // The home side wins a little more often; streaks carry into the next games.
            const bool homeWins = RandomExtension::RollD100() <= 54;
            auto& hs = streaks[static_cast<size_t>(h)];
            auto& vs = streaks[static_cast<size_t>(v)];
            // A result against the streak restarts it at one: a win turns -3 into max(-3, 0) + 1 =
            // 1 and 2 into 3, while a loss turns 2 into -1.
            hs = homeWins ? std::max(hs, 0) + 1 : std::min(hs, 0) - 1;
            vs = homeWins ? std::min(vs, 0) - 1 : std::max(vs, 0) + 1;
            if (home->Id == userId) {
                UserBuilds(engine, stadium);
                // The user's crew plays every choice with its first answer.
                if (const auto running = expeditions.GetCurrentExpedition()) {
                    // An ended expedition is closed and the next one sent within the same game;
                    // otherwise at most one waiting choice is answered per home game of the user.
                    if (running->IsFinished() || running->IsDead()) {
                        (expeditions.FinishExpedition() ? expeditionsBack : expeditionsLost)++;
                        auto& crew = expeditions.GetExpeditionCrew();
                        if (!crew.ListArtefactIds.empty()) crew.DisplayOrHideArtefact(crew.ListArtefactIds.back());
                        expeditions.SaveExpeditionCrew();
                        sendExpedition();
                    } else if (running->HasChoiceToMake()) {
                        if (const auto story = expeditions.GetCurrentStory(); story && !story->ListChoices.empty())
                            expeditions.PlayStoryChoice(*story, *story->ListChoices.front());
                    }
                }
            }
            ShowProgress(bar, ++played, o.games);
        }
        batch.Commit();
    }
    engine.GetStadiumContainer().SaveListStadiums();

    const auto& data = engine.GetStadiumData();
    std::printf("Baseball stadiums: %d home games, %d teams, %d season%s, seed %llu\n", played, LEAGUE_SIZE, seasons,
                seasons == 1 ? "" : "s", static_cast<unsigned long long>(o.seed));
    std::printf("%-22s %4s %4s %5s %5s %5s %10s %12s\n", "stadium", "home", "size", "shops", "decor", "menu", "avg crowd",
                "cash");
    int shops = 0, decorations = 0, extensions = 0, chefs = 0;
    for (size_t i = 0; i < stadiums.size(); ++i) {
        const auto& s = stadiums[i];
        int ownShops = 0, ownDecorations = 0;
        for (const auto& shop : engine.GetListStadiumShops(*s)) (shop->IsDecoration() ? ownDecorations : ownShops)++;
        shops += ownShops;
        decorations += ownDecorations;
        extensions += s->Size;
        if (s->Chef) ++chefs;
        std::printf("%-22s %4d %4d %5d %5d %5d %10d %12.0f%s\n", s->Name.c_str(), i < homeGames.size() ? homeGames[i] : 0,
                    s->Size, ownShops, ownDecorations,
                    static_cast<int>(s->ListFoodItems.size()), s->GetAverageAttendance(), s->Money,
                    s->TeamId == userId ? "  (user)" : "");
        // The shifts bind before the XOR, so the three counts sit in separate bits while
        // decorations stay below 256: size 2, 5 shops and 3 decorations give 0x200000503.
        sum.Mix(static_cast<uint64_t>(s->Size) << 32 ^ static_cast<uint64_t>(ownShops) << 8 ^ static_cast<uint64_t>(ownDecorations));
        for (int32_t award : s->ListAwards) sum.Mix(static_cast<uint64_t>(award) + 7);
    }
    // The averages are guarded because a run of zero games reaches this point.
    std::printf("Average crowd: %.0f  Money earned: %.0f (%.1f a game)\n",
                played ? static_cast<double>(attendance) / played : 0.0, earned, played ? earned / played : 0.0);
    std::printf("Built: %d shops, %d decorations, %d extensions; %d chefs; %zu shop kinds in the catalogue\n", shops,
                decorations, extensions, chefs, data.ListShops.size());
    const auto running = expeditions.GetCurrentExpedition();
    // The joined text is a temporary that lives until the end of the whole printf call, so its
    // c_str() stays valid there; it could not be kept in a pointer beforehand.
    std::printf("Museum: %d expeditions back, %d lost, attractiveness %d; on the way: %s\n", expeditionsBack, expeditionsLost,
                expeditions.GetMuseumAttractiveness(),
                running ? (running->Name + " (" + std::to_string(running->DaysUntilNextStep) + " games to its next step)").c_str()
                        : "none");
    std::printf("Checksum: %s\n", sum.Hex().c_str());
    // The container still shares the saver after Run returns, so leaving does not destroy it;
    // pending writes are waited for here, while the scoped save root is still in place.
    saver->WaitForWrites();
    return 0;
}

} // namespace

void RegisterBaseballStadium(Commands& commands) {
    // Shared with the handler, which reads the parsed values after this function has returned.
    auto options = std::make_shared<Options>();
    commands.Add("baseball", "stadium", "Books home games of a generated league's stadiums, AI building included",
                 [options] { return Run(*options); })
        .Count(options->games, "--games", "Number of home games")
        .Seed(options->seed);
}

} // namespace VexoSim
