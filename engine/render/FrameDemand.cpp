#include "engine/render/FrameDemand.h"

#include <algorithm>

namespace engine {

FrameDemand FrameDemand::Plan(const std::vector<Camera>& cameras, const Texture* frame,
                              const std::vector<const Texture*>& readAtEnd) {
    std::vector<const Texture*> live(readAtEnd);
    auto isLive = [&](const Texture* t) { return std::find(live.begin(), live.end(), t) != live.end(); };
    FrameDemand out;
    out.draw.assign(cameras.size(), false);
    for (std::size_t i = cameras.size(); i-- > 0;) {
        const Camera& c = cameras[i];
        if (!isLive(c.target)) continue;
        out.draw[i] = true;
        if (c.coversTarget) std::erase(live, c.target);
        for (const Texture* s : c.samples)
            if (!isLive(s)) live.push_back(s);
    }
    out.clearFrame = isLive(frame);
    return out;
}

}  // namespace engine
