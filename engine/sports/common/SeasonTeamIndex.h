#pragma once
// The league's teams by id: the one id-to-team cache of a season. The ids are kept in league order
// (the order the calendar pairs them from), a team without a team slot left out; a repeated id
// finds its first team, as a scan of the list would. The season rebuilds it in one place, when a
// team has joined (AddNewTeam), when the teams were read from a save, or when the list no longer
// has the length it was built for (a list replaced from outside).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

template <class Team>
class SeasonTeamIndex {
public:
    using TeamPtr = std::shared_ptr<Team>;

    void Refresh(const std::vector<TeamPtr>& teams) {
        ids.clear();
        byId.clear();
        for (const auto& team : teams) {
            if (!team) continue;
            ids.push_back(team->Id);
            if (!byId.find(team->Id)) byId.set(team->Id, team);
        }
        builtFor = teams.size();
        isBuilt = true;
    }

    void Invalidate() { isBuilt = false; }

    // Built, and for a list of this length.
    bool IsCurrentFor(const std::vector<TeamPtr>& teams) const { return isBuilt && builtFor == teams.size(); }

    const std::vector<std::string>& Ids() const { return ids; }

    TeamPtr Find(const std::string& id) const {
        const TeamPtr* found = byId.find(id);
        return found ? *found : nullptr;
    }

private:
    std::vector<std::string> ids;
    Platform::OrderedMap<std::string, TeamPtr> byId;
    size_t builtFor = 0;
    bool isBuilt = false;
};

} // namespace VexoEngine20
