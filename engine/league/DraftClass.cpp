/*
 * Builds the yearly draft class and tracks which prospects are favourites, revealed or reported
 * on. Generate creates the players, assigns universities, ages and nicknames, gives titles, saves
 * the class and then reveals prospects from friendly universities. The map of prospects by
 * university, filled during assignment, feeds both the titles and those reveals. Scouting works
 * separately: PotentiallySendScoutReport draws an unrevealed favourite, and every reveal goes
 * through ForceRevealPlayer, which records the id and files a report made by a replaceable
 * function.
 */
#include "engine/league/DraftClass.h"

#include <algorithm>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/universities/UniversityEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

// The maker is shared by all draft classes and is null until one is set. Until then, players can
// still be revealed but no report is filed.
DraftClass::ProspectReportMaker& ReportMakerSlot() {
    static DraftClass::ProspectReportMaker maker = nullptr;
    return maker;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The highest rated; the first in list order among equals. None for an empty list.
std::shared_ptr<SportsPlayer> BestOf(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    std::shared_ptr<SportsPlayer> best;
    for (const auto& p : players)
        if (p && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
    return best;
}

constexpr int32_t FIRST_PROSPECT_AGE = 17;
constexpr int32_t LAST_PROSPECT_AGE = 21;
constexpr int32_t NICKNAME_CHANCE = 5;
constexpr int32_t UNIVERSITY_TITLE_CHANCE = 50;
constexpr size_t TOP_PROSPECTS = 5;
constexpr int ALL_STAR_DRAWS = 3;
constexpr int32_t FRIENDSHIP_TO_REVEAL_BEST = 3;
constexpr int32_t FRIENDSHIP_TO_REVEAL_ALL = 5;

} // namespace

void DraftClass::SetProspectReportMaker(ProspectReportMaker maker) { ReportMakerSlot() = maker; }
DraftClass::ProspectReportMaker DraftClass::GetProspectReportMaker() { return ReportMakerSlot(); }

void DraftClass::Visit(Platform::Archive& a) {
    a.Field("listFavoritePlayers", listFavoritePlayers);
    a.Field("listRevealedPlayers", listRevealedPlayers);
    a.Field("listScoutingReports", listScoutingReports);
    a.Field("MapPlayerIdAndTitles", MapPlayerIdAndTitles);
    a.Field("HasUsedAutoScouting", HasUsedAutoScouting);
}

int DraftClass::ChanceToRevealProspect() const { return BASE_CHANCE_TO_REVEAL; }

void DraftClass::AddFavoritePlayer(const SportsPlayer& player) {
    listFavoritePlayers.push_back(player.Id);
    // The order matters, since DrawProspectToReveal takes the first favourite not yet revealed.
    // Shuffling keeps that from being simply the one added first.
    ListExtensions::Shuffle(listFavoritePlayers);
}

void DraftClass::RemoveFavoritePlayer(const SportsPlayer& player) {
    auto found = std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), player.Id);
    if (found != listFavoritePlayers.end()) listFavoritePlayers.erase(found);
}

bool DraftClass::IsFavorite(const SportsPlayer& player) const { return Contains(listFavoritePlayers, player.Id); }

bool DraftClass::IsRevealed(const SportsPlayer& player) const { return Contains(listRevealedPlayers, player.Id); }

void DraftClass::FileReport(SportsTeam* coachTeam, SportsPlayer& player, IPostmanEngine* postmanEngine) {
    // A maker may return null, in which case nothing is stored.
    if (ProspectReportMaker maker = ReportMakerSlot())
        if (auto report = maker(player, coachTeam, postmanEngine)) AddScoutingReport(std::move(report));
}

void DraftClass::PotentiallySendScoutReport(SportsTeam* playerTeam, IPostmanEngine* postmanEngine) {
    const std::string id = DrawProspectToReveal();
    if (id.empty()) return;
    // The dereference relies on DrawProspectToReveal, which returns an id only after GetPlayerById
    // has found its player.
    ForceRevealPlayer(playerTeam, *GetPlayerById(id), postmanEngine);
}

std::string DraftClass::DrawProspectToReveal() const {
    auto next = std::find_if(listFavoritePlayers.begin(), listFavoritePlayers.end(),
                             [&](const std::string& id) { return !Contains(listRevealedPlayers, id); });
    // With no unrevealed favourite left, the method ends before any random number is drawn.
    if (next == listFavoritePlayers.end()) return {};
    const int roll = RandomExtension::RollD100(); // drawn before the chance, which may draw too
    // With a chance of 30, a roll of 29 reveals the prospect and a roll of 30 does not.
    if (roll >= ChanceToRevealProspect()) return {};
    if (!GetPlayerById(*next)) return {};
    return *next;
}

