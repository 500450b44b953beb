/*
 * Plays the farm team's game days, works out its league table and runs its idle economy, rookie
 * training and coach staff. HandleMinorTeam drives a day: it draws the result, updates the farm,
 * its coach and one rival, then lets the remaining rivals meet. Rank and standings are computed on
 * demand from the win and loss counts here and in ListAiTeams, so no rank is stored.
 * UpgradeTeamAfterSeason closes a season by awarding the title from those counts before it zeroes
 * them. A new coach comes in through RecruitCoach, which also wipes the training progress.
 */
#include "engine/league/minor/MinorTeam.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/UniversityEngine.h"
#include "platform/system/Numeric.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

// With no university metadata the count is 0, so coach generation still gets a number.
int32_t UniversitiesCount() {
    const auto& metadatas = UniversityEngine::GetInstance().UniversityMetadatas;
    return metadatas ? static_cast<int32_t>(metadatas->ListMetadatas.size()) : 0;
}

} // namespace

// Draws an id for a new team. The LoadTag constructor draws none and leaves the id for Visit to
// fill.
MinorTeam::MinorTeam() : id(RandomExtension::GenerateId()) {}

// Delegates to the default constructor so that the id is drawn here too.
MinorTeam::MinorTeam(std::string name, std::string color) : MinorTeam() {
    Name = std::move(name);
    Color = std::move(color);
}

// A fraction from 0 to 1: 3 wins and 1 loss give 0.75. The sum is widened to 64 bits so that two
// large counts cannot overflow, and a team with no games gets 0 instead of a division by zero.
double MinorTeam::WinningPercentage() const {
    const int64_t games = int64_t{Wins} + Losses;
    return games == 0 ? 0.0 : static_cast<double>(Wins) / static_cast<double>(games);
}

void MinorTeam::FillNewMinorTeam(const std::vector<std::shared_ptr<TeamName>>& listTeamNames,
                                 const std::vector<std::shared_ptr<VexoEngine20::City>>& listCities,
                                 const std::vector<std::string>& listLastNames) {
    if (auto name = ListExtensions::Sample(listTeamNames)) {
        Name = name->name;
        Logo = name->logo;
    }
    // Just the colour is taken from the drawn city. City stays empty, which makes
    // GetTeamCompleteName and GetStandings use the parent team's city.
    if (auto city = ListExtensions::Sample(listCities)) Color = city->color;
    CoachName = ListExtensions::Sample(listLastNames);
    // One entry stands for one generator owned. The stored 0 is a filler, as the code here reads
    // the length of these lists and not their values.
    ListFansGenerators.push_back(0);
    GenerateDefaultCoach();
    GenerateAiTeams(*this, listTeamNames, listCities, listLastNames);
}

void MinorTeam::GenerateAiTeams(MinorTeam& minorTeam, const std::vector<std::shared_ptr<TeamName>>& listTeamNames,
                                const std::vector<std::shared_ptr<VexoEngine20::City>>& listCities,
                                const std::vector<std::string>& listLastNames) {
    // Rivals draw from unlocked names only, while the farm team itself draws from the full list.
    // Nothing here stops two rivals from drawing the same name.
    std::vector<std::shared_ptr<TeamName>> unlocked;
    for (const auto& n : listTeamNames)
        if (n && !n->isLocked) unlocked.push_back(n);
    // The old rivals go first, so a second call replaces the league instead of growing it past
    // AI_TEAMS_COUNT.
    minorTeam.ListAiTeams.clear();
    for (int i = 0; i < AI_TEAMS_COUNT; ++i) {
        auto team = std::make_shared<AiMinorTeam>();
        if (auto name = ListExtensions::Sample(unlocked)) {
            team->Name = name->name;
            team->Logo = name->logo;
        }
        if (auto city = ListExtensions::Sample(listCities)) {
            team->City = city->name;
            team->Color = city->color;
        }
        team->CoachName = ListExtensions::Sample(listLastNames);
        team->GenerateCoachSkill();
        minorTeam.ListAiTeams.push_back(std::move(team));
    }
}

