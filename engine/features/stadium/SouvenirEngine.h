#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/stadium/StadiumSouvenir.h"

namespace VexoEngine20 {

class PlayerProfile;

// The career's souvenirs of its great moments, oldest first, at most MAX_SOUVENIRS; saved whole
// under PREFS_SOUVENIRS (per save slot) after every addition.
class SouvenirEngine {
public:
    static constexpr const char PREFS_SOUVENIRS[] = "PREFS_SOUVENIRS";
    static constexpr size_t MAX_SOUVENIRS = 200;

    static SouvenirEngine& GetInstance();
    SouvenirEngine(const SouvenirEngine&) = delete;
    SouvenirEngine& operator=(const SouvenirEngine&) = delete;

    // Dated with the current profile's season count (1 without a profile).
    std::shared_ptr<Souvenir> AddSouvenir(Souvenir::SouvenirType type, const std::string& labelOrPlayerId,
                                          const std::string& playerName);
    std::shared_ptr<Souvenir> AddSouvenir(const PlayerProfile& playerProfile, Souvenir::SouvenirType type,
                                          const std::string& labelOrPlayerId, const std::string& playerName);
    // Appended; the oldest goes past MAX_SOUVENIRS; saved.
    void AddSouvenir(std::shared_ptr<Souvenir> souvenir);
    // The cached list, else the saved one, else a new empty one.
    std::vector<std::shared_ptr<Souvenir>>& GetListSouvenirs();
    void SaveSouvenirs();
    void RestartGame();

private:
    SouvenirEngine() = default;
    std::shared_ptr<Souvenir> Make(int32_t year, Souvenir::SouvenirType type, const std::string& label,
                                   const std::string& playerName);

    std::vector<std::shared_ptr<Souvenir>> listSouvenirs;
    bool loaded = false;
};

} // namespace VexoEngine20
