/*
 * Runs a football team: its roster, its choice of plays, its generation and its offseason. The
 * order of ListPlayers carries meaning, because the players on the field are the first ones of
 * their side in that list. OrganizeTeam sorts by adjusted rating, fills the position slots and
 * hands over a new order, so code that adds players in bulk organizes once at the end. Plays come
 * from a list given by the caller, steered by the advice of StrategyLearner and by the two
 * coaching preferences, with dice deciding between them. Generation adds players first, then
 * derives the team's money from their contracts.
 */
#include "engine/sports/football/roster/FootballTeam.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <iterator>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

using Strategy = FootballGameStrategy;
using StrategyList = FootballTeam::StrategyList;

bool IsSpecialPlay(const Strategy& s) { return s.type == Strategy::TYPE_PUNT || s.type == Strategy::TYPE_FG; }

// A uniform pick among the plays that match, drawn as a pick from the filtered list would be;
// none (and no draw) when nothing matches.
template <class Match>
FootballTeam::StrategyPtr RandomPlay(const StrategyList& list, Match match) {
    // The first pass counts the matches and the second walks to the drawn one, so no filtered list
    // is built. With three matches and a draw of 1, the second match is returned; k goes down on
    // matches only, since the tests before it stop the expression early.
    int matching = 0;
    for (const auto& s : list)
        if (s && match(*s)) ++matching;
    if (matching == 0) return nullptr;
    int k = RandomExtension::NextInt(0, matching - 1);
    for (const auto& s : list)
        if (s && match(*s) && k-- == 0) return s;
    return nullptr;
}

FootballTeam::StrategyPtr PlayById(const StrategyList& list, const std::string& id) {
    for (const auto& s : list)
        if (s && s->id == id) return s;
    return nullptr;
}

FootballTeam::StrategyPtr FirstOfType(const StrategyList& list, int type) {
    for (const auto& s : list)
        if (s && s->type == type) return s;
    return nullptr;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters of b as a has. Taking
    // unsigned char keeps std::tolower defined for characters outside ASCII.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Takes the players whose code fills one of the slots, in order, until no slot is left; the
// chosen ones ordered by code come first, the others follow as they were.
FootballTeam::PlayerList FillSlots(const FootballTeam::PlayerList& players, std::vector<int32_t> slots) {
    // Callers pass players sorted by rating, best first, and without null entries, so a slot goes
    // to the best player of its code. With slots {4, 4} and guards rated 90, 80 and 70, the first
    // two are chosen and the third joins the others.
    FootballTeam::PlayerList chosen;
    FootballTeam::PlayerList others;
    for (const auto& p : players) {
        auto slot = slots.empty() ? slots.end() : std::find(slots.begin(), slots.end(), p->playerPosition);
        if (slot != slots.end()) {
            // Erasing one entry uses up one slot only; a code listed twice can still take a second
            // player.
            slots.erase(slot);
            chosen.push_back(p);
        } else {
            others.push_back(p);
        }
    }
    // Stability keeps the better player ahead within the same code.
    std::stable_sort(chosen.begin(), chosen.end(), [](const FootballTeam::PlayerPtr& a, const FootballTeam::PlayerPtr& b) {
        return a->playerPosition < b->playerPosition;
    });
    chosen.insert(chosen.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));
    return chosen;
}

} // namespace

FootballTeam::FootballTeam() : StrategyLearner(std::make_shared<FootballStrategyLearner>()) {}

FootballTeam::FootballTeam(const std::string& city, const std::string& teamName, const std::string& color)
    : FootballTeam() {
    City = city;
    Name = teamName;
    Color = color;
}

// Each field is stored under a text name of its own, after the base team's fields. The texts
// belong to the record's format, so renaming a member does not call for changing its text.
void FootballTeam::Visit(Platform::Archive& a) {
    SportsTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
    a.Field("ListCustomStrategies", ListCustomStrategies);
    a.Field("PointsScored", PointsScored);
    a.Field("PointsAllowed", PointsAllowed);
    a.Field("CoachingOffenseStrategy", CoachingOffenseStrategy);
    a.Field("CoachingDefenseStrategy", CoachingDefenseStrategy);
    a.Field("FirstPickTeamGivenToId", FirstPickTeamGivenToId);
    a.Field("SecondPickTeamGivenToId", SecondPickTeamGivenToId);
    a.Field("ThirdPickTeamGivenToId", ThirdPickTeamGivenToId);
    a.Field("FourthPickTeamGivenToId", FourthPickTeamGivenToId);
    a.Field("StrategyLearner", StrategyLearner);
}

