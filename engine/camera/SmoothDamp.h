#pragma once
// Critically damped approach of a value to a target, the usual game-engine smooth damp:
// no overshoot, eases in and out, and carries its velocity between calls so a moving target
// is followed smoothly. smoothTime is roughly the time to get there (clamped to ≥ 0.0001 s);
// maxSpeed caps the speed (units per second, default none); dt ≤ 0 changes nothing.

#include "engine/math/Vec.h"

#include <limits>

namespace engine {

inline constexpr float kNoMaxSpeed = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                 float maxSpeed = kNoMaxSpeed);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed = kNoMaxSpeed);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed = kNoMaxSpeed);

}  // namespace engine
