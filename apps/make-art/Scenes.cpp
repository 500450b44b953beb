/*
 * Paints the monster pictures and the tall scene backgrounds from tables of colours and options,
 * and passes each image with its resource id to a save callback. A monster row selects one drawing
 * routine by its kind, while a background row sets switches that one landscape or one hall routine
 * reads. Everything is layered from back to front, so the order of paint calls decides what hides
 * what. Random placement comes from a generator seeded per picture, and ridge lines are computed
 * again from their seed wherever something must stand on them. Each random draw moves the
 * generator on, so an extra draw changes all later placements in that picture.
 */
#include "Scenes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "Shapes.h"

namespace MakeArt {
namespace {

constexpr float PI = 3.14159265f;

// A small deterministic generator: the same picture on every run.
class Dice {
public:
    // Unsigned arithmetic wraps here and in Next by definition, so the sequence is the same on
    // every platform. Neighbouring seeds, such as those of consecutive chapters, start far apart
    // after the multiplication.
    explicit Dice(uint32_t seed) : state(seed * 2654435761u + 1013904223u) {}
    float Next() { // 0..1
        // The lowest 8 bits are dropped because they repeat after short periods in a generator of
        // this type. The remaining 24 bits fit a float exactly, so the result stays below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>((state >> 8) & 0xffffff) / static_cast<float>(0x1000000);
    }
    // Callers put at most one draw in the arguments of a call, because C++ leaves the order of
    // evaluating arguments open. Two draws there could swap between compilers and change the
    // picture.
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    uint32_t state;
};

Color Glow(Color c, float a) { return c.WithAlpha(a); }

Inside Box(float x0, float y0, float x1, float y1) {
    // The edges count as inside. The bounds are captured by value, so the shape stays valid after
    // this function returns.
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

Inside Mirror(Inside shape, float axis) {
    // Looks up the reflected point in the original shape. With axis 128 a wing tip at x 14 also
    // appears at x 242.
    return [=](float x, float y) { return shape(2 * axis - x, y); };
}

// Glowing rings around a point, faint to bright.
void Halo(PixelImage& img, float cx, float cy, float radius, Color color, int rings = 6, float strength = 0.08f) {
    for (int i = 0; i < rings; ++i) {
        // These are full discs, not rings: each smaller one lies on top of the larger ones, so the
        // centre is covered by all of them. With 6 rings and radius 110 the radii run from 110
        // down to about 31. Dividing by rings + 1 keeps the last radius above zero.
        const float r = radius * (1.0f - i / float(rings + 1));
        PaintBox(img, Circle(cx, cy, r), Solid(Glow(color, strength)), cx - r, cy - r, cx + r, cy + r, 2);
    }
}

// --- Monsters (256 x 256, facing the party) ---

enum class Kind { Beast, Humanoid, Flyer, Spirit, Elemental, Golem, Dragon, Grove };
// The order of these values matters only through the casts to and from Look::variant. The first
// one, like the first flyer, is what a row without a variant gets.
enum class BeastKind { Wolf, Bear, Boar, Rat, Panther, Lizard, Turtle, Hound };
// Claws are drawn on both hands, the other weapons only on the left side of the picture.
enum class Weapon { None, Sword, Spear, Axe, Bow, Staff, Club, Claws };
// The head also decides other details in DrawHumanoid: a skull gives bone hands and neck, a helmet
// adds a breastplate, and several heads make the eyes glow.
enum class Head { Bare, Helmet, Hood, Horns, Skull, Crown, Wolf, Lizard };
enum class FlyerKind { Bat, Harpy, Wisp };

// One row of the monster table. The id is also an input to the drawing: a "Bosses/" prefix adds a
// golden halo and, for humanoids, a cloak and glowing eyes.
struct Look {
    const char* id; // below Sprites/Monsters/
    Kind kind;
    uint32_t body;   // fur, skin, stone
    uint32_t accent; // clothes, crest, glow
    // Read according to kind, and ignored by elementals, golems, dragons and groves. For a spirit,
    // 1 selects the hooded wraith.
    int variant = 0; // the beast or flyer kind; a humanoid's weapon
    // Used for humanoids only. As it follows variant in the initialiser, a row that sets it must
    // give a variant too.
    Head head = Head::Bare;
};

// These three helpers store an enum value in Look::variant, and DrawMonster casts it back by kind.
// The compiler cannot catch a mismatch: W(Weapon::Axe) is 3, which a Beast row would read as a
// rat.
constexpr int W(Weapon w) { return static_cast<int>(w); }
constexpr int B(BeastKind b) { return static_cast<int>(b); }
constexpr int F(FlyerKind f) { return static_cast<int>(f); }

// The id becomes the end of the sprite's resource id, so it has to be unique in the table. Row
// order affects only the order of saving, because monsters use no random numbers.
const Look LOOKS[] = {
    {"mrat001", Kind::Beast, 0x8a7a6a, 0xe8a0a0, B(BeastKind::Rat)},
    {"mwlf001", Kind::Beast, 0x8a8a94, 0xf0e0a0, B(BeastKind::Wolf)},
    {"morc001", Kind::Humanoid, 0x6a9a4a, 0x6a4a2a, W(Weapon::Club)},
    {"mbnd001", Kind::Humanoid, 0xe0b090, 0x7a2a2a, W(Weapon::Sword), Head::Hood},
    {"mbor002", Kind::Beast, 0x6a4a3a, 0xf0e8d8, B(BeastKind::Boar)},
    {"mbnd002", Kind::Humanoid, 0xd8a880, 0x3a5a2a, W(Weapon::Bow), Head::Hood},
    {"morc002", Kind::Humanoid, 0x5a8a3a, 0x5a3a2a, W(Weapon::Axe)},
    {"morc003", Kind::Humanoid, 0x6a8a40, 0x4a4a5a, W(Weapon::Spear), Head::Helmet},
    {"mber003", Kind::Beast, 0x7a5030, 0xf0e0a0, B(BeastKind::Bear)},
    {"mdes003", Kind::Humanoid, 0xd8a880, 0x5a6a7a, W(Weapon::Sword), Head::Helmet},
    {"mcrp004", Kind::Humanoid, 0x8a9a7a, 0x4a4a3a, W(Weapon::Claws)},
    {"mwlf004", Kind::Beast, 0x5a5a66, 0xf0c040, B(BeastKind::Wolf)},
    {"morc004", Kind::Humanoid, 0x4a7a30, 0x3a2a1a, W(Weapon::Club), Head::Horns},
    {"mskl005", Kind::Humanoid, 0xe8e0c8, 0x5a4a3a, W(Weapon::Sword), Head::Skull},
    {"mbat005", Kind::Flyer, 0x5a2a3a, 0xf04040, F(FlyerKind::Bat)},
    {"morc005", Kind::Humanoid, 0x6a9a3a, 0x6a3a2a, W(Weapon::Axe), Head::Helmet},
    {"mhnt005", Kind::Humanoid, 0xd0a080, 0x4a5a3a, W(Weapon::Bow), Head::Hood},
    {"mghl006", Kind::Humanoid, 0x7a8a6a, 0x3a3a2a, W(Weapon::Claws)},
    {"mwer006", Kind::Humanoid, 0x7a6a5a, 0x4a3a2a, W(Weapon::Claws), Head::Wolf},
    {"mmrc006", Kind::Humanoid, 0xd8a880, 0x8a8a9a, W(Weapon::Sword), Head::Helmet},
    {"mlzd007", Kind::Humanoid, 0x5a8a4a, 0x7a5a2a, W(Weapon::Spear), Head::Lizard},
    {"mpnt007", Kind::Beast, 0x2a2a32, 0xe0d040, B(BeastKind::Panther)},
    {"mmud007", Kind::Elemental, 0x6a4a2a, 0xc89a4a},
    {"mgrv007", Kind::Humanoid, 0x9aa0a0, 0x3a3a44, W(Weapon::Staff), Head::Hood},
    {"mlzd008", Kind::Humanoid, 0x4a7a44, 0x8a6a3a, W(Weapon::Spear), Head::Lizard},
    {"mthr008", Kind::Humanoid, 0xd8d0d8, 0x3a1a2a, W(Weapon::Claws)},
    {"morc008", Kind::Humanoid, 0x5a7a3a, 0x6a6a7a, W(Weapon::Axe), Head::Helmet},
    {"mwsp008", Kind::Flyer, 0xf0a030, 0xfff0a0, F(FlyerKind::Wisp)},
    {"mbsl009", Kind::Beast, 0x4a7a3a, 0xe0a030, B(BeastKind::Lizard)},
    {"mwer009", Kind::Humanoid, 0x5a4a3a, 0x3a2a1a, W(Weapon::Claws), Head::Wolf},
    {"mstn009", Kind::Elemental, 0x8a8a8a, 0x60c0f0},
    {"morc009", Kind::Humanoid, 0x4a6a30, 0x1a1a22, W(Weapon::Sword), Head::Horns},
    {"mgls010", Kind::Elemental, 0x9ad8e8, 0xffffff},
    {"mrft010", Kind::Elemental, 0x6a3a9a, 0xf070f0},
    {"mtrl010", Kind::Humanoid, 0x4a8a7a, 0x4a3a2a, W(Weapon::Club)},
    {"mvdu010", Kind::Humanoid, 0xe0d8e0, 0x6a1a2a, W(Weapon::Sword)},
    {"mstm011", Kind::Elemental, 0x5a7ad0, 0xf0f0a0},
    {"mfkn011", Kind::Humanoid, 0x7a7a8a, 0x3a3a4a, W(Weapon::Sword), Head::Helmet},
    {"mghs011", Kind::Beast, 0x6a7a8a, 0x80f0d0, B(BeastKind::Hound)},
    {"morc011", Kind::Humanoid, 0x5a8a3a, 0x5a5a62, W(Weapon::Club), Head::Helmet},
    {"mobs012", Kind::Golem, 0x2a2430, 0xa050f0},
    {"mnwf012", Kind::Beast, 0x2a2a4a, 0x80a0ff, B(BeastKind::Wolf)},
    {"msco012", Kind::Humanoid, 0x3a7a6a, 0x3a6a6a, W(Weapon::Staff), Head::Lizard},
    {"mrst013", Kind::Beast, 0x4a2a6a, 0xf070f0, B(BeastKind::Panther)},
    {"mwgt013", Kind::Spirit, 0x9ab0a0, 0x80f0a0, 1},
    {"mmag013", Kind::Elemental, 0xd0501a, 0xffd040},
    {"mblk013", Kind::Humanoid, 0xd0a080, 0x1a1a1a, W(Weapon::Axe), Head::Helmet},
    {"mhrp014", Kind::Flyer, 0x9ad0e0, 0xe0c0a0, F(FlyerKind::Harpy)},
    {"mdwr014", Kind::Humanoid, 0x3a3030, 0x2a1a1a, W(Weapon::Claws), Head::Wolf},
    {"mlzk014", Kind::Humanoid, 0x4a7a3a, 0x8a7a3a, W(Weapon::Sword), Head::Lizard},
    {"morc014", Kind::Humanoid, 0x4a6a2a, 0x6a1a1a, W(Weapon::Axe), Head::Horns},
    {"mwrt015", Kind::Spirit, 0x3a2a4a, 0xf04080, 1},
    {"mcol015", Kind::Golem, 0x8a8070, 0xf0c040},
    {"mbkn015", Kind::Humanoid, 0xd0a080, 0x7a1010, W(Weapon::Sword), Head::Helmet},
    {"mtrt015", Kind::Beast, 0x5a6a4a, 0x8a6a3a, B(BeastKind::Turtle)},

    {"Bosses/bwlf001", Kind::Beast, 0x9a9a9a, 0xf04030, B(BeastKind::Wolf)},
    {"Bosses/bbor002", Kind::Beast, 0x5a3a2a, 0xf0e8d8, B(BeastKind::Boar)},
    {"Bosses/bbnd002", Kind::Humanoid, 0xe0b090, 0xb02020, W(Weapon::Sword), Head::Hood},
    {"Bosses/borc003", Kind::Humanoid, 0x5a8a30, 0x7a3a1a, W(Weapon::Axe), Head::Horns},
    {"Bosses/bsxt004", Kind::Humanoid, 0xc8c0b8, 0x2a2a2a, W(Weapon::Staff), Head::Hood},
    {"Bosses/bhsk004", Kind::Humanoid, 0xd8a880, 0x4a2a6a, W(Weapon::Sword), Head::Crown},
    {"Bosses/btom005", Kind::Humanoid, 0x9a8a6a, 0x4a5a2a, W(Weapon::Staff)},
    {"Bosses/bmor006", Kind::Humanoid, 0xf0e8f0, 0x5a0a1a, W(Weapon::Claws), Head::Crown},
    {"Bosses/bssr007", Kind::Humanoid, 0x5a9a4a, 0xa03a1a, W(Weapon::Spear), Head::Lizard},
    {"Bosses/bber007", Kind::Beast, 0x5a3a20, 0xa0d050, B(BeastKind::Bear)},
    {"Bosses/bgrv008", Kind::Grove, 0x5a4a2a, 0x4a8a3a},
    {"Bosses/bcau008", Kind::Humanoid, 0xa0a080, 0x5a6a2a, W(Weapon::Staff), Head::Hood},
    {"Bosses/bvrg009", Kind::Beast, 0x2a2a3a, 0xf0d040, B(BeastKind::Wolf)},
    {"Bosses/bsnt010", Kind::Golem, 0x9a9aa0, 0x40c0f0},
    {"Bosses/bixt010", Kind::Humanoid, 0xc08a50, 0x2a8a6a, W(Weapon::Staff), Head::Crown},
    {"Bosses/bash011", Kind::Elemental, 0x5a5050, 0xf06020},
    {"Bosses/bgrm011", Kind::Humanoid, 0xe0d8c0, 0x3a3a2a, W(Weapon::Sword), Head::Skull},
    {"Bosses/bwyr012", Kind::Dragon, 0x3a8a8a, 0x90e0d0},
    {"Bosses/bvos013", Kind::Humanoid, 0xe8e0e8, 0x2a0a12, W(Weapon::Sword), Head::Crown},
    {"Bosses/btlx013", Kind::Flyer, 0x3aa05a, 0xf0d040, F(FlyerKind::Harpy)},
    {"Bosses/blch014", Kind::Humanoid, 0xd8d0b8, 0x3a2a5a, W(Weapon::Staff), Head::Skull},
    {"Bosses/bfnr014", Kind::Beast, 0xc8d0e8, 0x80a0ff, B(BeastKind::Wolf)},
    {"Bosses/bkhr015", Kind::Elemental, 0x4a4a8a, 0xe0e0ff},
    {"Bosses/bdrg015", Kind::Dragon, 0xb0301a, 0xf0a030},
};

void Eye(PixelImage& img, float x, float y, float r, Color iris, bool glowing) {
    // The iris colour counts only for glowing eyes, where a small halo surrounds a pale disc of
    // it. Other eyes are white with a dark pupil, whatever colour is passed.
    if (glowing) {
        Halo(img, x, y, r * 2.6f, iris, 3, 0.18f);
        Paint(img, Circle(x, y, r), Solid(Lerp(iris, Color::White(), 0.5f)));
        return;
    }
    Paint(img, Circle(x, y, r), Solid(Color::White()));
    Paint(img, Circle(x, y, r * 0.55f), Solid(Hex(0x101010)));
}

void DrawBeast(PixelImage& img, BeastKind kind, Color fur, Color accent) {
    // The body is an ellipse at (cx, cy) with radii rx and ry; the head, legs and tail are placed
    // relative to it. These starting values are the wolf's and the hound's, and the switch
    // replaces what differs for the others.
    float cx = 146, cy = 150, rx = 66, ry = 38, legW = 16, headR = 30;
    switch (kind) {
    case BeastKind::Bear: rx = 76, ry = 50, cy = 142, legW = 24, headR = 36; break;
    case BeastKind::Rat: rx = 52, ry = 30, cy = 176, legW = 9, headR = 22; break;
    case BeastKind::Panther: rx = 70, ry = 30, cy = 156, legW = 13, headR = 26; break;
    case BeastKind::Lizard: rx = 72, ry = 26, cy = 170, legW = 14, headR = 24; break;
    case BeastKind::Turtle: rx = 82, ry = 56, cy = 158, legW = 22, headR = 24; break;
    case BeastKind::Boar: rx = 70, ry = 42, cy = 152, legW = 15, headR = 30; break;
    default: break;
    }
    const Color dark = Darker(fur, 0.7f), light = Lerp(fur, Color::White(), 0.25f);
    // All legs end here, just above the centre of the ground shadow that DrawMonster paints at y
    // 228. A body with a higher or lower cy therefore gets longer or shorter legs.
    const float ground = 224;
    // Tail.
    switch (kind) {
    case BeastKind::Rat:
        for (int i = 0; i < 14; ++i)
            Paint(img, Circle(cx + rx - 4 + i * 6.0f, cy + 6 - std::sin(i * 0.35f) * 22, 3.2f), Solid(accent));
        break;
    case BeastKind::Lizard:
        // The tip is fixed at x 254 to stay inside the 256 pixel image.
        Paint(img, Polygon({{cx + rx - 14, cy - 12}, {254, cy + 30}, {cx + rx - 10, cy + 16}}), {fur, dark});
        break;
    case BeastKind::Panther:
        // The inner circle is shifted by about 8.9 pixels while the radii differ by 8, so the ring
        // breaks open on its left side and looks like a curled tail.
        Paint(img, Minus(Circle(cx + rx + 14, cy - 40, 40), Circle(cx + rx + 6, cy - 44, 32)), Solid(dark));
        break;
    case BeastKind::Bear:
    case BeastKind::Turtle: Paint(img, Circle(cx + rx - 2, cy - 6, 10), Solid(dark)); break;
    case BeastKind::Boar: Paint(img, Minus(Circle(cx + rx + 4, cy - 18, 10), Circle(cx + rx + 4, cy - 18, 6)), Solid(dark)); break;
    default:
        // The bushy tail of the wolf and the hound.
        Paint(img, Polygon({{cx + rx - 8, cy - 14}, {cx + rx + 44, cy - 46}, {cx + rx + 34, cy - 30}, {cx + rx - 2, cy + 8}}),
              {light, dark});
        break;
    }
    // Legs: the far pair darker.
    const float legTop = cy + ry * 0.2f;
    for (int i = 0; i < 4; ++i) {
        // The first two are the front pair and the last two the hind pair, and the odd one of each
        // pair stands 18 further right. For the wolf that gives x of about 105, 123, 179 and 197.
        const float lx = cx + (i < 2 ? -rx * 0.62f : rx * 0.5f) + (i % 2 ? 18 : 0);
        Paint(img, RoundedBox(lx - legW / 2, legTop, lx + legW / 2, ground, legW / 2.5f), Solid(i % 2 ? dark : Darker(fur, 0.85f)));
    }
    // Body, shell or scales.
    if (kind == BeastKind::Turtle) {
        Paint(img, Ellipse(cx, cy + 22, rx * 0.95f, 22), Solid(Darker(accent, 0.8f)));
        // Only the part of the ellipse above cy + 20 is kept, which gives the shell a flat lower
        // edge. The underside painted before it shows below that edge.
        const Inside shell = Both(Ellipse(cx, cy + 10, rx, ry), [cy](float, float y) { return y < cy + 20; });
        Paint(img, shell, {Lerp(fur, Color::White(), 0.2f), Darker(fur, 0.75f)});
        // Ring-shaped plates, intersected with the shell so that they cannot spill over its
        // outline.
        for (float sx : {cx - 44, cx, cx + 44})
            Paint(img, Both(shell, Minus(Circle(sx, cy - 4, 24), Circle(sx, cy - 4, 19))), Solid(Darker(fur, 0.55f)));
    } else {
        Paint(img, Ellipse(cx, cy, rx, ry), {light, fur});
        // A pale belly. Intersecting it with the body ellipse cuts off what would hang below.
        Paint(img, Both(Ellipse(cx, cy, rx, ry), Ellipse(cx - 6, cy + ry * 0.7f, rx * 0.8f, ry * 0.45f)), Solid(Lerp(fur, Color::White(), 0.4f)));
    }
    if (kind == BeastKind::Lizard || kind == BeastKind::Boar) {
        std::vector<Vec2> crest;
        const float top = cy - ry + 4;
        // Eleven points over 1.4 times rx, alternating between low and high, give five spikes. The
        // two points added next close the shape along the back from right to left, so that the
        // outline does not cross itself.
        for (int i = 0; i <= 10; ++i) crest.push_back({cx - rx * 0.7f + i * rx * 0.14f, i % 2 ? top - 16 : top + 4});
        crest.push_back({cx + rx * 0.7f, top + 14});
        crest.push_back({cx - rx * 0.7f, top + 14});
        Paint(img, Polygon(crest), Solid(kind == BeastKind::Lizard ? accent : dark));
    }
    // Head.
    const float hx = cx - rx - headR * 0.1f, hy = cy - ry * 0.55f;
    const bool pointy = kind == BeastKind::Wolf || kind == BeastKind::Hound || kind == BeastKind::Panther || kind == BeastKind::Boar;
    // Ears come before the head, which then covers their bases. Lizards and turtles match neither
    // branch and get none.
    if (pointy) {
        for (float ex : {hx - headR * 0.45f, hx + headR * 0.45f})
            Paint(img, Polygon({{ex - headR * 0.35f, hy - headR * 0.5f}, {ex, hy - headR * 1.45f}, {ex + headR * 0.35f, hy - headR * 0.5f}}),
                  Solid(dark));
    } else if (kind == BeastKind::Bear || kind == BeastKind::Rat) {
        const float er = kind == BeastKind::Rat ? headR * 0.6f : headR * 0.4f;
        for (float ex : {hx - headR * 0.65f, hx + headR * 0.65f}) {
            Paint(img, Circle(ex, hy - headR * 0.8f, er), Solid(dark));
            Paint(img, Circle(ex, hy - headR * 0.8f, er * 0.55f), Solid(kind == BeastKind::Rat ? accent : light));
        }
    }
    if (kind == BeastKind::Lizard || kind == BeastKind::Turtle)
        Paint(img, Ellipse(hx, hy + 14, headR * 1.3f, headR * 0.8f), {light, fur});
    else
        Paint(img, Circle(hx, hy, headR), {light, fur});
    // Snout, nose, eyes.
    const float sx = hx - headR * 0.75f, sy = hy + headR * 0.45f;
    if (kind != BeastKind::Lizard && kind != BeastKind::Turtle) {
        Paint(img, Ellipse(sx, sy, headR * 0.6f, headR * 0.42f), Solid(Lerp(fur, Color::White(), 0.45f)));
        Paint(img, Circle(sx - headR * 0.45f, sy - headR * 0.1f, headR * 0.18f), Solid(Hex(0x1a1a1a)));
    }
    if (kind == BeastKind::Boar)
        Paint(img, Polygon({{sx + 2, sy + 6}, {sx - 14, sy - 18}, {sx - 4, sy + 10}}), Solid(accent));
    // Only these three use the accent as eye colour. On the others it shows elsewhere, for example
    // as the rat's tail and inner ears or the boar's tusk.
    const bool glowing = kind == BeastKind::Hound || kind == BeastKind::Panther || kind == BeastKind::Wolf;
    // The lizard's and turtle's heads are flat ellipses moved down by 14, so their eyes move down
    // as well.
    const float eyeY = kind == BeastKind::Lizard || kind == BeastKind::Turtle ? hy + 6 : hy - headR * 0.15f;
    Eye(img, hx - headR * 0.3f, eyeY, headR * 0.17f, glowing ? accent : Hex(0x3a2a1a), glowing);
    Eye(img, hx + headR * 0.3f, eyeY, headR * 0.17f, glowing ? accent : Hex(0x3a2a1a), glowing);
}

// Draws in fixed coordinates that match DrawHumanoid: the grip lies near x 78 because the left
// hand is centred on (79, 174). Moving the arms means moving these shapes. The accent colours only
// the staff's orb and halo.
void DrawWeapon(PixelImage& img, Weapon weapon, Color accent) {
    const Color steel = Hex(0xc8ccd8), wood = Hex(0x7a5430), gold = Hex(0xe0b040);
    switch (weapon) {
    case Weapon::Sword:
        Paint(img, Polygon({{72, 168}, {78, 50}, {84, 168}}), {Color::White(), steel});
        Paint(img, RoundedBox(62, 164, 94, 173, 3), Solid(gold));
        Paint(img, RoundedBox(74, 172, 82, 196, 3), Solid(wood));
        break;
    case Weapon::Spear:
        Paint(img, Box(75, 42, 81, 226), Solid(wood));
        Paint(img, Polygon({{70, 48}, {78, 10}, {86, 48}}), {Color::White(), steel});
        break;
    case Weapon::Axe:
        Paint(img, Box(75, 66, 81, 222), Solid(wood));
        Paint(img, Polygon({{80, 72}, {116, 52}, {122, 104}, {80, 98}}), {Color::White(), steel});
        break;
    case Weapon::Bow:
        // The difference of two ellipses is a ring, and keeping x below 84 leaves its left half as
        // the bow. The string covers y 64 to 216, exactly the height of the outer ellipse.
        Paint(img, Both(Minus(Ellipse(84, 140, 26, 76), Ellipse(84, 140, 19, 69)), [](float x, float) { return x < 84; }), Solid(wood));
        Paint(img, Box(83, 64, 85, 216), Solid(Hex(0xe8e0d0)));
        break;
    case Weapon::Staff:
        Paint(img, Box(75, 48, 81, 226), Solid(wood));
        Halo(img, 78, 40, 34, accent, 4, 0.14f);
        Paint(img, Circle(78, 40, 13), Solid(Lerp(accent, Color::White(), 0.4f)));
        break;
    case Weapon::Club:
        Paint(img, Polygon({{72, 178}, {62, 70}, {96, 62}, {86, 178}}), {Lerp(wood, Color::White(), 0.15f), Darker(wood, 0.7f)});
        break;
    case Weapon::Claws:
        // Three claws under each hand. The tips are spaced 9 apart and the roots 7, so they spread
        // slightly.
        for (float hx : {78.0f, 178.0f})
            for (int i = -1; i <= 1; ++i)
                Paint(img, Polygon({{hx + i * 7 - 3, 178}, {hx + i * 9, 200}, {hx + i * 7 + 3, 178}}), Solid(Hex(0xf0ece0)));
        break;
    case Weapon::None: break;
    }
}

// Paints the figure from back to front: cloak, hood, legs, arms, torso, head, eyes, headgear and
// the weapon last, in front of the hand that holds it. The caller passes a look's body colour as
// skin and its accent as clothes.
void DrawHumanoid(PixelImage& img, Weapon weapon, Head head, Color skin, Color clothes, bool boss) {
    const Color cloth2 = Darker(clothes, 0.7f), skinDark = Darker(skin, 0.82f);
    const Color bone = Hex(0xe8e0c8), metal = Hex(0x9aa0ac);
    const bool beastHead = head == Head::Wolf || head == Head::Lizard;
    // A cloak behind a boss.
    if (boss) Paint(img, Polygon({{92, 100}, {164, 100}, {196, 224}, {60, 224}}), {Darker(clothes, 0.55f), Darker(clothes, 0.35f)});
    // This is the back of the hood and has to come before the head. The shadow it throws on the
    // face is painted later, after the head.
    if (head == Head::Hood) Paint(img, Polygon({{88, 100}, {168, 100}, {150, 60}, {128, 30}, {106, 60}}), Solid(cloth2));
    // Legs and boots.
    Paint(img, RoundedBox(104, 166, 124, 222, 6), Solid(cloth2));
    Paint(img, RoundedBox(132, 166, 152, 222, 6), Solid(cloth2));
    Paint(img, RoundedBox(100, 208, 126, 226, 5), Solid(Hex(0x3a2a1e)));
    Paint(img, RoundedBox(130, 208, 156, 226, 5), Solid(Hex(0x3a2a1e)));
    // Arms, torso, belt, hands.
    Paint(img, RoundedBox(66, 106, 92, 170, 11), {clothes, cloth2});
    Paint(img, RoundedBox(164, 106, 190, 170, 11), {clothes, cloth2});
    // The torso overlaps the inner edges of both arms by 2 pixels, so no gap shows at the
    // shoulders.
    Paint(img, RoundedBox(90, 98, 166, 178, 18), {Lerp(clothes, Color::White(), 0.15f), cloth2});
    Paint(img, Box(90, 158, 166, 167), Solid(Hex(0x3a2a1e)));
    Paint(img, RoundedBox(122, 156, 134, 169, 2), Solid(Hex(0xe0b040)));
    if (head == Head::Helmet) // a breastplate
        Paint(img, RoundedBox(100, 104, 156, 150, 14), {Lerp(metal, Color::White(), 0.3f), metal});
    // A skeleton's hands and neck use the fixed bone colour of its skull rather than the row's
    // body colour.
    Paint(img, Circle(79, 174, 11), Solid(head == Head::Skull ? bone : skin));
    Paint(img, Circle(177, 174, 11), Solid(head == Head::Skull ? bone : skin));
    Paint(img, Box(118, 88, 138, 104), Solid(head == Head::Skull ? bone : skinDark));
    // Head.
    switch (head) {
    case Head::Wolf:
        // The ears come before the head so that the head covers their lower ends.
        for (float ex : {106.0f, 150.0f}) Paint(img, Polygon({{ex - 12, 64}, {ex, 26}, {ex + 12, 64}}), Solid(Darker(skin, 0.7f)));
        Paint(img, Circle(128, 72, 30), {Lerp(skin, Color::White(), 0.15f), skin});
        Paint(img, Ellipse(128, 88, 16, 12), Solid(Lerp(skin, Color::White(), 0.4f)));
        Paint(img, Circle(128, 82, 5), Solid(Hex(0x101010)));
        break;
    case Head::Lizard: {
        std::vector<Vec2> crest;
        // Seven points, alternately at y 44 and y 30, form three spikes. The base at y 56
        // disappears behind the head, whose top is at y 42.
        for (int i = 0; i <= 6; ++i) crest.push_back({108 + i * 6.7f, i % 2 ? 30.0f : 44.0f});
        crest.push_back({148, 56});
        crest.push_back({108, 56});
        Paint(img, Polygon(crest), Solid(clothes));
        Paint(img, Ellipse(128, 72, 24, 30), {Lerp(skin, Color::White(), 0.2f), skin});
        Paint(img, Ellipse(128, 92, 14, 10), Solid(Darker(skin, 0.85f)));
        break;
    }
    case Head::Skull:
        Paint(img, Circle(128, 70, 27), {Color::White(), bone});
        Paint(img, RoundedBox(112, 84, 144, 100, 6), Solid(bone));
        Paint(img, Polygon({{124, 82}, {128, 74}, {132, 82}}), Solid(Hex(0x2a2420)));
        // Dark lines between the teeth, at x 116 to 140 in steps of 6. The values are whole
        // numbers that a float holds exactly, so the loop includes 140.
        for (float tx = 116; tx <= 140; tx += 6) Paint(img, Box(tx, 90, tx + 1.5f, 98), Solid(Hex(0x5a5040)));
        break;
    default:
        Paint(img, Circle(128, 72, 28), {Lerp(skin, Color::White(), 0.12f), skin});
        // The mouth is what remains of one ellipse after a wider one slightly above it is removed:
        // a thin curve between about y 87 and y 91.
        Paint(img, Minus(Ellipse(128, 86, 9, 5), Ellipse(128, 83, 10, 4)), Solid(Darker(skin, 0.6f)));
        break;
    }
    // Eyes.
    const bool glowing = head == Head::Hood || head == Head::Skull || head == Head::Wolf || head == Head::Helmet || boss;
    // Lizards keep yellow even as bosses, and a wolf's head has its own amber; other glowing eyes
    // are red. The skull below ignores this choice and uses green.
    const Color eyeColor = head == Head::Lizard ? Hex(0xf0d040) : glowing ? (head == Head::Wolf ? Hex(0xf0c040) : Hex(0xff5040)) : Hex(0x3a2a1a);
    if (head == Head::Skull) {
        for (float ex : {117.0f, 139.0f}) Paint(img, Circle(ex, 68, 8), Solid(Hex(0x201a18)));
        for (float ex : {117.0f, 139.0f}) Eye(img, ex, 68, 3.2f, Hex(0x60f0c0), true);
    } else if (head == Head::Hood) {
        // Darkens the face above y 76 and leaves the chin lighter. The eyes follow it, so they
        // shine out of the shadow.
        Paint(img, Both(Circle(128, 72, 28), [](float, float y) { return y < 76; }), Solid(Darker(skin, 0.35f).WithAlpha(0.85f)));
        for (float ex : {118.0f, 138.0f}) Eye(img, ex, 70, 3.6f, eyeColor, true);
    } else {
        for (float ex : {117.0f, 139.0f}) Eye(img, ex, beastHead ? 66.0f : 70.0f, 4.2f, eyeColor, glowing);
    }
    // Headgear.
    switch (head) {
    case Head::Helmet:
        // The box removes everything below y 66 and leaves a cap, so the eyes at y 70 stay
        // visible. The nose guard added next is 8 wide and fits between the eyes, which end near x
        // 121 and begin near x 135.
        Paint(img, Minus(Circle(128, 68, 32), Box(90, 66, 166, 120)), {Lerp(metal, Color::White(), 0.35f), metal});
        Paint(img, Box(124, 60, 132, 84), Solid(metal));
        break;
    case Head::Horns:
        // The two horns mirror each other around x 128: 102 pairs with 154, and 80 with 176. A
        // change to one has to be repeated in the other.
        Paint(img, Polygon({{102, 56}, {80, 30}, {84, 14}, {94, 36}, {110, 48}}), Solid(bone));
        Paint(img, Polygon({{154, 56}, {176, 30}, {172, 14}, {162, 36}, {146, 48}}), Solid(bone));
        break;
    case Head::Crown:
        Paint(img, Polygon({{104, 50}, {104, 28}, {114, 40}, {122, 24}, {128, 38}, {134, 24}, {142, 40}, {152, 28}, {152, 50}}),
              {Hex(0xffe070), Hex(0xd09a20)});
        Paint(img, Circle(128, 44, 4), Solid(Hex(0xe04060)));
        break;
    default: break;
    }
    // The staff's orb takes the colour of the clothes, since a row has no separate colour for the
    // weapon.
    DrawWeapon(img, weapon, clothes);
}

// Wisp and bat return early, and any other kind is drawn as the harpy. The creatures hang in the
// air, so DrawMonster paints no ground shadow for them.
void DrawFlyer(PixelImage& img, FlyerKind kind, Color body, Color accent) {
    if (kind == FlyerKind::Wisp) {
        Halo(img, 128, 128, 110, body, 7, 0.09f);
        Paint(img, Polygon({{92, 150}, {104, 84}, {118, 110}, {128, 50}, {140, 108}, {154, 82}, {164, 150}}), Solid(Glow(body, 0.8f)));
        Paint(img, Circle(128, 146, 38), {accent, body});
        Paint(img, Circle(128, 146, 22), Solid(Lerp(accent, Color::White(), 0.6f)));
        for (float ex : {116.0f, 140.0f}) Paint(img, Ellipse(ex, 142, 5, 8), Solid(Hex(0x402010)));
        return;
    }
    const Color dark = Darker(body, 0.7f);
    if (kind == FlyerKind::Bat) {
        // One wing is defined and the other is its reflection around x 128, so the pair stays
        // symmetrical. The body is painted afterwards and hides both wing roots.
        const Inside wing = Polygon({{118, 118}, {14, 64}, {34, 110}, {14, 146}, {56, 140}, {62, 176}, {96, 150}, {118, 150}});
        Paint(img, wing, {body, dark});
        Paint(img, Mirror(wing, 128), {body, dark});
        for (float ex : {112.0f, 144.0f}) Paint(img, Polygon({{ex - 10, 100}, {ex, 70}, {ex + 10, 100}}), Solid(dark));
        Paint(img, Ellipse(128, 136, 28, 38), {Lerp(body, Color::White(), 0.15f), body});
        Eye(img, 118, 118, 5, accent, true);
        Eye(img, 138, 118, 5, accent, true);
        Paint(img, Polygon({{120, 136}, {124, 146}, {128, 136}, {132, 146}, {136, 136}}), Solid(Color::White()));
        return;
    }
    // Harpy: feathered wings, a woman's head, talons.
    std::vector<Vec2> feathers = {{112, 104}};
    // The outer edge runs from (110, 60) down to (20, 180). Every odd point is 12 lower than the
    // straight line, which gives the ragged look of feathers.
    for (int i = 0; i <= 6; ++i) feathers.push_back({110 - i * 15.0f, 60 + i * 20.0f + (i % 2 ? 12 : 0)});
    feathers.push_back({112, 150});
    const Inside wing = Polygon(feathers);
    Paint(img, wing, {Lerp(body, Color::White(), 0.2f), dark});
    Paint(img, Mirror(wing, 128), {Lerp(body, Color::White(), 0.2f), dark});
    Paint(img, Ellipse(128, 146, 26, 44), {body, dark});
    for (float fx : {116.0f, 140.0f})
        for (int i = -1; i <= 1; ++i)
            Paint(img, Polygon({{fx + i * 6 - 2, 186}, {fx + i * 8, 210}, {fx + i * 6 + 2, 186}}), Solid(Hex(0xe0c070)));
    // The hair is a larger ellipse behind the face, which is then painted in the accent colour.
    Paint(img, Ellipse(128, 84, 30, 36), Solid(Darker(body, 0.5f)));
    Paint(img, Circle(128, 88, 22), Solid(accent));
    Eye(img, 120, 86, 4, Hex(0xf0d040), true);
    Eye(img, 136, 86, 4, Hex(0xf0d040), true);
}

void DrawSpirit(PixelImage& img, bool wraith, Color body, Color accent) {
    Halo(img, 128, 120, 112, accent, 4, 0.06f);
    Inside shape = Either(Circle(128, 96, 54), Box(74, 96, 182, 206));
    // The circles are 27 apart with radius 13.5, so neighbours touch. Centred at y 214 they reach
    // up to 200.5 and bite 5.5 pixels into the box that ends at 206, which gives the cloth a
    // scalloped hem.
    for (int i = 0; i < 5; ++i) shape = Minus(shape, Circle(74 + 14 + i * 27.0f, 214, 13.5f));
    // The two colours differ in opacity, 0.92 and 0.45, so the figure fades and the background
    // shows through.
    Paint(img, shape, {body.WithAlpha(0.92f), Lerp(body, Color::White(), 0.2f).WithAlpha(0.45f)});
    // The wraith gets a hood, a black face with glowing eyes and arms, then returns. The plain
    // ghost continues to the two eye holes and the open mouth below.
    if (wraith) {
        Paint(img, Polygon({{84, 120}, {128, 28}, {172, 120}}), Solid(Darker(body, 0.6f).WithAlpha(0.9f)));
        Paint(img, Ellipse(128, 96, 26, 30), Solid(Hex(0x0a0610)));
        Eye(img, 118, 92, 4.5f, accent, true);
        Eye(img, 138, 92, 4.5f, accent, true);
        // Tattered arms.
        Paint(img, Polygon({{78, 120}, {40, 170}, {58, 166}, {50, 190}, {84, 150}}), Solid(body.WithAlpha(0.8f)));
        Paint(img, Polygon({{178, 120}, {216, 170}, {198, 166}, {206, 190}, {172, 150}}), Solid(body.WithAlpha(0.8f)));
        return;
    }
    Paint(img, Ellipse(112, 92, 10, 14), Solid(Hex(0x101018)));
    Paint(img, Ellipse(144, 92, 10, 14), Solid(Hex(0x101018)));
    Paint(img, Ellipse(128, 128, 12, 16), Solid(Hex(0x101018)));
}

void DrawElemental(PixelImage& img, Color body, Color accent) {
    Halo(img, 128, 140, 118, accent, 4, 0.05f);
    const Inside base = [](float, float y) { return y <= 224; };
    // Four overlapping circles merge into one outline and receive a single fill, so no seams show
    // between them.
    Inside mound = Either(Either(Circle(128, 146, 62), Circle(86, 170, 42)), Either(Circle(170, 170, 42), Circle(128, 92, 40)));
    mound = Both(mound, base);
    const Inside arms = Either(Circle(58, 136, 26), Circle(198, 136, 26));
    // The arms are painted before the mound, which covers their inner sides and makes them look
    // attached.
    Paint(img, arms, {Lerp(body, Color::White(), 0.2f), Darker(body, 0.7f)});
    Paint(img, mound, {Lerp(body, Color::White(), 0.25f), Darker(body, 0.65f)});
    // Glowing veins.
    for (auto pts : {std::vector<Vec2>{{100, 120}, {108, 140}, {96, 170}, {100, 172}, {112, 140}, {104, 120}},
                     std::vector<Vec2>{{152, 124}, {146, 150}, {160, 180}, {164, 178}, {150, 150}, {156, 124}},
                     std::vector<Vec2>{{126, 170}, {130, 200}, {134, 170}}})
        Paint(img, Polygon(pts), Solid(Glow(accent, 0.9f)));
    Eye(img, 114, 92, 6, accent, true);
    Eye(img, 142, 92, 6, accent, true);
}

// Built of rounded slabs that overlap a little. The torso follows the legs and arms to cover their
// joints, and the head follows the torso.
void DrawGolem(PixelImage& img, Color stone, Color accent) {
    const Fill fill{Lerp(stone, Color::White(), 0.2f), Darker(stone, 0.7f)};
    Paint(img, RoundedBox(92, 170, 122, 226, 6), fill);
    Paint(img, RoundedBox(134, 170, 164, 226, 6), fill);
    Paint(img, RoundedBox(44, 100, 80, 200, 10), fill);
    Paint(img, RoundedBox(176, 100, 212, 200, 10), fill);
    Paint(img, RoundedBox(76, 92, 180, 182, 12), fill);
    Paint(img, RoundedBox(102, 40, 154, 94, 10), fill);
    // Each pair is the top left corner of a 10 pixel rune, hence the 5 added for the centre of its
    // halo. Three runes are on the torso and the one at (60, 150) is on the left arm.
    for (auto [x, y] : std::array<std::pair<float, float>, 4>{{{100, 120}, {146, 128}, {118, 150}, {60, 150}}}) {
        Halo(img, x + 5, y + 5, 14, accent, 2, 0.2f);
        Paint(img, RoundedBox(x, y, x + 10, y + 10, 2), Solid(Lerp(accent, Color::White(), 0.3f)));
    }
    // A dark slit for the eyes, which are centred on its middle at y 64.
    Paint(img, Box(110, 60, 146, 68), Solid(Hex(0x101010)));
    Eye(img, 118, 64, 3.5f, accent, true);
    Eye(img, 138, 64, 3.5f, accent, true);
}

// The dragon is seen from the side and faces left, so it has a single eye. Painting the far wing
// first and the near wing after the neck puts the body between them.
void DrawDragon(PixelImage& img, Color scales, Color accent) {
    const Color dark = Darker(scales, 0.65f), light = Lerp(scales, Color::White(), 0.25f);
    const Inside wing = Polygon({{120, 120}, {24, 26}, {40, 84}, {10, 100}, {44, 126}, {22, 156}, {106, 150}});
    // Reflected around x 130 instead of the image's centre, so the far wing's tip falls at x 250,
    // still inside the image.
    Paint(img, Mirror(wing, 130), {Glow(accent, 0.9f), Darker(accent, 0.6f)});
    Paint(img, Polygon({{170, 170}, {250, 214}, {236, 190}, {180, 150}}), {scales, dark}); // tail
    // The two legs left of x 150 are the front pair and are slightly lighter than the hind pair.
    for (float lx : {112.0f, 140.0f, 168.0f, 192.0f})
        Paint(img, RoundedBox(lx - 10, 170, lx + 10, 224, 6), Solid(lx < 150 ? Darker(scales, 0.85f) : dark));
    Paint(img, Ellipse(154, 162, 62, 38), {light, scales});
    Paint(img, Ellipse(150, 178, 48, 18), Solid(Lerp(accent, Color::White(), 0.3f)));
    Paint(img, Polygon({{106, 150}, {72, 84}, {96, 78}, {130, 140}}), {light, scales}); // neck
    Paint(img, wing, {Glow(accent, 0.95f), Darker(accent, 0.65f)});
    Paint(img, Polygon({{66, 62}, {58, 26}, {74, 56}}), Solid(Hex(0xe8e0c8)));
    Paint(img, Polygon({{88, 60}, {92, 22}, {98, 58}}), Solid(Hex(0xe8e0c8)));
    Paint(img, Ellipse(76, 76, 32, 20), {light, scales});
    Paint(img, Ellipse(54, 88, 22, 10), Solid(scales));
    Eye(img, 78, 70, 5, Hex(0xffd040), true);
    Paint(img, Circle(40, 86, 3), Solid(Hex(0x101010)));
}

void DrawGrove(PixelImage& img, Color bark, Color leaves) {
    const Fill wood{Lerp(bark, Color::White(), 0.15f), Darker(bark, 0.7f)};
    Paint(img, Polygon({{96, 226}, {112, 180}, {120, 226}}), wood);
    Paint(img, Polygon({{136, 226}, {144, 180}, {162, 226}}), wood);
    Paint(img, Polygon({{104, 200}, {112, 110}, {146, 110}, {154, 200}}), wood);
    Paint(img, Polygon({{112, 130}, {48, 96}, {40, 110}, {108, 150}}), wood);
    Paint(img, Polygon({{146, 130}, {210, 92}, {218, 106}, {150, 150}}), wood);
    // The first circles form the crown over the top of the trunk, and the two of radius 22 sit at
    // the ends of the branches. They come after the wood in order to hide those ends.
    for (auto [x, y, r] : std::array<std::tuple<float, float, float>, 7>{
             {{128, 70, 52}, {84, 88, 36}, {172, 84, 38}, {104, 44, 32}, {154, 40, 32}, {40, 96, 22}, {216, 92, 22}}})
        Paint(img, Circle(x, y, r), {Lerp(leaves, Color::White(), 0.2f), Darker(leaves, 0.7f)});
    Eye(img, 118, 140, 5, Hex(0xf0e040), true);
    Eye(img, 140, 140, 5, Hex(0xf0e040), true);
    Paint(img, Ellipse(129, 166, 12, 8), Solid(Hex(0x1a1008)));
}

// Turns one table row into a finished image. The halo and the ground shadow come first so that the
// creature covers them.
PixelImage DrawMonster(const Look& look) {
    PixelImage img = PixelImage::Blank(256, 256);
    // The folder in the id is the only mark of a boss; no separate field has to agree with it.
    const bool boss = std::string(look.id).rfind("Bosses/", 0) == 0;
    const Color body = Hex(look.body), accent = Hex(look.accent);
    if (boss) Halo(img, 128, 124, 124, Hex(0xf0c040), 6, 0.07f);
    // Spirits and flyers hover, so they have no shadow on the ground.
    if (look.kind != Kind::Spirit && look.kind != Kind::Flyer) Paint(img, Ellipse(128, 228, 90, 12), Solid(Color{0, 0, 0, 0.3f}));
    switch (look.kind) {
    case Kind::Beast: DrawBeast(img, static_cast<BeastKind>(look.variant), body, accent); break;
    // Only this routine receives the boss flag, for the cloak and the eyes; bosses of the other
    // kinds differ by the halo alone.
    case Kind::Humanoid: DrawHumanoid(img, static_cast<Weapon>(look.variant), look.head, body, accent, boss); break;
    case Kind::Flyer: DrawFlyer(img, static_cast<FlyerKind>(look.variant), body, accent); break;
    case Kind::Spirit: DrawSpirit(img, look.variant == 1, body, accent); break;
    case Kind::Elemental: DrawElemental(img, body, accent); break;
    case Kind::Golem: DrawGolem(img, body, accent); break;
    case Kind::Dragon: DrawDragon(img, body, accent); break;
    case Kind::Grove: DrawGrove(img, body, accent); break;
    }
    return img;
}

// --- Backgrounds (540 x 960, stretched over the screen) ---

constexpr int BW = 540, BH = 960;

// A skyline: the height of a ridge at x, from a few waves.
float Wave(float x, uint32_t seed, float scale) {
    // The generator is created anew on each call, so a seed gives the same four phases for every x
    // and the line is continuous. A generator shared between calls would give each point its own
    // height.
    Dice d(seed);
    float v = 0;
    float amp = 1;
    for (int i = 0; i < 4; ++i) {
        // The first wave repeats scale times across the picture, and the following ones are 2.7,
        // 4.4 and 6.1 times as frequent. With scale 2.2 that starts at 2.2 hills over 540 pixels.
        const float freq = scale * (1.0f + i * 1.7f) / BW;
        v += amp * std::sin(x * freq * 2 * PI + d.Range(0, 2 * PI));
        amp *= 0.5f;
    }
    // The amplitudes add up to 1.875, so the result stays within -1 and 1. PaintRidge depends on
    // this for its upper bound.
    return v / 1.9f;
}

Inside Ridge(float baseY, float amplitude, uint32_t seed, float scale) {
    // Everything below the line counts as inside, since y grows downwards. A ridge therefore
    // covers all that was painted lower down before it.
    return [=](float x, float y) { return y >= baseY + amplitude * Wave(x, seed, scale); };
}

void PaintRidge(PixelImage& img, float baseY, float amplitude, uint32_t seed, float scale, Fill fill) {
    // The line cannot rise above baseY - amplitude, so painting starts 2 pixels above that and
    // leaves the sky out.
    PaintBox(img, Ridge(baseY, amplitude, seed, scale), fill, 0, baseY - amplitude - 2, BW, BH, 2);
}

enum class Trees { None, Round, Pine, Jungle, Dead };
enum class Building { None, Mill, Chapel, Castle, Temple, Gate, Tents, Houses };

// Describes one outdoor picture. The first nine values are given by position in the presets of
// MakeBackgrounds, so a new field belongs at the end with a default.
struct Land {
    uint32_t sky0, sky1;
    int celestial; // 0 none, 1 sun, 2 moon
    // The far and mid ridges each use one flat colour. The nearest ridge is filled from near to
    // ground.
    uint32_t far, mid, near, ground;
    Trees trees;
    uint32_t treeColor;
    Building building = Building::None;
    // Cracks, swamp and fog use random draws, so turning one on also moves what DrawLand places
    // after it. River and stars differ: the river draws nothing, while stars come first and shift
    // everything.
    bool fog = false, fire = false, river = false, stars = false, cracks = false, swamp = false;
};

// (x, y) is the foot of the tree and all proportions are multiples of size. Most trunks go 4
// pixels below the foot so that they appear rooted. Only the jungle tree uses the generator, so
// choosing it also changes the random numbers that follow.
void DrawTree(PixelImage& img, Trees kind, float x, float y, float size, Color c, Dice& d) {
    const Color trunk = Darker(c, 0.45f);
    switch (kind) {
    case Trees::Round:
        PaintBox(img, Box(x - size * 0.08f, y - size * 0.5f, x + size * 0.08f, y + 4), Solid(trunk), x - size, y - size * 1.6f, x + size, y + 6, 2);
        PaintBox(img, Circle(x, y - size * 0.8f, size * 0.5f), {Lerp(c, Color::White(), 0.15f), c}, x - size, y - size * 1.4f, x + size, y, 2);
        break;
    case Trees::Pine:
        for (int i = 0; i < 3; ++i) {
            // Each tier starts 0.35 of the size lower and is wider than the one above, with half
            // widths of 0.3, 0.42 and 0.54. Lower tiers are painted over upper ones and are a
            // little darker.
            const float top = y - size * (1.5f - i * 0.35f), w = size * (0.3f + i * 0.12f);
            PaintBox(img, Polygon({{x - w, top + size * 0.55f}, {x, top}, {x + w, top + size * 0.55f}}), Solid(Darker(c, 1.0f - i * 0.08f)),
                     x - w, top, x + w, top + size * 0.6f, 2);
        }
        PaintBox(img, Box(x - size * 0.05f, y - size * 0.3f, x + size * 0.05f, y + 4), Solid(trunk), x - size, y - size, x + size, y + 6, 2);
        break;
    case Trees::Jungle: {
        PaintBox(img, Polygon({{x - size * 0.06f, y + 4}, {x - size * 0.02f, y - size * 1.1f}, {x + size * 0.04f, y - size * 1.1f}, {x + size * 0.08f, y + 4}}),
                 Solid(trunk), x - size, y - size * 1.2f, x + size, y + 6, 2);
        for (int i = 0; i < 6; ++i) {
            // Six leaves fan out from about 18 to 162 degrees, each turned by up to 0.1 radians at
            // random so that two trees are not identical.
            const float a = PI * (0.1f + i * 0.16f) + d.Range(-0.1f, 0.1f);
            // The added quarter of the size makes the leaves droop. The outermost ends hang about
            // 0.16 of the size below the top of the trunk, while the middle ones stay slightly
            // above it.
            const float ex = x + std::cos(a) * size * 0.7f, ey = y - size * 1.1f - std::sin(a) * size * 0.3f + size * 0.25f;
            PaintBox(img, Polygon({{x, y - size * 1.1f}, {ex, ey - size * 0.08f}, {ex, ey + size * 0.08f}}), Solid(c), x - size, y - size * 1.6f,
                     x + size, y - size * 0.6f, 2);
        }
        break;
    }
    case Trees::Dead:
        PaintBox(img, Polygon({{x - size * 0.06f, y + 4}, {x, y - size * 1.2f}, {x + size * 0.06f, y + 4}}), Solid(trunk), x - size, y - size * 1.3f,
                 x + size, y + 6, 2);
        PaintBox(img, Polygon({{x, y - size * 0.7f}, {x - size * 0.45f, y - size * 1.1f}, {x, y - size * 0.8f}}), Solid(trunk), x - size, y - size * 1.3f,
                 x + size, y, 2);
        PaintBox(img, Polygon({{x, y - size * 0.5f}, {x + size * 0.4f, y - size * 0.9f}, {x, y - size * 0.6f}}), Solid(trunk), x - size, y - size * 1.3f,
                 x + size, y, 2);
        break;
    case Trees::None: break;
    }
}

// (x, y) is the middle of the building's foot, and DrawLand hides the lowest part behind a ridge.
void DrawBuilding(PixelImage& img, Building kind, float x, float y, Color c) {
    const Color roof = Darker(c, 0.6f), window = Hex(0xf0c060);
    // All parts share this area around the foot. A new part has to stay within 160 to either side,
    // 300 above and 10 below to be covered by it.
    auto paint = [&](Inside shape, Color color) { PaintBox(img, shape, Solid(color), x - 160, y - 300, x + 160, y + 10, 2); };
    switch (kind) {
    case Building::Mill:
        paint(Box(x - 30, y - 90, x + 30, y), c);
        paint(Polygon({{x - 40, y - 90}, {x, y - 130}, {x + 40, y - 90}}), roof);
        for (int i = 0; i < 4; ++i) {
            // Four sails a quarter turn apart, starting at 45 degrees. Each is a triangle from the
            // hub that is 80 long and 16 wide at its outer end.
            const float a = PI / 4 + i * PI / 2;
            paint(Polygon({{x, y - 110}, {x + std::cos(a) * 80 - std::sin(a) * 8, y - 110 + std::sin(a) * 80 + std::cos(a) * 8},
                           {x + std::cos(a) * 80 + std::sin(a) * 8, y - 110 + std::sin(a) * 80 - std::cos(a) * 8}}),
                  Darker(c, 0.8f));
        }
        paint(Box(x - 6, y - 60, x + 6, y - 44), window);
        break;
    case Building::Chapel:
        paint(Box(x - 50, y - 80, x + 50, y), c);
        paint(Polygon({{x - 58, y - 80}, {x, y - 120}, {x + 58, y - 80}}), roof);
        paint(Box(x + 20, y - 170, x + 44, y - 80), c);
        paint(Polygon({{x + 16, y - 170}, {x + 32, y - 210}, {x + 48, y - 170}}), roof);
        paint(Either(Box(x - 8, y - 50, x + 8, y), Circle(x, y - 50, 8)), Darker(c, 0.4f));
        paint(Either(Box(x + 28, y - 150, x + 36, y - 130), Circle(x + 32, y - 150, 4)), window);
        break;
    case Building::Castle:
        paint(Box(x - 90, y - 100, x + 90, y), c);
        for (float tx : {x - 100, x + 70}) {
            paint(Box(tx, y - 170, tx + 30, y), c);
            // Three merlons of width 7, set 11 apart, fill 29 of the tower's 30 pixels.
            for (int i = 0; i < 3; ++i) paint(Box(tx + i * 11, y - 182, tx + i * 11 + 7, y - 170), c);
        }
        for (int i = 0; i < 8; ++i) paint(Box(x - 90 + i * 23, y - 112, x - 80 + i * 23, y - 100), c);
        paint(Either(Box(x - 18, y - 50, x + 18, y), Circle(x, y - 50, 18)), Darker(c, 0.4f));
        for (float wx : {x - 86, x + 84}) paint(Box(wx, y - 140, wx + 8, y - 126), window);
        break;
    case Building::Temple:
        // Five steps, each 40 high and 22 narrower on both sides than the one below. The lowest is
        // 240 wide and the top one 64, and the shrine stands on it at y - 200.
        for (int i = 0; i < 5; ++i) paint(Box(x - 120 + i * 22, y - 40 - i * 40, x + 120 - i * 22, y - i * 40), Darker(c, 1.0f - i * 0.06f));
        paint(Box(x - 26, y - 250, x + 26, y - 200), c);
        paint(Box(x - 12, y - 236, x + 12, y - 200), Darker(c, 0.4f));
        paint(Box(x - 8, y - 160, x + 8, y), Darker(c, 0.7f));
        break;
    case Building::Gate:
        paint(Box(x - 110, y - 180, x - 60, y), c);
        // The uneven upper edge makes this pillar look broken, and the piece after it is the stump
        // of the arch on the left pillar.
        paint(Polygon({{x + 60, y}, {x + 60, y - 150}, {x + 80, y - 170}, {x + 96, y - 130}, {x + 110, y - 150}, {x + 110, y}}), c);
        paint(Polygon({{x - 60, y - 150}, {x - 10, y - 130}, {x - 20, y - 116}, {x - 60, y - 126}}), c);
        break;
    case Building::Tents:
        for (float tx : {x - 70, x, x + 70}) {
            // The exact comparison works because x itself is an element of the list. It picks out
            // the middle tent for the lighter colour.
            paint(Polygon({{tx - 34, y}, {tx, y - 56}, {tx + 34, y}}), tx == x ? c : Darker(c, 0.8f));
            paint(Polygon({{tx - 8, y}, {tx, y - 30}, {tx + 8, y}}), Darker(c, 0.4f));
        }
        break;
    case Building::Houses:
        for (float hx : {x - 80, x + 10}) {
            paint(Box(hx, y - 50, hx + 60, y), c);
            paint(Polygon({{hx - 8, y - 50}, {hx + 30, y - 80}, {hx + 68, y - 50}}), roof);
            paint(Box(hx + 22, y - 36, hx + 36, y - 24), window);
        }
        break;
    case Building::None: break;
    }
}

// Paints from the sky forwards: stars, sun or moon, cracks, far ridge, building, mid ridge, trees,
// river, near ridge, large trees, then fire and fog. The generator is used in that same order, so
// moving a block changes the layout as well as the layering.
PixelImage DrawLand(const Land& land, uint32_t seed) {
    PixelImage img = PixelImage::Blank(BW, BH);
    Dice d(seed);
    PaintBox(img, Box(0, 0, BW, BH), {Hex(land.sky0), Hex(land.sky1)}, 0, 0, BW, BH, 1);
    if (land.stars)
        for (int i = 0; i < 70; ++i) {
            // Stars may fall as low as y 480; those behind the hills are covered when the far
            // ridge is painted.
            const float sx = d.Range(0, BW), sy = d.Range(0, 480), r = d.Range(0.8f, 2.2f);
            PaintBox(img, Circle(sx, sy, r), Solid(Color{1, 1, 0.9f, d.Range(0.4f, 0.9f)}), sx - 3, sy - 3, sx + 3, sy + 3, 2);
        }
    if (land.celestial) {
        const float cx = d.Range(90, 450), cy = d.Range(140, 300);
        const Color c = land.celestial == 1 ? Hex(0xfff0b0) : Hex(0xe8ecff);
        Halo(img, cx, cy, 140, c, 6, 0.06f);
        PaintBox(img, Circle(cx, cy, 44), Solid(c), cx - 46, cy - 46, cx + 46, cy + 46, 2);
        // A disc in the upper sky colour, moved by (18, -10), covers most of the moon and leaves a
        // crescent at the lower left. At 0.9 opacity the dark side remains faintly visible.
        if (land.celestial == 2) PaintBox(img, Circle(cx + 18, cy - 10, 40), Solid(Hex(land.sky0).WithAlpha(0.9f)), cx - 30, cy - 52, cx + 60, cy + 32, 2);
    }
    if (land.cracks)
        for (int i = 0; i < 3; ++i) {
            std::vector<Vec2> left, right;
            float x = d.Range(60, 480), y = 0;
            // The crack wanders down in steps of 30 to 70 and its last point is above y 460, so it
            // stays within the 480 given to PaintBox.
            while (y < 460) {
                left.push_back({x - 2.5f, y});
                right.push_back({x + 2.5f, y});
                x += d.Range(-40, 40);
                y += d.Range(30, 70);
            }
            std::vector<Vec2> poly(left.begin(), left.end());
            // The left side runs down and the right side is added in reverse, running up again, so
            // the outline encloses a band 5 wide instead of crossing itself.
            poly.insert(poly.end(), right.rbegin(), right.rend());
            // Half the size is the index of the first reversed point, which is the bottom of the
            // right side. With 9 points on each side it is poly[9], so the glow sits at the lower
            // end of the crack.
            Halo(img, poly[poly.size() / 2].x, poly[poly.size() / 2].y, 90, Hex(0xe0a0ff), 3, 0.05f);
            PaintBox(img, Polygon(poly), Solid(Hex(0xf4e0ff, 0.9f)), 0, 0, BW, 480, 2);
        }
    PaintRidge(img, 520, 90, seed + 1, 2.2f, Solid(Hex(land.far)));
    const float midBase = 610;
    // Painted before the mid ridge, with its foot 12 pixels below that ridge's height at x 270, so
    // that the hill hides the base. The seed, scale and amplitude must be the same as in the
    // PaintRidge call that follows.
    if (land.building != Building::None) DrawBuilding(img, land.building, d.Range(170, 370), midBase + 40 * Wave(270, seed + 2, 1.6f) + 12, Darker(Hex(land.mid), 0.8f));
    PaintRidge(img, midBase, 40, seed + 2, 1.6f, Solid(Hex(land.mid)));
    const Color tree = Hex(land.treeColor);
    for (int i = 0; i < 9; ++i) {
        const float tx = d.Range(0, BW);
        // The Wave arguments repeat those of the mid ridge, so each tree stands on the line at its
        // own x, sunk by 8 pixels.
        DrawTree(img, land.trees, tx, midBase + 40 * Wave(tx, seed + 2, 1.6f) + 8, d.Range(50, 80), Darker(tree, 0.8f), d);
    }
    if (land.river) {
        std::vector<Vec2> l, r;
        for (int i = 0; i <= 12; ++i) {
            // The river widens from 20 to 236 pixels as it comes closer. It has no random draws;
            // the seed only shifts the phase of its bends.
            const float y = 640 + i * 27.0f, half = 10 + i * 9.0f, cx = 270 + 90 * std::sin(i * 0.5f + seed);
            l.push_back({cx - half, y});
            r.push_back({cx + half, y});
        }
        std::vector<Vec2> poly(l.begin(), l.end());
        poly.insert(poly.end(), r.rbegin(), r.rend());
        PaintBox(img, Polygon(poly), {Hex(0x6aa0c8), Hex(0x3a6a9a)}, 0, 630, BW, BH, 2);
    }
    // The near ridge covers the river's lower part, which leaves only the stretch in the valley
    // between the two hills visible.
    PaintRidge(img, 740, 36, seed + 3, 1.2f, {Hex(land.near), Hex(land.ground)});
    if (land.swamp)
        for (int i = 0; i < 5; ++i) {
            const float px = d.Range(40, 500), py = d.Range(790, 930), rx = d.Range(50, 110);
            PaintBox(img, Ellipse(px, py, rx, rx * 0.18f), Solid(Hex(0x3a5a4a, 0.85f)), px - rx, py - 30, px + rx, py + 30, 2);
        }
    // One large tree near each side edge, possibly cut off by it, frames the middle of the
    // picture. The elements of a braced list are evaluated from left to right, so the two draws
    // have a fixed order.
    for (float tx : {d.Range(-20, 80), d.Range(460, 560)})
        DrawTree(img, land.trees, tx, 760 + 36 * Wave(tx, seed + 3, 1.2f) + 40, d.Range(140, 190), tree, d);
    if (land.fire) {
        Halo(img, 270, 640, 260, Hex(0xff7020), 6, 0.06f);
        // Translucent smoke discs above the glow. They overlap, so the smoke is denser towards the
        // middle.
        for (int i = 0; i < 10; ++i) {
            const float sx = d.Range(150, 390), sy = d.Range(300, 560), r = d.Range(30, 70);
            PaintBox(img, Circle(sx, sy, r), Solid(Hex(0x3a3030, 0.18f)), sx - r, sy - r, sx + r, sy + r, 1);
        }
    }
    if (land.fog)
        for (int i = 0; i < 4; ++i) {
            const float fy = d.Range(560, 820), h = d.Range(30, 60);
            // Each band extends 40 pixels beyond both sides, which is more than its corner radius
            // of at most 30, so the rounded ends are never visible.
            PaintBox(img, RoundedBox(-40, fy, BW + 40, fy + h, h / 2), Solid(Color{0.9f, 0.92f, 0.95f, 0.12f}), 0, fy, BW, fy + h, 1);
        }
    return img;
}

// The colours of one dungeon picture. The light value tints the torches and the glow at the end of
// the passage.
struct Hall {
    uint32_t stone, trim, floor, light;
    int extra; // 0 bones, 1 water, 2 coffins, 3 vines, 4 shards, 5 lava
};

// The wall, pillars, doorway, torches and floor are the same in every hall. Only colours, brick
// shades and the extra on the floor or walls vary.
PixelImage DrawHall(const Hall& hall, uint32_t seed) {
    PixelImage img = PixelImage::Blank(BW, BH);
    Dice d(seed);
    const Color stone = Hex(hall.stone), light = Hex(hall.light);
    PaintBox(img, Box(0, 0, BW, BH), {Darker(stone, 0.6f), Darker(stone, 0.35f)}, 0, 0, BW, BH, 1);
    // Bricks.
    for (int row = 0; row < 15; ++row) {
        const float y = row * 48.0f;
        for (int col = -1; col < 7; ++col) {
            // Odd rows are shifted by half a brick. Starting at column -1 fills the gap this
            // leaves at the left edge, where the brick begins at x -48.
            const float x = col * 96.0f + (row % 2 ? 48 : 0);
            // Rows get lighter downwards, with a factor of 0.55 at the top and 0.83 at the bottom,
            // times a random shade. The 120 bricks always use 120 draws, so the extras start from
            // the same point in the sequence for a given seed.
            const Color c = Darker(stone, d.Range(0.75f, 1.0f) * (0.55f + row * 0.02f));
            PaintBox(img, RoundedBox(x + 3, y + 3, x + 93, y + 45, 6), Solid(c), x, y, x + 96, y + 48, 2);
        }
    }
    // Pillars.
    for (float px : {40.0f, 440.0f}) {
        PaintBox(img, Box(px, 0, px + 60, 760), {Lerp(Hex(hall.trim), Color::White(), 0.1f), Darker(Hex(hall.trim), 0.6f)}, px, 0, px + 60, 760, 2);
        PaintBox(img, Box(px - 10, 120, px + 70, 140), Solid(Darker(Hex(hall.trim), 0.8f)), px - 10, 120, px + 70, 140, 2);
    }
    // The dark way on, with a faint light at its end.
    const Inside arch = Either(Box(170, 330, 370, 760), Circle(270, 330, 100));
    PaintBox(img, arch, {Hex(0x0a0808), Darker(stone, 0.15f)}, 160, 220, 380, 760, 2);
    Halo(img, 270, 520, 90, light, 4, 0.07f);
    // The frame comes after the halo so that the glow does not tint its stones. It ends at y 770,
    // and the floor painted later covers the last 10 pixels.
    PaintBox(img, Minus(Either(Box(160, 330, 380, 770), Circle(270, 330, 110)), arch), Solid(Hex(hall.trim)), 150, 210, 390, 770, 2);
    // Torches.
    for (float tx : {130.0f, 410.0f}) {
        Halo(img, tx, 390, 120, light, 6, 0.06f);
        PaintBox(img, Polygon({{tx - 10, 420}, {tx + 10, 420}, {tx + 4, 470}, {tx - 4, 470}}), Solid(Hex(0x4a3020)), tx - 12, 410, tx + 12, 472, 2);
        PaintBox(img, Polygon({{tx - 14, 420}, {tx - 6, 380}, {tx, 350}, {tx + 8, 384}, {tx + 14, 420}}), {Hex(0xfff0a0), light}, tx - 16, 340, tx + 16, 422, 2);
    }
    // Floor in perspective.
    const Color floor = Hex(hall.floor);
    PaintBox(img, Polygon({{0, 760}, {BW, 760}, {BW, BH}, {0, BH}}), {floor, Darker(floor, 0.5f)}, 0, 760, BW, BH, 1);
    for (int i = 1; i < 6; ++i) {
        // The squares give y 767, 788, 823, 872 and 935. The gaps grow towards the viewer, which
        // makes the floor look level and receding.
        const float y = 760 + i * i * 7.0f;
        PaintBox(img, Box(0, y, BW, y + 2), Solid(Darker(floor, 0.6f)), 0, y, BW, y + 3, 1);
    }
    // Nine seams that are 40 apart at the far edge and 150 apart at the near one, so they run
    // together towards the passage.
    for (int i = -4; i <= 4; ++i)
        PaintBox(img, Polygon({{270 + i * 40.0f, 760}, {272 + i * 40.0f, 760}, {272 + i * 150.0f, BH}, {270 + i * 150.0f, BH}}),
                 Solid(Darker(floor, 0.6f)), 0, 760, BW, BH, 2);
    switch (hall.extra) {
    case 0: // bones
        for (int i = 0; i < 6; ++i) {
            const float bx = d.Range(40, 500), by = d.Range(820, 930);
            PaintBox(img, Circle(bx, by, 14), Solid(Hex(0xe8e0c8)), bx - 16, by - 16, bx + 16, by + 16, 2);
            PaintBox(img, Either(Circle(bx - 5, by - 2, 3.5f), Circle(bx + 5, by - 2, 3.5f)), Solid(Hex(0x2a2420)), bx - 10, by - 8, bx + 10, by + 4, 2);
            PaintBox(img, RoundedBox(bx + 18, by + 6, bx + 60, by + 12, 3), Solid(Hex(0xd8d0b8)), bx + 16, by + 4, bx + 62, by + 14, 2);
        }
        break;
    case 1: // water
        // The water is translucent, so the floor seams painted before it still show through.
        PaintBox(img, Box(0, 800, BW, BH), {Hex(0x3a7aa8, 0.55f), Hex(0x1a3a6a, 0.8f)}, 0, 800, BW, BH, 1);
        for (int i = 0; i < 8; ++i) {
            const float wx = d.Range(20, 520), wy = d.Range(820, 940);
            // Removing a slightly higher and smaller ellipse leaves a ripple that is thickest
            // along its lower edge.
            PaintBox(img, Minus(Ellipse(wx, wy, 40, 6), Ellipse(wx, wy - 2, 36, 5)), Solid(Color{1, 1, 1, 0.35f}), wx - 42, wy - 8, wx + 42, wy + 8, 2);
        }
        break;
    case 2: // coffins
        for (float cx : {90.0f, 450.0f})
            PaintBox(img, Polygon({{cx - 40, 940}, {cx - 52, 860}, {cx - 20, 820}, {cx + 20, 820}, {cx + 52, 860}, {cx + 40, 940}}),
                     {Hex(0x6a5040), Hex(0x3a2a20)}, cx - 54, 818, cx + 54, 942, 2);
        break;
    case 3: // vines
        for (int i = 0; i < 7; ++i) {
            const float vx = d.Range(0, BW), len = d.Range(200, 600);
            // A chain of leaves every 18 pixels that sways by up to 12 to each side, well within
            // the 30 allowed on either side of vx.
            for (float y = 0; y < len; y += 18)
                PaintBox(img, Ellipse(vx + std::sin(y * 0.03f) * 12, y, 10, 7), Solid(Hex(0x3a8a3a)), vx - 30, y - 10, vx + 30, y + 10, 2);
        }
        break;
    case 4: // shards
        for (int i = 0; i < 9; ++i) {
            const float sx = d.Range(20, 520), sy = d.Range(780, 950), h = d.Range(40, 120);
            // The random tip makes every shard lean differently. It may move 8 to each side, so it
            // stays between the corners of the base at 14.
            PaintBox(img, Polygon({{sx - 14, sy}, {sx + d.Range(-8, 8), sy - h}, {sx + 14, sy}}), {Hex(0xc080ff, 0.9f), Hex(0x301040)}, sx - 16,
                     sy - h, sx + 16, sy, 2);
        }
        break;
    case 5: // lava
        for (int i = 0; i < 6; ++i) {
            const float lx = d.Range(20, 520), ly = d.Range(800, 940);
            Halo(img, lx, ly, 70, Hex(0xff6010), 3, 0.1f);
            PaintBox(img, Ellipse(lx, ly, 60, 8), {Hex(0xffd060), Hex(0xff5010)}, lx - 62, ly - 10, lx + 62, ly + 10, 2);
        }
        break;
    default: break;
    }
    return img;
}

} // namespace

// Each image is drawn, saved and released before the next one, so only one is held here at a time.
void MakeMonsters(const SaveSprite& save) {
    for (const Look& look : LOOKS) save(std::string("Sprites/Monsters/") + look.id, DrawMonster(look));
}

void MakeBackgrounds(const SaveSprite& save) {
    // Four base landscapes from which all the outdoor pictures are derived. Fields not named here
    // keep the defaults of Land: no building and every switch off.
    const Land meadow{0x8ac4f0, 0xe8f0f8, 1, 0x8aa8c0, 0x6aa050, 0x5a9040, 0x3a6a2a, Trees::Round, 0x3a7a3a};
    const Land darkwood{0x1a1a3a, 0x4a4a6a, 2, 0x2a2a44, 0x1e3a2e, 0x1a3024, 0x0e1a12, Trees::Pine, 0x1a3a2a};
    const Land jungle{0x6ac0b0, 0xe0f0c8, 1, 0x5a9a8a, 0x2a7a4a, 0x1f6a3a, 0x104a24, Trees::Jungle, 0x2a8a3a};
    const Land libon{0x2a1a3a, 0x8a6a8a, 0, 0x4a3a5a, 0x5a5060, 0x4a4450, 0x2a2630, Trees::Dead, 0x3a3440};
    // The land is taken by value, so each change applies to a copy and the base stays as it was
    // for the next entry.
    auto with = [](Land land, auto change) {
        change(land);
        return land;
    };
    save("Sprites/Backgrounds/meadows", DrawLand(meadow, 11));
    save("Sprites/Backgrounds/darkwood", DrawLand(with(darkwood, [](Land& l) { l.stars = true, l.fog = true; }), 12));
    save("Sprites/Backgrounds/jungle", DrawLand(with(jungle, [](Land& l) { l.river = true; }), 13));
    save("Sprites/Backgrounds/libon", DrawLand(with(libon, [](Land& l) { l.cracks = true, l.stars = true; }), 14));

    // The main campaign: the meadows first, then the Darkwood, the jungle and the Reaches.
    const Land chapters[] = {
        with(meadow, [](Land& l) { l.building = Building::Houses; }),
        with(meadow, [](Land& l) { l.sky0 = 0xe09a6a, l.sky1 = 0xf8d8a8; }),
        with(meadow, [](Land& l) { l.building = Building::Tents; }),
        with(meadow, [](Land& l) { l.sky0 = 0x1a2a4a, l.sky1 = 0x4a5a7a, l.celestial = 2, l.stars = true; }),
        with(meadow, [](Land& l) { l.mid = 0xc8b050, l.near = 0xb8a040, l.ground = 0x7a6a2a; }),
        with(meadow, [](Land& l) { l.far = 0x7a8aa0; }),
        with(meadow, [](Land& l) { l.trees = Trees::Pine; }),
        with(meadow, [](Land& l) { l.building = Building::Castle; l.sky0 = 0x6a8ab0; }),
        with(meadow, [](Land& l) { l.building = Building::Tents; l.sky0 = 0xd08a5a, l.sky1 = 0xf0c090; }),
        with(meadow, [](Land& l) { l.treeColor = 0x5a9a2a; }),
        with(meadow, [](Land& l) { l.building = Building::Mill, l.fire = true, l.sky0 = 0x5a2a2a, l.sky1 = 0xe07a3a, l.celestial = 0; }),
        darkwood,
        with(darkwood, [](Land& l) { l.fog = true, l.trees = Trees::Dead; }),
        with(darkwood, [](Land& l) { l.building = Building::Castle; }),
        with(darkwood, [](Land& l) { l.building = Building::Chapel, l.fog = true; }),
        with(darkwood, [](Land& l) { l.trees = Trees::Dead, l.stars = true; }),
        with(darkwood, [](Land& l) { l.building = Building::Chapel, l.celestial = 2; }),
        with(darkwood, [](Land& l) { l.swamp = true, l.fog = true, l.near = 0x2a3a2a; }),
        with(darkwood, [](Land& l) { l.stars = true, l.celestial = 2; }),
        with(darkwood, [](Land& l) { l.building = Building::Tents; }),
        with(darkwood, [](Land& l) { l.building = Building::Castle, l.sky0 = 0x2a0a1a, l.sky1 = 0x6a2a3a; }),
        with(jungle, [](Land& l) { l.river = true; }),
        with(jungle, [](Land& l) { l.far = 0x7a6a5a, l.near = 0x5a4a2a; }),
        with(jungle, [](Land& l) { l.building = Building::Houses; }),
        with(jungle, [](Land& l) { l.trees = Trees::Round; }),
        with(jungle, [](Land& l) { l.fog = true; }),
        with(jungle, [](Land& l) { l.fog = true, l.sky0 = 0x8aa060, l.sky1 = 0xd0d890; }),
        with(jungle, [](Land& l) { l.far = 0x8a8a7a; }),
        with(jungle, [](Land& l) { l.sky0 = 0x0e2a2a, l.sky1 = 0x2a5a4a, l.celestial = 2, l.stars = true; }),
        with(libon, [](Land& l) { l.building = Building::Gate; }),
        with(jungle, [](Land& l) { l.building = Building::Temple; }),
        with(libon, [](Land& l) { l.cracks = true, l.building = Building::Castle; }),
    };
    // The position in the list sets both the number in the id and the seed. The plain darkwood is
    // entry 12, so it becomes campaign_12 with seed 112. Inserting an entry earlier would rename
    // and rearrange all that follow.
    int index = 1;
    for (const Land& land : chapters) {
        char id[64];
        std::snprintf(id, sizeof id, "Sprites/Backgrounds/campaign_%02d", index);
        // Seeds 101 to 132 here, 11 to 14 above and 201 to 206 for the halls do not coincide, so
        // two pictures of the same land still have different hills and trees.
        save(id, DrawLand(land, 100 + static_cast<uint32_t>(index)));
        ++index;
    }

    // The last value of each row selects the extra. It runs from 0 to 5 in order, so dungeon_01
    // has the bones and dungeon_06 the lava.
    const Hall halls[] = {
        {0x8a7a60, 0x6a5a48, 0x5a4a38, 0xffb050, 0}, {0x5a6a7a, 0x4a5a6a, 0x3a4a5a, 0xa0d0ff, 1},
        {0x6a7068, 0x5a605a, 0x4a4a44, 0x90f0a0, 2}, {0x7a7a4a, 0xa08a3a, 0x5a5a30, 0xffd060, 3},
        {0x2a2234, 0x3a2a4a, 0x1a1424, 0xc080ff, 4}, {0x6a3a2a, 0x5a2a1a, 0x3a1a10, 0xff7020, 5},
    };
    index = 1;
    for (const Hall& hall : halls) {
        char id[64];
        std::snprintf(id, sizeof id, "Sprites/Backgrounds/dungeon_%02d", index);
        save(id, DrawHall(hall, 200 + static_cast<uint32_t>(index)));
        ++index;
    }
}

} // namespace MakeArt
