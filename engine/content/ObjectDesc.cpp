#include "engine/content/ObjectDesc.h"

#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/persist/Files.h"
#include "engine/physics/Layers.h"
#include "engine/reflect/TypeRegistry.h"

#include <map>
#include <mutex>

namespace engine {
namespace {

bool IsComment(const std::string& key) { return key.starts_with("//") || key == "comment"; }

bool ReadVec3(const Value& v, Vec3& out, bool scalarIsUniform, bool scalarIsZ) {
    if (v.IsNumber()) {
        float f = static_cast<float>(v.AsFloat());
        out = scalarIsUniform ? Vec3{f, f, 1} : scalarIsZ ? Vec3{0, 0, f} : Vec3{f, 0, 0};
        return true;
    }
    std::string err;
    return FromValue(v, out, err);
}

void ShiftScopes(ObjectDesc& d, int by) {
    for (auto& c : d.components)
        for (auto& f : c.fields) f.scope += by;
    for (auto& ch : d.children) ShiftScopes(ch, by);
}

void MergeInto(ObjectDesc& base, ObjectDesc&& over) {
    if (!over.name.empty()) base.name = std::move(over.name);
    if (over.active) base.active = over.active;
    if (over.layer) base.layer = over.layer;
    if (over.tag) base.tag = over.tag;
    if (over.position) base.position = over.position;
    if (over.rotation) base.rotation = over.rotation;
    if (over.scale) base.scale = over.scale;
    std::map<std::string, int> seen;
    for (auto& oc : over.components) {
        int nth = seen[oc.type]++;
        ComponentDesc* match = nullptr;
        for (auto& bc : base.components)
            if (bc.type == oc.type && nth-- == 0) { match = &bc; break; }
        if (!match) {
            base.components.push_back(std::move(oc));
            continue;
        }
        if (oc.enabled) match->enabled = oc.enabled;
        for (auto& f : oc.fields) match->fields.push_back(std::move(f));
    }
    for (auto& och : over.children) {
        ObjectDesc* match = nullptr;
        for (auto& bch : base.children)
            if (bch.name == och.name) { match = &bch; break; }
        if (match && !och.templateRoot) MergeInto(*match, std::move(och));
        else base.children.push_back(std::move(och));
    }
}

bool ParseComponent(const Value& v, ComponentDesc& out, const std::string& where, std::string& error) {
    if (v.kind() != Value::Kind::Map) return error = where + ": expects {\"type\": ...}", false;
    const Value* type = v.Get("type");
    if (!type || type->kind() != Value::Kind::String) return error = where + ": needs a \"type\"", false;
    out.type = type->AsString();
    out.typeInfo = TypeRegistry::Get().Find(out.type);
    if (!out.typeInfo || out.typeInfo->kind != TypeKind::Component)
        return error = where + ": unknown component type '" + out.type + "'", false;
    if (out.typeInfo->abstract || !out.typeInfo->addTo)
        return error = where + ": '" + out.type + "' cannot be added to an object", false;
    for (auto& [k, e] : v.AsMap()) {
        if (k == "type" || IsComment(k)) continue;
        if (k == "enabled") {
            if (e.kind() != Value::Kind::Bool) return error = where + ".enabled: expects true or false", false;
            out.enabled = e.AsBool();
            continue;
        }
        if (!out.typeInfo->FindField(k)) return error = where + "." + k + ": unknown field of " + out.type, false;
        out.fields.push_back({k, e, 0});
    }
    return true;
}

struct TemplateCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const ObjectDesc>> entries;
    std::vector<std::string> loading;  // cycle guard
};

TemplateCache& Templates() {
    static TemplateCache c;
    return c;
}

}  // namespace

