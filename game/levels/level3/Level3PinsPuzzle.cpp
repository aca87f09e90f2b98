/*
 * Decides whether the four pinwheels point four different ways and, the first time they do, moves
 * the clicks over to the third and starts the camera move. OnStarted hands the three turning pins
 * their first directions; the third counts with its authored one. Each pin calls the check when
 * its turn ends and unlocks itself only on a false answer, so the check both answers and stages
 * the solution.
 */
#include "game/levels/level3/Level3PinsPuzzle.h"

#include "engine/log/Log.h"
#include "game/levels/kit/Staging.h"
#include "game/levels/level3/Level3LogicPin.h"

#include <cmath>
#include <set>

namespace game {

namespace {
void Start(const engine::Ref<Level3LogicPin>& pin, Level3PinsPuzzle::Direction first) {
    auto* p = pin.Get();
    if (!p) return;
    // Only the logical direction is set; the drawn angle is compared with it below but not
    // corrected.
    p->PinkWingDirection = first;
    // A direction that is not the drawn one makes the puzzle unsolvable to the eye: say so.
    const float drawn = p->transform().eulerAngles().z;
    const float off = std::fmod(std::fabs(drawn - static_cast<float>(first)), 360.f);
    // Measures the gap the short way round: drawn at 359.5 against 0, off is 359.5, and the
    // smaller of 359.5 and 0.5 passes the 1 degree limit.
    if (std::min(off, 360.f - off) > 1.f)
        engine::Log::Warn("Level3PinsPuzzle: pinwheel '{0}' is drawn at {1} degrees but starts pointing {2} degrees",
                          p->gameObject().name(), drawn, static_cast<int>(first));
}

void Enable(const engine::Ref<engine::BoxCollider2D>& collider, bool on) {
    if (auto* c = collider.Get()) c->enabled(on);
}
}  // namespace

void Level3PinsPuzzle::OnStarted() {
    PinsAreInRightOrder = false;
    Start(Level3LogicPin1, Pin1InitialPinkWingDirection);
    Start(Level3LogicPin2, Pin2InitialPinkWingDirection);
    Start(Level3LogicPin4, Pin4InitialPinkWingDirection);
}

bool Level3PinsPuzzle::CheckIfPinsAreInTheRightOrder() {
    // A missing pin gives -1, which is not among the wanted directions, so the puzzle cannot be
    // solved without it.
    auto direction = [](const engine::Ref<Level3LogicPin>& pin) { return pin ? static_cast<int>(pin->PinkWingDirection) : -1; };
    const std::set<int> ways{direction(Level3LogicPin1), direction(Level3LogicPin2), static_cast<int>(Pin3InitialPinkWingDirection),
                             direction(Level3LogicPin4)};
    // A set drops duplicates, so four pins match only if each direction occurs once: 0, 90, 90,
    // 270 shrinks to three values and fails.
    if (ways != std::set<int>{0, 90, 180, 270}) return false;
    // A second pinwheel that ends its turn after the solution finds it already staged.
    if (!PinsAreInRightOrder) Solved();
    return true;
}

void Level3PinsPuzzle::Solved() {
    PinsAreInRightOrder = true;
    Enable(Pin3Collider, true);
    Enable(Pin1Collider, false);
    Enable(Pin2Collider, false);
    Enable(Pin4Collider, false);
    for (const auto& spin : PinsAnimator)
        if (auto* a = spin.Get()) a->enabled(true);
    // Without a director only the camera move is lost; the colliders and animators are already
    // switched.
    if (auto* director = Level3CameraDirectorInstance.Get())
        director->ZoomInThenOut(&Level3CameraDirector::ZoomOnSolvedPins, &Level3CameraDirector::ZoomOutFromSolvedPins, &Staging::EndDirection);
}

void Level3PinsPuzzle::Reflect(engine::Reflector<Level3PinsPuzzle>& r) {
    using C = Level3PinsPuzzle;
    r.Field("Level3CameraDirectorInstance", &C::Level3CameraDirectorInstance)
        .Field("PinsAreInRightOrder", &C::PinsAreInRightOrder)
        .Field("Level3LogicPin1", &C::Level3LogicPin1)
        .Field("Level3LogicPin2", &C::Level3LogicPin2)
        .Field("Level3LogicPin4", &C::Level3LogicPin4)
        .Field("Pin1InitialPinkWingDirection", &C::Pin1InitialPinkWingDirection)
        .Field("Pin2InitialPinkWingDirection", &C::Pin2InitialPinkWingDirection)
        .Field("Pin3InitialPinkWingDirection", &C::Pin3InitialPinkWingDirection)
        .Field("Pin4InitialPinkWingDirection", &C::Pin4InitialPinkWingDirection)
        .Field("Pin1Collider", &C::Pin1Collider)
        .Field("Pin2Collider", &C::Pin2Collider)
        .Field("Pin3Collider", &C::Pin3Collider)
        .Field("Pin4Collider", &C::Pin4Collider)
        .Field("PinsAnimator", &C::PinsAnimator);
}

}  // namespace game
