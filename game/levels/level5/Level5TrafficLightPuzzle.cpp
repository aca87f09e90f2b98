/*
 * Runs the traffic light's release sequence as a chain of callbacks, each handed to a camera move
 * or a timer. A push fires the street's triggers and asks for the zoom on Zeri. The end of that
 * move releases her, and a timer then leads to the secret stone and the zoom out that gives
 * control back. The object references are checked for null at the moment of use, so a missing
 * animator costs only its own effect, while a missing director stops the chain at that point.
 */
#include "game/levels/level5/Level5TrafficLightPuzzle.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5SFXFunctions.h"

namespace game {

// The flag is static: it outlives the component and is shared by its instances, so a value left
// from an earlier run has to be cleared here.
void Level5TrafficLightPuzzle::OnFirstEnabled() { TrafficLightPuzzleIsSolved = false; }

void Level5TrafficLightPuzzle::TrafficLightButtonIsPushed() {
    Staging::SetTrigger(TrafficLightAnimator, "red to green");
    Staging::SetTrigger(TrafficSignsAnimator, "goto idle");
    Staging::SetTrigger(CarsAnimator, "puzzle solved");
    // The triggers above fire at once, while ReleaseZeri waits for the camera move and is not
    // reached without a director.
    if (auto* director = Level5CameraDirectorInstance.Get())
        director->ZoomOnZeriAndClockInCatWorld(Staging::Guarded(this, [this] { ReleaseZeri(); }));
}

void Level5TrafficLightPuzzle::ReleaseZeri() {
    Staging::SetTrigger(ClockMonsterHandAnimator, "solved");
    Staging::SetTrigger(ZeriAnimator, "solved");
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::ClockSet);
    Staging::SetTrigger(ClockHandlesAnimator, "SailTime");
    Staging::SetTrigger(ClockAnimator, "solved");
    // The 5 s run from the triggers above, not from the end of the animations they start.
    WaitAndThenDo(kBeforeSecretStone, [this] {
        if (auto* director = Level5CameraDirectorInstance.Get())
            director->ZoomOnSecretStone(Staging::Guarded(this, [this] { OpenSecretStone(); }));
    });
}

void Level5TrafficLightPuzzle::OpenSecretStone() {
    if (auto* stone = SecretStoneAnimator.Get()) stone->enabled(true);
    // Null entries are skipped one by one, so a gap in the list does not stop the other gears.
    for (const auto& ref : SecretStoneGearAnimators)
        if (auto* gear = ref.Get()) gear->enabled(true);
    // One request for all the gears: several in one frame would only end the move several times.
    if (auto* director = Level5CameraDirectorInstance.Get()) director->ZoomOutFromSecretStone([] { Staging::EndDirection(); });
}

void Level5TrafficLightPuzzle::Reflect(engine::Reflector<Level5TrafficLightPuzzle>& r) {
    using C = Level5TrafficLightPuzzle;
    // The solved flag goes through the solved() getter because a static member has no
    // pointer-to-member to pass to Field.
    r.Field("Level5CameraDirectorInstance", &C::Level5CameraDirectorInstance)
        .Field("ClockMonsterHandAnimator", &C::ClockMonsterHandAnimator)
        .Field("TrafficLightAnimator", &C::TrafficLightAnimator)
        .Field("TrafficSignsAnimator", &C::TrafficSignsAnimator)
        .Field("ClockHandlesAnimator", &C::ClockHandlesAnimator)
        .Field("ClockAnimator", &C::ClockAnimator)
        .Field("CarsAnimator", &C::CarsAnimator)
        .Field("ZeriAnimator", &C::ZeriAnimator)
        .Field("SecretStoneAnimator", &C::SecretStoneAnimator)
        .Field("SecretStoneGearAnimators", &C::SecretStoneGearAnimators)
        .ReadOnly<bool>("TrafficLightPuzzleIsSolved", &C::solved)
        .Method("TrafficLightButtonIsPushed", &C::TrafficLightButtonIsPushed);
}

}  // namespace game
