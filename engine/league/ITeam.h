#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class SportsPlayer;

// What teams and minor teams share, so that free-agent and trade code treats both alike.
class ITeam {
public:
    virtual ~ITeam() = default;
    virtual std::string GetId() const = 0;
    virtual void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) = 0;
};

} // namespace VexoEngine20
