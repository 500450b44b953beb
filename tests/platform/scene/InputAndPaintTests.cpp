/*
 * Feeds taps, drags, wheel turns, text and keys into the loop's input queue and checks which
 * component of the scene receives them, then checks what the same tree paints. Events wait in the
 * queue until Frame delivers them in the order they arrived, so several can be queued ahead of one
 * frame. Three small components record what reaches them: one is hit and painted, one takes drags
 * and the wheel, one takes focus and text. Raycast can be asked directly, without a frame, and
 * sees the tree as it stands.
 */
#include "SceneTestSupport.h"

#include "platform/scene/CanvasGroup.h"

using namespace Platform;
using namespace SceneTest;

namespace {

// A filled rect that can be hit; counts its clicks.
class Tile : public Component {
public:
    Color color = Color::White();
    bool clip = false;
    int clicks = 0;
    bool IsRaycastTarget() const override { return true; }
    bool OnPointerDown(const PointerEvent&) override { return true; }
    void OnPointerClick(const PointerEvent&) override {
        // The click arrives even when a group has turned interaction off, so the component has to
        // ask for itself. This is how a dead button still keeps the tap from what lies beneath.
        if (Object().IsInteractable()) ++clicks;
    }
    bool ClipsChildren() const override { return clip; }
    // The alpha in the context already holds that of the groups above, so the tile only multiplies
    // its own colour by it.
    void Paint(PaintContext& ctx) override { ctx.list.AddRect(ctx.rect, color.MultipliedAlpha(ctx.alpha)); }
};

// Takes drags and the wheel, as a scroll view would.
class Dragger : public Component {
public:
    Log events;
    bool OnBeginDrag(const PointerEvent&) override {
        // Returning true claims the drag, and the moves and the end that follow come to this
        // component.
        events.push_back("begin");
        return true;
    }
    void OnDrag(const PointerEvent& e) override { events.push_back("drag " + std::to_string(static_cast<int>(e.delta.y))); }
    void OnEndDrag(const PointerEvent&) override { events.push_back("end"); }
    bool OnScroll(const ScrollEvent& e) override {
        events.push_back("wheel " + std::to_string(static_cast<int>(e.delta.y)));
        return true;
    }
};

// Takes focus when tapped and collects what is typed.
class Field : public Component {
public:
    std::string text;
    bool focused = false;
    bool IsRaycastTarget() const override { return true; }
    bool OnPointerDown(const PointerEvent&) override { return true; }
    // Focus is asked for on the click and confirmed through OnFocusChanged, which also reports its
    // loss.
    void OnPointerClick(const PointerEvent&) override { GetScene().SetFocus(this); }
    void OnTextInput(std::string_view t) override { text += t; }
    void OnKeyDown(Key k) override {
        if (k == Key::Backspace && !text.empty()) text.resize(text.size() - (static_cast<unsigned char>(text.back()) >= 0x80 ? 2 : 1));
    }
    void OnFocusChanged(bool f) override { focused = f; }
};

class InputTest : public SceneFixture {
protected:
    // The rect is in the parent's space. Later siblings lie above earlier ones, so the order of
    // calls decides who is hit first.
    SceneObject& Place(const char* name, Rect r, SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.Rect().SetRectInParent(r);
        return o;
    }
};

TEST_F(InputTest, TheTopmostTargetTakesTheTapAndGroupsDecideWhatCanBeHit) {
    auto& low = Place("Low", {100, 100, 400, 400}).AddComponent<Tile>();
    SceneObject& highObject = Place("High", {300, 300, 400, 400});
    auto& high = highObject.AddComponent<Tile>();

    // The squares overlap from 300 to 500 on both axes, so (350, 350) is in both while (150, 150)
    // is only in the lower one.
    EXPECT_EQ(scene.Raycast({350, 350}).target, &high) << "the later sibling is painted above";
    EXPECT_EQ(scene.Raycast({150, 150}).target, &low);
    EXPECT_FALSE(scene.Raycast({50, 50}));
    loop.GetInput().Tap({350, 350});
    Frame();
    EXPECT_EQ(high.clicks, 1);
    EXPECT_EQ(low.clicks, 0);

    auto& group = highObject.AddComponent<CanvasGroup>();
    group.interactable = false;
    loop.GetInput().Tap({350, 350});
    Frame();
    EXPECT_EQ(high.clicks, 1) << "not interactable: the tap is taken but does nothing";
    EXPECT_EQ(low.clicks, 0) << "and it does not fall through";
    EXPECT_FALSE(highObject.IsInteractable());

    group.blocksRaycasts = false;
    EXPECT_EQ(scene.Raycast({350, 350}).target, &low);
    highObject.SetActive(false);
    // Blocking is switched back on so that inactivity alone accounts for the miss.
    group.blocksRaycasts = true;
    EXPECT_EQ(scene.Raycast({350, 350}).target, &low) << "inactive objects are not hit";
}

TEST_F(InputTest, AClippingParentHidesWhatLiesOutsideIt) {
    SceneObject& viewport = Place("Viewport", {0, 0, 500, 500});
    viewport.AddComponent<Tile>().clip = true;
    auto& row = Place("Row", {0, 450, 500, 200}, &viewport).AddComponent<Tile>();
    EXPECT_EQ(scene.Raycast({10, 470}).target, &row);
    // The row covers y from 450 to 650 but the viewport ends at 500: 470 is inside both, while 600
    // is in the row only and hits nothing.
    EXPECT_FALSE(scene.Raycast({10, 600})) << "the part of the row below the viewport";
}

TEST_F(InputTest, APressThatBecomesADragGoesToTheDragTargetAndDoesNotClick) {
    SceneObject& list = Place("List", {0, 0, 1080, 1000});
    // The pointer lands on the cell, whose tile handles neither drags nor the wheel, so both have
    // to travel up to this parent.
    auto& dragger = list.AddComponent<Dragger>();
    auto& cell = Place("Cell", {0, 0, 1080, 200}, &list).AddComponent<Tile>();
    Input& in = loop.GetInput();
    in.PointerDown({100, 100});
    in.PointerMove({100, 105}); // within the threshold: still a press
    in.PointerMove({100, 160});
    in.PointerUp({100, 160});
    in.Wheel({100, 100}, {0, -2});
    Frame();
    // The first move of 5 starts no drag. The second does, and its delta counts from the previous
    // move and not from the press: 160 - 105 = 55.
    EXPECT_EQ(dragger.events, (Log{"begin", "drag 55", "end", "wheel -2"}));
    EXPECT_EQ(cell.clicks, 0);

    in.PointerDown({100, 100});
    // The cell ends at y = 200, so this release is no click; the single click counted below is the
    // tap's.
    in.PointerUp({100, 300}); // released off the cell
    in.Tap({100, 150});
    Frame();
    EXPECT_EQ(cell.clicks, 1);
}

TEST_F(InputTest, TheFocusedFieldGetsTextAndKeysUntilAPressElsewhere) {
    auto& field = Place("Name", {0, 0, 500, 100}).AddComponent<Field>();
    auto& other = Place("Ok", {0, 500, 500, 100}).AddComponent<Tile>();
    Input& in = loop.GetInput();
    in.Text("ignored: nothing has focus");
    in.Tap({10, 10});
    in.Text("Alé");
    // "Alé" is four bytes. The first press takes the two of "é" and the second takes "l", which
    // leaves "A".
    in.KeyDown(Key::Backspace);
    in.KeyUp(Key::Backspace);
    in.KeyDown(Key::Backspace);
    Frame();
    EXPECT_TRUE(field.focused);
    EXPECT_EQ(field.text, "A") << "typed text, then two key presses, in arrival order";
    // The press moves focus away before "lost" is delivered, so that text reaches nobody, while
    // the tile still gets its click.
    in.Tap({10, 510});
    in.Text("lost");
    Frame();
    EXPECT_FALSE(field.focused);
    EXPECT_EQ(scene.Focused(), nullptr);
    EXPECT_EQ(other.clicks, 1);
}

TEST_F(InputTest, TheBackKeyIsHeldUntilReleasedAndPressedOnlyInItsFirstFrame) {
    Input& in = loop.GetInput();
    in.KeyDown(Key::Back);
    Frame();
    EXPECT_TRUE(in.IsKeyHeld(Key::Back));
    // Both questions are about the frame just run: held stays true until the release is delivered,
    // pressed is true for one frame only.
    EXPECT_TRUE(in.WasKeyPressed(Key::Back));
    Frame();
    EXPECT_TRUE(in.IsKeyHeld(Key::Back));
    EXPECT_FALSE(in.WasKeyPressed(Key::Back));
    in.KeyUp(Key::Back);
    Frame();
    EXPECT_FALSE(in.IsKeyHeld(Key::Back));
}

TEST_F(InputTest, PaintingFollowsTheTreeWithGroupAlphaAndClipping) {
    SceneObject& panel = Place("Panel", {0, 0, 1000, 1000});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& back = panel.AddComponent<Tile>();
    back.clip = true;
    Place("A", {10, 10, 100, 100}, &panel).AddComponent<Tile>().color = Color::FromRgba8(255, 0, 0);
    Place("Hidden", {0, 0, 10, 10}, &panel).SetActive(false);
    SceneObject& faded = Place("Faded", {0, 0, 10, 10}, &panel);
    // Nothing under an alpha of 0 adds a command, so this tile is absent from the list below.
    faded.AddComponent<CanvasGroup>().alpha = 0;
    faded.AddComponent<Tile>();
    // Active itself, but its parent is not, so it is not painted either.
    scene.CreateObject("Under hidden", panel.FindChild("Hidden")).AddComponent<Tile>();

    DrawList list;
    Frame(1.0 / 60, &list);
    auto& cmds = list.Commands();
    // The panel's rect, the clip, the red tile and the end of the clip. The panel's own rect comes
    // before the clip, which therefore bounds its children and not itself.
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(std::get<DrawRect>(cmds[0]).color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(std::get<ClipPush>(cmds[1]).rect, (Rect{0, 0, 1000, 1000}));
    EXPECT_EQ(std::get<DrawRect>(cmds[2]).rect, (Rect{10, 10, 100, 100}));
    EXPECT_EQ(std::get<DrawRect>(cmds[2]).color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(std::holds_alternative<ClipPop>(cmds[3]));
    // Alphas multiply down the tree: 0.5 * 0 = 0.
    EXPECT_FLOAT_EQ(scene.EffectiveAlpha(faded), 0);
}

} // namespace
