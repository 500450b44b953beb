/*
 * Supplies concrete player, team, game and season classes whose results are simple enough to work
 * out by hand. A season drives the rest: PlayDay builds a game day, rolls for each game's winner,
 * and books the result on the team, its players and its standings row. Teams and rows are tied
 * together by team id, and AddNewTeam creates both. The Visit methods hand the base's fields to
 * the archive before their own, and RegisterRecords has to run before these types are loaded or
 * deep-copied.
 */
#pragma once
// A minimal league built on the bases, for the tests: only what a sport must supply.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/league/GameDay.h"
#include "engine/league/GameScore.h"
#include "engine/league/IGameDayCreator.h"
#include "engine/league/Season.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/TypeRegistry.h"

namespace VexoEngine20::Testing {

// Rating and price are plain fields, so a test can set exactly the value a base-class rule will
// read through GetPlayerRating or GetPlayerPrice.
class TestPlayer : public SportsPlayer {
    VEXO_RECORD(TestPlayer)
public:
    int32_t Rating = 50;
    int32_t Price = 10;
    std::string Position = "F";
    // The last five values handed over by a franchise player.
    std::vector<int32_t> FranchiseStats;

    TestPlayer() = default;
    // Passes the tag on to the base, which then makes no random draws; the fields here keep their
    // defaults until they are set or loaded.
    explicit TestPlayer(Platform::LoadTag t) : SportsPlayer(t) {}

    void Visit(Platform::Archive& a) override {
        SportsPlayer::Visit(a);
        a.Field("Rating", Rating);
        a.Field("Price", Price);
        a.Field("Position", Position);
        a.Field("FranchiseStats", FranchiseStats);
    }

    int GetPlayerPrice() override { return Price; }
    bool IsReadyForRetirement() override { return ShouldRetireBecauseOfAge(GameConsts::AGE_TO_RETIRE_FOR_GOOD); }
    bool IsMvp() override { return Rating >= 90; }
    int GetPlayerRating() const override { return Rating; }
    // Adds the whole potential with no upper limit: rating 60 with potential 2 becomes 62.
    void EvolvePlayerIfNeeded() override { Rating += Potential; }
    // Each call at 90 or more adds title 1 again, so the list grows with the number of checks.
    void CheckForTitles() override {
        if (Rating >= 90) AddTitle(1);
    }
    bool IsPlayingAtPosition(const std::string& position) const override { return position == Position; }
    // Morale moves for the whole roster, but the game is counted only for a player who took part.
    void FinishGame(bool hasTeamWon, bool wasPlaying, int) override {
        if (wasPlaying) ++SeasonGames;
        AddOrRemoveMorale(hasTeamWon ? GameConsts::MORAL_WIN_BONUS : GameConsts::MORAL_LOSS_MALUS);
    }
    // Both limits are inclusive: a morale of 80 is hot and one of 20 is cold.
    bool IsHot() const override { return Morale >= 80; }
    bool IsCold() const override { return Morale <= 20; }
    using SportsPlayer::UpdateFromFranchisePlayer;
    void UpdateFromFranchisePlayer(int s1, int s2, int s3, int s4, int s5) override { FranchiseStats = {s1, s2, s3, s4, s5}; }

    // Gives tests a public way to the base price computed by SportsPlayer.
    float BasePrice() const { return GetBasePrice(); }
};

// A second player class, so that polymorphic lists hold more than one kind.
class TestKeeper : public TestPlayer {
    VEXO_RECORD(TestKeeper)
public:
    int32_t Saves = 0;

    // The position is set in this constructor alone. A keeper built with a LoadTag starts with the
    // "F" of TestPlayer until its own position is read.
    TestKeeper() { Position = "K"; }
    explicit TestKeeper(Platform::LoadTag t) : TestPlayer(t) {}

    void Visit(Platform::Archive& a) override {
        TestPlayer::Visit(a);
        a.Field("Saves", Saves);
    }
};

class TestTeam : public SportsTeam {
    VEXO_RECORD(TestTeam)
public:
    std::vector<std::shared_ptr<TestPlayer>> ListPlayers;

    TestTeam() = default;
    // Goes through the default base constructor, so the team has its usual starting values before
    // the city and name are filled in.
    TestTeam(std::string city, std::string name) {
        City = std::move(city);
        Name = std::move(name);
    }
    explicit TestTeam(Platform::LoadTag t) : SportsTeam(t) {}

