/*
 * Plays a hockey league through the engine day by day, over one or more seasons, and can save it
 * and resume it later. RunHockeySeason opens the save folder, wires up the engine, loads the
 * stored season or builds a new one, then gives RunSeasonLoop a set of steps for the offseason,
 * the game days and the season's end. The steps share the season, the coach's profile, the league
 * figures and the recorded scores; a game observer fills the last two. Each of those three steps
 * reseeds from the league's state before it changes the league, and gathers its writes in a batch
 * committed at its end.
 */
#include "HockeySeasonCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/sports/common/GameResult.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/league/CommonDraftEngine.h"
#include "engine/league/DraftClass.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeyDraftClass.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeySeasonHistory.h"
#include "engine/sports/hockey/season/HockeyTrader.h"
#include "engine/sports/hockey/text/HockeyClubs.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"

#include <sys/resource.h>

#include "SeasonLoop.h"
#include "SimCommands.h"
#include "SimReport.h"
#include "TableStrings.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace VexoSim {
namespace {

// An empty team gives the coach the first club of a new league, and an empty tradeAround skips the
// search for partners.
struct HockeySeasonOptions {
    int seasons = 1;
    uint64_t seed = 1;
    std::string saveDir;
    int days = 0; // 0: to the last season's champion
    std::string team;
    std::string tradeAround; // a player of the coach's club: his trade partners, at the end
};

// The league's figures of one season, summed over the games this run watched.
struct LeagueFigures {
    // One game adds 1 to games but the numbers of both sides to the sums, so averages per team
    // divide by twice the games. The figures start again from zero after each season's report.
    double games = 0, goals = 0, shots = 0, saves = 0, shotsAgainst = 0, powerPlays = 0, powerPlayGoals = 0, overtime = 0,
           assists = 0, penaltyMinutes = 0;
};

// Returns the exit code so that a caller can print and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

// An id without a club in the season is printed as it is, and an empty id, such as that of a
// champion not yet decided, as a dash.
std::string ClubName(const HockeySeason& season, const std::string& id) {
    const auto team = season.getTeamById(id);
    return team ? team->City + " " + team->Name : (id.empty() ? std::string("-") : id);
}

// The league of a new game: the 32 authored clubs, the first 16 in the West.
std::shared_ptr<HockeySeason> NewLeague() {
    const auto clubs = HockeyClubs::Load();
    auto season = std::make_shared<HockeySeason>();
    const auto& names = DataContainer::Instance().GetListLastNames();
    for (size_t i = 0; i < clubs->ListClubs.size(); ++i) {
        const auto& club = *clubs->ListClubs[i];
        auto team = std::make_shared<HockeyTeam>(club.City, club.Name, club.Color);
        // Ids follow the place in the authored list, T1 for the first club, so they are the same
        // for every new league made from that list.
        team->Id = "T" + std::to_string(i + 1);
        // Half the list, rounded down, goes West: with 32 clubs, indexes 0 to 15.
        team->Conference = i < clubs->ListClubs.size() / 2 ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
        team->GenerateTeam(names, {});
        season->AddNewTeam(team);
    }
    season->AreInjuriesEnabled = true;
    // Comes after the loop so that the calendar is made with all the clubs in the season.
    season->GenerateDaysForSeason(season->DaysInSeason());
    return season;
}

// The match is exact, capitals included, and the first club in league order wins: a city with two
// clubs gives the earlier one. The id is accepted as well.
std::shared_ptr<HockeyTeam> FindClub(const HockeySeason& season, const std::string& name) {
    for (const auto& team : season.ListTeams)
        if (team && (team->City == name || team->Name == name || team->City + " " + team->Name == name || team->Id == name)) return team;
    return nullptr;
}

// Each day's draws start from the saved league's own state, so a run resumed from its save plays
// the same days as one played straight.
void SeedFor(const HockeySeason& season, int seasonsCount) {
    // Only values held by the season and the coach's season count go in, which is what makes a
    // resumed day draw the same numbers. Mixing in anything that lives just for this process would
    // break that.
    Checksum seed;
    seed.Mix(season.Id);
    seed.Mix(static_cast<uint64_t>(seasonsCount));
    seed.Mix(static_cast<uint64_t>(season.IsSeasonComplete()));
    // Three flags share one number: offseason counts 4, preseason 2 and playoffs 1, so a preseason
    // day mixes in 2.
    seed.Mix(static_cast<uint64_t>(season.IsOffseason) << 2 | static_cast<uint64_t>(season.IsPreseason) << 1 |
             static_cast<uint64_t>(season.IsInPlayoffs()));
    // The two day counters give the days of one phase different seeds.
    seed.Mix(static_cast<uint64_t>(season.CurrentDay));
    seed.Mix(static_cast<uint64_t>(season.PlayoffsDay));
    // The mask clears the top bit, so the seed also fits a signed 64-bit number.
    Platform::RandomSource::Seed(seed.Value() & 0x7fffffffffffffffull);
}

// The results of the game days this run played, by day id, as the games were recorded: the
// checksum reads them here instead of loading each day again. Filled in one place, the season's
// game observer; every game of a driven day is played (the league has every club), so a day held
// here lists what its stored copy does.
struct PlayedScores {
    // Just the three values the season's checksum takes from a game.
    struct Result {
        std::string homeTeamId;
        int32_t home = 0, visitor = 0;
    };
    std::unordered_map<std::string, std::vector<Result>> byDay;
    void Record(const HockeySeason& season, const HockeyGame& game) {
        // CurrentDay is the index into the list of game days. A game played while it points
        // outside that list is not kept, and the checksum, which walks the same list, does not
        // look for it.
        if (season.CurrentDay < 0 || static_cast<size_t>(season.CurrentDay) >= season.ListGamedaysIds.size()) return;
        const auto final = GameResult::FinalScore::Of(game);
        // Games are appended in the order they were played. That order matters, because the
        // checksum mixes them one after another.
        byDay[season.ListGamedaysIds[static_cast<size_t>(season.CurrentDay)]].push_back({final.homeTeamId, final.homeScore, final.visitorScore});
    }
};

// Gives a pointer into the map, or null for a missing key, without copying the list of results.
// The pointer holds until that entry is erased or the map is cleared.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Covers the scores, the standings, the champion and the players' season numbers. Without recorded
// scores each day is fetched from the season instead. Both ways must mix the same three values in
// the same order, or a resumed run would end with another sum than a straight one.
uint64_t SeasonChecksum(const HockeySeason& season, const PlayedScores* played = nullptr) {
    Checksum sum;
    for (const auto& id : season.ListGamedaysIds) {
        if (const auto* results = played ? Find(played->byDay, id) : nullptr) {
            for (const auto& r : *results) {
                sum.Mix(r.homeTeamId);
                sum.Mix(static_cast<uint64_t>(r.home));
                sum.Mix(static_cast<uint64_t>(r.visitor));
            }
            continue;
        }
        const auto day = season.GetNullableGameDayById(id);
        // A day that cannot be had adds nothing, rather than ending the run.
        if (!day) continue;
        for (const auto& score : day->GetListGameScores()) {
            sum.Mix(score->homeTeamId);
            sum.Mix(static_cast<uint64_t>(score->FinalHomeTeamScore));
            sum.Mix(static_cast<uint64_t>(score->FinalVisitorTeamScore));
        }
    }
    for (const auto& row : season.ListTeamsStats) {
        sum.Mix(row->TeamId);
        sum.Mix(static_cast<uint64_t>(row->Wins));
        sum.Mix(static_cast<uint64_t>(row->Loses));
        sum.Mix(static_cast<uint64_t>(row->OvertimeLoses));
    }
    sum.Mix(season.PlayoffsChampionTeamId);
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers) {
            sum.Mix(p->Id);
            sum.Mix(static_cast<uint64_t>(p->SeasonGames));
            sum.Mix(static_cast<uint64_t>(p->SeasonGoals));
            sum.Mix(static_cast<uint64_t>(p->SeasonAssists));
            sum.Mix(static_cast<uint64_t>(p->SeasonPenaltiesTime));
            sum.Mix(static_cast<uint64_t>(p->SeasonSavesAgainst));
            for (const int32_t title : p->ListTitles) sum.Mix(static_cast<uint64_t>(title));
        }
    return sum.Value();
}

