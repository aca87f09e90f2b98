#include "game/audio/MusicWorldSwitchTrigger.h"

#include "game/audio/LogicMusic.h"
#include "game/world/SceneSelectionManager.h"
#include "game/world/SceneSwitchPostEffect.h"

namespace game {

void MusicWorldSwitchTrigger::OnMouseClickObject(engine::RaycastHit2D) {
    auto* driver = SceneSwitchPostEffect::Instance.Get();
    auto* dispatcher = SceneSelectionManager::instance.Get();
    // A request the driver would drop must not move the music either.
    if (!driver || !dispatcher || driver->_transitionIsActive) return;
    if (auto* music = LogicMusic::Instance.Get()) {
        if (dispatcher->catSceneActive) music->ChangeMusicToCrow();
        else music->ChangeMusicToCat();
    }
    driver->TriggerTransition();
}

}  // namespace game
