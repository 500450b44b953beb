#include "UiTestSupport.h"

#include "platform/scene/Template.h"
#include "platform/system/Resources.h"

using namespace Platform;
using namespace UiTest;

namespace {

class EveryTemplateTest : public UiFixture {};

// The widgets' own sample templates load and instantiate with the widgets installed; the app's
// templates are the app tests' to check, with the app's components installed.
TEST_F(EveryTemplateTest, EverySampleTemplateInstantiates) {
    Resources::SetRoot("");
    auto paths = Resources::List("Prefabs/Samples");
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        SceneObject* o = nullptr;
        try {
            o = &scene.Instantiate(path);
        } catch (const TemplateError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        h.Frame();
        o->Destroy();
        h.Frame();
    }
}

} // namespace
