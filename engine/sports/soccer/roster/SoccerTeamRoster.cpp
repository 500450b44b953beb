// The team's roster building, contracts and money: generation, top-ups, the offseason's young
// players, the season rollover, retirements, extensions, payrolls, needs and the transfer purse.
#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/soccer/roster/SoccerGenerator.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

namespace {

constexpr int GOALKEEPER_ROLL = 95;
constexpr double REBUILDING_RATING_SUM = 50;
constexpr int REBUILDING_STAR_RATING = 90;
constexpr int YOUNG_PLAYERS_DRAWN = 10;
constexpr size_t YOUNG_PLAYERS_KEPT = 3;
constexpr int SPARE_KEEPER_RATING = 60;
constexpr int EXPIRING_MAX_AGE = 39;
constexpr int EXPIRING_MIN_GAMES = 11;
constexpr double EXPIRING_MAIL_CHANCE = 0.1;
constexpr int EXPIRING_MORALE = -16;
constexpr int MID_SEASON_REBUILD_POINTS = 20;
constexpr double EMPTY_POSITION_NEED = 2;
constexpr double NEED_CAP = 2.5;
constexpr int MIN_DRAWN_AGE = 19;
constexpr int MAX_DRAWN_AGE = 33;

using Line = SoccerPlayer::PositionType;

// Counts by natural Position, not by the place in the lineup, and passes over null entries.
int CountAt(const SoccerTeam::PlayerList& players, Line line) {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [&](const auto& p) { return p && p->Position == line; }));
}

// True in the last year of a club contract; a player with no contract or on a minor-team one does
// not count.
bool EndsThisYear(const SportsPlayer& p) {
    return p.CurrentContract && !p.CurrentContract->isMinorTeam && p.CurrentContract->remainingDuration == 1;
}

} // namespace

namespace {

// The user's minor team, whose payroll counts in his club's; none for another club.
std::shared_ptr<SoccerMinorTeam> UsersMinorTeam(const SoccerTeam& team) {
    auto& data = DataContainer::Instance();
    // An empty Id is turned away first, so a team without one cannot match a user id that is empty
    // too.
    if (!data.DataSaver || team.Id.empty() || team.Id != data.getPlayerTeamId()) return nullptr;
    return data.FindMinorTeam<SoccerMinorTeam>();
}

} // namespace

double SoccerTeam::currentPayroll() const {
    // Money moved to the transfer purse still counts as payroll, so it cannot also be spent on
    // contracts.
    double payroll = CurrentContractsOf(ListPlayers) + MoneyPayrollToTransferBalance;
    if (const auto minor = UsersMinorTeam(*this)) payroll += minor->GetCurrentPayroll();
    return payroll;
}

double SoccerTeam::nextYearPayroll() const {
    // The moved money is left out here, as UpgradeTeamAfterSeason clears it at the end of the
    // season.
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p) payroll += p->getNextYearMoneyContract();
    if (const auto minor = UsersMinorTeam(*this)) payroll += minor->GetNextYearPayroll();
    return payroll;
}

// The order matters: the roster must be complete before the payroll is summed, the team money is
// set from that payroll, and the purse is a share of the team money.
void SoccerTeam::GenerateTeam(const std::vector<std::string>& lastNames, const ExistingPlayers* existingPlayers, bool useRandomRoster,
                              const SoccerBadges* badges) {
    if (Name != FREE_AGENTS_NAME && Name != SPECIAL_TEAM_NAME && !useRandomRoster) AddExistingPlayersToTeam(existingPlayers);
    if (ListPlayers.size() < GENERATED_ROSTER_SIZE) {
        // The shortfall is fixed before the loop because each added player makes the list longer.
        const size_t missing = GENERATED_ROSTER_SIZE - ListPlayers.size();
        for (size_t i = 0; i < missing; ++i) AddRandomPlayer(lastNames, badges);
    }
    // The top-up looks at positions, not at size, so a roster of 16 with a single keeper grows to
    // 17.
    FillEmptyPlayerSpots(lastNames);
    // A payroll of 60 gives 65 and a payroll of 20 gives the minimum of 40.
    SetTeamMoney(std::max(currentPayroll() + 5, MIN_TEAM_MONEY));
    double ratings = 0;
    bool hasStar = false;
    for (const auto& p : ListPlayers) {
        ratings += p->GetPlayerRating();
        hasStar = hasStar || p->GetPlayerRating() > REBUILDING_STAR_RATING;
    }
    EconomyIsRebuilding = ratings <= REBUILDING_RATING_SUM && !hasStar;
    transferMoney = 0.25 * TeamMoney();
    // FillEmptyPlayerSpots arranges the lineup only when it adds someone, so it has to be done
    // here for the other teams.
    OrganizePositions();
}

