/*
 * Checks which links the app hands to the desktop's opener, how it reports failure, and that
 * sharing puts text on the clipboard. Most tests swap the launcher for a recorder, so a link's
 * path ends in a list of argument vectors instead of a started program. Two tests use the real
 * launcher with PATH redirected, once to an empty folder and once to a script that writes down its
 * arguments. The helper classes undo their global changes in their destructors, so their scopes
 * decide which launcher and PATH are in force.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/system/OsTaskHelper.h"
#include "app/system/ShareHelper.h"
#include "common/LogCapture.h"
#include "platform/system/Clipboard.h"

using GuildApp::OsTaskHelper;
namespace fs = std::filesystem;

namespace {

using Argv = std::vector<std::string>;

// Links go to a recorder instead of the desktop while it lives.
class RecordedLaunches {
public:
    // The launcher captures this object, so it must be removed before the object goes, which the
    // destructor does by setting an empty function. With starts false the link is still recorded,
    // which lets a test tell a failed start from a link that was refused.
    explicit RecordedLaunches(bool starts = true) {
        OsTaskHelper::SetLauncherForTests([this, starts](const Argv& argv, std::string& error) {
            launches.push_back(argv);
            if (!starts) error = "the opener would not start";
            return starts;
        });
    }
    ~RecordedLaunches() { OsTaskHelper::SetLauncherForTests({}); }
    std::vector<Argv> launches;
};

// Sets PATH for one test, restoring it after.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& value) {
        // The value is copied at once, because the pointer from getenv may not survive the setenv
        // that follows.
        if (const char* old = std::getenv("PATH")) previous = old;
        ::setenv("PATH", value.c_str(), 1);
    }
    ~ScopedPath() {
        if (previous) ::setenv("PATH", previous->c_str(), 1);
        else ::unsetenv("PATH");
    }

private:
    // Empty when PATH was not set at all, which differs from a PATH set to an empty string: the
    // first is unset again, the second restored.
    std::optional<std::string> previous;
};

class TempFolder {
public:
    TempFolder() {
        // The process id separates test processes, and the counter separates folders within one
        // process.
        path = fs::temp_directory_path() / ("vexo-links-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(path);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;

private:
    static inline int counter = 0;
};

struct LinkCase {
    std::string url;
    std::optional<std::string> opened; // what xdg-open is given; none: refused
};

// Scheme case: schemes are case-insensitive, so "HTTP://" is accepted and handed over with the
// scheme in lower case (the desktop looks its handler up by the lower-case name); the rest of
// the link is kept as written. The store link is matched exactly.
const std::vector<LinkCase>& LinkCases() {
    static const std::vector<LinkCase> cases = {
        {"https://discord.gg/varnok-guild", "https://discord.gg/varnok-guild"},
        {"http://example.org/a?b=1&c=2#top", "http://example.org/a?b=1&c=2#top"},
        {"mailto:support@varnok-guild.example?subject=ZMR", "mailto:support@varnok-guild.example?subject=ZMR"},
        {"market://details?id=com.varnok.guild", "market://details?id=com.varnok.guild"},
        {"HTTP://Example.org/Path", "http://Example.org/Path"},
        {"HttpS://Example.org", "https://Example.org"},
        {"MAILTO:Someone@Example.org", "mailto:Someone@Example.org"},
        // Shell syntax means nothing here: the link is one argument, as it was written.
        {"https://example.org/?q=$(id);x&y='z'", "https://example.org/?q=$(id);x&y='z'"},
        {"market://details?id=com.other.game", std::nullopt},
        {"MARKET://details?id=com.varnok.guild", std::nullopt},
        {"market://details?id=com.varnok.guild&x=1", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"FILE:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"ftp://example.org/", std::nullopt},
        {"example.org", std::nullopt},
        {"//example.org", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"--help", std::nullopt},
        {"-https://example.org", std::nullopt},
        {"https:", std::nullopt},
        {"https://", std::nullopt},
        {"https:///etc/passwd", std::nullopt},
        {"https:example.org", std::nullopt},
        {"mailto:", std::nullopt},
        {"mailto:?subject=ZMR", std::nullopt},
        {"https://example.org/a b", std::nullopt},
        {" https://example.org", std::nullopt},
        {"https://example.org/\t", std::nullopt},
        {"https://example.org/\n--help", std::nullopt},
        {"https://example.org/\r", std::nullopt},
        {std::string("https://example.org/\0x", 22), std::nullopt},
        {"https://example.org/\x1b[2J", std::nullopt},
        {"https://example.org/\x7f", std::nullopt},
        {"https://example.org/\xc2\xa0", std::nullopt},  // a no-break space
        {"https://example.org/\xe2\x80\xa8", std::nullopt}, // a line separator
        {"https://example.org/\"a\"", std::nullopt},
        {"https://example.org/`id`", std::nullopt},
        {"https://example.org/a|b", std::nullopt},
        {"https://example.org/" + std::string(OsTaskHelper::MAX_LINK_LENGTH, 'a'), std::nullopt},
    };
    return cases;
}

std::string Shown(const std::string& url) {
    std::ostringstream out;
    // Going through unsigned char keeps bytes from 0x80 up from turning negative, so 0xC2 prints
    // as \xc2. Hex digits are not padded: a line feed prints as \xa. This keeps control characters
    // out of the failure messages.
    for (unsigned char c : url) {
        if (c >= 0x20 && c < 0x7F) out << c;
        else out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    return out.str();
}

TEST(OsTaskHelperTest, OnlyAllowedLinksReachTheOpenerAsOneArgument) {
    for (const LinkCase& c : LinkCases()) {
        // A new capture and recorder for each case make the counts below belong to one link only.
        VexoTest::LogCapture log;
        RecordedLaunches recorded;
        const bool opened = OsTaskHelper::OpenLink(c.url);
        EXPECT_EQ(opened, c.opened.has_value()) << Shown(c.url);
        EXPECT_EQ(OsTaskHelper::LinkToOpen(c.url), c.opened) << Shown(c.url);
        if (c.opened) {
            EXPECT_EQ(recorded.launches, (std::vector<Argv>{{"xdg-open", *c.opened}})) << Shown(c.url);
        } else {
            EXPECT_TRUE(recorded.launches.empty()) << Shown(c.url);
            EXPECT_EQ(log.Warnings(), 1u) << "a refused link is logged: " << Shown(c.url);
            for (const auto& line : log.Lines())
                EXPECT_EQ(line.message.find_first_of("\n\r\t\x1b"), std::string::npos) << "logged as printable text";
        }
    }
}

TEST(OsTaskHelperTest, TheStorePageIsTheAppsStoreLink) {
    EXPECT_EQ(OsTaskHelper::StorePageLink(), "market://details?id=com.varnok.guild");
    RecordedLaunches recorded;
    EXPECT_TRUE(OsTaskHelper::OpenStorePage());
    EXPECT_EQ(recorded.launches, (std::vector<Argv>{{"xdg-open", "market://details?id=com.varnok.guild"}}));
}

TEST(OsTaskHelperTest, AnOpenerThatDoesNotStartIsLoggedNotThrown) {
    VexoTest::LogCapture log;
    {
        // The block ends the recorder's life, so the call further down reaches the real launcher.
        RecordedLaunches failing(false);
        EXPECT_FALSE(OsTaskHelper::OpenLink("https://example.org"));
        EXPECT_EQ(failing.launches.size(), 1u);
    }
    EXPECT_EQ(log.Warnings(), 1u);

    // The real launcher on a desktop without xdg-open: nothing on PATH to start.
    log.Clear();
    TempFolder empty;
    // Declared after the folder, so PATH is restored before the folder is removed.
    ScopedPath path(empty.path.string());
    bool opened = true;
    EXPECT_NO_THROW(opened = OsTaskHelper::OpenLink("https://example.org"));
    EXPECT_FALSE(opened);
    ASSERT_EQ(log.Warnings(), 1u);
    bool named = false;
    for (const auto& line : log.Lines()) named |= line.message.find("xdg-open is not installed") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(OsTaskHelperTest, TheRealLauncherHandsTheLinkOverAsOneArgument) {
    // A stand-in xdg-open that writes down what it was given.
    TempFolder bin;
    const fs::path out = bin.path / "argv.txt";
    const fs::path script = bin.path / "xdg-open";
    {
        std::ofstream s(script);
        // The script writes the argument count and the first argument to a temporary name, then
        // renames it. The waiting loop below therefore cannot find a half-written argv.txt.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
          << ".tmp' '" << out.string() << "'\n";
    }
    ::chmod(script.c_str(), 0755);
    // The script's folder comes first so that its xdg-open is the one found; the system folders
    // stay on the path because the script needs mv.
    ScopedPath path(bin.path.string() + ":/usr/bin:/bin");

    const std::string link = "https://example.org/?q=$(id);x&y='z'";
    ASSERT_TRUE(OsTaskHelper::OpenLink(link));
    // The opener runs as a separate process and may still be working when OpenLink returns, so the
    // file is polled for up to 20 seconds. If it never appears, count stays empty and the check
    // below fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, link);
}

TEST(OsTaskHelperTest, SharingAndCopyingPutTheTextOnTheClipboard) {
    Platform::MemoryClipboard board;
    Platform::ScopedClipboard scoped(board);
    OsTaskHelper::CopyToClipboard("{\"path\": [1, 2]}");
    EXPECT_EQ(board.GetText(), "{\"path\": [1, 2]}");
    // Only the second argument reaches the clipboard; "My guild" does not appear in it.
    OsTaskHelper::ShareText("My guild", "Join the Iron Owls");
    EXPECT_EQ(board.GetText(), "Join the Iron Owls");
    GuildApp::ShareHelper::ShareText("Day 12: won the dungeon");
    EXPECT_EQ(board.GetText(), "Day 12: won the dungeon");
}

} // namespace
