#include "engine/sports/baseball/season/BaseballSeasonVoices.h"

#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonReport.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/feed/PersonaMessage.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/PostmanMessage.h"

namespace VexoEngine20 {

namespace {

struct State {
    bool enabled = false;
    BaseballSeasonVoices::Engines engines;
    std::shared_ptr<BaseballSeasonReport> report;
    int day = 0;
    // The day's news is tallied at the first award (the awards come last in the day).
    bool newsTallied = false;
    // What has been counted already: the inbox and the feed keep only their newest entries.
    std::unordered_set<std::string> seenMails, seenPosts, seenArticles;
};

State& S() {
    static State state;
    return state;
}

std::string TeamNameOf(const std::shared_ptr<SportsTeam>& team) { return team ? team->City + " " + team->Name : std::string(); }

// `label` names the article's line in the news: "article", or "recap" for a game's.
void CountArticle(const std::string& articleId, const std::string& kind, const std::string& label = "article") {
    auto& s = S();
    if (articleId.empty() || !s.engines.Articles || !s.seenArticles.insert(articleId).second) return;
    const auto article = s.engines.Articles->GetArticleById(articleId);
    if (!article) return;
    s.report->AddCount("article: " + kind, 1);
    s.report->AddNews(s.day, label, article->Title);
}

// Everything new in the inbox and the feed since the last tally, counted under `kind`.
void Tally(const std::string& kind) {
    auto& s = S();
    int mails = 0, posts = 0;
    for (const auto& m : s.engines.Inbox->GetListAllMessages()) {
        if (!m || !s.seenMails.insert(m->id).second) continue;
        ++mails;
        CountArticle(m->tagId, kind);
    }
    for (const auto& p : s.engines.Feed->GetListMessages()) {
        if (!p || !s.seenPosts.insert(p->Id).second) continue;
        ++posts;
        s.report->AddNews(s.day, "post", p->Author + ": " + p->Content);
        CountArticle(p->GamescoreId, kind);
    }
    s.report->AddCount("mail: " + kind, mails);
    s.report->AddCount("post: " + kind, posts);
}

void OnAward(const BaseballAwardNotice& notice) {
    auto& s = S();
    if (!s.report) return;
    if (!s.newsTallied) {
        Tally("news");
        s.newsTallied = true;
    }
    auto line = std::make_shared<BaseballReportLine>();
    line->Day = s.day;
    line->Label = notice.Award;
    line->PlayerId = notice.Player ? notice.Player->Id : std::string();
    line->PlayerName = notice.Player ? notice.Player->Name : std::string();
    line->TeamName = TeamNameOf(notice.Team);
    line->Figure = notice.Figure;
    s.report->ListAwards.push_back(std::move(line));
}

// The recap of a game of the followed team; its feed post links it.
void WriteRecap(BaseballSeason& season, const BaseballGameScore& score, IPersonaEngine& feed) {
    if (auto* articles = S().engines.Articles) season.WriteGameRecap(score, *articles, feed);
}

template <class Step>
void Guarded(const std::string& what, int day, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Logger::LogWarning("The " + what + " of day " + std::to_string(day) + " failed: " + e.what());
    }
}

} // namespace

void BaseballSeasonVoices::Enable(const Engines& engines) {
    if (!engines.Strings || !engines.Feed || !engines.Inbox)
        throw std::invalid_argument("the season's voices need the string tables, the feed and the inbox");
    Disable();
    auto& s = S();
    s.enabled = true;
    s.engines = engines;
    // What a resumed save already holds was counted before it was saved.
    for (const auto& m : engines.Inbox->GetListAllMessages())
        if (m) s.seenMails.insert(m->id);
    for (const auto& p : engines.Feed->GetListMessages())
        if (p) s.seenPosts.insert(p->Id);
    BaseballAwarder::SetAwardListener(OnAward);
}

void BaseballSeasonVoices::Disable() {
    S() = State{};
    BaseballAwarder::SetAwardListener(nullptr);
}

bool BaseballSeasonVoices::IsEnabled() { return S().enabled; }

std::shared_ptr<BaseballSeasonReport> BaseballSeasonVoices::Report(const BaseballSeason& season) {
    auto& s = S();
    if (s.report && s.report->SeasonId == season.Id) return s.report;
    std::shared_ptr<BaseballSeasonReport> stored;
    if (auto& saver = DataContainer::Instance().DataSaver)
        saver->TryLoad(BaseballSeasonReport::PREFS_SEASON_REPORT, stored, true);
    if (!stored || stored->SeasonId != season.Id) {
        stored = std::make_shared<BaseballSeasonReport>();
        stored->SeasonId = season.Id;
    }
    s.report = stored;
    return stored;
}

