#pragma once
// Record types a test file defines for itself. The libraries' roots register their own types; a
// file's own types are registered by its suite when the suite starts.
#include <gtest/gtest.h>

#include "platform/serialization/TypeRegistry.h"

namespace VexoTest {

template <class... T>
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    (types.Register<T>(), ...);
}

// The fixture of a suite whose tests load, clone or read by type name the records T...
template <class... T>
class WithRecords : public ::testing::Test {
public:
    static void SetUpTestSuite() { RegisterRecords<T...>(); }
};

} // namespace VexoTest
