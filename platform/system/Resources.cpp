/*
 * Turns resource paths into files under one root folder. Lookups and listings first pass the path
 * check, then join it to the root, which is either set explicitly or found once from the
 * environment and the known data folders. Loading and existence tests both go through Resolve, so
 * they agree on which extension wins. The mutex guards the explicit root alone; the file system is
 * read without it.
 */
#include "platform/system/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <iterator>
#include <system_error>

namespace Platform {
namespace fs = std::filesystem;
namespace {

// Tried in this order, so "x.json" hides "x.txt". The empty one comes last and matches a path that
// already carries its extension.
constexpr const char* EXTENSIONS[] = {".json", ".txt", ".xml", ""};

std::mutex rootMutex;
std::string explicitRoot;

// With an error_code a failed lookup, such as a folder without access, answers false instead of
// throwing.
bool IsDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The folders a program finds its data in, first found first: the data installed beside it
// (<prefix>/bin/program reads <prefix>/share/vexo-guild/data), the data folder of the source tree
// it was built from (wherever the build folder is), then $VEXO_SOURCE_DIR/data.
std::vector<fs::path> DataFolders() {
    std::vector<fs::path> folders;
#ifdef VEXO_INSTALLED_DATA_FROM_BIN
    std::error_code ec;
    // The link leads to the running program itself, so the result does not depend on the current
    // folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back((exe.parent_path() / VEXO_INSTALLED_DATA_FROM_BIN).lexically_normal());
#endif
#ifdef VEXO_SOURCE_DATA_DIR
    folders.emplace_back(VEXO_SOURCE_DATA_DIR);
#endif
    if (const char* src = std::getenv("VEXO_SOURCE_DIR"); src && *src) folders.push_back(fs::path(src) / "data");
    return folders;
}

// $VEXO_DATA_DIR is taken as given, so that a wrong one is named in the errors.
std::string DefaultRoot() {
    if (const char* env = std::getenv("VEXO_DATA_DIR"); env && *env) return env;
    for (const auto& folder : DataFolders())
        if (IsDirectory(folder)) return folder.string();
    return "data";
}

// The check must come before the join: joining an absolute path with `/` would discard the root.
fs::path Under(std::string_view resourcePath) {
    Resources::CheckPath(resourcePath);
    return fs::path(Resources::Root()) / fs::path(std::string(resourcePath));
}

} // namespace

void Resources::CheckPath(std::string_view path) {
    auto refuse = [&](const char* why) {
        std::string shown;
        // A raw NUL would cut the message short for whoever reads what() as a C string.
        for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        throw std::invalid_argument("resource path \"" + shown + "\" refused: " + why);
    };
    if (path.find('\0') != std::string_view::npos) refuse("contains NUL");
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) refuse("absolute");
    if (path.size() >= 2 && path[1] == ':') refuse("absolute");
    size_t start = 0;
    // Compares whole segments: "a/../b" is refused at its second one, while "a..b" passes. After
    // the last segment start becomes size + 1, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") refuse("leaves the resource folder");
        start = end + 1;
    }
}

void Resources::SetRoot(std::string root) {
    std::lock_guard lock(rootMutex);
    explicitRoot = std::move(root);
}

std::string Resources::Root() {
    std::lock_guard lock(rootMutex);
    // Looked at on every call, so SetRoot takes effect at once, and an empty root uncovers the
    // default again.
    if (!explicitRoot.empty()) return explicitRoot;
    // Worked out at the first call that needs it and then kept; later changes to the environment
    // or the folders do not move it.
    static const std::string fallback = DefaultRoot();
    return fallback;
}

std::string Resources::Resolve(std::string_view resourcePath) {
    if (resourcePath.empty()) throw std::invalid_argument("resource path is empty");
    fs::path base = Under(resourcePath);
    for (const char* ext : EXTENSIONS) {
        fs::path candidate = base;
        // `+=` extends the file name, where `/` would add a component. A dot in the name survives:
        // "v1.2" becomes "v1.2.json".
        candidate += ext;
        if (IsFile(candidate)) return candidate.string();
    }
    throw ResourceNotFoundError("resource \"" + std::string(resourcePath) + "\" not found under \"" + Root() + "\"");
}

bool Resources::Exists(std::string_view resourcePath) {
    try {
        Resolve(resourcePath);
        return true;
    } catch (const ResourceNotFoundError&) {
        // Only absence becomes false; a refused or empty path still throws std::invalid_argument.
        return false;
    }
}

std::string Resources::LoadText(std::string_view resourcePath) {
    std::string file = Resolve(resourcePath);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ResourceNotFoundError("resource \"" + std::string(resourcePath) + "\" could not be read (" + file + ")");
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the very start, so the same bytes
    // further on stay.
    if (out.rfind("\xEF\xBB\xBF", 0) == 0) out.erase(0, 3);
    return out;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    fs::path dir = Under(folder);
    std::vector<std::string> out;
    if (!IsDirectory(dir)) return out;
    std::error_code ec;
    // Passing ec to the increment keeps the walk from throwing; an error ends it with the names
    // found so far.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsFile(it->path())) continue;
        fs::path rel = it->path().lexically_relative(dir);
        rel.replace_extension();
        // The folder is put back in front so that each name can go straight to Resolve:
        // "teams.json" found in "Data" becomes "Data/teams".
        std::string prefix(folder);
        if (!prefix.empty() && prefix.back() != '/') prefix += '/';
        out.push_back(prefix + rel.generic_string());
    }
    std::stable_sort(out.begin(), out.end());
    // "teams.json" and "teams.txt" give the same name. unique drops only neighbours, hence the
    // sort before it.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace Platform