// ---- SportsTeam ----

double FootballTeam::currentPayroll() const {
    return CurrentContractsOf(ListPlayers);
}

double FootballTeam::nextYearPayroll() const {
    return NextYearContractsOf(ListPlayers);
}

// The need falls as ratings add up: against a total of 200, players rated 80 and 70 leave 0.5,
// while three rated 80 give -0.4. A negative need therefore means the position is more than
// covered.
double FootballTeam::calculateTeamNeedsForPlayersAtPosition(const PlayerList& players, double total) {
    double sum = 0;
    for (const auto& p : players)
        if (p) sum += p->GetPlayerRating();
    return std::min(2.5, (total - sum) / 100);
}

std::vector<Pair<std::string, double>> FootballTeam::listTeamNeeds() const {
    // positions and groups run in parallel, one group per code, in the order the codes first
    // appear on the roster. A code nobody plays gets no entry in the result.
    std::vector<int32_t> positions;
    std::vector<PlayerList> groups;
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        auto it = std::find(positions.begin(), positions.end(), p->playerPosition);
        if (it == positions.end()) {
            positions.push_back(p->playerPosition);
            groups.emplace_back();
            // push_back may have moved the storage, so the iterator is taken afresh before its
            // index is computed.
            it = positions.end() - 1;
        }
        groups[static_cast<size_t>(it - positions.begin())].push_back(p);
    }
    std::vector<Pair<std::string, double>> needs;
    for (size_t i = 0; i < positions.size(); ++i) {
        // The two special-team positions are measured against 140, the others against 200: a lone
        // kicker rated 90 leaves a need of 0.5.
        const bool special = positions[i] == FootballPlayer::POSITION_KICKER ||
                             positions[i] == FootballPlayer::POSITION_KICKOFF_RETURNER;
        needs.push_back({std::to_string(positions[i]), calculateTeamNeedsForPlayersAtPosition(groups[i], special ? 140 : 200)});
    }
    return needs;
}

std::shared_ptr<SportsPlayer> FootballTeam::getPlayerById(const std::string& id) const { return getFootballPlayerById(id); }

FootballTeam::PlayerPtr FootballTeam::getFootballPlayerById(const std::string& id) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == id) return p;
    return nullptr;
}

std::shared_ptr<SportsPlayer> FootballTeam::getPlayerByName(const std::string& playerName) const {
    for (const auto& p : ListPlayers)
        if (p && EqualsIgnoreCase(p->Name, playerName)) return p;
    return nullptr;
}

std::shared_ptr<SportsPlayer> FootballTeam::GetBestPlayer() const {
    return ListExtensions::FirstMaxBy(ListPlayers, [](const PlayerPtr& p) { return p->GetPlayerRating(); });
}

std::vector<std::shared_ptr<SportsPlayer>> FootballTeam::GetListAllPlayers() const {
    return {ListPlayers.begin(), ListPlayers.end()};
}

// Players are matched by Id and not by pointer, so a separate copy of a player in the given list
// removes him too.
void FootballTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) {
    std::erase_if(ListPlayers, [&](const PlayerPtr& p) {
        return std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<SportsPlayer>& q) { return q && p && q->Id == p->Id; });
    });
}

void FootballTeam::removeGivenPlayers(const PlayerList& list) { RemoveGivenPlayers({list.begin(), list.end()}); }

