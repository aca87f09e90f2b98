#pragma once
// JSON text to and from Value. In content, {"ref": "Path"} becomes an object reference and
// {"asset": "path"} an asset reference (ValuePath), resolved when the content is built.
// Objects keep their key order.

#include "engine/reflect/Value.h"

#include <string>

namespace engine {

/// Parses JSON text; on failure `error` says where ("line 3, column 7: ...").
bool ParseJson(const std::string& text, Value& out, std::string& error);
/// Writes a value as JSON; indent < 0 writes one line. References become their object's name.
std::string WriteJson(const Value& v, int indent = 4);

}  // namespace engine
