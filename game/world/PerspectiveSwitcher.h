#pragma once
// A camera experiment: D blends the main camera's projection between orthographic and
// perspective over 1 second (blend factor 8; the way back runs in reverse mode).
// Authored: fov (60), near (0.3), far (1000), orthographicSize (50).

#include "engine/math/Vec.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
}

namespace game {

class PerspectiveSwitcher : public engine::Component {
public:
    void OnFirstEnabled() override;
    void OnLateFrame() override;

    float fov = 60;
    float near = 0.3f;
    float far = 1000;
    float orthographicSize = 50;

    static void Reflect(engine::Reflector<PerspectiveSwitcher>& r);

private:
    engine::Mat4 OrthoMatrix() const;
    engine::Mat4 ortho;
    engine::Mat4 perspective;
    float aspect = 1;
    bool orthoOn = true;
    engine::Ref<engine::Camera> m_camera;
};

}  // namespace game
