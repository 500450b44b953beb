/*
 * Keeps a baseball club's two player lists in a meaningful order and derives from that order who
 * bats, who pitches next, what the payroll is and which positions need help. The first batters in
 * the list are the lineup and the rotation leads the pitcher list, so adding, sorting and rotating
 * players is how the line-ups are set. The lists hold shared pointers, so a flag or bonus applied
 * through a derived list reaches the roster itself. Sorting batters ends by assigning field
 * positions, while changes of a pitcher's role end by regrouping the staff. The farm team's
 * payroll comes from a replaceable source shared by the whole program.
 */
#include "engine/sports/baseball/roster/BaseballTeam.h"

#include <algorithm>
#include <array>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

// Returns no value when there is no farm team, which the payroll methods treat as nothing to add,
// rather than a farm team costing zero.
std::optional<BaseballTeam::MinorTeamPayroll> StoredFarmPayroll() {
    const auto farm = DataContainer::Instance().FindMinorTeam<BaseballMinorTeam>();
    if (!farm) return std::nullopt;
    return BaseballTeam::MinorTeamPayroll{farm->GetCurrentPayroll(), farm->GetNextYearPayroll()};
}

// Holds the one source all teams share. It is a local static, so it is set up on first use and
// does not depend on the initialisation order of other globals; the reference returned lets the
// setter write through it.
BaseballTeam::MinorTeamPayrollSource& MinorTeamSource() {
    static BaseballTeam::MinorTeamPayrollSource source = StoredFarmPayroll;
    return source;
}

// Folds only the letters A to Z, independently of the locale. The size check comes first because
// std::equal would otherwise read past the end of a shorter b.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

bool IsSlot(const std::string& position) {
    const auto& slots = BaseballBatter::POSITIONS_LIST;
    return std::find(slots.begin(), slots.end(), position) != slots.end();
}

// These four values name groups of positions rather than places on the field. OrganizePositions
// does not assign them as a slot, so a batter who prefers one gets the first free slot instead.
bool IsFamily(const std::string& position) {
    return position == BaseballBatter::OF_POSITION || position == BaseballBatter::UT_POSITION ||
           position == BaseballBatter::CI_POSITION || position == BaseballBatter::MI_POSITION;
}

// Enough players of a kind that the team needs no other.
constexpr size_t ENOUGH_STARTERS = 4;
constexpr size_t ENOUGH_RELIEVERS = 5;
constexpr size_t ENOUGH_AT_POSITION = 2;
// A bullpen of this many can give one back to a short rotation.
constexpr size_t BULLPEN_TO_SPARE = 4;

// A player with no current contract counts as domestic.
bool IsInternational(const BaseballPlayer& p) { return p.CurrentContract && p.CurrentContract->isInternational; }

// Null entries are skipped, so a gap in a list does not break a look-up. The iterator returned is
// a const one, which vector::erase accepts, and it is valid only until the list next changes.
template <class List>
auto FindById(const List& list, const std::string& id) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == id; });
}

template <class List>
typename List::value_type ById(const List& list, const std::string& id) {
    auto it = FindById(list, id);
    return it == list.end() ? nullptr : *it;
}

template <class List>
typename List::value_type ByName(const List& list, const std::string& name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->Name == name; });
    return it == list.end() ? nullptr : *it;
}

// `from` takes the index `to` had, once `from` is out of the list.
template <class List>
void MoveToPlaceOf(List& list, const typename List::value_type& from, const typename List::value_type& to) {
    auto fromIt = std::find(list.begin(), list.end(), from);
    auto toIt = std::find(list.begin(), list.end(), to);
    if (fromIt == list.end() || toIt == list.end() || fromIt == toIt) return;
    // The index is taken before the erase, which invalidates both iterators. In A B C D, moving B
    // to D's place gives index 3, erases to A C D and inserts at 3: A C D B. Moving D to B's place
    // gives index 1 and A D B C.
    const auto index = toIt - list.begin();
    // Copying the pointer keeps the player alive and reachable once his entry is erased.
    auto moved = *fromIt;
    list.erase(fromIt);
    list.insert(list.begin() + std::min<std::ptrdiff_t>(index, static_cast<std::ptrdiff_t>(list.size())), moved);
}

