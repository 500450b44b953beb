// make-art: draws the game's own sprites (panels, buttons, frames, icons as shapes with initials,
// the members' portraits, the monsters, the quest backgrounds, the items' icons, and the class,
// power, skill, power tree and castle building icons the configuration names) into <data>/Sprites
// and writes their 9-slice borders to Sprites/Borders.json. The output is committed; run again
// after changing a shape here.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "platform/painter/Install.h"
#include "platform/painter/PixelImage.h"
#include "platform/painter/SpriteStore.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Resources.h"
#include "ProgressionIcons.h"
#include "Scenes.h"
#include "Shapes.h"

using namespace MakeArt;

namespace {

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

// A rounded panel with a rim and a light top edge, 9-sliced with borders of `corner`.
PixelImage PanelImage(int side, float radius, float rim, Color body, Color bodyLow, Color rimColor) {
    PixelImage img = PixelImage::Blank(side, side);
    const float s = static_cast<float>(side);
    Paint(img, RoundedBox(0, 0, s, s, radius), Solid(rimColor));
    Paint(img, RoundedBox(rim, rim, s - rim, s - rim, radius - rim), {body, bodyLow});
    // A thin highlight inside the top rim.
    Paint(img, Minus(RoundedBox(rim, rim, s - rim, s - rim, radius - rim),
                     RoundedBox(rim, rim + 2, s - rim, s - rim, radius - rim)),
          Solid(Color{1, 1, 1, 0.18f}));
    return img;
}

void MakeUi(Artist& a) {
    const Insets corners{32, 32, 32, 32};
    a.Save("Sprites/UI/Panel", PanelImage(96, 26, 3, Hex(0x34304a), Hex(0x262238), Hex(0x6b6290)), corners);
    a.Save("Sprites/UI/PanelLight", PanelImage(96, 26, 3, Hex(0xf1e6cc), Hex(0xdccca6), Hex(0x8a6a45)), corners);
    a.Save("Sprites/UI/Cell", PanelImage(96, 18, 2, Hex(0x403a58), Hex(0x36304c), Hex(0x5a5278)), corners);
    a.Save("Sprites/UI/Popup", PanelImage(96, 30, 4, Hex(0x2c2840), Hex(0x201c30), Hex(0xc99a3c)), corners);
    a.Save("Sprites/UI/Button", PanelImage(96, 30, 3, Hex(0xf4c15a), Hex(0xd7892a), Hex(0x8c5415)), corners);
    a.Save("Sprites/UI/ButtonBlue", PanelImage(96, 30, 3, Hex(0x6aa8f0), Hex(0x3b6fc4), Hex(0x1f3f7a)), corners);
    a.Save("Sprites/UI/ButtonGreen", PanelImage(96, 30, 3, Hex(0x7fd27a), Hex(0x3f9a45), Hex(0x1f5a26)), corners);
    a.Save("Sprites/UI/ButtonRed", PanelImage(96, 30, 3, Hex(0xf07a6a), Hex(0xc2403a), Hex(0x7a1f1f)), corners);
    a.Save("Sprites/UI/ButtonGrey", PanelImage(96, 30, 3, Hex(0xb8b4c4), Hex(0x8a8698), Hex(0x4a4658)), corners);
    a.Save("Sprites/UI/InputField", PanelImage(96, 16, 3, Hex(0xfbf7ee), Hex(0xf0e9da), Hex(0x7a6a55)), corners);

    // Bars: rounded ends sliced, 64x32 with 16-pixel ends.
    const Insets barEnds{16, 16, 16, 16};
    for (auto [id, top, low] : {std::tuple{"Sprites/UI/BarBack", Hex(0x1c1a26), Hex(0x2a2738)},
                                std::tuple{"Sprites/UI/BarFill", Hex(0x8ee07a), Hex(0x44a848)},
                                std::tuple{"Sprites/UI/BarFillGold", Hex(0xffd866), Hex(0xdc9a22)}}) {
        PixelImage bar = PixelImage::Blank(64, 32);
        Paint(bar, RoundedBox(0, 0, 64, 32, 16), {top, low});
        a.Save(id, bar, barEnds);
    }

    // Toggle box and its check mark.
    PixelImage box = PixelImage::Blank(64, 64);
    Paint(box, RoundedBox(2, 2, 62, 62, 12), Solid(Hex(0x6b6290)));
    Paint(box, RoundedBox(6, 6, 58, 58, 8), Solid(Hex(0xf6f1e6)));
    a.Save("Sprites/UI/ToggleBox", box, {16, 16, 16, 16});
    PixelImage check = PixelImage::Blank(64, 64);
    Paint(check, Polygon({{12, 34}, {20, 26}, {28, 36}, {48, 14}, {56, 22}, {28, 50}}), Solid(Hex(0x3f9a45)));
    a.Save("Sprites/UI/Check", check);

    // Round portrait: a gold ring with a dark rim, and the disc that fills it.
    PixelImage frame = PixelImage::Blank(256, 256);
    Paint(frame, Minus(Circle(128, 128, 126), Circle(128, 128, 104)), {Hex(0xffe08a), Hex(0xc98a22)});
    Paint(frame, Minus(Circle(128, 128, 106), Circle(128, 128, 100)), Solid(Hex(0x5a3a12)));
    Paint(frame, Minus(Circle(128, 128, 127), Circle(128, 128, 124)), Solid(Hex(0x5a3a12)));
    a.Save("Sprites/UI/PortraitFrame", frame);
    PixelImage disc = PixelImage::Blank(256, 256);
    Paint(disc, Circle(128, 128, 104), Solid(Color::White()));
    a.Save("Sprites/UI/Circle", disc);

    // A faceless head and shoulders for members without a portrait.
    PixelImage person = PixelImage::Blank(256, 256);
    Paint(person, Circle(128, 128, 104), {Hex(0x8a84a8), Hex(0x5c5678)});
    Paint(person, [](float x, float y) {
        bool head = (x - 128) * (x - 128) + (y - 104) * (y - 104) <= 40 * 40;
        bool body = (x - 128) * (x - 128) / (74.0f * 74) + (y - 214) * (y - 214) / (70.0f * 70) <= 1;
        bool inDisc = (x - 128) * (x - 128) + (y - 128) * (y - 128) <= 104 * 104;
        return (head || body) && inDisc;
    }, Solid(Hex(0xe8e2f4, 0.9f)));
    a.Save("Sprites/Portraits/Silhouette", person);

    // A plain white square: tinted, it draws flat colours through the image path.
    a.Save("Sprites/UI/White", PixelImage::Blank(8, 8, Color::White()));
}

// The members' faces: head and shoulders on a coloured disc, each with its own skin, hair style
// and colour, eyes, clothes and background, so sixteen portraits tell sixteen people apart.
void MakePortraits(Artist& a) {
    struct Face {
        uint32_t background, skin, hair, eyes, clothes;
        enum Hair { Short, Long, Bun, Shaved, Spiky, Ponytail, Curly, Hood } style;
        bool beard;
    };
    const Face faces[] = {
        {0x3d6fa8, 0xf1c8a4, 0x4a2c1a, 0x3a6ab0, 0x8a3a3a, Face::Short, false},
        {0x8a4a9a, 0xe8b48e, 0xc8782e, 0x4a8a3a, 0x2f5f8a, Face::Long, false},
        {0x3a8a6a, 0x9a6440, 0x1a1410, 0x5a3a1a, 0xc89a3a, Face::Shaved, true},
        {0xb0603a, 0xf4d2b8, 0xe8d070, 0x4a7ad0, 0x5a4a8a, Face::Bun, false},
        {0x5a5a8a, 0x6a4028, 0x2a1a12, 0x3a2a1a, 0x3a8a5a, Face::Curly, false},
        {0xc89a3a, 0xd8a078, 0x7a2a1a, 0x2a6a4a, 0x3a3a5a, Face::Spiky, false},
        {0x2f6f7a, 0xf0c0a0, 0x9a9aa8, 0x6a6a7a, 0x7a5a3a, Face::Short, true},
        {0x9a3a5a, 0xc08860, 0x101010, 0x3a2a1a, 0xd0c8b8, Face::Ponytail, false},
        {0x4a7a3a, 0xf8dcc4, 0xd04a2a, 0x3a8a4a, 0x2a4a7a, Face::Long, false},
        {0x6a4a2a, 0x8a5a38, 0x3a2418, 0x2a1a10, 0xa03a3a, Face::Hood, false},
        {0x2a4a8a, 0xe0b090, 0x5a3a22, 0x7a5a2a, 0x6a8a3a, Face::Curly, true},
        {0xa07ac0, 0xf2ccb0, 0x1a2a4a, 0x2a4a8a, 0xc07a3a, Face::Bun, false},
        {0x3a3a4a, 0xd8a888, 0xf0f0f0, 0x5a7aa0, 0x4a2a5a, Face::Ponytail, false},
        {0xd07a5a, 0x7a4a2e, 0x0a0a0a, 0x2a1a10, 0x2a7a8a, Face::Spiky, false},
        {0x5a8ab0, 0xf4d0b0, 0xa0582a, 0x4a7a3a, 0x8a6a2a, Face::Shaved, false},
        {0x7a2a2a, 0xe8bc98, 0x3a3020, 0x6a4a2a, 0x3a5a3a, Face::Hood, true},
    };
    static_assert(std::size(faces) == 16);
    const Inside disc = Circle(128, 128, 104);
    auto clipped = [&](Inside shape) { return Both(disc, std::move(shape)); };
    int index = 0;
    for (const Face& f : faces) {
        PixelImage img = PixelImage::Blank(256, 256);
        const Color bg = Hex(f.background), skin = Hex(f.skin), hair = Hex(f.hair), clothes = Hex(f.clothes);
        Paint(img, disc, {Lerp(bg, Color::White(), 0.2f), Darker(bg, 0.7f)});
        // Behind the head: long hair and the hood fall onto the shoulders.
        if (f.style == Face::Long || f.style == Face::Ponytail)
            Paint(img, clipped(f.style == Face::Long ? RoundedBox(70, 64, 186, 200, 50) : Ellipse(178, 150, 22, 50)),
                  {hair, Darker(hair, 0.8f)});
        if (f.style == Face::Hood) Paint(img, clipped(Ellipse(128, 118, 72, 80)), {clothes, Darker(clothes, 0.7f)});
        // Shoulders, neck, ears, head.
        Paint(img, clipped(Ellipse(128, 236, 88, 66)), {clothes, Darker(clothes, 0.75f)});
        Paint(img, clipped(Polygon({{112, 180}, {144, 180}, {118, 206}, {138, 206}})), Solid(Darker(clothes, 0.6f)));
        Paint(img, RoundedBox(110, 140, 146, 186, 10), Solid(Darker(skin, 0.85f)));
        Paint(img, Either(Circle(82, 116, 11), Circle(174, 116, 11)), Solid(Darker(skin, 0.9f)));
        Paint(img, Ellipse(128, 110, 46, 54), {Lerp(skin, Color::White(), 0.1f), skin});
        if (f.beard)
            Paint(img, Minus(Both(Ellipse(128, 112, 47, 54), [](float, float y) { return y > 128; }), Ellipse(128, 136, 15, 7)),
                  Solid(Darker(hair, 0.95f)));
        // Hair on top.
        const Fill hairFill{Lerp(hair, Color::White(), 0.15f), hair};
        const Inside top = Minus(Ellipse(128, 96, 50, 46), Ellipse(128, 124, 54, 44));
        switch (f.style) {
        case Face::Short: Paint(img, top, hairFill); break;
        case Face::Long: Paint(img, Minus(Ellipse(128, 100, 54, 52), Ellipse(128, 130, 44, 48)), hairFill); break;
        case Face::Bun:
            Paint(img, Circle(128, 50, 20), hairFill);
            Paint(img, top, hairFill);
            break;
        case Face::Shaved: Paint(img, Minus(Ellipse(128, 100, 47, 48), Ellipse(128, 116, 50, 46)), Solid(hair.WithAlpha(0.5f))); break;
        case Face::Spiky:
            Paint(img, Either(top, Polygon({{78, 96}, {88, 46}, {104, 70}, {118, 36}, {132, 64}, {148, 34}, {158, 66},
                                            {174, 48}, {178, 96}})),
                  hairFill);
            break;
        case Face::Ponytail: Paint(img, top, hairFill); break;
        case Face::Curly: {
            Inside curls = top;
            for (int i = 0; i < 7; ++i) curls = Either(curls, Circle(84 + i * 14.7f, 70 + (i % 2) * 8 - (i > 0 && i < 6 ? 10 : 0), 15));
            Paint(img, curls, hairFill);
            break;
        }
        case Face::Hood: Paint(img, Minus(Ellipse(128, 92, 52, 42), Ellipse(128, 122, 52, 48)), Solid(Darker(clothes, 0.85f))); break;
        }
        // Eyes, brows, mouth.
        for (float ex : {110.0f, 146.0f}) {
            Paint(img, Ellipse(ex, 112, 9, 6), Solid(Color::White()));
            Paint(img, Circle(ex, 112, 5), Solid(Hex(f.eyes)));
            Paint(img, Circle(ex, 112, 2.2f), Solid(Hex(0x101010)));
            Paint(img, RoundedBox(ex - 10, 98, ex + 10, 102, 2), Solid(Darker(hair, 0.9f)));
        }
        Paint(img, Minus(Ellipse(128, 136, 13, 8), Ellipse(128, 131, 15, 7)), Solid(Hex(0x8a3a3a)));
        Paint(img, Ellipse(128, 124, 4, 6), Solid(Darker(skin, 0.85f)));
        char id[64];
        std::snprintf(id, sizeof id, "Sprites/Portraits/portrait_%02d", index++);
        a.Save(id, img);
    }
}

void MakeIcons(Artist& a) {
    struct Icon {
        const char* id;
        const char* letters;
        uint32_t color;
        enum Shape { Disc, Square, Diamond, StarShape, Shield } shape;
    };
    const Icon icons[] = {
        {"Gold", "G", 0xf2c040, Icon::Disc},       {"Gem", "", 0x48c8e8, Icon::Diamond},
        {"Experience", "XP", 0x5cc05c, Icon::Disc}, {"Energy", "E", 0xf08a30, Icon::Disc},
        {"Quest", "Q", 0xb07a44, Icon::Square},    {"Dungeon", "D", 0x7a52b0, Icon::Square},
        {"Castle", "C", 0x8a8aa0, Icon::Square},   {"Inbox", "M", 0x4a86d8, Icon::Square},
        {"Feed", "F", 0x38a8a0, Icon::Square},     {"Recruit", "R", 0xd0607a, Icon::Square},
        {"Craft", "Cr", 0xa07848, Icon::Square},   {"Merchant", "$", 0xd8a830, Icon::Square},
        {"Training", "T", 0x5a9a5a, Icon::Square}, {"GuildWar", "W", 0xc04040, Icon::Shield},
        {"BattlePass", "BP", 0xd8a830, Icon::Shield}, {"Bounty", "B", 0x9a6a3a, Icon::Shield},
        {"Triumph", "", 0xf2c040, Icon::StarShape}, {"Settings", "S", 0x7a7a8a, Icon::Disc},
        {"Close", "X", 0xd04a40, Icon::Disc},      {"Back", "<", 0x6a6290, Icon::Disc},
        {"Info", "i", 0x4a86d8, Icon::Disc},       {"Lock", "L", 0x6a6a78, Icon::Square},
        {"Attack", "A", 0xd05a3a, Icon::Shield},   {"Defense", "Df", 0x4a7ad0, Icon::Shield},
        {"Health", "HP", 0xd04a5a, Icon::Disc},    {"Level", "Lv", 0x9a5ad0, Icon::StarShape},
    };
    for (const Icon& ic : icons) {
        PixelImage img = PixelImage::Blank(128, 128);
        const Color base = Hex(ic.color);
        const Color rim = Darker(base, 0.55f);
        const Fill body{Lerp(base, Color::White(), 0.25f), Darker(base, 0.85f)};
        switch (ic.shape) {
        case Icon::Disc:
            Paint(img, Circle(64, 64, 60), Solid(rim));
            Paint(img, Circle(64, 64, 54), body);
            break;
        case Icon::Square:
            Paint(img, RoundedBox(4, 4, 124, 124, 26), Solid(rim));
            Paint(img, RoundedBox(10, 10, 118, 118, 20), body);
            break;
        case Icon::Diamond:
            Paint(img, Polygon({{64, 2}, {124, 64}, {64, 126}, {4, 64}}), Solid(rim));
            Paint(img, Polygon({{64, 12}, {114, 64}, {64, 116}, {14, 64}}), body);
            Paint(img, Polygon({{64, 12}, {114, 64}, {64, 64}}), Solid(Color{1, 1, 1, 0.25f}));
            break;
        case Icon::StarShape:
            Paint(img, Polygon(Star(64, 68, 62, 28, 5)), Solid(rim));
            Paint(img, Polygon(Star(64, 68, 52, 23, 5)), body);
            break;
        case Icon::Shield: {
            auto shield = [](float inset) {
                return Either(RoundedBox(10 + inset, 6 + inset, 118 - inset, 70, 18 - inset / 2),
                              Polygon({{10 + inset, 60}, {118 - inset, 60}, {64, 124 - inset * 1.4f}}));
            };
            Paint(img, shield(0), Solid(rim));
            Paint(img, shield(6), body);
            break;
        }
        }
        if (*ic.letters) a.Letters(img, ic.letters, std::strlen(ic.letters) > 1 ? 0.42f : 0.55f, Color::White());
        a.Save(std::string("Sprites/Icons/") + ic.id, img);
    }
}

// The pictures the configuration names for the classes, read from its files: a badge with the
// class's emblem; a class of another kind gets a badge with its initials.
bool MakeClassIcons(Artist& a, const std::filesystem::path& data) {
    auto read = [](const std::filesystem::path& file, nlohmann::json& out) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "make-art: cannot read " << file << "\n";
            return false;
        }
        try {
            out = nlohmann::json::parse(in);
        } catch (const nlohmann::json::exception& e) {
            std::cerr << "make-art: " << file << ": " << e.what() << "\n";
            return false;
        }
        return true;
    };
    nlohmann::json master;
    if (!read(data / "Guild/GameMasterData.json", master)) return false;
    auto text = [](const nlohmann::json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto initials = [](const std::string& name) {
        std::string out;
        bool start = true;
        for (char c : name) {
            if (c == ' ' || c == '-') {
                start = true;
                continue;
            }
            if (start && std::isalpha(static_cast<unsigned char>(c)) && out.size() < 2) out += c;
            start = false;
        }
        if (out.size() == 1 && name.size() > 1) out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[1])));
        return out;
    };

    // Emblems by the configuration's icon name.
    const std::map<std::string, uint32_t> classColours = {
        {"clswarr", 0xc0483a}, {"clswiza", 0x5a5ad0}, {"clsrang", 0x4a9a4a}, {"clsthie", 0x3a7a80}};
    for (const auto& cls : master.value("ListClassMetadatas", nlohmann::json::array())) {
        const std::string id = text(cls, "ClassIcon");
        if (id.empty()) continue;
        const std::string leaf = id.substr(id.find_last_of('/') + 1);
        const auto colour = classColours.find(leaf);
        const Color base = Hex(colour != classColours.end() ? colour->second : 0x7a7a8a);
        PixelImage img = PixelImage::Blank(128, 128);
        Paint(img, Circle(64, 64, 62), Solid(Darker(base, 0.55f)));
        Paint(img, Circle(64, 64, 56), {Lerp(base, Color::White(), 0.25f), Darker(base, 0.8f)});
        const Fill metal{Hex(0xf4f2ea), Hex(0xb8b4c4)};
        const Fill gold{Hex(0xffe08a), Hex(0xc98a22)};
        if (leaf == "clswarr") { // a sword, point up
            Paint(img, Polygon({{64, 14}, {73, 28}, {73, 82}, {55, 82}, {55, 28}}), metal);
            Paint(img, RoundedBox(38, 80, 90, 90, 4), gold);
            Paint(img, RoundedBox(59, 90, 69, 108, 3), Solid(Hex(0x6a4020)));
            Paint(img, Circle(64, 112, 7), gold);
        } else if (leaf == "clswiza") { // a pointed hat with a star
            Paint(img, Polygon({{70, 14}, {92, 88}, {36, 88}}), {Hex(0xc8b8ff), Hex(0x5a4ab0)});
            Paint(img, [](float x, float y) { return (x - 64) * (x - 64) / (40.0f * 40) + (y - 92) * (y - 92) / (10.0f * 10) <= 1; },
                  {Hex(0x3a2a8a), Hex(0x1a105a)});
            Paint(img, Polygon(Star(62, 62, 12, 5, 5)), gold);
        } else if (leaf == "clsrang") { // a bow and its arrow
            Paint(img, Minus(Minus(Circle(46, 64, 46), Circle(46, 64, 39)), [](float x, float) { return x < 60; }),
                  {Hex(0xc89a5a), Hex(0x7a5022)});
            Paint(img, RoundedBox(58, 22, 61, 106, 1), Solid(Hex(0xf4f2ea)));
            Paint(img, RoundedBox(30, 62, 100, 66, 2), Solid(Hex(0x7a5022)));
            Paint(img, Polygon({{100, 56}, {114, 64}, {100, 72}}), metal);
            Paint(img, Polygon({{30, 56}, {40, 64}, {30, 72}, {24, 64}}), Solid(Hex(0xf4f2ea)));
        } else if (leaf == "clsthie") { // a mask
            Paint(img, Minus(Either(RoundedBox(24, 48, 104, 80, 16), Polygon({{56, 78}, {72, 78}, {64, 90}})),
                             Either(RoundedBox(36, 56, 58, 68, 6), RoundedBox(70, 56, 92, 68, 6))),
                  {Hex(0x2a2a38), Hex(0x101018)});
        } else {
            a.Letters(img, initials(text(cls, "Name")), 0.5f, Color::White());
        }
        a.Save("Sprites/" + id, img);
    }
    return true;
}

