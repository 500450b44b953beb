/*
 * Paints the progression icons on 128 x 128 images in fixed pixel coordinates and hands each
 * finished one to the caller's save callback. Shapes are yes/no tests over a point, joined with
 * Either and Minus and then filled, so later paint covers earlier paint and the order of calls is
 * the layering. Two-letter initials and badges go through the caller's letters callback, which
 * needs an image of its own to centre on. The four groups share no state; only the helpers for
 * bars, medallions and stamping are common to several drawings.
 */
#include "ProgressionIcons.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Shapes.h"

namespace MakeArt {

namespace {

constexpr int SIDE = 128;
constexpr float PI = static_cast<float>(M_PI);

// A bar of half-width w from a to b.
Inside Bar(Vec2 a, Vec2 b, float w) {
    // The direction is turned a quarter and scaled to w, and both ends are pushed out by it on
    // either side. From (34, 30) to (96, 96) with w 6 the offset is about (-4.4, 4.1), so the bar
    // is 12 wide. The ends must differ, since len divides.
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len * w, ny = dx / len * w;
    return Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
}

// `src` laid over `dst` with its top-left corner at (ox, oy).
void Stamp(PixelImage& dst, const PixelImage& src, int ox, int oy) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const int tx = x + ox, ty = y + oy;
            // Clipping each pixel lets callers pass negative offsets, as MakePowers does with (-2,
            // -3).
            if (tx < 0 || ty < 0 || tx >= dst.width || ty >= dst.height) continue;
            const uint8_t* s = src.Pixel(x, y);
            Blend(dst.Pixel(tx, ty), Color::FromRgba8(s[0], s[1], s[2]), s[3] / 255.0f);
        }
}

// A round medallion: a dark rim and a body lit from the top.
void Medallion(PixelImage& img, Color base) {
    Paint(img, Circle(64, 64, 62), Solid(Darker(base, 0.5f)));
    Paint(img, Circle(64, 64, 55), {Lerp(base, Color::White(), 0.2f), Darker(base, 0.75f)});
    // The same disc moved down by 6 is cut away, which leaves a highlight from y 9 to y 15 at the
    // top that thins out towards the sides.
    Paint(img, Minus(Circle(64, 64, 55), Circle(64, 70, 55)), Solid(Color{1, 1, 1, 0.2f}));
}

// Emblem `motif` (0..4) at `tier` (0..2): star, crystal, flame, crossed blades, orbit.
Inside Emblem(int motif, int tier) {
    switch (motif) {
    case 0:
        return Polygon(Star(64, 66, 40 + tier * 3, 17, 4 + tier));
    case 1: {
        // The side crystals added at higher tiers reach into this one, so the union reads as one
        // cluster: at y 52 this edge is at about x 41 and the left crystal ends at 50.
        Inside crystal = Polygon({{64, 20}, {96, 64}, {64, 108}, {32, 64}});
        if (tier == 0) return crystal;
        Inside side = Polygon({{38, 36}, {50, 52}, {38, 68}, {26, 52}});
        Inside other = Polygon({{90, 36}, {102, 52}, {90, 68}, {78, 52}});
        return tier == 1 ? Either(crystal, side) : Either(crystal, Either(side, other));
    }
    case 2: {
        Inside flame = Either(Circle(64, 80, 24), Polygon({{40, 76}, {88, 76}, {64, 18}}));
        if (tier == 0) return flame;
        Inside tongue = Either(Circle(40, 88, 11), Polygon({{29, 86}, {51, 86}, {36, 50}}));
        Inside other = Either(Circle(88, 88, 11), Polygon({{77, 86}, {99, 86}, {92, 50}}));
        return tier == 1 ? Either(flame, tongue) : Either(flame, Either(tongue, other));
    }
    case 3: {
        Inside blades = Either(Bar({34, 30}, {96, 96}, 6), Bar({94, 30}, {32, 96}, 6));
        Inside guards = Either(Bar({38, 82}, {54, 98}, 9), Bar({90, 82}, {74, 98}, 9));
        Inside cross = Either(blades, guards);
        // The centre boss has radius 12 at tier 1 and 16 at tier 2.
        return tier == 0 ? cross : Either(cross, Circle(64, 63, 8.0f + 4.0f * tier));
    }
    default: {
        Inside ring = Minus(Circle(64, 64, 34), Circle(64, 64, 24));
        Inside core = Circle(64, 64, 11);
        Inside shape = Either(ring, core);
        // Two, four or six moons, spread evenly from the top. At distance 44 with radius 7 they
        // cover 37 to 51, clear of the ring's edge at 34 and inside the medallion's body at 55.
        const int moons = 2 + tier * 2;
        for (int i = 0; i < moons; ++i) {
            const float a = 2 * PI * i / moons - PI / 2;
            shape = Either(shape, Circle(64 + 44 * std::cos(a), 64 + 44 * std::sin(a), 7));
        }
        return shape;
    }
    }
}