// Refuses null, players of another sport and ids already on the roster, all without an exception.
// The caller learns of a refusal only from the unchanged size of ListPlayers, which is how
// AddRandomPlayer detects it.
void FootballTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganize) {
    auto player = std::dynamic_pointer_cast<FootballPlayer>(newPlayer);
    if (!player) {
        if (newPlayer) Logger::LogWarning("A football team takes football players only: " + newPlayer->Id);
        return;
    }
    if (getFootballPlayerById(player->Id)) return;
    player->LastTeamId = Id;
    // worn is indexed by the jersey number itself, so entry 0 stays unused. A number shared by two
    // players lowers free only once, and numbers outside 1..MAX_JERSEY_NUMBER are ignored, which
    // also protects the array index.
    std::array<bool, MAX_JERSEY_NUMBER + 1> worn{};
    int free = MAX_JERSEY_NUMBER;
    for (const auto& p : ListPlayers)
        if (p && p->JerseyNumber >= 1 && p->JerseyNumber <= MAX_JERSEY_NUMBER && !worn[p->JerseyNumber]) {
            worn[p->JerseyNumber] = true;
            --free;
        }
    if (free > 0) {
        // One draw picks among the free numbers: with 1 and 3 worn, k = 0 gives 2 and k = 1 gives
        // 4.
        int k = RandomExtension::NextInt(0, free - 1);
        for (int number = 1; number <= MAX_JERSEY_NUMBER; ++number)
            if (!worn[number] && k-- == 0) {
                player->JerseyNumber = number;
                break;
            }
    } else {
        // 0 stands for no number; the range test above skips it, so several players may have it.
        player->JerseyNumber = 0;
    }
    ListPlayers.push_back(player);
    if (reorganize) OrganizePositions();
}

void FootballTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& p : ListPlayers)
        if (p) p->AddOrRemoveMorale(bonus);
}

void FootballTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& p : ListPlayers)
        if (p) p->addOrRemoveEnergy(bonus);
}

// ---- Roster ----

FootballTeam::PlayerList FootballTeam::GetListPlayersOnOffense(bool onField) const {
    // With onField the walk stops at the squad size, so the answer depends on roster order, which
    // OrganizeTeam sets with the slot holders first. A short side returns fewer players.
    PlayerList list;
    for (const auto& p : ListPlayers) {
        if (onField && list.size() == PLAYERS_PER_SQUAD) break;
        if (p && p->isOffensive()) list.push_back(p);
    }
    return list;
}

FootballTeam::PlayerList FootballTeam::GetListPlayersOnDefense(bool onField) const {
    PlayerList list;
    for (const auto& p : ListPlayers) {
        if (onField && list.size() == PLAYERS_PER_SQUAD) break;
        if (p && p->isDefensive()) list.push_back(p);
    }
    return list;
}

FootballTeam::PlayerList FootballTeam::GetListPlayersOnSpecialTeam() const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p && p->isInSpecialTeam()) list.push_back(p);
    return list;
}

void FootballTeam::removePlayerById(const std::string& id) {
    auto it = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&](const PlayerPtr& p) { return p && p->Id == id; });
    if (it != ListPlayers.end()) ListPlayers.erase(it);
}

FootballTeam::PlayerList FootballTeam::getPotentialReplacementPlayers(const FootballPlayer& player, int position) const {
    PlayerList list;
    for (const auto& p : ListPlayers)
        if (p && p->playerPosition == position && p->Id != player.Id) list.push_back(p);
    return list;
}

