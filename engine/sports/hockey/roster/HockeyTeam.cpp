/*
 * Runs a club around one list, ListPlayers, whose order is the lineup. Generated and authored
 * players enter through AddNewPlayer, which appends them; OrganizePositions then regroups the list
 * into forwards, defencemen and goalies and has SetLineupOrder write the index into Order, from
 * which ResortByOrder can rebuild the sequence. The line, pair and goalie getters read the list on
 * demand, so a change of its order changes who plays at once. Payroll is summed from the contracts
 * on request, and budgets and extension offers work from those sums.
 */
#include "engine/sports/hockey/roster/HockeyTeam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/sports/hockey/game/HockeyGameConsts.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "engine/sports/hockey/season/HockeyTeamStats.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

namespace {

// Energy shifts the lineup but does not rule it: a player rated 80 with energy 50 scores 90 and
// ranks behind one rated 75 with energy 100, who scores 95.
int SortKey(const HockeyPlayer& p) { return p.GetPlayerRating() + p.Energy / 5; }

// Generated roster: 5 of each forward position, 6 defencemen, 2 goalies.
constexpr int GENERATED_COUNT[5] = {5, 5, 5, 6, 2};
// The minimum after the offseason: 4 of each forward position, 6 defencemen, 2 goalies.
constexpr int MINIMUM_COUNT[5] = {4, 4, 4, HockeyGameConsts::MIN_DEFENSE_PLAYERS_COUNT,
                                  HockeyGameConsts::MIN_GOALIES_PLAYERS_COUNT};

} // namespace

HockeyTeam::HockeyTeam(const std::string& city, const std::string& name, const std::string& color) {
    City = city;
    Name = name;
    Color = color;
    // The tactic lists start empty, so this is what gives a new club its tactics. The other
    // constructors leave them empty, and GetStrategyForLine then answers 0.
    ChangeStrategy();
}

void HockeyTeam::Visit(Platform::Archive& a) {
    SportsTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
    a.Field("PointsAllowed", PointsAllowed);
    a.Field("PointsScored", PointsScored);
    a.Field("FirstPickTeamGivenToId", FirstPickTeamGivenToId);
    a.Field("SecondPickTeamGivenToId", SecondPickTeamGivenToId);
    a.Field("MvpCount", MvpCount);
    a.Field("RookieYearCount", RookieYearCount);
    a.Field("listOffenseStrategies", listOffenseStrategies);
    a.Field("listDefenseStrategies", listDefenseStrategies);
}

// A row of another kind (a caller's mistake) ranks as the base does, by win percentage.
double HockeyTeam::GetStandingsRankingPoints(const SportsTeamStats& row) const {
    const auto* hockeyRow = dynamic_cast<const HockeyTeamStats*>(&row);
    return hockeyRow ? hockeyRow->GetSeasonPoints() : SportsTeam::GetStandingsRankingPoints(row);
}

bool HockeyTeam::IsUserTeam() const {
    auto& data = DataContainer::Instance();
    // With no save open there is no profile to load, so no user (a league built beforehand).
    if (!data.Player && !data.DataSaver) return false;
    return data.getPlayerTeamId() == Id;
}

// Contracts on the farm team count for the user's club alone, and when no farm team is found the
// roster's sum stands by itself. GenerateTeam and GetMoneyForFreeAgents both depend on this
// figure.
double HockeyTeam::currentPayroll() const {
    double payroll = CurrentContractsOf(ListPlayers);
    if (IsUserTeam())
        if (const auto farm = DataContainer::Instance().FindMinorTeam<HockeyMinorTeam>()) payroll += farm->GetCurrentPayroll();
    return payroll;
}

double HockeyTeam::nextYearPayroll() const {
    double payroll = NextYearContractsOf(ListPlayers);
    if (IsUserTeam())
        if (const auto farm = DataContainer::Instance().FindMinorTeam<HockeyMinorTeam>()) payroll += farm->GetNextYearPayroll();
    return payroll;
}

