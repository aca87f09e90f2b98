#pragma once
// The rig follower: while a camera direction runs, each fixed step copies the rig output
// camera's size (up to CameraPan's maxOrthographicSize) and position (kept inside CameraPan's
// allowed region) to the game's main camera and the object that carries it. It follows only
// while CameraPan has the follower switched on (CameraDirectionStarted to CameraDirectionEnded);
// set CameraPan.rigFollower to it as well to have its enabled flag follow that switch.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"

namespace game {

class CameraPositionFromRig : public engine::Component {
public:
    static inline engine::Ref<CameraPositionFromRig> Instance;

    /// The object CameraPan moves (the one carrying the main camera).
    engine::Ref<engine::GameObject> cameraContainer;
    /// The camera the rig drives.
    engine::Ref<engine::Camera> RigMainCamera;
    /// Looked up when created.
    engine::Ref<engine::Camera> mainCamera;

    struct Follow {
        float orthographicSize = 0;
        engine::Vec3 position;
    };
    /// One step: size = rigSize within [0, maxSize]; position = rigPosition with x kept
    /// screenAspect × currentSize and y the new size inside `region` (z as given).
    static Follow FollowRig(const engine::Bounds& region, float screenAspect, float currentSize, float rigSize,
                            float maxSize, engine::Vec3 rigPosition);

    void OnCreated() override;
    void OnFixedStep() override;

    static void Reflect(engine::Reflector<CameraPositionFromRig>& r);
};

}  // namespace game
