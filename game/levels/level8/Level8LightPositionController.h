#pragma once
// Keeps its object (the light over the last level) at the middle of the view: every frame it
// takes the main camera's x and y, with z 0 whatever the camera's depth.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"

namespace game {

class Level8LightPositionController : public engine::Component {
public:
    void OnCreated() override;
    void OnFrame() override;

    /// The main camera's object, found when the component is created.
    engine::Ref<engine::GameObject> myMainCameraTransform;

    static void Reflect(engine::Reflector<Level8LightPositionController>&) {}
};

}  // namespace game
