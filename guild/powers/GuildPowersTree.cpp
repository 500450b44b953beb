/*
 * Derives price, level need and prerequisite of a power from its position in ListPowerIds, and
 * also defines the lookups of the tree container and the power catalogue. IndexOf feeds the price,
 * the unlock check and the search for the tree that holds a power. Reordering the list therefore
 * changes these rules together.
 */
#include "guild/powers/GuildPowersTree.h"

#include <algorithm>

#include "guild/characters/GuildCharacter.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/powers/GuildPowersTreeContainer.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildPowersTree::Visit(Platform::Archive& a) {
    a.Field("Icon", Icon);
    a.Field("ListPowerIds", ListPowerIds);
}

int GuildPowersTree::IndexOf(const std::string& powerId) const {
    auto it = std::find(ListPowerIds.begin(), ListPowerIds.end(), powerId);
    return it == ListPowerIds.end() ? -1 : static_cast<int>(it - ListPowerIds.begin());
}

int GuildPowersTree::GetUnlockPrice(const std::string& powerId) const {
    // An unknown power has index -1 and so costs 0; the third power has index 2 and costs 3.
    return IndexOf(powerId) + 1;
}

PowerUnlockCheck GuildPowersTree::CheckUnlock(const GuildCharacter& character,
                                              const GuildPower& power) const {
    const int i = IndexOf(power.Id);
    if (i < 0)
        return PowerUnlockCheck::NotInTree;
    if (character.HasPower(power))
        return PowerUnlockCheck::AlreadyOwned;
    if (character.PowerPoints < i + 1)
        return PowerUnlockCheck::NotEnoughPoints;
    if (character.Level < i + 1)
        return PowerUnlockCheck::LevelTooLow;
    // The first power has no predecessor, and testing i > 0 first keeps the index below from going
    // negative.
    if (i > 0 && !character.HasPower(ListPowerIds[static_cast<size_t>(i - 1)]))
        return PowerUnlockCheck::MissingPrevious;
    return PowerUnlockCheck::Ok;
}

std::shared_ptr<const GuildPowersTree>
GuildPowersTreeContainer::GetTreeContainingPower(const GuildPower& power) const {
    return GetTreeContainingPower(power.Id);
}

std::shared_ptr<const GuildPowersTree>
GuildPowersTreeContainer::GetTreeContainingPower(const std::string& powerId) const {
    for (const auto& tree : ListTrees)
        if (tree && tree->IndexOf(powerId) >= 0)
            return tree;
    return nullptr;
}

std::string GuildPowersTreeContainer::GetStartingPowerId() const {
    // Later trees are not tried: a null or empty first tree gives an empty id even when the second
    // holds powers.
    if (ListTrees.empty() || !ListTrees.front() || ListTrees.front()->ListPowerIds.empty())
        return {};
    return ListTrees.front()->ListPowerIds.front();
}

std::shared_ptr<const GuildPower> GuildPowerMetadatas::GetPowerById(const std::string& id) const {
    return index.Find(ListPowers, id);
}

} // namespace Guild
