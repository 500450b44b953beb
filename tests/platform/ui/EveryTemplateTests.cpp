#include "UiTestSupport.h"

#include "platform/scene/Template.h"
#include "platform/system/Resources.h"

using namespace Platform;
using namespace UiTest;

namespace {

class EveryTemplateTest : public UiFixture {};

// Every template shipped under data/Prefabs loads and instantiates with the widgets installed.
TEST_F(EveryTemplateTest, EveryTemplateUnderPrefabsInstantiates) {
    Resources::SetRoot("");
    auto paths = Resources::List("Prefabs");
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
