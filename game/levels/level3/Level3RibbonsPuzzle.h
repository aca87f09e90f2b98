#pragma once
// The ribbons that hide the crow-world key in the tree: once both sets are tied back (the upper
// after 4 clicks, the lower after 3, in either order) the camera shows the key and comes back,
// and the key can be picked up. Authored: Level3CameraDirectorInstance, CrowWorldKeyBoxCollider
// (disabled until then).

#include "engine/physics/BoxCollider2D.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "engine/object/Component.h"

namespace game {

class Level3RibbonsPuzzle : public engine::Component {
public:
    void OnStarted() override;
    /// With both sets fixed: the zoom on the key and back, then the key clickable.
    void CheckIfPuzzleIsSolved();

    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;
    engine::Ref<engine::BoxCollider2D> CrowWorldKeyBoxCollider;
    bool UpperRibbonsAreFixed = false;
    bool LowerRibbonsAreFixed = false;

    static void Reflect(engine::Reflector<Level3RibbonsPuzzle>& r);
};

}  // namespace game