// With City empty, a parent team in Springfield and the name Foxes, this gives "The Springfield
// Foxes".
std::string MinorTeam::GetTeamCompleteName(const SportsTeam& team) const {
    return "The " + (City.empty() ? team.City : City) + " " + Name;
}

// Ranks by win percentage, with ties sharing the best place. If the farm has 0.5 and its rivals
// 0.6, 0.5 and 0.4, the sorted values are 0.6, 0.5, 0.5, 0.4; the first 0.5 is at index 1, so the
// rank is 2. The exact comparison in the search works because the value looked for is the very one
// that was added.
int32_t MinorTeam::GetDivisionRank() const {
    // Before its first game the farm ranks first, whatever the rivals have done.
    if (Wins + Losses == 0) return 1;
    const double mine = WinningPercentage();
    std::vector<double> values;
    for (const auto& t : ListAiTeams)
        if (t) values.push_back(t->GetWinPercentage());
    values.push_back(mine);
    std::stable_sort(values.begin(), values.end(), std::greater<>());
    const auto at = std::find(values.begin(), values.end(), mine);
    return static_cast<int32_t>(at - values.begin()) + 1;
}

// Returns the rivals' shared objects plus a row built for this call, so a change to a rival's row
// reaches ListAiTeams but a change to the farm's row is lost. The farm's row carries the parent
// team's Id, by which a caller can pick it out.
std::vector<std::shared_ptr<AiMinorTeam>> MinorTeam::GetStandings(const SportsTeam& coachTeam) const {
    auto row = std::make_shared<AiMinorTeam>(Platform::LoadTag{});
    row->Id = coachTeam.Id;
    row->City = City.empty() ? coachTeam.City : City;
    row->Name = Name;
    row->Wins = Wins;
    row->Loses = Losses;
    std::vector<std::shared_ptr<AiMinorTeam>> table;
    for (const auto& t : ListAiTeams)
        if (t) table.push_back(t);
    // Added last on purpose for ties: the stable sort keeps this order, so the farm is listed
    // below rivals with an equal percentage, even though GetDivisionRank gives it the shared
    // better rank.
    table.push_back(row);
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& a, const auto& b) { return a->GetWinPercentage() > b->GetWinPercentage(); });
    return table;
}

// Takes the list by value, so removing the first team leaves the caller's list whole. With 9
// rivals, 8 remain and play 4 games.
void MinorTeam::GenerateAiGames(std::vector<std::shared_ptr<AiMinorTeam>> listShuffledTeams) {
    if (listShuffledTeams.empty()) return;
    listShuffledTeams.erase(listShuffledTeams.begin());
    // An odd team out sits the day out rather than playing a team that is not there.
    for (size_t i = 0; i + 1 < listShuffledTeams.size(); i += 2) {
        auto& first = *listShuffledTeams[i];
        auto& second = *listShuffledTeams[i + 1];
        // Only the first team's coach skill counts: a skill of 10 makes a roll below 60 a win. The
        // second team gets the opposite result, so each game adds one win and one loss to the
        // league.
        const bool firstWins = RandomExtension::RollD100() < first.CoachSkill + 50;
        first.OnGamePlayed(firstWins);
        second.OnGamePlayed(!firstWins);
    }
}

