/*
 * Draws a DrawList through an SDL renderer and caches the textures that takes. Paint maps canvas
 * coordinates to target pixels through the viewport, walks the commands in order, keeps a clip
 * stack, skips what lies outside the clip and hands the rest to a Draw overload. Resampled images
 * and text runs become textures kept in maps and stamped with the frame number; after the last
 * command a sweep frees the stale ones. OffscreenTarget puts the same painter on a software
 * surface, for pixels in memory.
 */
#include "platform/painter/Painter.h"

#include <SDL.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Utf8.h"

namespace Platform {
namespace {

constexpr uint64_t TEXT_MAX_AGE = 120;  // frames a text texture is kept unused (typing makes many)
// At this many entries the sweep runs in that same frame and keeps just the textures the frame
// drew, even if those alone exceed the cap.
constexpr size_t TEXT_MAX_TEXTURES = 3000;
constexpr uint64_t IMAGE_MAX_AGE = 120;   // frames a resampled image is kept unused (scale tweens make many)
constexpr size_t IMAGE_MAX_TEXTURES = 1500;
constexpr int MAX_RESAMPLED_SIDE = 4096;  // larger: the renderer scales the original

// A rectangle of whole target pixels, x1 and y1 exclusive: 10..16 covers six columns. Corners may
// be crossed, as when Intersect finds no overlap, so test Empty before using Sdl, whose size would
// be negative.
struct PixelRect {
    int x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    SDL_Rect Sdl() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// Target pixels from a coordinate, whatever a widget computed (huge or not a number).
int Px(float v) {
    // NaN does not equal itself and becomes 0; clamp would pass it on, and lround has no defined
    // result for it.
    if (!(v == v)) return 0;
    // The bound keeps a result, and the difference of two results (at most 20 million), within an
    // int.
    return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f)));
}

// Rounds the edges, not the size, so rectangles that touch still touch in pixels: x 10.4 with
// width 5.2 gives 10..16, and a neighbour starting at 15.6 starts at 16.
PixelRect Snap(const Rect& r) { return {Px(r.x), Px(r.y), Px(r.Right()), Px(r.Bottom())}; }

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) { return !Intersect(a, b).Empty(); }

struct Rgba8 {
    uint8_t r, g, b, a;
};

// The cast truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Rgba8 Bytes(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Textures in the software target's own format, so blits need no conversion. Sampling is
// nearest: images reach the renderer already scaled to the pixels they cover, and only the
// uniform middles of sliced images are stretched.
SDL_Texture* Upload(SDL_Renderer* renderer, const uint8_t* rgba, int width, int height, int stride) {
    // Null for an empty size or an SDL failure. The caller owns the result; the caches below free
    // theirs in DropImages, Drop and SweepOld.
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) return nullptr;
    std::vector<uint8_t> argb(static_cast<size_t>(width) * height * 4);
    // SDL names packed formats from the high byte down, so on a little-endian machine ABGR8888 is
    // the byte order r, g, b, a.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ABGR8888, rgba, stride, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                      width * 4);
    SDL_UpdateTexture(tex, nullptr, argb.data(), width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    return tex;
}

SDL_Texture* Upload(SDL_Renderer* renderer, const PixelImage& image) {
    return Upload(renderer, image.rgba.data(), image.width, image.height, image.width * 4);
}

// A part of an image resampled to a new size (alpha-weighted, so edges do not darken).
std::optional<PixelImage> Resample(const PixelImage& image, const SDL_Rect& src, int width, int height) {
    if (width <= 0 || height <= 0 || src.w <= 0 || src.h <= 0) return std::nullopt;
    PixelImage out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    // Points at the part's first pixel; the whole image's row length as stride then steps over the
    // pixels beside the part. src must lie inside the image.
    const uint8_t* from = image.rgba.data() + (static_cast<size_t>(src.y) * image.width + src.x) * 4;
    // Channel 3 is alpha, and flags of 0 tell stb the colours are not premultiplied, so it weights
    // them itself.
    if (!stbir_resize_uint8_generic(from, src.w, src.h, image.width * 4, out.rgba.data(), width, height, width * 4, 4,
                                    3, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr))
        return std::nullopt;
    return out;
}

// True for an empty text too; just spaces and tabs count as blank.
bool AllSpace(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto d = Utf8::DecodeAt(s, i);
        if (d.codePoint != ' ' && d.codePoint != '\t') return false;
        i += d.length;
    }
    return true;
}

} // namespace

