/*
 * Sizes and places children in rows, columns and grids, and fits an object to its content. Each
 * axis has two steps: MeasureLayout stores the group's need in measured, which GetLayoutSize
 * offers to the parent, and ApplyLayout then divides the size the group really got. Rows and
 * columns read measured again while applying, so measuring must come first for that axis. Grids
 * work out their cell counts afresh in both steps, and the fitter acts while measuring.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutElement.h"

namespace Platform {
namespace {
void Place(SceneObject& child, Axis axis, float inset, float size) { child.Rect().SetInsetAndSize(axis, inset, size); }
// For children whose size the group does not control: the current size is passed back in, so only
// the position changes.
void PlaceKeepingSize(SceneObject& child, Axis axis, float inset) { child.Rect().SetInsetAndSize(axis, inset, child.Rect().Size(axis)); }
} // namespace

std::vector<SceneObject*> LayoutGroup::LayoutChildren() const {
    std::vector<SceneObject*> out;
    const SceneObject& o = Object();
    out.reserve(o.ChildCount());
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* c = o.Child(i);
        if (c->ActiveSelf() && !c->IsDestroyed() && !LayoutUtility::IgnoresLayout(*c)) out.push_back(c);
    }
    return out;
}

void LayoutGroup::Describe(FieldTable& f) {
    f.Field("padding", &LayoutGroup::padding);
    AnchorField(f, "childAlignment", &LayoutGroup::childAlignment);
}

// --- Rows and columns ---

LayoutSize HorizontalOrVerticalLayoutGroup::ChildSizes(const SceneObject& child, Axis axis) const {
    const bool h = axis == Axis::Horizontal;
    LayoutSize s;
    if (h ? childControlWidth : childControlHeight) {
        s = LayoutUtility::GetSizes(child, axis);
    } else {
        // An uncontrolled child can neither shrink nor grow, so minimum and preferred are both its
        // present size.
        s.min = s.preferred = child.Rect().Size(axis);
        s.flexible = 0;
    }
    // Raises the weight to at least 1 and keeps a larger one, so a child with flexible 3 still
    // gets three times the share of a child with none.
    if (h ? childForceExpandWidth : childForceExpandHeight) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::MeasureLayout(Axis axis) {
    LayoutSize total;
    auto children = LayoutChildren();
    for (SceneObject* c : children) {
        LayoutSize s = ChildSizes(*c, axis);
        // Sizes add up along the main axis, while across it the largest child decides.
        if (axis == main) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // Gaps lie between children only: three of 50 with spacing 10 need 150 + 20, before padding.
    if (axis == main && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.preferred = std::max(total.preferred, total.min);
    total.min += PaddingTotal(axis);
    total.preferred += PaddingTotal(axis);
    measured[static_cast<int>(axis)] = total;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(Axis axis) {
    const bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    const float size = Rect().Size(axis);
    const float inner = size - PaddingTotal(axis);
    const float align = AlignmentFraction(childAlignment, axis);
    auto children = LayoutChildren();
    if (axis != main) {
        for (SceneObject* c : children) {
            LayoutSize s = ChildSizes(*c, axis);
            // With inner 200, minimum 50 and preferred 120, a flexible child gets 200 and any
            // other 120; with inner 30 both get 50. The inner max keeps the upper bound from
            // falling below the lower, which std::clamp requires.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
            float start = PaddingStart(axis) + (inner - required) * align;
            // A child that keeps its own size is aligned within the space computed for it.
            if (control)
                Place(*c, axis, start, required);
            else
                PlaceKeepingSize(*c, axis, start + (required - c->Rect().Size(axis)) * align);
        }
        return;
    }
    // Along the axis, measured this pass (children first): the totals include the padding.
    const LayoutSize& total = measured[static_cast<int>(axis)];
    float pos = PaddingStart(axis);
    // The defaults give every child exactly its preferred size; the branches below change one of
    // them at most.
    float perFlexible = 0, towardsPreferred = 1;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // Nobody can grow, so the surplus moves the whole row by the alignment. Otherwise flexible
        // children absorb it: 100 spare over a total weight of 2 adds 50 per unit.
        if (total.flexible <= 0)
            pos += surplus * align;
        else
            perFlexible = surplus / total.flexible;
    } else if (total.preferred > total.min) {
        // How far children get from minimum to preferred: totals of 100 and 200 in a size of 150
        // give 0.5. Below the total minimum it stops at 0, and the children run past the end.
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    for (SceneObject* c : children) {
        LayoutSize s = ChildSizes(*c, axis);
        float childSize = s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
        // An uncontrolled child keeps its size inside its slot: 40 wide in a slot of 100, centred,
        // it starts 30 in. pos then advances by the slot, not by the child.
        if (control)
            Place(*c, axis, pos, childSize);
        else
            PlaceKeepingSize(*c, axis, pos + (childSize - c->Rect().Size(axis)) * align);
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Describe(FieldTable& f) {
    // Describe is static, so the base version runs only because it is called here; without it
    // padding and childAlignment would not be described.
    LayoutGroup::Describe(f);
    f.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    f.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    f.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    f.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    f.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

// --- Grid ---

GridLayoutGroup::Grid GridLayoutGroup::Counts(size_t n) const {
    // At least one, so an empty grid still measures as one cell and no division below meets a
    // zero.
    const int count = static_cast<int>(std::max<size_t>(n, 1));
    auto fit = [&](Axis a) {
        // n cells need only n - 1 gaps, so one spacing is added to the room: 320 with cells of 100
        // and spacing 10 gives 330 / 110 = 3. The small margin keeps rounding errors from losing a
        // cell that just fits.
        const float room = Rect().Size(a) - PaddingTotal(a) + spacing[a];
        const float step = cellSize[a] + spacing[a];
        return step > 0 ? std::max(1, static_cast<int>(std::floor((room + 0.001f) / step))) : 1;
    };
    // Rounds up, so a part-filled line counts: 7 children in lines of 3 need 3 lines.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    const int fixed = std::max(1, constraintCount);
    Grid g;
    if (constraint == Constraint::FixedColumnCount) {
        // Columns that would stay empty are not counted, so two children under a limit of five are
        // aligned as a block of two.
        g.columns = std::min(fixed, count);
        g.rows = ceilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        g.rows = std::min(fixed, count);
        g.columns = ceilDiv(count, fixed);
    } else if (startAxis == Axis::Horizontal) {
        g.columns = std::min(fit(Axis::Horizontal), count);
        g.rows = ceilDiv(count, g.columns);
    } else {
        g.rows = std::min(fit(Axis::Vertical), count);
        g.columns = ceilDiv(count, g.rows);
    }
    return g;
}

void GridLayoutGroup::MeasureLayout(Axis axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    auto extent = [&](int cells) { return PaddingTotal(axis) + cellSize[axis] * static_cast<float>(cells) + spacing[axis] * static_cast<float>(std::max(0, cells - 1)); };
    LayoutSize s;
    const int fixed = std::max(1, constraintCount);
    if (axis == Axis::Horizontal) {
        if (constraint == Constraint::FixedColumnCount) {
            s.min = s.preferred = extent(std::min(fixed, std::max(n, 1)));
        } else if (constraint == Constraint::FixedRowCount) {
            s.min = s.preferred = extent((std::max(n, 1) + fixed - 1) / fixed);
        } else {
            s.min = extent(1);
            // Without a constraint the grid asks for a roughly square block: 7 children prefer 3
            // columns, though one is enough as a minimum.
            s.preferred = extent(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(std::max(n, 1))))));
        }
    } else {
        // The width is known by now: as many rows as the columns that fit it need.
        s.min = s.preferred = extent(Counts(static_cast<size_t>(n)).rows);
    }
    measured[static_cast<int>(axis)] = s;
}

void GridLayoutGroup::ApplyLayout(Axis axis) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    Grid g = Counts(children.size());
    // perLine is how many children go down before the next line starts, while cells is the block's
    // extent on the axis being applied; they differ when that axis is not startAxis.
    const int perLine = startAxis == Axis::Horizontal ? g.columns : g.rows;
    const int cells = axis == Axis::Horizontal ? g.columns : g.rows;
    const float used = cellSize[axis] * static_cast<float>(cells) + spacing[axis] * static_cast<float>(cells - 1);
    const float start = PaddingStart(axis) + (Rect().Size(axis) - PaddingTotal(axis) - used) * AlignmentFraction(childAlignment, axis);
    const bool flip = axis == Axis::Horizontal ? (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight)
                                               : (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight);
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // With three per line, index 4 is the second child of the second line: along 1, across 1.
        const int along = index % perLine, across = index / perLine;
        int cell = (axis == startAxis) ? along : across;
        // Mirrors the cell within the block for a start corner on the far side: of 3 cells, 0
        // becomes 2.
        if (flip) cell = cells - 1 - cell;
        Place(*children[i], axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

void GridLayoutGroup::Describe(FieldTable& f) {
    LayoutGroup::Describe(f);
    f.Field("cellSize", &GridLayoutGroup::cellSize);
    f.Field("spacing", &GridLayoutGroup::spacing);
    f.Enum("startCorner", &GridLayoutGroup::startCorner,
           {{"UpperLeft", Corner::UpperLeft}, {"UpperRight", Corner::UpperRight}, {"LowerLeft", Corner::LowerLeft}, {"LowerRight", Corner::LowerRight}});
    f.Enum("startAxis", &GridLayoutGroup::startAxis, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    f.Enum("constraint", &GridLayoutGroup::constraint,
           {{"Flexible", Constraint::Flexible}, {"FixedColumnCount", Constraint::FixedColumnCount}, {"FixedRowCount", Constraint::FixedRowCount}});
    f.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

// --- Fitter ---

void ContentSizeFitter::MeasureLayout(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    // Leaves this axis at the size it already has.
    if (mode == FitMode::Unconstrained) return;
    // A group on this object may come after the fitter in the measuring order: measure it now.
    for (auto* g : Object().GetComponents<LayoutGroup>())
        if (g->IsActiveAndEnabled()) g->MeasureLayout(axis);
    // Read after the groups have measured, since they offer their stored result; a LayoutElement
    // on this object can still override it.
    LayoutSize s = LayoutUtility::GetSizes(Object(), axis);
    Rect().SetSize(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

void ContentSizeFitter::Describe(FieldTable& f) {
    f.Enum("horizontalFit", &ContentSizeFitter::horizontalFit,
           {{"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize}});
    f.Enum("verticalFit", &ContentSizeFitter::verticalFit,
           {{"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize}, {"PreferredSize", FitMode::PreferredSize}});
}

} // namespace Platform
