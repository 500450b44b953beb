/*
 * Reads the prepared baseball rosters from JSON assets, checks them, and keeps the league's own
 * pair in memory. A read goes through LoadRoster, which parses the map, wraps it in BatterRoster
 * or PitcherRoster and lets ConfigAsset run that wrapper's Validate before the map is handed out.
 * The getters without a year add a cache on top: one shared pointer for batters and one for
 * pitchers, both guarded by the same mutex. Loads by path or year bypass that cache and give the
 * caller a map of his own.
 */
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

namespace {

// Accepts the four grouped positions first, then whatever BaseballBatter::POSITIONS_LIST holds.
// The comparison is exact, so a different spelling or an empty text that neither holds is reported
// as unknown.
bool IsBatterPosition(const std::string& position) {
    if (position == BaseballBatter::OF_POSITION || position == BaseballBatter::UT_POSITION ||
        position == BaseballBatter::CI_POSITION || position == BaseballBatter::MI_POSITION)
        return true;
    const auto& list = BaseballBatter::POSITIONS_LIST;
    return std::find(list.begin(), list.end(), position) != list.end();
}

// What every prepared player must satisfy: a record, an id of his own, no negative count.
template <class P>
bool CheckPlayer(AssetCheck& check, const std::shared_ptr<P>& p, const std::string& at,
                 std::unordered_set<std::string>& ids) {
    // The one case that returns false: without a record there is nothing to read, and the caller
    // must skip its own checks too. Other failures are noted and the checks go on, so one pass can
    // report several faults of the same player.
    if (!check.NotNull(p, at)) return false;
    // The id enters the set only when it is not empty, so two players without an id are not also
    // reported as duplicates of each other. The second holder of an id is the one named, because
    // insert succeeds for the first.
    if (check.NonEmpty(p->Id, at + ".Id")) check.Require(ids.insert(p->Id).second, at + ".Id", "duplicate id " + p->Id);
    for (auto [name, value] : {std::pair<const char*, int32_t>{"initialRuns", p->initialRuns},
                               {"initialHits", p->initialHits},
                               {"initialHomeruns", p->initialHomeruns},
                               {"initialBaseOnBall", p->initialBaseOnBall},
                               {"initialStrikeouts", p->initialStrikeouts}})
        check.NotNegative(value, at + "." + name);
    // The finite test is what stops infinity, which would pass the comparison with 0; a NaN fails
    // either way.
    check.Require(std::isfinite(p->InitialGames) && p->InitialGames >= 0, at + ".InitialGames",
                  "must be a number not below 0");
    return true;
}

// The roster maps are not records; this carries the checks ConfigAsset runs after the read.
struct BatterRoster {
    // Borrowed, not owned: the map has to outlive this wrapper, which LoadRoster builds as a
    // temporary for a single check.
    const BaseballExistingPlayers::BattersByTeam& teams;
    void Validate(ValidationReport& report, std::string_view file) const {
        AssetCheck check(report, file);
        // Declared outside the team loop, so an id must be unique across all teams of the map and
        // not just within one. Batters and pitchers are checked in separate runs with separate
        // sets, so an id shared between the two maps is not noticed here.
        std::unordered_set<std::string> ids;
        for (const auto& [team, batters] : teams) {
            for (size_t i = 0; i < batters.size(); ++i) {
                const std::string at = AssetCheck::At(team, i);
                const auto& b = batters[i];
                if (!CheckPlayer(check, b, at, ids)) continue;
                check.Require(IsBatterPosition(b->preferedPosition), at + ".preferedPosition",
                              "unknown position \"" + b->preferedPosition + "\"");
                for (auto [name, value] : {std::pair<const char*, int32_t>{"initialAtBat", b->initialAtBat},
                                           {"initialDoubleHits", b->initialDoubleHits},
                                           {"initialTripleHits", b->initialTripleHits},
                                           {"initialRbi", b->initialRbi},
                                           {"initialStealsAttempts", b->initialStealsAttempts},
                                           {"initialSteals", b->initialSteals}})
                    check.NotNegative(value, at + "." + name);
                check.Require(b->initialHits <= b->initialAtBat, at + ".initialHits", "more hits than at-bats");
                // Doubles, triples and home runs are each a hit as well, so together they cannot
                // exceed the hits; the remainder are singles. With 20, 5 and 30 the sum is 55,
                // which fails against 50 hits and passes against 55. The sum is widened to 64 bits
                // because three large 32-bit counts could overflow.
                check.Require(int64_t{b->initialDoubleHits} + b->initialTripleHits + b->initialHomeruns <= b->initialHits,
                              at + ".initialHits", "fewer hits than extra-base hits");
                check.Require(b->initialSteals <= b->initialStealsAttempts, at + ".initialSteals",
                              "more steals than attempts");
            }
        }
    }
};

struct PitcherRoster {
    const BaseballExistingPlayers::PitchersByTeam& teams;
    void Validate(ValidationReport& report, std::string_view file) const {
        AssetCheck check(report, file);
        std::unordered_set<std::string> ids;
        for (const auto& [team, pitchers] : teams) {
            for (size_t i = 0; i < pitchers.size(); ++i) {
                const std::string at = AssetCheck::At(team, i);
                const auto& p = pitchers[i];
                if (!CheckPlayer(check, p, at, ids)) continue;
                // Innings are a floating-point number, so they get the same finite and
                // not-negative test as the games in CheckPlayer.
                check.Require(std::isfinite(p->InitialInningsPlayed) && p->InitialInningsPlayed >= 0,
                              at + ".InitialInningsPlayed", "must be a number not below 0");
                for (auto [name, value] : {std::pair<const char*, int32_t>{"InitialWins", p->InitialWins},
                                           {"InitialLoses", p->InitialLoses},
                                           {"InitialSaves", p->InitialSaves},
                                           {"InitialSavesAttempts", p->InitialSavesAttempts}})
                    check.NotNegative(value, at + "." + name);
                // Equality is allowed: 10 saves in 10 attempts pass, 11 in 10 do not.
                check.Require(p->InitialSaves <= p->InitialSavesAttempts, at + ".InitialSaves", "more saves than attempts");
            }
        }
    }
};

template <class Map, class Roster>
std::shared_ptr<Map> LoadRoster(std::string_view resourcePath) {
    auto asset = Platform::Json::LoadAsset<Map>(resourcePath);
    // The check comes before the return, so when it throws the caller gets no map and the getters
    // below store nothing.
    ConfigAsset::ThrowIfInvalid(Roster{*asset.Value}, asset.File);
    return asset.Value;
}

// Guards both pointers below. It is held during the load as well, so threads asking at the same
// time wait for one read instead of each doing their own.
std::mutex cacheMutex;
std::shared_ptr<const BaseballExistingPlayers::BattersByTeam> cachedBatters;
std::shared_ptr<const BaseballExistingPlayers::PitchersByTeam> cachedPitchers;

} // namespace

