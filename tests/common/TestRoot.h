#pragma once

namespace VexoTest {

// Installs the libraries this test binary's folder tests: the composition root cmake/Vexo.cmake
// assigns to the folder. Calling it again does nothing.
void InstallRoot();

} // namespace VexoTest
