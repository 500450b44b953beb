// The facade's one-shot services of the sport screens: the roster and reward services and the
// customisation ones (logos, name import). Baseball's rows are built; another sport is refused
// before anything changes until its season issue adds its row.
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/ImportCheck.h"
#include "engine/core/catalogue/ImportData.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/FacadeSteps.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/eventplayers/MpEventPlayers.h"
#include "engine/features/frontoffice/FrontOfficeEngine.h"
#include "engine/features/goals/PlayerGoalsEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/league/SportsContract.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballTrader.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

namespace {

using GameType = DataContainer::GameType;

constexpr int SHINY_CHANCE = 5;
constexpr int LEGEND_CONTRACT_YEARS = 2;
constexpr int SHOP_LEGEND_CONTRACT_YEARS = 5;
constexpr int EVENT_PLAYER_CONTRACT_YEARS = 3;
constexpr int EVENT_PLAYER_LEVEL = 3;
constexpr size_t LEGENDARY_BATTERS_FOR_DUPLICATES = 10;
constexpr size_t LEGENDARY_PITCHERS_FOR_DUPLICATES = 5;
constexpr const char* RESERVED_NAMES[] = {"Vantrel", "Tranchard"};

const char* SportName(GameType type) {
    switch (type) {
    case GameType::Basketball: return "basketball";
    case GameType::Football: return "football";
    case GameType::Hockey: return "hockey";
    case GameType::Soccer: return "soccer";
    default: return "this game type";
    }
}

// Baseball's row of a service; any other sport is refused before anything changes.
void RequireBaseball(std::string_view what) {
    const auto type = DataContainer::Instance().Type;
    if (type == GameType::Baseball) return;
    throw std::logic_error(std::string(SportName(type)) + ": the facade's " + std::string(what) +
                           " is not built for this sport yet (its season issue adds its row)");
}

std::shared_ptr<BaseballSeason> BaseballSeasonOf(const std::shared_ptr<Season>& season, std::string_view what) {
    auto typed = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!typed) throw std::invalid_argument("VexoEngine: the " + std::string(what) + " needs the baseball season");
    return typed;
}

void SaveBaseball(const BaseballSeason& season) { BaseballVexoEngine::SaveSeasonAndPlayer(season, false); }

bool HasReservedName(const std::string& name) {
    return std::any_of(std::begin(RESERVED_NAMES), std::end(RESERVED_NAMES),
                       [&](const char* reserved) { return name.find(reserved) != std::string::npos; });
}

template <class P>
std::set<std::string> LegendIds(const std::vector<std::shared_ptr<P>>& players, size_t* count) {
    std::set<std::string> ids;
    *count = 0;
    for (const auto& p : players)
        if (p && p->IsLegendary()) {
            ids.insert(p->UniqueId);
            ++*count;
        }
    return ids;
}

} // namespace

bool VexoEngine::ValidateImageUrl(const std::string& url) { return VexoEngine20::ValidateImageUrl(url); }

