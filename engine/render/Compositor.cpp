/*
 * Owns the screen-sized targets at the end of a frame, creating them on first use and asking them
 * to match the screen size whenever they are requested, and passes the frame's picture through the
 * optional effect into the post stack.
 */
#include "engine/render/Compositor.h"

#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace engine {

Compositor::Compositor(RenderDevice& device) : device_(device), blit_(device), post_(device) {}

const std::shared_ptr<RenderTarget>& Compositor::FrameTarget() {
    const int w = device_.ScreenWidth(), h = device_.ScreenHeight();
    if (!frame_) frame_ = std::make_shared<RenderTarget>(w, h);
    frame_->Resize(w, h);
    return frame_;
}

RenderTarget& Compositor::Temporary(int slot) {
    // Slots outside 0..3 share the nearest valid one, so 7 returns the same target as 3.
    auto& t = temps_[std::clamp(slot, 0, 3)];
    const int w = device_.ScreenWidth(), h = device_.ScreenHeight();
    if (!t) t = std::make_unique<RenderTarget>(w, h);
    t->Resize(w, h);
    return *t;
}

void Compositor::Present(const PostPlan& plan) {
    RenderTarget& frame = *FrameTarget();
    RenderTarget* picture = &frame;
    if (effect_) {
        if (!afterEffect_) afterEffect_ = std::make_unique<RenderTarget>(frame.Width(), frame.Height());
        afterEffect_->Resize(frame.Width(), frame.Height());
        effect_(frame, *afterEffect_);
        picture = afterEffect_.get();
    }
    post_.Render(plan, *picture->ColorTexture(), nullptr);
}

}  // namespace engine
