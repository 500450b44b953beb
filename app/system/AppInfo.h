#pragma once
#include <filesystem>
#include <string>

namespace GuildApp {

// What the app knows about itself and its host.
class AppInfo {
public:
    // The app's version from the build ("0.2.0"); the more screen shows it after a "V".
    static std::string Version();
    // The host's model, for the tablet adjustments: "Desktop <system> <machine>"
    // ("Desktop Linux x86_64"), or "Desktop" when the host does not say.
    static std::string DeviceModel();
    // The app's private data folder: the save root (<host data folder>/pelk), also before the
    // file store's Init. The local stand-ins of the phone's services write their files here.
    static std::filesystem::path DataFolder();
};

} // namespace GuildApp
