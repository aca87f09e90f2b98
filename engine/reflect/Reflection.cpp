/*
 * Reads, writes and calls members by name on a live object. Each function looks up the object's
 * registered type, finds the member together with the type that declares it, casts the object to
 * that owner and runs the stored accessor. The first step that fails ends the call.
 */
#include "engine/reflect/Reflection.h"

namespace engine {

bool SetField(Object& o, std::string_view field, const Value& v, std::string& error) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(&o);
    if (!t) return error = "the type of '" + o.name() + "' is not registered", false;
    const TypeInfo* owner = nullptr;
    const FieldInfo* f = t->FindField(field, &owner);
    if (!f) return error = "unknown field '" + std::string(field) + "' of " + t->name, false;
    // The accessor casts its void* back to the declaring type, which may be a base of the object's
    // own, so the pointer must be the owner's.
    void* self = owner->cast(&o);
    if (!self) return error = "object is not a " + owner->name, false;
    return f->set(self, v, error);
}

std::optional<Value> GetField(const Object& o, std::string_view field) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(&o);
    if (!t) return std::nullopt;
    const TypeInfo* owner = nullptr;
    const FieldInfo* f = t->FindField(field, &owner);
    if (!f) return std::nullopt;
    // The cast hook takes a non-const object; get receives the result as const void*.
    void* self = owner->cast(const_cast<Object*>(&o));
    if (!self) return std::nullopt;
    return f->get(self);
}

bool InvokeMethod(Object& o, std::string_view method, const Value* arg, std::string& error) {
    const TypeInfo* t = TypeRegistry::Get().TypeOf(&o);
    if (!t) return error = "the type of '" + o.name() + "' is not registered", false;
    const TypeInfo* owner = nullptr;
    const MethodInfo* m = t->FindMethod(method, &owner);
    if (!m) return error = "unknown method '" + std::string(method) + "' of " + t->name, false;
    void* self = owner->cast(&o);
    if (!self) return error = "object is not a " + owner->name, false;
    return m->invoke(self, m->arity ? arg : nullptr, error);
}

}  // namespace engine
