/*
 * Carries a part of the painting and, unlike the brush and the meter, flies it to its place when
 * given away. OnRemoveFromInventoryToPosition starts a move and a scale tween together, and the
 * work that depends on arrival sits in the move's completion. There the part goes back to its
 * first sorting layer, reports to the puzzle and stops taking clicks, and then the caller's
 * completion runs.
 */
#include "game/levels/level8/Level8InventoryActionsMomPaintingFragment.h"

#include "engine/object/Layers.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/levels/level8/Level8MomPuzzle.h"
#include "game/levels/level8/Level8SFXFunctions.h"

namespace game {

void Level8InventoryActionsMomPaintingFragment::OnFirstEnabled() {
    PaintingFragmenthCollider = GetComponent<engine::Collider2D>();
    paperCollider = PaintingFragmenthCollider;
    CheckInitialState();
}

void Level8InventoryActionsMomPaintingFragment::OnAddToInventory() {
    CarriedItemActions::OnAddToInventory();
    Level8SFXFunctions::PlayOne(&Level8SFXFunctions::PlayPaperFigPick);
}

void Level8InventoryActionsMomPaintingFragment::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    gameObject().layer(engine::Layers::NameToLayer("CROW"));
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
}

void Level8InventoryActionsMomPaintingFragment::OnRemoveFromInventoryToPosition(engine::GameObject*,
                                                                               std::function<void()> executeOnComplete) {
    Level8SFXFunctions::PlayOne(&Level8SFXFunctions::PlayPaperFigPut);
    auto* place = finalPosition.Get();
    // With no finalPosition the target is the part's present position, so TravelTo is still called
    // and still receives the completion.
    const engine::Vec3 to = place ? place->transform().position() : transform().position();
    // The part may be gone before the move completes, so only its own steps depend on this
    // reference; done, when set, is called either way.
    engine::Ref<Level8InventoryActionsMomPaintingFragment> self(this);
    TravelTo(to, [self, done = std::move(executeOnComplete)] {
        if (auto* s = self.Get()) {
            s->SetSortingLayer(s->initialSortingLayerName);
            if (auto* puzzle = s->Level8MomPuzzleScript.Get()) puzzle->CheckMomPuzzleState();
            if (auto* c = s->PaintingFragmenthCollider.Get()) c->enabled(false);
        }
        if (done) done();
    });
    // After the rewind of the carried shrink: from the home scale to exactly 1, whatever it was.
    engine::Tweens::Scale(gameObject(), {1, 1, 1}, kMoveSeconds).SetEase(engine::Ease::OutExpo).SetAutoKill(false);
}

void Level8InventoryActionsMomPaintingFragment::Reflect(engine::Reflector<Level8InventoryActionsMomPaintingFragment>& r) {
    using C = Level8InventoryActionsMomPaintingFragment;
    r.Field("finalPosition", &C::finalPosition)
        .Field("Level8MomPuzzleScript", &C::Level8MomPuzzleScript)
        .Field("PaintingFragmenthCollider", &C::PaintingFragmenthCollider);
}

}  // namespace game
