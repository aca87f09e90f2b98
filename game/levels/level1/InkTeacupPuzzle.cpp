/*
 * Keeps two solved flags and, at a switch from cat to crow with both set, starts two timelines
 * side by side: its own 6 s wait for the hands and the director's zoom, whose conclusion follows
 * after 7 s, so the hands are triggered first. NextNeededObject walks the same flags to pick the
 * hint.
 */
#include "game/levels/level1/InkTeacupPuzzle.h"

#include "engine/object/World.h"
#include "engine/reflect/Reflector.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level1/Level1CameraDirector.h"
#include "game/levels/level1/LogicBlueInk.h"
#include "game/levels/level1/LogicCrow.h"
#include "game/levels/level1/LogicMonsters.h"
#include "game/levels/level1/LogicTeaCup.h"

namespace game {

void InkTeacupPuzzle::OnCatToCrowSwitch() {
    if (!inkSolved || !teacupSolved) return;
    WaitAndThenDo(6, [this] {
        engine::GameObject* hands = crowMonsters.Get();
        Staging::SetTrigger(hands, "crow monsters disappear");
        if (auto* monsters = hands ? hands->GetComponent<LogicMonsters>() : nullptr)
            monsters->PlayMonsterDisappearAudio();
    });
    if (auto* director = Level1CameraDirector::Instance.Get()) director->ZoomOnHandsDisappearance();
}

engine::GameObject* InkTeacupPuzzle::NextNeededObject() {
    auto& world = gameObject().world();
    if (!inkSolved)
        if (auto* ink = world.FindObjectOfType<LogicBlueInk>()) return &ink->gameObject();
    if (!teacupSolved)
        if (auto* cup = world.FindObjectOfType<LogicTeaCup>()) return &cup->gameObject();
    // Reached with a flag still false when the matching object was not found; the crow must not be
    // hinted before both are solved.
    if (!inkSolved || !teacupSolved) return nullptr;  // not out yet
    auto* crow = world.FindObjectOfType<LogicCrow>();
    // The crow is offered only once its firstTimeTransition is false.
    return crow && !crow->firstTimeTransition ? &crow->gameObject() : nullptr;
}

void InkTeacupPuzzle::cameraLockOnZeri() {
    // The callback holds its own copy of the handle instead of this, so it does not need the
    // puzzle to exist when the 2 s are over.
    engine::Ref<engine::GameObject> hands = crowMonsters;
    Staging::FrameWithMainCamera(cameraLockOnZeriFrame.Get(), 2, [hands] { Staging::SetTrigger(hands.Get(), "crow monster appear"); });
}

void InkTeacupPuzzle::Reflect(engine::Reflector<InkTeacupPuzzle>& r) {
    r.Field("inkSolved", &InkTeacupPuzzle::inkSolved)
        .Field("teacupSolved", &InkTeacupPuzzle::teacupSolved)
        .Field("crowMonsters", &InkTeacupPuzzle::crowMonsters)
        .Field("cameraLockOnZeriFrame", &InkTeacupPuzzle::cameraLockOnZeriFrame)
        .Method("cameraLockOnZeri", &InkTeacupPuzzle::cameraLockOnZeri);
}

}  // namespace game
