#pragma once
// The baseball calendar turned into news after each finished game day: power rankings, deadlines,
// draft news, the all-star preview, magazine issues, morale mails, nicknames for the stars, the
// coach of the year and the Paris games. Stateless; the generators are the caller's.
#include <memory>

namespace VexoEngine20 {

class BaseballSeason;
class BaseballTeam;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class ITreskoEngine;
class PlayerProfile;

class BaseballNewsRoom {
public:
    static constexpr int POWER_RANKINGS_EVERY = 7;
    static constexpr int POWER_RANKINGS_LAST_DAY = 77;
    static constexpr int TRADE_DEADLINE_DAY = 43;
    static constexpr int DRAFT_BEGINNING_DAY = 20;
    static constexpr int SOON_RETIRING_DAY = 27;
    static constexpr int BALLPARK_SPONSOR_DAY = 4;
    static constexpr int ALL_STAR_PREVIEW_DAY = 30;
    static constexpr int HALF_SEASON_DAY = 41;
    static constexpr int HAPPY_PLAYER_EVERY = 9;
    static constexpr double MORALE_PROBABILITY = 0.1;
    static constexpr int MAGAZINE_LAST_ISSUE_DAY = 75;
    static constexpr int MY_UNIVERSITY_REMINDER_DAY = 10;
    static constexpr int NICKNAME_ROLL_BELOW = 3; // a D100 of 1 or 2
    static constexpr int COVER_TEAMS = 3;
    static constexpr int COVER_BATTERS = 3;
    static constexpr double BIG_CONTRACT_MONEY = 8;
    static constexpr size_t BIG_CONTRACTS_KEPT = 15;
    static constexpr size_t BIG_CONTRACTS_MAILED = 10;

    // The day's news by the season's CurrentDay. Without an article writer no article is written
    // (and no mail points to one); without a user's team (a league without a user) the rows that
    // speak to the user are silent. A failing step ends the day's news with its error.
    static void SendNewsMessages(BaseballSeason& season, IPersonaEngine& personaEngine, ITreskoEngine* treskoEngine,
                                 IPostmanEngine& postmanEngine, INeverendingEngine* neverendingEngine,
                                 PlayerProfile* profile, BaseballTeam* playerTeam);
    static void GiveNicknameToAllStars(BaseballSeason& season, IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                       const BaseballTeam* playerTeam);
    static void SendQelCoverAthleteMessage(BaseballSeason& season, IPostmanEngine& postmanEngine, const BaseballTeam* playerTeam);
    static void SendBiggestFaSignatures(BaseballSeason& season, IPostmanEngine& postmanEngine);
};

} // namespace VexoEngine20
