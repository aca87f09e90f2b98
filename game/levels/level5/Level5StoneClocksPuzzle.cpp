/*
 * Decides when the stone clocks are solved and stages what follows. CheckHandsState leads to
 * Solved, which locks the hands, raises the static flag and starts the world switch, the camera
 * move and the return on separate timers. MonstersSleep runs from the camera's callback.
 * MakeHandlesAppear stands apart from this chain and comes earlier in play, as it brings the hands
 * into view.
 */
#include "game/levels/level5/Level5StoneClocksPuzzle.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5LogicClockHand.h"
#include "game/levels/level5/Level5SFXFunctions.h"

#include <algorithm>

namespace game {

// The flag is static and outlives this component, so without the reset a replayed level would
// start out solved. The monsters' bells read it too.
void Level5StoneClocksPuzzle::OnFirstEnabled() { StoneClocksPuzzleIsSolved = false; }

void Level5StoneClocksPuzzle::CheckHandsState() {
    if (StoneClocksPuzzleIsSolved) return;
    // A missing hand counts as off target and keeps the puzzle unsolved. An empty list passes
    // all_of, so the first check would then solve it.
    const bool allOnTarget = std::all_of(AllClocksHand.begin(), AllClocksHand.end(), [](const auto& ref) {
        const Level5LogicClockHand* hand = ref.Get();
        return hand && hand->HandInOnTarget;
    });
    if (allOnTarget) Solved();
}

void Level5StoneClocksPuzzle::Solved() {
    // Switching the colliders off stops the hands from being clicked away from their targets.
    for (const auto& ref : AllClocksHand)
        if (auto* hand = ref.Get())
            if (auto* collider = hand->HandCollider.Get()) collider->enabled(false);
    // Raised before anything is staged, so that another check during the sequence returns at once
    // and cannot start it twice.
    StoneClocksPuzzleIsSolved = true;
    WaitAndThenDo(kToCrowWorld, [] { Staging::SwitchTo(SceneLayerNames::CROW); });
    if (auto* director = Level5CameraDirectorInstance.Get()) director->ZoomOnStoneMonsters(Staging::Guarded(this, [this] { MonstersSleep(); }));
    // Counted from the solve and not from the end of the zoom: the switch comes at 1 s, which
    // leaves 14 s in the crow world for the zoom, the sleep and the key.
    WaitAndThenDo(kZoomBackAfter, [this] {
        if (auto* director = Level5CameraDirectorInstance.Get()) director->ZoomBackFromStoneMonsters([] { Staging::EndDirection(); });
    });
}

void Level5StoneClocksPuzzle::MonstersSleep() {
    for (std::size_t i = 0; i < StoneMonstersAnimator.size(); ++i) {
        Staging::SetTrigger(StoneMonstersAnimator[i], "Sleep");
        // Bells are paired with monsters by index, and a shorter list is allowed: with three
        // monsters and two bells, the third just falls asleep.
        if (i < Bells.size())
            if (auto* bell = Bells[i].Get()) bell->SetActive(false);
    }
    if (auto* key = BoxKey.Get()) key->SetActive(true);
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::KeySpit);
}

void Level5StoneClocksPuzzle::MakeHandlesAppear() {
    for (const auto& ref : StoneClockHandles) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        // The objects are inactive until now, so each must be switched on for its fade from 0 to 1
        // to be seen.
        sprite->gameObject().SetActive(true);
        Staging::FadeSpriteAlpha(sprite, 0, 1, kHandlesFadeIn).SetEase(engine::Ease::OutBack);
    }
    // One timer serves all the hands and does not hang on any fade, so control returns even if the
    // list is empty.
    WaitAndThenDo(kHandlesFadeIn, [] { Staging::EndDirection(); });
}

void Level5StoneClocksPuzzle::Reflect(engine::Reflector<Level5StoneClocksPuzzle>& r) {
    using C = Level5StoneClocksPuzzle;
    // The solved flag is exposed through the solved() getter, as a static has no pointer to member
    // to register.
    r.Field("BoxKey", &C::BoxKey)
        .Field("Level5CameraDirectorInstance", &C::Level5CameraDirectorInstance)
        .Field("AllClocksHand", &C::AllClocksHand)
        .Field("StoneClockHandles", &C::StoneClockHandles)
        .Field("StoneMonstersAnimator", &C::StoneMonstersAnimator)
        .Field("Bells", &C::Bells)
        .ReadOnly<bool>("StoneClocksPuzzleIsSolved", &C::solved)
        .Method("CheckHandsState", &C::CheckHandsState)
        .Method("MakeHandlesAppear", &C::MakeHandlesAppear);
}

}  // namespace game
