/*
 * Adds sprite mask handling to the base piece's clicks: the mask comes off after a successful
 * pick-up and is restored by the put-back callback.
 */
#include "game/levels/level1/LogicCrowDrawingPiece1.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void LogicCrowDrawingPiece1::OnMouseClickObject(engine::RaycastHit2D hit) {
    // A refused pick-up must leave the mask on, or the piece would show outside the drawer's mask
    // while still lying there.
    if (!PickUp(hit)) return;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->maskInteraction(engine::SpriteMaskInteraction::None);
}

void LogicCrowDrawingPiece1::OnMouseRightClickObject(engine::RaycastHit2D hit) {
    // The callback runs when the piece is home, so it holds a reference it can check instead of a
    // bare this.
    engine::Ref<LogicCrowDrawingPiece1> self(this);
    PutBack(hit, [self] {
        if (auto* s = self.Get())
            if (auto* sprite = s->GetComponent<engine::SpriteRenderer>())
                sprite->maskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    });
}

void LogicCrowDrawingPiece1::Reflect(engine::Reflector<LogicCrowDrawingPiece1>&) {}

}  // namespace game
