/*
 * Extends the common carried-item hooks so that a piece's recorded home follows it from place to
 * place. The state is recorded at the start, at each pick-up and after a put-back, and
 * Level2LogicGrave records it again after a swap. That swap also reads the recorded position and
 * sorting layer to decide where the two pieces go.
 */
#include "game/levels/level2/Level2InventoryActionsGrave.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "game/levels/level2/Level2GravesPuzzle.h"

namespace game {

void Level2InventoryActionsGrave::OnStarted() {
    CarriedItemActions::OnStarted();
    RecordState();
}

void Level2InventoryActionsGrave::RecordState() {
    RecordInitialState();
    // Without a main camera the depth keeps its last recorded value.
    if (auto* cam = engine::Camera::main()) InitialDistanceToScreen = cam->WorldToScreenPoint(transform().position()).z;
}

void Level2InventoryActionsGrave::OnAddToInventory() {
    CarriedItemActions::OnAddToInventory();
    RecordState();
    UpdatePosition = true;
}

void Level2InventoryActionsGrave::OnRemoveFromInventory(std::function<void()> action) {
    UpdatePosition = false;
    // The caller's action runs before the new record, so the record includes whatever that action
    // changes. The Ref covers a piece that is destroyed before the callback comes.
    engine::Ref<Level2InventoryActionsGrave> self(this);
    CarriedItemActions::OnRemoveFromInventory([self, action = std::move(action)] {
        if (action) action();
        if (auto* s = self.Get()) s->RecordState();
    });
}

void Level2InventoryActionsGrave::OnRemoveFromInventoryToPosition(engine::GameObject*, std::function<void()>) {
    if (auto* puzzle = Level2GravesPuzzle::Instance.Get()) puzzle->CheckGraves();
}

void Level2InventoryActionsGrave::Reflect(engine::Reflector<Level2InventoryActionsGrave>& r) {
    using C = Level2InventoryActionsGrave;
    using Base = CarriedItemActions;
    // The casts turn pointers to the base's members into pointers to members of this class, the
    // type being reflected.
    r.Field("InitialPosition", static_cast<engine::Vec3 C::*>(&Base::initialPosition))
        .Field("InitialScale", static_cast<engine::Vec3 C::*>(&Base::initialScale))
        .Field("InitialSortingLayerName", static_cast<std::string C::*>(&Base::initialSortingLayerName))
        .Field("GraveColorCollider", static_cast<engine::Ref<engine::Collider2D> C::*>(&Base::paperCollider))
        .Field("InitialDistanceToScreen", &C::InitialDistanceToScreen)
        .Field("UpdatePosition", &C::UpdatePosition);
}

}  // namespace game
