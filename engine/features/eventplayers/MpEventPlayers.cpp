/*
 * Loads event player collections from a resource folder and finds collections or players by id.
 * Nothing is loaded by the lookups themselves: until RefreshPlayersCollections runs or the list is
 * filled another way, they return null.
 */
#include "engine/features/eventplayers/MpEventPlayers.h"

#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Resources.h"

namespace VexoEngine20 {

void MpEventPlayer::Visit(Platform::Archive& a) {
    a.Field("EventId", EventId);
    a.Field("Name", Name);
    a.Field("Nickname", Nickname);
    a.Field("Age", Age);
    a.Field("JerseyNumber", JerseyNumber);
    a.Field("Position", Position);
    a.Field("IsSecret", IsSecret);
}

void MpEventPlayers::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("ListPlayers", ListPlayers);
}

void MpEventPlayers::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.NonEmpty(Id, "Id");
    // Lives for one collection only, so an id repeated in another collection isn't noticed here;
    // GetPlayerById settles that by order.
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListPlayers.size(); ++i) {
        const auto& p = ListPlayers[i];
        const std::string at = AssetCheck::At("ListPlayers", i);
        // A null player is reported and skipped, since the checks below read its fields.
        if (!c.NotNull(p, at)) continue;
        c.Id(p->EventId, ids, at + ".EventId", "player id");
        c.NonEmpty(p->Name, at + ".Name");
        c.NotNegative(p->Age, at + ".Age");
    }
}

void MpEventPlayersCollections::Visit(Platform::Archive& a) { a.Field("ListCollections", ListCollections); }

void MpEventPlayersCollections::RefreshPlayersCollections() {
    // Gathered in a local list so that a load that throws midway leaves ListCollections untouched.
    // Pointers handed out earlier stay valid after the swap but refer to the old data.
    std::vector<std::shared_ptr<MpEventPlayers>> loaded;
    for (const auto& path : Platform::Resources::List(RESOURCE_FOLDER)) loaded.push_back(ConfigAsset::Load<MpEventPlayers>(path));
    ListCollections = std::move(loaded);
}

std::shared_ptr<MpEventPlayers> MpEventPlayersCollections::GetCollectionById(const std::string& id) const {
    for (const auto& c : ListCollections)
        if (c && c->Id == id) return c;
    return nullptr;
}

// Scans collection by collection and stops at the first match, skipping null collections and
// players.
std::shared_ptr<MpEventPlayer> MpEventPlayersCollections::GetPlayerById(const std::string& playerId) const {
    for (const auto& c : ListCollections) {
        if (!c) continue;
        for (const auto& p : c->ListPlayers)
            if (p && p->EventId == playerId) return p;
    }
    return nullptr;
}

} // namespace VexoEngine20
