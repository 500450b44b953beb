/*
 * Runs the farm team: its roster, its payroll, its minor games and its renewal between seasons.
 * HandleMinorTeam draws a result from GetWinChance, updates the records and the coach, and on a
 * win lets the roster train and rest. Training progress is kept per player id in a map apart from
 * the players, so it outlasts a player's departure for a while. Other methods hand players to the
 * club or refill the roster with rookies from SoccerGenerator.
 */
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/soccer/roster/SoccerGenerator.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SoccerMinorTeam::Visit(Platform::Archive& a) {
    MinorTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

// A player without a contract adds nothing.
double SoccerMinorTeam::GetCurrentPayroll() const {
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->CurrentContract->money;
    return payroll;
}

double SoccerMinorTeam::GetNextYearPayroll() const {
    double payroll = 0;
    for (const auto& p : ListPlayers)
        if (p && p->CurrentContract) payroll += p->getNextYearMoneyContract();
    return payroll;
}

std::vector<std::shared_ptr<SportsPlayer>> SoccerMinorTeam::GetListPlayers() const {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    for (const auto& p : ListPlayers)
        if (p) players.push_back(p);
    return players;
}

std::shared_ptr<SportsPlayer> SoccerMinorTeam::GetPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

// Compares the objects, not their ids: another object with the same id does not remove a player.
void SoccerMinorTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) {
    std::erase_if(ListPlayers, [&](const auto& p) { return p && std::any_of(list.begin(), list.end(), [&](const auto& q) { return q == p; }); });
}

double SoccerMinorTeam::GetWinChance(bool hasBigLeagueWon) const {
    // After a club win, with difficulty 10, a mean rating of 60 and a coach's bonus of 5, the
    // chance is 0.4 - 0.1 + 0.3 + 0.05 = 0.65. The sum is not held within 0 and 1.
    double chance = (hasBigLeagueWon ? 0.4 : 0.25) - Difficulty / 100.0;
    // An empty roster adds nothing, and the test avoids a division by zero.
    if (!ListPlayers.empty()) {
        double ratings = 0;
        for (const auto& p : ListPlayers) ratings += p->GetPlayerRating();
        chance += ratings / static_cast<double>(ListPlayers.size()) / 200.0;
    }
    if (MinorCoach) chance += MinorCoach->CoachingBonus / 100.0;
    return chance;
}

bool SoccerMinorTeam::DrawMinorGameResult(bool hasBigLeagueWon) { return RandomExtension::NextDouble() < GetWinChance(hasBigLeagueWon); }

bool SoccerMinorTeam::HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueWon, IPostmanEngine* postmanEngine) {
    // A copy is shuffled so that ListAiTeams keeps its order. Its first team is the opponent; with
    // no teams the game is still drawn, against nobody.
    auto shuffled = ListAiTeams;
    ListExtensions::Shuffle(shuffled);
    const auto opponent = shuffled.empty() ? nullptr : shuffled.front();
    // Noted before the coach is credited with the game, so the mail goes out only when this very
    // win makes a level-up possible, not again after each later win.
    const bool couldLevelUp = MinorCoach && MinorCoach->CanLevelUp();
    const bool hasWon = DrawMinorGameResult(hasBigLeagueWon);
    if (hasWon) {
        ++Wins;
        if (MinorCoach) MinorCoach->OnGameEnd(true);
        GivePotentialTrainingToRoster();
        if (opponent) opponent->OnGamePlayed(false);
        if (!couldLevelUp && MinorCoach && MinorCoach->CanLevelUp() && postmanEngine)
            if (const auto& send = LeagueMessages::Slots().SendMinorCoachLevelUpMessage) send(*postmanEngine, foundTeam, *this);
    } else {
        ++Losses;
        if (MinorCoach) MinorCoach->OnGameEnd(false);
        if (opponent) opponent->OnGamePlayed(true);
    }
    GenerateAiGames(shuffled);
    return hasWon;
}

