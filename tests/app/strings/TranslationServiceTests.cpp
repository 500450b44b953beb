/*
 * Checks the translation service and the translatable labels as components of a live scene. On
 * waking, the service loads its tables, becomes the shared instance and takes the engine's
 * provider slot if that is free; it gives up what it took when its object is destroyed. A label's
 * text is looked up when its translatable component wakes, so a service has to be awake by then.
 * Tests that must set fields first therefore build the object inactive and activate it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Install.h"
#include "app/strings/TranslatableComponent.h"
#include "app/strings/TranslationService.h"
#include "common/LogCapture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "platform/scene/Template.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

using namespace Platform;
using GuildApp::TranslatableComponent;
using GuildApp::TranslationService;
using VexoEngine20::DataContainer;

namespace {

// Only the address of this provider matters to the test using it; its answers are not read.
class OtherProvider final : public VexoEngine20::IStringProvider {
public:
    std::string GetString(const std::string&) const override { return "other"; }
    std::string GetString(const std::string&, const VexoEngine20::FormatArg&) const override {
        return "other";
    }
    std::string GetString(const std::string&, const VexoEngine20::FormatArg&,
                          const VexoEngine20::FormatArg&) const override {
        return "other";
    }
    std::vector<std::string> GetStringArray(const std::string&) const override { return {}; }
};

class TranslationServiceTest : public ::testing::Test {
protected:
    TranslationServiceTest() { GuildApp::InstallApp(); }
    // The container outlives the test, so a pointer left in it would refer to a destroyed object
    // when the next test starts. The body runs before the harness and its scene are torn down.
    ~TranslationServiceTest() override { DataContainer::Instance().StringProvider = nullptr; }
    HeadlessHarness h;
    // Refers into the harness, so it must be declared after h: members are initialised in the
    // order of declaration.
    Scene& scene = h.GetScene();

    // A service woken with these tables in place of the shipped ones.
    TranslationService& ServiceWith(const std::string& stringsXml) {
        auto& service = scene.CreateObject("Strings").AddComponent<TranslationService>();
        service.LoadTexts(stringsXml, "<resources/>");
        return service;
    }
};

TEST_F(TranslationServiceTest, TheFirstServiceAnswersAndALaterOneRemovesItsObject) {
    SceneObject& first = scene.CreateObject("Strings");
    auto& service = first.AddComponent<TranslationService>();
    EXPECT_EQ(TranslationService::Instance(), &service);
    EXPECT_EQ(DataContainer::Instance().StringProvider, &service);
    EXPECT_EQ(service.GetStringArray("week_days").size(), 7u) << "the shipped tables by default";

    scene.CreateObject("MoreStrings").AddComponent<TranslationService>();
    // The surplus object is removed at the end of the frame, so the lookup has to wait for it. The
    // whole object goes, not just the component.
    h.Frame();
    EXPECT_EQ(scene.Find("MoreStrings"), nullptr);
    EXPECT_EQ(TranslationService::Instance(), &service);
    EXPECT_EQ(DataContainer::Instance().StringProvider, &service);

    first.Destroy();
    h.Frame();
    EXPECT_EQ(TranslationService::Instance(), nullptr);
    EXPECT_EQ(DataContainer::Instance().StringProvider, nullptr);

    auto& next = scene.CreateObject("Strings").AddComponent<TranslationService>();
    EXPECT_EQ(TranslationService::Instance(), &next) << "a new one takes over once the old is gone";
}

TEST_F(TranslationServiceTest, AnEngineProviderSetBeforeIsKept) {
    OtherProvider other;
    DataContainer::Instance().StringProvider = &other;
    SceneObject& o = scene.CreateObject("Strings");
    auto& service = o.AddComponent<TranslationService>();
    EXPECT_EQ(TranslationService::Instance(), &service);
    EXPECT_EQ(DataContainer::Instance().StringProvider, &other);
    o.Destroy();
    h.Frame();
    // The service gives up the slot only if it holds it itself. Clearing it regardless would cut
    // the engine off from a provider that is still in use.
    EXPECT_EQ(DataContainer::Instance().StringProvider, &other);
}

TEST_F(TranslationServiceTest, AMissingTableFileIsLoggedAndTheServiceAnswersEmpty) {
    SceneObject& o = scene.CreateObject("Strings");
    // An active object would wake the service inside AddComponent, before the file name is set.
    o.SetActive(false);
    auto& service = o.AddComponent<TranslationService>();
    service.StringsXmlFile = "Strings/not_there";
    VexoTest::LogCapture log;
    o.SetActive(true);
    EXPECT_EQ(log.Count(LogChannel::Dev, LogLevel::Error), 1u);
    EXPECT_EQ(TranslationService::Instance(), &service);
    EXPECT_EQ(service.GetString("week_days"), "");
    // The array path was left at its default, yet the list is empty: after the strings fail the
    // arrays are not tried, which also explains the single error.
    EXPECT_TRUE(service.GetStringArray("week_days").empty());
}

TEST_F(TranslationServiceTest, TemplatesSetTheTablesAndTheKeysOfLabels) {
    // The service stands first, so it is awake before the labels need it. Status names no label
    // and uses the one on its own object, while Elsewhere has none and writes to Caption through
    // its Text reference.
    auto t = Templates::Compile(R"(<Object name="Screen">
  <Object name="Strings"><TranslationService StringsXmlFile="Strings/strings" StringArraysXmlFile="Strings/arrays"/></Object>
  <Object name="Status"><Label text="placeholder"/><TranslatableComponent ResKey="lineup_status_online"/></Object>
  <Object name="Caption"><Label text="placeholder"/></Object>
  <Object name="Elsewhere"><TranslatableComponent Text="Caption" ResKey="lineup_status_offline"/></Object>
</Object>)",
                                "StringsTemplate");
    VexoTest::LogCapture log;
    t->Instantiate(scene.Root());
    ASSERT_NE(TranslationService::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogChannel::Dev, LogLevel::Error), 0u);
    const std::string online = TranslationService::Instance()->GetString("lineup_status_online");
    // Two empty texts would also compare equal below, so the key has to yield something first.
    EXPECT_FALSE(online.empty());
    EXPECT_EQ(scene.Find("Screen/Status")->GetComponent<Label>()->GetText(), online);
    EXPECT_EQ(scene.Find("Screen/Caption")->GetComponent<Label>()->GetText(),
              TranslationService::Instance()->GetString("lineup_status_offline"));
}

TEST_F(TranslationServiceTest, ALabelKeepsItsTextWithoutAKeyOrAService) {
    // Each label: its key, then what it shows once woken.
    auto wake = [&](const char* name, const std::string& key) -> Label& {
        SceneObject& o = scene.CreateObject(name);
        o.SetActive(false);
        auto& label = o.AddComponent<Label>();
        label.SetText("placeholder");
        o.AddComponent<TranslatableComponent>().ResKey = key;
        o.SetActive(true);
        return label;
    };
    // Has to run before ServiceWith, which provides a service for all the labels after it.
    EXPECT_EQ(wake("NoService", "ok").GetText(), "placeholder");

    ServiceWith(R"(<resources><string name="ok">OK</string></resources>)");
    EXPECT_EQ(wake("Known", "ok").GetText(), "OK");
    // Keys are case-sensitive, so "Ok" is unknown and the placeholder is replaced by an empty
    // text. Only an empty key leaves the label alone.
    EXPECT_EQ(wake("Unknown", "Ok").GetText(), "");
    EXPECT_EQ(wake("NoKey", "").GetText(), "placeholder");

    SceneObject& bare = scene.CreateObject("NoLabel");
    bare.SetActive(false);
    auto& component = bare.AddComponent<TranslatableComponent>();
    component.ResKey = "ok";
    // With no label on the object there is nothing to write to, so waking must pass quietly and
    // leave Text unset.
    EXPECT_NO_THROW(bare.SetActive(true));
    EXPECT_FALSE(component.Text);
}

} // namespace