void FootballTeam::swapPlayers(const PlayerPtr& a, const PlayerPtr& b) {
    // The exception thrown here is caught below, so a player missing from the roster leads to a
    // log entry and an unchanged order. A successful swap can change who is on the field, and
    // lasts until the next OrganizeTeam.
    try {
        auto first = std::find(ListPlayers.begin(), ListPlayers.end(), a);
        auto second = std::find(ListPlayers.begin(), ListPlayers.end(), b);
        if (first == ListPlayers.end() || second == ListPlayers.end())
            throw std::invalid_argument("swapPlayers: a player is not on the roster of " + City);
        std::iter_swap(first, second);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

FootballTeam::PlayerPtr FootballTeam::getBatterForTrade() const {
    // Walks from the last player down to index 1; index 0 is not examined. The first player above
    // rookie level with a rating over 75 is returned, otherwise the last one on the roster, or
    // null when it is empty.
    for (size_t i = ListPlayers.size(); i-- > 1;) {
        const auto& p = ListPlayers[i];
        if (p && p->PlayerLevel > SportsPlayer::PLAYER_LEVEL_ROOKIE && p->GetPlayerRating() > 75) return p;
    }
    return ListPlayers.empty() ? nullptr : ListPlayers.back();
}

void FootballTeam::AddChampionTitleToPlayers() {
    for (const auto& p : ListPlayers)
        if (p) p->AddCupTitle();
}

void FootballTeam::ApplyStadiumBonus(int bonus) {
    ApplyMoraleBonus(bonus);
    ApplyEnergyBonus(bonus);
}

void FootballTeam::ApplyCoachingTeamBuildingBonus() {
    if (CoachingStyle == COACHING_TEAM_BUILDING) ApplyMoraleBonus(5);
}

void FootballTeam::OrganizePositions() { FootballTeamHelper::OrganizeTeam(*this); }

void FootballTeam::UpdateTeamStrategy(const std::vector<std::shared_ptr<FootballStrategyContext>>& gameResults) {
    // A team can be without a learner, for instance when its record held none, so one is made
    // before it receives results.
    if (!StrategyLearner) StrategyLearner = std::make_shared<FootballStrategyLearner>();
    StrategyLearner->OnGameFinished(gameResults);
}

int FootballTeam::countPlayersAtPosition(int position) const {
    int count = 0;
    for (const auto& p : ListPlayers)
        if (p && p->playerPosition == position) ++count;
    return count;
}

bool FootballTeam::doesItHaveEnoughPlayersAtPosition(int position) const {
    return countPlayersAtPosition(position) >= getRequireNumberOfPlayersAtPosition(position);
}

int FootballTeam::getRequireNumberOfPlayersAtPosition(int position) {
    // Indexed by code minus 4; the entries for the unused codes 8 and 9 only keep the index
    // aligned. Each count is at least the number of slots OrganizeTeam fills for that code, for
    // example 5 linebackers for 3 slots. Lowering one below its slots would let a squad start
    // short of that position.
    static constexpr int32_t REQUIRED[] = {3, 3, 3, 2, 1, 1, 3, 3, 5, 3, 3}; // codes 4..14
    if (position < 4 || position > 14) return 1;
    return REQUIRED[position - 4];
}

// ---- Plays ----

FootballTeam::StrategyPtr FootballTeam::GetOffensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                                             const StrategyList& list, bool isOvertime) const {
    // The situation is the key for the learner's advice. The advice is the id of a play, or null,
    // and the overload below makes the actual choice.
    const FootballStrategyContext situation(distanceToGoal, driveNumber, driveDistance, true);
    const std::string* advised = StrategyLearner ? StrategyLearner->GetBestStrategy(situation, true) : nullptr;
    return GetOffensiveStrategy(driveNumber, distanceToGoal, list, isOvertime, advised);
}

FootballTeam::StrategyPtr FootballTeam::GetOffensiveStrategy(int driveNumber, int distanceToGoal, const StrategyList& list,
                                                             bool isOvertime, const std::string* advised) const {
    // At driveNumber 3 and more than 5 from the goal a kick comes before advice and dice: in
    // normal time 20 leads to a field goal and 40 to a punt. At 5 or closer the team plays on.
    if (driveNumber == 3 && distanceToGoal > 5) {
        const bool punt = distanceToGoal > 34 || isOvertime;
        // A playbook without the kick goes for it instead.
        if (auto kick = FirstOfType(list, punt ? Strategy::TYPE_PUNT : Strategy::TYPE_FG)) return kick;
    }
    const auto regular = [](const Strategy& s) { return !IsSpecialPlay(s); };
    // Advice is followed on a roll of 70 or more. Without advice the first test ends the
    // expression and no roll is made, so the number of random draws differs between the two cases.
    // An advised id missing from the list leads to a regular play, not to the coach's preference.
    if (advised && RandomExtension::RollD100() >= 70) {
        if (auto play = PlayById(list, *advised)) return play;
        return RandomPlay(list, regular);
    }
    StrategyPtr play;
    // This is a new roll, independent of the one above: below 60 the coach's kind of play is
    // tried, otherwise a regular play.
    if (RandomExtension::RollD100() < 60)
        play = RandomPlay(list, [this](const Strategy& s) { return s.type == CoachingOffenseStrategy; });
    else
        play = RandomPlay(list, regular);
    // A playbook without the coach's kind of play still gets a play.
    return play ? play : RandomPlay(list, regular);
}

FootballTeam::StrategyPtr FootballTeam::GetDefensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                                             const StrategyList& list) const {
    const FootballStrategyContext situation(distanceToGoal, driveNumber, driveDistance, false);
    return GetDefensiveStrategy(list, StrategyLearner ? StrategyLearner->GetBestStrategy(situation, false) : nullptr);
}

