#pragma once
// Level 2's opening: the ink (PlaygroundInk, ForgroundInk) and the Monster are hidden, the crow
// world is the active one, the world switch is made ready and the camera and pointer are held
// for the sketch. StartRain (once the sketch has dissolved) flashes the first lightning through
// the volume's auto-exposure, with the thunder; the ink and the monster are there when the light
// comes back, the rain a second later, and 10 s after the start the camera zooms back to Zeri and
// the monster.
// Authored: Rain, PlaygroundInk, ForgroundInk, Monster, MyPostProcessVolume, FlashingDuration.

#include "engine/render/ParticleComponent.h"
#include "engine/render/PostProcessVolume.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level2Intro : public ExtendedBehavior {
public:
    /// Seconds from the start of the rain to the camera's zoom back to Zeri and the monster.
    static constexpr float kZoomBackDelay = 10;
    /// Seconds between the last flash and the first rain.
    static constexpr float kRainDelay = 1;
    /// The auto-exposure's maximum luminance during a flash (0 between flashes).
    static constexpr float kFlashLuminance = -9;
    /// In calm mode a flash is this share of kFlashLuminance, faded over kCalmFlashSeconds.
    static constexpr float kCalmFlashShare = 1.f / 3;
    static constexpr float kCalmFlashSeconds = 0.4f;

    void OnFirstEnabled() override;
    /// The lightning, the rain, and the zoom back to Zeri and the monster.
    void StartRain();

    engine::Ref<engine::ParticleEmitter> Rain;
    engine::Ref<engine::GameObject> PlaygroundInk;
    engine::Ref<engine::GameObject> ForgroundInk;
    engine::Ref<engine::GameObject> Monster;
    engine::Ref<engine::PostProcessVolume> MyPostProcessVolume;
    /// Seconds of each lightning step.
    float FlashingDuration = 0.08f;

    static void Reflect(engine::Reflector<Level2Intro>& r);

    /// Sets the maximum luminance of `volume`'s auto-exposure (nothing without a volume).
    static void SetMaxLuminance(engine::PostProcessVolume* volume, float value);

private:
    engine::Routine Lightning();
    bool rainStarted_ = false;
};

}  // namespace game