void SoccerTeam::AddExistingPlayersToTeam(const ExistingPlayers* existingPlayers) {
    if (!existingPlayers || Name == FREE_AGENTS_NAME) return;
    // The resource is keyed by city, not by team name; a city without an entry adds nobody and
    // random players fill the roster.
    const auto* entry = existingPlayers->find(City);
    if (!entry) return;
    for (const auto& prepared : *entry) {
        if (!prepared) continue;
        // Contract, jersey number and lineup are written to the clone. Written to the prepared
        // player, they would carry over into the next team generated from the same resource.
        auto copy = Platform::DeepClone(*prepared);
        if (copy->Name.empty()) continue;
        if (copy->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) copy->GeneratePotential();
        copy->OnPlayerGenerated();
        AddContractToPlayerAtTeamGen(*copy);
        AddNewPlayer(copy, false);
    }
}

SoccerTeam::PlayerPtr SoccerTeam::AddRandomPlayer(const std::vector<std::string>& lastNames, const SoccerBadges* badges) {
    Line position = Line::Goalkeeper;
    // Rolls under 95 give an outfield player, with defence, midfield and attack equally listed;
    // the remaining rolls give a keeper.
    if (RandomExtension::RollD100() < GOALKEEPER_ROLL) {
        static constexpr Line outfield[] = {Line::Defense, Line::Middle, Line::Attack};
        position = ListExtensions::Sample(outfield);
    }
    return AddRandomPlayer(lastNames, position, 0, badges);
}

SoccerTeam::PlayerPtr SoccerTeam::AddRandomPlayer(const std::vector<std::string>& lastNames, Line position, double initialCoeff,
                                                  const SoccerBadges* badges) {
    const std::string name = lastNames.empty() ? std::string("Player") : ListExtensions::Sample(lastNames);
    const int level = SportsPlayer::GetRandomPlayerLevel();
    auto player = SoccerPlayer::GeneratePlayer(name, position, level, initialCoeff, badges);
    // The generator ages only rookies; a grown player aged 0 would never retire and skew every
    // age rule, so he gets a playing age as the league's other drawn players do.
    if (level != SportsPlayer::PLAYER_LEVEL_ROOKIE) player->Age = RandomExtension::NextInt(MIN_DRAWN_AGE, MAX_DRAWN_AGE);
    // The newcomer takes the gender of the first player, which keeps a roster uniform; an empty
    // roster falls back to 1.
    player->Gender = ListPlayers.empty() || !ListPlayers.front() ? 1 : ListPlayers.front()->Gender;
    AddContractToPlayerAtTeamGen(*player);
    AddNewPlayer(player, false);
    return player;
}

void SoccerTeam::FillEmptyPlayerSpots(const std::vector<std::string>& lastNames) {
    bool added = false;
    // The loops below end only because the generated player has the requested Position and so
    // raises CountAt by one.
    const auto addWeak = [&](Line line) {
        auto p = AddRandomPlayer(lastNames, line, TOP_UP_COEFF, nullptr);
        p->ForcePlayerToBeBad();
        // This replaces the priced contract AddRandomPlayer has just given him, so it must come
        // after that call.
        p->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
        added = true;
    };
    while (CountAt(ListPlayers, Line::Goalkeeper) < 2) addWeak(Line::Goalkeeper);
    while (CountAt(ListPlayers, Line::Defense) < 4) addWeak(Line::Defense);
    while (CountAt(ListPlayers, Line::Middle) < 3) addWeak(Line::Middle);
    while (CountAt(ListPlayers, Line::Attack) < 3) addWeak(Line::Attack);
    if (added) OrganizePositions();
}

void SoccerTeam::AddContractToPlayerAtTeamGen(SoccerPlayer& player) {
    const double price = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE ? 0 : player.GetPlayerPrice();
    // Rookies cost nothing and others at most 25, so a price of 30 is cut to 25.
    AddContractToPlayerAtTeamGen(player, std::min(price, MAX_GENERATION_CONTRACT));
}

