#pragma once
// The pointer tells the player what a click would do: over an object that would answer a left
// click now (the dispatcher's own cast) it takes overCursor, while an item is carried it takes
// carryCursor, otherwise the scene's own pointer (the SceneInitializer's) comes back. With the
// gate closed it is the scene's own. Sits beside the dispatcher in the level rig.
// Authored: overCursor ("art/common/cursor_hover"), carryCursor ("art/common/cursor_carry").

#include "engine/object/Component.h"
#include "game/core/SceneInitializer.h"

#include <string>

namespace game {

class PointerStates : public engine::Component {
public:
    void OnFrame() override;
    void OnDisabled() override;

    /// The image the pointer should wear now (an art path; empty before the scene set one).
    std::string wanted() const;
    /// The image the pointer wears (play scripts read it).
    std::string image() const;

    std::string overCursor = "art/common/cursor_hover";
    std::string carryCursor = "art/common/cursor_carry";

    static void Reflect(engine::Reflector<PointerStates>& r);

private:
    std::string SceneCursor() const;

    mutable engine::Ref<SceneInitializer> init_;
};

}  // namespace game
