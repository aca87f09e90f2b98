/*
 * Keeps the table that leads from an ObjectId to a live object. Construction takes a slot and
 * Invalidate returns it, raising the slot's generation on the way. An id handed out earlier then
 * fails the comparison in Find, even when a new object has taken the slot.
 */
#include "engine/object/Object.h"

#include <typeinfo>

namespace engine {
namespace {

struct Slot {
    std::uint32_t generation = 1;
    Object* object = nullptr;
};

// Main thread only: the loader thread parses content but never makes objects.
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used: id 0 means none
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

Table& TheTable() {
    static Table t;
    return t;
}

}  // namespace

ObjectId ObjectTable::Register(Object* o) {
    auto& t = TheTable();
    std::uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = o;
    ++t.live;
    // Slot 5 in generation 2 gives 0x0000000200000005.
    return (static_cast<ObjectId>(t.slots[index].generation) << 32) | index;
}

void ObjectTable::Unregister(ObjectId id) {
    auto& t = TheTable();
    auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (index == 0 || index >= t.slots.size()) return;
    Slot& s = t.slots[index];
    // An outdated id must not free the object that holds the slot now.
    if (s.generation != static_cast<std::uint32_t>(id >> 32)) return;
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(index);
    --t.live;
}

Object* ObjectTable::Find(ObjectId id) {
    auto& t = TheTable();
    auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
    if (index == 0 || index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[index];
    return s.generation == static_cast<std::uint32_t>(id >> 32) ? s.object : nullptr;
}

std::size_t ObjectTable::LiveCount() {
    auto& t = TheTable();
    return t.live;
}

Object::Object() : id_(ObjectTable::Register(this)) {}

// If the World has already invalidated the object, its id is 0 and this does nothing.
Object::~Object() { Invalidate(); }

std::string Object::typeName() const {
    if (!typeName_.empty()) return std::string(typeName_);
    // Object has virtual functions, so typeid reports the derived class.
    return typeid(*this).name();
}

void Object::Invalidate() {
    if (id_ != 0) ObjectTable::Unregister(id_);
    id_ = 0;
}

}  // namespace engine
