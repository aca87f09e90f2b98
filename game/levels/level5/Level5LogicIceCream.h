#pragma once
// An ice cream on its stick, on the cat world's cart: three clicks eat it, bite by bite (the bite
// masks Bite1 and Bite2 cut into it, the third bite takes the rest, and the eaten count goes up);
// the fourth takes the stick away, which counts as a stick gone. Nothing is left to click then.
// Authored: Level5IceCreamsPuzzleInstance, Bite1, Bite2 (inactive sprite masks), Stick,
// IceCreamSpriteRenderer, IceCreamCollider.

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/ClickCounter.h"

namespace game {

class Level5IceCreamsPuzzle;

class Level5LogicIceCream : public ClickCounter {
public:
    /// Clicks an ice cream takes: three bites and the stick.
    static constexpr int kClicks = 4;

    void OnFirstEnabled() override;

    engine::Ref<Level5IceCreamsPuzzle> Level5IceCreamsPuzzleInstance;
    engine::Ref<engine::GameObject> Bite1;
    engine::Ref<engine::GameObject> Bite2;
    /// References only: the logic leaves them alone.
    engine::Ref<engine::GameObject> Stick;
    engine::Ref<engine::SpriteRenderer> IceCreamSpriteRenderer;
    engine::Ref<engine::Collider2D> IceCreamCollider;

    static void Reflect(engine::Reflector<Level5LogicIceCream>& r);

protected:
    Counting Rule() const override { return {.target = kClicks, .integer = {}, .trigger = {}}; }
    void OnCounted() override;
    void OnTargetReached() override;

private:
    int numberOfBites() const { return count; }
};

}  // namespace game
