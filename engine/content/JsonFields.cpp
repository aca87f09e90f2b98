#include "engine/content/JsonFields.h"

#include "engine/content/Json.h"
#include "engine/reflect/Reflection.h"

namespace engine {
namespace {

// Known keys of `incoming` replace those of `current`, recursively through records.
Value Merge(const Value& current, const Value& incoming) {
    if (current.kind() != Value::Kind::Map || incoming.kind() != Value::Kind::Map) return incoming;
    Value out = current;
    for (auto& [k, v] : out.AsMap())
        if (const Value* in = incoming.Get(k)) v = Merge(v, *in);
    return out;
}

}  // namespace

std::string FieldsToJson(const Object& o, int indent) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(&o);
    if (!t) return {};
    Value::Map m;
    for (auto [owner, f] : t->AllFields()) {
        const void* self = owner->cast(const_cast<Object*>(&o));
        if (self) m.emplace_back(f->name, f->get(self));
    }
    return WriteJson(Value(std::move(m)), indent);
}

bool FieldsFromJson(Object& o, const std::string& text, std::string& error) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(&o);
    if (!t) return error = "the type is not registered", false;
    Value v;
    if (!ParseJson(text, v, error)) return false;
    if (v.kind() != Value::Kind::Map) return error = "expects a JSON object", false;
    for (auto& [k, incoming] : v.AsMap()) {
        if (!t->FindField(k)) continue;
        auto current = GetField(o, k);
        Value merged = current ? Merge(*current, incoming) : incoming;
        std::string err;
        if (!SetField(o, k, merged, err)) return error = k + ": " + err, false;
    }
    return true;
}

}  // namespace engine
