/*
 * Turns a development key press into a single shake request for a camera addressed by name.
 */
#include "game/camera/CameraShake.h"

#include "engine/camera/CameraComponents.h"
#include "engine/reflect/Reflector.h"
#include "game/world/DevelopmentKeys.h"

namespace game {

void CameraShake::OnFrame() {
    if (!DevelopmentKeys::GetKeyDown(engine::Key::F)) return;
    (void)engine::CameraShakeComponent::ShakeOnce("crow_camera", magnitude, roughness, fadeInTime, fadeOutTime);
}

void CameraShake::Reflect(engine::Reflector<CameraShake>& r) {
    r.Field("magnitude", &CameraShake::magnitude)
        .Field("roughness", &CameraShake::roughness)
        .Field("fadeInTime", &CameraShake::fadeInTime)
        .Field("fadeOutTime", &CameraShake::fadeOutTime);
}

}  // namespace game
