/*
 * Answers the shared league code's questions about baseball by finding out at run time which kind
 * of player or team it was handed. Where a cast fails, the answer is neutral: no projection, a
 * grade of 0, an empty list or an untouched player. ApplySpecialtyOnPlayer is the one method that
 * changes its argument, and the two scouting methods create new rookies.
 */
#include "engine/sports/baseball/season/BaseballLeagueRules.h"

#include "engine/core/ListExtensions.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"

namespace VexoEngine20 {
namespace {

// The cast cuts toward zero, so a stat below 20 earns nothing: 19 gives 0.95 and becomes 0, while
// 150 gives 7.5 and becomes 7.
int FivePercent(int value) { return static_cast<int>(0.05 * value); }

} // namespace

std::optional<double> BaseballLeagueRules::GetProjectedWar(const SportsPlayer& player) const {
    if (const auto* p = dynamic_cast<const BaseballPlayer*>(&player)) return p->GetProjectedWar();
    // An empty optional keeps "not a baseball player" apart from a real projection of 0.
    return std::nullopt;
}

bool BaseballLeagueRules::IsBatter(const SportsPlayer& player) const { return dynamic_cast<const BaseballBatter*>(&player); }

bool BaseballLeagueRules::IsPitcher(const SportsPlayer& player) const { return dynamic_cast<const BaseballPitcher*>(&player); }

std::vector<std::shared_ptr<SportsPlayer>> BaseballLeagueRules::GetMvpCandidates(const SportsTeam& team) const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    if (const auto* t = dynamic_cast<const BaseballTeam*>(&team)) {
        // The list shares the roster's own player objects, batters first, so a change made through
        // it reaches the team.
        players.insert(players.end(), t->listBatters.begin(), t->listBatters.end());
        players.insert(players.end(), t->listPitchers.begin(), t->listPitchers.end());
    }
    return players;
}

std::vector<std::shared_ptr<SportsPlayer>> BaseballLeagueRules::GetAllStarCandidates(const SportsTeam& team) const {
    return team.GetListAllPlayers();
}

double BaseballLeagueRules::GetDraftRating(const SportsPlayer& player) const {
    if (const auto* p = dynamic_cast<const BaseballPlayer*>(&player)) return BaseballRatingHelper::GetDraftRating(*p);
    return 0;
}

void BaseballLeagueRules::ApplySpecialtyOnPlayer(SportsPlayer& player, int strategy) const {
    if (auto* b = dynamic_cast<BaseballBatter*>(&player)) {
        // Only specialties that suit a batter have a case; a pitching one leaves him as he was,
        // and the pitcher's switch below does likewise with batting ones.
        switch (strategy) {
        case UniversityData::STRATEGY_CONTACT: b->IncreaseInitialHitsForRookie(FivePercent(b->initialHits)); break;
        case UniversityData::STRATEGY_POWER: b->IncreaseInitialHrForRookie(FivePercent(b->initialHomeruns)); break;
        case UniversityData::STRATEGY_SPEED: b->IncreaseInitialStealsForRookie(FivePercent(b->initialSteals)); break;
        case UniversityData::STRATEGY_DEFENSE: b->ApplyDefenseSpecialty(); break;
        default: break;
        }
    } else if (auto* p = dynamic_cast<BaseballPitcher*>(&player)) {
        switch (strategy) {
        case UniversityData::STRATEGY_DEFENSE: p->ApplyDefenseSpecialty(); break;
        // Hits and home runs count against a pitcher, so his bonus is negated: 150 initial hits
        // pass -7. Strikeouts count for him and keep the plus sign.
        case UniversityData::STRATEGY_PITCHING: p->IncreaseInitialHitsForRookie(-FivePercent(p->initialHits)); break;
        case UniversityData::STRATEGY_COMMAND: p->IncreaseInitialHrForRookie(-FivePercent(p->initialHomeruns)); break;
        case UniversityData::STRATEGY_STRIKEOUTS: p->IncreaseInitialStrikeoutsForRookie(FivePercent(p->initialStrikeouts)); break;
        default: break;
        }
    }
}

std::shared_ptr<SportsPlayer> BaseballLeagueRules::GenerateScoutingBatter(const std::string& familyName) const {
    // The position is drawn here because the caller gives only a family name; for pitchers the
    // caller chooses the role.
    const std::string position(ListExtensions::Sample(BaseballBatter::POSITIONS));
    return BaseballBatter::GenerateBatter(familyName, position, SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
}

std::shared_ptr<SportsPlayer> BaseballLeagueRules::GenerateScoutingPitcher(const std::string& familyName, bool isStarter) const {
    return BaseballPitcher::GeneratePitcher(familyName, SportsPlayer::PLAYER_LEVEL_ROOKIE, isStarter, 0);
}

ISportLeagueRules::ReportRatings BaseballLeagueRules::GetReportRatings(const SportsPlayer& player) const {
    // First, Second and Third change meaning with IsBatter: hitting, power and speed for a batter,
    // ERA, command and strikeouts for a pitcher. A player of neither kind leaves the record at its
    // defaults.
    ReportRatings r;
    if (const auto* b = dynamic_cast<const BaseballBatter*>(&player)) {
        r.IsBatter = true;
        r.First = BaseballRatingHelper::GetHittingRating(*b);
        r.Second = BaseballRatingHelper::GetPowerRating(*b);
        r.Third = BaseballRatingHelper::GetSpeedRating(*b);
        r.Defense = BaseballRatingHelper::GetDefenseRating(*b);
    } else if (const auto* p = dynamic_cast<const BaseballPitcher*>(&player)) {
        r.IsBatter = false;
        r.First = BaseballRatingHelper::GetEraRating(*p);
        r.Second = BaseballRatingHelper::GetCommandRating(*p);
        r.Third = BaseballRatingHelper::GetStrikeoutsRating(*p);
        r.Defense = BaseballRatingHelper::GetDefenseRating(*p);
    }
    return r;
}

} // namespace VexoEngine20
