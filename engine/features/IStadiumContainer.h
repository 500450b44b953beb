#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class Stadium;
class StadiumSouvenir;
class StadiumChefChallenge;

// The stadium store of the career features: a cached list loaded from its key on first use.
class IStadiumContainer {
public:
    virtual ~IStadiumContainer() = default;
    virtual std::vector<std::shared_ptr<Stadium>>& GetListStadiums() = 0;
    virtual void SaveListStadiums() = 0;
    // Replaces the cache when a list is given (non-null), then saves.
    virtual void SaveListStadiums(const std::vector<std::shared_ptr<Stadium>>* listStadiums) = 0;
    virtual void DeleteStadiums() = 0;
    // Callers expect a stadium for every team of the league.
    virtual std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) = 0;
    virtual std::shared_ptr<Stadium> GetNullableStadiumByTeamId(const std::string& teamId) = 0;
    // Drops every cached record so that it is loaded again on next use.
    virtual void RestartGame() = 0;
    virtual std::vector<std::shared_ptr<StadiumSouvenir>>& GetListSouvenirs() = 0;
    virtual void SaveListSouvenirs() = 0;
    virtual std::shared_ptr<StadiumChefChallenge> GetChefChallenge() = 0;
    // Replaces the challenge when one is given, then saves.
    virtual void SaveChefChallenge(std::shared_ptr<StadiumChefChallenge> challengeToSet) = 0;
    virtual void SaveChefChallenge() = 0;
    virtual void ResetChefChallenge() = 0;
};

} // namespace VexoEngine20
