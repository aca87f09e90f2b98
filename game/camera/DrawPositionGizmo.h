#pragma once
// Authoring marker of a point: a circle of gizmoRadius world units around the object and two
// lines between offsets from it, drawn only while the authoring aids are on. Authored:
// gizmoRadius (0.3), lineStartPointOffset, lineEndPointOffset, lineStartPointOffset2,
// lineEndPointOffset2 (zero by default: no line).

#include "game/camera/AuthoringGizmo.h"

namespace game {

class DrawPositionGizmo : public AuthoringGizmo {
public:
    float gizmoRadius = 0.3f;
    engine::Vec3 lineStartPointOffset{};
    engine::Vec3 lineEndPointOffset{};
    engine::Vec3 lineStartPointOffset2{};
    engine::Vec3 lineEndPointOffset2{};

    static void Reflect(engine::Reflector<DrawPositionGizmo>& r);

protected:
    void Draw(engine::ui::DevOverlay& overlay) override;
};

}  // namespace game
