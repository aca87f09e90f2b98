#pragma once
// The trigger under the packing boxes: a carousel piece that falls into it rides its loop again.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

namespace game {

class Level4LogicMovingPieceThreshold : public engine::Component {
public:
    void OnTriggerEntered(engine::Component& otherCollider) override;

    static void Reflect(engine::Reflector<Level4LogicMovingPieceThreshold>&) {}
};

}  // namespace game
