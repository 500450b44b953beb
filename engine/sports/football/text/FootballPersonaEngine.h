#pragma once
#include <string>

#include "engine/text/feed/BasePersonaEngine.h"

namespace VexoEngine20 {

class FootballGameScore;
class FootballPlayer;
class FootballTeam;
class IPostmanEngine;

// The football feed: the generic posts of the base engine from the football templates, the posts
// after a game of the user's team and the MVP post. Football keeps the base's silent interview and
// starting summary.
class FootballPersonaEngine : public BasePersonaEngine {
public:
    static inline const std::string PERSONA_RESOURCE = "Data/FootballPersona";
    static inline const std::string MVP_SUBJECT_KEY = "season_mvp_election";

    void Init() override;

    // Two fan posts, the end summary and, outside the playoffs, the team's own post; then the feed
    // is saved.
    void generateMessagesForGame(const IStringProvider& stringProvider, const FootballGameScore& gameScore, const SportsTeam& homeTeam,
                                 const SportsTeam& awayTeam, bool isPlayoffs, const std::string& playerTeamId);
    // A journalist's post and the same text mailed, not as news.
    void AddMvpMessage(const IStringProvider& stringProvider, const FootballPlayer& player, const FootballTeam& team,
                       IPostmanEngine& postmanEngine);
};

} // namespace VexoEngine20