void VexoEngine::ImportNames(const ImportData& importData) {
    auto& dc = DataContainer::Instance();
    if (dc.Type == GameType::Basketball) return;
    RequireBaseball("name import");
    const auto season = BaseballDataContainer::Instance().GetSeason();
    if (!season) throw std::logic_error("name import: no baseball league is loaded");

    if (!importData.ListPlayers.empty()) {
        Platform::OrderedMap<std::string, std::shared_ptr<ImportData::ImportPlayer>> byId;
        for (const auto& entry : importData.ListPlayers)
            if (entry) byId[entry->Id] = entry;
        std::vector<std::shared_ptr<BaseballPlayer>> players;
        for (const auto& b : season->AllListBatters()) players.push_back(b);
        for (const auto& p : season->AllListPitchers()) players.push_back(p);
        bool avatarStored = false;
        for (const auto& player : players) {
            if (!player) continue;
            const auto* found = byId.find(player->Name);
            if (!found) continue;
            const auto& entry = **found;
            const std::string newName = TrimmedText(entry.Name);
            if (!HasReservedName(newName) && !HasReservedName(player->Name)) player->Name = newName;
            if (entry.Jersey >= 0) player->JerseyNumber = entry.Jersey;
            if (!entry.Avatar.empty() && VexoEngine::ValidateImageUrl(entry.Avatar)) {
                dc.AddNewAvatar(player->Id, entry.Avatar, false);
                avatarStored = true;
            }
        }
        if (avatarStored) dc.SavePlayerAvatars();
    }
    if (!importData.ListTeams.empty()) {
        Platform::OrderedMap<std::string, std::shared_ptr<ImportData::ImportTeam>> byCity;
        for (const auto& entry : importData.ListTeams)
            if (entry) byCity[entry->City] = entry;
        // A locked logo the user has not bought is not handed out by an import.
        const auto teamData = dc.GetTeamData();
        const auto profile = dc.GetPlayer();
        const std::vector<std::string> unlocked = profile ? profile->ListUnlockedLogos : std::vector<std::string>{};
        for (const auto& team : season->ListTeams) {
            if (!team) continue;
            const auto* found = byCity.find(team->City);
            if (!found) continue;
            const auto& entry = **found;
            const std::string newName = TrimmedText(entry.Name);
            if (newName.size() >= ImportData::MIN_TEAM_NAME && newName.size() <= ImportData::MAX_TEAM_NAME) team->Name = newName;
            if (!entry.Logo.empty() && !(teamData && ImportData::IsLockedLogo(*teamData, entry.Logo, unlocked))) team->Logo = entry.Logo;
            if (!entry.CustomLogo.empty() && VexoEngine::ValidateImageUrl(entry.CustomLogo)) team->CustomLogoUrl = entry.CustomLogo;
        }
    }
    SaveBaseball(*season);
}

bool VexoEngine::UnlockLogo(const std::shared_ptr<Season>& season, PlayerProfile& player, SportsTeam& team,
                            const TeamName& logoToUnlock) {
    if (DataContainer::Instance().Type == GameType::Football)
        throw std::logic_error("football: the facade has no logo purchase for this sport");
    RequireBaseball("logo purchase");
    const auto baseball = BaseballSeasonOf(season, "logo purchase");
    if (player.HasUnlockedLogo(logoToUnlock.name)) return false;
    if (team.TrainingPoints < logoToUnlock.LogoPrice) return false;
    team.AddTrainingPoints(-logoToUnlock.LogoPrice);
    player.UnlockLogo(logoToUnlock.name);
    SaveBaseball(*baseball);
    return true;
}

void VexoEngine::AddTrainingPoints(SportsTeam& team, int amount, const std::string&) { team.AddTrainingPoints(amount); }

std::shared_ptr<SportsPlayer> VexoEngine::AddLegendaryPlayerToTeam(SportsTeam& team, bool isFromShop, bool mustBePitcher,
                                                                   const std::string& position) {
    RequireBaseball("legendary draw");
    auto* baseballTeam = dynamic_cast<BaseballTeam*>(&team);
    if (!baseballTeam) throw std::invalid_argument("legendary draw: the team is no baseball team");
    const bool batter = (RandomExtension::GetRandomBool() && !mustBePitcher) || !position.empty();
    std::vector<std::shared_ptr<SportsPlayer>> pool;
    if (batter) {
        size_t legends = 0;
        const auto owned = LegendIds(baseballTeam->listBatters, &legends);
        const auto batters = BaseballExistingPlayers::GetExistingBatters();
        if (const auto* agents = batters->find(SportsTeam::FREE_AGENTS_NAME))
            for (const auto& p : *agents) {
                if (!p) continue;
                if (!position.empty() ? p->preferedPosition == position
                                      : legends >= LEGENDARY_BATTERS_FOR_DUPLICATES || !owned.count(p->UniqueId))
                    pool.push_back(p);
            }
    } else {
        size_t legends = 0;
        const auto owned = LegendIds(baseballTeam->listPitchers, &legends);
        const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
        if (const auto* agents = pitchers->find(SportsTeam::FREE_AGENTS_NAME))
            for (const auto& p : *agents)
                if (p && (legends >= LEGENDARY_PITCHERS_FOR_DUPLICATES || !owned.count(p->UniqueId))) pool.push_back(p);
    }
    if (pool.empty()) return nullptr;
    // The pool holds the cached templates: the team gets a copy.
    const auto chosen = ListExtensions::Sample(pool);
    return AddLegendaryPlayerToTeam(team, Platform::DeepClone(*chosen), isFromShop);
}

