#pragma once
// Which camera draws of a frame anyone sees. Walking the cameras backwards from what the frame
// shows (the post stack's input and samples, or everything when an image effect may read any
// target), a camera draws only when the picture of its target is read afterwards, and a later
// camera that clears the whole of the same target hides everything drawn there before it. So
// the unseen world's camera, a camera that only clears the frame, and the frame's own clear
// drop out without changing a pixel. Targets are named by their colour textures.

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

    /// `readAtEnd`: the targets read once every camera has drawn; `frame` is the frame target.
    static FrameDemand Plan(const std::vector<Camera>& cameras, const Texture* frame,
                            const std::vector<const Texture*>& readAtEnd);

    std::vector<bool> draw;   ///< per camera: draw it
    bool clearFrame = false;  ///< the frame's clear before the cameras is seen
};

}  // namespace engine
