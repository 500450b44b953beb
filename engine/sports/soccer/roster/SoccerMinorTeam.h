#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/minor/MinorTeam.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"

namespace VexoEngine20 {

class SeasonConfig;
class SoccerTeam;

// The user's soccer farm team: young players who play a minor game after each regular-season
// game of the club, train their potential on a win, and are renewed at the season change.
class SoccerMinorTeam : public MinorTeam {
    VEXO_RECORD(SoccerMinorTeam)
public:
    static constexpr size_t ROSTER_SIZE = 10;
    static constexpr int MAX_AGE = 26;
    static constexpr int TRAINING_DONE = 100;
    static constexpr int TRAINING_ROLL = 90;
    static constexpr int ENERGY_PER_MINOR_GAME = 25;

    std::vector<std::shared_ptr<SoccerPlayer>> ListPlayers;

    SoccerMinorTeam() = default;
    SoccerMinorTeam(std::string name, std::string color) : MinorTeam(std::move(name), std::move(color)) {}
    explicit SoccerMinorTeam(Platform::LoadTag t) : MinorTeam(t) {}
    void Visit(Platform::Archive& a) override;

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) override;

    // 0.4 after a club win, else 0.25; less a hundredth of the difficulty; plus the roster's mean
    // rating / 200 and the coach's bonus / 100.
    double GetWinChance(bool hasBigLeagueWon) const;
    // The minor game: the record, the opponent's, the rookies' training and the rest on a win,
    // the coach's level-up mail, the rest of the minor league's day. True on a win.
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueWon, IPostmanEngine* postmanEngine) override;
    // Ten new rookies in place of the roster.
    void GenerateTeam(const SeasonConfig* seasonConfig);
    // Sending a player down is not open to a soccer club: nothing changes.
    void AddPlayerToMinorTeam(SoccerTeam&, const SoccerPlayer&) {}
    // A minor player joins the club on a 1-year contract for nothing; anyone else stays.
    void RecallPlayerFromMinorTeam(SoccerTeam& selectedTeam, const SoccerPlayer& selectedPlayer);
    // The base's season change, every player's, the over-26s leave, rookies fill up to ten.
    void UpgradeTeamAfterSeason(bool isPreseason) override;

protected:
    bool DrawMinorGameResult(bool hasBigLeagueWon) override;

private:
    void GivePotentialTrainingToRoster();
};

} // namespace VexoEngine20
