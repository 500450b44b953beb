#pragma once

namespace VexoEngine20 {

// Hands the league's draft and draft-staff mechanics their inbox mails and the feed's nicknames.
void FillDraftMailSlots();

} // namespace VexoEngine20
