#pragma once
// An object's reflected fields as JSON text, and back: the form of saved settings files.
// Writing uses the fields' registration order (bases first). Reading overwrites the fields the
// text names, keeps the others, and ignores keys the type does not have (also inside records).

#include <string>

namespace engine {

class Object;

/// Indented JSON of the object's reflected fields; "" if its type is not registered.
std::string FieldsToJson(const Object& o, int indent = 4);
/// Overwrites fields from JSON text; false with `error` (JSON position, or field and reason).
bool FieldsFromJson(Object& o, const std::string& text, std::string& error);

}  // namespace engine
