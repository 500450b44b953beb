#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Platform {
class SpriteStore;
class TextEngine;
} // namespace Platform

namespace GuildGame {

struct GalleryOptions {
    std::string Folder;          // where the pictures go
    std::optional<uint64_t> Seed; // default: a fixed one, so the pictures repeat
    int Width = 540;
    int Height = 960;
};

// Paints every screen of the game into PNGs, one per screen, on a new game made in a temporary
// save folder (the player's save is never touched). Returns 0 when every screen was shown, 1 when
// one could not be (each is named on stderr) or a picture could not be written.
int RunGallery(const GalleryOptions& options, Platform::TextEngine& text, Platform::SpriteStore& sprites);

} // namespace GuildGame
