/*
 * Compiles small templates from strings, runs a frame so that layout takes place, and compares the
 * resulting rectangles with figures worked out by hand. Children supplies the same three offers of
 * minimum and preferred size to many group settings, and Show turns a rectangle into text for the
 * comparison. Later tests add a size fitter, whose own size must follow from the content, and
 * check both the ordinary pass and a forced rebuild.
 */
#include "UiTestSupport.h"

#include <cstdio>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

using namespace Platform;
using namespace UiTest;

namespace {

class LayoutTest : public UiFixture {};

std::string Show(const Rect& r) {
    char b[64];
    // %g keeps six significant digits, which is why a third of a unit shows up as 46.6667 in the
    // expected strings and float noise does not.
    std::snprintf(b, sizeof b, "%g,%g %gx%g", r.x, r.y, r.width, r.height);
    return b;
}

// Three children offering min/preferred sizes on both axes; the group and parent size vary.
std::string Children(const char* a = "20,50", const char* b = "20,100", const char* c = "20,150") {
    // Each pair is "minimum,preferred" and is used for both width and height. The object's own
    // size of 70 by 40 matters only where the group does not control child sizes.
    auto child = [](const char* name, const char* sizes) {
        std::string minS = std::string(sizes).substr(0, std::string(sizes).find(','));
        std::string prefS = std::string(sizes).substr(std::string(sizes).find(',') + 1);
        return std::string("<Object name=\"") + name + "\" size=\"70,40\"><LayoutElement minWidth=\"" + minS + "\" minHeight=\"" + minS +
               "\" preferredWidth=\"" + prefS + "\" preferredHeight=\"" + prefS + "\"/></Object>";
    };
    return child("A", a) + child("B", b) + child("C", c);
}

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    struct Case {
        const char* name;
        std::string group;  // the group element
        const char* size;   // the parent's size
        std::string children;
        std::vector<const char*> rects; // A, B, C in the parent's space
    };
    // Left, top, right, bottom. A parent of 1000 by 500 leaves an inner area of 960 by 440
    // starting at (10, 20), the basis of the row and column figures below.
    const std::string pad = R"(padding="10,20,30,40" spacing="10")";
    // Sharing extra height: 440 - (300 preferred + 20 spacing) = 120, or 40 more for each child,
    // giving 90, 140 and 190. Too narrow at 200: 140 is left for children between a minimum of 60
    // and a preferred 300, so each gets a third of its own range, such as 20 + 80 / 3 = 46.6667
    // for B. At 100 the children keep their minimum of 20 and run past the padding.
    const std::vector<Case> cases = {
        {"column at preferred heights, widths filled", "<VerticalLayoutGroup " + pad + R"( childForceExpandHeight="false"/>)", "1000,500", Children(),
         {"10,20 960x50", "10,80 960x100", "10,190 960x150"}},
        {"column sharing the extra height", "<VerticalLayoutGroup " + pad + "/>", "1000,500", Children(),
         {"10,20 960x90", "10,120 960x140", "10,270 960x190"}},
        {"column aligned to the bottom right, widths preferred",
         "<VerticalLayoutGroup " + pad + R"( childAlignment="LowerRight" childForceExpandWidth="false" childForceExpandHeight="false"/>)", "1000,500",
         Children(), {"920,140 50x50", "870,200 100x100", "820,310 150x150"}},
        {"row centred, heights preferred",
         "<HorizontalLayoutGroup " + pad + R"( childAlignment="MiddleCenter" childForceExpandWidth="false" childForceExpandHeight="false"/>)",
         "1000,500", Children(), {"330,215 50x50", "390,190 100x100", "500,165 150x150"}},
        {"row too narrow: between minimum and preferred", "<HorizontalLayoutGroup " + pad + R"( childForceExpandWidth="false"/>)", "200,500",
         Children(), {"10,20 30x440", "50,20 46.6667x440", "106.667,20 63.3333x440"}},
        {"row too narrow for the minimum", "<HorizontalLayoutGroup " + pad + R"( childForceExpandWidth="false"/>)", "100,500", Children(),
         {"10,20 20x440", "40,20 20x440", "70,20 20x440"}},
        {"sizes not controlled: placed only",
         "<VerticalLayoutGroup " + pad + R"( childControlWidth="false" childControlHeight="false" childForceExpandWidth="false" childForceExpandHeight="false" childAlignment="UpperCenter"/>)",
         "1000,500", Children(), {"455,20 70x40", "455,70 70x40", "455,120 70x40"}},
        {"grid filling rows", R"(<GridLayoutGroup cellSize="100,80" spacing="10,5" padding="10"/>)", "350,500", Children() + Children(),
         {"10,10 100x80", "120,10 100x80", "230,10 100x80"}},
        {"grid from the lower right, columns first",
         R"(<GridLayoutGroup cellSize="100,80" spacing="10,5" startCorner="LowerRight" startAxis="Vertical" constraint="FixedRowCount" constraintCount="2"/>)",
         "400,400", Children(), {"110,85 100x80", "110,0 100x80", "0,85 100x80"}},
        {"grid of two columns, centred",
         R"(<GridLayoutGroup cellSize="100,80" constraint="FixedColumnCount" constraintCount="2" childAlignment="UpperCenter"/>)", "400,400",
         Children(), {"100,0 100x80", "200,0 100x80", "100,80 100x80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = std::string("<Object name=\"Group\" anchor=\"0,0\" pivot=\"0,0\" size=\"") + c.size + "\">" + c.group + c.children + "</Object>";
        SceneObject& g = Templates::Compile(xml, "group.xml")->Instantiate(scene.Root());
        h.Frame();
        // The loop follows the expected rectangles, not the children, so the grid with six
        // children has only its first three checked.
        for (size_t i = 0; i < c.rects.size(); ++i) EXPECT_EQ(Show(g.Child(i)->Rect().RectInParent()), c.rects[i]) << "child " << i;
        g.Destroy();
        h.Frame();
    }
}

TEST_F(LayoutTest, AGridOffersTheRowsItsWidthNeeds) {
    // The width is fixed at 350 and only the height is fitted. Inside the padding are 330 units,
    // enough for three cells and two gaps (320), so the height has to be derived from the column
    // count.
    SceneObject& g = Templates::Compile(std::string(R"(<Object name="Grid" anchor="0,0" pivot="0,0" size="350,0">
  <ContentSizeFitter verticalFit="PreferredSize"/>
  <GridLayoutGroup cellSize="100,80" spacing="10,5" padding="10"/>)") + Children() + Children() + Children() + "</Object>",
                                        "grid.xml")
                         ->Instantiate(scene.Root());
    h.Frame();
    EXPECT_FLOAT_EQ(g.Rect().Size(Axis::Vertical), 10 + 3 * 80 + 2 * 5 + 10) << "9 cells, 3 a row";
    // The ninth cell is in the third column and third row: 10 + 2 * 110 = 230 and 10 + 2 * 85 =
    // 180.
    EXPECT_EQ(Show(g.Child(8)->Rect().RectInParent()), "230,180 100x80");
}

// A column of wrapped labels. The fitter comes after the group on its object, so the pass
// measures it first: it must not read the group's size from the frame before.
constexpr const char* COLUMN = R"(<Object name="Column" anchor="0,0" pivot="0,0" size="500,0">
  <VerticalLayoutGroup padding="10" spacing="4" childForceExpandHeight="false"/>
  <ContentSizeFitter verticalFit="PreferredSize"/>
  <Object name="One"><Label text="short" fontSize="40"/></Object>
  <Object name="Two"><Label text="one two three four five six" fontSize="40"/></Object>
  <Object name="Three"><LayoutElement preferredHeight="100"/></Object>
</Object>)";

