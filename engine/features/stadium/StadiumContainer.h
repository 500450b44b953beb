#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/features/IStadiumContainer.h"

namespace VexoEngine20 {

class IDataSaver;

// The stadium store: the league's stadiums, the user's monuments and the running cooking show,
// each cached and saved whole under its key of the current save slot. A file that cannot be read
// is kept aside and reads as absent.
class StadiumContainer : public IStadiumContainer {
public:
    static constexpr const char PREFS_STADIUMS[] = "PREFS_STADIUMS";
    static constexpr const char PREFS_STADIUM_SOUVENIRS[] = "PREFS_STADIUM_SOUVENIRS";
    static constexpr const char PREFS_STADIUM_CHEF_CHALLENGE[] = "PREFS_STADIUM_CHEF_CHALLENGE";
    // A league of this many stadiums lends its first one to a team id it does not know.
    static constexpr size_t FULL_LEAGUE_SIZE = 30;

    // Empty when nothing is stored (no default list is made).
    std::vector<std::shared_ptr<Stadium>>& GetListStadiums() override;
    void SaveListStadiums() override;
    void SaveListStadiums(const std::vector<std::shared_ptr<Stadium>>* listStadiums) override;
    void DeleteStadiums() override;
    std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) override;
    std::shared_ptr<Stadium> GetNullableStadiumByTeamId(const std::string& teamId) override;
    void RestartGame() override;
    std::vector<std::shared_ptr<StadiumSouvenir>>& GetListSouvenirs() override;
    void SaveListSouvenirs() override;
    std::shared_ptr<StadiumChefChallenge> GetChefChallenge() override;
    void SaveChefChallenge(std::shared_ptr<StadiumChefChallenge> challengeToSet) override;
    void SaveChefChallenge() override;
    void ResetChefChallenge() override;

private:
    std::vector<std::shared_ptr<Stadium>> listStadiums;
    bool stadiumsLoaded = false;
    std::vector<std::shared_ptr<StadiumSouvenir>> listSouvenirs;
    bool souvenirsLoaded = false;
    std::shared_ptr<StadiumChefChallenge> chefChallenge;
};

} // namespace VexoEngine20