// --- The items' art: one icon per catalogue kind, and the pieces of the item cell and sheet ---

// The shape seen through a rotation of `degrees` about (cx, cy): drawn upright, shown turned.
Inside Rotated(Inside shape, float degrees, float cx, float cy) {
    const float a = degrees * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        return shape(cx + c * dx + s * dy, cy - s * dx + c * dy);
    };
}

// The shape grown by `width` pixels (eight samples around each point): its outline's footprint.
Inside Grown(Inside shape, float width) {
    return [=](float x, float y) {
        if (shape(x, y)) return true;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(M_PI) * i / 4;
            if (shape(x + width * std::cos(a), y + width * std::sin(a))) return true;
        }
        return false;
    };
}

// A part of an item: its body in a gradient, a dark outline, a soft highlight along its left.
struct Part {
    Inside shape;
    Fill fill;
};

void PaintOutlined(PixelImage& img, const std::vector<Part>& parts, Color outline, float width) {
    for (const Part& p : parts) Paint(img, Grown(p.shape, width), Solid(outline));
    for (const Part& p : parts) Paint(img, p.shape, p.fill);
}

struct Palette {
    Fill steel{Hex(0xf2f6fa), Hex(0x98a4b2)};
    Fill darkSteel{Hex(0xc4ccd6), Hex(0x6e7886)};
    Fill gold{Hex(0xffe08a), Hex(0xc08a2a)};
    Fill wood{Hex(0xc08a50), Hex(0x7a4c24)};
    Fill leather{Hex(0xa8744a), Hex(0x6a4222)};
    Fill darkLeather{Hex(0x7a5236), Hex(0x463020)};
    Fill cloth{Hex(0x8a9ae8), Hex(0x4a58b0)};
    Fill fur{Hex(0xd8ccb8), Hex(0x8a7a64)};
    Fill gemRed{Hex(0xff8a7a), Hex(0xc02a2a)};
    Fill gemBlue{Hex(0x9ae0ff), Hex(0x2a78d0)};
    Color outline = Hex(0x241c2c);
};