Viewport Viewport::Fit(Vec2 canvas, int targetWidth, int targetHeight) {
    Viewport v;
    v.canvas = canvas;
    // With nothing to fit, target keeps its default, and no division by a zero canvas side
    // happens.
    if (canvas.x <= 0 || canvas.y <= 0 || targetWidth <= 0 || targetHeight <= 0) return v;
    // The smaller ratio fits the whole canvas and leaves bars on the other axis: 1920x1080 in
    // 1280x1024 gives min(0.667, 0.948), so 1280x720 at y (1024 - 720) / 2 = 152.
    float scale = std::min(targetWidth / canvas.x, targetHeight / canvas.y);
    float w = canvas.x * scale, h = canvas.y * scale;
    v.target = {std::round((targetWidth - w) / 2), std::round((targetHeight - h) / 2), w, h};
    return v;
}

Vec2 Viewport::ToCanvas(Vec2 p) const {
    float s = Scale();
    // Without a usable scale each point maps to the origin instead of being divided by zero.
    if (s <= 0) return {};
    return {(p.x - target.x) / s, (p.y - target.y) / s};
}

Vec2 Viewport::ToTarget(Vec2 p) const {
    float s = Scale();
    return {target.x + p.x * s, target.y + p.y * s};
}

Rect Viewport::ToTarget(const Rect& r) const {
    float s = Scale();
    return {target.x + r.x * s, target.y + r.y * s, r.width * s, r.height * s};
}

// The caches and per-frame state behind Painter. The renderer is borrowed and must still exist
// when this is destroyed, because the destructor frees textures.
struct Painter::Impl {
    SDL_Renderer* renderer;
    TextEngine& text;
    SpriteStore& sprites;
    PainterStats stats;
    // Raised at the start of Paint and stamped into lastUsed, so ages count painted frames, not
    // time.
    uint64_t frame = 0;

    // Sprites by the id the list names (the store normalises; this skips it on later frames).
    std::unordered_map<std::string, const Sprite*> spriteById;
    // The store generation the image caches were built from; SpriteFor drops them when the store
    // reports another.
    uint64_t spriteGeneration = 0;
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
        std::shared_ptr<const PixelImage> pixels;          // what was uploaded, for the opacity checks
        std::unordered_map<uint64_t, bool> opaqueParts; // by packed source rectangle

