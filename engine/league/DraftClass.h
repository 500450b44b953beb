#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsPlayer.h"
#include "engine/league/scouting/ScoutingReport.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BasePersonaEngine; // the feed of the current game type (text library)
class IPostmanEngine;    // the inbox of the current game type (text library)
class SportsTeam;
class UniversityData;

// The year's draft class of a league: the prospects (held by the sport's class), the user's
// favourite and revealed prospects, the scouting reports filed on them and their honour titles.
// Saved whole under PREFS_DRAFT by the data container. The sport generates the prospects; the
// class gives them their universities, ages, nicknames and honour titles.
// A subclass that overrides GetPlayerById brings the typed form back with
// `using DraftClass::GetPlayerById;`.
class DraftClass : public Platform::Record {
    VEXO_ABSTRACT_RECORD(DraftClass)
public:
    static constexpr int32_t TITLE_ALL_STAR = 0;
    static constexpr int32_t TITLE_AMERICAN_PLAYER = 1;
    static constexpr int32_t TITLE_TEXAS_PLAYER = 2;
    static constexpr int32_t TITLE_QELN_PLAYER = 3;
    static constexpr int32_t TITLE_CALIFORNIA_PLAYER = 4;
    static constexpr int32_t TITLE_NY_PLAYER = 5;
    static constexpr int32_t TITLE_EUROPE_PLAYER = 6;
    static constexpr int32_t DRAFT_REVEAL_PRICE = 500;
    static constexpr int32_t BASE_CHANCE_TO_REVEAL = 75;

    // Prospect ids the user marked, in a shuffled order.
    std::vector<std::string> listFavoritePlayers;
    // Prospect ids whose true values the user sees.
    std::vector<std::string> listRevealedPlayers;
    std::vector<std::shared_ptr<ScoutingReport>> listScoutingReports;
    // Prospect id -> title.
    Platform::OrderedMap<std::string, int32_t> MapPlayerIdAndTitles;
    bool HasUsedAutoScouting = false;

    void Visit(Platform::Archive& a) override;

    // The sport's part. The chance is a percentage.
    virtual int ChanceToRevealProspect() const;
    virtual std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const = 0;
    virtual int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const = 0;
    virtual int GetPlayersCount() const = 0;
    // New prospects for the class.
    virtual std::vector<std::shared_ptr<SportsPlayer>> GeneratePlayers() = 0;

    // The prospect of that id as a T; none when absent or of another class.
    template <class T>
    std::shared_ptr<T> GetPlayerById(const std::string& playerId) const {
        return std::dynamic_pointer_cast<T>(GetPlayerById(playerId));
    }

    // Appends the id, then shuffles every favourite.
    void AddFavoritePlayer(const SportsPlayer& player);
    void RemoveFavoritePlayer(const SportsPlayer& player);
    bool IsFavorite(const SportsPlayer& player) const;
    int GetFavoritesCount() const { return static_cast<int>(listFavoritePlayers.size()); }
    bool IsRevealed(const SportsPlayer& player) const;
    int GetRevealedPlayersCount() const { return static_cast<int>(listRevealedPlayers.size()); }

    // One reveal attempt on the first favourite not yet revealed: a d100 below
    // ChanceToRevealProspect reveals him (when he is in the class) and files the scouting
    // engine's report on him. Later favourites wait for the next call.
    void PotentiallySendScoutReport(SportsTeam* playerTeam, IPostmanEngine* postmanEngine);
    // That attempt's draws without its change: the id of the favourite it reveals, else empty.
    std::string DrawProspectToReveal() const;
    // Reveals him (listed again if he was) and files the scouting engine's report.
    void ForceRevealPlayer(SportsTeam* coachTeam, SportsPlayer& player, IPostmanEngine* postmanEngine);
    void AddScoutingReport(std::shared_ptr<ScoutingReport> report);
    // The first report on the prospect; none when there is none.
    std::shared_ptr<ScoutingReport> GetProspectScoutingReport(const SportsPlayer& player) const;
    // -1 when he has none.
    int GetPlayerTitleId(const std::string& playerId) const;

    // The scouting engine's report on a prospect the user's staff has just scouted (a null team
    // for a university's reveal), filled at start-up by the library that grades prospects.
    // Unset, or none made: the prospect is revealed without a report.
    using ProspectReportMaker = std::shared_ptr<ScoutingReport> (*)(SportsPlayer& player, SportsTeam* coachTeam,
                                                                    IPostmanEngine* postmanEngine);
    static void SetProspectReportMaker(ProspectReportMaker maker);
    static ProspectReportMaker GetProspectReportMaker();

    // University id -> its prospects of the class, in class order.
    using UniversityProspects = Platform::OrderedMap<int32_t, std::vector<std::shared_ptr<SportsPlayer>>>;

    // A new class of the sport's type: its prospects generated and spread over the universities
    // (steered toward the user's own while it has room), aged 17 to 21, some nicknamed, the
    // universities' and the top prospects' titles given; then saved, and the friendly universities
    // reveal their prospects. In a league without universities (logged) the prospects are aged,
    // nicknamed and titled all the same, and no university hears of them.
    template <class T>
    static std::shared_ptr<T> GenerateDraftClass(BasePersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                                 bool isWomenLeague) {
        auto draft = std::make_shared<T>();
        Generate(draft, personaEngine, postmanEngine, isWomenLeague);
        return draft;
    }
    // One chance in twenty that the feed's nickname for him becomes his.
    static void AddPlayerNickname(BasePersonaEngine* personaEngine, SportsPlayer& player);
    // By friendship with the user: from 3 a university reveals its best prospect, from 5 every
    // prospect and mails about its best.
    void SendUniversityReportFromDraftClass(IPostmanEngine* postmanEngine, const UniversityProspects& prospects);

protected:
    DraftClass() = default;

private:
    static void Generate(const std::shared_ptr<DraftClass>& draft, BasePersonaEngine* personaEngine,
                         IPostmanEngine* postmanEngine, bool isWomenLeague);
    void GiveTitles(const std::vector<std::shared_ptr<SportsPlayer>>& players, const UniversityProspects& byUniversity,
                    const std::vector<std::shared_ptr<UniversityData>>& universities);
    void FileReport(SportsTeam* coachTeam, SportsPlayer& player, IPostmanEngine* postmanEngine);
};

} // namespace VexoEngine20
