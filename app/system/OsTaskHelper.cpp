/*
 * Opens links in the desktop's opener program and puts shared text on the clipboard. A link first
 * passes LinkToOpen, which checks its bytes and scheme and returns the form to launch; OpenLink
 * then hands that form to Launch. Launch uses the installed launcher if there is one and otherwise
 * spawns the program directly, with no shell in between. Refusals and failures are logged and
 * returned as false.
 */
#include "app/system/OsTaskHelper.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Logger.h"
#include "guild/appseams/OsTaskHelper.h"
#include "platform/system/Format.h"

extern char** environ;

namespace GuildApp {
namespace {

using VexoEngine20::Logger;

// Plain ASCII ranges, unlike isalpha and its kin, do not depend on the locale and accept negative
// char values.
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Printable ASCII a link may hold as it is: no blank, no control, nothing RFC 3986 leaves out.
bool AllowedByte(unsigned char c) {
    // Also keeps a zero byte from strchr, which would find it as the string's terminator. Bytes of
    // 0x7F and above are refused, so other characters must arrive percent-encoded.
    if (c <= 0x20 || c >= 0x7F) return false;
    return std::strchr("\"<>\\^`{|}", c) == nullptr;
}

// The log shows a refused link with its unprintable bytes escaped.
std::string Printable(std::string_view text) {
    // Counts input bytes; each takes up to four characters, so the result has at most 200 * 4 + 3
    // = 803.
    constexpr size_t SHOWN = 200;
    std::string out;
    for (unsigned char c : text.substr(0, SHOWN)) {
        // The backslash is escaped too, so "\x0A" in the log always stands for a byte and never
        // for those four characters in the link.
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static constexpr char HEX[] = "0123456789ABCDEF";
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        }
    }
    if (text.size() > SHOWN) out += "...";
    return out;
}

// Starts the program and reaps it on a thread of its own, so no zombie is left behind. Its
// stdin is /dev/null, and signals the game ignores or blocks are back to their defaults.
bool Spawn(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty()) {
        error = "nothing to start";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers refer to the strings in argv, which must stay unchanged until the spawn call
    // returns. The cast only meets the C signature.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument list must end with a null pointer.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // A signal that is ignored stays ignored in a started program, so these two are reset by name.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // The mask and the default set above take effect only with these flags.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // Searches PATH for the program and returns the error number itself, so rc is examined rather
    // than errno.
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = rc == ENOENT ? argv[0] + " is not installed (not found on PATH)" : argv[0] + ": " + std::strerror(rc);
        return false;
    }
    // Captures the pid by value, since the detached thread may outlive this call. The wait is
    // repeated only when a signal interrupts it.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // Says that the program was started, not that it did its work; its exit status is not passed
    // on.
    return true;
}

struct LauncherSlot {
    std::mutex mutex;
    OsTaskHelper::Launcher launcher;
};

LauncherSlot& TheLauncher() {
    static LauncherSlot slot;
    return slot;
}

bool Launch(const std::vector<std::string>& argv, std::string& error) {
    // Copied under the lock and called after its release, so a slow launcher holds up no one and
    // may itself call SetLauncherForTests.
    OsTaskHelper::Launcher launcher;
    {
        LauncherSlot& s = TheLauncher();
        std::lock_guard lock(s.mutex);
        launcher = s.launcher;
    }
    return launcher ? launcher(argv, error) : Spawn(argv, error);
}

} // namespace

std::string OsTaskHelper::StorePageLink() { return Platform::Format(STORE_LINK_PATTERN, APP_ID); }

std::optional<std::string> OsTaskHelper::LinkToOpen(std::string_view url) {
    // The empty test comes first because front() needs a character. A leading '-' could be taken
    // for an option by the opener program.
    if (url.empty() || url.size() > MAX_LINK_LENGTH || url.front() == '-') return std::nullopt;
    for (unsigned char c : url)
        if (!AllowedByte(c)) return std::nullopt;
    // Compared before the scheme is examined, so the store link passes whatever its scheme and is
    // returned unchanged.
    if (url == StorePageLink()) return std::string(url);

    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    size_t colon = 0;
    while (colon < url.size() && (IsAlpha(url[colon]) || (colon > 0 && (IsDigit(url[colon]) || url[colon] == '+' ||
                                                                         url[colon] == '-' || url[colon] == '.'))))
        ++colon;
    if (colon == 0 || colon >= url.size() || url[colon] != ':') return std::nullopt;
    std::string link(url);
    // Schemes ignore case, so "HTTPS" becomes "https" for the comparisons below; the rest keeps
    // its case, which can matter in a path.
    for (size_t i = 0; i < colon; ++i) link[i] = Lower(link[i]);
    const std::string_view scheme = std::string_view(link).substr(0, colon);
    const std::string_view rest = std::string_view(link).substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        // "//" and a host: "https:" alone or "https:///path" name nothing to open.
        if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/' || rest[2] == '?' || rest[2] == '#')
            return std::nullopt;
        return link;
    }
    if (scheme == "mailto") {
        // "mailto:?subject=x" names no recipient.
        if (rest.empty() || rest.front() == '?') return std::nullopt;
        return link;
    }
    return std::nullopt;
}

bool OsTaskHelper::OpenStorePage() { return OpenLink(StorePageLink()); }

bool OsTaskHelper::OpenLink(const std::string& url) {
    try {
        const std::optional<std::string> link = LinkToOpen(url);
        if (!link) {
            Logger::LogWarning("link refused: \"" + Printable(url) + "\"");
            return false;
        }
        std::string error;
        // Launches the checked form with its lowered scheme, not the caller's text, as a single
        // argument.
        if (!Launch({LINK_OPENER, *link}, error)) {
            Logger::LogWarning("cannot open \"" + Printable(*link) + "\": " + error);
            return false;
        }
        Logger::Log("opening \"" + *link + "\"");
        return true;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return false;
    }
}

void OsTaskHelper::ShareText(const std::string& title, const std::string& text) {
    // Only the text is copied; the title appears just in the log.
    CopyToClipboard(text);
    Logger::Log("share \"" + title + "\": the text is on the clipboard");
}

// The guild game's own seam does the work: one clipboard for the whole app.
void OsTaskHelper::CopyToClipboard(const std::string& text) { Guild::OsTaskHelper::CopyToClipboard(text); }

void OsTaskHelper::SetLauncherForTests(Launcher launcher) {
    LauncherSlot& s = TheLauncher();
    std::lock_guard lock(s.mutex);
    // An empty launcher brings back the direct spawn.
    s.launcher = std::move(launcher);
}

} // namespace GuildApp
