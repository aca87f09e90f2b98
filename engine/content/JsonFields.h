#pragma once
// An object's reflected fields as JSON text, and back: the form of saved settings files.
// Writing uses the fields' registration order (bases first). Reading overwrites the fields the
// text names, keeps the others, and ignores keys the type does not have (also inside records).

#include <string>
#include <vector>

namespace engine {

class Object;

/// A key whose value its field refused; the field kept the value it had.
struct FieldProblem {
    std::string key;     ///< "musicVolumeLevel", or "resolution.width" inside a record
    std::string reason;  ///< "expects a number"
};

struct FieldsRead {
    bool parsed = false;      ///< the text was one whole JSON object
    std::string parseError;   ///< why it was not ("line 3, column 7: ..."), empty when parsed
    bool salvaged = false;    ///< not parsed, but some values could still be read and were applied
    std::vector<FieldProblem> problems;
    std::vector<std::string> applied;  ///< top-level keys whose values (or some of them) were taken
};

/// Indented JSON of the object's reflected fields; "" if its type is not registered.
std::string FieldsToJson(const Object& o, int indent = 4);
/// Overwrites fields from JSON text key by key (inside records, entry by entry), so one bad
/// value costs only its own field. A text that does not parse is salvaged (SalvageJson) and
/// what it still holds is applied.
FieldsRead ReadFieldsFromJson(Object& o, const std::string& text);
/// Copies one field (or, for "record.entry", one entry of a record field) from `from` to `to`,
/// both of one type; returns the copied value as text.
std::string CopyField(Object& to, const Object& from, const std::string& key);
/// All or nothing: false with `error` (JSON position, or field and reason) at the first problem.
bool FieldsFromJson(Object& o, const std::string& text, std::string& error);

}  // namespace engine
