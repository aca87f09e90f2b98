#pragma once
// Base of everything a handle can point at: scene objects, components and data assets.
// Each live object has a slot in the object table; destroying it bumps the slot's generation,
// so every Ref to it reads null from that moment on, while the memory is freed at frame end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TypeInfo;

/// Slot index (low 32 bits) and generation (high 32 bits); 0 is no object.
using ObjectId = std::uint64_t;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    /// False from the moment the object is destroyed.
    bool alive() const { return id_ != 0; }
    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    /// The reflected type, when the object was made through the registry (null otherwise).
    const TypeInfo* typeInfo() const { return typeInfo_; }
    void typeInfo(const TypeInfo* t, std::string_view typeName) { typeInfo_ = t; typeName_ = typeName; }
    /// The registered type name, or the compiler's name for unregistered types.
    std::string typeName() const;

protected:
    /// Frees the handle slot; every Ref to this object reads null afterwards.
    void Invalidate();

private:
    ObjectId id_ = 0;
    std::string name_;
    const TypeInfo* typeInfo_ = nullptr;
    std::string_view typeName_;
};

/// The process-wide table behind Ref<T>.
class ObjectTable {
public:
    static ObjectId Register(Object* o);
    static void Unregister(ObjectId id);
    /// The live object with this id, or null.
    static Object* Find(ObjectId id);
    static std::size_t LiveCount();
};

}  // namespace engine
