#pragma once
// The league's voices in a driven season: after the day's games the feed's posts on the followed
// team's game; after each regular-season day the awards of the day and the news room; every title,
// mail, post and article tallied into the season's report. Off until a driver turns it on.
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class BaseballGameScore;
class BaseballSeason;
class BaseballSeasonReport;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class PlayerProfile;

class BaseballSeasonVoices {
public:
    static constexpr int FAN_MESSAGES_PER_GAME = 3;

    struct Engines {
        const IStringProvider* Strings = nullptr;
        IPersonaEngine* Feed = nullptr;
        IPostmanEngine* Inbox = nullptr;
        ITreskoEngine* Articles = nullptr; // none: no article is written
        std::string FollowedTeamId;        // whose games the feed talks about
        std::string PlayerTeamId;          // the user's team; empty in a league without a user
        PlayerProfile* Profile = nullptr;
    };

    // Strings, feed and inbox are required (std::invalid_argument).
    static void Enable(const Engines& engines);
    static void Disable();
    static bool IsEnabled();

    // The report of this season: the stored one when it belongs to it, else a new one.
    static std::shared_ptr<BaseballSeasonReport> Report(const BaseballSeason& season);

    // Both do nothing while off.
    static void OnGamesPlayed(BaseballSeason& season, const std::vector<std::shared_ptr<BaseballGameScore>>& played);
    // After the day advanced (CurrentDay is the day just finished), before the playoffs open.
    // A failing award or news step is logged and the day goes on.
    static void OnDayFinished(BaseballSeason& season);
    // Saves the report with the day (inside the day's save).
    static void SaveReport(const BaseballSeason& season);

    // The kinds of the day's award step, as the report counts them ("" on a day without awards).
    static std::string AwardKindsOfDay(int day);
};

} // namespace VexoEngine20
