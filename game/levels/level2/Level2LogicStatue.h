#pragma once
// The statue of the cat world: each touch of its leaf raises one stone hand (first, third, then
// second) with a long rumbling shake of the cat camera, and the leaf shows how far it has come.
// After the first two touches it rests 4 s; the third raises the last hand and the statue takes
// no more touches while its fourth flame rises.
// Authored: StatueLeafAnimator (disabled until the first touch; "SecondState", "ThirdState"),
// FirstHandAnimator, SecondeHandAnimator, ThirdHandAnimator ("Raise").

#include "engine/anim/AnimatorComponent.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level2LogicStatue : public ExtendedBehavior, public IMouseClickActions {
public:
    /// Seconds a raised hand keeps the statue from the next touch.
    static constexpr float kHandSeconds = 4;

    void OnCreated() override { HandAnimationFinished = true; }
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> StatueLeafAnimator;
    engine::Ref<engine::AnimatorComponent> FirstHandAnimator;
    engine::Ref<engine::AnimatorComponent> SecondeHandAnimator;
    engine::Ref<engine::AnimatorComponent> ThirdHandAnimator;
    int InteractionsWithLeaf = 0;
    /// The statue takes a touch; true when the component is created.
    bool HandAnimationFinished = true;

    static void Reflect(engine::Reflector<Level2LogicStatue>& r);

private:
    void Raise(engine::AnimatorComponent* hand);
};

}  // namespace game
