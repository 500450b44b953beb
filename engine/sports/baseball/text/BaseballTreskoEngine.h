#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/sports/baseball/game/GameHit.h"
#include "engine/text/articles/BaseTreskoEngine.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballTeam;

// The baseball article writer: the game recaps (the decisive half-innings told play by play, the
// starters' reports and the standings) and the feature articles (the all-star game, the power rankings, the
// position players and the defenders of the year) on the text library's writer. Each article is
// stored under a new id, returned for the inbox message that points to it. A template list with
// no sample is a fault of the data (std::runtime_error naming the list).
class BaseballTreskoEngine : public BaseTreskoEngine {
public:
    template <class P>
    using TeamAnd = Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<P>>;

    static inline const std::string SPACE = " ";
    static inline const std::string GAME_TOKEN = "GAME";
    static inline const std::string COACH_TOKEN = "COACH";
    static inline const std::string BATTER_TOKEN = "BATTER";
    static inline const std::string BATTER_DESC_TOKEN = "BATTERD";
    static inline const std::string PITCHER_TOKEN = "PITCHER";
    static inline const std::string PITCHER_DESC_TOKEN = "PITCHERD";
    static inline const std::string RUN_TOKEN = "RUN";
    static inline const std::string THE = "the ";
    static constexpr int GAME_TYPE_GENERIC = 0;
    static constexpr int GAME_TYPE_DOMINANT = 1;
    static constexpr int GAME_TYPE_BACK_FORTH = 2;
    static constexpr int GAME_TYPE_RALLY = 3;
    static constexpr int GAME_TYPE_CLOSE = 4;
    static constexpr int GAME_TYPE_EXTRA_INNING = 5;
    // The scoring types of a half-inning; the interview has one more, the home run.
    static constexpr int SCORING_FIRST_RUNS = 0;
    static constexpr int SCORING_RUNS = 1;
    static constexpr int SCORING_TYING = 2;
    static constexpr int SCORING_TAKING_LEAD = 3;
    static constexpr int SCORING_HOME_RUN = 4;

    // How a game went, from the play records: runs, lead changes and the kind of game.
    struct TreskoGameData {
        const BaseballTeam* homeTeam = nullptr;
        const BaseballTeam* visitorTeam = nullptr;
        int gameType = GAME_TYPE_GENERIC;
        int homeScore = 0;
        int visitorScore = 0;
        int leadChanges = 0;
        // The side ahead after the last half-inning that ended untied; none before any did.
        std::optional<bool> isHomeLeading;
    };
    // A half-inning worth telling, with the score before and after it.
    struct Hotspot {
        int inning = 0;
        bool isHomeTeam = false; // the batting side
        std::string id;
        int beforeHomeScore = 0;
        int afterHomeScore = 0;
        int beforeVisitorScore = 0;
        int afterVisitorScore = 0;
        // The batting side went from not ahead to ahead.
        bool IsTakingLeadInning() const;
    };
    struct GameReading {
        TreskoGameData gameData;
        // In the order they were found; one half-inning may be found more than once.
        std::vector<Hotspot> hotspots;
    };

    void Init(std::shared_ptr<const TreskoData> treskoData) override;

    std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                    const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                    const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats,
                                    bool isPlayoffs, bool isInPlayoffsFinale, bool addPersonaMessage) override;
    std::string CreateArticleAboutGamescore(const Season* season, const GameScore& gameScore, const SportsTeam& winnerTeam,
                                            const SportsTeam& loserTeam, const TreskoTeamStats& winnerStats,
                                            const TreskoTeamStats& loserStats, const PersonaCommentator& commentator,
                                            bool addPersonaMessage) override;

    // The baseball game has two squads: this form writes nothing.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamPlayer>& listAllStarBatters,
                                              const std::vector<TeamPlayer>& listAllStarPitchers,
                                              const std::string& firstCoach, const std::string& secondCoach) override;
    // The young squad first, then the legends; the first batter of each squad is its captain.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const std::vector<TeamAnd<BaseballBatter>>& listOrvalentsAllStarBatters,
                                              const std::vector<TeamAnd<BaseballPitcher>>& listOrvalentsAllStarPitchers,
                                              const std::vector<TeamAnd<BaseballBatter>>& listLegendsAllStarBatters,
                                              const std::vector<TeamAnd<BaseballPitcher>>& listLegendsAllStarPitchers,
                                              const std::string& score, const std::string& winner,
                                              const std::string& legendsContestCity, const std::string& firstCoachName,
                                              const std::string& secondCoachName);
    // The ranking, first place first; it must not be empty (std::invalid_argument).
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
    std::string CreateArticleAboutDefendersOfYear(const PersonaCommentator& commentator,
                                                  const std::vector<TeamPlayer>& listPlayersAndTeams);

    // The half-innings in the order they were played (visitors first), scored and classified.
    static GameReading DetermineGameType(const InningHitResults& homeRecord, const InningHitResults& visitorRecord);
    static int GetScoringType(bool isHomeTeam, int beforeHome, int afterHome, int beforeVisitor, int afterVisitor);
    // "no runs", "one run", "two hits", "12 innings".
    static std::string PluralizeWithNo(const std::string& text, int count);
    // A starter's game score by tens (half to even), within 40..90.
    static int PitcherPerformanceBucket(int gameScore);

    // The magazine's sub-article of that kind with the baseball facts filled in; none when the
    // league has nothing of the kind to tell now.
    std::optional<std::string> TransformMagazineArticle(const Season* season, const std::string& text,
                                                        TreskoMagazineSample::ArticleType type, VerbatimValues& values) override;

private:
    friend class BaseballGameRecap;

    // The recap's words from the container's string tables; nothing without them.
    void LoadStringTables();

    bool stringTablesLoaded = false;

    std::vector<std::string> pitchLabels;
    std::vector<std::string> outLabels;
    std::vector<std::string> linkLabels;
    std::vector<std::string> pitchersReportLinks;
    std::vector<std::string> batterAltDescriptions;
    std::vector<std::string> pitcherAltDescriptions;
    std::vector<std::string> scoreAdjectives;
    std::string topLabel;
    std::string bottomLabel;
};

} // namespace VexoEngine20
