#pragma once
// A background layer that follows a share of the main camera's movement since it was first
// enabled: 0 stays fixed in the world, 1 moves with the camera (keeps its place on screen).
// Runs after the camera has moved for the frame. Authored: factorX, factorY, mainCamera (the
// main camera's object; found when left empty).

#include "engine/object/Component.h"

namespace game {

class ParallaxObject : public engine::Component {
public:
    void OnFirstEnabled() override;
    void OnLateFrame() override;

    /// Where an object that started at `start` stands once the camera went from `cameraStart` to `camera`.
    static engine::Vec3 Follow(engine::Vec3 start, engine::Vec3 cameraStart, engine::Vec3 camera, float factorX, float factorY);

    engine::Vec3 startPos{};
    engine::Vec3 cameraStartPos{};
    float factorX = 0;
    float factorY = 0;
    engine::Ref<engine::GameObject> mainCamera;

    static void Reflect(engine::Reflector<ParallaxObject>& r);
};

}  // namespace game
