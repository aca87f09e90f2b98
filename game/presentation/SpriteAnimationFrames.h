#pragma once
// A list of mask shapes played in order at animationSpeed frames per second (each frame held
// for 1 / animationSpeed seconds of scaled time). Authored: animationSpeed (default 1), sprites.
//   {"type": "SpriteAnimationFrames", "animationSpeed": 12, "sprites": ["art/menus/page_wipe_0", ...]}

#include "engine/object/DataAsset.h"
#include "engine/reflect/Reflector.h"

#include <string>
#include <vector>

namespace game {

class SpriteAnimationFrames : public engine::DataAsset {
public:
    /// Frames per second; 0 or less is an authoring error (the animation then jumps to its last frame).
    float animationSpeed = 1;
    /// Sprite paths, in playing order.
    std::vector<std::string> sprites;

    static void Reflect(engine::Reflector<SpriteAnimationFrames>& r);
};

}  // namespace game
