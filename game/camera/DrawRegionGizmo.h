#pragma once
// Authoring marker of one camera direction's framing: the region of the virtual camera on its
// object, in GizmoColor, captioned with the object's name and the direction's frameIndex, drawn
// only while the authoring aids are on. Authored: frameIndex, GizmoColor, showHandles,
// showCoordinates, showName, showIndex (all true by default).

#include "game/camera/AuthoringGizmo.h"
#include "game/camera/CameraDirectionStyle.h"

namespace game {

class DrawRegionGizmo : public AuthoringGizmo {
public:
    FrameIndex frameIndex = FrameIndex::DIRECTION_1;
    engine::Color GizmoColor{0.4f, 1, 0.4f, 1};
    bool showHandles = true;
    bool showCoordinates = true;
    bool showName = true;
    bool showIndex = true;

    static void Reflect(engine::Reflector<DrawRegionGizmo>& r);

protected:
    void Draw(engine::ui::DevOverlay& overlay) override;
};

}  // namespace game