// The higher the result, the greater the need; it drops below zero once the group's ratings add up
// to more than the target. Three forwards rated 80, 75 and 70 against 300 give (300 - 225) / 100 =
// 0.75, and five rated 70 give -0.5. Entries must not be null; listTeamNeeds filters them
// beforehand.
double HockeyTeam::CalculateTeamNeedsForPlayersAtPosition(const PlayerList& players, int position, double target) {
    if (players.empty()) return 2;
    // Two goalies are enough whatever their ratings. A single one rated 80 still leaves a need of
    // (150 - 80) / 100 = 0.7.
    if (position == HockeyPlayer::POSITION_GOALIE && players.size() > 1) return 0;
    double sum = 0;
    for (const auto& p : players) sum += p->GetPlayerRating();
    return std::min(2.5, (target - sum) / 100);
}

std::vector<Pair<std::string, double>> HockeyTeam::listTeamNeeds() const {
    std::vector<Pair<std::string, double>> needs;
    for (int position = 0; position < static_cast<int>(HockeyPlayer::POSITIONS.size()); ++position) {
        PlayerList group;
        for (const auto& p : ListPlayers)
            if (p && p->PreferedPosition == position) group.push_back(p);
        // The target is a sum of ratings for the whole group, not a rating per player, so both
        // depth and quality lower the need.
        const double target = position == HockeyPlayer::POSITION_GOALIE   ? 150
                              : position == HockeyPlayer::POSITION_DEFENSE ? 400
                                                                           : 300;
        // The position's index goes in as text and is the key the caller reads the need by.
        needs.push_back({std::to_string(position), CalculateTeamNeedsForPlayersAtPosition(group, position, target)});
    }
    return needs;
}

// Authored players go in first so that the random ones fill just the gaps. Money comes after the
// contracts it has to cover, and the lineup is sorted last, when the roster is complete.
void HockeyTeam::GenerateTeam(const std::vector<std::string>& lastNames, const ExistingPlayers& existingPlayers) {
    AddExistingPlayersToTeam(existingPlayers);
    for (int position = 0; position < 5; ++position) {
        int count = 0;
        for (const auto& p : ListPlayers)
            if (p && p->PreferedPosition == position) ++count;
        // A position that already has more authored players than its quota keeps them; the loop
        // then adds none.
        for (; count < GENERATED_COUNT[position]; ++count) AddRandomPlayer(lastNames, position, -1);
    }
    // Leaves at least 5 to spend above the payroll: a payroll of 160 gives 165, one of 120 gives
    // 150.
    SetTeamMoney(std::max(currentPayroll() + 5, 150.0));
    OrganizePositions(true, false);
}

void HockeyTeam::AddExistingPlayersToTeam(const ExistingPlayers& existingPlayers) {
    if (Name == FREE_AGENTS_NAME) return;
    // The authored rosters are keyed by the club's city, not by its name.
    const PlayerList* listed = existingPlayers.find(City);
    if (!listed || listed->empty()) return;
    for (const auto& authored : *listed) {
        if (!authored) continue;
        // Each team gets its own copy; the shared resource stays untouched.
        auto player = Platform::Json::ReadShared<HockeyPlayer>(Platform::Json::Write(*authored), "existing player");
        // An entry that can't be read back, or that has no name, is skipped and its place is later
        // filled by a random player.
        if (!player || player->Name.empty()) continue;
        if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
        player->CalculateBaseStats();
        AddContractToPlayerAtTeamGen(*player);
        AddNewPlayer(player, false);
    }
}

// Any level other than the three named ones falls into the last range, not just the all-star one.
int32_t HockeyTeam::GeneratedAge(int level) {
    switch (level) {
    case SportsPlayer::PLAYER_LEVEL_ROOKIE: return RandomExtension::NextInt(19, 22);
    case SportsPlayer::PLAYER_LEVEL_NORMAL: return RandomExtension::NextInt(22, 31);
    case SportsPlayer::PLAYER_LEVEL_ELITE: return RandomExtension::NextInt(24, 32);
    default: return RandomExtension::NextInt(25, 33);
    }
}

