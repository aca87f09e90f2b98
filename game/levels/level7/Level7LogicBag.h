#pragma once
// Zeri's bag on the crow-world seat: the first click opens it and shows the drawing inside; then
// its collider goes, so it opens once. Right clicks do nothing.
// Authored: OpenBag and Drawing (inactive at first), BagCollider.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level7LogicBag : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::GameObject> OpenBag;
    engine::Ref<engine::GameObject> Drawing;
    engine::Ref<engine::BoxCollider2D> BagCollider;

    static void Reflect(engine::Reflector<Level7LogicBag>& r);
};

}  // namespace game