    void Visit(Platform::Archive& a) override {
        SportsTeam::Visit(a);
        a.Field("ListPlayers", ListPlayers);
    }

    std::string teamCompleteName() const override { return getTeamCompleteName(false); }
    double currentPayroll() const override {
        double sum = 0;
        for (const auto& p : ListPlayers) sum += p->ContractFormatted();
        return sum;
    }
    // Counts contracts that still run next year and waiting extensions, so a contract in its last
    // year with no successor adds nothing.
    double nextYearPayroll() const override {
        double sum = 0;
        for (const auto& p : ListPlayers) sum += p->getNextYearMoneyContract();
        return sum;
    }
    std::vector<Pair<std::string, double>> listTeamNeeds() const override { return {}; }
    std::string getTeamCompleteName(bool startsWithLowerCase) const override {
        return StringExtensions::Format(startsWithLowerCase ? TEAM_NAME_LOWER_FORMATTER : TEAM_NAME_FORMATTER, City, Name);
    }
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& id) const override {
        for (const auto& p : ListPlayers)
            if (p->Id == id) return p;
        return nullptr;
    }
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override {
        for (const auto& p : ListPlayers)
            if (p->Name == playerName) return p;
        return nullptr;
    }
    // The comparison is strict, so among equal ratings the first in the roster wins. An empty
    // roster gives null.
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override {
        std::shared_ptr<SportsPlayer> best;
        for (const auto& p : ListPlayers)
            if (!best || p->GetPlayerRating() > best->GetPlayerRating()) best = p;
        return best;
    }
    // Returns a new vector of the same shared players: changing the vector leaves the roster
    // alone, changing a player does not.
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override {
        return {ListPlayers.begin(), ListPlayers.end()};
    }
    // Players are matched by id, not by pointer, so a copy with the same id removes the original.
    // The entries are dereferenced and must not be null.
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) override {
        std::erase_if(ListPlayers, [&](const auto& p) {
            return std::any_of(list.begin(), list.end(), [&](const auto& q) { return q->Id == p->Id; });
        });
    }
    // A null pointer or a player of another class is ignored without a sign. Adding the same
    // player twice stores him twice, and his contract then counts twice in the payroll.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool) override {
        if (auto p = std::dynamic_pointer_cast<TestPlayer>(newPlayer)) ListPlayers.push_back(p);
    }
    void ApplyMoraleBonus(int bonus) override {
        for (const auto& p : ListPlayers) p->AddOrRemoveMorale(bonus);
    }
    void ApplyEnergyBonus(int bonus) override {
        for (const auto& p : ListPlayers) p->addOrRemoveEnergy(bonus);
    }
};

class TestGameScore : public GameScore {
    VEXO_RECORD(TestGameScore)
public:
    int32_t HomeScore = 0;
    int32_t VisitorScore = 0;

    void Visit(Platform::Archive& a) override {
        GameScore::Visit(a);
        a.Field("HomeScore", HomeScore);
        a.Field("VisitorScore", VisitorScore);
    }
    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    // A draw goes to the home team. The loser below uses the same comparison, so the two ids stay
    // opposite even at 0-0.
    std::string GetWinnerTeamId() const override { return HomeScore >= VisitorScore ? homeTeamId : visitorTeamId; }
    std::string GetLoserTeamId() const override { return HomeScore >= VisitorScore ? visitorTeamId : homeTeamId; }
    int GetHomeTeamScore() const override { return HomeScore; }
    int GetVisitorTeamScore() const override { return VisitorScore; }
};

class TestGameDay : public GameDay {
    VEXO_RECORD(TestGameDay)
public:
    int32_t Day = 0;
    std::vector<std::shared_ptr<TestGameScore>> ListGames;

    TestGameDay() = default;
    explicit TestGameDay(Platform::LoadTag t) : GameDay(t) {}

    void Visit(Platform::Archive& a) override {
        GameDay::Visit(a);
        a.Field("Day", Day);
        a.Field("ListGames", ListGames);
    }
    void PrepareForSave() override {}
};

// Teams meet in list order, first against last, second against second to last...; the home team
// wins on a D100 roll of 50 or less. Ten league days, the draft on day 6.
class TestSeason : public Season, public IGameDayCreator<TestGameDay> {
    VEXO_RECORD(TestSeason)
public:
    std::vector<std::shared_ptr<TestTeam>> ListTeams;
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamStats;
    // Saved apart from the season (only the ids are in the season).
    std::vector<std::shared_ptr<TestGameDay>> ListGameDays;