        // Whether every pixel of the part is opaque: such parts are copied without blending.
        bool Opaque(const SDL_Rect& r) {
            if (!pixels) return false;
            // 16 bits each for x, y, w and h: {1, 2, 3, 4} packs to 0x0001000200030004.
            const uint64_t k = (uint64_t(uint16_t(r.x)) << 48) | (uint64_t(uint16_t(r.y)) << 32) |
                               (uint64_t(uint16_t(r.w)) << 16) | uint16_t(r.h);
            if (auto it = opaqueParts.find(k); it != opaqueParts.end()) return it->second;
            // A part reaching outside the image counts as not opaque and its pixels are not read.
            // The scan below stops at the first pixel whose alpha is not 255.
            bool opaque = r.x >= 0 && r.y >= 0 && r.x + r.w <= pixels->width && r.y + r.h <= pixels->height;
            for (int y = r.y; opaque && y < r.y + r.h; ++y)
                for (int x = r.x; opaque && x < r.x + r.w; ++x) opaque = pixels->Pixel(x, y)[3] == 255;
            opaqueParts.emplace(k, opaque);
            return opaque;
        }
    };

    // Keyed by the sprite's address, so entries hold only while the store keeps that sprite. The
    // sweep does not cover them; DropImages frees them.
    std::unordered_map<const Sprite*, Texture> originals;
    std::unordered_map<std::string, Texture> resampled; // sprite, part and size

    struct TextTexture {
        SDL_Texture* texture = nullptr; // null: nothing to draw (blank run, no fonts)
        int width = 0, height = 0, ascent = 0;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, TextTexture> texts;

    Viewport viewport;
    std::vector<PixelRect> clips;
    // The clip in force, in target pixels; clips holds the outer ones to return to.
    PixelRect clip{0, 0, 0, 0};
    std::string key; // reused for text texture lookups

    Impl(SDL_Renderer* r, TextEngine& t, SpriteStore& s) : renderer(r), text(t), sprites(s) {}

    ~Impl() { Drop(); }

    void Drop() {
        DropImages();
        for (auto& [_, e] : texts)
            if (e.texture) SDL_DestroyTexture(e.texture);
        texts.clear();
    }

    void DropImages() {
        for (auto& [_, e] : originals)
            if (e.texture) SDL_DestroyTexture(e.texture);
        originals.clear();
        for (auto& [_, e] : resampled)
            if (e.texture) SDL_DestroyTexture(e.texture);
        resampled.clear();
        // These pointers belong to the same store generation as the textures, so they go too. Text
        // textures do not depend on sprites and stay.
        spriteById.clear();
    }

    void SetClip(const PixelRect& r) {
        clip = r;
        // Crossed corners become a zero rectangle, so SDL gets no negative size. A null pointer
        // would turn clipping off instead.
        SDL_Rect sr = r.Empty() ? SDL_Rect{0, 0, 0, 0} : r.Sdl();
        SDL_RenderSetClipRect(renderer, &sr);
    }

    void SetColor(const Color& c) {
        Rgba8 b = Bytes(c);
        SDL_SetRenderDrawColor(renderer, b.r, b.g, b.b, b.a);
    }

    // The modulation stays on the texture, so it is set before each image copy; a leftover tint
    // would colour the next use.
    static void Modulate(SDL_Texture* tex, const Color& c) {
        Rgba8 b = Bytes(c);
        SDL_SetTextureColorMod(tex, b.r, b.g, b.b);
        SDL_SetTextureAlphaMod(tex, b.a);
    }

    void Fill(const PixelRect& r, const Color& c) {
        if (r.Empty() || c.a <= 0) return;
        SetColor(c);
        SDL_Rect sr = r.Sdl();
        SDL_RenderFillRect(renderer, &sr);
    }

    // Nine parts of src (texture pixels, borders sb) onto dst (target pixels, borders db).
    void DrawNine(Texture& tex, const Color& tint, const SDL_Rect& src, Insets sb, const PixelRect& dst, Insets db) {
        const float dw = static_cast<float>(dst.x1 - dst.x0), dh = static_cast<float>(dst.y1 - dst.y0);
        // No middle in the source along an axis: its two borders share the whole length.
        if (sb.left + sb.right >= src.w && sb.left + sb.right > 0) {
            // Borders of 5 and 15 in a source 20 wide leave no middle; on 100 target pixels they
            // take 25 and 75.
            db.left = dw * sb.left / (sb.left + sb.right);
            db.right = dw - db.left;
        }
        if (sb.top + sb.bottom >= src.h && sb.top + sb.bottom > 0) {
            db.top = dh * sb.top / (sb.top + sb.bottom);
            db.bottom = dh - db.top;
        }
        // Borders wider than the rectangle shrink together.
        if (db.left + db.right > dw && db.left + db.right > 0) {
            // Borders of 10 and 30 on 20 pixels scale by 0.5 to 5 and 15, which keeps the cuts
            // from crossing.
            float k = dw / (db.left + db.right);
            db.left *= k, db.right *= k;
        }
        if (db.top + db.bottom > dh && db.top + db.bottom > 0) {
            float k = dh / (db.top + db.bottom);
            db.top *= k, db.bottom *= k;
        }
        auto si = [](float v) { return Px(v); };
        // Four cuts per axis bound three columns and three rows. Each border is measured from its
        // own edge, so the middle absorbs what rounding leaves.
        const int sx[4] = {src.x, src.x + si(sb.left), src.x + src.w - si(sb.right), src.x + src.w};
        const int sy[4] = {src.y, src.y + si(sb.top), src.y + src.h - si(sb.bottom), src.y + src.h};
        const int dx[4] = {dst.x0, dst.x0 + si(db.left), dst.x1 - si(db.right), dst.x1};
        const int dy[4] = {dst.y0, dst.y0 + si(db.top), dst.y1 - si(db.bottom), dst.y1};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
                SDL_Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
                SDL_Rect on{};
                SDL_Rect c = clip.Sdl();
                // Cells wholly outside the clip are skipped. A partly visible one is passed uncut,
                // so its scaling stays the same, and SDL's clip trims it.
                if (!SDL_IntersectRect(&d, &c, &on)) continue;
                Copy(tex, tint, &s, d);
            }
    }

    // Keeps the pixels for Opaque. img is moved last, after its size has been read. The texture is
    // null when the upload failed.
    Texture Make(std::shared_ptr<const PixelImage> img) {
        Texture t;
        t.texture = Upload(renderer, *img);
        t.width = img->width;
        t.height = img->height;
        t.pixels = std::move(img);
        return t;
    }

    // Copies with the tint; without blending where the part and the tint are opaque (the bulk of
    // panels), which costs a fraction of a blended copy.
    void Copy(Texture& tex, const Color& tint, const SDL_Rect* src, const SDL_Rect& dst) {
        SDL_Rect whole{0, 0, tex.width, tex.height};
        // A null src means the whole texture. The pixel scan is asked for only at full tint alpha,
        // since a faded copy must blend anyway.
        const bool opaque = tint.a >= 1 && tex.Opaque(src ? *src : whole);
        SDL_SetTextureBlendMode(tex.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Modulate(tex.texture, tint);
        SDL_RenderCopy(renderer, tex.texture, src, &dst);
    }

    void Draw(const DrawRect& c) {
        if (c.color.a <= 0) return;
        Fill(Snap(viewport.ToTarget(c.rect)), c.color);
    }

    const Sprite* SpriteFor(const std::string& id) {
        // Must come before a cached pointer is used: the maps hold sprite addresses of the earlier
        // generation.
        if (sprites.Generation() != spriteGeneration) {
            DropImages();
            spriteGeneration = sprites.Generation();
        }
        if (auto it = spriteById.find(id); it != spriteById.end()) return it->second;
        const Sprite* sprite = sprites.Find(id);
        // A sprite that was not found is stored as null too, so the store is not asked again until
        // its generation changes.
        spriteById.emplace(id, sprite);
        return sprite;
    }

    Texture& Original(const Sprite& sprite) {
        auto it = originals.find(&sprite);
        if (it == originals.end()) {
            // The store keeps the image for as long as this texture can live.
            std::shared_ptr<const PixelImage> img(std::shared_ptr<const PixelImage>(), &sprite.image);
            // The shared_ptr points at the sprite's image and owns nothing, so no pixels are
            // copied.
            it = originals.emplace(&sprite, Make(std::move(img))).first;
        }
        return it->second;
    }

    // The part src of the sprite at width x height pixels, made once and kept while in use.
    Texture& Resampled(const Sprite& sprite, const SDL_Rect& src, int width, int height) {
        key.clear();
        const int dims[6] = {src.x, src.y, src.w, src.h, width, height};
        // The raw bytes of six ints make a prefix of fixed length, so the sprite id after them
        // cannot be confused with the numbers.
        key.append(reinterpret_cast<const char*>(dims), sizeof dims);
        key += sprite.id;
        auto it = resampled.find(key);
        if (it == resampled.end()) {
            Texture t;
            if (auto img = Resample(sprite.image, src, width, height))
                t = Make(std::make_shared<const PixelImage>(std::move(*img)));
            // A failed resample is stored with a null texture: the caller shows the placeholder,
            // and the work is not repeated each frame.
            it = resampled.emplace(key, std::move(t)).first;
        }
        // Stamped on hits as well, or the sweep would free a texture still in use. The returned
        // reference survives later insertions, because unordered_map does not move its elements.
        it->second.lastUsed = frame;
        return it->second;
    }

    // A crossed box in the tint where a sprite could not be drawn.
    void Placeholder(const PixelRect& r, const Color& tint) {
        Fill(r, Color{0.6f * tint.r, 0.58f * tint.g, 0.65f * tint.b, 0.85f * tint.a});
        SetColor(Color{0.25f * tint.r, 0.22f * tint.g, 0.3f * tint.b, tint.a});
        SDL_Rect sr = r.Sdl();
        SDL_RenderDrawRect(renderer, &sr);
        // x1 and y1 are exclusive while a line includes both its ends, hence the - 1.
        SDL_RenderDrawLine(renderer, r.x0, r.y0, r.x1 - 1, r.y1 - 1);
        SDL_RenderDrawLine(renderer, r.x1 - 1, r.y0, r.x0, r.y1 - 1);
    }

    void Draw(const DrawImage& c) {
        Rect t = viewport.ToTarget(c.rect);
        PixelRect r = Snap(t);
        if (r.Empty() || c.tint.a <= 0) return;
        // No sprite id: a plain rectangle in the tint.
        if (c.sprite.empty()) return Fill(r, c.tint);
        const Sprite* sprite = SpriteFor(c.sprite);
        if (!sprite || sprite->image.Empty()) return Placeholder(r, c.tint);
        const PixelImage& img = sprite->image;
        const SDL_Rect src{0, 0, img.width, img.height};
        // The command's own borders win over the sprite's. If both are zero, a sliced image is
        // drawn as a plain one further down.
        const Insets border = c.border.IsZero() ? sprite->border : c.border;
        if (c.sliced && !border.IsZero()) {
            // The image scaled once as its borders are drawn: corners then copy pixel for pixel.
            const float scale = viewport.Scale() * (c.borderScale > 0 ? c.borderScale : 1);
            // At least one pixel, or a tiny scale would round the size to 0 and leave nothing to
            // draw.
            const int w = std::max(1, Px(src.w * scale));
            const int h = std::max(1, Px(src.h * scale));
            const bool same = w == src.w && h == src.h;
            if (!same && (w > MAX_RESAMPLED_SIDE || h > MAX_RESAMPLED_SIDE)) return Placeholder(r, c.tint);
            Texture& tex = same ? Original(*sprite) : Resampled(*sprite, src, w, h);
            if (!tex.texture) return Placeholder(r, c.tint);
            // Taken from the rounded size, not from scale, so the borders match the resampled
            // pixels: an image 64 wide at 0.5 becomes 32, and its border of 10 becomes 5.
            const float kx = static_cast<float>(w) / src.w, ky = static_cast<float>(h) / src.h;
            auto rd = [](float v) { return std::round(v); };
            Insets b{rd(border.left * kx), rd(border.top * ky), rd(border.right * kx), rd(border.bottom * ky)};
            SDL_Rect part = same ? src : SDL_Rect{0, 0, w, h};
            return DrawNine(tex, c.tint, part, b, r, b);
        }
        if (c.preserveAspect && src.w > 0 && src.h > 0) {
            // Works from the unrounded rectangle, so rounding happens once: a 50x50 image in
            // 200x100 gets k = min(4, 2) = 2 and is drawn 100x100, 50 in from the left.
            float k = std::min(t.width / src.w, t.height / src.h);
            float w = src.w * k, h = src.h * k;
            r = Snap({t.x + (t.width - w) / 2, t.y + (t.height - h) / 2, w, h});
            if (r.Empty()) return;
        }
        const int w = r.x1 - r.x0, h = r.y1 - r.y0;
        SDL_Rect d = r.Sdl();
        // At its own size the original needs no resampling; past the limit the renderer stretches
        // it, so no texture that large is made.
        if ((w == src.w && h == src.h) || w > MAX_RESAMPLED_SIDE || h > MAX_RESAMPLED_SIDE) {
            Texture& tex = Original(*sprite);
            if (!tex.texture) return Placeholder(r, c.tint);
            return Copy(tex, c.tint, &src, d);
        }
        Texture& tex = Resampled(*sprite, src, w, h);
        if (!tex.texture) return Placeholder(r, c.tint);
        Copy(tex, c.tint, nullptr, d);
    }

    // The run's glyphs in its colour: a copy that only blends is several times cheaper for the
    // software renderer than one that also modulates. Alpha (fades) still modulates.
    const TextTexture& TextFor(const LaidRun& run, int pixels, Rgba8 rgb) {
        key.clear();
        // Size, style and colour take a fixed number of bytes ahead of the text. Alpha is left out
        // of the key, so a fading text keeps one texture.
        key.append(reinterpret_cast<const char*>(&pixels), sizeof pixels);
        key += static_cast<char>((run.bold ? 1 : 0) | (run.italic ? 2 : 0));
        key += static_cast<char>(rgb.r);
        key += static_cast<char>(rgb.g);
        key += static_cast<char>(rgb.b);
        key += run.text;
        auto it = texts.find(key);
        if (it == texts.end()) {
            TextTexture t;
            if (auto raster = text.Rasterize(run.text, pixels, run.bold, run.italic)) {
                // Overwrites the colour of each pixel and leaves its alpha, which carries the
                // glyph shapes.
                for (size_t i = 0; i < raster->image.rgba.size(); i += 4) {
                    raster->image.rgba[i] = rgb.r;
                    raster->image.rgba[i + 1] = rgb.g;
                    raster->image.rgba[i + 2] = rgb.b;
                }
                t.texture = Upload(renderer, raster->image);
                t.width = raster->image.width;
                t.height = raster->image.height;
                t.ascent = raster->ascent;
            }
            ++stats.textRasterized;
            // A run that gave no raster is stored too, with a null texture, so it is not tried
            // again while in use.
            it = texts.emplace(key, t).first;
        }
        it->second.lastUsed = frame;
        return it->second;
    }

    void Draw(const DrawText& c) {
        if (c.runs.empty()) return;
        const TextLayout& layout = text.Layout(c);
        const float s = viewport.Scale();
        const Rect origin = viewport.ToTarget(c.rect);
        for (const LaidRun& run : layout.runs) {
            // source is an index into the command's runs; one out of range is skipped, not read.
            if (run.source < 0 || static_cast<size_t>(run.source) >= c.runs.size()) continue;
            const Color color = c.runs[static_cast<size_t>(run.source)].color;
            if (color.a <= 0 || AllSpace(run.text)) continue;
            if (!text.HasFonts()) {
                // Where the words would be, so a screen without fonts still shows its layout.
                Rect b = run.Bounds();
                Fill(Snap({origin.x + b.x * s, origin.y + b.y * s, b.width * s, b.height * s}),
                     color.WithAlpha(color.a * 0.3f));
                continue;
            }
            const int pixels = std::clamp(Px(run.fontSize * s), 1, 400);
            const int x = Px(origin.x + run.x * s);
            const int baseline = Px(origin.y + run.baseline * s);
            // Skip runs wholly outside the clip before making a texture for them.
            const int estTop = baseline - pixels * 2, estBottom = baseline + pixels;
            // A generous guess, since the true size is known only after rasterizing: at 20 pixels
            // it reaches 40 above the baseline, 20 below and 20 to either side.
            const int estRight = x + Px(run.width * s) + pixels;
            if (!Overlaps({x - pixels, estTop, estRight, estBottom}, clip)) continue;
            const Rgba8 b = Bytes(color);
            const TextTexture& t = TextFor(run, pixels, b);
            if (!t.texture) continue;
            SDL_SetTextureAlphaMod(t.texture, b.a);
            // The raster's baseline lies ascent rows below its top, so runs of different sizes on
            // one line share a baseline.
            SDL_Rect d{x, baseline - t.ascent, t.width, t.height};
            SDL_RenderCopy(renderer, t.texture, nullptr, &d);
        }
    }

    PixelRect Bounds(const DrawCommand& cmd) const {
        const Rect* r = nullptr;
        if (auto* f = std::get_if<DrawRect>(&cmd)) r = &f->rect;
        else if (auto* i = std::get_if<DrawImage>(&cmd)) r = &i->rect;
        else if (auto* t = std::get_if<DrawText>(&cmd)) r = &t->rect;
        // A command without a rectangle gets the clip itself, so the cull test keeps it.
        if (!r) return clip;
        return Snap(viewport.ToTarget(*r));
    }

    template <typename Map> void SweepOld(Map& map, uint64_t maxAge, size_t maxCount) {
        // Below the cap the map is walked every 30th frame: with a maximum age of 120, a texture
        // last used in frame 100 is due from 220 and goes at 240.
        if (frame % 30 != 0 && map.size() < maxCount) return;
        if (map.size() >= maxCount) maxAge = 1; // over the cap: keep only what this frame drew
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.lastUsed + maxAge <= frame) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Paint(const DrawList& list, const Viewport& vp, Color background, Color letterbox) {
        ++frame;
        stats.textRasterized = 0;
        stats.culled = 0;
        stats.commands = list.Size();
        viewport = vp;
        // Blending is off so that the background replaces the old pixels whatever its alpha; it is
        // turned on again for the commands.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(renderer, nullptr);
        const PixelRect canvas = Snap(vp.target);
        int tw = 0, th = 0;
        SDL_GetRendererOutputSize(renderer, &tw, &th);
        if (canvas.x0 > 0 || canvas.y0 > 0 || canvas.x1 < tw || canvas.y1 < th) {
            SetColor(letterbox);
            SDL_RenderClear(renderer);
        }
        // Pushes left without a pop in the previous list end here.
        clips.clear();
        SetClip(canvas);
        SetColor(background);
        SDL_Rect cr = canvas.Sdl();
        SDL_RenderFillRect(renderer, &cr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

        for (const DrawCommand& cmd : list.Commands()) {
            if (auto* push = std::get_if<ClipPush>(&cmd)) {
                clips.push_back(clip);
                // Intersecting with the current clip keeps a nested clip inside its parent.
                SetClip(Intersect(clip, Snap(vp.ToTarget(push->rect))));
                continue;
            }
            if (std::holds_alternative<ClipPop>(cmd)) {
                if (clips.empty()) continue; // a pop without its push changes nothing
                SetClip(clips.back());
                clips.pop_back();
                continue;
            }
            // Text may spill past its box (no wrap, overflow): only the clip culls it.
            if (clip.Empty() || (!std::holds_alternative<DrawText>(cmd) && !Overlaps(Bounds(cmd), clip))) {
                ++stats.culled;
                continue;
            }
            if (auto* f = std::get_if<DrawRect>(&cmd)) Draw(*f);
            else if (auto* i = std::get_if<DrawImage>(&cmd)) Draw(*i);
            else if (auto* t = std::get_if<DrawText>(&cmd)) Draw(*t);
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        // Sweeping waits until the drawing is done, when each texture used carries this frame's
        // stamp and no reference into the maps is held.
        SweepOld(texts, TEXT_MAX_AGE, TEXT_MAX_TEXTURES);
        SweepOld(resampled, IMAGE_MAX_AGE, IMAGE_MAX_TEXTURES);
        text.EndFrame();
        stats.textTextures = texts.size();
        stats.imageTextures = originals.size() + resampled.size();
    }
};

Painter::Painter(SDL_Renderer* renderer, TextEngine& text, SpriteStore& sprites)
    : impl(std::make_unique<Impl>(renderer, text, sprites)) {}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
Painter::~Painter() = default;

void Painter::Paint(const DrawList& list, const Viewport& viewport, Color background, Color letterbox) {
    impl->Paint(list, viewport, background, letterbox);
}

// Empty, with error set, on failure. It reads the renderer's current target, so call it after
// Paint and before presenting, which leaves the back buffer undefined.
std::optional<PixelImage> Painter::ReadPixels(std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl->renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("no render target: ") + SDL_GetError();
        return std::nullopt;
    }
    PixelImage img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), w * 4) != 0) {
        error = std::string("cannot read the rendered pixels: ") + SDL_GetError();
        return std::nullopt;
    }
    return img;
}

