#pragma once
// make-art's sprite writer: every sprite goes through Save (a PNG under <data>/<id>.png, its
// 9-slice border noted), and WriteBorders writes Sprites/Borders.json at the end.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "platform/painter/PixelImage.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "Shapes.h"

namespace MakeArt {

class Artist {
public:
    Artist(std::string root, TextEngine& text) : root(std::move(root)), text(text) {}

    void Save(const std::string& id, const PixelImage& img, Insets border = {}) {
        std::string error;
        const std::filesystem::path file = std::filesystem::path(root) / (id + ".png");
        std::error_code made;
        std::filesystem::create_directories(file.parent_path(), made);
        const std::string path = file.string();
        if (!img.WritePng(path, error)) {
            std::cerr << "make-art: " << error << "\n";
            failed = true;
            return;
        }
        if (!border.IsZero()) borders[id] = border;
        ++written;
    }

    // Initials centred on the image, with a soft shadow below.
    void Letters(PixelImage& img, const std::string& letters, float heightShare, Color color) {
        int px = static_cast<int>(img.height * heightShare);
        auto raster = text.Rasterize(letters, px, true);
        if (!raster) {
            std::cerr << "make-art: cannot draw \"" << letters << "\": " << text.Error() << "\n";
            failed = true;
            return;
        }
        const PixelImage& g = raster->image;
        // Centre the ink box: glyph images carry the whole line height.
        int top = g.height, bottom = -1, left = g.width, right = -1;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.Pixel(x, y)[3] > 8) top = std::min(top, y), bottom = std::max(bottom, y),
                                          left = std::min(left, x), right = std::max(right, x);
        if (bottom < 0) return;
        int ox = (img.width - (right - left + 1)) / 2 - left;
        int oy = (img.height - (bottom - top + 1)) / 2 - top;
        const int shadow = std::max(1, img.height / 48);
        for (int pass = 0; pass < 2; ++pass) {
            Color c = pass == 0 ? Color{0, 0, 0, 0.35f} : color;
            int d = pass == 0 ? shadow : 0;
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    int tx = x + ox + d, ty = y + oy + d;
                    if (tx < 0 || ty < 0 || tx >= img.width || ty >= img.height) continue;
                    Blend(img.Pixel(tx, ty), c, g.Pixel(x, y)[3] / 255.0f);
                }
        }
    }

    bool WriteBorders() {
        std::string json = "{\n";
        size_t i = 0;
        for (const auto& [id, b] : borders) {
            json += "  \"" + id + "\": [" + Num(b.left) + ", " + Num(b.top) + ", " + Num(b.right) + ", " +
                    Num(b.bottom) + "]" + (++i < borders.size() ? ",\n" : "\n");
        }
        json += "}\n";
        const auto path = std::filesystem::path(root) / SpriteStore::BORDERS_INDEX;
        std::FILE* f = std::fopen(path.string().c_str(), "wb");
        if (!f || std::fwrite(json.data(), 1, json.size(), f) != json.size()) {
            if (f) std::fclose(f);
            std::cerr << "make-art: cannot write " << path << "\n";
            return false;
        }
        return std::fclose(f) == 0;
    }

    int written = 0;
    bool failed = false;

private:
    static std::string Num(float v) { return std::to_string(static_cast<int>(v)); }
    std::string root;
    TextEngine& text;
    std::map<std::string, Insets> borders;
};

// Draws every sprite into the data folder `data` (the configuration's classes, powers and items
// are read from there). False when a file the drawing needs cannot be read.
bool DrawEverySprite(Artist& artist, const std::string& data);

} // namespace MakeArt