// Matches through Equals rather than by pointer, and ignores null entries in the given list. The
// whole given list may be searched for each roster entry, so the cost grows with the product of
// the two sizes.
template <class List>
void RemoveGiven(List& list, const std::vector<std::shared_ptr<SportsPlayer>>& given) {
    std::erase_if(list, [&](const auto& p) {
        return std::any_of(given.begin(), given.end(),
                           [&](const std::shared_ptr<SportsPlayer>& g) { return g && g->Equals(p.get()); });
    });
}

} // namespace

BaseballTeam::BaseballTeam() { DrawStrategies(); }

// Delegates to the default constructor so that a named team draws its strategies too.
BaseballTeam::BaseballTeam(const std::string& city, const std::string& teamName, const std::string& color)
    : BaseballTeam() {
    City = city;
    Name = teamName;
    Color = color;
}

// The order of the draws matters: swapping these lines would change which random number feeds
// which preference.
void BaseballTeam::DrawStrategies() {
    draftBattersStrategy = RandomExtension::NextInt(0, MAX_DRAFT_STRATEGY);
    draftPitchersStrategy = RandomExtension::NextInt(0, MAX_DRAFT_STRATEGY);
    teamStrategyLearner = std::make_shared<TeamStrategyLearner>();
}

// The base class goes first, then the club's own fields. Each is handed over under a fixed string,
// so a member that is renamed should keep its string if existing data is still to match.
void BaseballTeam::Visit(Platform::Archive& a) {
    SportsTeam::Visit(a);
    a.Field("listBatters", listBatters);
    a.Field("listPitchers", listPitchers);
    a.Field("stealStrategy", stealStrategy);
    a.Field("pitchingStrategy", pitchingStrategy);
    a.Field("draftBattersStrategy", draftBattersStrategy);
    a.Field("draftPitchersStrategy", draftPitchersStrategy);
    a.Field("teamStrategyLearner", teamStrategyLearner);
    a.Field("MvpBattersCount", MvpBattersCount);
    a.Field("MvpPitchersCount", MvpPitchersCount);
    a.Field("CloserYearCount", CloserYearCount);
    a.Field("RookieYearCount", RookieYearCount);
}

// ---- Derived lists ----

BaseballTeam::PitcherList BaseballTeam::ListStarters() const {
    PitcherList starters;
    starters.reserve(listPitchers.size());
    for (const auto& p : listPitchers)
        if (p && p->IsInRotation()) starters.push_back(p);
    return starters;
}

// The exact complement of ListStarters: each non-null pitcher is in one of the two lists and never
// in both.
BaseballTeam::PitcherList BaseballTeam::ListRelievers() const {
    PitcherList relievers;
    relievers.reserve(listPitchers.size());
    for (const auto& p : listPitchers)
        if (p && !p->IsInRotation()) relievers.push_back(p);
    return relievers;
}

// Copies pointers, not batters. Null entries are kept here, unlike in the pitcher lists, so a
// caller has to allow for them.
BaseballTeam::BatterList BaseballTeam::BattingLineup() const {
    const size_t count = std::min(listBatters.size(), static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT));
    return BatterList(listBatters.begin(), listBatters.begin() + static_cast<std::ptrdiff_t>(count));
}

// ---- Names and look-ups ----

BaseballTeam::BatterPtr BaseballTeam::getBatterById(const std::string& playerId) const { return ById(listBatters, playerId); }

BaseballTeam::BatterPtr BaseballTeam::getBatterByName(const std::string& playerName) const {
    return ByName(listBatters, playerName);
}

BaseballTeam::BatterPtr BaseballTeam::getBatterByPosition(const std::string& position) const {
    // Bench batters keep whatever position they last had, so one may share a slot with a fielder.
    // Searching from the front finds the lineup's man first.
    for (const auto& b : listBatters)
        if (b && EqualsIgnoreCase(b->currentPosition, position)) return b;
    return nullptr;
}

BaseballTeam::PitcherPtr BaseballTeam::getPitcherById(const std::string& playerId) const {
    return ById(listPitchers, playerId);
}

BaseballTeam::PitcherPtr BaseballTeam::getPitcherByName(const std::string& playerName) const {
    return ByName(listPitchers, playerName);
}

// Batters are searched before pitchers, so the pitcher list is read only when no batter matches.
std::shared_ptr<SportsPlayer> BaseballTeam::getPlayerById(const std::string& id) const {
    if (auto b = getBatterById(id)) return b;
    return getPitcherById(id);
}