// The next Paint makes textures again as its commands need them.
void Painter::DropTextures() { impl->Drop(); }

const PainterStats& Painter::Stats() const { return impl->stats; }

std::string Painter::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

SDL_Renderer* Painter::Renderer() const { return impl->renderer; }

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, TextEngine& text,
                                                         SpriteStore& sprites, std::string& error) {
    if (width <= 0 || height <= 0 || width > PixelImage::MAX_SIDE || height > PixelImage::MAX_SIDE) {
        error = "offscreen target of " + std::to_string(width) + "x" + std::to_string(height) + " refused";
        return nullptr;
    }
    std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
    t->width = width;
    t->height = height;
    t->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // On a failure from here on, t's destructor releases what was made so far, which is why it
    // tests the pointers.
    if (!t->surface) {
        error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    // Draws into the surface, which must therefore outlive the renderer; the destructor frees in
    // the reverse order.
    t->renderer = SDL_CreateSoftwareRenderer(t->surface);
    if (!t->renderer) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return nullptr;
    }
    t->painter = std::make_unique<Painter>(t->renderer, text, sprites);
    return t;
}

OffscreenTarget::~OffscreenTarget() {
    painter.reset(); // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void OffscreenTarget::Paint(const DrawList& list, Vec2 canvas, Color background) {
    painter->Paint(list, Fit(canvas), background, Color::Black());
}

PixelImage OffscreenTarget::Pixels() const {
    PixelImage img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<size_t>(width) * height * 4);
    // The surface's pitch allows for padding at the row ends; the output rows are packed at width
    // * 4.
    SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), width * 4);
    return img;
}

bool OffscreenTarget::WritePng(const std::string& path, std::string& error) const {
    return Pixels().WritePng(path, error);
}

} // namespace Platform