enum class ItemShape { Sword, Greatsword, Saber, Axe, Greataxe, Bow, Recurve, Knife, Dagger, TwinDaggers, Staff,
                       GemStaff, FireStaff, Chain, Scale, Plate, Bastion, Leather, Studded, Brigandine, Robe, Cloak };

// An upright blade from y0 (tip) to the guard at y1, with its grip below: steel, gold, leather.
std::vector<Part> BladeParts(const Palette& p, float halfWidth, float y0, float y1, float guardHalf, bool curved) {
    std::vector<Part> parts;
    const float c = 128;
    std::vector<Vec2> blade = curved ? std::vector<Vec2>{{c + halfWidth, y1}, {c + halfWidth + 6, y0 + 60}, {c + 10, y0},
                                                         {c - halfWidth + 2, y0 + 50}, {c - halfWidth, y1}}
                                     : std::vector<Vec2>{{c - halfWidth, y1}, {c - halfWidth, y0 + halfWidth * 2.2f},
                                                         {c, y0}, {c + halfWidth, y0 + halfWidth * 2.2f}, {c + halfWidth, y1}};
    parts.push_back({Polygon(blade), p.steel});
    parts.push_back({RoundedBox(c - 3, y0 + halfWidth * 2.5f, c + 3, y1 - 4, 3), p.darkSteel}); // fuller
    parts.push_back({RoundedBox(c - guardHalf, y1, c + guardHalf, y1 + 16, 7), p.gold});
    const float gripEnd = std::min(y1 + 16 + (y1 - y0) * 0.32f, 238.0f);
    parts.push_back({RoundedBox(c - 9, y1 + 14, c + 9, gripEnd, 5), p.leather});
    parts.push_back({Circle(c, gripEnd + 6, 12), p.gold});
    return parts;
}

