#include "game/core/RegisterCore.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/core/ZeriScene.h"

namespace game {

void RegisterCore() {
    auto& r = engine::TypeRegistry::Get();
    r.Record<GameSettings::ScreenResolution>("ScreenResolution");
    r.Asset<ZeriScene>("ZeriScene");
    r.Asset<GameSettings>("GameSettings");
}

}  // namespace game
