#include "game/levels/level1/GooPhaseController.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "game/core/AuthoringError.h"

namespace game {

void GooPhaseController::OnStarted() {
    Instance = this;
    // Phase one's end sets the count to phase two's before phase two is marked begun, so a
    // phase-two count of 0 would end phase one again and again without end.
    if (NumberOfGoosInPhaseTwo < 1) throw AuthoringError("GooPhaseController: NumberOfGoosInPhaseTwo must be at least 1");
    FirstPhaseFinished = false;
    RemainedGoos(NumberOfGoosInPhaseOne);
}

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

void GooPhaseController::StartPhaseOne() {
    if (auto* o = PhaseOneObjects.Get()) o->SetActive(true);
}

void GooPhaseController::StartPhaseTwo() {
    if (auto* o = PhaseTwoObjects.Get()) o->SetActive(true);
}

void GooPhaseController::Reflect(engine::Reflector<GooPhaseController>& r) {
    using C = GooPhaseController;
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
