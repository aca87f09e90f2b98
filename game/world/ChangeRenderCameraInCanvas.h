#pragma once
// Points the pause menu's camera canvas at the active world's camera (editor-bound: the world
// switch events call it). Authored: PauseMenuCanvas, CatCamera, CrowCamera.

#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

class ChangeRenderCameraInCanvas : public engine::Component {
public:
    void SetRenderCameraToCat();
    void SetRenderCameraToCrow();

    engine::Ref<engine::ui::Canvas> PauseMenuCanvas;
    engine::Ref<engine::Camera> CatCamera;
    engine::Ref<engine::Camera> CrowCamera;

    static void Reflect(engine::Reflector<ChangeRenderCameraInCanvas>& r);
};

}  // namespace game
