/*
 * Counts the touches of the leaf and gives each count its own hand and leaf state.
 * HandAnimationFinished is the gate: an accepted touch closes it, and a timer opens it again after
 * the first two. The last touch leaves it closed and passes control to Level2StatuePuzzle.
 */
#include "game/levels/level2/Level2LogicStatue.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2SFXFunctions.h"
#include "game/levels/level2/Level2StatuePuzzle.h"

namespace game {

void Level2LogicStatue::Raise(engine::AnimatorComponent* hand) {
    engine::CameraShakeComponent::ShakeOnce("cat_camera", 0.5f, 30, 0, 8);
    if (hand) hand->SetTrigger("Raise");
}

void Level2LogicStatue::OnMouseClickObject(engine::RaycastHit2D) {
    if (!HandAnimationFinished) return;
    // Closed before anything else happens, so touches during the rest are neither counted nor
    // heard.
    HandAnimationFinished = false;
    const int k = ++InteractionsWithLeaf;
    Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayStatueInteract);
    auto* leaf = StatueLeafAnimator.Get();
    switch (k) {
        case 1:
            Raise(FirstHandAnimator.Get());
            // The first state needs no trigger: enabling the animator is its cue, and the later
            // touches use triggers.
            if (leaf) leaf->enabled(true);
            break;
        case 2:
            Raise(ThirdHandAnimator.Get());
            if (leaf) leaf->SetTrigger("SecondState");
            break;
        // Counting from 0, the third touch arrives here. Returning before the timer below keeps
        // the gate closed, so the count stops at 3.
        default:
            Raise(SecondeHandAnimator.Get());
            if (leaf) leaf->SetTrigger("ThirdState");
            if (auto* puzzle = Level2StatuePuzzle::Instance.Get()) puzzle->HandsAreRaised();
            return;  // no more touches
    }
    WaitAndThenDo(kHandSeconds, [this] { HandAnimationFinished = true; });
}

void Level2LogicStatue::Reflect(engine::Reflector<Level2LogicStatue>& r) {
    using C = Level2LogicStatue;
    r.Field("StatueLeafAnimator", &C::StatueLeafAnimator)
        .Field("FirstHandAnimator", &C::FirstHandAnimator)
        .Field("SecondeHandAnimator", &C::SecondeHandAnimator)
        .Field("ThirdHandAnimator", &C::ThirdHandAnimator)
        .Field("InteractionsWithLeaf", &C::InteractionsWithLeaf)
        .Field("HandAnimationFinished", &C::HandAnimationFinished);
}

}  // namespace game