bool ParseObjectDesc(const Value& v, ObjectDesc& out, const std::string& file, const std::string& parentPath,
                     std::string& error) {
    if (v.kind() != Value::Kind::Map) return error = file + ": " + parentPath + ": expects an object", false;
    ObjectDesc own;
    if (const Value* n = v.Get("name")) own.name = n->AsString();
    std::string path = parentPath.empty() ? own.name : parentPath + "/" + own.name;
    std::string where = file + ": " + (path.empty() ? std::string("(unnamed)") : path);

    for (auto& [k, e] : v.AsMap()) {
        if (IsComment(k) || k == "name" || k == "template" || k == "components" || k == "children") continue;
        if (k == "active") {
            if (e.kind() != Value::Kind::Bool) return error = where + ": active: expects true or false", false;
            own.active = e.AsBool();
        } else if (k == "layer") {
            int layer = e.kind() == Value::Kind::String ? Layers::NameToLayer(e.AsString())
                        : e.IsNumber()                  ? static_cast<int>(e.AsInt())
                                                        : -1;
            if (layer < 0 || layer >= kLayerCount) return error = where + ": layer: unknown layer '" + e.ToString() + "'", false;
            own.layer = layer;
        } else if (k == "tag") {
            own.tag = e.AsString();
        } else if (k == "position" || k == "rotation" || k == "scale") {
            Vec3 vec;
            if (!ReadVec3(e, vec, k == "scale", k == "rotation"))
                return error = where + ": " + k + ": expects a number or [x, y] / [x, y, z]", false;
            (k == "position" ? own.position : k == "rotation" ? own.rotation : own.scale) = vec;
        } else {
            return error = where + ": unknown key '" + k + "'", false;
        }
    }
    if (const Value* comps = v.Get("components")) {
        if (comps->kind() != Value::Kind::List) return error = where + ": components: expects a list", false;
        int i = 0;
        for (auto& c : comps->AsList()) {
            ComponentDesc cd;
            if (!ParseComponent(c, cd, where + ": components[" + std::to_string(i++) + "]", error)) return false;
            own.components.push_back(std::move(cd));
        }
    }
    if (const Value* kids = v.Get("children")) {
        if (kids->kind() != Value::Kind::List) return error = where + ": children: expects a list", false;
        for (auto& c : kids->AsList()) {
            ObjectDesc child;
            if (!ParseObjectDesc(c, child, file, path, error)) return false;
            own.children.push_back(std::move(child));
        }
    }
    if (const Value* t = v.Get("template")) {
        std::string tErr;
        auto tpl = LoadTemplateDesc(t->AsString(), tErr);
        if (!tpl) return error = where + ": template: " + tErr, false;
        ObjectDesc expanded = *tpl;
        ShiftScopes(expanded, 1);
        expanded.templateRoot = true;
        MergeInto(expanded, std::move(own));
        out = std::move(expanded);
        return true;
    }
    if (own.name.empty()) return error = where + ": needs a \"name\"", false;
    out = std::move(own);
    return true;
}

std::shared_ptr<const ObjectDesc> LoadTemplateDesc(const std::string& path, std::string& error) {
    auto& cache = Templates();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.entries.find(path); it != cache.entries.end()) return it->second;
        for (auto& l : cache.loading)
            if (l == path) return error = "template '" + path + "' contains itself", nullptr;
        cache.loading.push_back(path);
    }
    auto done = [&](std::shared_ptr<const ObjectDesc> result) {
        std::lock_guard lock(cache.mutex);
        std::erase(cache.loading, path);
        if (result) cache.entries[path] = result;
        return result;
    };
    std::string file = path + ".json";
    std::string full = AssetRoots::Resolve(file);
    if (full.empty()) return error = "no template file '" + file + "'", done(nullptr);
    auto text = Files::ReadText(full);
    if (!text.text) return error = file + ": " + text.error, done(nullptr);
    Value v;
    std::string jsonErr;
    if (!ParseJson(*text.text, v, jsonErr)) return error = file + ": " + jsonErr, done(nullptr);
    const Value* type = v.Get("type");
    const Value* object = v.Get("object");
    if (!type || type->AsString() != "ObjectTemplate" || !object)
        return error = file + ": a template file is {\"type\": \"ObjectTemplate\", \"object\": {...}}", done(nullptr);
    auto desc = std::make_shared<ObjectDesc>();
    if (!ParseObjectDesc(*object, *desc, file, "", error)) return done(nullptr);
    return done(desc);
}

void ClearTemplateCache() {
    auto& cache = Templates();
    std::lock_guard lock(cache.mutex);
    cache.entries.clear();
}

bool LoadSceneDesc(const std::string& sceneName, SceneDesc& out, std::string& error) {
    std::string file = "scenes/" + sceneName + ".json";
    if (sceneName.empty() || sceneName.find('/') != std::string::npos || sceneName.find("..") != std::string::npos)
        return error = "'" + sceneName + "' is not a scene name", false;
    std::string full = AssetRoots::Resolve(file);
    if (full.empty()) return error = "no scene named '" + sceneName + "' (" + file + ")", false;
    auto text = Files::ReadText(full);
    if (!text.text) return error = file + ": " + text.error, false;
    Value v;
    std::string jsonErr;
    if (!ParseJson(*text.text, v, jsonErr)) return error = file + ": " + jsonErr, false;
    const Value* objects = v.Get("objects");
    if (!objects || objects->kind() != Value::Kind::List) return error = file + ": expects {\"objects\": [...]}", false;
    out.name = sceneName;
    out.file = file;
    out.roots.clear();
    for (auto& o : objects->AsList()) {
        ObjectDesc d;
        if (!ParseObjectDesc(o, d, file, "", error)) return false;
        out.roots.push_back(std::move(d));
    }
    return true;
}

}  // namespace engine
