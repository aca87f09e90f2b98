#pragma once
// A piece riding a loop of the packing carousel. Its body is kinematic while it rides; a click
// knocks it off (the tap sound, a falling trigger pushed along its way) for the boxes below to
// take. A piece that misses every box comes back to its loop: from the threshold under the boxes,
// or as soon as it has fallen out of the room (below or beside the level's bounds).
// Authored: ThisObjectSplineWalker, PieceCollider, PieceBody, DropForceAmount.

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/camera/SplineWalker.h"
#include "game/world/IMouseClickActions.h"

namespace game {

class Level4LogicMovingPuzzlePiece : public engine::Component, public IMouseClickActions {
public:
    /// Riding its loop, falling after a click, lying in a box, or falling out of an emptied box.
    enum class PieceState { Riding, Falling, Packed, Spilled };

    void OnStarted() override;
    void OnFrame() override;
    void OnMouseClickObject(engine::RaycastHit2D hit) override;

    /// Back on its loop from the loop's start: solid, kinematic, still.
    void ReturnToLoop();
    /// Taken by a box: collider off, no gravity, still.
    void Pack();
    /// Its box was emptied: it falls again (gravity 0.5) if it lay in the box.
    void Spill();

    PieceState state() const { return state_; }
    bool isRiding() const;

    engine::Ref<SplineWalker> ThisObjectSplineWalker;
    engine::Ref<engine::Collider2D> PieceCollider;
    engine::Ref<engine::Rigidbody2D> PieceBody;
    /// Newtons of the push along the loop's direction when knocked off.
    float DropForceAmount = 60;

    static void Reflect(engine::Reflector<Level4LogicMovingPuzzlePiece>& r);

private:
    void KnockOff();
    bool OutOfRoom() const;
    PieceState state_ = PieceState::Riding;
};

}  // namespace game
