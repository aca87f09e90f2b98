/*
 * Turns a click on an unlit candle into a lasting flame or a failed try, depending on the
 * umbrella's static flag. Success is shared with the puzzle through its static count.
 */
#include "game/levels/level2/Level2LogicCandle.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2CandlesPuzzle.h"
#include "game/levels/level2/Level2LogicUmbrella.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2LogicCandle::OnMouseClickObject(engine::RaycastHit2D) {
    if (CandleLit) return;
    Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayCandleIgnition);
    auto* a = CandleAnimator.Get();
    if (!Level2LogicUmbrella::UmbrellaIsopen) {
        if (a) a->SetTrigger("Extinguish Candle");
        return;
    }
    // The flag and the count change before CheckCandles runs, so the check already includes this
    // candle.
    CandleLit = true;
    ++Level2CandlesPuzzle::LitCnadles;
    if (auto* puzzle = Level2CandlesPuzzle::Instance.Get()) puzzle->CheckCandles();
    if (a) a->SetTrigger("Light Candle");
}

void Level2LogicCandle::Reflect(engine::Reflector<Level2LogicCandle>& r) {
    r.Field("CandleAnimator", &Level2LogicCandle::CandleAnimator).Field("CandleLit", &Level2LogicCandle::CandleLit);
}

}  // namespace game
