/*
 * Creates baseball seasons, plays their days and fingerprints the outcome, so that a resumed
 * season can be compared with one played straight through. PlayDay notes the open games, seeds the
 * random source, runs FinishCurrentGameDay, then looks the games up again and saves everything in
 * one batch. NewSeason and SaveNewSeason prepare the calendar those days come from. Seeds and
 * checksums share one hash helper, so a change to it alters both the games a saved season goes on
 * to play and its checksum.
 */
#include "engine/sports/baseball/BaseballSport.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/sports/baseball/season/BaseballCupsCalendar.h"
#include "engine/sports/baseball/season/BaseballSeasonVoices.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

constexpr int CONFERENCE_DEAL[] = {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST, SportsTeam::CONFERENCE_CENTRAL};

// FNV-1a, 64 bits, over eight bytes per value.
struct Fnv {
    uint64_t value = 14695981039346656037ull;
    void Mix(uint64_t v) {
        // Shifting feeds the low byte first whatever the machine's byte order. The value 258 goes
        // in as 2, 1 and six zeros, and each zero still multiplies the hash.
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Mix(const std::string& text) {
        // The length goes in first, so that "ab" followed by "c" doesn't mix like "a" followed by
        // "bc".
        Mix(text.size());
        for (unsigned char c : text) Mix(c);
    }
};

} // namespace

std::shared_ptr<BaseballSeason> BaseballSport::NewSeason(const std::vector<std::shared_ptr<BaseballTeam>>& teams) {
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->StartSeason();
    for (size_t i = 0; i < teams.size(); ++i) {
        // Teams 0, 1 and 2 get west, east and central, and team 3 is west again, so the order of
        // the list decides the conferences.
        teams[i]->Conference = CONFERENCE_DEAL[i % 3];
        season->AddNewTeam(teams[i]);
    }
    // Opened before the calendar is made. SaveNewSeason uses a batch of its own inside this one,
    // and an exception on the way leaves this one uncommitted.
    SaveBatch batch(DataContainer::Instance().DataSaver);
    season->GenerateDaysForSeason(season->DaysInSeason());
    SaveNewSeason(season);
    batch.Commit();
    return season;
}

void BaseballSport::SaveNewSeason(const std::shared_ptr<BaseballSeason>& season) {
    SaveBatch batch(DataContainer::Instance().DataSaver);
    BaseballDataContainer::Instance().SaveSeason(season, true);
    // The new calendar is all in memory and each save lets one day go: let them go now, inside
    // this save (each day is written once), or every day of the season would write them all.
    while (season->CachedGameDaysCount() > static_cast<size_t>(BaseballSeason::MAX_DAYS_TO_SAVE)) season->SaveGamedays();
    batch.Commit();
}

// Has to be taken before the day is played, as the current day and phase go into it. Changing the
// set or order of the mixed values changes the games a saved season plays next. Without a player
// the year counts as 0.
uint64_t BaseballSport::DaySeed(const BaseballSeason& season) {
    Fnv seed;
    seed.Mix(season.Id);
    seed.Mix(static_cast<uint64_t>(season.CurrentDay));
    // The same league plays a new year on the same days: the year and the phase tell them apart.
    const auto player = VexoEngine20::DataContainer::Instance().GetPlayer();
    seed.Mix(static_cast<uint64_t>(player ? player->SeasonsCount : 0));
    seed.Mix(static_cast<uint64_t>(season.IsPreseason));
    seed.Mix(static_cast<uint64_t>(season.IsOffseason));
    return seed.value;
}

// Copies plain values, so the results stay usable after the cache has let the day go.
BaseballSport::DayResults BaseballSport::DayResults::Of(const BaseballGameDay& day) {
    DayResults results;
    for (const auto& score : day.GetListGameScores())
        results.Results.push_back({score->homeTeamId, score->homeTeamScore, score->visitorTeamScore, score->HasBeenPlayed()});
    return results;
}

