#include "engine/camera/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One step of the critically damped spring, for any vector type with + - * and a dot
// product; the exponential decay is its usual cubic approximation.
template <class V, class Dot>
V Step(V current, V target, V& velocity, float smoothTime, float dt, float maxSpeed, Dot dot) {
    if (dt <= 0.f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V goal = target;
    float maxChange = maxSpeed * smoothTime;
    float length = std::sqrt(dot(change, change));
    if (std::isfinite(maxChange) && length > maxChange && length > 0.f) change = change * (maxChange / length);
    target = current - change;
    V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    V out = target + (change + temp) * decay;
    // Never pass the goal: land on it and stop.
    if (dot(goal - current, out - goal) > 0.f) {
        out = goal;
        velocity = (out - goal) / dt;
    }
    return out;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
    return Step(current, target, velocity, smoothTime, dt, maxSpeed, [](float a, float b) { return a * b; });
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt, float maxSpeed) {
    return Step(current, target, velocity, smoothTime, dt, maxSpeed,
                [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; });
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt, float maxSpeed) {
    return Step(current, target, velocity, smoothTime, dt, maxSpeed,
                [](Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; });
}

}  // namespace engine
