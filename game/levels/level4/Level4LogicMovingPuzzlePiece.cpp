#include "game/levels/level4/Level4LogicMovingPuzzlePiece.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/camera/CameraPan.h"
#include "game/levels/level4/Level4SFXFunctions.h"

namespace game {

void Level4LogicMovingPuzzlePiece::OnStarted() {
    if (auto* body = PieceBody.Get()) body->isKinematic(true);
}

bool Level4LogicMovingPuzzlePiece::isRiding() const {
    auto* walker = ThisObjectSplineWalker.Get();
    return walker && walker->enabled() && walker->gameObject().activeInHierarchy();
}

void Level4LogicMovingPuzzlePiece::OnMouseClickObject(engine::RaycastHit2D) {
    if (!isRiding()) return;
    Level4SFXFunctions::PlayOne(&Level4SFXFunctions::ClickTap);
    KnockOff();
}

void Level4LogicMovingPuzzlePiece::KnockOff() {
    auto* walker = ThisObjectSplineWalker.Get();
    engine::Vec3 direction = walker->GetCurrentDirection();
    if (auto* c = PieceCollider.Get()) c->isTrigger(true);
    if (auto* body = PieceBody.Get()) {
        body->gravityScale(1);
        body->isKinematic(false);
    }
    walker->enabled(false);
    if (auto* body = PieceBody.Get()) body->AddForce(engine::Vec2{direction.x, direction.y} * DropForceAmount);
    state_ = PieceState::Falling;
}

void Level4LogicMovingPuzzlePiece::ReturnToLoop() {
    engine::Tweens::Kill(gameObject());
    if (auto* c = PieceCollider.Get()) {
        c->enabled(true);
        c->isTrigger(false);
    }
    if (auto* body = PieceBody.Get()) {
        body->isKinematic(true);
        body->gravityScale(0);
        body->velocity({0, 0});
    }
    if (auto* walker = ThisObjectSplineWalker.Get()) walker->enabled(true);
    state_ = PieceState::Riding;
}

void Level4LogicMovingPuzzlePiece::Pack() {
    if (auto* c = PieceCollider.Get()) c->enabled(false);
    if (auto* body = PieceBody.Get()) {
        body->gravityScale(0);
        body->velocity({0, 0});
    }
    state_ = PieceState::Packed;
}

void Level4LogicMovingPuzzlePiece::Spill() {
    if (auto* body = PieceBody.Get()) body->gravityScale(0.5f);
    if (auto* c = PieceCollider.Get()) c->enabled(true);
    if (state_ != PieceState::Packed) return;
    // Out of the box from where it lies now: the rest of its move into the box would hold it up.
    engine::Tweens::Kill(gameObject());
    state_ = PieceState::Spilled;
}

bool Level4LogicMovingPuzzlePiece::OutOfRoom() const {
    auto* pan = CameraPan::instance.Get();
    if (!pan || pan->objectBounds.empty()) return false;
    bool any = false;
    engine::Bounds room;
    for (const auto& ref : pan->objectBounds) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        if (!any) room = sprite->bounds();
        else room.Encapsulate(sprite->bounds());
        any = true;
    }
    if (!any) return false;
    engine::Vec3 p = transform().position();
    // Above the room it is still on its way: a push along a rising stretch of the loop sends it up first.
    return p.y < room.min.y || p.x < room.min.x || p.x > room.max.x;
}

void Level4LogicMovingPuzzlePiece::OnFrame() {
    // A piece that missed every box (and the threshold under them) would fall for ever, and its
    // box could never be filled.
    if ((state_ == PieceState::Falling || state_ == PieceState::Spilled) && OutOfRoom()) ReturnToLoop();
}

void Level4LogicMovingPuzzlePiece::Reflect(engine::Reflector<Level4LogicMovingPuzzlePiece>& r) {
    using C = Level4LogicMovingPuzzlePiece;
    r.Field("ThisObjectSplineWalker", &C::ThisObjectSplineWalker)
        .Field("PieceCollider", &C::PieceCollider)
        .Field("PieceBody", &C::PieceBody)
        .Field("DropForceAmount", &C::DropForceAmount)
        .ReadOnly<PieceState>("state", &C::state);
}

}  // namespace game
