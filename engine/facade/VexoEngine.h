#pragma once
// The one component through which a sport mode is started and driven. Its fields are the scene's
// configuration assets, read only; Init hands each to the engine that uses it. The static steps
// (the game day, the saves, the season change, the stadiums' new season) are written once over the
// sports' descriptions and dispatched by the core's game type.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DataContainer.h"

namespace VexoEngine20 {

class IDataSaver;
class IAnalyticsSender;
class Season;
class SportsTeam;
class PlayerProfile;
class TreskoData;
class NeverendingData;
class StadiumData;
class ChallengeModels;
class UniversityMetadatas;
class Achievements;
class ScoutingMetadata;
class ProdigyMetadata;
class ProceduralTextMetadata;
class WillData;
class PlayerGoalGenericMetadatas;
class BaseballGoalMetadatas;
class ScenarioMetadatas;
class SessionMapMetadatas;
class MornelMetadata;
class ExpeditionsData;
class MyPlayerMetadata;
class WorldMetadatas;
class PersonaCourtSamples;
class BasketballGameStrategies;
class BasketGoalMetadatas;
class SoccerGameMetadata;
class SoccerInGameMessages;
class SoccerBadges;
class SoccerGoalMetadatas;
class ImportData;
class TeamName;
class SportsPlayer;
class MpEventPlayer;
class TradeOffer;
class MyFranchisePlayer;
class RandomEvent;

class VexoEngine {
public:
    static constexpr std::string_view INIT_LOG_LINE = "Vexo Engine is init!";

    std::shared_ptr<IDataSaver> DataSaver;
    std::shared_ptr<const VexoEngine20::TreskoData> TreskoData;
    std::shared_ptr<VexoEngine20::NeverendingData> NeverendingData;
    std::shared_ptr<const VexoEngine20::StadiumData> StadiumData;
    std::shared_ptr<const VexoEngine20::ChallengeModels> ChallengeModels;
    std::shared_ptr<const VexoEngine20::ChallengeModels> StarterChallengeModels;
    std::shared_ptr<const VexoEngine20::UniversityMetadatas> UniversityMetadatas;
    std::shared_ptr<const VexoEngine20::Achievements> Achievements;
    std::shared_ptr<const VexoEngine20::ScoutingMetadata> ScoutingMetadata;
    std::shared_ptr<const VexoEngine20::ProdigyMetadata> ProdigyMetadata;
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> ProceduralTextMetadata;
    std::shared_ptr<const VexoEngine20::WillData> WillData;
    std::shared_ptr<const VexoEngine20::PlayerGoalGenericMetadatas> PlayerGoalGenericMetadatas;
    std::shared_ptr<const VexoEngine20::BaseballGoalMetadatas> BaseballGoalMetadatas;
    std::shared_ptr<const VexoEngine20::ScenarioMetadatas> ScenarioMetadatas;
    std::shared_ptr<const VexoEngine20::SessionMapMetadatas> SessionMapMetadatas;
    std::shared_ptr<const VexoEngine20::MornelMetadata> MornelMetadata;
    std::shared_ptr<const VexoEngine20::ExpeditionsData> ExpeditionsData;
    std::shared_ptr<VexoEngine20::MyPlayerMetadata> MyPlayerMetadata;
    std::shared_ptr<const VexoEngine20::WorldMetadatas> WorldMetadatas;
    std::shared_ptr<VexoEngine20::PersonaCourtSamples> PersonaCourtSamples;
    std::shared_ptr<BasketballGameStrategies> GameStrategies;
    std::shared_ptr<const VexoEngine20::BasketGoalMetadatas> BasketGoalMetadatas;
    std::shared_ptr<const VexoEngine20::SoccerGameMetadata> SoccerGameMetadata; // kept: the soccer store takes none yet
    std::shared_ptr<VexoEngine20::SoccerInGameMessages> SoccerInGameMessages;
    std::shared_ptr<const VexoEngine20::SoccerBadges> SoccerBadges; // the catalogue generated soccer players draw from
    std::shared_ptr<const VexoEngine20::SoccerGoalMetadatas> SoccerGoalMetadatas;

    // Sets the engine up for the sport `type` (Baseball to Soccer; another type is refused with
    // std::invalid_argument). Guards nothing: a receiver's failure reaches the caller.
    void Init(DataContainer::GameType type);
    // Once a save slot of the current sport is loaded: the challenge set-up, not awaited.
    void OnGameSaveLoaded();
    static bool IsDesktop() { return false; }

