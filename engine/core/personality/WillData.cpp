#include "engine/core/personality/WillData.h"

#include <set>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/system/Format.h"
#include "platform/system/Resources.h"

namespace VexoEngine20 {

void WillData::Visit(Platform::Archive& a) {
    a.Field("listWillTraitMetadatas", listWillTraitMetadatas);
}

void WillData::RefreshTraits(std::string_view folder) {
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

void WillTraitMetadata::Validate(ValidationReport& r, std::string_view asset, const std::string& prefix) const {
    using C = OtherPlayerCondition;
    const WillTraitMetadata& trait = *this;
    const std::string member = prefix.empty() ? prefix : prefix + ".";
    r.Require(!trait.Id.empty(), asset, member + "Id", "must not be empty");
    int32_t condition = static_cast<int32_t>(trait.Condition);
    r.Require(condition >= static_cast<int32_t>(C::NONE) && condition <= static_cast<int32_t>(C::COACH), asset,
              member + "Condition", "unknown condition " + std::to_string(condition));
    if (!r.Require(!trait.Name.empty(), asset, member + "Name", "must not be empty")) return;
    try {
        (void)Platform::Format(trait.Name, std::string("x"));
    } catch (const Platform::FormatError& e) {
        r.Add(asset, member + "Name", std::string("is not a valid label pattern: ") + e.what());
        return;
    }
    bool namesSomeone = trait.Name.find("{0}") != std::string::npos;
    if (trait.Condition == C::NONE)
        r.Require(!namesSomeone, asset, member + "Name", "names nobody (condition NONE) but holds {0}");
    else
        r.Require(namesSomeone, asset, member + "Name", "must hold {0} for the person its condition picks");
}

void WillData::Validate(ValidationReport& r, std::string_view asset) const {
    r.RequireNonEmpty(listWillTraitMetadatas, asset, "listWillTraitMetadatas");
    std::unordered_set<std::string> ids;
    std::set<int32_t> conditions;
    for (size_t i = 0; i < listWillTraitMetadatas.size(); ++i) {
        std::string member = "listWillTraitMetadatas[" + std::to_string(i) + "]";
        const auto& trait = listWillTraitMetadatas[i];
        if (!r.Require(trait != nullptr, asset, member, "is missing")) continue;
        trait->Validate(r, asset, member);
        r.Require(ids.insert(trait->Id).second, asset, member + ".Id", "duplicate trait id \"" + trait->Id + "\"");
        conditions.insert(static_cast<int32_t>(trait->Condition));
    }
    for (int32_t c = 0; c <= static_cast<int32_t>(WillTraitMetadata::OtherPlayerCondition::COACH); ++c)
        r.Require(conditions.count(c) != 0, asset, "listWillTraitMetadatas", "no trait of condition " + std::to_string(c));
}

} // namespace VexoEngine20