bool MinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IPostmanEngine* postmanEngine) {
    // Copies the pointers, not the teams: the shuffle leaves the order of ListAiTeams alone, while
    // the results still land on the league's own teams.
    auto shuffled = ListAiTeams;
    ListExtensions::Shuffle(shuffled);
    const bool hasWon = DrawMinorGameResult(hasBigLeagueTeamWon);
    const auto coach = CoachOfTheDay();
    // Read before OnGameEnd changes the coach. The mail goes out only when this was false and
    // turns true after the win, so a coach who waits with a level-up is not announced again after
    // each game.
    const bool couldLevelUp = coach && coach->CanLevelUp();
    // The front team is the day's opponent and gets its result below. GenerateAiGames drops that
    // same front entry, so the list must not be reordered in between, or one rival would play
    // twice and another not at all.
    const auto opponent = shuffled.empty() ? nullptr : shuffled.front();
    if (hasWon) {
        ++Wins;
        if (coach) coach->OnGameEnd(true);
        GivePotentialTrainingToPlayers(GetListPlayers());
        if (opponent) opponent->OnGamePlayed(false);
        if (!couldLevelUp && coach && coach->CanLevelUp() && postmanEngine)
            if (const auto& send = LeagueMessages::Slots().SendMinorCoachLevelUpMessage) send(*postmanEngine, foundTeam, *this);
    } else {
        ++Losses;
        if (coach) coach->OnGameEnd(false);
        if (opponent) opponent->OnGamePlayed(true);
    }
    GenerateAiGames(shuffled);
    return hasWon;
}

// Runs in three passes, and HandleMinorTeam calls it on wins only: trainable rookies gain points,
// injured players rest, and players no longer in the list lose points.
void MinorTeam::GivePotentialTrainingToPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers) {
    for (const auto& player : listPlayers) {
        if (!player || !CanPlayerBeTrained(*player) || player->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE) continue;
        int32_t& entry = MapPlayerIdAndTraining[player->Id];
        ++entry;
        // The point above is given for the win itself; the extra ones need a coach and a roll
        // under the threshold the sport sets for this player.
        if (MinorCoach && RandomExtension::RollD100() < GetTrainingThreshold(*player)) entry += GetTrainingPointPerWin();
        // The bar rises with TrainingBonus: at 0 the player trains once he has more than 10
        // points, at 2 once he has more than 30. Points beyond the bar are not carried over.
        if (entry > 10 * player->TrainingBonus + 10) {
            // Ends the life of the entry that the reference above points to, so it must not be
            // used after this line.
            MapPlayerIdAndTraining.erase(player->Id);
            player->TrainPlayer();
        }
    }
    for (const auto& player : listPlayers)
        if (player && player->IsInjured()) player->RestForInjury(true);
    // Ids are collected first and erased afterwards, because erasing inside the loop would change
    // the map while it is being walked.
    std::vector<std::string> gone;
    for (auto& entry : MapPlayerIdAndTraining) {
        const std::string& playerId = entry.first;
        const bool inList = std::any_of(listPlayers.begin(), listPlayers.end(),
                                        [&](const auto& p) { return p && p->Id == playerId; });
        if (inList) continue;
        // An absent player loses one point per call and is forgotten at zero: 3 points last for
        // three wins. One who returns earlier goes on from what is left.
        if (--entry.second <= 0) gone.push_back(playerId);
    }
    for (const auto& playerId : gone) MapPlayerIdAndTraining.erase(playerId);
}

std::shared_ptr<IdleGenerator> MinorTeam::getGeneratorForRevenueType(const IdleGeneratorsData& data,
                                                                     const std::vector<int32_t>& list,
                                                                     int32_t revenueType) const {
    auto generator = data.getGeneratorByRevenueType(revenueType);
    // Writes the number owned into the generator before handing it out, so callers read price,
    // level and revenue for this team's list. Null means the data has no generator of that type.
    if (generator) generator->Count = static_cast<int32_t>(list.size());
    return generator;
}

// Fans and Money are credited here and keep their fractions. Training points are not stored: they
// are returned as a whole number for the caller to use, with the fraction cut off.
int32_t MinorTeam::GeneratePoints(const IdleGeneratorsData& data) {
    if (auto fans = getGeneratorForRevenueType(data, ListFansGenerators, REVENUE_TYPE_FANS)) Fans += fans->getRevenuePerClick();
    if (auto money = getGeneratorForRevenueType(data, ListMoneyGenerators, REVENUE_TYPE_MONEY)) Money += money->getRevenuePerClick();
    auto training = getGeneratorForRevenueType(data, ListTrainingPointsGenerators, REVENUE_TYPE_TRAINING);
    return training ? Platform::TruncateToInt(training->getRevenuePerClick()) : 0;
}

