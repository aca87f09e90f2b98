#pragma once
// The crow, door of the cat world to the crow world: a click turns the music to the crow world
// and starts the switch, refusing clicks until 2 s later, then locks the camera on Zeri. The
// first visit zooms on Zeri and brings the monster hands 4 s later; every visit lights the door.
// Authored: puzzleManager, crowMonsters (LogicMonsters), crowDoor, eventEmitter, tvCrowSoundEvent,
// cameraLockFullScreenFrame, cameraLockOnZeriFrame.
// Editor-bound: PlayCrowAppearanceAudio, cameraLockToFullScreen.

#include "engine/audio/AudioEmitter.h"
#include "game/levels/level1/LogicCrowDoor.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/ZeriGameEvent.h"

#include <functional>

namespace game {

class LogicCrow : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// On the first visit: zoom on Zeri and the hands' appearance; always: the door glows; then `actionOnComplete`.
    void cameraLockOnZeri(std::function<void()> actionOnComplete);
    /// Frames cameraLockFullScreenFrame with the main camera over 2 s.
    void cameraLockToFullScreen();
    void PlayCrowAppearanceAudio();

    engine::Ref<engine::GameObject> puzzleManager;
    engine::Ref<engine::GameObject> crowMonsters;
    engine::Ref<LogicCrowDoor> crowDoor;
    engine::Ref<engine::AudioEmitter> eventEmitter;
    engine::Ref<ZeriGameEvent> tvCrowSoundEvent;
    engine::Ref<engine::GameObject> cameraLockFullScreenFrame;
    engine::Ref<engine::GameObject> cameraLockOnZeriFrame;
    bool firstTimeTransition = true;
    bool inTransition = false;

    static void Reflect(engine::Reflector<LogicCrow>& r);

private:
    engine::Routine HandsAppearance();
};

}  // namespace game
