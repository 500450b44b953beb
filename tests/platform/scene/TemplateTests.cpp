/*
 * Checks templates from XML text to live objects: compiling, instantiating, including one template
 * in another, copying a live tree, and the messages for bad input. Tests either compile a string
 * under a made-up file name, or write files to a temporary resource root and load them by path.
 * Components from the support header receive the parsed values, and invoking a button's events
 * shows which screen its handlers were bound to. Error tests compare file names and line numbers,
 * so the line breaks inside the XML strings are part of what they expect.
 */
#include "SceneTestSupport.h"

#include <filesystem>
#include <fstream>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Template.h"
#include "platform/system/Resources.h"

using namespace Platform;
using namespace SceneTest;
namespace fs = std::filesystem;

namespace {

// Paths start at the template's root object, and "." is that root. Title, Panel and Items point at
// objects further down in the text, so references can be resolved only once the whole tree exists.
// The odd spacing in steps, the empty item in Items and the escaped markup in text are deliberate
// inputs that the first test checks.
constexpr const char* SCREEN = R"(<?xml version="1.0" encoding="utf-8"?>
<Object name="Screen" anchorMin="0,0" anchorMax="1,1" size="0,0">
  <CanvasGroup alpha="0.5" interactable="false"/>
  <TestScreen Title="Body/Title" Panel="." Items="Body/Title;;Body/Ok"/>
  <Object name="Body" anchor="0.5,0" pivot="0.5,0" position="0,200" size="1000,600" scale="2,3">
    <Object name="Title" active="false">
      <TestLabel text="Hello &lt;b&gt;you&lt;/b&gt;" fontSize="48" color="#ff8000" align="Center" steps="1; 2;3"/>
    </Object>
    <Object name="Ok">
      <TestButton onClick="TestScreen.OnOk; TestScreen.OnOkLater" onToggle="TestScreen.OnToggle"/>
    </Object>
    <Object name="Back">
      <TestButton onClick="TestScreenBase.OnBack"/>
    </Object>
  </Object>
</Object>
)";

class TemplateTest : public SceneFixture {};

TEST_F(TemplateTest, InstantiatesObjectsFieldsReferencesAndHandlers) {
    auto t = Templates::Compile(SCREEN, "Screen.xml");
    SceneObject& root = t->Instantiate(scene.Root());
    EXPECT_EQ(root.Name(), "Screen");
    EXPECT_EQ(root.Rect().anchorMax, (Vec2{1, 1}));
    SceneObject* body = root.Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Rect().anchorMin, (Vec2{0.5f, 0}));
    EXPECT_EQ(body->Rect().anchoredPosition, (Vec2{0, 200}));
    // The attribute gives only x and y; z is expected to stay 1.
    EXPECT_EQ(body->Rect().localScale, (Vec3{2, 3, 1}));
    EXPECT_FALSE(root.Find("Body/Title")->ActiveSelf());
    EXPECT_FLOAT_EQ(root.GetComponent<CanvasGroup>()->alpha, 0.5f);
    EXPECT_FALSE(root.GetComponent<CanvasGroup>()->interactable);

    auto* screen = root.GetComponent<TestScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Title);
    EXPECT_EQ(screen->Title->text, "Hello <b>you</b>");
    EXPECT_FLOAT_EQ(screen->Title->fontSize, 48);
    // Each pair of hex digits is one channel: ff is 255, 80 is 128, 00 is 0.
    EXPECT_EQ(screen->Title->color, Color::FromRgba8(255, 128, 0));
    EXPECT_EQ(screen->Title->align, Align::Center);
    EXPECT_EQ(screen->Title->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(screen->Panel.Get(), &root);
    // "Body/Title;;Body/Ok" splits into three items; the empty middle one stays in the list as a
    // null reference, so later items keep their index.
    ASSERT_EQ(screen->Items.size(), 3u);
    EXPECT_EQ(screen->Items[0].Get(), root.Find("Body/Title"));
    EXPECT_FALSE(screen->Items[1]);
    EXPECT_EQ(screen->Items[2].Get(), root.Find("Body/Ok"));

    auto* ok = root.Find("Body/Ok")->GetComponent<TestButton>();
    // Runs both bound handlers: OnOk adds 1 at once, while OnOkLater stops at its await. That is
    // why clicks is 1 below until the answer arrives.
    ok->onClick.Invoke();
    ok->onToggle.Invoke(true);
    root.Find("Body/Back")->GetComponent<TestButton>()->onClick.Invoke();
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(screen->toggles, std::vector<bool>{true});
    EXPECT_EQ(screen->backs, 1) << "a handler of a base type binds to the derived component";
    // The suspended handler now has its value; after one more frame it has added 10 to the 1 from
    // OnOk, which makes 11.
    screen->answer.SetResult(10);
    Frame();
    EXPECT_EQ(screen->clicks, 11) << "an async handler runs bound to its component";
}