HockeyTeam::PlayerPtr HockeyTeam::AddRandomPlayer(const std::vector<std::string>& lastNames, int position, int level) {
    // A level of -1 asks for a random one. It is settled here, before the generation, because the
    // age below depends on the same level.
    if (level == -1) level = SportsPlayer::GetRandomPlayerLevel();
    // The double modulo brings any position into 0..4, negative ones too: 7 becomes 2 and -1
    // becomes 4.
    auto player = HockeyPlayer::GeneratePlayer(ListExtensions::Sample(lastNames), ((position % 5) + 5) % 5, level, -1);
    // A generated player comes with the career his counters tell of: at age 0 he would never
    // age into the decline nor retire by age, and every contract would be a one-year one.
    if (player->Age <= 0) player->Age = GeneratedAge(level);
    AddContractToPlayerAtTeamGen(*player);
    AddNewPlayer(player, false);
    return player;
}

// Counts by preferred position and tops up to the minimum with rookies; a position at or above it
// is left alone. The newcomers stand at the end of the list, and their Order is not set until the
// lineup is organized or renumbered.
void HockeyTeam::FillEmptyPlayerSpots(const std::vector<std::string>& lastNames) {
    for (int position = 0; position < 5; ++position) {
        int count = 0;
        for (const auto& p : ListPlayers)
            if (p && p->PreferedPosition == position) ++count;
        for (; count < MINIMUM_COUNT[position]; ++count) {
            auto rookie = AddRandomPlayer(lastNames, position, SportsPlayer::PLAYER_LEVEL_ROOKIE);
            // The rookie is already in the roster and shared with it, so this still reaches the
            // listed player.
            rookie->Potential = 0;
        }
    }
}

// Rookies sign for nothing and the others for their price, but never above 25, which limits the
// payroll a generated club starts with.
void HockeyTeam::AddContractToPlayerAtTeamGen(HockeyPlayer& player) {
    const double price = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE
                             ? 0.0
                             : std::min(player.GetPlayerPrice(), 25);
    AddContractToPlayerAtTeamGen(player, price);
}

void HockeyTeam::AddContractToPlayerAtTeamGen(HockeyPlayer& player, double price) {
    // Levels 2 and 3 start from as many years as their number, the others from one, and a coin
    // toss may add a year: level 3 gets 3 or 4 years, a rookie at level 0 or 1 would get 1 or 2.
    int duration = player.PlayerLevel == 2 || player.PlayerLevel == 3 ? player.PlayerLevel : 1;
    if (RandomExtension::GetRandomBool()) ++duration;
    player.CurrentContract = std::make_shared<SportsContract>(duration, price, false, false);
}

// Ignores a null, a player of another sport and one whose Id is already in the roster. A caller
// gets no sign of that, so it must not take the call as proof that the player was added.
void HockeyTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool) {
    auto player = std::dynamic_pointer_cast<HockeyPlayer>(newPlayer);
    if (!player) return;
    for (const auto& p : ListPlayers)
        if (p && p->Id == player->Id) return;
    player->LastTeamId = Id;
    std::vector<int32_t> free;
    // Numbers run from 1 to 98, so 99 is never handed out. The number is drawn among the free
    // ones, which keeps it unique in the club, and it replaces the one the player came with; 0
    // means that none was free.
    for (int number = 1; number <= 98; ++number) {
        bool worn = false;
        for (const auto& p : ListPlayers) worn = worn || (p && p->JerseyNumber == number);
        if (!worn) free.push_back(number);
    }
    player->JerseyNumber = free.empty() ? 0 : ListExtensions::Sample(free);
    // A zero is read as base stats not yet calculated; players who already have them keep them.
    if (player->BaseFieldGoalPercentage == 0) player->CalculateBaseStats();
    ListPlayers.push_back(player);
}

void HockeyTeam::RemovePlayerById(const std::string& id) {
    std::erase_if(ListPlayers, [&](const PlayerPtr& p) { return p && p->Id == id; });
}

// Matches by the player's own Equals instead of comparing Ids here. Null entries on either side
// match nothing, so a null slot in the roster stays.
void HockeyTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    std::erase_if(ListPlayers, [&](const PlayerPtr& p) {
        return std::any_of(players.begin(), players.end(), [&](const auto& q) { return q && p && q->Equals(p.get()); });
    });
}