std::shared_ptr<SportsPlayer> VexoEngine::AddLegendaryPlayerToTeam(SportsTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                                                   bool isFromShop) {
    RequireBaseball("legend signing");
    if (!player) throw std::invalid_argument("legend signing: no player");
    player->GenerateNewId();
    if (RandomExtension::RollD100() <= SHINY_CHANCE) player->IsShiny = true;
    player->CurrentContract =
        std::make_shared<SportsContract>(isFromShop ? SHOP_LEGEND_CONTRACT_YEARS : LEGEND_CONTRACT_YEARS, 0.0, false, false);
    team.AddNewPlayer(player, false);
    const auto season = BaseballDataContainer::Instance().GetSeason();
    if (!season || !season->IsWomenLeague()) player->Gender = Npc::GENDER_MALE;
    auto& dc = DataContainer::Instance();
    if (team.Id == dc.getPlayerTeamId())
        if (const auto profile = dc.GetPlayer()) profile->AddCollectedLegend(player->UniqueId);
    if (dynamic_cast<BaseballBatter*>(player.get())) BaseballExistingPlayers::ResetExistingBatters();
    else BaseballExistingPlayers::ResetExistingPitchers();
    return player;
}

void VexoEngine::AddEventPlayer(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, const MpEventPlayer& eventPlayer) {
    const auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseball) return;
    std::shared_ptr<BaseballPlayer> player;
    if (eventPlayer.Position == "P") {
        player = BaseballPitcher::GeneratePitcher(eventPlayer.Name, EVENT_PLAYER_LEVEL, true, 0);
    } else {
        const auto& positions = BaseballBatter::POSITIONS;
        std::string position = eventPlayer.Position;
        if (std::find(positions.begin(), positions.end(), position) == positions.end())
            position = std::string(ListExtensions::Sample(positions));
        player = BaseballBatter::GenerateBatter(eventPlayer.Name, position, EVENT_PLAYER_LEVEL, 0);
    }
    if (!player) return;
    coachTeam.AddNewPlayer(player, false);
    player->Age = eventPlayer.Age;
    player->Nickname = eventPlayer.Nickname;
    player->JerseyNumber = eventPlayer.JerseyNumber;
    player->EventId = eventPlayer.EventId;
    player->CurrentContract = std::make_shared<SportsContract>(EVENT_PLAYER_CONTRACT_YEARS, 0.0, false, false);
    auto& dc = DataContainer::Instance();
    if (const auto global = dc.GetGlobalPlayerProfile()) global->OnEventPlayerPurchased(eventPlayer.EventId);
    SaveBaseball(*baseball);
    dc.SaveGlobalPlayerProfile();
}

void VexoEngine::CleanTradeOffers(const std::shared_ptr<Season>& season, std::vector<std::shared_ptr<TradeOffer>>& listOffers) {
    if (DataContainer::Instance().Type == GameType::Football) return;
    RequireBaseball("trade-offer cleaning");
    const auto baseball = BaseballSeasonOf(season, "trade-offer cleaning");
    if (BaseballTrader::CleanTradeOffers(*baseball, &listOffers)) DataContainer::Instance().saveTradeOffers(listOffers);
}

void VexoEngine::ChangeTeamInFranchiseMode(const std::shared_ptr<Season>& season, const MyFranchisePlayer& franchisePlayer,
                                           SportsTeam& coachTeam, SportsTeam& newTeam) {
    RequireBaseball("my-player team change");
    const auto baseball = BaseballSeasonOf(season, "my-player team change");
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    if (!profile) throw std::logic_error("my-player team change: no profile");
    const auto player = baseball->GetPlayerById(franchisePlayer.PlayerId);
    if (!player || !coachTeam.getPlayerById(franchisePlayer.PlayerId))
        throw std::invalid_argument("my-player team change: player " + franchisePlayer.PlayerId + " is not on " + coachTeam.ToString());
    if (baseball->PlayoffsChampionTeamId == coachTeam.Id) player->AddCupTitle();
    coachTeam.RemoveGivenPlayers({player});
    newTeam.AddNewPlayer(player, false);
    MyPlayerEngine::GetInstance().ProlongateContract(newTeam, false);
    profile->ChangeTeamInCareerMode(newTeam.Id);
}

