#pragma once
// The parsed description of a tree of scene objects: what a scene or template file says, with
// templates already expanded. Parsing may run on the loader thread; building objects from it
// runs on the main thread (SceneBuilder).
//
// Object form: {"name": "Door", "active": true, "layer": "CAT", "tag": "...",
//   "position": [x, y, z] or "cat/door_closed" (an entry of the scene's layout file),
//   "rotation": z or [x, y, z], "scale": s or [x, y, z], "template": "templates/Prop",
//   "params": {"sprite": ...}, "components": [{"type": "T", "enabled": false, "field": value}],
//   "children": [...]}
// An object with a template starts as the template's tree, its "${name}" values replaced by the
// parameters the object sets (or their defaults); its components merge into the template's
// components of the same type (in order) or are added; its children merge by name or are added.

#include "engine/math/Vec.h"
#include "engine/reflect/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TypeInfo;
class LayoutTable;

struct FieldEntry {
    std::string name;
    Value value;
    /// Which template instance the entry was written in: 0 the file being built, k the k-th
    /// template root on the way down; references resolve from there.
    int scope = 0;
};

struct ComponentDesc {
    std::string type;
    const TypeInfo* typeInfo = nullptr;
    std::optional<bool> enabled;
    std::vector<FieldEntry> fields;
};

struct ObjectDesc {
    std::string name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<std::string> tag;
    std::optional<Vec3> position;
    bool positionInWorld = false;  ///< a layout entry: the place in the world, whatever the parent
    std::optional<Vec3> rotation;  ///< Euler degrees
    std::optional<Vec3> scale;
    bool templateRoot = false;     ///< an instance of a template starts a new reference scope
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
};

struct SceneDesc {
    std::string name;
    std::string file;
    std::string layout;  ///< the layout file the scene's positions may name ("art/level1/layout.txt")
    std::vector<ObjectDesc> roots;
};

/// What parsing needs beyond the text: the layout file that positions may name (none for a
/// template instantiated at run time).
struct ContentContext {
    std::shared_ptr<const LayoutTable> layout;
};

/// A template file as written: {"type": "ObjectTemplate", "params": {"name": default, ...},
/// "required": ["name", ...], "object": {...}}. A parameter whose default is null and that the
/// using object does not set leaves out every key whose whole value is "${name}".
struct TemplateSource {
    std::string file;  ///< "templates/Prop.json"
    std::vector<std::pair<std::string, Value>> params;
    std::vector<std::string> required;
    Value object;
};

/// Parses one object (and its subtree) from content, expanding templates. `where` names the
/// file and object path for errors ("scenes/Level1.json: Room/Door: components[0].speed: ...").
bool ParseObjectDesc(const Value& v, ObjectDesc& out, const std::string& file, const std::string& parentPath,
                     std::string& error);
bool ParseObjectDesc(const Value& v, ObjectDesc& out, const std::string& file, const std::string& parentPath,
                     const ContentContext& context, std::string& error);
/// Reads and parses a scene file by scene name (assets/scenes/<name>.json).
bool LoadSceneDesc(const std::string& sceneName, SceneDesc& out, std::string& error);
/// A template file, read once per run (thread-safe); null with `error` on failure.
std::shared_ptr<const TemplateSource> LoadTemplateSource(const std::string& path, std::string& error);
/// A template's tree with the given parameters (a map, or null for none) in place of its "${name}"s.
bool ExpandTemplate(const TemplateSource& tpl, const Value* params, const ContentContext& context, ObjectDesc& out,
                    std::string& error);
/// A template's tree with its default parameters, expanded once per run (thread-safe); null with
/// `error` on failure, also when the template has required parameters.
std::shared_ptr<const ObjectDesc> LoadTemplateDesc(const std::string& path, std::string& error);
/// Forgets cached templates (tests, content reload).
void ClearTemplateCache();

}  // namespace engine
