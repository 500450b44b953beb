/*
 * Takes the waiting save notices on each update and shows each as a toast, worded by whether it
 * names a copy.
 */
#include "app/shell/SaveNoticesView.h"

#include "app/toasts/ToastService.h"
#include "engine/core/persistence/SaveNotices.h"

namespace GuildApp {

// Falls back to the raw key, so a notice still names its save when no string exists.
std::string SaveNoticesView::KeyName(const std::string& key) const {
    const std::string name = GetString(KEY_NAME_PREFIX + key);
    // A missing string comes back as its key.
    return name.empty() || name == KEY_NAME_PREFIX + key ? key : name;
}

void SaveNoticesView::Update() {
    for (const auto& notice : VexoEngine20::SaveNotices::Take())
        ToastService::Instance(GetScene())
            .Toast(notice.Copy.empty() ? GetString(NO_COPY_KEY, KeyName(notice.Key), notice.Reason)
                                       : GetString(KEPT_ASIDE_KEY, KeyName(notice.Key), notice.Reason, notice.Copy.string()));
}

} // namespace GuildApp