void MakePowers(const SaveIcon& save) {
    struct Class {
        const char* prefix;
        uint32_t color;
    };
    // The colours match those of the tree crests in MakeTrees, so a class keeps one colour only if
    // both tables change together.
    const Class classes[] = {{"pwar", 0xc8503c}, {"pwiz", 0x6a5ad8}, {"pran", 0x4a9a4a}, {"pthi", 0x3a8a9a}};
    for (const Class& c : classes)
        for (int rank = 1; rank <= 15; ++rank) {
            PixelImage img = PixelImage::Blank(SIDE, SIDE);
            Medallion(img, Hex(c.color));
            // The emblem changes with every rank and the tier with every fifth. Rank 8 gives motif
            // 2 and tier 1, a flame with one extra tongue; rank 11 gives motif 0 and tier 2, the
            // first gold one.
            const int motif = (rank - 1) % 5, tier = (rank - 1) / 5;
            const Color ink = tier == 2 ? Hex(0xffd54a) : Hex(0xf6f1e6);
            Paint(img, Emblem(motif, tier), Solid(Color{0, 0, 0, 0.3f})); // shadow, then the emblem over it
            // Emblem has fixed coordinates, so the bright copy is painted on its own layer and
            // stamped up and to the left. The shadow then shows at the lower right.
            PixelImage emblem = PixelImage::Blank(SIDE, SIDE);
            Paint(emblem, Emblem(motif, tier), {ink, Darker(ink, 0.8f)});
            Stamp(img, emblem, -2, -3);
            char id[64];
            std::snprintf(id, sizeof id, "Sprites/Icons/Powers/%s%03d", c.prefix, rank);
            save(id, img);
        }
}

void MakeTrees(const SaveIcon& save, const DrawLetters& letters) {
    struct Tree {
        const char* id;
        const char* letters;
        uint32_t color;
    };
    const Tree trees[] = {{"clswarr", "Wa", 0xc8503c}, {"clswiza", "Wi", 0x6a5ad8},
                          {"clsrang", "Ra", 0x4a9a4a}, {"clsthie", "Ro", 0x3a8a9a}};
    for (const Tree& t : trees) {
        PixelImage img = PixelImage::Blank(SIDE, SIDE);
        // The tip rises by 1.4 times the inset because a point must move further than the sides
        // for an even rim. Inset 6 puts it at y 115.6 and leaves a gold edge of about 5 pixels on
        // the slopes.
        auto shield = [](float inset) {
            return Either(RoundedBox(12 + inset, 6 + inset, 116 - inset, 70, 16 - inset / 2),
                          Polygon({{12 + inset, 60}, {116 - inset, 60}, {64, 124 - inset * 1.4f}}));
        };
        const Color base = Hex(t.color);
        Paint(img, shield(0), Solid(Hex(0xc99a3c)));
        Paint(img, shield(6), {Lerp(base, Color::White(), 0.2f), Darker(base, 0.7f)});
        letters(img, t.letters, 0.42f, Color::White());
        save(std::string("Sprites/Icons/Trees/") + t.id, img);
    }
}

