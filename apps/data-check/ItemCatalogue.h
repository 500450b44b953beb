#pragma once
// data-check item ACTION ID: the authors' editing operations on the my-player item catalogue,
// written back to the catalogue's file under the data folder.
#include <string>

#include "platform/cli/CommandLine.h"

namespace DataCheck {

struct ItemEdit {
    std::string action;
    std::string itemId;
    std::string sport = "baseball";
};

// Declares the subcommand and its arguments on `parent`.
Platform::Cli::Command& AddItemCommand(Platform::Cli::Command& parent, ItemEdit& edit);

// Loads the catalogue, applies the action to the item and, for the actions that change it, writes
// the catalogue back whole (a temporary file, then the replacement). 0 when done, 1 with the reason
// on stderr (a catalogue that does not load or an unknown id leaves the file as it was).
int RunItemEdit(const ItemEdit& edit);

} // namespace DataCheck
