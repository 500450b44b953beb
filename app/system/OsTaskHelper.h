#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GuildApp {

// The operating system's actions: the store page, links, sharing, the clipboard. On the desktop a
// link is handed to `xdg-open` as one argument of an argument vector, never through a shell, and
// only when it is a link the app has a use for:
// - "http://" or "https://" followed by a host, or "mailto:" followed by an address. Schemes are
//   matched whatever their case (they are case-insensitive) and handed over in lower case, so the
//   desktop finds its handler for them ("HTTPS://Example.org/A" opens as "https://Example.org/A").
// - the app's own store link, exactly.
// Anything else is refused and logged: other schemes ("file:", "javascript:"), no scheme, a
// leading "-", an empty text, and any blank, control character, byte outside printable ASCII or
// character that a link may not hold unescaped ('"', '<', '>', '\', '^', '`', '{', '|', '}').
// No action throws: a failure is logged and reported by the result.
class OsTaskHelper {
public:
    static constexpr const char APP_ID[] = "com.varnok.guild";
    static constexpr const char STORE_LINK_PATTERN[] = "market://details?id={0}";
    static constexpr const char LINK_OPENER[] = "xdg-open";
    static constexpr size_t MAX_LINK_LENGTH = 2048;

    // "market://details?id=com.varnok.guild".
    static std::string StorePageLink();
    // The link as it would be handed over, or none when it is refused.
    static std::optional<std::string> LinkToOpen(std::string_view url);

    static bool OpenStorePage();
    // True when the opener started; false when the link was refused or no opener could start.
    static bool OpenLink(const std::string& url);
    // The desktop has no share sheet: the text goes on the clipboard.
    static void ShareText(const std::string& title, const std::string& text);
    static void CopyToClipboard(const std::string& text);

    // Starts a program from an argument vector (argv[0] looked up on PATH) without waiting for it.
    // False with `error` set when it could not start.
    using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;
    // Test seam: links go to this launcher instead; an empty one restores the real one.
    static void SetLauncherForTests(Launcher launcher);
};

} // namespace GuildApp
