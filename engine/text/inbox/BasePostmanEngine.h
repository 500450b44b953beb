/*
 * Declares the base of the inbox engines, which holds a single list of mails and news and offers
 * one method per game event. The event methods take game objects or prepared facts; the generic
 * senders take finished strings and lead to the protected worker that expands, stores and saves.
 * News and ordinary mails share the list and its size limit and are told apart by a flag on the
 * mail, so each reading method has to filter. The static token lists describe which placeholders
 * template texts may use.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/PostmanData.h"

namespace VexoEngine20 {

// Keeps the inbox, saves it after every change and carries the shared sending step. Each game
// type's subclass loads its templates in Init.
class BasePostmanEngine : public IPostmanEngine {
public:
    // The key under which the whole list is loaded and saved. Under a changed key, mails saved
    // before would no longer be found.
    static inline const std::string PREFS_POSTMAN = "PREFS_POSTMAN";
    // Counts news and ordinary mails together, so a burst of news can push out old mails.
    static constexpr int MAX_MESSAGES = 200;
    // Mails of the news list shown at most.
    static constexpr int MAX_NEWS_SHOWN = 16;

    // A mail keeps the tag text it was sent with, and CleanInboxForMyPlayerMode compares that text
    // whole. Rewording a tag would stop mails already in the inbox from matching it.
    static inline const std::string FREE_AGENCY_TAG = "Free agency";
    static inline const std::string CONTRACT_EXTENSION_TAG = "Contract extension";
    static inline const std::string DRAFT_TAG = "Draft";
    static inline const std::string DRAFT_RANKINGS_TAG = "Draft Rankings";
    static inline const std::string MVP_BATTERS_RACE_TAG = "MVP Batters Race";
    static inline const std::string MVP_PITCHERS_RACE_TAG = "MVP Pitchers Race";
    static inline const std::string POWER_RANKINGS_TAG = "Power Rankings";
    static inline const std::string TRADES_TAG = "Trades";
    static inline const std::string LEGENDS_CONTEST_TAG = "Legends Contest";
    static inline const std::string POSITION_PLAYERS_YEAR_TAG = "Position players of the year";
    static inline const std::string DEFENSIVE_PLAYERS_YEAR_TAG = "Defensive players of the year";
    static inline const std::string MINOR_TEAM_TAG = "Minor Team";
    // Treated apart from the career tags: the clean-up removes it only when the player does not
    // want to manage the stadium. BALLPARK_AWARDS_TAG is a different text and is left alone either
    // way.
    static inline const std::string BALLPARK_TAG = "Ballpark";
    static inline const std::string BALLPARK_AWARDS_TAG = "Ballpark Awards";
    // The text need not resemble the constant's name, as here and with TUTORIAL_TAG, which reads
    // "Welcome". Use the constants rather than typing the text.
    static inline const std::string PLOT_TAG = "The Long Game";
    static inline const std::string RIVALRY_TAG = "The Rivalry";
    static inline const std::string OMBRELIA_TAG = "Visit Ombrelia";
    static inline const std::string RATE_APP_TAG = "Rate the app";
    static inline const std::string CHAT_TAG = "Chat with the dev";
    static inline const std::string UNIVERSITY_TAG = "University";
    static inline const std::string TUTORIAL_TAG = "Welcome";
    static inline const std::string MP_TAG = "Multiplayer mode";
    static inline const std::string SUPERSTAR_TAG = "Superstar";
    static inline const std::string FRONT_OFFICE_TAG = "Front Office";
    static inline const std::string QELMAG_TAG = "QEL mag";
    static inline const std::string SCOUT_TAG = "Scouts";
    static inline const std::string SCOUT_INT_TAG = "Int. Scouts";

    // Sport templates; set by a sport module's Init, none in the guild game.
    std::shared_ptr<PostmanData> postmanData;

    // For a body without protected names. It goes through the same worker as the overload below,
    // with an empty value set, an empty tag id and an empty sender team id.
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, bool isNews) override;
    // The values go with the body through expansion and are put back afterwards, escaped for
    // markup. The sender and subject take no part in this, so a placeholder in the subject would
    // stay as it is.
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, bool isNews, VerbatimValues values) override;
    // Returns the live list, loading it on first use. Changes made through the reference are not
    // written until something saves, and sending or deleting can invalidate iterators into it.
    MessageList& GetListAllMessages() override;
    // Builds a new list, newest first, but its pointers lead to the stored mails. Marking one of
    // them as read therefore changes the inbox, while removing an entry from the result does not.
    MessageList GetListMessagesForInbox(bool isNews) override;
    // Finds the mail by pointer, so pass one obtained from this inbox. A mail that is not in the
    // list removes nothing, though the list is still saved.
    void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) override;
    // Despite its name it spares the news: only mails with IsNews unset are removed.
    void DeleteAllMessages() override;
    // A null mail marks nothing, but a true shouldSave still writes the list. With false, the mark
    // lives in memory until the next save.
    void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) override;
    // Saves only if at least one unread news mail was found, so calling it repeatedly costs no
    // extra writes.
    void MarkNewsAsRead() override;
    // Looks at the whole stored list, not just the news that GetListMessagesForInbox returns. With
    // 20 news mails, an unread one among the oldest four still counts although it is not shown.
    bool HasUnreadMessages(bool isNews) override;
    // Works on ordinary mails only; news is skipped even when its tag is on the career list.
    void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) override;

    void SendContractOfferAcceptation(const SportsPlayer& player, const std::string& teamId,
                                              const SportsTeam& playerTeam, const SportsContract& contract) override;
    // The best rival offer and its team are pointers, so unlike the references around them they
    // can be null. Nothing in the signature ties one to the other, so test each before reading it.
    void SendContractOfferRefusal(const SportsPlayer& player, const std::string& teamId,
                                          const SportsTeam& playerTeam, const SportsContract& offer,
                                          const SportsContract* bestOffer, const SportsTeam* bestOfferTeam,
                                          bool isNegociating) override;
    void SendCupChampionMessage(const SportsTeam& championTeam) override;
    void AddCupMvpMessage(const SportsTeam& team, const SportsPlayer& player) override;
    void SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents) override;
    void SendFreeAgentsFromWatchlistMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents) override;
    void SendBiggestFaSignedMessage(const std::vector<TeamPlayer>& listTeamAndPlayers) override;
    // The scout is a pointer and may be null, so an implementation has to cope with a team that
    // has none.
    void SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) override;
    void SendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) override;
    void SendPowerRankingsMessage(const TeamList& listTeams, const std::string& articleId) override;
    void SendTradeDeadlineMessages(const SportsTeam& team) override;
    void SendLegendsContestMessage(const std::string& articleId) override;
    void SendPositionPlayersOfYearMessage(const std::string& articleId) override;
    void SendCoachOfTheYearAwardMessage(const SportsTeam& team) override;
    void SendPlayoffsMessage() override;
    void SendHalbrinAwardMessage(const SportsTeam& team) override;
    void SendTavrelAwardMessage(const SportsTeam& team) override;
    void SendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) override;
    void SendRateTheAppMessage() override;
    void SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) override;
    void SendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) override;
    void SendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) override;
    void SendLegendsContestCityMessage(const std::string& city) override;
    void SendSpringTrainingBeginningMessage() override;
    void SendSpringTrainingEndMessage() override;
    void SendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) override;
    void SendQelCoverMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void SendJeuxDeParisMessage(const SportsPlayer& firstBatter, const SportsPlayer& secondBatter,
                                        const SportsPlayer& firstPitcher, const SportsPlayer& secondPitcher) override;
    // Both engines come as non-const references, so this call is able to add feed posts as well as
    // a mail. The ranked teams and the points are separate lists, so their lengths are not tied
    // together by the types.
    void SendPostDraftRankingMessage(IPersonaEngine& personaEngine, ITreskoEngine& treskoEngine,
                                     const TeamIdAndPlayers& mapTeamIdAndPlayers, const TeamList& listRankedTeams,
                                     const std::vector<int32_t>& listTeamPoints, const std::string& playerTeamId) override;
    void SendPostDraftScoutingReport(const SportsTeam& coachTeam, const std::string& author, bool isPositive,
                                             int32_t averageRating, int32_t averageReportRating) override;
    void SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) override;
    void SendUniversitiesNudgeMessage() override;
    void SendAllStarPreview(const std::vector<TeamPlayer>& listAllStarBatters,
                                    const std::vector<TeamPlayer>& listAllStarPitchers) override;
    void SendYearProjectionsMessage(const TeamList& listSortedTeams, const std::string& coachTeamId) override;
    void SendScoutRetiringMessage(const std::string& name, int32_t age) override;
    void SendScoutOfYearMessage(const SportsTeam& coachTeam, const Scout& awardedScout) override;
    // The two overloads are told apart by the scout's static type, so a change made to one has to
    // be considered for the other.
    void SendScoutLevelUpMessage(const Scout& scout) override;
    void SendScoutLevelUpMessage(const DraftScout& scout) override;
    void SendDraftProjectionsMessage(const std::string& articleId) override;
    void SendDraftFirstProspectMessage(const std::string& articleId) override;
    // All four arguments are strings, and the author comes first. SendGenericArticleMessage puts
    // the title first and the sender third, so copying a call from one to the other compiles with
    // the fields mixed up.
    void SendDraftSummaryMessage(const std::string& author, const std::string& title, const std::string& text,
                                         const std::string& articleId) override;
    void SendInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void AddWorldCupChampionMessage(const SportsTeam& team) override;
    void SendBestPlayerOfAllTimeMessage(const SportsPlayer& bestPlayer) override;
    void SendOmbreliaWinMessage(const SportsTeam& coachTeam) override;
    void SendOmbreliaLossMessage(const SportsTeam& coachTeam) override;
    void SendSuperstarGoalAchieved(const SportsTeam& team, const SportsPlayer& player) override;
    void SendUnlockedSecretMessage(const SportsTeam& coachTeam) override;
    void SendCoachChangedTeamCareerModeMessage(const SportsTeam& formerTeam, const SportsTeam& newTeam) override;
    void SendNewCoachTeamWelcomeCareerModeMessage(const SportsTeam& formerTeam, const SportsTeam& newTeam) override;
    // Takes PlayerTeam items, whereas SendBiggestFaSignedMessage and SendAllStarPreview take
    // TeamPlayer. The names differ only in word order, so check which one a list holds.
    void SendNewHofNewPlayersMessage(const std::vector<PlayerTeam>& listPlayers) override;
    void SendGenericArticleMessage(const std::string& title, const std::string& text, const std::string& sender,
                                           const std::string& articleId) override;
    void SendStadiumBeginningMessage(const SportsTeam& team, const StadiumMailFacts& stadium) override;
    void SendStadiumExtensionsMessage(const StadiumMailFacts& stadium) override;
    void SendStadiumAwardsMessage(const std::string& articleId) override;
    void SendSpecialGuestMessage(const StadiumMailFacts& stadium, const Npc& guest) override;
    void SendStadiumAfterEventMessage(const StadiumMailFacts& stadium, const StadiumEventMailFacts& stadiumEvent,
                                      int32_t attendance) override;
    void SendChefRetiringMessage(const StadiumChefMailFacts& chef) override;
    void SendRenewStadiumMenuMessage(const SportsTeam& coachTeam, const StadiumMailFacts& stadium,
                                     const StadiumChefMailFacts& chef) override;
    // Needs real metadata because it comes by reference. The three single-university mails further
    // down take it as a pointer, so those have to handle null.
    void SendUniversityBestPlayerMessage(const UniversityData& university, const UniversityMetadata& universityMetadata,
                                         const SportsPlayer& bestPlayer) override;
    // The two university lists have the same type, so the compiler will not notice if the leagues
    // are swapped.
    void SendUniversityRankingMessages(const UniversityMetadatas& listMetadatas,
                                       const UniversityList& listFirstLeagueUniversities,
                                       const UniversityList& listSecondLeagueUniversities) override;
    void SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam, const UniversityData& bestFriendUniversity,
                                              const UniversityMetadata* metadata) override;
    void SendMyUniversityReminderMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                         const UniversityMetadata* metadata) override;
    void SendMyUniversityFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                      const UniversityMetadata* metadata) override;
    // The minor team is not const here or in the level-up mail, so these calls may change the
    // caller's object. The retirement mail takes it as const and cannot.
    void SendMinorTeamReportMessage(const SportsTeam& playerTeam, MinorTeam& minorTeam) override;
    void SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam, MinorTeam& minorTeam) override;
    void SendMinorCoachRetireMessage(const MinorTeam& minorTeam, const MinorCoach& minorCoach) override;
    void SendCoachRetireMessage(const MinorCoach& minorCoach) override;

    // Removes every mail of `list` (the same mail objects) with one save.
    void DeleteMessages(const MessageList& list);

    // Every token a body of that template list may name; null for a list read elsewhere (a sport's
    // own mails). The authored-data check holds the templates to it.
    static const std::vector<std::string>* TokensFilledFor(std::string_view listName);
    // The tokens a subject of that list may name (most builders keep the subject as written).
    static const std::vector<std::string>& SubjectTokensFilledFor(std::string_view listName);
    // Every token any builder fills.
    static const std::vector<std::string>& AllTokens();

protected:
    // For the sports' own race mails: PLAYER0, TEAM0, PLAYER1 ... for the candidates in order.
    void AddMvpRaceMessage(const std::vector<TeamPlayer>& listCandidates, const PostmanMessage& sample);
    // The position letter of an all-star line; the sports with positions answer it.
    virtual std::string GetPositionLetter(const SportsPlayer& player) const;

    // Writes the complete list rather than a single change, and loads it first if nothing has read
    // it yet. Code that edits the list directly has to call this afterwards.
    void SaveMessages();
    // The body is expanded by the shared expander; sender and subject are kept as given.
    void sendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, const std::string& tagId, const std::string& senderTeamId,
                            bool isNews);
    // The value set is a non-const reference because the same object serves both steps: it is
    // handed to the expander and then used to resolve the expanded body. The caller's set may
    // therefore differ after the call, so do not count on reusing it for another mail.
    void sendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, const std::string& tagId, const std::string& senderTeamId,
                            bool isNews, VerbatimValues& values);

private:
    // Without a value, the stored list has not been loaded yet; an empty list means it was loaded
    // and holds no mails. Reach it through GetListAllMessages, since dereferencing it before
    // loading is undefined behaviour.
    std::optional<MessageList> listMessages;
};

} // namespace VexoEngine20
