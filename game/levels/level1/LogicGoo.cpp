/*
 * Removes a goo blob on a click and lowers the shared count in GooPhaseController, for example
 * from 5 to 4. Counter, animator and collider are checked separately, so a missing one does not
 * stop the other steps.
 */
#include "game/levels/level1/LogicGoo.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level1/GooPhaseController.h"

namespace game {

void LogicGoo::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* counter = GooPhaseController::Instance.Get()) counter->RemainedGoos(counter->RemainedGoos() - 1);
    if (auto* a = GooAnimator.Get()) a->SetTrigger("Disappear");
    if (auto* c = GooCollider.Get()) c->enabled(false);
}

void LogicGoo::Reflect(engine::Reflector<LogicGoo>& r) {
    r.Field("GooCollider", &LogicGoo::GooCollider).Field("GooAnimator", &LogicGoo::GooAnimator);
}

}  // namespace game
