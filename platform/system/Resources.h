#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A resource that is not there (the message names the path).
class ResourceNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The read-only resources shipped with the game, by resource path: "Data/teams" is
// <root>/Data/teams.json, else .txt, else .xml, else the exact name. Paths are relative to the
// root and cannot leave it: absolute paths, ".." segments and NUL bytes are refused with
// std::invalid_argument.
// The root is the one given to SetRoot, else $VEXO_DATA_DIR, else the first that exists of the
// data installed beside the program (<prefix>/share/vexo-guild/data for <prefix>/bin), the source
// tree's data folder (fixed at build time, so any build folder finds it) and
// $VEXO_SOURCE_DIR/data, else ./data.
class Resources {
public:
    static void SetRoot(std::string root); // empty: back to the default
    static std::string Root();

    // The file a resource path names; throws ResourceNotFoundError when none exists.
    static std::string Resolve(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath);
    // The whole text of the resource, without a leading UTF-8 byte-order mark.
    static std::string LoadText(std::string_view resourcePath);
    // Resource paths (extension dropped) of every file under the folder and its sub-folders,
    // sorted; empty when the folder does not exist. "" lists the whole root.
    static std::vector<std::string> List(std::string_view folder);

    // Throws std::invalid_argument for a path that could leave the root.
    static void CheckPath(std::string_view resourcePath);
};

} // namespace Platform
