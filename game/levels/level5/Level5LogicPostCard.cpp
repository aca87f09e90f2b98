/*
 * Passes a click to the camera director as a pair of moves, in and back out, with
 * Staging::EndDirection as the closing step.
 */
#include "game/levels/level5/Level5LogicPostCard.h"

#include "game/levels/kit/Staging.h"

namespace game {

void Level5LogicPostCard::OnMouseClickObject(engine::RaycastHit2D) {
    auto* director = Level5CameraDirectorInstance.Get();
    // Without a director no camera move starts, so there is no direction to end either.
    if (!director) return;
    director->ZoomInThenOut(&Level5CameraDirector::SecondZoomOnPostCard, &Level5CameraDirector::SecondZoomBackFromPostCard,
                            &Staging::EndDirection);
}

void Level5LogicPostCard::Reflect(engine::Reflector<Level5LogicPostCard>& r) {
    r.Field("Level5CameraDirectorInstance", &Level5LogicPostCard::Level5CameraDirectorInstance);
}

}  // namespace game