void SoccerTeam::AddContractToPlayerAtTeamGen(SoccerPlayer& player, double contractPrice) {
    // For the two top levels the numeric level is itself the length in years, so renumbering them
    // would change contract lengths. Everyone else gets one year, and a coin toss adds one more
    // for any level.
    int years = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE || player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR
                    ? player.PlayerLevel
                    : 1;
    if (RandomExtension::GetRandomBool()) ++years;
    player.CurrentContract = std::make_shared<SportsContract>(years, contractPrice, false, false);
}

// Without a config the rookies are generated as for a men's league. Each gets one to three rounds
// of potential training before the sort, so the training decides who is kept.
void SoccerTeam::AddFakeMinorPlayers(const SeasonConfig* config) {
    auto rookies = SoccerGenerator::GenerateListPlayers(YOUNG_PLAYERS_DRAWN, SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                                        config && config->IsWomenLeague);
    for (const auto& p : rookies) {
        const int trainings = RandomExtension::NextInt(1, 3);
        for (int i = 0; i < trainings; ++i) p->ApplyPotentialTraining();
    }
    std::stable_sort(rookies.begin(), rookies.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRatingWithPotential() > b->GetPlayerRatingWithPotential(); });
    for (size_t i = 0; i < std::min(YOUNG_PLAYERS_KEPT, rookies.size()); ++i) {
        rookies[i]->CurrentContract = std::make_shared<SportsContract>(2, 0, false, false);
        AddNewPlayer(rookies[i], false);
    }
    // Starting at -1 makes a team with no keeper count as below 60. The scan runs after the
    // rookies have joined, so a good keeper among them makes the spare one unnecessary.
    int bestKeeper = -1;
    for (const auto& p : ListPlayers)
        if (p->IsGoalie()) bestKeeper = std::max(bestKeeper, p->GetPlayerRating());
    if (bestKeeper >= SPARE_KEEPER_RATING) return;
    const auto& names = DataContainer::Instance().GetListLastNames();
    const std::string name = names.empty() ? std::string("Keeper") : ListExtensions::Sample(names);
    auto keeper = SoccerPlayer::GeneratePlayer(name, Line::Goalkeeper, SportsPlayer::PLAYER_LEVEL_ROOKIE, 0,
                                               &SoccerDataContainer::Instance().GetBadges());
    keeper->CurrentLineupWing = Wing::None;
    keeper->GeneratePotential();
    keeper->CurrentContract = std::make_shared<SportsContract>(2, 0, false, false);
    AddNewPlayer(keeper, false);
    Logger::Log("We generate a minor goalie named " + keeper->Name + " with rating " + std::to_string(keeper->GetPlayerRating()));
}

void SoccerTeam::UpgradeTeamAfterSeason(bool resetStats, bool changeStrategy, bool isPreseason) {
    // The season's WAR is stored before the loop below changes the players, and not at all in
    // preseason.
    if (!isPreseason) SaveSeasonWar();
    for (const auto& p : ListPlayers) {
        if (resetStats) p->UpdatePlayerAfterSeason(isPreseason);
        else p->EvolvePlayerIfNeeded();
    }
    Elo = ELO_START;
    // This follows the loop so that the tactics are set from the players as they now are.
    if (changeStrategy) ChangeStrategy();
    // Releases the payroll held by moves to the purse; the purse keeps its money.
    if (!isPreseason) MoneyPayrollToTransferBalance = 0;
}

void SoccerTeam::AddChampionTitleToPlayers() {
    for (const auto& p : ListPlayers) p->AddCupTitle();
}

std::vector<std::shared_ptr<SportsPlayer>> SoccerTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int age = isPlayerTeam ? RETIREMENT_AGE_USER : RETIREMENT_AGE_AI;
    std::vector<std::shared_ptr<SportsPlayer>> retired;
    // Players are collected first because releasing them erases from ListPlayers, which would
    // invalidate this loop.
    for (const auto& p : ListPlayers)
        if (p->ShouldRetireBecauseOfAge(age)) retired.push_back(p);
    // RemovePlayerById receives a reference to the player's own Id. The retired list keeps him
    // alive while he is erased, so that reference stays valid.
    for (const auto& p : retired) ReleasePlayer(*p);
    return retired;
}

bool SoccerTeam::IsPlayerWorthyOfExtension(const SoccerPlayer& player) {
    // Up to 24, potential can earn an extension: a keeper with goalkeeping 45 and potential 6
    // reaches 51 and passes, while potential 5 gives 50 and does not. A young player who misses
    // here can still qualify on his present rating below.
    if (player.Age <= 24) {
        if (player.IsGoalie() && player.PotentialGoalkeeping >= 1 && player.PotentialGoalkeeping + player.GetGoalKeepingRating() > 50)
            return true;
        if (!player.IsGoalie() && player.GetPlayerRatingWithPotential() > 50) return true;
    }
    return player.GetPlayerRating() >= 50;
}

