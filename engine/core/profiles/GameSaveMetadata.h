#pragma once
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One save slot of the sport modes, as the slot list shows it.
class GameSaveMetadata : public Platform::Record {
    VEXO_RECORD(GameSaveMetadata)
public:
    std::string GameId;
    std::string TeamLogo;
    std::string TeamName;
    std::string TeamColor;
    int32_t SeasonDay = 0;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsDynamicDifficultyOn = false;
    bool IsCareerMode = false;
    bool IsGodMode = false;
    bool IsMyPlayerMode = false;
    std::string ScenarioId;
    std::string CustomModName; // free name of a modded save
    double LastModificationDate = 0; // ms timestamp

    explicit GameSaveMetadata(std::string gameId) : GameId(std::move(gameId)) {}
    explicit GameSaveMetadata(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
