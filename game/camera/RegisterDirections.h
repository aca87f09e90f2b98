#pragma once
// Registers the camera directions, the rig follower, target framing and spline walking.

namespace game {

void RegisterDirections();

}  // namespace game
