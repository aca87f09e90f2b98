#pragma once
// What the registry knows of a type: its name, base, kind, how to make one, its fields and its
// editor-bound methods. Scene files, event lists, animation events, buttons and play scripts all
// go through these tables.

#include "engine/reflect/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class Component;
class GameObject;

struct FieldInfo {
    std::string name;
    std::string typeName;  ///< for messages ("float", "Ref<Animator>", "list of string")
    std::function<Value(const void* self)> get;
    /// Writes the value; false with `error` set when it does not fit the field.
    std::function<bool(void* self, const Value& v, std::string& error)> set;
    bool isReference = false;  ///< holds object, component or asset references (resolved after objects exist)
};

struct MethodInfo {
    std::string name;
    int arity = 0;          ///< 0 or 1
    std::string argType;    ///< for messages; empty when arity is 0
    std::function<bool(void* self, const Value* arg, std::string& error)> invoke;
};

enum class TypeKind { Component, Asset, Record };

struct TypeInfo {
    std::string name;
    std::type_index type{typeid(void)};
    TypeKind kind = TypeKind::Record;
    const TypeInfo* base = nullptr;
    bool abstract = false;
    /// Adds a component of this type to `owner` (components that are not abstract).
    std::function<Component*(GameObject& owner)> addTo;
    /// Makes an empty asset (assets that are not abstract).
    std::function<std::unique_ptr<Object>()> create;
    /// The pointer to give this type's fields, from the object (null if the object is not of this type).
    std::function<void*(Object*)> cast;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    /// A field of this type or a base, with the type that owns it.
    const FieldInfo* FindField(std::string_view n, const TypeInfo** owner = nullptr) const;
    const MethodInfo* FindMethod(std::string_view n, const TypeInfo** owner = nullptr) const;
    bool IsA(const TypeInfo& other) const;
    /// All fields, bases first, in registration order.
    std::vector<std::pair<const TypeInfo*, const FieldInfo*>> AllFields() const;
};

}  // namespace engine