std::shared_ptr<BaseballExistingPlayers::BattersByTeam>
BaseballExistingPlayers::LoadBatters(std::string_view resourcePath) {
    return LoadRoster<BattersByTeam, BatterRoster>(resourcePath);
}

std::shared_ptr<BaseballExistingPlayers::PitchersByTeam>
BaseballExistingPlayers::LoadPitchers(std::string_view resourcePath) {
    return LoadRoster<PitchersByTeam, PitcherRoster>(resourcePath);
}

std::shared_ptr<const BaseballExistingPlayers::BattersByTeam> BaseballExistingPlayers::GetExistingBatters() {
    std::lock_guard lock(cacheMutex);
    // If the load throws, the pointer stays empty and the lock is released, so the next call tries
    // again. The const covers the map and its lists but not the players behind the pointers: a
    // change made through one would show up for every later user of the cache.
    if (!cachedBatters) cachedBatters = LoadBatters(BATTERS_RESOURCE);
    return cachedBatters;
}

void BaseballExistingPlayers::ResetExistingBatters() {
    std::lock_guard lock(cacheMutex);
    // Drops the cache's own reference only. A caller still holding the map keeps it alive and
    // unchanged, while the next getter call reads the asset anew.
    cachedBatters.reset();
}

std::shared_ptr<const BaseballExistingPlayers::PitchersByTeam> BaseballExistingPlayers::GetExistingPitchers() {
    std::lock_guard lock(cacheMutex);
    if (!cachedPitchers) cachedPitchers = LoadPitchers(PITCHERS_RESOURCE);
    return cachedPitchers;
}

void BaseballExistingPlayers::ResetExistingPitchers() {
    std::lock_guard lock(cacheMutex);
    cachedPitchers.reset();
}

} // namespace VexoEngine20
