/*
 * Collects notable events in one shared list that is loaded from the text store on first use. The
 * public AddChronicle variants build a record and pass it to the overload taking a pointer, which
 * appends it and saves the whole list at once. Readers go through the same lazily loaded list.
 */
#include "engine/text/journal/ChroniclerEngine.h"

#include "engine/core/ListExtensions.h"
#include "engine/text/TextStore.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

ChroniclerEngine& ChroniclerEngine::GetInstance() {
    static ChroniclerEngine instance;
    return instance;
}

void ChroniclerEngine::AddChronicle(ChronicleType type) {
    auto c = std::make_shared<Chronicle>();
    c->Type = type;
    AddChronicle(std::move(c));
}

void ChroniclerEngine::AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId) {
    AddChronicle(type, playerId, teamId, std::string());
}

void ChroniclerEngine::AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId,
                                    const std::string& team2Id) {
    auto c = std::make_shared<Chronicle>();
    c->Type = type;
    c->PlayerId = playerId;
    c->TeamId = teamId;
    c->Team2Id = team2Id;
    AddChronicle(std::move(c));
}

// The winner's score comes first: 12 and 3 are kept as the text "12-3".
void ChroniclerEngine::AddChronicle(ChronicleType type, const std::string& winnerTeamId,
                                    const std::string& loserTeamId, int winnerScore, int loserScore) {
    auto c = std::make_shared<Chronicle>();
    c->Type = type;
    c->TeamId = winnerTeamId;
    c->Team2Id = loserTeamId;
    c->BigWinScore = Platform::Format("{0}-{1}", winnerScore, loserScore);
    AddChronicle(std::move(c));
}

void ChroniclerEngine::AddChronicleForMornel(ChronicleType type, const std::string& playerId) {
    AddChronicle(type, playerId, std::string(), std::string());
}

// The player id is empty here; the first team goes to TeamId and the second to Team2Id.
void ChroniclerEngine::AddChronicleForTeams(ChronicleType type, const std::string& firstTeamId,
                                            const std::string& secondTeamId) {
    AddChronicle(type, std::string(), firstTeamId, secondTeamId);
}

void ChroniclerEngine::AddChronicle(std::shared_ptr<Chronicle> chronicle) {
    // GetChronicles loads the stored events before the append, so the save that follows keeps
    // them.
    GetChronicles().push_back(std::move(chronicle));
    SaveChronicles();
}

ChroniclerEngine::ChronicleList& ChroniclerEngine::GetChronicles() {
    if (!listChronicles) listChronicles = TextStore::LoadList<Chronicle>(PREFS_CHRONICLES);
    return *listChronicles;
}

std::shared_ptr<Chronicle> ChroniclerEngine::GetRandomChronicleByType(ChronicleType type) {
    ChronicleList ofType;
    // Null entries are skipped; with no match, Sample receives an empty list.
    for (const auto& c : GetChronicles())
        if (c && c->Type == type) ofType.push_back(c);
    return ListExtensions::Sample(ofType);
}

void ChroniclerEngine::ClearChronicles() {
    // Puts an empty list in place rather than resetting: after a reset, SaveChronicles would load
    // the stored events again and write them straight back.
    listChronicles.emplace();
    SaveChronicles();
}

// Drops only the list in memory and leaves the store alone; the next access loads from it again.
void ChroniclerEngine::RestartGame() { listChronicles.reset(); }

void ChroniclerEngine::SaveChronicles() { TextStore::SaveList(PREFS_CHRONICLES, GetChronicles()); }

} // namespace VexoEngine20
