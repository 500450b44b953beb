// BaseballTeam: a new team's roster from the prepared players and invented ones, and the fill-in
// of a roster that ran short.
#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

namespace {

// A fill-in is there to make up the numbers: no future, the team's gender, a contract the
// team can drop.
// Where POSITIONS names the catcher.
constexpr int CATCHER_POSITION_INDEX = [] {
    // The lambda runs at compile time, so the index follows the table when the positions are
    // reordered and costs nothing at run time.
    for (size_t i = 0; i < BaseballBatter::POSITIONS.size(); ++i)
        if (BaseballBatter::POSITIONS[i] == "C") return static_cast<int>(i);
    // A table without a catcher gives -1, which the assertion below turns into a build error
    // instead of a bad index at run time.
    return -1;
}();
static_assert(CATCHER_POSITION_INDEX >= 0);

// Call it once the player has his contract: the scrub mark is set on the contract itself and is
// skipped when there is none.
void MakeFillIn(BaseballPlayer& player, int32_t gender) {
    player.Potential = 0;
    player.Gender = gender;
    if (player.CurrentContract) player.CurrentContract->IsScrubContract = true;
}

// The first player stands for the whole team. An empty list or a null first entry gives the
// fallback, which the callers set to the fill-in's own gender.
template <class List>
int32_t GenderOfFirst(const List& list, int32_t fallback) {
    return !list.empty() && list.front() ? list.front()->Gender : fallback;
}

// Each team plays with a copy of its prepared player, so the template stays as authored.
template <class T>
std::shared_ptr<T> CopyOf(const T& authored) {
    // The copy is made by writing the player to JSON and reading that text back, so it shares no
    // objects with the template, and only what the record writes reaches it.
    return Platform::Json::ReadShared<T>(Platform::Json::Write(authored), "prepared player");
}

// A generated player's age by his level: the invented career behind him takes years. (The
// generator itself leaves every new player at 0, which the retirement and value rules read.)
int32_t GeneratedAge(int32_t level) {
    // The ranges overlap on purpose of level, not of order: a higher level only shifts the range
    // upward. All-stars, and any level not named here, take the last range.
    switch (level) {
    case SportsPlayer::PLAYER_LEVEL_ROOKIE: return RandomExtension::NextInt(21, 24);
    case SportsPlayer::PLAYER_LEVEL_NORMAL: return RandomExtension::NextInt(24, 32);
    case SportsPlayer::PLAYER_LEVEL_ELITE: return RandomExtension::NextInt(25, 33);
    default: return RandomExtension::NextInt(26, 34);
    }
}

} // namespace

// Prepared players join first, invented ones fill up to the generated counts, and the money, the
// fill-in check, the rotation and the positions follow in that order because each works on the
// roster built before it.
void BaseballTeam::generateTeam(const std::vector<std::string>& listLastNames, const ExistingBatters* listExistingBatters,
                                const ExistingPitchers* listExistingPitchers, bool useRandomRoster) {
    if (Name != FREE_AGENTS_NAME && Name != SPECIAL_TEAM_NAME && !useRandomRoster)
        AddExistingPlayersToTeam(listExistingBatters, listExistingPitchers);

    // The index is also the position to generate, so prepared batters use up the first positions
    // whoever they are: with three of them, the first invented batter gets POSITIONS[3]. It
    // advances even if a batter fails to join, so the loop always ends.
    for (int index = static_cast<int>(listBatters.size()); index < GENERATED_BATTERS_COUNT; ++index) {
        const int level = SportsPlayer::GetRandomPlayerLevel();
        AddRandombatter(listLastNames, index, level, 0);
    }

    // Prepared starters count toward the starters wanted, so a team that brings its own gets fewer
    // invented ones.
    int starters = static_cast<int>(
        std::count_if(listPitchers.begin(), listPitchers.end(), [](const PitcherPtr& p) { return p && p->IsStarter; }));
    for (int i = static_cast<int>(listPitchers.size()); i < GENERATED_PITCHERS_COUNT; ++i) {
        // Starters are made until there are enough, then relievers. With 5 starters wanted, 12
        // pitchers in all and 6 prepared relievers, i runs from 6 to 11 and gives five starters
        // and one reliever.
        const bool isStarter = starters < GENERATED_STARTERS_COUNT || i < GENERATED_STARTERS_COUNT;
        if (isStarter) ++starters;
        const int level = SportsPlayer::GetRandomPlayerLevel();
        AddRandomPitcher(listLastNames, isStarter, level, 0);
    }

    // This comes after the signings so that the payroll includes their contracts. With a payroll
    // of 70 and a bonus of 10 the team gets 80, or MIN_PAYROLL if that is higher.
    SetTeamMoney(std::max(currentPayroll() + GENERATION_MONEY_BONUS, BaseballGameConsts::MIN_PAYROLL));
    FillEmptyPlayerSpots(listLastNames);
    RotatePitchersLineup(false);
    OrganizePositions();
}