void MakeSkills(const SaveIcon& save) {
    const Color light = Hex(0xf6f1e6);
    auto disc = [](uint32_t color) {
        PixelImage img = PixelImage::Blank(SIDE, SIDE);
        Medallion(img, Hex(color));
        return img;
    };
    // Haggling: a stack of coins.
    PixelImage trade = disc(0x9a7a2a);
    // Coins are painted from the bottom up, at y 86, 70 and 54, so each new one overlaps the face
    // of the one below.
    for (int i = 0; i < 3; ++i) {
        const float y = 86 - i * 16.0f;
        Paint(trade, Either(Ellipse(64, y + 6, 30, 11), RoundedBox(34, y - 6, 94, y + 6, 0)), Solid(Hex(0xb07a1a)));
        Paint(trade, Ellipse(64, y - 6, 30, 11), Solid(Hex(0xffd54a)));
    }
    save("Sprites/Icons/Skills/trade", trade);
    // Tinkering: a hammer.
    PixelImage craft = disc(0x8a5a3a);
    // The handle comes first so that the head hides its upper end.
    Paint(craft, Bar({46, 96}, {80, 50}, 7), Solid(Hex(0xd8b07a)));
    Paint(craft, Polygon({{58, 40}, {86, 22}, {104, 48}, {76, 66}}), Solid(light));
    save("Sprites/Icons/Skills/craft", craft);
    // Lore: an open book.
    PixelImage lore = disc(0x3a5a9a);
    Paint(lore, Polygon({{24, 40}, {62, 48}, {62, 96}, {24, 88}}), Solid(light));
    Paint(lore, Polygon({{104, 40}, {66, 48}, {66, 96}, {104, 88}}), Solid(Hex(0xe4dccb)));
    for (int i = 0; i < 3; ++i) {
        const float y = 60 + i * 10.0f;
        Paint(lore, Bar({32, y}, {54, y + 4}, 1.5f), Solid(Hex(0x8a8090)));
        Paint(lore, Bar({74, y + 4}, {96, y}, 1.5f), Solid(Hex(0x8a8090)));
    }
    save("Sprites/Icons/Skills/knowledge", lore);
    // Leadership: a crown.
    PixelImage crown = disc(0x7a3a8a);
    Paint(crown, Polygon({{28, 88}, {28, 44}, {46, 66}, {64, 34}, {82, 66}, {100, 44}, {100, 88}}), Solid(Hex(0xffd54a)));
    Paint(crown, RoundedBox(28, 88, 100, 100, 3), Solid(Hex(0xd8a030)));
    for (float x : {46.0f, 64.0f, 82.0f}) Paint(crown, Circle(x, 78, 5), Solid(Hex(0xe04a5a)));
    save("Sprites/Icons/Skills/guildmaster", crown);
}

