/*
 * Reduces each kind of prospect to its best under the team's own strategy, then weighs the two
 * winners against each other. ChoosePlayerToDraft gathers the weak area and both strategies from
 * the team and leaves the decision to Choose. Strategy keys count only within a kind; between the
 * kinds the plain player ratings are compared.
 */
#include "engine/sports/baseball/season/BaseballDraftEngine.h"

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"

namespace VexoEngine20 {

namespace {

// Null entries are skipped, so a null result means the list held no prospect.
template <class P, class Key>
std::shared_ptr<P> Best(const std::vector<std::shared_ptr<P>>& list, Key key) {
    std::shared_ptr<P> best;
    // This 0 is never compared: the first prospect enters through !best, so even a negative key
    // can win.
    int bestKey = 0;
    for (const auto& p : list) {
        if (!p) continue;
        const int k = key(*p);
        // Strictly higher only: an equal key keeps the earlier prospect.
        if (!best || k > bestKey) {
            best = p;
            bestKey = k;
        }
    }
    return best;
}

} // namespace

std::shared_ptr<BaseballBatter> BaseballDraftEngine::GetBestBatter(const std::vector<std::shared_ptr<BaseballBatter>>& list,
                                                                   int strategy) {
    return Best(list, [&](const BaseballBatter& b) { return BaseballDraftClass::GetBattersStrategySorter(b, strategy); });
}

std::shared_ptr<BaseballPitcher> BaseballDraftEngine::GetBestPitcher(const std::vector<std::shared_ptr<BaseballPitcher>>& list,
                                                                     int strategy) {
    return Best(list, [&](const BaseballPitcher& p) { return BaseballDraftClass::GetPitchersStrategySorter(p, strategy); });
}

std::shared_ptr<SportsPlayer> BaseballDraftEngine::Choose(int advice, const std::shared_ptr<BaseballPitcher>& bestPitcher,
                                                          const std::shared_ptr<BaseballBatter>& bestBatter) {
    // With neither prospect present this returns null.
    if (!bestBatter) return bestPitcher;
    if (!bestPitcher) return bestBatter;
    // Every other advice value is treated as a need for batting.
    const bool pitchingIsWeakest =
        advice == BaseballStatsEngine::ADVICE_TYPE_ERA || advice == BaseballStatsEngine::ADVICE_TYPE_BULLPEN;
    const int pitcherRating = bestPitcher->GetPlayerRating();
    const int batterRating = bestBatter->GetPlayerRating();
    // With a gap of 20, a pitcher rated 60 loses his place to a batter rated 80 but keeps it
    // against one rated 79. The mirrored test below favours the batter the same way.
    if (pitchingIsWeakest) {
        if (batterRating - pitcherRating >= RATING_GAP) return bestBatter;
        return bestPitcher;
    }
    if (pitcherRating - batterRating >= RATING_GAP) return bestPitcher;
    return bestBatter;
}

std::shared_ptr<SportsPlayer> BaseballDraftEngine::ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine*,
                                                                      SportsTeam& team) {
    auto* baseballClass = dynamic_cast<BaseballDraftClass*>(&draftClass);
    auto* baseballTeam = dynamic_cast<BaseballTeam*>(&team);
    // A class or team of another sport yields no pick.
    if (!baseballClass || !baseballTeam) return nullptr;
    const int advice = BaseballStatsEngine::GetAdviceType(*baseballTeam, false);
    return Choose(advice, GetBestPitcher(baseballClass->listPitchers, baseballTeam->draftPitchersStrategy),
                  GetBestBatter(baseballClass->listBatters, baseballTeam->draftBattersStrategy));
}

} // namespace VexoEngine20
