#include "app/shell/SaveNoticesView.h"

#include "app/toasts/ToastService.h"
#include "engine/core/persistence/SaveNotices.h"

namespace GuildApp {

void SaveNoticesView::Update() {
    for (const auto& notice : VexoEngine20::SaveNotices::Take())
        ToastService::Instance(GetScene()).Toast(VexoEngine20::SaveNotices::Describe(notice));
}

} // namespace GuildApp