void BaseballTeam::AddExistingPlayersToTeam(const ExistingBatters* listExistingBatters,
                                            const ExistingPitchers* listExistingPitchers) {
    if (Name == FREE_AGENTS_NAME) return;
    // One generic lambda serves both maps, whose player types differ. A null map, or a city
    // without an entry, adds nobody and is no error.
    auto addCopies = [this](const auto* byCity) {
        if (!byCity) return;
        const auto* templates = byCity->find(City);
        if (!templates) return;
        for (const auto& authored : *templates) {
            if (!authored) continue;
            auto copy = CopyOf(*authored);
            if (copy->Name.empty()) continue;
            // Only rookies have their potential drawn anew; the others keep the authored value.
            if (copy->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) copy->GeneratePotential();
            // This runs before the contract is made, so the price is taken from the player as this
            // call leaves him.
            copy->OnPlayerGenerated(true);
            AddContractToPlayerAtTeamGen(*copy);
            AddNewPlayer(copy, false);
        }
    };
    addCopies(listExistingBatters);
    addCopies(listExistingPitchers);
}

// The batter is returned even when the team did not take him. Callers that need to know compare
// the size of listBatters before and after.
BaseballTeam::BatterPtr BaseballTeam::AddRandombatter(const std::vector<std::string>& listLastNames, int positionIndex,
                                                      int level, double coeff) {
    const std::string name = ListExtensions::Sample(listLastNames);
    const auto& positions = BaseballBatter::POSITIONS;
    // An index outside the table, such as -1 or POSITIONS.size(), gives a shortstop. The explicit
    // string_view gives both branches of the conditional the same type.
    const std::string position(positionIndex >= 0 && static_cast<size_t>(positionIndex) < positions.size()
                                   ? positions[static_cast<size_t>(positionIndex)]
                                   : std::string_view("SS"));
    auto batter = BaseballBatter::GenerateBatter(name, position, level, coeff);
    // An age set by the generator is kept. The age must be settled before the contract, since the
    // price depends on the player's value.
    if (batter->Age <= 0) batter->Age = GeneratedAge(batter->PlayerLevel);
    AddContractToPlayerAtTeamGen(*batter);
    AddNewPlayer(batter, false);
    return batter;
}

BaseballTeam::BatterPtr BaseballTeam::AddRandomBatter(const std::vector<std::string>& listLastNames, int positionIndex) {
    const int level = SportsPlayer::GetRandomPlayerLevel();
    return AddRandombatter(listLastNames, positionIndex, level, 0);
}

// Here the pitcher joins before he gets his contract, the reverse of the batter's order, and the
// staff is reorganized after each one. As with batters, the returned pitcher may not have joined.
BaseballTeam::PitcherPtr BaseballTeam::AddRandomPitcher(const std::vector<std::string>& listLastNames, bool isStarter,
                                                        int level, double coeff) {
    const std::string name = ListExtensions::Sample(listLastNames);
    auto pitcher = BaseballPitcher::GeneratePitcher(name, level, isStarter, coeff);
    if (pitcher->Age <= 0) pitcher->Age = GeneratedAge(pitcher->PlayerLevel);
    AddNewPlayer(pitcher, false);
    AddContractToPlayerAtTeamGen(*pitcher);
    ReorganizePitchers();
    return pitcher;
}

BaseballTeam::PitcherPtr BaseballTeam::AddRandomPitcher(const std::vector<std::string>& listLastNames, bool isStarter) {
    const int level = SportsPlayer::GetRandomPlayerLevel();
    return AddRandomPitcher(listLastNames, isStarter, level, 0);
}

// Rookies play for 0; the others cost their price up to MAX_GENERATION_PRICE, so a price above the
// cap is signed at the cap.
void BaseballTeam::AddContractToPlayerAtTeamGen(BaseballPlayer& player) {
    const double price = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE
                             ? 0.0
                             : std::min<double>(player.GetPlayerPrice(), MAX_GENERATION_PRICE);
    AddContractToPlayerAtTeamGen(player, price);
}

