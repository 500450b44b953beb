#pragma once
// The league's voices in a driven season, as a season report: the awards the day routine votes,
// the feed's posts on the followed team's games, and every mail, post and article tallied. Off
// until a driver turns it on.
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

    // Both do nothing while off. Around one day of the day routine: before it, then after it
    // with the games it played (the feed's posts on the followed team's games, the day's mails,
    // posts and articles tallied, the regular season's leaders kept once the playoffs open).
    static void OnDayStarting(const BaseballSeason& season);
    static void OnDayFinished(BaseballSeason& season, const std::vector<std::shared_ptr<BaseballGameScore>>& played);
    // A game's recap was stored under that id: counted, its title in the news.
    static void OnRecapWritten(const BaseballSeason& season, const std::string& articleId);
    // Saves the report with the day (inside the day's save).
    static void SaveReport(const BaseballSeason& season);

    // The kinds of the day's award step, as the report counts them ("" on a day without awards).
    static std::string AwardKindsOfDay(int day);
};

} // namespace VexoEngine20