// The whole run: the league's history, the current season and every player's career. The season's
// own sum, when the caller has it for the season as it stands, is not read again from its days.
uint64_t RunChecksum(const HockeySeason& season, std::optional<uint64_t> seasonSum, const PlayedScores& played) {
    Checksum sum;
    for (const auto& history : DataContainer::Instance().GetSeasonHistory<HockeySeasonHistory>()) {
        if (!history) continue;
        sum.Mix(static_cast<uint64_t>(history->Year));
        sum.Mix(history->ChampionId);
        sum.Mix(history->MvpName);
    }
    // The recorded scores spare the season from fetching the days this run has played; days played
    // by an earlier run are still fetched.
    sum.Mix(seasonSum ? *seasonSum : SeasonChecksum(season, &played));
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers) {
            // Age and rating are not in the season's sum, so they are added here. The players' ids
            // are in it already, with teams and players walked in the same order.
            sum.Mix(static_cast<uint64_t>(p->Age));
            sum.Mix(static_cast<uint64_t>(p->GetPlayerRating()));
        }
    return sum.Value();
}

// Prints from the season as it stands, so it has to run before the next season is started. The
// checksum is handed in, not worked out here.
void PrintSeason(const HockeySeason& season, int year, const std::string& coachId, const LeagueFigures& f, uint64_t seasonSum) {
    std::printf("== Season %d ==\n", year);
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        std::printf("  %s (GP W L OTL PTS GF GA)\n", conference == SportsTeam::CONFERENCE_WEST ? "West" : "East");
        // The sorted list of the whole league is walked once for each conference and filtered, so
        // clubs keep their league order within their half.
        for (const auto& row : season.GetSortedListTeamStats()) {
            const auto team = season.getTeamById(row->TeamId);
            if (!team || team->Conference != conference) continue;
            // Loses includes the losses in overtime. A club with 45 wins and 37 losses, 7 of them
            // in overtime, prints 82 games, 45, 30 and 7.
            std::printf("    %-30s %2d %2d %2d %2d %3d %3d %3d%s\n", (team->City + " " + team->Name).c_str(), row->Wins + row->Loses,
                        row->Wins, row->Loses - row->OvertimeLoses, row->OvertimeLoses, static_cast<int>(row->GetSeasonPoints()),
                        team->PointsScored, team->PointsAllowed, team->Id == coachId ? "  <- you" : "");
        }
    }
    std::string playoffs;
    for (const auto& id : season.ListPlayoffsTeamIds) playoffs += (playoffs.empty() ? "" : ", ") + ClubName(season, id);
    std::printf("Playoffs: %s\n", playoffs.c_str());
    std::printf("Champion: %s\n", ClubName(season, season.PlayoffsChampionTeamId).c_str());
    // The season's honours: the votes' winners and the statistics leaders, as the history keeps them.
    HockeySeasonHistory honours;
    honours.SetSeasonStats(season);
    // An award without a winner prints a dash and drops its figure. The strings built inside the
    // call live until printf has returned, so their c_str() pointers are valid for as long as it
    // needs them.
    const auto line = [&](const char* label, const HockeySeasonHistory::Ids& ids, const std::string& name, const std::string& figure) {
        std::printf("  %-22s %s%s\n", label, ids ? (PlainText(name) + " (" + ClubName(season, ids->Item2) + ")").c_str() : "-",
                    ids && !figure.empty() ? (", " + figure).c_str() : "");
    };
    std::printf("Awards:\n");
    line("MVP", honours.MvpAndTeamId, honours.MvpName, "");
    // This honour is looked up on the players themselves, by their title, and counts just for
    // those still at rookie level. If nobody fits, no line is printed.
    for (const auto& team : season.ListTeams)
        for (const auto& p : team->ListPlayers)
            if (p->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE &&
                std::count(p->ListTitles.begin(), p->ListTitles.end(), HockeyPlayer::TITLE_ROOKIE_YEAR) > 0)
                std::printf("  %-22s %s (%s)\n", "Rookie of the year", PlainText(p->Name).c_str(), ClubName(season, team->Id).c_str());
    line("Most goals", honours.GoalsChampionAndTeamId, honours.GoalsChampionName, std::to_string(honours.MostGoals));
    line("Most assists", honours.AssistsChampionAndTeamId, honours.AssistsChampionName, std::to_string(honours.MostAssists));
    line("Most blocks", honours.BlocksChampionAndTeamId, honours.BlocksChampionName, std::to_string(honours.MostBlocks));
    line("Best goalie", honours.SavesChampionAndTeamId, honours.SavesChampionName, std::to_string(honours.MostSaves) + " saves");
    std::printf("  %-22s %s\n", "Coach of the year", ClubName(season, season.CoachYearTeamId).c_str());
    // Skipped when the standings hold no row for the coach's club.
    if (const auto row = season.GetHockeyTeamStatsById(coachId))
        std::printf("Your club: %s, %d-%d-%d, %d points%s\n", ClubName(season, coachId).c_str(), row->Wins, row->Loses - row->OvertimeLoses,
                    row->OvertimeLoses, static_cast<int>(row->GetSeasonPoints()),
                    season.PlayoffsChampionTeamId == coachId ? ", champion" : "");
    // A run resumed when the season was already over has watched no games, and the averages would
    // divide by zero. A run resumed midway averages the games it saw, which is why their number is
    // printed.
    if (f.games > 0) {
        const double teamGames = 2 * f.games;
        // The overtime share divides by games, unlike the averages around it, since a game goes to
        // overtime once for both sides.
        std::printf("League per team-game (%d games watched): goals %.2f, shots %.1f, save %% %.3f, power plays %.2f, "
                    "power-play %% %.1f, overtime share %.3f, assists %.2f\n",
                    static_cast<int>(f.games), f.goals / teamGames, f.shots / teamGames, f.shotsAgainst > 0 ? f.saves / f.shotsAgainst : 0.0,
                    f.powerPlays / teamGames, f.powerPlays > 0 ? 100.0 * f.powerPlayGoals / f.powerPlays : 0.0, f.overtime / f.games,
                    f.assists / teamGames);
    }
    std::printf("Season checksum: %016llx\n", static_cast<unsigned long long>(seasonSum));
}

