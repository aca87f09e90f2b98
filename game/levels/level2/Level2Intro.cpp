#include "game/levels/level2/Level2Intro.h"

#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level2/Level2CameraDirector.h"
#include "game/levels/level2/Level2SFXFunctions.h"

namespace game {

void Level2Intro::OnFirstEnabled() {
    for (auto* hidden : {PlaygroundInk.Get(), ForgroundInk.Get(), Monster.Get()})
        if (hidden) hidden->SetActive(false);
    Staging::StartLevelIn(SceneLayerNames::CROW);
}

void Level2Intro::SetMaxLuminance(engine::PostProcessVolume* volume, float value) {
    if (volume) volume->profile().GetSettings("AutoExposure").SetFloat("maxLuminance", value);
}

void Level2Intro::StartRain() {
    if (rainStarted_) return;  // one storm, one zoom back
    rainStarted_ = true;
    StartRoutine(Lightning());
    WaitAndThenDo(kZoomBackDelay, [] {
        if (auto* director = Level2CameraDirector::Instance.Get()) director->ZoomBackToZeriAndMonster();
    });
}

engine::Routine Level2Intro::Lightning() {
    SetMaxLuminance(MyPostProcessVolume.Get(), kFlashLuminance);
    co_await engine::Seconds{FlashingDuration};
    Level2SFXFunctions::PlaySound(&Level2SFXFunctions::PlayThunderRain);
    SetMaxLuminance(MyPostProcessVolume.Get(), 0);
    co_await engine::Seconds{FlashingDuration};
    SetMaxLuminance(MyPostProcessVolume.Get(), kFlashLuminance);
    co_await engine::Seconds{FlashingDuration};
    SetMaxLuminance(MyPostProcessVolume.Get(), 0);
    for (auto* shown : {PlaygroundInk.Get(), ForgroundInk.Get(), Monster.Get()})
        if (shown) shown->SetActive(true);
    co_await engine::Seconds{kRainDelay};
    if (auto* rain = Rain.Get()) rain->Play();
}

void Level2Intro::Reflect(engine::Reflector<Level2Intro>& r) {
    using C = Level2Intro;
    r.Field("Rain", &C::Rain)
        .Field("PlaygroundInk", &C::PlaygroundInk)
        .Field("ForgroundInk", &C::ForgroundInk)
        .Field("Monster", &C::Monster)
        .Field("MyPostProcessVolume", &C::MyPostProcessVolume)
        .Field("FlashingDuration", &C::FlashingDuration)
        .Method("StartRain", &C::StartRain);
}

}  // namespace game