FootballTeam::StrategyPtr FootballTeam::GetDefensiveStrategy(const StrategyList& list, const std::string* advised) const {
    const auto any = [](const Strategy&) { return true; };
    StrategyPtr play;
    // Advice counts on a roll of 50 or more. If it is turned down, a second roll decides: below 70
    // a play whose counter matches the coach's defence, otherwise one from the whole list.
    if (advised && RandomExtension::RollD100() >= 50)
        play = PlayById(list, *advised);
    else if (RandomExtension::RollD100() < 70)
        play = RandomPlay(list, [this](const Strategy& s) { return s.counter == CoachingDefenseStrategy; });
    else
        play = RandomPlay(list, any);
    // Covers an advised id that is not in the list and a preference nothing matches. Null comes
    // back only when the list holds no play.
    return play ? play : RandomPlay(list, any);
}

const FootballTeam::StrategyList& FootballTeam::PlaysWithCustom(const StrategyList& catalogue, bool isOffense,
                                                                StrategyList& joined) const {
    const auto ofSide = [&](const StrategyPtr& s) { return s && s->IsOffense == isOffense; };
    // The result refers to one of the caller's two lists, so both must outlive its use. Without a
    // custom play for this side the catalogue is returned uncopied and joined is left as it was.
    if (std::none_of(ListCustomStrategies.begin(), ListCustomStrategies.end(), ofSide)) return catalogue;
    joined = catalogue;
    for (const auto& s : ListCustomStrategies)
        if (ofSide(s)) joined.push_back(s);
    return joined;
}

void FootballTeam::AddNewCustomStrategy(StrategyPtr strategy) {
    if (strategy) ListCustomStrategies.push_back(std::move(strategy));
}

void FootballTeam::RemoveCustomStrategyById(const std::string& id) {
    auto it = std::find_if(ListCustomStrategies.begin(), ListCustomStrategies.end(),
                           [&](const StrategyPtr& s) { return s && s->id == id; });
    if (it == ListCustomStrategies.end()) return;
    // The learner is told before the erase, because id may refer to the text inside the very play
    // being erased. Only offensive plays are removed from the learner.
    if ((*it)->IsOffense && StrategyLearner) StrategyLearner->DeleteStrategyNodeById(id, true);
    ListCustomStrategies.erase(it);
}

// ---- Generation ----

