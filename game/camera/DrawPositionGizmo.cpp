/*
 * Draws a circle and up to two lines around the object's position, projecting world points to the
 * overlay first.
 */
#include "game/camera/DrawPositionGizmo.h"

#include "engine/reflect/Reflector.h"
#include "engine/ui/DevOverlay.h"

#include <cmath>

namespace game {

void DrawPositionGizmo::Draw(engine::ui::DevOverlay& overlay) {
    const engine::Color color{1, 0.9f, 0.2f, 1};
    const engine::Vec3 p = transform().position();
    engine::Vec2 c, edge;
    // The second point lies gizmoRadius to the right, so its horizontal distance from the centre
    // is the radius in overlay units: 400 and 430 give 30. If either projection fails, the lines
    // are skipped too.
    if (!ToOverlay(p, c) || !ToOverlay(p + engine::Vec3{gizmoRadius, 0, 0}, edge)) return;
    overlay.Circle(c, std::abs(edge.x - c.x), color, 2.f);
    auto line = [&](engine::Vec3 from, engine::Vec3 to) {
        engine::Vec2 a, b;
        // Equal offsets mean no line, which is the default.
        if (from != to && ToOverlay(p + from, a) && ToOverlay(p + to, b)) overlay.Line(a, b, color, 2.f);
    };
    line(lineStartPointOffset, lineEndPointOffset);
    line(lineStartPointOffset2, lineEndPointOffset2);
}

void DrawPositionGizmo::Reflect(engine::Reflector<DrawPositionGizmo>& r) {
    r.Field("gizmoRadius", &DrawPositionGizmo::gizmoRadius)
        .Field("lineStartPointOffset", &DrawPositionGizmo::lineStartPointOffset)
        .Field("lineEndPointOffset", &DrawPositionGizmo::lineEndPointOffset)
        .Field("lineStartPointOffset2", &DrawPositionGizmo::lineStartPointOffset2)
        .Field("lineEndPointOffset2", &DrawPositionGizmo::lineEndPointOffset2);
}

}  // namespace game
