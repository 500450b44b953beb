/*
 * Implements the sport-independent bookkeeping of a team: results, streaks, rivalry, popularity,
 * Elo, training points and coach changes. After a game, UpdateStreak adjusts the lifetime totals
 * first and then the two text fields, Streak and L10, which are both state and display form.
 * Numeric changes are widened to 64 bits and clamped before being stored. Questions about players
 * go through virtual calls that the subclass answers, since no roster is kept here.
 */
#include "engine/league/SportsTeam.h"
#include "engine/league/SportsTeamStats.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/league/SportsPlayer.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"
#include "platform/system/Utf8.h"

namespace VexoEngine20 {

namespace {

// The count after the streak's letter. A count that is not a number (a damaged save) restarts
// the streak instead of failing the game day.
int StreakCount(const std::string& streak, char letter) {
    size_t pos = streak.find(letter);
    try {
        // Parses what follows the letter, so "W12" gives 12. Callers first make sure the letter is
        // present.
        return StringExtensions::ToInt(std::string_view(streak).substr(pos + 1));
    } catch (const std::exception&) {
        return 0;
    }
}

// One more than the stored count; a count already at the int limit stays there.
std::string NextStreakCount(const std::string& streak, char letter) {
    // The sum is made in 64 bits because adding 1 to INT32_MAX as an int would overflow before the
    // cap applied.
    return std::to_string(std::min<int64_t>(int64_t{StreakCount(streak, letter)} + 1, INT32_MAX));
}

} // namespace

// Only a new team draws an id. The LoadTag constructor leaves Id empty for Visit to fill.
SportsTeam::SportsTeam() : Id(RandomExtension::GenerateShortId()) {}

// The quoted keys are independent of the member names, so a member can be renamed while its key
// stays as it is.
void SportsTeam::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("City", City);
    a.Field("Name", Name);
    a.Field("Color", Color);
    a.Field("Logo", Logo);
    a.Field("CustomLogoUrl", CustomLogoUrl);
    a.Field("CustomBackgroundUrl", CustomBackgroundUrl);
    a.Field("Conference", Conference);
    a.Field("TrainingPoints", TrainingPoints);
    a.Field("CoachName", CoachName);
    a.Field("CoachingStyle", CoachingStyle);
    a.Field("teamMoney", teamMoney);
    a.Field("OriginalTeamMoney", OriginalTeamMoney);
    a.Field("Streak", Streak);
    a.Field("L10", L10);
    a.Field("ListTeamTitles", ListTeamTitles);
    a.Field("popularity", popularity);
    a.Field("Elo", Elo);
    a.Field("RivalTeamId", RivalTeamId);
    a.Field("RivalryWins", RivalryWins);
    a.Field("RivalryLosses", RivalryLosses);
    a.Field("HasRecentlyWonAgainstRival", HasRecentlyWonAgainstRival);
    a.Field("OverallWins", OverallWins);
    a.Field("OverallLosses", OverallLosses);
    a.Field("OverallPlayoffsWins", OverallPlayoffsWins);
    a.Field("OverallPlayoffsLosses", OverallPlayoffsLosses);
    a.Field("OverallTies", OverallTies);
    a.Field("DraftOrder", DraftOrder);
    a.Field("EconomyStrategy", EconomyStrategy);
    a.Field("EconomyIsRebuilding", EconomyIsRebuilding);
    a.Field("PayrollBoostersUsed", PayrollBoostersUsed);
    a.Field("PreviousPowerRanking", PreviousPowerRanking);
}

void SportsTeam::SetPopularity(int32_t value) { popularity = std::clamp(value, MIN_POPULARITY, MAX_POPULARITY); }

void SportsTeam::AddPopularity(int32_t bonus) {
    // Widening first keeps a large bonus from overflowing. With popularity 50, a bonus of -80
    // gives -30, which is stored as 1.
    popularity = static_cast<int32_t>(std::clamp<int64_t>(int64_t{popularity} + bonus, MIN_POPULARITY, MAX_POPULARITY));
}

// The City's first three characters in upper case, so "Boston" gives "BOS"; a shorter city gives a
// shorter result.
std::string SportsTeam::Trigram() const {
    std::string out;
    std::string_view head = Platform::Utf8::Substring(City, 0, 3);
    for (size_t pos = 0; pos < head.size();) {
        auto d = Platform::Utf8::DecodeAt(head, pos);
        Platform::Utf8::Append(out, Platform::Utf8::ToUpper(d.codePoint));
        // Advances by the decoded length because a character may take several bytes; stepping one
        // byte at a time would split it.
        pos += d.length;
    }
    return out;
}