void FootballTeam::GenerateTeam(const std::vector<std::string>& listLastNames, const ExistingPlayers* listExistingPlayers,
                                bool useRandomRosters) {
    // The authored players are looked up by City, and ignored when random rosters are asked for.
    const PlayerList* existing = listExistingPlayers && !useRandomRosters ? listExistingPlayers->find(City) : nullptr;
    if (existing && !existing->empty()) {
        // Shuffling and resizing work on a copy of the list, so the shared roster keeps its order
        // and length. The free-agent team keeps one player drawn at random; the list is known not
        // to be empty here.
        PlayerList authored = *existing;
        if (Name == FREE_AGENTS_NAME) {
            ListExtensions::Shuffle(authored);
            authored.resize(1);
        }
        size_t copied = 0;
        for (const auto& source : authored) {
            if (copied == MAX_EXISTING_PLAYERS) break;
            if (!source) continue;
            // The list copy still shares the player objects. Writing one to JSON and reading it
            // back gives an independent player, whose contract, team and jersey number can change
            // without touching the authored one.
            auto player = Platform::Json::ReadShared<FootballPlayer>(Platform::Json::Write(*source), "existing player");
            AddContractToPlayerAtTeamGen(*player);
            AddNewPlayer(player, false);
            ++copied;
        }
    }
    // A roster of 23 or fewer receives one more player for each offensive code 0..7, whatever it
    // already has. Starting from nothing that makes 8, and the loop below adds random codes up to
    // 20.
    if (ListPlayers.size() <= 23) {
        for (int index = 0; index <= 7; ++index)
            if (auto p = AddRandomPlayer(listLastNames, index)) AddContractToPlayerAtTeamGen(*p);
    }
    while (ListPlayers.size() < 20) {
        auto p = AddRandomPlayer(listLastNames, RandomExtension::NextInt(0, 16));
        // A refused player leaves the size unchanged, so the loop stops instead of risking endless
        // repeats.
        if (!p) break;
        AddContractToPlayerAtTeamGen(*p);
    }
    // Runs after the random additions, so that those count towards the required numbers and only
    // the gaps are filled.
    fillEmptyPlayerSpots(listLastNames);
    CoachingOffenseStrategy = RandomExtension::NextInt(0, 2);
    CoachingDefenseStrategy = RandomExtension::NextInt(0, 2);
    // Needs the contracts of the whole roster, fillers included, so it must stay after the last
    // addition. A payroll of 120 gives the team 125.
    SetTeamMoney(currentPayroll() + 5);
    FootballTeamHelper::OrganizeTeam(*this);
}

FootballTeam::PlayerPtr FootballTeam::AddRandomPlayer(const std::vector<std::string>& names, int positionIndex) {
    int level = SportsPlayer::GetRandomPlayerLevel();
    // A rookie result is drawn once more and the second result stands, which makes rookies rarer:
    // a chance of 1 in 5 would become 1 in 25.
    if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) level = SportsPlayer::GetRandomPlayerLevel();
    return AddRandomPlayer(names, positionIndex, level, 0.0);
}

FootballTeam::PlayerPtr FootballTeam::AddRandomPlayer(const std::vector<std::string>& names, int positionIndex,
                                                      int level, double coeff) {
    const std::string name = ListExtensions::Sample(names);
    // Codes 8 and 9 name no position, so they are replaced by an offensive code from 0 to 7.
    if (positionIndex == 8 || positionIndex == 9) positionIndex = RandomExtension::NextInt(0, 7);
    auto player = FootballPlayer::generatePlayer(name, positionIndex, level, coeff);
    const size_t before = ListPlayers.size();
    AddNewPlayer(player, false);
    return ListPlayers.size() == before ? nullptr : player;
}

FootballTeam::PlayerPtr FootballTeam::AddRandomPlayer(const std::vector<std::string>& names, int level, double coeff,
                                                      int position) {
    // -1 asks for a random position among 0..14, which leaves out the kicker and the returner. The
    // level comes before the position in this overload, unlike in the one above, so take care with
    // the argument order.
    if (position == -1) position = RandomExtension::NextInt(0, 14);
    return AddRandomPlayer(names, position, level, coeff);
}

void FootballTeam::fillEmptyPlayerSpots(const std::vector<std::string>& listLastNames) {
    for (int code = 0; code <= 16; ++code) {
        if (code == 8 || code == 9) continue;
        // Adds players until the position has its required number; a position already covered is
        // left alone.
        while (!doesItHaveEnoughPlayersAtPosition(code)) {
            auto p = AddRandomPlayer(listLastNames, code, SportsPlayer::PLAYER_LEVEL_ROOKIE, SportsPlayer::ROOKIE_LEVEL_COEFF);
            if (!p) break; // an id already on the roster: nothing was added
            // The level changes only after generation, so the counters are those of a rookie while
            // the player counts as a normal one. He is kept modest: a line rating of 75 drops to
            // 60 and one of 40 stays, the contract is one year for no money, and his potential is
            // 0.
            p->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
            for (int32_t* rating : {&p->offensiveLinePassingRating, &p->offensiveLineRunningRating,
                                    &p->defensiveLinePassingRating, &p->defensiveLineRunningRating})
                *rating = std::min(*rating, 60);
            p->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
            p->Potential = 0;
        }
    }
}

