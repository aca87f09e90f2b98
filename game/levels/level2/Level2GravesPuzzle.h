#pragma once
// The graves of the cat world: coloured pieces sit on the wrong graves, and the player swaps
// them (Level2LogicGrave), with the statue's hand (FlameHand) and a colourless EmptyFlame as the
// spare place and piece. A piece counts when its parent is its TargetGrave; exactly four counted
// pieces solve it for good: more balloons in the sky, and the crow comes. A swap's move is the
// LastPositionTween; while it plays no other swap starts.
// Authored: EmptyFlame, FlameHand, LogicofGraves (the counted pieces).

#include "engine/tween/Tween.h"
#include "game/world/ExtendedBehavior.h"

#include <vector>

namespace game {

class Level2LogicGrave;

class Level2GravesPuzzle : public ExtendedBehavior {
public:
    /// Counted pieces that solve the puzzle.
    static constexpr int kPlacedToSolve = 4;

    /// Sets Instance; unsolved, with a finished stand-in move so that a tween always exists.
    void OnCreated() override;
    /// Counts the pieces on their own graves; exactly four solve the puzzle.
    void CheckGraves();
    /// Pieces of LogicofGraves whose parent is their TargetGrave.
    int PlacedPieces() const;
    /// A swap's move is playing.
    static bool Moving() { return LastPositionTween.IsPlaying(); }

    static inline engine::Ref<Level2GravesPuzzle> Instance;
    engine::Ref<engine::GameObject> EmptyFlame;
    engine::Ref<engine::GameObject> FlameHand;
    std::vector<engine::Ref<Level2LogicGrave>> LogicofGraves;
    static inline bool GaravesPuzzleSolved = false;
    static inline engine::Tween LastPositionTween;

    bool solved() const { return GaravesPuzzleSolved; }

    static void Reflect(engine::Reflector<Level2GravesPuzzle>& r);
};

}  // namespace game
