#pragma once
// Base of the authoring markers: while the development overlay's authoring aids are on (never in
// the game itself) an enabled marker draws over the frame each overlay pass, in screen pixels
// converted through the main camera. With the aids off a marker adds nothing and costs nothing.

#include "engine/math/Vec.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class DevOverlay;
}

namespace game {

class AuthoringGizmo : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The world rectangle a camera of this half-height shows at `center`, at the main camera's aspect.
    static engine::Rect ViewRegion(engine::Vec3 center, float orthographicSize);

protected:
    /// Draws this marker's shapes (called only while the aids are on).
    virtual void Draw(engine::ui::DevOverlay& overlay) = 0;

    /// Overlay pixels (upper-left origin) of a world point; false without a main camera.
    static bool ToOverlay(engine::Vec3 world, engine::Vec2& out);
    /// A world rectangle's outline, with corner handles, its centre's coordinates and a caption.
    static void DrawRegion(engine::ui::DevOverlay& overlay, engine::Rect world, engine::Color color, bool handles,
                           bool coordinates, const std::string& caption);

private:
    std::uint64_t pass_ = 0;
};

}  // namespace game
