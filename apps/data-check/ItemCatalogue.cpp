/*
 * Applies one authoring action to one item of the catalogue and, unless the action only copies an
 * id, writes all items back to the file they came from. AddItemCommand binds the command line to
 * an ItemEdit; once that is parsed, RunItemEdit loads and validates the catalogue, finds the item,
 * branches on the action and hands the changed records to WriteCatalogue. Edits happen in memory
 * first, so the file changes only at the final rename.
 */
#include "ItemCatalogue.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "platform/serialization/Json.h"
#include "platform/system/Clipboard.h"

namespace DataCheck {
namespace {

namespace fs = std::filesystem;
using VexoEngine20::DataContainer;
using VexoEngine20::MyPlayerItem;
using VexoEngine20::MyPlayerItems;

// The parser's choices and the branches of RunItemEdit share these constants, so an action is
// spelled in one place.
constexpr const char* COPY = "copy";
constexpr const char* COPY_ID = "copy-id";
constexpr const char* FAN_BONUS = "fan-bonus";
constexpr const char* RANDOM_STATS = "random-stats";

DataContainer::GameType SportType(const std::string& sport) {
    if (sport == "basketball") return DataContainer::GameType::Basketball;
    if (sport == "football") return DataContainer::GameType::Football;
    if (sport == "soccer") return DataContainer::GameType::Soccer;
    return DataContainer::GameType::Baseball;
}

// The whole catalogue replaces the file only once it is written out in full.
void WriteCatalogue(const MyPlayerItems& items, const std::string& file) {
    // Beside the target, so the rename stays within one folder and need not copy data across file
    // systems.
    const std::string temp = file + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << Platform::Json::WriteRecord(items, 2) << "\n";
        // Pushes out what is still buffered before the stream is tested; otherwise a full disk
        // could go unnoticed until the destructor, which reports nothing.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw std::runtime_error("cannot replace " + file + ": " + ec.message());
    }
}

} // namespace

Platform::Cli::Command& AddItemCommand(Platform::Cli::Command& parent, ItemEdit& edit) {
    auto& item = parent.Subcommand("item", "Edits an item of the my-player item catalogue and writes the catalogue back");
    item.Choice("action", edit.action, {COPY, COPY_ID, FAN_BONUS, RANDOM_STATS},
                "copy: a copy named \"... - copy\" with a new id; copy-id: the id to the clipboard; fan-bonus: the "
                "fans' bonus of the rarity; random-stats: bonuses drawn for the rarity")
        .Required();
    item.Text("id", edit.itemId, "id of the item").Required();
    item.Choice("--sport", edit.sport, {"baseball", "basketball", "football", "soccer"},
                "the sport whose ratings random-stats draws for (default baseball)");
    return item;
}

int RunItemEdit(const ItemEdit& edit) {
    std::shared_ptr<MyPlayerItems> items;
    std::string file;
    try {
        auto asset = Platform::Json::LoadAsset<MyPlayerItems>(MyPlayerItems::RESOURCE_PATH);
        // Runs before the edit, so a catalogue that is already invalid is never written back.
        VexoEngine20::ConfigAsset::ThrowIfInvalid(*asset.Value, asset.File);
        items = std::move(asset.Value);
        file = std::move(asset.File);
    } catch (const std::exception& e) {
        std::cerr << "data-check: item " << edit.action << ": " << e.what() << "\n";
        return 1;
    }
    const auto item = items->GetItemById(edit.itemId);
    if (!item) {
        std::cerr << "data-check: item " << edit.action << ": no item with id '" << edit.itemId << "' in " << file << "\n";
        return 1;
    }
    // Leaves before the write, since nothing in the catalogue changed.
    if (edit.action == COPY_ID) {
        item->Copyid();
        std::cout << Platform::GetClipboard().GetText() << "\n";
        return 0;
    }
    if (edit.action == COPY) {
        const auto copy = item->CopyItem(*items);
        std::cout << "copied " << item->Id << " to " << copy->Id << " (" << copy->Name << ")\n";
    } else if (edit.action == FAN_BONUS) {
        item->CalculateFanBonus();
        std::cout << item->Id << ": fans' bonus " << item->FansBonus << "\n";
    } else {
        // SetRandomStats takes no sport argument; the sport reaches it through the shared
        // DataContainer, so this must be set first. The parser limits the action to four values,
        // which leaves random-stats for this branch.
        DataContainer::Instance().Type = SportType(edit.sport);
        item->SetRandomStats();
        std::cout << item->Id << ": bonuses " << item->Stat1Bonus << " " << item->Stat2Bonus << " " << item->Stat3Bonus
                  << " " << item->Stat4Bonus << " " << item->Stat5Bonus << "\n";
    }
    try {
        WriteCatalogue(*items, file);
    } catch (const std::exception& e) {
        std::cerr << "data-check: item " << edit.action << ": " << e.what() << "\n";
        return 1;
    }
    std::cout << "wrote " << file << "\n";
    return 0;
}

} // namespace DataCheck
