/*
 * Draws authoring markers over the frame through a development-overlay pass. Enabling registers a
 * pass that calls the derived class's Draw, and disabling removes it; pass_ holds its id, with 0
 * for none. DrawRegion takes a world rectangle and maps its corners through the main camera with
 * ToOverlay before drawing.
 */
#include "game/camera/AuthoringGizmo.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DevOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

void AuthoringGizmo::OnEnabled() {
    if (!engine::ui::DevOverlay::authoringAids() || pass_ != 0) return;
    pass_ = engine::ui::DevOverlay::AddPass([this](engine::ui::DevOverlay& o) { Draw(o); }, this);
}

void AuthoringGizmo::OnDisabled() {
    // The pass holds a pointer to this component, so it must not outlive it.
    if (pass_ != 0) engine::ui::DevOverlay::RemovePass(pass_);
    pass_ = 0;
}

// Without a camera, a half-height of 4.5 at 16:9 gives w = 8: a 16 by 9 rectangle starting 8 left
// of and 4.5 below the center.
engine::Rect AuthoringGizmo::ViewRegion(engine::Vec3 center, float orthographicSize) {
    engine::Camera* cam = engine::Camera::main();
    const float aspect = cam ? cam->aspect() : 16.f / 9.f;
    const float h = orthographicSize, w = orthographicSize * aspect;
    return {center.x - w, center.y - h, 2 * w, 2 * h};
}

bool AuthoringGizmo::ToOverlay(engine::Vec3 world, engine::Vec2& out) {
    engine::Camera* cam = engine::Camera::main();
    engine::RenderSystem* rs = engine::RenderSystem::Current();
    if (!cam || !rs) return false;
    const engine::Vec3 s = cam->WorldToScreenPoint(world);
    // Screen y grows upward and overlay y downward: at height 1080, y 1000 becomes 80.
    out = {s.x, float(rs->screenHeight()) - s.y};
    return true;
}

void AuthoringGizmo::DrawRegion(engine::ui::DevOverlay& overlay, engine::Rect world, engine::Color color, bool handles,
                                bool coordinates, const std::string& caption) {
    engine::Vec2 a, b;
    if (!ToOverlay({world.x, world.y + world.height, 0}, a) || !ToOverlay({world.x + world.width, world.y, 0}, b)) return;
    // Taking min and abs keeps the size non-negative even when a rotated camera swaps the corners.
    const engine::Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    overlay.RectOutline(r, color, 2.f);
    if (handles)
        for (engine::Vec2 c : {engine::Vec2{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}})
            overlay.FilledRect({c.x - 4, c.y - 4, 8, 8}, color);
    float line = r.y + 4;
    if (!caption.empty()) {
        overlay.Label(caption, {r.x + 6, line}, color);
        line += 18;
    }
    if (coordinates) {
        const engine::Vec2 c = world.Center();
        overlay.Label(fmt::format("({0:.2f}, {1:.2f})  {2:.2f} x {3:.2f}", c.x, c.y, world.width, world.height), {r.x + 6, line}, color);
    }
}

}  // namespace game