void SoccerTeam::OffersExtensionToBestPlayers() {
    // The margin stays fixed for the 15 percent cap, while budget shrinks with each offer. A
    // margin of 40 caps offers at 6; after six such offers 4 is left.
    const double margin = TeamMoney() - nextYearPayroll();
    double budget = margin;
    if (budget <= 0) return;
    for (const auto& p : ListPlayers) {
        if (budget <= 0) break;
        if (p->NextContract || !EndsThisYear(*p) || !IsPlayerWorthyOfExtension(*p)) continue;
        const double offer = std::min<double>(p->GetPlayerPriceForTrade(), EXTENSION_SHARE * margin);
        // The search goes on after a player who is too dear, since a cheaper one later in the
        // roster may still fit.
        if (!(budget > offer)) continue;
        // The offer is rounded down, and the budget is charged the same rounded sum: 3.8 becomes
        // 3.
        const double money = std::floor(offer);
        p->ListOfferedContract.push_back(
            std::make_shared<SportsContract>(p->GetYearsWantedForContract(), money, true, false, Id, Popularity()));
        Logger::Log(City + " is offering a contract to " + p->Name);
        budget -= money;
    }
}

void SoccerTeam::SendMessagesForExpiringContract(IPostmanEngine* postmanEngine) {
    for (const auto& p : ListPlayers) {
        if (p->NextContract) continue;
        if (!EndsThisYear(*p) || p->Age > EXPIRING_MAX_AGE || p->SeasonGames < EXPIRING_MIN_GAMES) continue;
        // Each eligible player has a 10 percent chance in roster order, and the first hit ends the
        // call, so at most one is affected. The second in line is chosen with a chance of 0.9 x
        // 0.1, or 9 percent.
        if (!(RandomExtension::NextDouble() < EXPIRING_MAIL_CHANCE)) continue;
        if (postmanEngine) postmanEngine->SendContractExpiringMessage(*this, *p);
        // The morale loss applies even when there is no engine to send the message.
        p->AddOrRemoveMorale(EXPIRING_MORALE);
        return;
    }
}

void SoccerTeam::AddMoneyFromPayrollToTransferMoney(double amount) {
    if (amount <= 0) return;
    // With team money 100 and a payroll of 80, a request for 30 moves 20. Adding it to the balance
    // raises the payroll to 100, so the next call finds no room left.
    const double moved = std::min(amount, TeamMoney() - currentPayroll());
    transferMoney += moved;
    MoneyPayrollToTransferBalance += moved;
}

void SoccerTeam::ConsiderRebuildAtMidSeason(const SoccerTeamStats& row) {
    // Five wins and four ties make 19 points and start a rebuild; 20 points do not. A club that is
    // already rebuilding is left alone.
    if (!EconomyIsRebuilding && 3 * row.Wins + row.Ties < MID_SEASON_REBUILD_POINTS) StartRebuilding();
}

std::vector<Pair<std::string, double>> SoccerTeam::listTeamNeeds() const {
    std::vector<Pair<std::string, double>> needs;
    static constexpr std::pair<Line, const char*> lines[] = {
        {Line::Goalkeeper, "Goalkeeper"}, {Line::Defense, "Defense"}, {Line::Middle, "Middle"}, {Line::Attack, "Attack"}};
    for (const auto& [line, name] : lines) {
        const auto group = GetListPlayersAtPosition(line);
        double value = EMPTY_POSITION_NEED;
        // Two keepers are enough, so the need is 0 whatever their ratings.
        if (line == Line::Goalkeeper && group.size() > 1) {
            value = 0;
        } else if (!group.empty()) {
            const size_t heavy = line == Line::Goalkeeper ? 1 : 4;
            double sum = 0, weights = 0;
            for (size_t i = 0; i < group.size(); ++i) {
                const double w = i < heavy ? 3 : 1;
                sum += w * group[i]->GetPlayerRating();
                weights += w;
            }
            value = std::min(NEED_CAP, sum / weights / 99.0);
        }
        needs.push_back(Pair<std::string, double>(name, value));
    }
    return needs;
}

} // namespace VexoEngine20
