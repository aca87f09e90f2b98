#pragma once
// The shake key, a development shortcut: F shakes the camera registered as "crow_camera" once.
// Authored: magnitude, roughness (noise cycles per second), fadeInTime, fadeOutTime (seconds).

#include "game/world/ExtendedBehavior.h"

namespace game {

class CameraShake : public ExtendedBehavior {
public:
    void OnFrame() override;

    float magnitude = 0;
    float roughness = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;

    static void Reflect(engine::Reflector<CameraShake>& r);
};

}  // namespace game
