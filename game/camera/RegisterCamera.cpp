#include "game/camera/RegisterCamera.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/camera/CameraPan.h"
#include "game/camera/RegisterDirections.h"

namespace game {

void RegisterCamera() {
    auto& r = engine::TypeRegistry::Get();
    r.Enum<PanMethod>("PanMethod", {{"LINEAR", 0}, {"SMOOTH_DAMP", 1}});
    r.Enum<LevelLayout>("LevelLayout", {{"Vertical", 0}, {"Horizontal", 1}});
    r.Component<CameraPan>("CameraPan");
    RegisterDirections();
}

}  // namespace game
