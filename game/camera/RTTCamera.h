#pragma once
// A camera that draws into a render target kept at the screen's size: when the screen's width
// or height changes it releases the target, makes it again at the new size, hands it back to
// the camera and logs "res change!" (once per change); every frame it keeps the camera's
// aspect at the screen's. Authored: renderTexture (the render target's name).

#include "engine/object/Component.h"
#include "engine/render/Camera.h"

#include <string>

namespace game {

class RTTCamera : public engine::Component {
public:
    void OnEnabled() override;
    void OnFirstEnabled() override;
    void OnFrame() override;

    /// Makes the target again at the screen's size and gives it to the camera.
    void Resize();

    engine::Ref<engine::Camera> cameraComponent;
    /// The screen size the target was last made for, pixels.
    int width = 0;
    int heigth = 0;
    /// Name of the render target the camera draws into.
    std::string renderTexture;

    static void Reflect(engine::Reflector<RTTCamera>& r);

private:
    void MatchAspect();
};

}  // namespace game
