#pragma once
// JSON text to and from Value. In content, {"ref": "Path"} becomes an object reference and
// {"asset": "path"} an asset reference (ValuePath), resolved when the content is built.
// Objects keep their key order.

#include "engine/reflect/Value.h"

#include <string>

namespace engine {

/// Deepest nesting of arrays and objects a file may have; deeper text is refused, so that
/// nothing that walks a value (or the object tree built from it) can run out of stack.
inline constexpr int kMaxJsonDepth = 128;

/// Parses JSON text; on failure `error` says where ("line 3, column 7: ..."). Never throws:
/// malformed text, numbers beyond double range and nesting deeper than kMaxJsonDepth all fail.
bool ParseJson(const std::string& text, Value& out, std::string& error);
/// What can still be read from a damaged file: comments and trailing commas are skipped, NaN,
/// Infinity and numbers beyond double range read as null, and a text cut short keeps every
/// value completed before the cut. False when not even that gives a value.
bool SalvageJson(const std::string& text, Value& out);
/// Writes a value as JSON; indent < 0 writes one line. References become their object's name.
/// Non-finite numbers (which JSON cannot hold) are written as null; invalid UTF-8 is replaced.
std::string WriteJson(const Value& v, int indent = 4);

}  // namespace engine
