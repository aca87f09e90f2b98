#pragma once
// One of the three candles under the umbrella: a click strikes it (the ignition sound); under the
// open umbrella it stays lit ("Light Candle") and counts for the puzzle, otherwise the rain puts
// it out ("Extinguish Candle") and it can be tried again. A lit candle takes no more clicks.
// Authored: CandleAnimator.

#include "engine/anim/AnimatorComponent.h"
#include "engine/object/Component.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level2LogicCandle : public engine::Component, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    engine::Ref<engine::AnimatorComponent> CandleAnimator;
    bool CandleLit = false;

    static void Reflect(engine::Reflector<Level2LogicCandle>& r);
};

}  // namespace game
