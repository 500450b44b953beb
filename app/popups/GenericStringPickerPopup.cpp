/*
 * Shows a list and answers with the index of the tapped row. Show opens a new completion source,
 * rebuilds the rows if it got a title, and returns the task; OnItemClick or OnNothingSelected
 * completes it later. The mark on the current row is set after a short delay, and showCount tells
 * whether that delayed step still belongs to the latest Show.
 */
#include "app/popups/GenericStringPickerPopup.h"

#include "app/ui/SceneExtensions.h"
#include "engine/core/Logger.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void GenericStringPickerPopup::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("Title", &GenericStringPickerPopup::Title);
    f.Field("Content", &GenericStringPickerPopup::Content);
    f.Field("ItemTemplate", &GenericStringPickerPopup::ItemTemplate);
    f.Handler("OnItemClick", &GenericStringPickerPopup::OnItemClick);
    f.Handler("OnNothingSelected", &GenericStringPickerPopup::OnNothingSelected);
}

Platform::Task<int> GenericStringPickerPopup::Show(const std::optional<std::string>& title,
                                                   const std::vector<std::string>& items, int selection) {
    GamePopup::Show();
    ++showCount;
    // Releases a caller of an earlier Show before its source is replaced; once overwritten, that
    // source could no longer be completed from here.
    selectionTask.SetResult(NO_SELECTION);
    selectionTask = Platform::CompletionSource<int>();
    Platform::Task<int> answer = selectionTask.GetTask();
    if (title) {
        if (auto* label = Title.Get()) label->SetText(*title);
        SceneExtensions::DestroyAllChildren(Content.Get());
        for (size_t i = 0; i < items.size(); ++i) AddRow(items[i], static_cast<int>(i));
        DelaySelectionIfNeeded(selection);
    }
    return answer;
}

// Each row answers its own index: two rows may show the same text.
void GenericStringPickerPopup::AddRow(const std::string& item, int index) {
    Platform::SceneObject* content = Content.Get();
    Platform::SceneObject* rowTemplate = ItemTemplate.Get();
    if (!content || !rowTemplate) {
        VexoEngine20::Logger::LogWarning("picker '" + Object().Path() + "' has no " + (content ? "item template" : "content") +
                                         " to list its items in");
        return;
    }
    Platform::SceneObject& row = InstantiateWidget(*rowTemplate, *content, true);
    // The index makes row names distinct: a template named Row gives Row0, Row1 and so on.
    row.SetName(rowTemplate->Name() + std::to_string(index));
    if (auto* label = row.GetComponentInChildren<Platform::Label>(true)) label->SetText(item);
    // The click handler captures this, so it is bound to the popup's Lifetime(). Label and button
    // are both optional in a row.
    if (auto* button = row.GetComponentInChildren<Platform::Button>(true))
        button->onClick.Add(Lifetime(), [this, index] { OnItemClick(index); });
}

void GenericStringPickerPopup::DelaySelectionIfNeeded(int selection) {
    if (selection < 0) return;
    // showCount is passed by value, as a mark of the Show that asked.
    Run(SelectAfterDelay(selection, showCount));
}

// Waits for the rows replaced by this Show to be gone; a later Show makes the mark stale.
Platform::Task<void> GenericStringPickerPopup::SelectAfterDelay(int selection, uint64_t show) {
    co_await Platform::DelayMs(SELECTION_DELAY_MS);
    // If Show number 3 asked and number 4 opened during the delay, 3 no longer equals 4 and
    // nothing is marked in the newer list.
    if (show == showCount) SetSelection(selection);
}

std::vector<Platform::SceneObject*> GenericStringPickerPopup::Rows() const {
    std::vector<Platform::SceneObject*> rows;
    Platform::SceneObject* content = Content.Get();
    if (!content) return rows;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        Platform::SceneObject* child = content->Child(i);
        // Replaced rows can still be children for a moment. Were two of them counted, index 0
        // would mean an old row and the first new one would sit at 2.
        if (child != ItemTemplate.Get() && !child->IsDestroyed()) rows.push_back(child);
    }
    return rows;
}

void GenericStringPickerPopup::SetSelection(int index) {
    const auto rows = Rows();
    // With 3 rows, 0 to 2 are accepted. The negative test comes first because the cast would turn
    // -1 into a huge value.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
    for (auto* image : rows[static_cast<size_t>(index)]->GetComponentsInChildren<Platform::Image>(true))
        if (image->Object().Name() == CHECKMARK_NAME) {
            image->Object().SetActive(true);
            return;
        }
}

void GenericStringPickerPopup::OnItemClick(int index) {
    // The answer is given before the fade-out starts, not when it ends. It must be set here, since
    // Hide is not overridden in this class and leaves the task alone.
    selectionTask.SetResult(index);
    Hide();
}

void GenericStringPickerPopup::OnNothingSelected() {
    selectionTask.SetResult(NO_SELECTION);
    Hide();
}

} // namespace GuildApp