void DraftClass::ForceRevealPlayer(SportsTeam* coachTeam, SportsPlayer& player, IPostmanEngine* postmanEngine) {
    listRevealedPlayers.push_back(player.Id);
    FileReport(coachTeam, player, postmanEngine);
}

void DraftClass::AddScoutingReport(std::shared_ptr<ScoutingReport> report) {
    listScoutingReports.push_back(std::move(report));
}

// Reports stay in the order they were filed, so the earliest one for a player is returned.
std::shared_ptr<ScoutingReport> DraftClass::GetProspectScoutingReport(const SportsPlayer& player) const {
    for (const auto& report : listScoutingReports)
        if (report && report->PlayerId == player.Id) return report;
    return nullptr;
}

// --- The class of the year ---

void DraftClass::AddPlayerNickname(BasePersonaEngine* personaEngine, SportsPlayer& player) {
    // The roll comes before the checks for the engine and the hook, so it is used up even when no
    // nickname can be made. A roll of 5 passes and 6 does not.
    if (RandomExtension::RollD100() > NICKNAME_CHANCE) return;
    const auto& nickname = LeagueMessages::Slots().GetNicknameForPlayer;
    if (!personaEngine || !nickname) return;
    if (std::string name = nickname(*personaEngine, player); !name.empty()) player.Nickname = std::move(name);
}

void DraftClass::Generate(const std::shared_ptr<DraftClass>& draft, BasePersonaEngine* personaEngine,
                          IPostmanEngine* postmanEngine, bool isWomenLeague) {
    const std::vector<std::shared_ptr<SportsPlayer>> players = draft->GeneratePlayers();
    auto& universityEngine = UniversityEngine::GetInstance();
    std::vector<std::shared_ptr<UniversityData>> universities;
    // Null entries are dropped here so that the random pick below always yields a university.
    if (auto* list = universityEngine.GetListUniversities())
        for (const auto& u : *list)
            if (u) universities.push_back(u);
    if (universities.empty())
        Logger::LogWarning("DraftClass: the league has no universities; the prospects of the class come from none");
    const std::shared_ptr<MyUniversityData> mine = universityEngine.GetMyUniversityData();
    const auto type = DataContainer::Instance().Type;

    UniversityProspects byUniversity;
    bool myRosterFull = false;
    // Reads the map by reference, so the count includes the prospects placed so far in the loop.
    auto countAt = [&](int32_t id) {
        const auto* list = byUniversity.find(id);
        return list ? static_cast<int32_t>(list->size()) : 0;
    };
    for (const auto& player : players) {
        if (!player) continue;
        std::shared_ptr<UniversityData> university;
        if (!universities.empty()) {
            university = ListExtensions::Sample(universities);
            player->UniversityId = university->Id;
            // Once the user's university has one prospect by its own draw, later prospects drawn
            // elsewhere are moved there until BudgetHiring is reached. With a budget of 3 and one
            // prospect present, the next two are moved and the one after keeps the university he
            // drew.
            if (mine && !myRosterFull && university->Id != mine->UniversityId && countAt(mine->UniversityId) >= 1) {
                if (countAt(mine->UniversityId) < mine->BudgetHiring) {
                    // If the user's university cannot be found, the prospect stays with the one he
                    // drew.
                    if (auto own = universityEngine.GetUniversityById(mine->UniversityId)) {
                        university = own;
                        player->UniversityId = own->Id;
                    }
                } else {
                    // This only ends the moving of prospects. One who draws the user's university
                    // directly still joins it, so its count can pass the budget.
                    myRosterFull = true;
                }
            }
        }
        player->Age = RandomExtension::NextInt(FIRST_PROSPECT_AGE, LAST_PROSPECT_AGE);
        AddPlayerNickname(personaEngine, *player);
        if (university) {
            if (type != DataContainer::GameType::Soccer) university->ApplySpecialtiesOnPlayer(*player);
            // The training budget is a floor for Potential: with a budget of 70, a 60 becomes 70
            // and an 80 stays. It comes after the specialties, so it applies to the value they
            // leave.
            if (type == DataContainer::GameType::Baseball && mine && university->Id == mine->UniversityId)
                player->Potential = std::max(player->Potential, mine->BudgetTraining);
            byUniversity[university->Id].push_back(player);
        }
        // In a women's league the gender set by GeneratePlayers is left as it is.
        if (!isWomenLeague) player->Gender = Npc::GENDER_MALE;
    }
    // Titles are written into the draft, so they must be given before it is saved.
    draft->GiveTitles(players, byUniversity, universities);
    DataContainer::Instance().SaveDraftClass(draft);
    draft->SendUniversityReportFromDraftClass(postmanEngine, byUniversity);
}

