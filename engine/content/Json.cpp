#include "engine/content/Json.h"

#include "engine/object/Object.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Value FromJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return Value();
        case Json::value_t::boolean: return Value(j.get<bool>());
        case Json::value_t::number_integer: return Value(j.get<std::int64_t>());
        case Json::value_t::number_unsigned: return Value(static_cast<std::int64_t>(j.get<std::uint64_t>()));
        case Json::value_t::number_float: return Value(j.get<double>());
        case Json::value_t::string: return Value(j.get<std::string>());
        case Json::value_t::array: {
            Value::List l;
            l.reserve(j.size());
            for (auto& e : j) l.push_back(FromJson(e));
            return Value(std::move(l));
        }
        case Json::value_t::object: {
            if (j.size() == 1) {
                auto it = j.begin();
                if (it.value().is_string() && (it.key() == "ref" || it.key() == "asset"))
                    return Value(ValuePath{it.value().get<std::string>(), it.key() == "asset"});
            }
            Value::Map m;
            m.reserve(j.size());
            for (auto it = j.begin(); it != j.end(); ++it) m.emplace_back(it.key(), FromJson(it.value()));
            return Value(std::move(m));
        }
        default: return Value();
    }
}

Json ToJson(const Value& v) {
    using K = Value::Kind;
    switch (v.kind()) {
        case K::Null: return nullptr;
        case K::Bool: return v.AsBool();
        case K::Int: return v.AsInt();
        case K::Float: {
            double d = v.AsFloat();
            // Stored floats print in their shortest form (0.8, not 0.800000011920929).
            float f = static_cast<float>(d);
            if (std::isfinite(d) && static_cast<double>(f) == d) return Json::parse(fmt::format("{}", f));
            return d;
        }
        case K::String: return v.AsString();
        case K::Vec2: return Json::array({v.AsVec2().x, v.AsVec2().y});
        case K::Vec3: return Json::array({v.AsVec3().x, v.AsVec3().y, v.AsVec3().z});
        case K::Color: return Json::array({v.AsColor().r, v.AsColor().g, v.AsColor().b, v.AsColor().a});
        case K::Object: return v.AsObject() ? Json(v.AsObject()->name()) : Json(nullptr);
        case K::List: {
            Json a = Json::array();
            for (auto& e : v.AsList()) a.push_back(ToJson(e));
            return a;
        }
        case K::Map: {
            Json o = Json::object();
            for (auto& [k, e] : v.AsMap()) o[k] = ToJson(e);
            return o;
        }
        case K::Path: return Json{{v.AsPath().asset ? "asset" : "ref", v.AsPath().path}};
    }
    return nullptr;
}

}  // namespace

bool ParseJson(const std::string& text, Value& out, std::string& error) {
    try {
        out = FromJson(Json::parse(text));
        return true;
    } catch (const Json::parse_error& e) {
        error = e.what();
        if (auto p = error.find("parse error"); p != std::string::npos) error = error.substr(p);
        return false;
    }
}

std::string WriteJson(const Value& v, int indent) { return ToJson(v).dump(indent); }

}  // namespace engine
