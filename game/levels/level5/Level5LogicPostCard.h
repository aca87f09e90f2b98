#pragma once
// The post card the freed crow brings, pinned up in the cat world: a click looks at it again (the
// camera goes close and comes back, then control returns). It shows how the stone clocks are set.
// Authored: Level5CameraDirectorInstance.

#include "engine/object/Component.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5LogicPostCard : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;

    static void Reflect(engine::Reflector<Level5LogicPostCard>& r);
};

}  // namespace game
