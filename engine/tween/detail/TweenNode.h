#pragma once
// Internal state of one tween or sequence and the value channels that read and write targets.
// Used by TweenManager.cpp only.

#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAccess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::detail {

inline constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

/// Reads the start value and writes eased values into a target.
struct Channel {
    virtual ~Channel() = default;
    virtual void Capture() = 0;
    /// `eased` progress of the current step; `loopBase` = completed steps for incremental loops.
    virtual void Write(float eased, float loopBase) = 0;
};

inline float Wrap180(float deg) {
    deg = std::fmod(deg + 180.f, 360.f);
    if (deg < 0) deg += 360.f;
    return deg - 180.f;
}

template <class V>
struct ValueChannel final : Channel {
    enum class Mode : std::uint8_t { Plain, Blend, Punch };
    Accessor<V> access;
    V start{}, end{}, change{}, last{};
    Mode mode = Mode::Plain;
    bool relative = false, from = false;
    int vibrato = 10;
    float elasticity = 1;

    void Capture() override {
        V current = access.get();
        if (mode == Mode::Punch) {
            start = current;
            change = end;
        } else if (from) {
            start = relative ? current + end : end;
            change = current - start;
        } else {
            start = current;
            change = relative ? end : end - current;
        }
        last = current;
        if (from && mode != Mode::Punch) {
            access.set(start);
            last = start;
        }
    }
    void Write(float eased, float loopBase) override {
        if (mode == Mode::Punch) {
            access.set(start + change * PunchShape(eased));
            return;
        }
        V value = start + change * (eased + loopBase);
        if (mode == Mode::Blend) {
            access.set(access.get() + (value - last));
            last = value;
        } else {
            access.set(value);
        }
    }
    // Oscillates `vibrato` times under a linearly fading envelope; swings back past the start
    // are scaled by `elasticity`. 0 at both ends.
    float PunchShape(float u) const {
        float w = std::sin(2 * kPi * static_cast<float>(std::max(1, vibrato)) * u) * (1 - u);
        return w < 0 ? w * elasticity : w;
    }
};

/// Euler angles in degrees into a quaternion property, each axis the shortest way.
struct RotationChannel final : Channel {
    Accessor<Quat> access;
    Vec3 start{}, end{}, change{};
    bool relative = false, from = false;

    void Capture() override {
        Vec3 current = access.get().EulerAngles();
        auto shortest = [](Vec3 d) { return Vec3{Wrap180(d.x), Wrap180(d.y), Wrap180(d.z)}; };
        if (!from) {
            start = current;
            change = relative ? end : shortest(end - current);
        } else {
            start = relative ? current + end : end;
            change = relative ? -end : shortest(current - start);
            access.set(Quat::Euler(start));
        }
    }
    void Write(float eased, float loopBase) override { access.set(Quat::Euler(start + change * (eased + loopBase))); }
};

struct SequenceChild {
    std::uint32_t index = 0;
    std::uint32_t gen = 0;
    double start = 0;  // seconds from the sequence start to the child's delay
};

struct SequenceCallback {
    double time = 0;
    TweenCallback fn;
};

// Fields read every update come first, so a running tween touches few cache lines.
struct TweenNode {
    std::uint32_t gen = 1;
    std::uint32_t parent = kNoParent;
    bool live = false;
    bool isSequence = false;
    bool playing = true, backwards = false, complete = false;
    bool initialized = false, startFired = false;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    int loops = 1;
    float delay = 0;
    float overshoot = kEaseDefaultParam, period = kEaseDefaultParam;
    double duration = 0;
    double elapsed = 0;  // within the loops, delay excluded
    double delayElapsed = 0;
    std::unique_ptr<Channel> channel;
    std::function<bool()> alive;
    TweenCallback onUpdate, onStepComplete;
    EaseFunction customEase;

    TweenCallback onStart, onComplete, onRewind, onKill;
    std::uint8_t replacedCallbacks = 0;  // set while a callback runs and is replaced by it
    std::string id;
    const void* targetKey = nullptr;

    // sequence content
    std::vector<SequenceChild> children;
    std::vector<SequenceCallback> callbacks;
    double lastAppendStart = 0;
    double cursor = 0;  // length as built, intervals included; the floor when recomputed

    double Total() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return duration * loops;
    }
    /// Delay plus all loops: the room a child takes in a sequence.
    double Span() const { return delay + Total(); }
    float Eval(float u) const { return customEase ? customEase(u) : EaseValue(ease, u, overshoot, period); }
};

/// One bit per callback field, to tell whether a running callback was replaced.
inline std::uint8_t CallbackBit(TweenCallback TweenNode::*cb) {
    TweenCallback TweenNode::*const fields[] = {&TweenNode::onStart,    &TweenNode::onUpdate, &TweenNode::onStepComplete,
                                                &TweenNode::onComplete, &TweenNode::onRewind, &TweenNode::onKill};
    for (int i = 0; i < 6; ++i)
        if (fields[i] == cb) return static_cast<std::uint8_t>(1u << i);
    return 0;
}

}  // namespace engine::detail
