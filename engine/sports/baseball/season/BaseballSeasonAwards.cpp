// The season's calendar of honours: which vote runs after which day, and the small calendar
// predicates of interviews and international scouting.
#include "engine/core/IStringProvider.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"

namespace VexoEngine20 {

namespace {

// This bound closes both the weekly and the monthly votes. Day 80 is a multiple of 20 but lies
// past it, so no monthly vote competes with the rookie vote on that day.
constexpr int LAST_WEEK_AWARD_DAY = 78;
constexpr int POWER_CONTEST_DAY = 39;
constexpr int ALL_STAR_DAY = 40;
constexpr int MVP_RACE_DAY = 69;
constexpr int DEFENDERS_DAY = 76;
constexpr int POSITIONS_DAY = 78;
constexpr int MVP_DAY = 79;
constexpr int ROOKIES_DAY = 80;
// The pitchers' ranking goes out one day before the matching batters' ranking, so the two never
// land on the same day.
constexpr int PITCHERS_RANKING_DAYS[] = {7, 30, 60};
constexpr int BATTERS_RANKING_DAYS[] = {8, 31, 61};
constexpr int INTERVIEW_FIRST_DAY = 10;
constexpr int INTERVIEW_LAST_DAY = 69;

// The parameter accepts arrays of exactly three days. Adding a fourth ranking day to one of the
// tables will not compile until this signature changes too.
bool IsIn(int day, const int (&days)[3]) {
    for (int d : days)
        if (d == day) return true;
    return false;
}

} // namespace

// Only the ids are kept, so this record does not extend the life of either player object.
void BaseballSeason::SetMvpPlayersForHistory(const SportsPlayer& mvpBatter, const SportsPlayer& mvpPitcher) {
    MvpBatterId = mvpBatter.Id;
    MvpPitcherId = mvpPitcher.Id;
}

// Each vote is tied to an exact value of CurrentDay, and nothing in this method remembers that a
// vote has run. It therefore has to be called once for each day: a second call on the same day
// repeats the votes, and a skipped day loses them. Several branches can fire together, as on day
// 30, with the weekly vote and the pitchers' ranking.
void BaseballSeason::ManageAwardsForPlayers(const IStringProvider& context, IPersonaEngine& personaEngine,
                                            ITreskoEngine* treskoEngine, IPostmanEngine& postmanEngine,
                                            const std::string& playerTeamId) {
    if (IsInPlayoffs() || IsPreseason) return;
    const int day = CurrentDay;
    // Weekly votes fall on days 5, 10, 15, 25, 30 and so on up to 75. Multiples of 20 are left out
    // because they belong to the monthly vote or the all-star day.
    const bool isWeek = day > 0 && day <= LAST_WEEK_AWARD_DAY && day % 5 == 0 && day % 20 != 0;
    // With day 40 given to the all-stars and day 80 out of range, the monthly vote runs on days 20
    // and 60.
    const bool isMonth = day > 0 && day <= LAST_WEEK_AWARD_DAY && day % 20 == 0 && day != ALL_STAR_DAY;
    if (isWeek) BaseballAwarder::VoteForPlayersOfWeek(context, *this, personaEngine, playerTeamId, postmanEngine);
    if (isMonth) BaseballAwarder::VoteForPlayersOfMonth(context, *this, personaEngine, playerTeamId, postmanEngine);
    if (day == POWER_CONTEST_DAY) {
        // Both contests need the baseball versions of the feed and the inbox. If either engine is
        // of another type, its cast gives null and both contests are skipped.
        auto* feed = dynamic_cast<BaseballPersonaEngine*>(&personaEngine);
        auto* inbox = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine);
        if (feed && inbox) {
            BaseballAwarder::VoteForPowerContest(*this, *feed, *inbox);
            BaseballAwarder::VoteForPitchingContest(*this, *feed, *inbox);
        }
    }
    if (day == ALL_STAR_DAY)
        BaseballAwarder::VoteForAllStarPlayers(context, *this, personaEngine, treskoEngine, postmanEngine, playerTeamId);
    if (day == POSITIONS_DAY) {
        BaseballAwarder::VoteForPositionPlayersOfTheYear(*this, context.GetStringArray("batter_positions_acronyms"),
                                                         context.GetStringArray("batter_positions"), personaEngine,
                                                         postmanEngine, treskoEngine, playerTeamId);
        BaseballAwarder::VoteForInternationalBest(*this, postmanEngine, personaEngine);
    }
    if (day == DEFENDERS_DAY) {
        // Only the inbox is required here. The Tresko cast may give null, for a null engine or
        // another type, and the vote still runs with that null.
        if (auto* inbox = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine))
            BaseballAwarder::VoteForDefenderOfTheYear(*this, context.GetStringArray("batter_positions_acronyms"), personaEngine,
                                                      *inbox, dynamic_cast<BaseballTreskoEngine*>(treskoEngine), playerTeamId);
    }
    if (day == MVP_RACE_DAY) BaseballAwarder::SendMvpRacePreview(context, *this, postmanEngine);
    if (day == MVP_DAY) BaseballAwarder::VoteForMvpPlayers(context, *this, personaEngine, postmanEngine, playerTeamId);
    if (day == ROOKIES_DAY) BaseballAwarder::VoteForRookieOfYear(context, *this, personaEngine, postmanEngine, playerTeamId);
    if (IsIn(day, PITCHERS_RANKING_DAYS)) BaseballAwarder::SendBestPitchersWorldRanking(*this, postmanEngine);
    if (IsIn(day, BATTERS_RANKING_DAYS)) BaseballAwarder::SendBestBattersWorldRanking(*this, postmanEngine);
}

