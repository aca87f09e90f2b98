#pragma once
// Shared pieces of the tween tests: plain properties with accessors and a manager stepped in
// exact binary fractions of a second so that times compare exactly.

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

struct FloatProp {
    float v = 0;
    int writes = 0;
    Accessor<float> Access() {
        return {[this] { return v; }, [this](float x) { v = x; ++writes; }};
    }
};

struct Vec3Prop {
    Vec3 v{};
    Accessor<Vec3> Access() {
        return {[this] { return v; }, [this](Vec3 x) { v = x; }};
    }
};

struct ColorProp {
    Color v{};
    Accessor<Color> Access() {
        return {[this] { return v; }, [this](Color x) { v = x; }};
    }
};

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Log::ClearRecord(); }
    /// Advances in steps of `step` seconds (default 1/64, exact in binary).
    void StepSeconds(double seconds, float step = 1.f / 64) {
        for (int i = 0, n = static_cast<int>(seconds / step + 0.5); i < n; ++i) tweens.Update(step);
    }
    bool LogHas(const std::string& text) const {
        for (const auto& e : Log::Record())
            if (e.text.find(text) != std::string::npos) return true;
        return false;
    }

    TweenManager tweens;
    std::vector<std::string> events;
};

}  // namespace engine::test
