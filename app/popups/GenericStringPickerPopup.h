#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/GamePopup.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

namespace Platform {
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// A list to pick one entry from; the answer is the entry's index, or -1 when the player closes
// the list. Rows are built from ItemTemplate (kept inactive, usually inside Content): a text
// label, a button, and an image named "Checkmark" that marks the current selection.
class GenericStringPickerPopup : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "GenericStringPickerPopup";
    static constexpr const char CHECKMARK_NAME[] = "Checkmark";
    static constexpr int64_t SELECTION_DELAY_MS = 16;
    static constexpr int NO_SELECTION = -1;

    Platform::Ref<Platform::Label> Title;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::Ref<Platform::SceneObject> ItemTemplate;

    // Shows the popup and answers the tapped row's index. With a title the rows are rebuilt from
    // the items and, one frame later, row `selection` is marked (a negative one marks nothing);
    // without one (std::nullopt) the rows already in Content stay as they are. A caller still
    // waiting on an earlier Show is answered -1.
    virtual Platform::Task<int> Show(const std::optional<std::string>& title, const std::vector<std::string>& items,
                                     int selection);

    void DelaySelectionIfNeeded(int selection);
    // Marks the row at that index; nothing for an index outside the rows.
    void SetSelection(int index);
    // The first answer wins: later taps and closes only hide.
    void OnItemClick(int index);
    void OnNothingSelected();

    // The rows of Content in order: the item template and rows on their way out do not count.
    std::vector<Platform::SceneObject*> Rows() const;

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> SelectAfterDelay(int selection, uint64_t show);
    void AddRow(const std::string& item, int index);

    Platform::CompletionSource<int> selectionTask;
    uint64_t showCount = 0;
};

} // namespace GuildApp
