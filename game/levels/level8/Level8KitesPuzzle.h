#pragma once
// The three kites: when the last is lit, the first part of the mother's painting fades in (2 s)
// where it can be picked up, and the dark half is checked for. Owns the kites' lit count, which it
// clears when it is created (once per level load, before any kite can be lit).
// Authored: Level8CrowConclusionPuzzleInstance, Level8MomPuzzleScript, MomPaintingPart1 (inactive).

#include "engine/object/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Level8CrowConclusionPuzzle;
class Level8MomPuzzle;

class Level8KitesPuzzle : public engine::Component {
public:
    static constexpr float kPartFadeSeconds = 2;

    static inline bool KitesPuzzleSolved = false;

    void OnCreated() override;
    void OnFirstEnabled() override { KitesPuzzleSolved = false; }

    void ShowKitesPuzzleSolved();

    engine::Ref<Level8CrowConclusionPuzzle> Level8CrowConclusionPuzzleInstance;
    engine::Ref<Level8MomPuzzle> Level8MomPuzzleScript;
    engine::Ref<engine::SpriteRenderer> MomPaintingPart1;

    static void Reflect(engine::Reflector<Level8KitesPuzzle>& r);

private:
    bool solvedRead() const { return KitesPuzzleSolved; }
};

}  // namespace game
