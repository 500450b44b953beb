#pragma once
#include <memory>
#include <vector>

#include "engine/league/CommonDraftEngine.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballTeam;

// Whom an AI baseball team drafts: the best pitcher by its pitching strategy when its starters or
// its bullpen are its weakest area, else the best batter by its batting strategy, unless the other
// kind's best prospect is rated at least RATING_GAP higher. The prospect stays in the class; the
// caller drafts him.
class BaseballDraftEngine : public CommonDraftEngine {
public:
    static constexpr int RATING_GAP = 20;

    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine* personaEngine,
                                                      SportsTeam& team) override;

    // The prospect with the highest strategy key; equal keys keep the list's order; none when empty.
    static std::shared_ptr<BaseballBatter> GetBestBatter(const std::vector<std::shared_ptr<BaseballBatter>>& list, int strategy);
    static std::shared_ptr<BaseballPitcher> GetBestPitcher(const std::vector<std::shared_ptr<BaseballPitcher>>& list,
                                                           int strategy);
    // The choice between the two best prospects for a team of that advice (either may be none).
    static std::shared_ptr<SportsPlayer> Choose(int advice, const std::shared_ptr<BaseballPitcher>& bestPitcher,
                                                const std::shared_ptr<BaseballBatter>& bestBatter);
};

} // namespace VexoEngine20
