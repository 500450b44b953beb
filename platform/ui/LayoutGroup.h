#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/UiFields.h"

namespace Platform {

class FieldTable;

// Places the active children of its object (not those being destroyed or ignoring layout) and
// offers the size they need to its own parent's layout. Measured children first, then applied
// parents first, horizontal axis before vertical, in the scene's layout pass.
class LayoutGroup : public Component {
public:
    Insets padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    bool IsLayoutComponent() const override { return true; }
    void GetLayoutSize(Axis axis, LayoutSize& size) const override { size = measured[static_cast<int>(axis)]; }
    // The children this group places, in order.
    std::vector<SceneObject*> LayoutChildren() const;

    static void Describe(FieldTable& f);

protected:
    float PaddingStart(Axis a) const { return a == Axis::Horizontal ? padding.left : padding.top; }
    float PaddingTotal(Axis a) const { return a == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom; }
    LayoutSize measured[2];
};

// A row (horizontal) or a column (vertical). Along the group's axis, children take their
// preferred sizes when there is room (extra room goes to flexible children; with childForceExpand
// every child counts as flexible), and shrink towards their minimum sizes when there is not.
// Across it, they fill the inner size when flexible or expanded, else take their preferred size
// within it. A size not controlled leaves the child's own size and only places it. Leftover
// space is shared out by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void MeasureLayout(Axis axis) override;
    void ApplyLayout(Axis axis) override;
    static void Describe(FieldTable& f);

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis) : main(mainAxis) {}

private:
    LayoutSize ChildSizes(const SceneObject& child, Axis axis) const;
    Axis main;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* TYPE_NAME = "HorizontalLayoutGroup";
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* TYPE_NAME = "VerticalLayoutGroup";
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

// Cells of one size in rows and columns. startAxis fills rows first (Horizontal) or columns
// first (Vertical) from startCorner; the constraint fixes the number of columns or rows, else as
// many columns fit the width (and rows the height) as they can. The block of cells is aligned by
// childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr const char* TYPE_NAME = "GridLayoutGroup";
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void MeasureLayout(Axis axis) override;
    void ApplyLayout(Axis axis) override;
    static void Describe(FieldTable& f);

private:
    struct Grid {
        int columns = 1;
        int rows = 1;
    };
    Grid Counts(size_t children) const;
};

// Sizes its object to what the object's components offer (a layout group's need, a label's
// text): per axis, unconstrained, the minimum or the preferred size. It sets the size while the
// layout pass measures, so a scroll view or group above sees the new size in the same pass.
class ContentSizeFitter : public Component {
public:
    static constexpr const char* TYPE_NAME = "ContentSizeFitter";
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool IsLayoutComponent() const override { return true; }
    void MeasureLayout(Axis axis) override;
    static void Describe(FieldTable& f);
};

} // namespace Platform
