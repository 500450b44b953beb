#pragma once
// The result of a game from its two scores, written once for every sport. A finished game of a
// sport without draws is never tied; a tied score (one built by hand, or a sport's draw) names the
// visitor as winner and the home side as loser.
#include <algorithm>
#include <string>

namespace VexoEngine20::GameResult {

constexpr bool HomeWins(int homeScore, int visitorScore) { return homeScore > visitorScore; }

template <class T>
const T& Winner(int homeScore, int visitorScore, const T& home, const T& visitor) {
    return HomeWins(homeScore, visitorScore) ? home : visitor;
}

template <class T>
const T& Loser(int homeScore, int visitorScore, const T& home, const T& visitor) {
    return HomeWins(homeScore, visitorScore) ? visitor : home;
}

constexpr int WinnerScore(int homeScore, int visitorScore) { return std::max(homeScore, visitorScore); }
constexpr int LoserScore(int homeScore, int visitorScore) { return std::min(homeScore, visitorScore); }

// What every sport's game score takes from its finished game: the teams' ids and final scores.
// TGame has its two team pointers (possibly null) and its two scores, spelled as its sport's
// Parts spell them: HomeTeam, VisitorTeam, HomeTeamScore, VisitorTeamScore, or homeTeam,
// visitorTeam, homeTeamScore, visitorTeamScore, or HomeTeam, VisitorTeam, HomeScore, VisitorScore.
struct FinalScore {
    std::string homeTeamId;
    std::string visitorTeamId;
    int homeScore = 0;
    int visitorScore = 0;

    template <class TGame>
    static FinalScore Of(const TGame& game) {
        if constexpr (requires { game.HomeTeam; game.HomeTeamScore; })
            return {game.HomeTeam ? game.HomeTeam->Id : std::string(),
                    game.VisitorTeam ? game.VisitorTeam->Id : std::string(), game.HomeTeamScore, game.VisitorTeamScore};
        else if constexpr (requires { game.HomeTeam; game.HomeScore; })
            return {game.HomeTeam ? game.HomeTeam->Id : std::string(),
                    game.VisitorTeam ? game.VisitorTeam->Id : std::string(), game.HomeScore, game.VisitorScore};
        else
            return {game.homeTeam ? game.homeTeam->Id : std::string(),
                    game.visitorTeam ? game.visitorTeam->Id : std::string(), game.homeTeamScore, game.visitorTeamScore};
    }
};

// The summary of a game score once its result is in.
inline const std::string COMPLETED_SUMMARY = "Completed";

} // namespace VexoEngine20::GameResult