// The level sets the length and a random flag may add a year: an all-star signs for 3 or 4 years,
// an elite player for 2 or 3, the rest for 1 or 2. An earlier contract is replaced.
void BaseballTeam::AddContractToPlayerAtTeamGen(BaseballPlayer& player, double contractPrice) {
    int32_t years = 1;
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE) years = 2;
    else if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) years = 3;
    if (RandomExtension::GetRandomBool()) ++years;
    player.CurrentContract = std::make_shared<SportsContract>(years, contractPrice, false, false);
}

// Nothing happens when a batter already prefers catching or the batters are at their maximum, so
// repeated calls do not pile up catchers.
void BaseballTeam::SignFillInCatcherIfNone(const std::vector<std::string>& listLastNames) {
    const bool hasCatcher = std::any_of(listBatters.begin(), listBatters.end(), [](const BatterPtr& b) { return b && b->preferedPosition == "C"; });
    if (hasCatcher || listBatters.size() >= static_cast<size_t>(BaseballGameConsts::MAX_BATTERS_COUNT)) return;
    const size_t before = listBatters.size();
    auto catcher = AddRandombatter(listLastNames, CATCHER_POSITION_INDEX, SportsPlayer::PLAYER_LEVEL_ROOKIE, FILL_IN_COEFF);
    // An unchanged size means the team refused him, so neither the fill-in marks nor the lineup
    // may be touched.
    if (listBatters.size() == before) return;
    MakeFillIn(*catcher, GenderOfFirst(listBatters, catcher->Gender));
    OrganizePositions();
}

// Batters, starters and relievers have separate minimums, and the method leaves early only when
// all three are met.
void BaseballTeam::FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames) {
    const auto minBatters = static_cast<size_t>(BaseballGameConsts::MIN_BATTERS_COUNT);
    const auto minStarters = static_cast<size_t>(BaseballGameConsts::MIN_STARTERS_COUNT);
    const auto minRelievers = static_cast<size_t>(BaseballGameConsts::MIN_RELIEVERS_COUNT);
    if (listBatters.size() >= minBatters && ListStarters().size() >= minStarters && ListRelievers().size() >= minRelievers)
        return;

    // Each round must add its player; one that does not (an id already on the team) ends the
    // fill-in instead of spinning, and the spot stays empty.
    while (listBatters.size() < minBatters) {
        const size_t before = listBatters.size();
        auto batter = AddRandombatter(listLastNames, RandomExtension::NextInt(0, FILL_IN_MAX_POSITION_INDEX),
                                      SportsPlayer::PLAYER_LEVEL_ROOKIE, FILL_IN_COEFF);
        if (listBatters.size() == before) {
            Logger::LogWarning("A fill-in batter could not join " + ToString() + "; the spot stays empty");
            break;
        }
        MakeFillIn(*batter, GenderOfFirst(listBatters, batter->Gender));
    }

    bool addedPitcher = false;
    // Returns whether the pitcher joined, which lets both loops below stop at the first refusal.
    auto addPitcher = [&](bool isStarter) {
        const size_t before = listPitchers.size();
        auto pitcher = AddRandomPitcher(listLastNames, isStarter, SportsPlayer::PLAYER_LEVEL_ROOKIE, FILL_IN_COEFF);
        if (listPitchers.size() == before) {
            Logger::LogWarning("A fill-in pitcher could not join " + ToString() + "; the spot stays empty");
            return false;
        }
        MakeFillIn(*pitcher, GenderOfFirst(listPitchers, pitcher->Gender));
        // An invented career can come out too good for a fill-in.
        if (pitcher->Era() < FILL_IN_MAX_ERA) pitcher->MakeReallyBad();
        addedPitcher = true;
        return true;
    };
    // The starters are counted again each round, because every signing reorganizes the staff.
    while (ListStarters().size() < minStarters)
        if (!addPitcher(true)) break;
    // Relievers are counted once, after the starters are in, so the number of rounds is fixed. The
    // comparison keeps the unsigned subtraction from wrapping: with 3 wanted and 4 present the
    // result is 0, with 1 present it is 2.
    const size_t relievers = ListRelievers().size();
    for (size_t missing = relievers < minRelievers ? minRelievers - relievers : 0; missing > 0; --missing)
        if (!addPitcher(false)) break;

    // The rotation is rebuilt once at the end, and only if a pitcher joined.
    if (addedPitcher) RotatePitchersLineup(false);
}

} // namespace VexoEngine20
