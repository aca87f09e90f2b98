/*
 * Casts from the main camera through the pointer on each fixed step, then uses the hit in two
 * independent ways: a tag test stored in a flag, and a call to a chosen object.
 */
#include "game/world/MouseOver.h"

#include "engine/reflect/Reflector.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/world/IMouseClickActions.h"

namespace game {

void MouseOver::OnFixedStep() {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera the step ends early, and ray, hit and the flag keep their last values.
    if (!cam) return;
    engine::Vec3 p = engine::Input::mousePosition();
    ray = cam->ScreenPointToRay({p.x, p.y});
    hit = engine::Physics2D::RayCast2D({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y});
    if (!hit) {
        mouseIsOverSceneObject = false;
        return;
    }
    // The flag becomes true only through this test; with useTag off, a hit leaves it as it was.
    if (useTag) mouseIsOverSceneObject = hit.gameObject()->CompareTag(tagOfObject);
    if (useSceneObject)
        if (auto* target = sceneObjectToBeNotified.Get())
            if (auto* hover = target->GetComponent<IMouseHoverActions>()) hover->OnMouseOverObject();
}

void MouseOver::Reflect(engine::Reflector<MouseOver>& r) {
    r.Field("mouseIsOverSceneObject", &MouseOver::mouseIsOverSceneObject)
        .Field("useSceneObject", &MouseOver::useSceneObject)
        .Field("sceneObjectToBeNotified", &MouseOver::sceneObjectToBeNotified)
        .Field("useTag", &MouseOver::useTag)
        .Field("tagOfObject", &MouseOver::tagOfObject);
}

}  // namespace game
