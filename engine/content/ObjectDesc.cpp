/*
 * Turns scene and template JSON into ObjectDesc trees. A scene's objects go through ParseObject,
 * which, for an object naming a template, loads the source, fills in its parameters, parses the
 * result by the same function and merges the object's own keys over it. Each field records in
 * `scope` how many template levels its references lie below the file being read, and '^' marks
 * lead a reference back out. Parsed sources and default expansions are cached behind one mutex.
 */
#include "engine/content/ObjectDesc.h"

#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/content/LayoutTable.h"
#include "engine/persist/Files.h"
#include "engine/object/Layers.h"
#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Keys that carry notes for people; the parsers below skip them where they would refuse an unknown
// key.
bool IsComment(const std::string& key) { return key.starts_with("//") || key == "comment"; }

// What a lone number means depends on the key: scale 2 gives (2, 2, 1), rotation 90 gives (0, 0,
// 90) and position 5 gives (5, 0, 0).
bool ReadVec3(const Value& v, Vec3& out, bool scalarIsUniform, bool scalarIsZ) {
    if (v.IsNumber()) {
        // A number too large for a float is refused before the cast.
        if (!FitsFloat<float>(v.AsFloat())) return false;
        float f = static_cast<float>(v.AsFloat());
        out = scalarIsUniform ? Vec3{f, f, 1} : scalarIsZ ? Vec3{0, 0, f} : Vec3{f, 0, 0};
        return true;
    }
    // The conversion's reason is dropped, since the caller writes its own message with the forms
    // it accepts.
    std::string err;
    return FromValue(v, out, err);
}

// Runs once per enclosing template. A field from a template used inside another template is raised
// to 1 by the inner expansion and to 2 by the outer one.
void ShiftScopes(ObjectDesc& d, int by) {
    for (auto& c : d.components)
        for (auto& f : c.fields) f.scope += by;
    for (auto& ch : d.children) ShiftScopes(ch, by);
}

// Calls fn on every value inside v that is neither a list nor a map.
template <class F>
void ForEachLeaf(Value& v, F&& fn) {
    // The callback gets the value itself, so it may replace it in place.
    if (v.kind() == Value::Kind::List) {
        for (auto& e : v.AsList()) ForEachLeaf(e, fn);
    } else if (v.kind() == Value::Kind::Map) {
        for (auto& [k, e] : v.AsMap()) ForEachLeaf(e, fn);
    } else {
        fn(v);
    }
}

// Counts the leading '^' marks: "^^Door/Handle" gives 2, and a path made of nothing else gives its
// length.
int Ups(const std::string& path) {
    std::size_t up = path.find_first_not_of('^');
    return static_cast<int>(up == std::string::npos ? path.size() : up);
}

// Children written beside a template instance keep their file's own references (scope 0), but
// a template instance among them now lies under one more template root: its fields look one
// scope further down, or they would resolve against the outer instance. A parameter's reference
// that reached back to the file itself ('^' as many as its scope) must reach it from there too.
void ShiftNestedTemplateScopes(ObjectDesc& d) {
    for (auto& c : d.components)
        for (auto& f : c.fields)
            if (f.scope > 0) {
                ForEachLeaf(f.value, [scope = f.scope](Value& e) {
                    // At scope 1, "^Door" reaches back to the file, so it becomes "^^Door" as the
                    // scope goes to 2. A path with fewer marks than its scope points inside the
                    // templates and is left alone.
                    if (e.kind() == Value::Kind::Path && !e.AsPath().asset && Ups(e.AsPath().path) == scope)
                        e = Value(ValuePath{"^" + e.AsPath().path, false});
                });
                f.scope += 1;
            }
    for (auto& ch : d.children) ShiftNestedTemplateScopes(ch);
}

// Lays an instance's own keys over the expanded template. Values the instance leaves unset keep
// the template's.
void MergeInto(ObjectDesc& base, ObjectDesc&& over) {
    if (!over.name.empty()) base.name = std::move(over.name);
    if (over.active) base.active = over.active;
    if (over.layer) base.layer = over.layer;
    if (over.tag) base.tag = over.tag;
    // The two go together, so a plain position on the instance does not keep the flag from a
    // layout entry in the template.
    if (over.position) {
        base.position = over.position;
        base.positionInWorld = over.positionInWorld;
    }
    if (over.rotation) base.rotation = over.rotation;
    if (over.scale) base.scale = over.scale;
    // Components pair up by type and order of appearance. If the template has two of a type and
    // the instance three, the first two are merged in turn and the third is added.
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
        // Overrides are appended, not swapped in, so the template's value comes first and the
        // instance's after it, each with its own scope. This order must be kept.
        for (auto& f : oc.fields) match->fields.push_back(std::move(f));
    }
    for (auto& och : over.children) {
        ObjectDesc* match = nullptr;
        for (auto& bch : base.children)
            if (bch.name == och.name) { match = &bch; break; }
        // A child that is itself a template instance is added as a new child even when the
        // template has one of that name. Other children merge into the first of the same name.
        if (match && !och.templateRoot) MergeInto(*match, std::move(och));
        else base.children.push_back(std::move(och));
    }
}

