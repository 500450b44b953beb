#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace UiTest {

using Platform::Component;
using Platform::SceneObject;

// The screen of the sample template data/Prefabs/Samples/HelloScreen: greets the typed name and
// fades the greeting in; counts back presses and taps on the buttons that should not be reachable.
class HelloSample : public Component {
public:
    Platform::Ref<Platform::InputField> Name;
    Platform::Ref<Platform::Label> Greeting;
    int backs = 0;
    int laterClicks = 0;

    void OnOkClick() {
        Greeting->SetText("Hello " + Name->GetText());
        auto* group = Greeting->GetComponent<Platform::CanvasGroup>();
        group->alpha = 0;
        group->Fade(1, 0.25f);
    }
    void OnLaterClick() { ++laterClicks; }

    static void Describe(Platform::FieldTable& f) {
        f.Field("Name", &HelloSample::Name);
        f.Field("Greeting", &HelloSample::Greeting);
        f.Handler("OnOkClick", &HelloSample::OnOkClick);
        f.Handler("OnLaterClick", &HelloSample::OnLaterClick);
    }

protected:
    void Update() override {
        if (GetScene().GetInput().WasKeyPressed(Platform::Key::Back)) ++backs;
    }
};

inline void InstallSampleTypes() { Platform::ComponentRegistry::Instance().Register<HelloSample>("HelloSample"); }

// A headless app with the widget types and the samples' types installed.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { InstallSampleTypes(); }
    Platform::HeadlessHarness h;
    Platform::Scene& scene = h.GetScene();

    // A new object under `parent` (the root when null) placed at `r` in its parent's space.
    SceneObject& Place(const char* name, Platform::Rect r, SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.Rect().SetRectInParent(r);
        return o;
    }
};

} // namespace UiTest