// The order of days, standings, teams and players is part of the sum. A day neither noted nor
// stored adds nothing, and Played is counted but not mixed in.
uint64_t BaseballSport::Checksum(const BaseballSeason& season, int* playedGames, const DayResultsById* noted) {
    Fnv sum;
    if (playedGames) *playedGames = 0;
    for (const auto& id : season.ListGamedaysIds) {
        const DayResults* results = nullptr;
        DayResults stored;
        // The iterator is compared only when noted is given, since a default one belongs to no
        // map.
        if (const auto it = noted ? noted->find(id) : DayResultsById::const_iterator{}; noted && it != noted->end()) {
            results = &it->second;
        } else if (const auto day = season.GetNullableGameDayById(id)) {
            // Kept in a variable outside the branch, because results still points to it in the
            // loop below.
            stored = DayResults::Of(*day);
            results = &stored;
        }
        if (!results) continue;
        for (const auto& r : results->Results) {
            if (playedGames && r.Played) ++*playedGames;
            sum.Mix(r.HomeTeamId);
            sum.Mix(static_cast<uint64_t>(r.HomeScore));
            sum.Mix(static_cast<uint64_t>(r.VisitorScore));
        }
    }
    for (const auto& row : season.ListTeamsStats) {
        sum.Mix(row->TeamId);
        sum.Mix(static_cast<uint64_t>(row->Wins));
        sum.Mix(static_cast<uint64_t>(row->Loses));
    }
    for (const auto& team : season.ListTeams) {
        for (const auto& b : team->listBatters) {
            sum.Mix(static_cast<uint64_t>(b->seasonAtBat));
            sum.Mix(static_cast<uint64_t>(b->seasonHits));
            sum.Mix(static_cast<uint64_t>(b->seasonHomeruns));
            sum.Mix(static_cast<uint64_t>(b->seasonRbi));
            for (const int32_t title : b->ListTitles) sum.Mix(static_cast<uint64_t>(title));
        }
        for (const auto& p : team->listPitchers) {
            sum.Mix(static_cast<uint64_t>(p->SeasonWins));
            sum.Mix(static_cast<uint64_t>(p->SeasonSaves));
            // Innings are taken in thirds and rounded, so a small floating-point difference
            // doesn't change the sum: 6.3333 times 3 plus 0.5 is about 19.5 and gives 19.
            sum.Mix(static_cast<uint64_t>(Platform::TruncateToInt<int64_t>(p->SeasonInningsPlayed * 3 + 0.5)));
            for (const int32_t title : p->ListTitles) sum.Mix(static_cast<uint64_t>(title));
        }
    }
    sum.Mix(season.PlayoffsChampionTeamId);
    return sum.value;
}

// Cups need both the persona and the postman engine; without them the day goes ahead with no cups.
// A cup that was due but skipped is logged and doesn't stop the day.
void BaseballSport::FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services) {
    if (!season) throw std::invalid_argument("baseball day: no season");
    // A finished season waits for the season change; another day would replay its bracket.
    if (season->IsSeasonComplete())
        throw std::logic_error("the baseball season is over (its champion is " + season->PlayoffsChampionTeamId +
                               "): the season change comes next");
    // Spring training: the cups due are played before the first game day (BaseballCupsCalendar).
    if (services.PersonaEngine && services.PostmanEngine)
        for (const auto& why : BaseballCupsCalendar::PlayDueCups(*season, *services.PersonaEngine, *services.PostmanEngine).Skipped)
            Logger::LogWarning("A cup was due and not played: " + why);
    season->FinishCurrentGameDay(services.StringProvider, services.PlayerTeamId, services.PersonaEngine.get(),
                                 services.TreskoEngine.get(), services.PostmanEngine.get(), services.NeverendingEngine.get(),
                                 services.AnalyticsSender);
}

BaseballSport::DayGames BaseballSport::UnplayedGames(const Season& season) {
    DayGames games;
    if (const auto day = season.GetCurrentGameDay()) {
        games.DayId = day->id;
        for (const auto& score : day->GetListGameScores())
            if (score && score->summary.empty() && !score->HasBeenPlayed()) games.ScoreIds.push_back(score->id);
    }
    return games;
}

std::vector<std::shared_ptr<BaseballGameScore>> BaseballSport::PlayedGames(const Season& season, const DayGames& games) {
    std::vector<std::shared_ptr<BaseballGameScore>> played;
    // An empty DayId is what UnplayedGames returns when the season has no current day.
    if (games.DayId.empty()) return played;
    const auto day = season.GetNullableGameDayById(games.DayId);
    if (!day) return played;
    for (const auto& id : games.ScoreIds)
        if (const auto score = day->GetGameScoreById(id)) played.push_back(score);
    return played;
}

int BaseballSport::PlayDay(const std::shared_ptr<Season>& season) {
    if (!season) throw std::invalid_argument("baseball day: no season");
    const DayGames games = UnplayedGames(*season);
    // This and the list above read the current day, so both come before it is played. Seeding
    // ahead of OnDayStarting and the cups puts any draw they take from this source under the seed
    // too.
    Platform::RandomSource::Seed(DaySeed(*season));
    auto& data = VexoEngine20::DataContainer::Instance();
    GameDayServices services;
    services.PlayerTeamId = data.getPlayerTeamId();
    // The text engines are the baseball mode's; a league driven outside it speaks to no one.
    if (data.Type == VexoEngine20::DataContainer::GameType::Baseball) {
        // In another mode these stay empty, so FinishCurrentGameDay plays no cups.
        services.StringProvider = data.StringProvider;
        services.PersonaEngine = data.GetPersonaEngine();
        services.TreskoEngine = data.GetTreskoEngine();
        services.PostmanEngine = data.GetPostmanEngine();
        services.NeverendingEngine = data.GetNeverendingEngine();
    }
    // The day's games, the standings and the season land together or not at all.
    SaveBatch batch(data.DataSaver);
    BaseballSeasonVoices::OnDayStarting(*season);
    FinishCurrentGameDay(season, services);
    const auto played = PlayedGames(*season, games);
    BaseballSeasonVoices::OnDayFinished(*season, played);
    auto& store = BaseballDataContainer::Instance();
    store.SaveCurrentGame(nullptr);
    store.SaveSeason(season, true);
    BaseballSeasonVoices::SaveReport(*season);
    // Comes after the last save of the day, the report included; an exception before this point
    // leaves the batch uncommitted.
    batch.Commit();
    return static_cast<int>(played.size());
}

} // namespace VexoEngine20