std::vector<Part> AxeParts(const Palette& p, bool great) {
    const float c = 128;
    std::vector<Part> parts;
    parts.push_back({RoundedBox(c - 9, great ? 20 : 40, c + 9, 240, 7), p.wood});
    const float top = great ? 34 : 46, bottom = great ? 122 : 120;
    auto head = [&](float side) {
        // A crescent edge on a wedge that meets the haft.
        const float edge = c + side * (great ? 70 : 76);
        return Either(Polygon({{c, top + 18}, {c + side * 40, top + 6}, {edge, top - 4}, {edge, bottom + 4},
                               {c + side * 40, bottom - 6}, {c, bottom - 18}}),
                      Ellipse(edge - side * 10, (top + bottom) / 2, 22, (bottom - top) / 2 + 8));
    };
    parts.push_back({head(1), p.steel});
    if (great) parts.push_back({head(-1), p.steel});
    parts.push_back({RoundedBox(c - 14, top + 10, c + 14, bottom - 10, 6), p.darkSteel});
    return parts;
}

std::vector<Part> BowParts(const Palette& p, bool recurve) {
    std::vector<Part> parts;
    // The limb: a thick crescent opening to the right, the string a thin line.
    Inside limb = Minus(Ellipse(120, 128, 70, 112), Ellipse(recurve ? 140 : 132, 128, 66, 104));
    limb = Both(limb, [](float x, float) { return x < 150; });
    parts.push_back({limb, p.wood});
    parts.push_back({RoundedBox(56, 108, 76, 148, 6), p.leather}); // grip
    if (recurve) {
        parts.push_back({Circle(118, 20, 10), p.gold});
        parts.push_back({Circle(118, 236, 10), p.gold});
    }
    parts.push_back({Polygon({{146, 22}, {150, 22}, {150, 234}, {146, 234}}), Solid(Hex(0xf4ecd8))});
    return parts;
}

