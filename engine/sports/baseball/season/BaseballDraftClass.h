#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/DraftClass.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballPlayer;
class Season;

// The baseball league's yearly class: 70 batting and 30 pitching prospects of level 0, ranked as
// the league's staff sees them. It gives the chance that the user's draft staff reveals a
// favourite, grades a pick against its round, adds the sons of hall-of-famers, scouts for the
// user on request, and gives the AI teams' draft strategies their sort keys.
class BaseballDraftClass : public DraftClass {
    VEXO_RECORD(BaseballDraftClass)
public:
    static constexpr int32_t BATTERS_COUNT = 70;
    static constexpr int32_t PITCHERS_COUNT = 30;
    static constexpr int32_t CHANCE_WITHOUT_SCOUT = 40;
    static constexpr int32_t CHANCE_FOR_LEGEND_SON = 20;
    static inline const std::string LEGEND_SON_SUFFIX = " Jr";

    // Prospects still available.
    std::vector<std::shared_ptr<BaseballBatter>> listBatters;
    std::vector<std::shared_ptr<BaseballPitcher>> listPitchers;
    // Prospect ids, the staff's best first.
    std::vector<std::string> listRankedPlayers;

    BaseballDraftClass() = default;
    explicit BaseballDraftClass(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The class of the year in place of any earlier one, ranked; the new prospects, batters then
    // pitchers (not in ranking order).
    std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() override;
    // Every prospect in descending order of his draft grade times a factor of 0.95..1.05 drawn
    // for him (batters first, then pitchers); their ids become the ranking.
    void RankProspects();
    // The leader's tenth plus, on a d100 below 50 the pitching scout's, otherwise the batting
    // scout's draft skill and accuracy malus; 40 in place of a missing scout.
    int ChanceToRevealProspect() const override;
    using DraftClass::GetPlayerById;
    // The batter of that id, else the pitcher; none when neither.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // A later round raises the grade of the same player. 0 for a player of neither kind.
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    int GetDraftPickQuality(const BaseballBatter& player, int draftRound) const;
    int GetDraftPickQuality(const BaseballPitcher& player, int draftRound) const;
    int GetPlayersCount() const override;
    // A drafted or signed prospect leaves the list of his kind (the ranking keeps him).
    void RemovePlayerFromList(const SportsPlayer& player);
    // His place in the staff's ranking; -1 when he is not ranked.
    int getDraftRankingByQelStaff(const SportsPlayer& player) const;
    // A random hall-of-famer of the season is drawn; on a d100 below 20 his son joins the class,
    // last in the ranking: a starting pitcher when the legend did not bat, else a batter at the
    // legend's position. True when a son joined.
    bool AddProspectsFromHallOfFame(const Season& season);
    // With the three draft jobs filled: every prospect ordered by his grade as the staff sees it
    // (the better the scout, the closer to the truth), and the first batters and pitchers of that
    // order made favourites (5 and 15 when the leader's reports are shallow, 15 and 5 when deep,
    // else 10 and 10). False, with nothing changed, when a job is empty.
    bool AutoScoutDraft();

    static int GetDraftRating(const BaseballPlayer& player);
    // The keys AI teams pick by, higher first; strategies 0 to 5 (any other gives 0).
    static int GetBattersStrategySorter(const BaseballBatter& player, int strategy);
    static int GetPitchersStrategySorter(const BaseballPitcher& player, int strategy);

private:
    std::vector<std::shared_ptr<BaseballPlayer>> AllProspects() const;
    void AddFavoritesOf(const std::vector<std::shared_ptr<BaseballPlayer>>& ordered, bool batters, size_t count);
};

} // namespace VexoEngine20
