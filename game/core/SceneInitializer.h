#pragma once
// What a scene does as it starts: when created it activates its listed objects (unless
// enableObjects is off) and stills the camera shakes in calm mode, and when it starts it sets the
// pointer image, hot spot at pixel (3, 1).
// Every level has one through the level rig. Authored: sceneObjects, enableObjects (true),
// mouseCursor (an art path, "art/common/cursor").

#include "engine/math/Vec.h"
#include "game/world/ExtendedBehavior.h"

#include <string>
#include <vector>

namespace game {

class SceneInitializer : public ExtendedBehavior {
public:
    void OnCreated() override;
    void OnStarted() override;

    static constexpr engine::Vec2 kHotSpot{3, 1};  ///< pixels from the image's top-left

    std::vector<engine::Ref<engine::GameObject>> sceneObjects;
    bool enableObjects = true;
    std::string mouseCursor;

    static void Reflect(engine::Reflector<SceneInitializer>& r);
};

}  // namespace game
