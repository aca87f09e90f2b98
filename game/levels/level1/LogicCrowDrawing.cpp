/*
 * Turns clicks on a drawing piece into pick-up and put-back requests to CarriedItemProtocol,
 * passing the matching paper sound along as a callback. PickUp and PutBack return the protocol's
 * answer, so a derived piece such as LogicCrowDrawingPiece1 can add its own steps.
 */
#include "game/levels/level1/LogicCrowDrawing.h"

#include "engine/reflect/Reflector.h"
#include "game/inventory/CarriedItemProtocol.h"
#include "game/levels/level1/LogicPaperSFX.h"

namespace game {

void LogicCrowDrawing::OnStarted() { inventory = CarriedItemProtocol::Inventory(); }

bool LogicCrowDrawing::PickUp(const engine::RaycastHit2D& hit) {
    // A piece in any other state is left alone, and the false result tells a derived class to skip
    // its own pick-up steps.
    if (state != CrowDrawingState::INITIAL) return false;
    return CarriedItemProtocol::PickUp(gameObject(), hit, [] {
        if (auto* sfx = LogicPaperSFX::instance.Get()) sfx->PlayPickupAudio();
    });
}

bool LogicCrowDrawing::PutBack(const engine::RaycastHit2D& hit, std::function<void()> onComplete) {
    // On this early return onComplete is dropped without being called.
    if (state != CrowDrawingState::INITIAL) return false;
    return CarriedItemProtocol::PutBack(
        gameObject(), hit,
        [] {
            if (auto* sfx = LogicPaperSFX::instance.Get()) sfx->PlayDropAudio();
        },
        std::move(onComplete));
}

void LogicCrowDrawing::OnMouseClickObject(engine::RaycastHit2D hit) { PickUp(hit); }

void LogicCrowDrawing::OnMouseRightClickObject(engine::RaycastHit2D hit) { PutBack(hit, {}); }

void LogicCrowDrawing::Reflect(engine::Reflector<LogicCrowDrawing>& r) {
    r.Field("state", &LogicCrowDrawing::state).Field("inventory", &LogicCrowDrawing::inventory);
}

}  // namespace game
