/*
 * Keeps the ink and the monster hidden until the first lightning, then runs the storm on two
 * separate timelines. StartRain launches the Lightning coroutine and, beside it, a delay for the
 * camera, so neither waits for the other. Lightning switches the exposure limit through
 * SetMaxLuminance, brings the hidden objects back and starts the rain. SetMaxLuminance is static
 * and takes the volume as an argument, so Level2MonsterDisappear flashes by the same rules, calm
 * mode included.
 */
#include "game/levels/level2/Level2Intro.h"

#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/CalmMode.h"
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
    if (!volume) return;
    if (!CalmMode::On()) {
        volume->profile().GetSettings("AutoExposure").SetFloat("maxLuminance", value);
        return;
    }
    // Calm mode: a third of the flash, faded in and out rather than struck. The steps of one
    // lightning overlap, and the last one started (back to the light) ends last.
    engine::Ref<engine::PostProcessVolume> ref(volume);
    // The flash target here is -9 * 1/3 = -3, while a step back to 0 stays 0. A fade takes 0.4 s
    // but the steps come 0.08 s apart by default, which is why they overlap. The lambdas hold a
    // Ref and test it because the fade outlives this call.
    engine::Tweens::Float(
        *volume, [ref] { return ref ? ref->profile().GetSettings("AutoExposure").GetFloat("maxLuminance") : 0.f; },
        [ref](float v) {
            if (auto* vol = ref.Get()) vol->profile().GetSettings("AutoExposure").SetFloat("maxLuminance", v);
        },
        value * kCalmFlashShare, kCalmFlashSeconds);
}

void Level2Intro::StartRain() {
    if (rainStarted_) return;  // one storm, one zoom back
    rainStarted_ = true;
    StartRoutine(Lightning());
    // Counted from StartRain, not from the end of the lightning. The director is looked up when
    // the delay ends; without one there is no zoom.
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
    // Shown right after the last step back to 0, about 3 * 0.08 = 0.24 s after the start by
    // default.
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
