#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "engine/text/inbox/StadiumMailFacts.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class DraftScout;
class MinorCoach;
class MinorTeam;
class Npc;
class IPersonaEngine;
class ITreskoEngine;
class PersonaNickname;
class PersonaNicknameCategory;
class Scout;
class SportsContract;
class SportsPlayer;
class SportsTeam;
class UniversityData;
class UniversityMetadata;
class UniversityMetadatas;

// The inbox generator of one game type, as the data container hands it out. The inbox screen
// lists, reads and deletes mails through it.
class IPostmanEngine {
public:
    using MessageList = std::vector<std::shared_ptr<PostmanMessage>>;

    virtual ~IPostmanEngine() = default;

    // Loads the game type's templates; called once by the container after creation.
    virtual void Init() = 0;

    virtual void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                                    const std::string& tag, bool isNews) = 0;
    // The same for a message whose names are protected in `values`: they reach the mail exactly
    // as written, untouched by the template passes.
    virtual void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                                    const std::string& tag, bool isNews, VerbatimValues values) = 0;
    // The live inbox, oldest first, loaded from the save store on first use.
    virtual MessageList& GetListAllMessages() = 0;
    // Newest first; the news list is cut to its newest entries. A new list each call.
    virtual MessageList GetListMessagesForInbox(bool isNews) = 0;
    virtual void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) = 0;
    // Deletes every mail; news mails stay.
    virtual void DeleteAllMessages() = 0;
    virtual void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) = 0;
    virtual void MarkNewsAsRead() = 0;
    virtual bool HasUnreadMessages(bool isNews) = 0;

    virtual void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) = 0;

    // The league's mails, one per kind of event. Each draws one authored template of its kind and
    // fills the event's facts; a kind without templates sends nothing and logs once.
    using TeamPlayer = Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SportsPlayer>>;
    using PlayerTeam = Pair<std::shared_ptr<SportsPlayer>, std::shared_ptr<SportsTeam>>;
    using NicknameResult = Pair<std::shared_ptr<PersonaNickname>, std::shared_ptr<PersonaNicknameCategory>>;
    using TeamList = std::vector<std::shared_ptr<SportsTeam>>;
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;

    virtual void SendContractOfferAcceptation(const SportsPlayer& player, const std::string& teamId,
                                              const SportsTeam& playerTeam, const SportsContract& contract) = 0;
    virtual void SendContractOfferRefusal(const SportsPlayer& player, const std::string& teamId,
                                          const SportsTeam& playerTeam, const SportsContract& offer,
                                          const SportsContract* bestOffer, const SportsTeam* bestOfferTeam,
                                          bool isNegociating) = 0;
    virtual void SendCupChampionMessage(const SportsTeam& championTeam) = 0;
    virtual void AddCupMvpMessage(const SportsTeam& team, const SportsPlayer& player) = 0;
    virtual void SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents) = 0;
    virtual void SendFreeAgentsFromWatchlistMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents) = 0;
    virtual void SendBiggestFaSignedMessage(const std::vector<TeamPlayer>& listTeamAndPlayers) = 0;
    virtual void SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) = 0;
    virtual void SendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) = 0;
    virtual void SendPowerRankingsMessage(const TeamList& listTeams, const std::string& articleId) = 0;
    virtual void SendTradeDeadlineMessages(const SportsTeam& team) = 0;
    virtual void SendLegendsContestMessage(const std::string& articleId) = 0;
    virtual void SendPositionPlayersOfYearMessage(const std::string& articleId) = 0;
    virtual void SendCoachOfTheYearAwardMessage(const SportsTeam& team) = 0;
    virtual void SendPlayoffsMessage() = 0;
    virtual void SendHalbrinAwardMessage(const SportsTeam& team) = 0;
    virtual void SendTavrelAwardMessage(const SportsTeam& team) = 0;
    virtual void SendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) = 0;
    virtual void SendRateTheAppMessage() = 0;
    virtual void SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) = 0;
    virtual void SendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) = 0;
    virtual void SendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) = 0;
    virtual void SendLegendsContestCityMessage(const std::string& city) = 0;
    virtual void SendSpringTrainingBeginningMessage() = 0;
    virtual void SendSpringTrainingEndMessage() = 0;
    virtual void SendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) = 0;
    virtual void SendQelCoverMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void SendJeuxDeParisMessage(const SportsPlayer& firstBatter, const SportsPlayer& secondBatter,
                                        const SportsPlayer& firstPitcher, const SportsPlayer& secondPitcher) = 0;
    // The draft's rankings article (the picks of each team, the teams ranked with their points out
    // of 80, the user's team in bold), stored by the article writer and announced by a mail.
    using TeamIdAndPlayers = Platform::OrderedMap<std::string, PlayerList>;
    virtual void SendPostDraftRankingMessage(IPersonaEngine& personaEngine, ITreskoEngine& treskoEngine,
                                             const TeamIdAndPlayers& mapTeamIdAndPlayers, const TeamList& listRankedTeams,
                                             const std::vector<int32_t>& listTeamPoints,
                                             const std::string& playerTeamId) = 0;
    virtual void SendPostDraftScoutingReport(const SportsTeam& coachTeam, const std::string& author, bool isPositive,
                                             int32_t averageRating, int32_t averageReportRating) = 0;
    virtual void SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) = 0;
    virtual void SendUniversitiesNudgeMessage() = 0;
    virtual void SendAllStarPreview(const std::vector<TeamPlayer>& listAllStarBatters,
                                    const std::vector<TeamPlayer>& listAllStarPitchers) = 0;
    virtual void SendYearProjectionsMessage(const TeamList& listSortedTeams, const std::string& coachTeamId) = 0;
    virtual void SendScoutRetiringMessage(const std::string& name, int32_t age) = 0;
    virtual void SendScoutOfYearMessage(const SportsTeam& coachTeam, const Scout& awardedScout) = 0;
    // An international scout.
    virtual void SendScoutLevelUpMessage(const Scout& scout) = 0;
    // A member of the draft staff.
    virtual void SendScoutLevelUpMessage(const DraftScout& scout) = 0;
    virtual void SendDraftProjectionsMessage(const std::string& articleId) = 0;
    virtual void SendDraftFirstProspectMessage(const std::string& articleId) = 0;
    virtual void SendDraftSummaryMessage(const std::string& author, const std::string& title, const std::string& text,
                                         const std::string& articleId) = 0;
    virtual void SendInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void AddWorldCupChampionMessage(const SportsTeam& team) = 0;
    virtual void SendBestPlayerOfAllTimeMessage(const SportsPlayer& bestPlayer) = 0;
    virtual void SendOmbreliaWinMessage(const SportsTeam& coachTeam) = 0;
    virtual void SendOmbreliaLossMessage(const SportsTeam& coachTeam) = 0;
    virtual void SendSuperstarGoalAchieved(const SportsTeam& team, const SportsPlayer& player) = 0;
    virtual void SendUnlockedSecretMessage(const SportsTeam& coachTeam) = 0;
    virtual void SendCoachChangedTeamCareerModeMessage(const SportsTeam& formerTeam, const SportsTeam& newTeam) = 0;
    virtual void SendNewCoachTeamWelcomeCareerModeMessage(const SportsTeam& formerTeam, const SportsTeam& newTeam) = 0;
    virtual void SendNewHofNewPlayersMessage(const std::vector<PlayerTeam>& listPlayers) = 0;
    virtual void SendGenericArticleMessage(const std::string& title, const std::string& text, const std::string& sender,
                                           const std::string& articleId) = 0;

    // Stadium life: the stadium hands in its facts.
    virtual void SendStadiumBeginningMessage(const SportsTeam& team, const StadiumMailFacts& stadium) = 0;
    virtual void SendStadiumExtensionsMessage(const StadiumMailFacts& stadium) = 0;
    virtual void SendStadiumAwardsMessage(const std::string& articleId) = 0;
    virtual void SendSpecialGuestMessage(const StadiumMailFacts& stadium, const Npc& guest) = 0;
    virtual void SendStadiumAfterEventMessage(const StadiumMailFacts& stadium, const StadiumEventMailFacts& stadiumEvent,
                                              int32_t attendance) = 0;
    virtual void SendChefRetiringMessage(const StadiumChefMailFacts& chef) = 0;
    virtual void SendRenewStadiumMenuMessage(const SportsTeam& coachTeam, const StadiumMailFacts& stadium,
                                             const StadiumChefMailFacts& chef) = 0;

    // Universities, the farm team and the coaches.
    using UniversityList = std::vector<std::shared_ptr<UniversityData>>;
    virtual void SendUniversityBestPlayerMessage(const UniversityData& university,
                                                 const UniversityMetadata& universityMetadata,
                                                 const SportsPlayer& bestPlayer) = 0;
    // The two leagues in ranking order.
    virtual void SendUniversityRankingMessages(const UniversityMetadatas& listMetadatas,
                                               const UniversityList& listFirstLeagueUniversities,
                                               const UniversityList& listSecondLeagueUniversities) = 0;
    // A null metadata (a university the shipped list no longer has) names the university by its
    // record alone.
    virtual void SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam, const UniversityData& bestFriendUniversity,
                                                      const UniversityMetadata* metadata) = 0;
    virtual void SendMyUniversityReminderMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                                 const UniversityMetadata* metadata) = 0;
    virtual void SendMyUniversityFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                              const UniversityMetadata* metadata) = 0;
    // The farm team's coach is the current one (a default coach when it has none).
    virtual void SendMinorTeamReportMessage(const SportsTeam& playerTeam, MinorTeam& minorTeam) = 0;
    virtual void SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam, MinorTeam& minorTeam) = 0;
    virtual void SendMinorCoachRetireMessage(const MinorTeam& minorTeam, const MinorCoach& minorCoach) = 0;
    // A coach of the big-league staff.
    virtual void SendCoachRetireMessage(const MinorCoach& minorCoach) = 0;
};

} // namespace VexoEngine20