std::shared_ptr<SportsPlayer> BaseballTeam::getPlayerByName(const std::string& playerName) const {
    if (auto b = getBatterByName(playerName)) return b;
    return getPitcherByName(playerName);
}

std::shared_ptr<SportsPlayer> BaseballTeam::GetBestPlayer() const {
    return ListExtensions::FirstMaxBy(listBatters, [](const BatterPtr& b) { return b->CareerWoba(); });
}

// Batters come first, then pitchers, each in roster order, with null entries dropped so the bonus
// methods can use every pointer directly.
std::vector<std::shared_ptr<SportsPlayer>> BaseballTeam::GetListAllPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> all;
    all.reserve(listBatters.size() + listPitchers.size());
    for (const auto& b : listBatters)
        if (b) all.push_back(b);
    for (const auto& p : listPitchers)
        if (p) all.push_back(p);
    return all;
}

// ---- Roster changes ----

void BaseballTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) {
    if (auto batter = std::dynamic_pointer_cast<BaseballBatter>(newPlayer)) {
        if (!getBatterById(batter->Id)) listBatters.push_back(batter);
        GiveJerseyNumber(*batter);
    } else if (auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(newPlayer)) {
        AddNewPitcher(pitcher, reorganizePitchingStaff);
    } else if (newPlayer) {
        Logger::LogWarning("A baseball team takes baseball players only: " + newPlayer->Id);
    }
}

void BaseballTeam::AddNewPitcher(const PitcherPtr& pitcher, bool reorganize) {
    if (!pitcher) return;
    if (!getPitcherById(pitcher->Id)) {
        // The role flags are reset only for a pitcher new to the team; one already here keeps his.
        // They are settled before the reorganising step, which then sees him in his new role.
        pitcher->IsSetAsCloser = false;
        if (pitcher->IsStarter) {
            pitcher->IsSetAsReliever = false;
            // The count of starters is used as an index, which lands right behind the rotation
            // only while the rotation leads the list. With S1 S2 R1 it is 2, giving S1 S2 new R1;
            // with R1 S1 it is 1, giving R1 new S1 until the staff is reorganised.
            const size_t at = std::min(ListStarters().size(), listPitchers.size());
            listPitchers.insert(listPitchers.begin() + static_cast<std::ptrdiff_t>(at), pitcher);
        } else {
            listPitchers.push_back(pitcher);
        }
        if (reorganize) ReorganizePitchers();
    }
    GiveJerseyNumber(*pitcher);
}

// Marks the numbers in use, then samples among the rest. Index 0 of the table is never used, so a
// number indexes its own entry, and the range check keeps 0 or an out-of-range number from writing
// outside the array.
void BaseballTeam::GiveJerseyNumber(SportsPlayer& player) const {
    std::array<bool, MAX_JERSEY_NUMBER + 1> worn{};
    auto mark = [&](int32_t number) {
        if (number >= 1 && number <= MAX_JERSEY_NUMBER) worn[static_cast<size_t>(number)] = true;
    };
    for (const auto& b : listBatters)
        if (b) mark(b->JerseyNumber);
    for (const auto& p : listPitchers)
        if (p) mark(p->JerseyNumber);
    // The player's own number is marked as well, so he always gets a different one from the number
    // he arrived with, even if no teammate wears it.
    mark(player.JerseyNumber);
    std::vector<int32_t> free;
    free.reserve(MAX_JERSEY_NUMBER);
    for (int32_t number = 1; number <= MAX_JERSEY_NUMBER; ++number)
        if (!worn[static_cast<size_t>(number)]) free.push_back(number);
    player.JerseyNumber = free.empty() ? 0 : ListExtensions::Sample(free);
}

// Works only within one list: a batter paired with a pitcher matches neither branch and nothing
// moves.
void BaseballTeam::InsertAtPlayerPosition(const std::shared_ptr<BaseballPlayer>& from,
                                          const std::shared_ptr<BaseballPlayer>& to) {
    auto fromBatter = std::dynamic_pointer_cast<BaseballBatter>(from);
    auto toBatter = std::dynamic_pointer_cast<BaseballBatter>(to);
    if (fromBatter && toBatter) {
        MoveToPlaceOf(listBatters, fromBatter, toBatter);
        return;
    }
    auto fromPitcher = std::dynamic_pointer_cast<BaseballPitcher>(from);
    auto toPitcher = std::dynamic_pointer_cast<BaseballPitcher>(to);
    if (fromPitcher && toPitcher) MoveToPlaceOf(listPitchers, fromPitcher, toPitcher);
}

