/*
 * Two handlers write to the worldCamera of the same canvas, so whichever was called last decides
 * the camera it uses.
 */
#include "game/world/ChangeRenderCameraInCanvas.h"

#include "engine/reflect/Reflector.h"

namespace game {

void ChangeRenderCameraInCanvas::SetRenderCameraToCat() {
    // Only the canvas is checked. The result of CatCamera.Get() is stored as it is, so an empty
    // reference sets worldCamera to null.
    if (auto* c = PauseMenuCanvas.Get()) c->worldCamera = CatCamera.Get();
}

void ChangeRenderCameraInCanvas::SetRenderCameraToCrow() {
    if (auto* c = PauseMenuCanvas.Get()) c->worldCamera = CrowCamera.Get();
}

void ChangeRenderCameraInCanvas::Reflect(engine::Reflector<ChangeRenderCameraInCanvas>& r) {
    r.Field("PauseMenuCanvas", &ChangeRenderCameraInCanvas::PauseMenuCanvas)
        .Field("CatCamera", &ChangeRenderCameraInCanvas::CatCamera)
        .Field("CrowCamera", &ChangeRenderCameraInCanvas::CrowCamera)
        .Method("SetRenderCameraToCat", &ChangeRenderCameraInCanvas::SetRenderCameraToCat)
        .Method("SetRenderCameraToCrow", &ChangeRenderCameraInCanvas::SetRenderCameraToCrow);
}

}  // namespace game
