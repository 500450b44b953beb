// The main of every test binary: the folder's composition root, then the tests.
#include <gtest/gtest.h>

#include "common/TestRoot.h"
#include "platform/system/ResetRegistry.h"

namespace {

// The layers are installed before the first test; after the last one every singleton is put
// back, which also waits for saves still being written.
class InstalledLayers final : public ::testing::Environment {
public:
    void SetUp() override { VexoTest::InstallRoot(); }
    void TearDown() override { Platform::ResetAllForTests(); }
};

} // namespace

int main(int argc, char** argv) {
    // Parameterised suites are expanded while the flags are read, before any environment is set
    // up: installing first lets them list what the roots register.
    VexoTest::InstallRoot();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new InstalledLayers);
    return RUN_ALL_TESTS();
}
