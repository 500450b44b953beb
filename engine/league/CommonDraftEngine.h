#pragma once
#include <memory>
#include <vector>

namespace VexoEngine20 {

class BasePersonaEngine;
class DraftClass;
class Season;
class SportsPlayer;
class SportsTeam;

// The base of the sports' draft engines: the order the teams pick in, and what a drafted player
// brings his university. The sport decides whom an AI team picks.
class CommonDraftEngine {
public:
    using TeamList = std::vector<std::shared_ptr<SportsTeam>>;

    virtual ~CommonDraftEngine() = default;

    // The prospect an AI team drafts from the class; none when the class is empty.
    virtual std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine* personaEngine,
                                                              SportsTeam& team) = 0;

    // A new list in draft order: by DraftOrder when the first team has one, otherwise the worst
    // record of the season first. Equal keys keep the list's order.
    static TeamList GetSortedTeamsForDraft(const Season& season, const TeamList& listTeams);
    // His university gains 0.75 to 1.25 times his rating in ranking points and one drafted
    // player. A player of no known university changes nothing (logged).
    static void AddUniversityDraftedPlayer(const SportsPlayer& player);
};

} // namespace VexoEngine20
