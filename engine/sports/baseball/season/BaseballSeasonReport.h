#pragma once
// What a driven season has said, kept with its save so a resumed season reports the same: every
// title given (day, award, winner, team, the figure that won it), the regular season's leaders as
// they stood before the first playoff game, the mails, posts and articles counted by kind, and the
// newest feed posts and article titles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BaseballSeason;

class BaseballReportLine : public Platform::Record {
    VEXO_RECORD(BaseballReportLine)
public:
    int32_t Day = 0;
    std::string Label;
    std::string PlayerId;
    std::string PlayerName;
    std::string TeamName;
    std::string Figure;

    BaseballReportLine() = default;
    explicit BaseballReportLine(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

class BaseballSeasonReport : public Platform::Record {
    VEXO_RECORD(BaseballSeasonReport)
public:
    static inline const std::string PREFS_SEASON_REPORT = "PREFS_SEASON_REPORT";
    static constexpr size_t MAX_NEWS = 200;

    using Line = std::shared_ptr<BaseballReportLine>;

    std::string SeasonId;
    // The seed the driven league was made with (decimal; empty before it was recorded).
    std::string RunSeed;
    std::vector<Line> ListAwards;
    std::vector<Line> ListLeaders;
    // "mail: kind", "post: kind", "article: kind" -> count.
    Platform::OrderedMap<std::string, int32_t> MapCounts;
    // Oldest first, at most MAX_NEWS: "post" or "article" in Label, the text in Figure.
    std::vector<Line> ListNews;

    BaseballSeasonReport() = default;
    explicit BaseballSeasonReport(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    void AddCount(const std::string& key, int32_t count);
    void AddNews(int32_t day, const std::string& kind, const std::string& text);
    // The regular season's leaders, from the season as it stands.
    void CaptureLeaders(const BaseballSeason& season);
};

} // namespace VexoEngine20
