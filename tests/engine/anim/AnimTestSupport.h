#pragma once
// Helpers shared by the animation tests: controllers from inline JSON, a binder that records
// the last value written to each (path, property), and log-record counting.

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace engine::test {

inline std::shared_ptr<const AnimController> Controller(std::string_view json, const std::string& file = "test.controller.json",
                                                        const AnimLoadOptions& options = {}) {
    AnimLoadResult r = ParseAnimController(json, file, options);
    EXPECT_TRUE(r) << r.error;
    return r.controller;
}

/// Records the last value each bound (path, property) received; binds only paths in `missing`'s complement.
class RecordingBinder : public AnimBinder {
public:
    std::map<std::string, AnimValue> values;
    std::map<std::string, int> writes;
    std::string missingPath = "missing";

    std::unique_ptr<PropertySink> Bind(std::string_view path, std::string_view property, AnimValueType) override {
        if (path == missingPath) return nullptr;
        std::string key = std::string(path) + ":" + std::string(property);
        return std::make_unique<FunctionSink>([this, key](const AnimValue& v) {
            values[key] = v;
            ++writes[key];
        });
    }
    float Float(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? -999.f : std::get<float>(it->second);
    }
};

inline int CountLog(std::string_view text) {
    int n = 0;
    for (const auto& e : Log::Record())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine::test
