#pragma once
#include <functional>
#include <string>

#include "platform/painter/PixelImage.h"

namespace MakeArt {

// Writes one sprite under its resource id ("Sprites/Monsters/mrat001").
using SaveSprite = std::function<void(const std::string& id, const Platform::PixelImage& image)>;

// The monsters the configuration names (Sprites/Monsters, bosses under Monsters/Bosses): one
// figure a kind (beast, humanoid, flyer, spirit, elemental, golem, dragon, walking tree) with its
// own colours and gear; bosses stand in a glow.
void MakeMonsters(const SaveSprite& save);

// The quest backgrounds the configuration names (Sprites/Backgrounds): the four regions, the
// main campaign's chapters and the dungeons' halls, as layered landscapes and stone halls.
void MakeBackgrounds(const SaveSprite& save);

} // namespace MakeArt
