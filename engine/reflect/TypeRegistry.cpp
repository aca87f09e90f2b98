/*
 * Holds the tables that lead from a name or a C++ type id to a reflected type, and the lookups
 * over them. Add stores a TypeInfo in types_, which owns it, and indexes it twice with plain
 * pointers; BaseOf then links it to a base that must already be registered. Field and method
 * lookups follow those base links, and RecordFromValue and RecordToValue rely on them to move a
 * record in and out of a Value map.
 */
#include "engine/reflect/TypeRegistry.h"

#include "engine/log/Log.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

const std::string* EnumInfo::NameOf(int v) const {
    for (auto& [n, x] : values)
        if (x == v) return &n;
    return nullptr;
}

bool EnumInfo::ValueOf(std::string_view n, int& out) const {
    for (auto& [name, x] : values)
        if (name == n) { out = x; return true; }
    return false;
}

// Searches the type itself before its bases, so a derived field hides a base field of the same
// name. On a match, owner receives the type holding the field, whose cast gives the pointer that
// get and set expect; on a miss it is left untouched.
const FieldInfo* TypeInfo::FindField(std::string_view n, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) {
                if (owner) *owner = t;
                return &f;
            }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) {
                if (owner) *owner = t;
                return &m;
            }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::vector<std::pair<const TypeInfo*, const FieldInfo*>> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    // Inserting at the front reverses the walk: for C derived from B derived from A, the chain
    // ends up as A, B, C.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    std::vector<std::pair<const TypeInfo*, const FieldInfo*>> out;
    for (auto* t : chain)
        for (auto& f : t->fields) out.emplace_back(t, &f);
    return out;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry r;
    return r;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index t, TypeKind kind) {
    if (auto it = byType_.find(t); it != byType_.end()) {
        // Registering twice (tests, several subsystems sharing a base) keeps the first table.
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = t;
    info->kind = kind;
    TypeInfo* raw = info.get();
    // A name clash is logged but not refused: the name now leads to the newer type, while the
    // older one is still found by its type id.
    if (byName_.count(raw->name)) Log::Error("Two types registered under the name '{0}'.", raw->name);
    byName_[raw->name] = raw;
    byType_[t] = raw;
    types_.push_back(std::move(info));
    return *raw;
}

const TypeInfo* TypeRegistry::BaseOf(const TypeInfo& t, std::type_index base) const {
    if (const TypeInfo* b = Find(base)) return b;
    // Without its base a type silently loses every inherited field and method in content.
    int status = 0;
    // The demangled name is a malloc buffer the caller must free. On failure it is null, so the
    // raw name is logged and free does nothing.
    char* readable = abi::__cxa_demangle(base.name(), nullptr, nullptr, &status);
    Log::Error("Type '{0}' is registered before its base {1}: register the base first.", t.name,
               status == 0 && readable ? readable : base.name());
    std::free(readable);
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

// The type recorded on the object wins; otherwise its exact dynamic type is looked up. An
// unregistered subclass with no recorded type gives null, even when its base is registered.
const TypeInfo* TypeRegistry::TypeOf(const Object* o) const {
    if (!o) return nullptr;
    if (o->typeInfo()) return o->typeInfo();
    if (auto* t = Find(typeid(*o))) return t;
    return nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index t) const {
    auto it = enums_.find(t);
    return it == enums_.end() ? nullptr : it->second.get();
}

void TypeRegistry::Clear() {
    // The indexes are emptied before types_ frees what they point to. TypeInfo pointers kept from
    // earlier lookups are invalid afterwards.
    byName_.clear();
    byType_.clear();
    enums_.clear();
    types_.clear();
}

const TypeInfo* FindReflectedType(std::type_index t) { return TypeRegistry::Get().Find(t); }
const EnumInfo* FindReflectedEnum(std::type_index t) { return TypeRegistry::Get().FindEnum(t); }

std::string ReflectedTypeName(std::type_index t) {
    if (auto* info = TypeRegistry::Get().Find(t)) return info->name;
    if (auto* e = TypeRegistry::Get().FindEnum(t)) return e->name;
    if (t == typeid(float) || t == typeid(double)) return "number";
    if (t == typeid(int) || t == typeid(long) || t == typeid(long long) || t == typeid(unsigned)) return "whole number";
    if (t == typeid(bool)) return "bool";
    if (t == typeid(std::string)) return "string";
    if (t == typeid(Vec2)) return "Vec2";
    if (t == typeid(Vec3)) return "Vec3";
    if (t == typeid(Color)) return "Color";
    if (t == typeid(GameObject)) return "GameObject";
    return t.name();
}

bool RecordFromValue(const TypeInfo& t, void* self, const Value& v, std::string& error) {
    if (v.kind() != Value::Kind::Map) return error = "expects an object with the fields of " + t.name, false;
    // Keys missing from the map leave their fields as they were. The first key that fails ends the
    // loop, and fields set before it keep their new values.
    for (auto& [k, e] : v.AsMap()) {
        const FieldInfo* f = t.FindField(k);
        if (!f) return error = "unknown field '" + k + "' of " + t.name, false;
        if (!f->set(self, e, error)) return error = k + ": " + error, false;
    }
    return true;
}

Value RecordToValue(const TypeInfo& t, const void* self) {
    Value::Map m;
    for (auto [owner, f] : t.AllFields()) m.emplace_back(f->name, f->get(self));
    return Value(std::move(m));
}

bool ColorFromText(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    auto hex = [&](std::size_t i) -> int {
        char buf[3] = {text[i], text[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(buf, &end, 16);
        // Both characters must be consumed: "1G" stops after one, so the result is -1.
        return end == buf + 2 ? static_cast<int>(v) : -1;
    };
    // "#FF8000" gives 255, 128, 0 and the default alpha 255, so out becomes about (1, 0.502, 0,
    // 1).
    int r = hex(1), g = hex(3), b = hex(5), a = text.size() == 9 ? hex(7) : 255;
    if (r < 0 || g < 0 || b < 0 || a < 0) return false;
    out = Color{r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    return true;
}

}  // namespace engine
