#include "engine/league/DraftClass.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

DraftClass::ProspectReportMaker& ReportMakerSlot() {
    static DraftClass::ProspectReportMaker maker = nullptr;
    return maker;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void DraftClass::SetProspectReportMaker(ProspectReportMaker maker) { ReportMakerSlot() = maker; }

void DraftClass::Visit(Platform::Archive& a) {
    a.Field("listFavoritePlayers", listFavoritePlayers);
    a.Field("listRevealedPlayers", listRevealedPlayers);
    a.Field("listScoutingReports", listScoutingReports);
    a.Field("MapPlayerIdAndTitles", MapPlayerIdAndTitles);
    a.Field("HasUsedAutoScouting", HasUsedAutoScouting);
}

int DraftClass::ChanceToRevealProspect() { return BASE_CHANCE_TO_REVEAL; }

void DraftClass::AddFavoritePlayer(const SportsPlayer& player) {
    listFavoritePlayers.push_back(player.Id);
    ListExtensions::Shuffle(listFavoritePlayers);
}

void DraftClass::RemoveFavoritePlayer(const SportsPlayer& player) {
    auto found = std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), player.Id);
    if (found != listFavoritePlayers.end()) listFavoritePlayers.erase(found);
}

bool DraftClass::IsFavorite(const SportsPlayer& player) const { return Contains(listFavoritePlayers, player.Id); }

bool DraftClass::IsRevealed(const SportsPlayer& player) const { return Contains(listRevealedPlayers, player.Id); }

void DraftClass::FileReport(SportsTeam* coachTeam, SportsPlayer& player, IPostmanEngine* postmanEngine) {
    if (ProspectReportMaker maker = ReportMakerSlot())
        if (auto report = maker(player, coachTeam, postmanEngine)) AddScoutingReport(std::move(report));
}

void DraftClass::PotentiallySendScoutReport(SportsTeam* playerTeam, IPostmanEngine* postmanEngine) {
    auto next = std::find_if(listFavoritePlayers.begin(), listFavoritePlayers.end(),
                             [&](const std::string& id) { return !Contains(listRevealedPlayers, id); });
    if (next == listFavoritePlayers.end()) return;
    const std::string id = *next;
    const int roll = RandomExtension::RollD100(); // drawn before the chance, which may draw too
    if (roll >= ChanceToRevealProspect()) return;
    std::shared_ptr<SportsPlayer> prospect = GetPlayerById(id);
    if (!prospect) return;
    listRevealedPlayers.push_back(id);
    FileReport(playerTeam, *prospect, postmanEngine);
}

void DraftClass::ForceRevealPlayer(SportsTeam* coachTeam, SportsPlayer& player, IPostmanEngine* postmanEngine) {
    listRevealedPlayers.push_back(player.Id);
    FileReport(coachTeam, player, postmanEngine);
}

void DraftClass::AddScoutingReport(std::shared_ptr<ScoutingReport> report) {
    listScoutingReports.push_back(std::move(report));
}

std::shared_ptr<ScoutingReport> DraftClass::GetProspectScoutingReport(const SportsPlayer& player) const {
    for (const auto& report : listScoutingReports)
        if (report && report->PlayerId == player.Id) return report;
    return nullptr;
}

int DraftClass::GetPlayerTitleId(const std::string& playerId) const {
    const int32_t* title = MapPlayerIdAndTitles.find(playerId);
    return title ? *title : -1;
}

} // namespace VexoEngine20
