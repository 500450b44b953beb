/*
 * Exercises toggles, sliders, scrolling lists, input fields, link labels and images on a headless
 * scene. Each test builds its objects in code or from a template string, sends taps, keys or
 * pointer events, and runs a frame before reading the results. Listeners record what the widgets
 * announce, so the tests check the number and order of notifications as well as the final values.
 * Positions are chosen so that expected values can be worked out from the rectangles.
 */
#include "UiTestSupport.h"

#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace Platform;
using namespace UiTest;

namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, AToggleGroupKeepsOneToggleOnAndTellsEachChange) {
    SceneObject& row = Place("Tabs", {0, 0, 900, 200});
    auto& group = row.AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    std::vector<Toggle*> tabs;
    for (const char* name : {"A", "B", "C"}) {
        // The count of tabs so far sets the position: A, B and C start at 0, 300 and 600, filling
        // the 900-wide row without overlap, so a tap on one cannot hit another.
        auto& t = Place(name, {static_cast<float>(tabs.size()) * 300, 0, 300, 200}, &row).AddComponent<Toggle>();
        t.SetGroup(&group);
        // The name is captured by value because the loop variable is gone by the time a toggle
        // fires; events is captured by reference and outlives the taps.
        t.onValueChanged.Add([&events, name](bool on) { events.push_back(std::string(name) + (on ? ":on" : ":off")); });
        tabs.push_back(&t);
    }
    h.Frame(); // the group starts: with none on, the first is switched on
    EXPECT_TRUE(tabs[0]->IsOn());
    EXPECT_EQ(events, (std::vector<std::string>{"A:on"}));

    events.clear();
    ASSERT_TRUE(h.Tap("Tabs/B"));
    // The toggle that loses goes off before the tapped one announces itself, so in between a
    // listener may hear that one is off without yet hearing of a new one.
    EXPECT_EQ(events, (std::vector<std::string>{"A:off", "B:on"}));
    ASSERT_TRUE(h.Tap("Tabs/B"));
    EXPECT_TRUE(tabs[1]->IsOn()) << "the one that is on cannot be switched off by a tap";
    // Exclusivity also holds for changes made from code, not just for taps.
    tabs[2]->SetIsOn(true);
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{tabs[2]});

    group.allowSwitchOff = true;
    ASSERT_TRUE(h.Tap("Tabs/C"));
    EXPECT_FALSE(group.AnyTogglesOn());

    tabs[0]->Object().SetActive(false); // leaves the group
    tabs[1]->SetIsOn(true);
    // A is now on while B is on too. That is allowed because A, being inactive, no longer counts
    // among the group's toggles, which leaves two.
    tabs[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(tabs[1]->IsOn()) << "a toggle outside the active group does not switch the others";
    EXPECT_EQ(group.Toggles().size(), 2u);
}

TEST_F(WidgetTest, ASliderValueStaysInItsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float min, max;
        bool whole;
        float set;
        float value, normalized;
    };
    // Whole numbers round 14.6 to 15, halfway through 10..20. An empty range, 5..5, normalises to
    // 0 instead of dividing by zero. A reversed range runs downwards: (0.25 - 1) / (0 - 1) = 0.75.
    // NaN, which compares false with everything, ends up at the minimum.
    const std::vector<Case> cases = {
        {0, 1, false, 0.5f, 0.5f, 0.5f}, {0, 1, false, 2, 1, 1},         {0, 1, false, -1, 0, 0},
        {10, 20, true, 14.6f, 15, 0.5f}, {10, 20, true, 25, 20, 1},     {5, 5, false, 7, 5, 0},
        {1, 0, false, 0.25f, 0.25f, 0.75f}, {0, 1, false, nan, 0, 0},
    };
    for (const auto& c : cases) {
        SceneObject& o = scene.CreateObject("Slider");
        auto& s = o.AddComponent<Slider>();
        s.wholeNumbers = c.whole;
        // The range and rounding are set before the value, because SetValue clamps against
        // whatever range is in force at that moment.
        s.SetRange(c.min, c.max);
        s.SetValue(c.set);
        EXPECT_EQ(s.GetValue(), c.value) << c.min << ".." << c.max << " set " << c.set;
        EXPECT_FLOAT_EQ(s.GetNormalizedValue(), c.normalized) << c.min << ".." << c.max << " set " << c.set;
        o.Destroy();
    }

    // The range moving under the value pulls it in, and says so once.
    auto& s = scene.CreateObject("Volume").AddComponent<Slider>();
    // Set before the listener is added, so this change is not counted. The one notification comes
    // from the range shrinking; setting 0.5 again changes nothing and stays silent.
    s.SetValue(0.8f);
    int changes = 0;
    s.onValueChanged.Add([&](float) { ++changes; });
    s.SetRange(0, 0.5f);
    EXPECT_EQ(s.GetValue(), 0.5f);
    s.SetValue(0.5f);
    EXPECT_EQ(changes, 1);
}

