#pragma once
// A bench hung up in the crow world: clicked while the wooden knife is carried it is cut loose
// (counted, with the rope's sound) and falls; once below the scene (EndOfSceneCollidr) it is gone.
// A cut bench, or a click without the knife, does nothing. Its body is kinematic until cut; the
// inventory is the scene's, found when first enabled.
// Authored: WoodenKnif, Rigidbody, BenchCollider, EndOfSceneCollidr, Level5WoodenKnifePuzzleInstance.

#include "engine/object/Component.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/inventory/InventoryManager.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level5WoodenKnifePuzzle;

class Level5LogicCrowWorldBench : public engine::Component, public IMouseClickActions {
public:
    void OnFirstEnabled() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void OnTriggerEntered(engine::Component& otherCollider) override;

    engine::Ref<engine::GameObject> WoodenKnif;
    engine::Ref<engine::Rigidbody2D> Rigidbody;
    engine::Ref<engine::BoxCollider2D> BenchCollider;
    engine::Ref<engine::BoxCollider2D> EndOfSceneCollidr;
    engine::Ref<Level5WoodenKnifePuzzle> Level5WoodenKnifePuzzleInstance;
    engine::Ref<InventoryManager> Inventory;

    static void Reflect(engine::Reflector<Level5LogicCrowWorldBench>& r);
};

}  // namespace game
