#pragma once
// The cat, door of the crow world back to the cat world: each click turns the music and the
// television to the cat world and starts the switch. The first one also brings in the ink and
// the teacup; later ones tell the puzzle manager. Authored: inkAndCup, puzzleManager,
// eventEmitter, tvCatSoundEvent. Editor-bound: PlayCatEnteranceAudio, InstantiateInkAndCup.

#include "engine/audio/AudioEmitter.h"
#include "game/world/ExtendedBehavior.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/ZeriGameEvent.h"

namespace game {

class LogicCat : public ExtendedBehavior, public IMouseClickActions {
public:
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void PlayCatEnteranceAudio();
    /// Adds a copy of inkAndCup beside it.
    void InstantiateInkAndCup();

    engine::Ref<engine::GameObject> inkAndCup;
    engine::Ref<engine::GameObject> puzzleManager;
    engine::Ref<engine::AudioEmitter> eventEmitter;
    engine::Ref<ZeriGameEvent> tvCatSoundEvent;
    bool firstTimeTransition = true;

    static void Reflect(engine::Reflector<LogicCat>& r);
};

}  // namespace game
