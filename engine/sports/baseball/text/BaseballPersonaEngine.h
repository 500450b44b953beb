#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballGameScore;
class BaseballPitcher;
class BaseballPlayer;
class BaseballTeam;
class IPostmanEngine;

// The baseball feed: the generic posts of the base engine plus the ones that need batters and
// pitchers: after a game (fans, interviews, summary, the team's own post), the award posts (some
// mailed too), the contests, outside fan posts and magazine interview extracts.
class BaseballPersonaEngine : public BasePersonaEngine {
public:
    static inline const std::string PERSONA_RESOURCE = "Data/persona";

    template <class P>
    using TeamAnd = Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<P>>;

    void Init() override;

    void GenerateMessagesForGame(const IStringProvider& stringProvider, const BaseballGameScore& gameScore,
                                 const BaseballTeam& homeTeam, const BaseballTeam& visitorTeam, bool isPlayoffs,
                                 const std::string& coachTeamId, int fanMessagesCount);

    using BasePersonaEngine::AddMvpMessage;
    void AddMvpMessage(const IStringProvider& context, const TeamAnd<BaseballBatter>& batterMvp,
                       const TeamAnd<BaseballPitcher>& mvpPitcher, const TeamAnd<BaseballPitcher>& closerPitcher,
                       IPostmanEngine& postmanEngine);
    void AddPlayersOfTheWeekMessage(const IStringProvider& context, const TeamAnd<BaseballBatter>& batterOfTheWeek,
                                    const TeamAnd<BaseballPitcher>& pitcherOfTheWeek, IPostmanEngine& postmanEngine);
    void AddPlayersOfTheMonthMessage(const IStringProvider& context, const TeamAnd<BaseballBatter>& batterOfTheMonth,
                                     const TeamAnd<BaseballPitcher>& pitcherOfTheMonth, IPostmanEngine& postmanEngine);
    void AddRookieOfTheYearMessage(const IStringProvider& context, const TeamAnd<BaseballPlayer>& batterTuple,
                                   const TeamAnd<BaseballPlayer>& pitcherTuple, IPostmanEngine& postmanEngine);
    void AddPowerContestMessage(const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates,
                                const BaseballBatter& winner, const BaseballTeam& winnerTeam);
    void AddPitchingContestMessage(const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates,
                                   const BaseballPitcher& winner, const BaseballTeam& winnerTeam);
    void AddArbitraryFanMessage(const std::string& message) override;
    void AddTreskoInterviewMessage(const PersonaCommentator& commentator, const std::string& wholeInterviewText);
    void AddPersonaInterview(const PersonaCommentator& interviewer, const FanSampleList& listSamples,
                             const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                             const std::string& gamescoreId) override;
    // Composes the start-of-game summary and posts it nowhere (the feed keeps to results).
    void AddStartingSummaryForGame(const PersonaData& personaData, const SportsTeam& firstTeam,
                                   const SportsTeam& secondTeam, bool isPlayoffs, const std::string& gameScoreId,
                                   const std::vector<std::string>& conferences) override;
    std::string ComposeStartingSummaryForGame(const PersonaData& personaData, const SportsTeam& firstTeam,
                                              const SportsTeam& secondTeam, bool isPlayoffs,
                                              const std::vector<std::string>& conferences);

    // A random batter of the team's lineup; the first starter of its rotation: none for a team of
    // another sport or an empty roster.
    static std::shared_ptr<BaseballBatter> getRandomBatter(const SportsTeam& team);
    static std::shared_ptr<BaseballPitcher> getStarter(const SportsTeam& team);

private:
    // The player an interview condition names on that team; none for a home-run condition.
    static std::shared_ptr<BaseballPlayer> PlayerByCondition(int32_t condition, const SportsTeam& team);
    // Posts by a journalist and mails the same text from the league office.
    void PostAndMail(const IStringProvider& context, const std::vector<std::string>& templates,
                     const std::vector<PostToken>& tokens, const std::string& subjectKey, bool isNews, bool post,
                     IPostmanEngine& postmanEngine);
    void AddContestPost(const std::vector<std::string>& templates, const std::vector<const SportsPlayer*>& candidates,
                        const SportsPlayer& winner, const BaseballTeam& winnerTeam);
};

} // namespace VexoEngine20