std::shared_ptr<SportsPlayer> HockeyTeam::getPlayerById(const std::string& id) const { return GetHockeyPlayerById(id); }

HockeyTeam::PlayerPtr HockeyTeam::GetHockeyPlayerById(const std::string& id) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == id) return p;
    return nullptr;
}

std::shared_ptr<SportsPlayer> HockeyTeam::getPlayerByName(const std::string& name) const {
    for (const auto& p : ListPlayers)
        if (p && p->Name == name) return p;
    return nullptr;
}

std::vector<std::shared_ptr<SportsPlayer>> HockeyTeam::GetListAllPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> HockeyTeam::GetBestPlayer() const {
    return ListExtensions::FirstMaxBy(ListPlayers, [](const PlayerPtr& p) { return p->GetPlayerRating(); });
}

// The three group getters keep the list's order, which lets OrganizePositions regroup the lineup
// without sorting and still preserve the coach's sequence.
HockeyTeam::PlayerList HockeyTeam::GetOffensePlayers() const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p && p->IsOffensivePlayer()) list.push_back(p);
    return list;
}

HockeyTeam::PlayerList HockeyTeam::GetDefensePlayers() const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p && p->IsDefensivePlayer()) list.push_back(p);
    return list;
}

HockeyTeam::PlayerList HockeyTeam::GetGoaliePlayers() const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p && p->IsGoalie()) list.push_back(p);
    return list;
}

namespace {

// The group's players in list order, skipping index x size of them, taking up to size.
template <class InGroup>
HockeyTeam::PlayerList Slice(const HockeyTeam::PlayerList& players, InGroup inGroup, int index, size_t size) {
    HockeyTeam::PlayerList slice;
    // Checked before the cast below, which would turn a negative index into a huge count to skip.
    if (index < 0) return slice;
    slice.reserve(size);
    // Only members of the group are counted, wherever they stand in the list. With 10 forwards and
    // a size of 3, index 1 skips three and takes the 4th to 6th, index 3 finds just the 10th, and
    // index 4 gives an empty list.
    size_t skip = static_cast<size_t>(index) * size;
    for (const auto& p : players) {
        if (!p || !inGroup(*p)) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        slice.push_back(p);
        if (slice.size() == size) break;
    }
    return slice;
}

} // namespace

HockeyTeam::PlayerList HockeyTeam::GetCurrentOffensiveLine(int line) const {
    return Slice(ListPlayers, [](const HockeyPlayer& p) { return p.IsOffensivePlayer(); }, line, 3);
}

HockeyTeam::PlayerList HockeyTeam::GetCurrentDefensiveLine(int pair) const {
    return Slice(ListPlayers, [](const HockeyPlayer& p) { return p.IsDefensivePlayer(); }, pair, 2);
}

// The starter is simply the first goalie in the list, so swapping two goalies or sorting the
// lineup changes who plays.
HockeyTeam::PlayerPtr HockeyTeam::GetCurrentGoalie() const {
    for (const auto& p : ListPlayers)
        if (p && p->IsGoalie()) return p;
    return nullptr;
}

