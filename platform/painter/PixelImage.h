#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Color.h"

namespace Platform {

// An RGBA image, 8 bits a channel, straight alpha, rows top to bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    static constexpr int MAX_SIDE = 8192; // larger files are refused, not decoded

    static PixelImage Blank(int width, int height, Color fill = Color::Clear());
    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }

    // Any format stb_image reads (PNG first of all). None, with the reason in error, when the file
    // is missing, unreadable, damaged or too large.
    static std::optional<PixelImage> Load(const std::string& path, std::string& error);
    static std::optional<PixelImage> Decode(const void* bytes, size_t size, std::string& error);
    // Writes a PNG (through a temporary file, so a failed write leaves no half file behind).
    bool WritePng(const std::string& path, std::string& error) const;
};

} // namespace Platform
