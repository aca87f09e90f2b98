#pragma once
// The ink bottle of the cat world: the first click opens it ("ink open"), the second knocks it
// over ("ink fall"): the camera shakes, the splash fades in and the puzzle counts the ink.
// Later clicks do nothing. Authored: inkSplash, eventEmitterDecap, eventEmitterSpill.
// Editor-bound: PlayDecapAudio, PlaySpillAudio.

#include "engine/audio/AudioEmitter.h"
#include "engine/object/Component.h"
#include "game/levels/level1/InkTeacupPuzzle.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class LogicBlueInk : public engine::Component, public IMouseClickActions {
public:
    enum class InkState { DOOR_CLOSED = 0, DOOR_OPEN = 1, DROPPED = 2 };

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void PlayDecapAudio();
    void PlaySpillAudio();

    engine::Ref<engine::GameObject> inkSplash;
    /// Found when it starts.
    engine::Ref<InkTeacupPuzzle> inkTeacupPuzzle;
    engine::Ref<engine::AudioEmitter> eventEmitterDecap;
    engine::Ref<engine::AudioEmitter> eventEmitterSpill;
    InkState inkState = InkState::DOOR_CLOSED;

    static void Reflect(engine::Reflector<LogicBlueInk>& r);
};

}  // namespace game