// Checks the type and the field names. Field values are stored as read, without a check against
// the field's type.
bool ParseComponent(const Value& v, ComponentDesc& out, const std::string& where, std::string& error) {
    if (v.kind() != Value::Kind::Map) return error = where + ": expects {\"type\": ...}", false;
    const Value* type = v.Get("type");
    if (!type || type->kind() != Value::Kind::String) return error = where + ": needs a \"type\"", false;
    out.type = type->AsString();
    out.typeInfo = TypeRegistry::Get().Find(out.type);
    if (!out.typeInfo || out.typeInfo->kind != TypeKind::Component)
        return error = where + ": unknown component type '" + out.type + "'", false;
    // Registered types can still be unusable here: an abstract one, or one with no way to be
    // added.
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
        // Scope 0 means the reference belongs to the file being parsed; ShiftScopes raises it if
        // that file is a template.
        out.fields.push_back({k, e, 0});
    }
    return true;
}

// ---- template parameters ----

// "${name}" as a whole string: the parameter's name, else "".
std::string WholeParameter(const std::string& s) {
    // "${hp}" gives "hp". "${}" is too short to hold a name, and "${a}${b}" has a closing brace
    // before its end, so both give "".
    if (s.size() > 3 && s.starts_with("${") && s.back() == '}' && s.find('}') == s.size() - 1) return s.substr(2, s.size() - 3);
    return {};
}

// Every "${name}" inside a string, in order.
std::vector<std::string> ParametersIn(const std::string& s) {
    std::vector<std::string> names;
    // "${a}-${b}" gives a and b, and a name used twice is listed twice. An opening with no closing
    // brace ends the search.
    for (std::size_t at = s.find("${"); at != std::string::npos; at = s.find("${", at + 2)) {
        auto end = s.find('}', at);
        if (end == std::string::npos) break;
        names.push_back(s.substr(at + 2, end - at - 2));
    }
    return names;
}

// Takes a copy because ForEachLeaf wants a value it may change. Map keys are not searched, just as
// Substitute leaves them alone.
void CollectParameters(Value v, std::set<std::string>& out) {
    ForEachLeaf(v, [&](Value& e) {
        if (e.kind() == Value::Kind::String)
            for (auto& n : ParametersIn(e.AsString())) out.insert(n);
    });
}

// A reference handed in as a parameter was written where the template is used: one '^' per
// template level sends its lookup one scope back out (SceneBuilder reads them).
void MarkOuterReferences(Value& v) {
    // A reference passed on through two templates is marked at each: "Door" becomes "^Door", then
    // "^^Door". Asset paths get no mark.
    ForEachLeaf(v, [](Value& e) {
        if (e.kind() == Value::Kind::Path && !e.AsPath().asset) e = Value(ValuePath{"^" + e.AsPath().path, false});
    });
}

using Arguments = std::map<std::string, Value>;

// Expects a text or a number; Substitute checks that before calling.
std::string TextOf(const Value& v) {
    if (v.kind() == Value::Kind::String) return v.AsString();
    if (v.kind() == Value::Kind::Int) return std::to_string(v.AsInt());
    return fmt::format("{}", v.AsFloat());
}

