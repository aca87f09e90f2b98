#pragma once
// A pencil standing in the pot: Visible (standing out of it) or Hidden (sunk 4 units into it).
// Each change moves it over 1 s; a pencil still moving refuses a change and keeps its state.
// When first enabled it records where it stands, counts as Visible and takes InitialState.
// Authored: InitialState (the pencil puzzle's starting picture).

#include "engine/math/Vec.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class Level8LogicPencil : public engine::Component {
public:
    enum class PencilState { Visible = 0, Hidden = 1 };

    static constexpr float kMoveSeconds = 1;

    void OnFirstEnabled() override;

    void TogglePencilState();
    void ChangeState(PencilState changeTo);
    void MakePencilVisible();
    void MakePencilHidden();
    /// Whether its last move is still playing.
    bool IsMoving() const { return pencilPositionTween.IsPlaying(); }

    PencilState InitialState = PencilState::Visible;
    PencilState State = PencilState::Visible;
    engine::Vec3 initialPosition{};
    engine::Tween pencilPositionTween;
    engine::Vec3 pencilVerticalMovementAamount{0, 4, 0};

    static void Reflect(engine::Reflector<Level8LogicPencil>& r);

private:
    void MoveTo(engine::Vec3 to);
    bool movingRead() const { return IsMoving(); }
};

}  // namespace game
