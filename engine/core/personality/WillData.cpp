/*
 * Loads the trait definitions from a folder and checks them, one by one and as a set. Load fills
 * the list through RefreshTraits and then has the whole validated, so a caller gets either a
 * checked WillData or an exception. Problems inside a definition are reported under its place in
 * the list.
 */
#include "engine/core/personality/WillData.h"

#include <set>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Resources.h"

namespace VexoEngine20 {

void WillData::Visit(Platform::Archive& a) {
    a.Field("listWillTraitMetadatas", listWillTraitMetadatas);
}

void WillData::RefreshTraits(std::string_view folder) {
    // Filled aside and moved in at the end, so a definition that fails to load leaves the previous
    // list untouched.
    std::vector<std::shared_ptr<WillTraitMetadata>> list;
    for (const auto& path : Platform::Resources::List(folder)) list.push_back(ConfigAsset::Load<WillTraitMetadata>(path));
    listWillTraitMetadatas = std::move(list);
}

std::shared_ptr<WillData> WillData::Load(std::string_view folder) {
    auto data = std::make_shared<WillData>();
    data->RefreshTraits(folder);
    ConfigAsset::ThrowIfInvalid(*data, folder);
    return data;
}

void WillTraitMetadata::Validate(ValidationReport& report, std::string_view asset, const std::string& prefix) const {
    using C = OtherPlayerCondition;
    // The dot is added only for a nested definition: prefix "x" gives "x.Id", an empty one gives
    // plain "Id".
    AssetCheck c(report, asset, prefix.empty() ? prefix : prefix + ".");
    c.NonEmpty(Id, "Id");
    // The limit is 4 + 1 = 5, one past COACH. A condition added after COACH must move this limit
    // and the loop in WillData::Validate.
    c.InRange(Condition, static_cast<int32_t>(C::COACH) + 1, "Condition", "condition");
    if (!c.NonEmpty(Name, "Name")) return;
    // A trial run with one argument, the same number WillEngine passes when it builds a label.
    try {
        (void)Platform::Format(Name, std::string("x"));
    } catch (const Platform::FormatError& e) {
        c.Fail("Name", std::string("is not a valid label pattern: ") + e.what());
        return;
    }
    // Formatting succeeds without a placeholder too, so its presence is checked separately:
    // "Friend of {0}" fits BATTER but is refused for NONE.
    const bool namesSomeone = Name.find("{0}") != std::string::npos;
    if (Condition == C::NONE)
        c.Require(!namesSomeone, "Name", "names nobody (condition NONE) but holds {0}");
    else
        c.Require(namesSomeone, "Name", "must hold {0} for the person its condition picks");
}

void WillData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.NonEmpty(listWillTraitMetadatas, "listWillTraitMetadatas");
    std::unordered_set<std::string> ids;
    std::set<int32_t> conditions;
    for (size_t i = 0; i < listWillTraitMetadatas.size(); ++i) {
        const std::string member = AssetCheck::At("listWillTraitMetadatas", i);
        const auto& trait = listWillTraitMetadatas[i];
        // A null entry is reported and skipped, so it cannot count towards the coverage check
        // below.
        if (!c.NotNull(trait, member)) continue;
        trait->Validate(report, asset, member);
        // An empty id is the trait's own problem, reported above.
        if (!trait->Id.empty())
            c.Require(ids.insert(trait->Id).second, member + ".Id", "duplicate trait id \"" + trait->Id + "\"");
        conditions.insert(static_cast<int32_t>(trait->Condition));
    }
    // Every condition from 0 to 4 needs at least one definition; out-of-range values gathered
    // above fill no gap.
    for (int32_t k = 0; k <= static_cast<int32_t>(WillTraitMetadata::OtherPlayerCondition::COACH); ++k)
        c.Require(conditions.count(k) != 0, "listWillTraitMetadatas", "no trait of condition " + std::to_string(k));
}

} // namespace VexoEngine20