// Stops after the first match, and looks among the pitchers only when no batter has the id.
void BaseballTeam::RemovePlayerById(const std::string& playerId) {
    if (auto it = FindById(listBatters, playerId); it != listBatters.end()) {
        listBatters.erase(it);
        return;
    }
    if (auto it = FindById(listPitchers, playerId); it != listPitchers.end()) listPitchers.erase(it);
}

// The player's type selects the list and his id selects the entry, so a separate copy of the
// player works as well as the roster's own object.
void BaseballTeam::releasePlayer(const SportsPlayer& player) {
    if (dynamic_cast<const BaseballBatter*>(&player)) {
        if (auto it = FindById(listBatters, player.Id); it != listBatters.end()) listBatters.erase(it);
    } else if (dynamic_cast<const BaseballPitcher*>(&player)) {
        if (auto it = FindById(listPitchers, player.Id); it != listPitchers.end()) listPitchers.erase(it);
    }
}

void BaseballTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) {
    RemoveGiven(listBatters, listFreeAgentPlayers);
    RemoveGiven(listPitchers, listFreeAgentPlayers);
}

// Replaces both lists as given: nothing is sorted, no position is assigned and no jersey number is
// drawn. A caller has to supply lists already in order or run the rotation methods afterwards.
void BaseballTeam::UpdatePlayers(BatterList batters, PitcherList pitchers) {
    listBatters = std::move(batters);
    listPitchers = std::move(pitchers);
}

// ---- Money and needs ----

void BaseballTeam::SetMinorTeamPayrollSource(MinorTeamPayrollSource source) {
    // An empty function is swapped for the default, so the stored source can always be called.
    MinorTeamSource() = source ? std::move(source) : MinorTeamPayrollSource(StoredFarmPayroll);
}

bool BaseballTeam::IsUserTeam() const {
    auto& data = DataContainer::Instance();
    // With no save open there is no profile to load, so no user (a league built beforehand).
    if (!data.Player && !data.DataSaver) return false;
    return data.getPlayerTeamId() == Id;
}

double BaseballTeam::currentPayroll() const {
    double payroll = CurrentContractsOf(GetListAllPlayers());
    // The source is called only for the user's team, so pricing another club never looks up the
    // farm team.
    if (MinorTeamSource() && IsUserTeam())
        if (auto minor = MinorTeamSource()()) payroll += minor->current;
    return payroll;
}

double BaseballTeam::nextYearPayroll() const {
    double payroll = NextYearContractsOf(GetListAllPlayers());
    if (MinorTeamSource() && IsUserTeam())
        if (auto minor = MinorTeamSource()()) payroll += minor->nextYear;
    return payroll;
}

// International players are left out of each group before it is rated, so they do not lower a need
// by their rating.
std::vector<Pair<std::string, double>> BaseballTeam::listTeamNeeds() const {
    std::vector<Pair<std::string, double>> needs;
    needs.reserve(BaseballBatter::POSITIONS_LIST.size() + 2);
    for (std::string_view slot : BaseballBatter::POSITIONS_LIST) {
        const std::string position(slot);
        PlayerList group;
        for (const auto& b : listBatters)
            if (b && !IsInternational(*b) && b->GetPositionLetter() == position) group.push_back(b);
        needs.emplace_back(position, CalculateTeamNeedsForPlayersAtPosition(group, BATTER_NEED_TOTAL, position));
    }
    auto domestic = [](const PitcherList& pitchers) {
        PlayerList group;
        // No null check is needed, because ListStarters and ListRelievers have already dropped
        // null entries.
        for (const auto& p : pitchers)
            if (!IsInternational(*p)) group.push_back(p);
        return group;
    };
    const std::string sp = BaseballPitcher::STARTER_POSITION_LETTERS;
    const std::string rp = BaseballPitcher::RELIEVER_POSITION_LETTERS;
    needs.emplace_back(sp, CalculateTeamNeedsForPlayersAtPosition(domestic(ListStarters()), PITCHER_NEED_TOTAL, sp));
    needs.emplace_back(rp, CalculateTeamNeedsForPlayersAtPosition(domestic(ListRelievers()), PITCHER_NEED_TOTAL, rp));
    return needs;
}

