/*
 * Swaps which of two colliders takes the clicks: the click that raises the memoir turns the
 * upright one's on and its own off.
 */
#include "game/levels/level3/Level3LogicMemoirDown.h"

#include "engine/physics/BoxCollider2D.h"

namespace game {

void Level3LogicMemoirDown::OnStarted() { ownCollider_ = GetComponent<engine::BoxCollider2D>(); }

void Level3LogicMemoirDown::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* a = MemoirAnimator.Get()) a->SetTrigger("up");
    if (auto* c = MemoirUpCollider.Get()) c->enabled(true);
    // With this left on, another click would send "up" again.
    if (auto* c = ownCollider_.Get()) c->enabled(false);
}

void Level3LogicMemoirDown::Reflect(engine::Reflector<Level3LogicMemoirDown>& r) {
    r.Field("MemoirAnimator", &Level3LogicMemoirDown::MemoirAnimator).Field("MemoirUpCollider", &Level3LogicMemoirDown::MemoirUpCollider);
}

}  // namespace game
