// vexo-sim baseball services --save DIR [service flags]: the facade's one-shot services applied to
// the league saved in DIR (made by `vexo-sim baseball season --save DIR`), each then saved as the
// screens would: training points, a logo bought with them, a legend from the free agents, a
// live-event player, the trade offers cleaned, the user's own player moved, a random event's
// rewards, the coach moved to another team, a list of names, the favourite player designated, his
// goal counted and his level raised (the favourite-player screen's button). The
// user's team is the profile's (the league's first team when the save has no profile yet, which
// is then made). A refused service (not enough points, a locked or unknown logo, a player not
// found, a goal not reached) says why, changes nothing and ends with exit 1; the services before
// it stay done.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "BaseballFeatureCommands.h"
#include "BaseballLeagueImports.h"
#include "SimReport.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/goals/PlayerGoal.h"
#include "engine/features/goals/PlayerGoalMetadata.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

using namespace VexoEngine20;
namespace fs = std::filesystem;

namespace VexoSim {
namespace {

struct ServiceOptions {
    std::string saveDir;
    int trainingPoints = 0;
    std::string unlockLogo;
    std::string legend; // a position, "pitcher" or "any"
    std::string eventPlayer, eventPosition = "P";
    bool cleanOffers = false;
    std::string movePlayerTo;
    std::string namesFile;
    std::string randomEvent;
    int choice = 0;
    std::string moveCoachTo;
    std::string favourite; // a player of the user's team, by id or name
    int goalProgress = 0;
    bool levelUpFavourite = false;
};

// The player of the team with that id, else the one of that name; none when no player or two are.
std::shared_ptr<SportsPlayer> FindPlayer(const BaseballTeam& team, const std::string& words) {
    if (auto player = team.getPlayerById(words)) return player;
    std::shared_ptr<SportsPlayer> found;
    for (const auto& player : team.GetListAllPlayers()) {
        if (!player || player->Name != words) continue;
        if (found) return nullptr;
        found = player;
    }
    return found;
}

// The favourite named by the profile's goals record, on the user's team.
std::shared_ptr<SportsPlayer> Favourite(const BaseballTeam& team) {
    const auto id = PlayerGoalsEngine::GetInstance().GetPlayerGoalData().FavoritePlayerId;
    if (id.empty()) throw std::invalid_argument("the team has no favourite player (--favourite PLAYER names one)");
    auto player = team.getPlayerById(id);
    if (!player) throw std::invalid_argument("the favourite player " + id + " is not on " + team.ToString());
    return player;
}

std::string GoalLine(const SportsPlayer& player) {
    auto& goals = PlayerGoalsEngine::GetInstance();
    const auto goal = goals.GetPlayerGoal(player);
    std::string line = player.Name + ", level " + std::to_string(goals.GetPlayerCurrentLevel(player));
    if (!goal) return line + ", no goal";
    const auto metadata = goals.GetPlayerGoalMetadata<BaseballPlayerGoalMetadata>(*goal);
    return line + ", goal \"" + (metadata ? metadata->Name : goal->MetadataId) + "\" " + std::to_string(goal->CurrentProgress) + " of " +
           std::to_string(goal->Target);
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

int RunServices(const ServiceOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    if (o.saveDir.empty()) return Fail("services work on a saved league: --save DIR");
    if (!fs::is_directory(o.saveDir)) return Fail("no saved league in " + o.saveDir);
    SaveManager::SetHostDataFolder(fs::path(o.saveDir));
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = BaseballDataContainer::Instance();
    struct Drop {
        ~Drop() {
            BaseballDataContainer::Instance().RestartGame();
            BaseballDataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } drop;
    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<PlayerProfile> profile;
    try {
        saver->Init();
        data.DataSaver = saver;
        store.DataSaver = saver;
        data.Type = DataContainer::GameType::Baseball;
        season = store.GetSeason();
        if (!season || season->ListTeams.empty()) return Fail("no baseball league can be read in " + o.saveDir + " (nothing was changed)");
        profile = data.GetPlayer();
        if (!profile) {
            profile = std::make_shared<PlayerProfile>();
            profile->TeamId = season->ListTeams.front()->Id;
            data.SavePlayer(profile);
            std::printf("A profile is made for the user's team %s\n", season->ListTeams.front()->ToString().c_str());
        }
    } catch (const std::exception& e) {
        return Fail(std::string("cannot open the save: ") + e.what());
    }
    const auto team = season->GetBaseballTeamById(profile->TeamId);
    if (!team) return Fail("the profile's team " + profile->TeamId + " is not in the league");
    auto report = [&](const std::string& what) {
        std::printf("%-34s %s: %d training points, %zu batters, %zu pitchers, %zu logos bought\n", what.c_str(), team->ToString().c_str(),
                    team->TrainingPoints, team->listBatters.size(), team->listPitchers.size(), profile->ListUnlockedLogos.size());
    };
    try {
        report("Before:");
        if (o.trainingPoints != 0) {
            VexoEngine::AddTrainingPoints(*team, o.trainingPoints, "vexo-sim");
            VexoEngine::SaveSeasonAndPlayer(season, false);
            report("Training points added:");
        }
        if (!o.unlockLogo.empty()) {
            std::shared_ptr<TeamName> logo;
            if (const auto teams = data.GetTeamData())
                for (const auto& n : teams->listTeamNames)
                    if (n && n->name == o.unlockLogo) logo = n;
            if (!logo) throw std::invalid_argument("no logo named \"" + o.unlockLogo + "\" in the game");
            if (profile->HasUnlockedLogo(logo->name)) throw std::invalid_argument("the logo \"" + logo->name + "\" is bought already");
            if (!VexoEngine::UnlockLogo(season, *profile, *team, *logo))
                throw std::invalid_argument("the logo \"" + logo->name + "\" costs " + std::to_string(logo->LogoPrice) +
                                            " training points, the team has " + std::to_string(team->TrainingPoints));
            report("Logo \"" + logo->name + "\" bought:");
        }
        if (!o.favourite.empty() || o.goalProgress != 0 || o.levelUpFavourite) {
            // The goals' settings and templates, as the sport mode's start-up hands them over.
            PlayerGoalsEngine::GetInstance().InitMetadata(PlayerGoalGenericMetadatas::Load(), DataContainer::GameType::Baseball,
                                                          BaseballGoalMetadatas::Load()->ListGoalMetadatas);
        }
        if (!o.favourite.empty()) {
            const auto player = FindPlayer(*team, o.favourite);
            if (!player) {
                std::string known;
                for (const auto& p : team->GetListAllPlayers())
                    if (p) known += (known.empty() ? "" : ", ") + p->Name + " [" + p->Id + "]";
                throw std::invalid_argument("no single player \"" + o.favourite + "\" on " + team->ToString() + " (the players: " + known + ")");
            }
            PlayerGoalsEngine::GetInstance().DesignateAsFavoritePlayer(*player);
            std::printf("Favourite: %s\n", GoalLine(*player).c_str());
        }
        if (o.goalProgress != 0) {
            // The game counts his goal as he plays; headless, the count is given.
            const auto player = Favourite(*team);
            if (!PlayerGoalsEngine::GetInstance().GetPlayerGoal(*player)) throw std::invalid_argument(player->Name + " has no goal to count");
            PlayerGoalsEngine::GetInstance().IncrementGoalCounter(*player, o.goalProgress);
            std::printf("Goal counted: %s\n", GoalLine(*player).c_str());
        }
        if (o.levelUpFavourite) {
            const auto player = Favourite(*team);
            auto& goals = PlayerGoalsEngine::GetInstance();
            if (goals.HasReachedMaxLevel(*player)) throw std::invalid_argument(player->Name + " is at the highest level");
            if (!goals.IsLevelUpAvailable(*player)) throw std::invalid_argument(GoalLine(*player) + ": the goal is not reached");
            VexoEngine::LevelUpFavoritePlayer(season, *team, *player);
            report("Favourite levelled up:");
            std::printf("Favourite: %s\n", GoalLine(*player).c_str());
        }
        if (!o.legend.empty()) {
            const bool pitcher = o.legend == "pitcher";
            const std::string position = pitcher || o.legend == "any" ? std::string() : o.legend;
            const auto player = VexoEngine::AddLegendaryPlayerToTeam(*team, true, pitcher, position);
            if (!player) throw std::invalid_argument("no legend for \"" + o.legend + "\" among the free agents");
            VexoEngine::SaveSeasonAndPlayer(season, false);
            report("Legend " + player->Name + " signed:");
        }
        if (!o.eventPlayer.empty()) {
            MpEventPlayer event;
            event.EventId = "vexo-sim-" + o.eventPlayer;
            event.Name = o.eventPlayer;
            event.Age = 27;
            event.JerseyNumber = 50;
            event.Position = o.eventPosition;
            VexoEngine::AddEventPlayer(season, *team, event);
            report("Event player " + o.eventPlayer + " signed:");
        }
        if (o.cleanOffers) {
            auto offers = data.getListTradeOffers();
            const size_t before = offers.size();
            VexoEngine::CleanTradeOffers(season, offers);
            std::printf("Trade offers: %zu, %zu dropped\n", before, before - offers.size());
        }
        if (!o.movePlayerTo.empty()) {
            const auto record = MyPlayerEngine::GetInstance().GetPlayer();
            if (!record) throw std::invalid_argument("the save has no my-player career to move");
            const auto newTeam = season->GetBaseballTeamById(o.movePlayerTo);
            if (!newTeam) throw std::invalid_argument("no team " + o.movePlayerTo + " in the league");
            VexoEngine::ChangeTeamInFranchiseMode(season, *record, *team, *newTeam);
            VexoEngine::SaveSeasonAndPlayer(season, false);
            std::printf("My player moved to %s\n", newTeam->ToString().c_str());
        }
        if (!o.randomEvent.empty()) {
            const auto events = RandomEvents::Load();
            const auto event = events ? events->GetEventById(o.randomEvent) : nullptr;
            if (!event) throw std::invalid_argument("no random event \"" + o.randomEvent + "\"");
            const auto next = VexoEngine::ApplyRandomEventRewards(season, *team, *event, o.choice);
            report("Event " + o.randomEvent + ", choice " + std::to_string(o.choice) + ":");
            if (next) std::printf("Follow-up event: %s\n", next->c_str());
        }
        if (!o.moveCoachTo.empty()) {
            const auto newTeam = season->GetBaseballTeamById(o.moveCoachTo);
            if (!newTeam) throw std::invalid_argument("no team " + o.moveCoachTo + " in the league");
            if (newTeam == team) throw std::invalid_argument("the coach is at " + team->ToString() + " already");
            // The scouts' department follows the coach's rules of a move.
            auto& scouting = ScoutingEngine::GetInstance();
            if (!scouting.ScoutingMetadata) scouting.InitMetadata(ScoutingMetadata::Load());
            VexoEngine::ChangeTeamInCareerMode(season, *team, *newTeam);
            std::printf("The coach moved to %s\n", newTeam->ToString().c_str());
        }
        if (!o.namesFile.empty()) {
            ImportNamesFile(o.namesFile);
            std::printf("Names imported from %s\n", o.namesFile.c_str());
        }
        saver->WaitForWrites();
    } catch (const std::exception& e) {
        saver->WaitForWrites();
        return Fail(std::string("refused: ") + e.what());
    }
    return EXIT_DONE;
}

} // namespace

void RegisterBaseballServices(Commands& commands) {
    auto o = std::make_shared<ServiceOptions>();
    commands
        .Add("baseball", "services", "Applies the facade's roster and reward services to a saved league",
             [o] { return RunServices(*o); })
        .Option("--save", o->saveDir, "Host data folder of the saved league")
        .Option("--training-points", o->trainingPoints, -100000, 100000, "Adds training points to the user's team")
        .Option("--unlock-logo", o->unlockLogo, "Buys the logo of that name with the team's training points")
        .Option("--legend", o->legend, "Signs a legend from the free agents: a batting position, pitcher or any")
        .Option("--event-player", o->eventPlayer, "Signs a live-event player of that name")
        .Option("--event-position", o->eventPosition, "The event player's position (P for a pitcher)")
        .Flag("--clean-offers", o->cleanOffers, "Drops the trade offers naming a player who left")
        .Option("--move-player-to", o->movePlayerTo, "Moves the user's own player to the team of that id")
        .Option("--names", o->namesFile, "Imports a list of player and team names (JSON)")
        .Option("--random-event", o->randomEvent, "Applies the rewards of the random event of that id")
        .Option("--choice", o->choice, 0, 9, "The random event's choice (from 0)")
        .Option("--move-coach-to", o->moveCoachTo, "Moves the coach (career mode) to the team of that id")
        .Option("--favourite", o->favourite, "Makes that player of the team (id or name) the favourite, with a new goal")
        .Option("--goal-progress", o->goalProgress, 1, 100000, "Counts this much toward the favourite's goal")
        .Flag("--level-up-favourite", o->levelUpFavourite, "Raises the favourite's level with the team's training points");
}

} // namespace VexoSim
