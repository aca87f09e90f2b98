/*
 * Switches worlds on each click on the cat and then takes one of two paths. The first click brings
 * in the ink and cup group and widens the camera; later ones notify the puzzle manager of the
 * switch instead. The flag that separates them, firstTimeTransition, is also what
 * GooPhaseController reads to stop hinting at the cat.
 */
#include "game/levels/level1/LogicCat.h"

#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "game/audio/LogicMusic.h"
#include "game/camera/CameraPan.h"
#include "game/levels/kit/Staging.h"

namespace game {

void LogicCat::OnMouseClickObject(engine::RaycastHit2D) {
    if (auto* music = LogicMusic::Instance.Get()) music->ChangeMusicToCat();
    if (auto* tv = tvCatSoundEvent.Get()) tv->RaiseEvent();
    Staging::SwitchWorlds();
    WaitAndThenDo(2, [] { engine::Log::Info("done transition"); });
    if (firstTimeTransition) {
        // Cleared at once, not after the 2 s wait, so a second click cannot take this path again.
        firstTimeTransition = false;
        if (auto* group = inkAndCup.Get()) group->SetActive(true);
        // The crow world's framing would leave the player zoomed in on the door with the crow at
        // the edge: once back, the whole room, the spills and the crow in it.
        WaitAndThenDo(2, [] {
            if (auto* pan = CameraPan::instance.Get()) pan->ShowWholeView(1.5f);
        });
        // The puzzle manager is not told of the first switch, which only introduces the puzzle's
        // objects.
        return;
    }
    if (auto* manager = puzzleManager.Get())
        if (auto* actions = manager->GetComponent<ISceneSwitchActions>()) actions->OnCrowToCatSwitch();
}

void LogicCat::PlayCatEnteranceAudio() { Staging::Play(eventEmitter); }

void LogicCat::InstantiateInkAndCup() {
    // The copy goes under the same parent as the original, which stays in place.
    if (auto* group = inkAndCup.Get()) engine::SceneBuilder::Clone(group->world(), *group, group->parent());
}

void LogicCat::Reflect(engine::Reflector<LogicCat>& r) {
    r.Field("inkAndCup", &LogicCat::inkAndCup)
        .Field("puzzleManager", &LogicCat::puzzleManager)
        .Field("eventEmitter", &LogicCat::eventEmitter)
        .Field("tvCatSoundEvent", &LogicCat::tvCatSoundEvent)
        .Field("firstTimeTransition", &LogicCat::firstTimeTransition)
        .Method("PlayCatEnteranceAudio", &LogicCat::PlayCatEnteranceAudio)
        .Method("InstantiateInkAndCup", &LogicCat::InstantiateInkAndCup);
}

}  // namespace game
