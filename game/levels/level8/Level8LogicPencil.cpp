/*
 * Keeps a pencil's logical state and its target position in step. Toggles and direct changes end
 * in one of two Make methods, which refuse while a move is playing, and otherwise record the state
 * and start the tween through MoveTo.
 */
#include "game/levels/level8/Level8LogicPencil.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void Level8LogicPencil::OnFirstEnabled() {
    // Recorded before the first ChangeState, since both targets derive from it: standing at y 10,
    // the pencil hides at y 6.
    initialPosition = transform().position();
    pencilVerticalMovementAamount = {0, 4, 0};
    State = PencilState::Visible;
    ChangeState(InitialState);
}

void Level8LogicPencil::TogglePencilState() {
    ChangeState(State == PencilState::Hidden ? PencilState::Visible : PencilState::Hidden);
}

void Level8LogicPencil::ChangeState(PencilState changeTo) {
    if (changeTo == PencilState::Hidden) MakePencilHidden();
    else MakePencilVisible();
}

void Level8LogicPencil::MakePencilVisible() {
    // Tested before State is written, so a refused change cannot leave State disagreeing with
    // where the pencil is heading.
    if (IsMoving()) return;
    State = PencilState::Visible;
    MoveTo(initialPosition);
}

void Level8LogicPencil::MakePencilHidden() {
    if (IsMoving()) return;
    State = PencilState::Hidden;
    MoveTo(initialPosition - pencilVerticalMovementAamount);
}

void Level8LogicPencil::MoveTo(engine::Vec3 to) {
    pencilPositionTween = engine::Tweens::Move(gameObject(), to, kMoveSeconds).SetEase(engine::Ease::OutExpo);
}

void Level8LogicPencil::Reflect(engine::Reflector<Level8LogicPencil>& r) {
    using C = Level8LogicPencil;
    r.Field("InitialState", &C::InitialState)
        .Field("State", &C::State)
        .Field("initialPosition", &C::initialPosition)
        .Field("pencilVerticalMovementAamount", &C::pencilVerticalMovementAamount)
        .ReadOnly<bool>("moving", &C::movingRead);
}

}  // namespace game