void BaseballSeasonVoices::SaveReport(const BaseballSeason& season) {
    if (!IsEnabled()) return;
    if (auto& saver = DataContainer::Instance().DataSaver) saver->Save(BaseballSeasonReport::PREFS_SEASON_REPORT, Report(season), true);
}

void BaseballSeasonVoices::OnDayStarting(const BaseballSeason& season) {
    auto& s = S();
    if (!s.enabled) return;
    Report(season);
    // The day's awards are voted once the day has advanced: they carry the raised day.
    s.day = season.CurrentDay + 1;
    s.newsTallied = false;
}

void BaseballSeasonVoices::OnDayFinished(BaseballSeason& season, const std::vector<std::shared_ptr<BaseballGameScore>>& played) {
    auto& s = S();
    if (!s.enabled) return;
    auto report = Report(season);
    s.day = season.CurrentDay;
    const std::string gameKind = season.IsInPlayoffs() ? "playoff game" : "game";
    // The followed team's games: those handed in and those of the day just finished as the season
    // keeps it (the records handed in may be copies the day's cache has since replaced). A game
    // with no result recorded has nothing to tell: no 0-0 posts, no empty recap.
    const auto isFollowed = [&](const std::shared_ptr<BaseballGameScore>& score) {
        return score && (score->homeTeamId == s.engines.FollowedTeamId || score->visitorTeamId == s.engines.FollowedTeamId);
    };
    std::vector<std::shared_ptr<BaseballGameScore>> candidates;
    if (const auto finished = season.GetLastGameDay())
        for (const auto& kept : finished->GetListGameScores())
            if (isFollowed(kept)) candidates.push_back(kept);
    for (const auto& handed : played)
        if (isFollowed(handed)) candidates.push_back(handed);
    std::vector<std::shared_ptr<BaseballGameScore>> followed;
    std::unordered_set<std::string> told;
    for (const auto& score : candidates) {
        if (score->summary.empty() && score->HomeHitResults.empty() && score->VisitorHitResults.empty()) continue;
        if (told.insert(score->id).second) followed.push_back(score);
    }
    // The day routine writes the user's team's recaps; a followed team of the league gets its own here.
    const bool recapsWritten = !s.engines.PlayerTeamId.empty() && s.engines.PlayerTeamId == s.engines.FollowedTeamId;
    const std::string kinds = AwardKindsOfDay(s.day);
    Tally(!s.newsTallied || kinds.empty() ? "news" : kinds);
    // The leaders are the regular season's: taken before the first playoff game.
    if (season.IsInPlayoffs() && report->ListLeaders.empty()) report->CaptureLeaders(season);
    auto* feed = dynamic_cast<BaseballPersonaEngine*>(s.engines.Feed);
    if (!feed) return;
    for (const auto& score : followed) {
        const auto home = season.GetBaseballTeamById(score->homeTeamId);
        const auto visitor = season.GetBaseballTeamById(score->visitorTeamId);
        if (!home || !visitor) continue;
        Guarded("game posts", s.day, [&] {
            feed->GenerateMessagesForGame(*s.engines.Strings, *score, *home, *visitor, season.IsInPlayoffs(),
                                          s.engines.FollowedTeamId, FAN_MESSAGES_PER_GAME);
        });
        if (!recapsWritten) Guarded("game recap", s.day, [&] { WriteRecap(season, *score, *feed); });
        Tally(gameKind);
    }
}

void BaseballSeasonVoices::OnRecapWritten(const BaseballSeason& season, const std::string& articleId) {
    if (!S().enabled) return;
    Report(season);
    CountArticle(articleId, season.IsInPlayoffs() ? "playoff game" : "game", "recap");
}

std::string BaseballSeasonVoices::AwardKindsOfDay(int day) {
    std::string kinds;
    const auto add = [&](const char* kind) { kinds += (kinds.empty() ? "" : ", ") + std::string(kind); };
    if (day > 0 && day <= 78 && day % 5 == 0 && day % 20 != 0) add("players of the week");
    if (day > 0 && day <= 78 && day % 20 == 0 && day != 40) add("players of the month");
    if (day == 39) add("contests");
    if (day == 40) add("all-star game");
    if (day == 76) add("defenders of the year");
    if (day == 78) add("position players and international best");
    if (day == 69) add("MVP race");
    if (day == 79) add("MVPs");
    if (day == 80) add("rookies of the year");
    if (day == 7 || day == 30 || day == 60 || day == 8 || day == 31 || day == 61) add("world rankings");
    return kinds;
}

} // namespace VexoEngine20