TEST_F(WidgetTest, ASliderFollowsThePointerAndShowsItsValue) {
    SceneObject& o = Place("Slider", {100, 800, 800, 60});
    SceneObject& area = Place("FillArea", {0, 0, 800, 60}, &o);
    SceneObject& fill = Place("Fill", {0, 0, 0, 60}, &area);
    auto& s = o.AddComponent<Slider>();
    // The fill is driven through its anchors inside FillArea, so its anchorMax.x equals the
    // normalised value: 0.75 for 7.5 out of 10.
    s.fillRect.Reset(&fill);
    s.SetRange(0, 10);
    ASSERT_TRUE(h.Tap("Slider"));
    EXPECT_FLOAT_EQ(s.GetValue(), 5) << "a press at the middle";
    Input& in = h.Loop().GetInput();
    // The slider spans x 100 to 900. Letting go at 700 gives (700 - 100) / 800 = 0.75 of the
    // range, wherever the press began.
    in.PointerDown({300, 830});
    in.PointerMove({700, 830});
    in.PointerUp({700, 830});
    h.Frame();
    EXPECT_FLOAT_EQ(s.GetValue(), 7.5f);
    EXPECT_FLOAT_EQ(fill.Rect().anchorMax.x, 0.75f);
    s.interactable = false;
    // If the slider still listened, x 150 would set it to 0.625, so an unchanged 7.5 shows that
    // the tap was ignored.
    in.Tap({150, 830});
    h.Frame();
    EXPECT_FLOAT_EQ(s.GetValue(), 7.5f);
}

// A list of `rows` rows 300 high in a 1000-high view, its content sized by a fitter.
constexpr const char* LIST = R"(<Object name="List" anchor="0,0" pivot="0,0" position="40,200" size="1000,1000">
  <ScrollRect content="Content" scrollSensitivity="50"/>
  <Object name="Content" anchorMin="0,0" anchorMax="1,0" pivot="0.5,0" size="0,0">
    <ContentSizeFitter verticalFit="PreferredSize"/>
    <VerticalLayoutGroup childForceExpandHeight="false"/>
  </Object>
</Object>)";

class ScrollTest : public WidgetTest {
protected:
    // Both stay null until Build has run, so each test must call it before using them or Offset.
    ScrollRect* list = nullptr;
    SceneObject* content = nullptr;
    void Build(int rows) {
        SceneObject& o = Templates::Compile(LIST, "list.xml")->Instantiate(scene.Root());
        list = o.GetComponent<ScrollRect>();
        content = o.Find("Content");
        for (int i = 0; i < rows; ++i) {
            SceneObject& row = scene.CreateObject("Row" + std::to_string(i), content);
            row.AddComponent<LayoutElement>().preferredHeight = 300;
            // The button makes each row something that a tap can land on, which the clipping
            // checks need.
            row.AddComponent<Button>();
        }
        h.Frame();
    }
    // 200 is the list's y in LIST and has to change with it. The result is 0 at the top and goes
    // negative as the list scrolls down.
    float Offset() const { return content->Rect().WorldRect().y - 200; } // content top minus view top
};

