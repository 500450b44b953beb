// make-art: draws the game's own sprites (panels, buttons, frames, icons as shapes with initials,
// the members' portraits, the monsters, the quest backgrounds, the items' icons, and the class,
// power, skill, power tree and castle building icons the configuration names) into <data>/Sprites
// and writes their 9-slice borders to Sprites/Borders.json. The output is committed; run again
// after changing a shape here.
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "platform/system/FileSizeSignal.h"
#include "platform/painter/Install.h"
#include "platform/painter/TextEngine.h"
#include "platform/system/Resources.h"
#include "Artist.h"

using namespace MakeArt;

int main(int argc, char** argv) {
    Platform::InstallCli();
    Platform::IgnoreFileSizeSignal(); // a write over the size limit fails with an error, not a death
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
    if (!DrawEverySprite(artist, out)) return 1;
    if (!artist.WriteBorders() || artist.failed) return 1;
    std::cout << "make-art: " << artist.written << " sprites written under " << out << "/Sprites\n";
    return 0;
}
