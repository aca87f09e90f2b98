#pragma once
// The moving-house count: each furniture placement adds one to PlacedFurnitures; with four in
// place a click on the cat makes Zeri pack herself into her box (zoom in, her packing clip, the
// rope gone and the box shut, zoom out), after which her box can be carried (MovingPuzzleIsSolved).
// Authored: cameraDirector, ZeriRope, ZeriAnimator ("Pack"; first clip: the packing), ZeriBox,
// ZeriBoxClosedSprite (a sprite path), ZeriBoxStrokeAnimator ("Pack").

#include "engine/anim/AnimatorComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/level4/Level4CameraDirector.h"
#include "game/world/ExtendedBehavior.h"

#include <string>

namespace game {

class Level4MovingPuzzle : public ExtendedBehavior {
public:
    /// Pieces of furniture that make the new home settled.
    static constexpr int kFurnitures = 4;
    /// Seconds after Zeri's packing clip before her box shuts.
    static constexpr float kAfterPacking = 2;

    static inline bool MovingPuzzleIsSolved = false;
    static inline int PlacedFurnitures = 0;

    void OnStarted() override;

    /// Packs Zeri when exactly four pieces of furniture have been placed and she has not packed yet.
    void CheckIfNewHomeIsSetteled();
    /// Zeri packs herself; a packing already under way or done is not started again.
    void PackZeri();
    static void AddToPlacedFurnitures() { ++PlacedFurnitures; }

    engine::Ref<Level4CameraDirector> cameraDirector;
    engine::Ref<engine::GameObject> ZeriRope;
    engine::Ref<engine::AnimatorComponent> ZeriAnimator;
    engine::Ref<engine::SpriteRenderer> ZeriBox;
    std::string ZeriBoxClosedSprite;
    engine::Ref<engine::AnimatorComponent> ZeriBoxStrokeAnimator;

    bool packingStarted() const { return packingStarted_; }
    /// The statics, for play scripts.
    bool solved() const { return MovingPuzzleIsSolved; }
    int placed() const { return PlacedFurnitures; }

    static void Reflect(engine::Reflector<Level4MovingPuzzle>& r);

private:
    void Packed();
    bool packingStarted_ = false;
};

}  // namespace game
