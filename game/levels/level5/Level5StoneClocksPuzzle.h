#pragma once
// The stone clocks of the cat world: once every hand has been turned onto its target, the hands
// lock, the camera goes to the crow world's stone monsters (a scripted switch there), which fall
// asleep with their bells gone and spit out the chest key; 15 s after the solve the camera comes
// back. The hands are hidden until the crow is free (MakeHandlesAppear). The solved flag resets
// when first enabled. Authored: BoxKey (inactive until spat out), Level5CameraDirectorInstance,
// AllClocksHand, StoneClockHandles (inactive), StoneMonstersAnimator, Bells (bell i of monster i).

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

#include <vector>

namespace game {

class Level5LogicClockHand;

/// The twelve places of a stone clock's hand; the value indexes the hand's angle table.
enum class ClockState { State1 = 0, State2, State3, State4, State5, State6, State7, State8, State9, State10, State11, State12 };

class Level5StoneClocksPuzzle : public ExtendedBehavior {
public:
    /// Seconds from the solve to the switch to the crow world, and to the zoom back.
    static constexpr float kToCrowWorld = 1, kZoomBackAfter = 15;
    /// Seconds of the hands' fade-in.
    static constexpr float kHandlesFadeIn = 3;

    static inline bool StoneClocksPuzzleIsSolved = false;

    void OnFirstEnabled() override;

    /// Solves the puzzle when every hand is on its target (once).
    void CheckHandsState();
    /// Fades the hands in; control comes back 3 s after the call.
    void MakeHandlesAppear();

    engine::Ref<engine::GameObject> BoxKey;
    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;
    std::vector<engine::Ref<Level5LogicClockHand>> AllClocksHand;
    std::vector<engine::Ref<engine::SpriteRenderer>> StoneClockHandles;
    std::vector<engine::Ref<engine::AnimatorComponent>> StoneMonstersAnimator;
    std::vector<engine::Ref<engine::GameObject>> Bells;

    static void Reflect(engine::Reflector<Level5StoneClocksPuzzle>& r);

private:
    void Solved();
    void MonstersSleep();
    bool solved() const { return StoneClocksPuzzleIsSolved; }
};

}  // namespace game
