#pragma once
// How an animator writes what its clips animate: it asks an AnimBinder, once per animated
// (relative object path, property), for a PropertySink and then pushes values into it each
// update. The component layer implements the binder over the scene; a sink must hold a
// handle, not a pointer, so that a destroyed target turns the sink into a no-op.

#include "engine/anim/AnimClip.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

class PropertySink {
public:
    virtual ~PropertySink() = default;
    /// A value of the type the track was bound with (see AnimBinder::Bind).
    virtual void Set(const AnimValue& value) = 0;
};

class AnimBinder {
public:
    virtual ~AnimBinder() = default;
    /// A setter for property of the object at path ("" = the animator's own object, "A/B" =
    /// child B of child A), or null when there is nothing to animate there.
    virtual std::unique_ptr<PropertySink> Bind(std::string_view path, std::string_view property, AnimValueType type) = 0;
};

/// A sink over a plain function, for tests and small binders.
class FunctionSink : public PropertySink {
public:
    explicit FunctionSink(std::function<void(const AnimValue&)> fn) : fn_(std::move(fn)) {}
    void Set(const AnimValue& value) override {
        if (fn_) fn_(value);
    }

private:
    std::function<void(const AnimValue&)> fn_;
};

}  // namespace engine