std::vector<Part> StaffParts(const Palette& p, bool gem, bool big) {
    const float c = 128;
    std::vector<Part> parts;
    parts.push_back({RoundedBox(c - 9, gem ? 60 : 18, c + 9, 242, 7), p.wood});
    parts.push_back({RoundedBox(c - 12, 150, c + 12, 164, 5), p.gold});
    if (gem) {
        parts.push_back({Polygon({{c - 30, 70}, {c - 22, 34}, {c, 54}, {c + 22, 34}, {c + 30, 70}}), p.gold});
        parts.push_back({Circle(c, big ? 40 : 44, big ? 30 : 24), big ? p.gemRed : p.gemBlue});
    } else {
        parts.push_back({RoundedBox(c - 12, 16, c + 12, 30, 5), p.gold});
    }
    return parts;
}

// A torso from the shoulders (y 40) to the hem, with short sleeves; `longHem` reaches the feet.
Inside Tunic(float hem, float sleeve) {
    return Either(Polygon({{84, 44}, {172, 44}, {186, hem}, {70, hem}}),
                  Either(Polygon({{84, 44}, {44, 66}, {36, sleeve}, {70, sleeve + 6}, {84, 90}}),
                         Polygon({{172, 44}, {212, 66}, {220, sleeve}, {186, sleeve + 6}, {172, 90}})));
}

