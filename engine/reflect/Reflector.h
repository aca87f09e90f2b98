/*
 * Turns member pointers into type-erased accessors that a TypeInfo stores by name. A type's
 * Reflect function calls Field, Property, ReadOnly and Method on a Reflector; each call appends an
 * entry whose lambdas cast a void* back to T and convert through FromValue or ToValue. Both
 * converters choose their branch at compile time from the member's type and call themselves for
 * list elements, map entries and pointers. Records go through their own registered TypeInfo
 * instead. Failures come back as false with a message, to which the containers add the position or
 * key.
 */
#pragma once
// Reflector<T> builds a type's binding table from member pointers:
//   r.Field("catSceneActive", &SceneSelectionManager::catSceneActive)
//    .Property<bool>("PlayerInteractionAllowed", &T::PlayerInteractionAllowed, &T::PlayerInteractionAllowed)
//    .Method("ShowNextSprite", &ZeriSketch::ShowNextSprite);
// Field values convert to and from Value through FromValue/ToValue below: numbers, bools, strings,
// vectors, colours, registered enumerations (by name or number), lists, string-keyed maps,
// Ref<T> to objects, components and assets, registered records, and any type with its own
// `bool FromValue(const Value&, std::string&)` / `Value ToValue() const` pair (event lists).

#include "engine/object/Component.h"
#include "engine/object/DataAsset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/Value.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// Declared ahead because IsReflectedRecord names Reflector<T> before the class is defined.
template <class T> class Reflector;

// Gives void unless there is exactly one argument. Decay strips const and references, so a method
// taking const std::string& gets a plain std::string that AddMethod can declare as a local and
// fill.
template <class... A> struct FirstArgOf { using type = void; };
template <class A> struct FirstArgOf<A> { using type = std::decay_t<A>; };

// Pairs an enumeration's names with its numbers. A false from ValueOf makes FromValue refuse the
// name, while a null from NameOf makes ToValue write the number instead.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;
    const std::string* NameOf(int v) const;
    bool ValueOf(std::string_view n, int& out) const;
};

// Both lookups can return null, and the converters test for it: an unregistered record is refused
// on writing, an unregistered enumeration is still handled by number.
const TypeInfo* FindReflectedType(std::type_index t);
const EnumInfo* FindReflectedEnum(std::type_index t);
/// Reads a record's fields from a map value (missing keys keep their values).
bool RecordFromValue(const TypeInfo& t, void* self, const Value& v, std::string& error);
Value RecordToValue(const TypeInfo& t, const void* self);
/// Readable name of a type for messages.
std::string ReflectedTypeName(std::type_index t);

// These traits steer the if constexpr chains below and expose the inner type. Maps match only with
// std::string keys, whatever their comparator or allocator.
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using Elem = T; };
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type { using Elem = T; };

// ToValue must be callable on a const object, and both return types must match exactly; a
// FromValue returning int, for example, does not qualify.
template <class T>
concept HasOwnValueCodec = requires(T& t, const T& ct, const Value& v, std::string& e) {
    { t.FromValue(v, e) } -> std::same_as<bool>;
    { ct.ToValue() } -> std::same_as<Value>;
};
// Types derived from Object are left out, so an object is held by Ref or pointer and is not copied
// as a record.
template <class T>
concept IsReflectedRecord = !std::is_base_of_v<Object, T> && requires(Reflector<T>& r) { T::Reflect(r); };

/// A finite double within T's range (a cast of one beyond it is undefined).
template <class T>
bool FitsFloat(double d) {
    // For float the limit is about 3.4e38, so 1e38 passes and 1e39 does not. NaN and the
    // infinities fail the first test.
    return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<T>::max());
}

// Copies a list of min to max numbers into out, which needs room for max floats, and leaves the
// count in n. A failure part way leaves the earlier elements written, so callers pass a scratch
// array and use it only on true.
inline bool NumbersOf(const Value& v, float* out, std::size_t min, std::size_t max, std::size_t& n) {
    const auto& l = v.AsList();
    if (v.kind() != Value::Kind::List || l.size() < min || l.size() > max) return false;
    for (n = 0; n < l.size(); ++n) {
        if (!l[n].IsNumber()) return false;
        if (!FitsFloat<float>(l[n].AsFloat())) return false;
        out[n] = static_cast<float>(l[n].AsFloat());
    }
    return true;
}