std::shared_ptr<SportsPlayer> VexoEngine::AddSoccerLegendaryPlayer(SportsTeam&, bool, int, int) {
    throw std::logic_error("soccer: the facade's soccer legends draw is not built for this sport yet (its season issue adds its row)");
}

std::optional<std::string> VexoEngine::ApplyRandomEventRewards(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                                               RandomEvent& randomEvent, int choiceIndex) {
    RequireBaseball("random-event rewards");
    const auto baseball = BaseballSeasonOf(season, "random-event rewards");
    if (choiceIndex < 0 || static_cast<size_t>(choiceIndex) >= randomEvent.ListChoices.size())
        throw std::out_of_range("random-event rewards: choice " + std::to_string(choiceIndex) + " of an event with " +
                                std::to_string(randomEvent.ListChoices.size()) + " choices");
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    auto& stadiums = StadiumEngine::GetInstance();
    IStadiumContainer* store = &stadiums.GetStadiumContainer();
    auto next = RandomEventRewards::ApplyRandomEventRewards(*baseball, coachTeam, randomEvent, choiceIndex, profile.get(), store);
    SaveBaseball(*baseball);
    return next;
}

void VexoEngine::LevelUpFavoritePlayer(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, SportsPlayer& favoritePlayer) {
    RequireBaseball("favourite level-up");
    const auto baseball = BaseballSeasonOf(season, "favourite level-up");
    auto& goals = PlayerGoalsEngine::GetInstance();
    // The goals engine takes the price whatever the team holds: a level is not sold on credit.
    if (goals.HasReachedMaxLevel(favoritePlayer))
        throw std::invalid_argument("favourite level-up: " + favoritePlayer.Name + " is at the highest level");
    const int32_t price = goals.GetLevelUpPrice(favoritePlayer);
    if (coachTeam.TrainingPoints < price)
        throw std::invalid_argument("favourite level-up: it costs " + std::to_string(price) + " training points, the team has " +
                                    std::to_string(coachTeam.TrainingPoints));
    goals.LevelUpPlayer(coachTeam, favoritePlayer);
    if (auto* player = dynamic_cast<BaseballPlayer*>(&favoritePlayer)) {
        const int level = goals.GetPlayerCurrentLevel(favoritePlayer);
        if (level == 3) player->TrainDefense(true);
        else if (level == 2) player->AddOrRemoveHitsBonus(1);
    }
    BaseballVexoEngine::SaveSeasonAndPlayer(*baseball, true);
}

void VexoEngine::ChangeTeamInCareerMode(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, SportsTeam& newTeam) {
    RequireBaseball("career team change");
    const auto baseball = BaseballSeasonOf(season, "career team change");
    auto& dc = DataContainer::Instance();
    const auto profile = dc.GetPlayer();
    if (!profile) throw std::logic_error("career team change: no profile");
    if (!baseball->getTeamById(coachTeam.Id) || !baseball->getTeamById(newTeam.Id))
        throw std::invalid_argument("career team change: both teams must be in the league");
    ScoutingEngine::GetInstance().ChangeTeamInCareerMode();
    FrontOfficeEngine::GetInstance().ChangeTeamInCareerMode();
    BaseballVexoEngine::ChangeTeamInCareerMode(*baseball, coachTeam, newTeam);
    dc.SaveMinorTeam();
    dc.ClearListRetiredPlayers();
    newTeam.CoachName = coachTeam.CoachName;
    const auto& lastNames = dc.GetListLastNames();
    if (!lastNames.empty()) coachTeam.CoachName = ListExtensions::Sample(lastNames);
    profile->ChangeTeamInCareerMode(newTeam.Id);
    SaveBaseball(*baseball);
    if (const auto postman = dc.GetPostmanEngine()) {
        postman->SendNewCoachTeamWelcomeCareerModeMessage(coachTeam, newTeam);
        postman->SendCoachChangedTeamCareerModeMessage(coachTeam, newTeam);
    }
}

} // namespace VexoEngine20
