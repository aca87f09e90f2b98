#include "game/levels/level7/Level7InventoryActionsDrawing.h"

#include "engine/object/Layers.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void Level7InventoryActionsDrawing::OnAddToInventory() {
    CheckInitialState();
    if (auto* c = paperCollider.Get()) c->enabled(false);
    popTween_ = engine::Tweens::Scale(gameObject(), initialScale * kPopScale, kMoveSeconds).SetEase(engine::Ease::OutExpo).SetAutoKill(false);
    SetSortingLayer(carriedSortingLayerName);
    scaleTween = engine::Tweens::Scale(gameObject(), initialScale * carriedScale, kMoveSeconds)
                     .SetEase(engine::Ease::OutExpo)
                     .SetAutoKill(false);
}

void Level7InventoryActionsDrawing::OnRemoveFromInventory(std::function<void()> executeOnComplete) {
    gameObject().layer(engine::Layers::NameToLayer("CROW"));
    // Put back within its first second the pop would go on growing the drawing once the kept
    // tween is rewound, and leave it at 1.2 times its size at home.
    popTween_.Kill();
    CarriedItemActions::OnRemoveFromInventory(std::move(executeOnComplete));
    // The kept tween took its start a frame into the pop: rewound, it would leave the drawing a
    // little larger on every trip.
    transform().localScale(initialScale);
}

void Level7InventoryActionsDrawing::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()> executeOnComplete) {
    PlaceWithoutMove(nullptr, executeOnComplete);
}

}  // namespace game