// Replaces "${name}"s; a key whose whole value is an unset parameter is left out.
bool Substitute(Value& v, const Arguments& args, const std::string& where, std::string& error) {
    // The lookups with args.at throw on an unknown name. LoadTemplateSource has already refused
    // undeclared names, and ExpandTemplate gives every declared one a value.
    switch (v.kind()) {
        case Value::Kind::String: {
            const std::string& s = v.AsString();
            if (std::string whole = WholeParameter(s); !whole.empty()) {
                // A string that is nothing but a parameter takes the argument with its type, so a
                // number, list or map comes through as such. The inserted value is not searched
                // for further parameters.
                v = args.at(whole);
                return true;
            }
            if (s.find("${") == std::string::npos) return true;
            std::string out = s;
            // Each pass replaces one occurrence, and a repeated name gets one pass per use.
            // "door_${n}" with n = 3 becomes "door_3"; the 3 added to the name's length covers
            // "${" and "}".
            for (auto& name : ParametersIn(s)) {
                const Value& a = args.at(name);
                if (a.kind() != Value::Kind::String && !a.IsNumber())
                    return error = where + ": parameter '" + name + "' is used inside the text \"" + s +
                                   "\" and must be a text or a number",
                           false;
                auto at = out.find("${" + name + "}");
                out.replace(at, name.size() + 3, TextOf(a));
            }
            v = Value(std::move(out));
            return true;
        }
        case Value::Kind::List: {
            int i = 0;
            // In a list an unset parameter becomes a null element and is not removed, so the later
            // elements keep their places.
            for (auto& e : v.AsList())
                if (!Substitute(e, args, where + "[" + std::to_string(i++) + "]", error)) return false;
            return true;
        }
        case Value::Kind::Map: {
            auto& m = v.AsMap();
            for (auto it = m.begin(); it != m.end();) {
                if (it->second.kind() == Value::Kind::String) {
                    std::string whole = WholeParameter(it->second.AsString());
                    // Checked before substitution, because afterwards a null from an unset
                    // parameter would look the same as a null written in the file.
                    if (!whole.empty() && args.at(whole).IsNull()) {
                        it = m.erase(it);
                        continue;
                    }
                }
                if (!Substitute(it->second, args, where + "." + it->first, error)) return false;
                ++it;
            }
            return true;
        }
        default: return true;
    }
}

// `sources` holds parsed files with parameters still in place, `expanded` holds descriptions built
// with the default arguments.
struct TemplateCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const TemplateSource>> sources;
    std::map<std::string, std::shared_ptr<const ObjectDesc>> expanded;
};

TemplateCache& Templates() {
    static TemplateCache c;
    return c;
}

// Templates being expanded on this thread, innermost last: a template that contains itself.
thread_local std::vector<std::string> expanding;

// Fills `own` from the keys written here, then either returns it or merges it over an expanded
// template. Children go through the same function, with the path so far for error messages.
bool ParseObject(const Value& v, ObjectDesc& out, const std::string& file, const std::string& parentPath,
                 const ContentContext& context, std::string& error) {
    if (v.kind() != Value::Kind::Map) return error = file + ": " + parentPath + ": expects an object", false;
    ObjectDesc own;
    if (const Value* n = v.Get("name")) own.name = n->AsString();
    std::string path = parentPath.empty() ? own.name : parentPath + "/" + own.name;
    std::string where = file + ": " + (path.empty() ? std::string("(unnamed)") : path);

    for (auto& [k, e] : v.AsMap()) {
        // These keys are handled outside the loop. A key that no branch knows is an error, so a
        // misspelled one is not silently lost.
        if (IsComment(k) || k == "name" || k == "template" || k == "params" || k == "components" || k == "children")
            continue;
        if (k == "active") {
            if (e.kind() != Value::Kind::Bool) return error = where + ": active: expects true or false", false;
            own.active = e.AsBool();
        } else if (k == "layer") {
            // A layer is a name or a whole number that fits an int. Anything else becomes -1,
            // which the range check below refuses together with numbers outside 0 to kLayerCount -
            // 1.
            int layer = e.kind() == Value::Kind::String ? Layers::NameToLayer(e.AsString())
                        : e.IsNumber() && WholeNumberFits<int>(e) ? static_cast<int>(e.AsInt())
                                                        : -1;
            if (layer < 0 || layer >= kLayerCount) return error = where + ": layer: unknown layer '" + e.ToString() + "'", false;
            own.layer = layer;
        } else if (k == "tag") {
            own.tag = e.AsString();
        } else if (k == "position" && e.kind() == Value::Kind::String) {
            // The context is passed on into children and templates, so an entry name inside a
            // template is looked up in the layout of the scene using it.
            if (!context.layout)
                return error = where + ": position: '" + e.AsString() +
                               "' names a layout entry, but the scene names no layout file (\"layout\": ...)",
                       false;
            std::string err;
            auto at = context.layout->Find(e.AsString(), err);
            if (!at) return error = where + ": position: " + err, false;
            own.position = Vec3{at->x, at->y, 0};
            own.positionInWorld = true;
        } else if (k == "position" || k == "rotation" || k == "scale") {
            Vec3 vec;
            if (!ReadVec3(e, vec, k == "scale", k == "rotation"))
                return error = where + ": " + k + ": expects a number or [x, y] / [x, y, z]" +
                               (k == "position" ? " or a layout entry" : ""),
                       false;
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
            if (!ParseObject(c, child, file, path, context, error)) return false;
            own.children.push_back(std::move(child));
        }
    }
    // Read before the template branch because both outcomes need it: with a template it supplies
    // arguments, without one it is an error.
    const Value* params = v.Get("params");
    if (const Value* t = v.Get("template")) {
        if (t->kind() != Value::Kind::String) return error = where + ": template: expects a path", false;
        if (params && params->kind() != Value::Kind::Map)
            return error = where + ": params: expects {\"name\": value, ...}", false;
        std::string tErr;
        auto tpl = LoadTemplateSource(t->AsString(), tErr);
        ObjectDesc expanded;
        if (!tpl) return error = where + ": template: " + tErr, false;
        if (!ExpandTemplate(*tpl, params, context, expanded, tErr))
            return error = where + ": " + (tErr.starts_with("params") ? "" : "template: ") + tErr, false;
        // Must come before the merge. The template's fields move one scope down while the keys
        // written here stay at 0; after the merge the two could not be told apart.
        ShiftScopes(expanded, 1);
        expanded.templateRoot = true;
        // The object's own component fields are at scope 0 and need no shift. Only template
        // instances among its children carry deeper scopes.
        for (auto& ch : own.children) ShiftNestedTemplateScopes(ch);
        MergeInto(expanded, std::move(own));
        out = std::move(expanded);
        return true;
    }
    if (params) return error = where + ": params: only an object with a \"template\" sets parameters", false;
    // Asked only without a template, since an instance can take its template's name.
    if (own.name.empty()) return error = where + ": needs a \"name\"", false;
    out = std::move(own);
    return true;
}

}  // namespace

