#pragma once
// Authoring marker: the region its camera shows (a Camera or a virtual camera on the same object)
// and those of its child virtual cameras, drawn only while the authoring aids are on.
// Authored: showHandles (default true), showCoordinates.

#include "game/camera/AuthoringGizmo.h"

namespace game {

class DrawCameraRegionGizmos : public AuthoringGizmo {
public:
    bool showHandles = true;
    bool showCoordinates = false;

    static void Reflect(engine::Reflector<DrawCameraRegionGizmos>& r);

protected:
    void Draw(engine::ui::DevOverlay& overlay) override;
};

}  // namespace game
