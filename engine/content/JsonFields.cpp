/*
 * Moves an object's reflected fields to and from JSON by way of Value, using the type registry to
 * learn which fields exist. Incoming values are merged over the field's current value before being
 * set, so a text may name just part of a record. ReadFieldsFromJson is the tolerant reader and
 * collects problems as it goes, while FieldsFromJson stops at the first one.
 */
#include "engine/content/JsonFields.h"

#include "engine/content/Json.h"
#include "engine/reflect/Reflection.h"

namespace engine {
namespace {

// Known keys of `incoming` replace those of `current`, recursively through records.
Value Merge(const Value& current, const Value& incoming) {
    // Unless both sides are maps, the incoming value replaces the current one whole, lists
    // included. With {"w": 1, "h": 2} and incoming {"h": 5, "z": 9} the result is {"w": 1, "h":
    // 5}.
    if (current.kind() != Value::Kind::Map || incoming.kind() != Value::Kind::Map) return incoming;
    Value out = current;
    for (auto& [k, v] : out.AsMap())
        if (const Value* in = incoming.Get(k)) v = Merge(v, *in);
    return out;
}

// A record's field errors come back as "width: expects ..."; the key already names it.
std::string WithoutPrefix(std::string reason, const std::string& key) {
    // For key "width", "width: expects a number" loses 7 characters, the key and the colon with
    // its space.
    if (reason.starts_with(key + ": ")) reason.erase(0, key.size() + 2);
    return reason;
}

// A record is set once per incoming entry, so a refusal can be pinned to that entry and the others
// still go in.
void ApplyKey(Object& o, const TypeInfo& t, const std::string& key, const Value& incoming, FieldsRead& read) {
    if (!t.FindField(key)) return;
    auto current = GetField(o, key);
    std::string err;
    if (current && current->kind() == Value::Kind::Map && incoming.kind() == Value::Kind::Map) {
        bool any = false;
        for (auto& [sub, value] : incoming.AsMap()) {
            // Read afresh for each entry: it then holds the entries accepted so far and not the
            // one just refused, which would make later attempts fail too.
            Value record = *GetField(o, key);
            Value* slot = nullptr;
            for (auto& [k, v] : record.AsMap())
                if (k == sub) slot = &v;
            if (!slot) continue;
            *slot = Merge(*slot, value);
            if (SetField(o, key, record, err)) any = true;
            else read.problems.push_back({key + "." + sub, WithoutPrefix(err, sub)});
        }
        // Listed once however many entries were taken. The same field can also appear in the
        // problems when another entry was refused.
        if (any) read.applied.push_back(key);
        return;
    }
    Value merged = current ? Merge(*current, incoming) : incoming;
    if (SetField(o, key, merged, err)) read.applied.push_back(key);
    else read.problems.push_back({key, err});
}

}  // namespace

std::string FieldsToJson(const Object& o, int indent) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(&o);
    if (!t) return {};
    Value::Map m;
    for (auto [owner, f] : t->AllFields()) {
        // A field's getter expects a pointer to the class that declares it, which for a base need
        // not be the object's own address.
        const void* self = owner->cast(const_cast<Object*>(&o));
        if (self) m.emplace_back(f->name, f->get(self));
    }
    return WriteJson(Value(std::move(m)), indent);
}

FieldsRead ReadFieldsFromJson(Object& o, const std::string& text) {
    FieldsRead read;
    const TypeInfo* t = TypeRegistry::Get().TypeOf(&o);
    if (!t) {
        read.parseError = "the type is not registered";
        return read;
    }
    Value v;
    if (ParseJson(text, v, read.parseError)) {
        if (v.kind() == Value::Kind::Map) read.parsed = true;
        else read.parseError = "expects a JSON object";
    } else if (!SalvageJson(text, v) || v.kind() != Value::Kind::Map) {
        v = Value();
    }
    for (auto& [k, incoming] : v.AsMap()) ApplyKey(o, *t, k, incoming, read);
    // A damaged text that yielded no accepted value does not count as salvaged. The parse error
    // stays set either way.
    read.salvaged = !read.parsed && !read.applied.empty();
    return read;
}

std::string CopyField(Object& to, const Object& from, const std::string& key) {
    // The first dot splits the key: "resolution.width" gives field "resolution" and entry "width".
    // Without a dot the whole key is the field.
    auto dot = key.find('.');
    std::string top = key.substr(0, dot);
    auto source = GetField(from, top);
    if (!source) return {};
    std::string err;
    if (dot == std::string::npos) {
        (void)SetField(to, top, *source, err);
        return source->ToString();
    }
    // One entry is replaced in a copy of the target's record and the record is written back, so
    // its other entries keep the target's values.
    auto target = GetField(to, top);
    const Value* entry = source->Get(key.substr(dot + 1));
    // An absent field or entry gives an empty text and leaves the target as it was.
    if (!target || !entry) return {};
    for (auto& [k, v] : target->AsMap())
        if (k == key.substr(dot + 1)) v = *entry;
    (void)SetField(to, top, *target, err);
    return entry->ToString();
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
        // A record is merged and set in one go here, so an entry's error refuses the whole field.
        Value merged = current ? Merge(*current, incoming) : incoming;
        std::string err;
        if (!SetField(o, k, merged, err)) return error = k + ": " + err, false;
    }
    return true;
}

}  // namespace engine
