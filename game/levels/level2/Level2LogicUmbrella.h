#pragma once
// The umbrella over the candles in the crow world's rain: the first click opens it ("Open") so
// that the candles under it can burn; further clicks do nothing. Authored: UmbrellaAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level2LogicUmbrella : public engine::Component, public IMouseClickActions {
public:
    void OnCreated() override { UmbrellaIsopen = false; }
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> UmbrellaAnimator;
    /// The umbrella is open; false when the component is created.
    static inline bool UmbrellaIsopen = false;

    static void Reflect(engine::Reflector<Level2LogicUmbrella>& r);
};

}  // namespace game
