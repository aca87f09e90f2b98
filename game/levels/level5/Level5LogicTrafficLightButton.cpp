#include "game/levels/level5/Level5LogicTrafficLightButton.h"

#include "game/levels/kit/Staging.h"
#include "game/levels/level5/Level5SFXFunctions.h"

namespace game {

void Level5LogicTrafficLightButton::PlayPickUpSound() {
    // Stopped only now that the inventory has taken the button: a refused pick-up left it frozen.
    if (auto* a = TrafficLightButtonAnimator.Get()) a->enabled(false);
    Level5SFXFunctions::PlayOne(&Level5SFXFunctions::PickUp);
}

std::function<void()> Level5LogicTrafficLightButton::DropCompletion() {
    return Staging::Guarded(this, [this] {
        if (auto* a = TrafficLightButtonAnimator.Get()) a->enabled(true);
    });
}

void Level5LogicTrafficLightButton::Reflect(engine::Reflector<Level5LogicTrafficLightButton>& r) {
    r.Field("TrafficLightButtonAnimator", &Level5LogicTrafficLightButton::TrafficLightButtonAnimator);
}

}  // namespace game
