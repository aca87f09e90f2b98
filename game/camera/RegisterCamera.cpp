/*
 * Enters the camera enumerations and components in the shared type registry under fixed names, and
 * calls RegisterDirections on the way, so that one call covers both groups.
 */
#include "game/camera/RegisterCamera.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/camera/CameraCapture.h"
#include "game/camera/CameraPan.h"
#include "game/camera/CameraRectSize.h"
#include "game/camera/CameraShake.h"
#include "game/camera/DrawCameraRegionGizmos.h"
#include "game/camera/DrawPositionGizmo.h"
#include "game/camera/DrawRegionGizmo.h"
#include "game/camera/RTTCamera.h"
#include "game/world/ExtendedBehavior.h"
#include "game/camera/RegisterDirections.h"

namespace game {

void RegisterCamera() {
    auto& r = engine::TypeRegistry::Get();
    // The numbers here and in the next table are written by hand, so they must be kept equal to
    // the enumerators' values whenever PanMethod or LevelLayout changes.
    r.Enum<PanMethod>("PanMethod", {{"LINEAR", 0}, {"SMOOTH_DAMP", 1}});
    r.Enum<LevelLayout>("LevelLayout", {{"Vertical", 0}, {"Horizontal", 1}});
    r.Component<CameraPan>("CameraPan");
    RegisterDirections();
    r.Component<RTTCamera>("RTTCamera");
    r.Component<CameraRectSize>("CameraRectSize");
    r.Component<CameraCapture>("CameraCapture");
    r.Component<CameraShake, ExtendedBehavior>("CameraShake");
    r.Component<DrawCameraRegionGizmos>("DrawCameraRegionGizmos");
    r.Component<DrawRegionGizmo>("DrawRegionGizmo");
    r.Component<DrawPositionGizmo>("DrawPositionGizmo");
}

}  // namespace game
