#pragma once
// The ice creams of the cat world: the fourth one eaten shows the crow world's ice-cream monsters
// falling asleep (a scripted trip to the crow world and back), the fourth stick taken away leaves
// the wooden knife where it was. The two counts are independent. Counts reset when first enabled.
// Authored: Level5CameraDirectorInstance, IceCreamMonstersAnimator, WoodenKnife (inactive until then).

#include "engine/anim/AnimatorComponent.h"
#include "engine/math/Vec.h"
#include "game/levels/level5/Level5CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

#include <cstdint>

namespace game {

class Level5IceCreamsPuzzle : public ExtendedBehavior {
public:
    /// Ice creams eaten, and sticks taken away, that end each count.
    static constexpr std::int32_t kIceCreams = 4, kSticks = 4;
    /// Seconds from the last ice cream to the switch to the crow world; from the monsters'
    /// direction to their sleep; from their sleep to the switch back.
    static constexpr float kToCrowWorld = 3, kBeforeSleep = 2, kBackToCatWorld = 7;

    static inline std::int32_t DisappearedSticks = 0;
    static inline std::int32_t EatenIceCreams = 0;

    void OnFirstEnabled() override;

    /// At the fourth ice cream eaten: the monsters' sequence.
    void CheckEatenIceCreams();
    /// Counts a stick gone from `stickPosition`; the fourth leaves the knife there (z 0).
    void CheckDisappearedSticks(engine::Vec2 stickPosition);

    engine::Ref<Level5CameraDirector> Level5CameraDirectorInstance;
    engine::Ref<engine::AnimatorComponent> IceCreamMonstersAnimator;
    engine::Ref<engine::GameObject> WoodenKnife;

    static void Reflect(engine::Reflector<Level5IceCreamsPuzzle>& r);

private:
    void MonstersFallAsleep();
    std::int32_t disappearedSticks() const { return DisappearedSticks; }
    std::int32_t eatenIceCreams() const { return EatenIceCreams; }
};

}  // namespace game
