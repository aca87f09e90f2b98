#pragma once
// The mother's painting, mended from three parts (the car's, and the two carried to her): at the
// third the camera shows Zeri's white half, and 1 s later the parts give way to the whole painting
// and the mother (1 s); then the mother takes the dark half's meter and the crow can be clicked.
// Authored: Level8CameraDirectorInstance, WhiteZeri (inactive), MomPaper, MomPainting,
// MomPaintingPart1, MomPaintingPart2, MomPaintingPart3, CrowCollider (disabled when first enabled).

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level8/Level8CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

namespace game {

class Level8MomPuzzle : public ExtendedBehavior {
public:
    static constexpr int kParts = 3;
    static constexpr float kMomAppearAfter = 1;
    static constexpr float kMomAppearSeconds = 1;

    static inline bool MomPuzzleIsSolved = false;

    void OnFirstEnabled() override;

    /// Counts one part in place; the third completes the painting.
    void CheckMomPuzzleState();

    engine::Ref<Level8CameraDirector> Level8CameraDirectorInstance;
    engine::Ref<engine::GameObject> WhiteZeri;
    engine::Ref<engine::SpriteRenderer> MomPaper;
    engine::Ref<engine::SpriteRenderer> MomPainting;
    engine::Ref<engine::SpriteRenderer> MomPaintingPart1;
    engine::Ref<engine::SpriteRenderer> MomPaintingPart2;
    engine::Ref<engine::SpriteRenderer> MomPaintingPart3;
    engine::Ref<engine::Collider2D> CrowCollider;
    int MomFragmentsOnPlace = 0;

    static void Reflect(engine::Reflector<Level8MomPuzzle>& r);

private:
    void ShowWhiteZeri();
    void MakeMomAppear();
    bool solvedRead() const { return MomPuzzleIsSolved; }
};

}  // namespace game
