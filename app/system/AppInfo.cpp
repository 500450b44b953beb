/*
 * Answers from the build's version macro, uname and the save manager's folders, working each
 * answer out anew on every call.
 */
#include "app/system/AppInfo.h"

#include <sys/utsname.h>

#include "engine/core/persistence/SaveManager.h"

#ifndef VEXO_APP_VERSION
#error "VEXO_APP_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace GuildApp {

std::string AppInfo::Version() { return VEXO_APP_VERSION; }

std::string AppInfo::DeviceModel() {
    std::string model = "Desktop";
    struct utsname host {};
    if (::uname(&host) != 0) return model;
    // An empty part adds no blank: "Linux" with an empty machine gives "Desktop Linux".
    for (const char* part : {host.sysname, host.machine})
        if (*part) model += std::string(" ") + part;
    return model;
}

std::filesystem::path AppInfo::DataFolder() {
    using VexoEngine20::SaveManager;
    // The size test keeps a lone "/" as it is, while "/data//" becomes "/data".
    auto trim = [](std::string& s) {
        while (s.size() > 1 && s.back() == '/') s.pop_back();
    };
    std::string root = SaveManager::GetSaveRoot();
    if (root.empty()) {
        // Where Init puts the root.
        root = SaveManager::GetHostDataFolder().string();
        trim(root);
        root += SaveManager::ROOT_SEGMENT;
    }
    trim(root);
    return root;
}

} // namespace GuildApp