    void Visit(Platform::Archive& a) override {
        Season::Visit(a);
        a.Field("ListTeams", ListTeams);
        a.Field("ListTeamStats", ListTeamStats);
    }

    int DraftDay() const override { return 6; }
    int DaysInSeason() const override { return 10; }
    int DraftRoundsNumber() const override { return 2; }
    // Each team gets its standings row here, under the same id. A team pushed into ListTeams
    // directly would have no row, and Book needs one. Teams of another class are ignored.
    void AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) override {
        auto team = std::dynamic_pointer_cast<TestTeam>(newTeam);
        if (!team) return;
        ListTeams.push_back(team);
        ListTeamStats.push_back(std::make_shared<SportsTeamStats>(team->Id));
    }
    void GenerateGameDayForDay(int day) override {
        auto gameDay = std::make_shared<TestGameDay>();
        gameDay->Day = day;
        // With four teams, 0 hosts 3 and 1 hosts 2. With five, the halved size is still 2, so the
        // middle team has no game; an empty list gives a day without games.
        for (size_t i = 0; i < ListTeams.size() / 2; ++i) {
            auto game = std::make_shared<TestGameScore>();
            game->id = RandomExtension::GenerateId();
            game->homeTeamId = ListTeams[i]->Id;
            game->visitorTeamId = ListTeams[ListTeams.size() - 1 - i]->Id;
            gameDay->ListGames.push_back(game);
        }
        AddNewGameDay(gameDay);
    }
    // The day and its id are added together, because the id is what stays with the season when the
    // days are stored apart.
    void AddNewGameDay(const std::shared_ptr<TestGameDay>& gameDay) override {
        ListGameDays.push_back(gameDay);
        ListGamedaysIds.push_back(gameDay->id);
    }
    void SaveGamedays() override {
        for (const auto& d : ListGameDays) d->PrepareForSave();
    }
    bool IsSeasonComplete() const override { return CurrentDay >= DaysInSeason() && arePlayoffsFinished; }
    using Season::GetTeamById;
    using Season::GetTeamStatsById;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) const override {
        for (const auto& t : ListTeams)
            if (t->Id == teamId) return t;
        return nullptr;
    }
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) const override {
        for (const auto& s : ListTeamStats)
            if (s->TeamId == teamId) return s;
        return nullptr;
    }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override {
        for (const auto& t : ListTeams)
            if (auto p = t->getPlayerById(playerId)) return p;
        return nullptr;
    }
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override {
        return player.GetPlayerRating() >= GameConsts::HOF_RATING_THRESHOLD;
    }

    // One league day: build its games, play them, book the results.
    void PlayDay() {
        // The day is advanced first, so the games are generated for the new day and back() below
        // is the day just added.
        ++CurrentDay;
        GenerateGameDayForDay(CurrentDay);
        PrepareToFinishDay();
        for (const auto& game : ListGameDays.back()->ListGames) {
            // One roll per game, in list order. A roll of 50 makes it 1-0 for the home team and 51
            // makes it 0-1, so no game ends level.
            bool homeWins = RandomExtension::RollD100() <= 50;
            game->HomeScore = homeWins ? 1 : 0;
            game->VisitorScore = homeWins ? 0 : 1;
            Book(game->GetWinnerTeamId(), true);
            Book(game->GetLoserTeamId(), false);
        }
        HasToFinishDay = false;
    }

private:
    // The team's streak has to be updated before it is copied into the row, or the standings would
    // lag one game behind. Neither pointer is checked, so the id must belong to a team added
    // through AddNewTeam.
    void Book(const std::string& teamId, bool won) {
        auto team = GetTeamById<TestTeam>(teamId);
        auto stats = GetTeamStatsById(teamId);
        team->UpdateStreak(won, IsInPlayoffs(), false);
        // The whole roster is reported as playing, so each player gains a season game along with
        // the morale change.
        for (const auto& p : team->ListPlayers) p->FinishGame(won, true, 0);
        (won ? stats->Wins : stats->Loses) += 1;
        stats->Streak = team->Streak;
    }
};

// The types above, for loading and deep copies; each suite registers them when it starts.
inline void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<TestPlayer>();
    types.Register<TestKeeper>();
    types.Register<TestTeam>();
    types.Register<TestGameScore>();
    types.Register<TestGameDay>();
    types.Register<TestSeason>();
}

} // namespace VexoEngine20::Testing
