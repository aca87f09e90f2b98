#pragma once
// A dynamically typed value: what reflection reads and writes, what content files become and
// what play scripts compare. Lists and maps nest; maps keep their key order.

#include "engine/math/Vec.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Object;
class Value;

/// An unresolved reference from content: an object path in the scene, or an asset path.
struct ValuePath {
    std::string path;
    bool asset = false;
    bool operator==(const ValuePath&) const = default;
};

class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;
    enum class Kind { Null, Bool, Int, Float, String, Vec2, Vec3, Color, Object, List, Map, Path };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<std::int64_t>(i)) {}
    Value(std::int64_t i) : v_(i) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Vec2 v) : v_(v) {}
    Value(Vec3 v) : v_(v) {}
    Value(Color c) : v_(c) {}
    Value(Object* o) : v_(o) {}
    Value(List l) : v_(std::move(l)) {}
    Value(Map m) : v_(std::move(m)) {}
    Value(ValuePath p) : v_(std::move(p)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }

    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsFloat() const;
    const std::string& AsString() const;
    Object* AsObject() const;
    const List& AsList() const;
    List& AsList();
    const Map& AsMap() const;
    Map& AsMap();
    const ValuePath& AsPath() const { return std::get<ValuePath>(v_); }
    Vec2 AsVec2() const { return std::get<Vec2>(v_); }
    Vec3 AsVec3() const { return std::get<Vec3>(v_); }
    Color AsColor() const { return std::get<Color>(v_); }
    /// The entry under `key` in a map, or null.
    const Value* Get(std::string_view key) const;

    /// Text form used by logs and play-script comparisons: 0.5, true, (1, 2, 3), names of objects.
    std::string ToString() const;
    /// Equal as the text forms compare, with numbers compared numerically.
    bool LooselyEquals(std::string_view text) const;

    bool operator==(const Value& o) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Vec3, Color, Object*, List, Map,
                 ValuePath>
        v_;
};

}  // namespace engine
