/*
 * Calls GetPersonaEngine as the scene wakes and ignores its result.
 */
#include "app/shell/GameScene.h"

#include "engine/core/DataContainer.h"

namespace GuildApp {

void GameScene::Awake() { VexoEngine20::DataContainer::Instance().GetPersonaEngine(); }

} // namespace GuildApp
