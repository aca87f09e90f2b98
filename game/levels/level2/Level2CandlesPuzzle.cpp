/*
 * Solves the candle puzzle when the shared count reads 3, then holds the cat's camera beat back by
 * 2 s.
 */
#include "game/levels/level2/Level2CandlesPuzzle.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "game/levels/level2/Level2BaloonsInBackground.h"
#include "game/levels/level2/Level2CameraDirector.h"

namespace game {

void Level2CandlesPuzzle::OnCreated() {
    Instance = this;
    // The statics outlive the component, so a newly created one has to reset them.
    LitCnadles = 0;
    CandlesPuzzleSolved = false;
}

void Level2CandlesPuzzle::CheckCandles() {
    // This only reads the count: whoever lights a candle must raise LitCnadles before calling.
    if (LitCnadles != kCandles) return;
    CandlesPuzzleSolved = true;
    Level2BaloonsInBackground::IncreaseBaloonsParticle();
    WaitAndThenDo(kCatDelay, [] {
        engine::CameraShakeComponent::ShakeOnce("crow_camera", 1, 20, 0, 0.5f);
        if (auto* director = Level2CameraDirector::Instance.Get()) director->CatAppearance();
    });
}

void Level2CandlesPuzzle::Reflect(engine::Reflector<Level2CandlesPuzzle>& r) {
    // Getters are bound because a static data member has no pointer-to-member to bind as a field.
    r.ReadOnly<int>("LitCnadles", &Level2CandlesPuzzle::litCandles).ReadOnly<bool>("CandlesPuzzleSolved", &Level2CandlesPuzzle::solved);
}

}  // namespace game
