#include "game/levels/level1/Level1Intro.h"

#include "engine/reflect/Reflector.h"
#include "game/camera/CameraPan.h"
#include "game/levels/level1/ILevel1CameraDirector.h"
#include "game/world/SceneSelectionManager.h"
#include "game/world/SceneSwitchPostEffect.h"

namespace game {

void Level1Intro::OnStarted() {
    if (auto* ssm = SceneSelectionManager::instance.Get()) {
        ssm->catSceneActive = true;
        ssm->crowSceneActive = false;
    }
    if (auto* pan = CameraPan::instance.Get()) pan->CameraDirectionStarted();
    if (auto* sw = SceneSwitchPostEffect::Instance.Get()) sw->InitialSceneSwitch();
}

void Level1Intro::StartCameraDirection() {
    auto* director = ILevel1CameraDirector::Find();
    if (!director) return;
    director->ZoomOUtFromLevel1Intro([] {
        if (auto* pan = CameraPan::instance.Get()) pan->CameraDirectionEnded();
    });
}

void Level1Intro::Reflect(engine::Reflector<Level1Intro>& r) { r.Method("StartCameraDirection", &Level1Intro::StartCameraDirection); }

}  // namespace game