// Checks everything before it changes anything, so a refused purchase leaves both list and
// currency as they were. Having exactly the price is enough: 50 with a price of 50 buys and leaves
// 0.
bool MinorTeam::BuyGenerator(const IdleGeneratorsData& data, std::vector<int32_t>& list, int32_t revenueType,
                             double& currency) {
    auto generator = getGeneratorForRevenueType(data, list, revenueType);
    if (!generator) return false;
    const int32_t price = generator->getNextLevelPrice();
    if (generator->Count >= generator->maxLevel || currency < price) return false;
    list.push_back(0);
    currency -= price;
    return true;
}

bool MinorTeam::addFanGenerator(const IdleGeneratorsData& data) { return BuyGenerator(data, ListFansGenerators, REVENUE_TYPE_FANS, Fans); }
// Paid in fans, as fan generators are; training generators below are paid in money. The currencies
// thus form a chain from fans to money to training.
bool MinorTeam::addMoneyGenerator(const IdleGeneratorsData& data) {
    return BuyGenerator(data, ListMoneyGenerators, REVENUE_TYPE_MONEY, Fans);
}
bool MinorTeam::addTrainingGenerator(const IdleGeneratorsData& data) {
    return BuyGenerator(data, ListTrainingPointsGenerators, REVENUE_TYPE_TRAINING, Money);
}

// Fills each list up to its maxLevel free of charge. A list already that long is left alone, and a
// type without a generator is skipped.
void MinorTeam::LevelUpMaxGenerators(const IdleGeneratorsData& data) {
    auto fill = [&](std::vector<int32_t>& list, int32_t type) {
        if (auto g = data.getGeneratorByRevenueType(type))
            while (static_cast<int32_t>(list.size()) < g->maxLevel) list.push_back(0);
    };
    fill(ListFansGenerators, REVENUE_TYPE_FANS);
    fill(ListMoneyGenerators, REVENUE_TYPE_MONEY);
    fill(ListTrainingPointsGenerators, REVENUE_TYPE_TRAINING);
}

void MinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    if (!isPreseason) {
        // Never null, since GetCurrentCoach makes a default coach when there is none. The local
        // pointer also keeps a retiring coach alive until the end of the block.
        auto coach = GetCurrentCoach();
        // The rank has to be read before the rivals are upgraded and before Wins and Losses are
        // zeroed, because it is computed from those records. A tie for first place also earns the
        // title.
        if (GetDivisionRank() == 1) {
            ListTitles.push_back(TITLE_CHAMPION);
            coach->AddTitle(TITLE_CHAMPION);
        }
        Difficulty = RandomExtension::NextInt(0, 10);
        for (const auto& t : ListAiTeams)
            if (t) t->UpgradeTeamAfterSeason();
        // Forced, so the candidates of the past season go, including retired players and
        // university coaches who had joined the list.
        GetListAvailableCoaches(true);
        coach->OnSeasonFinished();
        if (coach->IsRetiring()) {
            // The mail is sent before the replacement, while the team still holds the coach it is
            // about.
            if (const auto& send = LeagueMessages::Slots().SendMinorCoachRetireMessage)
                if (auto postman = DataContainer::Instance().GetPostmanEngine()) send(*postman, *this, *coach);
            GenerateDefaultCoach();
        }
    }
    Wins = 0;
    Losses = 0;
}

