#pragma once
#include <string>

#include "app/shell/VarnokComponent.h"

namespace GuildApp {

// Tells the player, once, about a saved file that could not be read and was kept aside: the
// game went on without it. The file is named by what it holds ("your inbox"), with the copy.
class SaveNoticesView : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "SaveNoticesView";
    // string key: save_kept_aside; the names: save_key_<key> (save_key_PREFS_POSTMAN ...)
    static constexpr const char KEPT_ASIDE_KEY[] = "save_kept_aside";
    static constexpr const char NO_COPY_KEY[] = "save_kept_aside_no_copy"; // string key: save_kept_aside_no_copy
    static constexpr const char KEY_NAME_PREFIX[] = "save_key_";

    // What the player reads of a key: "inbox" for PREFS_POSTMAN; the key itself when unnamed.
    std::string KeyName(const std::string& key) const;

protected:
    void Update() override;
};

} // namespace GuildApp
