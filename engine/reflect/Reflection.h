#pragma once
// Field and method access by name on live objects, through the registry.

#include "engine/reflect/TypeRegistry.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Sets a reflected field or property; false with `error` naming what went wrong.
bool SetField(Object& o, std::string_view field, const Value& v, std::string& error);
/// Reads a reflected field or property; empty if the type or field is unknown.
std::optional<Value> GetField(const Object& o, std::string_view field);
/// Calls an editor-bound method with an optional argument.
bool InvokeMethod(Object& o, std::string_view method, const Value* arg, std::string& error);

}  // namespace engine