// Without sort the players keep their relative order inside each position, but the list is still
// regrouped and the lines are still dealt out by position.
void HockeyTeam::OrganizePositions(bool sort, bool) {
    PlayerList forwards = GetOffensePlayers();
    PlayerList defense = GetDefensePlayers();
    PlayerList goalies = GetGoaliePlayers();
    if (sort) {
        // Stable sorting keeps players of equal key in their present order, so repeated calls
        // don't shuffle them.
        auto byKey = [](const PlayerPtr& a, const PlayerPtr& b) { return SortKey(*a) > SortKey(*b); };
        std::stable_sort(forwards.begin(), forwards.end(), byKey);
        std::stable_sort(defense.begin(), defense.end(), byKey);
        std::stable_sort(goalies.begin(), goalies.end(), byKey);
    }
    PlayerList byPosition[3];
    // The position is used directly as an index, so this relies on offensive players having
    // positions 0 to 2.
    for (const auto& p : forwards) byPosition[p->PreferedPosition].push_back(p);
    PlayerList ordered;
    // Three position triples; the fourth line is whoever comes next.
    for (size_t i = 0; i < 3; ++i)
        for (const auto& group : byPosition)
            if (i < group.size()) ordered.push_back(group[i]);
    // Takes the forwards not yet placed, in their sorted order whatever their position. When a
    // position has fewer than three players, the first of these also complete the third line.
    for (const auto& p : forwards)
        if (std::find(ordered.begin(), ordered.end(), p) == ordered.end()) ordered.push_back(p);
    ordered.insert(ordered.end(), defense.begin(), defense.end());
    ordered.insert(ordered.end(), goalies.begin(), goalies.end());
    // Players without a known position (none in a valid roster) are kept at the end.
    for (const auto& p : ListPlayers)
        if (p && std::find(ordered.begin(), ordered.end(), p) == ordered.end()) ordered.push_back(p);
    // Null slots were never copied, so the new list has none; ResortByOrder, which reads every
    // entry, needs that.
    ListPlayers = std::move(ordered);
    // The indices have just changed, and Order must follow them or a later ResortByOrder would
    // bring back the old lineup.
    SetLineupOrder();
}

// Returns whether any player's Order differed from his index, so a caller can tell if the lineup
// really moved.
bool HockeyTeam::SetLineupOrder() {
    bool changed = false;
    for (size_t i = 0; i < ListPlayers.size(); ++i) {
        if (!ListPlayers[i]) continue;
        // Compared before the next line overwrites the value, otherwise no change would ever be
        // seen.
        changed = changed || ListPlayers[i]->Order != static_cast<int32_t>(i);
        ListPlayers[i]->Order = static_cast<int32_t>(i);
    }
    return changed;
}

// The reverse of SetLineupOrder: the list is rebuilt from the stored Order values, which stay as
// they are. Players with equal values keep their relative places. Entries must not be null.
void HockeyTeam::ResortByOrder() {
    std::stable_sort(ListPlayers.begin(), ListPlayers.end(),
                     [](const PlayerPtr& a, const PlayerPtr& b) { return a->Order < b->Order; });
}

void HockeyTeam::InsertAtPlayerPosition(int from, int to) {
    const auto size = static_cast<int>(ListPlayers.size());
    if (from < 0 || to < 0 || from >= size || to >= size) return;
    // The two players trade places and those between them don't move: from 2 to 5 leaves 3 and 4
    // where they were. An index outside the list was refused above, with nothing changed.
    std::swap(ListPlayers[static_cast<size_t>(from)], ListPlayers[static_cast<size_t>(to)]);
    SetLineupOrder();
}

// A line without a stored tactic, or outside the list, answers 0, the same value
// SetStrategyForLine fills gaps with.
int HockeyTeam::GetStrategyForLine(int line, bool offense) const {
    const auto& list = offense ? listOffenseStrategies : listDefenseStrategies;
    if (line < 0 || static_cast<size_t>(line) >= list.size()) return 0;
    return list[static_cast<size_t>(line)];
}

void HockeyTeam::SetStrategyForLine(int line, bool offense, int strategy) {
    if (line < 0) return;
    auto& list = offense ? listOffenseStrategies : listDefenseStrategies;
    if (list.size() <= static_cast<size_t>(line)) list.resize(static_cast<size_t>(line) + 1, 0);
    list[static_cast<size_t>(line)] = strategy;
}

void HockeyTeam::ChangeStrategy() {
    for (int line = 0; line < HockeyGameConsts::LINES_COUNT; ++line) SetStrategyForLine(line, true, RandomExtension::NextInt(0, 2));
    for (int pair = 0; pair < 3; ++pair) SetStrategyForLine(pair, false, RandomExtension::NextInt(0, 2));
}

