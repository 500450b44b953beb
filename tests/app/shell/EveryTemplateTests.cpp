#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/system/Resources.h"
#include "platform/ui/HeadlessHarness.h"

namespace {

// Every template the app ships loads with the app's components installed. Screens are only
// loaded here (their own tests show them); the widgets' samples belong to the widget tests.
TEST(EveryTemplateTest, EveryAppTemplateLoads) {
    Platform::Resources::SetRoot("");
    auto paths = Platform::Resources::List("Prefabs");
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        if (path.starts_with("Prefabs/Samples/")) continue;
        SCOPED_TRACE(path);
        try {
            Platform::Templates::Load(path);
        } catch (const Platform::TemplateError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

} // namespace
