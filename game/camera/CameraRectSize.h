#pragma once
// A corner camera: when first enabled it turns its camera on, orthographic with size 5, and
// draws it into the lower-left 40 % of the screen. Authored: m_OrthographicCamera.

#include "engine/object/Component.h"
#include "engine/render/Camera.h"

namespace game {

class CameraRectSize : public engine::Component {
public:
    void OnFirstEnabled() override;

    engine::Ref<engine::Camera> m_OrthographicCamera;
    /// The viewport given to the camera, fractions of the screen.
    float m_ViewPositionX = 0;
    float m_ViewPositionY = 0;
    float m_ViewWidth = 0;
    float m_ViewHeight = 0;

    static void Reflect(engine::Reflector<CameraRectSize>& r);
};

}  // namespace game
