#pragma once
// The traffic light of the cat world, once its button is seated: each push turns it green, lets
// the cars go and the signs rest, and the camera comes to Zeri and the clock: the clock monster's
// hand lets go of her, the clock is set going again, and 5 s later the secret stone opens with
// its gears turning. The seated flag resets when first enabled.
// Authored: Level5CameraDirectorInstance, ClockMonsterHandAnimator, TrafficLightAnimator,
// TrafficSignsAnimator, ClockHandlesAnimator, ClockAnimator, CarsAnimator, ZeriAnimator,
// SecretStoneAnimator and SecretStoneGearAnimators (off until the stone opens).

#include "engine/anim/AnimatorComponent.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

#include <vector>

namespace game {

class Level5TrafficLightPuzzle : public ExtendedBehavior {
public:
    /// Seconds from Zeri's release to the move onto the secret stone.
    static constexpr float kBeforeSecretStone = 5;

    static inline bool TrafficLightPuzzleIsSolved = false;

    void OnFirstEnabled() override;

    /// The release sequence, at every push of the seated button.
    void TrafficLightButtonIsPushed();

    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;
    engine::Ref<engine::AnimatorComponent> ClockMonsterHandAnimator;
    engine::Ref<engine::AnimatorComponent> TrafficLightAnimator;
    engine::Ref<engine::AnimatorComponent> TrafficSignsAnimator;
    engine::Ref<engine::AnimatorComponent> ClockHandlesAnimator;
    engine::Ref<engine::AnimatorComponent> ClockAnimator;
    engine::Ref<engine::AnimatorComponent> CarsAnimator;
    engine::Ref<engine::AnimatorComponent> ZeriAnimator;
    engine::Ref<engine::AnimatorComponent> SecretStoneAnimator;
    std::vector<engine::Ref<engine::AnimatorComponent>> SecretStoneGearAnimators;

    static void Reflect(engine::Reflector<Level5TrafficLightPuzzle>& r);

private:
    void ReleaseZeri();
    void OpenSecretStone();
    bool solved() const { return TrafficLightPuzzleIsSolved; }
};

}  // namespace game
