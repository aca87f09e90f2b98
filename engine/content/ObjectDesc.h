#pragma once
// The parsed description of a tree of scene objects: what a scene or template file says, with
// templates already expanded. Parsing may run on the loader thread; building objects from it
// runs on the main thread (SceneBuilder).
//
// Object form: {"name": "Door", "active": true, "layer": "CAT", "tag": "...",
//   "position": [x, y, z], "rotation": z or [x, y, z], "scale": s or [x, y, z],
//   "template": "templates/Prop", "components": [{"type": "T", "enabled": false, "field": value}],
//   "children": [...]}
// An object with a template starts as the template's tree; its components merge into the
// template's components of the same type (in order) or are added; its children merge by name or are added.

#include "engine/math/Vec.h"
#include "engine/reflect/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct TypeInfo;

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
    std::optional<Vec3> rotation;  ///< Euler degrees
    std::optional<Vec3> scale;
    bool templateRoot = false;     ///< an instance of a template starts a new reference scope
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
};

struct SceneDesc {
    std::string name;
    std::string file;
    std::vector<ObjectDesc> roots;
};

/// Parses one object (and its subtree) from content, expanding templates. `where` names the
/// file and object path for errors ("scenes/Level1.json: Room/Door: components[0].speed: ...").
bool ParseObjectDesc(const Value& v, ObjectDesc& out, const std::string& file, const std::string& parentPath,
                     std::string& error);
/// Reads and parses a scene file by scene name (assets/scenes/<name>.json).
bool LoadSceneDesc(const std::string& sceneName, SceneDesc& out, std::string& error);
/// A template's parsed tree, read once per run (thread-safe); null with `error` on failure.
std::shared_ptr<const ObjectDesc> LoadTemplateDesc(const std::string& path, std::string& error);
/// Forgets cached templates (tests, content reload).
void ClearTemplateCache();

}  // namespace engine