void MakeBuildings(const SaveIcon& save, const DrawLetters& letters) {
    enum class Shape { Keep, Tower, Hall };
    struct Building {
        const char* id;
        const char* letters;
        uint32_t color;
        Shape shape;
    };
    const Building buildings[] = {
        {"keep", "", 0x6a6290, Shape::Keep},        {"treasury", "T", 0xc9a03c, Shape::Hall},
        {"mint", "M", 0x48a8c8, Shape::Hall},       {"banner_hall", "B", 0xb04a5a, Shape::Hall},
        {"masons", "Ms", 0x8a7a6a, Shape::Hall},    {"barracks", "Ba", 0xa0483a, Shape::Tower},
        {"archery", "Ar", 0x5a8a3a, Shape::Tower},  {"stables", "St", 0x8a5a3a, Shape::Hall},
        {"library", "L", 0x3a5a9a, Shape::Hall},    {"market", "Mk", 0xd0803a, Shape::Hall},
        {"workshop", "W", 0x6a6a7a, Shape::Hall},   {"map_room", "Mp", 0x3a8a8a, Shape::Tower},
    };
    const Color stone = Hex(0xe8e2d4), shade = Hex(0xb8b0a0), door = Hex(0x3a2a20);
    for (const Building& b : buildings) {
        PixelImage img = PixelImage::Blank(SIDE, SIDE);
        const Color base = Hex(b.color);
        Paint(img, RoundedBox(4, 4, 124, 124, 24), Solid(Darker(base, 0.5f)));
        Paint(img, RoundedBox(9, 9, 119, 119, 19), {Lerp(base, Color::White(), 0.35f), Darker(base, 0.8f)});
        Paint(img, RoundedBox(9, 100, 119, 119, 12), Solid(Hex(0x4a7a3a)));
        auto crenellated = [](float x0, float x1, float top, float bottom) {
            Inside body = RoundedBox(x0, top + 8, x1, bottom, 0);
            // Five equal parts, with merlons on the first, third and fifth. From 18 to 44 a part
            // is 5.2 wide, so they start at 18, 28.4 and 38.8 and both corners are filled.
            const float w = (x1 - x0) / 5;
            for (int i = 0; i < 3; ++i) body = Either(body, RoundedBox(x0 + 2 * i * w, top, x0 + (2 * i + 1) * w, top + 8, 0));
            return body;
        };
        switch (b.shape) {
        case Shape::Keep:
            Paint(img, crenellated(18, 44, 48, 106), {stone, shade});
            Paint(img, crenellated(84, 110, 48, 106), {stone, shade});
            // The middle tower comes after the side towers because it overlaps each of them by 4
            // pixels.
            Paint(img, crenellated(40, 88, 22, 106), {stone, shade});
            Paint(img, Polygon({{64, 6}, {64, 22}, {80, 14}}), Solid(Hex(0xffd54a)));
            Paint(img, Either(RoundedBox(54, 84, 74, 106, 0), Circle(64, 84, 10)), Solid(door));
            break;
        case Shape::Tower:
            Paint(img, crenellated(40, 88, 26, 106), {stone, shade});
            Paint(img, Polygon({{36, 30}, {92, 30}, {64, 6}}), Solid(Darker(base, 0.85f)));
            Paint(img, Either(RoundedBox(56, 88, 72, 106, 0), Circle(64, 88, 8)), Solid(door));
            break;
        case Shape::Hall:
            Paint(img, RoundedBox(22, 58, 106, 106, 0), {stone, shade});
            Paint(img, Polygon({{14, 60}, {114, 60}, {64, 18}}), Solid(Darker(base, 0.7f)));
            Paint(img, Either(RoundedBox(56, 84, 72, 106, 0), Circle(64, 84, 8)), Solid(door));
            break;
        }
        // An empty string means no badge, as for the keep, whose shape is used by no other entry.
        if (*b.letters) {
            PixelImage badge = PixelImage::Blank(56, 56);
            Paint(badge, Circle(28, 28, 27), Solid(Darker(base, 0.45f)));
            Paint(badge, Circle(28, 28, 23), Solid(base));
            // Two letters get a smaller share of the 56 pixel badge, about 24 pixels against 31
            // for one, so that the pair fits the inner disc.
            letters(badge, b.letters, std::string(b.letters).size() > 1 ? 0.44f : 0.56f, Color::White());
            Stamp(img, badge, 68, 64);
        }
        save(std::string("Sprites/Icons/Castle/") + b.id, img);
    }
}

} // namespace

// Saves 80 images: 60 powers, 4 crests, 4 skills and 12 buildings. The callbacks return nothing,
// so a failed write or drawing has to be recorded by the caller.
void MakeProgressionIcons(const SaveIcon& save, const DrawLetters& letters) {
    MakePowers(save);
    MakeTrees(save, letters);
    MakeSkills(save);
    MakeBuildings(save, letters);
}

} // namespace MakeArt
