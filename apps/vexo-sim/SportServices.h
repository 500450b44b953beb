#pragma once
// The facade's one-shot services on a league saved by `vexo-sim <sport> season --save DIR`, each
// then saved as the screens would: training points, a logo bought with them, the favourite player
// designated, his goal counted and his level raised (the favourite-player screen's button), the
// trade offers cleaned, a random event's rewards, the coach moved to another team, a list of
// names; the sport's own services (its legends, ...) come between, from its command. The user's
// team is the profile's (the league's first team when the save has no profile yet, which is then
// made). A refused service (not enough points, a locked or unknown logo, a player not found, a
// goal not reached) says why, changes nothing and ends with exit 1; the services before it stay
// done.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "BaseballLeagueImports.h"
#include "SimCommands.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/goals/PlayerGoal.h"
#include "engine/features/goals/PlayerGoalMetadata.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"

namespace VexoSim {

struct ServiceOptions {
    std::string saveDir;
    int trainingPoints = 0;
    std::string unlockLogo;
    bool cleanOffers = false;
    std::string namesFile;
    std::string randomEvent;
    int choice = 0;
    std::string moveCoachTo;
    std::string favourite; // a player of the user's team, by id or name
    int goalProgress = 0;
    bool levelUpFavourite = false;
};

// The flags of the services every sport's command takes.
inline Command& AddServiceOptions(Command& command, ServiceOptions& o) {
    return command.Option("--save", o.saveDir, "Host data folder of the saved league")
        .Option("--training-points", o.trainingPoints, -100000, 100000, "Adds training points to the user's team")
        .Option("--unlock-logo", o.unlockLogo, "Buys the logo of that name with the team's training points")
        .Option("--favourite", o.favourite, "Makes that player of the team (id or name) the favourite, with a new goal")
        .Option("--goal-progress", o.goalProgress, 1, 100000, "Counts this much toward the favourite's goal")
        .Flag("--level-up-favourite", o.levelUpFavourite, "Raises the favourite's level with the team's training points")
        .Flag("--clean-offers", o.cleanOffers, "Drops the trade offers naming a player who left")
        .Option("--names", o.namesFile, "Imports a list of player and team names (JSON)")
        .Option("--random-event", o.randomEvent, "Applies the rewards of the random event of that id")
        .Option("--choice", o.choice, 0, 9, "The random event's choice (from 0)")
        .Option("--move-coach-to", o.moveCoachTo, "Moves the coach (career mode) to the team of that id");
}

namespace services {

inline int Fail(const std::string& message) {
    std::fprintf(stderr, "vexo-sim: %s\n", message.c_str());
    return EXIT_BAD_DATA;
}

// The player of the team with that id, else the one of that name; none when no player or two are.
inline std::shared_ptr<VexoEngine20::SportsPlayer> FindPlayer(const VexoEngine20::SportsTeam& team, const std::string& words) {
    if (auto player = team.getPlayerById(words)) return player;
    std::shared_ptr<VexoEngine20::SportsPlayer> found;
    for (const auto& player : team.GetListAllPlayers()) {
        if (!player || player->Name != words) continue;
        if (found) return nullptr;
        found = player;
    }
    return found;
}

// The favourite named by the career's goals record, on the user's team.
inline std::shared_ptr<VexoEngine20::SportsPlayer> Favourite(const VexoEngine20::SportsTeam& team) {
    const auto id = VexoEngine20::PlayerGoalsEngine::GetInstance().GetPlayerGoalData().FavoritePlayerId;
    if (id.empty()) throw std::invalid_argument("the team has no favourite player (--favourite PLAYER names one)");
    auto player = team.getPlayerById(id);
    if (!player) throw std::invalid_argument("the favourite player " + id + " is not on " + team.ToString());
    return player;
}

inline std::string GoalLine(const VexoEngine20::SportsPlayer& player) {
    auto& goals = VexoEngine20::PlayerGoalsEngine::GetInstance();
    const auto goal = goals.GetPlayerGoal(player);
    std::string line = player.Name + ", level " + std::to_string(goals.GetPlayerCurrentLevel(player));
    if (!goal) return line + ", no goal";
    const auto metadata = goals.GetPlayerGoalMetadata<VexoEngine20::PlayerGoalMetadata>(*goal);
    return line + ", goal \"" + (metadata ? metadata->Name : goal->MetadataId) + "\" " + std::to_string(goal->CurrentProgress) + " of " +
           std::to_string(goal->Target);
}

} // namespace services

// What a sport adds: its goal templates handed to the goals engine, and its own services, run
// after the points, the logo and the favourite, before the rest; they throw to refuse.
template <class S>
struct SportServices {
    std::function<void()> InitGoals;
    std::function<void(const std::shared_ptr<typename S::Season>&, typename S::Team&, const std::function<void(const std::string&)>& report)>
        Run;
};

template <class S>
int RunServices(const ServiceOptions& o, const SportServices<S>& sport) {
    using namespace VexoEngine20;
    namespace fs = std::filesystem;
    Logger::ScopedCanLogForTests quiet(false);
    if (o.saveDir.empty()) return services::Fail("services work on a saved league: --save DIR");
    if (!fs::is_directory(o.saveDir)) return services::Fail("no saved league in " + o.saveDir);
    SaveManager::SetHostDataFolder(fs::path(o.saveDir));
    auto saver = std::make_shared<DataSaver>();
    auto& data = DataContainer::Instance();
    auto& store = S::DataContainer::Instance();
    struct Drop {
        ~Drop() {
            S::DataContainer::Instance().RestartGame();
            S::DataContainer::Instance().DataSaver.reset();
            DataContainer::Instance().DataSaver.reset();
        }
    } drop;
    std::shared_ptr<typename S::Season> season;
    std::shared_ptr<PlayerProfile> profile;
    try {
        saver->Init();
        data.DataSaver = saver;
        store.DataSaver = saver;
        data.Type = S::TYPE;
        season = store.GetSeason();
        if (!season || season->ListTeams.empty())
            return services::Fail("no " + std::string(S::NAME) + " league can be read in " + o.saveDir + " (nothing was changed)");
        profile = data.GetPlayer();
        if (!profile) {
            profile = std::make_shared<PlayerProfile>();
            profile->TeamId = season->ListTeams.front()->Id;
            data.SavePlayer(profile);
            std::printf("A profile is made for the user's team %s\n", season->ListTeams.front()->ToString().c_str());
        }
    } catch (const std::exception& e) {
        return services::Fail(std::string("cannot open the save: ") + e.what());
    }
    const auto team = std::dynamic_pointer_cast<typename S::Team>(season->GetTeamById(profile->TeamId));
    if (!team) return services::Fail("the profile's team " + profile->TeamId + " is not in the league");
    const std::function<void(const std::string&)> report = [&](const std::string& what) {
        std::printf("%-34s %s: %d training points, %zu players, %zu logos bought\n", what.c_str(), team->ToString().c_str(),
                    team->TrainingPoints, team->GetListAllPlayers().size(), profile->ListUnlockedLogos.size());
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
        auto& goals = PlayerGoalsEngine::GetInstance();
        // The goals' settings and templates, as the sport mode's start-up hands them over.
        if ((!o.favourite.empty() || o.goalProgress != 0 || o.levelUpFavourite) && sport.InitGoals) sport.InitGoals();
        if (!o.favourite.empty()) {
            const auto player = services::FindPlayer(*team, o.favourite);
            if (!player) {
                std::string known;
                for (const auto& p : team->GetListAllPlayers())
                    if (p) known += (known.empty() ? "" : ", ") + p->Name + " [" + p->Id + "]";
                throw std::invalid_argument("no single player \"" + o.favourite + "\" on " + team->ToString() + " (the players: " + known + ")");
            }
            goals.DesignateAsFavoritePlayer(*player);
            std::printf("Favourite: %s\n", services::GoalLine(*player).c_str());
        }
        if (o.goalProgress != 0) {
            // The game counts his goal as he plays; headless, the count is given.
            const auto player = services::Favourite(*team);
            if (!goals.GetPlayerGoal(*player)) throw std::invalid_argument(player->Name + " has no goal to count");
            goals.IncrementGoalCounter(*player, o.goalProgress);
            std::printf("Goal counted: %s\n", services::GoalLine(*player).c_str());
        }
        if (o.levelUpFavourite) {
            const auto player = services::Favourite(*team);
            if (goals.HasReachedMaxLevel(*player)) throw std::invalid_argument(player->Name + " is at the highest level");
            if (!goals.IsLevelUpAvailable(*player)) throw std::invalid_argument(services::GoalLine(*player) + ": the goal is not reached");
            VexoEngine::LevelUpFavoritePlayer(season, *team, *player);
            report("Favourite levelled up:");
            std::printf("Favourite: %s\n", services::GoalLine(*player).c_str());
        }
        if (sport.Run) sport.Run(season, *team, report);
        if (o.cleanOffers) {
            auto offers = data.getListTradeOffers();
            const size_t before = offers.size();
            VexoEngine::CleanTradeOffers(season, offers);
            std::printf("Trade offers: %zu, %zu dropped\n", before, before - offers.size());
        }
        if (!o.randomEvent.empty()) {
            const auto events = RandomEvents::Load();
            const auto event = events ? events->GetEventById(o.randomEvent) : nullptr;
            if (!event) throw std::invalid_argument("no random event \"" + o.randomEvent + "\"");
            const auto next = VexoEngine::ApplyRandomEventRewards(season, *team, *event, o.choice);
            // The facade leaves a soccer event's rewards to the screen's next save; headless, that is now.
            if constexpr (S::TYPE == DataContainer::GameType::Soccer) VexoEngine::SaveSeasonAndPlayer(season, false);
            report("Event " + o.randomEvent + ", choice " + std::to_string(o.choice) + ":");
            if (next) std::printf("Follow-up event: %s\n", next->c_str());
        }
        if (!o.moveCoachTo.empty()) {
            const auto newTeam = std::dynamic_pointer_cast<typename S::Team>(season->GetTeamById(o.moveCoachTo));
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
        return services::Fail(std::string("refused: ") + e.what());
    }
    return EXIT_DONE;
}

} // namespace VexoSim