TEST_F(LayoutTest, AFitterSizesItsObjectToWhatItsContentNeeds) {
    SceneObject& column = Templates::Compile(COLUMN, "column.xml")->Instantiate(scene.Root());
    h.Frame();
    // Labels of 40 are 48 high a line, 22 wide a letter: 480 inner units hold 21 letters.
    EXPECT_FLOAT_EQ(column.Rect().Size(Axis::Vertical), 10 + 48 + 4 + 96 + 4 + 100 + 10);
    EXPECT_FLOAT_EQ(column.Find("Three")->Rect().RectInParent().y, 10 + 48 + 4 + 96 + 4);

    // A change shows after the next pass, or at once with a forced rebuild.
    column.Find("One")->GetComponent<Label>()->SetText("a much longer first line that wraps twice over here");
    // No frame runs between the new text and the check, so the new height can only come from this
    // call. The text breaks into lines of 19, 21 and 9 letters: three lines of 48 make 144.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(column.Rect().Size(Axis::Vertical), 10 + 144 + 4 + 96 + 4 + 100 + 10);
    column.Find("Two")->SetActive(false);
    h.Frame();
    // An inactive child gives up its spacing along with its height, so one gap of 4 remains
    // instead of two.
    EXPECT_FLOAT_EQ(column.Rect().Size(Axis::Vertical), 10 + 144 + 4 + 100 + 10);

    // Fitting a label's width to its text.
    SceneObject& tag = scene.CreateObject("Tag");
    tag.AddComponent<Label>().SetText("Level 12");
    tag.AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    h.Frame();
    // Eight letters at the default font size of 36, each 0.55 of the size wide.
    EXPECT_FLOAT_EQ(tag.Rect().Size(Axis::Horizontal), 8 * 36 * 0.55f);
}

} // namespace