// Turns a group's summed ratings into a need: the weaker the group, the higher the result. One
// batter rated 60 gives (200 - 60) / 100 = 1.4; two rated 40 and 50 give (100 - 90) / 100 = 0.1.
// The result is capped above but not below, so a strong group yields a negative need.
double BaseballTeam::CalculateTeamNeedsForPlayersAtPosition(const PlayerList& listPlayers, double needTotal,
                                                            const std::string& position) const {
    const bool starters = position == BaseballPitcher::STARTER_POSITION_LETTERS;
    const bool relievers = position == BaseballPitcher::RELIEVER_POSITION_LETTERS;
    const size_t count = listPlayers.size();
    if (count == 0) return NO_PLAYER_NEED;
    // The comparison is strict, so the need drops to zero from five starters or six relievers on.
    // For batters, the same test further down does so from three.
    if ((starters && count > ENOUGH_STARTERS) || (relievers && count > ENOUGH_RELIEVERS)) return 0;
    // Counts the whole rotation, international pitchers included, while `count` covers only the
    // players passed in. A short rotation returns the flat need whatever the ratings, so this has
    // to come before the sum.
    if (starters && ListStarters().size() < static_cast<size_t>(BaseballGameConsts::IDEAL_STARTERS_COUNT))
        return NO_PLAYER_NEED;
    if (relievers && ListRelievers().size() < static_cast<size_t>(BaseballGameConsts::IDEAL_RELIEVERS_COUNT))
        return NO_PLAYER_NEED;
    if (!starters && !relievers && count > ENOUGH_AT_POSITION) return 0;
    double sum = 0;
    for (const auto& p : listPlayers)
        if (p) sum += p->GetPlayerRating();
    // Two batters at a position share it: each is wanted only half as much.
    if (count >= 2 && !starters && !relievers) needTotal /= 2;
    return std::min(MAX_NEED, (needTotal - sum) / 100);
}

int BaseballTeam::TeamDefenseRating() const {
    if (listBatters.size() < static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT)) return 0;
    int64_t total = 0;
    int64_t fielders = 0;
    // The lineup is the first nine: read in place rather than copied.
    for (size_t i = 0; i < static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT); ++i) {
        const auto& b = listBatters[i];
        // The designated hitter and empty entries leave both the sum and the divisor, so they do
        // not pull the mean down.
        if (!b || b->currentPosition == BaseballBatter::DH_POSITION) continue;
        total += b->GetRealDefenseRating();
        ++fielders;
    }
    // Integer division drops the fraction: 500 over 8 fielders gives 62. The zero test covers a
    // lineup in which nobody counted as a fielder.
    return fielders == 0 ? 0 : static_cast<int>(total / fielders);
}

// ---- Morale, energy, training ----

void BaseballTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& p : GetListAllPlayers()) p->AddOrRemoveMorale(bonus);
}

void BaseballTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& p : GetListAllPlayers()) p->addOrRemoveEnergy(bonus);
}

void BaseballTeam::applyCoachingTeamBuildingBonus() {
    if (CoachingStyle == COACHING_TEAM_BUILDING) ApplyMoraleBonus(BaseballGameConsts::COACHING_MORALE_BONUS);
}

void BaseballTeam::ChangeBatterPosition(BaseballBatter& batter, const std::string& newPosition) {
    // A batter changes position once in his career: a second change would take the points and
    // change nothing.
    if (batter.HasChangedPosition) return;
    const int price = batter.GetChangePositionPrice();
    // The price has to be strictly below the points held: a change costing 10 needs at least 11.
    // The test is against the preferred position, not the slot he currently fills.
    if (price < TrainingPoints && batter.preferedPosition != newPosition) {
        TrainingPoints -= price;
        batter.ChangePosition(newPosition, false);
    }
}

// ---- Lineup and rotation ----

void BaseballTeam::RotateLineup(bool, bool forPlayoffs) {
    RotatePitchersLineup(forPlayoffs);
    RotateBattersLineup();
}

