/*
 * Runs a countdown in two rounds through one setter: RemainedGoos stores the count, and a 0 either
 * opens phase two or ends it, depending on FirstPhaseFinished. OnStarted feeds the first count
 * through the same setter, so a NumberOfGoosInPhaseOne of 0 starts phase two at once.
 * NextNeededObject reads the same count and flag to decide when the hint may move past the blobs.
 */
#include "game/levels/level1/GooPhaseController.h"

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflector.h"
#include "game/core/AuthoringError.h"
#include "game/levels/level1/LogicCat.h"
#include "game/levels/level1/LogicCrowDoor.h"
#include "game/levels/level1/LogicGoo.h"

namespace game {

void GooPhaseController::OnStarted() {
    Instance = this;
    // Phase one's end sets the count to phase two's before phase two is marked begun, so a
    // phase-two count of 0 would end phase one again and again without end.
    if (NumberOfGoosInPhaseTwo < 1) throw AuthoringError("GooPhaseController: NumberOfGoosInPhaseTwo must be at least 1");
    FirstPhaseFinished = false;
    RemainedGoos(NumberOfGoosInPhaseOne);
}

// With 3 and 2 authored, calls with 2, 1 and 0 use up phase one; the nested call replaces that 0
// with 2 before phase two's objects are activated. The next 0 takes the else branch.
void GooPhaseController::RemainedGoos(int count) {
    remainedGoos = count;
    if (count != 0) return;
    if (!FirstPhaseFinished) {
        RemainedGoos(NumberOfGoosInPhaseTwo);
        FirstPhaseFinished = true;
        StartPhaseTwo();
    } else {
        engine::Log::Info("NOW MONSTER IS DOOMED");
    }
}

engine::GameObject* GooPhaseController::NextNeededObject() {
    for (engine::GameObject* phase : {PhaseOneObjects.Get(), PhaseTwoObjects.Get()}) {
        if (!phase || !phase->activeInHierarchy()) continue;
        // A blob counts as left while its collider is enabled; phase two's blobs are passed over
        // until their group is active.
        for (auto* goo : phase->GetComponentsInChildren<LogicGoo>())
            if (auto* c = goo->GooCollider.Get(); c && c->enabled()) return &goo->gameObject();
    }
    if (remainedGoos != 0 || !FirstPhaseFinished) return nullptr;  // blobs still to come
    auto& world = gameObject().world();
    auto* door = world.FindObjectOfType<LogicCrowDoor>();
    if (door && !door->doorIsOpen) return &door->gameObject();
    auto* catLogic = world.FindObjectOfType<LogicCat>();
    return catLogic && catLogic->firstTimeTransition ? &catLogic->gameObject() : nullptr;
}

void GooPhaseController::StartPhaseOne() {
    if (auto* o = PhaseOneObjects.Get()) o->SetActive(true);
}

void GooPhaseController::StartPhaseTwo() {
    if (auto* o = PhaseTwoObjects.Get()) o->SetActive(true);
}

void GooPhaseController::Reflect(engine::Reflector<GooPhaseController>& r) {
    using C = GooPhaseController;
    // RemainedGoos is registered with its setter, so writing the property runs the phase logic
    // too.
    r.Field("PhaseOneObjects", &C::PhaseOneObjects)
        .Field("PhaseTwoObjects", &C::PhaseTwoObjects)
        .Field("NumberOfGoosInPhaseOne", &C::NumberOfGoosInPhaseOne)
        .Field("NumberOfGoosInPhaseTwo", &C::NumberOfGoosInPhaseTwo)
        .Field("FirstPhaseFinished", &C::FirstPhaseFinished)
        .Property<int>("RemainedGoos", &C::RemainedGoos, &C::RemainedGoos)
        .Method("StartPhaseOne", &C::StartPhaseOne)
        .Method("StartPhaseTwo", &C::StartPhaseTwo);
}

}  // namespace game
