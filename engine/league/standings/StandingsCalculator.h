#pragma once
// The regular-season ranking of one league: teams by their season record within their
// conference. Generic over the team type T (a SportsTeam) and the row type (a SportsTeamStats, or
// a sport's row with points). What a team ranks by is the team's own choice
// (SportsTeam::GetStandingsRankingPoints): win percentage, or a sport's season points.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/league/SportsTeamStats.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

template <class T>
class StandingsCalculator {
public:
    using TeamList = std::vector<std::shared_ptr<T>>;
    using StatsList = std::vector<std::shared_ptr<SportsTeamStats>>;

    // All teams in standings order: each conference's group (in the order its first team appears
    // in the input) by ranking points, highest first; equal points keep the input order.
    TeamList listTeams;
    StatsList listTeamsStats;
    Platform::OrderedMap<std::string, std::shared_ptr<SportsTeamStats>> mapTeamsStats;
    // Read by the playoffs and lists, never by the ranking itself.
    int32_t TeamsPerConference = 10;

    template <class TRow>
    StandingsCalculator(const std::vector<std::shared_ptr<T>>& teams, const std::vector<std::shared_ptr<TRow>>& rows) {
        static_assert(std::is_base_of_v<SportsTeamStats, TRow>, "standings rows are SportsTeamStats");
        listTeamsStats.reserve(rows.size());
        for (const auto& row : rows) {
            if (!row) continue;
            listTeamsStats.push_back(row);
            mapTeamsStats[row->TeamId] = row;
        }
        if (!teams.empty() && teams.front()) TeamsPerConference = teams.front()->GetTeamsPerConference();
        listTeams = Rank(teams);
    }

    // A team without a row ranks as 0 (the seasons keep one row per team).
    double GetStatsRankingPoints(const T& team) const {
        const auto* row = mapTeamsStats.find(team.Id);
        return row && *row ? team.GetStandingsRankingPoints(**row) : 0.0;
    }
    std::shared_ptr<T> GetItem(size_t position) const { return position < listTeams.size() ? listTeams[position] : nullptr; }
    std::shared_ptr<SportsTeamStats> GetStatsByPosition(const std::string& teamId) const {
        const auto* row = mapTeamsStats.find(teamId);
        return row ? *row : nullptr;
    }

    // The 1-based place of each requested team within its own conference, in the order of the
    // ids; 0 for an id that names no team of the list.
    template <class TRow>
    static std::vector<int32_t> GetRankingOfTeams(const std::vector<std::shared_ptr<T>>& teams,
                                                  const std::vector<std::shared_ptr<TRow>>& rows,
                                                  const std::vector<std::string>& teamIds, int32_t teamsPerConference) {
        StandingsCalculator calculator(teams, rows);
        calculator.TeamsPerConference = teamsPerConference;
        std::vector<int32_t> ranks;
        ranks.reserve(teamIds.size());
        for (const auto& id : teamIds) {
            auto team = std::find_if(teams.begin(), teams.end(), [&](const auto& t) { return t && t->Id == id; });
            int32_t rank = 0;
            if (team != teams.end()) {
                int32_t place = 0;
                for (const auto& t : calculator.listTeams) {
                    if (t->Conference != (*team)->Conference) continue;
                    ++place;
                    if (t->Id == id) {
                        rank = place;
                        break;
                    }
                }
            }
            ranks.push_back(rank);
        }
        return ranks;
    }

    // All teams by win percentage, highest first, conferences ignored; rows with season points
    // (a sport's row with GetSeasonPoints) sort by those instead. The input list is unchanged.
    template <class TRow>
    static std::vector<std::shared_ptr<T>> SortTeamsByWinPoints(const std::vector<std::shared_ptr<T>>& teams,
                                                                const std::vector<std::shared_ptr<TRow>>& rows) {
        Platform::OrderedMap<std::string, double> value;
        for (const auto& row : rows) {
            if (!row) continue;
            if constexpr (requires(const TRow& r) { r.GetSeasonPoints(); })
                value[row->TeamId] = static_cast<double>(row->GetSeasonPoints());
            else
                value[row->TeamId] = row->Percentage();
        }
        auto of = [&](const std::shared_ptr<T>& t) {
            const double* v = t ? value.find(t->Id) : nullptr;
            return v ? *v : 0.0;
        };
        std::vector<std::shared_ptr<T>> sorted = teams;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) { return of(a) > of(b); });
        return sorted;
    }

private:
    TeamList Rank(const TeamList& teams) const {
        std::vector<int32_t> conferences;
        for (const auto& t : teams)
            if (t && std::find(conferences.begin(), conferences.end(), t->Conference) == conferences.end())
                conferences.push_back(t->Conference);
        TeamList ordered;
        ordered.reserve(teams.size());
        for (int32_t conference : conferences) {
            std::vector<std::pair<double, std::shared_ptr<T>>> group;
            for (const auto& t : teams)
                if (t && t->Conference == conference) group.emplace_back(GetStatsRankingPoints(*t), t);
            std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            for (auto& entry : group) ordered.push_back(std::move(entry.second));
        }
        return ordered;
    }
};

// Probability formulas that combine two rates (log5 and relatives). Rates strictly between 0 and
// 1; other values give the formulas' floating-point results.
class OrvalentStatsHelper {
public:
    static double getLog5Probability(double pa, double pb) { return (pa - pa * pb) / (pa + pb - 2 * pa * pb); }
    static double getAdvancedLog5Probability(double pa, double pb, double avg) {
        const double hit = pa * pb / avg;
        return hit / (hit + (1 - pa) * (1 - pb) / (1 - avg));
    }
    static double getBasicProbability(double max, double min) { return max / (1 - min + max); }
    static double getAverage(double pa, double pb) { return (pa + pb) * 0.5; }
};

} // namespace VexoEngine20
