#pragma once
// Which camera draws of a frame anyone sees. Walking the cameras backwards from what the frame
// shows (the post stack's input and samples, or everything when an image effect may read any
// target), a camera draws only when the picture of its target is read afterwards, and a later
// camera that clears the whole of the same target hides everything drawn there before it. So
// the unseen world's camera, a camera that only clears the frame, and the frame's own clear
// drop out without changing a pixel. And when the screen gets one target's picture by a plain
// copy that nothing else reads, the cameras of that target draw straight onto the screen: the
// copy, and the target's own fill, are saved. Targets are named by their colour textures.

#include <vector>

namespace engine {

class Texture;

class FrameDemand {
public:
    /// One camera of the frame, in drawing order.
    struct Camera {
        const Texture* target = nullptr;        ///< colour texture of what it draws into
        bool coversTarget = false;              ///< clears its whole target (full viewport, solid clear)
        std::vector<const Texture*> samples;    ///< targets its visible sprites read
    };

    /// `readAtEnd`: the targets read once every camera has drawn; `frame` is the frame target;
    /// `copiedToScreen`: the one of them the screen gets by a plain copy of the same size (null
    /// when the screen gets its picture through a pass), read by that copy and by nothing else.
    static FrameDemand Plan(const std::vector<Camera>& cameras, const Texture* frame,
                            const std::vector<const Texture*>& readAtEnd, const Texture* copiedToScreen = nullptr);

    std::vector<bool> draw;   ///< per camera: draw it
    bool clearFrame = false;  ///< the frame's clear before the cameras is seen
    /// The target whose drawn cameras (and the frame's clear, for the frame) go straight onto the
    /// screen instead, with no copy after; null when the copy is needed.
    const Texture* toScreen = nullptr;
};

}  // namespace engine