    // One game day of the current sport's season: the stadium step, the season's day routine, the
    // unfinished game deleted (a failure there is logged and ends the day early), then, when asked,
    // the season and the profile saved (a failed save reaches the caller). A season of another
    // sport than the core's game type, or a sport whose day the facade does not drive yet, is
    // refused with std::logic_error naming it.
    // True when the day body ended without a failure (the screens go on either way).
    static bool FinishGameDay(const std::shared_ptr<Season>& season, IAnalyticsSender* analyticsSender, bool shouldSave);
    // The save of the current game type: its store's season (with its game days when asked), the
    // profile and the last slot's summary.
    static void SaveSeasonAndPlayer(const std::shared_ptr<Season>& season, bool saveGameDays);
    // The finished season into the next one. Refused (std::logic_error naming the sport) until the
    // sport's season has its offseason.
    static void StartNextSeason(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsTeam>& coachTeam);
    // The stadiums' new season: the season end of every stadium, saved, then the user's extension
    // message when his stadium can afford one. Unguarded.
    static void StartStadiumNewSeason(const PlayerProfile& player);

    // ---- The sport screens' one-shot services. Training points, the legends, the logo purchase
    // (none in football), the name import (nothing in basketball), trade-offer cleaning (nothing
    // in football), random-event rewards, the favourite's level-up, the coach's move (not yet in
    // football, which is refused with std::logic_error naming it before anything changes) and
    // the my-player's move serve every landed sport. A season or team of
    // another sport than the game type is refused (std::invalid_argument). ----

    // An encrypted link to a .jpg or .png picture (engine/core/catalogue/ImportCheck.h).
    static bool ValidateImageUrl(const std::string& url);
    // Player names, jerseys and avatars (matched by the player's current name) and team names,
    // logos and custom logos (matched by city) of the current league, then the league saved. Bad
    // fields are skipped one by one; basketball changes nothing.
    static void ImportNames(const ImportData& importData);
    // Bought with the team's training points unless already owned or unaffordable (nothing is
    // changed or saved then); true when bought, and the season and profile saved.
    static bool UnlockLogo(const std::shared_ptr<Season>& season, PlayerProfile& player, SportsTeam& team, const TeamName& logoToUnlock);
    static void AddTrainingPoints(SportsTeam& team, int amount, const std::string& source);
    // A legend drawn from the free agents (a batter at `position` when one is given) and added;
    // none when the pool is empty. Nothing is saved.
    static std::shared_ptr<SportsPlayer> AddLegendaryPlayerToTeam(SportsTeam& team, bool isFromShop, bool mustBePitcher,
                                                                  const std::string& position);
    static std::shared_ptr<SportsPlayer> AddLegendaryPlayerToTeam(SportsTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                                                  bool isFromShop);
    // A live-event player made and signed for three years, then the season, profile and global
    // profile saved. Another sport's season changes nothing.
    static void AddEventPlayer(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, const MpEventPlayer& eventPlayer);
    // The offers naming a player no longer on his team are dropped; the list is saved when one was.
    static void CleanTradeOffers(const std::shared_ptr<Season>& season, std::vector<std::shared_ptr<TradeOffer>>& listOffers);
    // The user's own player moves to `newTeam` (a cup title first when his team won the playoffs),
    // with a new two-year contract; the profile follows. Nothing is saved.
    static void ChangeTeamInFranchiseMode(const std::shared_ptr<Season>& season, const MyFranchisePlayer& franchisePlayer,
                                          SportsTeam& coachTeam, SportsTeam& newTeam);
    // A soccer legend of that tier from the soccer free agents; none when there is none. Refused
    // outside a soccer game.
    static std::shared_ptr<SportsPlayer> AddSoccerLegendaryPlayer(SportsTeam& team, bool isFromShop, int position, int tiers);
    // The rewards of the picked choice, the choice remembered in the profile, then the season and
    // profile saved; the follow-up event's id, or none. A choice outside the event's choices is
    // refused (std::out_of_range) before any reward.
    static std::optional<std::string> ApplyRandomEventRewards(const std::shared_ptr<Season>& season, SportsTeam& coachTeam,
                                                              RandomEvent& randomEvent, int choiceIndex);
    // One level up paid with training points, the level's bonus (baseball: defence at level 3, a
    // bonus hit at 2; basketball: defence once at 3, a training at 2), then the season, its days
    // and the profile saved. Refused
    // (std::invalid_argument, nothing changed) when the team cannot pay or the player is at the
    // highest level.
    static void LevelUpFavoritePlayer(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, SportsPlayer& favoritePlayer);
    // The coach leaves `coachTeam` for `newTeam`: scouts, coaches and the farm team follow the
    // rules of a move, the two teams swap coaches' names, the profile follows, the league is
    // saved and the inbox tells.
    static void ChangeTeamInCareerMode(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, SportsTeam& newTeam);
};

} // namespace VexoEngine20