// Lifetime totals change before the streak does. A tie returns early on either path, so it neither
// extends nor breaks Streak and adds nothing to L10. Playoff games count in both the overall and
// the playoff totals.
void SportsTeam::UpdateStreak(bool win, bool isPlayoffs, bool isTie) {
    if (win) {
        ++OverallWins;
        if (isPlayoffs) ++OverallPlayoffsWins;
        if (isTie) return;
    } else if (isTie) {
        ++OverallTies;
        return;
    } else {
        ++OverallLosses;
        if (isPlayoffs) ++OverallPlayoffsLosses;
    }

    // The current letter decides whether to extend or restart: "W3" becomes "W4" on a win and "L1"
    // on a loss, while "L2" becomes "L3" on a loss. The initial "/" holds neither letter, so the
    // first decided game starts at 1.
    if (Streak.find('W') != std::string::npos)
        Streak = win ? "W" + NextStreakCount(Streak, 'W') : "L1";
    else if (win)
        Streak = "W1";
    else
        Streak = Streak.find('L') == std::string::npos ? "L1" : "L" + NextStreakCount(Streak, 'L');

    L10 += (win ? "W" : "L") + SHARP;
    // Each result takes two characters, so 20 hold ten games. The eleventh makes 22 and the oldest
    // pair is dropped from the front; entries must stay two characters wide for this to work.
    if (L10.size() > L10_MAX_LENGTH) L10.erase(0, 2);
}

void SportsTeam::ChangeCoach(const std::string& newCoachName) {
    // The name is kept when it contains the mark, but the strategy roll and the rebuilding flag
    // below still apply.
    if (CoachName.find(KEPT_COACH_MARK) == std::string::npos) CoachName = newCoachName;
    int roll = RandomExtension::RollD100();
    // Thresholds run from high to low and the first match wins, so 93 fails the test for 97 and
    // takes the one for 91. Reordering them would make the higher bands unreachable.
    if (roll >= 97)
        EconomyStrategy = ECONOMY_STRATEGY_RESTRICTIVE;
    else if (roll >= 91)
        EconomyStrategy = ECONOMY_STRATEGY_VERY_RESTRICTIVE;
    else if (roll >= 81)
        EconomyStrategy = ECONOMY_STRATEGY_NO_LONG_CONTRACT;
    else if (roll >= 71)
        EconomyStrategy = ECONOMY_STRATEGY_SABERMETRICS;
    else if (roll >= 61)
        EconomyStrategy = ECONOMY_STRATEGY_NEGOTIATE;
    else
        EconomyStrategy = ECONOMY_STRATEGY_REGULAR;
    EconomyIsRebuilding = true;
}

void SportsTeam::AddTrainingPoints(int points) {
    // A negative amount spends points, and the total stops at 0 instead of going below it.
    TrainingPoints = static_cast<int32_t>(std::clamp<int64_t>(int64_t{TrainingPoints} + points, 0, INT32_MAX));
}

void SportsTeam::addElo(double bonus) {
    // The bonus loses its fraction before being added, so 1200 with 12.9 becomes 1212.
    Elo = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{Elo} + Platform::TruncateToInt(bonus), INT32_MIN, INT32_MAX));
}

// Call it for games against other teams too: hasPlayed false clears the last rival result, whereas
// a loss stores false. The rivalry totals are left alone in that case.
void SportsTeam::HasPlayedAgainstRival(bool hasPlayed, bool hasWon) {
    if (!hasPlayed) {
        HasRecentlyWonAgainstRival.reset();
        return;
    }
    HasRecentlyWonAgainstRival = hasWon;
    if (hasWon)
        ++RivalryWins;
    else
        ++RivalryLosses;
}

bool SportsTeam::hasAward(int award) const {
    return std::find(ListTeamTitles.begin(), ListTeamTitles.end(), award) != ListTeamTitles.end();
}

// Matches by id, so a separate object carrying the same id counts as the same player.
bool SportsTeam::HasPlayer(const SportsPlayer& player) const { return getPlayerById(player.Id) != nullptr; }

int SportsTeam::ResetFaContracts() {
    int count = 0;
    // Empty slots and players without a contract are skipped. ExpiresFaStatus is called once per
    // remaining contract, and its result decides whether that contract is counted.
    for (const auto& player : GetListAllPlayers())
        if (player && player->CurrentContract && player->CurrentContract->ExpiresFaStatus()) ++count;
    return count;
}

double SportsTeam::GetStandingsRankingPoints(const SportsTeamStats& row) const { return row.Percentage(); }

// Goes through the virtual overload, so a subclass that overrides getTeamCompleteName changes this
// result as well.
std::string SportsTeam::teamCompleteName() const { return getTeamCompleteName(false); }

std::string SportsTeam::getTeamCompleteName(bool startsWithLowerCase) const {
    return Platform::Format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER, City, Name);
}

} // namespace VexoEngine20
