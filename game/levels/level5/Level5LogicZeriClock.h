#pragma once
// Marks Zeri's clock in the crow world, the clock she is shut in; it does nothing itself.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class Level5LogicZeriClock : public engine::Component {
public:
    static void Reflect(engine::Reflector<Level5LogicZeriClock>&) {}
};

}  // namespace game