// The draft the draft screen holds, here with every club picking by the computer's rule (the
// coach's too): on draft day, in draft order, one pick a club a round. Returns the picks made.
int HoldDraft(HockeySeason& season) {
    auto& data = DataContainer::Instance();
    const auto draft = data.GetDraftClass<HockeyDraftClass>();
    // Leaves before the season is marked as drafted, so the mark stands for a draft that was held.
    if (!draft) return 0;
    HockeyDraftEngine engine;
    // The order is worked out once and used again in each round, so the players picked in one
    // round do not move a club in the next.
    const auto order =
        CommonDraftEngine::GetSortedTeamsForDraft(season, CommonDraftEngine::TeamList(season.ListTeams.begin(), season.ListTeams.end()));
    int picks = 0;
    for (int round = 0; round < season.DraftRoundsNumber(); ++round)
        for (const auto& entry : order) {
            const auto team = std::dynamic_pointer_cast<HockeyTeam>(entry);
            const auto pick = team ? std::dynamic_pointer_cast<HockeyPlayer>(engine.ChoosePlayerToDraft(*draft, nullptr, *team)) : nullptr;
            // A club that finds nobody to choose passes for this round, and the others go on.
            if (!pick) continue;
            // The player leaves the class before the next club chooses, or two clubs could take
            // him. He gets his contract before he joins the roster.
            draft->RemovePlayerFromList(*pick);
            team->AddContractToPlayerAtTeamGen(*pick);
            team->AddNewPlayer(pick, false);
            CommonDraftEngine::AddUniversityDraftedPlayer(*pick);
            ++picks;
        }
    // The mark keeps the game day step from holding this draft again. The class and the
    // universities are stored as well, since the picks have changed both.
    season.SetHasDraftedPlayers(true);
    data.SaveDraftClass(draft);
    UniversityEngine::GetInstance().SaveListUniversities();
    return picks;
}

