/*
 * Builds, decodes and saves RGBA buffers of four bytes a pixel. Load reads a whole file into
 * memory and hands it to Decode, which checks the dimensions in the header before it decodes
 * pixels; both return nothing and fill error on failure. WritePng goes the other way and checks
 * the buffer against the dimensions first.
 */
#include "platform/painter/PixelImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Platform {

PixelImage PixelImage::Blank(int width, int height, Color fill) {
    PixelImage img;
    img.width = std::max(0, width);
    img.height = std::max(0, height);
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.2 gives 255.
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const uint8_t px[4] = {byte(fill.r), byte(fill.g), byte(fill.b), byte(fill.a)};
    for (size_t i = 0; i < img.rgba.size(); i += 4) std::copy(px, px + 4, img.rgba.begin() + i);
    return img;
}

std::optional<PixelImage> PixelImage::Decode(const void* bytes, size_t size, std::string& error) {
    if (size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        error = size == 0 ? "empty file" : "file too large";
        return std::nullopt;
    }
    auto* data = static_cast<const stbi_uc*>(bytes);
    int w = 0, h = 0, channels = 0;
    // Reads the header only, so an oversized image is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) {
        error = std::string("not a readable image: ") + stbi_failure_reason();
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) {
        error = "image is " + std::to_string(w) + "x" + std::to_string(h) + ", over the limit";
        return std::nullopt;
    }
    // The final 4 makes stb expand every format to RGBA; channels still reports the file's own
    // count, so the copy below must use 4.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("damaged image: ") + stbi_failure_reason();
        return std::nullopt;
    }
    PixelImage img;
    img.width = w;
    img.height = h;
    img.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return img;
}

std::optional<PixelImage> PixelImage::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto img = Decode(bytes.data(), bytes.size(), error);
    if (!img) error = path + ": " + error;
    return img;
}

bool PixelImage::WritePng(const std::string& path, std::string& error) const {
    // The encoder reads width * height * 4 bytes, so a buffer of another size must not reach it.
    if (Empty() || rgba.size() != static_cast<size_t>(width) * height * 4) {
        error = "no image to write";
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    if (!stbi_write_png(temp.c_str(), width, height, 4, rgba.data(), width * 4)) {
        fs::remove(temp, ec);
        error = "cannot write " + path;
        return false;
    }
    // The temporary file sits beside the target, so this is a rename within one directory.
    fs::rename(temp, target, ec);
    if (ec) {
        // The message is built before the cleanup, because remove overwrites ec.
        error = "cannot write " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace Platform