// Both end days count, so interviews are possible from day 10 to day 69. A missing SeasonConfig is
// treated as not being franchise player mode.
bool BaseballSeason::CanHaveInterview() const {
    const bool franchisePlayer = SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode;
    return !IsPreseason && !IsInPlayoffs() && CurrentDay >= INTERVIEW_FIRST_DAY && CurrentDay <= INTERVIEW_LAST_DAY &&
           !franchisePlayer;
}

// The roll happens only when an interview is allowed, and each call rolls again, so two calls on
// the same day can disagree. Ask once and keep the answer.
bool BaseballSeason::ShouldHaveInterview() const {
    return CanHaveInterview() && RandomExtension::RollD100() < INTERVIEW_PROBABILITY;
}

// The comparison is strict: on the start day itself scouting is still closed, and it opens the day
// after.
bool BaseballSeason::IsInternationalScoutingOpen() const {
    if (IsPreseason || IsOffseason || IsInPlayoffs()) return false;
    return CurrentDay > INTERNATIONAL_SCOUTING_START_DAY;
}

// Settles the whole international round in one call: the coach's team gets the chosen prospect, if
// there is one, and the other teams get generated players.
void BaseballSeason::OnInternationalPickDone(BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& prospect,
                                             const ScoutingMetadata& metadata) {
    const int32_t gender = IsWomenLeague() ? Npc::GENDER_FEMALE : Npc::GENDER_MALE;
    if (prospect) {
        prospect->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
        prospect->Gender = gender;
        coachTeam.AddNewPlayer(prospect, std::dynamic_pointer_cast<BaseballPitcher>(prospect) != nullptr);
    }
    for (const auto& team : ListTeams) {
        if (!team || team->Id == coachTeam.Id) continue;
        const auto continent = RandomExtension::GetRandomElementOfList(metadata.ListContinents);
        // The continent is drawn anew for each team. A team whose draw has no names goes without a
        // prospect, and the loop moves on.
        if (!continent || continent->ListNames.empty()) continue;
        std::shared_ptr<BaseballPlayer> player;
        const bool isPitcher = !RandomExtension::GetRandomBool();
        // The name is drawn first, then what the kind of player needs.
        const auto name = RandomExtension::GetRandomElementOfList(continent->ListNames);
        if (!isPitcher) {
            const size_t at = static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int>(BaseballBatter::POSITIONS.size()) - 1));
            player = BaseballBatter::GenerateBatter(name, std::string(BaseballBatter::POSITIONS[at]), 0, 0);
        } else {
            // About two generated pitchers in three are starters.
            const bool isStarter = RandomExtension::RollD100() < 66;
            player = BaseballPitcher::GeneratePitcher(name, 0, isStarter, 0);
        }
        player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
        player->Gender = gender;
        player->ContinentId = continent->Id;
        if (!continent->ListCities.empty()) player->OriginCity = RandomExtension::GetRandomElementOfList(continent->ListCities);
        team->AddNewPlayer(player, isPitcher);
    }
    // Set even when the coach took nobody, since this flag is what makes IsInternationalPickDay
    // false and stops the round from being offered again.
    HasPickedInternationalProspect = true;
}

bool BaseballSeason::IsInternationalPickDay() const { return IsPreseason && CurrentDay == 0 && !HasPickedInternationalProspect; }

} // namespace VexoEngine20
