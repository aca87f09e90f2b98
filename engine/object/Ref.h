#pragma once
// Ref<T>: a handle to an engine object that reads null once the object is destroyed.
// Hold these instead of pointers in anything that can outlive its target (components,
// data assets, callbacks, routines across a reload):
//   if (auto* inv = inventory.Get()) inv->Add(...);

#include "engine/object/Object.h"

#include <type_traits>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), id_(p ? AsObject(p)->id() : 0) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}

    /// The target, or null if it was never set or has been destroyed.
    T* Get() const { return id_ != 0 && ObjectTable::Find(id_) != nullptr ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId id() const { return id_; }
    void Reset() { ptr_ = nullptr; id_ = 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static const Object* AsObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>) return p;
        else return dynamic_cast<const Object*>(p);  // interfaces: the object behind them
    }
    T* ptr_ = nullptr;
    ObjectId id_ = 0;
};

}  // namespace engine
