#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/painter/PixelImage.h"
#include "platform/scene/Color.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform {

class SpriteStore;
class TextEngine;

// The reference canvas of the screens.
constexpr Vec2 REFERENCE_CANVAS{1080, 1920};

// Where the canvas lands on a render target: scaled to fit, centred, letterboxed.
struct Viewport {
    Vec2 canvas = REFERENCE_CANVAS;
    Rect target; // in target pixels

    static Viewport Fit(Vec2 canvas, int targetWidth, int targetHeight);
    float Scale() const { return canvas.x > 0 ? target.width / canvas.x : 0; }
    Vec2 ToCanvas(Vec2 pixel) const;
    Vec2 ToTarget(Vec2 point) const;
    Rect ToTarget(const Rect& r) const;
};

struct PainterStats {
    size_t commands = 0;       // in the last list painted
    size_t culled = 0;         // skipped as outside the clip
    size_t textRasterized = 0; // runs drawn into new textures in the last frame
    size_t textTextures = 0;   // kept
    size_t imageTextures = 0;  // kept
};

// Draws the scene's draw lists with an SDL renderer (any: a window's, or a software one over a
// surface). Sprites are resampled once to the size they are drawn at (sliced ones to the scale of
// their borders), so copies need no filtering; a sliced image whose border is zero uses the
// sprite's own borders. Text runs are drawn at the pixel size they cover. Textures not drawn for
// a while are dropped. A missing sprite is drawn as a crossed box in the tint; an empty sprite id
// is a plain tinted rectangle. Main thread only.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TextEngine& text, SpriteStore& sprites);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target to `letterbox`, the canvas area to `background`, then draws the list.
    void Paint(const DrawList& list, const Viewport& viewport, Color background = Color::Black(),
               Color letterbox = Color::Black());
    // What the target holds now (call after Paint, before presenting).
    std::optional<PixelImage> ReadPixels(std::string& error);
    // After the renderer lost its textures (device or target reset): rebuild them on demand.
    void DropTextures();

    const PainterStats& Stats() const;
    std::string RendererName() const;
    SDL_Renderer* Renderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// A software target in memory: needs no display and no video subsystem (tests, screenshots,
// benchmarks, art tools).
class OffscreenTarget {
public:
    static std::unique_ptr<OffscreenTarget> Create(int width, int height, TextEngine& text, SpriteStore& sprites,
                                                   std::string& error);
    ~OffscreenTarget();

    int Width() const { return width; }
    int Height() const { return height; }
    Viewport Fit(Vec2 canvas = REFERENCE_CANVAS) const { return Viewport::Fit(canvas, width, height); }
    // Paints the list with the canvas fitted to the target.
    void Paint(const DrawList& list, Vec2 canvas = REFERENCE_CANVAS, Color background = Color::Black());
    PixelImage Pixels() const;
    bool WritePng(const std::string& path, std::string& error) const;
    Painter& GetPainter() { return *painter; }

private:
    OffscreenTarget() = default;
    int width = 0;
    int height = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
};

} // namespace Platform
