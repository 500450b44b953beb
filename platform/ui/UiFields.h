#pragma once
#include <string>
#include <string_view>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Geometry.h"

namespace Platform {

// An image by sprite id: a resource path under data/ without extension ("Sprites/UI/Panel" is
// data/Sprites/UI/Panel.png). Set from a template, the image must exist; set from code, a
// missing one is drawn as a plain shape.
struct SpriteRef {
    std::string path;
    SpriteRef() = default;
    SpriteRef(std::string p) : path(std::move(p)) {}
    SpriteRef(const char* p) : path(p) {}
    bool Empty() const { return path.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

// Where content sits in a rect, for layout groups.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The fraction of free space before the content on an axis: 0 at the left or top, 1 at the right or bottom.
float AlignmentFraction(TextAnchor anchor, Axis axis);

namespace FieldText {
// "" for none; a sprite that has no PNG under data/ is a FieldValueError.
SpriteRef ParseSpriteRef(std::string_view text);
// "all" or "left,top,right,bottom".
Insets ParseInsets(std::string_view text);

template <>
struct Traits<SpriteRef> {
    static SpriteRef Parse(std::string_view t) { return ParseSpriteRef(t); }
};
template <>
struct Traits<Insets> {
    static Insets Parse(std::string_view t) { return ParseInsets(t); }
};
} // namespace FieldText

// A TextAnchor field, by the enum's names.
template <class C>
void AnchorField(FieldTable& f, std::string_view name, TextAnchor C::*member) {
    using A = TextAnchor;
    f.Enum(name, member,
           {{"UpperLeft", A::UpperLeft}, {"UpperCenter", A::UpperCenter}, {"UpperRight", A::UpperRight},
            {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
            {"LowerLeft", A::LowerLeft}, {"LowerCenter", A::LowerCenter}, {"LowerRight", A::LowerRight}});
}

} // namespace Platform
