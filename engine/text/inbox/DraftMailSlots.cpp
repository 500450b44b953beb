/*
 * Plugs the inbox and the persona engine into the league's message slots, so that league code can
 * send draft and scout mails through callables instead of these text classes. Each lambda captures
 * nothing and works on the engine passed to it at call time, so the slots hold no engine of their
 * own.
 */
#include "engine/text/inbox/DraftMailSlots.h"

#include <string>

#include "engine/league/LeagueMessages.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

void FillDraftMailSlots() {
    // Bound by reference, so the assignments below change the table that Slots() hands out.
    auto& slots = LeagueMessages::Slots();
    // The DraftScout parameter selects the draft staff overload of SendScoutLevelUpMessage, not
    // the Scout one.
    slots.SendDraftScoutLevelUpMessage = [](IPostmanEngine& inbox, const DraftScout& scout) {
        inbox.SendScoutLevelUpMessage(scout);
    };
    slots.SendScoutRetiringMessage = [](IPostmanEngine& inbox, const std::string& name, int32_t age) {
        inbox.SendScoutRetiringMessage(name, age);
    };
    slots.SendScoutOfYearMessage = [](IPostmanEngine& inbox, const SportsTeam& coachTeam, const Scout& scout) {
        inbox.SendScoutOfYearMessage(coachTeam, scout);
    };
    slots.SendPostDraftScoutingReport = [](IPostmanEngine& inbox, const SportsTeam& coachTeam, const std::string& author,
                                           bool isPositive, int32_t averageRating, int32_t averageReportRating) {
        inbox.SendPostDraftScoutingReport(coachTeam, author, isPositive, averageRating, averageReportRating);
    };
    slots.GetNicknameForPlayer = [](BasePersonaEngine& persona, const SportsPlayer& player) -> std::string {
        // Item1 may be null; the caller then gets an empty string.
        const auto nickname = persona.GetNicknameForPlayer(player);
        return nickname.Item1 ? nickname.Item1->name : std::string();
    };
}

} // namespace VexoEngine20
