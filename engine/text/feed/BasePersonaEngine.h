#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/feed/IPersonaEngine.h"

namespace VexoEngine20 {

class IPostmanEngine;
class Npc;
class VerbatimValues;

// Keeps the feed (the newest posts, saved whole) and the sport-independent post builders.
// Every post is expanded by this engine's own expander. A post is markup: names handed in by
// callers are kept out of the template passes and put back escaped, so they read as written.
class BasePersonaEngine : public BaseProceduralTextEngine, public IPersonaEngine {
public:
    static inline const std::string PREFS_PERSONA = "PREFS_PERSONA";
    static constexpr int MAX_PERSONA_MESSAGES = 24;
    // Fan posts and interviews after one of the coach's games, each a round.
    static constexpr int FAN_AND_INTERVIEW_ROUNDS = 2;
    // String keys of the award posts mailed to the inbox.
    static inline const std::string AWARD_SENDER_KEY = "orvalent_baseball_team";

    BasePersonaEngine() = default;

    // Sport feed templates; the sport mode loads them before its first post.
    std::shared_ptr<const PersonaData> personaData;

    // Loads nothing: each game type's feed loads its own templates in its Init.
    void Init() override {}
    void ClearMessages() override;
    MessageList GetListMessages() override;
    PostPtr AddGenericMessage(const PersonaCommentator& commentator, const std::string& content, bool shouldSave,
                              int32_t priority, const std::string& gameScoreId) override;
    PostPtr AddGenericMessage(const std::string& fanName, const std::string& content, bool shouldSave,
                              int32_t priority, const std::string& fanId,
                              PersonaMessage::AuthorTypes authorType) override;
    PostPtr AddGenericMessage(const PersonaCommentator& commentator, const std::string& content,
                              VerbatimValues& values, bool shouldSave, int32_t priority,
                              const std::string& gameScoreId, bool ucFirst = false) override;
    PostPtr AddPollMessage(const SportsTeam& coachTeam, const std::string& text, const std::string& choice1,
                           const std::string& choice2) override;
    void CreateNewSeasonMessage() override;
    void CreateOffseasonMessage() override;
    void AddEndOffseasonMessages() override;
    void AddFanMessage(FanSampleList& listMessagesFan, const PersonaData& personaData, const PlayerList& lineup,
                       const SportsPlayer* starter, const SportsTeam& playerTeam, const SportsTeam& noPlayerTeam,
                       const std::string& gamescoreId) override;
    void AddPersonaInterview(const PersonaCommentator&, const FanSampleList&, const SportsTeam&, const SportsTeam&,
                             const std::string&) override {}
    // The game score id is accepted for the sport callers; the summary links to no article.
    void AddEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& personaData,
                              const std::string& winnerTeamName, const std::string& loserTeamName,
                              int32_t winnerScore, int32_t loserScore, bool isPlayoffs,
                              const std::string& gameScoreId = {}) override;
    void AddStartingSummaryForGame(const PersonaData&, const SportsTeam&, const SportsTeam&, bool,
                                   const std::string&, const std::vector<std::string>&) override {}
    void AddTeamMessageForGame(const PersonaData& personaData, const SportsTeam& playerTeam,
                               const std::string& homeTeamName, const std::string& awayTeamName,
                               const GameScore& gameScore, bool isWin) override;
    void AddTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                         const PlayerList& listCoachTeamSelectedPlayers,
                         const PlayerList& listSecondTeamSelectedPlayers) override;
    void AddDraftMessage(const PersonaCommentator& commentator, const std::string& content) override;
    void AddArbitraryFanMessage(const std::string&) override {}
    void AddInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void AddWorldCupChampionMessage(const SportsTeam& team) override;
    void AddTradeRumorMessage(const SportsPlayer& player, const SportsTeam& team,
                              const SportsTeam& secondTeam) override;
    void AddTrainingMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void AddInterviewExtractMessage(const SportsTeam& team, const std::string& quote) override;
    void AddRetiringPlayerMessages(const SportsTeam& coachTeam, const SportsPlayer& player) override;
    void AddHofMessages(const SportsTeam& coachTeam, const SportsPlayer& player) override;
    void AddAlumniCupOpeningMessage() override;
    void AddScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam* team, const Scout& scout) override;
    void AddInternationalScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam* team,
                                              const Scout& scout) override;
    void AddCoachHiredMessage(const SportsTeam& team, const MinorCoach& coach) override;
    void AddMinorCoachHiredMessage(const SportsTeam& team, const MinorCoach& coach, const MinorTeam& minorTeam) override;
    void AddSentToMinorsMessage(const SportsPlayer& player, const SportsTeam& team, const MinorTeam& minorTeam) override;
    void AddMyUniversityJoinMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                    const UniversityMetadata* metadata) override;
    void AddMyUniversityCoachFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                          const UniversityMetadata* metadata) override;
    CommentatorPtr GetRandomReporter() override;
    void CreateStadiumAwardsMessage(const std::string&) override {}
    CommentatorPtr GetCommentatorById(const std::string& id) override;
    CommentatorPtr GetJournalistById(const std::string& id) override;
    CommentatorPtr GetAnalystById(const std::string&) override { return nullptr; }
    std::string GetMoundVisitMessage(const SportsPlayer& player) override;
    NicknameResult GetNicknameForPlayer(const SportsPlayer& player) override;
    int32_t GetAdviceType(const SportsTeam&, bool) override { return 0; }

    // A post by a person of the game: priority -1, author type NpcCoach.
    PostPtr AddGenericNpcMessage(const Npc& npc, const std::string& content, bool shouldSave);
    PostPtr AddGenericNpcMessage(const Npc& npc, const std::string& content, VerbatimValues& values, bool shouldSave);
    void SaveMessages();
    // Saves the feed when a post was made "not saved" since its last save: the day's save calls it,
    // so that a run stopped after the day resumes with every post the day made.
    void SaveUnsavedPosts();

    // Award posts: the post, then the same text mailed through the inbox.
    void AddPlayerOfTheWeekMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                   const SportsTeam& team, IPostmanEngine& postmanEngine);
    void AddPlayerOfTheMonthMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                    const SportsTeam& team, IPostmanEngine& postmanEngine);
    void AddMvpMessage(const IStringProvider& stringProvider, const SportsPlayer& player, const SportsTeam& team,
                       IPostmanEngine& postmanEngine);
    void AddRotyMessage(const IStringProvider& stringProvider, const SportsPlayer& player, const SportsTeam& team,
                        IPostmanEngine& postmanEngine);

