/*
 * Loads and checks the help articles and answers two kinds of lookup. The help screen's list is
 * filtered by the features enabled at the time of the call, while a lookup by reference searches
 * every article.
 */
#include "guild/tutorial/HelpMessages.h"

#include <unordered_set>

#include "guild/config/GameMasterData.h"
#include "guild/config/GuildAsset.h"
#include "guild/engine/GuildEngine.h"
#include "platform/serialization/Archive.h"

namespace Guild {

using VexoEngine20::AssetCheck;

void HelpMessages::Visit(Platform::Archive& a) {
    a.Field("ListMessages", ListMessages);
}

std::shared_ptr<const HelpMessages> HelpMessages::Load(const GameMasterData& data) {
    return GuildAsset::Load<HelpMessages>(RESOURCE_PATH, data);
}

void HelpMessages::Validate(const GameMasterData&, const std::string& file, VexoEngine20::ValidationReport& report) const {
    AssetCheck c(report, file);
    c.NonEmpty(ListMessages, "ListMessages");
    std::unordered_set<std::string> references;
    for (size_t i = 0; i < ListMessages.size(); ++i) {
        const std::string at = AssetCheck::At("ListMessages", i);
        const auto& m = ListMessages[i];
        if (!c.NotNull(m, at)) continue;
        c.NonEmpty(m->Title, at + ".Title");
        c.NonEmpty(m->Text, at + ".Text");
        // Screens open the help by reference: two entries under one would hide the second.
        if (!m->ReferenceId.empty()) c.Id(m->ReferenceId, references, at + ".ReferenceId");
        c.InRange(m->AssociatedFeature, FEATURE_TYPE_COUNT, at + ".AssociatedFeature");
    }
}

// Built anew on each call, so a feature enabled since the last call shows its articles. The lock
// flag is tested first, and GuildEngine is asked only about locked ones.
std::vector<std::shared_ptr<const HelpMessage>> HelpMessages::GetListAvailableMessages() const {
    std::vector<std::shared_ptr<const HelpMessage>> out;
    for (const auto& m : ListMessages)
        if (m && (!m->IsFeaturedLocked || GuildEngine::Instance().IsFeatureEnabled(m->AssociatedFeature))) out.push_back(m);
    return out;
}

// Does not look at the feature lock, so it can return an article that GetListAvailableMessages
// leaves out. An unknown reference gives null.
std::shared_ptr<const HelpMessage> HelpMessages::GetMessageByReferenceId(const std::string& referenceId) const {
    for (const auto& m : ListMessages)
        if (m && m->ReferenceId == referenceId) return m;
    return nullptr;
}

} // namespace Guild
