#pragma once
// The registry of reflected types and enumerations. Subsystems register their types explicitly
// (RegisterXxx() functions), never from static initialisers, so registration errors reach the log.
//   registry.Component<LogicCat, ExtendedBehavior>("LogicCat");   // calls LogicCat::Reflect(r)
// The base is where inherited fields and methods are found: naming a base the type does not
// derive from does not compile, and naming one not registered yet is logged as an error.

#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeInfo.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TypeRegistry {
public:
    static TypeRegistry& Get();

    template <class T, class Base = engine::Component>
        requires std::derived_from<T, Base> && std::derived_from<Base, engine::Component>
    TypeInfo& Component(std::string name);
    template <class T, class Base = engine::DataAsset>
        requires std::derived_from<T, Base> && std::derived_from<Base, engine::DataAsset>
    TypeInfo& Asset(std::string name);
    template <class T>
    TypeInfo& Record(std::string name);
    /// Registers an enumeration's string forms; content may give either the name or the number.
    template <class E>
    void Enum(std::string name, std::vector<std::pair<std::string, int>> values);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index t) const;
    /// The most derived registered type of a live object (by its recorded type, else by trying casts).
    const TypeInfo* TypeOf(const Object* o) const;
    const std::vector<std::unique_ptr<TypeInfo>>& types() const { return types_; }

    const EnumInfo* FindEnum(std::type_index t) const;
    /// Forgets everything (tests).
    void Clear();

private:
    TypeInfo& Add(std::string name, std::type_index t, TypeKind kind);
    /// The registered base of `t`; an error naming both when `base` is not registered yet.
    const TypeInfo* BaseOf(const TypeInfo& t, std::type_index base) const;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums_;
};

// ---------------------------------------------------------------------------------------------

template <class T, class Base>
    requires std::derived_from<T, Base> && std::derived_from<Base, engine::Component>
TypeInfo& TypeRegistry::Component(std::string name) {
    TypeInfo& t = Add(std::move(name), typeid(T), TypeKind::Component);
    if constexpr (!std::is_same_v<Base, engine::Component>) t.base = BaseOf(t, typeid(Base));
    t.abstract = std::is_abstract_v<T>;
    t.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        const TypeInfo* self = &t;
        t.addTo = [self](GameObject& owner) -> engine::Component* {
            auto c = std::make_unique<T>();
            T* raw = c.get();
            raw->typeInfo(self, self->name);
            AttachComponentTo(owner, std::move(c), HookMaskOf<T>(), ExecutionOrderOf<T>());
            return raw;
        };
    }
    if constexpr (requires(Reflector<T>& r) { T::Reflect(r); }) {
        Reflector<T> r(t);
        T::Reflect(r);
    }
    return t;
}

template <class T, class Base>
    requires std::derived_from<T, Base> && std::derived_from<Base, engine::DataAsset>
TypeInfo& TypeRegistry::Asset(std::string name) {
    TypeInfo& t = Add(std::move(name), typeid(T), TypeKind::Asset);
    if constexpr (!std::is_same_v<Base, engine::DataAsset>) t.base = BaseOf(t, typeid(Base));
    t.abstract = std::is_abstract_v<T>;
    t.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        const TypeInfo* self = &t;
        t.create = [self]() -> std::unique_ptr<Object> {
            auto a = std::make_unique<T>();
            a->typeInfo(self, self->name);
            return a;
        };
    }
    if constexpr (requires(Reflector<T>& r) { T::Reflect(r); }) {
        Reflector<T> r(t);
        T::Reflect(r);
    }
    return t;
}

template <class T>
TypeInfo& TypeRegistry::Record(std::string name) {
    TypeInfo& t = Add(std::move(name), typeid(T), TypeKind::Record);
    Reflector<T> r(t);
    T::Reflect(r);
    return t;
}

template <class E>
void TypeRegistry::Enum(std::string name, std::vector<std::pair<std::string, int>> values) {
    auto info = std::make_unique<EnumInfo>();
    info->name = std::move(name);
    info->values = std::move(values);
    enums_[typeid(E)] = std::move(info);
}

}  // namespace engine