void FootballTeam::AddContractToPlayerAtTeamGen(FootballPlayer& player) {
    const bool rookie = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // A rookie costs nothing; for others the price is held between 1 and MAX_GENERATION_PRICE.
    const double money = rookie ? 0 : std::max(1.0, std::min<double>(player.GetPlayerPrice(), MAX_GENERATION_PRICE));
    // For the elite and all-star levels the level's own number serves as the contract length, so
    // changing those constants changes contracts. Other levels start from one year, and a random
    // draw may give non-rookies one more.
    int years = (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE || player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR)
                    ? player.PlayerLevel
                    : 1;
    if (!rookie && RandomExtension::GetRandomBool()) ++years;
    player.CurrentContract = std::make_shared<SportsContract>(years, money, false, false);
}

// ---- Offseason ----

void FootballTeam::offersExtensionToBestPlayers() {
    double budget = getMoneyForExtension();
    if (budget <= 0) return;
    for (const auto& p : ListPlayers) {
        if (budget <= 0) break;
        if (!p || !p->IsContractSoonExpiring() || p->GetPlayerRating() < 85) continue;
        if (EconomyIsRebuilding && p->Age >= 30) continue;
        // The offer is the trade price or 15 % of the money left after next year's payroll,
        // whichever is lower: 200 of money and 120 of payroll allow 12.
        double offer = std::min<double>(p->GetPlayerPriceForTrade(), (TeamMoney() - nextYearPayroll()) * 0.15);
        // The team's economy style then lowers the offer, by a fixed ceiling or by a discount
        // rounded to a whole number; 10 becomes 8 when negotiating.
        switch (EconomyStrategy) {
        case ECONOMY_STRATEGY_RESTRICTIVE: offer = std::min(offer, 32.0); break;
        case ECONOMY_STRATEGY_VERY_RESTRICTIVE: offer = std::min(offer, 24.0); break;
        case ECONOMY_STRATEGY_SABERMETRICS:
            offer = Platform::RoundHalfToEvenToInt(offer * RandomExtension::NextDouble(0.75, 0.95));
            break;
        case ECONOMY_STRATEGY_NEGOTIATE: offer = Platform::RoundHalfToEvenToInt(offer * 0.8); break;
        default: break;
        }
        int years = p->GetYearsWantedForContract();
        if (EconomyIsRebuilding) years = std::min(years, 3);
        // An offer must stay strictly below the budget, and one that does not fit is skipped
        // without ending the loop. With 20 to spend, 12 is offered, a following 9 is passed over
        // and a 7 after it still goes out. Roster order therefore decides who is served first.
        if (budget > offer) {
            p->ListOfferedContract.push_back(std::make_shared<SportsContract>(years, offer, true, false, Id, Popularity()));
            Logger::Log(City + OFFERING_CONTRACT_LOG + p->Name);
            budget -= offer;
        }
    }
}

void FootballTeam::sendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    // The chance is a single-precision tenth, widened.
    constexpr double MAIL_CHANCE = static_cast<double>(0.1f);
    constexpr int MORALE_MALUS = -16;
    for (const auto& p : ListPlayers) {
        if (!p || !p->IsContractSoonExpiring()) continue;
        // One draw is made for each player with an expiring contract, so about one in ten gets the
        // message and loses morale.
        if (!(RandomExtension::NextDouble() < MAIL_CHANCE)) continue;
        postmanEngine.SendContractExpiringMessage(*this, *p);
        p->AddOrRemoveMorale(MORALE_MALUS);
    }
}

FootballTeam::PlayerList FootballTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int age = isPlayerTeam ? GameConsts::AGE_TO_RETIRE_FOR_GOOD : GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;
    PlayerList retired;
    // Players are collected first and released afterwards, so that ListPlayers is not walked while
    // players leave it. The retired list also keeps them alive for the caller.
    for (const auto& p : ListPlayers)
        if (p && p->ShouldRetireBecauseOfAge(age)) retired.push_back(p);
    for (const auto& p : retired) releasePlayer(*p);
    return retired;
}