bool ParseObjectDesc(const Value& v, ObjectDesc& out, const std::string& file, const std::string& parentPath,
                     std::string& error) {
    // With an empty context there is no layout, so a position given as an entry name is refused.
    return ParseObject(v, out, file, parentPath, {}, error);
}

bool ParseObjectDesc(const Value& v, ObjectDesc& out, const std::string& file, const std::string& parentPath,
                     const ContentContext& context, std::string& error) {
    return ParseObject(v, out, file, parentPath, context, error);
}

std::shared_ptr<const TemplateSource> LoadTemplateSource(const std::string& path, std::string& error) {
    auto& cache = Templates();
    {
        // The lock is released while the file is read and parsed, so other loads do not wait for
        // it.
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.sources.find(path); it != cache.sources.end()) return it->second;
    }
    std::string file = path + ".json";
    std::string full = AssetRoots::Resolve(file);
    if (full.empty()) return error = "no template file '" + file + "'", nullptr;
    auto text = Files::ReadText(full);
    if (!text.text) return error = file + ": " + text.error, nullptr;
    Value v;
    std::string jsonErr;
    if (!ParseJson(*text.text, v, jsonErr)) return error = file + ": " + jsonErr, nullptr;
    const Value* type = v.Get("type");
    const Value* object = v.Get("object");
    if (!type || type->kind() != Value::Kind::String || type->AsString() != "ObjectTemplate" || !object)
        return error = file + ": a template file is {\"type\": \"ObjectTemplate\", \"object\": {...}}", nullptr;
    auto src = std::make_shared<TemplateSource>();
    src->file = file;
    src->object = *object;
    // Known keys are checked strictly, and others are refused unless they are comments.
    for (auto& [k, e] : v.AsMap()) {
        if (k == "type" || k == "object" || IsComment(k)) continue;
        if (k == "params") {
            if (e.kind() != Value::Kind::Map)
                return error = file + ": params: expects {\"name\": default, ...} (null: left out)", nullptr;
            // The values are the defaults. A null default makes a map key that uses the parameter
            // whole disappear unless an argument is given.
            src->params = e.AsMap();
        } else if (k == "required") {
            if (e.kind() != Value::Kind::List) return error = file + ": required: expects a list of parameter names", nullptr;
            for (auto& r : e.AsList()) {
                if (r.kind() != Value::Kind::String) return error = file + ": required: expects parameter names", nullptr;
                src->required.push_back(r.AsString());
            }
        } else {
            return error = file + ": unknown key '" + k + "' (a template has type, params, required, object)", nullptr;
        }
    }
    auto declared = [&](const std::string& n) {
        return std::any_of(src->params.begin(), src->params.end(), [&](auto& p) { return p.first == n; });
    };
    for (auto& r : src->required)
        if (!declared(r)) return error = file + ": required: '" + r + "' is not one of the params", nullptr;
    // Done once at load, so a bad name is reported with its file before any expansion.
    std::set<std::string> used;
    CollectParameters(src->object, used);
    for (auto& n : used)
        if (!declared(n)) return error = file + ": uses ${" + n + "}, which is not one of the params", nullptr;
    std::lock_guard lock(cache.mutex);
    // If another thread stored the same path meanwhile, emplace keeps that entry and both callers
    // get the one source.
    return cache.sources.emplace(path, src).first->second;
}

