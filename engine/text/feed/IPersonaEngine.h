/*
 * Declares the abstract interface through which game code creates and reads social feed posts.
 * Callers hand in teams, players, scouts or game facts by reference, and an implementation turns
 * them into PersonaMessage objects. The generic and poll calls hand back the post they made, while
 * the event calls return nothing, so their posts are reached through GetListMessages. Templates
 * enter through the PersonaData argument of the game calls or as a sample list, and the lookups at
 * the end answer questions about commentators, mound visits and nicknames without a feed list in
 * their signatures.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/feed/PersonaMessage.h"

namespace VexoEngine20 {

// Forward declarations are enough because these types appear below only behind references,
// pointers or shared_ptr. Code that reads their members has to include the real headers itself.
class SportsPlayer;
class SportsTeam;
class GameScore;
class MinorCoach;
class MinorTeam;
class Scout;
class UniversityData;
class UniversityMetadata;
class IStringProvider;

// The social feed generator of one game type, as the data container hands it out.
// Templates come as read-only data: a builder that uses up samples works on the caller's list.
class IPersonaEngine {
public:
    using PostPtr = std::shared_ptr<PersonaMessage>;
    using MessageList = std::vector<PostPtr>;
    using CommentatorPtr = std::shared_ptr<PersonaCommentator>;
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using FanSampleList = std::vector<std::shared_ptr<PersonaInterviewSample>>;
    using NicknameResult = Pair<std::shared_ptr<PersonaNickname>, std::shared_ptr<PersonaNicknameCategory>>;

    // Lets an engine be destroyed through an IPersonaEngine pointer with the subclass destructor
    // running first.
    virtual ~IPersonaEngine() = default;

    // Set-up is a call of its own because a virtual call made from this class's constructor would
    // not reach a subclass override.
    virtual void Init() = 0;
    // Empties the cached feed; saves nothing.
    virtual void ClearMessages() = 0;
    // A copy of the feed, oldest first.
    virtual MessageList GetListMessages() = 0;
    // The fifth argument is a string in both overloads, a game id here and an author id in the
    // next one. Swapping the two ids therefore still compiles, so check which overload a call
    // picks.
    virtual PostPtr AddGenericMessage(const PersonaCommentator& commentator, const std::string& content,
                                      bool shouldSave, int32_t priority, const std::string& gameScoreId) = 0;
    // An empty fanId posts under the name as id.
    virtual PostPtr AddGenericMessage(const std::string& fanName, const std::string& content, bool shouldSave,
                                      int32_t priority, const std::string& fanId,
                                      PersonaMessage::AuthorTypes authorType) = 0;
    // A PersonaMessage has room for two options, so a poll offers exactly two choices; a third
    // would need new fields in the record and in its Visit.
    virtual PostPtr AddPollMessage(const SportsTeam& coachTeam, const std::string& text, const std::string& choice1,
                                   const std::string& choice2) = 0;
    // This call and the two after it receive no team, template or save flag, so an implementation
    // has to get whatever it needs from its own state or from shared data.
    virtual void CreateNewSeasonMessage() = 0;
    virtual void CreateOffseasonMessage() = 0;
    virtual void AddEndOffseasonMessages() = 0;
    // Removes the sample it uses from `listMessagesFan`, so one game does not repeat it.
    virtual void AddFanMessage(FanSampleList& listMessagesFan, const PersonaData& personaData, const PlayerList& lineup,
                               const SportsPlayer* starter, const SportsTeam& playerTeam,
                               const SportsTeam& noPlayerTeam, const std::string& gamescoreId) = 0;
    // Unlike AddFanMessage, this takes the samples as a const list, so a used sample stays in it
    // and the same list can serve several calls. The const guards the list, not the sample objects
    // its pointers lead to.
    virtual void AddPersonaInterview(const PersonaCommentator& interviewer, const FanSampleList& listSamples,
                                     const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                     const std::string& gamescoreId) = 0;
    // Names and scores go by result, not by home and away: for a 5-3 game, 5 is winnerScore
    // whoever hosted. The default game id is taken from the static type of the caller's pointer,
    // so an override that declares another default would act differently depending on how it is
    // called.
    virtual void AddEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& personaData,
                                      const std::string& winnerTeamName, const std::string& loserTeamName,
                                      int32_t winnerScore, int32_t loserScore, bool isPlayoffs,
                                      const std::string& gameScoreId = {}) = 0;
    // The game has no winner yet, so the teams are just first and second, and the game id is
    // required here.
    virtual void AddStartingSummaryForGame(const PersonaData& personaData, const SportsTeam& firstTeam,
                                           const SportsTeam& secondTeam, bool isPlayoffs,
                                           const std::string& gameScoreId,
                                           const std::vector<std::string>& conferences) = 0;
    // Names go by home and away here, not by winner and loser as in AddEndSummaryForGame, which is
    // why the result comes separately as isWin.
    virtual void AddTeamMessageForGame(const PersonaData& personaData, const SportsTeam& playerTeam,
                                       const std::string& homeTeamName, const std::string& awayTeamName,
                                       const GameScore& gameScore, bool isWin) = 0;
    // Both player lists have the same type, so passing them in the wrong order compiles. Keep them
    // in the order of the two teams.
    virtual void AddTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                                 const PlayerList& listCoachTeamSelectedPlayers,
                                 const PlayerList& listSecondTeamSelectedPlayers) = 0;
    virtual void AddDraftMessage(const PersonaCommentator& commentator, const std::string& content) = 0;
    virtual void AddArbitraryFanMessage(const std::string& message) = 0;
    virtual void AddInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void AddWorldCupChampionMessage(const SportsTeam& team) = 0;
    virtual void AddTradeRumorMessage(const SportsPlayer& player, const SportsTeam& team,
                                      const SportsTeam& secondTeam) = 0;
    virtual void AddTrainingMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void AddInterviewExtractMessage(const SportsTeam& team, const std::string& quote) = 0;
    virtual void AddRetiringPlayerMessages(const SportsTeam& coachTeam, const SportsPlayer& player) = 0;
    virtual void AddHofMessages(const SportsTeam& coachTeam, const SportsPlayer& player) = 0;
    virtual void AddAlumniCupOpeningMessage() = 0;
    // Scouting, staff and university news. A null team (a prospect no team follows yet) names
    // none; a null metadata names the university by its record alone.
    virtual void AddScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam* team, const Scout& scout) = 0;
    virtual void AddInternationalScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam* team,
                                                      const Scout& scout) = 0;
    virtual void AddCoachHiredMessage(const SportsTeam& team, const MinorCoach& coach) = 0;
    virtual void AddMinorCoachHiredMessage(const SportsTeam& team, const MinorCoach& coach, const MinorTeam& minorTeam) = 0;
    virtual void AddSentToMinorsMessage(const SportsPlayer& player, const SportsTeam& team, const MinorTeam& minorTeam) = 0;
    virtual void AddMyUniversityJoinMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                            const UniversityMetadata* metadata) = 0;
    virtual void AddMyUniversityCoachFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                                  const UniversityMetadata* metadata) = 0;
    // Null when there is no journalist.
    virtual CommentatorPtr GetRandomReporter() = 0;
    virtual void CreateStadiumAwardsMessage(const std::string& articleId) = 0;
    // The three lookups return shared pointers, so a caller has to test for null before reading
    // the commentator.
    virtual CommentatorPtr GetCommentatorById(const std::string& id) = 0;
    virtual CommentatorPtr GetJournalistById(const std::string& id) = 0;
    virtual CommentatorPtr GetAnalystById(const std::string& id) = 0;
    // Empty when no message fits the player's energy and morale.
    virtual std::string GetMoundVisitMessage(const SportsPlayer& player) = 0;
    // Both null when no category fits.
    virtual NicknameResult GetNicknameForPlayer(const SportsPlayer& player) = 0;
    virtual int32_t GetAdviceType(const SportsTeam& team, bool doesCoaching) = 0;
};

} // namespace VexoEngine20