/// Whether a whole number fits T; a double beyond T's range cannot even be cast.
template <class T>
bool WholeNumberFits(const Value& v) {
    using L = std::numeric_limits<T>;
    // Integers are compared as integers, since a double cannot hold every value above 2^53. For
    // unsigned types the sign is tested before the cast, which would turn -1 into a huge number.
    if (v.kind() == Value::Kind::Int) {
        std::int64_t i = v.AsInt();
        if constexpr (std::is_signed_v<T>)
            return i >= static_cast<std::int64_t>(L::min()) && i <= static_cast<std::int64_t>(L::max());
        else
            return i >= 0 && static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(L::max());
    }
    // The upper bound is max + 1, built from halves so that neither the integer sum overflows nor
    // the double rounds. For a 32-bit int, max / 2 + 1 is 1073741824 and doubling gives
    // 2147483648, so 2147483647 passes and 2147483648 does not. Comparing with a 64-bit max
    // directly would round it up to 2^63 and let that value in.
    double d = v.AsFloat();
    return d >= static_cast<double>(L::min()) && d < 2.0 * static_cast<double>(L::max() / 2 + 1);
}

// For an unsigned 8-bit type this reads "expects a whole number from 0 to 255".
template <class T>
std::string WholeNumberRange() {
    return "expects a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

bool ColorFromText(std::string_view text, Color& out);

// Branch order matters: bool is also an integral type and must be caught first, and a type that
// has both its own codec and a Reflect function uses the codec.
template <class T>
bool FromValue(const Value& v, T& out, std::string& error) {
    using V = Value::Kind;
    if constexpr (std::is_same_v<T, Value>) {
        out = v;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.kind() != V::Bool && !v.IsNumber()) return error = "expects true or false", false;
        out = v.AsBool();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // A string needs a registered enumeration; without one it falls through to the number test
        // and is refused there.
        const EnumInfo* e = FindReflectedEnum(typeid(T));
        if (v.kind() == V::String && e) {
            int n = 0;
            if (!e->ValueOf(v.AsString(), n)) return error = "'" + v.AsString() + "' is not a value of " + e->name, false;
            out = static_cast<T>(n);
            return true;
        }
        // Numbers must be whole and fit an int, but are not compared with the registered names.
        // That matches ToValue, which writes a bare number for a value without a name.
        if (!v.IsNumber() || (v.kind() == V::Float && std::floor(v.AsFloat()) != v.AsFloat()) || !WholeNumberFits<int>(v))
            return error = "expects an enumeration name or number", false;
        out = static_cast<T>(v.AsInt());
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        // A float holding 3.0 is accepted and 3.5 is not. NaN fails here because it differs from
        // itself; infinity equals its own floor and is stopped by the range test that follows.
        if (!v.IsNumber() || (v.kind() == V::Float && std::floor(v.AsFloat()) != v.AsFloat()))
            return error = "expects a whole number", false;
        if (!WholeNumberFits<T>(v)) return error = WholeNumberRange<T>(), false;
        out = static_cast<T>(v.AsInt());
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.IsNumber()) return error = "expects a number", false;
        // Past the type's range the value would become infinity, which no file can hold again.
        if (!FitsFloat<T>(v.AsFloat())) return error = "expects a finite number within range", false;
        out = static_cast<T>(v.AsFloat());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.kind() != V::String) return error = "expects a string", false;
        out = v.AsString();
        return true;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        constexpr std::size_t dims = std::is_same_v<T, Vec2> ? 2 : 3;
        float f[3] = {0, 0, 0};
        std::size_t n = 0;
        if (v.kind() == V::Vec2) { out = T{v.AsVec2().x, v.AsVec2().y}; return true; }
        // A Vec3 value given to a Vec2 loses its z, whereas a list of three numbers is refused
        // below because dims caps its length at 2.
        if (v.kind() == V::Vec3) { auto w = v.AsVec3(); if constexpr (dims == 2) out = T{w.x, w.y}; else out = w; return true; }
        // Two numbers are enough for a Vec3; z then stays at the 0 that f was filled with.
        if (!NumbersOf(v, f, 2, dims, n)) return error = dims == 2 ? "expects [x, y]" : "expects [x, y] or [x, y, z]", false;
        if constexpr (dims == 2) out = Vec2{f[0], f[1]};
        else out = Vec3{f[0], f[1], f[2]};
        return true;
    } else if constexpr (std::is_same_v<T, Color>) {
        if (v.kind() == V::Color) { out = v.AsColor(); return true; }
        // Text that does not parse as a colour goes on to NumbersOf, which refuses anything but a
        // list, so it ends in the same message.
        if (v.kind() == V::String && ColorFromText(v.AsString(), out)) return true;
        float f[4] = {1, 1, 1, 1};
        std::size_t n = 0;
        if (!NumbersOf(v, f, 3, 4, n)) return error = "expects [r, g, b], [r, g, b, a] or \"#rrggbb\"", false;
        out = Color{f[0], f[1], f[2], n == 4 ? f[3] : 1.f};
        return true;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        // An empty value and an object value holding null both clear the reference. Only a real
        // object that cannot supply the target is an error.
        if (v.IsNull()) { out = nullptr; return true; }
        if (v.kind() != V::Object) return error = "expects a reference", false;
        Object* o = v.AsObject();
        if (!o) { out = nullptr; return true; }
        Target* found = nullptr;
        if constexpr (std::is_same_v<Target, GameObject>) {
            // A component stands for the object it sits on, so either one can fill a GameObject
            // reference.
            if (auto* go = dynamic_cast<GameObject*>(o)) found = go;
            else if (auto* c = dynamic_cast<Component*>(o)) found = &c->gameObject();
        } else if constexpr (std::is_base_of_v<DataAsset, Target>) {
            // An asset must be the object itself, as there is no component search to fall back on.
            found = dynamic_cast<Target*>(o);
        } else {
            // Components and interfaces: the object itself, or the first matching component on it.
            if (auto* t = dynamic_cast<Target*>(o)) found = t;
            else if (auto* go = dynamic_cast<GameObject*>(o)) found = go->GetComponent<Target>();
            else if (auto* c = dynamic_cast<Component*>(o)) found = c->gameObject().GetComponent<Target>();
        }
        if (!found) return error = "'" + o->name() + "' has no " + ReflectedTypeName(typeid(Target)), false;
        out = T(found);
        return true;
    } else if constexpr (std::is_pointer_v<T>) {
        // Going through Ref gives raw pointers the same lookup and null handling; out is assigned
        // only on success.
        Ref<std::remove_pointer_t<T>> r;
        if (!FromValue(v, r, error)) return false;
        out = r.Get();
        return true;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Elem;
        if (v.kind() != V::List) return error = "expects a list", false;
        // Built aside and moved in at the end, so a bad element leaves the old list whole. Reading
        // [1, "x"] into a vector of floats fails at i = 1 with "element 1: expects a number";
        // nested lists stack these prefixes from the outside in.
        T result;
        const auto& l = v.AsList();
        result.resize(l.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            // Each element starts from its default, so keys missing from a record in a list get
            // default values, not those of the old element at that index.
            E e{};
            if (!FromValue(l[i], e, error)) return error = "element " + std::to_string(i) + ": " + error, false;
            result[i] = std::move(e);
        }
        out = std::move(result);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        using E = typename IsStringMap<T>::Elem;
        if (v.kind() != V::Map) return error = "expects an object of named entries", false;
        T result;
        for (auto& [k, e] : v.AsMap()) {
            E x{};
            if (!FromValue(e, x, error)) return error = "'" + k + "': " + error, false;
            // If a key appears twice, emplace keeps the first entry.
            result.emplace(k, std::move(x));
        }
        out = std::move(result);
        return true;
    } else if constexpr (HasOwnValueCodec<T>) {
        return out.FromValue(v, error);
    } else if constexpr (IsReflectedRecord<T>) {
        const TypeInfo* t = FindReflectedType(typeid(T));
        if (!t) return error = "record type is not registered", false;
        // Works directly on out, so keys absent from the map keep what the caller put there. Field
        // relies on this by passing a copy of the current value.
        return RecordFromValue(*t, &out, v, error);
    } else {
        // The condition depends on T, so it fires only when this branch is instantiated; a plain
        // false could stop every build.
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
}