struct RosterCount {
    size_t players = 0;
    size_t halls = 0;
};

// Taken before and after a change of season or an offseason, so the output can show what the step
// did to the rosters and the hall of fame.
RosterCount CountRosters(const HockeySeason& season) {
    RosterCount c;
    for (const auto& team : season.ListTeams) c.players += team->ListPlayers.size();
    for (const auto& [id, list] : season.MapHallOfFame) c.halls += list.size();
    return c;
}

// What the saver wrote: files and bytes, in all and per kind of key (a game day's or an article's
// id left out). Told on the saver's threads.
struct SaveCounts {
    // Guards all the fields below: Add runs on the saver's threads while Take is called from the
    // season loop.
    std::mutex lock;
    size_t files = 0, bytes = 0;
    std::map<std::string, size_t> bytesByKind;
    void Add(const std::string& key, size_t size) {
        // A key that starts with one of the prefixes is counted under the prefix, so "tresko_17"
        // and "tresko_18" share one line; other keys stand for themselves. This touches locals
        // alone and needs no lock yet.
        std::string kind = key;
        for (const char* prefix : {"PREFS_GAMEDAY", "tresko_"})
            if (key.rfind(prefix, 0) == 0) kind = prefix;
        std::lock_guard<std::mutex> hold(lock);
        ++files;
        bytes += size;
        bytesByKind[kind] += size;
    }
    // The season's figures, then zero.
    std::string Take() {
        // Held through both the text and the reset, so a write that arrives meanwhile is counted
        // in the next report and not lost between the two.
        std::lock_guard<std::mutex> hold(lock);
        std::string text = std::to_string(files) + " files, " + std::to_string(bytes / 1024) + " KB written (";
        std::vector<std::pair<size_t, std::string>> kinds;
        for (const auto& [kind, size] : bytesByKind) kinds.emplace_back(size, kind);
        // Largest first. The map hands over the kinds sorted by name, and the stable sort keeps
        // that order among equal sizes.
        std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // The four largest kinds are named; the totals in front cover them all. Sizes are rounded
        // down, so 1535 bytes show as 1 KB.
        for (size_t i = 0; i < kinds.size() && i < 4; ++i)
            text += (i ? ", " : "") + kinds[i].second + " " + std::to_string(kinds[i].first / 1024) + " KB";
        files = bytes = 0;
        bytesByKind.clear();
        return text + ")";
    }
};

