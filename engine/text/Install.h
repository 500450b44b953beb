#pragma once

namespace VexoEngine20 {

// The text library's composition root: installs the league and the core, registers the text
// record types, hands the core the template expander and the personality model its word lists
// and wedding chronicle, and registers the journal's reset.
// Call it from main before using the library; calling it again does nothing.
void InstallText();

} // namespace VexoEngine20
