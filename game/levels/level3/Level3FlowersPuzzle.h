#pragma once
// The seven flowers of the cat world: the flower opened seventh, whichever it is, brings out the
// cat-world key where it lies (its FinalPosition and FinalRotation); the camera goes to the key
// and back, and 3 s later the mother wakes. Authored: Level3CameraDirectorInstance,
// ZoomOnCatWorldKeyCamera (moved to the key before the zoom), CatWorldKey (inactive until then),
// MomAnimator (boolean "WakeUpMom").

#include "engine/anim/AnimatorComponent.h"
#include "engine/math/Vec.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level3FlowersPuzzle : public ExtendedBehavior {
public:
    static constexpr int kFlowers = 7;
    static constexpr float kWakeUpSeconds = 3;

    /// Resets the count of open flowers.
    void OnStarted() override;
    /// The key at `keyPosition`, turned to `keyRotation` (Euler degrees), with its camera moves.
    void CatWorldKeyAppearance(engine::Vec3 keyPosition, engine::Vec3 keyRotation);
    void WakeUpMom();

    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;
    engine::Ref<engine::GameObject> ZoomOnCatWorldKeyCamera;
    engine::Ref<engine::GameObject> CatWorldKey;
    engine::Ref<engine::AnimatorComponent> MomAnimator;
    /// Flowers opened so far, shared by the level's flowers.
    static inline int NumberOfOpenFlowers = 0;
    int OpenFlowers() const { return NumberOfOpenFlowers; }

    static void Reflect(engine::Reflector<Level3FlowersPuzzle>& r);
};

}  // namespace game