// Peak resident memory so far, in kilobytes.
long PeakKb() {
    // Zeroed first, so a failed call reads as 0. On Linux ru_maxrss is counted in kilobytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The trade screen's search for one of the coach's players (his name, his id or his place on the
// roster from 1): who the other clubs would give for him.
int PrintTradePartners(const HockeySeason& season, const std::string& coachId, const std::string& name) {
    const auto coach = season.getTeamById(coachId);
    HockeyTeam::PlayerPtr searched;
    if (coach) {
        // Id and name are tried before the roster place. The loop does not stop at a match, so of
        // two players with the same name the later one is taken.
        for (const auto& p : coach->ListPlayers)
            if (p && (p->Id == name || PlainText(p->Name) == name)) searched = p;
        // Restricting this to one to three digits means std::stoul can neither meet a letter nor
        // overflow.
        const bool number = !name.empty() && name.size() < 4 && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!searched && number) {
            const size_t place = std::stoul(name);
            // Places count from 1 and the list from 0: "12" means ListPlayers[11]. Place 0 or one
            // past the roster finds nobody and ends in the error below.
            if (place >= 1 && place <= coach->ListPlayers.size()) searched = coach->ListPlayers[place - 1];
        }
    }
    if (!searched) {
        std::fprintf(stderr, "vexo-sim: --trade-around: the coach's club has no player \"%s\"\n", name.c_str());
        return EXIT_BAD_ARGUMENTS;
    }
    const auto partners = HockeyTrader::TradeAroundGivenPlayer(*coach, *searched, season).get();
    std::printf("Trade partners for %s (%d): %zu\n", PlainText(searched->Name).c_str(), searched->GetPlayerRating(), partners.size());
    for (const auto& p : partners) {
        const auto owner = season.GetPlayerTeamById(p->Id);
        std::printf("  %-28s %2d  %s\n", PlainText(p->Name).c_str(), p->GetPlayerRating(), owner ? ClubName(season, owner->Id).c_str() : "-");
    }
    return EXIT_DONE;
}

