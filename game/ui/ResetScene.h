#pragma once
// The reset key, a development aid: releasing R reloads the active scene directly, without the
// loading screen. For scenes without the player's camera, which has its own R.

#include "engine/object/Component.h"

namespace game {

class ResetScene : public engine::Component {
public:
    void OnFrame() override;
    static void Reflect(engine::Reflector<ResetScene>&) {}
};

}  // namespace game