// Restarts the economy and the coach for the new parent team. Rivals, titles and the current
// record stay, and training progress is cleared through GenerateDefaultCoach, which ends in
// RecruitCoach.
void MinorTeam::ChangeTeamInCareerMode(const SportsTeam& newTeam) {
    MinorCoach.reset();
    City = newTeam.City;
    ListFansGenerators.clear();
    ListMoneyGenerators.clear();
    ListTrainingPointsGenerators.clear();
    Fans = 10;
    Money = 0;
    ListFansGenerators.push_back(0);
    GenerateDefaultCoach();
}

void MinorTeam::ResetFaContracts() {
    for (const auto& p : GetListPlayers())
        if (p && p->CurrentContract) p->CurrentContract->ExpiresFaStatus();
}

std::shared_ptr<MinorCoach> MinorTeam::GetCurrentCoach() {
    if (!MinorCoach) GenerateDefaultCoach();
    return MinorCoach;
}

// The chosen coach is not taken off the candidate list. Passing null leaves the team without a
// coach until GetCurrentCoach makes the default one.
void MinorTeam::RecruitCoach(const std::shared_ptr<VexoEngine20::MinorCoach>& selectedCoach) {
    MinorCoach = selectedCoach;
    MapPlayerIdAndTraining.clear();
}

// Creates the default coach and also puts him in charge, so calling it replaces the current coach.
std::shared_ptr<MinorCoach> MinorTeam::GenerateDefaultCoach() {
    auto coach = std::make_shared<VexoEngine20::MinorCoach>();
    coach->Name = DEFAULT_COACH_NAME;
    coach->Bio = DEFAULT_COACH_BIO;
    coach->IsImmortal = true;
    coach->Age = 32;
    // A roll of 2 or less swaps the plain coach for a fresh legendary one with 40 in each of the
    // three skill bonuses.
    if (RandomExtension::RollD100() <= 2) {
        coach = std::make_shared<VexoEngine20::MinorCoach>();
        coach->Name = LEGENDARY_DEFAULT_COACH_NAME;
        coach->Bio = LEGENDARY_DEFAULT_COACH_BIO;
        coach->IsImmortal = true;
        coach->Age = 32;
        coach->CoachingBonus = 5;
        coach->PitchingBonus = coach->BatterBonus = coach->DefenseBonus = 40;
    }
    RecruitCoach(coach);
    return coach;
}

// Returns the member list itself, so OnPlayerRetires and OnUniversityCoachRetires can add to it.
// Without force an existing list is kept; with force, or when it is empty, it is drawn again.
std::vector<std::shared_ptr<MinorCoach>>& MinorTeam::GetListAvailableCoaches(bool force) {
    if (!listAvailableCoaches.empty() && !force) return listAvailableCoaches;
    listAvailableCoaches.clear();
    auto& scouting = ScoutingEngine::GetInstance();
    const auto& metadata = scouting.ScoutingMetadata;
    const std::vector<std::string> templates = metadata ? metadata->ListCoachBios : std::vector<std::string>{};
    std::vector<std::string> working = templates;
    ListExtensions::Shuffle(working);
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    const int32_t universities = UniversitiesCount();
    for (int i = 0; i < CANDIDATE_COACHES_COUNT; ++i) {
        const std::string name = ListExtensions::Sample(lastNames);
        // Bios are dealt like a deck, with no repeat until it runs out. With 4 templates and 10
        // coaches, it is refilled before the fifth and the ninth coach. Without templates it stays
        // empty and the bio is blank.
        if (working.empty()) {
            working = templates;
            ListExtensions::Shuffle(working);
        }
        const std::string bio = working.empty() ? std::string() : working.front();
        auto coach = MinorCoach::GenerateMinorCoach(name, bio, universities);
        if (metadata) coach->Bio = scouting.GenerateCoachBio(*coach, coach->Bio);
        listAvailableCoaches.push_back(coach);
        if (!working.empty()) working.erase(working.begin());
    }
    // A roll of 4 or less adds an eleventh candidate on top of the ten, one of two fixed legendary
    // coaches.
    if (RandomExtension::RollD100() <= 4) {
        const bool quilla = RandomExtension::RollD100() < 50;
        auto coach = MinorCoach::GenerateMinorCoach(quilla ? "Quilla" : "Varnok",
                                                    metadata ? (quilla ? metadata->QuillaBio : metadata->VarnokBio) : "",
                                                    universities);
        coach->Age = quilla ? 20 : 30;
        coach->RetirementAge = quilla ? 40 : 35;
        coach->FirstName = "Legendary";
        coach->IsLegendary = true;
        coach->CoachingBonus = 10;
        coach->PitchingBonus = coach->BatterBonus = coach->DefenseBonus = 100;
        listAvailableCoaches.push_back(coach);
    }
    return listAvailableCoaches;
}