void BaseballTeam::RotateBattersLineup() {
    // A team without a learner falls back to sorting by OPS.
    const int strategy = teamStrategyLearner ? teamStrategyLearner->getLineupSortStrategy()
                                             : TeamStrategyLearner::LINEUP_STRAT_OPS;
    auto key = [strategy](const BaseballBatter& b) {
        // Whole-number divisions: the form of the day only tips a near tie.
        const int64_t form = int64_t{b.Morale} + b.Energy;
        // The form is divided as an integer before the conversion, so it adds whole steps only:
        // under the default case a form of 199 adds 0 and 200 adds 1.
        switch (strategy) {
        case TeamStrategyLearner::LINEUP_STRAT_OBP: return b.ObpForRating() + static_cast<double>(form / 400);
        case TeamStrategyLearner::LINEUP_STRAT_SLG: return b.SluggingAverageForRating() + static_cast<double>(form / 500);
        case TeamStrategyLearner::LINEUP_STRAT_WOBA: return b.CareerWoba() + static_cast<double>(form / 400);
        default: return b.CareerOpsForRating() + static_cast<double>(form / 200);
        }
    };
    struct Keyed {
        BatterPtr batter;
        bool injured;
        double key;
    };
    // Injury and key are worked out once per batter before sorting, so the comparisons read fixed
    // values. Null entries are dropped here, which also lets the lambda dereference freely.
    std::vector<Keyed> keyed;
    keyed.reserve(listBatters.size());
    for (const auto& b : listBatters)
        if (b) keyed.push_back({b, b->IsInjured(), key(*b)});
    // Injury outranks any statistic, so an injured batter reaches the lineup only when there are
    // too few healthy ones. The stable sort leaves equal batters in their previous order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.injured != b.injured) return !a.injured;
        return a.key > b.key;
    });
    listBatters.clear();
    for (auto& k : keyed) listBatters.push_back(std::move(k.batter));
    // Has to follow the sort, because the new order decides who is in the lineup and needs a slot.
    OrganizePositions();
}

bool BaseballTeam::OrganizePositions() {
    bool changed = false;
    const size_t lineupCount = std::min(listBatters.size(), static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT));
    const auto lineupEnd = listBatters.begin() + static_cast<std::ptrdiff_t>(lineupCount);

    // A team with a catcher fields him behind the plate; a full lineup without one takes in the
    // bench's first healthy catcher in place of its ninth batter.
    auto isCatcher = [](const BatterPtr& b) { return b && b->preferedPosition == BaseballBatter::C_POSITION; };
    auto catcher = std::find_if(listBatters.begin(), lineupEnd, isCatcher);
    // A lineup shorter than full size already contains the whole roster, so there is no bench to
    // search.
    if (catcher == lineupEnd && lineupCount == static_cast<size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT)) {
        const auto bench = std::find_if(lineupEnd, listBatters.end(),
                                        [&](const BatterPtr& b) { return isCatcher(b) && !b->IsInjured(); });
        if (bench != listBatters.end()) {
            catcher = lineupEnd - 1;
            // The swap puts the ninth batter in the catcher's old bench place, so the roster keeps
            // its size. Swapping elements leaves the iterators valid, and `catcher` now points at
            // the man brought in.
            std::iter_swap(catcher, bench);
            changed = true;
        }
    }

    std::vector<std::string> taken;
    auto isTaken = [&](const std::string& slot) { return std::find(taken.begin(), taken.end(), slot) != taken.end(); };
    if (catcher != lineupEnd) {
        changed |= (*catcher)->currentPosition != BaseballBatter::C_POSITION;
        (*catcher)->currentPosition = BaseballBatter::C_POSITION;
        taken.push_back(BaseballBatter::C_POSITION);
    }
    // One pass in batting order, so earlier batters have first claim. If A and B both hold slot X,
    // A keeps it; if B prefers Y and it is free he takes it, and C, who held Y, must then move
    // when his turn comes.
    for (auto it = listBatters.begin(); it != lineupEnd; ++it) {
        BaseballBatter* b = it->get();
        if (!b || it == catcher) continue;
        if (IsSlot(b->currentPosition) && !isTaken(b->currentPosition)) {
            taken.push_back(b->currentPosition);
            continue;
        }
        changed = true;
        if (!isTaken(b->preferedPosition) && !IsFamily(b->preferedPosition) && IsSlot(b->preferedPosition)) {
            b->currentPosition = b->preferedPosition;
        } else {
            // The first free slot in list order is the last resort. Each earlier batter takes one
            // slot, so with nine slots and at most nine batters one is still free here.
            for (std::string_view slot : BaseballBatter::POSITIONS_LIST) {
                if (!isTaken(std::string(slot))) {
                    b->currentPosition = std::string(slot);
                    break;
                }
            }
        }
        taken.push_back(b->currentPosition);
    }
    return changed;
}

