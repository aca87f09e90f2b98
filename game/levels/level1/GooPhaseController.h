#pragma once
// Counts the goo blobs left in two phases: when phase one's blobs are gone, phase two's objects
// come in with their own count; when those are gone too, the monster is doomed.
// Authored: PhaseOneObjects, PhaseTwoObjects, NumberOfGoosInPhaseOne, NumberOfGoosInPhaseTwo (>= 1).
// Editor-bound: StartPhaseOne. Says what the player needs next in the crow world.

#include "game/world/ExtendedBehavior.h"
#include "game/world/INextStep.h"

namespace game {

class GooPhaseController : public ExtendedBehavior, public INextStep {
public:
    /// For the stuck player's hint in the crow world: a blob left to pop, then the glowing door,
    /// then the cat that came in through it (until its first click).
    engine::GameObject* NextNeededObject() override;
    /// Set when it starts.
    static inline engine::Ref<GooPhaseController> Instance;

    /// AuthoringError when NumberOfGoosInPhaseTwo < 1.
    void OnStarted() override;

    int RemainedGoos() const { return remainedGoos; }
    /// Stores the count; 0 in phase one starts phase two, 0 in phase two logs "NOW MONSTER IS DOOMED".
    void RemainedGoos(int count);
    void StartPhaseOne();
    void StartPhaseTwo();

    engine::Ref<engine::GameObject> PhaseOneObjects;
    engine::Ref<engine::GameObject> PhaseTwoObjects;
    int NumberOfGoosInPhaseOne = 0;
    int NumberOfGoosInPhaseTwo = 1;
    bool FirstPhaseFinished = false;
    int remainedGoos = 0;

    static void Reflect(engine::Reflector<GooPhaseController>& r);
};

}  // namespace game