void HockeyTeam::OffersExtensionToBestPlayers() {
    double money = moneyForExtension();
    if (money <= 0) return;
    // Goes through the roster in lineup order, so earlier players have first call on the money.
    for (const auto& p : ListPlayers) {
        if (money <= 0) break;
        if (!p || !p->IsContractSoonExpiring() || p->GetPlayerRating() <= 84) continue;
        // One offer takes at most 15 percent of the room under next year's payroll: with money 200
        // and payroll 140 that is 9, even if the trade price is 12.
        const double offer = std::min<double>(p->GetPlayerPriceForTrade(), (TeamMoney() - nextYearPayroll()) * 0.15);
        // Moves on instead of stopping, since a cheaper player further down may still fit.
        if (money <= offer) continue;
        p->ListOfferedContract.push_back(std::make_shared<SportsContract>(p->GetYearsWantedForContract(), std::floor(offer),
                                                                          true, false, Id, Popularity()));
        Logger::Log(City + " is offering a contract to " + p->Name);
        // Offers are not signed contracts, so the amount is set aside here. Without it several
        // offers in one call could together exceed the budget.
        money -= std::floor(offer);
    }
}

HockeyTeam::PlayerList HockeyTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int age = isPlayerTeam ? 42 : 38;
    PlayerList retired;
    // Collected first and released afterwards, because a release erases from the list this loop
    // walks. The collected pointers also keep the player alive while RemovePlayerById compares
    // against a reference to his own Id.
    for (const auto& p : ListPlayers)
        if (p && p->ShouldRetireBecauseOfAge(age)) retired.push_back(p);
    for (const auto& p : retired) ReleasePlayer(*p);
    return retired;
}

void HockeyTeam::UpgradeTeamAfterSeason(bool reinitStats, bool changeStrategy, bool isPreseason) {
    // Runs before the loop, so the season is recorded before the players are updated or evolved.
    if (!isPreseason) SaveSeasonWar();
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        if (reinitStats) p->UpdatePlayerAfterSeason(isPreseason);
        else p->EvolvePlayerIfNeeded();
    }
    // Comes after the loop, once the players have their new state.
    reinitElo();
    if (changeStrategy) ChangeStrategy();
}

void HockeyTeam::SaveSeasonWar() {
    for (const auto& p : ListPlayers)
        if (p) p->SaveSeasonWar();
}

void HockeyTeam::AddChampionTitleToPlayers() {
    for (const auto& p : ListPlayers)
        if (p) p->AddCupTitle();
}

// Morale and energy move by the same amount, and a negative bonus lowers them.
void HockeyTeam::ApplyStadiumBonus(int bonus) {
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        p->AddOrRemoveMorale(bonus);
        p->addOrRemoveEnergy(bonus);
    }
}

void HockeyTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& p : ListPlayers)
        if (p) p->AddOrRemoveMorale(bonus);
}

void HockeyTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& p : ListPlayers)
        if (p) p->addOrRemoveEnergy(bonus);
}

int HockeyTeam::GetProjectedWins() const {
    // Also guards the division below against a zero size.
    if (ListPlayers.empty()) return 0;
    int64_t sum = 0;
    for (const auto& p : ListPlayers)
        if (p) sum += p->GetPlayerRating();
    // The average rating, cut to a whole number, stands for the wins: 80, 75 and 71 add up to 226
    // and give 75.
    return static_cast<int>(sum / static_cast<int64_t>(ListPlayers.size()));
}

void HockeyTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    constexpr int MAX_AGE = 40;        // younger than
    constexpr int MIN_GAMES = 10;      // more than
    constexpr double CHANCE = 0.1;
    constexpr int MORALE_MALUS = -16;
    for (const auto& p : ListPlayers) {
        // Both limits are strict: a player of 39 with 11 games qualifies, one of 40 or with 10
        // games does not.
        if (!p || !p->IsContractSoonExpiring() || p->Age >= MAX_AGE || p->SeasonGames <= MIN_GAMES) continue;
        // Each qualifying player gets his own draw until one succeeds, so the chance of a message
        // grows with their number: two give 1 - 0.9 x 0.9 = 19 percent. Those earlier in the
        // lineup are more likely to be the one.
        if (RandomExtension::NextDouble() >= CHANCE) continue;
        postmanEngine.SendContractExpiringMessage(*this, *p);
        p->AddOrRemoveMorale(MORALE_MALUS);
        return;
    }
}

} // namespace VexoEngine20