void BaseballTeam::RotatePitchersLineup(bool forPlayoffs) {
    // The comparator dereferences both pointers, so null entries have to go before the sort.
    std::erase(listPitchers, nullptr);
    std::stable_sort(listPitchers.begin(), listPitchers.end(), [forPlayoffs](const PitcherPtr& a, const PitcherPtr& b) {
        // The rotation always leads, so that the first of the staff is the next game's starter.
        if (a->IsInRotation() != b->IsInRotation()) return a->IsInRotation();
        // In the playoffs this returns before injury or energy is looked at, so the season ERA
        // alone orders each group.
        if (forPlayoffs) return a->SeasonEra() < b->SeasonEra();
        if (a->IsInjured() != b->IsInjured()) return !a->IsInjured();
        return a->Energy > b->Energy;
    });
}

void BaseballTeam::rotateBullpen() {
    std::erase(listPitchers, nullptr);
    std::stable_sort(listPitchers.begin(), listPitchers.end(), [](const PitcherPtr& a, const PitcherPtr& b) {
        // The fixed key puts the rotation ahead of the relievers as long as energy stays below
        // 10000. All rotation members tie on it, so the stable sort leaves the order of starters
        // untouched.
        auto key = [](const BaseballPitcher& p) { return p.IsInRotation() ? 10000 : p.Energy; };
        return key(*a) > key(*b);
    });
}

void BaseballTeam::rotateStarters() {
    // Both groups are read from the old list before it is replaced. S1 S2 S3 R1 becomes S2 S3 S1
    // R1, and any reliever standing among the starters ends up behind them.
    PitcherList staff = ListStarters();
    if (!staff.empty()) std::rotate(staff.begin(), staff.begin() + 1, staff.end());
    for (auto& reliever : ListRelievers()) staff.push_back(std::move(reliever));
    listPitchers = std::move(staff);
}

void BaseballTeam::organizeBullpen() {
    const PitcherList starters = ListStarters();
    const PitcherList relievers = ListRelievers();
    if (starters.size() > static_cast<size_t>(BaseballGameConsts::IDEAL_STARTERS_COUNT)) {
        PitcherPtr worst = starters.front();
        // The strict comparison means that the earlier pitcher is chosen when ERAs tie; the search
        // for the best reliever below works the same way. At most one pitcher is switched per
        // call.
        for (const auto& p : starters)
            if (p->Era() > worst->Era()) worst = p;
        // The local list shares its pointers with the roster, so the flag takes effect there at
        // once. The regrouping must come after it, since it sorts by the new role.
        worst->IsSetAsReliever = true;
        ReorganizePitchers();
    } else if (starters.size() <= static_cast<size_t>(BaseballGameConsts::MIN_STARTERS_COUNT) && relievers.size() >= BULLPEN_TO_SPARE) {
        PitcherPtr best = relievers.front();
        for (const auto& p : relievers)
            if (p->Era() < best->Era()) best = p;
        best->IsSetAsReliever = false;
        ReorganizePitchers();
    }
}

void BaseballTeam::ReorganizePitchers() {
    std::erase(listPitchers, nullptr);
    // Stability is what keeps the order inside each group, so a plain sort here would lose the
    // turn order of the starters.
    std::stable_sort(listPitchers.begin(), listPitchers.end(), BaseballPitcher::BULLPEN_COMPARATOR);
}

void BaseballTeam::UpdateStealsStrategy() {
    int64_t steals = 0;
    int64_t attempts = 0;
    for (const auto& b : listBatters) {
        if (!b) continue;
        steals += b->seasonSteals;
        attempts += b->seasonStealsAttempts;
    }
    // Returning early also avoids a division by zero for a team that has not tried to steal this
    // season.
    if (attempts == 0) {
        stealStrategy = 3;
        return;
    }
    // Scaled before the division, so that 13 of 20 is 65 and not a hair below.
    const double rate = static_cast<double>(steals) * 100 / static_cast<double>(attempts);
    // The thresholds are tested from the top down, so each branch needs only its lower bound: 7
    // steals in 9 tries is about 77.8, which fails 80, passes 75 and gives 4.
    if (rate >= 80) stealStrategy = 5;
    else if (rate >= 75) stealStrategy = 4;
    else if (rate >= 65) stealStrategy = 3;
    else if (rate >= 60) stealStrategy = 2;
    else stealStrategy = 1;
}

} // namespace VexoEngine20