std::vector<Part> ArmorParts(const Palette& p, ItemShape shape) {
    std::vector<Part> parts;
    const Inside neck = Ellipse(128, 40, 26, 16);
    switch (shape) {
    case ItemShape::Chain:
    case ItemShape::Scale: {
        parts.push_back({Minus(Tunic(222, 132), neck), p.steel});
        // Rings or scales in rows.
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 6; ++col) {
                const float x = 92 + col * 15 + (row % 2) * 7, y = 70 + row * 19;
                parts.push_back({shape == ItemShape::Chain ? Minus(Circle(x, y, 6), Circle(x, y, 3)) : Ellipse(x, y, 7, 9),
                                 p.darkSteel});
            }
        break;
    }
    case ItemShape::Plate:
    case ItemShape::Bastion: {
        parts.push_back({Minus(Polygon({{82, 46}, {174, 46}, {184, 150}, {166, 214}, {90, 214}, {72, 150}}), neck), p.steel});
        parts.push_back({Ellipse(70, 70, 36, 30), p.darkSteel});
        parts.push_back({Ellipse(186, 70, 36, 30), p.darkSteel});
        parts.push_back({RoundedBox(124, 70, 132, 200, 4), p.darkSteel});
        if (shape == ItemShape::Bastion) {
            parts.push_back({Polygon(Star(128, 120, 26, 11, 4)), p.gold});
            parts.push_back({RoundedBox(86, 200, 170, 216, 6), p.gold});
        }
        break;
    }
    case ItemShape::Leather:
    case ItemShape::Studded:
    case ItemShape::Brigandine: {
        parts.push_back({Minus(Tunic(218, shape == ItemShape::Brigandine ? 140 : 112), neck), p.leather});
        parts.push_back({RoundedBox(76, 176, 180, 192, 5), p.darkLeather}); // belt
        parts.push_back({RoundedBox(118, 172, 138, 196, 4), p.gold});
        if (shape != ItemShape::Leather)
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 4; ++col)
                    parts.push_back({Circle(98 + col * 20 + (row % 2) * 10, 76 + row * 24, shape == ItemShape::Studded ? 4.5f : 7),
                                     shape == ItemShape::Studded ? p.gold : p.darkSteel});
        break;
    }
    case ItemShape::Robe: {
        parts.push_back({Minus(Either(Polygon({{88, 42}, {168, 42}, {196, 240}, {60, 240}}),
                                      Either(Polygon({{88, 42}, {36, 80}, {28, 150}, {70, 150}, {92, 96}}),
                                             Polygon({{168, 42}, {220, 80}, {228, 150}, {186, 150}, {164, 96}}))),
                               neck),
                         p.cloth});
        parts.push_back({Polygon({{122, 52}, {134, 52}, {150, 240}, {106, 240}}), p.gold}); // trim
        parts.push_back({Polygon(Star(128, 150, 18, 7, 5)), Solid(Hex(0xfff4c8))});
        break;
    }
    case ItemShape::Cloak: {
        parts.push_back({Polygon({{128, 36}, {200, 80}, {216, 236}, {40, 236}, {56, 80}}), p.fur});
        parts.push_back({Ellipse(128, 62, 42, 34), p.darkLeather}); // hood
        parts.push_back({Ellipse(128, 70, 24, 20), Solid(Hex(0x1c1620))});
        parts.push_back({Circle(128, 104, 10), p.gold});
        break;
    }
    default: break;
    }
    return parts;
}

PixelImage ItemIcon(ItemShape shape) {
    const Palette p;
    PixelImage img = PixelImage::Blank(256, 256);
    std::vector<Part> parts;
    float turn = 0;
    switch (shape) {
    case ItemShape::Sword: parts = BladeParts(p, 14, 18, 166, 40, false), turn = 45; break;
    case ItemShape::Greatsword: parts = BladeParts(p, 19, 8, 176, 54, false), turn = 45; break;
    case ItemShape::Saber: parts = BladeParts(p, 14, 22, 168, 36, true), turn = 45; break;
    case ItemShape::Knife: parts = BladeParts(p, 16, 56, 150, 30, true), turn = 45; break;
    case ItemShape::Dagger: parts = BladeParts(p, 11, 46, 156, 34, false), turn = 45; break;
    case ItemShape::TwinDaggers: {
        for (float side : {-1.0f, 1.0f})
            for (Part part : BladeParts(p, 10, 50, 156, 30, false)) {
                part.shape = Rotated(part.shape, 28 * side, 128, 128);
                parts.push_back(part);
            }
        break;
    }
    case ItemShape::Axe: parts = AxeParts(p, false), turn = 30; break;
    case ItemShape::Greataxe: parts = AxeParts(p, true), turn = 30; break;
    case ItemShape::Bow: parts = BowParts(p, false), turn = 35; break;
    case ItemShape::Recurve: parts = BowParts(p, true), turn = 35; break;
    case ItemShape::Staff: parts = StaffParts(p, false, false), turn = 35; break;
    case ItemShape::GemStaff: parts = StaffParts(p, true, false), turn = 25; break;
    case ItemShape::FireStaff: parts = StaffParts(p, true, true), turn = 25; break;
    default: parts = ArmorParts(p, shape); break;
    }
    if (turn != 0)
        for (Part& part : parts) part.shape = Rotated(part.shape, turn, 128, 128);
    PaintOutlined(img, parts, p.outline, 5);
    return img;
}