// The click leaves OnOkLater suspended inside a screen that is then destroyed. Resuming it would
// add to clicks in a component that no longer exists, so completing the answer must not run the
// rest of the handler.
TEST_F(TemplateTest, AnAsyncHandlerIsDroppedWithItsComponent) {
    SceneObject& root = Templates::Compile(SCREEN, "Screen.xml")->Instantiate(scene.Root());
    auto* screen = root.GetComponent<TestScreen>();
    root.Find("Body/Ok")->GetComponent<TestButton>()->onClick.Invoke();
    auto source = screen->answer; // keeps the source alive past the screen
    // From here on screen must not be dereferenced. The frame before SetResult lets the
    // destruction take full effect first.
    root.Destroy();
    Frame();
    source.SetResult(5);
    Frame();
    // The dropped handler must not remain as pending work that would keep the loop busy.
    EXPECT_TRUE(loop.IsIdle());
}

// One faulty template and its expected error. what also becomes the test's name, so it has to stay
// unique after its punctuation and spaces are turned into underscores.
struct BadCase {
    const char* what;
    const char* xml;
    const char* message; // expected after "bad.xml:"
};

// WithParamInterface adds the parameter to a fixture that already derives from Test, so these
// cases share the scene setup of the others.
class TemplateErrorTest : public SceneFixture, public ::testing::WithParamInterface<BadCase> {};

