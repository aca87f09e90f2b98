/*
 * Turns the click count kept by ClickCounter into the stages of eating an ice cream. Rule sets the
 * target of four; OnCounted handles the three bites and OnTargetReached the stick. The puzzle is
 * told twice, once when the ice cream is eaten and once when its stick is gone.
 */
#include "game/levels/level5/Level5LogicIceCream.h"

#include "engine/object/GameObject.h"
#include "game/levels/level5/Level5IceCreamsPuzzle.h"
#include "game/levels/level5/Level5SFXFunctions.h"

namespace game {

void Level5LogicIceCream::OnFirstEnabled() {
    count = 0;
    // A count collider that is already set wins; the ice cream's own collider is just the
    // fallback.
    if (!countCollider) countCollider = IceCreamCollider;
}

void Level5LogicIceCream::OnCounted() {
    auto show = [](const engine::Ref<engine::GameObject>& bite) {
        if (auto* go = bite.Get()) go->SetActive(true);
    };
    switch (count) {
        case 1:
            Level5SFXFunctions::PlayOne(&Level5SFXFunctions::IceCreamBite);
            show(Bite1);
            break;
        case 2:
            Level5SFXFunctions::PlayOne(&Level5SFXFunctions::IceCreamBite);
            show(Bite2);
            break;
        case 3:
            // Only the renderer goes off. The object stays active, so it can still take the fourth
            // click.
            if (auto* sprite = IceCreamSpriteRenderer.Get()) sprite->enabled(false);
            // The tally is static and shared by all ice creams; it goes up before
            // CheckEatenIceCreams so that the check can already count this one.
            ++Level5IceCreamsPuzzle::EatenIceCreams;
            Level5SFXFunctions::PlayOne(&Level5SFXFunctions::IceCreamBite);
            if (auto* puzzle = Level5IceCreamsPuzzleInstance.Get()) puzzle->CheckEatenIceCreams();
            break;
        default: break;
    }
}

void Level5LogicIceCream::OnTargetReached() {
    // The puzzle gets the place of the stick in 2D, with z dropped, and is called after the object
    // has gone inactive.
    const engine::Vec3 at = transform().position();
    gameObject().SetActive(false);
    if (auto* puzzle = Level5IceCreamsPuzzleInstance.Get()) puzzle->CheckDisappearedSticks({at.x, at.y});
}

void Level5LogicIceCream::Reflect(engine::Reflector<Level5LogicIceCream>& r) {
    using C = Level5LogicIceCream;
    r.Field("Level5IceCreamsPuzzleInstance", &C::Level5IceCreamsPuzzleInstance)
        .Field("Bite1", &C::Bite1)
        .Field("Bite2", &C::Bite2)
        .Field("Stick", &C::Stick)
        .Field("IceCreamSpriteRenderer", &C::IceCreamSpriteRenderer)
        .Field("IceCreamCollider", &C::IceCreamCollider)
        .ReadOnly<int>("NumberOfBites", &C::numberOfBites);
}

}  // namespace game
