#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class BasePersonaEngine;
class BaseballDraftClass;
class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;
class IPostmanEngine;

// The yearly draft of the baseball league. The class of the year is made on the regular season's
// first day, so the news of the days before the draft has prospects to talk about, and kept in the
// store, where the day routine's scouting reads it, until the draft is over. At the draft every
// team takes its turns in draft order, each pick the one its front office's draft engine chooses.
class BaseballDraft {
public:
    struct Pick {
        std::string TeamId;
        std::shared_ptr<BaseballPlayer> Player;
        int Round = 0;
    };

    // The year's class, generated, stored and returned on the regular season's first day while the
    // year's draft is still to come; none on any other day.
    static std::shared_ptr<BaseballDraftClass> PrepareClassIfDue(BaseballSeason& season, BasePersonaEngine* feed,
                                                                 IPostmanEngine* inbox);
    // One turn of the team: the prospect BaseballDraftEngine chooses for it leaves the class and
    // joins the team on a rookie's contract, his university credited. None when the class is empty.
    static std::shared_ptr<BaseballPlayer> TakeTurn(BaseballDraftClass& draftClass, BaseballTeam& team, int round);
    // Every round, every team in draft order, the user's team too (the driver sits in his chair):
    // the stored class is drafted (a league without one gets one first), then dropped from the
    // store, the universities the picks credited saved and the season marked as having drafted.
    // The caller saves the season.
    static std::vector<Pick> Hold(BaseballSeason& season, BasePersonaEngine* feed, IPostmanEngine* inbox);
};

} // namespace VexoEngine20