void DraftClass::GiveTitles(const std::vector<std::shared_ptr<SportsPlayer>>& players,
                            const UniversityProspects& byUniversity,
                            const std::vector<std::shared_ptr<UniversityData>>& universities) {
    std::vector<std::shared_ptr<SportsPlayer>> titled; // in the order the titles were given
    // The map and the list are filled together, because the awards at the end go through the list.
    auto give = [&](const std::shared_ptr<SportsPlayer>& player, int32_t title) {
        MapPlayerIdAndTitles[player->Id] = title;
        titled.push_back(player);
    };
    const auto metadatas = UniversityEngine::GetInstance().UniversityMetadatas;
    for (const auto& university : universities) {
        const auto* prospects = byUniversity.find(university->Id);
        if (!prospects || prospects->empty()) continue;
        university->OnListPlayersGenerated(players);
        const auto metadata = metadatas ? metadatas->GetMetadataById(university->Id) : nullptr;
        // A negative title id means the university has no title of its own, and then no roll is
        // made.
        if (!metadata || metadata->PlayerTitleId < 0) continue;
        // BestOf finds a player here, because the list is not empty and Generate puts no null
        // players in it.
        if (RandomExtension::RollD100() < UNIVERSITY_TITLE_CHANCE) give(BestOf(*prospects), metadata->PlayerTitleId);
    }

    // Players who got a university title are left out, so the titles below cannot overwrite it.
    std::vector<std::shared_ptr<SportsPlayer>> top;
    for (const auto& p : players)
        if (p && !MapPlayerIdAndTitles.find(p->Id)) top.push_back(p);
    std::stable_sort(top.begin(), top.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (top.size() > TOP_PROSPECTS) top.resize(TOP_PROSPECTS);
    if (!top.empty()) {
        // The draws may hit the same player again, and a repeat gives nothing. Three draws
        // therefore give one to three all-star titles.
        for (int draw = 0; draw < ALL_STAR_DRAWS; ++draw) {
            const auto& drawn = ListExtensions::Sample(top);
            if (!MapPlayerIdAndTitles.find(drawn->Id)) give(drawn, TITLE_ALL_STAR);
        }
        // From a full top five at least two players are still untitled here. With three or fewer
        // in the list there may be none, and this title is then not given.
        std::vector<std::shared_ptr<SportsPlayer>> untitled;
        for (const auto& p : top)
            if (!MapPlayerIdAndTitles.find(p->Id)) untitled.push_back(p);
        if (!untitled.empty()) give(ListExtensions::Sample(untitled), TITLE_QELN_PLAYER);
    }

    auto& universityEngine = UniversityEngine::GetInstance();
    // The university is told once per title, so two titled players bring it two calls. The map
    // lookup skips a player whose UniversityId has no prospects in this class.
    for (const auto& player : titled)
        if (const auto* prospects = byUniversity.find(player->UniversityId); prospects && !prospects->empty())
            if (auto university = universityEngine.GetUniversityById(player->UniversityId)) university->OnPlayerAwarded();
}

// Friendship sets how much is revealed: below 3 nothing, at 3 or 4 only the best prospect, and
// from 5 up the whole group plus a message about the best one.
void DraftClass::SendUniversityReportFromDraftClass(IPostmanEngine* postmanEngine, const UniversityProspects& prospects) {
    auto& universityEngine = UniversityEngine::GetInstance();
    auto* universities = universityEngine.GetListUniversities();
    if (!universities) return;
    const auto metadatas = universityEngine.UniversityMetadatas;
    for (const auto& university : *universities) {
        if (!university || university->Friendship() < FRIENDSHIP_TO_REVEAL_BEST) continue;
        const auto* own = prospects.find(university->Id);
        if (!own || own->empty()) continue;
        const std::shared_ptr<SportsPlayer> best = BestOf(*own);
        // No coach team is passed, so the report maker has to accept a null team.
        ForceRevealPlayer(nullptr, *best, postmanEngine);
        if (university->Friendship() < FRIENDSHIP_TO_REVEAL_ALL) continue;
        for (const auto& p : *own)
            if (p) ForceRevealPlayer(nullptr, *p, postmanEngine);
        const auto& send = LeagueMessages::Slots().SendUniversityBestPlayerMessage;
        // Without a postman or a hook only the message is dropped; the reveals above still stand.
        // The metadata pointer may be null.
        if (postmanEngine && send)
            send(*postmanEngine, *university, metadatas ? metadatas->GetMetadataById(university->Id).get() : nullptr, *best);
    }
}

int DraftClass::GetPlayerTitleId(const std::string& playerId) const {
    // A player without a title gives -1, so valid title ids must not be negative.
    const int32_t* title = MapPlayerIdAndTitles.find(playerId);
    return title ? *title : -1;
}

} // namespace VexoEngine20
