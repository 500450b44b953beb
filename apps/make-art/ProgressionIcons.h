#pragma once
#include <functional>
#include <string>

#include "platform/painter/PixelImage.h"
#include "platform/scene/Color.h"

namespace MakeArt {

// Writes one sprite under its resource id ("Sprites/Icons/Powers/pwar001").
using SaveIcon = std::function<void(const std::string& id, const Platform::PixelImage& image)>;
// Draws initials centred on an image, taking `heightShare` of its height.
using DrawLetters = std::function<void(Platform::PixelImage& image, const std::string& letters, float heightShare, Platform::Color color)>;

// The progression icons the configuration names: the 15 powers of each class (a medallion in the
// class's colour with one of five emblems, gold from rank 11), the classes' tree crests, the four
// skills and the castle's buildings (a tower or a hall with the building's initials).
void MakeProgressionIcons(const SaveIcon& save, const DrawLetters& letters);

} // namespace MakeArt
