#pragma once
#include <memory>
#include <string>

#include "engine/features/worldcup/WorldCup.h"

namespace VexoEngine20 {

// Holds the current world cup and keeps it in the current save.
class WorldCupEngine {
public:
    static inline const std::string PREFS_WORLD_CUP = "PREFS_WORLD_CUP";

    static WorldCupEngine& GetInstance();

    // A new empty cup of that type becomes current and is saved.
    template <class T>
    std::shared_ptr<T> CreateWorldCup() {
        currentWorldcup = std::make_shared<T>();
        SaveWorldCup();
        return GetCurrentWorldCup<T>();
    }
    // The cached cup, else the stored one; none when nothing is stored or it is of another type.
    template <class T>
    std::shared_ptr<T> GetCurrentWorldCup() {
        return std::dynamic_pointer_cast<T>(GetCurrent());
    }
    void SaveWorldCup();
    void DeleteWorldCup();
    void RestartGame() { currentWorldcup.reset(); }

private:
    WorldCupEngine() = default;
    std::shared_ptr<WorldCup> GetCurrent();

    std::shared_ptr<WorldCup> currentWorldcup;
};

} // namespace VexoEngine20
