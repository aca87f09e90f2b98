/*
 * Keeps a single claim as an object id: a newer claim replaces the older one, and Taken drops an
 * id that no longer finds its object.
 */
#include "engine/ui/KeyboardFocus.h"

#include "engine/ui/Dropdown.h"

namespace engine::ui {
namespace {
ObjectId gClaim = 0;
}  // namespace

bool KeyboardFocus::Taken() {
    if (Dropdown::Expanded()) return true;
    if (gClaim != 0 && !ObjectTable::Find(gClaim)) gClaim = 0;
    return gClaim != 0;
}

void KeyboardFocus::Claim(const Object& owner) { gClaim = owner.id(); }

void KeyboardFocus::Release(const Object& owner) {
    if (gClaim == owner.id()) gClaim = 0;
}

}  // namespace engine::ui
