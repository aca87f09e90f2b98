#pragma once
// The end of a frame: the main camera's picture lands in a screen-sized frame target, an
// optional image effect turns it into a second target (the two-world blend hooks in here,
// given the source and a destination it must always write), the post stack runs on the
// result, and the outcome reaches the screen. Also hands out screen-sized temporaries.

#include "engine/render/Blitter.h"
#include "engine/render/PostStack.h"
#include "engine/render/RenderTarget.h"

#include <functional>
#include <memory>

namespace engine {

class RenderDevice;

class Compositor {
public:
    /// source: what the main camera drew; destination: where the effect must write.
    using ImageEffect = std::function<void(RenderTarget& source, RenderTarget& destination)>;

    /// Must not outlive the device.
    explicit Compositor(RenderDevice& device);

    void SetImageEffect(ImageEffect effect) { effect_ = std::move(effect); }
    void ClearImageEffect() { effect_ = nullptr; }
    bool HasImageEffect() const { return static_cast<bool>(effect_); }
    PostStack& Post() { return post_; }
    Blitter& Blit() { return blit_; }

    /// The screen-sized target the main camera should draw into this frame.
    const std::shared_ptr<RenderTarget>& FrameTarget();
    /// A screen-sized scratch target; `slot` 0..3 keeps different ones apart.
    RenderTarget& Temporary(int slot);

    /// Runs the image effect and the post stack on the frame target and writes the screen.
    void Present() { Present(post_.Plan()); }
    /// The same with this frame's plan of the post stack.
    void Present(const PostPlan& plan);

private:
    RenderDevice& device_;
    Blitter blit_;
    PostStack post_;
    ImageEffect effect_;
    std::shared_ptr<RenderTarget> frame_;
    std::unique_ptr<RenderTarget> afterEffect_;
    std::unique_ptr<RenderTarget> temps_[4];
};

}  // namespace engine