// A handler of one value argument takes a constant, so one button can answer "1" and another "0".
TEST_F(TemplateTest, AHandlerBoundWithAConstantGetsItOnEachEvent) {
    // onClick carries no argument, so the constant in parentheses supplies the bool; spaces around
    // it are ignored. A handler without a path is looked for on the button's object and then
    // upwards, whereas ".:" names the root, where the screen sits, directly.
    auto t = Templates::Compile("<Object><TestScreen/>"
                                "<Object name='Yes'><TestButton onClick='TestScreen.OnToggle(true); TestScreen.OnOk'/></Object>"
                                "<Object name='No'><TestButton onClick='.:TestScreen.OnToggle( false )'/></Object>"
                                "</Object>",
                                "constants.xml");
    SceneObject& root = t->Instantiate(scene.Root());
    auto* screen = root.GetComponent<TestScreen>();
    root.Find("Yes")->GetComponent<TestButton>()->onClick.Invoke();
    root.Find("No")->GetComponent<TestButton>()->onClick.Invoke();
    // The copy is made after both buttons have fired. toggles isn't in Describe, so the copied
    // screen starts with an empty list and ends with just its own false, while the original still
    // holds its two entries.
    SceneObject& copy = scene.Instantiate(root);
    copy.Find("No")->GetComponent<TestButton>()->onClick.Invoke();
    EXPECT_EQ(screen->toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(copy.GetComponent<TestScreen>()->toggles, std::vector<bool>{false}) << "a copy keeps the bound constant";
}

TEST_P(TemplateErrorTest, NamesTheFileAndLine) {
    const BadCase& c = GetParam();
    try {
        // Compiling and instantiating share the try block, so a case passes whichever of the two
        // steps reports the error.
        Templates::Compile(c.xml, "bad.xml")->Instantiate(scene.Root());
        FAIL() << "no error for " << c.what;
    } catch (const TemplateError& e) {
        // Searches for a part of the message: the line number must directly follow the file name,
        // but more text may come after the expected words.
        EXPECT_NE(std::string(e.what()).find(std::string("bad.xml:") + c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TemplateErrorTest,
    ::testing::Values(
        BadCase{"unknown component", "<Object>\n  <Nope/>\n</Object>", "2: unknown component 'Nope'"},
        BadCase{"abstract component", "<Object>\n\n  <TestScreenBase/>\n</Object>", "3: component 'TestScreenBase' is abstract"},
        BadCase{"unknown field", "<Object>\n  <TestLabel text='a' colour='red'/>\n</Object>", "2: unknown field 'colour' of component 'TestLabel'"},
        BadCase{"bad number", "<Object>\n  <TestLabel fontSize='big'/>\n</Object>", "2: field 'fontSize' of component 'TestLabel': 'big' is not a number"},
        BadCase{"bad colour", "<Object>\n  <TestLabel color='#12'/>\n</Object>", "2: field 'color' of component 'TestLabel': '#12' is not a colour"},
        BadCase{"bad enum", "<Object>\n  <TestLabel align='Middle'/>\n</Object>", "2: field 'align' of component 'TestLabel': 'Middle' is not one of: Left, Center, Right"},
        BadCase{"bad list item", "<Object>\n  <TestLabel steps='1;x'/>\n</Object>", "2: field 'steps' of component 'TestLabel': 'x' is not an integer"},
        BadCase{"unknown handler", "<Object>\n  <TestScreen/>\n  <TestButton onClick='TestScreen.OnKo'/>\n</Object>", "3: event 'onClick': unknown handler 'OnKo' of component 'TestScreen'"},
        BadCase{"handler of unknown type", "<Object>\n  <TestButton onClick='Nobody.OnOk'/>\n</Object>", "2: event 'onClick': unknown component 'Nobody'"},
        BadCase{"handler not Type.Method", "<Object>\n  <TestButton onClick='OnOk'/>\n</Object>", "2: event 'onClick': handler 'OnOk' is not Type.Method"},
        BadCase{"handler arguments", "<Object>\n  <TestScreen/>\n  <TestButton onClick='TestScreen.OnToggle'/>\n</Object>", "3: event 'onClick': handler 'TestScreen.OnToggle' does not take the event's arguments"},
        BadCase{"constant for a handler without argument", "<Object>\n  <TestScreen/>\n  <TestButton onClick='TestScreen.OnOk(1)'/>\n</Object>", "3: event 'onClick': handler 'OnOk' takes no constant argument"},
        BadCase{"constant that does not parse", "<Object>\n  <TestScreen/>\n  <TestButton onClick='TestScreen.OnToggle(maybe)'/>\n</Object>", "3: event 'onClick': argument of 'TestScreen.OnToggle(maybe)': 'maybe' is not true or false"},
        BadCase{"handler with no component above", "<Object>\n  <Object>\n    <TestButton onClick='TestScreen.OnOk'/>\n  </Object>\n</Object>", "3: event 'onClick': no TestScreen on the object or above it"},
        BadCase{"handler path without the type", "<Object>\n  <Object name='A'/>\n  <TestButton onClick='A:TestScreen.OnOk'/>\n</Object>", "3: event 'onClick': 'A' holds no TestScreen"},
        BadCase{"reference to a missing path", "<Object>\n  <TestScreen Title='Body/Titel'/>\n</Object>", "2: field 'Title': no object at path 'Body/Titel'"},
        BadCase{"reference of the wrong kind", "<Object>\n  <Object name='T'/>\n  <TestScreen Title='T'/>\n</Object>", "3: field 'Title': 'T' holds no TestLabel"},
        BadCase{"missing template path", "<Object>\n  <TestScreen Cell='Prefabs/Nowhere/Cell'/>\n</Object>", "2: field 'Cell' of component 'TestScreen': no template at 'Prefabs/Nowhere/Cell'"},
        BadCase{"unknown object attribute", "<Object>\n  <Object nmae='x'/>\n</Object>", "2: unknown attribute 'nmae' on <Object>"},
        BadCase{"bad object attribute", "<Object>\n  <Object size='1'/>\n</Object>", "2: attribute 'size' of <Object>: '1' is not a pair of numbers"},
        BadCase{"bad active flag", "<Object active='yes'/>", "1: attribute 'active' of <Object>: 'yes' is not true or false"},
        BadCase{"root element", "\n<Screen/>", "2: the root element is <Screen>, not <Object>"},
        BadCase{"two roots", "<Object/>\n<Object/>", "2: a template holds one root <Object>"},
        BadCase{"text inside", "<Object>\n  stray words\n</Object>", "1: unexpected text inside <Object>"},
        BadCase{"element inside a component", "<Object>\n  <TestLabel>\n    <Object/>\n  </TestLabel>\n</Object>", "3: component <TestLabel> holds nothing inside"},
        BadCase{"not well-formed", "<Object>\n  <Object name='a'>\n</Object>", "3: not well-formed XML"},
        BadCase{"empty file", "", "1: not well-formed XML"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        std::string n;
        // GoogleTest accepts only letters, digits and underscores here, so "handler not
        // Type.Method" becomes handler_not_Type_Method. The cast is needed because isalnum is
        // undefined for negative char values.
        for (char ch : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

// Templates written to a resource root of their own.
class TemplateFilesTest : public SceneFixture {
protected:
    fs::path root;
    void SetUp() override {
        SceneFixture::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // directories; whatever an earlier process with the same id left there is removed next.
        root = fs::temp_directory_path() / ("vexo_templates_" + std::to_string(::getpid()));
        fs::remove_all(root);
        Resources::SetRoot(root.string());
        // Loaded templates are cached by resource path, and tests may reuse a path with other
        // contents, so the cache has to be emptied whenever the root changes.
        Templates::ClearCache();
    }
    void TearDown() override {
        Templates::ClearCache();
        Resources::SetRoot("");
        fs::remove_all(root);
        SceneFixture::TearDown();
    }
    // Missing parent directories are created first. Binary mode keeps the line breaks as given,
    // and the temporary stream closes at the end of its statement, so the file is complete before
    // a test loads it.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
};

TEST_F(TemplateFilesTest, IncludedTemplatesTakeOverridesAndResolveHandlersAndPathsInTheOuterOne) {
    Write("Prefabs/Parts/Header.xml", R"(<Object name="Header" size="100,50">
  <Object name="Caption"><TestLabel text="Header"/></Object>
  <Object name="Back"><TestButton onClick="TestScreenBase.OnBack"/></Object>
</Object>)");
    // The including element overrides the root of the part: Header becomes Top and 100,50 becomes
    // 300,80. Its child Extra is added beside the part's own children. Paths in this file go
    // through the new name, hence Top/Caption.
    Write("Prefabs/Screens/MainScreen.xml", R"(<Object name="Main">
  <TestScreen Title="Top/Caption" Cell="Prefabs/Parts/Header"/>
  <Object template="Prefabs/Parts/Header" name="Top" size="300,80">
    <Object name="Extra"/>
  </Object>
</Object>)");
    SceneObject& main = scene.Instantiate("Prefabs/Screens/MainScreen");
    auto* screen = main.GetComponent<TestScreen>();
    ASSERT_TRUE(screen->Title);
    EXPECT_EQ(screen->Title->text, "Header");
    // A template reference keeps the resource path it was given.
    EXPECT_EQ(screen->Cell.path, "Prefabs/Parts/Header");
    SceneObject* top = main.Find("Top");
    EXPECT_EQ(top->Rect().sizeDelta, (Vec2{300, 80}));
    EXPECT_NE(top->Find("Extra"), nullptr);
    // The button comes from the part, but its handler's type is found on Main above it, so the
    // search upwards crosses the boundary of the include.
    top->Find("Back")->GetComponent<TestButton>()->onClick.Invoke();
    EXPECT_EQ(screen->backs, 1);

    // On its own, the part has no screen above its button.
    EXPECT_THROW(scene.Instantiate("Prefabs/Parts/Header"), TemplateError);
    // Loaded once.
    EXPECT_EQ(Templates::Load("Prefabs/Screens/MainScreen"), Templates::Load("Prefabs/Screens/MainScreen"));
}

// A and B include each other, which loading has to detect instead of recursing without end.
// UsesBroken is sound itself and fails only through the file it includes.
TEST_F(TemplateFilesTest, ErrorsInFilesNameTheFileIncludeChainsAndCycles) {
    Write("Prefabs/A.xml", "<Object>\n  <Object template='Prefabs/B'/>\n</Object>");
    Write("Prefabs/B.xml", "<Object>\n\n  <Object template='Prefabs/A'/>\n</Object>");
    Write("Prefabs/Broken.xml", "<Object>\n  <Wat/>\n</Object>");
    Write("Prefabs/UsesBroken.xml", "<Object>\n  <Object template='Prefabs/Broken'/>\n</Object>");
    // Turns the outcome into text; if nothing is thrown, "no error" matches none of the expected
    // messages and the check fails.
    auto message = [&](const char* path) {
        try {
            Templates::Load(path);
        } catch (const TemplateError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message("Prefabs/A").find("Prefabs/A: the template includes itself (Prefabs/A -> Prefabs/B -> Prefabs/A)"), std::string::npos);
    std::string broken = message("Prefabs/UsesBroken");
    EXPECT_NE(broken.find("Prefabs/Broken.xml:2: unknown component 'Wat'"), std::string::npos) << broken;
    EXPECT_NE(broken.find("included from Prefabs/UsesBroken.xml:2"), std::string::npos) << broken;
    EXPECT_NE(message("Prefabs/Missing").find("Prefabs/Missing: no template at this resource path"), std::string::npos);
    // A path that climbs out of the resource root must end in a TemplateError that names it; the
    // reason given after the colon is left open.
    EXPECT_NE(message("../etc/passwd").find("../etc/passwd: "), std::string::npos);
}

// Objects nested `levels` deep, one a line.
std::string Nested(int levels) {
    std::string xml;
    // With one opening tag a line, object i stands on line i + 1. All closing tags share the line
    // after the last opening one, so the first "</Object>" in the text closes the deepest object.
    for (int i = 0; i < levels; ++i) xml += "<Object name='n" + std::to_string(i) + "'>\n";
    for (int i = 0; i < levels; ++i) xml += "</Object>";
    return xml;
}

TEST_F(TemplateTest, NestingIsBoundedWhileLoadingWithTheFileAndLine) {
    // At the limit: loads, instantiates and paints.
    auto deepest = Templates::Compile(Nested(Template::MAX_DEPTH), "Deep.xml");
    // The root counts as level 1, so a chain of MAX_DEPTH objects has exactly that depth.
    EXPECT_EQ(deepest->Depth(), Template::MAX_DEPTH);
    deepest->Instantiate(scene.Root());
    DrawList list;
    scene.Paint(list);
    // Past it, however far: an error at the first object too deep, never a walk that overflows.
    for (int levels : {Template::MAX_DEPTH + 1, 20000}) {
        try {
            Templates::Compile(Nested(levels), "Deep.xml");
            // Unlike FAIL, this doesn't leave the test, so the second depth is still tried.
            ADD_FAILURE() << levels << " levels loaded";
        } catch (const TemplateError& e) {
            // The first object beyond the limit is number MAX_DEPTH + 1 and stands on the line of
            // that number. Both depths must give this same message, so the length of the remaining
            // chain makes no difference.
            EXPECT_EQ(std::string(e.what()), "Deep.xml:" + std::to_string(Template::MAX_DEPTH + 1) +
                                                 ": objects nested deeper than " + std::to_string(Template::MAX_DEPTH) + " levels");
        }
    }
}

TEST_F(TemplateFilesTest, AnIncludedTemplateCountsItsLevelsWhereItIsPlaced) {
    Write("Prefabs/Tall.xml", Nested(40));
    std::string tooDeep = Nested(25);
    tooDeep.insert(tooDeep.find("</Object>"), "<Object template='Prefabs/Tall'/>\n");
    Write("Prefabs/TooDeep.xml", tooDeep);
    EXPECT_EQ(Templates::Load("Prefabs/Tall")->Depth(), 40);
    try {
        Templates::Load("Prefabs/TooDeep");
        ADD_FAILURE() << "loaded";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("TooDeep.xml:26: objects nested deeper than 64 levels (with the 40 levels of Prefabs/Tall)"),
                  std::string::npos)
            << e.what();
    }
    // One level fewer outside gives 24 + 40 = 64, exactly the limit. The root of the included
    // template takes the place of the including element and adds no level of its own.
    std::string fits = Nested(24);
    fits.insert(fits.find("</Object>"), "<Object template='Prefabs/Tall'/>\n");
    Write("Prefabs/Fits.xml", fits);
    EXPECT_EQ(Templates::Load("Prefabs/Fits")->Depth(), 64);
}

TEST_F(TemplateTest, ACopyOfALiveObjectKeepsFieldsRemapsInnerReferencesAndRebindsHandlers) {
    SceneObject& root = Templates::Compile(SCREEN, "Screen.xml")->Instantiate(scene.Root());
    auto* original = root.GetComponent<TestScreen>();
    // Differs from the template's text, so the check below shows that the copy takes its values
    // from the live object and isn't instantiated from the template again.
    original->Title->text = "changed before the copy";
    SceneObject& outside = scene.CreateObject("Outside");
    // Fills the item that the template left empty with an object outside the tree, which has no
    // counterpart in the copy to be redirected to.
    original->Items[1].Reset(&outside);

    SceneObject& copy = scene.Instantiate(root);
    auto* screen = copy.GetComponent<TestScreen>();
    ASSERT_NE(screen, original);
    // A reference to something inside the tree must lead to the copy's own label; still pointing
    // at the original's label would tie the two screens together.
    EXPECT_EQ(screen->Title.Get(), copy.Find("Body/Title")->GetComponent<TestLabel>());
    EXPECT_EQ(screen->Title->text, "changed before the copy");
    EXPECT_EQ(screen->Panel.Get(), &copy);
    EXPECT_EQ(screen->Items[1].Get(), &outside) << "a reference outside the copied tree stays";
    EXPECT_FALSE(copy.Find("Body/Title")->ActiveSelf());

    // The copied button must call the copied screen: its clicks becomes 1 and the original's stays
    // 0. OnOkLater starts as well but adds nothing, because no answer is set.
    copy.Find("Body/Ok")->GetComponent<TestButton>()->onClick.Invoke();
    EXPECT_EQ(screen->clicks, 1);
    EXPECT_EQ(original->clicks, 0);
}

} // namespace