// The counterpart of FromValue, with the same branch order, so what one writes the other can read
// back. It has no error path.
template <class T>
Value ToValue(const T& in) {
    if constexpr (std::is_same_v<T, Value>) return in;
    else if constexpr (std::is_same_v<T, bool>) return Value(in);
    else if constexpr (std::is_enum_v<T>) {
        // Written by name when the enumeration is registered and the value has one, else as its
        // number. FromValue takes either form.
        if (const EnumInfo* e = FindReflectedEnum(typeid(T)))
            if (auto* n = e->NameOf(static_cast<int>(in))) return Value(*n);
        return Value(static_cast<std::int64_t>(in));
    } else if constexpr (std::is_integral_v<T>) return Value(static_cast<std::int64_t>(in));
    else if constexpr (std::is_floating_point_v<T>) return Value(static_cast<double>(in));
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                       std::is_same_v<T, Color>)
        return Value(in);
    else if constexpr (IsRef<T>::value) {
        auto* p = in.Get();
        if (!p) return Value(static_cast<Object*>(nullptr));
        // A target derived from Object converts statically. An interface that is not needs a
        // run-time cross-cast, which gives null if the implementing class is no Object.
        if constexpr (std::is_base_of_v<Object, typename IsRef<T>::Target>) return Value(static_cast<Object*>(p));
        else return Value(dynamic_cast<Object*>(p));
    } else if constexpr (std::is_pointer_v<T>) {
        return ToValue(Ref<std::remove_pointer_t<T>>(in));
    } else if constexpr (IsVector<T>::value) {
        Value::List l;
        // By element type, so std::vector<bool>'s proxy elements read as bools.
        for (const auto& e : in) l.push_back(ToValue<typename IsVector<T>::Elem>(e));
        return Value(std::move(l));
    } else if constexpr (IsStringMap<T>::value) {
        Value::Map m;
        // Entries come out in the map's own key order, not the order in which they were added.
        for (auto& [k, e] : in) m.emplace_back(k, ToValue(e));
        return Value(std::move(m));
    } else if constexpr (HasOwnValueCodec<T>) return in.ToValue();
    else if constexpr (IsReflectedRecord<T>) {
        const TypeInfo* t = FindReflectedType(typeid(T));
        // An unregistered record yields a default Value here, while FromValue reports it as an
        // error.
        return t ? RecordToValue(*t, &in) : Value();
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
}