TEST_F(ScrollTest, TheNormalisedPositionMapsTopToOneAndBottomToZero) {
    Build(10); // 3000 high: 2000 hidden
    EXPECT_FLOAT_EQ(content->Rect().Size(Axis::Vertical), 3000);
    EXPECT_FLOAT_EQ(list->GetVerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(Offset(), 0);
    list->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), -2000);
    // The offset is (1 - position) times the hidden height: 0.75 * 2000 = 1500 upwards.
    list->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Offset(), -1500);
    EXPECT_FLOAT_EQ(list->GetVerticalNormalizedPosition(), 0.25f);
    list->SetVerticalNormalizedPosition(7);
    EXPECT_FLOAT_EQ(Offset(), 0) << "clamped";

    // The wheel and a drag move it, within bounds; a drag over a row does not tap the row.
    Input& in = h.Loop().GetInput();
    // Two notches down at a sensitivity of 50 move the content by 100. The drag of 300 adds to
    // that, and 100 notches up would overshoot by far but stop at the top.
    in.Wheel({500, 700}, {0, -2});
    h.Frame();
    EXPECT_FLOAT_EQ(Offset(), -100);
    in.PointerDown({500, 700});
    in.PointerMove({500, 400});
    in.PointerUp({500, 400});
    h.Frame();
    EXPECT_FLOAT_EQ(Offset(), -400);
    in.Wheel({500, 700}, {0, 100});
    h.Frame();
    EXPECT_FLOAT_EQ(Offset(), 0);

    // Rows out of view are clipped away from taps.
    HarnessResult r = h.Tap("List/Content/Row5");
    EXPECT_NE(r.reason.find("outside 'List', which clips it"), std::string::npos) << r.reason;
    list->SetVerticalNormalizedPosition(0);
    EXPECT_TRUE(h.Tap("List/Content/Row9")) << "scrolled into view";

    // The content shrinks below the view's height: it rests at the top.
    for (int i = 2; i < 10; ++i) content->Find("Row" + std::to_string(i))->SetActive(false);
    h.Frame();
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_FLOAT_EQ(list->GetVerticalNormalizedPosition(), 1);
    list->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(WidgetTest, AnInputFieldCountsCodePointsAndMovesItsCaretByThem) {
    SceneObject& o = Place("Field", {0, 0, 800, 120});
    auto& label = Place("Text", {0, 0, 800, 120}, &o).AddComponent<Label>();
    SceneObject& placeholder = Place("Placeholder", {0, 0, 800, 120}, &o);
    auto& field = o.AddComponent<InputField>();
    field.textComponent.Reset(&label);
    field.placeholder.Reset(&placeholder);
    field.characterLimit = 5;
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](std::string t) { ended.push_back(t); });
    Input& in = h.Loop().GetInput();
    // A frame follows each key so that its effect is in place before the next key or check.
    auto key = [&](Key k) {
        in.KeyDown(k);
        in.KeyUp(k);
        h.Frame();
    };

    // This goes straight to the input queue, whereas h.Type names the field it types into.
    in.Text("ignored");
    h.Frame();
    EXPECT_EQ(field.GetText(), "") << "typing goes nowhere until the field has the focus";
    EXPECT_TRUE(placeholder.ActiveSelf());

    ASSERT_TRUE(h.Type("Field", "h\xC3\xA9llo w\xC3\xB6rld")); // "héllo wörld"
    EXPECT_EQ(field.GetText(), "h\xC3\xA9llo") << "cut at 5 code points, not 5 bytes";
    EXPECT_EQ(field.Length(), 5u);
    EXPECT_EQ(field.CaretPosition(), 5u);
    EXPECT_FALSE(placeholder.ActiveSelf());
    EXPECT_EQ(label.GetText(), "h\xC3\xA9llo");

    key(Key::Backspace);
    EXPECT_EQ(field.GetText(), "h\xC3\xA9ll");
    key(Key::Home);
    // The field already has the focus, so typing again keeps the caret where Home put it instead
    // of moving it to the end.
    ASSERT_TRUE(h.Type("Field", "\xC3\xBF"));      // "ÿ" at the start
    ASSERT_TRUE(h.Type("Field", "x"));             // no room left
    EXPECT_EQ(field.GetText(), "\xC3\xBFh\xC3\xA9ll");
    EXPECT_EQ(field.CaretPosition(), 1u);
    key(Key::Right);
    // The caret stands after "h", at 2. Delete removes what follows it, so the caret stays at 2
    // while the length drops from 5 to 4 and makes room for one more code point.
    key(Key::Delete);                              // the two bytes of "é" go together
    EXPECT_EQ(field.GetText(), "\xC3\xBFhll");
    EXPECT_EQ(field.CaretPosition(), 2u);
    key(Key::End);
    ASSERT_TRUE(h.Type("Field", "\xF0\x9F\x8E\xB2\n")); // a four-byte die; the line break is not taken
    EXPECT_EQ(field.GetText(), "\xC3\xBFhll\xF0\x9F\x8E\xB2");
    EXPECT_EQ(field.Length(), 5u);

    key(Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    // The listener has heard exactly one text, so the earlier edits did not count as the end of
    // editing; Enter did.
    EXPECT_EQ(ended, std::vector<std::string>{"\xC3\xBFhll\xF0\x9F\x8E\xB2"});
    field.SetText("<b>line\nbreak</b>");
    EXPECT_EQ(field.GetText(), "<b>li") << "a text from code is cut too, and never read as markup";
    EXPECT_EQ(label.PlainText(), "<b>li");
}

