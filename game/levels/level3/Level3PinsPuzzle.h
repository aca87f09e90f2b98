#pragma once
// The four pinwheels of the cat world: solved when their pink wings point four different ways.
// Pinwheels 1, 2 and 4 turn a quarter on each click (Level3LogicPin); the third is the wheel, which
// never turns and can only be picked up once the puzzle is solved. Then the pinwheels spin, the
// turnable ones are done, and the camera shows them and comes back. The solution is staged once,
// however many pinwheels are still turning when it completes.
// Authored: Level3CameraDirectorInstance, Level3LogicPin1/2/4, Pin1..Pin4InitialPinkWingDirection
// (matching the drawn pinwheels), Pin1..Pin4Collider (Pin3Collider disabled), PinsAnimator (disabled).

#include "engine/anim/AnimatorComponent.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/levels/level3/Level3CameraDirector.h"
#include "engine/object/Component.h"

#include <vector>

namespace game {

class Level3LogicPin;

class Level3PinsPuzzle : public engine::Component {
public:
    /// The way a pink wing points, in degrees.
    enum class Direction { Right = 0, Up = 90, Left = 180, Down = 270 };

    /// The turnable pinwheels take their first directions.
    void OnStarted() override;
    /// True when the four wings point four ways; the first time, stages the solution.
    bool CheckIfPinsAreInTheRightOrder();

    engine::Ref<Level3CameraDirector> Level3CameraDirectorInstance;
    bool PinsAreInRightOrder = false;
    engine::Ref<Level3LogicPin> Level3LogicPin1;
    engine::Ref<Level3LogicPin> Level3LogicPin2;
    engine::Ref<Level3LogicPin> Level3LogicPin4;
    Direction Pin1InitialPinkWingDirection = Direction::Right;
    Direction Pin2InitialPinkWingDirection = Direction::Right;
    Direction Pin3InitialPinkWingDirection = Direction::Right;
    Direction Pin4InitialPinkWingDirection = Direction::Right;
    engine::Ref<engine::BoxCollider2D> Pin1Collider;
    engine::Ref<engine::BoxCollider2D> Pin2Collider;
    engine::Ref<engine::BoxCollider2D> Pin3Collider;
    engine::Ref<engine::BoxCollider2D> Pin4Collider;
    std::vector<engine::Ref<engine::AnimatorComponent>> PinsAnimator;

    static void Reflect(engine::Reflector<Level3PinsPuzzle>& r);

private:
    void Solved();
};

}  // namespace game