void MakeItemArt(Artist& a, const std::string& root) {
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(root) / "Sprites/Icons/Items", made);
    // Every kind of data/Guild/InventoryMetadatas.json, by its icon id.
    const std::pair<const char*, ItemShape> items[] = {
        {"achn001", ItemShape::Chain},      {"ascl001", ItemShape::Scale},       {"aplt001", ItemShape::Plate},
        {"aplt002", ItemShape::Bastion},    {"alth001", ItemShape::Leather},     {"alth002", ItemShape::Studded},
        {"amed001", ItemShape::Brigandine}, {"amed002", ItemShape::Cloak},       {"alth003", ItemShape::Leather},
        {"alth004", ItemShape::Studded},    {"arbe001", ItemShape::Robe},        {"arbe002", ItemShape::Robe},
        {"arbe003", ItemShape::Robe},       {"arbe004", ItemShape::Robe},        {"awlf001", ItemShape::Cloak},
        {"aplt003", ItemShape::Bastion},    {"arbe005", ItemShape::Robe},        {"wswd001", ItemShape::Sword},
        {"waxe001", ItemShape::Axe},        {"wswd002", ItemShape::Greatsword},  {"waxe002", ItemShape::Greataxe},
        {"wbow001", ItemShape::Bow},        {"wknf001", ItemShape::Knife},       {"wbow002", ItemShape::Bow},
        {"wbow003", ItemShape::Recurve},    {"wknf002", ItemShape::Dagger},      {"wswd003", ItemShape::Saber},
        {"wknf003", ItemShape::TwinDaggers}, {"wswd004", ItemShape::Saber},      {"wstf001", ItemShape::Staff},
        {"wstf002", ItemShape::Staff},      {"wstf003", ItemShape::GemStaff},    {"wstf004", ItemShape::FireStaff},
        {"wswd005", ItemShape::Greatsword}, {"wbow004", ItemShape::Recurve},     {"wknf004", ItemShape::Dagger},
        {"wstf005", ItemShape::FireStaff},
    };
    for (const auto& [id, shape] : items) a.Save(std::string("Sprites/Icons/Items/") + id, ItemIcon(shape));

    // A soft round glow, tinted by the cell and the sheet.
    PixelImage halo = PixelImage::Blank(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const float d = std::hypot(x + 0.5f - 128, y + 0.5f - 128) / 128;
            if (d < 1) Blend(halo.Pixel(x, y), Color::White(), std::pow(1 - d, 1.6f) * 0.9f);
        }
    a.Save("Sprites/UI/Halo", halo);
    // A four-pointed twinkle.
    PixelImage sparkle = PixelImage::Blank(64, 64);
    Paint(sparkle, Polygon(Star(32, 32, 31, 6, 4)), Solid(Color::White()));
    Paint(sparkle, Circle(32, 32, 7), Solid(Color::White()));
    a.Save("Sprites/UI/Sparkle", sparkle);
    // An empty equipment slot: a dim frame with a faint plus.
    PixelImage slot = PixelImage::Blank(128, 128);
    Paint(slot, Minus(RoundedBox(6, 6, 122, 122, 22), RoundedBox(14, 14, 114, 114, 16)), Solid(Hex(0x8a84a8, 0.8f)));
    Paint(slot, Either(RoundedBox(58, 34, 70, 94, 5), RoundedBox(34, 58, 94, 70, 5)), Solid(Hex(0x8a84a8, 0.6f)));
    a.Save("Sprites/Icons/EmptySlot", slot);
    // The item menu: three dots on a disc.
    PixelImage menu = PixelImage::Blank(128, 128);
    Paint(menu, Circle(64, 64, 60), Solid(Hex(0x4a4658)));
    Paint(menu, Circle(64, 64, 54), {Hex(0x8a86a0), Hex(0x5c5870)});
    for (float x : {36.0f, 64.0f, 92.0f}) Paint(menu, Circle(x, 64, 10), Solid(Color::White()));
    a.Save("Sprites/Icons/Menu", menu);
    // The guild chest.
    PixelImage chest = PixelImage::Blank(128, 128);
    const Palette p;
    PaintOutlined(chest,
                  {{RoundedBox(14, 54, 114, 112, 8), p.wood},
                   {Both(Ellipse(64, 58, 50, 36), [](float, float y) { return y <= 58; }), p.wood},
                   {RoundedBox(14, 54, 114, 64, 3), p.gold},
                   {RoundedBox(56, 52, 72, 78, 4), p.gold}},
                  p.outline, 4);
    a.Save("Sprites/Icons/Inventory", chest);
}

