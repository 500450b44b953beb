#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "guild/items/ItemTags.h"
#include "guild/quests/QuestType.h"

namespace Guild {
class GuildRegion;
}

namespace GuildApp {

// What a screen is handed when it is shown; each screen knows the kind it expects.
class INavigationArgs {
public:
    virtual ~INavigationArgs() = default;
};

using NavigationArgs = std::shared_ptr<INavigationArgs>;

// The quest screen's arguments.
class QuestArgs : public INavigationArgs {
public:
    explicit QuestArgs(Guild::QuestType type) : Type(type) {}
    Guild::QuestType Type;
    std::shared_ptr<const Guild::GuildRegion> Region;
    std::string CoopHumanId;
    bool SkipQuest = false;
};

// One member of one guild: the character details screen and the screens it opens.
class CharacterDetailsArgs : public INavigationArgs {
public:
    CharacterDetailsArgs(std::string teamId, std::string humanId) : TeamId(std::move(teamId)), HumanId(std::move(humanId)) {}
    std::string TeamId;
    std::string HumanId;
};

class TriumphCategoryArgs : public CharacterDetailsArgs {
public:
    TriumphCategoryArgs(std::string categoryId, std::string teamId, std::string humanId)
        : CharacterDetailsArgs(std::move(teamId), std::move(humanId)), TriumphCategoryId(std::move(categoryId)) {}
    std::string TriumphCategoryId;
};

// The inventory's filter and mode. No tags (or an empty list): every item is listed.
class IInventoryArgs : public INavigationArgs {
public:
    explicit IInventoryArgs(std::string humanId) : HumanId(std::move(humanId)) {}
    IInventoryArgs(std::vector<Guild::ItemTags> listTags, bool isInPickerMode)
        : ListTags(std::move(listTags)), IsInPickerMode(isInPickerMode) {}
    std::optional<std::vector<Guild::ItemTags>> ListTags;
    bool IsInPickerMode = false; // an equip closes the inventory
    std::string HumanId;         // the member items are equipped on
};

class HelpArgs : public INavigationArgs {
public:
    explicit HelpArgs(std::string referenceId) : ReferenceId(std::move(referenceId)) {}
    std::string ReferenceId;
};

} // namespace GuildApp
