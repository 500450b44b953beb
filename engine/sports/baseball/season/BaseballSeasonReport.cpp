/*
 * Fills and stores the season report: running counts, a bounded list of news and a snapshot of the
 * statistical leaders. Counts and news build up as the season is played, while the leaders are
 * replaced as a whole on each capture. The figures are kept as ready text, so they can be shown
 * later without the players' counters.
 */
#include "engine/sports/baseball/season/BaseballSeasonReport.h"

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

// The quoted names label the stored fields, so renaming one affects saves already written.
void BaseballReportLine::Visit(Platform::Archive& a) {
    a.Field("Day", Day);
    a.Field("Label", Label);
    a.Field("PlayerId", PlayerId);
    a.Field("PlayerName", PlayerName);
    a.Field("TeamName", TeamName);
    a.Field("Figure", Figure);
}

void BaseballSeasonReport::Visit(Platform::Archive& a) {
    a.Field("SeasonId", SeasonId);
    a.Field("RunSeed", RunSeed);
    a.Field("ListAwards", ListAwards);
    a.Field("ListLeaders", ListLeaders);
    a.Field("MapCounts", MapCounts);
    a.Field("ListNews", ListNews);
}

// Adds to the count under this key, starting from 0 when it is new. Tallies that found nothing
// pass 0 and leave no entry behind.
void BaseballSeasonReport::AddCount(const std::string& key, int32_t count) {
    if (count <= 0) return;
    const int32_t* known = MapCounts.find(key);
    MapCounts.set(key, (known ? *known : 0) + count);
}

void BaseballSeasonReport::AddNews(int32_t day, const std::string& kind, const std::string& text) {
    auto line = std::make_shared<BaseballReportLine>();
    line->Day = day;
    line->Label = kind;
    line->Figure = text;
    ListNews.push_back(std::move(line));
    // The oldest line goes first: the 201st entry pushes out the first. One removal is enough, as
    // each call adds one line.
    if (ListNews.size() > MAX_NEWS) ListNews.erase(ListNews.begin());
}

// Rebuilds the leader list from the season's current counters, so it must run before those are
// reset. A category without a leader gets no line.
void BaseballSeasonReport::CaptureLeaders(const BaseballSeason& season) {
    ListLeaders.clear();
    const auto add = [&](const std::string& label, const std::shared_ptr<SportsPlayer>& player, const std::string& figure) {
        if (!player) return;
        auto line = std::make_shared<BaseballReportLine>();
        line->Day = season.CurrentDay;
        line->Label = label;
        line->PlayerId = player->Id;
        line->PlayerName = player->Name;
        const auto team = season.GetPlayerTeamById(player->Id);
        line->TeamName = team ? team->City : std::string("free agent");
        line->Figure = figure;
        ListLeaders.push_back(std::move(line));
    };
    const auto avg = BaseballStatsEngine::GetBestBattingAveragePlayerSync(season);
    const auto hr = BaseballStatsEngine::GetBestHrPlayerSync(season);
    const auto rbi = BaseballStatsEngine::GetBestRbiPlayerSync(season);
    const auto steals = BaseballStatsEngine::GetBestStealsPlayerSync(season);
    const auto era = BaseballStatsEngine::GetBestEraPlayerSync(season);
    const auto wins = BaseballStatsEngine::GetBestWinsPlayerSync(season);
    const auto saves = BaseballStatsEngine::GetBestSavesPlayerSync(season);
    // Each leader is checked here as well as inside add, because the figure is worked out from the
    // player before add is entered.
    if (avg) add("batting average", avg, Platform::Format("{0:F3}", avg->SeasonAverage()));
    if (hr) add("home runs", hr, std::to_string(hr->seasonHomeruns));
    if (rbi) add("runs batted in", rbi, std::to_string(rbi->seasonRbi));
    if (steals) add("stolen bases", steals, std::to_string(steals->seasonSteals));
    if (era) add("earned run avg", era, Platform::Format("{0:F2}", era->SeasonEra()));
    if (wins) add("wins", wins, std::to_string(wins->SeasonWins));
    if (saves) add("saves", saves, std::to_string(saves->SeasonSaves));
}

} // namespace VexoEngine20