// The guild war's units, one pictogram each on a coloured badge, and the power shard.
void MakeUnitIcons(Artist& a) {
    auto badge = [](PixelImage& img, uint32_t color) {
        const Color base = Hex(color);
        Paint(img, Circle(64, 64, 62), Solid(Darker(base, 0.5f)));
        Paint(img, Circle(64, 64, 56), {Lerp(base, Color::White(), 0.25f), Darker(base, 0.8f)});
    };
    const Color steel = Hex(0xe8ecf4), wood = Hex(0x8a5a2a), dark = Hex(0x2a2430);

    PixelImage footmen = PixelImage::Blank(128, 128);
    badge(footmen, 0x4a6aa8);
    Paint(footmen, Polygon({{58, 24}, {70, 24}, {70, 82}, {64, 92}, {58, 82}}), {steel, Hex(0xa8b0c4)});
    Paint(footmen, RoundedBox(40, 80, 88, 90, 4), Solid(Hex(0xd8a830)));
    Paint(footmen, RoundedBox(59, 90, 69, 106, 3), Solid(wood));
    Paint(footmen, Circle(64, 108, 6), Solid(Hex(0xd8a830)));
    a.Save("Sprites/Icons/Castle/unit_footmen", footmen);

    PixelImage archers = PixelImage::Blank(128, 128);
    badge(archers, 0x3f8a4a);
    Paint(archers, Both(Minus(Circle(48, 64, 44), Circle(40, 64, 42)), [](float x, float) { return x > 52; }),
          Solid(wood));
    Paint(archers, RoundedBox(53, 26, 56, 102, 1), Solid(steel));
    Paint(archers, RoundedBox(30, 62, 98, 66, 2), Solid(Hex(0xd8c8a0)));
    Paint(archers, Polygon({{98, 56}, {112, 64}, {98, 72}}), Solid(steel));
    Paint(archers, Polygon({{24, 56}, {34, 64}, {24, 72}, {30, 64}}), Solid(Hex(0xd04a40)));
    a.Save("Sprites/Icons/Castle/unit_archers", archers);

    PixelImage riders = PixelImage::Blank(128, 128);
    badge(riders, 0x9a6a3a);
    Paint(riders, Both(Minus(Ellipse(64, 60, 38, 42), Ellipse(64, 60, 22, 28)), [](float, float y) { return y < 94; }),
          {steel, Hex(0xa8b0c4)});
    for (float y : {44.0f, 62.0f, 80.0f})
        for (float x : {34.0f, 94.0f}) Paint(riders, Circle(x + (x < 64 ? 2 : -2) * (y > 70 ? 1 : 0), y, 3.5f), Solid(dark));
    a.Save("Sprites/Icons/Castle/unit_riders", riders);

    PixelImage scouts = PixelImage::Blank(128, 128);
    badge(scouts, 0x2f7a7a);
    Paint(scouts, Both(Ellipse(64, 48, 48, 40), Ellipse(64, 80, 48, 40)), Solid(steel));
    Paint(scouts, Circle(64, 64, 17), Solid(Hex(0x3a6ab0)));
    Paint(scouts, Circle(64, 64, 8), Solid(dark));
    Paint(scouts, Circle(58, 58, 4), Solid(Color::White()));
    a.Save("Sprites/Icons/Castle/unit_scouts", scouts);

    // A crystal shard: ten of them make a power point.
    PixelImage shard = PixelImage::Blank(128, 128);
    Paint(shard, Polygon({{64, 4}, {100, 46}, {78, 124}, {50, 124}, {28, 46}}), Solid(Hex(0x4a2a7a)));
    Paint(shard, Polygon({{64, 14}, {92, 48}, {74, 116}, {54, 116}, {36, 48}}), {Hex(0xd0a8ff), Hex(0x7a4ad0)});
    Paint(shard, Polygon({{64, 14}, {64, 116}, {54, 116}, {36, 48}}), Solid(Color{1, 1, 1, 0.22f}));
    a.Save("Sprites/Icons/PowerShard", shard);
}

// The triumph categories: a medal on its ribbon, a letter for each.
void MakeTriumphIcons(Artist& a) {
    struct Medal {
        const char* id;
        const char* letter;
        uint32_t color;
    };
    const Medal medals[] = {{"first", "1", 0x5cc05c}, {"hunter", "H", 0xd05a3a}, {"dungeon", "D", 0x7a52b0},
                            {"veteran", "V", 0xd8a830}, {"lands", "L", 0x3a8ad0}};
    for (const Medal& m : medals) {
        PixelImage img = PixelImage::Blank(128, 128);
        const Color base = Hex(m.color);
        Paint(img, Polygon({{30, 2}, {56, 2}, {72, 56}, {46, 56}}), Solid(Darker(base, 0.7f)));
        Paint(img, Polygon({{98, 2}, {72, 2}, {56, 56}, {82, 56}}), Solid(Darker(base, 0.85f)));
        Paint(img, Circle(64, 80, 44), Solid(Hex(0x8a5a12)));
        Paint(img, Circle(64, 80, 39), {Hex(0xffe08a), Hex(0xd8a030)});
        Paint(img, Circle(64, 80, 30), {Lerp(base, Color::White(), 0.2f), Darker(base, 0.85f)});
        PixelImage letter = PixelImage::Blank(128, 128);
        a.Letters(letter, m.letter, 0.36f, Color::White());
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const int sy = y - 16; // the medal sits below the middle
                if (sy < 0 || sy >= 128) continue;
                const uint8_t* p = letter.Pixel(x, sy);
                if (p[3]) Blend(img.Pixel(x, y), Color::FromRgba8(p[0], p[1], p[2]), p[3] / 255.0f);
            }
        a.Save(std::string("Sprites/Icons/Triumphs/") + m.id, img);
    }
}

} // namespace

int main(int argc, char** argv) {
    Platform::InstallCli();
    Platform::InstallPainter();
    Platform::Cli::Parser cli("make-art", "Draws the game's sprites into the data folder");
    std::string out;
    cli.Root().Text("--data", out, "data folder to write into (default: the game's resources root)");
    if (auto code = cli.Parse(argc, argv)) return *code;
    const bool given = !out.empty();
    if (!given) out = Resources::Root();
    if (!std::filesystem::is_directory(out)) {
        std::cerr << "make-art: " << (given ? "--data: " : "") << "not a folder: " << out << "\n";
        return given ? Platform::Cli::EXIT_USAGE : 1;
    }
    TextEngine text;
    if (!text.HasFonts()) {
        std::cerr << "make-art: " << text.Error() << "\n";
        return 1;
    }
    Artist artist(out, text);
    MakeUi(artist);
    MakeIcons(artist);
    MakeUnitIcons(artist);
    MakeTriumphIcons(artist);
    MakePortraits(artist);
    const auto save = [&artist](const std::string& id, const PixelImage& img) { artist.Save(id, img); };
    MakeMonsters(save);
    MakeBackgrounds(save);
    if (!MakeClassIcons(artist, out)) return 1;
    MakeProgressionIcons(save, [&artist](PixelImage& img, const std::string& letters, float share, Color color) {
        artist.Letters(img, letters, share, color);
    });
    MakeItemArt(artist, out);
    if (!artist.WriteBorders() || artist.failed) return 1;
    std::cout << "make-art: " << artist.written << " sprites written under " << out << "/Sprites\n";
    return 0;
}