void FootballTeam::upgradeTeamAfterSeason(bool shouldChangeStrategy, bool isPreseason) {
    for (const auto& p : ListPlayers)
        if (p) p->UpdatePlayerAfterSeason(isPreseason);
    reinitElo();
    // A change of strategy drops what the learner knows together with the coaching preferences;
    // otherwise both carry over into the new season.
    if (shouldChangeStrategy) {
        if (StrategyLearner) StrategyLearner->Reset();
        CoachingOffenseStrategy = RandomExtension::NextInt(0, 2);
        CoachingDefenseStrategy = RandomExtension::NextInt(0, 2);
    }
    PointsScored = 0;
    PointsAllowed = 0;
}

// ---- Squads ----

void FootballTeamHelper::OrganizeTeam(FootballTeam& team) {
    // The adjusted rating is computed once per player and kept beside him for the sort. An injured
    // player rated 90 counts as 72 and falls behind a healthy one rated 75.
    struct Rated {
        FootballTeam::PlayerPtr player;
        int rating;
    };
    std::vector<Rated> rated;
    rated.reserve(team.ListPlayers.size());
    // Null entries are dropped here, which FillSlots and OrganizeSpecialTeam rely on when they
    // dereference players.
    for (const auto& p : team.ListPlayers)
        if (p) rated.push_back({p, p->GetPlayerRatingAdjusted()});
    // Equal ratings keep their present order, so organizing again does not shuffle equals.
    std::stable_sort(rated.begin(), rated.end(), [](const Rated& a, const Rated& b) { return a.rating > b.rating; });
    FootballTeam::PlayerList offence, defence, special, others;
    for (auto& r : rated) {
        if (r.player->isOffensive()) offence.push_back(std::move(r.player));
        else if (r.player->isDefensive()) defence.push_back(std::move(r.player));
        else if (r.player->isInSpecialTeam()) special.push_back(std::move(r.player));
        else others.push_back(std::move(r.player)); // a code of no squad stays on the roster, last
    }
    const auto append = [](FootballTeam::PlayerList& to, FootballTeam::PlayerList from) {
        to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    };
    // Offence, defence, special team and the rest follow one another, each with its slot holders
    // in front.
    FootballTeam::PlayerList roster = ReorganizeOffense(offence);
    roster.reserve(rated.size());
    append(roster, OrganizeDefenseTeam(defence));
    append(roster, OrganizeSpecialTeam(special));
    append(roster, std::move(others));
    team.onTeamOrganized(std::move(roster));
}

FootballTeam::PlayerList FootballTeamHelper::ReorganizeOffense(const FootballTeam::PlayerList& players) {
    // Eleven slots: one for each code 0..7 and a second guard, tackle and wide receiver. If nobody
    // fits a slot, the best remaining offensive player moves up into the first eleven.
    return FillSlots(players, {0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6});
}

FootballTeam::PlayerList FootballTeamHelper::OrganizeDefenseTeam(const FootballTeam::PlayerList& players) {
    // The second 12 group makes three linebackers; the order of the slots does not matter, since
    // the chosen players are sorted by code.
    return FillSlots(players, {10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 12});
}

FootballTeam::PlayerList FootballTeamHelper::OrganizeSpecialTeam(const FootballTeam::PlayerList& players) {
    FootballTeam::PlayerList ordered;
    std::vector<bool> taken(players.size(), false);
    // The best kicker goes first and the best returner after him, as the input is sorted by rating
    // and the loop breaks at the first match. Without a kicker the returner moves to the front;
    // everyone else follows in the order given.
    for (int code : {FootballPlayer::POSITION_KICKER, FootballPlayer::POSITION_KICKOFF_RETURNER})
        for (size_t i = 0; i < players.size(); ++i)
            if (!taken[i] && players[i]->playerPosition == code) {
                taken[i] = true;
                ordered.push_back(players[i]);
                break;
            }
    for (size_t i = 0; i < players.size(); ++i)
        if (!taken[i]) ordered.push_back(players[i]);
    return ordered;
}

} // namespace VexoEngine20