template <class T>
class Reflector {
public:
    // Keeps a reference, so info must outlive the Reflector. The stored lambdas capture member
    // pointers and never the Reflector itself, so it may be a temporary.
    explicit Reflector(TypeInfo& info) : info_(info) {}

    // Binds a data member directly, with no side effects on writing. The void* handed to the
    // accessors must point to a T, because static_cast cannot check it.
    template <class F>
    Reflector& Field(std::string name, F T::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = ReflectedTypeName(typeid(F));
        f.get = [member](const void* self) { return ToValue(static_cast<const T*>(self)->*member); };
        f.set = [member](void* self, const Value& v, std::string& err) {
            if constexpr (HasOwnValueCodec<F>) {
                // In place: such types (event lists) keep run-time state that a copy must not fork.
                return (static_cast<T*>(self)->*member).FromValue(v, err);
            } else {
                // Starts from the current value so that a partial record keeps its other fields:
                // with x = 1 and y = 2, a map holding only y = 5 gives x = 1, y = 5. A failed
                // conversion returns before the member is touched.
                F tmp = static_cast<T*>(self)->*member;
                if (!FromValue(v, tmp, err)) return false;
                static_cast<T*>(self)->*member = std::move(tmp);
                return true;
            }
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// A property through a getter and a setter (the setter carries the side effects).
    template <class V>
    Reflector& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
        return AddProperty<V>(std::move(name), getter, setter);
    }
    // The overloads cover getters and setters that pass by value or by const reference, as a
    // member pointer must match its signature exactly. PolygonCollider2D's points pair has this
    // shape. Naming V at the call also lets the compiler choose between accessors that share one
    // name.
    template <class V>
    Reflector& Property(std::string name, V (T::*getter)() const, void (T::*setter)(const V&)) {
        return AddProperty<V>(std::move(name), getter, setter);
    }
    template <class V>
    Reflector& Property(std::string name, const V& (T::*getter)() const, void (T::*setter)(const V&)) {
        return AddProperty<V>(std::move(name), getter, setter);
    }
    template <class V>
    Reflector& Property(std::string name, const V& (T::*getter)() const, void (T::*setter)(V)) {
        return AddProperty<V>(std::move(name), getter, setter);
    }

    /// A read-only property (play scripts may read it).
    template <class V>
    Reflector& ReadOnly(std::string name, V (T::*getter)() const) {
        using D = std::decay_t<V>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = ReflectedTypeName(typeid(D));
        f.get = [getter](const void* self) { return ToValue<D>((static_cast<const T*>(self)->*getter)()); };
        // Fails whatever the value. The name is copied into the lambda before f is moved into the
        // table.
        f.set = [n = f.name](void*, const Value&, std::string& err) { return err = n + " is read-only", false; };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    /// An editor-bound method with no argument or one argument.
    template <class R, class C, class... A>
    Reflector& Method(std::string name, R (C::*fn)(A...)) {
        // C is deduced apart from T because a pointer to an inherited method names the base class;
        // the call still goes through a T*.
        static_assert(sizeof...(A) <= 1, "editor-bound methods take at most one argument");
        AddMethod<R, C, A...>(std::move(name), fn);
        return *this;
    }
    // A const method has a different pointer type and needs its own overload. Both end in
    // AddMethod, whose Fn accepts either.
    template <class R, class C, class... A>
    Reflector& Method(std::string name, R (C::*fn)(A...) const) {
        static_assert(sizeof...(A) <= 1, "editor-bound methods take at most one argument");
        AddMethod<R, C, A...>(std::move(name), fn);
        return *this;
    }

private:
    // The accessor types are template parameters so that all the Property overloads share this
    // body. D drops const and references, giving a type that can be held as a local.
    template <class V, class G, class S>
    Reflector& AddProperty(std::string name, G getter, S setter) {
        using D = std::decay_t<V>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = ReflectedTypeName(typeid(D));
        f.get = [getter](const void* self) { return ToValue<D>((static_cast<const T*>(self)->*getter)()); };
        f.set = [setter](void* self, const Value& v, std::string& err) {
            // Starts from D's default, not from the getter's value, so keys left out of a record
            // reach the setter as defaults. The setter runs only after the conversion succeeds,
            // which keeps its side effects from happening on bad input.
            D tmp{};
            if (!FromValue(v, tmp, err)) return false;
            (static_cast<T*>(self)->*setter)(tmp);
            return true;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Callers spell out R, C and A; since Fn comes after the pack, it can only be deduced from the
    // argument.
    template <class R, class C, class... A, class Fn>
    void AddMethod(std::string name, Fn fn) {
        MethodInfo m;
        m.name = std::move(name);
        // InvokeMethod reads this to decide whether to hand over the argument or null.
        m.arity = static_cast<int>(sizeof...(A));
        if constexpr (sizeof...(A) == 0) {
            // Ignores any value passed and drops the method's result, so the call reports success
            // once the method returns.
            m.invoke = [fn](void* self, const Value*, std::string&) {
                (void)(static_cast<T*>(self)->*fn)();
                return true;
            };
        } else {
            using Arg = typename FirstArgOf<A...>::type;
            m.argType = ReflectedTypeName(typeid(Arg));
            m.invoke = [fn](void* self, const Value* v, std::string& err) {
                Arg a{};
                // Without a value the method still runs, with a default argument: one taking an
                // int receives 0. A value that does not convert stops the call before the method
                // is reached.
                if (v && !FromValue(*v, a, err)) return false;
                (void)(static_cast<T*>(self)->*fn)(a);
                return true;
            };
        }
        info_.methods.push_back(std::move(m));
    }
    TypeInfo& info_;
};

}  // namespace engine
