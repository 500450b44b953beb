#pragma once
#include <string>
#include <vector>

#include "platform/painter/Painter.h"
#include "platform/scene/Geometry.h"
#include "platform/window/AppLoop.h"

namespace Platform {

class SpriteStore;
class TextEngine;

struct WindowOptions {
    std::string title = "Vexo Guild";
    int width = 540; // a phone's shape; the canvas is scaled to fit and letterboxed
    int height = 960;
    Vec2 canvas = REFERENCE_CANVAS;
    bool softwareRenderer = false; // skip the hardware renderer
    double frameRate = 60;         // while animating
    Color letterbox = Color::Black();
    // Set: run `frames` frames of 1/frameRate seconds each, write the last one as a PNG and return.
    std::string screenshotPath;
    int frames = 1;
};

enum class WindowResult {
    Closed,     // the window was closed or the app quit
    Screenshot, // the PNG is written
    NoDisplay,  // nothing to open a window on: the caller can go headless
    Failed,     // a renderer or the PNG could not be made
};

struct WindowRun {
    WindowResult result = WindowResult::Failed;
    std::string message;  // one line, for the user, when something went wrong
    std::string driver;   // SDL's video driver, when one started
    std::string renderer; // the renderer that painted
    int frames = 0;
    int ExitCode() const { return result == WindowResult::Closed || result == WindowResult::Screenshot ? 0 : 1; }
};

// The desktop shell: a resizable window showing the canvas, mouse and keyboard turned into
// canvas-space input (clicks are taps, Escape is back, typed text arrives as UTF-8), sleeping while
// idle and running at frameRate while the app animates.
//
// With no display, SDL may still start its offscreen driver; an interactive run then refuses with
// NoDisplay unless SDL_VIDEODRIVER asks for that driver. A screenshot run takes any driver, and
// paints into memory when no video driver starts at all.
class Window {
public:
    static WindowRun Run(IAppLoop& app, TextEngine& text, SpriteStore& sprites, const WindowOptions& options);
    // The video drivers this SDL was built with.
    static std::vector<std::string> VideoDrivers();
};

} // namespace Platform
