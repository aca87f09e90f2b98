#pragma once
// The grave pieces' pick-up and drop sounds (ColorPick, ColorPut of the level's sound holder),
// for animation events and buttons. Editor-bound: PlayPickupAudio, PlayDropAudio.

#include "engine/object/Component.h"

namespace game {

class Level2GraveSFX : public engine::Component {
public:
    /// Set when first enabled.
    static inline engine::Ref<Level2GraveSFX> instance;

    void OnFirstEnabled() override { instance = this; }
    void PlayPickupAudio();
    void PlayDropAudio();

    static void Reflect(engine::Reflector<Level2GraveSFX>& r);
};

}  // namespace game
