#pragma once
// The common behaviour of a carried item, the base of every level's InventoryActions class:
// picked up it records its home (position, scale, sorting layer), turns its collider off, draws
// on carriedSortingLayerName and shrinks to carriedScale; put back it is full size at once and
// travels home over 1 s; placed it travels onto the target and stays unclickable. Items placed
// without a move (they or their target vanish) override the placement with PlaceWithoutMove,
// items that vanish and still travel (a key into its lock) with PlaceHidden.
// An item seen through a sprite mask where it lies (in a drawer) sets unmaskWhileCarried: it is
// drawn whole while carried or placed, and through the mask again once back home.
// An item too large for the corner slot at carriedScale shrinks further, to fit it.
// Authored: carriedScale (0.8), carriedSortingLayerName ("UI"), paperCollider (its own collider
// when left out), unmaskWhileCarried (false).

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/tween/Tween.h"
#include "game/inventory/IInventoryActions.h"
#include "game/world/ExtendedBehavior.h"

#include <string>

namespace game {

class CarriedItemActions : public ExtendedBehavior, public IInventoryActions {
public:
    /// Seconds of the shrink, the return and the placement moves.
    static constexpr float kMoveSeconds = 1;
    /// The largest share of the slot's width a carried item takes.
    static constexpr float kSlotFill = 0.8f;

    void OnStarted() override;

    void OnAddToInventory() override;
    void OnRemoveFromInventory(std::function<void()> executeOnComplete) override;
    void OnRemoveFromInventoryToPosition(engine::GameObject* target, std::function<void()> executeOnComplete) override;

    /// A placement with no move: shows the pointer, deactivates `hidden` (the item, a part of it or
    /// the target; nothing when null) and runs `executeOnComplete` at once. The shrink is not
    /// rewound, the sorting layer not restored and the collider stays off: the item is used up.
    void PlaceWithoutMove(engine::GameObject* hidden, const std::function<void()>& executeOnComplete);
    /// A placement out of sight: shows the pointer, deactivates `hidden` at once and moves to
    /// `target` over 1 s; on arrival only `executeOnComplete` runs. As with PlaceWithoutMove the
    /// item is used up: no rewind, no sorting layer restored, the collider stays off.
    void PlaceHidden(engine::GameObject* target, engine::GameObject* hidden, std::function<void()> executeOnComplete);

    /// Home as it is now: world position, local scale, own sprite's sorting layer.
    void RecordInitialState();
    /// Sets the sorting layer of every sprite of the item and its descendants.
    void SetSortingLayer(const std::string& name);

    engine::Vec3 initialPosition{};
    engine::Vec3 initialScale{1, 1, 1};
    std::string initialSortingLayerName;
    /// The shrink of the last pick-up, kept (not killed on completion) for rewinding.
    engine::Tween scaleTween;
    engine::Ref<engine::Collider2D> paperCollider;
    float carriedScale = 0.8f;
    /// The carried scale factor for this item now: carriedScale, or less for an item that would
    /// not fit the corner slot at the camera's present size (measured by its own sprite, or by
    /// its children's when it has none).
    float FittedCarriedScale() const;
    std::string carriedSortingLayerName = "UI";
    bool unmaskWhileCarried = false;

    static void Reflect(engine::Reflector<CarriedItemActions>& r);

protected:
    /// With unmaskWhileCarried: the own sprite drawn whole (`whole`) or as it was at home.
    void Unmask(bool whole);
    /// Shows the pointer, rewinds the shrink and moves to `to` over `seconds`; `arrived` runs on arrival.
    void TravelTo(engine::Vec3 to, std::function<void()> arrived, float seconds = kMoveSeconds);

private:
    engine::SpriteMaskInteraction homeMask_ = engine::SpriteMaskInteraction::VisibleInsideMask;
};

}  // namespace game