void SoccerMinorTeam::GivePotentialTrainingToRoster() {
    using Line = SoccerPlayer::PositionType;
    for (const auto& p : ListPlayers) {
        if (!p || !p->HasPotentialToTrain() || p->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE) continue;
        int32_t& progress = MapPlayerIdAndTraining[p->Id];
        // A successful roll is worth 2, 3 or 5 points, so a fast learner needs 20 of them to reach
        // 100 without the coach's help.
        if (RandomExtension::RollD100() < TRAINING_ROLL)
            progress += p->PotentialSpeed == SoccerPlayer::PotentialLearningSpeed::Slow   ? 2
                        : p->PotentialSpeed == SoccerPlayer::PotentialLearningSpeed::Fast ? 5
                                                                                          : 3;
        if (MinorCoach) {
            // Defenders use DefenseBonus and attackers BatterBonus; midfielders and goalkeepers
            // share PitchingBonus.
            const int bonus = p->Position == Line::Defense ? MinorCoach->DefenseBonus
                              : p->Position == Line::Attack ? MinorCoach->BatterBonus
                                                            : MinorCoach->PitchingBonus;
            if (RandomExtension::RollD100() < bonus) ++progress;
        }
        if (progress >= TRAINING_DONE) {
            // The progress variable refers to this map entry and must not be used after the erase.
            // Dropping the entry also makes the next training start over.
            MapPlayerIdAndTraining.erase(p->Id);
            p->ApplyPotentialTraining();
        }
    }
    // The rest covers the whole roster, not just the rookies who trained.
    for (const auto& p : ListPlayers) {
        p->addOrRemoveEnergy(ENERGY_PER_MINOR_GAME);
        p->RestForInjury(false);
    }
    // Progress of players no longer here fades by one point per won game: 3 points are gone after
    // the third win. The ids are collected first, so that the map is not changed while it is being
    // walked.
    std::vector<std::string> gone;
    for (auto& [playerId, progress] : MapPlayerIdAndTraining) {
        if (GetPlayerById(playerId)) continue;
        if (--progress <= 0) gone.push_back(playerId);
    }
    for (const auto& id : gone) MapPlayerIdAndTraining.erase(id);
}

void SoccerMinorTeam::GenerateTeam(const SeasonConfig* seasonConfig) {
    // Without a config the roster is male.
    ListPlayers = SoccerGenerator::GenerateListPlayers(static_cast<int>(ROSTER_SIZE), SportsPlayer::PLAYER_LEVEL_ROOKIE,
                                                       seasonConfig && seasonConfig->IsWomenLeague);
}

void SoccerMinorTeam::RecallPlayerFromMinorTeam(SoccerTeam& selectedTeam, const SoccerPlayer& selectedPlayer) {
    const auto found = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&](const auto& p) { return p && p->Id == selectedPlayer.Id; });
    if (found == ListPlayers.end()) return;
    // This pointer keeps the player alive once his list entry is erased. The iterator is used
    // again for that erase, so nothing in between may change ListPlayers.
    const auto player = *found;
    player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
    selectedTeam.AddNewPlayer(player, false);
    ListPlayers.erase(found);
}

void SoccerMinorTeam::UpgradeTeamAfterSeason(bool isPreseason) {
    MinorTeam::UpgradeTeamAfterSeason(isPreseason);
    for (const auto& p : ListPlayers) p->UpdatePlayerAfterSeason(isPreseason);
    // Ages are checked after the players' own update: at 26 a player stays, at 27 he leaves. Empty
    // entries go too, which the look at the first player below relies on.
    std::erase_if(ListPlayers, [](const auto& p) { return !p || p->Age > MAX_AGE; });
    // Leaving here also keeps the unsigned subtraction below from wrapping round on a roster above
    // ten.
    if (ListPlayers.size() >= ROSTER_SIZE) return;
    // The rookies take the gender of the first remaining player; with nobody left it is drawn at
    // random.
    const bool women = ListPlayers.empty() ? RandomExtension::GetRandomBool() : ListPlayers.front()->Gender == Npc::GENDER_FEMALE;
    const auto fresh = SoccerGenerator::GenerateListPlayers(static_cast<int>(ROSTER_SIZE - ListPlayers.size()), SportsPlayer::PLAYER_LEVEL_ROOKIE, women);
    ListPlayers.insert(ListPlayers.end(), fresh.begin(), fresh.end());
}

} // namespace VexoEngine20