int RunHockeySeason(const HockeySeasonOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    // Locals are destroyed in reverse order, so the folder object outlasts the saver pointer and
    // the cleanup declared after it.
    SeasonSaveFolder saveFolder;
    if (const auto error = saveFolder.Open(o.saveDir, "vexo-sim-hockey")) return Fail(*error);
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = HockeyDataContainer::Instance();
    auto saveCounts = std::make_shared<SaveCounts>();
    // The observer shares ownership of the counts, so they exist for as long as it can be called.
    // A call that carries no size is not counted.
    DataSaver::SetStoreObserverForTests([saveCounts](const std::string& key, std::optional<size_t> written) {
        if (written) saveCounts->Add(key, *written);
    });
    // The hooks are globals that reach into this run's locals, so each way out of the function,
    // the early returns included, has to take them down. A destructor does that without repeating
    // it at each return.
    struct Cleanup {
        ~Cleanup() {
            DataSaver::SetStoreObserverForTests(nullptr);
            HockeySeason::GamePlayedObserver = nullptr;
            DataContainer::Instance().StringProvider = nullptr;
            HockeyDataContainer::Instance().RestartGame();
            HockeyDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } cleanup;
    TableStrings strings;
    // Errors in the text tables are warnings here and the run goes on.
    for (const auto& error : strings.Errors()) std::fprintf(stderr, "vexo-sim: warning: %s\n", error.c_str());
    std::shared_ptr<HockeySeason> season;
    try {
        // The engine object lives just for this block. Later steps work through the containers and
        // the engine's static functions.
        VexoEngine engine;
        engine.DataSaver = saver;
        engine.TreskoData = ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH);
        engine.ScoutingMetadata = ScoutingMetadata::Load();
        engine.UniversityMetadatas = UniversityMetadatas::Load();
        engine.Init(DataContainer::GameType::Hockey);
        data.StringProvider = &strings;
        season = store.GetSeason();
        // A null season can mean two things. With nothing stored the run goes on to build a new
        // league; with a save that cannot be read it must stop, or the new league would be written
        // over it.
        if (!season && store.LastSeasonLoad() == HockeyDataContainer::SeasonLoad::Unreadable) {
            // Reads the stored class name alone, to tell another sport's save from a damaged
            // hockey one in the message.
            const auto held = SaveManager::StoredClassName("PREFS_SEASON", DataSaver::SAVE_FOLDER);
            if (held && *held != "HockeySeason")
                return Fail("the save folder holds a " + *held + " (another program's game), not a hockey season (it is left as it is)");
            return Fail("the saved hockey season cannot be read (it is left as it is and nothing was saved)");
        }
    } catch (const std::exception& e) {
        return Fail(std::string("cannot open the save: ") + e.what());
    }

    // The league's own calendar dates what it says: a resumed run writes what a straight one does.
    Platform::FakeClock leagueClock;
    Platform::ScopedClock useLeagueClock(leagueClock);
    std::shared_ptr<PlayerProfile> player;
    if (season) {
        // The profile holds the coach's club and the season count, and without them the league
        // cannot go on. The options for seed and club are not consulted when resuming.
        player = data.GetPlayer();
        if (!player) return Fail("the save folder holds a hockey season but no coach's profile (it is left as it is)");
        std::printf("Resuming the hockey league saved in %s: season %d, day %d\n", o.saveDir.c_str(), player->SeasonsCount,
                    season->CurrentDay);
    } else {
        // The one place where the given seed is used. From the first step on, SeedFor derives its
        // seeds from the league built here.
        Platform::RandomSource::Seed(o.seed);
        try {
            season = NewLeague();
            UniversityEngine::GetInstance().GenerateUniversitiesForTeams(data.GetListLastNames());
        } catch (const std::exception& e) {
            return Fail(std::string("cannot build the hockey league: ") + e.what());
        }
        // The default is the first club of the authored list.
        const auto coach = o.team.empty() ? season->ListTeams.front() : FindClub(*season, o.team);
        if (!coach) {
            std::fprintf(stderr, "vexo-sim: --team: no club is called \"%s\"\n", o.team.c_str());
            return EXIT_BAD_ARGUMENTS;
        }
        player = std::make_shared<PlayerProfile>();
        player->TeamId = coach->Id;
        // Seasons count from 1, the same way as the option they are compared with at a season's
        // end.
        player->SeasonsCount = 1;
        // SaveSeasonAndPlayer is handed only the season, so the profile has to be in the container
        // before the save below.
        data.Player = player;
        try {
            store.LoadGameSave(season);
            SaveBatch batch(saver);
            VexoEngine::SaveSeasonAndPlayer(season, true);
            batch.Commit();
            // Waits for the writes, so the new league has been stored before its first day is
            // played.
            saver->WaitForWrites();
        } catch (const std::exception& e) {
            return Fail(std::string("cannot save the new league: ") + e.what());
        }
    }
    const std::string coachId = player->TeamId;

    LeagueFigures figures;
    PlayedScores playedScores;
    // Captures by reference, so the figures and scores must stay where they are while days are
    // played; the season's end empties them and does not replace them.
    HockeySeason::GamePlayedObserver = [&figures, &playedScores](const HockeySeason& played, const HockeyGame& game) {
        // Recorded before the preseason check on purpose: those games are left out of the averages
        // but belong to the checksum if their day is on the season's list.
        playedScores.Record(played, game);
        if (played.IsPreseason) return; // spring training's games are no league figures
        figures.games += 1;
        figures.goals += game.HomeTeamScore + game.VisitorTeamScore;
        figures.powerPlays += game.homePowerPlays + game.visitorPowerPlays;
        figures.powerPlayGoals += game.homePowerPlayGoals + game.visitorPowerPlayGoals;
        if (game.WentToOvertime) figures.overtime += 1;
        for (bool home : {true, false})
            for (const auto& [id, s] : game.GetTeamGameStats(home)) {
                figures.shots += s->ShotsMade;
                figures.saves += s->Saves;
                figures.shotsAgainst += s->ShotsAgainst;
                figures.assists += s->Assists;
            }
    };

    // 24 * 60 * 60 * 1000 milliseconds.
    constexpr int64_t DAY_MS = 86400000;
    const int64_t firstDayMs = leagueClock.UtcNowMs();
    // The finished season's sum while nothing has changed since: reading every game day again costs.
    std::optional<uint64_t> finishedSum;
    auto seasonStart = std::chrono::steady_clock::now();
    SeasonLoopSteps steps;
    steps.maxDays = o.days;
    steps.offseasonFirst = true;
    steps.isOffseason = [&] { return season->IsOffseason; };
    steps.isSeasonComplete = [&] { return season->IsSeasonComplete(); };
    steps.beginTurn = [&] {
        // A turn may change the season, so the stored sum is dropped first. It outlives the loop
        // just when the last turn was a season's end.
        finishedSum.reset();
        // Each season gets 400 days of the calendar, so dates keep rising from one season to the
        // next while the day number stays below 400. Season 2, day 10 falls 2 * 400 + 10 = 810
        // days after the first. The date depends on saved values alone.
        leagueClock.Set(firstDayMs + (static_cast<int64_t>(player->SeasonsCount) * 400 + season->CurrentDay) * DAY_MS);
    };
    steps.offseason = [&] {
        const int year = player->SeasonsCount;
        // The offseason's days at once, as a screen's "skip to the preseason" does.
        const auto before = CountRosters(*season);
        SeedFor(*season, year);
        SaveBatch batch(saver);
        season->EndOffseason(coachId, data.GetMinorTeam<HockeyMinorTeam>().get(), data.GetPersonaEngine().get(),
                             data.GetPostmanEngine().get(), nullptr);
        // The season and the profile join the batch opened above, and Commit comes after them so
        // that they are part of it.
        VexoEngine::SaveSeasonAndPlayer(season, true);
        batch.Commit();
        const auto after = CountRosters(*season);
        std::printf("Offseason before season %d: %zu free agents left unsigned, %zu players on the rosters (%zu before), "
                    "hall of fame %zu\n",
                    year, season->GetFreeAgentsTeam()->ListPlayers.size(), after.players, before.players, after.halls);
        return LoopStep::Day;
    };
    steps.seasonEnd = [&] {
        const int year = player->SeasonsCount;
        // Summed before StartNextSeason alters the league. If this is the last season, the sum is
        // used again for the run's checksum.
        finishedSum = SeasonChecksum(*season, &playedScores);
        PrintSeason(*season, year, coachId, figures, *finishedSum);
        // Times and memory vary from run to run: on stderr, out of the compared output.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - seasonStart).count();
        std::fprintf(stderr, "vexo-sim: season %d: %lld ms, %.3f ms a game watched, peak memory %ld KB, %s\n", year,
                     static_cast<long long>(ms), figures.games > 0 ? static_cast<double>(ms) / figures.games : 0.0, PeakKb(),
                     saveCounts->Take().c_str());
        // Cleared after the report, so the next season's averages do not contain this one's games.
        figures = {};
        // Leaves before the next season is started, so the league stays at its finished season and
        // a later run asking for more seasons can continue from there.
        if (year >= o.seasons) return LoopStep::Done;
        SeedFor(*season, year);
        const auto before = CountRosters(*season);
        SaveBatch batch(saver);
        VexoEngine::StartNextSeason(season, season->getTeamById(coachId));
        batch.Commit();
        playedScores.byDay.clear(); // the past season's days are gone
        seasonStart = std::chrono::steady_clock::now();
        const auto after = CountRosters(*season);
        std::printf("Season change: %zu players retired or left, hall of fame %zu\n", before.players - after.players, after.halls);
        return LoopStep::Between;
    };
    steps.gameDay = [&] {
        const int year = player->SeasonsCount;
        SeedFor(*season, year);
        SaveBatch batch(saver);
        // A new class of prospects with each regular season; the draft on its day.
        const bool regular = !season->IsPreseason && !season->IsInPlayoffs();
        // Comes after SeedFor, so the prospects depend on the league's state and a resumed day 0
        // generates the same ones.
        if (regular && season->CurrentDay == 0) {
            DraftClass::GenerateDraftClass<HockeyDraftClass>(data.GetPersonaEngine().get(), data.GetPostmanEngine().get(),
                                                             season->IsWomenLeague());
            UniversityEngine::GetInstance().SaveListUniversities();
        }
        // Held before the day's games are played. HoldDraft sets HasDraftedPlayers, which keeps a
        // second draft from being held on the same day.
        if (regular && season->CurrentDay == season->DraftDay() && !season->HasDraftedPlayers)
            std::printf("Draft of season %d: %d picks\n", year, HoldDraft(*season));
        // Plays the day, during which the observer collects the scores. On failure the step
        // returns without reaching Commit; the result of Fail is dropped, as the loop is told
        // through LoopStep::Failed.
        if (!VexoEngine::FinishGameDay(season, nullptr, true)) {
            Fail("day " + std::to_string(season->CurrentDay) + " failed");
            return LoopStep::Failed;
        }
        batch.Commit();
        return LoopStep::Day;
    };
    steps.drain = [&] { saver->WaitForWrites(); };
    // Turns an exception into a message with the season and day where it happened, and into the
    // exit code.
    steps.failed = [&](const std::exception& e) {
        return Fail("season " + std::to_string(player->SeasonsCount) + ", day " + std::to_string(season->CurrentDay) +
                    " could not be played or saved: " + e.what());
    };
    // An empty exit code means the loop ended normally, by its day limit or after the last season.
    if (const auto end = RunSeasonLoop(steps); end.exitCode) return *end.exitCode;
    // Printed when the day limit ended the run before the last season was complete.
    if (!(season->IsSeasonComplete() && player->SeasonsCount >= o.seasons))
        std::printf("Stopped in season %d at day %d%s\n", player->SeasonsCount, season->CurrentDay,
                    o.saveDir.empty() ? "" : " (saved; run again to resume)");
    // Runs after the league has been played. A player who is not found ends the command with its
    // own exit code, and the checksum is not printed.
    if (!o.tradeAround.empty())
        if (const int rc = PrintTradePartners(*season, coachId, o.tradeAround); rc != EXIT_DONE) return rc;
    // When the run stopped in midseason finishedSum is empty, and the sum is worked out from the
    // recorded scores and the stored days.
    std::printf("Checksum: %016llx\n", static_cast<unsigned long long>(RunChecksum(*season, finishedSum, playedScores)));
    return EXIT_DONE;
}

} // namespace

void RegisterHockeySeason(Commands& commands) {
    // Shared with the handler, which keeps the options alive until the command runs. The 0 that
    // means "no limit" for days is the default and lies outside the range the option accepts, so
    // leaving the option out is the way to get it.
    auto options = std::make_shared<HockeySeasonOptions>();
    commands
        .Add("hockey", "season", "Plays the hockey league through the engine day by day, season after season",
             [options] { return RunHockeySeason(*options); })
        .Seed(options->seed)
        .Option("--seasons", options->seasons, 1, 50, "Seasons to play, each with its offseason")
        .Option("--save", options->saveDir, "Host data folder: the league is saved there after every day and resumed from it")
        .Option("--days", options->days, 1, 100000, "Plays at most this many days, then stops")
        .Option("--team", options->team, "The coach's club (its city, name or both)")
        .Option("--trade-around", options->tradeAround, "At the end: the players other clubs would give for this player of the coach's club (name, id or roster place from 1)");
}

} // namespace VexoSim
