/*
 * Paints draw lists into offscreen images and judges them by single pixels and by counts of pixels
 * that differ from the background. The fixture writes small sprites into a temporary folder and
 * lends its text engine and sprite store to each target. Where canvas and target have the same
 * size, coordinates in the list are pixels; the label and letterbox tests draw at half scale.
 * Colours are compared with a tolerance, as blending and resampling round.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/painter/Painter.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Log.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// BG below repeats this colour as integers; change both together, or Marked would count untouched
// background.
const Color BACKGROUND = Color::FromRgba8(20, 20, 30);

DrawText Label(Rect rect, const std::string& text, float size, Color color = Color::White(), bool bold = false) {
    DrawText t;
    t.rect = rect;
    t.runs.push_back(TextRun{text, size, bold, false, color, {}});
    return t;
}

// With an empty id the image is a flat rectangle in the tint's colour.
DrawImage Sprite(Rect rect, std::string id, Color tint = Color::White(), bool sliced = false) {
    DrawImage i;
    i.rect = rect;
    i.sprite = std::move(id);
    i.tint = tint;
    i.sliced = sliced;
    return i;
}

struct Rgb {
    int r, g, b;
};

Rgb At(const PixelImage& img, int x, int y) {
    // Points at the pixel's bytes, which start with red, green and blue. Nothing here checks the
    // range, so x and y must lie inside the image.
    const uint8_t* p = img.Pixel(x, y);
    return {p[0], p[1], p[2]};
}

// Each channel is compared on its own: with the default tolerance {249, 0, 0} still counts as
// {255, 0, 0}, and {248, 0, 0} does not.
bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

const Rgb BG{20, 20, 30};

// Pixels in the rectangle that differ from the background.
int Marked(const PixelImage& img, int x0, int y0, int x1, int y1) {
    // The right and bottom edges are excluded, so 50, 200, 450, 260 looks at 400 x 60 = 24000
    // pixels. The tolerance of 2 forgives rounding but still counts faint glyph edges.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += !Near(At(img, x, y), BG, 2);
    return n;
}

// A data folder of our own with a few small sprites.
class PainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so missing fonts show up as
        // their own message rather than as missing ink.
        ASSERT_TRUE(text.HasFonts()) << text.Error();
        // The process id keeps test processes running side by side out of each other's folder.
        // Leftovers under the same name are removed before the folder is filled.
        root = fs::temp_directory_path() / ("vexo-painter-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Sprites" / "Test");
        std::string error;
        ASSERT_TRUE(PixelImage::Blank(20, 10, Color::FromRgba8(255, 0, 0)).WritePng((root / "Sprites/Test/Red.png").string(), error))
            << error;
        // 30x30: a red frame 10 pixels wide around a blue middle.
        PixelImage framed = PixelImage::Blank(30, 30, Color::FromRgba8(255, 0, 0));
        for (int y = 10; y < 20; ++y)
            for (int x = 10; x < 20; ++x) {
                // Green is 0 already, so switching red off and blue on is enough to turn red into
                // blue.
                uint8_t* p = framed.Pixel(x, y);
                p[0] = 0, p[2] = 255;
            }
        ASSERT_TRUE(framed.WritePng((root / "Sprites/Test/Framed.png").string(), error)) << error;
        // The stream is a temporary, closed at the end of this statement, so the borders are on
        // disk before the store below is created. The key is the sprite's path without its
        // extension.
        std::ofstream(root / "Sprites/Borders.json") << R"({"Sprites/Test/Framed": [10, 10, 10, 10]})";
        sprites = std::make_unique<SpriteStore>(root.string());
    }
    void TearDown() override { fs::remove_all(root); }

    // Paints on a target the size of the canvas, so canvas units are pixels.
    PixelImage Paint(const DrawList& list, int w = 400, int h = 300) {
        std::string error;
        auto target = OffscreenTarget::Create(w, h, text, *sprites, error);
        // An ASSERT returns without a value and cannot stand in a function that returns an image,
        // hence the check and the explicit return of an empty one.
        EXPECT_TRUE(target) << error;
        if (!target) return {};
        target->Paint(list, {static_cast<float>(w), static_cast<float>(h)}, BACKGROUND);
        return target->Pixels();
    }

    fs::path root;
    TextEngine text;
    // A pointer, because the store can be made only after SetUp has filled the folder.
    std::unique_ptr<SpriteStore> sprites;
};

TEST_F(PainterTest, ALabelLeavesInkWhereItIsAndNowhereElse) {
    DrawList list;
    list.AddText(Label({100, 400, 800, 120}, "Hello Al", 64, Color::White(), true));
    std::string error;
    auto target = OffscreenTarget::Create(540, 960, text, *sprites, error); // the window's size
    ASSERT_TRUE(target) << error;
    target->Paint(list, REFERENCE_CANVAS, BACKGROUND);
    const fs::path png = root / "label.png";
    ASSERT_TRUE(target->WritePng(png.string(), error)) << error;

    // Read back what was written: the PNG holds the label.
    auto img = PixelImage::Load(png.string(), error);
    ASSERT_TRUE(img) << error;
    ASSERT_EQ(img->width, 540);
    ASSERT_EQ(img->height, 960);
    // The canvas is halved: the label's box is (50, 200)-(450, 260) on the image.
    const int ink = Marked(*img, 50, 200, 450, 260);
    EXPECT_GT(ink, 300) << "no text drawn in the label's box";
    // Counts nearly white pixels, which only well covered parts of the glyphs reach. Ink alone
    // would not prove the colour.
    int bright = 0;
    for (int y = 200; y < 260; ++y)
        for (int x = 50; x < 450; ++x) bright += Near(At(*img, x, y), {255, 255, 255}, 10);
    EXPECT_GT(bright, 100) << "white glyphs expected";
    // The ten rows above and below the box are left unchecked, so a glyph edge reaching slightly
    // out does not fail the test.
    EXPECT_EQ(Marked(*img, 0, 0, 540, 190), 0);
    EXPECT_EQ(Marked(*img, 0, 270, 540, 960), 0);
    // Eight letters, one word gap: ink is spread across the box, not a blob.
    const int left = Marked(*img, 50, 200, 150, 260), right = Marked(*img, 150, 200, 300, 260);
    EXPECT_GT(left, 50);
    EXPECT_GT(right, 50);
}

TEST_F(PainterTest, SpritesAreDrawnTintedAndSliced) {
    DrawList list;
    list.AddImage(Sprite({10, 10, 40, 20}, "Sprites/Test/Red"));
    // The same sprite as above: an id may carry its .png or leave it out. An alpha of 128 is about
    // half, so red becomes (255 + 20) / 2 = 137 over the background.
    list.AddImage(Sprite({60, 10, 40, 20}, "Sprites/Test/Red.png", Color::FromRgba8(255, 255, 255, 128)));
    list.AddImage(Sprite({110, 10, 40, 20}, "", Color::FromRgba8(0, 200, 0))); // no sprite: a flat colour
    list.AddImage(Sprite({10, 100, 300, 100}, "Sprites/Test/Framed", Color::White(), true)); // its own borders
    DrawImage halved = Sprite({10, 210, 300, 80}, "Sprites/Test/Framed", Color::White(), true);
    halved.borderScale = 0.5f; // the 10-pixel borders drawn 5 wide
    list.AddImage(halved);
    const PixelImage img = Paint(list);
    EXPECT_TRUE(Near(At(img, 30, 20), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, 80, 20), {(255 + 20) / 2, 10, 15}, 8)) << "half alpha over the background";
    EXPECT_TRUE(Near(At(img, 130, 20), {0, 200, 0}));
    // Corners and borders keep their 10 pixels; only the middle stretches.
    EXPECT_TRUE(Near(At(img, 15, 105), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, 150, 105), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, 305, 150), {255, 0, 0}));
    EXPECT_TRUE(Near(At(img, 150, 195), {255, 0, 0}));
    // The image covers x 10 to 310 and its left border ends at 20. A plain stretch would make that
    // border ten times as wide, up to x = 110, and this pixel red.
    EXPECT_TRUE(Near(At(img, 21, 150), {0, 0, 255}));
    EXPECT_TRUE(Near(At(img, 150, 150), {0, 0, 255}));
    // Just inside the opposite corner: the right border starts at x = 300 and the bottom one at y
    // = 190.
    EXPECT_TRUE(Near(At(img, 298, 189), {0, 0, 255}));
    EXPECT_TRUE(Near(At(img, 5, 150), BG));
    EXPECT_TRUE(Near(At(img, 12, 250), {255, 0, 0}));
    // Drawn at full size the red would reach 10 pixels in; halved, the middle starts after 5
    // (blended with the red at its edge by the resampling).
    EXPECT_GT(At(img, 17, 250).b, 60) << "the border is drawn at half its size";
    // This box starts at y = 210, so the halved border ends at 215: 212 is still red, while 217
    // would be red only under a full border reaching 220.
    EXPECT_TRUE(Near(At(img, 150, 212), {255, 0, 0}));
    EXPECT_GT(At(img, 150, 217).b, 60);
    EXPECT_TRUE(Near(At(img, 150, 250), {0, 0, 255}));
}

TEST_F(PainterTest, AMissingSpriteIsAPlaceholderWarnedOnce) {
    ScopedLogCapture log;
    DrawList list;
    list.AddImage(Sprite({50, 50, 100, 100}, "Sprites/Test/Gone"));
    // A path that leads out of the data folder is treated like a missing sprite.
    list.AddImage(Sprite({200, 50, 100, 100}, "../outside"));
    std::string error;
    auto target = OffscreenTarget::Create(400, 300, text, *sprites, error);
    ASSERT_TRUE(target) << error;
    // Painting the same list three times shows that the warning is remembered per sprite.
    for (int frame = 0; frame < 3; ++frame) target->Paint(list, {400, 300}, BACKGROUND);
    const PixelImage img = target->Pixels();
    // The box holds 100 x 100 = 10000 pixels, so at least nine tenths must differ from the
    // background.
    EXPECT_GT(Marked(img, 50, 50, 150, 150), 9000) << "the placeholder fills the image's box";
    EXPECT_GT(Marked(img, 200, 50, 300, 150), 9000);
    EXPECT_EQ(Marked(img, 160, 0, 190, 300), 0);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << "one warning per missing sprite, not one per frame";
    EXPECT_NE(lines[0].message.find("Sprites/Test/Gone"), std::string::npos) << lines[0].message;
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
}

TEST_F(PainterTest, ClipsNest) {
    DrawList list;
    // Leaves x and y from 50 to 150 of the full-size rectangle drawn next.
    list.PushClip({50, 50, 100, 100});
    list.AddRect({0, 0, 400, 300}, Color::FromRgba8(200, 200, 0));
    list.PushClip({300, 0, 100, 100}); // outside the clip in force: nothing
    list.AddRect({0, 0, 400, 300}, Color::FromRgba8(0, 0, 200));
    list.PopClip();
    // Starts at 140 while the clip ends at 150, so only a 10 x 10 corner remains: (145, 145) is
    // green and (155, 155) is background.
    list.AddRect({140, 140, 100, 100}, Color::FromRgba8(0, 200, 0)); // the outer clip again
    list.PopClip();
    list.PopClip(); // one pop too many changes nothing
    // Drawn with no clip in force: it must show even though the pops outnumber the pushes.
    list.AddRect({300, 200, 50, 50}, Color::FromRgba8(255, 255, 255, 128));
    const PixelImage img = Paint(list);
    EXPECT_TRUE(Near(At(img, 100, 100), {200, 200, 0}));
    EXPECT_TRUE(Near(At(img, 40, 100), BG));
    EXPECT_TRUE(Near(At(img, 160, 100), BG));
    // This point lies in the inner clip's own rectangle but outside the outer one, so it tells an
    // intersection from a replacement.
    EXPECT_TRUE(Near(At(img, 350, 50), BG)) << "an inner clip must not widen the outer one";
    EXPECT_TRUE(Near(At(img, 145, 145), {0, 200, 0}));
    EXPECT_TRUE(Near(At(img, 155, 155), BG));
    EXPECT_TRUE(Near(At(img, 320, 220), {(255 + 20) / 2, (255 + 20) / 2, (255 + 30) / 2}, 8));
}

TEST_F(PainterTest, LetterboxesTheCanvas) {
    DrawList list;
    list.AddRect({0, 0, 1080, 1920}, Color::FromRgba8(0, 0, 255));
    std::string error;
    auto target = OffscreenTarget::Create(800, 960, text, *sprites, error);
    ASSERT_TRUE(target) << error;
    const Viewport v = target->Fit();
    // 800 / 1080 is about 0.74 and 960 / 1920 is 0.5, and the smaller one wins so that the whole
    // canvas fits. It is then 540 pixels wide, which leaves (800 - 540) / 2 = 130 on each side.
    EXPECT_FLOAT_EQ(v.Scale(), 0.5f);
    EXPECT_FLOAT_EQ(v.target.x, 130);
    // Takes off the 130 pixel bar and divides by the scale: 270 / 0.5 = 540 and 480 / 0.5 = 960,
    // the middle of the canvas.
    EXPECT_EQ(v.ToCanvas({130 + 270, 480}), (Vec2{540, 960}));
    target->Paint(list);
    const PixelImage img = target->Pixels();
    // The canvas covers x 130 to 670, so the two inner samples sit 5 pixels inside its edges, and
    // the bars outside are black.
    EXPECT_TRUE(Near(At(img, 10, 480), {0, 0, 0}));
    EXPECT_TRUE(Near(At(img, 135, 480), {0, 0, 255}));
    EXPECT_TRUE(Near(At(img, 665, 480), {0, 0, 255}));
    EXPECT_TRUE(Near(At(img, 675, 480), {0, 0, 0}));
}

TEST_F(PainterTest, WithoutFontsTextShowsAsBars) {
    ScopedLogCapture log;
    // A folder that does not exist gives an engine without fonts. The target is still created, so
    // missing fonts are no error there.
    TextEngine none("/nonexistent/fonts");
    std::string error;
    auto target = OffscreenTarget::Create(400, 300, none, *sprites, error);
    ASSERT_TRUE(target) << error;
    DrawList list;
    list.AddText(Label({20, 20, 360, 100}, "words where text would be", 40));
    target->Paint(list, {400, 300}, BACKGROUND);
    EXPECT_GT(Marked(target->Pixels(), 20, 20, 380, 120), 500);
}

TEST(PixelImage, RefusesWhatItCannotRead) {
    std::string error;
    EXPECT_FALSE(PixelImage::Load("/nonexistent/file.png", error));
    EXPECT_NE(error.find("/nonexistent/file.png"), std::string::npos);
    // Starts with the genuine eight-byte PNG signature, so a check of the signature alone would
    // let it through.
    const char junk[] = "\x89PNG\r\n\x1a\n not really";
    EXPECT_FALSE(PixelImage::Decode(junk, sizeof junk, error));
    EXPECT_FALSE(PixelImage::Decode(junk, 0, error));
    // A default image has no pixels; the refusal must also leave no file behind.
    EXPECT_FALSE(PixelImage{}.WritePng("/tmp/never-written.png", error));
    EXPECT_FALSE(fs::exists("/tmp/never-written.png"));
}

} // namespace
