/*
 * Cuts a hanging bench loose on a click and hides it once it meets the collider at the end of the
 * scene. The bench collider's trigger flag doubles as the record of the cut: solid means still
 * hanging, trigger means cut, and no separate field is kept.
 */
#include "game/levels/level5/Level5LogicCrowWorldBench.h"

#include "engine/object/GameObject.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5SFXFunctions.h"
#include "game/levels/level5/Level5WoodenKnifePuzzle.h"

namespace game {

void Level5LogicCrowWorldBench::OnFirstEnabled() {
    if (auto* body = Rigidbody.Get()) body->isKinematic(true);
    if (!Inventory) Inventory = Staging::Find<InventoryManager>();
}

void Level5LogicCrowWorldBench::OnMouseClickObject(engine::RaycastHit2D) {
    auto* inventory = Inventory.Get();
    auto* collider = BenchCollider.Get();
    // The isTrigger test turns away further clicks on a falling bench, so each bench reaches the
    // puzzle's check once.
    if (!inventory || !inventory->Holds(WoodenKnif.Get()) || !collider || collider->isTrigger()) return;
    if (auto* puzzle = Level5WoodenKnifePuzzleInstance.Get()) puzzle->CheckCutBench();
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::CutRope);
    if (auto* body = Rigidbody.Get()) {
        body->gravityScale(1);
        body->isKinematic(false);
    }
    // Marks the bench as cut and also lets it fall through other colliders instead of coming to
    // rest on them.
    collider->isTrigger(true);
}

void Level5LogicCrowWorldBench::OnTriggerEntered(engine::Component& otherCollider) {
    // Compares identity, so other colliders met on the way down are ignored. With no end collider
    // authored nothing matches, and the bench stays active.
    if (&otherCollider == EndOfSceneCollidr.Get()) gameObject().SetActive(false);
}

void Level5LogicCrowWorldBench::Reflect(engine::Reflector<Level5LogicCrowWorldBench>& r) {
    using C = Level5LogicCrowWorldBench;
    r.Field("WoodenKnif", &C::WoodenKnif)
        .Field("Rigidbody", &C::Rigidbody)
        .Field("BenchCollider", &C::BenchCollider)
        .Field("EndOfSceneCollidr", &C::EndOfSceneCollidr)
        .Field("Level5WoodenKnifePuzzleInstance", &C::Level5WoodenKnifePuzzleInstance)
        .Field("Inventory", &C::Inventory);
}

}  // namespace game
