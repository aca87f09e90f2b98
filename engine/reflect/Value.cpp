/*
 * Reads a dynamically typed value as a wanted type, prints it as text and compares it with text.
 * The conversions defined here do not fail: a kind that does not fit gives false, zero, null or a
 * shared empty container. ToString walks nested lists and maps recursively, and LooselyEquals
 * falls back on that text whenever a numeric comparison does not apply.
 */
#include "engine/reflect/Value.h"

#include "engine/object/Object.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// The const getters return references, so a mismatch needs an empty object that outlives the call.
const std::string kEmpty;
const Value::List kEmptyList;
const Value::Map kEmptyMap;

// Whole numbers below 1e15 print without a fraction, so 3.0 gives "3". Others are narrowed to
// float first: 0.1f held as a double would otherwise print its extra digits instead of "0.1".
std::string Num(double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15) return fmt::format("{}", static_cast<long long>(d));
    return fmt::format("{}", static_cast<float>(d));
}
}  // namespace

bool Value::AsBool() const {
    switch (kind()) {
        case Kind::Bool: return std::get<bool>(v_);
        case Kind::Int: return std::get<std::int64_t>(v_) != 0;
        case Kind::Float: return std::get<double>(v_) != 0;
        case Kind::Object: return std::get<Object*>(v_) != nullptr;
        // Strings, lists and the other kinds are false whatever they hold, even the string "true".
        default: return false;
    }
}

std::int64_t Value::AsInt() const {
    switch (kind()) {
        case Kind::Int: return std::get<std::int64_t>(v_);
        case Kind::Float: {
            // Saturated: a cast of a double beyond int64 (or of NaN) is undefined.
            double d = std::get<double>(v_);
            if (std::isnan(d)) return 0;
            // The literal rounds to 2^63 as a double, one more than the largest int64, so >= is
            // needed to catch that value before the cast.
            if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
            if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(d);
        }
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        default: return 0;
    }
}

double Value::AsFloat() const {
    switch (kind()) {
        case Kind::Int: return static_cast<double>(std::get<std::int64_t>(v_));
        case Kind::Float: return std::get<double>(v_);
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        default: return 0;
    }
}

const std::string& Value::AsString() const {
    return kind() == Kind::String ? std::get<std::string>(v_) : kEmpty;
}

Object* Value::AsObject() const { return kind() == Kind::Object ? std::get<Object*>(v_) : nullptr; }

const Value::List& Value::AsList() const { return kind() == Kind::List ? std::get<List>(v_) : kEmptyList; }
Value::List& Value::AsList() {
    // Any other kind is replaced by an empty list. A non-const Value picks this overload even for
    // a plain read, so read through a const reference to keep its content.
    if (kind() != Kind::List) v_ = List{};
    return std::get<List>(v_);
}
const Value::Map& Value::AsMap() const { return kind() == Kind::Map ? std::get<Map>(v_) : kEmptyMap; }
Value::Map& Value::AsMap() {
    if (kind() != Kind::Map) v_ = Map{};
    return std::get<Map>(v_);
}

const Value* Value::Get(std::string_view key) const {
    // Keys are scanned in order, and the first of any duplicates wins.
    for (auto& [k, v] : AsMap())
        if (k == key) return &v;
    return nullptr;
}

std::string Value::ToString() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Kind::Int: return fmt::format("{}", std::get<std::int64_t>(v_));
        case Kind::Float: return Num(std::get<double>(v_));
        case Kind::String: return std::get<std::string>(v_);
        case Kind::Vec2: { auto v = std::get<Vec2>(v_); return fmt::format("({}, {})", Num(v.x), Num(v.y)); }
        case Kind::Vec3: { auto v = std::get<Vec3>(v_); return fmt::format("({}, {}, {})", Num(v.x), Num(v.y), Num(v.z)); }
        case Kind::Color: {
            auto c = std::get<Color>(v_);
            return fmt::format("({}, {}, {}, {})", Num(c.r), Num(c.g), Num(c.b), Num(c.a));
        }
        case Kind::Object: { auto* o = std::get<Object*>(v_); return o ? o->name() : "null"; }
        case Kind::List: {
            std::string s = "[";
            // The opening bracket already counts as one character, so a size above 1 means an
            // element came before and a comma is due.
            for (auto& e : std::get<List>(v_)) s += (s.size() > 1 ? ", " : "") + e.ToString();
            return s + "]";
        }
        case Kind::Map: {
            std::string s = "{";
            for (auto& [k, e] : std::get<Map>(v_)) s += (s.size() > 1 ? ", " : "") + k + ": " + e.ToString();
            return s + "}";
        }
        case Kind::Path: return std::get<ValuePath>(v_).path;
    }
    return {};
}

bool Value::LooselyEquals(std::string_view text) const {
    if (IsNumber() || kind() == Kind::Bool) {
        double want = 0;
        if (text == "true") want = 1;
        else if (text == "false") want = 0;
        else {
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), want);
            // Text that is not a number to its last character, such as "3px", is compared as text
            // instead.
            if (ec != std::errc() || p != text.data() + text.size()) return ToString() == text;
        }
        double have = AsFloat();
        // The tolerance is 0.0001 up to a magnitude of 1 and grows with the wanted number beyond
        // that: for "2000" it is 0.2, so 2000.1 matches.
        return std::abs(have - want) <= 1e-4 * std::max(1.0, std::abs(want));
    }
    return ToString() == text;
}

}  // namespace engine
