#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/scene/Geometry.h"
#include "platform/painter/PixelImage.h"

namespace Platform {

struct Sprite {
    std::string id;
    PixelImage image;
    Insets border; // 9-slice borders in pixels, from the sprite index; zero when none
};

// Sprite images by id: "Sprites/UI/Panel" (or "Sprites/UI/Panel.png") is <root>/Sprites/UI/Panel.png.
// Borders for sliced drawing come from the index <root>/Sprites/Borders.json, an object of
// id -> [left, top, right, bottom]. Images are decoded once and kept. Main thread only.
class SpriteStore {
public:
    static constexpr const char* BORDERS_INDEX = "Sprites/Borders.json";

    SpriteStore(); // the resource root (Resources::Root()) at first use
    explicit SpriteStore(std::string root);
    ~SpriteStore();

    // The sprite, or null when it is missing or unreadable; the first miss of an id logs one
    // warning naming the id and the file.
    const Sprite* Find(std::string_view id);
    bool Exists(std::string_view id);
    // The id without an extension, as the cache keys it.
    static std::string Normalize(std::string_view id);
    std::string FileFor(std::string_view id);
    // Forgets every decoded image (after the files changed); warnings are given again.
    void Clear();
    size_t WarningsLogged() const { return warned.size(); }
    // Changes on every Clear, so holders of textures made from these images know to drop them.
    uint64_t Generation() const { return generation; }

private:
    const std::string& Root();
    void LoadBorders();

    std::string root;
    bool bordersLoaded = false;
    std::unordered_map<std::string, Insets> borders;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> cache; // null: known missing
    std::unordered_set<std::string> warned;
    uint64_t generation = 0;
};

} // namespace Platform