// Returns whether the player became a candidate; a roll above 10 ends it. His age carries over,
// and his bonuses are drawn from the upper part of the scale.
bool MinorTeam::OnPlayerRetires(const SportsPlayer& player) {
    if (RandomExtension::RollD100() > PROBABILITY_RETIRED_HIRE) return false;
    auto coach = MinorCoach::GenerateMinorCoach(player.Name, player.Name + " is a former player and Hall of Famer, now ready to coach for you!",
                                                UniversitiesCount());
    coach->Age = player.Age;
    coach->RetirementAge = RandomExtension::NextInt(48, 55);
    coach->CoachingBonus = RandomExtension::NextInt(6, 10);
    coach->BatterBonus = RandomExtension::NextInt(60, 100);
    coach->PitchingBonus = RandomExtension::NextInt(60, 100);
    coach->DefenseBonus = RandomExtension::NextInt(60, 100);
    coach->IsLegendary = true;
    // An empty list is first filled with the usual candidates, so the retired player joins them
    // instead of standing alone.
    GetListAvailableCoaches(false).push_back(coach);
    return true;
}

bool MinorTeam::OnUniversityCoachRetires(const std::string& name, const UniversityData& universityData,
                                         const std::string& universityName) {
    if (RandomExtension::RollD100() > PROBABILITY_RETIRED_UNIVERSITY_HIRE) return false;
    auto coach = MinorCoach::GenerateMinorCoach(name, name + " is a former coach from " + universityName, UniversitiesCount());
    coach->UniversityId = universityData.Id;
    coach->Age = RandomExtension::NextInt(48, 55);
    // The age is at most 55 and the retirement age at least 60, so he starts at least five years
    // short of it.
    coach->RetirementAge = RandomExtension::NextInt(60, 70);
    coach->CoachingBonus = RandomExtension::NextInt(3, 10);
    coach->BatterBonus = RandomExtension::NextInt(30, 100);
    coach->PitchingBonus = RandomExtension::NextInt(30, 100);
    coach->DefenseBonus = RandomExtension::NextInt(30, 100);
    GetListAvailableCoaches(false).push_back(coach);
    return true;
}

// The strings label the saved data, so renaming a member should leave its string as it is.
void MinorTeam::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("Name", Name);
    a.Field("City", City);
    a.Field("Color", Color);
    a.Field("Logo", Logo);
    a.Field("CoachName", CoachName);
    a.Field("Wins", Wins);
    a.Field("Losses", Losses);
    a.Field("Fans", Fans);
    a.Field("Money", Money);
    a.Field("ListFansGenerators", ListFansGenerators);
    a.Field("ListMoneyGenerators", ListMoneyGenerators);
    a.Field("ListTrainingPointsGenerators", ListTrainingPointsGenerators);
    a.Field("ListAiTeams", ListAiTeams);
    a.Field("ListTitles", ListTitles);
    a.Field("MapPlayerIdAndTraining", MapPlayerIdAndTraining);
    a.Field("MinorCoach", MinorCoach);
    a.Field("Difficulty", Difficulty);
    a.Field("listAvailableCoaches", listAvailableCoaches);
}

} // namespace VexoEngine20
