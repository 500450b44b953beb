/*
 * Turns sprite ids into decoded images, one load per id, and remembers failures as null entries.
 * Lookups normalize the id first, so an id with and without its extension shares one cache entry.
 * Find reads the border index before its first load and copies the borders into the sprite; Exists
 * answers from the cache or the file system and decodes nothing. Clear drops all of it, and the
 * pointers handed out by Find die with it.
 */
#include "platform/painter/SpriteStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Platform {

SpriteStore::SpriteStore() = default;
SpriteStore::SpriteStore(std::string root) : root(std::move(root)) {}
SpriteStore::~SpriteStore() = default;

const std::string& SpriteStore::Root() {
    // Resolved on first use, not on construction; an empty root given to the other constructor
    // ends up here too.
    if (root.empty()) root = Resources::Root();
    return root;
}

std::string SpriteStore::Normalize(std::string_view id) {
    std::string s(id);
    // A bare ".png" stays as it is, while "Panel.PNG" becomes "Panel".
    if (s.size() > 4) {
        std::string ext = s.substr(s.size() - 4);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".png") s.resize(s.size() - 4);
    }
    return s;
}

std::string SpriteStore::FileFor(std::string_view id) {
    return (std::filesystem::path(Root()) / (Normalize(id) + ".png")).string();
}

void SpriteStore::LoadBorders() {
    // Set before reading, so a missing or broken index is not read again until Clear.
    bordersLoaded = true;
    const std::string path = (std::filesystem::path(Root()) / BORDERS_INDEX).string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return; // no index: no sprite has borders of its own
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The false turns exceptions off: bad JSON comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        HostLog(LogLevel::Warning, "sprite index " + path + " is not a JSON object: borders ignored");
        return;
    }
    for (auto& [key, value] : json.items()) {
        bool ok = value.is_array() && value.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = value[i].is_number() && value[i].get<double>() >= 0;
        if (!ok) {
            HostLog(LogLevel::Warning, "sprite index " + path + ": \"" + key +
                                           "\" needs [left, top, right, bottom] of non-negative numbers");
            continue;
        }
        borders[Normalize(key)] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                   value[3].get<float>()};
    }
}

const Sprite* SpriteStore::Find(std::string_view rawId) {
    std::string id = Normalize(rawId);
    // A null entry is a known miss and returns without touching the disk.
    if (auto it = cache.find(id); it != cache.end()) return it->second.get();
    if (!bordersLoaded) LoadBorders();

    std::string error;
    std::optional<PixelImage> image;
    if (id.empty()) {
        error = "empty sprite id";
    } else {
        try {
            Resources::CheckPath(id);
            image = PixelImage::Load(FileFor(id), error);
        } catch (const std::invalid_argument& e) {
            error = e.what();
        }
    }
    std::unique_ptr<Sprite> sprite;
    if (image) {
        sprite = std::make_unique<Sprite>();
        sprite->id = id;
        sprite->image = std::move(*image);
        if (auto b = borders.find(id); b != borders.end()) sprite->border = b->second;
    } else if (warned.insert(id).second) {
        HostLog(LogLevel::Warning, "sprite \"" + id + "\" not drawn (" + error + "): a placeholder stands in");
    }
    // Taken before the move; the map owns the sprite through a pointer, so rehashing leaves this
    // address valid.
    const Sprite* result = sprite.get();
    cache.emplace(std::move(id), std::move(sprite));
    return result;
}

// A file that is present but unreadable counts as existing until Find has failed on it; then the
// cached null answers.
bool SpriteStore::Exists(std::string_view id) {
    std::string n = Normalize(id);
    if (auto it = cache.find(n); it != cache.end()) return it->second != nullptr;
    try {
        Resources::CheckPath(n);
    } catch (const std::invalid_argument&) {
        return false;
    }
    std::error_code ec;
    return !n.empty() && std::filesystem::is_regular_file(FileFor(n), ec);
}

void SpriteStore::Clear() {
    cache.clear();
    borders.clear();
    bordersLoaded = false;
    warned.clear();
    ++generation;
}

} // namespace Platform
