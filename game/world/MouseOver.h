#pragma once
// Reports pointer hovering, each fixed step: casts under the pointer on the default layers and
// tells one object (OnMouseOverObject) while anything lies under the pointer.
// Authored: useSceneObject, sceneObjectToBeNotified, useTag, tagOfObject.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera2D.h"

#include <string>

namespace game {

class MouseOver : public engine::Component {
public:
    void OnFixedStep() override;

    engine::Ray ray;
    engine::RaycastHit2D hit;
    bool mouseIsOverSceneObject = false;
    bool useSceneObject = true;
    engine::Ref<engine::GameObject> sceneObjectToBeNotified;
    bool useTag = false;
    std::string tagOfObject;

    static void Reflect(engine::Reflector<MouseOver>& r);
};

}  // namespace game