TEST_F(WidgetTest, ALinkInALabelTakesItsTapAndTheRestGoesToTheButtonBehind) {
    SceneObject& card = Place("Card", {0, 0, 1000, 200});
    int clicks = 0;
    card.AddComponent<Button>().onClick.Add([&] { ++clicks; });
    auto& label = Place("Text", {0, 0, 1000, 200}, &card).AddComponent<Label>();
    label.fontSize = 40; // 22 units a letter with the approximate metrics
    label.richText = true;
    label.SetText("Go <link=quest/7>there</link> now");
    std::vector<std::string> links;
    label.onLinkClick.Add([&](std::string id) { links.push_back(id); });

    // "Go " takes three letters of 22, so the link covers x 66 to 176 and 116 is well inside it.
    // The second tap at 20 falls on "Go", and the single click counted must be that one.
    h.Loop().GetInput().Tap({66 + 50, 20}); // inside "there"
    h.Frame();
    h.Loop().GetInput().Tap({20, 20}); // on "Go"
    h.Frame();
    EXPECT_EQ(links, std::vector<std::string>{"quest/7"});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ImagesPaintInTheirTintTimesTheGroupsAlphaAndDimWhenTheirButtonIsOff) {
    SceneObject& panel = Place("Panel", {0, 0, 500, 500});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = panel.AddComponent<Image>();
    image.color = Color::FromRgba8(255, 0, 0);
    SceneObject& ok = Place("Ok", {0, 0, 200, 100}, &panel);
    auto& okImage = ok.AddComponent<Image>();
    okImage.SetSprite("Sprites/UI/Button");
    okImage.sliced = true;
    auto& button = ok.AddComponent<Button>();
    button.interactable = false;
    DrawList list;
    h.Frame();
    scene.Paint(list);
    // The parent paints before its child, so command 0 is the panel and command 1 the button's
    // image. The size is asserted first because both are then read by index.
    ASSERT_EQ(list.Size(), 2u);
    auto* rect = std::get_if<DrawRect>(&list.Commands()[0]);
    ASSERT_NE(rect, nullptr) << "no sprite: a plain shape";
    EXPECT_EQ(rect->color, Color::FromRgba8(255, 0, 0).WithAlpha(0.5f));
    auto* drawn = std::get_if<DrawImage>(&list.Commands()[1]);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->sprite, "Sprites/UI/Button");
    EXPECT_TRUE(drawn->sliced);
    // The panel's group reaches its child as well, so the group's 0.5 multiplies the disabled
    // tint's alpha.
    EXPECT_FLOAT_EQ(drawn->tint.a, 0.5f * button.disabledTint.a);
}

TEST_F(WidgetTest, ATemplateNamingAMissingImageOrABadBorderFailsWithItsFileAndLine) {
    struct Case {
        const char* xml;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {"<Object>\n  <Image sprite='Sprites/Nowhere/Panel'/>\n</Object>",
              "bad.xml:2: field 'sprite' of component 'Image': no image at 'Sprites/Nowhere/Panel'"},
             {"<Object>\n\n  <Image sliced='true' border='4,4'/>\n</Object>",
              "bad.xml:3: field 'border' of component 'Image': '4,4' is not one number or four \"left,top,right,bottom\""},
         }) {
        try {
            Templates::Compile(c.xml, "bad.xml");
            // Reached only when Compile returns normally; without it a template accepted by
            // mistake would let the test pass.
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