protected:
    // The posts after one of the coach's games, alike in the team sports: fan posts and
    // interviews in turn, the end summary, outside the playoffs the team's message, then the save.
    // `lineup` is the coach's players the fans may name.
    void AddPostsAfterGame(const IStringProvider& stringProvider, const GameScore& gameScore, int32_t homeScore,
                           int32_t visitorScore, const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                           const std::string& playerTeamId, const PlayerList& lineup);
    void AddGenericRewardMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                 const SportsTeam& team, const std::vector<std::string>& listMessages,
                                 const std::string& subject, IPostmanEngine& postmanEngine, bool isNews);
    void AddMessageFromTeamAndPlayer(const SportsTeam& coachTeam, const SportsPlayer& player,
                                     const std::vector<std::string>& listMessages);

    // The adders with names already protected in `values`; they expand, resolve and post.
    // `ucFirst` upper-cases the finished text's first letter.
    PostPtr AddGenericMessage(const std::string& fanName, const std::string& content, VerbatimValues& values,
                              bool shouldSave, int32_t priority, const std::string& fanId,
                              PersonaMessage::AuthorTypes authorType, bool ucFirst = false);

    // The sport templates, or a clear error when the sport mode has not set them.
    const PersonaData& SportData() const;

protected:
    // A token of a journalist's post: a plain value (escaped when the post resolves) or markup the
    // builder wrote around names it escaped itself.
    struct PostToken {
        std::string token;
        std::string value;
        bool markup = false;
    };
    static PostToken Plain(std::string token, std::string value) { return {std::move(token), std::move(value), false}; }
    static PostToken Markup(std::string token, std::string markup) { return {std::move(token), std::move(markup), true}; }
    // A player's link or a bold name, the name escaped.
    static PostToken Link(std::string token, const Npc& player);
    static PostToken BoldName(std::string token, std::string_view name);

    // Draws a journalist, replaces the tokens and posts (saved, priority 0, no game score).
    void AddJournalistPost(const std::vector<std::string>& listMessages, const std::vector<PostToken>& tokens);

private:
    PostPtr Post(PostPtr post, bool shouldSave);
    std::string Expand(const std::string& content, VerbatimValues& values, bool ucFirst);
    // The cached feed, loaded from the store on first use.
    MessageList& Messages();

    MessageList listMessages;
    bool loaded = false;
    bool unsavedPosts = false;
};

} // namespace VexoEngine20
