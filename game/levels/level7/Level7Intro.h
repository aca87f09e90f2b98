#pragma once
// Level 7's opening: the crow world is the active one, the switch driver is made ready and the
// camera and pointer are held until the sketch has dissolved and the camera has zoomed out from
// Zeri; then control comes back and the train's lights come on.
// Authored: Level7CameraDirectorInstance, ObjectsOfLight (inactive until the zoom-out ends).

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "game/levels/level7/Level7CameraDirector.h"

namespace game {

class Level7Intro : public engine::Component {
public:
    void OnFirstEnabled() override;

    /// The sketch has dissolved: the zoom-out from Zeri, then control back and the lights on.
    void ZoomOutFromZeriAndLightUpTrain();

    engine::Ref<Level7CameraDirector> Level7CameraDirectorInstance;
    engine::Ref<engine::GameObject> ObjectsOfLight;

    static void Reflect(engine::Reflector<Level7Intro>& r);
};

}  // namespace game
