/*
 * Handles the click that takes the player from the cat world to the crow world. The click switches
 * music and worlds at once and leaves the rest to a callback 2 s later, which reopens clicks and
 * calls cameraLockOnZeri. Two flags steer it: inTransition blocks overlapping switches, and
 * firstTimeTransition picks the opening staging or the later-visit path. PaperPuzzle also reads
 * firstTimeTransition, to tell whether the crow still needs its first click.
 */
#include "game/levels/level1/LogicCrow.h"

#include "engine/camera/CameraComponents.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "game/audio/LogicMusic.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/levels/level1/LogicMonsters.h"

namespace game {

void LogicCrow::OnMouseClickObject(engine::RaycastHit2D) {
    if (inTransition) return;
    inTransition = true;
    // Copied at the click so that the callback 2 s later takes the same branch as the television
    // event below, whatever has happened to the member by then.
    bool first = firstTimeTransition;
    engine::Log::Info("Enable Crow world");
    if (auto* music = LogicMusic::Instance.Get()) music->ChangeMusicToCrow();
    if (!first)
        if (auto* tv = tvCrowSoundEvent.Get()) tv->RaiseEvent();
    Staging::SwitchWorlds();
    WaitAndThenDo(2, [this, first] {
        engine::Log::Info("done transition");
        // Cleared before the camera work, so a new click is accepted from this moment on.
        inTransition = false;
        if (first) {
            cameraLockOnZeri({});
            return;
        }
        engine::Ref<engine::GameObject> manager = puzzleManager;
        // Only later visits report to the puzzle manager; the first passes an empty function,
        // which cameraLockOnZeri checks before calling.
        cameraLockOnZeri([manager] {
            if (auto* m = manager.Get())
                if (auto* actions = m->GetComponent<ISceneSwitchActions>()) actions->OnCatToCrowSwitch();
        });
    });
}

void LogicCrow::cameraLockOnZeri(std::function<void()> actionOnComplete) {
    if (firstTimeTransition) {
        if (auto* director = Level1CameraDirector::Instance.Get()) director->CrowWorldZoomOnZeri();
        StartRoutine(HandsAppearance());
        // From here on the zoom and the hands are skipped, and PaperPuzzle::NextNeededObject no
        // longer offers the crow.
        firstTimeTransition = false;
    }
    if (auto* door = crowDoor.Get()) door->glowDoorStart();
    if (actionOnComplete) actionOnComplete();
}

engine::Routine LogicCrow::HandsAppearance() {
    co_await engine::Seconds{4};
    // Read after the 4 s wait, not before it, so the routine works with what the reference holds
    // now. Without a LogicMonsters only the sound is skipped; the shake still runs.
    engine::GameObject* hands = crowMonsters.Get();
    Staging::SetTrigger(hands, "crow monster appear");
    if (auto* monsters = hands ? hands->GetComponent<LogicMonsters>() : nullptr) monsters->PlayMonsterAppearAudio();
    engine::CameraShakeComponent::ShakeOnce("crow_camera", 0.7f, 20, 0, 0.5f);
}

void LogicCrow::cameraLockToFullScreen() { Staging::FrameWithMainCamera(cameraLockFullScreenFrame.Get(), 2, {}); }

void LogicCrow::PlayCrowAppearanceAudio() { Staging::Play(eventEmitter); }

void LogicCrow::Reflect(engine::Reflector<LogicCrow>& r) {
    using C = LogicCrow;
    r.Field("puzzleManager", &C::puzzleManager)
        .Field("crowMonsters", &C::crowMonsters)
        .Field("crowDoor", &C::crowDoor)
        .Field("eventEmitter", &C::eventEmitter)
        .Field("tvCrowSoundEvent", &C::tvCrowSoundEvent)
        .Field("cameraLockFullScreenFrame", &C::cameraLockFullScreenFrame)
        .Field("cameraLockOnZeriFrame", &C::cameraLockOnZeriFrame)
        .Field("firstTimeTransition", &C::firstTimeTransition)
        .Field("inTransition", &C::inTransition)
        .Method("PlayCrowAppearanceAudio", &C::PlayCrowAppearanceAudio)
        .Method("cameraLockToFullScreen", &C::cameraLockToFullScreen);
}

}  // namespace game
