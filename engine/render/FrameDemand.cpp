#include "engine/render/FrameDemand.h"

#include <algorithm>

namespace engine {

FrameDemand FrameDemand::Plan(const std::vector<Camera>& cameras, const Texture* frame,
                              const std::vector<const Texture*>& readAtEnd, const Texture* copiedToScreen) {
    std::vector<const Texture*> live(readAtEnd);
    if (copiedToScreen && std::find(live.begin(), live.end(), copiedToScreen) == live.end()) live.push_back(copiedToScreen);
    // Straight onto the screen only when the copy is the target's sole reader: no camera of the
    // frame samples it, and nothing reads it once the frame is drawn.
    bool straight = copiedToScreen && std::count(readAtEnd.begin(), readAtEnd.end(), copiedToScreen) == 0;
    auto isLive = [&](const Texture* t) { return std::find(live.begin(), live.end(), t) != live.end(); };
    FrameDemand out;
    out.draw.assign(cameras.size(), false);
    for (std::size_t i = cameras.size(); i-- > 0;) {
        const Camera& c = cameras[i];
        if (!isLive(c.target)) continue;
        out.draw[i] = true;
        if (c.coversTarget) std::erase(live, c.target);
        for (const Texture* s : c.samples) {
            if (s == copiedToScreen) straight = false;
            if (!isLive(s)) live.push_back(s);
        }
    }
    out.clearFrame = isLive(frame);
    // What a named target kept from before would show through; the frame's clear covers the frame.
    if (straight && (copiedToScreen == frame || !isLive(copiedToScreen))) out.toScreen = copiedToScreen;
    return out;
}

}  // namespace engine