bool ExpandTemplate(const TemplateSource& tpl, const Value* params, const ContentContext& context, ObjectDesc& out,
                    std::string& error) {
    Arguments args;
    // Starts from the defaults, so each declared parameter has a value even when no argument is
    // given.
    for (auto& [name, def] : tpl.params) args[name] = def;
    if (params) {
        for (auto& [name, value] : params->AsMap()) {
            if (IsComment(name)) continue;
            if (!args.count(name)) {
                std::string known;
                for (auto& [n, d] : tpl.params) known += (known.empty() ? "" : ", ") + n;
                return error = "params." + name + ": " + tpl.file + " has no parameter '" + name + "'" +
                               (known.empty() ? std::string(" (it has none)") : " (it has " + known + ")"),
                       false;
            }
            // Arguments are marked because they were written outside the template. Defaults are
            // not, since their references belong to the template's own file.
            Value given = value;
            MarkOuterReferences(given);
            args[name] = std::move(given);
        }
    }
    // Looks at the arguments given, not at `args`, where the default would hide that one is
    // missing.
    for (auto& r : tpl.required)
        if (!params || !params->Get(r)) return error = "params: " + tpl.file + " needs '" + r + "'", false;
    // The list holds the templates open on this thread. If A uses B and B uses A, the second A
    // finds itself in it, and the recursion ends with an error.
    if (std::find(expanding.begin(), expanding.end(), tpl.file) != expanding.end())
        return error = "template '" + tpl.file + "' contains itself", false;
    // Works on a copy, because the source is shared and other uses need its parameters intact.
    Value object = tpl.object;
    if (!Substitute(object, args, tpl.file + ": object", error)) return false;
    expanding.push_back(tpl.file);
    bool ok = ParseObject(object, out, tpl.file, "", context, error);
    // Popped on failure as well as success, or later uses on this thread would be taken for a
    // cycle.
    expanding.pop_back();
    return ok;
}

std::shared_ptr<const ObjectDesc> LoadTemplateDesc(const std::string& path, std::string& error) {
    auto& cache = Templates();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.expanded.find(path); it != cache.expanded.end()) return it->second;
    }
    auto src = LoadTemplateSource(path, error);
    if (!src) return nullptr;
    auto desc = std::make_shared<ObjectDesc>();
    // No arguments and no layout are given, so a template with required parameters or with
    // positions named by layout entry fails here.
    if (!ExpandTemplate(*src, nullptr, {}, *desc, error)) return nullptr;
    // Taken only after the expansion, which may call LoadTemplateSource for nested templates. That
    // locks the same mutex, and holding it here would deadlock.
    std::lock_guard lock(cache.mutex);
    return cache.expanded.emplace(path, desc).first->second;
}

void ClearTemplateCache() {
    auto& cache = Templates();
    std::lock_guard lock(cache.mutex);
    cache.sources.clear();
    cache.expanded.clear();
    // The layout cache has its own lock, taken here while the template lock is held. The layout
    // code never takes the template lock, so the two cannot block each other.
    LayoutTable::ClearCache();
}

bool LoadSceneDesc(const std::string& sceneName, SceneDesc& out, std::string& error) {
    std::string file = "scenes/" + sceneName + ".json";
    // A scene is a single file name directly under scenes/, so slashes and ".." are refused before
    // the path is used.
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
    // Cleared so that a description used before does not keep its old layout and roots.
    out.layout.clear();
    out.roots.clear();
    ContentContext context;
    if (const Value* layout = v.Get("layout")) {
        if (layout->kind() != Value::Kind::String) return error = file + ": layout: expects a path", false;
        out.layout = layout->AsString();
        std::string err;
        // Loaded before the objects are parsed, because their positions may name its entries.
        // Where the key stands in the file makes no difference.
        context.layout = LayoutTable::Load(out.layout, err);
        if (!context.layout) return error = file + ": layout: " + err, false;
    }
    for (auto& o : objects->AsList()) {
        ObjectDesc d;
        // The first object that fails ends the load; roots parsed before it are still in `out`, so
        // the result counts only when this returns true.
        if (!ParseObject(o, d, file, "", context, error)) return false;
        out.roots.push_back(std::move(d));
    }
    return true;
}

}  // namespace engine
