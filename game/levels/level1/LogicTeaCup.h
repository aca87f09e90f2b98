#pragma once
// The teacup of the cat world: one click drops it ("teacup drop"): the camera shakes, the tea
// splash fades in and the puzzle counts the tea. Later clicks do nothing.
// Authored: teaSplash, eventEmitterSpill. Editor-bound: PlaySpillpAudio.

#include "engine/audio/AudioEmitter.h"
#include "engine/object/Component.h"
#include "game/levels/level1/InkTeacupPuzzle.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class LogicTeaCup : public engine::Component, public IMouseClickActions {
public:
    enum class TeaState { TEA_IDLE = 0, TEA_DROPPED = 1 };

    void OnStarted() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;
    void PlaySpillpAudio();

    engine::Ref<engine::GameObject> teaSplash;
    /// Found when it starts.
    engine::Ref<InkTeacupPuzzle> inkTeacupPuzzle;
    engine::Ref<engine::AudioEmitter> eventEmitterSpill;
    TeaState teaState = TeaState::TEA_IDLE;

    static void Reflect(engine::Reflector<LogicTeaCup>& r);
};

}  // namespace game
